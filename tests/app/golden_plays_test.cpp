// Golden plays: the seeded pilot plays every built sub-stage (each from a fresh open-all
// save, the planes taking turns) and both endless variants (two planes each), and each
// play is folded into one digest of the world's state hash, second by second, which must
// match its pin in golden_digests.h. A change anywhere in a play (a shot, a wave, a boss
// phase, a result screen) shows here.
//
// To pin anew after an intended change of behaviour, print the table and paste its rows
// into golden_digests.h:
//   ZV_REPIN=1 build/dev/tests/test_app --gtest_filter='Golden*' | grep '^  {"'
// or, the cases side by side,
//   ZV_REPIN=1 ctest --preset dev -R Golden/ -j 8 -V | sed -n 's/^[0-9]*: \(  {"\)/\1/p'
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/PlayChoice.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "golden_digests.h"

using namespace zv;

namespace {

constexpr uint32_t kSeed = 7;
// The plane of each sub-stage 1 to 5, so that a few planes' guns and specials are played.
constexpr int kPlaneOfSubStage[] = {1, 6, 11, 19, 24};
// The endless runs: two planes each, this long.
constexpr int kEndlessSeconds = 90;

struct Played {
  uint64_t digest = 0;
  std::string summary;
};

// The pilot on `choice` from the logo, on a fresh save that opens everything, for
// `seconds` or until it is back on the title.
Played play(const app::PlayChoice& choice, std::optional<int> seconds) {
  Log::setQuiet(true);
  PlayerPrefs::deleteAll();
  Settings::clear();
  EncryptedPlayerPrefs::configure();
  Time::setTimeScale(1);
  // The daily reward and the stored dates read the wall clock: one fixed day.
  Clock::set(*DateTime::make(2026, 6, 1, 12, 0, 0));
  World w;
  app::writeOpenAllSave();
  app::writeChoiceKeys(choice);
  Random::initState(kSeed);
  content::registerContent();
  SceneManager::clearListeners();
  Played out;
  if (!SceneManager::loadNow("Logo")) return out;
  app::Autoplay pilot(choice, seconds ? std::optional<double>(*seconds) : std::nullopt);
  const int limit = seconds ? *seconds * 60 : 60 * 60 * 8;
  std::vector<uint64_t> everySecond;
  for (int f = 1; f <= limit && !platform().quitRequested(); ++f) {
    w.step(1.0f / 60.0f);
    pilot.afterFrame();
    if (f % 60 == 0) everySecond.push_back(w.stateHash());
  }
  out.digest = w.stateHash();
  for (uint64_t h : everySecond) out.digest = (out.digest ^ h) * 1099511628211ull;
  out.summary = pilot.summary();
  PlayerPrefs::deleteAll();
  Clock::useSystem();
  return out;
}

bool repinning() {
  const char* v = std::getenv("ZV_REPIN");
  return v && *v && std::string(v) != "0";
}

// The play's row of the table, with what the play came to as its comment.
std::string row(const std::string& name, const Played& p) {
  char text[64];
  std::snprintf(text, sizeof text, "%" PRIu64 "ull},", p.digest);
  const size_t at = p.summary.find(name + ": ");
  const std::string outcome = at == std::string::npos ? p.summary : p.summary.substr(at + name.size() + 2);
  return "  {\"" + name + "\", " + text + "  // " + outcome;
}

// Plays it and holds it to its pin; with ZV_REPIN set, prints its row instead.
void check(const app::PlayChoice& choice, std::optional<int> seconds) {
  const Played p = play(choice, seconds);
  const std::string name = choice.name();
  if (repinning()) {
    std::printf("%s\n", row(name, p).c_str());
    return;
  }
  const test::GoldenPin* pin = nullptr;
  for (const test::GoldenPin& g : test::kGoldenPins)
    if (name == g.play) pin = &g;
  if (!pin) {
    ADD_FAILURE() << name << " has no pin; its row is\n" << row(name, p) << "\n(" << p.summary << ")";
    return;
  }
  EXPECT_EQ(p.digest, pin->digest) << name << " plays otherwise now: " << p.summary << "\nits new row is\n"
                                   << row(name, p);
}

}  // namespace

class GoldenStage : public ::testing::TestWithParam<int> {};

TEST_P(GoldenStage, EveryBuiltSubStagePlaysAsPinned) {
  const int stage = GetParam();
  std::vector<app::PlayChoice> built;
  {
    World w;
    content::registerContent();
    for (const app::PlayChoice& c : app::subStagesWithTemplates(0, 1))
      if (c.stage == stage) built.push_back(c);
  }
  if (built.empty()) GTEST_SKIP() << "stage " << stage << " has no sub-stage of its own yet";
  for (app::PlayChoice c : built) {
    c.plane = kPlaneOfSubStage[c.subStage - 1];
    SCOPED_TRACE(c.name());
    check(c, std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenStage, ::testing::Range(1, 14),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

struct EndlessRun {
  bool hard;
  int planes[2];
};

class GoldenEndless : public ::testing::TestWithParam<EndlessRun> {};

TEST_P(GoldenEndless, TwoPlanesPlayAsPinned) {
  for (int plane : GetParam().planes) {
    app::PlayChoice c;
    c.endless = true;
    c.endlessHard = GetParam().hard;
    c.plane = plane;
    SCOPED_TRACE(c.name());
    check(c, kEndlessSeconds);
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenEndless,
                         ::testing::Values(EndlessRun{false, {5, 16}}, EndlessRun{true, {12, 23}}),
                         [](const auto& info) { return std::string(info.param.hard ? "Hard" : "Normal"); });
