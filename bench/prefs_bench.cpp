// The preference store: reads are memory look-ups; a save is one transaction on the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/PlayerPrefs.h"

using zv::PlayerPrefs;
namespace fs = std::filesystem;

namespace {
// A store file holding a save's worth of keys, removed when the benchmark ends.
struct BenchStore {
  fs::path dir;
  std::vector<std::string> keys;
  // Each count adds an int and a tag string, so 200 makes 400 entries. The process id in the
  // directory name keeps benchmarks running at once apart.
  explicit BenchStore(int count) {
    zv::Log::setQuiet(true);
    dir = fs::temp_directory_path() / ("zv-prefs-bench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    PlayerPrefs::open(dir / "prefs.db");
    for (int i = 0; i < count; ++i) {
      keys.push_back("Stage" + std::to_string(i) + "_BestScore");
      PlayerPrefs::setInt(keys.back(), i);
      PlayerPrefs::setString(keys.back() + "_Tag", "tag-" + std::to_string(i * 31));
    }
    // Saved here so that writing the new keys is not part of a timed loop.
    PlayerPrefs::save();
  }
  ~BenchStore() {
    // Closed first, as the store's file lies in the directory removed next.
    PlayerPrefs::close();
    fs::remove_all(dir);
  }
};

void BM_PrefsGetIntHit(benchmark::State& state) {
  BenchStore store(200);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerPrefs::getInt(store.keys[i], -1));
    i = (i + 1) % store.keys.size();
  }
}
BENCHMARK(BM_PrefsGetIntHit);

void BM_PrefsGetStringHit(benchmark::State& state) {
  BenchStore store(200);
  std::vector<std::string> tags;
  // Names are joined before the loop so that only the look-up is timed.
  for (const auto& k : store.keys) tags.push_back(k + "_Tag");
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerPrefs::getString(tags[i]));
    i = (i + 1) % tags.size();
  }
}
BENCHMARK(BM_PrefsGetStringHit);

void BM_PrefsSave200Changed(benchmark::State& state) {
  BenchStore store(200);
  // Starts above the seeded values 0 to 199: the first pass writes 1001 to each int key, the next
  // 1002, so every save has 200 changed values. The tags stay as they were.
  int round = 1000;
  for (auto _ : state) {
    // The sets run with the clock stopped, leaving the save alone in the measured time.
    state.PauseTiming();
    ++round;
    for (const auto& k : store.keys) PlayerPrefs::setInt(k, round);
    state.ResumeTiming();
    if (!PlayerPrefs::save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_PrefsSave200Changed)->Unit(benchmark::kMillisecond);
}  // namespace
