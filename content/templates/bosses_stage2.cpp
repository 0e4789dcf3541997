// The five bosses of stage 2 as their scripts read them, one in every sub-stage. Each
// body comes down from above the field and holds; the weapons its script switches on
// start inactive, the ones it only switches off start active. 2-1 is a carrier that
// flies in with its core, whose life the script watches.
#include <string>

#include "bosses/BossPattern_21.h"
#include "bosses/BossPattern_22.h"
#include "bosses/BossPattern_23.h"
#include "bosses/BossPattern_24.h"
#include "bosses/BossPattern_25.h"
#include "content/BossParts.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "engine/Scene.h"
#include "engine/render/Renderers.h"
#include "play/GameOverMove.h"

namespace zv::content {

namespace {

// Turns stage 2's boss tables into prefab builders. registerStageTwoBosses defines the looks
// first, then hands Resources one builder for each boss path; stageTwoBosses exposes the same
// list. A builder makes the body from an EnemyKindDef, adds that sub-stage's script, builds
// turrets from TurretDefs and stores their addresses in the script's fields. Bodies and looks are
// joined only by the sprite string, so a key changed here must change in the kind or renderer that
// names it, and the compiler won't catch a mismatch.
constexpr Look kLooks[] = {
    {"boss_2_1_frame", Shape::Rectangle, {4.6f, 1.0f}, rgb(90, 110, 150)},
    {"boss_2_1", Shape::Circle, {2.2f, 2.2f}, rgb(70, 130, 210)},
    {"boss_2_2", Shape::Triangle, {3.4f, 2.8f}, rgb(60, 150, 190)},
    {"boss_2_3", Shape::Rectangle, {3.2f, 2.6f}, rgb(80, 170, 220)},
    {"boss_2_4", Shape::Triangle, {3.6f, 2.8f}, rgb(110, 140, 230)},
    {"boss_2_5", Shape::Circle, {4.4f, 4.4f}, rgb(40, 90, 170)},
};

// The bodies; a life multiple of the stage's life base, which is already about twice
// stage 1's.
constexpr EnemyKindDef kCore21 = {
    .path = "Prefab/Boss/Boss21Core", .sprite = "boss_2_1", .radius = 1.1f, .AddHp = 30, .ScoreNember = 3500,
    .CoinNumber = 15, .CoinNumber2 = 5, .CoinNumber3 = 2, .canShot = true, .semiAuto = true, .shotDelay = 0.12f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.6f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 0.7f, .Boss = true, .HitColorOn = true};
// Designated initializers must keep the order in which EnemyKindDef declares its fields, and a
// field left out takes its default. This is the only stage 2 body that sets the three sway fields.
// It also sets entryY, which kCore21 omits because a carrier brings that core in.
constexpr EnemyKindDef kBoss22 = {
    .path = "Prefab/Boss/Boss22", .sprite = "boss_2_2", .radius = 1.5f, .AddHp = 36, .ScoreNember = 4000,
    .CoinNumber = 16, .CoinNumber2 = 5, .CoinNumber3 = 2, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2.5f, .BulletShotNum = 5, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 2, .muzzleSpread = 1.0f, .swayMeter = 2.5f, .swaySpeed = 2.5f, .swayDelay = 2.5f, .Boss = true,
    .entryY = 5, .HitColorOn = true};
// entryY is 2.5 here against 5 for 2-2 and 2-4, so the entry needs its own check when the body's
// size changes.
constexpr EnemyKindDef kBoss23 = {
    .path = "Prefab/Boss/Boss23", .sprite = "boss_2_3", .radius = 1.4f, .AddHp = 40, .ScoreNember = 4500,
    .CoinNumber = 17, .CoinNumber2 = 6, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.12f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.6f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 3, .muzzleSpread = 1.0f, .Boss = true, .entryY = 2.5f, .HitColorOn = true};
constexpr EnemyKindDef kBoss24 = {
    .path = "Prefab/Boss/Boss24", .sprite = "boss_2_4", .radius = 1.5f, .AddHp = 44, .ScoreNember = 5000,
    .CoinNumber = 18, .CoinNumber2 = 6, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 5, .SemiAutoShotTime = 1.6f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 2, .muzzleSpread = 1.1f, .Boss = true, .entryY = 5, .HitColorOn = true};
constexpr EnemyKindDef kBoss25 = {
    .path = "Prefab/Boss/Boss25", .sprite = "boss_2_5", .radius = 2.0f, .AddHp = 50, .ScoreNember = 9000,
    .CoinNumber = 25, .CoinNumber2 = 8, .CoinNumber3 = 4, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 6, .SemiAutoShotTime = 1.5f, .bullet = "Prefab/Bullet/EnemyBigBullet",
    .muzzles = 4, .muzzleSpread = 1.3f, .Boss = true, .entryY = 3.5f, .HitColorOn = true};

// The guns: aimed bursts, rotating sprayers, rings and flashing snipers.
constexpr TurretDef kSprayer21 = {0, -0.9f, 0, false, true, false, true, false, true, 140, 10,
                                  2, 0.08f, 2.2f, 9, "Prefab/Bullet/EnemySlowBullet", 1};
// TurretDef values are positional: swapping two neighbouring flags or numbers still compiles and
// gives a different gun. Of the six flags, an aimed gun sets the first, second and fourth.
constexpr TurretDef kAimed22 = {-1.3f, -0.7f, 180, true, true, false, true, false, false, 0, 0,
                                3, 0.15f, 2, 3, "Prefab/Bullet/EnemyBullet", 1};
// A ring in this table sets only the third flag; the aiming and burst guns leave that one false.
constexpr TurretDef kRing22 = {1.3f, -0.4f, 0, false, false, true, false, false, false, 0, 0,
                               2, 0.3f, 2.5f, 2, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kAimed23 = {-1.2f, -0.9f, 180, true, true, false, true, false, false, 0, 0,
                                1.5f, 0.12f, 1.8f, 4, "Prefab/Bullet/EnemyBullet", 2};
// Sprayers set the second, fourth and sixth flags, and only they fill the two numbers after the
// flags, here 120 and 15. The other guns keep both at 0.
constexpr TurretDef kSprayer23 = {1.2f, -0.9f, 0, false, true, false, true, false, true, 120, 15,
                                  3, 0.08f, 2.5f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
// The sniper swaps the burst guns' fourth flag for the fifth, and its number just before the
// bullet path is 0. Changing a gun between the two kinds means changing the flags and that number
// together.
constexpr TurretDef kSniper24 = {0, -1.2f, 180, true, true, false, false, true, false, 0, 0,
                                 2, 1.4f, 2, 0, "Prefab/Bullet/EnemyBullet", 3};
constexpr TurretDef kRing24 = {0, 0.5f, 0, false, false, true, false, false, false, 0, 0,
                               3, 0.3f, 2.5f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kAimed25 = {-1.6f, -1.2f, 180, true, true, false, true, false, false, 0, 0,
                                2, 0.12f, 1.8f, 4, "Prefab/Bullet/EnemyBullet", 2};
// Mirrors kAimed25 across the body's centre line. At (1.6, -1.2) each gun lies 2.0 from the
// centre, equal to kBoss25's radius, so a smaller body would leave them hanging outside it.
constexpr TurretDef kSprayer25 = {1.6f, -1.2f, 0, false, true, false, true, false, true, 110, 14,
                                  1, 0.07f, 2.2f, 10, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kRing25 = {0, 1.0f, 0, false, false, true, false, false, false, 0, 0,
                               1, 0.3f, 2.2f, 3, "Prefab/Bullet/EnemyBigBullet", 1};

// The carrier of 2-1 flies in to its height; its core's life drives the script.
void buildBoss21(ObjectBuilder& root) {
  // The root is only the carrier: the Enemy is built on the Core child, so the script sits on the
  // root and needs the explicit pointer to the core. The frame's order is one below kPartOrder to
  // keep it behind parts drawn at that order.
  root.add<SpriteRenderer>({.sprite = "boss_2_1_frame", .sortingOrder = kPartOrder - 1});
  auto& entry = root.add<GameOverMove>();
  entry.Ymove = true;
  entry.YMeter = 5;
  entry.YSpeed = 2;
  auto core = root.child("Core");
  buildEnemy(core, kCore21);
  auto& s = root.add<BossPattern_21>();
  s.enemy = &core.object();
  s.Weapon1 = &buildTurret(root, "Weapon1", kSprayer21, false);
}

void buildBoss22(ObjectBuilder& root) {
  buildEnemy(root, kBoss22);
  auto& s = root.add<BossPattern_22>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kAimed22);
  s.Weapon2 = &buildTurret(root, "Weapon2", kRing22, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// Its next-gun effect is its own explosion, which the script takes when it starts.
void buildBoss23(ObjectBuilder& root) {
  // The start states are the reverse of 2-2: the aimed gun waits and the sprayer is active at
  // once.
  buildEnemy(root, kBoss23);
  auto& s = root.add<BossPattern_23>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kAimed23, false);
  s.Weapon2 = &buildTurret(root, "Weapon2", kSprayer23);
}

// The slots array holds addresses of the script's own Enemy1 and Enemy2 fields, so the helper can
// reach them directly. The count is passed separately and must match the array: a third escort
// needs both a new entry and a 3.
void buildBoss24(ObjectBuilder& root) {
  buildEnemy(root, kBoss24);
  auto& s = root.add<BossPattern_24>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kSniper24, false);
  s.Weapon2 = &buildTurret(root, "Weapon2", kRing24);
  Ref<Object>* const slots[] = {&s.Enemy1, &s.Enemy2};
  buildEscorts(root, slots, 2);
}

void buildBoss25(ObjectBuilder& root) {
  buildEnemy(root, kBoss25);
  auto& s = root.add<BossPattern_25>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kAimed25);
  s.Weapon2 = &buildTurret(root, "Weapon2", kSprayer25, false);
  s.Weapon3 = &buildTurret(root, "Weapon3", kRing25, false);
}

// These paths are the keys the prefabs are registered under. The .path inside a kind isn't read
// here, so renaming one there doesn't rename the prefab; 2-1 shows the two differing, with Boss21
// here and Boss21Core in its kind.
constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss21", buildBoss21}, {"Prefab/Boss/Boss22", buildBoss22}, {"Prefab/Boss/Boss23", buildBoss23},
    {"Prefab/Boss/Boss24", buildBoss24}, {"Prefab/Boss/Boss25", buildBoss25},
};

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run and
// copies nothing. Index 0 is 2-1 and index 4 is 2-5.
std::span<const BossDef> stageTwoBosses() { return kBosses; }

// Looks go in before the builders, so this stage's sprite keys exist before any builder registered
// here can be used. Builders are passed as function pointers, and the Resources::load calls inside
// them run only when a builder is called.
void registerStageTwoBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
