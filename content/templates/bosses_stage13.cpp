// The three bosses of the last stage as their scripts read them. 13-1 fires two guns and
// a missile rack to the end and adds a sprayer at half life. 13-3 rides a mover of its own
// and sways from 70 %, adding a ring at 40 %. 13-5, the game's last boss, walks on six
// legs: its main gun fires throughout, its two first guns make way for three at half life.
#include <string>

#include "bosses/BossPattern_131.h"
#include "bosses/BossPattern_133.h"
#include "bosses/BossPattern_135.h"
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

// Builds and registers the prefabs of three bosses from tables of looks, body values and guns. Two
// of them are their own root and one is a child of a mover, but the flow is the same: make the
// body, add the pattern script, then hand the script a reference to each gun, leg or mover it
// drives. Guns built with a trailing false wait for the script, while the others are live from the
// start. The leg table is read in order, and that order becomes the index in the script's list.
constexpr Look kLooks[] = {
    {"boss_13_1", Shape::Circle, {3.6f, 3.6f}, rgb(130, 150, 160)},
    {"boss_13_3", Shape::Triangle, {4.2f, 3.4f}, rgb(110, 140, 150)},
    {"boss_13_5", Shape::Circle, {4.6f, 4.0f}, rgb(90, 110, 120)},
    {"boss_13_5_leg", Shape::Rectangle, {2.4f, 0.5f}, rgb(150, 170, 180)},
};

// The body has a gun of its own here, so it fires alongside the turrets built onto it.
constexpr EnemyKindDef kBoss131 = {
    .path = "Prefab/Boss/Boss131", .sprite = "boss_13_1", .radius = 1.7f, .AddHp = 6.5f, .ScoreNember = 30000,
    .CoinNumber = 40, .CoinNumber2 = 13, .CoinNumber3 = 6, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 3, .SemiAutoShotTime = 2.2f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 1.1f, .Boss = true, .entryY = 5, .HitColorOn = true};
// Has no entryY, unlike the two other bodies here, because its mover does the bringing in.
constexpr EnemyKindDef kBoss133 = {
    .path = "Prefab/Boss/Boss133", .sprite = "boss_13_3", .radius = 1.8f, .AddHp = 7, .ScoreNember = 32000,
    .CoinNumber = 42, .CoinNumber2 = 14, .CoinNumber3 = 6, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 2.8f, .bullet = "Prefab/Bullet/EnemySlowBullet",
    .muzzles = 2, .muzzleSpread = 1.3f, .Boss = true, .HitColorOn = true};
// Sets no shot values, so the fire of this boss is described by its turrets.
constexpr EnemyKindDef kBoss135 = {
    .path = "Prefab/Boss/Boss135", .sprite = "boss_13_5", .radius = 2.1f, .AddHp = 8, .ScoreNember = 50000,
    .CoinNumber = 60, .CoinNumber2 = 20, .CoinNumber3 = 8, .bullet = "Prefab/Bullet/EnemyBullet", .Boss = true,
    .entryY = 4.5f, .HitColorOn = true};

// 13-1.
constexpr TurretDef kLeft131 = {-1.5f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                1.5f, 0.12f, 2, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kRight131 = {1.5f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                 2, 0.12f, 2, 3, "Prefab/Bullet/EnemyBullet", 2};
// A missile rack is an ordinary turret with a missile prefab in the bullet's place, so it needs no
// type of its own.
constexpr TurretDef kMissile131 = {0, 1.2f, 180, true, true, false, true, false, false, 0, 0,
                                   3, 0.4f, 4.5f, 2, "Prefab/Missile/EnemyMissile", 2};
// Has no twin on the other side: it sits on the centre line at x 0, below the guns at y -1.0.
constexpr TurretDef kSprayer131 = {0, -1.4f, 0, false, true, false, true, false, true, 130, 12,
                                   1, 0.07f, 2.2f, 10, "Prefab/Bullet/EnemySlowBullet", 1};
// 13-3: a sniper either side and a sprayer from the start, a ring at 40 %.
constexpr TurretDef kSniperL133 = {-1.6f, -1.0f, 180, true, true, false, false, true, false, 0, 0,
                                   1.5f, 1.5f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 3};
constexpr TurretDef kSniperR133 = {1.6f, -1.0f, 180, true, true, false, false, true, false, 0, 0,
                                   2.2f, 1.5f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 3};
// Live from the start, though its name in the script, Weapon1_2, was given to a held back gun in
// 12-1 and 12-5.
constexpr TurretDef kSprayer133 = {0, -1.4f, 0, false, true, false, true, false, true, 120, 12,
                                   1, 0.08f, 3.0f, 6, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kRing133 = {0, 0.5f, 0, false, false, true, true, false, false, 0, 0,
                                2, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemyBullet", 1};
// 13-5.
constexpr TurretDef kMain135 = {0, -1.6f, 180, true, true, false, false, true, false, 0, 0,
                                2, 1.3f, 2, 0, "Prefab/Bullet/EnemyBigBullet", 3};
constexpr TurretDef kLeft135 = {-1.8f, -1.1f, 180, true, true, false, true, false, false, 0, 0,
                                1.5f, 0.12f, 2.6f, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kRight135 = {1.8f, -1.1f, 180, true, true, false, true, false, false, 0, 0,
                                 2, 0.12f, 2.6f, 3, "Prefab/Bullet/EnemyBullet", 2};
// The left sprayer has 150 and 12 and the right one 210 and -12, the other way round from the body
// sprayers of 10-1, 10-3 and 11-1. Copying a pair from those bosses would swap the sides.
constexpr TurretDef kSprayerL135 = {-1.6f, -0.8f, 0, false, true, false, true, false, true, 150, 12,
                                    1.5f, 0.1f, 3.6f, 6, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayerR135 = {1.6f, -0.8f, 0, false, true, false, true, false, true, 210, -12,
                                    2, 0.1f, 3.6f, 6, "Prefab/Bullet/EnemySlowBullet", 1};
// Uses the plain EnemyBullet, as the ring of 13-3 does, where the rings of the earlier stages use
// the slow one.
constexpr TurretDef kRing135 = {0, 0.6f, 0, false, false, true, true, false, false, 0, 0,
                                2, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemyBullet", 1};

// Nothing is swapped out here by the build: three guns are live and the sprayer is the one held
// back.
void buildBoss131(ObjectBuilder& root) {
  buildEnemy(root, kBoss131);
  auto& s = root.add<BossPattern_131>();
  s.Weapon1ndL = &buildTurret(root, "Weapon1ndL", kLeft131);
  s.Weapon1ndR = &buildTurret(root, "Weapon1ndR", kRight131);
  s.Weapon1nd_Missile = &buildTurret(root, "Weapon1nd_Missile", kMissile131);
  s.Weapon2nd = &buildTurret(root, "Weapon2nd", kSprayer131, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// The mover comes down into the field and sways nothing itself: the body on it does.
void buildBoss133(ObjectBuilder& root) {
  // Uses the mover's Y, distance and speed, as stage 12 does, and not the Ymove, YMeter and YSpeed
  // of the carriers in 10-5 and 11-5. The two sets of fields are not interchangeable names for one
  // setting.
  auto& entry = root.add<GameOverMove>();
  entry.Y = true;
  entry.distance = -8;
  entry.speed = 4;
  auto body = root.child("Body");
  buildEnemy(body, kBoss133);
  auto& s = body.add<BossPattern_133>();
  // The script is on the child, so the mover has to be handed to it.
  s.BossMainMoveObj = &root.object();
  s.Weapon1ndL = &buildTurret(body, "Weapon1ndL", kSniperL133);
  s.Weapon1ndR = &buildTurret(body, "Weapon1ndR", kSniperR133);
  s.Weapon1_2 = &buildTurret(body, "Weapon1_2", kSprayer133);
  s.Weapon2nd = &buildTurret(body, "Weapon2nd", kRing133, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// Each leg turns about its hip, so the sprite sits out along it; the left legs reach left.
struct LegDef {
  // The hip's place on the body, and the turn of the leg about it in degrees.
  float x, y, angle;
};
// Runs counterclockwise from the upper left: three left legs going down, then three right legs
// going up. Rows 0 and 3 are opposite each other through the centre, with x and y negated and the
// same angle of 20, since the right leg already extends the other way.
constexpr LegDef kLegs135[] = {{-1.4f, 0.9f, 20}, {-1.6f, 0, 0},  {-1.4f, -0.9f, -20},
                               {1.4f, -0.9f, 20}, {1.6f, 0, 0},   {1.4f, 0.9f, -20}};

// The legs are made before the guns, but the two do not depend on each other; both need the script
// to have been added first.
void buildBoss135(ObjectBuilder& root) {
  buildEnemy(root, kBoss135);
  auto& s = root.add<BossPattern_135>();
  // Bound by the table's own size, so a new row makes a new leg. Names count from 0 here, so row 2
  // is "BossLeg2".
  for (size_t i = 0; i < std::size(kLegs135); ++i) {
    const LegDef& d = kLegs135[i];
    // The hip holds the rotation and the sprite is its child. The sprite is 2.4 long and set 1.1
    // out, so it runs from 0.1 behind the hip to 2.3 beyond it and swings about that end.
    auto hip = root.child("BossLeg" + std::to_string(i)).at(d.x, d.y).rotation(d.angle);
    hip.child("Leg").at(d.x < 0 ? -1.1f : 1.1f, 0)
        .add<SpriteRenderer>({.sprite = "boss_13_5_leg", .sortingOrder = kPartOrder - 1});
    // The script gets the hip and not the sprite; turning the sprite would spin the leg about its
    // own middle.
    s.BossLeg.push_back(&hip.object());
  }
  s.Weapon1_Main = &buildTurret(root, "Weapon1_Main", kMain135);
  s.Weapon1ndL = &buildTurret(root, "Weapon1ndL", kLeft135);
  s.Weapon1ndR = &buildTurret(root, "Weapon1ndR", kRight135);
  // These three are held back together, against the two first guns and the main gun above that are
  // live.
  s.Weapon2ndR = &buildTurret(root, "Weapon2ndR", kSprayerR135, false);
  s.Weapon2ndL = &buildTurret(root, "Weapon2ndL", kSprayerL135, false);
  s.Weapon2nd = &buildTurret(root, "Weapon2nd", kRing135, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss131", buildBoss131},
    {"Prefab/Boss/Boss133", buildBoss133},
    {"Prefab/Boss/Boss135", buildBoss135},
};

}  // namespace

// The table outlives the call, so the span does not dangle.
std::span<const BossDef> stageThirteenBosses() { return kBosses; }

// Hands over the builder functions themselves, so a builder's own loads belong to its run and not
// to this loop.
void registerStageThirteenBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
