// Choosing the window from the command line: --window and --headless exclude each other;
// without a display the game says why and flies itself headless, unless the window was
// asked for; a headless run writes its last frame where --screenshot says.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>

#include "app/Runner.h"
#include "engine/Log.h"
#include "engine/PlatformFixture.h"

using namespace zv;

namespace {

// Takes the arguments without a program name and puts one in front, as main would receive them.
// The insert comes before any pointer is taken, since it can move the strings; args then outlives
// the call, so the pointers in argv stay good throughout runMain.
int run(std::vector<std::string> args) {
  args.insert(args.begin(), "zarvoline");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return app::runMain(static_cast<int>(argv.size()), argv.data());
}

// Each test starts with the display variables cleared and no data folder: the constructor removes
// what an earlier run left but creates nothing. The process id in the name keeps test processes
// running side by side out of each other's folder.
class WindowChoice : public ::testing::Test {
 protected:
  WindowChoice() {
    dir = std::filesystem::temp_directory_path() / ("zv-choice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
  }
  ~WindowChoice() override { std::filesystem::remove_all(dir); }
  // No display of any kind.
  test::ScopedEnv noDisplay{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}};
  std::filesystem::path dir;
  LogCapture log;
};

}  // namespace

TEST_F(WindowChoice, WindowAndHeadlessExcludeEachOther) {
  // Starts at a value that is no expected exit code, so the 2 below must come from parseOptions.
  int code = -1;
  std::vector<std::string> args = {"zarvoline", "--window", "--headless"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  // Captured and thrown away, to keep what the parser prints out of the test's output.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  auto o = app::parseOptions(static_cast<int>(argv.size()), argv.data(), code);
  testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(o);
  EXPECT_EQ(code, 2);
}

TEST_F(WindowChoice, WithoutADisplayTheGameSaysWhyAndFliesItselfHeadless) {
  EXPECT_EQ(run({"--seconds", "0.2", "--data-dir", dir.string()}), 0);
  EXPECT_TRUE(log.contains("No window ("));
  EXPECT_TRUE(log.contains("); running the headless autoplay."));
  // 0.2 seconds at 60 frames a second is 12 frames.
  EXPECT_TRUE(log.contains("Stopped after 12 frames"));
}

TEST_F(WindowChoice, AWindowAskedForButNotToBeHadEndsTheRunWithOne) {
  EXPECT_EQ(run({"--window", "--seconds", "0.2", "--data-dir", dir.string()}), 1);
  EXPECT_TRUE(log.contains("No window: "));
  // No frame count in the log means no headless run took the window's place.
  EXPECT_FALSE(log.contains("Stopped after"));
}

// SDL's reason for no window can carry the driver's name from the environment.
TEST_F(WindowChoice, TheReasonForNoWindowIsShownEscaped) {
  // Replaces the fixture's cleared variable until this test ends. Logged raw, the newline would
  // start a line of its own and the escape byte would reach the terminal.
  test::ScopedEnv driver{{"SDL_VIDEODRIVER", "nosuch\nerror: forged\x1b[2J"}};
  EXPECT_EQ(run({"--seconds", "0.2", "--data-dir", dir.string()}), 0);
  EXPECT_TRUE(log.contains("No window ("));
  for (const LogLine& l : log.lines()) EXPECT_EQ(l.text.find_first_of("\n\x1b"), std::string::npos) << l.text;
}

TEST_F(WindowChoice, AHeadlessRunWritesItsLastFrameAsAPicture) {
  auto shot = dir / "last.png";
  EXPECT_EQ(run({"--headless", "--frames", "3", "--data-dir", dir.string(), "--screenshot", shot.string()}), 0);
  EXPECT_TRUE(log.contains("Screenshot: " + shot.string()));
  png_image img{};
  // libpng wants the struct zeroed and its version set before reading. Only the header is read
  // here, so png_image_free must release what the read holds.
  img.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&img, shot.c_str()));
  EXPECT_EQ(img.width, 1080u);
  EXPECT_EQ(img.height, 1920u);
  png_image_free(&img);
  EXPECT_EQ(run({"--headless", "--frames", "1", "--data-dir", dir.string(), "--screenshot",
                 (dir / "no-such-folder" / "x.png").string()}),
            1)
      << "a picture the run was asked for and could not write is said, and the exit code says it";
  // The log still holds the first run's lines, so this looks for words that only the failed write
  // gives.
  EXPECT_TRUE(log.contains("Screenshot: cannot write"));
}
