// The saved state's hot path: the title's star recount reads every star key in one frame.
#include <benchmark/benchmark.h>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/platform/PlayerPrefs.h"

using namespace zv;

namespace {

void seedStars() {
  PlayerPrefs::deleteAll();
  EncryptedPlayerPrefs::configure();
  int n = 0;
  for (const auto& k : allStarKeys()) EncryptedPlayerPrefs::SetInt(k, n++ % 6);
}

// One recount: 195 guarded reads, each key built the way the title builds it.
void BM_StarRecount(benchmark::State& state) {
  Log::setQuiet(true);
  seedStars();
  for (auto _ : state) {
    int stars = 0;
    for (int d = 0; d < 3; ++d)
      for (int s = 1; s <= 13; ++s)
        for (int n = 1; n <= 5; ++n) stars += EncryptedPlayerPrefs::GetInt(starKey(d, s, n));
    benchmark::DoNotOptimize(stars);
  }
  state.counters["reads/frame"] = 195;
}
BENCHMARK(BM_StarRecount)->Unit(benchmark::kMicrosecond);

// The clock keeper's one write a frame.
void BM_TaggedStringWrite(benchmark::State& state) {
  PlayerPrefs::deleteAll();
  for (auto _ : state) EncryptedPlayerPrefs::SetString("checkTime", "01/02/2025 10:20:30");
}
BENCHMARK(BM_TaggedStringWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
