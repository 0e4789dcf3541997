// A seeded headless autoplay is replayable: two runs end in the same scene state with the
// same summary line, and one pinned digest catches any change of behaviour. When a change
// of behaviour is intended, update kPinned and say so in the commit.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/Autoplay.h"
#include "app/PlayChoice.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/Layers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

using namespace zv;

namespace {

struct Trace {
  std::vector<uint64_t> everySecond;
  uint64_t last = 0;
  std::string summary;
};

// The seeded pilot on 1-1 easy from the logo, for `seconds`, or without a limit until it
// is back on the title.
Trace autoplay(uint32_t seed, std::optional<int> seconds) {
  Log::setQuiet(true);
  PlayerPrefs::deleteAll();
  Settings::clear();
  EncryptedPlayerPrefs::configure();
  // As the runner leaves the save for a chosen play: a player past the lesson.
  app::writeChoiceKeys(app::PlayChoice{});
  Time::setTimeScale(1);
  World w;
  Random::initState(seed);
  content::registerContent();
  SceneManager::clearListeners();
  Trace t;
  if (!SceneManager::loadNow("Logo")) return t;
  app::Autoplay pilot(app::PlayChoice{}, seconds ? std::optional<double>(*seconds) : std::nullopt);
  const int limit = seconds ? *seconds * 60 : 60 * 60 * 5;
  for (int f = 1; f <= limit && !platform().quitRequested(); ++f) {
    w.step(1.0f / 60.0f);
    pilot.afterFrame();
    if (f % 60 == 0) t.everySecond.push_back(w.stateHash());
  }
  // The run ends on the title, so the digest folds in every second of the way there.
  t.last = w.stateHash();
  for (uint64_t h : t.everySecond) t.last = (t.last ^ h) * 1099511628211ull;
  t.summary = pilot.summary();
  PlayerPrefs::deleteAll();
  return t;
}

// What other scene tests leave behind them in a test process: a play stopped part-way with
// its layer matrix then reset, a template registered at a path content also uses, random
// numbers drawn and scripted, a stopped clock, a frame rate asked for, a renamed layer and
// a listener of scene loads.
void leaveSceneTestsBehind(int frames) {
  Log::setQuiet(true);
  PlayerPrefs::deleteAll();
  World w;
  Random::initState(99);
  content::registerContent();
  SceneManager::clearListeners();
  if (SceneManager::loadNow("Play_01")) w.run(frames);
  Physics2D::resetLayerCollisions();
  Resources::define("Prefab/Effect/LaserBeam", [](ObjectBuilder&) {});
  Layers::setName(3, "Enemy");
  for (int i = 0; i < frames; ++i) Random::value();
  Random::scriptValues({1.0f, 0.0f, 1.0f});
  Time::setTimeScale(0);
  Time::setTargetFrameRate(60);
  SceneManager::onLoaded([](const std::string&) { Random::value(); });
  PlayerPrefs::deleteAll();
}

}  // namespace

TEST(Determinism, ASeededAutoplayReplaysExactlyToTheEndOfItsPlay) {
  Trace a = autoplay(3, std::nullopt);
  Trace b = autoplay(3, std::nullopt);
  ASSERT_GT(a.everySecond.size(), 60u);
  ASSERT_EQ(a.everySecond.size(), b.everySecond.size());
  for (size_t i = 0; i < a.everySecond.size(); ++i)
    EXPECT_EQ(a.everySecond[i], b.everySecond[i]) << "diverged by second " << i + 1;
  EXPECT_EQ(a.last, b.last);
  EXPECT_EQ(a.summary, b.summary);
  EXPECT_NE(a.summary.find("1-1 easy, plane 1: cleared"), std::string::npos) << a.summary;
}

TEST(Determinism, TheSeededAutoplayMatchesItsPinnedDigest) {
  constexpr uint64_t kPinned = 3877132545778485510ull;
  Trace a = autoplay(7, 20);
  if (kPinned == 0) GTEST_SKIP() << "no digest pinned yet; this run gives " << a.last;
  EXPECT_EQ(a.last, kPinned) << "the seeded autoplay now ends elsewhere: " << a.last;
}

// One process, many runs, one result: the first seeded autoplay and three more, each after
// what other scene tests leave behind, end in one digest, second by second.
TEST(Determinism, TheSameSeededAutoplayAfterOtherSceneTestsEndsInOneDigest) {
  const Trace first = autoplay(7, 20);
  ASSERT_EQ(first.everySecond.size(), 20u);
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    leaveSceneTestsBehind(90 * run);
    const Trace again = autoplay(7, 20);
    EXPECT_EQ(again.everySecond, first.everySecond);
    EXPECT_EQ(again.last, first.last);
  }
}
