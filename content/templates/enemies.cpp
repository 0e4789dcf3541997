// The enemies of stage 1 and their rewards: four kinds of ship, the coins, the five random
// items, the floating score and the coin symbol. Enemies are built into their wave
// templates from the table below, and each kind is also kept as a template of its own
// ("Prefab/Enemy/<kind>") for spawners and tests.
#include <iterator>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Looks.h"
#include "content/EnemyKinds.h"
#include "content/Ui.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemySetActive.h"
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
};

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

namespace {
// The stage-1 kinds, then those the later stages add; room is kept so that a kind handed
// out stays where it is.
std::vector<EnemyKindDef>& allKinds() {
  static std::vector<EnemyKindDef> v = [] {
    std::vector<EnemyKindDef> kinds;
    kinds.reserve(128);
    kinds.assign(std::begin(kKinds), std::end(kKinds));
    return kinds;
  }();
  return v;
}
}  // namespace

std::span<const EnemyKindDef> enemyKinds() { return allKinds(); }

const EnemyKindDef& enemyKind(std::string_view path) {
  for (const EnemyKindDef& k : allKinds())
    if (k.path == path) return k;
  return kKinds[0];
}

void addEnemyKinds(std::span<const EnemyKindDef> kinds) {
  for (const EnemyKindDef& k : kinds) {
    std::vector<EnemyKindDef>& all = allKinds();
    bool known = false;
    for (const EnemyKindDef& had : all) known = known || std::string_view(had.path) == k.path;
    if (!known) all.push_back(k);
    Resources::define(k.path, [k](ObjectBuilder& root) { buildEnemy(root, k); });
  }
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
  if (k.entryY != 0) {
    // Bosses come down from above the field and hold there.
    e.Ymove = true;
    e.YMeter = k.entryY;
    e.YSpeed = 2;
  }
  return e;
}

void registerEnemyTemplates() {
  defineLooks(kLooks);
  for (const EnemyKindDef& k : kKinds)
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
