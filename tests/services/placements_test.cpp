// The placements over the ads stand-in: the service starts once, both placements load
// when it is up, a failed load is tried again after a growing pause, and a placement
// that comes with a later scene loads on its own.
#include "ServicesFixture.h"

using namespace zv;
using namespace zv::test;

namespace {
class PlacementsTest : public ServicesTest {
 protected:
  int loadsLogged() const {
    int n = 0;
    for (const LogLine& l : log.lines()) n += l.text.rfind("Loading Ad: Rewarded_Android", 0) == 0;
    return n;
  }
};
}  // namespace

TEST_F(PlacementsTest, TheServiceStartsOnceAndBothPlacementsLoad) {
  Object& first = adsObject();
  EXPECT_EQ(ads().gameId(), "5193047");
  EXPECT_FALSE(ads().testMode());
  EXPECT_FALSE(rewarded().HasRewardAd());
  untilLoaded();
  EXPECT_EQ(rewarded()._adUnitId, "Rewarded_Android");
  EXPECT_TRUE(log.contains("Ad Loaded: Rewarded_Android"));
  EXPECT_TRUE(BannerAdsMgr::Instance()->loaded());
  EXPECT_EQ(ads().bannerPosition(), BannerPosition::BottomCenter);
  // A later scene's copy: no second start, and its placement loads by itself.
  destroy(first);
  frame();
  log.clear();
  adsObject();
  EXPECT_FALSE(log.contains("starting the ads service"));
  untilLoaded();
  EXPECT_EQ(loadsLogged(), 1);
}

TEST_F(PlacementsTest, ASecondAdMgrAsksForNoLoads) {
  adsObject();
  untilLoaded();
  log.clear();
  world.createObject("More").addComponent<AdMgr>();
  frames(10);
  EXPECT_EQ(loadsLogged(), 0);
  EXPECT_FALSE(log.contains("starting the ads service"));
}

TEST_F(PlacementsTest, TheGameIdIsASetting) {
  Settings::set("ads.gameId", "424242");
  adsObject();
  EXPECT_EQ(ads().gameId(), "424242");
  World w;
  Settings::set("ads.gameId", "12; rm -rf");
  w.createObject("Ads").addComponent<AdMgr>();
  EXPECT_EQ(static_cast<LocalAds&>(platform().ads()).gameId(), "5193047");
}

TEST_F(PlacementsTest, AFailedStartLoadsNothingAndEveryRequestEndsAtOnce) {
  ads().script().init = LocalAds::Init::Failed;
  adsObject();
  frames(120);
  EXPECT_TRUE(log.contains("the ads service did not start"));
  EXPECT_EQ(loadsLogged(), 0);
  Requester& r = requester();
  r.ask();
  frames(2);
  EXPECT_EQ(r.codes, std::vector<int>{AdManager::kAdNotAvailable});
}

TEST_F(PlacementsTest, TheRetryPauseGrowsToAMinute) {
  const struct {
    int failures;
    double pause;
  } rows[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 60}, {7, 60}, {1000, 60}};
  for (const auto& r : rows) EXPECT_DOUBLE_EQ(RewardedAdsMgr::RetryPause(r.failures), r.pause) << r.failures;
}

// Offline: every load fails. The tries come 2, 4, 8 ... seconds apart, never in
// consecutive frames; once a video can be had again, the next try loads it.
TEST_F(PlacementsTest, AFailedLoadIsTriedAgainAfterAGrowingPause) {
  ads().script().rewarded = LocalAds::Rewarded::NoFill;
  adsObject();
  std::vector<int> at;  // frames of the tries
  for (int f = 0; f < 60 * 40; ++f) {
    const int before = loadsLogged();
    frame();
    if (loadsLogged() > before) at.push_back(f);
  }
  ASSERT_GE(at.size(), 5u);
  EXPECT_LE(at.size(), 6u) << "about 1 + 5 tries in 40 s, not 2,400";
  for (size_t i = 1; i + 1 < at.size(); ++i) {
    const int gap = at[i + 1] - at[i];
    EXPECT_NEAR(gap, 60 * RewardedAdsMgr::RetryPause(static_cast<int>(i) + 1), 3) << "try " << i + 1;
  }
  EXPECT_EQ(rewarded().loadFailures(), static_cast<int>(at.size()));
  ads().script().rewarded = LocalAds::Rewarded::Completed;
  ASSERT_GT(framesUntil([&] { return rewarded().HasRewardAd(); }, 60 * 70), 0);
  EXPECT_EQ(rewarded().loadFailures(), 0);
}

TEST_F(PlacementsTest, ASkippedOrFailedShowPaysNothingAndLoadsTheNextVideo) {
  for (auto how : {LocalAds::Rewarded::Skipped, LocalAds::Rewarded::Unknown, LocalAds::Rewarded::Failed}) {
    ads().script().rewarded = LocalAds::Rewarded::Completed;
    adsObject();
    untilLoaded();
    ads().script().rewarded = how;
    bool paid = false, unpaid = false;
    rewarded().ShowAd([&] { paid = true; }, [&] { unpaid = true; });
    EXPECT_FALSE(unpaid) << "not inside the call";
    ASSERT_GT(framesUntil([&] { return unpaid; }, 60), 0);
    EXPECT_FALSE(paid);
    EXPECT_GT(framesUntil([&] { return rewarded().HasRewardAd(); }, 60), 0) << "the next video loaded";
    destroy(*world.find("Ads"));
    frame();
  }
}

TEST_F(PlacementsTest, ABannerThatFailsToLoadIsNotShown) {
  pastTutorial();
  ads().script().banner = LocalAds::Banner::NoFill;
  adsObject(true);
  frames(30);
  AdManager::GetInstance()->ShowBannerAD();
  frames(10);
  EXPECT_FALSE(ads().bannerVisible());
  EXPECT_TRUE(log.contains("Banner Error: No banner to fill Banner_Android"));
}
