// The two bosses of stage 4 as their scripts read them. 4-3 is a body with two guns and
// a third held back; 4-5 is a wide gun platform on a carrier that flies in. Its parts are
// fought side by side: a first pair under the middle, four pods at each end, each pod a
// holder with the part inside that the script waits on, then the main gun, whose life
// is the boss's, with two gatlings and a last missile launcher.
#include <string>

#include "bosses/BossPattern_43.h"
#include "bosses/BossPattern_45.h"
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
    {"boss_4_3", Shape::Triangle, {3.8f, 3.2f}, rgb(90, 150, 90)},
    {"boss_4_5_deck", Shape::Rectangle, {14.0f, 3.2f}, rgb(80, 100, 80)},
    {"boss_4_5_gun", Shape::Circle, {2.0f, 2.0f}, rgb(200, 220, 80)},
    {"boss_4_5_pod", Shape::Rectangle, {1.2f, 1.1f}, rgb(120, 160, 90)},
    {"boss_4_5_pair", Shape::Rectangle, {1.4f, 1.0f}, rgb(150, 170, 100)},
    {"fx_deck_fire", Shape::Circle, {4.0f, 3.0f}, rgb(255, 130, 50, 170)},
};

constexpr EnemyKindDef kBoss43 = {
    .path = "Prefab/Boss/Boss43", .sprite = "boss_4_3", .radius = 1.6f, .AddHp = 40, .ScoreNember = 8000,
    .CoinNumber = 20, .CoinNumber2 = 7, .CoinNumber3 = 3, .canShot = true, .semiAuto = true, .shotDelay = 0.1f,
    .ShotTime = 2, .BulletShotNum = 4, .SemiAutoShotTime = 1.8f, .bullet = "Prefab/Bullet/EnemyBullet",
    .muzzles = 2, .muzzleSpread = 1.0f, .Boss = true, .entryY = 5, .HitColorOn = true};

// 4-3: an aimed burst gun and a sprayer from the start, a ring gun at 80 %. Their bursts
// grow by two volleys at 60 %.
constexpr TurretDef kAimed43 = {-1.4f, -1.0f, 180, true, true, false, true, false, false, 0, 0,
                                2.5f, 0.15f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kSprayer43 = {1.4f, -1.0f, 0, false, true, false, true, false, true, 140, 12,
                                  2, 0.08f, 2.4f, 7, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kRing43 = {0, 0.8f, 0, false, false, true, true, false, false, 0, 0,
                               1, 0.3f, 2.6f, 2, "Prefab/Bullet/EnemyBullet", 1};

// 4-5, in the deck's own frame.
constexpr TurretDef kPairGun45 = {0, -0.5f, 180, true, true, false, true, false, false, 0, 0,
                                  2, 0.15f, 2, 3, "Prefab/Bullet/EnemyBullet", 1};
constexpr TurretDef kSniper45 = {0, -0.5f, 180, true, true, false, false, true, false, 0, 0,
                                 1, 1.4f, 2, 0, "Prefab/Bullet/EnemyFastBullet", 1};
constexpr TurretDef kGatling45L = {-1.9f, -1.3f, 0, false, true, false, true, false, true, 150, 10,
                                   1, 0.07f, 2.4f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kGatling45R = {1.9f, -1.3f, 0, false, true, false, true, false, true, 210, -10,
                                   1.5f, 0.07f, 2.4f, 8, "Prefab/Bullet/EnemySlowBullet", 1};
constexpr TurretDef kLastMissile45 = {0, 1.3f, 180, true, true, false, true, false, false, 0, 0,
                                      1, 0.35f, 2.5f, 2, "Prefab/Missile/EnemyMissile", 2};

void buildBoss43(ObjectBuilder& root) {
  buildEnemy(root, kBoss43);
  auto& s = root.add<BossPattern_43>();
  s.Weapon1 = &buildTurret(root, "Weapon1", kAimed43);
  s.Weapon2 = &buildTurret(root, "Weapon2", kSprayer43);
  s.Weapon3 = &buildTurret(root, "Weapon3", kRing43, false);
  s.NexGunEff = Resources::load("Prefab/Effect/BigExplosion");
}

// A pod: a holder switched on by the script, with the part it waits on inside.
struct Pod {
  Ref<Object> holder, part;
};
Pod pod(ObjectBuilder& deck, const std::string& name, glm::vec2 at, bool missile) {
  auto holder = deck.child(name).at(at.x, at.y).active(false);
  Object& part = missile ? buildMissilePod(holder, name + "Obj", {0, 0}, 2.5f)
                         : buildGunPart(holder, name + "Obj", {0, 0}, "boss_4_5_pod", {1.2f, 1.1f}, 2.5f, kSniper45);
  return {&holder.object(), &part};
}

// The carrier flies in; the deck under it holds the script and every part. The deck's
// side moves bring each end's pods to the middle of the field.
void buildBoss45(ObjectBuilder& root) {
  auto& entry = root.add<GameOverMove>();
  entry.Ymove = true;
  entry.YMeter = 4;
  entry.YSpeed = 2;
  auto deck = root.child("Deck");
  deck.add<SpriteRenderer>({.sprite = "boss_4_5_deck", .sortingOrder = kPartOrder - 2});
  auto& s = deck.add<BossPattern_45>();

  s.MainWeapon1L1 = &buildGunPart(deck, "MainWeapon1L1", {-1.6f, -1.2f}, "boss_4_5_pair", {1.4f, 1.0f}, 4, kPairGun45);
  s.MainWeapon1L2 = &buildGunPart(deck, "MainWeapon1L2", {1.6f, -1.2f}, "boss_4_5_pair", {1.4f, 1.0f}, 4, kPairGun45);
  struct PodSlot {
    Ref<Object>*holder, *part;
    const char* name;
    glm::vec2 at;
    bool missile;
  };
  const PodSlot pods[] = {
      {&s.SniperL, &s.SniperLObj, "SniperL", {-4.6f, -1.0f}, false},
      {&s.SniperL2, &s.SniperL2Obj, "SniperL2", {-6.2f, -1.0f}, false},
      {&s.Missile1L, &s.Missile1LObj, "Missile1L", {-4.6f, 0.8f}, true},
      {&s.Missile2L, &s.Missile2LObj, "Missile2L", {-6.2f, 0.8f}, true},
      {&s.SniperR, &s.SniperRObj, "SniperR", {4.6f, -1.0f}, false},
      {&s.SniperR2, &s.SniperR2Obj, "SniperR2", {6.2f, -1.0f}, false},
      {&s.Missile1R, &s.Missile1RObj, "Missile1R", {4.6f, 0.8f}, true},
      {&s.Missile2R, &s.Missile2RObj, "Missile2R", {6.2f, 0.8f}, true},
  };
  for (const PodSlot& p : pods) {
    const Pod made = pod(deck, p.name, p.at, p.missile);
    *p.holder = made.holder;
    *p.part = made.part;
  }

  // The main gun carries the boss's life: its death is the stage's end.
  auto holder = deck.child("MainGun").at(0, 0.2f).active(false);
  auto gun = holder.child("MainGunObj");
  gun.add<PolygonCollider2D>(
      {.points = {{-0.9f, -0.9f}, {0.9f, -0.9f}, {0.9f, 0.9f}, {-0.9f, 0.9f}}, .isTrigger = true});
  Enemy& main = buildPart(gun, "boss_4_5_gun", 14, 14000);
  main.Boss = true;
  main.CoinNumber = 28;
  main.CoinNumber2 = 9;
  main.CoinNumber3 = 4;
  main.SemiAuto = true;
  main.ShotTime = 1.5f;
  main.SemiAutoShotTime = 2;
  auto& mainGun = *gun.object().getComponent<Spaceship>();
  mainGun.canShot = true;
  mainGun.shotDelay = 0.15f;
  mainGun.BulletShotNum = 4;
  mainGun.bullet = Resources::load("Prefab/Bullet/EnemyBigBullet");
  mainGun.Big_explosion = Resources::load("Prefab/Effect/BigExplosion");
  gun.child("ShotPosition").at(-0.4f, -0.9f).rotation(180);
  gun.child("ShotPosition1").at(0.4f, -0.9f).rotation(180);
  s.MainGun = &holder.object();
  s.MainGunObj = &gun.object();
  s.MainCanon1 = &holder.object();
  s.Gat = &buildTurret(deck, "Gat", kGatling45L, false);
  s.Gat2 = &buildTurret(deck, "Gat2", kGatling45R, false);
  s.LastMissile = &buildTurret(deck, "LastMissile", kLastMissile45, false);

  auto fire = deck.child("DestroyEff").at(0, 0, -1).active(false);
  fire.add<SpriteRenderer>({.sprite = "fx_deck_fire", .sortingOrder = kPartOrder + 2});
  s.DestroyEff = &fire.object();
  s.ExplosionEff = Resources::load("Prefab/Effect/Explosion");
  s.BigExplosionEff = Resources::load("Prefab/Effect/BigExplosion");
  s.WeaponOnEff = Resources::load("Prefab/Effect/HitEffect");
  s.ParentsOBJ = &root.object();
}

constexpr BossDef kBosses[] = {
    {"Prefab/Boss/Boss43", buildBoss43},
    {"Prefab/Boss/Boss45", buildBoss45},
};

}  // namespace

std::span<const BossDef> stageFourBosses() { return kBosses; }

void registerStageFourBosses() {
  defineLooks(kLooks);
  for (const BossDef& b : kBosses) Resources::define(b.path, b.build);
}

}  // namespace zv::content
