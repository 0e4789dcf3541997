// The title's side of the first-run tutorial and the buff draw: a fresh installation goes
// straight into its first game; after the gift the finger leads through a first upgrade,
// back to the main screen and into the buff menu, for a free buff.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphics.h"
#include "engine/CountingGames.h"
#include "player/PlayerMove.h"
#include "services/Achievements.h"
#include "title/TitleFixture.h"
#include "title/TitleUi.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

class TitleTutorialTest : public TitleTest {
 protected:
  static bool outlined(const Ref<Button>& b) {
    const Outline* o = b ? b->getComponent<Outline>() : nullptr;
    return o && o->enabled();
  }
  // Whether an outline blinks within a second.
  bool blinks(const Ref<Button>& b) {
    bool on = false, off = false;
    for (int i = 0; i < 60; ++i) {
      frame();
      (outlined(b) ? on : off) = true;
    }
    return on && off;
  }
};

}  // namespace

// A fresh installation: the first game starts by itself a tenth of a second after the
// title, on 1-1, with the title's effects silent; the step it saves is 1.
TEST_F(TitleTutorialTest, AFreshInstallationGoesStraightIntoItsFirstGame) {
  Title_LevelSelect& tl = openTitle();
  ASSERT_TRUE(tl.AS);
  EXPECT_EQ(tl.AS->volume(), 0) << "the title's effects are silent";
  EXPECT_EQ(tl.StageCurrentNum, 1);
  EXPECT_EQ(tl.StageSubNumber, 1);
  EXPECT_FALSE(shown(tl.DailyIconOBJ));
  EXPECT_FALSE(log.contains("is not in this scene"));
  seconds(0.2f);
  EXPECT_EQ(EPP::GetInt("tutorialCheck2"), 1);
  EXPECT_NE(SceneManager::activeScene(), "Title") << "the first game is on its way";
}

// From the gift to the next game: the overlay into the upgrade screen, the finger at an
// ability and then at the buy button, the first upgrade that ends the tutorial (step 5),
// the way back, the daily screen with the first day's prize, and the buff help with its
// free buff. The first upgrade has ended the tutorial (step 5) by then, so that buff is a
// draw like any later one.
TEST_F(TitleTutorialTest, TheUpgradeAndBuffHelpLeadFromTheGiftToTheNextGame) {
  EPP::SetInt("tutorialCheck", 0);
  EPP::SetInt("tutorialCheck2", 4);  // the gift has been paid
  EPP::SetInt("Coin", 10000);
  Title_LevelSelect& tl = openTitle();
  seconds(0.2f);
  ASSERT_TRUE(shown(tl.Tuto_UpgradeMunu));
  EXPECT_FALSE(shown(tl.DailyIconOBJ));
  EXPECT_FALSE(press("GoUpgradBtn") && tl.UpgradeOn) << "the main screen's button waits";

  ASSERT_TRUE(press("GoUpgradeBtn"));
  EXPECT_FALSE(shown(tl.Tuto_UpgradeMunu));
  seconds(1.6f);
  ASSERT_TRUE(tl.UpgradeOn);
  frame();
  Title_Upgrade& u = *tl.TU;
  EXPECT_FALSE(u.CoinButtonBtn->interactable()) << "nothing to buy before an ability is chosen";
  EXPECT_FALSE(shown(tl.UpBackIMG));
  EXPECT_FALSE(shown(tl.UpTutoFinger));
  seconds(0.6f);
  EXPECT_TRUE(shown(tl.UpTutoFinger));

  ASSERT_TRUE(press("GunRow"));
  frame();
  EXPECT_TRUE(u.CoinButtonBtn->interactable());
  const glm::vec3 buy = title_ui::unitsOf(u.CoinButtonBtn->gameObject());
  const glm::vec3 finger = title_ui::unitsOf(*tl.UpTutoFinger);
  EXPECT_NEAR(finger.x, buy.x - 1.7f, 1e-3f);
  EXPECT_NEAR(finger.y, buy.y - 0.1f, 1e-3f);

  // Signed out: the upgrade tutorial's achievement waits for the next sync.
  ASSERT_TRUE(press("UpgradeCoinBtn"));
  frames(2);
  EXPECT_EQ(EPP::GetInt("tutorialCheck2"), 5);
  EXPECT_EQ(tl.TutorialCheck2, 5);
  EXPECT_FALSE(tl.BackKeyLock);
  EXPECT_EQ(EPP::GetInt("achieve002"), kAchievementStateReported) << "signed in, and the service took it";
  EXPECT_TRUE(shown(tl.UpBackIMG));
  const glm::vec3 back = title_ui::unitsOf(*tl.UpBackIMG);
  EXPECT_NEAR(title_ui::unitsOf(*tl.UpTutoFinger).x, back.x - 0.2f, 1e-3f) << "controls on the right";

  ASSERT_TRUE(press("UpBackIMG"));
  frames(2);
  EXPECT_FALSE(tl.UpgradeOn);
  EXPECT_FALSE(shown(tl.UpTutoFinger));
  EXPECT_TRUE(shown(tl.DailyIconOBJ));

  // The daily screen a second later, with the first day's prize to take now that the
  // tutorial is over.
  seconds(0.9f);
  EXPECT_FALSE(tl.DailyRewardMenuOn);
  seconds(0.2f);
  ASSERT_TRUE(tl.DailyRewardMenuOn) << "the daily screen 1 s after the way back";
  seconds(0.9f);
  const int coins = EPP::GetInt("Coin");
  ASSERT_TRUE(press("GetRewardBtn"));
  EXPECT_EQ(EPP::GetInt("dailyrewardNum"), 1);
  EXPECT_EQ(EPP::GetInt("Coin"), coins + 1000);
  seconds(1.0f);
  ASSERT_TRUE(press("RewardPopupOK"));
  ASSERT_TRUE(press("DailyClose"));
  EXPECT_FALSE(tl.DailyRewardMenuOn);

  // The buff help: the menu, the free buff's blinking button, the magnet, then the
  // start button's turn to blink.
  ASSERT_TRUE(press("ReadyButton"));
  seconds(1);
  ASSERT_TRUE(tl.BuffMenuOn);
  EXPECT_TRUE(shown(tl.BuffButton));
  EXPECT_TRUE(blinks(tl.Tuto_BuffBtn));
  const int buffsBefore = EPP::GetInt("buffCount");
  ASSERT_TRUE(press("BuffButton"));
  frames(2);
  EXPECT_GE(tl.RandomBuffNum, 1);
  EXPECT_LE(tl.RandomBuffNum, 5);
  EXPECT_EQ(EPP::GetInt("randombuff"), tl.RandomBuffNum);
  EXPECT_EQ(EPP::GetInt("buffCount"), buffsBefore + 1);
  EXPECT_EQ(tl.BuffListText->text(), tl.BuffName(tl.RandomBuffNum));
  EXPECT_FALSE(shown(tl.BuffButton));
  EXPECT_TRUE(blinks(tl.BuffMenuStarBtn));
  EXPECT_FALSE(outlined(tl.Tuto_BuffBtn));
  EXPECT_FALSE(EPP::GetString("BuffTime").empty()) << "the free buff's start, which the next play reads";

  // The next game flies with it.
  const int drawn = tl.RandomBuffNum;
  ASSERT_TRUE(press("BuffStartButton"));
  ASSERT_GT(framesUntilScene("Play_01", 600), 0);
  untilPlay();
  EXPECT_EQ(gm().PM->RandomBuffNum, drawn);
  EXPECT_TRUE(gm().PM->BuffWingEff->activeSelf());
}

// The upgrade tutorial's achievement is marked reported only when the service says it
// took: signed out, or on a failed report, it waits for the next sync.
TEST_F(TitleTutorialTest, TheUpgradeTutorialsAchievementIsReportedOnlyWhenTheServiceTookIt) {
  const struct {
    const char* what;
    bool signedIn;
    Outcome answer;
    int stored;
    int reports;
  } cases[] = {
      {"signed out", false, Outcome::Success, kAchievementStatePending, 0},
      {"taken", true, Outcome::Success, kAchievementStateReported, 1},
      {"refused", true, Outcome::Failure, kAchievementStatePending, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LocalGameService::Script script;
    script.signedIn = c.signedIn;
    script.answer = c.answer;
    auto service = std::make_unique<CountingGameService>(platform().answers(), script);
    DefineAchievements(*service);
    CountingGameService& games = *service;
    platform().install(std::move(service));
    EPP::SetInt("tutorialCheck", 0);
    EPP::SetInt("tutorialCheck2", 4);
    EPP::DeleteKey("achieve002");
    Title_LevelSelect& tl = openTitle();
    tl.TU->GunSlider->setValue(1);  // the first upgrade bought
    tl.startRoutine(&Title_LevelSelect::UpgradeHelp2);
    seconds(0.5f);
    EXPECT_EQ(EPP::GetInt("tutorialCheck2"), 5);
    EXPECT_EQ(EPP::GetInt("achieve002"), c.stored);
    EXPECT_EQ(games.reports, c.reports);
  }
}

// With the controls on the left the last finger stands to the right of the back button,
// turned round.
TEST_F(TitleTutorialTest, WithTheControlsOnTheLeftTheLastFingerIsMirrored) {
  EPP::SetInt("tutorialCheck", 0);
  EPP::SetInt("tutorialCheck2", 4);
  EPP::SetInt("Coin", 10000);
  EPP::SetInt("playcontrol", 1);
  Title_LevelSelect& tl = openTitle();
  tl.ControlOption = 1;
  seconds(0.2f);
  ASSERT_TRUE(press("GoUpgradeBtn"));
  seconds(2.2f);
  ASSERT_TRUE(press("GunRow"));
  frame();
  ASSERT_TRUE(press("UpgradeCoinBtn"));
  frames(2);
  const glm::vec3 back = title_ui::unitsOf(*tl.UpBackIMG);
  EXPECT_NEAR(title_ui::unitsOf(*tl.UpTutoFinger).x, back.x + 0.2f, 1e-3f);
  const glm::vec3 turned = tl.UpTutoFinger->transform().localRotation() * glm::vec3(1, 0, 0);
  EXPECT_NEAR(turned.x, -1, 1e-4f);
}

// During the tutorial (step below 5) the buff is always the magnet and is not counted.
TEST_F(TitleTutorialTest, BeforeTheFirstUpgradeTheBuffIsAlwaysTheMagnet) {
  EPP::SetInt("tutorialCheck", 0);
  EPP::SetInt("tutorialCheck2", 4);
  Title_LevelSelect& tl = openTitle();
  for (int i = 0; i < 10; ++i) {
    tl.GoBuff();
    EXPECT_EQ(tl.RandomBuffNum, 4);
  }
  EXPECT_EQ(EPP::GetInt("randombuff"), 4);
  EXPECT_FALSE(EPP::HasKey("buffCount"));
  EXPECT_EQ(tl.BuffListText->text(), "Magnetic field power up");
}

// The buff draw after the tutorial: 1 to 5, counted; two draws close together keep the
// effect up for two seconds after the second. The title's start-up shows a stored buff's
// name and leaves the name alone for a number outside 1 to 5.
TEST_F(TitleTutorialTest, TheBuffDrawCountsAfterTheTutorialAndTheStartUpShowsTheStoredOne) {
  returningPlayer();
  Title_LevelSelect& tl = openTitle();
  seconds(0.2f);
  for (int i = 0; i < 40; ++i) {
    tl.GoBuff();
    ASSERT_GE(tl.RandomBuffNum, 1);
    ASSERT_LE(tl.RandomBuffNum, 5);
    ASSERT_EQ(EPP::GetInt("randombuff"), tl.RandomBuffNum);
  }
  EXPECT_EQ(EPP::GetInt("buffCount"), 40);
  seconds(1.5f);
  tl.GoBuff();
  seconds(1.5f);
  EXPECT_TRUE(tl.BuffEffect->activeSelf()) << "the second draw restarted its two seconds";
  seconds(0.6f);
  EXPECT_FALSE(tl.BuffEffect->activeSelf());

  const struct {
    int stored;
    const char* shows;
  } cases[] = {{1, "2x coins"}, {3, "Start with 6 medals"}, {5, "+50% shield time"}, {0, "left"}, {9, "left"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EPP::SetInt("randombuff", c.stored);
    tl.BuffListText->setText("left");
    tl.RandomBuffTextOn();
    EXPECT_EQ(tl.RandomBuffNum, c.stored);
    EXPECT_EQ(tl.BuffListText->text(), c.shows);
    EXPECT_EQ(tl.BuffButtonTimerText->text(), "Elf wings") << "the English buff menu's caption";
  }
}
