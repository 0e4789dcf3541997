// A seeded headless autoplay is replayable: two runs end in the same scene state with the
// same summary line, and one pinned digest catches any change of behaviour. When a change
// of behaviour is intended, update kPinned and say so in the commit.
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
  constexpr uint64_t kPinned = 8809186538530937922ull;
  Trace a = autoplay(7, 20);
  if (kPinned == 0) GTEST_SKIP() << "no digest pinned yet; this run gives " << a.last;
  EXPECT_EQ(a.last, kPinned) << "the seeded autoplay now ends elsewhere: " << a.last;
}
