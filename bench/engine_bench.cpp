// The engine's per-frame cost and the cost of making and removing copies.
#include <benchmark/benchmark.h>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

using namespace zv;

namespace {

struct Mover : Behaviour {
  float speed = 1.f;
  int ticks = 0;
  void onStart() override { startRoutine(Pulse()); }
  void onUpdate() override { transform().translate(glm::vec3(0, speed * 0.001f, 0)); }
  Routine Pulse() {
    for (;;) {
      ++ticks;
      co_await nextFrame();
    }
  }
};

// The lightest per-frame hook: what the engine itself costs per behaviour.
struct Counter : Behaviour {
  int frames = 0, ticks = 0;
  void onStart() override { startRoutine(Pulse()); }
  void onUpdate() override { ++frames; }
  Routine Pulse() {
    for (;;) {
      ++ticks;
      co_await nextFrame();
    }
  }
};

struct Part : Component {
  int hp = 10;
  Ref<Object> owner;
};

template <class B>
void BM_FrameWith2000Behaviours(benchmark::State& state) {
  Log::setQuiet(true);
  World w;
  for (int i = 0; i < 2000; ++i) w.createObject("m").addComponent<B>();
  w.step(1 / 60.f);
  for (auto _ : state) w.step(1 / 60.f);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameWith2000Behaviours<Counter>)->Unit(benchmark::kMicrosecond);
// Each hook also moves its object, as most of the game's per-frame hooks do.
BENCHMARK(BM_FrameWith2000Behaviours<Mover>)->Unit(benchmark::kMicrosecond);

// A template of five components: transform, two parts, a mover and a child's part.
Object& makeTemplate(World& w) {
  Object& root = w.createAsset("Ship");
  root.addComponent<Part>().owner = &root;
  root.addComponent<Part>();
  root.addComponent<Mover>();
  Object& child = w.createObject("Gun", &root.transform());
  child.addComponent<Part>().owner = &root;
  return root;
}

void BM_InstantiateFiveComponentTemplate(benchmark::State& state) {
  Log::setQuiet(true);
  World w;
  Object& tpl = makeTemplate(w);
  std::vector<Object*> made;
  made.reserve(1 << 12);
  for (auto _ : state) {
    made.push_back(&w.instantiate(tpl));
    if (made.size() == made.capacity()) {
      state.PauseTiming();
      for (auto* o : made) w.destroy(*o);
      w.step(1 / 60.f);
      made.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_InstantiateFiveComponentTemplate)->Unit(benchmark::kMicrosecond);

void BM_DestroyFiveComponentCopy(benchmark::State& state) {
  Log::setQuiet(true);
  World w;
  Object& tpl = makeTemplate(w);
  constexpr int kBatch = 1000;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Object*> made;
    for (int i = 0; i < kBatch; ++i) made.push_back(&w.instantiate(tpl));
    w.step(1 / 60.f);
    state.ResumeTiming();
    for (auto* o : made) w.destroy(*o);
    w.step(1 / 60.f);  // destroys are applied at the frame's end
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_DestroyFiveComponentCopy)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// The two halves of the frame's cost, apart.
struct HookOnly : Behaviour {
  int frames = 0;
  void onUpdate() override { ++frames; }
};
struct RoutineOnly : Behaviour {
  int ticks = 0;
  void onStart() override { startRoutine(Pulse()); }
  Routine Pulse() {
    for (;;) {
      ++ticks;
      co_await nextFrame();
    }
  }
};
BENCHMARK(BM_FrameWith2000Behaviours<HookOnly>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith2000Behaviours<RoutineOnly>)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// The continue countdown writes its whole seconds every frame; the stats screens write
// their decimals.
void BM_CountdownText(benchmark::State& state) {
  int frame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formatNumber(5.0 - (frame++ % 300) / 60.0, 0));
  }
}
BENCHMARK(BM_CountdownText);

void BM_TwoDecimalsText(benchmark::State& state) {
  int frame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formatFixed(1234.0 + (frame++ % 300) / 7.0, 2));
  }
}
BENCHMARK(BM_TwoDecimalsText);
}  // namespace
