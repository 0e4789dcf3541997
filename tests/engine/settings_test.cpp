// Data folder resolution and the settings file with its environment overrides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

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
