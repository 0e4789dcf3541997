// The command line: good flags parse, bad ones exit with 2 and a message naming the flag; a
// headless run walks the scene chain from the logo to the title; each end of a run has its
// exit code; one game per data folder; the stop signals save.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Runner.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/PlatformFixture.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

using namespace zv;

namespace {
std::optional<app::RunOptions> parse(std::vector<std::string> args, int& code) {
  args.insert(args.begin(), "zarvoline");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return app::parseOptions(static_cast<int>(argv.size()), argv.data(), code);
}
}  // namespace

TEST(Runner, GoodFlagsParse) {
  int code = -1;
  auto o = parse({"--headless", "--seconds", "2.5", "--frames", "30", "--seed", "7", "--data-dir",
                  "/tmp/x", "--autoplay"},
                 code);
  ASSERT_TRUE(o);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(o->headless && o->autoplay);
  EXPECT_DOUBLE_EQ(o->seconds.value(), 2.5);
  EXPECT_EQ(o->frames.value(), 30);
  EXPECT_EQ(o->seed.value(), 7u);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  // Without a choice the pilot plays 1-1 on easy with plane 1.
  EXPECT_EQ(o->choice.name(), "1-1 easy, plane 1");
  EXPECT_FALSE(o->openAll || o->autoplayAll);
}

TEST(Runner, ThePilotsChoiceParses) {
  struct Row {
    std::vector<std::string> args;
    const char* name;
  };
  const Row rows[] = {
      {{"--autoplay", "--stage", "1-3"}, "1-3 easy, plane 1"},
      {{"--autoplay", "--stage", "13-5", "--difficulty", "hard", "--plane", "26"}, "13-5 hard, plane 26"},
      {{"--autoplay", "--stage", "10-1", "--difficulty", "normal"}, "10-1 normal, plane 1"},
      {{"--autoplay", "--stage", "endless", "--plane", "4"}, "endless, plane 4"},
      {{"--autoplay", "--stage", "endless-hard"}, "endless hard, plane 1"},
      {{"--autoplay-all", "--difficulty", "normal", "--plane", "2"}, "1-1 normal, plane 2"},
  };
  for (const Row& r : rows) {
    int code = -1;
    auto o = parse(r.args, code);
    ASSERT_TRUE(o) << r.name;
    EXPECT_EQ(o->choice.name(), r.name);
  }
  int code = -1;
  auto o = parse({"--autoplay", "--open-all"}, code);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->openAll);
}

// Every bad value exits 2 and names its flag; numbers are plain decimal and in range, and
// a value that could steer a terminal is shown escaped.
TEST(Runner, BadFlagsExitWithTwoAndSayWhichAndWhy) {
  struct Row {
    std::vector<std::string> args;
    const char* says;
  };
  const Row rows[] = {
      {{"--seed", "010"}, "--seed: \"010\" starts with 0: write the number without leading zeros"},
      {{"--seed", "00"}, "--seed: \"00\" starts with 0"},
      {{"--seed", "0x10"}, "--seed: \"0x10\" is not a number: write a whole number from 0 to 4294967295"},
      {{"--seed", "+7"}, "--seed: \"+7\" is not a number"},
      {{"--seed", " 7"}, "--seed: \" 7\" is not a number"},
      {{"--seed", "7 "}, "--seed: \"7 \" is not a number"},
      {{"--seed", "seven"}, "--seed: \"seven\" is not a number"},
      {{"--seed", "-1"}, "--seed: \"-1\" is out of range: from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "--seed: \"4294967296\" is out of range"},
      {{"--seed", ""}, "--seed: needs a value"},
      {{"--seed="}, "--seed: needs a value"},
      {{"--seed=", "5"}, "--seed: needs a value"},
      {{"--data-dir=", "--headless"}, "--data-dir: needs a value"},
      {{"--seed", "\x1b[2J"}, "--seed: \"\\x1b[2J\" is not a number"},
      {{"--frames", "99999999999999999999"}, "--frames: \"99999999999999999999\" is out of range: from 1 to 9223372036854775807"},
      {{"--frames", "9223372036854775808"}, "--frames: \"9223372036854775808\" is out of range"},
      {{"--frames", "0"}, "--frames: \"0\" is out of range"},
      {{"--frames", "-5"}, "--frames: \"-5\" is out of range"},
      {{"--frames", "1.5"}, "--frames: \"1.5\" is not a number"},
      {{"--frames", "1e3"}, "--frames: \"1e3\" is not a number"},
      {{"--frames", ""}, "--frames: needs a value"},
      {{"--seconds", "inf"}, "--seconds: \"inf\" is not a finite number of seconds"},
      {{"--seconds", "nan"}, "--seconds: \"nan\" is not a finite number of seconds"},
      {{"--seconds", "1e999"}, "--seconds: \"1e999\" is not a finite number of seconds"},
      {{"--seconds", "-1"}, "--seconds: \"-1\" must be above 0"},
      {{"--seconds", "0"}, "--seconds: \"0\" must be above 0"},
      {{"--seconds", "abc"}, "--seconds: \"abc\" is not a number"},
      {{"--seconds", "0x10"}, "--seconds: \"0x10\" is not a number"},
      {{"--seconds", "2,5"}, "--seconds: \"2,5\" is not a number"},
      {{"--seconds", ""}, "--seconds: needs a value"},
      {{"--seconds"}, "--seconds"},
      {{"--data-dir", ""}, "--data-dir: needs a value"},
      {{"--screenshot", ""}, "--screenshot: needs a value"},
      {{"--bogus"}, "--bogus"},
      {{"--headless=maybe"}, "--headless"},
      {{"stray"}, "stray"},
      {{"--seed", "1", "--seed", "2"}, "--seed"},
      // What the pilot plays: a sub-stage that exists, a difficulty by name, a plane 1 to 26,
      // and only with a pilot to play it.
      {{"--autoplay", "--stage", "0-1"}, "--stage: must be a sub-stage 1-1 to 13-5, endless or endless-hard, not \"0-1\""},
      {{"--autoplay", "--stage", "14-1"}, "--stage: must be a sub-stage"},
      {{"--autoplay", "--stage", "1-6"}, "--stage: must be a sub-stage"},
      {{"--autoplay", "--stage", "1-"}, "--stage: must be a sub-stage"},
      {{"--autoplay", "--stage", "01-1"}, "--stage: must be a sub-stage 1-1 to 13-5, endless or endless-hard, not \"01-1\""},
      {{"--autoplay", "--stage", "1-05"}, "--stage: must be a sub-stage"},
      {{"--autoplay", "--stage", "0013-5"}, "--stage: must be a sub-stage"},
      {{"--autoplay", "--stage", "endless-easy"}, "--stage: must be a sub-stage"},
      {{"--autoplay", "--stage", ""}, "--stage: needs a value"},
      {{"--autoplay", "--difficulty", "medium"}, "--difficulty: must be easy, normal or hard, not \"medium\""},
      {{"--autoplay", "--difficulty", "1"}, "--difficulty: must be easy, normal or hard"},
      {{"--autoplay", "--difficulty", ""}, "--difficulty: needs a value"},
      {{"--autoplay", "--plane", "0"}, "--plane: \"0\" is out of range: from 1 to 26"},
      {{"--autoplay", "--plane", "27"}, "--plane: \"27\" is out of range: from 1 to 26"},
      {{"--autoplay", "--plane", "026"}, "--plane: \"026\" starts with 0"},
      {{"--autoplay", "--plane", "0x1a"}, "--plane: \"0x1a\" is not a number"},
      {{"--stage", "1-1"}, "--stage: chooses what the pilot plays: add --autoplay"},
      {{"--plane", "2"}, "--plane: chooses what the pilot plays"},
      {{"--difficulty", "easy"}, "--difficulty: chooses what the pilot plays"},
      {{"--autoplay-all", "--autoplay"}, "--autoplay"},
      {{"--autoplay-all", "--stage", "1-2"}, "--stage"},
  };
  for (const Row& r : rows) {
    std::string line;
    for (const auto& a : r.args) line += a + " ";
    SCOPED_TRACE(line);
    int code = -1;
    LogCapture log;
    auto o = parse(r.args, code);
    EXPECT_FALSE(o);
    EXPECT_EQ(code, 2);
    ASSERT_EQ(log.errors(), 1);
    EXPECT_TRUE(log.contains(r.says)) << log.lines()[0].text;
    for (char ch : log.lines()[0].text) EXPECT_FALSE(ch == '\x1b' || ch == '\n') << "raw control in the message";
  }
}

TEST(Runner, NumbersAtTheEdgesOfTheirRangesParse) {
  int code = -1;
  auto o = parse({"--seed", "0", "--frames", "9223372036854775807", "--seconds", "1e-3", "--autoplay", "--plane", "26"},
                 code);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->seed.value(), 0u);
  EXPECT_EQ(o->frames.value(), 9223372036854775807);
  EXPECT_DOUBLE_EQ(o->seconds.value(), 1e-3);
  EXPECT_EQ(o->choice.plane, 26);
  o = parse({"--seed=4294967295", "--frames=1", "--seconds=100"}, code);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->seed.value(), 4294967295u);
  EXPECT_EQ(o->frames.value(), 1);
}

TEST(Runner, HeadlessRunWalksTheSceneChain) {
  auto dir = std::filesystem::temp_directory_path() / ("zv-runner-" + std::to_string(::getpid()));
  LogCapture log;
  app::RunOptions o;
  o.headless = true;
  o.seconds = 3.0;
  o.seed = 1;
  o.dataDir = dir.string();
  EXPECT_EQ(app::runHeadless(o), 0);
  EXPECT_TRUE(log.contains("Scene: Logo"));
  EXPECT_TRUE(log.contains("Scene: Start"));
  EXPECT_TRUE(log.contains("Scene: Title"));
  EXPECT_TRUE(log.contains("Stopped after 180 frames"));
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  std::filesystem::remove_all(dir);
}

namespace {
// A headless run of a few frames in a data folder of its own.
class RunExit : public ::testing::Test {
 protected:
  RunExit() {
    Log::setQuiet(true);
    Settings::clear();
    dir = std::filesystem::temp_directory_path() /
          ("zv-exit-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    options.headless = true;
    options.frames = 5;
    options.seed = 2;
    options.dataDir = dir.string();
  }
  ~RunExit() override {
    DataDir::clearOverride();
    Settings::clear();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

 public:
  std::filesystem::path dir;
  app::RunOptions options;
  std::optional<DataDirLock> held;  // another game's hold on the folder
};
}  // namespace

TEST_F(RunExit, EachEndOfARunHasItsCode) {
  struct Row {
    const char* name;
    void (*prepare)(RunExit&);
    int code;
    const char* says;
  };
  const Row rows[] = {
      {"a run that ended as asked", [](RunExit&) {}, 0, "Stopped after 5 frames"},
      {"--data-dir naming a file",
       [](RunExit& t) {
         std::ofstream(t.dir / "plain") << "x";
         t.options.dataDir = (t.dir / "plain").string();
       },
       2, "--data-dir: "},
      {"a screenshot that cannot be written",
       [](RunExit& t) { t.options.screenshot = (t.dir / "no-such-folder" / "shot.png").string(); }, 1,
       "Screenshot: cannot write"},
      {"settings.ini that is a folder",
       [](RunExit& t) { std::filesystem::create_directories(t.dir / "settings.ini"); }, 1,
       "Cannot read the settings file"},
      {"settings.ini that is a FIFO", [](RunExit& t) { ASSERT_EQ(mkfifo((t.dir / "settings.ini").c_str(), 0644), 0); },
       1, "it is a FIFO, not a regular file"},
      {"settings.ini over 1 MiB",
       [](RunExit& t) { std::ofstream(t.dir / "settings.ini") << std::string(Settings::kMaxFileBytes + 1, '#'); }, 1,
       "it is larger than 1048576 bytes"},
      // A key setting it refuses is never replaced by the built-in key.
      {"settings.ini with a prefs.privateKey of the wrong length",
       [](RunExit& t) { std::ofstream(t.dir / "settings.ini") << "prefs.privateKey = ABCDEFGHIJ012345678\n"; }, 1,
       "Setting prefs.privateKey refused"},
      {"settings.ini with a prefs.privateKey in quotes",
       [](RunExit& t) { std::ofstream(t.dir / "settings.ini") << "prefs.privateKey = \"ABCDEFGHIJ0123456789\"\n"; }, 1,
       "Setting prefs.privateKey refused"},
      {"settings.ini with prefs.keys in quotes",
       [](RunExit& t) {
         std::ofstream(t.dir / "settings.ini") << "prefs.keys = \"aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeeee5\"\n";
       },
       1, "Setting prefs.keys refused"},
      {"settings.ini whose first key follows a byte order mark",
       [](RunExit& t) { std::ofstream(t.dir / "settings.ini") << "\xEF\xBB\xBFprefs.privateKey = short\n"; }, 1,
       "Setting prefs.privateKey refused"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    options.dataDir = dir.string();
    options.screenshot.clear();
    r.prepare(*this);
    LogCapture log;
    EXPECT_EQ(app::runHeadless(options), r.code);
    EXPECT_TRUE(log.contains(r.says));
    // A run that cannot start never opens the save, so it cannot write it with the wrong key.
    if (r.code != 0 && std::string(r.name).starts_with("settings")) {
      EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db"));
    }
  }
}

// What comes from outside (a setting, the environment, a flag, a folder's name) reaches
// the log escaped: a newline in it cannot forge an "error:" line, nor an ESC steer the
// terminal.
TEST_F(RunExit, OutsideValuesReachTheLogEscaped) {
  const std::string forged = "1\nerror: forged\x1b[2J";
  const std::string shown = Log::shown(forged);
  struct Row {
    const char* name;
    std::function<void(RunExit&)> prepare;
    std::function<std::string(RunExit&)> says;
    int code = 0;
  };
  const Row rows[] = {
      {"ads.gameId from the environment",
       [&](RunExit&) { ::setenv("ZARVOLINE_ADS_GAMEID", forged.c_str(), 1); },
       [&](RunExit&) { return "Setting ads.gameId = \"" + shown + "\" is not a positive number"; }},
      {"ads.gameId from settings.ini",
       [](RunExit& t) { std::ofstream(t.dir / "settings.ini") << "ads.gameId = 7\x1b]0;owned\x07\n"; },
       [](RunExit&) { return std::string("Setting ads.gameId = \"7\\x1b]0;owned\\x07\" is not a positive number"); }},
      {"a --screenshot path that is written",
       [&](RunExit& t) { t.options.screenshot = (t.dir / ("shot" + forged + ".png")).string(); },
       [](RunExit& t) { return "Screenshot: " + Log::shown(t.options.screenshot); }},
      {"a --screenshot path that cannot be written",
       [&](RunExit& t) { t.options.screenshot = (t.dir / forged / "shot.png").string(); },
       [](RunExit& t) { return "Screenshot: cannot write " + Log::shown(t.options.screenshot); }, 1},
      {"a data folder in use",
       [&](RunExit& t) {
         t.options.dataDir = (t.dir / forged).string();
         std::filesystem::create_directories(t.options.dataDir);
         DataDir::setOverride(t.options.dataDir);
         t.held.emplace(DataDirLock::acquire());
       },
       [](RunExit& t) { return "The data folder " + Log::shown(t.options.dataDir) + " is in use"; }, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::ScopedEnv env{{"ZARVOLINE_ADS_GAMEID", nullptr}};
    Settings::clear();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    options.dataDir = dir.string();
    options.screenshot.clear();
    options.firstScene = "Title";  // the ads service starts there
    r.prepare(*this);
    LogCapture log;
    EXPECT_EQ(app::runHeadless(options), r.code);
    held.reset();
    EXPECT_TRUE(log.contains(r.says(*this)));
    for (const LogLine& l : log.lines()) EXPECT_EQ(l.text.find_first_of("\n\x1b"), std::string::npos) << l.text;
  }
}

TEST_F(RunExit, ASecondGameOnTheSameFolderIsTurnedAwayAndTouchesNothing) {
  // The first game holds the folder.
  const DataDirLock first = [&] {
    DataDir::setOverride(dir);
    return DataDirLock::acquire();
  }();
  ASSERT_TRUE(first.held());
  LogCapture log;
  EXPECT_EQ(app::runHeadless(options), 1);
  EXPECT_TRUE(log.contains("The data folder " + dir.string() + " is in use by another game"));
  for (const char* f : {"prefs.db", "games.sqlite", "store.sqlite", "cloud.sqlite"})
    EXPECT_FALSE(std::filesystem::exists(dir / f)) << f;
}

TEST_F(RunExit, TheLockGoesWithTheRunSoTheNextRunStarts) {
  EXPECT_EQ(app::runHeadless(options), 0);
  EXPECT_EQ(app::runHeadless(options), 0);
  DataDir::setOverride(dir);
  EXPECT_TRUE(DataDirLock::acquire().held());
}

namespace {
// One signal's disposition and whether it is blocked, set for a test and put back after,
// whatever the test process inherited (nohup ignores SIGHUP, a shell's background job
// SIGINT).
class ScopedSignal {
 public:
  ScopedSignal(int sig, void (*handler)(int)) : sig_(sig) {
    struct sigaction set {};
    set.sa_handler = handler;
    sigemptyset(&set.sa_mask);
    sigaction(sig_, &set, &saved_);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig_);
    pthread_sigmask(SIG_UNBLOCK, &one, &savedMask_);
  }
  ~ScopedSignal() {
    pthread_sigmask(SIG_SETMASK, &savedMask_, nullptr);
    sigaction(sig_, &saved_, nullptr);
  }
  ScopedSignal(const ScopedSignal&) = delete;
  ScopedSignal& operator=(const ScopedSignal&) = delete;

 private:
  int sig_;
  struct sigaction saved_ {};
  sigset_t savedMask_{};
};
}  // namespace

// SIGINT, SIGTERM and SIGHUP each save and stop the run, which ends with 0, whether the
// signal was left to its default or ignored before the run; either is back after it.
TEST_F(RunExit, AStopSignalSavesAndStops) {
  options.frames.reset();  // only the signal ends it
  for (int sig : {SIGINT, SIGTERM, SIGHUP})
    for (void (*before)(int) : {SIG_DFL, SIG_IGN}) {
      SCOPED_TRACE(std::string(strsignal(sig)) + (before == SIG_IGN ? ", ignored before" : ", default before"));
      const ScopedSignal inherited(sig, before);
      std::filesystem::remove_all(dir);
      std::atomic<bool> running{false};
      Log::setSink([&](const LogLine& line) {
        if (line.text == "Scene: Logo") running = true;
      });
      std::thread stopper([&] {
        while (!running) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::kill(::getpid(), sig);
      });
      LogCapture log;
      const int code = app::runHeadless(options);
      stopper.join();
      Log::setSink(nullptr);
      EXPECT_EQ(code, 0);
      EXPECT_TRUE(log.contains("Stopped after"));
      EXPECT_EQ(log.errors(), 0);
      EXPECT_GT(std::filesystem::file_size(dir / "prefs.db"), 0u);
      struct sigaction now {};
      sigaction(sig, nullptr, &now);
      EXPECT_EQ(now.sa_handler, before);
    }
}

// A log reader that goes away (`| head -1`) never stops the game before its save: the
// lines it would have read are dropped and the cleared play is kept.
TEST_F(RunExit, AClosedLogReaderNeverStopsTheRunOrItsSave) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs this test again from the start, in a folder of its own: it is told ours.
  setenv("ZV_TEST_DATA_DIR", dir.c_str(), 0);
  const auto runWithNoReader = [] {
    const std::string data = std::getenv("ZV_TEST_DATA_DIR");
    int ends[2];
    if (::pipe(ends) != 0) std::_Exit(90);
    ::close(ends[0]);  // nobody reads
    ::dup2(ends[1], STDERR_FILENO);
    Log::setQuiet(false);
    std::vector<std::string> args = {"zarvoline", "--headless", "--autoplay", "--seed", "1", "--data-dir", data};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::_Exit(app::runMain(static_cast<int>(argv.size()), argv.data()));
  };
  EXPECT_EXIT(runWithNoReader(), ::testing::ExitedWithCode(0), "");
  unsetenv("ZV_TEST_DATA_DIR");
  GTEST_FLAG_SET(death_test_style, style);
  Settings::clear();
  EncryptedPlayerPrefs::configure();
  ASSERT_TRUE(std::filesystem::exists(dir / "prefs.db"));
  ASSERT_TRUE(PlayerPrefs::open(dir / "prefs.db"));
  EXPECT_GE(EncryptedPlayerPrefs::GetInt("011", -1), 1) << "the cleared 1-1 was saved";
  PlayerPrefs::close();
}

// The autoplay's summary line comes once the save is written and closed, so a reader that
// stops at it has cost nothing.
TEST_F(RunExit, TheAutoplaySummaryFollowsTheFinalSave) {
  options.frames.reset();
  options.autoplay = true;
  options.seed = 1;
  bool summarySeen = false, savedBefore = false;
  Log::setSink([&](const LogLine& line) {
    if (!line.text.starts_with("Autoplay: ")) return;
    summarySeen = true;
    savedBefore = !PlayerPrefs::isOpen();
  });
  const int code = app::runHeadless(options);
  Log::setSink(nullptr);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(summarySeen);
  EXPECT_TRUE(savedBefore) << "the summary came while the save was still open";
}

// The stop signals are in place before the first file opens: a stop while the files open
// still saves and stops the run.
TEST_F(RunExit, TheStopSignalsAreInPlaceBeforeTheFirstFileOpens) {
  // A line of settings.ini that is logged as it is read, before any data file opens.
  std::ofstream(dir / "settings.ini") << "no.such.setting = 1\n";
  std::vector<int> unhandled;
  Log::setSink([&](const LogLine& line) {
    if (line.text.find("no.such.setting") == std::string::npos) return;
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction now {};
      sigaction(sig, nullptr, &now);
      if (now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN) unhandled.push_back(sig);
    }
  });
  LogCapture log;
  EXPECT_EQ(app::runHeadless(options), 0);
  Log::setSink(nullptr);
  EXPECT_TRUE(log.contains("no setting is named \"no.such.setting\""));
  EXPECT_TRUE(unhandled.empty()) << unhandled.size() << " stop signals not handled yet";
}
