// Plane 17's beam: its four ticks, what it damages, where it stops, how it flickers, and
// the powers and widths the power level gives it.
#include "GunsFixture.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/Enemy.h"
#include "engine/physics2d/GameLayers.h"
#include "player/MainGuns.h"
#include "weapons/LaserScript.h"

namespace zv::test {

namespace {
// One frame at the test's 60 frames a second. A damaging tick takes the beam's power per second
// times this.
constexpr float kDt = 1.0f / 60.0f;
// The saved 30 is raised by 33 percent and doubled: (30 + 9.9) * 2 = 79.8.
constexpr float kBase = (30 + 0.33f * 30) * 2;  // "BulletP" 30 outside the endless mode
}  // namespace

class BeamTest : public GunTest {
 protected:
  // Saved before any plane is armed, so the first power worked out already reads 30.
  BeamTest() { EncryptedPlayerPrefs::SetFloat("BulletP", 30); }

  PlayerMove& beam(int stock = 1) {
    arm(17, stock);
    laser = pm->LaserGun->getComponent<zv::LaserScript>();
    line = laser->getComponent<LineRenderer>();
    // The counter sits on the spark template, so its copies can be counted. The check keeps a
    // second call from adding another counter.
    if (!laser->LaserHit->getComponent<CopyCount>()) laser->LaserHit->addComponent<CopyCount>().tag = "spark";
    return *pm;
  }

  // A collider across the beam's way, its lower edge at y - 0.25.
  Object& blocker(float y, int layer, bool enemy) {
    Object& o = world.createObject(enemy ? "Target" : "Blocker");
    o.setLayer(layer);
    o.transform().setPosition({0, y, 0});
    o.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {3, 0.5f}, .isTrigger = true});
    if (enemy) {
      Enemy& e = o.addComponent<Enemy>();
      e.Shield = false;
      e.AddHp = 1;  // its life is the manager's base, taken when it starts
    }
    return o;
  }
  Enemy& target(float y, int layer = kLayerEnemy) {
    // The base life must be set before the enemy starts, because it is read then. It is large
    // enough that no test here shoots the enemy down.
    gm->EHpPoint = 100000;
    Enemy& e = *blocker(y, layer, true).getComponent<Enemy>();
    frame();  // its start hook
    return e;
  }

  // Frames until the beam's first damaging tick on the enemy, that frame included.
  int untilFirstTick(Enemy& e, int limit = 10) {
    const float hp = e.hp;
    for (int f = 1; f <= limit; ++f) {
      frame();
      if (e.hp < hp) return f;
    }
    return -1;
  }

  // Damage per second. At level 1 it is 27.93 * 40 = 1117.2, so one damaging tick takes about
  // 18.6.
  float power() const { return pm->BulletPower * 40; }

  Ref<zv::LaserScript> laser;
  Ref<LineRenderer> line;
};

TEST_F(BeamTest, ACycleIsFourTicksAndAFrameDamagingOnThreeWithOneSparkAndOneGaugeGain) {
  beam(1);
  Enemy& e = target(5);
  gm->SpNum = 1;  // a whole point a hit, as the gauge's bar counts
  gm->GunFire = true;
  ASSERT_GT(untilFirstTick(e), 0);
  // Tick 1 has just run: one spark, one gain, one sound, the narrow width.
  EXPECT_EQ(countOf("copy:spark"), 1);
  EXPECT_FLOAT_EQ(gm->PowUpSlider->value(), 1);
  EXPECT_EQ(shotSounds(), 1);
  EXPECT_FLOAT_EQ(line->startWidth(), 0.8f * 0.5f);

  struct Frame {
    bool damages;
    float width;
  };
  // Ticks 2, 3, 4, the frame, then tick 1 of the next cycle.
  const Frame next[] = {{true, 0.4f}, {false, 0.5f}, {true, 0.5f}, {false, 0.5f}, {true, 0.4f}};
  for (const Frame& f : next) {
    // Read afresh each frame, so the difference below is that single frame's damage.
    const float hp = e.hp;
    frame();
    // The tolerance has to be this wide: near 100000 a float moves in steps of about 0.008.
    EXPECT_NEAR(hp - e.hp, f.damages ? power() * kDt : 0, 1e-2f);
    EXPECT_FLOAT_EQ(line->startWidth(), f.width);
    EXPECT_FLOAT_EQ(line->endWidth(), f.width);
  }
  // Five more frames, three of them damaging, raise each total by just one: spark, gauge and sound
  // go by the cycle, not by the damaging tick.
  EXPECT_EQ(countOf("copy:spark"), 2);
  EXPECT_FLOAT_EQ(gm->PowUpSlider->value(), 2);
  EXPECT_EQ(shotSounds(), 2);
  EXPECT_NEAR(power(), kBase * 0.35f * 40, 1e-2f);
}

TEST_F(BeamTest, TheBeamRunsFromHalfAUnitAboveThePlaneToTheFirstEnemyOrTwentyUnitsOn) {
  beam(1);
  gm->GunFire = true;
  // Six frames cover a whole five-frame cycle, wherever it began.
  frames(6);
  EXPECT_TRUE(line->enabled());
  EXPECT_NEAR(line->getPosition(0).y, 0.5f, 1e-5f);
  EXPECT_NEAR(line->getPosition(1).y, 20.5f, 1e-5f) << "nothing in the way";

  target(5);
  // The enemy reaches from x = -1.5 to 1.5, so the beam still meets it from x = 1. The lower edge
  // is 5 - 0.25 = 4.75.
  pm->transform().setPosition({1, -1, 0});
  frames(5);
  EXPECT_NEAR(line->getPosition(0).x, 1, 1e-5f) << "it follows the plane";
  EXPECT_NEAR(line->getPosition(0).y, -0.5f, 1e-5f);
  EXPECT_NEAR(line->getPosition(1).x, 1, 1e-5f);
  EXPECT_NEAR(line->getPosition(1).y, 4.75f, 1e-4f) << "it stops at the enemy's edge";
}

TEST_F(BeamTest, OnlyTheEnemiesTwoLayersStopTheBeam) {
  beam(1);
  Enemy& e = target(6);
  // These two lie nearer than the enemy. If either stopped the beam, it would end at 1.75 or 2.75
  // instead of 5.75.
  blocker(2, kLayerBulletEnemy, false);
  blocker(3, kLayerDefault, false);
  gm->GunFire = true;
  ASSERT_GT(untilFirstTick(e), 0) << "through the other layers to the enemy";
  EXPECT_NEAR(line->getPosition(1).y, 5.75f, 1e-4f);

  Enemy& part = target(4, kLayerEnemyPart);
  // Time for the beam to shorten to the nearer part before its life is read. The five frames after
  // that hold a full cycle, so damaging ticks are bound to fall among them.
  frames(5);
  const float hp = part.hp;
  frames(5);
  EXPECT_LT(part.hp, hp) << "an enemy's part on layer 9 takes the damage";
}

TEST_F(BeamTest, SomethingOnTheEnemyLayersThatIsNoEnemyEndsTheBeamThereAndTakesNothing) {
  beam(1);
  Enemy& behind = target(6);
  blocker(3, kLayerEnemyPart, false);
  // With a whole point a hit, even one wrongly counted hit would show on the gauge.
  gm->SpNum = 1;
  gm->GunFire = true;
  // Four cycles' worth of frames, so at least three shot sounds are due whatever the phase.
  frames(20);
  EXPECT_NEAR(line->getPosition(1).y, 2.75f, 1e-4f);
  EXPECT_FLOAT_EQ(behind.hp, 100000) << "nothing reaches past it";
  EXPECT_EQ(countOf("copy:spark"), 0);
  EXPECT_FLOAT_EQ(gm->PowUpSlider->value(), 0) << "no gauge gain";
  EXPECT_GE(shotSounds(), 3) << "the gun goes on";
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(BeamTest, TheBeamIsHiddenWhileTheGunIsOffAndACycleBegunRunsItsFourTicks) {
  beam(1);
  Enemy& e = target(5);
  frames(10);
  EXPECT_FALSE(line->enabled());
  EXPECT_FLOAT_EQ(e.hp, 100000);
  gm->GunFire = true;
  ASSERT_GT(untilFirstTick(e), 0);
  EXPECT_TRUE(line->enabled());
  gm->GunFire = false;
  const float hp = e.hp;
  // Tick 1 ran before the gun went off, so these are ticks 2, 3 and 4, and tick 3 does no damage.
  frames(3);
  EXPECT_NEAR(hp - e.hp, 2 * power() * kDt, 1e-2f) << "ticks 2 and 4 still damage";
  frames(3);
  EXPECT_FALSE(line->enabled());
}

TEST_F(BeamTest, StartingTheBeamNudgesThePlaneAThousandthToTheLeft) {
  beam(1);
  const float x = pm->transform().position().x;
  pm->startRoutine(MainGuns::P17StartFire(*pm));
  // No frame runs in between, so the nudge has to happen during the call that starts the routine.
  EXPECT_NEAR(pm->transform().position().x, x - 0.001f, 1e-6f);
}

// ---------------------------------------------------------------- its power and width

TEST_F(BeamTest, ThePowerLevelSetsTheBeamsWidthAndShareOfTheSavedUpgrade) {
  struct Case {
    int stock;
    float width, factor;
  };
  beam(0);
  const float first = pm->bullet->power, second = pm->bullet2->power;
  // Levels 0 and 1 share a row's values. From 1 to 6 each level adds 0.3 of width and 0.01 of
  // factor, and 9 shows that nothing grows past 6.
  for (const Case c : {Case{0, 0.5f, 0.35f}, Case{1, 0.5f, 0.35f}, Case{2, 0.8f, 0.36f}, Case{3, 1.1f, 0.37f},
                       Case{4, 1.4f, 0.38f}, Case{5, 1.7f, 0.39f}, Case{6, 2.0f, 0.40f}, Case{9, 2.0f, 0.40f}}) {
    SCOPED_TRACE(c.stock);
    pm->PowUP = c.stock;
    pm->WeaponPower();
    pm->WeaponPower();  // worked out from the saved value every time: nothing piles up
    EXPECT_NEAR(pm->BulletPower, kBase * c.factor, 1e-3f);
    EXPECT_FLOAT_EQ(laser->LaserSize, c.width);
    EXPECT_FLOAT_EQ(line->startWidth(), c.width);
    EXPECT_FLOAT_EQ(line->endWidth(), c.width);
    EXPECT_FLOAT_EQ(gm->SpNum, 0.5f);
  }
  EXPECT_NEAR(kBase * 0.35f, 27.93f, 1e-3f);
  EXPECT_NEAR(kBase * 0.40f, 31.92f, 1e-3f);
  EXPECT_FLOAT_EQ(pm->bullet->power, first) << "the shot templates are not the beam's";
  EXPECT_FLOAT_EQ(pm->bullet2->power, second);
}

TEST_F(BeamTest, InTheEndlessModeTheBaseIsTheSavedUpgradeItself) {
  beam(0);
  // The mode is switched on after arming, so the power must be worked out again: 30 * 0.35 = 10.5
  // instead of 27.93.
  gm->InfinityMode = true;
  pm->WeaponPower();
  EXPECT_NEAR(pm->BulletPower, 30 * 0.35f, 1e-4f);
  EXPECT_FLOAT_EQ(gm->SpNum, 0.5f);
}

TEST_F(BeamTest, TheShotDownBonusLeavesTheBeamAndTheTemplatesAlone) {
  beam(3);
  const float first = pm->bullet->power, second = pm->bullet2->power;
  gm->DronON = true;
  // Drone 6 gives 3 percent a shot-down, which would be a factor of 1.06 after two. The ten
  // recomputes would also show a bonus that piled up.
  gm->DronIndex = 6;
  pm->PlayerDestroyed = 2;
  for (int i = 0; i < 10; ++i) pm->WeaponPower();
  EXPECT_NEAR(pm->BulletPower, kBase * 0.37f, 1e-3f);
  EXPECT_FLOAT_EQ(pm->bullet->power, first);
  EXPECT_FLOAT_EQ(pm->bullet2->power, second);
}

}  // namespace zv::test
