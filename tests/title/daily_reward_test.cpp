// The daily reward as a player meets it, day after day on a clock the tests set: one prize
// a local calendar day, in the table's order, doubled by a watched video; the date watch
// with the title left open; a clock set back; the end after day 30; what each claim
// leaves in the store; and the social pages paid once on the way back to the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StoreFile.h"

#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "services/AdManager.h"
#include "text/menu/Localizing_Language.h"
#include "title/TitleFixture.h"
#include "title/Title_DailyReward.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

class DailyTest : public TitleTest {
 protected:
  DailyTest() {
    on(2026, 3, 10, 9);
    platform().install(std::make_unique<LocalAds>(platform().answers()));
  }
  ~DailyTest() override { Clock::useSystem(); }

  static void on(int y, int m, int d, int h = 12, int mi = 0, int s = 0) { Clock::set(*DateTime::make(y, m, d, h, mi, s)); }
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  Title_DailyReward& daily() { return *hub().Tdaily; }
  // A returning player who has taken the first `r` prizes, the last on `lastDay`.
  void taken(int r, const std::string& lastDay) {
    returningPlayer();
    EPP::SetInt("dailyrewardNum", r);
    if (!lastDay.empty()) EPP::SetString("Attend_Date", lastDay);
  }
  // The title, and the daily menu opened from its icon.
  Title_DailyReward& openMenu() {
    openTitle();
    seconds(0.3f);
    EXPECT_TRUE(press("DailyIcon"));
    seconds(1.0f);
    return daily();
  }
  bool claimOn() { return daily().GetRewardBtn->interactable(); }
  bool videoOn() { return daily().GetRewardADBtn->interactable(); }
  int coins() { return EPP::GetInt("Coin"); }
  // The pop-up's OK, so the menu's buttons can be pressed again.
  void okPopup() {
    seconds(1.0f);
    EXPECT_TRUE(press("RewardPopupOK"));
  }
};

}  // namespace

// A fresh save at the end of the tutorial: day 1 is there at once and pays 1,000 coins,
// the same day gives nothing more, the next local date brings day 2 with the title left
// open across midnight, and a week away skips no prize.
TEST_F(DailyTest, AFreshSaveTakesDayOneThenOnePrizeEachLocalDateInOrder) {
  returningPlayer();
  EPP::SetInt("Coin", 0);
  Title_DailyReward& d = openMenu();
  Title_LevelSelect& tl = hub();
  EXPECT_TRUE(shown(tl.DailyIconOBJ));
  ASSERT_TRUE(tl.DailyRewardMenuOn);
  EXPECT_TRUE(claimOn());
  EXPECT_TRUE(videoOn());
  EXPECT_TRUE(shown(d.AlarmEff));
  EXPECT_EQ(d.outline.get(), d.DayButtonOBJ[0]->getComponent<Outline>()) << "day 1 blinks";

  ASSERT_TRUE(press("GetRewardBtn"));
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(tl.TU->Coins, 1000);
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 1);
  EXPECT_EQ(EPP::GetString("Attend_Date"), "2026-03-10");
  EXPECT_EQ(EPP::GetString("DailycheckTime"), "03/10/2026 09:00:00");
  EXPECT_TRUE(tl.DailyRewardPopupOn && shown(d.RewardPopup));
  EXPECT_EQ(d.RewardPopupTxt->text(), "+1,000");
  EXPECT_TRUE(shown(d.RewardImg[0]));
  EXPECT_TRUE(shown(d.RewardClearOBJ[0]));
  EXPECT_FALSE(shown(d.RewardClearOBJ[1]));
  EXPECT_FALSE(shown(d.AlarmEff));
  okPopup();
  EXPECT_FALSE(tl.DailyRewardPopupOn);

  // The same day: the buttons stay off, and a claim by any way gives nothing.
  seconds(3.0f);
  EXPECT_FALSE(claimOn());
  EXPECT_FALSE(videoOn());
  d.GetReward_NoAD();
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 1);

  // Midnight with the menu open: the watch finds the new date within a second or so.
  on(2026, 3, 10, 23, 59, 59);
  seconds(1.5f);
  EXPECT_FALSE(claimOn());
  on(2026, 3, 11, 0, 0, 1);
  log.clear();
  seconds(1.5f);
  EXPECT_TRUE(log.contains("Date is changed!!!"));
  EXPECT_TRUE(claimOn());
  EXPECT_TRUE(videoOn());
  EXPECT_EQ(d.outline.get(), d.DayButtonOBJ[1]->getComponent<Outline>()) << "day 2 blinks";
  ASSERT_TRUE(press("GetRewardBtn"));
  EXPECT_EQ(EPP::GetInt("P7TestFlight"), 5) << "day 2: five test flights of plane 7";
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 2);
  okPopup();

  // A week away: day 3 is next, not day 9.
  on(2026, 3, 18, 8);
  ASSERT_TRUE(press("DailyClose"));
  Title_DailyReward& again = openMenu();
  EXPECT_EQ(again.RewardNum, 2);
  ASSERT_TRUE(press("GetRewardBtn"));
  EXPECT_EQ(coins(), 1000 + 1200);
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 3);
  EXPECT_EQ(EPP::GetString("Attend_Date"), "2026-03-18");
}

// Before the tutorial's step 5 no day can be claimed; the watch keeps looking and offers
// the day as soon as the step is reached, without a new title.
TEST_F(DailyTest, NothingIsClaimableBeforeTheTutorialIsOver) {
  EPP::SetInt("tutorialCheck", 0);
  EPP::SetInt("tutorialCheck2", 4);
  openTitle();
  seconds(0.5f);
  Title_DailyReward& d = daily();
  EXPECT_FALSE(d.CheckDateChange());
  d.GoDailyMenu();
  seconds(1.5f);
  EXPECT_FALSE(claimOn());
  d.GetReward_NoAD();
  EXPECT_FALSE(EPP::HasKey("dailyrewardNum"));
  EPP::SetInt("tutorialCheck2", 5);
  seconds(1.5f);
  EXPECT_TRUE(claimOn());
}

// The video claim: a watched video doubles the day; one that does not come (the ad
// facade's code 5) gives nothing and leaves both claims ready; while a video is on its way
// neither claim takes a press, and its late answer after a claim of the day gives nothing.
TEST_F(DailyTest, TheVideoClaimDoublesOnceAndAMissingVideoLeavesThePrizeWaiting) {
  taken(0, "");
  EPP::SetInt("Coin", 0);
  Title_DailyReward& d = openMenu();

  // The video closed before its end: code 5.
  bool playing = false;
  ads().setViewer([&](const std::string&) { playing = true; });
  ASSERT_TRUE(press("GetRewardADBtn"));
  EXPECT_FALSE(claimOn()) << "both claims wait for the answer";
  EXPECT_FALSE(videoOn());
  seconds(0.3f);
  ASSERT_TRUE(playing);
  ads().endShow(ShowCompletion::Skipped);
  seconds(1.0f);
  EXPECT_EQ(d.m_nResult, AdManager::kAdNotAvailable);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 0);
  EXPECT_TRUE(claimOn()) << "ready again after the answer";
  EXPECT_TRUE(videoOn());

  // A watched video, the claim button pressed while it plays: one prize, doubled.
  playing = false;
  ASSERT_TRUE(press("GetRewardADBtn"));
  seconds(0.3f);
  ASSERT_TRUE(playing);
  EXPECT_FALSE(press("GetRewardBtn")) << "the claim takes no press while the video is on";
  EXPECT_FALSE(press("GetRewardADBtn"));
  ads().endShow(ShowCompletion::Completed);
  seconds(1.0f);
  EXPECT_EQ(coins(), 2000);
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 1);
  EXPECT_EQ(d.RewardPopupTxt->text(), "+2,000");
  okPopup();

  // The next day: a claim without the video made while the video plays (by its name, as
  // a stray binding would), then the video's answer: still one prize.
  on(2026, 3, 11, 9);
  seconds(1.5f);
  ASSERT_TRUE(videoOn());
  playing = false;
  ASSERT_TRUE(press("GetRewardADBtn"));
  seconds(0.3f);
  ASSERT_TRUE(playing);
  d.GetReward_NoAD();
  EXPECT_EQ(EPP::GetInt("P7TestFlight"), 5);
  ads().endShow(ShowCompletion::Completed);
  seconds(1.0f);
  EXPECT_EQ(EPP::GetInt("P7TestFlight"), 5) << "the late answer gives nothing";
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 2);
}

// The local clock rules: a clock set back before the last claim's date blocks claims
// (also across a new title) until the date is later than that day again. A date this game
// never writes counts as no claim.
TEST_F(DailyTest, AClockSetBackBlocksClaimsUntilTheDatePassesTheLastClaim) {
  taken(4, "2026-03-10");
  EPP::SetInt("Coin", 0);
  on(2026, 3, 2, 10);
  Title_DailyReward& d = openMenu();
  EXPECT_FALSE(claimOn());
  d.GetReward_NoAD();
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 4);
  EXPECT_EQ(coins(), 0);
  on(2026, 3, 10, 23, 59, 59);
  seconds(1.5f);
  EXPECT_FALSE(claimOn()) << "the claim's own day";
  on(2026, 3, 11, 0, 0, 0);
  seconds(1.5f);
  EXPECT_TRUE(claimOn());

  // Set back after a claim of the new day: no second prize from turning the clock to and fro.
  ASSERT_TRUE(press("GetRewardBtn"));
  EXPECT_EQ(coins(), 1400);
  okPopup();
  on(2026, 3, 9);
  seconds(1.5f);
  EXPECT_FALSE(claimOn());
  on(2026, 3, 11, 18);
  seconds(1.5f);
  EXPECT_FALSE(claimOn());
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 5);

  EPP::SetString("Attend_Date", "10/03/2026");
  log.clear();
  EXPECT_TRUE(d.CheckDateChange());
  EXPECT_TRUE(log.contains("is no date"));
}

// The menu closed stops the date watch; opening it again looks at the date at once, so a
// day that began meanwhile is there. After day 30 the buttons stay off, also at the next
// midnight, and the next title hides the daily icon.
TEST_F(DailyTest, TheMenuLooksAtTheDateWhenItOpensAndDayThirtyEndsTheReward) {
  taken(28, "2026-03-10");
  Title_DailyReward& d = openMenu();
  EXPECT_FALSE(claimOn());
  ASSERT_TRUE(press("DailyClose"));
  on(2026, 3, 11, 7);
  seconds(3.0f);
  ASSERT_TRUE(press("DailyIcon"));
  seconds(1.0f);
  EXPECT_TRUE(claimOn()) << "the new day is there when the menu opens";
  EXPECT_TRUE(videoOn());
  ASSERT_TRUE(press("GetRewardBtn"));
  EXPECT_EQ(EPP::GetInt("playerlifeDaily"), 3) << "day 29: three daily lives";
  okPopup();

  on(2026, 3, 12, 7);
  seconds(1.5f);
  EXPECT_TRUE(claimOn());
  EXPECT_FALSE(videoOn()) << "day 30 has no video claim";
  ASSERT_TRUE(press("GetRewardBtn"));
  EXPECT_EQ(EPP::GetInt("P11LockOpen"), 1);
  EXPECT_EQ(hub().PS->Player11LockOpen, 1);
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 30);
  okPopup();

  // The day after the last: nothing comes back on.
  on(2026, 3, 13, 7);
  seconds(2.0f);
  EXPECT_FALSE(claimOn());
  EXPECT_FALSE(videoOn());
  EXPECT_FALSE(shown(d.AlarmEff));
  ASSERT_TRUE(press("DailyClose"));
  d.GoDailyMenu();
  seconds(1.5f);
  EXPECT_FALSE(claimOn());
  const int coinsNow = coins();
  const std::string lastDay = EPP::GetString("Attend_Date");
  d.GetReward_NoAD();
  EXPECT_EQ(coins(), coinsNow);
  EXPECT_EQ(EPP::GetString("Attend_Date"), lastDay) << "nothing given, nothing booked";
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 30);

  Title_LevelSelect& next = openTitle();
  seconds(0.5f);
  EXPECT_FALSE(shown(next.DailyIconOBJ));
}

namespace {

// The 30 days as the table of prizes writes them: what a claim without and with a video
// gives, and what it gives when the day's item is had already.
struct DayRow {
  int r;
  const char* gives;  // "coins", "lives", "buff", "plane 11" or the saved key it adds to
  int plain, doubled;            // of `gives`; 0 for the buff and the plane
  int ownedPlain, ownedDoubled;  // the coins in its place; -1 when nothing is had
  bool video;
  int picture, ownedPicture;
};
constexpr DayRow kDays[] = {
    {0, "coins", 1000, 2000, -1, -1, true, 0, -1},
    {1, "P7TestFlight", 5, 10, 3000, 3000, true, 6, 0},
    {2, "coins", 1200, 2400, -1, -1, true, 0, -1},
    {3, "buff", 0, 0, 1000, 1000, false, 1, 0},
    {4, "coins", 1400, 2800, -1, -1, true, 0, -1},
    {5, "lives", 1, 2, 3000, 6000, true, 2, 0},
    {6, "coins", 1600, 3200, -1, -1, true, 0, -1},
    {7, "Dron10Lock", 5, 10, 3000, 3000, true, 3, 0},
    {8, "coins", 1800, 3600, -1, -1, true, 0, -1},
    {9, "P10TestFlight", 5, 10, 3000, 3000, true, 7, 0},
    {10, "coins", 2000, 4000, -1, -1, true, 0, -1},
    {11, "buff", 0, 0, 1000, 1000, false, 1, 0},
    {12, "coins", 2200, 4400, -1, -1, true, 0, -1},
    {13, "lives", 1, 2, 3000, 6000, true, 2, 0},
    {14, "coins", 2400, 4800, -1, -1, true, 0, -1},
    {15, "Dron11Lock", 5, 10, 3000, 3000, true, 4, 0},
    {16, "coins", 2600, 5200, -1, -1, true, 0, -1},
    {17, "P13TestFlight", 5, 10, 3000, 3000, true, 8, 0},
    {18, "coins", 2800, 5600, -1, -1, true, 0, -1},
    {19, "buff", 0, 0, 1000, 1000, false, 1, 0},
    {20, "coins", 3000, 6000, -1, -1, true, 0, -1},
    {21, "lives", 1, 2, 3000, 6000, true, 2, 0},
    {22, "coins", 3200, 6400, -1, -1, true, 0, -1},
    {23, "P15TestFlight", 5, 10, 3000, 3000, true, 9, 0},
    {24, "coins", 3400, 6800, -1, -1, true, 0, -1},
    {25, "P20TestFlight", 5, 10, 3000, 3000, true, 10, 0},
    {26, "coins", 3600, 7200, -1, -1, true, 0, -1},
    {27, "buff", 0, 0, 1000, 2000, true, 1, 0},
    {28, "lives", 3, 6, 3000, 6000, true, 2, 0},
    {29, "plane 11", 0, 0, 30000, 30000, false, 5, 0},
};

}  // namespace

// Every row of the table, claimed as each kind of player: the amount, where it goes, the
// video button of the day, the pop-up's amount and picture, and the day booked.
TEST_F(DailyTest, EveryDayGivesItsPrizeFromTheTable) {
  returningPlayer();
  openTitle();
  seconds(0.3f);
  Title_DailyReward& d = daily();
  PlayerSelect& ps = *hub().PS;
  PlayerDronSelect& dron = *hub().PDron;
  for (const DayRow& row : kDays) {
    for (bool owned : {false, true}) {
      if (owned && row.ownedPlain < 0) continue;
      for (int ad : {1, 2}) {
        if (ad == 2 && !row.video) continue;
        SCOPED_TRACE("day " + std::to_string(row.r + 1) + (owned ? ", owned" : "") + (ad == 2 ? ", video" : ""));
        // The player's things for this claim, and yesterday's claim before it.
        const std::string gives = row.gives;
        EPP::SetInt("Coin", 100);
        EPP::SetString("Attend_Date", "2026-03-09");
        EPP::SetInt("dailyrewardNum", row.r);
        EPP::SetInt("playerlife", owned ? 1 : 0);
        EPP::SetInt("playerlifeDaily", 0);
        EPP::SetInt("randombuff", 0);
        EPP::DeleteKey("BuffTime");
        ps.Player22LockOpen = owned ? 1 : 0;
        for (int plane : {7, 10, 11, 13, 15, 20}) EPP::SetInt(lockOpenKey(plane), owned ? 1 : 0);
        ps.Player11LockOpen = owned ? 1 : 0;
        for (int plane : {7, 10, 13, 15, 20}) EPP::SetInt(testFlightKey(plane), 2);
        for (int n : {10, 11}) {
          EPP::SetInt(dronLockKey(n), owned ? 100 : 2);
          dron.SetLockOpen(n, owned ? 100 : 2);
        }
        for (const Ref<Object>& p : d.RewardImg) p->setActive(false);
        hub().TU->Coins = 100;
        d.RewardNum = row.r;
        d.GoDailyMenu();
        EXPECT_TRUE(claimOn());
        EXPECT_EQ(videoOn(), row.video);

        d.AdsBonus = ad;
        d.GetReward();
        seconds(0.8f);
        EXPECT_EQ(EPP::GetInt("dailyrewardNum"), row.r + 1);
        EXPECT_EQ(EPP::GetString("Attend_Date"), "2026-03-10");
        const int amount = owned ? (ad == 2 ? row.ownedDoubled : row.ownedPlain) : (ad == 2 ? row.doubled : row.plain);
        const bool coinsDay = owned || gives == "coins";
        EXPECT_EQ(coins(), 100 + (coinsDay ? amount : 0));
        EXPECT_EQ(hub().TU->Coins, coins());
        EXPECT_EQ(d.RewardPopupTxt->text(), amount ? "+" + formatNumber(std::int64_t{amount}) : std::string());
        EXPECT_TRUE(shown(d.RewardImg[static_cast<size_t>(owned ? row.ownedPicture : row.picture)]));
        int picturesShown = 0;
        for (const Ref<Object>& p : d.RewardImg) picturesShown += shown(p) ? 1 : 0;
        EXPECT_EQ(picturesShown, 1);
        if (coinsDay) {
          for (int plane : {7, 10, 13, 15, 20}) EXPECT_EQ(EPP::GetInt(testFlightKey(plane)), 2);
          EXPECT_EQ(EPP::GetInt("playerlifeDaily"), 0);
          EXPECT_EQ(EPP::GetInt("randombuff"), 0);
        } else if (gives == "lives") {
          EXPECT_EQ(EPP::GetInt("playerlifeDaily"), amount);
        } else if (gives == "buff") {
          EXPECT_GE(EPP::GetInt("randombuff"), 1);
          EXPECT_EQ(EPP::GetString("BuffTime"), "03/10/2026 09:00:00");
        } else if (gives == "plane 11") {
          EXPECT_EQ(EPP::GetInt(lockOpenKey(11)), 1);
          EXPECT_EQ(ps.Player11LockOpen, 1);
        } else {
          EXPECT_EQ(EPP::GetInt(gives), 2 + amount) << gives;
        }
        seconds(0.5f);
        d.CloseRewardPopup();
      }
    }
  }
}

// Where the test flights and the drone uses show: the hangar's count of the plane on view
// changes only when that is the prize's plane; the drone's own count takes the new uses,
// in the text and in the hangar's memory, so a later use or purchase keeps them.
TEST_F(DailyTest, TheHangarsCountsFollowThePrizeOfTheirOwnPlaneAndDrone) {
  const struct {
    const char* what;
    int onView;  // the plane the hangar shows
    bool changes;
  } cases[] = {{"plane 1 on view", 1, false}, {"plane 7 on view", 7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    taken(1, "2026-03-09");
    EPP::SetInt(testFlightKey(7), 0);
    openTitle();
    seconds(0.3f);
    PlayerSelect& ps = *hub().PS;
    ps.playerIndex = c.onView - 1;
    ps.PlayerSelectCtr();
    const std::string before = ps.TestFlightNumText->text();
    daily().GetReward_NoAD();
    EXPECT_EQ(EPP::GetInt(testFlightKey(7)), 5);
    const std::string expected = c.changes ? hub().LLang->FreePlayStr + " : 5" : before;
    EXPECT_EQ(ps.TestFlightNumText->text(), expected);
  }

  // Day 8 with three uses of drone 10 in the hangar: eight, shown as "8/5"; a video makes it 13.
  for (int ad : {1, 2}) {
    SCOPED_TRACE(ad);
    taken(7, "2026-03-09");
    EPP::SetInt("Dron10Lock", 3);
    openTitle();
    seconds(0.3f);
    PlayerDronSelect& dron = *hub().PDron;
    ASSERT_EQ(dron.Dron10LockOpen, 3);
    daily().AdsBonus = ad;
    daily().GetReward();
    const int uses = 3 + 5 * ad;
    EXPECT_EQ(EPP::GetInt("Dron10Lock"), uses);
    EXPECT_EQ(dron.Dron10LockOpen, uses) << "the hangar's own count";
    EXPECT_EQ(dron.Dron10NumTxt->text(), std::to_string(uses) + "/5");
  }
}

// Lives not yet flown stay: a day of lives adds to them, and the menu shows what waits.
TEST_F(DailyTest, DailyLivesAddToTheOnesStillWaiting) {
  taken(28, "2026-03-09");
  EPP::SetInt("playerlifeDaily", 1);  // day 22's life, not flown
  Title_DailyReward& d = openMenu();
  EXPECT_TRUE(shown(d.AddLifeIcon));
  EXPECT_EQ(d.AddLifeTxt->text(), "1/1");
  ASSERT_TRUE(press("GetRewardBtn"));
  EXPECT_EQ(EPP::GetInt("playerlifeDaily"), 4);
  EXPECT_EQ(d.AddLifeTxt->text(), "4/1");
}

// A coin day counts up on the title's coin display in twenty ticks of a twentieth, each a
// click, while the saved balance and the upgrade screen's balance are final from the first.
TEST_F(DailyTest, ACoinDayCountsUpInTwentyTicksOverAFinalBalance) {
  taken(6, "2026-03-09");
  EPP::SetInt("Coin", 500);
  openTitle();
  seconds(0.3f);
  Title_Upgrade& u = *hub().TU;
  bool finalAtFirstTick = false;
  const std::vector<Tick> ticks = countUp(u, [&] {
    daily().GetReward_NoAD();
    finalAtFirstTick = coins() == 2100 && u.Coins == 2100;
  });
  EXPECT_TRUE(finalAtFirstTick);
  ASSERT_EQ(ticks.size(), 20u);
  for (size_t i = 0; i < ticks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ticks[i].shown, formatNumber(std::int64_t{500 + 80 * static_cast<int>(i + 1)}));
    if (i > 0) {
      EXPECT_EQ(ticks[i].frame - ticks[i - 1].frame, fineFrames(0.02f));
    }
  }
  EXPECT_EQ(u.CurrentCoins->text(), "2,100");
  EXPECT_EQ(u.CurrentCoins->fontSize(), 30);
}

// The first title after the start-up on a claim day opens the menu by itself 1.5 s after
// it starts; a day already claimed, or a title not from the start-up, does not.
TEST_F(DailyTest, TheFirstTitleOfAClaimDayOpensTheMenuByItself) {
  const struct {
    const char* what;
    int fromLogo;
    const char* lastDay;
    bool opens;
  } cases[] = {{"from the start-up, a new day", 1, "2026-03-09", true},
               {"from the start-up, claimed today", 1, "2026-03-10", false},
               {"back from a play", 0, "2026-03-09", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    taken(3, c.lastDay);
    EPP::SetInt("fromLogo", c.fromLogo);
    Title_LevelSelect& tl = openTitle();
    seconds(1.4f);
    EXPECT_FALSE(tl.DailyRewardMenuOn);
    seconds(0.2f);
    EXPECT_EQ(tl.DailyRewardMenuOn, c.opens);
  }
}

// The social pages: the page is opened (only said, never started), and coming back to the
// game more than five seconds later pays 3,000 coins once per network; back within five
// seconds pays nothing and the page must be visited again; a page that cannot be opened
// pays nothing either.
TEST_F(DailyTest, ASocialPagePaysOnceOnAReturnAfterFiveSeconds) {
  returningPlayer();
  EPP::SetInt("Coin", 0);
  Settings::set("urls.twitter", "https://example.org/zarvoline");
  Title_DailyReward& d = openMenu();
  auto& urls = static_cast<RecordingOpener&>(platform().urls());
  auto away = [&](std::int64_t seconds_) {
    world.sendApplicationFocus(false);
    Clock::advance(seconds_);
    world.sendApplicationFocus(true);
    seconds(0.5f);
  };

  log.clear();
  ASSERT_TRUE(press("FaceBookBtn"));
  EXPECT_EQ(urls.requests().back(), Title_DailyReward::kFacebookPage);
  EXPECT_TRUE(log.contains("Would open"));
  away(3);
  EXPECT_EQ(coins(), 0) << "back within five seconds";
  EXPECT_EQ(d.m_nSNSType, 0);
  away(10);
  EXPECT_EQ(coins(), 0) << "no page was opened for this return";

  ASSERT_TRUE(press("FaceBookBtn"));
  away(6);
  seconds(1.0f);
  EXPECT_EQ(coins(), 3000);
  EXPECT_EQ(hub().TU->CurrentCoins->text(), "3,000");
  EXPECT_EQ(EPP::GetInt("facebookReward"), 1);
  EXPECT_TRUE(log.contains("Facebook rewared."));
  EXPECT_FALSE(shown(d.FaceBookBtnOBJ));
  EXPECT_TRUE(shown(d.FaceBookDoneOBJ));
  d.GoFacebook();
  away(60);
  EXPECT_EQ(coins(), 3000) << "once";

  ASSERT_TRUE(press("TwitterBtn"));
  EXPECT_EQ(urls.requests().back(), "https://example.org/zarvoline");
  away(6);
  EXPECT_EQ(coins(), 6000);
  EXPECT_EQ(EPP::GetInt("twitterReward"), 1);
  EXPECT_TRUE(shown(d.TwitterDoneOBJ));

  // A new title: both pages marked paid.
  Title_DailyReward& next = openMenu();
  EXPECT_FALSE(shown(next.FaceBookBtnOBJ) || shown(next.TwitterBtnOBJ));
  EXPECT_TRUE(shown(next.FaceBookDoneOBJ) && shown(next.TwitterDoneOBJ));

  // An address the opener refuses: no page, no reward on the way back.
  EPP::SetInt("facebookReward", 0);
  Settings::set("urls.facebook", "-bad");
  next.GoFacebook();
  EXPECT_FALSE(next.m_bSNSCheckStart);
  away(10);
  EXPECT_EQ(coins(), 6000);
}

namespace {

// The daily reward on a store file, read beside the game by a second connection.
class DailyFileTest : public DailyTest {
 protected:
  // A new, empty store file for the next case; the last one is closed.
  std::filesystem::path freshStore(const std::string& name) { return store_.fresh(name); }
  StoreFolder store_{"zv-daily-"};
};

}  // namespace

// Each claim is one save of the store file, with its prize, its day, its date and its
// count; the store read again from the file (as at the next start of the game) holds them
// all. A social reward likewise saves its coins with its mark.
TEST_F(DailyFileTest, EachClaimIsOneSaveAndComesBackFromTheFile) {
  struct Saved {
    const char* key;
    int value;
  };
  const struct {
    const char* what;
    int r;
    std::function<void()> claim;
    std::vector<Saved> saved;  // besides the day's count and date
  } cases[] = {
      {"day 1's coins", 0, [&] { daily().GetReward_NoAD(); }, {{"Coin", 1500}}},
      {"day 1 with a video", 0,
       [&] {
         daily().AdsBonus = 2;
         daily().GetReward();
       },
       {{"Coin", 2500}}},
      {"day 2's test flights", 1, [&] { daily().GetReward_NoAD(); }, {{"P7TestFlight", 5}, {"Coin", 500}}},
      {"day 6's life", 5, [&] { daily().GetReward_NoAD(); }, {{"playerlifeDaily", 1}}},
      {"day 8's drone uses", 7, [&] { daily().GetReward_NoAD(); }, {{"Dron10Lock", 5}}},
      {"day 30's plane", 29, [&] { daily().GetReward_NoAD(); }, {{"P11LockOpen", 1}, {"Coin", 500}}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = freshStore("claim" + std::to_string(++n));
    taken(c.r, "2026-03-09");
    EPP::SetInt("Coin", 500);
    openTitle();
    seconds(0.3f);
    StoreFile other(file);
    ASSERT_TRUE(other.isOpen());
    const auto before = other.commits();
    c.claim();
    EXPECT_EQ(other.commits() - before, 1u) << "one save for the claim and its prize";
    seconds(1.0f);
    // The game starts again from the file.
    PlayerPrefs::close();
    ASSERT_TRUE(PlayerPrefs::open(file));
    EXPECT_EQ(EPP::GetInt("dailyrewardNum"), c.r + 1);
    EXPECT_EQ(EPP::GetString("Attend_Date"), "2026-03-10");
    EXPECT_EQ(EPP::GetString("DailycheckTime"), "03/10/2026 09:00:00");
    for (const Saved& s : c.saved) EXPECT_EQ(EPP::GetInt(s.key), s.value) << s.key;
  }

  const std::filesystem::path file = freshStore("social");
  returningPlayer();
  EPP::SetInt("Coin", 500);
  openMenu();
  StoreFile other(file);
  ASSERT_TRUE(press("TwitterBtn"));
  world.sendApplicationFocus(false);
  Clock::advance(30);
  const auto before = other.commits();
  world.sendApplicationFocus(true);
  EXPECT_EQ(other.commits() - before, 1u);
  PlayerPrefs::close();
  ASSERT_TRUE(PlayerPrefs::open(file));
  EXPECT_EQ(EPP::GetInt("Coin"), 3500);
  EXPECT_EQ(EPP::GetInt("twitterReward"), 1);
}

// A cloud load rewrites the saved days under an open title: the menu counts on from the
// restored ones, so a claim neither repeats a day nor loses the days of the cloud copy.
TEST_F(DailyTest, AfterACloudLoadTheMenuCountsOnFromTheRestoredDays) {
  taken(2, "2026-03-09");
  openTitle();
  seconds(0.3f);
  // What the cloud copy holds, written as its load writes it, and the title reloaded.
  EPP::SetInt("dailyrewardNum", 12);
  EPP::SetString("Attend_Date", "2026-03-08");
  hub().GoTitle();
  Title_DailyReward& d = daily();
  EXPECT_EQ(d.RewardNum, 12);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(d.RewardClearOBJ[static_cast<size_t>(i)]->activeSelf(), i < 12) << i;
  EPP::SetInt("Coin", 0);
  d.GetReward_NoAD();
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 13);
  EXPECT_EQ(EPP::GetInt("Coin"), 2200) << "day 13's coins";
}

namespace {
// The buff offer as the daily reward reaches it: by the name of its daily grant.
class BuffOfferStandIn : public Behaviour {
  ZV_METHODS(BuffOfferStandIn, Buff_DailyReward)

 public:
  int granted = 0;
  void Buff_DailyReward() { ++granted; }
};
}  // namespace

// A buff day: the buff offer in the scene grants the timed buff; without one the hub draws
// it, with its time from now. The day is booked either way, with no amount on the pop-up.
TEST_F(DailyTest, ABuffDayGoesToTheBuffOfferByNameOrElseToTheHub) {
  taken(3, "2026-03-09");
  openTitle();
  seconds(0.3f);
  BuffOfferStandIn& offer = world.createObject("BuffOffer").addComponent<BuffOfferStandIn>();
  daily().AdBuff = &offer;
  daily().GetReward_NoAD();
  EXPECT_EQ(offer.granted, 1);
  EXPECT_EQ(EPP::GetInt("randombuff"), 0) << "the offer draws the buff, not the hub";
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 4);
  EXPECT_EQ(daily().RewardPopupTxt->text(), "");

  taken(11, "2026-03-09");
  openTitle();
  seconds(0.3f);
  daily().AdBuff = nullptr;
  daily().GetReward_NoAD();
  EXPECT_GE(EPP::GetInt("randombuff"), 1);
  EXPECT_EQ(EPP::GetInt("buffmode"), 1);
  EXPECT_EQ(EPP::GetString("BuffTime"), "03/10/2026 09:00:00");
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 12);
}

// In the title as built, a buff day is the buff offer's: its draw and its time, with the
// free start, in the store file.
TEST_F(DailyTest, TheTitlesBuffDayIsGrantedByItsBuffOffer) {
  taken(3, "2026-03-09");
  openTitle();
  seconds(0.3f);
  ASSERT_TRUE(daily().AdBuff) << "the scene hands the daily screen the buff offer";
  daily().GetReward_NoAD();
  EXPECT_GE(EPP::GetInt("randombuff"), 1);
  EXPECT_EQ(EPP::GetString("BuffTime"), "03/10/2026 09:00:00");
  EXPECT_EQ(EPP::GetString("FreeStartTime"), "03/10/2026 09:00:00");
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 4);
}

// A development run ("editor") skips the video: the video claim doubles at once.
TEST_F(DailyTest, ADevelopmentRunSkipsTheVideoOfTheVideoClaim) {
  Settings::set("editor", "1");
  taken(0, "");
  EPP::SetInt("Coin", 0);
  bool played = false;
  ads().setViewer([&](const std::string&) { played = true; });
  openMenu();
  ASSERT_TRUE(press("GetRewardADBtn"));
  EXPECT_EQ(coins(), 2000);
  EXPECT_FALSE(played);
  EXPECT_TRUE(daily().m_bReadyToPush);
}
