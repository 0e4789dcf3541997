// The wave templates of stage 12, "Prefab/WaveStage0121" to "Prefab/WaveStage0125": bosses
// on 12-1 and 12-5; 12-2, 12-3 and 12-4 clear when their groups are gone. Two kinds of its
// own join stage 1's four and the ice coast's sliders and the desert's lancers.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/Looks.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
// The badlands' own kinds. A sprayer that fans three slowing shots in pairs as it drifts
// down, and a sniper that swings wide and fires one fast shot now and then.
constexpr const char* kDustSprayer = "Prefab/Enemy/DustSprayer";
constexpr const char* kMesaSniper = "Prefab/Enemy/MesaSniper";
constexpr Look kLooks[] = {
    {"enemy_dust_sprayer", Shape::Triangle, {1.1f, 1.0f}, rgb(200, 160, 100)},
    {"enemy_mesa_sniper", Shape::Rectangle, {0.9f, 1.1f}, rgb(170, 120, 80)},
};
constexpr StageKindDef kKinds[] = {
    {{.path = kDustSprayer, .sprite = "enemy_dust_sprayer", .radius = 0.55f, .AddHp = 2.5f, .ScoreNember = 160,
      .CoinNumber = 2, .speed = 1.2f, .canShot = true, .semiAuto = true, .shotDelay = 0.2f, .ShotTime = 1.4f,
      .BulletShotNum = 2, .SemiAutoShotTime = 2.6f, .bullet = "Prefab/Bullet/EnemySlowBullet", .muzzles = 3,
      .muzzleSpread = 0.45f, .ItemDropcheck = true},
     nullptr},
    {{.path = kMesaSniper, .sprite = "enemy_mesa_sniper", .radius = 0.45f, .AddHp = 2, .ScoreNember = 140,
      .CoinNumber = 1, .speed = 1.5f, .canShot = true, .shotDelay = 2.4f, .ShotTime = 1.0f,
      .bullet = "Prefab/Bullet/EnemyFastBullet", .swayMeter = 2.2f, .swaySpeed = 1.4f, .swayDelay = 0.5f},
     nullptr},
};

constexpr WaveGroupDef k121[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kDustSprayer, 4, -3, 2},  {12, kSwayer, 5, -3.2f, 1.6f}, {16, kHeavy, 3, -3, 3},
    {20, kSlider, 6, -3, 1.2f}, {24, kBurster, 4, -3, 2}, {28, kMesaSniper, 4, -3, 2}, {33, kHeavy, 3, -3, 3},
    {38, kFlyer, 6, -3, 1.2f}, {42, kDustSprayer, 4, -3, 2}, {47, kSwayer, 5, -3.2f, 1.6f}, {52, kHeavy, 3, -3, 3},
    {57, kLancer, 6, -3, 1.2f}, {62, kBurster, 4, -3, 2}, {67, kMesaSniper, 4, -3, 2},
};
constexpr WaveGroupDef k122[] = {
    {4, kSwayer, 5, -3.2f, 1.6f}, {8, kHeavy, 3, -3, 3},   {12, kFlyer, 6, -3, 1.2f}, {16, kDustSprayer, 4, -3, 2},
    {20, kMesaSniper, 4, -3, 2}, {24, kHeavy, 3, -3, 3}, {28, kSlider, 6, -3, 1.2f}, {33, kBurster, 4, -3, 2},
    {38, kSwayer, 5, -3.2f, 1.6f}, {42, kHeavy, 3, -3, 3}, {47, kFlyer, 6, -3, 1.2f}, {52, kDustSprayer, 4, -3, 2},
    {57, kMesaSniper, 4, -3, 2}, {62, kHeavy, 3, -3, 3}, {67, kLancer, 6, -3, 1.2f}, {72, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k123[] = {
    {4, kDustSprayer, 4, -3, 2},   {8, kFlyer, 6, -3, 1.2f},  {12, kHeavy, 3, -3, 3},    {16, kSwayer, 5, -3.2f, 1.6f},
    {20, kBurster, 4, -3, 2},  {24, kSlider, 6, -3, 1.2f}, {28, kHeavy, 3, -3, 3},    {33, kMesaSniper, 4, -3, 2},
    {38, kDustSprayer, 4, -3, 2},  {42, kFlyer, 6, -3, 1.2f}, {47, kHeavy, 3, -3, 3},    {52, kSwayer, 5, -3.2f, 1.6f},
    {57, kBurster, 4, -3, 2},  {62, kLancer, 6, -3, 1.2f}, {67, kHeavy, 3, -3, 3},    {72, kMesaSniper, 4, -3, 2},
};
constexpr WaveGroupDef k124[] = {
    {4, kHeavy, 3, -3, 3},     {8, kSwayer, 5, -3.2f, 1.6f}, {12, kDustSprayer, 4, -3, 2}, {16, kFlyer, 6, -3, 1.2f},
    {20, kHeavy, 3, -3, 3},    {24, kMesaSniper, 4, -3, 2}, {28, kBurster, 4, -3, 2}, {33, kSlider, 6, -3, 1.2f},
    {38, kHeavy, 3, -3, 3},    {42, kSwayer, 5, -3.2f, 1.6f}, {47, kDustSprayer, 4, -3, 2}, {52, kFlyer, 6, -3, 1.2f},
    {57, kHeavy, 3, -3, 3},    {62, kMesaSniper, 4, -3, 2}, {67, kBurster, 4, -3, 2}, {72, kLancer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k125[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kSwayer, 5, -3.2f, 1.6f}, {12, kDustSprayer, 4, -3, 2}, {16, kHeavy, 3, -3, 3},
    {20, kSlider, 6, -3, 1.2f}, {24, kMesaSniper, 4, -3, 2}, {28, kBurster, 4, -3, 2}, {32, kHeavy, 3, -3, 3},
    {37, kFlyer, 6, -3, 1.2f}, {41, kSwayer, 5, -3.2f, 1.6f}, {46, kDustSprayer, 4, -3, 2}, {51, kHeavy, 3, -3, 3},
    {56, kLancer, 6, -3, 1.2f}, {60, kMesaSniper, 4, -3, 2}, {65, kBurster, 4, -3, 2}, {70, kHeavy, 3, -3, 3},
    {75, kFlyer, 6, -3, 1.2f},
};

// The groups' share of the title's life base: within one and a half of stage 11's, so a
// group enemy carries a little less life than there while more of them come and shoot.
constexpr float kGroupLife = 0.07f;

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage0121", "Prefab/Level/Stage121", k121, "Prefab/Boss/Boss121", 150, 140, kGroupLife},
    {"Prefab/WaveStage0122", "Prefab/Level/Stage122", k122, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0123", "Prefab/Level/Stage123", k123, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0124", "Prefab/Level/Stage124", k124, nullptr, 0, 0, kGroupLife},
    {"Prefab/WaveStage0125", "Prefab/Level/Stage125", k125, "Prefab/Boss/Boss125", 160, 150, kGroupLife},
};

// The badlands: their own light on 12-2 and 12-4, the default light elsewhere.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage121", nullptr, "Prefab/GroundBlock12"},
    {"Prefab/Level/Stage122", &Block_Loop::Stage122, "Prefab/GroundBlock12"},
    {"Prefab/Level/Stage123", nullptr, "Prefab/GroundBlock12"},
    {"Prefab/Level/Stage124", &Block_Loop::Stage124, "Prefab/GroundBlock12"},
    {"Prefab/Level/Stage125", nullptr, "Prefab/GroundBlock12"},
};

}  // namespace

std::span<const StageWaveDef> stageTwelveWaves() { return kStages; }
std::span<const StageKindDef> stageTwelveKinds() { return kKinds; }

void registerStage12Waves() {
  defineLooks(kLooks);
  defineStageKinds(kKinds);
  registerStageTwelveBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
