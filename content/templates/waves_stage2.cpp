// The wave templates of stage 2, "Prefab/WaveStage021" to "Prefab/WaveStage025": a boss
// in every sub-stage. Against stage 1 the groups come closer together, hold more
// enemies and more of the shooting kinds; the life base the title picks grows with the
// stage as well.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k021[] = {
    {4, kFlyer, 5, -3.2f, 1.6f}, {8, kSwayer, 3, -2.5f, 2.5f}, {12, kFlyer, 6, -3, 1.2f}, {17, kBurster, 2, -2, 4},
    {22, kSwayer, 4, -3, 2},     {27, kFlyer, 6, -3, 1.2f},    {32, kHeavy, 1, 0, 0},     {37, kBurster, 3, -3, 3},
    {43, kSwayer, 4, -3, 2},     {49, kFlyer, 6, -3, 1.2f},    {55, kHeavy, 2, -2, 4},    {61, kBurster, 3, -3, 3},
    {67, kFlyer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k022[] = {
    {4, kSwayer, 3, -2.5f, 2.5f}, {8, kFlyer, 6, -3, 1.2f},   {13, kBurster, 3, -3, 3},  {18, kFlyer, 5, -3.2f, 1.6f},
    {23, kHeavy, 1, -1.5f, 0},    {28, kSwayer, 4, -3, 2},    {34, kBurster, 3, -3, 3},  {40, kFlyer, 6, -3, 1.2f},
    {46, kHeavy, 2, -2, 4},       {52, kSwayer, 4, -3, 2},    {58, kFlyer, 6, -3, 1.2f}, {64, kBurster, 3, -3, 3},
    {70, kHeavy, 1, 1.5f, 0},
};
constexpr WaveGroupDef k023[] = {
    {4, kFlyer, 6, -3, 1.2f},   {8, kFlyer, 5, -3.2f, 1.6f}, {13, kSwayer, 4, -3, 2},  {18, kBurster, 3, -3, 3},
    {24, kHeavy, 2, -2, 4},     {30, kFlyer, 6, -3, 1.2f},   {35, kSwayer, 4, -3, 2},  {41, kBurster, 3, -3, 3},
    {47, kFlyer, 6, -3, 1.2f},  {53, kHeavy, 2, -2, 4},      {59, kSwayer, 4, -3, 2},  {65, kBurster, 3, -3, 3},
    {71, kFlyer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k024[] = {
    {4, kSwayer, 4, -3, 2},     {9, kFlyer, 6, -3, 1.2f},  {14, kBurster, 3, -3, 3}, {20, kHeavy, 1, 0, 0},
    {25, kFlyer, 6, -3, 1.2f},  {30, kSwayer, 4, -3, 2},   {36, kBurster, 3, -3, 3}, {42, kHeavy, 2, -2, 4},
    {48, kFlyer, 6, -3, 1.2f},  {54, kSwayer, 4, -3, 2},   {60, kBurster, 4, -3, 2}, {66, kFlyer, 6, -3, 1.2f},
    {72, kHeavy, 2, -2, 4},
};
constexpr WaveGroupDef k025[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kSwayer, 4, -3, 2},   {13, kBurster, 3, -3, 3}, {18, kFlyer, 6, -3, 1.2f},
    {23, kHeavy, 2, -2, 4},    {29, kSwayer, 4, -3, 2},  {34, kBurster, 4, -3, 2}, {40, kFlyer, 6, -3, 1.2f},
    {46, kHeavy, 2, -2, 4},    {52, kSwayer, 4, -3, 2},  {58, kBurster, 4, -3, 2}, {64, kFlyer, 6, -3, 1.2f},
    {70, kHeavy, 3, -3, 3},    {77, kSwayer, 4, -3, 2},
    // Escorts that come while the boss fights: the boss does not wait for them.
    {100, kSwayer, 3, -2.5f, 2.5f, true},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage021", "Prefab/Level/Stage21", k021, "Prefab/Boss/Boss21", 72, 45, 0.65f},
    {"Prefab/WaveStage022", "Prefab/Level/Stage22", k022, "Prefab/Boss/Boss22", 76, 50, 0.65f},
    {"Prefab/WaveStage023", "Prefab/Level/Stage23", k023, "Prefab/Boss/Boss23", 80, 55, 0.65f},
    {"Prefab/WaveStage024", "Prefab/Level/Stage24", k024, "Prefab/Boss/Boss24", 84, 60, 0.65f},
    {"Prefab/WaveStage025", "Prefab/Level/Stage25", k025, "Prefab/Boss/Boss25", 92, 78, 0.65f},
};

// The ice coast: the stage's own looks on 2-1, 2-2 and the storm of 2-4; 2-3 and 2-5 in
// the play scene's default light.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage21", &Block_Loop::Stage21, "Prefab/GroundBlock2"},
    {"Prefab/Level/Stage22", &Block_Loop::Stage22, "Prefab/GroundBlock2"},
    {"Prefab/Level/Stage23", nullptr, "Prefab/GroundBlock2"},
    {"Prefab/Level/Stage24", &Block_Loop::Stage24, "Prefab/GroundBlock2"},
    {"Prefab/Level/Stage25", nullptr, "Prefab/GroundBlock2"},
};

}  // namespace

std::span<const StageWaveDef> stageTwoWaves() { return kStages; }

void registerStage2Waves() {
  registerStageTwoBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
