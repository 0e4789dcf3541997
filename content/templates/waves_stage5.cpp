// The wave templates of stage 5, "Prefab/WaveStage051" to "Prefab/WaveStage055": bosses
// on 5-1, 5-3 and 5-5; 5-2 and 5-4 clear when their groups are gone. The densest so far:
// groups come every four to five seconds, bursters in fours and heavies in threes.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k051[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kBurster, 4, -3, 2},  {12, kSwayer, 5, -3.2f, 1.6f}, {16, kHeavy, 3, -3, 3},
    {21, kFlyer, 6, -3, 1.2f}, {25, kBurster, 4, -3, 2}, {30, kSwayer, 5, -3.2f, 1.6f}, {35, kHeavy, 2, -2, 4},
    {40, kFlyer, 6, -3, 1.2f}, {45, kBurster, 4, -3, 2}, {50, kSwayer, 5, -3.2f, 1.6f}, {55, kHeavy, 3, -3, 3},
    {61, kFlyer, 6, -3, 1.2f}, {66, kBurster, 4, -3, 2}, {71, kSwayer, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k052[] = {
    {4, kSwayer, 5, -3.2f, 1.6f}, {8, kFlyer, 6, -3, 1.2f},  {12, kBurster, 4, -3, 2}, {16, kHeavy, 3, -3, 3},
    {21, kSwayer, 5, -3.2f, 1.6f}, {25, kFlyer, 6, -3, 1.2f}, {30, kBurster, 4, -3, 2}, {35, kHeavy, 3, -3, 3},
    {40, kSwayer, 5, -3.2f, 1.6f}, {45, kFlyer, 6, -3, 1.2f}, {50, kBurster, 4, -3, 2}, {55, kHeavy, 3, -3, 3},
    {61, kSwayer, 5, -3.2f, 1.6f}, {66, kFlyer, 6, -3, 1.2f}, {71, kBurster, 4, -3, 2}, {77, kHeavy, 3, -3, 3},
};
constexpr WaveGroupDef k053[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kFlyer, 6, -3, 1.2f},     {12, kSwayer, 5, -3.2f, 1.6f}, {16, kBurster, 4, -3, 2},
    {21, kHeavy, 3, -3, 3},    {26, kFlyer, 6, -3, 1.2f},    {30, kSwayer, 5, -3.2f, 1.6f}, {35, kBurster, 4, -3, 2},
    {40, kHeavy, 3, -3, 3},    {45, kFlyer, 6, -3, 1.2f},    {50, kSwayer, 5, -3.2f, 1.6f}, {55, kBurster, 4, -3, 2},
    {60, kHeavy, 3, -3, 3},    {66, kFlyer, 6, -3, 1.2f},    {71, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k054[] = {
    {4, kBurster, 4, -3, 2},   {8, kSwayer, 5, -3.2f, 1.6f}, {12, kFlyer, 6, -3, 1.2f}, {16, kHeavy, 2, -2, 4},
    {21, kBurster, 4, -3, 2},  {25, kFlyer, 6, -3, 1.2f},    {30, kSwayer, 5, -3.2f, 1.6f}, {35, kHeavy, 3, -3, 3},
    {40, kBurster, 4, -3, 2},  {45, kFlyer, 6, -3, 1.2f},    {50, kSwayer, 5, -3.2f, 1.6f}, {55, kHeavy, 3, -3, 3},
    {61, kBurster, 4, -3, 2},  {66, kFlyer, 6, -3, 1.2f},    {71, kSwayer, 5, -3.2f, 1.6f}, {77, kHeavy, 3, -3, 3},
};
constexpr WaveGroupDef k055[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kSwayer, 5, -3.2f, 1.6f}, {12, kBurster, 4, -3, 2}, {16, kFlyer, 6, -3, 1.2f},
    {20, kHeavy, 3, -3, 3},    {25, kSwayer, 5, -3.2f, 1.6f}, {29, kBurster, 4, -3, 2}, {34, kFlyer, 6, -3, 1.2f},
    {38, kHeavy, 3, -3, 3},    {43, kSwayer, 5, -3.2f, 1.6f}, {48, kBurster, 4, -3, 2}, {53, kFlyer, 6, -3, 1.2f},
    {58, kHeavy, 3, -3, 3},    {63, kSwayer, 5, -3.2f, 1.6f}, {68, kBurster, 4, -3, 2}, {73, kHeavy, 3, -3, 3},
    {79, kFlyer, 6, -3, 1.2f},
    // Escorts that come while the two bosses fight: the boss does not wait for them.
    {115, kSwayer, 3, -2.5f, 2.5f, true},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage051", "Prefab/Level/Stage51", k051, "Prefab/Boss/Boss51", 100, 88, 0.22f},
    {"Prefab/WaveStage052", "Prefab/Level/Stage52", k052, nullptr, 0, 0, 0.22f},
    {"Prefab/WaveStage053", "Prefab/Level/Stage53", k053, "Prefab/Boss/Boss53", 106, 94, 0.22f},
    {"Prefab/WaveStage054", "Prefab/Level/Stage54", k054, nullptr, 0, 0, 0.22f},
    {"Prefab/WaveStage055", "Prefab/Level/Stage55", k055, "Prefab/Boss/Boss55", 115, 105, 0.22f},
};

// The volcano: its own looks on 5-1 and 5-2 and the storm of 5-4; 5-3 and 5-5 in the play
// scene's default light.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage51", &Block_Loop::Stage51, "Prefab/GroundBlock5"},
    {"Prefab/Level/Stage52", &Block_Loop::Stage52, "Prefab/GroundBlock5"},
    {"Prefab/Level/Stage53", nullptr, "Prefab/GroundBlock5"},
    {"Prefab/Level/Stage54", &Block_Loop::Stage54, "Prefab/GroundBlock5"},
    {"Prefab/Level/Stage55", nullptr, "Prefab/GroundBlock5"},
};

}  // namespace

std::span<const StageWaveDef> stageFiveWaves() { return kStages; }

void registerStage5Waves() {
  registerStageFiveBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
