// The wave templates of the last stage, "Prefab/WaveStage0131" to "Prefab/WaveStage0135":
// bosses on 13-1, 13-3 and 13-5; 13-2 and 13-4 clear when their groups are gone. A group
// every five seconds, the most enemies and the most life of any stage, with two kinds of
// its own among the badlands' and earlier ones.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
// The last stage's own kinds: a lancer that dives fast and fires pairs of fast shots, and
// an iron wall, slow and tough, with three big guns. The badlands' sprayer and sniper come
// along.
constexpr const char* kAshLancer = "Prefab/Enemy/AshLancer";
constexpr const char* kIronWall = "Prefab/Enemy/IronWall";
constexpr const char* kDustSprayer = "Prefab/Enemy/DustSprayer";
constexpr const char* kMesaSniper = "Prefab/Enemy/MesaSniper";
constexpr Look kLooks[] = {
    {"enemy_ash_lancer", Shape::Triangle, {0.8f, 1.2f}, rgb(150, 160, 170)},
    {"enemy_iron_wall", Shape::Rectangle, {2.0f, 1.2f}, rgb(90, 100, 110)},
};
constexpr StageKindDef kKinds[] = {
    {{.path = kAshLancer, .sprite = "enemy_ash_lancer", .radius = 0.4f, .AddHp = 1.5f, .ScoreNember = 150,
      .CoinNumber = 1, .speed = 3.0f, .canShot = true, .semiAuto = true, .shotDelay = 0.12f, .ShotTime = 1.1f,
      .BulletShotNum = 2, .SemiAutoShotTime = 3.4f, .bullet = "Prefab/Bullet/EnemyFastBullet"},
     nullptr},
    {{.path = kIronWall, .sprite = "enemy_iron_wall", .radius = 0.9f, .AddHp = 7, .ScoreNember = 450,
      .CoinNumber = 4, .CoinNumber2 = 2, .speed = 1.0f, .canShot = true, .shotDelay = 3.6f, .ShotTime = 1.2f,
      .bullet = "Prefab/Bullet/EnemyBigBullet", .muzzles = 3, .muzzleSpread = 0.8f, .ItemDropcheck = true,
      .HitColorOn = true},
     nullptr},
};

constexpr WaveGroupDef k131[] = {
    {4, kAshLancer, 5, -3, 1.5f}, {9, kDustSprayer, 4, -3, 2}, {14, kIronWall, 2, -2, 4},
    {19, kSwayer, 5, -3.2f, 1.6f}, {24, kSlider, 5, -3, 1.5f}, {29, kAshLancer, 4, -3.3f, 2.2f},
    {34, kBurster, 3, -2.5f, 2.5f}, {39, kSwayer, 4, -3, 2}, {44, kLancer, 5, -3.2f, 1.6f},
    {49, kIronWall, 2, -2, 4}, {54, kMesaSniper, 4, -3.3f, 2.2f}, {59, kDustSprayer, 4, -3, 2},
    {64, kDustSprayer, 3, -2.5f, 2.5f}, {69, kAshLancer, 5, -3, 1.5f},
};
constexpr WaveGroupDef k132[] = {
    {4, kIronWall, 2, -2, 4}, {9, kSwayer, 5, -3.2f, 1.6f}, {14, kAshLancer, 5, -3, 1.5f},
    {19, kDustSprayer, 4, -3, 2}, {24, kLancer, 5, -3.2f, 1.6f}, {29, kSlider, 5, -3, 1.5f},
    {34, kAshLancer, 4, -3.3f, 2.2f}, {39, kSwayer, 4, -3, 2}, {44, kIronWall, 2, -2, 4},
    {49, kBurster, 3, -2.5f, 2.5f}, {54, kDustSprayer, 4, -3, 2}, {59, kDustSprayer, 3, -2.5f, 2.5f},
    {64, kAshLancer, 5, -3, 1.5f}, {69, kMesaSniper, 4, -3.3f, 2.2f},
};
constexpr WaveGroupDef k133[] = {
    {4, kDustSprayer, 4, -3, 2}, {9, kAshLancer, 5, -3, 1.5f}, {14, kSwayer, 5, -3.2f, 1.6f},
    {19, kIronWall, 2, -2, 4}, {24, kAshLancer, 4, -3.3f, 2.2f}, {29, kLancer, 5, -3.2f, 1.6f},
    {34, kSlider, 5, -3, 1.5f}, {39, kMesaSniper, 4, -3.3f, 2.2f}, {44, kSwayer, 4, -3, 2},
    {49, kBurster, 3, -2.5f, 2.5f}, {54, kSwayer, 4, -3, 2}, {59, kIronWall, 2, -2, 4},
    {64, kDustSprayer, 3, -2.5f, 2.5f}, {69, kAshLancer, 5, -3, 1.5f}, {74, kDustSprayer, 4, -3, 2},
};
constexpr WaveGroupDef k134[] = {
    {4, kSwayer, 5, -3.2f, 1.6f}, {9, kIronWall, 2, -2, 4}, {14, kAshLancer, 5, -3, 1.5f},
    {19, kDustSprayer, 4, -3, 2}, {24, kSlider, 5, -3, 1.5f}, {29, kAshLancer, 4, -3.3f, 2.2f},
    {34, kLancer, 5, -3.2f, 1.6f}, {39, kSwayer, 4, -3, 2}, {44, kIronWall, 2, -2, 4},
    {49, kMesaSniper, 4, -3.3f, 2.2f}, {54, kSwayer, 4, -3, 2}, {59, kDustSprayer, 4, -3, 2},
    {64, kBurster, 3, -2.5f, 2.5f}, {69, kDustSprayer, 3, -2.5f, 2.5f}, {74, kAshLancer, 5, -3, 1.5f},
};
constexpr WaveGroupDef k135[] = {
    {4, kAshLancer, 5, -3, 1.5f}, {9, kIronWall, 2, -2, 4}, {14, kDustSprayer, 4, -3, 2},
    {19, kSwayer, 5, -3.2f, 1.6f}, {24, kAshLancer, 4, -3.3f, 2.2f}, {29, kSlider, 5, -3, 1.5f},
    {34, kLancer, 5, -3.2f, 1.6f}, {39, kIronWall, 2, -2, 4}, {44, kMesaSniper, 4, -3.3f, 2.2f},
    {49, kBurster, 3, -2.5f, 2.5f}, {54, kSwayer, 4, -3, 2}, {59, kDustSprayer, 4, -3, 2},
    {64, kDustSprayer, 3, -2.5f, 2.5f}, {69, kSwayer, 4, -3, 2}, {74, kAshLancer, 5, -3, 1.5f},
    {79, kIronWall, 2, -2, 4},
    // Escorts that come while the last boss fights: the boss does not wait for them.
    {110, kSwayer, 3, -2.5f, 2.5f, true},
};

// The groups' share of the title's life base, an eighth below stage 12's as the base grows
// by a sixth: a group enemy of the last stage carries the most life of any.
constexpr float kGroupLife = 0.105f;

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
