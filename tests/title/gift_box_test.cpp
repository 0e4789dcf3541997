// The title's free-coin gift box: the first-run tutorial's gift of 10,000 coins, paid once
// with the step it reaches, after which the upgrade help leads on and the main screen's
// UPGRADE and drone buttons open their screens; the gift of a returning player by stage
// progress, with the video after it that grants nothing, whatever the ad service answers.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "services/VideoAdsManager_FreeCoins.h"
#include "text/menu/Localizing_Language.h"
#include "title/TitleFixture.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

class GiftBoxTest : public TitleTest {
 protected:
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  VideoAdsManager_FreeCoins& gift() { return *Camera::main()->getComponent<VideoAdsManager_FreeCoins>(); }
  // The save the first game leaves when its in-game tutorial is over.
  void firstGameDone() {
    EPP::SetInt("tutorialCheck", 0);
    EPP::SetInt("tutorialCheck2", 3);
  }
  // Video shows the viewer was asked to play.
  int watchShows() {
    shows_ = 0;
    ads().setViewer([this](const std::string&) {
      ++shows_;
      ads().endShow(ShowCompletion::Completed);
    });
    return 0;
  }
  int shows_ = 0;
};

}  // namespace

// A fresh save from the end of its first game: the box opens by itself, pays 10,000 coins
// with step 4 in the same save the moment it is opened, counts them up in ten steps, and
// closing it shows no video and starts the upgrade help. A second title visit pays nothing
// more. The UPGRADE and drone buttons of the main screen then open their screens.
TEST_F(GiftBoxTest, TheTutorialGiftIsPaidOnceAndOpensTheUpgradeAndDroneButtons) {
  platform().install(std::make_unique<LocalAds>(platform().answers()));
  watchShows();
  firstGameDone();
  EPP::SetInt("Coin", 0);
  Title_LevelSelect& tl = openTitle();
  seconds(0.2f);
  ASSERT_TRUE(shown(gift().GetCoinMassage)) << "the box opens at step 3";
  EXPECT_FALSE(shown(tl.Tuto10000CoinMunu));
  EXPECT_TRUE(tl.FreeCoinBoxOn);
  EXPECT_FALSE(shown(tl.DailyIconOBJ));
  EXPECT_FALSE(log.contains("is not in this scene"));
  EXPECT_FALSE(press("GoUpgradBtn") && tl.UpgradeOn) << "the box holds the main screen";

  ASSERT_TRUE(press("FreeBoxONBtn"));
  frame();
  EXPECT_EQ(EPP::GetInt("Coin"), 10000) << "paid at once";
  EXPECT_EQ(EPP::GetInt("tutorialCheck2"), 4) << "in the same save";
  EXPECT_EQ(tl.TutorialCheck2, 4);
  EXPECT_EQ(EPP::GetInt("AchieveCoins"), 10000);
  EXPECT_TRUE(shown(tl.TutoGet10000TextObj));
  EXPECT_EQ(tl.TutoGet10000Text->text(), tl.LLang->UpgradTutoStr3);
  EXPECT_FALSE(shown(gift().FreeBoxONBtn));
  EXPECT_FALSE(shown(gift().GetCoinBtn)) << "no closing before the count-up ends";
  seconds(0.2f);
  EXPECT_NE(gift().GetCoinText->text(), "+10,000 ") << "the count-up runs in steps of 1,000";
  seconds(2.5f);
  EXPECT_EQ(gift().GetCoinText->text(), "+10,000 ");
  ASSERT_TRUE(shown(gift().GetCoinBtn));
  EXPECT_EQ(EPP::GetInt("Coin"), 10000) << "the count-up only shows the coins arriving";
  EXPECT_EQ(tl.TU->CurrentCoins->text(), "10,000");

  gift().GetFreeCoins();  // a second opening of the same box
  ASSERT_TRUE(press("GetCoinBtn"));
  seconds(1.0f);
  EXPECT_EQ(shows_, 0) << "the tutorial gift shows no video";
  EXPECT_FALSE(shown(gift().GetCoinMassage));
  EXPECT_FALSE(shown(tl.TutoGet10000TextObj));
  EXPECT_TRUE(shown(tl.Tuto_UpgradeMunu)) << "the upgrade help starts";
  EXPECT_FALSE(tl.FreeCoinBoxOn);
  EXPECT_EQ(EPP::GetInt("Coin"), 10000) << "paid once";

  // The title again before the first upgrade: the upgrade help, no second gift.
  Title_LevelSelect& again = openTitle();
  seconds(0.5f);
  EXPECT_FALSE(shown(gift().GetCoinMassage));
  EXPECT_TRUE(shown(again.Tuto_UpgradeMunu));
  EXPECT_EQ(EPP::GetInt("Coin"), 10000);

  // Through the help's way into the upgrade screen and back: the main screen's buttons.
  ASSERT_TRUE(press("GoUpgradeBtn"));
  seconds(2.2f);
  ASSERT_TRUE(again.UpgradeOn);
  seconds(0.6f);
  ASSERT_TRUE(press("GunRow"));
  frame();
  ASSERT_TRUE(press("UpgradeCoinBtn")) << "the gift pays the first upgrade";
  frames(2);
  EXPECT_EQ(EPP::GetInt("tutorialCheck2"), 5);
  EXPECT_LT(EPP::GetInt("Coin"), 10000);
  ASSERT_TRUE(press("UpBackIMG"));
  seconds(4.0f);  // the daily screen and the buff help follow
  ASSERT_FALSE(again.UpgradeOn);
  ASSERT_TRUE(again.DailyRewardMenuOn);
  ASSERT_TRUE(press("DailyClose"));
  ASSERT_TRUE(press("GoUpgradBtn"));
  seconds(2.2f);
  EXPECT_TRUE(again.UpgradeOn) << "UPGRADE opens the upgrade screen";
  ASSERT_TRUE(press("UpBackIMG"));
  seconds(1.0f);
  ASSERT_FALSE(again.UpgradeOn);
  ASSERT_TRUE(press("DronBtnR"));
  seconds(2.2f);
  EXPECT_TRUE(again.DronUiOn) << "the drone button opens the drone screen";
}

// A returning player's gift by stage progress, counted in steps of 100, once per visit.
TEST_F(GiftBoxTest, AReturningPlayersGiftByStageProgress) {
  const struct {
    int stage;  // 0: no "StageName"
    int amount;
  } rows[] = {{0, 1000}, {1, 1000}, {3, 2000}, {6, 3500}, {9, 3500}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stage);
    returningPlayer();
    if (row.stage == 0)
      EPP::DeleteKey("StageName");
    else
      EPP::SetInt("StageName", row.stage);
    EPP::SetInt("Coin", 50);
    EPP::SetInt("AchieveCoins", 7);
    Title_LevelSelect& tl = openTitle();
    frame();
    gift().OpenFreeCoinsUI();
    EXPECT_TRUE(tl.FreeCoinBoxOn);
    EXPECT_FALSE(tl.MainMenuOn);
    ASSERT_TRUE(press("FreeBoxONBtn"));
    frame();
    EXPECT_EQ(EPP::GetInt("Coin"), 50 + row.amount);
    EXPECT_EQ(EPP::GetInt("AchieveCoins"), 7 + row.amount);
    EXPECT_EQ(EPP::GetInt("tutorialCheck2"), 6) << "the tutorial's step stays";
    gift().GetFreeCoins();
    gift().OpenFreeCoinsUI();
    EXPECT_FALSE(shown(gift().FreeBoxONBtn)) << "the box was taken in this visit";
    EXPECT_EQ(EPP::GetInt("Coin"), 50 + row.amount) << "once per visit";
  }
}

// The video after a returning player's gift grants nothing, watched or not; a "not
// available" answer frees the request, so the next gift's video can be asked again.
TEST_F(GiftBoxTest, TheVideoAfterTheGiftGrantsNothingWhateverTheAnswer) {
  for (LocalAds::Rewarded answer : {LocalAds::Rewarded::Completed, LocalAds::Rewarded::NoFill,
                                    LocalAds::Rewarded::Failed}) {
    SCOPED_TRACE(static_cast<int>(answer));
    platform().install(std::make_unique<LocalAds>(platform().answers()));
    ads().script().rewarded = answer;
    returningPlayer();
    EPP::SetInt("StageName", 1);
    EPP::SetInt("Coin", 0);
    Title_LevelSelect& tl = openTitle();
    frame();
    gift().OpenFreeCoinsUI();
    ASSERT_TRUE(press("FreeBoxONBtn"));
    seconds(3.5f);
    ASSERT_TRUE(press("GetCoinBtn"));
    EXPECT_FALSE(shown(gift().GetCoinMassage));
    EXPECT_TRUE(tl.MainMenuOn);
    EXPECT_FALSE(gift().m_bReadyToPush) << "a video is asked for";
    seconds(3.0f);
    EXPECT_TRUE(gift().m_bReadyToPush) << "the answer frees the request";
    EXPECT_EQ(EPP::GetInt("Coin"), 1000) << "the video grants nothing";
    EXPECT_FALSE(shown(tl.Tuto_UpgradeMunu));
  }
}
