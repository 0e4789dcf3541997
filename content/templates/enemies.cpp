// The enemy kinds of the stages and their rewards: stage 1's four kinds of ship and two of
// each later stage's own, the coins, the five random items, the floating score and the
// coin symbol. Enemies are built into their wave
// templates from the table below, and each kind is also kept as a template of its own
// ("Prefab/Enemy/<kind>") for spawners and tests.
#include <string>
#include <vector>

#include "content/BossParts.h"
#include "content/Content.h"
#include "content/Looks.h"
#include "content/EnemyKinds.h"
#include "content/Ui.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemySetActive.h"
#include "enemies/EnemyShots.h"
#include "enemies/ItemDrop.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

constexpr int kEnemyOrder = 6, kItemOrder = 7;

constexpr Look kLooks[] = {
    {"enemy_flyer", Shape::Circle, {0.8f, 0.8f}, rgb(220, 70, 70)},
    {"enemy_swayer", Shape::Triangle, {0.9f, 0.9f}, rgb(230, 150, 60)},
    {"enemy_burster", Shape::Rectangle, {1.0f, 0.8f}, rgb(200, 80, 200)},
    {"enemy_heavy", Shape::Rectangle, {1.8f, 1.2f}, rgb(120, 120, 200)},
    {"boss_1_1", Shape::Triangle, {3.2f, 2.6f}, rgb(200, 40, 40)},
    {"boss_1_3", Shape::Rectangle, {3.6f, 2.4f}, rgb(170, 60, 160)},
    {"boss_1_5", Shape::Circle, {4.2f, 4.2f}, rgb(150, 30, 30)},
    {"coin", Shape::Circle, {0.3f, 0.3f}, rgb(255, 215, 0)},
    {"coin_silver", Shape::Circle, {0.36f, 0.36f}, rgb(220, 220, 230)},
    {"coin_big", Shape::Circle, {0.45f, 0.45f}, rgb(255, 180, 40)},
    {"item_coin", Shape::Rectangle, {0.6f, 0.6f}, rgb(255, 200, 0)},
    {"item_medal", Shape::Triangle, {0.6f, 0.6f}, rgb(80, 220, 120)},
    {"item_supermedal", Shape::Triangle, {0.8f, 0.8f}, rgb(60, 255, 200)},
    {"coin_symbol", Shape::Circle, {0.4f, 0.4f}, rgb(255, 230, 80)},
    {"ground_low", Shape::Rectangle, {12.0f, 22.0f}, rgb(30, 60, 70)},
    {"enemy_slider", Shape::Triangle, {0.9f, 0.7f}, rgb(150, 220, 250)},
    {"enemy_gunboat", Shape::Rectangle, {1.4f, 1.0f}, rgb(90, 130, 170)},
    {"enemy_lancer", Shape::Triangle, {0.6f, 1.1f}, rgb(230, 190, 110)},
    {"enemy_hoverer", Shape::Circle, {1.1f, 1.1f}, rgb(200, 140, 60)},
    {"enemy_missile_carrier", Shape::Rectangle, {1.5f, 1.1f}, rgb(60, 120, 60)},
    {"enemy_sweeper", Shape::Circle, {1.0f, 1.0f}, rgb(130, 180, 70)},
    {"enemy_ring_gunner", Shape::Circle, {1.3f, 1.3f}, rgb(230, 90, 30)},
    {"enemy_beamer", Shape::Rectangle, {1.2f, 1.3f}, rgb(160, 40, 30)},
    {"enemy_turret", Shape::Rectangle, {0.45f, 0.6f}, rgb(60, 60, 70)},
    {"enemy_beam_charge", Shape::Circle, {0.6f, 0.6f}, rgb(255, 140, 90)},
    // The beam's glow across its width, laid along the line: as wide as the beam.
    {"enemy_beam", Shape::Rectangle, {0.5f, 0.5f}, rgb(255, 150, 80)},
};

// The guns the later kinds carry on top (TurretDef: place, turn, then the turret's fields).
// The gunboat's aims at the plane and fires short bursts.
constexpr TurretDef kGunboatGun = {0, 0.1f, 180, true, true, false, true, false, false, 0, 0,
                                   1.5f, 0.15f, 2.2f, 3, "Prefab/Bullet/EnemyBullet", 1};
// The sweeper's turns a fan of slow shots from side to side.
constexpr TurretDef kSweeperGun = {0, 0, 0, false, true, false, true, false, true, 135, 18,
                                   1.5f, 0.09f, 2.6f, 6, "Prefab/Bullet/EnemySlowBullet", 1};
// The ring gunner's throws two rings of eight.
constexpr TurretDef kRingGun = {0, 0, 0, false, false, true, false, false, false, 0, 0,
                                1.2f, 0.3f, 2.4f, 2, "Prefab/Bullet/EnemyBullet", 1};

// Each kind's look, body and the fields of its shot component and Enemy.
constexpr EnemyKindDef kKinds[] = {
    // A straight flyer: no gun, quick, the coin fodder.
    {.path = "Prefab/Enemy/Flyer", .sprite = "enemy_flyer", .radius = 0.4f, .AddHp = 1, .ScoreNember = 50,
     .CoinNumber = 0, .speed = 2.4f},
    // A swaying shooter: single shots while it weaves.
    {.path = "Prefab/Enemy/Swayer", .sprite = "enemy_swayer", .radius = 0.45f, .AddHp = 1.5f, .ScoreNember = 80,
     .CoinNumber = 1, .speed = 1.6f, .canShot = true, .shotDelay = 2.2f, .ShotTime = 1.2f,
     .bullet = "Prefab/Bullet/EnemyBullet", .swayMeter = 1.5f, .swaySpeed = 1.2f},
    // A burst shooter: three slowing shots, then a rest.
    {.path = "Prefab/Enemy/Burster", .sprite = "enemy_burster", .radius = 0.5f, .AddHp = 2, .ScoreNember = 120,
     .CoinNumber = 2, .speed = 1.3f, .canShot = true, .semiAuto = true, .shotDelay = 0.15f, .ShotTime = 1.5f,
     .BulletShotNum = 3, .SemiAutoShotTime = 2.5f, .bullet = "Prefab/Bullet/EnemySlowBullet", .ItemDropcheck = true},
    // A heavy one with two guns: slow, tough, rich.
    {.path = "Prefab/Enemy/Heavy", .sprite = "enemy_heavy", .radius = 0.8f, .AddHp = 5, .ScoreNember = 300,
     .CoinNumber = 3, .CoinNumber2 = 1, .speed = 0.9f, .canShot = true, .shotDelay = 1.4f, .ShotTime = 1.0f,
     .bullet = "Prefab/Bullet/EnemyBigBullet", .muzzles = 2, .muzzleSpread = 0.6f, .ItemDropcheck = true,
     .HitColorOn = true},

    // Stage 2, the ice coast. A slider: glides across the field once on its way down,
    // firing pairs of fast shots.
    {.path = "Prefab/Enemy/Slider", .sprite = "enemy_slider", .radius = 0.45f, .AddHp = 1.3f, .ScoreNember = 90,
     .CoinNumber = 1, .speed = 1.7f, .canShot = true, .shotDelay = 1.8f, .ShotTime = 0.8f,
     .bullet = "Prefab/Bullet/EnemyFastBullet", .muzzles = 2, .muzzleSpread = 0.3f, .slideMeter = 3.5f,
     .slideTime = 1.6f, .slideDelay = 1.0f},
    // A gunboat: a slow hull with a gun on top that aims at the plane.
    {.path = "Prefab/Enemy/Gunboat", .sprite = "enemy_gunboat", .radius = 0.6f, .AddHp = 3, .ScoreNember = 200,
     .CoinNumber = 3, .speed = 1.0f, .ItemDropcheck = true, .HitColorOn = true, .turret = &kGunboatGun},

    // Stage 3, the desert. A lancer: turns its nose (its up axis) to the plane as it comes
    // and charges along that line, quick and unarmed: its drift runs up its axis.
    {.path = "Prefab/Enemy/Lancer", .sprite = "enemy_lancer", .radius = 0.4f, .AddHp = 0.8f, .ScoreNember = 100,
     .CoinNumber = 1, .speed = -3.2f, .aimOnce = true},
    // A hoverer: drops in and overshoots to hold high in the field with slow bursts, then
    // drifts on.
    {.path = "Prefab/Enemy/Hoverer", .sprite = "enemy_hoverer", .radius = 0.55f, .AddHp = 2.5f, .ScoreNember = 160,
     .CoinNumber = 3, .speed = 0.8f, .canShot = true, .semiAuto = true, .shotDelay = 0.2f, .ShotTime = 1.6f,
     .BulletShotNum = 3, .SemiAutoShotTime = 2.2f, .bullet = "Prefab/Bullet/EnemySlowBullet", .muzzles = 3,
     .muzzleSpread = 0.4f, .ItemDropcheck = true, .dropTo = 4.5f, .dropTime = 0.8f, .dropBounce = true},

    // Stage 4, the forest. A missile carrier: slow, firing pairs of missiles that steer
    // after the plane for a while.
    {.path = "Prefab/Enemy/MissileCarrier", .sprite = "enemy_missile_carrier", .radius = 0.65f, .AddHp = 3.5f,
     .ScoreNember = 240, .CoinNumber = 4, .speed = 0.9f, .canShot = true, .semiAuto = true, .shotDelay = 0.35f,
     .ShotTime = 1.4f, .BulletShotNum = 2, .SemiAutoShotTime = 3.2f, .bullet = "Prefab/Missile/EnemyMissile",
     .muzzles = 2, .muzzleSpread = 0.5f, .ItemDropcheck = true, .HitColorOn = true},
    // A sweeper: drops in to mid-field and sweeps a fan of slow shots from side to side.
    {.path = "Prefab/Enemy/Sweeper", .sprite = "enemy_sweeper", .radius = 0.5f, .AddHp = 2.2f, .ScoreNember = 170,
     .CoinNumber = 3, .speed = 1.1f, .dropTo = 5, .dropTime = 1.5f, .turret = &kSweeperGun},

    // Stage 5, the volcano. A ring gunner: throws rings of shots all round as it sinks.
    {.path = "Prefab/Enemy/RingGunner", .sprite = "enemy_ring_gunner", .radius = 0.65f, .AddHp = 3, .ScoreNember = 220,
     .CoinNumber = 3, .speed = 1.0f, .ItemDropcheck = true, .HitColorOn = true, .turret = &kRingGun},
    // A beamer: comes down to the upper field, charges and fires a beam straight down, and
    // drifts on.
    {.path = "Prefab/Enemy/Beamer", .sprite = "enemy_beamer", .radius = 0.6f, .AddHp = 3.2f, .ScoreNember = 260,
     .CoinNumber = 4, .speed = 0.7f, .ItemDropcheck = true, .HitColorOn = true, .dropTo = 5.5f, .dropTime = 2,
     .beamAfter = 1.5f},
};

// A dropped thing: look, trigger, a body so the zones and the plane see it, the drift.
void buildDrop(ObjectBuilder& root, const char* sprite, int layer, float radius) {
  root.tag("Items").layer(layer);
  root.add<SpriteRenderer>({.sprite = sprite, .sortingOrder = kItemOrder});
  root.add<CircleCollider2D>({.radius = radius, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  root.add<ItemDrop>();
}

struct DropDef {
  const char* path;
  const char* sprite;
  int layer;
  float radius;
};

// The manager's coin templates 0 to 2 and its item templates 0 to 4: the big coin (capped
// per stage play), the medal, the super medal, a big coin of plain coins and a second
// super medal that the endless mode never draws.
constexpr DropDef kCoins[kCoinTemplates] = {
    {"Prefab/Item/Coin", "coin", kLayerCoin, 0.25f},
    {"Prefab/Item/Coin2", "coin_silver", kLayerCoin2, 0.28f},
    {"Prefab/Item/Coin3", "coin_big", kLayerCoin3, 0.32f},
};
constexpr DropDef kItems[kItemCount] = {
    {"Prefab/Item/ItemCoin", "item_coin", kLayerItemCoin, 0.35f},
    {"Prefab/Item/Medal", "item_medal", kLayerPowerUP, 0.35f},
    {"Prefab/Item/SuperMedal", "item_supermedal", kLayerSuperPowerUp, 0.4f},
    {"Prefab/Item/CoinBag", "coin_big", kLayerCoin3, 0.35f},
    {"Prefab/Item/SuperMedal2", "item_supermedal", kLayerSuperPowerUp, 0.4f},
};

}  // namespace

std::vector<std::reference_wrapper<const EnemyKindDef>> enemyKinds() {
  std::vector<std::reference_wrapper<const EnemyKindDef>> out;
  for (auto table : {std::span<const EnemyKindDef>(kKinds), stageEightKinds(), stageNineKinds()})
    for (const EnemyKindDef& k : table) out.emplace_back(k);
  return out;
}

namespace {
std::vector<const StageKindDef*>& stageKindList() {
  static std::vector<const StageKindDef*> list;
  return list;
}
const StageKindDef* stageKind(std::string_view path) {
  for (const StageKindDef* k : stageKindList())
    if (k->kind.path == path) return k;
  return nullptr;
}
}  // namespace

const EnemyKindDef& enemyKind(std::string_view path) {
  for (auto table : {std::span<const EnemyKindDef>(kKinds), stageEightKinds(), stageNineKinds()})
    for (const EnemyKindDef& k : table)
      if (k.path == path) return k;
  if (const StageKindDef* k = stageKind(path)) return k->kind;
  return kKinds[0];
}

void defineStageKinds(std::span<const StageKindDef> kinds) {
  for (const StageKindDef& k : kinds) {
    // Registering twice (a second content registration) keeps one row per path.
    if (!stageKind(k.kind.path)) stageKindList().push_back(&k);
    Resources::define(k.kind.path, [&k](ObjectBuilder& root) {
      Enemy& e = buildEnemy(root, k.kind);
      if (k.moves) k.moves(e);
    });
  }
}

std::span<const StageKindDef* const> stageKinds() { return stageKindList(); }

Enemy& buildKind(ObjectBuilder& root, std::string_view path) {
  if (const StageKindDef* k = stageKind(path)) {
    Enemy& e = buildEnemy(root, k->kind);
    if (k->moves) k->moves(e);
    return e;
  }
  return buildEnemy(root, enemyKind(path));
}

Enemy& buildEnemy(ObjectBuilder& root, const EnemyKindDef& k) {
  root.tag("Enemy").layer(kLayerEnemy);
  root.add<SpriteRenderer>({.sprite = k.sprite, .sortingOrder = kEnemyOrder});
  if (k.Boss) {
    // The boss's own collider is the one its death switches off.
    const float r = k.radius;
    root.add<PolygonCollider2D>({.points = {{-r, -r * 0.6f}, {r, -r * 0.6f}, {r * 0.6f, r}, {-r * 0.6f, r}},
                                 .isTrigger = true});
  } else {
    root.add<CircleCollider2D>({.radius = k.radius, .isTrigger = true});
  }
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  root.add<AudioSource>({.clip = {"sfx_enemy_shot", 0.1f}, .volume = 0.4f, .playOnAwake = false});

  auto& ss = root.add<Spaceship>();
  ss.speed = k.speed;
  ss.canShot = k.canShot;
  ss.shotDelay = k.shotDelay;
  ss.BulletShotNum = k.BulletShotNum;
  if (k.bullet) ss.bullet = Resources::load(k.bullet);
  ss.explosion = Resources::load("Prefab/Effect/Explosion");
  ss.Big_explosion = Resources::load("Prefab/Effect/BigExplosion");
  ss.hiteffect = Resources::load("Prefab/Effect/HitEffect");
  ss.Mhiteffect = Resources::load("Prefab/Effect/MHitEffect");

  // Muzzles side by side, turned to fire down the screen.
  static constexpr const char* kMuzzles[] = {"ShotPosition", "ShotPosition1", "ShotPosition2", "ShotPosition3"};
  const int muzzles = k.muzzles < 1 ? 1 : (k.muzzles > 4 ? 4 : k.muzzles);
  for (int i = 0; i < muzzles; ++i) {
    const float x = muzzles == 1 ? 0 : k.muzzleSpread * (2.0f * static_cast<float>(i) / (muzzles - 1) - 1);
    root.child(kMuzzles[i]).at(x, -k.radius).rotation(180);
  }

  auto& e = root.add<Enemy>();
  e.Boss = k.Boss;
  e.AddHp = k.AddHp;
  e.ScoreNember = k.ScoreNember;
  e.CoinNumber = k.CoinNumber;
  e.CoinNumber2 = k.CoinNumber2;
  e.CoinNumber3 = k.CoinNumber3;
  e.SemiAuto = k.semiAuto;
  e.ShotTime = k.ShotTime;
  e.SemiAutoShotTime = k.SemiAutoShotTime;
  e.ItemDropcheck = k.ItemDropcheck;
  e.HitColorOn = k.HitColorOn;
  e.texture = {"default"};
  if (k.swayMeter > 0) {
    e.XLoofmove = true;
    e.XLoofMeter = k.swayMeter;
    e.XLoofSpeed = k.swaySpeed;
    e.XLoofDelayTime = k.swayDelay;
  }
  if (k.slideMeter != 0) {
    e.Xmove = true;
    e.XMeter = k.slideMeter;
    e.XSpeed = k.slideTime;
    e.XDelayTime = k.slideDelay;
  }
  if (k.dropTime > 0) {
    e.Ymove = true;
    e.YMeter = k.dropTo;
    e.YSpeed = k.dropTime;
    e.YDelayTime = k.dropDelay;
    e.YBounce = k.dropBounce;
  }
  e.OneGuided = k.aimOnce;
  if (k.turret) buildTurret(root, "Gun", *k.turret);
  if (k.beamAfter > 0) {
    auto beam = root.child("TargetLaser").at(0, -k.radius);
    beam.add<LineRenderer>(
        {.startWidth = 0.5f,
         .endWidth = 0.5f,
         .startColor = rgb(255, 120, 60),
         .endColor = rgb(255, 200, 120),
         .sprite = "enemy_beam"});
    beam.add<AudioSource>({.clip = {"sfx_enemy_laser", 0.2f}, .volume = 0.4f, .playOnAwake = false});
    auto glow = beam.child("LaserCharge");
    glow.add<SpriteRenderer>({.sprite = "enemy_beam_charge", .sortingOrder = kEnemyOrder + 1});
    auto& laser = beam.add<LaserScript_Enemy>();
    laser.LaserON = true;
    laser.StartShotTime = k.beamAfter;
    laser.LaserShootime = 1.5f;
    laser.LaserDelayTimer = 3;
    laser.LaserCharge = &glow.object();
    laser.LaserPower = 1;
    laser.LaserHit = Resources::load("Prefab/Effect/HitEffect");
    laser.LaserStartSize = 0.5f;
  }
  if (k.entryY != 0) {
    // Bosses come down from above the field and hold there.
    e.Ymove = true;
    e.YMeter = k.entryY;
    e.YSpeed = 2;
  }
  if (k.more) k.more(root, e);
  return e;
}

void registerEnemyTemplates() {
  defineLooks(kLooks);
  for (const EnemyKindDef& k : enemyKinds())
    Resources::define(k.path, [&k](ObjectBuilder& root) { buildEnemy(root, k); });
  for (const DropDef& d : kCoins)
    Resources::define(d.path, [&d](ObjectBuilder& root) { buildDrop(root, d.sprite, d.layer, d.radius); });
  for (const DropDef& d : kItems)
    Resources::define(d.path, [&d](ObjectBuilder& root) { buildDrop(root, d.sprite, d.layer, d.radius); });
  // The coin item's label: " +100" under the coin buff.
  Resources::define("Prefab/Item/ItemCoinText", [](ObjectBuilder& root) {
    auto label = root.child("GetCoinNumText");
    auto& t = label.add<Text>({.text = " +50", .fontSize = 40, .color = rgb(255, 230, 80)});
    root.add<ItemCoinBuff>().GetCoinNumText = &t;
  });
  Resources::define("Prefab/Item/CoinSymbol", [](ObjectBuilder& root) {
    root.add<SpriteRenderer>({.sprite = "coin_symbol", .sortingOrder = kItemOrder + 1});
    root.add<ItemCoinMoving>();
  });
  // The floating score: the kill writes its text on the template, each copy rises and fades.
  Resources::define("Prefab/ScoreCanvas", [](ObjectBuilder& root) {
    auto label = root.child("ScoreText");
    auto& t = label.add<Text>({.text = "+0", .fontSize = 36, .color = Color::white(),
                               .alignment = TextAnchor::MiddleCenter, .raycastTarget = false});
    root.add<EnemyScore>().ScoreText = &t;
  });
  // The background of the low-quality graphics option: one still strip.
  Resources::define("Prefab/Level/LowQuality", [](ObjectBuilder& root) {
    root.add<SpriteRenderer>({.sprite = "ground_low", .sortingOrder = -100});
  });
}

void fillEnemyRewards(GameMnger& gm) {
  gm.coins.clear();
  for (const DropDef& d : kCoins) gm.coins.emplace_back(Resources::load(d.path));
  gm.Items.clear();
  for (const DropDef& d : kItems) gm.Items.emplace_back(Resources::load(d.path));
  gm.MhitEffect = Resources::load("Prefab/Effect/MHitEffect");
  gm.Boss_explosion = Resources::load("Prefab/Effect/BossExplosion");  // the finale's last blast
  gm.Score_Canvas = Resources::load("Prefab/ScoreCanvas");
  if (Object* score = gm.Score_Canvas.get())
    if (Transform* label = score->transform().find("ScoreText")) gm.ScoreText = label->gameObject().getComponent<Text>();
  gm.LowQualityLevel = Resources::load("Prefab/Level/LowQuality");
  // The boss panel's attack and defence bars, which the stage controller fills.
  if (Object* panel = gm.UIBoss.get()) {
    ObjectBuilder p(*panel);
    auto attack = rect(p, "BossAttackSlider", {kCenter, {0, -60}, {600, 40}});
    slider(attack, 0, 100, 0);
    gm.BossAttackSlider = &attack.object();
    auto defence = rect(p, "BossDefenceSlider", {kCenter, {0, -130}, {600, 40}});
    slider(defence, 0, 100, 0);
    gm.BossDefenceSlider = &defence.object();
  }
}

}  // namespace zv::content
