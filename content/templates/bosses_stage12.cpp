// The two bosses of stage 12 as their scripts read them, each a body on a mover of its own
// that brings it down into the field. 12-1 fires two guns, trades the right one for a
// second at 70 % and adds a third at 40 %. 12-5 carries a main gun, a missile rack and
// four folded wings; the wings slide out at 70 % and their guns come on pair by pair.
#include <string>

#include "bosses/BossPattern_121.h"
#include "bosses/BossPattern_125.h"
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

constexpr Look kLooks[] = {
    {"boss_12_1", Shape::Triangle, {4.0f, 3.2f}, rgb(200, 170, 110)},
    {"boss_12_5", Shape::Rectangle, {4.4f, 3.0f}, rgb(170, 140, 90)},
    {"boss_12_5_wing", Shape::Rectangle, {2.2f, 0.8f}, rgb(210, 180, 120)},
};

constexpr EnemyKindDef kBoss121 = {
    .path = "Prefab/Boss/Boss121", .sprite = "boss_12_1", .radius = 1.7f, .AddHp = 8, .ScoreNember = 24000,
    .CoinNumber = 36, .CoinNumber2 = 12, .CoinNumber3 = 5, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 2.4f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 1.1f, .Boss = true, .HitColorOn = true};
constexpr EnemyKindDef kBoss125 = {
    .path = "Prefab/Boss/Boss125", .sprite = "boss_12_5", .radius = 2.0f, .AddHp = 8, .ScoreNember = 34000,
    .CoinNumber = 48, .CoinNumber2 = 16, .CoinNumber3 = 7, .bullet = "Prefab/Bullet/EnemyBullet", .Boss = true,
    .HitColorOn = true};

// 12-1: aimed guns either side, a ring in the middle at 70 %, a sprayer at 40 %.
constexpr TurretDef kLeft121 = {-1.5f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                1.5f, 0.12f, 2, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kRight121 = {1.5f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                 2, 0.12f, 2, 3, "Prefab/Bullet/EnemyBullet", 2};
constexpr TurretDef kRing121 = {0, 0.4f, 0, false, false, true, true, false, false, 0, 0,
                                2, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayer121 = {0, -1.4f, 0, false, true, false, true, false, true, 130, 12,
                                   1, 0.07f, 2.8f, 7, "Prefab/Bullet/EnemySlowBullet", 1};

// 12-5: the main gun and the missile rack fire from the start with the two first guns; the
// sprayer under the nose is on from the start too; the ring joins at 70 %.
constexpr TurretDef kMain125 = {0, -1.4f, 180, true, true, false, false, true, false, 0, 0,
                                2, 1.4f, 2, 0, "Prefab/Bullet/EnemyBigBullet", 3};
constexpr TurretDef kMissile125 = {0, 1.2f, 180, true, true, false, true, false, false, 0, 0,
                                   3, 0.4f, 4.5f, 2, "Prefab/Missile/EnemyMissile", 2};
constexpr TurretDef kLeft125 = {-1.7f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                1.5f, 0.12f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kRight125 = {1.7f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                 2, 0.12f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kRing125 = {0, 0.4f, 0, false, false, true, true, false, false, 0, 0,
                                2, 0.3f, 2.6f, 2, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kSprayer125 = {0, -0.6f, 0, false, true, false, true, false, true, 140, 10,
                                   2.5f, 0.1f, 3.4f, 6, "Prefab/Bullet/EnemySlowBullet", 1};
// A wing gun sits at the wing's outer end and aims at the plane.
constexpr TurretDef kWingGun125 = {-0.9f, 0, 0, true, true, false, true, false, false, 0, 0,
                                   2.5f, 0.15f, 3.4f, 2, "Prefab/Bullet/EnemyBullet", 1};

// The mover comes down into the field; the body on it holds the life and the script.
ObjectBuilder moverAndBody(ObjectBuilder& root) {
  auto& entry = root.add<GameOverMove>();
  entry.Y = true;
  entry.distance = -8;
  entry.speed = 4;
  return root.child("Body");
}

void buildBoss121(ObjectBuilder& root) {
  auto body = moverAndBody(root);
  buildEnemy(body, kBoss121);
  auto& s = body.add<BossPattern_121>();
  s.BossMainMoveObj = &root.object();
  s.Weapon1ndL = &buildTurret(body, "Weapon1ndL", kLeft121);
  s.Weapon1ndR = &buildTurret(body, "Weapon1ndR", kRight121);
  s.Weapon1_2 = &buildTurret(body, "Weapon1_2", kRing121, false);
  s.Weapon2nd = &buildTurret(body, "Weapon2nd", kSprayer121, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// A wing folded under the body. The right wings are turned half round, so the same moves
// along their own axes take them the other way: up, then out to the right.
Object& wing(ObjectBuilder& body, const std::string& name, glm::vec2 at, bool right, Ref<Object>& gun) {
  auto w = body.child(name).at(at.x, at.y).rotation(right ? 180 : 0);
  w.add<SpriteRenderer>({.sprite = "boss_12_5_wing", .sortingOrder = kPartOrder - 1});
  gun = &buildTurret(w, name == "WingL" || name == "WingR" ? "WingWeapon" : "WingWeapon2", kWingGun125, false);
  return w.object();
}

void buildBoss125(ObjectBuilder& root) {
  auto body = moverAndBody(root);
  buildEnemy(body, kBoss125);
  auto& s = body.add<BossPattern_125>();
  s.BossMainMoveObj = &root.object();
  s.WingL = &wing(body, "WingL", {-0.6f, -1.2f}, false, s.WingWeaponL);
  s.WingR = &wing(body, "WingR", {0.6f, -1.2f}, true, s.WingWeaponR);
  s.WingL2 = &wing(body, "WingL2", {-0.6f, 0.6f}, false, s.WingWeaponL2);
  s.WingR2 = &wing(body, "WingR2", {0.6f, 0.6f}, true, s.WingWeaponR2);
  s.Weapon1_Main = &buildTurret(body, "Weapon1_Main", kMain125);
  s.Weapon1_Missile = &buildTurret(body, "Weapon1_Missile", kMissile125);
  s.Weapon1ndL = &buildTurret(body, "Weapon1ndL", kLeft125);
  s.Weapon1ndR = &buildTurret(body, "Weapon1ndR", kRight125);
  s.Weapon1_2 = &buildTurret(body, "Weapon1_2", kRing125, false);
  s.Weapon2nd = &buildTurret(body, "Weapon2nd", kSprayer125);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
  s.WeaponOnEff = Resources::load("Prefab/Effect/HitEffect");
  s.ExplosionEff = Resources::load("Prefab/Effect/Explosion");
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss121", buildBoss121},
    {"Prefab/Boss/Boss125", buildBoss125},
};

}  // namespace

std::span<const BossDef> stageTwelveBosses() { return kBosses; }

void registerStageTwelveBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
