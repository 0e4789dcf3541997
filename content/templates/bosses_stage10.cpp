// The three bosses of stage 10 as their scripts read them. 10-1 and 10-3 are bodies that
// change their set of guns at 60 %. 10-5 is an assembly on a carrier that flies in: a core
// held shielded behind a main weapon part with two weapon wings and two side guns; the
// main weapon's fall opens the core with its own pair of guns and a gun under it, and the
// core's life is the stage's end. The body that carries the script is neither tagged nor
// hit: its life plays no part, and the field's clear after the core's fall leaves it to
// play its sinking.
#include <string>

#include "bosses/BossPattern_101.h"
#include "bosses/BossPattern_103.h"
#include "bosses/BossPattern_105.h"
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

// Turns tables of numbers into three boss prefabs and registers a builder for each under its
// resource path. A builder puts life and sprites on objects, adds the pattern script, then builds
// the guns and stores references to them in the script's fields, through which the script reaches
// them. Guns built with a trailing false start held back until the script brings them on. Effects
// are loaded by path while a builder runs, so those paths must be defined by then. Looks are
// matched by name, so a sprite string here has to agree with a row of the look table.
constexpr Look kLooks[] = {
    {"boss_10_1", Shape::Rectangle, {3.6f, 2.6f}, rgb(120, 90, 200)},
    {"boss_10_3", Shape::Triangle, {4.0f, 3.2f}, rgb(150, 100, 220)},
    {"boss_10_5_frame", Shape::Rectangle, {9.0f, 2.8f}, rgb(70, 55, 110)},
    {"boss_10_5_core", Shape::Circle, {2.2f, 2.2f}, rgb(230, 120, 255)},
    {"boss_10_5_main", Shape::Rectangle, {3.0f, 1.2f}, rgb(170, 140, 230)},
    {"boss_10_5_wing", Shape::Rectangle, {2.0f, 0.8f}, rgb(120, 100, 180)},
    {"fx_core_glow", Shape::Circle, {3.0f, 3.0f}, rgb(255, 170, 255, 150)},
    {"fx_frame_fire", Shape::Circle, {5.0f, 3.0f}, rgb(255, 120, 200, 170)},
};

// Members not named here keep the defaults of EnemyKindDef. The path is written again in kBosses,
// so a rename has to be made in both places.
constexpr EnemyKindDef kBoss101 = {
    .path = "Prefab/Boss/Boss101", .sprite = "boss_10_1", .radius = 1.6f, .AddHp = 8, .ScoreNember = 20000,
    .CoinNumber = 26, .CoinNumber2 = 9, .CoinNumber3 = 4, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 1.0f, .Boss = true, .entryY = 5, .HitColorOn = true};
// Shares 0.1, 2 and 1.8 with 10-1 but has a BulletShotNum of 5, three muzzles and the slow bullet.
// These values belong to the body's own gun; the turrets below come on top of it.
constexpr EnemyKindDef kBoss103 = {
    .path = "Prefab/Boss/Boss103", .sprite = "boss_10_3", .radius = 1.8f, .AddHp = 9, .ScoreNember = 22000,
    .CoinNumber = 28, .CoinNumber2 = 9, .CoinNumber3 = 4, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 5, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 3, .muzzleSpread = 1.2f, .Boss = true, .entryY = 5, .HitColorOn = true};

// 10-1: two aimed guns and a ring, then two sprayers and a sniper.
constexpr TurretDef kAimed101L = {-1.4f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                  2, 0.13f, 2, 3, "Prefab/Bullet/EnemyBullet", 1};
// Mirror of the left gun: x changes sign and 2.5 stands in place of 2, while the rest is equal. A
// change to one side usually belongs in the other too.
constexpr TurretDef kAimed101R = {1.4f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                  2.5f, 0.13f, 2, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kRing101 = {0, 0.6f, 0, false, false, true, true, false, false, 0, 0,
                                2, 0.3f, 2.6f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
// Sits at the same (1.4, -1.0) as the aimed gun, so the second set fires from where the first one
// did. The 150 and 12 here mirror the 210 and -12 on the left: 150 and 210 lie 30 either side of
// 180, and the second numbers have opposite signs. Change the two sides together or they stop
// matching.
constexpr TurretDef kSprayer101R = {1.4f, -1.0f, 0, false, true, false, true, false, true, 150, 12,
                                    1, 0.08f, 2.4f, 7, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayer101L = {-1.4f, -1.0f, 0, false, true, false, true, false, true, 210, -12,
                                    1.5f, 0.08f, 2.4f, 7, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSniper101 = {0, -1.3f, 180, true, true, false, false, true, false, 0, 0,
                                  1, 1.2f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 3};
// 10-3: a pair of aimed guns, then five: two sprayers, a big gun and two snipers.
constexpr TurretDef kAimed103L = {-1.5f, -1.1f, 180, true, true, false, true, false, false, 0, 0,
                                  2, 0.13f, 2, 4, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kAimed103R = {1.5f, -1.1f, 180, true, true, false, true, false, false, 0, 0,
                                  2.5f, 0.13f, 2, 4, "Prefab/Bullet/EnemyBullet", 2};
// Mirrors its left twin as in 10-1, with 0.07 for 0.08 and 8 for 7.
constexpr TurretDef kSprayer103R = {1.5f, -1.1f, 0, false, true, false, true, false, true, 150, 12,
                                    1, 0.07f, 2.4f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayer103L = {-1.5f, -1.1f, 0, false, true, false, true, false, true, 210, -12,
                                    1.5f, 0.07f, 2.4f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kBig103 = {0, -1.5f, 180, true, true, false, true, false, false, 0, 0,
                               1, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemyBigBullet", 1};
// The snipers stand at x 2.2 and -2.2, just beyond the sprite's half width of 2.0 and apart from
// the sprayers at 1.5 and -1.5.
constexpr TurretDef kSniper103R = {2.2f, 0.2f, 180, true, true, false, false, true, false, 0, 0,
                                   1.2f, 1.4f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 1};
constexpr TurretDef kSniper103L = {-2.2f, 0.2f, 180, true, true, false, false, true, false, 0, 0,
                                   1.8f, 1.4f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 1};

// 10-5, in the frame's own place.
constexpr TurretDef kMain105 = {0, -0.4f, 180, true, true, false, true, false, false, 0, 0,
                                1.5f, 0.12f, 2, 4, "Prefab/Bullet/EnemyBullet", 2};
// Measured from the wing, not from the frame, since the gun is built as the wing's child. The left
// wing is at x -2.4, so this gun ends up at -2.4 - 0.6 = -3.0 in the frame; the right one mirrors
// it at 3.0.
constexpr TurretDef kWingL105 = {-0.6f, 0, 0, false, true, false, true, false, true, 150, 10,
                                 1, 0.08f, 2.4f, 7, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kWingR105 = {0.6f, 0, 0, false, true, false, true, false, true, 210, -10,
                                 1.5f, 0.08f, 2.4f, 7, "Prefab/Bullet/EnemySlowBullet", 1};
// At x -4.0 this is still on the frame, whose half width is 4.5.
constexpr TurretDef kSideL105 = {-4.0f, -0.6f, 180, true, true, false, true, false, false, 0, 0,
                                 2, 0.15f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kSideR105 = {4.0f, -0.6f, 180, true, true, false, true, false, false, 0, 0,
                                 2.5f, 0.15f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
// Lies just under the main weapon part, whose lower edge is at -0.9 - 0.6 = -1.5.
constexpr TurretDef kSecond105 = {0, -1.6f, 0, false, true, true, true, false, false, 0, 0,
                                  1, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
// The last pair flanks the core at its own height of 0.6, just outside the core sprite's radius of
// 1.1.
constexpr TurretDef kLastL105 = {-1.2f, 0.6f, 180, true, true, false, false, true, false, 0, 0,
                                 1, 1.3f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 1};
constexpr TurretDef kLastR105 = {1.2f, 0.6f, 180, true, true, false, false, true, false, 0, 0,
                                 1.6f, 1.3f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 1};

// Three guns start live and three are held back, which gives the script its two sets. The script
// reference is kept while the children are built, and each gun is stored in the field the script
// will read, so a gun left out here leaves that field unset.
void buildBoss101(ObjectBuilder& root) {
  buildEnemy(root, kBoss101);
  auto& s = root.add<BossPattern_101>();
  s.Weapon1ndL = &buildTurret(root, "Weapon1ndL", kAimed101L);
  s.Weapon1ndR = &buildTurret(root, "Weapon1ndR", kAimed101R);
  s.Weapon3 = &buildTurret(root, "Weapon3", kRing101);
  s.Weapon2ndR = &buildTurret(root, "Weapon2ndR", kSprayer101R, false);
  s.Weapon2ndL = &buildTurret(root, "Weapon2ndL", kSprayer101L, false);
  s.Weapon4 = &buildTurret(root, "Weapon4", kSniper101, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// Built like 10-1, but the first set is two guns and the second five. The body is the root itself,
// so its entry comes from entryY and needs no mover.
void buildBoss103(ObjectBuilder& root) {
  buildEnemy(root, kBoss103);
  auto& s = root.add<BossPattern_103>();
  s.Weapon1ndL = &buildTurret(root, "Weapon1ndL", kAimed103L);
  s.Weapon1ndR = &buildTurret(root, "Weapon1ndR", kAimed103R);
  s.Weapon2ndR = &buildTurret(root, "Weapon2ndR", kSprayer103R, false);
  s.Weapon2ndL = &buildTurret(root, "Weapon2ndL", kSprayer103L, false);
  s.Weapon3 = &buildTurret(root, "Weapon3", kBig103, false);
  s.Weapon3R = &buildTurret(root, "Weapon3R", kSniper103R, false);
  s.Weapon3L = &buildTurret(root, "Weapon3L", kSniper103L, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// The carrier flies in; the frame under it holds the script. The main weapon hangs under
// the core, so shots from below meet it first.
void buildBoss105(ObjectBuilder& root) {
  // The mover goes on the root and everything else hangs under it, so the whole assembly travels
  // in as one.
  auto& entry = root.add<GameOverMove>();
  entry.Ymove = true;
  entry.YMeter = 4.5f;
  entry.YSpeed = 2;
  auto frame = root.child("Frame");
  // Its collider stays off and its gun silent: the frame's own life plays no part.
  frame.add<BoxCollider2D>({.size = {9.0f, 2.8f}, .isTrigger = true}).setEnabled(false);
  // Gives the frame its sprite and the Enemy the script sits beside; the tag is set after this so
  // that "Untagged" is the value that stays.
  buildPart(frame, "boss_10_5_frame", 1, 0);
  frame.tag("Untagged");
  // The frame is 2.8 high, so -1.4 is its lower edge.
  frame.child("ShotPosition").at(0, -1.4f).rotation(180);
  auto& s = frame.add<BossPattern_105>();

  auto core = frame.child("LastBoss").at(0, 0.6f);
  // A square of side 2 about the core's centre. In the frame it spans y from -0.4 to 1.6, and its
  // lower edge is covered by the main weapon part.
  core.add<PolygonCollider2D>(
      {.points = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}, .isTrigger = true});
  // The core has no EnemyKindDef, so the boss flag and the coin counts that 10-1 and 10-3 take
  // from their tables are set by hand below.
  Enemy& life = buildPart(core, "boss_10_5_core", 6, 30000);
  life.Boss = true;
  life.CoinNumber = 32;
  life.CoinNumber2 = 10;
  life.CoinNumber3 = 5;
  // The Spaceship is used without a check, so this has to come after buildPart and the core must
  // carry one by then.
  core.object().getComponent<Spaceship>()->Big_explosion = Resources::load("Prefab/Effect/BigExplosion");
  core.child("ShotPosition").at(0, -1.0f).rotation(180);  // its gun stays off; its weapons fire
  s.LastBoss = &core.object();
  // Placed on the core's own spot but as a child of the frame, and left inactive until the script
  // wants it. The 3.0 circle shows as a rim round the 2.2 core.
  auto glow = frame.child("LastBossEff").at(0, 0.6f, -0.5f).active(false);
  glow.add<SpriteRenderer>({.sprite = "fx_core_glow", .sortingOrder = kPartOrder + 1});
  s.LastBossEff = &glow.object();
  s.LastWeaponL = &buildTurret(frame, "LastWeaponL", kLastL105, false);
  s.LastWeaponR = &buildTurret(frame, "LastWeaponR", kLastR105, false);

  // Spans y from -1.5 to -0.3 and x from -1.5 to 1.5, so it overlaps the core's lower edge at -0.4
  // and is wider than its square. Moving or narrowing it would open a way to the core from
  // straight below.
  s.mainWeapon1nd = &buildGunPart(frame, "mainWeapon1nd", {0, -0.9f}, "boss_10_5_main", {3.0f, 1.2f}, 4, kMain105);
  // Both wings share one parent, so the script can deal with the pair through a single reference.
  auto wings = frame.child("mainWeaponWing");
  // Each wing is 2.0 wide about x 2.4 or -2.4, so its inner edge at 1.4 tucks 0.1 behind the main
  // weapon's edge at 1.5. The lower sorting order hides that overlap.
  for (float side : {-1.0f, 1.0f}) {
    auto w = wings.child(side < 0 ? "WingL" : "WingR").at(2.4f * side, -0.2f);
    w.add<SpriteRenderer>({.sprite = "boss_10_5_wing", .sortingOrder = kPartOrder - 1});
    buildTurret(w, "Gun", side < 0 ? kWingL105 : kWingR105);
  }
  s.mainWeaponWing = &wings.object();
  s.Weapon1ndL = &buildTurret(frame, "Weapon1ndL", kSideL105);
  s.Weapon1ndR = &buildTurret(frame, "Weapon1ndR", kSideR105);
  s.Weapon2nd = &buildTurret(frame, "Weapon2nd", kSecond105, false);

  // Drawn one order above the core's glow, and inactive until it is needed.
  auto fire = frame.child("DestroyEff").at(0, 0, -1).active(false);
  fire.add<SpriteRenderer>({.sprite = "fx_frame_fire", .sortingOrder = kPartOrder + 2});
  s.DestroyEff = &fire.object();
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
  s.ExplosionEff = Resources::load("Prefab/Effect/Explosion");
  s.BigExplosionEff = Resources::load("Prefab/Effect/BigExplosion");
  // The script sits on the frame, so it needs this reference to reach the carrier above it.
  s.BossMovingOBJ = &root.object();
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss101", buildBoss101},
    {"Prefab/Boss/Boss103", buildBoss103},
    {"Prefab/Boss/Boss105", buildBoss105},
};

}  // namespace

// The span points into a table with static storage, so it stays valid after the call.
std::span<const BossDef> stageTenBosses() { return kBosses; }

// Walks the same table that stageTenBosses hands out, so a new row is both listed and defined.
void registerStageTenBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
