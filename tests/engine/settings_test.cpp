// Data folder resolution, its lock, and the settings file with its environment overrides: only
// a regular file is read, and one that is there but unreadable is an error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/platform/Settings.h"

using namespace zv;

namespace {
struct EnvGuard {
  std::string name;
  std::optional<std::string> old;
  EnvGuard(std::string n, const char* value) : name(std::move(n)) {
    if (const char* o = std::getenv(name.c_str())) old = o;
    if (value) setenv(name.c_str(), value, 1); else unsetenv(name.c_str());
  }
  ~EnvGuard() {
    if (old) setenv(name.c_str(), old->c_str(), 1); else unsetenv(name.c_str());
  }
};
}  // namespace

TEST(DataDir, XdgThenHomeThenTheOverride) {
  DataDir::clearOverride();
  {
    EnvGuard xdg("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(DataDir::path(), "/x/data/zarvoline");
  }
  {
    EnvGuard xdg("XDG_DATA_HOME", nullptr);
    EnvGuard home("HOME", "/home/pilot");
    EXPECT_EQ(DataDir::path(), "/home/pilot/.local/share/zarvoline");
    DataDir::setOverride("/tmp/zv-here");
    EXPECT_EQ(DataDir::path(), "/tmp/zv-here");
    DataDir::clearOverride();
  }
}

TEST(Settings, FileLinesAreReadAndTheEnvironmentWins) {
  auto dir = std::filesystem::temp_directory_path() / "zv-settings-test";
  std::filesystem::create_directories(dir);
  {
    std::ofstream f(dir / "settings.ini");
    f << "# a comment\n  prefs.key = abc = d \nnot a line\n\nads.answer=skip\n";
  }
  LogCapture log;
  Settings::clear();
  Settings::loadFile(dir / "settings.ini");
  EXPECT_EQ(Settings::get("prefs.key").value_or(""), "abc = d");
  EXPECT_EQ(Settings::get("ads.answer").value_or(""), "skip");
  EXPECT_FALSE(Settings::get("missing"));
  EXPECT_EQ(Settings::get("missing", "dflt"), "dflt");
  EXPECT_TRUE(log.contains(":3: not a key = value line"));
  EXPECT_EQ(Settings::environmentName("prefs.key"), "ZARVOLINE_PREFS_KEY");
  {
    EnvGuard env("ZARVOLINE_ADS_ANSWER", "fail");
    EXPECT_EQ(Settings::get("ads.answer").value_or(""), "fail");
  }
  Settings::clear();
  std::filesystem::remove_all(dir);
}

namespace {
class SettingsFile : public ::testing::Test {
 protected:
  SettingsFile() {
    Log::setQuiet(true);
    Settings::clear();
    dir = std::filesystem::temp_directory_path() / ("zv-settings-file-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / "settings.ini";
  }
  ~SettingsFile() override {
    Settings::clear();
    DataDir::clearOverride();
    std::error_code ec;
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
  struct Row {
    const char* name;
    void (*make)(const fs::path&);
    bool loads;
    const char* says;
    bool needsNonRoot = false;
  };
  const Row rows[] = {
      {"missing", [](const fs::path&) {}, true, ""},
      {"a regular file", [](const fs::path& f) { std::ofstream(f) << "a = 1\n"; }, true, ""},
      {"exactly 1 MiB",
       [](const fs::path& f) { std::ofstream(f) << "a = 1\n" << std::string(Settings::kMaxFileBytes - 6, '#'); }, true,
       ""},
      {"a link to a regular file",
       [](const fs::path& f) {
         std::ofstream(f.string() + ".real") << "a = 1\n";
         fs::create_symlink(f.string() + ".real", f);
       },
       true, ""},
      {"over 1 MiB",
       [](const fs::path& f) { std::ofstream(f) << "a = 1\n" << std::string(Settings::kMaxFileBytes, '#'); }, false,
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
         std::ofstream(f) << "a = 1\n";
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
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Settings::clear();
    r.make(file);
    LogCapture log;
    DataDir::setOverride(dir);
    EXPECT_EQ(Settings::load(), r.loads);
    if (r.loads) {
      EXPECT_EQ(log.errors(), 0);
      if (fs::exists(file)) {
        EXPECT_EQ(Settings::get("a").value_or(""), "1");
      }
    } else {
      EXPECT_FALSE(Settings::get("a"));
      ASSERT_EQ(log.errors(), 1);
      EXPECT_TRUE(log.contains("Cannot read the settings file " + file.string() + ": " + r.says));
      EXPECT_TRUE(log.contains("The game stops here"));
    }
  }
  // Said as a skip, so the run as another user (which CI makes) picks the test up.
  if (skippedAsRoot) GTEST_SKIP() << "file modes do not stop root: the rows that need them did not run";
}

TEST_F(SettingsFile, LinesEndInLineFeedsOrCarriageReturnsAndBytesStayAsWritten) {
  Settings::parse(std::string("a = 1\r\nb=two words\r\n\r\nc = x\0y\n#d = 4\nnoequals\r\n", 47), "mem");
  EXPECT_EQ(Settings::get("a").value_or(""), "1");
  EXPECT_EQ(Settings::get("b").value_or(""), "two words");
  EXPECT_EQ(Settings::get("c").value_or(""), std::string("x\0y", 3));
  EXPECT_FALSE(Settings::get("#d"));
}

TEST_F(SettingsFile, OneGameHoldsTheDataFolderUntilItLetsGo) {
  DataDir::setOverride(dir);
  LogCapture log;
  {
    DataDirLock first = DataDirLock::acquire();
    ASSERT_TRUE(first.held());
    EXPECT_FALSE(DataDirLock::acquire().held());
    EXPECT_TRUE(log.contains("The data folder " + dir.string() + " is in use by another game"));
    DataDirLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_FALSE(first.held());
    EXPECT_FALSE(DataDirLock::acquire().held());
  }
  EXPECT_TRUE(DataDirLock::acquire().held());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / DataDirLock::kFileName));
}
