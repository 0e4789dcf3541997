// The two bosses of stage 7 as their scripts read them. 7-1 is a body with a weapon on
// and one held back for 70 %; its next-gun effect is its own gun's explosion. 7-5 is a
// first form with two weapons over a main body held back, with its effect, its two
// spinners and its own two weapons, all switched on by the transformation.
#include <string>

#include "bosses/BossPattern_71.h"
#include "bosses/BossPattern_75.h"
#include "content/BossParts.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "engine/Scene.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderers.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

constexpr Look kLooks[] = {
    {"boss_7_1", Shape::Triangle, {3.6f, 3.0f}, rgb(200, 190, 90)},
    {"boss_7_5", Shape::Rectangle, {3.4f, 2.4f}, rgb(180, 160, 60)},
    {"boss_7_5_main", Shape::Circle, {5.0f, 5.0f}, rgb(150, 120, 40)},
    {"boss_7_5_glow", Shape::Circle, {5.6f, 5.6f}, rgb(255, 230, 140)},
    {"boss_7_5_spinner", Shape::Rectangle, {0.8f, 2.4f}, rgb(230, 210, 120)},
};

constexpr EnemyKindDef kBoss71 = {
    .path = "Prefab/Boss/Boss71", .sprite = "boss_7_1", .radius = 1.6f, .AddHp = 28, .ScoreNember = 13000,
    .CoinNumber = 25, .CoinNumber2 = 8, .CoinNumber3 = 4, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.6f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 3, .muzzleSpread = 1.1f, .Boss = true, .entryY = 5, .HitColorOn = true};
constexpr EnemyKindDef kBoss75 = {
    .path = "Prefab/Boss/Boss75", .sprite = "boss_7_5", .radius = 1.6f, .AddHp = 17, .ScoreNember = 20000,
    .CoinNumber = 34, .CoinNumber2 = 11, .CoinNumber3 = 5, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 0.9f, .Boss = true, .entryY = 4.5f, .HitColorOn = true};

// 7-1: a ring from the start, a sprayer at 70 %.
constexpr TurretDef kSprayer71 = {0, -1.5f, 0, false, true, false, true, false, true, 140, 14,
                                  1, 0.07f, 2.2f, 9, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kRing71 = {0, 0.6f, 0, false, false, true, true, false, false, 0, 0,
                               2, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemyBullet", 1};
// 7-5's first form: an aimed gun and a sniper.
constexpr TurretDef kAimed75 = {-1.4f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                2, 0.13f, 2.4f, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kSniper75 = {1.4f, -1.0f, 180, true, true, false, false, true, false, 0, 0,
                                 1.5f, 1.2f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 3};
// The spinners fire straight along themselves, so their turn sweeps the field.
constexpr TurretDef kSpinnerL75 = {-2.6f, 0, 180, false, true, false, true, false, false, 0, 0,
                                   0.5f, 0.12f, 2.4f, 2, "Prefab/Bullet/EnemySlowBullet", 2};
constexpr TurretDef kSpinnerR75 = {2.6f, 0, 0, false, true, false, true, false, false, 0, 0,
                                   0.8f, 0.12f, 2.4f, 2, "Prefab/Bullet/EnemySlowBullet", 2};
// The main body's: aimed bursts and a ring.
constexpr TurretDef kMain1_75 = {-1.8f, -1.6f, 180, true, true, false, true, false, false, 0, 0,
                                 1, 0.12f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kMain2_75 = {1.8f, -1.6f, 0, false, false, true, true, false, false, 0, 0,
                                 1.5f, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemySlowBullet", 1};

void buildBoss71(ObjectBuilder& root) {
  buildEnemy(root, kBoss71);
  auto& s = root.add<BossPattern_71>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kSprayer71, false);
  s.Weapon2 = &buildTurret(root, "Weapon2", kRing71);
}

void buildBoss75(ObjectBuilder& root) {
  buildEnemy(root, kBoss75);
  auto& s = root.add<BossPattern_75>();
  s.ERigid = root.object().getComponent<Rigidbody2D>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kAimed75);
  s.Weapon2 = &buildTurret(root, "Weapon2", kSniper75);
  auto glow = root.child("Weapon1Eff").at(0, 0, 1).active(false);
  glow.add<SpriteRenderer>({.sprite = "boss_7_5_glow", .sortingOrder = kPartOrder - 3});
  s.Weapon1Eff = &glow.object();
  auto main = root.child("MainBossOBJ").at(0, 0.8f).active(false);
  main.add<SpriteRenderer>({.sprite = "boss_7_5_main", .sortingOrder = kPartOrder - 2});
  s.MainBossOBJ = &main.object();
  s.MainWeapon1 = &buildTurret(main, "MainWeapon1", kMain1_75, false);
  s.MainWeapon2 = &buildTurret(main, "MainWeapon2", kMain2_75, false);
  s.Weapon3 = &buildTurret(root, "Weapon3", kSpinnerL75, false);
  s.Weapon4 = &buildTurret(root, "Weapon4", kSpinnerR75, false);
  s.Weapon1Bullet = Resources::load("Prefab/Bullet/EnemyBullet");
  s.Weapon2Bullet = Resources::load("Prefab/Bullet/EnemyFastBullet");
  s.Weapon3Bullet = Resources::load("Prefab/Bullet/EnemySlowBullet");
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss71", buildBoss71},
    {"Prefab/Boss/Boss75", buildBoss75},
};

}  // namespace

std::span<const BossDef> stageSevenBosses() { return kBosses; }

void registerStageSevenBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
