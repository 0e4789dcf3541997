// The three bosses of stage 5 as their scripts read them. 5-1 and 5-3 are bodies with two
// guns and a third held back for 60 %. 5-5 is two bosses on one mover: the main boss
// sleeps, shielded, untagged and unhittable, while a sub-boss in front of it fights behind
// two lasers and three weapon parts; the sub-boss leaves by its own exit move when the
// script retires it.
#include <string>

#include "bosses/BossPattern_51.h"
#include "bosses/BossPattern_53.h"
#include "bosses/BossPattern_55.h"
#include "content/BossParts.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderers.h"
#include "play/GameOverMove.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

constexpr Look kLooks[] = {
    {"boss_5_1", Shape::Circle, {3.4f, 3.4f}, rgb(150, 90, 170)},
    {"boss_5_3", Shape::Triangle, {3.8f, 3.2f}, rgb(170, 80, 150)},
    {"boss_5_5_main", Shape::Rectangle, {6.0f, 3.0f}, rgb(110, 60, 130)},
    {"boss_5_5_sub", Shape::Triangle, {3.4f, 2.6f}, rgb(190, 110, 200)},
    {"boss_5_5_part", Shape::Rectangle, {1.1f, 1.0f}, rgb(210, 150, 220)},
    {"boss_5_5_hp", Shape::Rectangle, {3.0f, 0.2f}, rgb(120, 255, 120)},
};

constexpr EnemyKindDef kBoss51 = {
    .path = "Prefab/Boss/Boss51", .sprite = "boss_5_1", .radius = 1.6f, .AddHp = 36, .ScoreNember = 9000,
    .CoinNumber = 20, .CoinNumber2 = 7, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 3, .muzzleSpread = 1.0f, .Boss = true, .entryY = 5, .HitColorOn = true};
constexpr EnemyKindDef kBoss53 = {
    .path = "Prefab/Boss/Boss53", .sprite = "boss_5_3", .radius = 1.7f, .AddHp = 40, .ScoreNember = 10000,
    .CoinNumber = 22, .CoinNumber2 = 7, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 5, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 2, .muzzleSpread = 1.1f, .Boss = true, .entryY = 5, .HitColorOn = true};
// The main boss of 5-5: its life is the stage's end; it sleeps until the script wakes it.
constexpr EnemyKindDef kMain55 = {
    .path = "Prefab/Boss/Boss55Main", .sprite = "boss_5_5_main", .radius = 2.4f, .AddHp = 16, .ScoreNember = 16000,
    .CoinNumber = 30, .CoinNumber2 = 10, .CoinNumber3 = 5, .bullet = "Prefab/Bullet/EnemyBullet", .Boss = true,
    .HitColorOn = true};
// The sub-boss: it fires its own gun. Built as a boss for the polygon collider the script
// switches; its flag is taken off, as its death is no end of the stage.
constexpr EnemyKindDef kSub55 = {
    .path = "Prefab/Boss/Boss55Sub", .sprite = "boss_5_5_sub", .radius = 1.5f, .AddHp = 12, .ScoreNember = 8000,
    .CoinNumber = 15, .CoinNumber2 = 5, .CoinNumber3 = 2, .canShot = true, .semiAuto = true, .shotDelay = 0.12f,
    .ShotTime = 2.5f, .BulletShotNum = 3, .SemiAutoShotTime = 2.2f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 0.8f, .Boss = true, .HitColorOn = true};

// 5-1 and 5-3: an aimed gun and a ring from the start, a sprayer at 60 %.
constexpr TurretDef kAimed51 = {-1.3f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                2, 0.13f, 2, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kRing51 = {1.3f, -0.4f, 0, false, false, true, true, false, false, 0, 0,
                               2.5f, 0.3f, 2.6f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayer51 = {0, -1.4f, 0, false, true, false, true, false, true, 130, 12,
                                  1, 0.08f, 2.4f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSniper53 = {-1.4f, -1.0f, 180, true, true, false, false, true, false, 0, 0,
                                 1.5f, 1.2f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 3};
constexpr TurretDef kAimed53 = {1.4f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                2.5f, 0.13f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kSprayer53 = {0, -1.4f, 0, false, true, false, true, false, true, 120, 14,
                                  1, 0.07f, 2.4f, 8, "Prefab/Bullet/EnemySlowBullet", 1};

// 5-5's sub-boss parts and its third weapon; the main boss's four weapons.
constexpr TurretDef kPartGun55 = {0, -0.5f, 180, true, true, false, true, false, false, 0, 0,
                                  2, 0.15f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kSubThird55 = {0, -1.2f, 0, false, true, false, true, false, true, 140, 12,
                                   1, 0.08f, 2.4f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kMain1_55 = {-2.2f, -1.2f, 180, true, true, false, true, false, false, 0, 0,
                                 1, 0.13f, 2, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kMain2_55 = {2.2f, -1.2f, 180, true, true, false, true, false, false, 0, 0,
                                 1.5f, 0.13f, 2, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kMain3_55 = {0, 0.6f, 0, false, false, true, true, false, false, 0, 0,
                                 2, 0.3f, 2.6f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kMain4_55 = {0, -1.5f, 0, false, true, false, true, false, true, 150, 12,
                                 1, 0.07f, 2.4f, 9, "Prefab/Bullet/EnemySlowBullet", 1};

void buildBoss51(ObjectBuilder& root) {
  buildEnemy(root, kBoss51);
  auto& s = root.add<BossPattern_51>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kAimed51);
  s.Weapon2 = &buildTurret(root, "Weapon2", kRing51);
  s.Weapon3 = &buildTurret(root, "Weapon3", kSprayer51, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

void buildBoss53(ObjectBuilder& root) {
  buildEnemy(root, kBoss53);
  auto& s = root.add<BossPattern_53>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kSniper53);
  s.Weapon2 = &buildTurret(root, "Weapon2", kAimed53);
  s.Weapon3 = &buildTurret(root, "Weapon3", kSprayer53, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// The mover comes down into the field and is what every move of the script moves; the
// main boss sits high on it, the sub-boss in front, below.
void buildBoss55(ObjectBuilder& root) {
  auto& entry = root.add<GameOverMove>();
  entry.Y = true;
  entry.distance = -8;
  entry.speed = 4;

  auto main = root.child("MainBoss").at(0, 1.6f);
  Enemy& mainLife = buildEnemy(main, kMain55);
  main.tag("Untagged");
  mainLife.Shield = true;
  main.object().getComponent<PolygonCollider2D>()->setEnabled(false);
  auto& s = main.add<BossPattern_55>();
  s.MainBossOBJ = &root.object();
  s.MainWeapon1 = &buildTurret(main, "MainWeapon1", kMain1_55, false);
  s.MainWeapon2 = &buildTurret(main, "MainWeapon2", kMain2_55, false);
  s.MainWeapon3 = &buildTurret(main, "MainWeapon3", kMain3_55, false);
  s.MainWeapon4 = &buildTurret(main, "MainWeapon4", kMain4_55, false);

  // The sub-boss leaves down the field when it is retired.
  auto sub = root.child("SubBoss").at(0, -1.4f);
  Enemy& subLife = buildEnemy(sub, kSub55);
  sub.tag("Untagged");
  subLife.Boss = false;
  subLife.Shield = true;
  auto& exit = sub.add<GameOverMove>();
  exit.Y = true;
  exit.distance = -20;
  exit.speed = 7;
  exit.setEnabled(false);
  auto bar = sub.child("SubBossHp").at(0, 1.6f);
  bar.add<SpriteRenderer>({.sprite = "boss_5_5_hp", .sortingOrder = kPartOrder + 1});
  s.SubBossOBJ = &sub.object();
  s.SubBossHpOBJ = &bar.object();
  s.SubBossWeapon1 = &buildGunPart(sub, "SubBossWeapon1", {0, -1.6f}, "boss_5_5_part", {1.1f, 1.0f}, 4, kPartGun55);
  s.LaserL = &buildLaserPart(sub, "LaserL", {-1.6f, -1.1f}, 3, 1500).part;
  s.LaserR = &buildLaserPart(sub, "LaserR", {1.6f, -1.1f}, 3, 1500).part;
  s.SubBossWeapon2L =
      &buildGunPart(sub, "SubBossWeapon2L", {-2.7f, 0.2f}, "boss_5_5_part", {1.1f, 1.0f}, 3, kPartGun55);
  s.SubBossWeapon2R =
      &buildGunPart(sub, "SubBossWeapon2R", {2.7f, 0.2f}, "boss_5_5_part", {1.1f, 1.0f}, 3, kPartGun55);
  s.SubBossWeapon3 = &buildTurret(sub, "SubBossWeapon3", kSubThird55, false);
  s.ExplosionEff = Resources::load("Prefab/Effect/Explosion");
  s.BigExplosionEff = Resources::load("Prefab/Effect/BigExplosion");
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss51", buildBoss51},
    {"Prefab/Boss/Boss53", buildBoss53},
    {"Prefab/Boss/Boss55", buildBoss55},
};

}  // namespace

std::span<const BossDef> stageFiveBosses() { return kBosses; }

void registerStageFiveBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
