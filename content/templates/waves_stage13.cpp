// The wave templates of the last stage, "Prefab/WaveStage0131" to "Prefab/WaveStage0135":
// bosses on 13-1, 13-3 and 13-5; 13-2 and 13-4 clear when their groups are gone. The
// densest of all: a group every three to four seconds, with two kinds of its own.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
// The last stage's own kinds: a lancer that dives fast and fires pairs of fast shots, and
// an iron wall, slow and tough, with three big guns. The badlands' sprayer comes along.
constexpr const char* kAshLancer = "Prefab/Enemy/AshLancer";
constexpr const char* kIronWall = "Prefab/Enemy/IronWall";
constexpr const char* kDustSprayer = "Prefab/Enemy/DustSprayer";
constexpr Look kLooks[] = {
    {"enemy_ash_lancer", Shape::Triangle, {0.8f, 1.2f}, rgb(150, 160, 170)},
    {"enemy_iron_wall", Shape::Rectangle, {2.0f, 1.2f}, rgb(90, 100, 110)},
};
constexpr StageKindDef kKinds[] = {
    {{.path = kAshLancer, .sprite = "enemy_ash_lancer", .radius = 0.4f, .AddHp = 1.5f, .ScoreNember = 150,
      .CoinNumber = 1, .speed = 3.0f, .canShot = true, .semiAuto = true, .shotDelay = 0.12f, .ShotTime = 0.8f,
      .BulletShotNum = 2, .SemiAutoShotTime = 2.6f, .bullet = "Prefab/Bullet/EnemyFastBullet"},
     nullptr},
    {{.path = kIronWall, .sprite = "enemy_iron_wall", .radius = 0.9f, .AddHp = 7, .ScoreNember = 450,
      .CoinNumber = 4, .CoinNumber2 = 2, .speed = 0.8f, .canShot = true, .shotDelay = 2.2f, .ShotTime = 1.2f,
      .bullet = "Prefab/Bullet/EnemyBigBullet", .muzzles = 3, .muzzleSpread = 0.8f, .ItemDropcheck = true,
      .HitColorOn = true},
     nullptr},
};

constexpr WaveGroupDef k131[] = {
    {4, kBurster, 4, -3, 2},   {7, kSlider, 6, -3, 1.2f},  {11, kHeavy, 3, -3, 3},    {15, kSwayer, 5, -3.2f, 1.6f},
    {18, kDustSprayer, 4, -3, 2},  {22, kAshLancer, 5, -3, 1.5f}, {26, kIronWall, 2, -2, 4},    {29, kSwayer, 5, -3.2f, 1.6f},
    {33, kBurster, 4, -3, 2},  {37, kFlyer, 6, -3, 1.2f}, {40, kHeavy, 3, -3, 3},    {44, kSwayer, 5, -3.2f, 1.6f},
    {48, kDustSprayer, 4, -3, 2},  {51, kAshLancer, 5, -3, 1.5f}, {55, kIronWall, 2, -2, 4},    {59, kSwayer, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k132[] = {
    {4, kHeavy, 3, -3, 3},     {7, kBurster, 4, -3, 2},    {11, kSwayer, 5, -3.2f, 1.6f}, {15, kSlider, 6, -3, 1.2f},
    {18, kIronWall, 2, -2, 4},    {22, kDustSprayer, 4, -3, 2},   {26, kSwayer, 5, -3.2f, 1.6f}, {29, kAshLancer, 5, -3, 1.5f},
    {33, kHeavy, 3, -3, 3},    {37, kBurster, 4, -3, 2},   {40, kSwayer, 5, -3.2f, 1.6f}, {44, kFlyer, 6, -3, 1.2f},
    {48, kIronWall, 2, -2, 4},    {51, kDustSprayer, 4, -3, 2},   {55, kSwayer, 5, -3.2f, 1.6f}, {59, kAshLancer, 5, -3, 1.5f},
    {63, kHeavy, 3, -3, 3},
};
constexpr WaveGroupDef k133[] = {
    {4, kSwayer, 5, -3.2f, 1.6f}, {7, kIronWall, 2, -2, 4},   {11, kSlider, 6, -3, 1.2f}, {15, kBurster, 4, -3, 2},
    {18, kSwayer, 5, -3.2f, 1.6f}, {22, kHeavy, 3, -3, 3}, {26, kAshLancer, 5, -3, 1.5f}, {29, kDustSprayer, 4, -3, 2},
    {33, kSwayer, 5, -3.2f, 1.6f}, {37, kIronWall, 2, -2, 4}, {40, kFlyer, 6, -3, 1.2f}, {44, kBurster, 4, -3, 2},
    {48, kSwayer, 5, -3.2f, 1.6f}, {51, kHeavy, 3, -3, 3}, {55, kAshLancer, 5, -3, 1.5f}, {59, kDustSprayer, 4, -3, 2},
};
constexpr WaveGroupDef k134[] = {
    {4, kSlider, 6, -3, 1.2f},  {7, kSwayer, 5, -3.2f, 1.6f}, {11, kBurster, 4, -3, 2}, {15, kIronWall, 2, -2, 4},
    {18, kAshLancer, 5, -3, 1.5f}, {22, kSwayer, 5, -3.2f, 1.6f}, {26, kDustSprayer, 4, -3, 2}, {29, kHeavy, 3, -3, 3},
    {33, kFlyer, 6, -3, 1.2f}, {37, kSwayer, 5, -3.2f, 1.6f}, {40, kBurster, 4, -3, 2}, {44, kIronWall, 2, -2, 4},
    {48, kAshLancer, 5, -3, 1.5f}, {51, kSwayer, 5, -3.2f, 1.6f}, {55, kDustSprayer, 4, -3, 2}, {59, kHeavy, 3, -3, 3},
    {63, kFlyer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k135[] = {
    {4, kIronWall, 2, -2, 4},     {7, kAshLancer, 5, -3, 1.5f},  {11, kBurster, 4, -3, 2}, {14, kSwayer, 5, -3.2f, 1.6f},
    {18, kHeavy, 3, -3, 3},    {21, kSlider, 6, -3, 1.2f}, {25, kDustSprayer, 4, -3, 2}, {28, kSwayer, 5, -3.2f, 1.6f},
    {32, kIronWall, 2, -2, 4},    {35, kAshLancer, 5, -3, 1.5f}, {39, kBurster, 4, -3, 2}, {42, kSwayer, 5, -3.2f, 1.6f},
    {46, kHeavy, 3, -3, 3},    {49, kFlyer, 6, -3, 1.2f}, {53, kDustSprayer, 4, -3, 2}, {56, kSwayer, 5, -3.2f, 1.6f},
    {60, kIronWall, 2, -2, 4},    {64, kBurster, 4, -3, 2},
    // Escorts that come while the last boss fights: the boss does not wait for them.
    {110, kSwayer, 3, -2.5f, 2.5f, true},
};

// The groups' share of the title's life base, a little below stage 12's: the base itself
// grows, so a group enemy of the last stage carries the most life of any.
constexpr float kGroupLife = 0.06f;

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage0131", "Prefab/Level/Stage131", k131, "Prefab/Boss/Boss131", 170, 160, kGroupLife},
    {"Prefab/WaveStage0132", "Prefab/Level/Stage132", k132, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0133", "Prefab/Level/Stage133", k133, "Prefab/Boss/Boss133", 175, 165, kGroupLife},
    {"Prefab/WaveStage0134", "Prefab/Level/Stage134", k134, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0135", "Prefab/Level/Stage135", k135, "Prefab/Boss/Boss135", 190, 180, kGroupLife},
};

// The grey wastes, all in the play scene's default light: the last stage has no preset.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage131", nullptr, "Prefab/GroundBlock13"},
    {"Prefab/Level/Stage132", nullptr, "Prefab/GroundBlock13"},
    {"Prefab/Level/Stage133", nullptr, "Prefab/GroundBlock13"},
    {"Prefab/Level/Stage134", nullptr, "Prefab/GroundBlock13"},
    {"Prefab/Level/Stage135", nullptr, "Prefab/GroundBlock13"},
};

}  // namespace

std::span<const StageWaveDef> stageThirteenWaves() { return kStages; }
std::span<const StageKindDef> stageThirteenKinds() { return kKinds; }

void registerStage13Waves() {
  defineLooks(kLooks);
  defineStageKinds(kKinds);
  registerStageThirteenBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
