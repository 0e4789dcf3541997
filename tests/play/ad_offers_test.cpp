// What each offer of the game does next on each result of its rewarded request: the
// facade answers 0 after a watched video and "not available" (5) for every request that
// cannot pay; the continue offer also reads 4, and every other code resumes its count.
// No outcome leaves a screen waiting.
#include "PlayFixture.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/SceneFlow.h"
#include "player/PlayerMove.h"
#include "services/AdManager.h"
#include "services/VideoAdsManager.h"
#include "engine/render/Camera.h"
#include "title/Title_LevelSelect.h"

using namespace zv;
using namespace zv::test;

namespace {
constexpr int kNotAvailable = AdManager::kAdNotAvailable;

class AdOffersTest : public PlayTest {
 protected:
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  // The continue offer up, its video on screen (the play held), and no answer yet.
  GameMnger& heldContinue() {
    platform().install(std::make_unique<LocalAds>(platform().answers()));
    EncryptedPlayerPrefs::SetInt("Coin", 0);
    GameMnger& g = openPlay();
    untilPlay();
    frames(10);
    g.GS = GameState::End;
    g.PlayerDestroyed = true;
    g.PM->gameObject().setActive(false);
    g.GameOverText();
    frames(260);
    ads().script().delay = {1, 30.0};  // the video stays on screen for the rest of the row
    EXPECT_TRUE(g.OBJ_ContinueAdBtn->getComponent<Button>()->click());
    frames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    return g;
  }
};
}  // namespace

TEST_F(AdOffersTest, TheContinueOfferOnEachCode) {
  enum class Next { Revive, GameOver, CountAgain };
  const struct {
    int code;
    Next next;
  } rows[] = {{0, Next::Revive},     {1, Next::CountAgain}, {2, Next::CountAgain},
              {3, Next::CountAgain}, {4, Next::GameOver},   {kNotAvailable, Next::CountAgain}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    GameMnger& g = heldContinue();
    VideoAdsManager& video = *Camera::main()->getComponent<VideoAdsManager>();
    video.m_nResult = row.code;
    video.m_bResultOut = true;
    video.UpdateButton();
    EXPECT_TRUE(video.m_bReadyToPush);
    EXPECT_FALSE(g.ADSContinueCheck);
    switch (row.next) {
      case Next::Revive:
        EXPECT_EQ(g.ContinueCheck, 1);
        EXPECT_EQ(g.GS, GameState::Play);
        break;
      case Next::GameOver:
        EXPECT_EQ(g.GS, GameState::Gameover);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        break;
      case Next::CountAgain:
        EXPECT_EQ(g.GS, GameState::End);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f) << "the play crawls again under the offer";
        EXPECT_EQ(g.ContinueCountText->text(), "5") << "the count starts over";
        EXPECT_EQ(framesUntil([&] { return g.GS == GameState::Gameover; }, 1200), 500)
            << "and runs to its end";
        break;
    }
  }
}

// End to end, through the ads stand-in: each way a request can go, for every offer the
// game has now.
TEST_F(AdOffersTest, EveryOfferOnAWatchedVideoAndOnNone) {
  struct Way {
    const char* name;
    LocalAds::Rewarded script;
    int code;
  } ways[] = {{"watched", LocalAds::Rewarded::Completed, 0},
              {"closed early", LocalAds::Rewarded::Skipped, kNotAvailable},
              {"the show fails", LocalAds::Rewarded::Failed, kNotAvailable},
              {"no video to load", LocalAds::Rewarded::NoFill, kNotAvailable}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // The warp's video on the endless start: unlocked, or the buttons as they were and
    // the button ready again.
    ads().script().rewarded = way.script;  // before the scene: its placement loads under it
    EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);  // a returning player, past the lesson
    EncryptedPlayerPrefs::SetInt("tutorialCheck2", 6);
    ASSERT_TRUE(SceneManager::loadNow("Title"));
    frames(5);
    auto* flow = world.findObjectOfType<SceneMoveTitle>();
    flow->OnBtnUnityAds();
    EXPECT_FALSE(flow->m_bReadyToPush);
    frames(120);
    EXPECT_TRUE(flow->m_bReadyToPush);
    EXPECT_EQ(flow->TL->UnlockWarp, way.code == 0);
    EXPECT_EQ(flow->TL->InfiStartBtnOBJ->activeSelf(), way.code == 0);

    // The double coins of the result screen: doubled, or nothing and the button ready.
    GameMnger& g = openPlay();
    untilPlay();
    g.m_bReadyToPush = false;
    g.ShowDoubleCoinAD(50);
    frames(120);
    EXPECT_TRUE(g.m_bReadyToPush);
    EXPECT_EQ(g.m_bDoubleCoin, way.code == 0);

    // The video before a replay: the replay comes either way.
    frames(5);
    EncryptedPlayerPrefs::SetInt("ShowContinueAD", 1);
    g.ShowContinueAD(1);
    Ref<GameMnger> before = &g;
    EXPECT_GT(framesUntil([&] { return !before; }, 120), 0) << "the play reloaded";
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("ShowContinueAD"), way.code == 0 ? 0 : 1);

    // The give-up from a play: to the title either way.
    EncryptedPlayerPrefs::SetInt("tutorialCheck2", 5);
    GameMnger& p = openPlay();
    untilPlay();
    p.PauseUiON();
    p.AD_GoTitle_withGiveup();
    EXPECT_GT(framesUntilScene("Title", 120), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EncryptedPlayerPrefs::DeleteKey("tutorialCheck2");
    ads().script().rewarded = LocalAds::Rewarded::Completed;
  }
}

// The stand-ins scripted from settings, as the README tells a player to try them: no
// video to be had, a failing show, an answer that comes late.
TEST_F(AdOffersTest, TheStandInsScriptedFromSettings) {
  struct Case {
    const char* setting;
    const char* value;
    bool revived;
  } cases[] = {{"ads.rewarded", "nofill", false}, {"ads.rewarded", "failed", false}, {"ads.delay", "2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " = " + c.value);
    World w;
    content::registerContent();
    Settings::clear();
    Settings::set(c.setting, c.value);
    EncryptedPlayerPrefs::SetInt("Coin", 0);
    ASSERT_TRUE(SceneManager::loadNow("Play_01"));
    GameMnger& g = *w.findWithTag("Canvas")->getComponent<GameMnger>();
    auto step = [&](int n) {
      for (int i = 0; i < n; ++i) w.step(1.0f / 60.0f);
    };
    for (int i = 0; i < 600 && g.GS != GameState::Play; ++i) step(1);
    step(10);
    g.GS = GameState::End;
    g.PlayerDestroyed = true;
    g.PM->gameObject().setActive(false);
    g.GameOverText();
    step(260);
    ASSERT_TRUE(g.OBJ_ContinueAdBtn->getComponent<Button>()->click());
    for (int i = 0; i < 60 * 12 && g.GS == GameState::End; ++i) step(1);
    EXPECT_EQ(g.ContinueCheck == 1, c.revived);
    EXPECT_EQ(g.GS, c.revived ? GameState::Play : GameState::Gameover) << "never a frozen screen";
  }
}
