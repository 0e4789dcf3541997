// A frame of the tween core with a thousand tweens running.
#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"

using namespace zv;

namespace {

constexpr int kTweens = 1000;
constexpr float kDt = 1.0f / 60.0f;

// Each iteration is one frame of the world.
void runFrames(benchmark::State& state, World& world) {
  for (auto _ : state) world.step(kDt);
  state.SetItemsProcessed(state.iterations() * kTweens);
}

// One endless chained tween on each of a thousand objects.
void chainedMoves(benchmark::State& state) {
  Log::setQuiet(true);
  World world;
  for (int i = 0; i < kTweens; ++i) {
    Object& o = world.createObject("o");
    o.transform().setPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
    tw::moveX(o.transform(), 1.5f, 1 + static_cast<float>(i % 7) * 0.1f)
        .ease(Ease::InOutQuad)
        .loops(-1, Loop::Yoyo)
        .relative();
  }
  runFrames(state, world);
}
BENCHMARK(chainedMoves);

// The mix a boss fight has: moves, spins, pulses, fades of a parent's children, a shake.
void chainedMixed(benchmark::State& state) {
  Log::setQuiet(true);
  World world;
  Object& root = world.createObject("boss");
  for (int i = 0; i < kTweens; ++i) {
    Object& o = world.createObject("part", &root.transform());
    Transform& t = o.transform();
    switch (i % 4) {
      case 0: tw::moveLocalY(t, 2, 1.5f).ease(Ease::InOutBack).loops(-1, Loop::Yoyo).relative(); break;
      case 1: tw::rotateLocal(t, {0, 0, 360}, 2).ease(Ease::Linear).loops(-1, Loop::Incremental).relative(); break;
      case 2: tw::scale(t, 2.5f, 0.2f).ease(Ease::Linear).loops(-1, Loop::Yoyo); break;
      default: tw::shakePosition(t, 10, {0.3f, 0.3f, 0}, 10, 90).loops(-1); break;
    }
  }
  runFrames(state, world);
}
BENCHMARK(chainedMixed);

// Name/value requests: endless swings by a relative amount.
void requests(benchmark::State& state) {
  Log::setQuiet(true);
  World world;
  for (int i = 0; i < kTweens; ++i) {
    Object& o = world.createObject("o");
    Tween::moveBy(o, {{"x", 1}, {"speed", 0.5}, {"easeType", "easeInOutQuad"}, {"loopType", "pingPong"}});
  }
  runFrames(state, world);
}
BENCHMARK(requests);

}  // namespace
