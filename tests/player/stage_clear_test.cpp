// The stage clear: its timeline, the ad variant, and that a play is cleared once however
// the boss's death and the plane's revive fall together.
#include "PlayerFixture.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

class StageClearTest : public PlayerTest {
 protected:
  PlayerMove& ready(int spareLives) {
    buildHub();
    PlayerMove& p = planeInField();
    gm->HeartSlider->setValue(static_cast<float>(spareLives));
    p.transform().setPosition({1, -2, 0});
    frame();
    return p;
  }
  // The boss's death as the enemy side does it: the play ends and, unless the plane is
  // down with no life left, the plane's stage clear starts at once.
  void bossDies() {
    gm->BossKilled = true;
    gm->GS = GameState::End;
    pm->Shield = true;
    if (!gm->PlayerDestroyed) pm->StageClear();
  }
  // Seconds of game time at time scale 1, as frames.
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace

TEST_F(StageClearTest, TheClearRunsItsTimelineOnce) {
  PlayerMove& p = ready(1);
  gm->UIInGame->setActive(true);
  bossDies();
  EXPECT_TRUE(p.stageClearStarted());
  EXPECT_EQ(gm->GS, GameState::Gameover);
  EXPECT_TRUE(p.Shield);
  EXPECT_FALSE(gm->GunFire);
  EXPECT_FALSE(p.FireEffect->activeSelf());
  EXPECT_FALSE(gm->UIInGame->activeSelf());
  EXPECT_FALSE(gm->UIBossHP->activeSelf());
  EXPECT_TRUE(p._isLastMove);
  EXPECT_TRUE(gm->Dialog->activeSelf());
  EXPECT_EQ(gm->DialogText->text(), gm->LLangP->DialogText17);
  EXPECT_EQ(gm->rectTransform->sizeDelta(), glm::vec2(210, 174.77f));
  EXPECT_FALSE(gm->m_bStageClear);

  seconds(3.05f);
  EXPECT_FALSE(gm->Dialog->activeSelf()) << "3 s";
  seconds(1);
  EXPECT_TRUE(gm->ClearText->activeSelf()) << "4 s";
  EXPECT_FALSE(p.ClearMoving);
  seconds(2);
  EXPECT_TRUE(p.ClearMoving) << "6 s: the fly-out";
  EXPECT_TRUE(p._isGameOver);
  const float y = p.transform().position().y;
  seconds(0.4f);
  EXPECT_FLOAT_EQ(p.transform().position().y, y) << "it waits half a second";
  seconds(1.45f);
  EXPECT_EQ(countOf("StageClearText"), 0) << "7.9 s";
  seconds(0.2f);
  EXPECT_NEAR(p.transform().position().y, y + 15, 1e-3f) << "then flies off the top in 1.5 s";
  EXPECT_EQ(countOf("StageClearText"), 1) << "8 s: the results";
  EXPECT_TRUE(p.stageClearResultShown());
  EXPECT_TRUE(gm->ItemMove);
  EXPECT_FALSE(gm->ClearText->activeSelf());

  p.StageClear();  // the stage controller's clear arriving late
  p.StageClearText();
  seconds(10);
  EXPECT_EQ(countOf("StageClearText"), 1);
}

TEST_F(StageClearTest, WithTheAdFlagTheResultsWaitForTheAd) {
  PlayerMove& p = ready(1);
  EPP::SetInt("ShowContinueAD", 1);
  bossDies();
  EXPECT_TRUE(gm->m_bStageClear);
  seconds(8.1f);
  EXPECT_EQ(countOf("StageClearText"), 0) << "no results at 8 s";
  EXPECT_TRUE(gm->ClearText->activeSelf());
  seconds(0.5f);
  EXPECT_FALSE(gm->ClearText->activeSelf()) << "8.5 s: the ad";
  EXPECT_EQ(EPP::GetInt("ShowContinueAD"), 0);
  EXPECT_EQ(gm->m_nContiuneADType, 60);
  // The manager's ad routine hands the result back to the plane.
  const int f = framesUntil([&] { return countOf("StageClearText") > 0; }, 600);
  EXPECT_GT(f, 0);
  EXPECT_EQ(countOf("StageClearText"), 1);
  p.StageClear_UIShow_withAD_2();
  EXPECT_EQ(countOf("StageClearText"), 1);
}

TEST_F(StageClearTest, ABossThatDiesWhileThePlaneIsDownIsClearedOnceAtTheRevive) {
  PlayerMove& p = ready(1);
  p.OnDamage({0, 0, 0}, 1);
  ASSERT_TRUE(p.PDestroyed);
  frames(30);  // in the slowed time before the revive
  bossDies();  // the plane has a life left, so the kill asks for the clear
  EXPECT_FALSE(p.stageClearStarted()) << "it waits for the plane";
  EXPECT_TRUE(p.PDestroyed);
  const int revive = framesUntil([&] { return p.gameObject().activeSelf(); }, 400);
  ASSERT_GT(revive, 0);
  EXPECT_TRUE(p.stageClearStarted());
  EXPECT_EQ(gm->GS, GameState::Gameover) << "the revive does not hand the play back";
  EXPECT_FALSE(gm->GunFire);
  EXPECT_FALSE(p.FireEffect->activeSelf());
  EXPECT_TRUE(p.Shield);
  seconds(9);
  EXPECT_EQ(countOf("StageClearText"), 1);
  seconds(10);
  EXPECT_EQ(countOf("StageClearText"), 1);
  EXPECT_TRUE(p.Shield) << "the flash keeps the shield on after the kill";
}

TEST_F(StageClearTest, ABossThatDiesWhileThePlaneWaitsForAContinueIsClearedAfterIt) {
  PlayerMove& p = ready(0);
  p.OnDamage({0, 0, 0}, 1);
  ASSERT_TRUE(gm->PlayerDestroyed);
  bossDies();  // skipped by the kill: no life left
  EXPECT_FALSE(p.stageClearStarted());
  p.PlayerON();  // the continue
  EXPECT_TRUE(p.stageClearStarted());
  seconds(8.1f);
  EXPECT_EQ(countOf("StageClearText"), 1);
}

TEST_F(StageClearTest, AStageWithoutABossIsAlsoClearedOnceAfterARevive) {
  PlayerMove& p = ready(1);
  p.OnDamage({0, 0, 0}, 1);
  p.StageClear();  // the stage controller, while the plane is down
  EXPECT_FALSE(p.stageClearStarted());
  framesUntil([&] { return p.gameObject().activeSelf(); }, 400);
  EXPECT_TRUE(p.stageClearStarted());
  seconds(8.1f);
  EXPECT_EQ(countOf("StageClearText"), 1);
}

TEST_F(StageClearTest, TheFlyOutLeavesTheFieldAndNoFingerBringsItBack) {
  PlayerMove& p = ready(1);
  bossDies();
  seconds(8.5f);
  const float y = p.transform().position().y;
  EXPECT_GT(y, 9.6f) << "above the screen";
  InputScript s;
  s.drag(0, px(0, 0), px(0, -5), 10);
  Input::runScript(s);
  frames(12);
  EXPECT_FLOAT_EQ(p.transform().position().y, y);
}
