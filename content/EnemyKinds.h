#pragma once
// The kinds of enemy the stage templates are built from, and the rewards the play scene's
// manager hands out: its coin, item, score and background templates.
#include <span>
#include <string_view>

#include "engine/Scene.h"

namespace zv {
class Enemy;
class GameMnger;
}  // namespace zv

namespace zv::content {

// One kind of enemy: its look and body, its shot component and its Enemy fields.
struct EnemyKindDef {
  const char* path;    // its own template, "Prefab/Enemy/<kind>"
  const char* sprite;
  float radius = 0.5f;
  float AddHp = 1;
  int ScoreNember = 50;
  int CoinNumber = 0, CoinNumber2 = 0, CoinNumber3 = 0;
  float speed = 0;     // the drift down its axis
  bool canShot = false;
  bool semiAuto = false;
  float shotDelay = 1;
  float ShotTime = 0;
  int BulletShotNum = 0;
  float SemiAutoShotTime = 2;
  const char* bullet = nullptr;
  int muzzles = 1;     // "ShotPosition" and the extra ones, side by side
  float muzzleSpread = 0;
  float swayMeter = 0, swaySpeed = 0, swayDelay = 0;
  bool ItemDropcheck = false;
  bool Boss = false;
  float entryY = 0;    // a boss comes down to this height
  bool HitColorOn = false;
};

// The stage-1 kinds' template paths, as the wave templates name them.
inline constexpr const char* kFlyer = "Prefab/Enemy/Flyer";
inline constexpr const char* kSwayer = "Prefab/Enemy/Swayer";
inline constexpr const char* kBurster = "Prefab/Enemy/Burster";
inline constexpr const char* kHeavy = "Prefab/Enemy/Heavy";

// Every kind: the stage-1 kinds, then those the later stages add.
std::span<const EnemyKindDef> enemyKinds();
// The kind of that template path; the first kind for an unknown one.
const EnemyKindDef& enemyKind(std::string_view path);
// Builds a kind into an object of a template: the wave templates place their enemies so.
Enemy& buildEnemy(ObjectBuilder& root, const EnemyKindDef& kind);

// A stage's own kinds: each joins the list (once) and becomes a template of its own path.
void addEnemyKinds(std::span<const EnemyKindDef> kinds);

// The enemy kinds, coins, items, floating score and backgrounds as templates.
void registerEnemyTemplates();
// The manager's reward and effect templates of the play scene, and the boss panel's bars.
void fillEnemyRewards(GameMnger& gm);

}  // namespace zv::content
