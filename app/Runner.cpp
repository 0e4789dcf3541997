#include "app/Runner.h"
#include "app/Window.h"

#include <atomic>
#include <filesystem>
#include <csignal>
#include <iterator>
#include <algorithm>
#include <random>
#include <vector>
#include <unistd.h>

#include "app/Autoplay.h"
#include "app/Campaign.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "services/Achievements.h"

namespace zv::app {

namespace {
std::atomic<bool> g_interrupted{false};
extern "C" void onInterrupt(int) { g_interrupted = true; }

// The signals that end a run the way closing the window does: saved, then stopped. A
// closed terminal (SIGHUP) must not cost the player the play since the last scene change.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

class StopSignals {
 public:
  StopSignals() {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &previous_[i]);
  }
  ~StopSignals() {
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &previous_[i], nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  struct sigaction previous_[std::size(kStopSignals)] {};
};
}  // namespace

int runHeadless(const RunOptions& options, RunReport* report) { return runGame(options, nullptr, report); }

namespace {
// What a run found in the data folder before it made anything there, so that a refused
// run can leave it as it found it: a new folder goes again, a folder without a save keeps
// none, and nothing else of the folder is touched.
class FolderMark {
 public:
  explicit FolderMark(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
      made_.push_back(p);
      if (p == p.parent_path()) break;
    }
  }
  // The lock file, before the lock is taken (taking it makes the file).
  void beforeLock(const std::filesystem::path& folder) { note(folder / DataDirLock::kFileName); }
  // The save's files, once the lock keeps every other game out.
  void underLock(const std::filesystem::path& folder) {
    for (const char* name : {"prefs.db", "prefs.db-journal", "prefs.db-wal", "prefs.db-shm"}) note(folder / name);
  }
  // Removes what this run made: its files, then its folders, innermost first, each only
  // when empty.
  void undo() const {
    std::error_code ignored;
    for (const auto& file : new_) std::filesystem::remove(file, ignored);
    for (const auto& folder : made_) std::filesystem::remove(folder, ignored);
  }

 private:
  void note(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) new_.push_back(file);
  }

  std::vector<std::filesystem::path> made_;  // innermost first
  std::vector<std::filesystem::path> new_;
};

// --open-all writes a save only into a folder without one. Asked before the store is
// opened: opening moves a file it cannot read aside and starts an empty save, which a
// refusal must not do.
bool openAllRefused(const RunOptions& options, bool hadSave) {
  if (!options.openAll || !hadSave) return false;
  Log::error("--open-all: " + Log::shown((DataDir::path() / "prefs.db").string()) +
             " already holds a save, which it would overwrite; give it a new folder with --data-dir");
  return true;
}

// The save the run starts from: --open-all's, and the pilot's choice, which the save must
// allow as the title would. False when the run must not go on (the code in `exitCode`).
bool prepareSave(const RunOptions& options, int& exitCode) {
  if (options.openAll) {
    writeOpenAllSave();
    Log::info("Open-all save: every stage and difficulty open, every plane and drone owned");
  }
  if (options.autoplay) {
    if (auto why = refusal(options.choice)) {
      Log::error("Autoplay: " + *why + "; the title would not start " + options.choice.name());
      exitCode = kExitRefused;
      return false;
    }
    writeChoiceKeys(options.choice);
  }
  return true;
}
}  // namespace

int runGame(const RunOptions& options, FrontEnd* front, RunReport* report) {
  if (!options.dataDir.empty()) {
    std::error_code ec;
    if (std::filesystem::exists(options.dataDir, ec) && !std::filesystem::is_directory(options.dataDir, ec)) {
      Log::error("--data-dir: " + Log::shown(options.dataDir) + " is a file, not a folder");
      return kExitRefused;
    }
    DataDir::setOverride(options.dataDir);
  }
  // Before the first file is opened: a stop while the files open still saves and stops.
  g_interrupted = false;
  std::optional<StopSignals> signals(std::in_place);
  FolderMark mark(DataDir::path());
  if (!DataDir::ensure()) return kExitFailed;
  mark.beforeLock(DataDir::path());
  // Held to the end of the run: no second game writes this folder's files meanwhile.
  const DataDirLock lock = DataDirLock::acquire();
  if (!lock.held()) return kExitFailed;
  mark.underLock(DataDir::path());
  std::error_code noStatus;
  const bool hadSave = std::filesystem::exists(std::filesystem::symlink_status(DataDir::path() / "prefs.db", noStatus));
  if (openAllRefused(options, hadSave)) {
    mark.undo();
    return kExitRefused;
  }
  if (!Settings::load()) return kExitFailed;
  // A refused key setting stops the run before the save is opened: read with another key,
  // every saved value would read as its default and be written over.
  if (!EncryptedPlayerPrefs::configure()) return kExitFailed;
  const bool prefsOpen = PlayerPrefs::openDefault() && EncryptedPlayerPrefs::checkStoreKey();
  int refused = 0;
  if (!prepareSave(options, refused)) {
    // A refusal writes nothing, not even the key check a save without one would be given.
    PlayerPrefs::detach();
    PlayerPrefs::close();
    // The lock is still held, so no other game is in the folder while it is tidied.
    mark.undo();
    return refused;
  }
  World world;
  // The generator is the world's: seeded once the world is there.
  Random::initState(options.seed ? *options.seed
                                 : static_cast<uint32_t>(std::random_device{}()));
  const bool filesOpen = platform().openDataFiles();
  if (auto* local = dynamic_cast<LocalGameService*>(&platform().games())) DefineAchievements(*local);
  if (front && !front->start(world)) return kExitFailed;
  content::registerContent();
  SceneManager::clearListeners();
  // The store is written before every scene change, as the game's progress lives there.
  SceneManager::onBeforeLoad([](const std::string&) { PlayerPrefs::save(); });
  SceneManager::onLoaded([](const std::string& name) { Log::info("Scene: " + name); });

  if (!SceneManager::loadNow(options.firstScene)) return kExitFailed;
  std::optional<Autoplay> pilot;
  if (options.autoplay && options.campaign)
    pilot.emplace(options.choice, Pilot::kPlayer, options.shop);
  else if (options.autoplay)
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
  signals.reset();

  bool shot = true;
  if (!options.screenshot.empty()) {
    // A failure is logged where it happens; the exit code says it too.
    shot = front ? front->screenshot(options.screenshot) : screenshot(options.screenshot);
    if (shot) Log::info("Screenshot: " + Log::shown(options.screenshot));
  }
  if (front) front->finish();

  // A store that ran in memory saved nothing, whatever save() answers.
  const bool saved = PlayerPrefs::finalSave() && prefsOpen && PlayerPrefs::isOpen();
  const bool filesKept = filesOpen && platform().dataFilesKept();
  PlayerPrefs::close();
  // After the save: a reader that stops at the summary line costs the run nothing.
  if (pilot) {
    Log::info(pilot->summary());
    if (report) *report = {pilot->summary(), pilot->result() == Autoplay::Result::Cleared, pilot->outcome()};
  }
  Log::info("Stopped after " + std::to_string(frame) + " frames");
  if (!saved || !filesKept) Log::error("This run's save was not completely written; see the lines above");
  // Without a limit an autoplay run ends back on the title; anything else cut it short.
  // A campaign's title that would not start ends that try, which the campaign counts as failed.
  const bool asAsked = !pilot || options.seconds || options.frames || pilot->backOnTitle() ||
                       (options.campaign && pilot->titleStuck());
  return saved && filesKept && shot && asAsked ? kExitDone : kExitFailed;
}

int runAutoplayAll(const RunOptions& options, std::vector<PlayChoice> stages) {
  namespace fs = std::filesystem;
  const bool ownFolder = options.dataDir.empty();
  const fs::path folder = ownFolder ? fs::temp_directory_path() / ("zarvoline-autoplay-all-" + std::to_string(::getpid()))
                                    : fs::path(options.dataDir);
  if (ownFolder) fs::remove_all(folder);

  if (stages.empty()) {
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
  // Each sub-stage gets a player's three goes: the pilot flies the later stages close to
  // their edge, and a lost go says that, not that the stage cannot be cleared. A second go
  // has a seed of its own, so a seeded run stays replayable.
  constexpr int kTries = 3;
  for (size_t i = 0; i < stages.size() && code == 0; ++i) {
    for (int attempt = 1; attempt <= kTries; ++attempt) {
      RunOptions run = options;
      run.headless = true;
      run.autoplay = true;
      run.autoplayAll = false;
      run.openAll = i == 0 && attempt == 1;
      run.choice = stages[i];
      run.dataDir = folder.string();
      if (options.seed && attempt > 1) run.seed = *options.seed + static_cast<uint32_t>(attempt - 1);
      RunReport report;
      code = runHeadless(run, &report);
      if (code != 0) break;
      const bool last = report.cleared || attempt == kTries;
      if (!last) continue;
      lines.push_back(attempt == 1 ? report.summary : report.summary + " (try " + std::to_string(attempt) + ")");
      cleared += report.cleared ? 1 : 0;
      break;
    }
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
  // A log reader that goes away (`| head -1`, a closed terminal's `| tee`) must not end
  // the game before its save: a write to it then fails, and the line is dropped.
  std::signal(SIGPIPE, SIG_IGN);
  int code = 0;
  auto options = parseOptions(argc, argv, code);
  if (!options) return code;
  if (options->autoplayAll) return runAutoplayAll(*options);
  if (options->campaign) return runCampaign(*options);
  if (!options->headless) {
    std::string whyNot;
    if (auto window = openWindow(*options, whyNot)) return runGame(*options, window.get());
    if (options->window) {
      Log::error("No window: " + Log::shown(whyNot));
      return 1;
    }
    // Something must fly the plane when nobody can see it.
    Log::info("No window (" + Log::shown(whyNot) + "); running the headless autoplay.");
    options->autoplay = true;
  }
  return runHeadless(*options);
}

}  // namespace zv::app
