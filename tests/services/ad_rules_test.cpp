// Who sees which ad: the pay-user rule, the tutorial, the ad removal, and what each of
// them holds back (the banner, the give-up ad, the interstitials); rewarded videos that
// the player asks for are never held back.
#include "ServicesFixture.h"

using namespace zv;
using namespace zv::test;

namespace {
class AdRulesTest : public ServicesTest {};

struct Seen {
  // The table rows fill these by position, so adding or moving a flag shifts the meaning of the
  // values in each row.
  bool banner, giveUpAd, interstitial, rewarded;
  bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{banner " << s.banner << ", give-up ad " << s.giveUpAd << ", interstitial " << s.interstitial
            << ", rewarded " << s.rewarded << "}";
}

// One player's ads in a world of their own.
Seen whatTheySee(const std::vector<std::pair<const char*, int>>& saved, bool testMode) {
  World w;
  auto step = [&](int n) {
    for (int i = 0; i < n; ++i) w.step(1.0f / 60.0f);
  };
  PlayerPrefs::deleteAll();
  for (auto [key, value] : saved) EncryptedPlayerPrefs::SetInt(key, value);
  Object& o = w.createObject("Ads");
  o.addComponent<AdMgr>();
  o.addComponent<RewardedAdsMgr>();
  o.addComponent<BannerAdsMgr>();
  o.addComponent<GPGSMng>();
  Ref<AdManager> facade = AdManager::GetInstance();
  facade->m_bADTestMode = testMode;
  step(10);  // the service up, the video and the banner loaded
  auto& ads = static_cast<LocalAds&>(platform().ads());

  Seen seen{};
  facade->ShowBannerAD();
  step(3);
  seen.banner = ads.bannerVisible();

  // Two counted plays make the interstitial due, so a false answer here comes from the player's
  // own state, such as a bought removal.
  EncryptedPlayerPrefs::SetInt("StageGameCount", 2);
  seen.interstitial = facade->CheckInterstialAD_2(false);

  LogCapture log;
  facade->ShowInterAD_GoTitle();
  // Read right after the call: the give-up ad counts as seen if the exit line is still missing
  // while a video is on screen. Later the line is there in both cases.
  seen.giveUpAd = !log.contains(" GoTitle;") && ads.isShowing();
  step(10);  // the give-up's video ends and the way to the title is taken
  EXPECT_TRUE(log.contains(" GoTitle;")) << "the give-up always leaves";

  Object& r = w.createObject("Requester");
  auto& req = r.addComponent<Requester>();
  // Asked after the give-up's video has ended, because a request made during another video ends as
  // not available.
  req.ask();
  step(20);
  seen.rewarded = req.codes == std::vector<int>{AdManager::kAdWatched};
  PlayerPrefs::deleteAll();
  return seen;
}
}  // namespace

TEST_F(AdRulesTest, WhoSeesWhichAd) {
  struct Row {
    const char* who;
    std::vector<std::pair<const char*, int>> saved;
    bool testMode;
    Seen seen;
  };
  // Flags run banner, give-up ad, interstitial, rewarded. Paying and the tutorial clear the first
  // two; NoAD clears the interstitial as well. The neighbouring rows mark the limits: tutorial
  // step 4 is spared and 5 is not, 99 uses of drone 11 do not count as paying and 100 do. Test
  // mode brings back the give-up ad in the tutorial, but not the banner.
  const Row rows[] = {
      {"a fresh player, in the first-run tutorial", {}, false, {false, false, true, true}},
      {"tutorial at step 4", {{"tutorialCheck2", 4}}, false, {false, false, true, true}},
      {"past the tutorial, nothing bought", {{"tutorialCheck2", 5}}, false, {true, true, true, true}},
      {"plane 18 owned", {{"tutorialCheck2", 5}, {"P18LockOpen", 1}}, false, {false, false, true, true}},
      {"plane 19 owned", {{"tutorialCheck2", 5}, {"P19LockOpen", 1}}, false, {false, false, true, true}},
      {"plane 20 owned", {{"tutorialCheck2", 5}, {"P20LockOpen", 1}}, false, {false, false, true, true}},
      {"paid, from the cloud", {{"tutorialCheck2", 5}, {"PayUser", 1}}, false, {false, false, true, true}},
      {"drone 10 unlimited", {{"tutorialCheck2", 5}, {"Dron10Lock", 100}}, false, {false, false, true, true}},
      {"drone 11 unlimited", {{"tutorialCheck2", 5}, {"Dron11Lock", 100}}, false, {false, false, true, true}},
      {"drone 12 unlimited", {{"tutorialCheck2", 5}, {"Dron12Lock", 150}}, false, {false, false, true, true}},
      {"drone 11 with 99 uses", {{"tutorialCheck2", 5}, {"Dron11Lock", 99}}, false, {true, true, true, true}},
      {"ads removed", {{"tutorialCheck2", 5}, {"NoAD", 1}}, false, {false, false, false, true}},
      {"ads removed, in the tutorial", {{"NoAD", 1}}, false, {false, false, false, true}},
      {"test mode, in the tutorial", {}, true, {false, true, true, true}},
      {"test mode, plane 18 owned", {{"tutorialCheck2", 5}, {"P18LockOpen", 1}}, true, {true, true, true, true}},
  };
  for (const Row& row : rows) EXPECT_EQ(whatTheySee(row.saved, row.testMode), row.seen) << row.who;
}

// The facade keeps a purchase it has seen: once the key is deleted, the same facade still answers
// true. The tutorial has to be passed first, as inside it the first check would be true without a
// purchase.
TEST_F(AdRulesTest, OncePayingAlwaysPayingWhileTheFacadeLives) {
  adsObject();
  pastTutorial();
  Ref<AdManager> facade = AdManager::GetInstance();
  EXPECT_FALSE(facade->CheckPayUser());
  EncryptedPlayerPrefs::SetInt("P18LockOpen", 1);
  EXPECT_TRUE(facade->CheckPayUser());
  EncryptedPlayerPrefs::DeleteKey("P18LockOpen");
  EXPECT_TRUE(facade->CheckPayUser());
  EXPECT_TRUE(log.contains("Pay User"));
}

TEST_F(AdRulesTest, ATamperedPurchaseCountsAsNone) {
  pastTutorial();
  // Written through the plain store. The same keys and values count as paying when they go through
  // EncryptedPlayerPrefs.
  PlayerPrefs::setInt("P19LockOpen", 1);
  PlayerPrefs::setInt("Dron10Lock", 100);
  EXPECT_FALSE(AdManager::GetInstance()->CheckPayUser());
}

TEST_F(AdRulesTest, TheTutorialSparesAdsWithoutBeingRemembered) {
  Ref<AdManager> facade = AdManager::GetInstance();
  EncryptedPlayerPrefs::SetInt("tutorialCheck2", 4);
  EXPECT_TRUE(facade->CheckPayUser());
  EXPECT_TRUE(log.contains("Not tutorial"));
  EncryptedPlayerPrefs::SetInt("tutorialCheck2", 5);
  EXPECT_FALSE(facade->CheckPayUser()) << "the tutorial is over: the ads come";
}

TEST_F(AdRulesTest, TheInterstitialIsDueFromTheSecondCountedPlay) {
  Ref<AdManager> facade = AdManager::GetInstance();
  EXPECT_FALSE(facade->CheckInterstialAD_2(false)) << "a fresh install";
  // Asking with no saved count answers false and leaves 1 behind, for the asked mode alone.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("StageGameCount"), 1);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("InfinityGameCount"));
  struct Case {
    bool infinity;
    int count;
    bool due;
  } cases[] = {{false, 1, false}, {false, 2, true}, {false, 7, true}, {false, -3, false},
               {true, 1, false},  {true, 2, true},  {true, -1, false}};
  for (const Case& c : cases) {
    EncryptedPlayerPrefs::SetInt(c.infinity ? "InfinityGameCount" : "StageGameCount", c.count);
    EXPECT_EQ(facade->CheckInterstialAD_2(c.infinity), c.due) << c.infinity << " " << c.count;
  }
  // With the limit raised to 5 a count of 4 is not due, although 2 was enough under the facade's
  // initial value.
  facade->m_nInterAD_InfiniteCount = 5;
  EncryptedPlayerPrefs::SetInt("InfinityGameCount", 4);
  EXPECT_FALSE(facade->CheckInterstialAD_2(true));
}

TEST_F(AdRulesTest, TheBannerGoesWhenItsScreenGoesAndForABoughtRemoval) {
  pastTutorial();
  Object& o = adsObject(true);
  ASSERT_GT(framesUntil([&] { return ads().bannerVisible(); }, 30), 0) << "asked before it loaded, shown once loaded";
  AdManager::GetInstance()->HideBannerAD();
  frames(2);
  EXPECT_FALSE(ads().bannerVisible()) << "the start button's hide request hides it";
  AdManager::GetInstance()->ShowBannerAD();
  frames(3);
  ASSERT_TRUE(ads().bannerVisible());
  o.setActive(false);
  frames(2);
  EXPECT_FALSE(ads().bannerVisible()) << "its screen went";
  o.setActive(true);
  frames(3);
  ASSERT_TRUE(ads().bannerVisible());
  EncryptedPlayerPrefs::SetInt("NoAD", 1);
  AdManager::GetInstance()->ShowBannerAD();
  frames(2);
  EXPECT_FALSE(ads().bannerVisible()) << "bought the removal: the banner on screen goes too";
}

TEST_F(AdRulesTest, BannerModes) {
  pastTutorial();
  struct Case {
    const char* name;
    int mode, autoEnable, autoDisable;
    bool shownOnEnable, hiddenOnDisable;
  } cases[] = {
      {"automatic", 1, 1, 1, true, true},
      {"automatic, shows only", 1, 1, 0, true, false},
      {"automatic, hides only", 1, 0, 1, false, true},
      {"manual", 2, 1, 1, false, false},
  };
  adsObject();
  frames(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdManager::GetInstance()->HideBannerAD();
    frames(2);
    Object& screen = world.createObject("Screen");
    // Inactive while the component is added and set up, so the activation below sees this case's
    // values and not the defaults.
    screen.setActive(false);
    auto& b = screen.addComponent<Banner>();
    b.m_nBannerMode = c.mode;
    b.m_nAutoEnable = c.autoEnable;
    b.m_nAutoDisable = c.autoDisable;
    screen.setActive(true);
    frames(3);
    EXPECT_EQ(ads().bannerVisible(), c.shownOnEnable);
    // Put up by hand in each case, so that disabling the screen is tested on a visible banner.
    AdManager::GetInstance()->ShowBannerAD();
    frames(3);
    screen.setActive(false);
    frames(2);
    EXPECT_EQ(!ads().bannerVisible(), c.hiddenOnDisable);
    if (c.mode == 2) {
      // The screen is inactive by now, so these calls must work without an active object.
      b.HideBannerAD();
      frames(2);
      EXPECT_FALSE(ads().bannerVisible()) << "its bound method acts";
      b.ShowBannerAD();
      frames(3);
      EXPECT_TRUE(ads().bannerVisible());
    }
    destroy(screen);
    frame();
  }
}
