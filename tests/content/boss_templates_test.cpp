// The stage-1 boss templates carry what their scripts read, in the state the order of the
// fight relies on.
#include "bosses/BossPattern_11.h"
#include "bosses/BossPattern_13.h"
#include "bosses/BossPattern_15.h"
#include "content/Content.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyShots.h"
#include "enemies/EnemyTurret.h"
#include "engine/PhysicsFixture.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderers.h"
#include "weapons/Spaceship.h"

namespace zv::test {
namespace {

class BossTemplatesTest : public PhysicsTest {
 protected:
  BossTemplatesTest() {
    static bool registered = false;
    if (!registered) {
      content::registerContent();
      registered = true;
    }
  }
  // The boss a wave template brings on.
  static Object& bossOf(const char* wave) {
    Ref<Object> t = Resources::load(wave);
    EXPECT_TRUE(t) << wave;
    Object* boss = t->getComponent<BossControl>()->BossOBJ.get();
    EXPECT_NE(boss, nullptr) << wave;
    return *boss;
  }
  static void expectTurret(const Ref<Object>& w) {
    ASSERT_TRUE(w);
    const auto* t = w->getComponent<EnemyTurret>();
    ASSERT_NE(t, nullptr) << w->name();
    EXPECT_TRUE(t->bullet) << w->name();
    EXPECT_NE(w->transform().find("ShotPosition"), nullptr) << w->name();
    EXPECT_NE(turretMode(t->canShot, t->SemiAuto, t->MuzzleFire, t->RotationShot, t->Shot360), TurretMode::None);
  }
};

TEST_F(BossTemplatesTest, TheMidBossesCarryTheirScriptsAndGuns) {
  const auto* s11 = bossOf("Prefab/WaveStage011").getComponent<BossPattern_11>();
  ASSERT_NE(s11, nullptr);
  expectTurret(s11->Weapon1);
  expectTurret(s11->Weapon2);
  for (const Ref<Object>* e : {&s11->Enemy1, &s11->Enemy2, &s11->Enemy3, &s11->Enemy4, &s11->Enemy5}) {
    ASSERT_TRUE(*e);
    EXPECT_FALSE((*e)->activeSelf());
  }
  const auto* s13 = bossOf("Prefab/WaveStage013").getComponent<BossPattern_13>();
  ASSERT_NE(s13, nullptr);
  expectTurret(s13->Weapon1);
  EXPECT_TRUE(s13->Weapon1->getComponent<EnemyTurret>()->canShot) << "the death silences it through canShot";
  expectTurret(s13->Weapon2);
  EXPECT_TRUE(s13->Enemy1 && s13->Enemy2);
}

TEST_F(BossTemplatesTest, TheFinalBossStartsWithOnlyItsLaserPartInPlay) {
  Object& body = bossOf("Prefab/WaveStage015");
  const auto* s = body.getComponent<BossPattern_15>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(body.getComponent<Enemy>()->Boss);
  EXPECT_FALSE(body.getComponent<Spaceship>()->canShot);
  EXPECT_FALSE(body.getComponent<PolygonCollider2D>()->enabled());

  ASSERT_TRUE(s->Weapon1Laser);
  EXPECT_NE(s->Weapon1Laser->getComponent<Enemy>(), nullptr);
  ASSERT_TRUE(s->TargetLaser);
  const auto* laser = s->TargetLaser->getComponent<LaserScript_Enemy>();
  ASSERT_NE(laser, nullptr);
  EXPECT_TRUE(laser->LaserHit && laser->LaserCharge);
  EXPECT_GT(laser->LaserShootime, 0);

  ASSERT_TRUE(s->Weapon2);
  EXPECT_NE(s->Weapon2->getComponent<Enemy>(), nullptr);
  const auto* podGun = s->Weapon2->getComponent<Spaceship>();
  ASSERT_NE(podGun, nullptr);
  EXPECT_FALSE(podGun->canShot);
  ASSERT_TRUE(podGun->bullet);
  EXPECT_NE(podGun->bullet->getComponent<MissileEnemy>(), nullptr);
  EXPECT_FALSE(s->Weapon2->getComponent<BoxCollider2D>()->enabled());

  ASSERT_TRUE(s->Weapon3);
  EXPECT_FALSE(s->Weapon3->activeSelf());
  expectTurret(s->Weapon3);
  EXPECT_TRUE(s->NexGunEff);
}

}  // namespace
}  // namespace zv::test
