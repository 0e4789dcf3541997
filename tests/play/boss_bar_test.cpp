// The play's boss bar under a boss that takes every kind of damage in the play scene
// itself: shots and missiles by contact, the bomb button's path, a beam's ticks.
#include <functional>

#include "PlayFixture.h"
#include "enemies/Enemy.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Controls.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"
#include "weapons/MissilePlayer.h"
#include "weapons/Spaceship.h"

using namespace zv;
using namespace zv::test;

namespace {
class BossBarInPlayTest : public PlayTest {
 protected:
  Enemy& boss() {
    Object& o = world.createObject("Boss");
    o.setTag("Enemy");
    o.setLayer(kLayerEnemy);
    o.transform().setPosition({0, 3, 0});
    o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 1, .isTrigger = true});
    o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    o.addComponent<Spaceship>();
    auto& e = o.addComponent<Enemy>();
    e.Boss = true;
    e.Shield = false;
    e.AddHp = 20;
    return e;
  }
  // A still shot of the plane's kind laid on the boss; the next physics step brings the contact.
  void shotAt(int layer, float power) {
    Object& s = world.createObject("PlaneShot");
    s.setLayer(layer);
    s.transform().setPosition({0, 3, 0});
    s.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.1f, .isTrigger = true});
    s.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    if (layer == kLayerMissilePlayer) {
      auto& m = s.addComponent<MissilePlayer>();
      m.MissilePower = power;
      m.speed = 0;
    } else {
      auto& b = s.addComponent<Bullet>();
      b.power = power;
      b.speed = 0;
    }
  }
};
}  // namespace

TEST_F(BossBarInPlayTest, EveryKindOfDamageTakesItsShareOfTheBossBar) {
  EncryptedPlayerPrefs::SetFloat("EnemyHP", 300);  // the life base the title picked
  GameMnger& g = quietPlay();
  g.GunFire = false;  // only the hits the rows make
  frames(30);
  for (Object* o : world.findAllWithTag("Bullet")) destroy(*o);
  Enemy& e = boss();
  frame();
  Slider& bar = *g.UIBossSlider;
  const float full = 300 * 20;
  ASSERT_FLOAT_EQ(g.EHpPoint, 300);
  ASSERT_FLOAT_EQ(e.hp, full);
  EXPECT_FLOAT_EQ(bar.maxValue(), full);
  EXPECT_FLOAT_EQ(bar.value(), full);

  struct Row {
    const char* what;
    std::function<void()> hit;
    float loss;
  };
  const float bomb = g.PM->BulletPower * 10;
  const Row rows[] = {
      {"a plane bullet", [&] { shotAt(kLayerBulletPlayer, 30); }, 30},
      {"a piercing bullet", [&] { shotAt(kLayerPassBulletPlayer, 20); }, 20},
      {"a drone bullet", [&] { shotAt(kLayerBulletDron, 15); }, 15},
      {"a missile", [&] { shotAt(kLayerMissilePlayer, 45); }, 45},
      {"the bomb", [&] { g.EnemiesDEL(); }, bomb},
      {"a beam's tick of a frame", [&] { e.OnDamage(e.transform().position(), 600); }, 10},
  };
  for (const Row& r : rows) {
    const float before = e.hp;
    r.hit();
    for (int f = 0; f < 3; ++f) frame();
    EXPECT_NEAR(before - e.hp, r.loss, 1e-3f) << r.what;
    EXPECT_NEAR(bar.value(), e.hp, 1e-3f) << r.what << ": the bar follows the life";
  }
  EXPECT_FALSE(e.Edestroyed);
}
