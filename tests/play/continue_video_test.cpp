// The continue screen's video button on a play: what each answer of the ad facade does,
// an answer that comes after the game over, no network, no video, the variants that end
// in a replay or the title, and the button's blink.
#include "PlayFixture.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "player/PlayerMove.h"
#include "services/AdManager.h"
#include "services/AdPlacements.h"
#include "services/VideoAdsManager.h"

using namespace zv;
using namespace zv::test;

namespace {
class ContinueVideoTest : public PlayTest {
 protected:
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  VideoAdsManager& video() { return *Camera::main()->getComponent<VideoAdsManager>(); }
  Button& watch() { return *gm().OBJ_ContinueAdBtn->getComponent<Button>(); }
  // The plane has just lost its last heart; the offer is up a second later.
  GameMnger& down(int coins = 0, LocalAds::Rewarded rewarded = LocalAds::Rewarded::Completed) {
    platform().install(std::make_unique<LocalAds>(platform().answers()));
    ads().script().rewarded = rewarded;  // before the scene: its placement loads under it
    EncryptedPlayerPrefs::SetInt("Coin", coins);
    GameMnger& g = openPlay();
    untilPlay();
    frames(10);
    g.GS = GameState::End;
    g.PlayerDestroyed = true;
    g.PM->gameObject().setActive(false);
    g.GameOverText();
    frames(260);
    return g;
  }
  bool failureShown() { return video().VideoFailText && video().VideoFailText->gameObject().activeSelf(); }
};
}  // namespace

// WATCH pressed, and the facade's answer in a later frame: each code as the table says.
// 4 is never sent by the facade but read by the offer; 5 is "no video will come".
TEST_F(ContinueVideoTest, TheResultTableOnAPlay) {
  enum class Next { Revive, GameOver, CountAgain };
  const struct {
    int code;
    Next next;
  } rows[] = {{AdManager::kAdWatched, Next::Revive},
              {1, Next::CountAgain},
              {2, Next::CountAgain},
              {3, Next::CountAgain},
              {AdManager::kAdNotRewarded, Next::GameOver},
              {AdManager::kAdNotAvailable, Next::CountAgain}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    GameMnger& g = down();
    ads().script().delay = {1, 30.0};  // on screen until the row's answer is handed in
    ASSERT_TRUE(watch().click());
    EXPECT_FALSE(video().m_bReadyToPush);
    EXPECT_TRUE(video().Waiting());
    EXPECT_FALSE(watch().click() && video().m_bReadyToPush) << "a second press asks for nothing more";
    frames(3);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0) << "the play held under the video";
    // As the facade hands it in (a result by Result() waits 0.1 s of game time, which
    // stands still under the video).
    video().m_nResult = row.code;
    video().m_bResultOut = true;
    video().UpdateButton();
    EXPECT_TRUE(video().m_bReadyToPush);
    EXPECT_FALSE(video().Waiting());
    EXPECT_FALSE(g.ADSContinueCheck);
    EXPECT_TRUE(watch().interactable());
    switch (row.next) {
      case Next::Revive:
        EXPECT_EQ(g.ContinueCheck, 1);
        EXPECT_EQ(g.GS, GameState::Play);
        EXPECT_TRUE(g.PM->gameObject().activeSelf());
        EXPECT_FALSE(failureShown());
        break;
      case Next::GameOver:
        EXPECT_EQ(g.GS, GameState::Gameover);
        EXPECT_EQ(g.ContinueCheck, 0);
        break;
      case Next::CountAgain:
        EXPECT_EQ(g.GS, GameState::End);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
        EXPECT_TRUE(failureShown());
        EXPECT_EQ(video().VideoFailText->text(), VideoAdsManager::kNoVideoText);
        EXPECT_EQ(g.ContinueCheck, 0);
        break;
    }
    ads().script().delay = {};
  }
}

// Through the stand-in: each way the video can end, then WATCH again. A video that paid
// nothing leaves the button usable: a second try that is watched revives the plane, and
// with still no video to load it fails the same way again.
TEST_F(ContinueVideoTest, EachAnswerThenTheButtonAgain) {
  const struct {
    const char* name;
    LocalAds::Rewarded first;
    bool loadsAgain;  // a video is there for the second try
  } rows[] = {{"closed early", LocalAds::Rewarded::Skipped, true},
              {"the show fails", LocalAds::Rewarded::Failed, true},
              {"no video to load", LocalAds::Rewarded::NoFill, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    GameMnger& g = down(0, row.first);
    ads().script().delay = {1, 0.2};
    ASSERT_TRUE(watch().click());
    ASSERT_GT(framesUntil([&] { return video().m_bReadyToPush; }, 120), 0);
    EXPECT_TRUE(failureShown());
    EXPECT_EQ(g.GS, GameState::End) << "the offer is still up";
    EXPECT_NE(Time::timeScale(), 0) << "the play is not frozen";
    if (row.loadsAgain) ads().script().rewarded = LocalAds::Rewarded::Completed;
    // The offer's buttons come back in after its restart, and the placement loads again.
    ASSERT_GE(framesUntil([&] {
                return g.OBJ_ContinueAdBtn->activeSelf() &&
                       (!row.loadsAgain || RewardedAdsMgr::Instance()->HasRewardAd());
              }, 200), 0);
    ASSERT_EQ(g.GS, GameState::End);
    ASSERT_TRUE(watch().click());
    EXPECT_FALSE(failureShown()) << "a new try clears the old failure";
    if (row.loadsAgain) {
      ASSERT_GT(framesUntil([&] { return g.ContinueCheck == 1; }, 120), 0);
      EXPECT_EQ(g.GS, GameState::Play);
    } else {
      ASSERT_GT(framesUntil([&] { return video().m_bReadyToPush; }, 120), 0);
      EXPECT_TRUE(failureShown());
      EXPECT_EQ(g.ContinueCheck, 0);
    }
  }
}

// The watched video's answer comes after the game over: it is dropped, and the answer of
// a request that was given up never reaches the button at all.
TEST_F(ContinueVideoTest, AResultAfterTheGameOverRevivesNothing) {
  GameMnger& g = down(5000);
  ads().script().delay = {1, 1.0};
  ASSERT_TRUE(watch().click());
  ASSERT_GT(framesUntil([&] { return ads().isShowing(); }, 600), 0);
  g.GoGameOverUi();
  EXPECT_FALSE(video().Waiting()) << "the game over gives the request up";
  EXPECT_TRUE(video().m_bReadyToPush);
  ASSERT_GT(framesUntil([&] { return !ads().isShowing(); }, 600), 0);
  frames(10);
  EXPECT_EQ(g.GS, GameState::Gameover);
  EXPECT_EQ(g.ContinueCheck, 0);
  // A result handed in by hand after the game over changes nothing either.
  video().Result(AdManager::kAdWatched);
  frames(10);
  EXPECT_EQ(g.GS, GameState::Gameover);
  EXPECT_EQ(g.ContinueCheck, 0);
  EXPECT_FALSE(g.PM->gameObject().activeSelf());
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin") >= 5000, true) << "and no coins were taken";
}

// Offline, WATCH asks for nothing and says why; the offer runs on to its end, and the
// button still works once the network is back.
TEST_F(ContinueVideoTest, NoNetworkSaysSoAndTheButtonWorksWhenItIsBack) {
  Settings::set("device.network", "none");
  GameMnger& g = down();
  ASSERT_TRUE(watch().click());
  EXPECT_TRUE(video().m_bReadyToPush);
  EXPECT_FALSE(video().Waiting());
  EXPECT_FALSE(g.ADSContinueCheck);
  ASSERT_TRUE(failureShown());
  EXPECT_EQ(video().VideoFailText->text(), VideoAdsManager::kNoNetworkText);
  EXPECT_NE(Time::timeScale(), 0);
  frames(60);
  EXPECT_EQ(g.GS, GameState::End) << "the count runs on";
  Settings::set("device.network", "wifi");
  ASSERT_TRUE(watch().click());
  ASSERT_GT(framesUntil([&] { return g.ContinueCheck == 1; }, 120), 0);
  EXPECT_EQ(g.GS, GameState::Play);
}

// The variants that end the play: the counter of the video is cleared only for a watched
// one, and the replay or the title comes either way.
TEST_F(ContinueVideoTest, TheReplayAndTitleVariants) {
  const struct {
    int type;
    const char* counter;  // the key cleared by a watched video
    const char* scene;
  } rows[] = {{1, "ShowContinueAD", "Play_01"},   {2, "ShowContinueAD", "Title"},
              {11, "InfinityGameCount", "Play_01"}, {12, "InfinityGameCount", "Title"},
              {21, "StageGameCount", "Play_01"},  {22, "StageGameCount", "Title"}};
  for (bool watched : {true, false}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(std::to_string(row.type) + (watched ? " watched" : " not watched"));
      ads().script().rewarded = watched ? LocalAds::Rewarded::Completed : LocalAds::Rewarded::NoFill;
      GameMnger& g = openPlay();
      untilPlay();
      EncryptedPlayerPrefs::SetInt(row.counter, 7);
      video().ShowContinueAD(row.type);
      Ref<GameMnger> before = &g;
      ASSERT_GT(framesUntil([&] { return !before; }, 240), 0) << "the scene changed";
      EXPECT_EQ(SceneManager::activeScene(), row.scene);
      // A replay counts one more play of its mode; the reset is what matters here.
      const int left = EncryptedPlayerPrefs::GetInt(row.counter);
      if (watched)
        EXPECT_LE(left, 1);
      else
        EXPECT_GE(left, 7);
    }
  }
}

// However often the offer opens with a video to be had, the button blinks once: several
// starts toggle its outline exactly as one does.
TEST_F(ContinueVideoTest, OneBlinkPerButton) {
  auto toggles = [&](int starts) {
    down();
    Outline* outline = gm().OBJ_ContinueAdBtn->getComponent<Outline>();
    EXPECT_NE(outline, nullptr);
    for (int i = 0; i < 4; ++i) {
      if (i < starts) video().VideoColorStart();
      frames(3);
    }
    int n = 0;
    bool was = outline->enabled();
    for (int f = 0; f < 120; ++f) {
      frame();
      n += outline->enabled() != was;
      was = outline->enabled();
    }
    return n;
  };
  const int once = toggles(1);
  EXPECT_GT(once, 0);
  EXPECT_EQ(toggles(4), once);
  // A greyed button does not blink.
  down();
  video().VideoColorDisable();
  EXPECT_FALSE(watch().interactable());
}
