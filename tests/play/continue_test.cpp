// Continue for coins or a video, game over, the rewarded videos of a play, leaving for a
// replay or the title, and the double-coin count-up.
#include "PlayFixture.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/Format.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "player/PlayerMove.h"

using namespace zv;
using namespace zv::test;

namespace {
class ContinueTest : public PlayTest {
 protected:
  // A play whose plane has just lost its last heart, as the plane reports it.
  GameMnger& downInPlay(int coins, int continues = 0) {
    EncryptedPlayerPrefs::SetInt("Coin", coins);
    GameMnger& g = openPlay();
    untilPlay();
    frames(10);
    g.ContinueCheck = continues;
    g.GS = GameState::End;
    g.PlayerDestroyed = true;
    g.PM->gameObject().setActive(false);
    g.GameOverText();
    return g;
  }
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
};
}  // namespace

TEST_F(ContinueTest, TheOfferRunsFiveRealSecondsWhileThePlayCrawlsAtAFifteenth) {
  GameMnger& g = downInPlay(5000);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
  EXPECT_FALSE(g.ItemMove);
  EXPECT_EQ(g.ContinueCountText->text(), "5");
  // Its set-up waits 0.2, 0.1 and 0.2 s of game time: 80, 40 and 80 frames at 0.15.
  frames(79);
  EXPECT_FALSE(g.UIContinue->activeSelf());
  frame();
  EXPECT_TRUE(g.UIContinue->activeSelf());
  frames(40);
  EXPECT_TRUE(g.OBJ_ContineCoinBtn->activeSelf());
  EXPECT_TRUE(g.OBJ_ContinueAdBtn->activeSelf()) << "before the first continue";
  EXPECT_EQ(g.CoinContinueText->text(), "1,000");
  EXPECT_TRUE(g.CoinContinueBtn->interactable());
  EXPECT_FALSE(g.UIInGame->activeSelf());
  // The count shows the seconds left, rounded, and runs on real time.
  const struct {
    int frames;
    const char* shown;
  } counts[] = {{80 + 29, "5"}, {1, "4"}, {60, "3"}, {60, "2"}, {60, "1"}, {60, "0"}};
  for (const auto& c : counts) {
    frames(c.frames);
    EXPECT_EQ(g.ContinueCountText->text(), c.shown);
    EXPECT_EQ(g.GS, GameState::End);
  }
  frames(29);
  EXPECT_EQ(g.GS, GameState::End);
  frame();  // 5 s after the count began
  EXPECT_EQ(g.GS, GameState::Gameover);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(g.ContinueCountText->text(), "");
  EXPECT_TRUE(g.GameOverSkipBtn->activeSelf());
  EXPECT_TRUE(g.GameOverImg->activeSelf());
  EXPECT_FALSE(g.UIContinue->activeSelf());
  EXPECT_FALSE(g.swGameTime.isRunning());
  EXPECT_EQ(AudioLog::plays("sfx_gameover"), 1);
}

TEST_F(ContinueTest, TheCoinPriceDoublesAndTheVideoComesBeforeTheFirstContinueOnly) {
  struct Case {
    int coins, continues;
    bool coinButton, adButton;
    const char* price;
  };
  const Case cases[] = {{999, 0, false, true, "1,000"},
                        {1000, 0, true, true, "1,000"},
                        {2500, 1, true, false, "2,000"},
                        {4000, 2, true, false, "4,000"},
                        {3999, 2, false, false, "4,000"}};
  for (const Case& c : cases) {
    GameMnger& g = downInPlay(c.coins, c.continues);
    frames(120);
    EXPECT_EQ(g.CoinContinueBtn->interactable(), c.coinButton) << c.coins << " coins, continue " << c.continues;
    EXPECT_EQ(g.OBJ_ContinueAdBtn->activeSelf(), c.adButton) << c.coins;
    EXPECT_EQ(g.CoinContinueText->text(), c.price);
  }
  EXPECT_EQ(GameMnger::ContinuePrice(0), 1000);
  EXPECT_EQ(GameMnger::ContinuePrice(1), 2000);
  EXPECT_EQ(GameMnger::ContinuePrice(2), 4000);
  EXPECT_EQ(GameMnger::ContinuePrice(7), 1000);
}

TEST_F(ContinueTest, NeitherCoinsNorAVideoGoesToGameOverAsSoonAsTheOfferIsUp) {
  GameMnger& g = downInPlay(500, 1);
  frames(199);
  EXPECT_EQ(g.GS, GameState::End);
  frame();
  EXPECT_EQ(g.GS, GameState::Gameover);
}

TEST_F(ContinueTest, ACoinContinueRevivesThePlaneAndTakesThePrice) {
  GameMnger& g = downInPlay(1000);
  g.LevelModel->setActive(false);  // no enemy of the stage to shoot the revived plane down again
  frames(120);
  ASSERT_TRUE(g.CoinContinueBtn->click());
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin"), 0);
  EXPECT_EQ(g.Coins, 0);
  EXPECT_EQ(g.ContinueCheck, 1);
  EXPECT_FALSE(g.PlayerDestroyed);
  EXPECT_EQ(g.GS, GameState::Play);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(g.PM->gameObject().activeSelf());
  EXPECT_FALSE(g.UIContinue->activeSelf());
  EXPECT_TRUE(g.UIInGame->activeSelf());
  frames(400);
  EXPECT_EQ(g.GS, GameState::Play) << "the offer's countdown was stopped";
}

TEST_F(ContinueTest, AContinueWithNoEnemyLeftBringsTheBossOrTheClear) {
  GameMnger& g = downInPlay(1000);
  g.EnemiesCount = 0;
  frames(120);
  g.Continue();
  if (g.BossCtrl->BossOBJ) {
    EXPECT_TRUE(g.BossCtrl->BossOpen) << "the boss's warning";
    EXPECT_EQ(g.GS, GameState::Pause);
  } else {
    EXPECT_TRUE(log.contains("Invoke_stageClear")) << "a stage without a boss clears";
    EXPECT_EQ(g.GS, GameState::End);
  }
}

TEST_F(ContinueTest, AVideoContinueRevivesSlowlyAndLeavesNoAdMarkBehind) {
  GameMnger& g = downInPlay(0);
  frames(120);
  ads().script().delay = {2, 0};
  g.ShowContinueAD(0);
  EXPECT_TRUE(g.ADSContinueCheck) << "the continue ad runs";
  const int took = framesUntil([&] { return g.ContinueCheck == 1; }, 600);
  ASSERT_GT(took, 0);
  EXPECT_EQ(g.GS, GameState::Play);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  EXPECT_FALSE(g.ItemMove);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin"), 0) << "a video costs no coins";
  EXPECT_FALSE(g.ADSContinueCheck);
  // "AdsRestart" comes 0.6 s of game time later: 2 s at 0.3 speed.
  frames(119);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  frame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(g.ItemMove);
  // Later the app goes to the background and comes back: the pause screen shows.
  g.onApplicationPause(true);
  g.onApplicationPause(false);
  EXPECT_TRUE(g.UIPause->activeSelf()) << "not a frozen play without controls";
  EXPECT_TRUE(g.UIPause->activeSelf() && g.GS == GameState::Play);
  g.PauseUiON();
  g.ComeBackPlay();
  frames(150);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// The WATCH button one second into the count, with the ad stand-in scripted each way a
// video can go. The offer opens 200 frames after the hit and, left alone, ends in the
// game over 300 frames later.
TEST_F(ContinueTest, TheCountdownHoldsWhileTheVideoPlaysAndRunsAgainWhenItDidNotPay) {
  enum class Then { Revive, OfferAgain, OfferRunsOn, Held };
  struct Case {
    const char* name;
    LocalAds::Rewarded rewarded;
    Delay delay;
    Then then;
  };
  const Case cases[] = {
      {"watched", LocalAds::Rewarded::Completed, {1, 0.5}, Then::Revive},
      {"watched after a slow load", LocalAds::Rewarded::Completed, {1, 1.5}, Then::Revive},
      {"closed early", LocalAds::Rewarded::Skipped, {1, 0.5}, Then::OfferAgain},
      {"ended unknown", LocalAds::Rewarded::Unknown, {1, 0.5}, Then::OfferAgain},
      {"the show fails", LocalAds::Rewarded::Failed, {1, 0.5}, Then::OfferRunsOn},
      {"no video to load", LocalAds::Rewarded::NoFill, {1, 0.5}, Then::OfferRunsOn},
      // Last: the stand-in keeps this one on screen for good.
      {"stays on screen", LocalAds::Rewarded::Never, {1, 0.5}, Then::Held},
  };
  constexpr int kOpen = 200, kCount = 300, kPressAt = kOpen + 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads().script().rewarded = c.rewarded;
    ads().script().delay = c.delay;
    GameMnger& g = downInPlay(0);
    frames(kPressAt);
    ASSERT_TRUE(g.OBJ_ContinueAdBtn->getComponent<Button>()->click());
    EXPECT_TRUE(g.ADSContinueCheck);
    EXPECT_FALSE(g.OBJ_ContinueAdBtn->getComponent<Button>()->click() && g.m_nContiuneADType != 0)
        << "a second press asks for nothing more";

    // While the video is on screen (from the frame after the stand-in took the show) the
    // play stands still and the count with it. A show that fails never gets that far.
    int shownFrames = 0, f = kPressAt;
    std::string heldCount;
    if (c.then == Then::OfferRunsOn) {
      f += framesUntil([&] { return g.GS == GameState::Gameover; }, 1200);
    } else {
      bool wasShowing = false;
      for (; f < kPressAt + 3600; ++f) {
        frame();
        const bool showing = ads().isShowing();
        if (showing && wasShowing) {
          if (shownFrames++ == 0) heldCount = g.ContinueCountText->text();
          EXPECT_FLOAT_EQ(Time::timeScale(), 0);
          EXPECT_EQ(g.ContinueCountText->text(), heldCount);
          EXPECT_NE(g.GS, GameState::Gameover);
          if (c.then == Then::Held && shownFrames > 30 * 60) break;
        }
        if (!showing && wasShowing) break;
        wasShowing = showing;
      }
    }
    switch (c.then) {
      case Then::Revive:
        EXPECT_GT(shownFrames, 0);
        EXPECT_EQ(g.ContinueCheck, 1);
        EXPECT_EQ(g.GS, GameState::Play);
        EXPECT_TRUE(g.PM->gameObject().activeSelf());
        EXPECT_FALSE(g.ADSContinueCheck);
        break;
      case Then::OfferAgain: {
        EXPECT_GT(shownFrames, 0);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
        EXPECT_EQ(g.ContinueCountText->text(), "5") << "the offer starts over";
        EXPECT_FALSE(g.ADSContinueCheck);
        const int over = framesUntil([&] { return g.GS == GameState::Gameover; }, 1200);
        EXPECT_EQ(over, kOpen + kCount) << "a whole offer's time after the video";
        EXPECT_EQ(g.ContinueCheck, 0);
        break;
      }
      case Then::OfferRunsOn:
        EXPECT_EQ(f, kOpen + kCount) << "the count never stopped";
        EXPECT_EQ(g.ContinueCheck, 0);
        break;
      case Then::Held:
        EXPECT_GT(shownFrames, 30 * 60);
        EXPECT_EQ(g.ContinueCheck, 0);
        EXPECT_TRUE(g.PlayerDestroyed);
        break;
    }
  }
}

// The ads service is still starting when WATCH is pressed, so no video is ready: the
// count runs on into the game over, which pays out; the video is never shown and the
// plane stays down; the way out is all that is left.
TEST_F(ContinueTest, AContinueVideoTooLateForTheCountIsNeitherShownNorPaid) {
  ads().script().delay = {1, 30.0};
  GameMnger& g = downInPlay(0);
  frames(200 + 240);  // a second left
  ASSERT_TRUE(g.OBJ_ContinueAdBtn->getComponent<Button>()->click());
  bool shown = false;
  const int left = framesUntil([&] {
    shown |= ads().isShowing();
    return g.GS == GameState::Gameover;
  });
  EXPECT_EQ(left, 60);
  EXPECT_FALSE(g.ADSContinueCheck) << "the request went with the game over";
  for (int f = 0; f < 20 * 60; ++f) {
    frame();
    shown |= ads().isShowing();
  }
  EXPECT_FALSE(shown);
  EXPECT_EQ(g.ContinueCheck, 0);
  EXPECT_FALSE(g.PM->gameObject().activeSelf());
  EXPECT_TRUE(g.UIEscape->activeSelf());
  EXPECT_EQ(g.GS, GameState::Gohome) << "the way out, not the play under it";
}

// However the game over comes while the video plays, its result is not acted on, and
// nothing revives a plane once the play has been paid out.
TEST_F(ContinueTest, AContinueResultAfterTheGameOverIsIgnored) {
  ads().script().delay = {1, 0.5};
  GameMnger& g = downInPlay(5000);
  frames(260);
  g.ShowContinueAD(0);
  ASSERT_GT(framesUntil([&] { return ads().isShowing(); }, 1200), 0);
  g.GoGameOverUi();  // say the continue-ad controller had an answer of its own
  EXPECT_GT(framesUntil([&] { return !ads().isShowing(); }, 600), 0);
  frames(10);
  g.ContinueAds();
  g.Continue();
  g.ShowContinueAD(0);
  frames(60);
  EXPECT_EQ(g.GS, GameState::Gameover);
  EXPECT_EQ(g.ContinueCheck, 0);
  EXPECT_FALSE(g.PM->gameObject().activeSelf());
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin"), 5000) << "no coins taken for a continue either";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// The count runs out into the game over, which comes once: its image, its sound. SKIP on
// it ends the coin count at once with the balance the count would have banked, brings up
// the way out, and does nothing more after that.
TEST_F(ContinueTest, SkipEndsTheGameOverCountOnceWithTheSameCoins) {
  struct Banked {
    int coin, achieve;
  };
  Banked byCount{}, bySkip{};
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "counted");
    PlayerPrefs::deleteAll();
    AudioLog::clear();
    GameMnger& g = downInPlay(5000, 1);
    g.Coin = 120;  // picked up in this play
    ASSERT_EQ(framesUntil([&] { return g.GS == GameState::Gameover; }), 500);
    Button* skipButton = g.GameOverSkipBtn->getComponent<Button>();
    EXPECT_TRUE(g.GameOverSkipBtn->activeInHierarchy()) << "on the game-over screen";
    frames(90);  // the image has dropped into place
    const glm::vec3 image = g.GameOverImg->transform().position();
    if (skip) {
      ASSERT_TRUE(skipButton->click());
      EXPECT_EQ(g.GS, GameState::Gohome);
      EXPECT_TRUE(g.UIEscape->activeSelf());
      EXPECT_EQ(g.CoinGameOver->text(), "120");
      EXPECT_EQ(g.ResultCoinGameOver->text(), "5,120");
      EXPECT_FALSE(skipButton->click()) << "gone with its press";
      g.GameOverSkip();
    } else {
      ASSERT_GT(framesUntil([&] { return g.GS == GameState::Gohome; }, 1200), 0);
    }
    const int ticks = AudioLog::plays("sfx_count");
    frames(600);
    EXPECT_EQ(AudioLog::plays("sfx_count"), ticks) << "no count goes on behind";
    EXPECT_EQ(AudioLog::plays("sfx_gameover"), 1);
    EXPECT_EQ(g.GameOverImg->transform().position(), image) << "the image drops once";
    EXPECT_EQ(g.GS, GameState::Gohome);
    Banked& banked = skip ? bySkip : byCount;
    banked.coin = EncryptedPlayerPrefs::GetInt("Coin");
    banked.achieve = EncryptedPlayerPrefs::GetInt("AchieveCoins");
  }
  EXPECT_EQ(byCount.coin, 5120);
  EXPECT_EQ(byCount.achieve, 120);
  EXPECT_EQ(bySkip.coin, byCount.coin);
  EXPECT_EQ(bySkip.achieve, byCount.achieve);
}

TEST_F(ContinueTest, TheGameOverAfterTheLastContinueShowsAVideoFirstWhenAsked) {
  for (bool asked : {false, true}) {
    GameMnger& g = openPlay();
    untilPlay();
    if (asked) EncryptedPlayerPrefs::SetInt("ShowContinueAD", 1);
    g.ADShow_And_GoGameOverUi();
    EXPECT_EQ(g.GS, GameState::Gameover);
    EXPECT_EQ(g.GameOverImg->activeSelf(), !asked);
    if (asked) {
      EXPECT_EQ(EncryptedPlayerPrefs::GetInt("ShowContinueAD"), 0);
      ASSERT_GT(framesUntil([&] { return g.GameOverImg->activeSelf(); }, 300), 0) << "after the video";
      EXPECT_TRUE(g.m_bReadyToPush);
    }
  }
}

TEST_F(ContinueTest, ReplayReloadsThePlay) {
  GameMnger& g = openPlay();
  untilPlay();
  g.GoGameOverUi();
  g.MoveFactorSlider->setValue(1.25f);
  // The way out shows once the game over has banked the play's coins.
  ASSERT_GT(framesUntil([&] { return g.UIEscape->activeSelf(); }, 600), 0);
  ASSERT_TRUE(g.GameOverReplayBtn->click());
  EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat("sensitivity"), 1.25f);
  // First replay ever: the interstitial rule creates its counter, and the replay counts one more.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("StageGameCount"), 2);
  frames(2);
  EXPECT_EQ(SceneManager::activeScene(), "Play_01");
  EXPECT_EQ(gm().GS, GameState::Starting) << "a fresh play";
}

// A replay spends a test flight of the plane it flies again, owned or not, and of no other.
TEST_F(ContinueTest, AReplaySpendsATestFlightOfThePlaysOwnPlaneOnly) {
  struct Case {
    const char* name;
    int plane;
    bool owned;
    int before, after;
  };
  const Case cases[] = {
      {"plane 1 needs none", 1, true, 0, 0},   {"a locked plane", 6, false, 2, 1},
      {"an owned plane", 8, true, 3, 2},        {"the last flight", 26, false, 1, 0},
      {"none left stays at 0", 9, false, 0, 0}, {"the first plane that has them", 2, false, 5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::deleteAll();
    // Every other plane has test flights too; none of them may go.
    for (int n = 2; n <= 26; ++n) EncryptedPlayerPrefs::SetInt(testFlightKey(n), 7);
    if (c.plane >= 2) {
      EncryptedPlayerPrefs::SetInt(testFlightKey(c.plane), c.before);
      EncryptedPlayerPrefs::SetInt(lockOpenKey(c.plane), c.owned ? 1 : 0);
    }
    GameMnger& g = openPlay(1, 1, 0, c.plane - 1);
    untilPlay();
    ASSERT_EQ(g.playerNum, c.plane);
    g.Replay();
    for (int n = 2; n <= 26; ++n)
      EXPECT_EQ(EncryptedPlayerPrefs::GetInt(testFlightKey(n)), n == c.plane ? c.after : 7) << "plane " << n;
    frames(2);  // the reload
  }
}

TEST_F(ContinueTest, AnEndlessReplayStartsAgainFromWaveZero) {
  for (int hard : {0, 1}) {
    PlayerPrefs::deleteAll();
    EncryptedPlayerPrefs::SetInt("infinityON", 1);
    EncryptedPlayerPrefs::SetInt("hardmode", hard);
    EncryptedPlayerPrefs::SetInt("startWavesNum", 6);
    EncryptedPlayerPrefs::SetInt("startHardWavesNum", 6);
    EncryptedPlayerPrefs::SetInt("Coin", 300);
    GameMnger& g = reopen();
    untilPlay();
    g.Coins = 450;
    g.Replay();
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt(hard ? "startHardWavesNum" : "startWavesNum"), 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt(hard ? "startWavesNum" : "startHardWavesNum"), 6);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin"), 450);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("InfinityGameCount"), 1);
    frames(2);
    EXPECT_EQ(gm().StartWavesNum, 0);
  }
}

TEST_F(ContinueTest, ADueInterstitialComesBeforeTheReplayOrTheTitle) {
  struct Case {
    bool title;
    int stored;
    int countAfter;
    const char* scene;
  };
  // With the counter at 2 the interstitial is due; its stand-in answers at once.
  const Case cases[] = {{false, 2, 3, "Play_01"}, {true, 2, 2, "Title"}, {true, -3, -3, "Title"}};
  for (const Case& c : cases) {
    PlayerPrefs::deleteAll();
    EncryptedPlayerPrefs::SetInt("StageGameCount", c.stored);
    GameMnger& g = openPlay();
    untilPlay();
    if (c.title)
      g.AD_GoTitle();
    else
      g.AD_Replay();
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("StageGameCount"), c.countAfter);
    frame();
    EXPECT_EQ(SceneManager::activeScene(), c.scene);
  }
}

TEST_F(ContinueTest, ALeaveWhileAnotherIsPendingIsIgnored) {
  GameMnger& g = openPlay();
  untilPlay();
  g.m_bReadyToPush = false;
  g.AD_GoTitle();
  g.AD_Replay();
  frame();
  EXPECT_EQ(SceneManager::activeScene(), "Play_01");
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("StageGameCount"));
}

TEST_F(ContinueTest, AfterAWatchedDoubleCoinVideoTheTitleComesWithoutAnInterstitial) {
  EncryptedPlayerPrefs::SetInt("StageGameCount", 9);
  GameMnger& g = openPlay();
  untilPlay();
  g.m_bDoubleCoin = true;
  g.AD_GoTitle();
  frame();
  EXPECT_EQ(SceneManager::activeScene(), "Title");
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("StageGameCount"), 9);
}

TEST_F(ContinueTest, GivingUpGoesToTheTitleAfterTheVideoOrAtOnceForAPayingPlayer) {
  for (bool paying : {false, true}) {
    PlayerPrefs::deleteAll();
    EncryptedPlayerPrefs::SetInt("tutorialCheck2", 5);  // in the tutorial no ad comes either
    if (paying) EncryptedPlayerPrefs::SetInt("PayUser", 1);
    GameMnger& g = openPlay();
    untilPlay();
    g.PauseUiON();
    g.AD_GoTitle_withGiveup();
    EXPECT_FALSE(g.swGameTime.isRunning());
    const int took = framesUntilScene("Title", 120);
    EXPECT_GT(took, 0);
    if (paying) {
      EXPECT_EQ(took, 1);
      EXPECT_TRUE(log.contains("PayUser-go title without ad"));
    } else {
      EXPECT_GT(took, 1) << "a video first";
    }
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

TEST_F(ContinueTest, TheDoubleCoinCountUpAddsExactlyTheGain) {
  struct Case {
    int gain;
    int ticks;  // sound 6 once per step of gain / 30
  };
  // 1234 goes up in steps of 41; under 30 there is no step, and the gain shows whole at once.
  const Case cases[] = {{1234, 30}, {90, 29}, {30, 29}, {29, 0}, {0, 0}};
  for (const Case& c : cases) {
    AudioLog::clear();
    EncryptedPlayerPrefs::SetInt("Coin", 500);
    GameMnger& g = openPlay();
    untilPlay();
    g.GoGameOverUi();
    g.Coins = 500;
    g.DoubleCoins = c.gain;
    g.startRoutine("DoubleCoinOuline");
    frames(40);
    g.GetDoubleCoin();
    EXPECT_FALSE(g.DoubleCoinBtnObj->activeSelf());
    ASSERT_GT(framesUntil([&] { return EncryptedPlayerPrefs::GetInt("Coin") != 500 || c.gain == 0; }, 600), 0)
        << c.gain;
    frames(200);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin"), 500 + c.gain) << c.gain;
    EXPECT_EQ(g.ResultCoin->text(), formatNumber(std::int64_t{500 + c.gain}));
    EXPECT_EQ(g.ResultDoubleCoinTxt->text(), "(+" + formatNumber(std::int64_t{c.gain}) + ")");
    EXPECT_EQ(AudioLog::plays("sfx_count"), c.ticks) << c.gain;
  }
}

TEST_F(ContinueTest, AWatchedDoubleCoinVideoStartsTheCountUp) {
  GameMnger& g = openPlay();
  untilPlay();
  g.GoGameOverUi();
  g.Coins = 100;
  g.DoubleCoins = 60;
  g.ShowDoubleCoinAD(50);
  ASSERT_GT(framesUntil([&] { return g.m_bDoubleCoin; }, 300), 0);
  frames(120);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin"), 160);
  EXPECT_TRUE(g.m_bReadyToPush);
}

// Three coin continues in one play, each at twice the price of the one before; the plane's
// next shot-down then skips the offer for the game over.
TEST_F(ContinueTest, SuccessiveCoinContinuesDoubleThePriceAndTheFourthLossEndsThePlay) {
  GameMnger& g = downInPlay(7000);
  g.LevelModel->setActive(false);
  const struct {
    const char* price;
    int coinsAfter;
  } continues[] = {{"1,000", 6000}, {"2,000", 4000}, {"4,000", 0}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("continue " + std::to_string(i + 1));
    if (i > 0) {
      g.GS = GameState::End;
      g.PlayerDestroyed = true;
      g.PM->gameObject().setActive(false);
      g.GameOverText();
    }
    frames(120);
    EXPECT_EQ(g.CoinContinueText->text(), continues[i].price);
    ASSERT_TRUE(g.CoinContinueBtn->click());
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin"), continues[i].coinsAfter);
    EXPECT_EQ(g.ContinueCheck, i + 1);
    EXPECT_EQ(g.GS, GameState::Play);
    frames(10);
  }
  // With three continues used, the plane's shot-down without a spare life goes to the game
  // over after 0.3 s of slowed time, without the offer.
  g.HeartSlider->setValue(0);
  g.PM->Shield = false;
  g.PM->OnDamage({0, 0, 0}, 1);
  ASSERT_TRUE(g.PM->PDestroyed);
  EXPECT_FALSE(g.UIContinue->activeSelf());
  ASSERT_GT(framesUntil([&] { return g.GS == GameState::Gameover; }, 300), 0);
  EXPECT_FALSE(g.UIContinue->activeSelf());
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin"), 0);
}

// At 25 frames a second: the offer's set-up takes its 0.5 s of game time at a fifteenth
// (3.33 s of real time), then its count 5 real seconds.
TEST_F(ContinueTest, AtTwentyFiveFramesASecondTheOfferKeepsItsRealSeconds) {
  GameMnger& g = downInPlay(5000);
  int f = 0;
  while (!g.UIContinue->activeSelf() && f < 400) {
    world.step(0.04f);
    ++f;
  }
  EXPECT_GE(f, 34) << "0.2 s of game time at 0.15 first: 1.33 s";
  EXPECT_LE(f, 35);
  while (g.GS != GameState::Gameover && f < 600) {
    world.step(0.04f);
    ++f;
  }
  EXPECT_GE(f, 84 + 125) << "3.33 s, then 5 s";
  EXPECT_LE(f, 84 + 125 + 3) << "each wait may end a frame late";
}

// On a clock of exact sixty-fourths the offer's five real seconds have an exact end: one
// sixty-fourth short of it the offer still stands, at it the play is over.
TEST_F(ContinueTest, TheOfferEndsAtExactlyFiveRealSeconds) {
  constexpr float kTick = 1.0f / 64;
  auto step = [&](float dt) { world.step(dt); };
  EncryptedPlayerPrefs::SetInt("Coin", 5000);
  GameMnger& g = openPlay();
  for (int f = 0; f < 1000 && g.GS != GameState::Play; ++f) step(kTick);
  ASSERT_EQ(g.GS, GameState::Play);
  for (int f = 0; f < 10; ++f) step(kTick);
  ASSERT_TRUE(g.PM);
  g.GS = GameState::End;
  g.PlayerDestroyed = true;
  g.PM->gameObject().setActive(false);
  g.GameOverText();
  // Up to the buttons; then one long frame ends the last set-up wait, and the count
  // starts on that frame's real time.
  for (int f = 0; f < 1000 && !g.OBJ_ContineCoinBtn->activeSelf(); ++f) step(kTick);
  ASSERT_TRUE(g.OBJ_ContineCoinBtn->activeSelf());
  step(2);
  ASSERT_EQ(g.GS, GameState::End);
  EXPECT_EQ(g.ContinueCountText->text(), "5");
  step(5 - kTick);
  EXPECT_EQ(g.GS, GameState::End) << "a sixty-fourth of a second is left";
  EXPECT_EQ(g.ContinueCountText->text(), "0");
  step(kTick);
  EXPECT_EQ(g.GS, GameState::Gameover) << "five real seconds, to the tick";
  EXPECT_EQ(g.ContinueCountText->text(), "");
  EXPECT_TRUE(g.GameOverSkipBtn->activeSelf());
}
