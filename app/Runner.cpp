#include "app/Runner.h"
#include "app/Window.h"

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
#include "engine/render/RenderSystem.h"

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
  auto* headless = cli.add_flag("--headless", o.headless, "Run without a window (fixed 1/60 s frames)");
  cli.add_flag("--window", o.window, "Open the window, or fail when there can be none")->excludes(headless);
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of game time")
      ->check(kAboveZero);
  cli.add_option("--frames", o.frames, "Stop after this many frames")->check(kAboveZero);
  cli.add_option("--seed", o.seed, "Seed the random generator for a replayable run");
  cli.add_option("--data-dir", o.dataDir, "Folder for the save and settings files");
  cli.add_flag("--autoplay", o.autoplay, "Let the built-in pilot play");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to this file at the end");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    exitCode = cli.exit(e) == 0 ? 0 : 2;
    return std::nullopt;
  }
  exitCode = 0;
  return o;
}

int runHeadless(const RunOptions& options) { return runGame(options, nullptr); }

int runGame(const RunOptions& options, FrontEnd* front) {
  if (!options.dataDir.empty()) DataDir::setOverride(options.dataDir);
  if (!DataDir::ensure()) return 1;
  Settings::load();
  EncryptedPlayerPrefs::configure();
  PlayerPrefs::openDefault();
  Random::initState(options.seed ? *options.seed
                                 : static_cast<uint32_t>(std::random_device{}()));

  World world;
  platform().openDataFiles();
  if (front && !front->start(world)) return 1;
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
  double elapsed = 0;
  while (!g_interrupted && !platform().quitRequested()) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && elapsed >= *options.seconds - 1e-9) break;
    float dt = kFrame;
    if (front) {
      auto measured = front->beginFrame();
      if (!measured) break;
      dt = *measured;
    }
    world.step(dt);
    elapsed += dt;
    ++frame;
    if (pilot) pilot->afterFrame();
    if (front) front->endFrame();
  }
  if (pilot) Log::info(pilot->report());
  std::signal(SIGINT, previous);
  std::signal(SIGTERM, SIG_DFL);

  if (!options.screenshot.empty()) {
    bool shot = front ? front->screenshot(options.screenshot) : screenshot(options.screenshot);
    if (shot) Log::info("Screenshot: " + options.screenshot);
  }
  if (front) front->finish();

  bool saved = PlayerPrefs::save();
  PlayerPrefs::close();
  Log::info("Stopped after " + std::to_string(frame) + " frames");
  return saved ? 0 : 1;
}

int runMain(int argc, char** argv) {
  int code = 0;
  auto options = parseOptions(argc, argv, code);
  if (!options) return code;
  if (!options->headless) {
    std::string whyNot;
    if (auto window = openWindow(*options, whyNot)) return runGame(*options, window.get());
    if (options->window) {
      Log::error("No window: " + whyNot);
      return 1;
    }
    // Something must fly the plane when nobody can see it.
    Log::info("No window (" + whyNot + "); running the headless autoplay.");
    options->autoplay = true;
  }
  return runHeadless(*options);
}

}  // namespace zv::app
