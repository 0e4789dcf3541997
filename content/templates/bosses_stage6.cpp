// The three bosses of stage 6 as their scripts read them. 6-1 is a carrier with the body
// under it: the body carries the life, its gun and its turret, and the two weapons that
// turn with it. 6-3 is a body with two guns and a third held back for 60 %. 6-5 is a body
// beside a holder of ten wing segments, siblings under one root, so the wings follow the
// body's moves by their own; the holder goes when the body goes.
#include <string>

#include "bosses/BossPattern_61.h"
#include "bosses/BossPattern_63.h"
#include "bosses/BossPattern_65.h"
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
    {"boss_6_1_carrier", Shape::Rectangle, {5.0f, 0.8f}, rgb(70, 120, 120)},
    {"boss_6_1", Shape::Triangle, {3.2f, 3.2f}, rgb(60, 170, 160)},
    {"boss_6_3", Shape::Rectangle, {3.8f, 2.8f}, rgb(50, 150, 130)},
    {"boss_6_5", Shape::Circle, {3.6f, 3.6f}, rgb(40, 130, 120)},
    {"boss_6_5_wing", Shape::Triangle, {1.0f, 0.9f}, rgb(120, 210, 190)},
};

constexpr EnemyKindDef kBody61 = {
    .path = "Prefab/Boss/Boss61Body", .sprite = "boss_6_1", .radius = 1.5f, .AddHp = 38, .ScoreNember = 11000,
    .CoinNumber = 22, .CoinNumber2 = 7, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 3, .muzzleSpread = 1.0f, .Boss = true, .HitColorOn = true};
constexpr EnemyKindDef kBoss63 = {
    .path = "Prefab/Boss/Boss63", .sprite = "boss_6_3", .radius = 1.7f, .AddHp = 34, .ScoreNember = 12000,
    .CoinNumber = 24, .CoinNumber2 = 8, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 5, .SemiAutoShotTime = 1.7f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 2, .muzzleSpread = 1.2f, .Boss = true, .entryY = 5, .HitColorOn = true};
constexpr EnemyKindDef kBody65 = {
    .path = "Prefab/Boss/Boss65Body", .sprite = "boss_6_5", .radius = 1.6f, .AddHp = 14, .ScoreNember = 18000,
    .CoinNumber = 32, .CoinNumber2 = 10, .CoinNumber3 = 5, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 0.8f, .Boss = true, .HitColorOn = true};

// 6-1: a ring from the start, a sprayer that turns with the body from 60 %.
constexpr TurretDef kRing61 = {1.2f, 0.3f, 0, false, false, true, true, false, false, 0, 0,
                               2.5f, 0.3f, 2.6f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayer61 = {-1.2f, -0.8f, 180, false, true, false, true, false, false, 0, 0,
                                  1, 0.1f, 1.6f, 6, "Prefab/Bullet/EnemyBullet", 2};
// 6-3: an aimed gun and a sniper, a sprayer at 60 %.
constexpr TurretDef kAimed63 = {-1.5f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                2, 0.13f, 2.4f, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kSniper63 = {1.5f, -1.0f, 180, true, true, false, false, true, false, 0, 0,
                                 1.5f, 1.2f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 3};
constexpr TurretDef kSprayer63 = {0, -1.5f, 0, false, true, false, true, false, true, 130, 14,
                                  1, 0.07f, 2.8f, 7, "Prefab/Bullet/EnemySlowBullet", 1};
// 6-5: two aimed guns from the start, a ring at 80 %, a sprayer at 60 %.
constexpr TurretDef kAimedL65 = {-1.2f, -1.1f, 180, true, true, false, true, false, false, 0, 0,
                                 1.5f, 0.13f, 2.4f, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kAimedR65 = {1.2f, -1.1f, 180, true, true, false, true, false, false, 0, 0,
                                 2.2f, 0.13f, 2.4f, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kRing65 = {0, 0.6f, 0, false, false, true, true, false, false, 0, 0,
                               1.5f, 0.3f, 2.8f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayer65 = {0, -1.5f, 0, false, true, false, true, false, true, 140, 14,
                                  1, 0.07f, 2.8f, 7, "Prefab/Bullet/EnemySlowBullet", 1};

void buildBoss61(ObjectBuilder& root) {
  auto& entry = root.add<GameOverMove>();
  entry.Ymove = true;
  entry.YMeter = 4;
  entry.YSpeed = 2;
  root.add<SpriteRenderer>({.sprite = "boss_6_1_carrier", .sortingOrder = kPartOrder - 2});
  auto& s = root.add<BossPattern_61>();
  auto body = root.child("BossOBJ");
  buildEnemy(body, kBody61);
  // The body's own turret: it aims the whole body while Guided.
  auto& t = body.add<EnemyTurret>();
  t.Guided = true;
  t.canShot = true;
  t.SemiAuto = true;
  t.ShotTime = 2.5f;
  t.shotDelay = 0.15f;
  t.SemiAutoShotTime = 2.2f;
  t.BulletShotNum = 3;
  t.bullet = Resources::load("Prefab/Bullet/EnemyFastBullet");
  s.BossOBJ = &body.object();
  s.Weapon1 = &buildTurret(body, "Weapon1", kRing61);
  s.Weapon2 = &buildTurret(body, "Weapon2", kSprayer61, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

void buildBoss63(ObjectBuilder& root) {
  buildEnemy(root, kBoss63);
  auto& s = root.add<BossPattern_63>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kAimed63);
  s.Weapon2 = &buildTurret(root, "Weapon2", kSniper63);
  s.Weapon3 = &buildTurret(root, "Weapon3", kSprayer63, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// A wing segment: its own small life, hit through its box once the script enables it.
// Untagged, it is no target for homing shots and the pilot while it is shielded, nor
// after: the body is the fight.
Object& wing(ObjectBuilder& holder, const std::string& name, float x, float y) {
  auto w = holder.child(name).at(x, y);
  w.add<BoxCollider2D>({.size = {0.9f, 0.8f}, .isTrigger = true});
  w.object().getComponent<BoxCollider2D>()->setEnabled(false);
  Enemy& e = buildPart(w, "boss_6_5_wing", 3, 700);
  e.CoinNumber = 2;
  w.tag("Untagged");
  w.child("ShotPosition").at(0, -0.4f).rotation(180);  // its gun stays off
  return w.object();
}

// The root comes down into the field; the body sits low, as its loop climbs 9 units and
// comes back.
void buildBoss65(ObjectBuilder& root) {
  auto& entry = root.add<GameOverMove>();
  entry.Ymove = true;
  entry.YMeter = -0.5f;
  entry.YSpeed = 3;
  auto body = root.child("Body");
  buildEnemy(body, kBody65);
  auto& s = body.add<BossPattern_65>();
  s.Weapon1 = &buildTurret(body, "Weapon1", kAimedL65);
  s.Weapon2 = &buildTurret(body, "Weapon2", kAimedR65);
  s.Weapon2_2 = &buildTurret(body, "Weapon2_2", kRing65, false);
  s.Weapon3 = &buildTurret(body, "Weapon3", kSprayer65, false);
  auto holder = root.child("Wings");
  Ref<Object>* left[] = {&s.WingL1, &s.WingL2, &s.WingL3, &s.WingL4, &s.WingL5};
  Ref<Object>* right[] = {&s.WingR1, &s.WingR2, &s.WingR3, &s.WingR4, &s.WingR5};
  // Swept back: pair n further out and lower, so its fold by 0.5 × n closes the wing.
  for (int n = 1; n <= 5; ++n) {
    const float x = 1.3f + 0.7f * static_cast<float>(n), y = 0.4f - 0.35f * static_cast<float>(n);
    *left[n - 1] = &wing(holder, "WingL" + std::to_string(n), -x, y);
    *right[n - 1] = &wing(holder, "WingR" + std::to_string(n), x, y);
  }
  s.BossOBJ = &holder.object();
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss61", buildBoss61},
    {"Prefab/Boss/Boss63", buildBoss63},
    {"Prefab/Boss/Boss65", buildBoss65},
};

}  // namespace

std::span<const BossDef> stageSixBosses() { return kBosses; }

void registerStageSixBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
