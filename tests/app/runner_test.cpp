// The command line: good flags parse, bad ones exit with 2 and a message; a headless
// run walks the scene chain from the logo to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/Log.h"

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

TEST(Runner, BadFlagsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},          {"--seconds", "-1"}, {"--seconds", "abc"}, {"--frames", "0"},
      {"--seed", "seven"},  {"--seconds"},       {"--headless=maybe"},     {"stray"},
      // What the pilot plays: a sub-stage that exists, a difficulty by name, a plane 1 to 26,
      // and only with a pilot to play it.
      {"--autoplay", "--stage", "0-1"}, {"--autoplay", "--stage", "14-1"}, {"--autoplay", "--stage", "1-6"},
      {"--autoplay", "--stage", "1-"},  {"--autoplay", "--stage", "endless-easy"},
      {"--autoplay", "--difficulty", "medium"}, {"--autoplay", "--difficulty", "1"},
      {"--autoplay", "--plane", "0"},   {"--autoplay", "--plane", "27"},
      {"--stage", "1-1"},               {"--plane", "2"},                  {"--difficulty", "easy"},
      {"--autoplay-all", "--autoplay"}, {"--autoplay-all", "--stage", "1-2"},
  };
  for (const auto& args : cases) {
    int code = -1;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto o = parse(args, code);
    std::string said = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    std::string line;
    for (const auto& a : args) line += a + " ";
    EXPECT_FALSE(o) << line;
    EXPECT_EQ(code, 2) << line;
    EXPECT_FALSE(said.empty()) << line;
  }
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
