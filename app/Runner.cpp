#include "app/Runner.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <random>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

namespace zv::app {

namespace {
std::atomic<bool> g_interrupted{false};
extern "C" void onInterrupt(int) { g_interrupted = true; }
}  // namespace

const CLI::Validator kAboveZero(
    [](std::string& text) -> std::string {
      try {
        size_t used = 0;
        double v = std::stod(text, &used);
        if (used == text.size() && v > 0) return {};
      } catch (const std::exception&) {
      }
      return "must be a number above 0, got \"" + text + "\"";
    },
    "ABOVE 0");

std::optional<RunOptions> parseOptions(int argc, char** argv, int& exitCode) {
  RunOptions o;
  CLI::App cli{"Zarvoline, a vertical-scrolling shooter"};
  cli.add_flag("--headless", o.headless, "Run without a window (fixed 1/60 s frames)");
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of game time")
      ->check(kAboveZero);
  cli.add_option("--frames", o.frames, "Stop after this many frames")->check(kAboveZero);
  cli.add_option("--seed", o.seed, "Seed the random generator for a replayable run");
  cli.add_option("--data-dir", o.dataDir, "Folder for the save and settings files");
  cli.add_flag("--autoplay", o.autoplay, "Let the built-in pilot play");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    exitCode = cli.exit(e) == 0 ? 0 : 2;
    return std::nullopt;
  }
  exitCode = 0;
  return o;
}

int runHeadless(const RunOptions& options) {
  if (!options.dataDir.empty()) DataDir::setOverride(options.dataDir);
  if (!DataDir::ensure()) return 1;
  Settings::load();
  EncryptedPlayerPrefs::configure();
  PlayerPrefs::openDefault();
  Random::initState(options.seed ? *options.seed
                                 : static_cast<uint32_t>(std::random_device{}()));

  World world;
  platform().openDataFiles();
  content::registerContent();
  SceneManager::clearListeners();
  // The store is written before every scene change, as the game's progress lives there.
  SceneManager::onBeforeLoad([](const std::string&) { PlayerPrefs::save(); });
  SceneManager::onLoaded([](const std::string& name) { Log::info("Scene: " + name); });

  g_interrupted = false;
  auto previous = std::signal(SIGINT, onInterrupt);
  std::signal(SIGTERM, onInterrupt);

  if (!SceneManager::loadNow(options.firstScene)) return 1;
  std::optional<Autoplay> pilot;
  if (options.autoplay) pilot.emplace(options.seconds);
  constexpr float kFrame = 1.0f / 60.0f;
  int64_t frame = 0;
  while (!g_interrupted && !platform().quitRequested()) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && frame * static_cast<double>(kFrame) >= *options.seconds - 1e-9) break;
    world.step(kFrame);
    ++frame;
    if (pilot) pilot->afterFrame();
  }
  if (pilot) Log::info(pilot->report());
  std::signal(SIGINT, previous);
  std::signal(SIGTERM, SIG_DFL);

  bool saved = PlayerPrefs::save();
  PlayerPrefs::close();
  Log::info("Stopped after " + std::to_string(frame) + " frames");
  return saved ? 0 : 1;
}

int runMain(int argc, char** argv) {
  int code = 0;
  auto options = parseOptions(argc, argv, code);
  if (!options) return code;
  if (!options->headless)
    Log::info("This build has no window yet; running headless.");
  return runHeadless(*options);
}

}  // namespace zv::app
