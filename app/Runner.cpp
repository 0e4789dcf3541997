#include "app/Runner.h"
#include "app/Window.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <algorithm>
#include <random>
#include <unistd.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"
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

const CLI::Validator kStage(
    [](std::string& text) -> std::string {
      PlayChoice c;
      if (parseStage(text, c)) return {};
      return "must be a sub-stage 1-1 to 13-5, endless or endless-hard, got \"" + text + "\"";
    },
    "S-N|endless|endless-hard");

const CLI::Validator kDifficulty(
    [](std::string& text) -> std::string {
      if (parseDifficulty(text)) return {};
      return "must be easy, normal or hard, got \"" + text + "\"";
    },
    "easy|normal|hard");

std::optional<RunOptions> parseOptions(int argc, char** argv, int& exitCode) {
  RunOptions o;
  std::string stage, difficulty;
  CLI::App cli{"Zarvoline, a vertical-scrolling shooter"};
  auto* headless = cli.add_flag("--headless", o.headless, "Run without a window (fixed 1/60 s frames)");
  cli.add_flag("--window", o.window, "Open the window, or fail when there can be none")->excludes(headless);
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of game time")
      ->check(kAboveZero);
  cli.add_option("--frames", o.frames, "Stop after this many frames")->check(kAboveZero);
  cli.add_option("--seed", o.seed, "Seed the random generator for a replayable run");
  cli.add_option("--data-dir", o.dataDir, "Folder for the save and settings files");
  auto* autoplay = cli.add_flag("--autoplay", o.autoplay, "Let the built-in pilot play");
  auto* all = cli.add_flag("--autoplay-all", o.autoplayAll,
                           "Let the pilot play every sub-stage that has its own template, headless, on a save of "
                           "its own that opens everything");
  all->excludes(autoplay);
  auto* stageOpt = cli.add_option("--stage", stage, "What the pilot plays: S-N (1-1 to 13-5), endless, endless-hard")
                       ->check(kStage);
  stageOpt->excludes(all);
  auto* difficultyOpt =
      cli.add_option("--difficulty", difficulty, "The pilot's difficulty: easy, normal, hard")->check(kDifficulty);
  auto* planeOpt =
      cli.add_option("--plane", o.choice.plane, "The pilot's plane, 1 to 26")->check(CLI::Range(1, kPlanes));
  cli.add_flag("--open-all", o.openAll,
               "First write a save that opens every stage and difficulty and owns every plane and drone "
               "(into a data folder without a save)");
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to this file at the end");
  try {
    cli.parse(argc, argv);
    // The choice is the pilot's: without a pilot nobody would play it.
    for (const CLI::Option* opt : {stageOpt, difficultyOpt, planeOpt})
      if (opt->count() > 0 && !o.autoplay && !o.autoplayAll)
        throw CLI::ValidationError(opt->get_name(), "chooses what the pilot plays: add --autoplay");
  } catch (const CLI::ParseError& e) {
    exitCode = cli.exit(e) == 0 ? 0 : 2;
    return std::nullopt;
  }
  o.commandLine.assign(argv, argv + argc);
  if (!stage.empty()) parseStage(stage, o.choice);
  if (auto d = parseDifficulty(difficulty)) o.choice.difficulty = *d;
  exitCode = 0;
  return o;
}

int runHeadless(const RunOptions& options, RunReport* report) { return runGame(options, nullptr, report); }

namespace {
// The save the run starts from: --open-all's, and the pilot's choice, which the save must
// allow as the title would. False when the run must not go on (the code in `exitCode`).
bool prepareSave(const RunOptions& options, bool hadSave, int& exitCode) {
  if (options.openAll) {
    if (hadSave) {
      Log::error("--open-all: " + PlayerPrefs::path().string() +
                 " already holds a save, which it would overwrite; give it a new folder with --data-dir");
      exitCode = 2;
      return false;
    }
    writeOpenAllSave();
    Log::info("Open-all save: every stage and difficulty open, every plane and drone owned");
  }
  if (options.autoplay) {
    if (auto why = refusal(options.choice)) {
      Log::error("Autoplay: " + *why + "; the title would not start " + options.choice.name());
      exitCode = 2;
      return false;
    }
    writeChoiceKeys(options.choice);
  }
  return true;
}
}  // namespace

int runGame(const RunOptions& options, FrontEnd* front, RunReport* report) {
  if (!options.dataDir.empty()) DataDir::setOverride(options.dataDir);
  if (!DataDir::ensure()) return 1;
  const bool hadSave = std::filesystem::exists(DataDir::path() / "prefs.db");
  Settings::load();
  EncryptedPlayerPrefs::configure();
  PlayerPrefs::openDefault();
  int refused = 0;
  if (!prepareSave(options, hadSave, refused)) {
    PlayerPrefs::close();
    // A refused run leaves a new folder as it found it: without a save.
    if (!hadSave) {
      std::error_code ignored;
      std::filesystem::remove(DataDir::path() / "prefs.db", ignored);
    }
    return refused;
  }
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
  if (options.autoplay)
    pilot.emplace(options.choice, options.seconds, front ? Autoplay::kWindowGiveUpMargin : Autoplay::kGiveUpMargin);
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
  if (pilot) {
    Log::info(pilot->summary());
    if (report) *report = {pilot->summary(), pilot->result() == Autoplay::Result::Cleared};
  }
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
  // Without a limit an autoplay run ends back on the title; anything else cut it short.
  const bool asAsked = !pilot || options.seconds || options.frames || pilot->backOnTitle();
  return saved && asAsked ? 0 : 1;
}

int runAutoplayAll(const RunOptions& options) {
  namespace fs = std::filesystem;
  const bool ownFolder = options.dataDir.empty();
  const fs::path folder = ownFolder ? fs::temp_directory_path() / ("zarvoline-autoplay-all-" + std::to_string(::getpid()))
                                    : fs::path(options.dataDir);
  if (ownFolder) fs::remove_all(folder);

  std::vector<PlayChoice> stages;
  {
    World world;
    content::registerContent();
    stages = subStagesWithTemplates(options.choice.difficulty, options.choice.plane);
  }
  if (stages.empty()) {
    Log::error("Autoplay all: no sub-stage has a wave template of its own");
    return 1;
  }
  std::vector<std::string> lines;
  int cleared = 0, code = 0;
  for (size_t i = 0; i < stages.size() && code == 0; ++i) {
    RunOptions run = options;
    run.headless = true;
    run.autoplay = true;
    run.autoplayAll = false;
    run.openAll = i == 0;
    run.choice = stages[i];
    run.dataDir = folder.string();
    RunReport report;
    code = runHeadless(run, &report);
    if (code != 0) break;
    lines.push_back(report.summary);
    cleared += report.cleared ? 1 : 0;
  }
  if (ownFolder) fs::remove_all(folder);
  if (code != 0) return code;
  for (const std::string& line : lines) Log::info(line);
  const int d = std::clamp(options.choice.difficulty, 0, 2);
  Log::info("Autoplay all: " + std::to_string(cleared) + " of " + std::to_string(stages.size()) +
            " sub-stages cleared on " + kDifficultyNames[d] + " with plane " + std::to_string(options.choice.plane));
  return cleared == static_cast<int>(stages.size()) ? 0 : 1;
}

int runMain(int argc, char** argv) {
  int code = 0;
  auto options = parseOptions(argc, argv, code);
  if (!options) return code;
  if (options->autoplayAll) return runAutoplayAll(*options);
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
