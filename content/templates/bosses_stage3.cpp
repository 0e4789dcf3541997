// The three bosses of stage 3 as their scripts read them. 3-1 fires from four turrets
// that its script retunes at half life; 3-3 opens two weapons and sways; 3-5 is a
// warship on a carrier that flies in: five outer weapons in front of a main cannon that
// stays silent until they are gone, and whose life is the ship's.
#include <string>

#include "bosses/BossPattern_31.h"
#include "bosses/BossPattern_33.h"
#include "bosses/BossPattern_35.h"
#include "content/BossParts.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderers.h"
#include "play/GameOverMove.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

constexpr Look kLooks[] = {
    {"boss_3_1", Shape::Rectangle, {3.4f, 2.4f}, rgb(200, 150, 60)},
    {"boss_3_3", Shape::Triangle, {3.8f, 3.0f}, rgb(210, 120, 50)},
    {"boss_3_5_hull", Shape::Rectangle, {8.2f, 4.2f}, rgb(120, 100, 80)},
    {"boss_3_5_cannon", Shape::Circle, {1.8f, 1.8f}, rgb(220, 90, 40)},
    {"boss_3_5_gun", Shape::Rectangle, {1.2f, 1.0f}, rgb(170, 140, 90)},
    {"boss_3_5_bow", Shape::Rectangle, {2.0f, 0.9f}, rgb(190, 120, 70)},
    {"boss_3_5_pod", Shape::Rectangle, {1.1f, 1.3f}, rgb(160, 160, 70)},
    {"fx_ship_fire", Shape::Circle, {3.0f, 3.0f}, rgb(255, 120, 40, 170)},
};

constexpr EnemyKindDef kBoss31 = {
    .path = "Prefab/Boss/Boss31", .sprite = "boss_3_1", .radius = 1.5f, .AddHp = 34, .ScoreNember = 6000,
    .CoinNumber = 18, .CoinNumber2 = 6, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.12f,
    .ShotTime = 2.5f, .BulletShotNum = 4, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 0.9f, .swayMeter = 2, .swaySpeed = 3, .swayDelay = 2.5f, .Boss = true,
    .entryY = 5.5f, .HitColorOn = true};
constexpr EnemyKindDef kBoss33 = {
    .path = "Prefab/Boss/Boss33", .sprite = "boss_3_3", .radius = 1.6f, .AddHp = 40, .ScoreNember = 7000,
    .CoinNumber = 20, .CoinNumber2 = 7, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 5, .SemiAutoShotTime = 1.6f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 3, .muzzleSpread = 1.2f, .Boss = true, .entryY = 5, .HitColorOn = true};

// 3-1: two burst guns and a sprayer that the half-life retune speeds up, and a ring gun.
constexpr TurretDef kBurst31L = {-1.3f, -0.8f, 180, true, true, false, true, false, false, 0, 0,
                                 3, 0.15f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kBurst31R = {1.3f, -0.8f, 180, true, true, false, true, false, false, 0, 0,
                                 3.5f, 0.15f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kSprayer31 = {0, -1.2f, 0, false, true, false, true, false, true, 130, 12,
                                  2, 0.08f, 2, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kRing31 = {0, 0.6f, 0, false, false, true, false, false, false, 0, 0,
                               4, 0.35f, 2.5f, 2, "Prefab/Bullet/EnemyBullet", 1};
// 3-3: a flashing sniper at 80 %, a sprayer at 60 %.
constexpr TurretDef kSniper33 = {-1.4f, -1.0f, 180, true, true, false, false, true, false, 0, 0,
                                 1, 1.2f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 3};
constexpr TurretDef kSprayer33 = {1.4f, -1.0f, 0, false, true, false, true, false, true, 120, 12,
                                  1, 0.07f, 2.2f, 10, "Prefab/Bullet/EnemySlowBullet", 1};

// 3-5, in the ship's own frame. The outer guns stand in front of the main cannon, so shots
// from below meet them first.
constexpr TurretDef kGun35 = {0, -0.5f, 180, true, true, false, true, false, false, 0, 0,
                              2.5f, 0.15f, 2, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kMainCanon35 = {0, 0, 0, true, true, false, false, true, false, 0, 0,
                                    1, 0.9f, 2, 0, "Prefab/Bullet/EnemyBigBullet", 3};
constexpr TurretDef kMainCanon2_35 = {0, 2.0f, 0, false, false, true, false, false, false, 0, 0,
                                      1, 0.3f, 2.2f, 3, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSide35L = {-2.4f, 0.4f, 0, false, true, false, true, false, true, 150, 12,
                                1, 0.08f, 2.4f, 7, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSide35R = {2.4f, 0.4f, 0, false, true, false, true, false, true, 210, -12,
                                1.5f, 0.08f, 2.4f, 7, "Prefab/Bullet/EnemySlowBullet", 1};

void buildBoss31(ObjectBuilder& root) {
  buildEnemy(root, kBoss31);
  auto& s = root.add<BossPattern_31>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kBurst31L);
  s.Weapon2 = &buildTurret(root, "Weapon2", kBurst31R);
  s.Weapon3 = &buildTurret(root, "Weapon3", kSprayer31);
  s.Weapon4 = &buildTurret(root, "Weapon4", kRing31);
  s.Weapon1Bullet = Resources::load("Prefab/Bullet/EnemyFastBullet");
  s.Weapon3Bullet = Resources::load("Prefab/Bullet/EnemyBigBullet");
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

void buildBoss33(ObjectBuilder& root) {
  buildEnemy(root, kBoss33);
  auto& s = root.add<BossPattern_33>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kSniper33, false);
  s.Weapon2 = &buildTurret(root, "Weapon2", kSprayer33, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// The carrier flies in; the ship under it holds the script and every part.
void buildBoss35(ObjectBuilder& root) {
  auto& entry = root.add<GameOverMove>();
  entry.Ymove = true;
  entry.YMeter = 2.5f;
  entry.YSpeed = 2;
  auto ship = root.child("Ship");
  ship.add<SpriteRenderer>({.sprite = "boss_3_5_hull", .sortingOrder = kPartOrder - 2});

  // The main cannon carries the boss's life: its death is the stage's end. Its turret
  // waits, switched off, for the outer weapons to go.
  auto canon = ship.child("MainCanon1").at(0, 0.8f);
  canon.add<PolygonCollider2D>(
      {.points = {{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {-0.8f, 0.8f}}, .isTrigger = true});
  Enemy& main = buildPart(canon, "boss_3_5_cannon", 32, 12000);
  main.Boss = true;
  main.CoinNumber = 25;
  main.CoinNumber2 = 8;
  main.CoinNumber3 = 4;
  canon.object().getComponent<Spaceship>()->Big_explosion = Resources::load("Prefab/Effect/BigExplosion");
  // The turret turns the cannon's up axis to the plane; its three barrels point that way.
  canon.child("ShotPosition").at(0, 0.9f);
  canon.child("ShotPosition1").at(-0.35f, 0.9f);
  canon.child("ShotPosition2").at(0.35f, 0.9f);
  auto& turret = canon.add<EnemyTurret>();
  turret.Guided = kMainCanon35.Guided;
  turret.canShot = kMainCanon35.canShot;
  turret.MuzzleFire = kMainCanon35.MuzzleFire;
  turret.ShotTime = kMainCanon35.ShotTime;
  turret.shotDelay = kMainCanon35.shotDelay;
  turret.SemiAutoShotTime = kMainCanon35.SemiAutoShotTime;
  turret.bullet = Resources::load(kMainCanon35.bullet);
  turret.setEnabled(false);

  auto& s = ship.add<BossPattern_35>();
  s.MainCanon1 = &canon.object();
  s.MCanon = &buildGunPart(ship, "MCanon", {0, -1.1f}, "boss_3_5_bow", {2.0f, 0.9f}, 8, kGun35);
  s.Weapon1L = &buildGunPart(ship, "Weapon1L", {-2.2f, -0.6f}, "boss_3_5_gun", {1.2f, 1.0f}, 6, kGun35);
  s.Weapon1R = &buildGunPart(ship, "Weapon1R", {2.2f, -0.6f}, "boss_3_5_gun", {1.2f, 1.0f}, 6, kGun35);
  s.MissileL = &buildMissilePod(ship, "MissileL", {-3.4f, 0.8f}, 6);
  s.MissileR = &buildMissilePod(ship, "MissileR", {3.4f, 0.8f}, 6);
  s.MainCanon2 = &buildTurret(ship, "MainCanon2", kMainCanon2_35, false);
  s.Weapon2L = &buildTurret(ship, "Weapon2L", kSide35L, false);
  s.Weapon2R = &buildTurret(ship, "Weapon2R", kSide35R, false);
  auto fire = ship.child("DestroyEff").at(0, 0, -1).active(false);
  fire.add<SpriteRenderer>({.sprite = "fx_ship_fire", .sortingOrder = kPartOrder + 2});
  s.DestroyEff = &fire.object();
  s.ExplosionEff = Resources::load("Prefab/Effect/Explosion");
  s.BigExplosionEff = Resources::load("Prefab/Effect/BigExplosion");
  s.ParentsOBJ = &root.object();
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss31", buildBoss31},
    {"Prefab/Boss/Boss33", buildBoss33},
    {"Prefab/Boss/Boss35", buildBoss35},
};

}  // namespace

std::span<const BossDef> stageThreeBosses() { return kBosses; }

void registerStageThreeBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
