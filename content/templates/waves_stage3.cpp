// The wave templates of stage 3, "Prefab/WaveStage031" to "Prefab/WaveStage035": bosses
// on 3-1, 3-3 and 3-5; 3-2 and 3-4 clear when their groups are gone. Denser again than
// stage 2, with heavies in threes.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k031[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kBurster, 3, -3, 3},  {12, kSwayer, 4, -3, 2},  {17, kFlyer, 6, -3, 1.2f},
    {22, kHeavy, 2, -2, 4},    {27, kBurster, 4, -3, 2}, {32, kSwayer, 4, -3, 2},  {37, kFlyer, 6, -3, 1.2f},
    {42, kHeavy, 2, -2, 4},    {48, kBurster, 4, -3, 2}, {54, kSwayer, 4, -3, 2},  {60, kFlyer, 6, -3, 1.2f},
    {66, kHeavy, 3, -3, 3},    {72, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k032[] = {
    {4, kSwayer, 4, -3, 2},    {8, kFlyer, 6, -3, 1.2f},  {12, kBurster, 4, -3, 2}, {17, kHeavy, 2, -2, 4},
    {22, kFlyer, 6, -3, 1.2f}, {27, kSwayer, 4, -3, 2},   {32, kBurster, 4, -3, 2}, {37, kHeavy, 2, -2, 4},
    {43, kFlyer, 6, -3, 1.2f}, {48, kSwayer, 4, -3, 2},   {54, kBurster, 4, -3, 2}, {60, kHeavy, 3, -3, 3},
    {66, kFlyer, 6, -3, 1.2f}, {72, kSwayer, 4, -3, 2},   {78, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k033[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kFlyer, 6, -3, 1.2f},  {12, kSwayer, 4, -3, 2},  {17, kBurster, 4, -3, 2},
    {22, kHeavy, 2, -2, 4},    {28, kFlyer, 6, -3, 1.2f}, {33, kSwayer, 4, -3, 2},  {38, kBurster, 4, -3, 2},
    {44, kHeavy, 3, -3, 3},    {50, kFlyer, 6, -3, 1.2f}, {55, kSwayer, 4, -3, 2},  {61, kBurster, 4, -3, 2},
    {67, kHeavy, 2, -2, 4},    {73, kFlyer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k034[] = {
    {4, kBurster, 3, -3, 3},   {8, kSwayer, 4, -3, 2},    {12, kFlyer, 6, -3, 1.2f}, {17, kHeavy, 2, -2, 4},
    {22, kBurster, 4, -3, 2},  {27, kFlyer, 6, -3, 1.2f}, {32, kSwayer, 4, -3, 2},   {37, kHeavy, 3, -3, 3},
    {43, kBurster, 4, -3, 2},  {48, kFlyer, 6, -3, 1.2f}, {54, kSwayer, 4, -3, 2},   {60, kHeavy, 2, -2, 4},
    {66, kBurster, 4, -3, 2},  {72, kFlyer, 6, -3, 1.2f}, {78, kHeavy, 3, -3, 3},
};
constexpr WaveGroupDef k035[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kSwayer, 4, -3, 2},   {12, kBurster, 4, -3, 2}, {16, kFlyer, 6, -3, 1.2f},
    {21, kHeavy, 2, -2, 4},    {26, kSwayer, 4, -3, 2},  {31, kBurster, 4, -3, 2}, {36, kFlyer, 6, -3, 1.2f},
    {41, kHeavy, 3, -3, 3},    {47, kSwayer, 4, -3, 2},  {52, kBurster, 4, -3, 2}, {58, kFlyer, 6, -3, 1.2f},
    {63, kHeavy, 3, -3, 3},    {69, kSwayer, 4, -3, 2},  {75, kBurster, 4, -3, 2}, {81, kHeavy, 2, -2, 4},
    // Escorts that come while the warship fights: the boss does not wait for them.
    {105, kSwayer, 3, -2.5f, 2.5f, true},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage031", "Prefab/Level/Stage31", k031, "Prefab/Boss/Boss31", 82, 62, 0.47f},
    {"Prefab/WaveStage032", "Prefab/Level/Stage32", k032, nullptr, 0, 0, 0.47f},
    {"Prefab/WaveStage033", "Prefab/Level/Stage33", k033, "Prefab/Boss/Boss33", 88, 70, 0.47f},
    {"Prefab/WaveStage034", "Prefab/Level/Stage34", k034, nullptr, 0, 0, 0.47f},
    {"Prefab/WaveStage035", "Prefab/Level/Stage35", k035, "Prefab/Boss/Boss35", 98, 90, 0.47f},
};

// The desert: its sunlit looks on 3-1 and 3-2 and the storm of 3-4; 3-3 and 3-5 in the
// play scene's default light.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage31", &Block_Loop::Stage31, "Prefab/GroundBlock3"},
    {"Prefab/Level/Stage32", &Block_Loop::Stage32, "Prefab/GroundBlock3"},
    {"Prefab/Level/Stage33", nullptr, "Prefab/GroundBlock3"},
    {"Prefab/Level/Stage34", &Block_Loop::Stage34, "Prefab/GroundBlock3"},
    {"Prefab/Level/Stage35", nullptr, "Prefab/GroundBlock3"},
};

}  // namespace

std::span<const StageWaveDef> stageThreeWaves() { return kStages; }

void registerStage3Waves() {
  registerStageThreeBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
