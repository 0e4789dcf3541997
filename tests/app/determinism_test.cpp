// A seeded headless autoplay is replayable: two runs end in the same scene state, and one
// pinned digest catches any change of behaviour. When a change of behaviour is intended,
// update kPinned and say so in the commit.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

using namespace zv;

namespace {

struct Trace {
  std::vector<uint64_t> everySecond;
  uint64_t last = 0;
};

Trace autoplay(uint32_t seed, int seconds) {
  Log::setQuiet(true);
  PlayerPrefs::deleteAll();
  Settings::clear();
  EncryptedPlayerPrefs::configure();
  Time::setTimeScale(1);
  World w;
  Random::initState(seed);
  content::registerContent();
  SceneManager::clearListeners();
  Trace t;
  if (!SceneManager::loadNow("Logo")) return t;
  app::Autoplay pilot(seconds);
  for (int f = 1; f <= seconds * 60; ++f) {
    w.step(1.0f / 60.0f);
    pilot.afterFrame();
    if (f % 60 == 0) t.everySecond.push_back(w.stateHash());
  }
  // The run ends on the title, so the digest folds in every second of the way there.
  t.last = w.stateHash();
  for (uint64_t h : t.everySecond) t.last = (t.last ^ h) * 1099511628211ull;
  return t;
}

}  // namespace

TEST(Determinism, ASeededAutoplayReplaysExactly) {
  Trace a = autoplay(7, 20);
  Trace b = autoplay(7, 20);
  ASSERT_EQ(a.everySecond.size(), 20u);
  for (size_t i = 0; i < a.everySecond.size(); ++i)
    EXPECT_EQ(a.everySecond[i], b.everySecond[i]) << "diverged by second " << i + 1;
  EXPECT_EQ(a.last, b.last);
}

TEST(Determinism, TheSeededAutoplayMatchesItsPinnedDigest) {
  constexpr uint64_t kPinned = 4251676412113339367ull;
  Trace a = autoplay(7, 20);
  if (kPinned == 0) GTEST_SKIP() << "no digest pinned yet; this run gives " << a.last;
  EXPECT_EQ(a.last, kPinned) << "the seeded autoplay now ends elsewhere: " << a.last;
}
