// The wave templates of stage 12, "Prefab/WaveStage0121" to "Prefab/WaveStage0125": bosses
// on 12-1 and 12-5; 12-2, 12-3 and 12-4 clear when their groups are gone. A group every
// five seconds, every one of them armed or charging: two kinds of its own among stage 1's
// swayers, bursters and heavies, the ice coast's sliders, the desert's lancers, stage 10's
// rockers and stage 11's zigzaggers.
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
// Stage 10's rocker and stage 11's zigzagger, met again here.
constexpr const char* kRocker = "Prefab/Enemy/Rocker";
constexpr const char* kZigzagger = "Prefab/Enemy/Zigzagger";
constexpr Look kLooks[] = {
    {"enemy_dust_sprayer", Shape::Triangle, {1.1f, 1.0f}, rgb(200, 160, 100)},
    {"enemy_mesa_sniper", Shape::Rectangle, {0.9f, 1.1f}, rgb(170, 120, 80)},
};
constexpr StageKindDef kKinds[] = {
    {{.path = kDustSprayer, .sprite = "enemy_dust_sprayer", .radius = 0.55f, .AddHp = 2.5f, .ScoreNember = 160,
      .CoinNumber = 2, .speed = 1.5f, .canShot = true, .semiAuto = true, .shotDelay = 0.2f, .ShotTime = 1.4f,
      .BulletShotNum = 2, .SemiAutoShotTime = 4.2f, .bullet = "Prefab/Bullet/EnemySlowBullet", .muzzles = 3,
      .muzzleSpread = 0.45f, .ItemDropcheck = true},
     nullptr},
    {{.path = kMesaSniper, .sprite = "enemy_mesa_sniper", .radius = 0.45f, .AddHp = 2, .ScoreNember = 140,
      .CoinNumber = 1, .speed = 1.5f, .canShot = true, .shotDelay = 2.6f, .ShotTime = 1.0f,
      .bullet = "Prefab/Bullet/EnemyFastBullet", .swayMeter = 2.2f, .swaySpeed = 1.4f, .swayDelay = 0.5f},
     nullptr},
};

constexpr WaveGroupDef k121[] = {
    {4, kDustSprayer, 4, -3, 2}, {9, kSwayer, 5, -3.2f, 1.6f}, {14, kMesaSniper, 4, -3, 2},
    {19, kSlider, 5, -3, 1.5f}, {24, kHeavy, 2, -2, 4}, {29, kLancer, 5, -3, 1.5f},
    {34, kZigzagger, 4, -3.3f, 2.2f}, {39, kDustSprayer, 3, -2.5f, 2.5f}, {44, kBurster, 3, -2.5f, 2.5f},
    {49, kMesaSniper, 5, -3.2f, 1.6f}, {54, kSwayer, 4, -3, 2}, {59, kHeavy, 3, -3, 3},
    {64, kDustSprayer, 4, -3, 2}, {69, kMesaSniper, 4, -3, 2},
};
constexpr WaveGroupDef k122[] = {
    {4, kSwayer, 5, -3.2f, 1.6f}, {9, kDustSprayer, 4, -3, 2}, {14, kSlider, 5, -3, 1.5f},
    {19, kMesaSniper, 4, -3, 2}, {24, kLancer, 5, -3, 1.5f}, {29, kHeavy, 2, -2, 4},
    {34, kDustSprayer, 3, -2.5f, 2.5f}, {39, kZigzagger, 4, -3.3f, 2.2f}, {44, kMesaSniper, 5, -3.2f, 1.6f},
    {49, kBurster, 3, -2.5f, 2.5f}, {54, kDustSprayer, 4, -3, 2}, {59, kHeavy, 3, -3, 3},
    {64, kMesaSniper, 4, -3, 2}, {69, kSlider, 5, -3, 1.5f},
};
constexpr WaveGroupDef k123[] = {
    {4, kSwayer, 5, -3.2f, 1.6f}, {9, kMesaSniper, 4, -3, 2}, {14, kSlider, 5, -3, 1.5f},
    {19, kHeavy, 2, -2, 4}, {24, kDustSprayer, 4, -3, 2}, {29, kLancer, 5, -3, 1.5f},
    {34, kZigzagger, 4, -3.3f, 2.2f}, {39, kDustSprayer, 3, -2.5f, 2.5f}, {44, kMesaSniper, 5, -3.2f, 1.6f},
    {49, kBurster, 3, -2.5f, 2.5f}, {54, kHeavy, 3, -3, 3}, {59, kSwayer, 4, -3, 2},
    {64, kDustSprayer, 4, -3, 2}, {69, kMesaSniper, 4, -3, 2},
};
constexpr WaveGroupDef k124[] = {
    {4, kSlider, 5, -3, 1.5f}, {9, kMesaSniper, 4, -3, 2}, {14, kSwayer, 5, -3.2f, 1.6f},
    {19, kDustSprayer, 4, -3, 2}, {24, kBurster, 3, -2.5f, 2.5f}, {29, kLancer, 5, -3, 1.5f},
    {34, kHeavy, 2, -2, 4}, {39, kMesaSniper, 5, -3.2f, 1.6f}, {44, kZigzagger, 4, -3.3f, 2.2f},
    {49, kDustSprayer, 3, -2.5f, 2.5f}, {54, kSwayer, 4, -3, 2}, {59, kHeavy, 3, -3, 3},
    {64, kDustSprayer, 4, -3, 2}, {69, kSwayer, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k125[] = {
    {4, kDustSprayer, 4, -3, 2}, {9, kMesaSniper, 4, -3, 2}, {14, kSwayer, 5, -3.2f, 1.6f},
    {19, kSlider, 5, -3, 1.5f}, {24, kLancer, 5, -3, 1.5f}, {29, kHeavy, 2, -2, 4},
    {34, kZigzagger, 4, -3.3f, 2.2f}, {39, kMesaSniper, 5, -3.2f, 1.6f}, {44, kDustSprayer, 3, -2.5f, 2.5f},
    {49, kRocker, 4, -3.3f, 2.2f}, {54, kBurster, 3, -2.5f, 2.5f}, {59, kDustSprayer, 4, -3, 2},
    {64, kHeavy, 3, -3, 3}, {69, kSlider, 5, -3, 1.5f}, {74, kMesaSniper, 4, -3, 2},
};

// The groups' share of the title's life base, a tenth below stage 11's as the base grows
// by a fifth: a group enemy carries somewhat more life than one there.
constexpr float kGroupLife = 0.12f;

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
