// Damage an enemy takes from beams and the bomb, and the missile's slow-down.
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "enemies/EnemyShots.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace zv;

namespace {
// gtest builds a new fixture for each test, so every test starts with an empty World. The world
// owns the objects, and the references handed out are good only until their object is removed.
class EnemyTest : public ::testing::Test {
 protected:
  EnemyTest() { Log::setQuiet(true); }
  // Life and shield are set before the first world.step. No manager exists in this fixture, so no
  // factor changes them.
  Enemy& enemy(float hp, bool shield) {
    Object& o = world.createObject("Enemy_A");
    auto& e = o.addComponent<Enemy>();
    e.hp = hp;
    e.Shield = shield;
    return e;
  }
  World world;
};
}  // namespace

TEST_F(EnemyTest, BeamDamageIsARatePerSecondAndAShieldTakesNothing) {
  Enemy& open = enemy(100, false);
  Enemy& shielded = enemy(100, true);
  world.step(1 / 60.f);
  // Damage is scaled by the frame's length: 60 a second over a frame of 1/60 s takes 1, so 100
  // becomes 99.
  open.OnDamage({0, 0, 0}, 60);
  shielded.OnDamage({0, 0, 0}, 60);
  EXPECT_FLOAT_EQ(open.hp, 99);
  EXPECT_FLOAT_EQ(shielded.hp, 100);
}

TEST_F(EnemyTest, AnEnemyDiesOnceAndTakesItsLifeBarWithIt) {
  Enemy& e = enemy(1, false);
  Object& bar = world.createObject("EnemyHP");
  e.EnemyHP = &bar;
  // Both Refs are taken while the objects are alive. They turn false on removal, whereas e must
  // not be touched after it.
  Ref<Object> self = &e.gameObject();
  Ref<Object> barRef = &bar;
  world.step(1 / 60.f);
  // 600 a second for one frame is 10, well over the single point of life. The flag is set at once,
  // but the object stays until a later step.
  e.OnDamage({0, 0, 0}, 600);
  EXPECT_TRUE(e.Edestroyed);
  e.OnDamage({0, 0, 0}, 600);  // a later tick finds it already dying
  world.step(1 / 60.f);
  EXPECT_FALSE(self);
  world.step(1 / 60.f);  // the bar goes with the next frame's removals
  EXPECT_FALSE(barRef);
}

TEST_F(EnemyTest, TheBombHitsOnceOrKills) {
  struct Case {
    float hp, bomb;
    bool shield;
    float hpAfter;
    bool dead;
  };
  // 300 - 100 leaves 200. A bomb equal to the life left kills, and the dead row's hpAfter is not
  // compared. The shield keeps all 300 even against 500.
  const Case cases[] = {{300, 100, false, 200, false}, {100, 100, false, 100, true}, {300, 500, true, 300, false}};
  for (const Case& c : cases) {
    Enemy& e = enemy(c.hp, c.shield);
    e.BombPower = c.bomb;
    e.BombCtrl();
    EXPECT_EQ(e.Edestroyed, c.dead) << c.hp << " " << c.bomb;
    if (!c.dead) {
      EXPECT_FLOAT_EQ(e.hp, c.hpAfter);
    }
  }
}

TEST_F(EnemyTest, AMissileSlowsDownAndFliesOnDownItsAxis) {
  Object& o = world.createObject("Missile");
  auto& body = o.addComponent<Rigidbody2D>();
  auto& m = o.addComponent<MissileEnemy>();
  m.EOriginSpeed = 8;
  m.speed = 8;
  world.step(1 / 60.f);
  EXPECT_FLOAT_EQ(body.velocity().y, -8);
  // Speed changes within the call, from 8 to 4. The body's velocity is read only after another
  // step.
  m.MissileSpeedCtr();
  EXPECT_FLOAT_EQ(m.speed, 4);
  world.step(1 / 60.f);
  EXPECT_FLOAT_EQ(body.velocity().y, -4);
}

// ---------------------------------------------------------------- with the manager

#include "enemies/BossControl.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "play/GameMnger.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

namespace {
// Adds a manager whose factors are in place before any enemy starts, since enemies read them at
// their start.
class EnemyInPlayTest : public EnemyTest {
 protected:
  EnemyInPlayTest() {
    Object& canvas = world.createObject("InGameManager");
    canvas.setTag("Canvas");
    gm = &canvas.addComponent<GameMnger>();  // no stage to load here: it says so and goes on
    gm->EHpPoint = 300;
    gm->shotDelay = 2;
    gm->SemiAutoShotTime = 1.5f;
    gm->EBulletSpeed = 1.2f;
    gm->BulletShotNum = 1;
    gm->ScoreNember = 2;
    gm->ComboScor = 3;
  }
  // The template may be null, for tests in which nobody shoots. Life comes from the factors: AddHp
  // 1.5 times EHpPoint 300 gives 450.
  Enemy& shooter(Object* shotTemplate) {
    Object& o = world.createObject("Enemy_B");
    o.setTag("Enemy");
    o.addComponent<Rigidbody2D>();
    auto& ship = o.addComponent<Spaceship>();
    ship.shotDelay = 0.5f;
    ship.BulletShotNum = 3;
    ship.speed = 2;
    ship.bullet = shotTemplate;
    auto& e = o.addComponent<Enemy>();
    e.AddHp = 1.5f;
    return e;
  }
  GameMnger* gm = nullptr;
};
}  // namespace

TEST_F(EnemyInPlayTest, AtItsStartAnEnemyTakesTheManagersFactors) {
  Object& bulletTpl = world.createAsset("EnemyBullet");
  bulletTpl.addComponent<Bullet>().EOriginSpeed = 5;
  Object& missileTpl = world.createAsset("EnemyMissile");
  missileTpl.addComponent<MissileEnemy>().EOriginSpeed = 5;
  Enemy& a = shooter(&bulletTpl);
  Enemy& b = shooter(&missileTpl);
  // Both starts run in this step. The bullet template gets 5 * 1.2 = 6, the missile template 5 *
  // 1.2 * 0.8 = 4.8.
  world.step(1 / 60.f);
  EXPECT_FLOAT_EQ(bulletTpl.getComponent<Bullet>()->speed, 6) << "written into the template";
  EXPECT_FLOAT_EQ(missileTpl.getComponent<MissileEnemy>()->speed, 4.8f) << "0.8 of the bullet factor";
  EXPECT_TRUE(a.Ebullet);
  // The delay is multiplied, 0.5 * 2 = 1, while the shot count is added to, 3 + 1 = 4.
  EXPECT_FLOAT_EQ(a.spaceship->shotDelay, 1);
  EXPECT_EQ(a.spaceship->BulletShotNum, 4);
  EXPECT_FLOAT_EQ(a.SemiAutoShotTime, 3);
  EXPECT_FLOAT_EQ(a.hp, 450);
  EXPECT_EQ(a.ScoreNember, 100);
  EXPECT_EQ(a.ComboScor, 300);
  EXPECT_EQ(gm->EnemyMaxScore, 600);
  world.step(1 / 60.f);
  EXPECT_FLOAT_EQ(b.getComponent<Rigidbody2D>()->velocity().y, -2) << "the shot component's straight move";
}

TEST_F(EnemyInPlayTest, TheLastCountedDeathOfAStageBringsTheClear) {
  Object& stage = world.createObject("WaveStage1000");
  stage.setTag("WaveStage");
  gm->BossCtrl = &stage.addComponent<BossControl>();
  Enemy& first = shooter(nullptr);
  Enemy& last = shooter(nullptr);
  world.step(1 / 60.f);
  gm->GS = GameState::Play;
  // Set by hand, because no timed group is here to fill the count.
  gm->EnemiesCount = 2;
  // A shield would stop the bomb, so it is lifted first; 1e6 is far above the 450 life.
  first.Shield = last.Shield = false;
  first.BombPower = last.BombPower = 1e6f;
  first.BombCtrl();
  // EnemiesCount runs down to the clear while EnemyCount adds up the kills.
  EXPECT_EQ(gm->EnemiesCount, 1);
  EXPECT_EQ(gm->EnemyCount, 1);
  EXPECT_EQ(gm->gamescore, 300);
  EXPECT_EQ(gm->GS, GameState::Play);
  last.BombCtrl();
  EXPECT_EQ(gm->EnemiesCount, 0);
  EXPECT_EQ(gm->GS, GameState::End) << "no boss: the stage clears";
  EXPECT_TRUE(gm->BossKilled);
}
