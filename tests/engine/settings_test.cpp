// Data folder resolution, its lock, and the settings file with its environment overrides: only
// a regular file is read, and one that is there but unreadable is an error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Settings.h"

using namespace zv;

namespace {
// Holds one environment variable at a given value, or unset when the value is null, for the length
// of a scope. The optional keeps "was not set" apart from "was set to nothing", so the destructor
// can unset the variable again instead of leaving an empty one behind.
struct EnvGuard {
  std::string name;
  std::optional<std::string> old;
  EnvGuard(std::string n, const char* value) : name(std::move(n)) {
    // The old value is copied into a string before the variable changes, because the pointer from
    // getenv need not stay good after setenv or unsetenv.
    if (const char* o = std::getenv(name.c_str())) old = o;
    if (value) setenv(name.c_str(), value, 1); else unsetenv(name.c_str());
  }
  ~EnvGuard() {
    if (old) setenv(name.c_str(), old->c_str(), 1); else unsetenv(name.c_str());
  }
};
}  // namespace

TEST(DataDir, XdgThenHomeThenTheOverride) {
  // The override outlives a single test, and it would hide both environment variables if an
  // earlier test had left one set.
  DataDir::clearOverride();
  {
    EnvGuard xdg("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(DataDir::path(), "/x/data/zarvoline");
  }
  {
    // XDG_DATA_HOME has to be unset here, not just left alone: a value from the user's own session
    // would be taken before HOME is looked at.
    EnvGuard xdg("XDG_DATA_HOME", nullptr);
    EnvGuard home("HOME", "/home/pilot");
    EXPECT_EQ(DataDir::path(), "/home/pilot/.local/share/zarvoline");
    // Set while HOME still names another folder, so the next check shows that the override goes
    // first. Clearing it afterwards keeps it out of later tests.
    DataDir::setOverride("/tmp/zv-here");
    EXPECT_EQ(DataDir::path(), "/tmp/zv-here");
    DataDir::clearOverride();
  }
}

TEST(Settings, FileLinesAreReadAndTheEnvironmentWins) {
  auto dir = std::filesystem::temp_directory_path() / "zv-settings-test";
  std::filesystem::create_directories(dir);
  {
    // The inner block closes the stream, so the text is on disk before loadFile opens the file.
    std::ofstream f(dir / "settings.ini");
    f << "# a comment\n  prefs.key = abc = d \nnot a line\n\nads.answer=skip\n";
  }
  LogCapture log;
  Settings::clear();
  Settings::loadFile(dir / "settings.ini");
  EXPECT_EQ(Settings::get("prefs.key").value_or(""), "abc = d");
  EXPECT_EQ(Settings::get("ads.answer").value_or(""), "skip");
  EXPECT_FALSE(Settings::get("missing"));
  // The form with a default hands back a plain string, while the form above gives an empty
  // optional for a missing key.
  EXPECT_EQ(Settings::get("missing", "dflt"), "dflt");
  EXPECT_TRUE(log.contains(":3: not a key = value line"));
  EXPECT_EQ(Settings::environmentName("prefs.key"), "ZARVOLINE_PREFS_KEY");
  {
    // The variable is looked up at the time of the get, after the file was loaded, so it replaces
    // "skip" from the file for as long as the guard lives.
    EnvGuard env("ZARVOLINE_ADS_ANSWER", "fail");
    EXPECT_EQ(Settings::get("ads.answer").value_or(""), "fail");
  }
  Settings::clear();
  std::filesystem::remove_all(dir);
}

namespace {
// Gives each test an empty folder and cleared settings, and undoes both afterwards. Settings and
// the folder override are shared by the whole process, so a test that left them changed would
// alter the ones after it.
class SettingsFile : public ::testing::Test {
 protected:
  SettingsFile() {
    Log::setQuiet(true);
    Settings::clear();
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The folder is removed before it is made, in case an earlier process with the same id left
    // one.
    dir = std::filesystem::temp_directory_path() / ("zv-settings-file-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / "settings.ini";
  }
  ~SettingsFile() override {
    Settings::clear();
    DataDir::clearOverride();
    std::error_code ec;
    // A test may have taken all modes off the file, or the path may be missing or a dangling link.
    // The error code overloads keep such failures from throwing out of a destructor.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir, file;
};
}  // namespace

// Only a regular file of at most 1 MiB is read, without ever blocking; one that is there
// but cannot be read is an error, and nothing of it is kept.
TEST_F(SettingsFile, WhatIsThereButCannotBeReadIsAnError) {
  namespace fs = std::filesystem;
  // One kind of thing to find at the settings path: make puts it there, loads is what
  // Settings::load must return, and says is the reason expected after the path in the error line.
  struct Row {
    const char* name;
    void (*make)(const fs::path&);
    bool loads;
    const char* says;
    bool needsNonRoot = false;
  };
  // A missing file counts as loaded, since having no settings file is allowed. The size rows sit
  // on both sides of the limit: "device.model = 1\n" is 17 bytes, so kMaxFileBytes - 17 filler
  // bytes give exactly 1048576, while the full filler goes 17 over. The filler is '#', so it reads
  // as one long comment.
  const Row rows[] = {
      {"missing", [](const fs::path&) {}, true, ""},
      {"a regular file", [](const fs::path& f) { std::ofstream(f) << "device.model = 1\n"; }, true, ""},
      {"exactly 1 MiB",
       [](const fs::path& f) { std::ofstream(f) << "device.model = 1\n" << std::string(Settings::kMaxFileBytes - 17, '#'); }, true,
       ""},
      {"a link to a regular file",
       [](const fs::path& f) {
         // The target lies beside the link, inside the test's folder, so clearing the folder for
         // the next row removes both.
         std::ofstream(f.string() + ".real") << "device.model = 1\n";
         fs::create_symlink(f.string() + ".real", f);
       },
       true, ""},
      {"over 1 MiB",
       [](const fs::path& f) { std::ofstream(f) << "device.model = 1\n" << std::string(Settings::kMaxFileBytes, '#'); }, false,
       "it is larger than 1048576 bytes"},
      {"a folder", [](const fs::path& f) { fs::create_directories(f); }, false, "it is a folder, not a regular file"},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, false,
       "it is a FIFO, not a regular file"},
      {"a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false,
       "it is a device, not a regular file"},
      {"a link to nothing", [](const fs::path& f) { fs::create_symlink(f.string() + ".gone", f); }, false,
       "No such file or directory"},
      {"no permission",
       [](const fs::path& f) {
         // The text goes in before the modes are taken away, as the file could not be opened for
         // writing afterwards.
         std::ofstream(f) << "device.model = 1\n";
         fs::permissions(f, fs::perms::none);
       },
       false, "Permission denied", true},
  };
  bool skippedAsRoot = false;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    if (r.needsNonRoot && geteuid() == 0) {
      skippedAsRoot = true;
      continue;
    }
    std::error_code ec;
    // Each row starts from an empty folder and cleared settings; otherwise a value loaded by the
    // row before could pass for this one's.
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Settings::clear();
    r.make(file);
    // Capturing starts once the file is in place, and load finds it through the folder override,
    // so the error count below covers the load alone.
    LogCapture log;
    DataDir::setOverride(dir);
    EXPECT_EQ(Settings::load(), r.loads);
    if (r.loads) {
      EXPECT_EQ(log.errors(), 0);
      // The "missing" row loads well but has no file, and so no value to compare.
      if (fs::exists(file)) {
        EXPECT_EQ(Settings::get("device.model").value_or(""), "1");
      }
    } else {
      // The row over 1 MiB begins with a valid line, so this also shows that a refused file is not
      // read in part.
      EXPECT_FALSE(Settings::get("device.model"));
      ASSERT_EQ(log.errors(), 1);
      EXPECT_TRUE(log.contains("Cannot read the settings file " + file.string() + ": " + r.says));
      EXPECT_TRUE(log.contains("The game stops here"));
    }
  }
  // Said as a skip, so the run as another user (which CI makes) picks the test up.
  if (skippedAsRoot) GTEST_SKIP() << "file modes do not stop root: the rows that need them did not run";
}

TEST_F(SettingsFile, LinesEndInLineFeedsOrCarriageReturnsAndBytesStayAsWritten) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The count is 7 + 13 + 2 + 8 + 7 + 10 = 47 bytes, line by line.
  Settings::parse(std::string("a = 1\r\nb=two words\r\n\r\nc = x\0y\n#d = 4\nnoequals\r\n", 47), "mem");
  EXPECT_EQ(Settings::get("a").value_or(""), "1");
  EXPECT_EQ(Settings::get("b").value_or(""), "two words");
  // A zero byte inside a value is kept: three bytes come back, not the one before it.
  EXPECT_EQ(Settings::get("c").value_or(""), std::string("x\0y", 3));
  EXPECT_FALSE(Settings::get("#d"));
}

TEST_F(SettingsFile, OneGameHoldsTheDataFolderUntilItLetsGo) {
  DataDir::setOverride(dir);
  LogCapture log;
  {
    DataDirLock first = DataDirLock::acquire();
    ASSERT_TRUE(first.held());
    // The lock also refuses a second holder within the same process. The refused lock is a
    // temporary that dies at the end of the line, and it must not release what first holds.
    EXPECT_FALSE(DataDirLock::acquire().held());
    EXPECT_TRUE(log.contains("The data folder " + dir.string() + " is in use by another game"));
    // Moving hands the hold over without a gap: first no longer has it, and the acquire below
    // still fails because moved does.
    DataDirLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_FALSE(first.held());
    EXPECT_FALSE(DataDirLock::acquire().held());
  }
  // Leaving the block destroyed both locks, which lets the folder go. The lock file itself stays
  // on disk, as the next check shows, so its presence alone does not mean the folder is in use.
  EXPECT_TRUE(DataDirLock::acquire().held());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / DataDirLock::kFileName));
}

// A byte order mark before the first line is no part of the first key, and a name that no
// setting reads is said once, escaped, so a misspelt setting is not silently left out.
TEST_F(SettingsFile, AByteOrderMarkIsDroppedAndUnknownNamesAreSaidOnce) {
  struct Row {
    const char* name;
    std::string text;
    const char* key;    // a setting that must read back
    const char* value;
    std::vector<std::string> says;  // each error line, in order
  };
  // The UTF-8 mark is a string of its own because a hex escape takes every hex digit after it:
  // written in one literal, "\xBF" would swallow the "ad" of "ads".
  const std::string bom = "\xEF\xBB\xBF";
  const Row rows[] = {
      {"a byte order mark before the first key", bom + "prefs.privateKey = Abc\n", "prefs.privateKey", "Abc", {}},
      {"a byte order mark before a comment", bom + "# keys\nads.rewarded = nofill\n", "ads.rewarded", "nofill", {}},
      {"a byte order mark on a later line", "ads.init = ok\n" + bom + "ads.banner = nofill\n", "ads.init", "ok",
       {"mem:2: no setting is named \"" + bom + "ads.banner\"; the line is not used"}},
      {"a misspelt name, twice", "ads.rewardd = nofill\nads.rewardd = never\nads.banner = nofill\n", "ads.banner",
       "nofill", {"mem:1: no setting is named \"ads.rewardd\"; the line is not used"}},
      {"a name under a family", "store.price.coin1 = 1.99\ngames.achievement.achieve015 = CgkI\n", "store.price.coin1",
       "1.99", {}},
      {"a family's bare prefix", "store.price. = 1\nstore.currency = EUR\n", "store.currency", "EUR",
       {"mem:1: no setting is named \"store.price.\"; the line is not used"}},
      {"a name with controls in it", "ads.\x1b[2Jx = 1\ncloud.sync = ok\n", "cloud.sync", "ok",
       {"mem:1: no setting is named \"ads.\\x1b[2Jx\"; the line is not used"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Settings::clear();
    LogCapture log;
    Settings::parse(r.text, "mem");
    EXPECT_EQ(Settings::get(r.key).value_or("(none)"), r.value);
    // The count has to match before the loop indexes the captured lines. It also catches extra
    // messages, as rows with an empty list expect silence.
    ASSERT_EQ(log.lines().size(), r.says.size());
    for (std::size_t i = 0; i < r.says.size(); ++i) {
      EXPECT_EQ(log.lines()[i].level, LogLevel::Error);
      EXPECT_EQ(log.lines()[i].text, r.says[i]);
    }
  }
}

namespace {
// The source tree: from ctest's environment, else found above the working folder or this file.
std::optional<std::filesystem::path> sourceRoot() {
  namespace fs = std::filesystem;
  std::vector<fs::path> starts;
  if (const char* src = std::getenv("ZV_TEST_SRC")) starts.emplace_back(src);
  starts.push_back(fs::current_path());
  starts.push_back(fs::absolute(fs::path(__FILE__)).parent_path());
  // Each start is followed upwards through its parents until a folder holds
  // engine/platform/Settings.cpp, so the tests may run from a build folder inside the tree. The
  // order of the starts decides which tree wins.
  for (fs::path p : starts)
    for (; !p.empty(); p = p.parent_path()) {
      if (fs::exists(p / "engine" / "platform" / "Settings.cpp")) return p;
      // The parent of a root folder is that root again, so without this the walk would never end.
      if (p == p.parent_path()) break;
    }
  return std::nullopt;
}
}  // namespace

// Every setting the game reads is one the settings file may name without being told that
// no setting has that name: each name (or family prefix) the code reads is on the list.
TEST(Settings, EveryNameTheGameReadsIsKnown) {
  namespace fs = std::filesystem;
  const auto root = sourceRoot();
  ASSERT_TRUE(root) << "the source tree was not found; run from the build tree or set ZV_TEST_SRC";
  // A literal name read, or the start of a built one ("store.price." + id).
  const std::regex read(
      R"re((Settings::get|settingWord|settingLower|logBadNumber)\("([^"]+)"( \+)?)re");
  const std::regex delay(R"re(Delay::fromSettings\("([^"]+)"\))re");
  int names = 0;
  for (const char* folder : {"engine", "core", "text", "services", "cloud", "play", "weapons", "player", "enemies",
                             "bosses", "title", "hangar", "content", "app"}) {
    if (!fs::exists(*root / folder)) continue;
    for (const auto& e : fs::recursive_directory_iterator(*root / folder)) {
      const auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      // A plain search first, so the slower patterns run only over files that mention settings.
      if (text.find("Settings::get(") == std::string::npos && text.find("setting") == std::string::npos &&
          text.find("fromSettings(") == std::string::npos)
        continue;
      for (std::sregex_iterator m(text.begin(), text.end(), read), end; m != end; ++m) {
        const std::string name = (*m)[2];
        const bool built = (*m)[3].matched;
        ++names;
        // For a built name only the prefix is known here, so an "x" stands in for the rest:
        // "store.price." is asked as "store.price.x", since the bare prefix is not a known name.
        EXPECT_TRUE(built ? Settings::isKnown(name + "x") : Settings::isKnown(name))
            << e.path().filename() << " reads " << name << (built ? "..." : "");
      }
      for (std::sregex_iterator m(text.begin(), text.end(), delay), end; m != end; ++m) {
        const std::string prefix = (*m)[1];
        ++names;
        // A delay is read from a prefix and may be given under two names, so both have to be
        // known.
        EXPECT_TRUE(Settings::isKnown(prefix + ".delay") && Settings::isKnown(prefix + ".delay.frames"))
            << e.path().filename() << " reads " << prefix << ".delay";
      }
    }
  }
  // Folders that are absent are passed over and a pattern that no longer fits finds nothing, so
  // without a lower bound this test could pass having checked no names.
  EXPECT_GT(names, 20) << "the reads were not found where they are";
}
