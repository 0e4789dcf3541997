// The three bosses of stage 9 as their scripts read them. 9-1 rides a mover that carries
// its side steps while it dives and climbs itself. 9-3 is a body with two guns, a main gun
// the script never touches, two beams and a weapon held back for 60 %. 9-5 is a spinning
// core inside an assembly: four outer shield parts turn about it, each to be shot away on
// its own, and its hit area stays off until the first of them is gone.
#include <string>

#include "bosses/BossPattern_91.h"
#include "bosses/BossPattern_93.h"
#include "bosses/BossPattern_95.h"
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
    {"boss_9_1", Shape::Triangle, {3.6f, 3.0f}, rgb(200, 170, 60)},
    {"boss_9_3", Shape::Rectangle, {4.0f, 2.6f}, rgb(180, 140, 50)},
    {"boss_9_5", Shape::Circle, {3.2f, 3.2f}, rgb(230, 200, 90)},
    {"boss_9_5_shield", Shape::Rectangle, {1.4f, 1.4f}, rgb(150, 120, 60)},
    {"boss_9_5_wings", Shape::Triangle, {7.0f, 2.0f}, rgb(250, 230, 140, 200)},
};

constexpr EnemyKindDef kBoss91 = {
    .path = "Prefab/Boss/Boss91", .sprite = "boss_9_1", .radius = 1.6f, .AddHp = 12, .ScoreNember = 14000,
    .CoinNumber = 26, .CoinNumber2 = 9, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 3, .muzzleSpread = 1.0f, .Boss = true, .entryY = 5, .HitColorOn = true};
constexpr EnemyKindDef kBoss93 = {
    .path = "Prefab/Boss/Boss93", .sprite = "boss_9_3", .radius = 1.7f, .AddHp = 14, .ScoreNember = 15000,
    .CoinNumber = 28, .CoinNumber2 = 9, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 3, .SemiAutoShotTime = 2.6f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 2, .muzzleSpread = 1.1f, .Boss = true, .entryY = 5.5f, .HitColorOn = true};
// The core: shielded and untouchable until its gate opens.
constexpr EnemyKindDef kCore95 = {
    .path = "Prefab/Boss/Boss95Core", .sprite = "boss_9_5", .radius = 1.5f, .AddHp = 19, .ScoreNember = 24000,
    .CoinNumber = 36, .CoinNumber2 = 12, .CoinNumber3 = 5, .canShot = true, .semiAuto = true, .shotDelay = 0.12f,
    .ShotTime = 2, .BulletShotNum = 3, .SemiAutoShotTime = 2.2f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 0.8f, .Boss = true, .HitColorOn = true};

// 9-1: two side guns, an aimed burst gun from 90 %, a missile launcher from 40 %.
constexpr TurretDef kSide91 = {-1.6f, -0.8f, 180, true, true, false, true, false, false, 0, 0,
                               2, 0.13f, 2.6f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kAimed91 = {0, -1.4f, 180, true, true, false, true, false, false, 0, 0,
                                1, 0.1f, 2.4f, 4, "Prefab/Bullet/EnemyFastBullet", 2};
constexpr TurretDef kMissile91 = {0, 1.2f, 180, true, true, false, true, false, false, 0, 0,
                                  1, 0.35f, 2.8f, 2, "Prefab/Missile/EnemyMissile", 2};
// 9-3: a ring gun as its main gun, two aimed guns, a sprayer at 60 %.
constexpr TurretDef kMain93 = {0, 0.6f, 0, false, false, true, true, false, false, 0, 0,
                               2, 0.3f, 3.4f, 1, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kAimed93 = {-1.6f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                2, 0.15f, 3, 2, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kSprayer93 = {0, -1.4f, 0, false, true, false, true, false, true, 125, 14,
                                  1, 0.09f, 3, 6, "Prefab/Bullet/EnemySlowBullet", 1};
// 9-5, in the core's turning frame: two guns from the start, three from 90 %, a ring gun
// from 50 %; each shield part has a gun of its own.
constexpr TurretDef kFirst95 = {-1.0f, -1.2f, 180, false, true, false, true, false, false, 0, 0,
                                2, 0.15f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kWing95 = {-2.6f, 0.2f, 180, true, true, false, true, false, false, 0, 0,
                               1.5f, 0.12f, 2.2f, 3, "Prefab/Bullet/EnemyFastBullet", 1};
constexpr TurretDef kMiddle95 = {0, -1.5f, 0, false, true, false, true, false, true, 120, 12,
                                 1, 0.07f, 2.4f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kRing95 = {0, 0, 0, false, false, true, true, false, false, 0, 0,
                               1, 0.35f, 2.4f, 2, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kShieldGun95 = {0, -0.5f, 180, true, true, false, true, false, false, 0, 0,
                                    2.5f, 0.2f, 3, 2, "Prefab/Bullet/EnemySlowBullet", 1};

TurretDef mirrored(TurretDef d) {
  d.x = -d.x;
  return d;
}

// The mover comes in from above; the boss under it holds the script, comes down to its
// place by its own entry move and dives from there.
void buildBoss91(ObjectBuilder& root) {
  auto body = root.child("Body");
  buildEnemy(body, kBoss91);
  auto& s = body.add<BossPattern_91>();
  s.BossMainMoveObj = &root.object();
  s.Weapon2ndL = &buildTurret(body, "Weapon2ndL", kSide91);
  s.Weapon2ndR = &buildTurret(body, "Weapon2ndR", mirrored(kSide91));
  s.Weapon3 = &buildTurret(body, "Weapon3", kAimed91, false);
  s.Weapon3_Missile = &buildTurret(body, "Weapon3_Missile", kMissile91, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

void buildBoss93(ObjectBuilder& root) {
  buildEnemy(root, kBoss93);
  auto& s = root.add<BossPattern_93>();
  s.WeaponMain = &buildTurret(root, "WeaponMain", kMain93);
  s.Weapon1ndL = &buildTurret(root, "Weapon1ndL", kAimed93);
  s.Weapon1ndR = &buildTurret(root, "Weapon1ndR", mirrored(kAimed93));
  s.Weapon2nd = &buildTurret(root, "Weapon2nd", kSprayer93, false);
  s.WeaponLaserL = &buildLaserWeapon(root, "WeaponLaserL", {-2.2f, -1.2f});
  s.WeaponLaserR = &buildLaserWeapon(root, "WeaponLaserR", {2.2f, -1.2f});
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// The assembly comes down into the field by its entry move and holds there.
void buildBoss95(ObjectBuilder& root) {
  auto& entry = root.add<GameOverMove>();
  entry.Y = true;
  entry.distance = -7;
  entry.speed = 3;
  auto core = root.child("Core");
  Enemy& life = buildEnemy(core, kCore95);
  life.Shield = true;
  auto* hitArea = core.object().getComponent<PolygonCollider2D>();
  hitArea->setEnabled(false);
  auto& s = core.add<BossPattern_95>();
  s.obj_BossAll = &root.object();
  s.coll_MainBossCol = hitArea;
  auto wings = core.child("Wings").at(0, 0.4f).active(false);
  wings.add<SpriteRenderer>({.sprite = "boss_9_5_wings", .sortingOrder = kPartOrder - 1});
  s.obj_Wings = &wings.object();
  s.Weapon1 = &buildTurret(core, "Weapon1", kFirst95);
  s.Weapon2 = &buildTurret(core, "Weapon2", mirrored(kFirst95));
  s.Weapon3 = &buildTurret(core, "Weapon3", kWing95, false);
  s.Weapon4 = &buildTurret(core, "Weapon4", mirrored(kWing95), false);
  s.Weapon5 = &buildTurret(core, "Weapon5", kMiddle95, false);
  s.Weapon6 = &buildTurret(core, "Weapon6", kRing95, false);
  Ref<Object>* shields[] = {&s.obj_OutShield1, &s.obj_OutShield2, &s.obj_OutShield3, &s.obj_OutShield4};
  constexpr glm::vec2 kShieldAt[] = {{0, -2.4f}, {2.4f, 0}, {0, 2.4f}, {-2.4f, 0}};
  for (int i = 0; i < 4; ++i)
    *shields[i] = &buildGunPart(core, "OutShield" + std::to_string(i + 1), kShieldAt[i], "boss_9_5_shield",
                                {1.4f, 1.4f}, 1.2f, kShieldGun95);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss91", buildBoss91},
    {"Prefab/Boss/Boss93", buildBoss93},
    {"Prefab/Boss/Boss95", buildBoss95},
};

}  // namespace

std::span<const BossDef> stageNineBosses() { return kBosses; }

void registerStageNineBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
