// The three bosses of stage 1 as their scripts read them: the body with its own gun and
// Enemy, and the weapon parts as children. 1-1 and 1-3 fight with turrets beside their
// guns; 1-5 is a laser part, then a missile pod, then the body.
#include <string>

#include "bosses/BossPattern_11.h"
#include "bosses/BossPattern_13.h"
#include "bosses/BossPattern_15.h"
#include "content/BossParts.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyShots.h"
#include "enemies/EnemyTurret.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderers.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

constexpr Look kBossLooks[] = {
    {"boss_turret", Shape::Rectangle, {0.5f, 0.7f}, rgb(120, 120, 140)},
    {"boss_laser_part", Shape::Triangle, {1.2f, 1.2f}, rgb(230, 60, 200)},
    {"boss_laser_charge", Shape::Circle, {0.6f, 0.6f}, rgb(255, 160, 240, 160)},
    // The laser parts' beam across its width, laid along the line: as wide as the beam.
    {"boss_beam", Shape::Rectangle, {0.6f, 0.6f}, rgb(255, 120, 215)},
    {"boss_missile_pod", Shape::Rectangle, {1.6f, 1.0f}, rgb(140, 140, 60)},
    {"shot_enemy_missile", Shape::Triangle, {0.25f, 0.5f}, rgb(255, 200, 60)},
};

// The bodies: Enemy with the boss flag, coming down from above.
constexpr EnemyKindDef kBoss11 = {
    .path = "Prefab/Boss/Boss11", .sprite = "boss_1_1", .radius = 1.4f, .AddHp = 40, .ScoreNember = 3000,
    .CoinNumber = 15, .CoinNumber2 = 5, .CoinNumber3 = 2, .canShot = true, .semiAuto = true, .shotDelay = 0.12f,
    .ShotTime = 2.5f, .BulletShotNum = 4, .SemiAutoShotTime = 1.6f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 0.9f, .swayMeter = 2.5f, .swaySpeed = 2.5f, .swayDelay = 2.5f, .Boss = true,
    .entryY = 5, .HitColorOn = true};
constexpr EnemyKindDef kBoss13 = {
    .path = "Prefab/Boss/Boss13", .sprite = "boss_1_3", .radius = 1.5f, .AddHp = 55, .ScoreNember = 4000,
    .CoinNumber = 18, .CoinNumber2 = 6, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2.5f, .BulletShotNum = 6, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 2, .muzzleSpread = 1.1f, .swayMeter = 3, .swaySpeed = 3, .swayDelay = 2.5f, .Boss = true,
    .entryY = 5.5f, .HitColorOn = true};
// The final body starts silent and unhittable; the script wakes it once the pod is gone.
// It does not sway: the laser sweep moves it.
constexpr EnemyKindDef kBoss15 = {
    .path = "Prefab/Boss/Boss15", .sprite = "boss_1_5", .radius = 1.9f, .AddHp = 40, .ScoreNember = 8000,
    .CoinNumber = 25, .CoinNumber2 = 8, .CoinNumber3 = 4, .canShot = false, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 1.5f, .BulletShotNum = 5, .SemiAutoShotTime = 1.4f, .bullet = "Prefab/Bullet/EnemyBigBullet",
    .muzzles = 4, .muzzleSpread = 1.2f, .Boss = true, .entryY = 4.5f, .HitColorOn = true};

// 1-1: an aimed burst gun and a rotating sprayer.
constexpr TurretDef kAimedBurst11 = {-1.2f, -0.6f, 180, true, true, false, true, false, false, 0, 0,
                                     3, 0.15f, 2, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kSprayer11 = {1.2f, -0.6f, 0, false, true, false, true, false, true, 120, 15,
                                  4, 0.08f, 2.5f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
// 1-3: a three-barrel sniper with a flash, and a ring gun.
constexpr TurretDef kSniper13 = {0, -1.1f, 180, true, true, false, false, true, false, 0, 0,
                                 3, 1.6f, 2, 0, "Prefab/Bullet/EnemyBullet", 3};
constexpr TurretDef kRing13 = {0, 0.4f, 0, false, false, true, false, false, false, 0, 0,
                               4, 0.3f, 2.5f, 2, "Prefab/Bullet/EnemyBullet", 1};
// 1-5: the ring gun that comes with the pod.
constexpr TurretDef kRing15 = {0, 0.8f, 0, false, false, true, false, false, false, 0, 0,
                               1, 0.35f, 3, 1, "Prefab/Bullet/EnemySlowBullet", 1};

void buildBoss11(ObjectBuilder& root) {
  buildEnemy(root, kBoss11);
  auto& s = root.add<BossPattern_11>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kAimedBurst11);
  s.Weapon2 = &buildTurret(root, "Weapon2", kSprayer11);
  Ref<Object>* const slots[] = {&s.Enemy1, &s.Enemy2, &s.Enemy3, &s.Enemy4, &s.Enemy5};
  buildEscorts(root, slots, 5);
}

void buildBoss13(ObjectBuilder& root) {
  buildEnemy(root, kBoss13);
  auto& s = root.add<BossPattern_13>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kSniper13);
  s.Weapon2 = &buildTurret(root, "Weapon2", kRing13);
  Ref<Object>* const slots[] = {&s.Enemy1, &s.Enemy2};
  buildEscorts(root, slots, 2);
}

void buildBoss15(ObjectBuilder& root) {
  buildEnemy(root, kBoss15);
  root.object().getComponent<PolygonCollider2D>()->setEnabled(false);

  // The laser part hangs under the body; its beam points down the screen.
  const LaserPart laserPart = buildLaserPart(root, "Weapon1Laser", {0, -2.2f}, 25, 1500);

  // The missile pod: silent and unhittable until the laser part is gone.
  auto pod = root.child("Weapon2").at(0, 1.2f);
  auto& box = pod.add<BoxCollider2D>({.size = {1.6f, 1.0f}, .isTrigger = true});
  box.setEnabled(false);
  Enemy& podEnemy = buildPart(pod, "boss_missile_pod", 25, 2000);
  podEnemy.SemiAuto = true;
  podEnemy.ShotTime = 0.5f;
  podEnemy.SemiAutoShotTime = 2;
  auto& podGun = *pod.object().getComponent<Spaceship>();
  podGun.canShot = false;
  podGun.shotDelay = 0.25f;
  podGun.BulletShotNum = 2;
  podGun.bullet = Resources::load("Prefab/Missile/EnemyMissile");
  pod.child("ShotPosition").at(-0.5f, -0.5f).rotation(0);
  pod.child("ShotPosition1").at(0.5f, -0.5f).rotation(0);

  auto& s = root.add<BossPattern_15>();
  s.TargetLaser = &laserPart.line;
  s.Weapon1Laser = &laserPart.part;
  s.Weapon2 = &pod.object();
  s.Weapon3 = &buildTurret(root, "Weapon3", kRing15, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss11", buildBoss11},
    {"Prefab/Boss/Boss13", buildBoss13},
    {"Prefab/Boss/Boss15", buildBoss15},
};

// The missile the pod fires: it flies down its axis and steers at the plane a while.
void buildEnemyMissile(ObjectBuilder& root) {
  root.tag("Missile").layer(kLayerMissileEnemy);
  root.add<SpriteRenderer>({.sprite = "shot_enemy_missile", .sortingOrder = kPartOrder});
  root.add<BoxCollider2D>({.size = {0.2f, 0.5f}, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  auto& m = root.add<MissileEnemy>();
  m.EOriginSpeed = 4;
  m.speed = 4;
  m.Guided = true;
  m.rotaionspeed = 3;
  m.GuideOffDistance = 3;
}

}  // namespace

std::span<const BossDef> stageOneBosses() { return kBosses; }

void registerStageOneBosses() {
  defineLooks(kBossLooks);
  Resources::define("Prefab/Missile/EnemyMissile", buildEnemyMissile);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
