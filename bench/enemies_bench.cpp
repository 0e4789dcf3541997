// The play scene in the thick of sub-stage 1-5: groups of shooters, their shots, coins and
// items on the field at once.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"

using namespace zv;

namespace {

// One frame of "Play_01" 78 s into sub-stage 1-5 at the hard difficulty: heavies, flyers
// and bursters overlap with their shots; the frames measured go on from there.
void BM_StageOneFiveFrame(benchmark::State& state) {
  Log::setQuiet(true);
  World w;
  content::registerContent();
  PlayerPrefs::deleteAll();
  EncryptedPlayerPrefs::SetInt("Level", 1);
  EncryptedPlayerPrefs::SetInt("SubLevel", 5);
  EncryptedPlayerPrefs::SetInt("Difficult", 2);
  EncryptedPlayerPrefs::SetFloat("EnemyHP", 400);
  Random::initState(3);
  Time::setTimeScale(1);
  SceneManager::loadNow("Play_01");
  // Nobody shoots back, and the plane flies shielded so the play goes on to the busy part.
  GameMnger* gm = w.findObjectOfType<GameMnger>();
  const auto shield = [gm] {
    if (gm && gm->PM) gm->PM->Shield = true;
  };
  for (int f = 0; f < 60 * 78; ++f) {
    shield();
    w.step(1 / 60.f);
  }
  int enemies = 0, objects = 0;
  for (auto _ : state) {
    w.step(1 / 60.f);
    state.PauseTiming();
    shield();
    enemies = std::max(enemies, static_cast<int>(w.findAllWithTag("Enemy").size()));
    objects = std::max(objects, static_cast<int>(w.objects().size()));
    state.ResumeTiming();
  }
  // The most seen at once during the measured frames.
  state.counters["enemies"] = enemies;
  state.counters["objects"] = objects;
  Physics2D::resetLayerCollisions();
  PlayerPrefs::deleteAll();
}
BENCHMARK(BM_StageOneFiveFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
