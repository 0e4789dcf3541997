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

TEST_F(ContinueTest, AnUnwatchedVideoGrantsNothingAndTheOfferRunsOut) {
  GameMnger& g = downInPlay(0);
  frames(120);
  ads().script().rewarded = LocalAds::Rewarded::Skipped;
  g.ShowContinueAD(0);
  frames(600);
  EXPECT_EQ(g.ContinueCheck, 0);
  EXPECT_EQ(g.GS, GameState::Gameover);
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

TEST_F(ContinueTest, ReplayReloadsThePlayAndSpendsATestFlight) {
  EncryptedPlayerPrefs::SetInt(testFlightKey(6), 2);
  EncryptedPlayerPrefs::SetInt(testFlightKey(7), 0);
  EncryptedPlayerPrefs::SetInt(lockOpenKey(8), 1);
  EncryptedPlayerPrefs::SetInt(testFlightKey(8), 3);
  GameMnger& g = openPlay();
  untilPlay();
  g.GoGameOverUi();
  g.MoveFactorSlider->setValue(1.25f);
  // The way out shows once the game over has banked the play's coins.
  ASSERT_GT(framesUntil([&] { return g.UIEscape->activeSelf(); }, 600), 0);
  ASSERT_TRUE(g.GameOverReplayBtn->click());
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(testFlightKey(6)), 1);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(testFlightKey(7)), 0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(testFlightKey(8)), 2) << "owned or not";
  EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat("sensitivity"), 1.25f);
  // First replay ever: the interstitial rule creates its counter, and the replay counts one more.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("StageGameCount"), 2);
  frames(2);
  EXPECT_EQ(SceneManager::activeScene(), "Play_01");
  EXPECT_EQ(gm().GS, GameState::Starting) << "a fresh play";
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
