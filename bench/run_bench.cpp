// Whole runs. A sub-stage of about 90 s (1-2 on easy, logo to title) played by the pilot
// in the release zarvoline, headless: the wall time and the peak memory of the process,
// and the shared libraries it loads. Then the busiest frame of the busiest stage: each
// built sub-stage is played once by the seeded pilot, the play frame with the most live
// objects of the one that reaches the most is picked, and each iteration plays that
// sub-stage again and times that one frame. The same for the busiest boss fight: the frame
// with the most live objects while a boss is in play, against the 60 fps budget.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/PlayChoice.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/BossControl.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "play/GameMnger.h"

extern char** environ;

using namespace zv;
namespace fs = std::filesystem;

namespace {

struct Finished {
  double seconds = 0;
  long peakKb = 0;
  int status = -1;
};

Finished runGame(std::vector<std::string> args, bool quiet = true) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  if (quiet) posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  Finished f;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ) == 0) {
    rusage use{};
    wait4(pid, &f.status, 0, &use);
    f.peakKb = use.ru_maxrss;
  }
  f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&io);
  return f;
}

// What the loader would map for the executable (its own list, without running it).
int librariesOf(const std::string& exe) {
  std::string cmd = "LD_TRACE_LOADED_OBJECTS=1 '" + exe + "'";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return -1;
  int n = 0;
  char line[512];
  while (fgets(line, sizeof line, p)) n += std::string_view(line).find(".so") != std::string_view::npos;
  pclose(p);
  return n;
}

void BM_SubStageRun(benchmark::State& state) {
  const std::string exe = ZV_GAME_EXE;
  long peak = 0;
  int failed = 0;
  for (auto _ : state) {
    fs::path dir = fs::temp_directory_path() / ("zv-bench-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Finished f = runGame({exe, "--headless", "--autoplay", "--open-all", "--stage", "1-2", "--seed", "1", "--data-dir",
                          dir.string()});
    fs::remove_all(dir);
    state.SetIterationTime(f.seconds);
    peak = std::max(peak, f.peakKb);
    failed += !(WIFEXITED(f.status) && WEXITSTATUS(f.status) == 0);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["libraries"] = librariesOf(exe);
  state.counters["failed"] = failed;
}
BENCHMARK(BM_SubStageRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------- the busiest frame

struct Busiest {
  app::PlayChoice choice;
  int frame = 0;
  size_t objects = 0;
};

// The seeded pilot plays one sub-stage from the logo as `zarvoline --autoplay` does, on an
// open-all save in memory; onFrame(frame, world) is asked before each frame is stepped and
// answers whether to time it. Returns the seconds of the timed frames (each one's in
// `each` when given).
template <class F>
double play(const app::PlayChoice& choice, F&& onFrame, std::vector<double>* each = nullptr) {
  Log::setQuiet(true);
  PlayerPrefs::deleteAll();
  Settings::clear();
  EncryptedPlayerPrefs::configure();
  Time::setTimeScale(1);
  World w;
  Random::initState(1);
  content::registerContent();
  SceneManager::clearListeners();
  app::writeOpenAllSave();
  app::writeChoiceKeys(choice);
  double timed = 0;
  if (SceneManager::loadNow("Logo")) {
    app::Autoplay pilot(choice, std::nullopt);
    for (int f = 1; f <= 60 * 60 * 5 && !platform().quitRequested(); ++f) {
      const bool timeIt = onFrame(f, w);
      auto start = std::chrono::steady_clock::now();
      w.step(1.0f / 60.0f);
      if (timeIt) {
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        timed += took;
        if (each) each->push_back(took);
      }
      pilot.afterFrame();
    }
  }
  Physics2D::resetLayerCollisions();
  PlayerPrefs::deleteAll();
  return timed;
}

const Busiest& busiest() {
  static Busiest found = [] {
    Busiest best;
    std::vector<app::PlayChoice> stages;
    {
      World w;
      content::registerContent();
      stages = app::subStagesWithTemplates(0, 1);
    }
    for (const app::PlayChoice& c : stages) {
      play(c, [&](int f, World& w) {
        if (SceneManager::activeScene() != "Play_01") return false;
        size_t live = 0;
        for (const auto& o : w.objects()) live += o && !o->isAsset() && o->activeInHierarchy();
        if (live > best.objects) best = {c, f, live};
        return false;
      });
    }
    return best;
  }();
  return found;
}

void BM_BusiestFrameOfTheBusiestStage(benchmark::State& state) {
  const Busiest& b = busiest();
  for (auto _ : state) state.SetIterationTime(play(b.choice, [&](int f, World&) { return f == b.frame; }));
  state.SetLabel(b.choice.name());
  state.counters["frame"] = b.frame;
  state.counters["objects"] = static_cast<double>(b.objects);
}
BENCHMARK(BM_BusiestFrameOfTheBusiestStage)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

// ---------------------------------------------------------------- the busiest boss fight

// Over every sub-stage with a boss: the play frame with the most live objects while its
// boss is in play and alive and the play runs.
const Busiest& busiestBossFight() {
  static Busiest found = [] {
    Busiest best;
    std::vector<app::PlayChoice> stages;
    {
      World w;
      content::registerContent();
      stages = app::subStagesWithTemplates(0, 1);
    }
    for (const app::PlayChoice& c : stages) {
      play(c, [&](int f, World& w) {
        if (SceneManager::activeScene() != "Play_01") return false;
        const GameMnger* gm = w.findObjectOfType<GameMnger>();
        const BossControl* bc = gm ? gm->BossCtrl.get() : nullptr;
        if (!bc || !bc->BossOBJ || !bc->BossOBJ->activeInHierarchy() || gm->BossKilled) return false;
        // The fight itself: not the continue offer, a pause or the warning before it.
        if (gm->GS != GameState::Play || Time::timeScale() <= 0) return false;
        size_t live = 0;
        for (const auto& o : w.objects()) live += o && !o->isAsset() && o->activeInHierarchy();
        if (live > best.objects) best = {c, f, live};
        return false;
      });
    }
    return best;
  }();
  return found;
}

// Times that frame; beside it, the mean frame over the second around it and the frame's
// share of the 1/60 s budget.
void BM_BusiestBossFrame(benchmark::State& state) {
  const Busiest& b = busiestBossFight();
  constexpr int kAround = 30;
  double second = 0, worst = 0;
  int seconds = 0;
  for (auto _ : state) {
    std::vector<double> each;
    play(b.choice, [&](int f, World&) { return f >= b.frame - kAround && f < b.frame + kAround; }, &each);
    const double frame = each.size() == 2 * kAround ? each[kAround] : 0;
    state.SetIterationTime(frame);
    worst = std::max(worst, frame);
    for (double t : each) second += t;
    seconds += !each.empty();
  }
  state.SetLabel(b.choice.name());
  state.counters["frame"] = b.frame;
  state.counters["objects"] = static_cast<double>(b.objects);
  state.counters["second_mean_us"] = seconds ? second / (2 * kAround * seconds) * 1e6 : 0;
  state.counters["budget_share"] = worst / (1.0 / 60.0);
}
BENCHMARK(BM_BusiestBossFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace
