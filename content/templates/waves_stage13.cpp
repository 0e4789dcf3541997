// The wave templates of the last stage, "Prefab/WaveStage0131" to "Prefab/WaveStage0135":
// bosses on 13-1, 13-3 and 13-5; 13-2 and 13-4 clear when their groups are gone. The
// densest of all: a group every three to four seconds.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k131[] = {
    {4, kBurster, 4, -3, 2},   {7, kFlyer, 6, -3, 1.2f},  {11, kHeavy, 3, -3, 3},    {15, kSwayer, 5, -3.2f, 1.6f},
    {18, kBurster, 4, -3, 2},  {22, kFlyer, 6, -3, 1.2f}, {26, kHeavy, 3, -3, 3},    {29, kSwayer, 5, -3.2f, 1.6f},
    {33, kBurster, 4, -3, 2},  {37, kFlyer, 6, -3, 1.2f}, {40, kHeavy, 3, -3, 3},    {44, kSwayer, 5, -3.2f, 1.6f},
    {48, kBurster, 4, -3, 2},  {51, kFlyer, 6, -3, 1.2f}, {55, kHeavy, 3, -3, 3},    {59, kSwayer, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k132[] = {
    {4, kHeavy, 3, -3, 3},     {7, kBurster, 4, -3, 2},    {11, kSwayer, 5, -3.2f, 1.6f}, {15, kFlyer, 6, -3, 1.2f},
    {18, kHeavy, 3, -3, 3},    {22, kBurster, 4, -3, 2},   {26, kSwayer, 5, -3.2f, 1.6f}, {29, kFlyer, 6, -3, 1.2f},
    {33, kHeavy, 3, -3, 3},    {37, kBurster, 4, -3, 2},   {40, kSwayer, 5, -3.2f, 1.6f}, {44, kFlyer, 6, -3, 1.2f},
    {48, kHeavy, 3, -3, 3},    {51, kBurster, 4, -3, 2},   {55, kSwayer, 5, -3.2f, 1.6f}, {59, kFlyer, 6, -3, 1.2f},
    {63, kHeavy, 3, -3, 3},
};
constexpr WaveGroupDef k133[] = {
    {4, kSwayer, 5, -3.2f, 1.6f}, {7, kHeavy, 3, -3, 3},   {11, kFlyer, 6, -3, 1.2f}, {15, kBurster, 4, -3, 2},
    {18, kSwayer, 5, -3.2f, 1.6f}, {22, kHeavy, 3, -3, 3}, {26, kFlyer, 6, -3, 1.2f}, {29, kBurster, 4, -3, 2},
    {33, kSwayer, 5, -3.2f, 1.6f}, {37, kHeavy, 3, -3, 3}, {40, kFlyer, 6, -3, 1.2f}, {44, kBurster, 4, -3, 2},
    {48, kSwayer, 5, -3.2f, 1.6f}, {51, kHeavy, 3, -3, 3}, {55, kFlyer, 6, -3, 1.2f}, {59, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k134[] = {
    {4, kFlyer, 6, -3, 1.2f},  {7, kSwayer, 5, -3.2f, 1.6f}, {11, kBurster, 4, -3, 2}, {15, kHeavy, 3, -3, 3},
    {18, kFlyer, 6, -3, 1.2f}, {22, kSwayer, 5, -3.2f, 1.6f}, {26, kBurster, 4, -3, 2}, {29, kHeavy, 3, -3, 3},
    {33, kFlyer, 6, -3, 1.2f}, {37, kSwayer, 5, -3.2f, 1.6f}, {40, kBurster, 4, -3, 2}, {44, kHeavy, 3, -3, 3},
    {48, kFlyer, 6, -3, 1.2f}, {51, kSwayer, 5, -3.2f, 1.6f}, {55, kBurster, 4, -3, 2}, {59, kHeavy, 3, -3, 3},
    {63, kFlyer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k135[] = {
    {4, kHeavy, 3, -3, 3},     {7, kFlyer, 6, -3, 1.2f},  {11, kBurster, 4, -3, 2}, {14, kSwayer, 5, -3.2f, 1.6f},
    {18, kHeavy, 3, -3, 3},    {21, kFlyer, 6, -3, 1.2f}, {25, kBurster, 4, -3, 2}, {28, kSwayer, 5, -3.2f, 1.6f},
    {32, kHeavy, 3, -3, 3},    {35, kFlyer, 6, -3, 1.2f}, {39, kBurster, 4, -3, 2}, {42, kSwayer, 5, -3.2f, 1.6f},
    {46, kHeavy, 3, -3, 3},    {49, kFlyer, 6, -3, 1.2f}, {53, kBurster, 4, -3, 2}, {56, kSwayer, 5, -3.2f, 1.6f},
    {60, kHeavy, 3, -3, 3},    {64, kBurster, 4, -3, 2},
    // Escorts that come while the last boss fights: the boss does not wait for them.
    {110, kSwayer, 3, -2.5f, 2.5f, true},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage0131", "Prefab/Level/Stage131", k131, "Prefab/Boss/Boss131", 170, 160, 0.045f},
    {"Prefab/WaveStage0132", "Prefab/Level/Stage132", k132, nullptr, 0, 0, 0.045f},
    {"Prefab/WaveStage0133", "Prefab/Level/Stage133", k133, "Prefab/Boss/Boss133", 175, 165, 0.045f},
    {"Prefab/WaveStage0134", "Prefab/Level/Stage134", k134, nullptr, 0, 0, 0.045f},
    {"Prefab/WaveStage0135", "Prefab/Level/Stage135", k135, "Prefab/Boss/Boss135", 190, 180, 0.045f},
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

void registerStage13Waves() {
  registerStageThirteenBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
