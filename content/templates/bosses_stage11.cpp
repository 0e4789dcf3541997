// The two bosses of stage 11 as their scripts read them. 11-1 is a core that a halo and
// six parts in an arc under it keep shielded; its body is six pieces that burst at its
// death. 11-5 spins on a carrier that flies in, its page weapons turning with it.
#include <string>

#include "bosses/BossPattern_111.h"
#include "bosses/BossPattern_115.h"
#include "content/BossParts.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "enemies/Enemy.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderers.h"
#include "play/GameOverMove.h"

namespace zv::content {

namespace {

// Builds and registers the prefabs of two bosses, one made of a core with separate gun parts and
// one that turns under a carrier. Each builder creates the body, adds its pattern script, and then
// fills the script's references with the objects it makes, so the script works on children it did
// not create. Guns built with a trailing false begin held back. Positions come from tables that
// run in step with the script's numbered fields, so the order and length of those tables matter.
constexpr Look kLooks[] = {
    {"boss_11_1", Shape::Circle, {2.6f, 2.6f}, rgb(230, 200, 90)},
    {"boss_11_1_halo", Shape::Circle, {4.2f, 4.2f}, rgb(255, 240, 160, 90)},
    {"boss_11_1_part", Shape::Rectangle, {1.0f, 0.9f}, rgb(200, 170, 70)},
    {"boss_11_1_piece", Shape::Triangle, {1.2f, 1.0f}, rgb(170, 140, 60)},
    {"boss_11_5", Shape::Rectangle, {3.6f, 3.6f}, rgb(240, 170, 60)},
};

// AddHp covers the core alone; the six parts get their own value of 1.0 where they are built.
constexpr EnemyKindDef kCore111 = {
    .path = "Prefab/Boss/Boss111", .sprite = "boss_11_1", .radius = 1.3f, .AddHp = 5, .ScoreNember = 24000,
    .CoinNumber = 28, .CoinNumber2 = 9, .CoinNumber3 = 4, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2.5f, .BulletShotNum = 4, .SemiAutoShotTime = 2, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 0.8f, .Boss = true, .entryY = 5.5f, .HitColorOn = true};
// No entryY is given, since the carrier brings this body in, and no shot settings either: its fire
// comes from the turrets on it.
constexpr EnemyKindDef kBoss115 = {
    .path = "Prefab/Boss/Boss115", .sprite = "boss_11_5", .radius = 1.7f, .AddHp = 10, .ScoreNember = 36000,
    .CoinNumber = 34, .CoinNumber2 = 11, .CoinNumber3 = 5, .bullet = "Prefab/Bullet/EnemyBullet", .Boss = true,
    .HitColorOn = true};

// 11-1: two aimed guns and a ring while the parts live, then a sprayer and a big gun.
constexpr TurretDef kAimed111L = {-1.2f, -0.9f, 180, true, true, false, true, false, false, 0, 0,
                                  2, 0.13f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kAimed111R = {1.2f, -0.9f, 180, true, true, false, true, false, false, 0, 0,
                                  2.6f, 0.13f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
// Stands above the core's centre, clear of the aimed pair at y -0.9.
constexpr TurretDef kRing111 = {0, 1.0f, 0, false, false, true, true, false, false, 0, 0,
                                2, 0.3f, 2.6f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayer111R = {1.2f, -0.9f, 0, false, true, false, true, false, true, 150, 12,
                                    1, 0.07f, 2.2f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayer111L = {-1.2f, -0.9f, 0, false, true, false, true, false, true, 210, -12,
                                    1.5f, 0.07f, 2.2f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kBig111 = {0, -1.3f, 180, true, true, false, true, false, false, 0, 0,
                               1, 0.3f, 2.2f, 3, "Prefab/Bullet/EnemyBigBullet", 1};
// One definition serves all six parts, so a change here changes six guns at once.
constexpr TurretDef kPartGun111 = {0, -0.4f, 180, true, true, false, true, false, false, 0, 0,
                                   2, 0.15f, 2.6f, 2, "Prefab/Bullet/EnemyBullet", 1};
// The six parts in an arc under the core, where shots from below reach them first.
constexpr glm::vec2 kParts111[] = {{-3.0f, -0.6f}, {-1.9f, -1.7f}, {-0.65f, -2.3f},
                                   {0.65f, -2.3f}, {1.9f, -1.7f},  {3.0f, -0.6f}};
// Clockwise from the upper left, all close to the core's rim of 1.3: the corner pieces are at the
// root of 1.0 + 0.64, about 1.28. There must be at least as many entries as Boss2Body has slots,
// because the loop below is bound by that array and not by this one.
constexpr glm::vec2 kPieces111[] = {{-1.0f, 0.8f}, {1.0f, 0.8f}, {1.3f, 0}, {1.0f, -0.8f}, {-1.0f, -0.8f}, {-1.3f, 0}};

// 11-5, turning with the body: a ring and two sprayers, a sniper pair at 70 %, two big
// guns at 40 %.
constexpr TurretDef kRing115 = {0, 0, 0, false, true, true, true, false, false, 0, 0,
                                1.5f, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
// With 0 as up and angles running counterclockwise, the guns off the centre face straight out: 180
// at the bottom, 0 at the top, 270 on the right, 90 on the left, 315 at the upper right. As the
// body turns, those directions sweep round with it.
constexpr TurretDef kSprayer115A = {0, -1.6f, 180, false, true, false, true, false, false, 0, 0,
                                    1, 0.1f, 1.8f, 5, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kSprayer115B = {0, 1.6f, 0, false, true, false, true, false, false, 0, 0,
                                    2, 0.1f, 1.8f, 5, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kSniper115 = {1.6f, 0, 270, true, true, false, false, true, false, 0, 0,
                                  1, 1.1f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 2};
constexpr TurretDef kBig115A = {-1.6f, 0, 90, false, true, false, true, false, false, 0, 0,
                                1, 0.25f, 2, 3, "Prefab/Bullet/EnemyBigBullet", 1};
constexpr TurretDef kBig115B = {1.6f, 1.6f, 315, false, true, false, true, false, false, 0, 0,
                                1.5f, 0.25f, 2, 3, "Prefab/Bullet/EnemyBigBullet", 1};

// The core is the root and carries the script, while halo, parts, guns and body pieces are its
// children and move with it.
void buildBoss111(ObjectBuilder& root) {
  buildEnemy(root, kCore111);
  auto& s = root.add<BossPattern_111>();
  // Begins inactive, so it shows once something switches it on. It is 4.2 across against the
  // core's 2.6 and is drawn one order lower, which leaves it visible as a ring.
  auto halo = root.child("Boss2").at(0, 0, 0.5f).active(false);
  halo.add<SpriteRenderer>({.sprite = "boss_11_1_halo", .sortingOrder = kPartOrder - 1});
  s.Boss2 = &halo.object();
  // The script has six separate fields instead of an array, so their addresses are gathered here
  // to let one loop fill them.
  Ref<Object>* parts[] = {&s.Boss2_1, &s.Boss2_2, &s.Boss2_3, &s.Boss2_4, &s.Boss2_5, &s.Boss2_6};
  // Index 0 gives the object "Boss2_1" at (-3.0, -0.6), stored in the field of the same name;
  // index 5 gives "Boss2_6" at (3.0, -0.6). The 6 has to agree with both arrays.
  for (int i = 0; i < 6; ++i)
    *parts[i] = &buildGunPart(root, "Boss2_" + std::to_string(i + 1), kParts111[i], "boss_11_1_part", {1.0f, 0.9f},
                              1.0f, kPartGun111);
  s.Weapon1ndL = &buildTurret(root, "Weapon1ndL", kAimed111L);
  s.Weapon1ndR = &buildTurret(root, "Weapon1ndR", kAimed111R);
  s.Weapon3 = &buildTurret(root, "Weapon3", kRing111);
  // Held back, as the big gun is too; the pair and the ring above are live from the start.
  s.Weapon2ndR = &buildTurret(root, "Weapon2ndR", kSprayer111R, false);
  // Never switched on by the script: it stays held back for the whole fight.
  s.Weapon2ndL = &buildTurret(root, "Weapon2ndL", kSprayer111L, false);
  s.Weapon4 = &buildTurret(root, "Weapon4", kBig111, false);
  // Plain sprites with no life of their own, kept in the script's array so that it can find them
  // at the core's death.
  for (size_t i = 0; i < s.Boss2Body.size(); ++i) {
    auto piece = root.child("Body" + std::to_string(i + 1)).at(kPieces111[i].x, kPieces111[i].y, 0.2f);
    piece.add<SpriteRenderer>({.sprite = "boss_11_1_piece", .sortingOrder = kPartOrder - 1});
    s.Boss2Body[i] = &piece.object();
  }
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
  s.DestroyEff = Resources::load("Prefab/Effect/Explosion");
}

// The carrier flies in and holds; the body spins under it.
void buildBoss115(ObjectBuilder& root) {
  // The entry belongs to the root and the spin to the child, so turning the body does not turn the
  // carrier.
  auto& entry = root.add<GameOverMove>();
  entry.Ymove = true;
  entry.YMeter = 5;
  entry.YSpeed = 2;
  auto body = root.child("Body");
  buildEnemy(body, kBoss115);
  auto& s = body.add<BossPattern_115>();
  // The turrets are children of the body, not of the root; built on the root they would stay still
  // while it spins. The first three are live at once and the later pages are held back.
  s.Page1Weapon1 = &buildTurret(body, "Page1Weapon1", kRing115);
  s.Page1Weapon2 = &buildTurret(body, "Page1Weapon2", kSprayer115A);
  s.Page1Weapon2_1 = &buildTurret(body, "Page1Weapon2_1", kSprayer115B);
  s.Page2Weapon1 = &buildTurret(body, "Page2Weapon1", kSniper115, false);
  s.Page3Weapon1 = &buildTurret(body, "Page3Weapon1", kBig115A, false);
  s.Page3Weapon1_1 = &buildTurret(body, "Page3Weapon1_1", kBig115B, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
  // Lets the script on the body reach the carrier, and with it the whole boss.
  s.obj_BossAll = &root.object();
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss111", buildBoss111},
    {"Prefab/Boss/Boss115", buildBoss115},
};

}  // namespace

// Refers to static storage, so callers may keep the span.
std::span<const BossDef> stageElevenBosses() { return kBosses; }

// The paths defined here are the ones the span lists, as both come from kBosses.
void registerStageElevenBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
