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
}

TEST(Runner, BadFlagsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},          {"--seconds", "-1"}, {"--seconds", "abc"}, {"--frames", "0"},
      {"--seed", "seven"},  {"--seconds"},       {"--headless=maybe"},     {"stray"},
  };
  for (const auto& args : cases) {
    int code = -1;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto o = parse(args, code);
    std::string said = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    EXPECT_FALSE(o) << args[0];
    EXPECT_EQ(code, 2) << args[0];
    EXPECT_FALSE(said.empty()) << args[0];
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
