// Damage an enemy takes from beams and the bomb, and the missile's slow-down.
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "enemies/EnemyShots.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace zv;

namespace {
class EnemyTest : public ::testing::Test {
 protected:
  EnemyTest() { Log::setQuiet(true); }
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
  open.OnDamage({0, 0, 0}, 60);
  shielded.OnDamage({0, 0, 0}, 60);
  EXPECT_FLOAT_EQ(open.hp, 99);
  EXPECT_FLOAT_EQ(shielded.hp, 100);
}

TEST_F(EnemyTest, AnEnemyDiesOnceAndTakesItsLifeBarWithIt) {
  Enemy& e = enemy(1, false);
  Object& bar = world.createObject("EnemyHP");
  e.EnemyHP = &bar;
  Ref<Object> self = &e.gameObject();
  Ref<Object> barRef = &bar;
  world.step(1 / 60.f);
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
  m.MissileSpeedCtr();
  EXPECT_FLOAT_EQ(m.speed, 4);
  world.step(1 / 60.f);
  EXPECT_FLOAT_EQ(body.velocity().y, -4);
}
