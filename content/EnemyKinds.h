#pragma once
// The kinds of enemy the stage templates are built from, and the rewards the play scene's
// manager hands out: its coin, item, score and background templates.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Scene.h"

namespace zv {
class Enemy;
class GameMnger;
}  // namespace zv

namespace zv::content {

struct TurretDef;

// One kind of enemy: its look and body, its shot component and its Enemy fields.
struct EnemyKindDef {
  const char* path;    // its own template, "Prefab/Enemy/<kind>"
  const char* sprite;
  float radius = 0.5f;
  float AddHp = 1;
  int ScoreNember = 50;
  int CoinNumber = 0, CoinNumber2 = 0, CoinNumber3 = 0;
  float speed = 0;     // the drift down its axis (below 0: up it, for one that turns its nose to the plane)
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
  // One sideways slide: its length (world units, + right), its time and its delay, seconds.
  float slideMeter = 0, slideTime = 0, slideDelay = 0;
  // A drop to a height (world y) over `dropTime` seconds after `dropDelay`, overshooting
  // with `dropBounce` (which takes six times as long); then it drifts on.
  float dropTo = 0, dropTime = 0, dropDelay = 0;
  bool dropBounce = false;
  bool aimOnce = false;                 // turns its up axis to the plane once as it comes
  const TurretDef* turret = nullptr;    // a gun of its own on top that aims or sprays by itself
  float beamAfter = 0;                  // above 0: a beam down the screen, first charged after this long
  // What a later stage's kind adds to the build beyond these fields (a gun on top, a turn).
  void (*more)(ObjectBuilder& root, Enemy& e) = nullptr;
};

// The kinds' template paths, as the wave templates name them. Stage 1's:
inline constexpr const char* kFlyer = "Prefab/Enemy/Flyer";
inline constexpr const char* kSwayer = "Prefab/Enemy/Swayer";
inline constexpr const char* kBurster = "Prefab/Enemy/Burster";
inline constexpr const char* kHeavy = "Prefab/Enemy/Heavy";
// Each later stage brings two of its own: the ice coast's,
inline constexpr const char* kSlider = "Prefab/Enemy/Slider";
inline constexpr const char* kGunboat = "Prefab/Enemy/Gunboat";
// the desert's,
inline constexpr const char* kLancer = "Prefab/Enemy/Lancer";
inline constexpr const char* kHoverer = "Prefab/Enemy/Hoverer";
// the forest's,
inline constexpr const char* kMissileCarrier = "Prefab/Enemy/MissileCarrier";
inline constexpr const char* kSweeper = "Prefab/Enemy/Sweeper";
// and the volcano's.
inline constexpr const char* kRingGunner = "Prefab/Enemy/RingGunner";
inline constexpr const char* kBeamer = "Prefab/Enemy/Beamer";

// The kinds a later stage keeps in its own file, beside its wave templates.
std::span<const EnemyKindDef> stageEightKinds();
std::span<const EnemyKindDef> stageNineKinds();

// Every kind: stage 1's table, then the later stages' own.
std::vector<std::reference_wrapper<const EnemyKindDef>> enemyKinds();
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
