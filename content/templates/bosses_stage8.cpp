// The three bosses of stage 8 as their scripts read them. 8-1 and 8-3 are bodies with their
// guns and one held back for half life. 8-5 is a spinning cube: an inner cube turns the
// other way inside it, the part that carries it is lowered by the first reshaping and
// lifted higher by the second, a pair of beams waits for the first reshaping and two last
// weapons for the second (the second a holder of two turrets).
#include <string>

#include "bosses/BossPattern_81.h"
#include "bosses/BossPattern_83.h"
#include "bosses/BossPattern_85.h"
#include "content/BossParts.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "engine/Scene.h"
#include "engine/render/Renderers.h"
#include "play/GameOverMove.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

constexpr Look kLooks[] = {
    {"boss_8_1", Shape::Triangle, {3.6f, 3.0f}, rgb(70, 170, 190)},
    {"boss_8_3", Shape::Rectangle, {3.8f, 2.6f}, rgb(60, 140, 170)},
    {"boss_8_5", Shape::Rectangle, {4.2f, 4.2f}, rgb(50, 110, 150)},
    {"boss_8_5_inner", Shape::Rectangle, {2.2f, 2.2f}, rgb(150, 230, 250)},
    {"boss_8_5_part", Shape::Rectangle, {1.6f, 0.8f}, rgb(90, 190, 220)},
};

// The life multiples are smaller than stage 5's as the title's life base grows: a boss
// here takes a little longer to bring down than one there.
constexpr EnemyKindDef kBoss81 = {
    .path = "Prefab/Boss/Boss81", .sprite = "boss_8_1", .radius = 1.6f, .AddHp = 17, .ScoreNember = 12000,
    .CoinNumber = 24, .CoinNumber2 = 8, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 3, .muzzleSpread = 1.0f, .Boss = true, .entryY = 5, .HitColorOn = true};
constexpr EnemyKindDef kBoss83 = {
    .path = "Prefab/Boss/Boss83", .sprite = "boss_8_3", .radius = 1.7f, .AddHp = 19, .ScoreNember = 13000,
    .CoinNumber = 26, .CoinNumber2 = 8, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 5, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 2, .muzzleSpread = 1.1f, .Boss = true, .entryY = 5, .HitColorOn = true};
// The cube's own gun turns with it, so its volleys wind out in a spiral.
constexpr EnemyKindDef kBoss85 = {
    .path = "Prefab/Boss/Boss85", .sprite = "boss_8_5", .radius = 2.0f, .AddHp = 20, .ScoreNember = 20000,
    .CoinNumber = 34, .CoinNumber2 = 11, .CoinNumber3 = 5, .canShot = true, .semiAuto = true, .shotDelay = 0.15f,
    .ShotTime = 2, .BulletShotNum = 2, .SemiAutoShotTime = 3.2f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 2, .muzzleSpread = 1.6f, .Boss = true, .HitColorOn = true};

// 8-1: two aimed pairs from the start, a sprayer at half life.
constexpr TurretDef kAimed81 = {-1.5f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                2, 0.13f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kOuter81 = {-2.4f, -0.2f, 180, true, true, false, true, false, false, 0, 0,
                                3, 0.13f, 2.6f, 2, "Prefab/Bullet/EnemyFastBullet", 1};
constexpr TurretDef kSprayer81 = {0, -1.4f, 0, false, true, false, true, false, true, 130, 12,
                                  1, 0.07f, 2.2f, 9, "Prefab/Bullet/EnemySlowBullet", 1};
// 8-3: a ring gun in the middle and two snipers, then a sprayer.
constexpr TurretDef kRing83 = {0, 0.6f, 0, false, false, true, true, false, false, 0, 0,
                               2, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSniper83 = {-1.6f, -1.0f, 180, true, true, false, false, true, false, 0, 0,
                                 1.5f, 1.1f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 2};
constexpr TurretDef kSprayer83 = {0, -1.3f, 0, false, true, false, true, false, true, 120, 15,
                                  1, 0.07f, 2.2f, 8, "Prefab/Bullet/EnemyBullet", 1};
// 8-5, in the cube's turning frame: its corners' guns, a ring gun from 80 %, the last two.
constexpr TurretDef kCorner85 = {-1.8f, -1.8f, 225, false, true, false, true, false, false, 0, 0,
                                 2, 0.18f, 3.2f, 2, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kRing85 = {0, 0, 0, false, false, true, true, false, false, 0, 0,
                               1, 0.35f, 3.6f, 1, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kLast85 = {0, -2.2f, 180, true, true, false, true, false, false, 0, 0,
                               1, 0.15f, 3, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kLastPair85 = {-1.2f, 0, 0, false, true, false, true, false, true, 120, 15,
                                   1.5f, 0.1f, 3.2f, 5, "Prefab/Bullet/EnemySlowBullet", 1};

// The same gun on the other side.
TurretDef mirrored(TurretDef d) {
  d.x = -d.x;
  d.rotation = d.rotation == 0 || d.rotation == 180 ? d.rotation : 360 - d.rotation;
  return d;
}

void buildBoss81(ObjectBuilder& root) {
  buildEnemy(root, kBoss81);
  auto& s = root.add<BossPattern_81>();
  s.Weapon1ndL = &buildTurret(root, "Weapon1ndL", kAimed81);
  s.Weapon1ndR = &buildTurret(root, "Weapon1ndR", mirrored(kAimed81));
  s.Weapon2ndL = &buildTurret(root, "Weapon2ndL", kOuter81);
  s.Weapon2ndR = &buildTurret(root, "Weapon2ndR", mirrored(kOuter81));
  s.Weapon3 = &buildTurret(root, "Weapon3", kSprayer81, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

void buildBoss83(ObjectBuilder& root) {
  buildEnemy(root, kBoss83);
  auto& s = root.add<BossPattern_83>();
  s.WeaponMain = &buildTurret(root, "WeaponMain", kRing83);
  s.Weapon1ndL = &buildTurret(root, "Weapon1ndL", kSniper83);
  s.Weapon1ndR = &buildTurret(root, "Weapon1ndR", mirrored(kSniper83));
  s.Weapon2nd = &buildTurret(root, "Weapon2nd", kSprayer83, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// The assembly comes down into the field by its entry move. The moving part carries the
// cube and the lasers, which hang under it unturned, so their beams fall straight down
// the field while the cube spins; the reshapings lower it and then lift it higher.
void buildBoss85(ObjectBuilder& root) {
  auto& entry = root.add<GameOverMove>();
  entry.Y = true;
  entry.distance = -8;
  entry.speed = 3;
  auto part = root.child("CubeMove").at(0, 1.5f);
  auto cube = part.child("Cube");
  buildEnemy(cube, kBoss85);
  auto& s = cube.add<BossPattern_85>();
  s.CubeMoveObj = &part.object();
  auto inner = cube.child("SubCube").at(0, 0, 0);
  inner.add<SpriteRenderer>({.sprite = "boss_8_5_inner", .sortingOrder = kPartOrder - 1});
  s.SubCubeObj = &inner.object();
  auto rim = cube.child("CubeRim").at(0, 1.8f);
  rim.add<SpriteRenderer>({.sprite = "boss_8_5_part", .sortingOrder = kPartOrder - 1});
  auto open = cube.child("CubeOpenEffect").active(false);
  s.CubeOpenEffect = &open.object();
  s.Weapon1ndL = &buildTurret(cube, "Weapon1ndL", kCorner85);
  s.Weapon1ndR = &buildTurret(cube, "Weapon1ndR", mirrored(kCorner85));
  s.Weapon2 = &buildTurret(cube, "Weapon2", kRing85, false);
  s.LaserL = &buildLaserWeapon(part, "LaserL", {-2.6f, -1.6f}, false);
  s.LaserR = &buildLaserWeapon(part, "LaserR", {2.6f, -1.6f}, false);
  s.Weapon3 = &buildTurret(cube, "Weapon3", kLast85, false);
  auto last = cube.child("Weapon4").active(false);
  s.Weapon4 = &last.object();
  s.Weapon4Turret1 = &buildTurret(last, "Weapon4Turret1", kLastPair85);
  s.Weapon4Turret2 = &buildTurret(last, "Weapon4Turret2", mirrored(kLastPair85));
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss81", buildBoss81},
    {"Prefab/Boss/Boss83", buildBoss83},
    {"Prefab/Boss/Boss85", buildBoss85},
};

}  // namespace

std::span<const BossDef> stageEightBosses() { return kBosses; }

void registerStageEightBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
