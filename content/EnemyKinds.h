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

std::span<const EnemyKindDef> enemyKinds();
// The kind of that template path; the first kind for an unknown one.
const EnemyKindDef& enemyKind(std::string_view path);
// Builds a kind into an object of a template: the wave templates place their enemies so.
Enemy& buildEnemy(ObjectBuilder& root, const EnemyKindDef& kind);

// A later stage's own kind, written in that stage's file: its row, and the moves of its
// own it carries beyond the row (a turn, a swing, a heading), set on its Enemy.
struct StageKindDef {
  EnemyKindDef kind;
  void (*moves)(Enemy&) = nullptr;
};
// Registers a stage's own kinds: their templates, and their rows for enemyKind().
void defineStageKinds(std::span<const StageKindDef> kinds);
// The stage kinds registered so far, in the order their stages registered them.
std::span<const StageKindDef* const> stageKinds();
// Builds the kind of that template path, a stage's own with its moves.
Enemy& buildKind(ObjectBuilder& root, std::string_view path);

// The enemy kinds, coins, items, floating score and backgrounds as templates.
void registerEnemyTemplates();
// The manager's reward and effect templates of the play scene, and the boss panel's bars.
void fillEnemyRewards(GameMnger& gm);

}  // namespace zv::content
