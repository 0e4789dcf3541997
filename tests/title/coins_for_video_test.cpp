// The upgrade screen's coins-for-a-video button on the title: the amount by stage
// progress, paid with its goal counter and the rest's start in one save, the ten-minute
// rest on the wall clock (also across a restart of the title), and every way the video
// can fail, after which the button takes the next press.
#include "TitleFixture.h"
#include "core/localTimer.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "services/VideoAdsManager_Title.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

const DateTime kNoon = *DateTime::make(2026, 6, 1, 12, 0, 0);

class CoinsForVideoTest : public TitleTest {
 protected:
  CoinsForVideoTest() { Clock::set(kNoon); }
  ~CoinsForVideoTest() override { Clock::useSystem(); }
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  VideoAdsManager_Title& offer() { return *Camera::main()->getComponent<VideoAdsManager_Title>(); }
  Button& button() { return *offer()._BtnVideoAds; }
  std::string caption() { return hub().TU->GetCoinText->text(); }
  Title_LevelSelect& open(int coins, LocalAds::Rewarded rewarded = LocalAds::Rewarded::Completed) {
    platform().install(std::make_unique<LocalAds>(platform().answers()));
    ads().script().rewarded = rewarded;
    returningPlayer();
    EPP::SetInt("Coin", coins);
    Title_LevelSelect& tl = openTitle();
    seconds(1.5f);  // the amount is on the button a second after the start
    return tl;
  }
  void toUpgrades() {
    ASSERT_TRUE(press("GoUpgradBtn"));
    seconds(2.0f);  // the page comes up 1.5 s after the press
  }
  bool failureShown() { return offer().FailText && offer().FailText->gameObject().activeInHierarchy(); }
};

}  // namespace

// The amount by stage progress, read from the button, and paid by a watched video.
TEST_F(CoinsForVideoTest, TheAmountByStageProgress) {
  const struct {
    int stage;  // 0: no "StageName"
    int amount;
  } rows[] = {{0, 2200}, {1, 2200}, {9, 3800}, {13, 4600}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stage);
    EPP::DeleteKey("checkTime");
    EPP::DeleteKey("AchieveCoins");
    if (row.stage == 0)
      EPP::DeleteKey("StageName");
    else
      EPP::SetInt("StageName", row.stage);
    open(100);
    EXPECT_EQ(caption(), "+" + formatNumber(std::int64_t{row.amount}) + " ");
    toUpgrades();
    ASSERT_TRUE(press("ADSGetCoinBtn"));
    seconds(1.0f);
    EXPECT_EQ(EPP::GetInt("Coin"), 100 + row.amount);
    EXPECT_EQ(EPP::GetInt("AchieveCoins"), row.amount) << "the goal counter starts at the amount";
    seconds(3.0f);  // the count-up ends on the balance
    EXPECT_EQ(hub().TU->CurrentCoins->text(), formatNumber(std::int64_t{100 + row.amount}));
  }
}

// After a reward the button rests ten minutes of wall-clock time, counted down on it; a
// title opened 100 s later finds the rest at 00:08:20, one opened 601 s later none.
TEST_F(CoinsForVideoTest, TheRestAfterAReward) {
  EPP::SetInt("StageName", 1);
  EPP::DeleteKey("checkTime");
  EPP::SetInt("AchieveCoins", 500);
  open(0);
  toUpgrades();
  ASSERT_TRUE(press("ADSGetCoinBtn"));
  seconds(1.0f);
  EXPECT_EQ(EPP::GetInt("AchieveCoins"), 2700);
  EXPECT_EQ(EPP::GetString("checkTime"), formatDateTime(kNoon));
  EXPECT_FALSE(button().interactable());
  EXPECT_TRUE(offer().Resting());
  Clock::advance(1);
  seconds(1.2f);
  EXPECT_EQ(caption(), "00:09:59");
  EXPECT_FALSE(press("ADSGetCoinBtn"));

  Clock::advance(99);  // 100 s after the reward, a new title
  open(0);
  seconds(1.2f);
  EXPECT_EQ(caption(), "00:08:20");
  EXPECT_FALSE(button().interactable());
  Clock::advance(500);  // 600 s: the last second of the rest
  seconds(1.2f);
  EXPECT_EQ(caption(), "00:00:00");
  Clock::advance(1);
  seconds(2.5f);
  EXPECT_TRUE(button().interactable()) << "the rest is over";
  EXPECT_EQ(caption(), "+2,200 ");

  Clock::set(kNoon.addSeconds(601));  // a title opened 601 s after the reward
  open(0);
  EXPECT_TRUE(button().interactable());
  EXPECT_FALSE(offer().Resting());
}

// A "checkTime" ahead of the clock (the clock was put back) rests ten minutes at most.
TEST_F(CoinsForVideoTest, AClockPutBackRestsTenMinutesAtMost) {
  EPP::SetString("checkTime", formatDateTime(kNoon.addDays(30)));
  open(0);
  seconds(1.2f);
  EXPECT_EQ(caption(), "00:10:00");
  Clock::advance(601);
  seconds(2.5f);
  EXPECT_TRUE(button().interactable());
}

// A video that does not come pays nothing and starts no rest; the line under the button
// says so and the next press that gets a video pays.
TEST_F(CoinsForVideoTest, AVideoThatDoesNotComePaysNothing) {
  for (LocalAds::Rewarded end : {LocalAds::Rewarded::Skipped, LocalAds::Rewarded::Failed}) {
    SCOPED_TRACE(static_cast<int>(end));
    EPP::DeleteKey("checkTime");
    EPP::DeleteKey("AchieveCoins");
    EPP::SetInt("StageName", 1);
    open(100, end);
    toUpgrades();
    ASSERT_TRUE(press("ADSGetCoinBtn"));
    EXPECT_FALSE(press("ADSGetCoinBtn")) << "one request at a time";
    seconds(1.0f);
    EXPECT_EQ(EPP::GetInt("Coin"), 100);
    EXPECT_FALSE(EPP::HasKey("AchieveCoins"));
    EXPECT_FALSE(EPP::HasKey("checkTime"));
    EXPECT_TRUE(failureShown());
    EXPECT_TRUE(button().interactable());
    ads().script().rewarded = LocalAds::Rewarded::Completed;
    ASSERT_TRUE(press("ADSGetCoinBtn"));
    seconds(1.0f);
    EXPECT_EQ(EPP::GetInt("Coin"), 2300);
    EXPECT_FALSE(failureShown());
  }
}

// No scene carries the clock keeper, which would rewrite "checkTime" every frame and so
// restart the rest: only a reward writes it.
TEST_F(CoinsForVideoTest, NoSceneRewritesTheRestsStart) {
  EPP::DeleteKey("checkTime");
  for (const char* scene : {"Logo", "Start", "Title", "Play_01", "Credits"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(SceneManager::loadNow(scene));
    frames(3);
    EXPECT_TRUE(world.findObjectsOfType<localTimer>().empty());
    EXPECT_FALSE(EPP::HasKey("checkTime"));
  }
}
