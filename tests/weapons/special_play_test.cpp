// Specials inside a real play: plane 26's half speed before, during and after, through a
// pause and a shot-down; and a plane shot down in the middle of its special, which stops
// there, counts no use and gets its gun back at the revive.
#include "SpecialsFixture.h"
#include "engine/Scene.h"
#include "play/PlayFixture.h"

namespace zv::test {

namespace {

class SpecialPlay : public PlayTest {
 protected:
  // A quiet play of the plane, its bars full up to `full`.
  GameMnger& playWith(int plane) {
    copiesMade().clear();
    GameMnger& g = quietPlay(1, 1, 0, plane - 1);
    laser = g.PM->LaserGun->getComponent<LaserScript>();
    EXPECT_TRUE(laser);
    if (Object* t = g.PM->spaceship->bullet3.get())
      if (!t->getComponent<CopyNote>()) t->addComponent<CopyNote>().from = "bullet3";
    return g;
  }
  void press(GameMnger& g, int full) {
    const Ref<Slider> b[3] = {g.PowUpSlider, g.PowUpSlider1, g.PowUpSlider2};
    for (int i = 0; i < 3; ++i) b[i]->setValue(i < full ? 100.0f : 0.0f);
    g.SPLevel = full;
    g.ChargeSkill();
  }
  // An enemy shot right on the plane.
  void shootDown(GameMnger& g) {
    Ref<Object> shot = Resources::load("Prefab/Bullet/EnemyBullet");
    instantiate(*shot, g.PM->transform().position(), glm::quat(1, 0, 0, 0));
    ASSERT_GT(framesUntil([&] { return g.PM->PDestroyed; }, 10), 0);
  }
  void pause(GameMnger& g) { g.PauseUiON(); }
  // Back from the pause through the slowed countdown.
  void resume(GameMnger& g) {
    g.ComeBackPlay();
    frames(150);
  }
  bool revived(GameMnger& g) { return g.PM->gameObject().activeSelf() && !g.PM->PDestroyed; }

  Ref<LaserScript> laser;
};

}  // namespace

TEST_F(SpecialPlay, PlaneTwentySixRunsTheGameAtHalfSpeedForItsSpecialThenAtFullSpeed) {
  GameMnger& g = playWith(26);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  Object& pod = *g.PM->spaceship->PowUpBullet;
  press(g, 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_TRUE(g.P26SkillON);
  EXPECT_TRUE(pod.activeSelf());
  // Two seconds of game time are four of real time.
  frames(4 * 60 - 3);
  EXPECT_TRUE(g.LaserFire);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  frames(30);
  EXPECT_FALSE(g.LaserFire);
  EXPECT_EQ(g.UsedSkillCount, 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(g.P26SkillON);
  EXPECT_TRUE(g.GunFire);
  frames(30);
  EXPECT_FALSE(pod.activeSelf()) << "slid back and put away";
  // The next pause ends at full speed.
  pause(g);
  resume(g);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(SpecialPlay, APauseDuringPlaneTwentySixsSpecialHoldsTheGameAndTheResumeGivesHalfSpeedBack) {
  GameMnger& g = playWith(26);
  press(g, 2);  // four seconds of game time
  // Its shots come 6, 15, 24, 33 ... frames in: after frame 28 it waits between two, and
  // holds still with the game.
  frames(28);
  ASSERT_FLOAT_EQ(Time::timeScale(), 0.5f);
  pause(g);
  frames(60);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  resume(g);
  ASSERT_TRUE(g.LaserFire);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "the countdown gives the special its own speed back";
  ASSERT_GT(framesUntil([&] { return !g.LaserFire; }, 8 * 60), 0);
  frames(30);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(g.UsedSkillCount, 1);
}

// Wherever in its cycle the pause lands, the game stands still until the resume and then
// runs at the speed the special (if it still runs) or the play wants.
TEST_F(SpecialPlay, APauseAtAnyFrameOfPlaneTwentySixsCycleHoldsTheGameStill) {
  for (int at = 0; at < 10; ++at) {
    SCOPED_TRACE("paused " + std::to_string(at) + " frames into a cycle");
    GameMnger& g = playWith(26);
    press(g, 3);
    frames(15 + at);
    pause(g);
    for (int f = 0; f < 5; ++f) {
      frame();
      EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    }
    resume(g);
    EXPECT_FLOAT_EQ(Time::timeScale(), g.P26SkillON ? 0.5f : 1.0f);
    EXPECT_EQ(g.P26SkillON, g.LaserFire);
    framesUntil([&] { return !g.LaserFire; }, 14 * 60);
    frames(30);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  }
}

TEST_F(SpecialPlay, PlaneTwentySixShotDownInItsSpecialLeavesNoSlowTimeBehind) {
  GameMnger& g = playWith(26);
  g.HeartSlider->setValue(1);
  press(g, 3);
  frames(30);
  shootDown(g);
  EXPECT_FALSE(g.P26SkillON);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f) << "the shot-down's own slow motion";
  ASSERT_GT(framesUntil([&] { return revived(g); }, 300), 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(g.PM->spaceship->PowUpBullet->activeSelf());
  EXPECT_FALSE(g.PM->ChargeShotEff->activeSelf());
  // A later pause comes back at full speed, not at the special's.
  frames(60);
  pause(g);
  resume(g);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  frames(14 * 60);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(g.UsedSkillCount, 0) << "the special stopped where it stood";
}

// A beam, a stream, a volley waiting for its tail and a stream with visuals: shot down in
// the middle, each stops where it stands and counts no use; the revive gives the gun back.
TEST_F(SpecialPlay, ShotDownMidSpecialTheSpecialStopsCountsNoUseAndTheReviveGivesTheGunBack) {
  for (int plane : {1, 10, 3, 24}) {
    SCOPED_TRACE("plane " + std::to_string(plane));
    GameMnger& g = playWith(plane);
    g.HeartSlider->setValue(1);
    press(g, 3);
    frames(10);
    shootDown(g);
    EXPECT_FALSE(g.LaserFire);
    if (plane == 1) {
      EXPECT_FALSE(laser->line->enabled()) << "the beam goes at once";
    }
    const size_t made = copiesMade().size();
    ASSERT_GT(framesUntil([&] { return revived(g); }, 300), 0);
    EXPECT_FALSE(laser->isCallPending(&LaserScript::LaserOff));
    EXPECT_TRUE(g.GunFire);
    EXPECT_TRUE(g.PM->FireEffect->activeSelf());
    frames(10 * 60);
    EXPECT_EQ(copiesMade().size(), made) << "no copy after the shot-down";
    EXPECT_EQ(g.UsedSkillCount, 0);
    EXPECT_FALSE(g.LaserFire);
    EXPECT_TRUE(g.GunFire);
  }
}

}  // namespace zv::test
