// The window's font comes from the machine: the setting first, then the usual files,
// then fontconfig; a setting naming a missing file is said and passed over.
#include <fstream>

#include "app/WindowFonts.h"
#include "engine/PlatformFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

class FontTest : public PlatformTest {
 protected:
  // The content is plain text on purpose: the search accepts a readable file without checking that
  // it holds a font.
  std::string file(const char* name) {
    auto p = dir / name;
    std::ofstream(p) << "not really a font";
    return p.string();
  }
  // Keeps a font chosen in the environment of the machine from deciding these tests.
  ScopedEnv env{{"ZARVOLINE_WINDOW_FONT", nullptr}};
};

}  // namespace

TEST_F(FontTest, TheSettingWinsThenTheFirstFileThatIsThere) {
  std::string first = file("first.ttf"), second = file("second.ttf");
  std::string missing = (dir / "missing.ttf").string();
  // The array holds pointers into the strings above, which must outlive it. The missing path is
  // passed over and second wins because it is listed before first.
  const char* known[] = {missing.c_str(), second.c_str(), first.c_str()};
  EXPECT_EQ(app::findFont(known, false), second);
  Settings::set("window.font", first);
  EXPECT_EQ(app::findFont(known, false), first);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(FontTest, AMissingChosenFontIsSaidAndTheUsualOnesServe) {
  std::string there = file("there.ttf");
  // This path is never created, so the search has to log it and go on to the known files.
  Settings::set("window.font", (dir / "gone.ttf").string());
  const char* known[] = {there.c_str()};
  EXPECT_EQ(app::findFont(known, false), there);
  EXPECT_TRUE(log.contains("The font of the \"window.font\" setting cannot be read: "));
}

TEST_F(FontTest, NoFontAnywhereSaysWhatWasTried) {
  std::string a = (dir / "a.ttf").string(), b = (dir / "b.ttf").string();
  const char* known[] = {a.c_str(), b.c_str()};
  std::string tried;
  EXPECT_FALSE(app::findFont(known, false, &tried));
  // The paths are reported in the order tried, joined by a comma and a space.
  EXPECT_EQ(tried, a + ", " + b);
  // The path exists and has a font's suffix, so existence alone must not be enough.
  std::filesystem::create_directories(dir / "folder.ttf");  // a folder is no font
  std::string folder = (dir / "folder.ttf").string();
  const char* onlyFolder[] = {folder.c_str()};
  EXPECT_FALSE(app::findFont(onlyFolder, false));
}

TEST_F(FontTest, FontconfigNamesAReadableFileWhenItIsThere) {
  auto p = app::askFontconfig("sans-serif");
  // The skip leaves the test, so the check of a refused answer also runs only where fontconfig
  // replied.
  if (!p) GTEST_SKIP() << "fontconfig is not installed";
  EXPECT_TRUE(std::filesystem::is_regular_file(*p)) << p->string();
  EXPECT_FALSE(app::askFontconfig("--version")) << "an answer that names no file is refused";
}
