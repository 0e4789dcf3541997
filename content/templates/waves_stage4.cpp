// The wave templates of stage 4, "Prefab/WaveStage041" to "Prefab/WaveStage045": bosses
// on 4-3 and 4-5; 4-1, 4-2 and 4-4 clear when their groups are gone. Against stage 3 the
// shooting kinds come in larger groups, and heavies in threes more often.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k041[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kSwayer, 5, -3.2f, 1.6f}, {12, kBurster, 4, -3, 2}, {17, kHeavy, 2, -2, 4},
    {22, kFlyer, 6, -3, 1.2f}, {27, kSwayer, 5, -3.2f, 1.6f}, {32, kBurster, 4, -3, 2}, {37, kHeavy, 3, -3, 3},
    {43, kFlyer, 6, -3, 1.2f}, {48, kSwayer, 5, -3.2f, 1.6f}, {54, kBurster, 4, -3, 2}, {60, kHeavy, 3, -3, 3},
    {66, kFlyer, 6, -3, 1.2f}, {72, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k042[] = {
    {4, kSwayer, 5, -3.2f, 1.6f}, {8, kFlyer, 6, -3, 1.2f}, {12, kBurster, 4, -3, 2}, {17, kHeavy, 3, -3, 3},
    {23, kFlyer, 6, -3, 1.2f},    {28, kSwayer, 5, -3.2f, 1.6f}, {33, kBurster, 4, -3, 2}, {38, kHeavy, 2, -2, 4},
    {44, kFlyer, 6, -3, 1.2f},    {49, kSwayer, 5, -3.2f, 1.6f}, {55, kBurster, 4, -3, 2}, {61, kHeavy, 3, -3, 3},
    {67, kFlyer, 6, -3, 1.2f},    {73, kSwayer, 5, -3.2f, 1.6f}, {79, kBurster, 4, -3, 2},
};
constexpr WaveGroupDef k043[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kFlyer, 6, -3, 1.2f},  {12, kSwayer, 5, -3.2f, 1.6f}, {17, kBurster, 4, -3, 2},
    {22, kHeavy, 3, -3, 3},    {28, kFlyer, 6, -3, 1.2f}, {33, kSwayer, 5, -3.2f, 1.6f}, {38, kBurster, 4, -3, 2},
    {44, kHeavy, 3, -3, 3},    {50, kFlyer, 6, -3, 1.2f}, {55, kSwayer, 5, -3.2f, 1.6f}, {61, kBurster, 4, -3, 2},
    {67, kHeavy, 2, -2, 4},    {73, kFlyer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k044[] = {
    {4, kBurster, 4, -3, 2},   {8, kSwayer, 5, -3.2f, 1.6f}, {12, kFlyer, 6, -3, 1.2f}, {17, kHeavy, 3, -3, 3},
    {22, kBurster, 4, -3, 2},  {27, kFlyer, 6, -3, 1.2f}, {32, kSwayer, 5, -3.2f, 1.6f}, {37, kHeavy, 3, -3, 3},
    {43, kBurster, 4, -3, 2},  {48, kFlyer, 6, -3, 1.2f}, {54, kSwayer, 5, -3.2f, 1.6f}, {60, kHeavy, 3, -3, 3},
    {66, kBurster, 4, -3, 2},  {72, kFlyer, 6, -3, 1.2f}, {78, kHeavy, 3, -3, 3},
};
constexpr WaveGroupDef k045[] = {
    {4, kFlyer, 6, -3, 1.2f},  {8, kSwayer, 5, -3.2f, 1.6f}, {12, kBurster, 4, -3, 2}, {16, kFlyer, 6, -3, 1.2f},
    {21, kHeavy, 3, -3, 3},    {26, kSwayer, 5, -3.2f, 1.6f}, {31, kBurster, 4, -3, 2}, {36, kFlyer, 6, -3, 1.2f},
    {41, kHeavy, 3, -3, 3},    {47, kSwayer, 5, -3.2f, 1.6f}, {52, kBurster, 4, -3, 2}, {58, kFlyer, 6, -3, 1.2f},
    {63, kHeavy, 3, -3, 3},    {69, kSwayer, 5, -3.2f, 1.6f}, {75, kBurster, 4, -3, 2}, {81, kHeavy, 3, -3, 3},
    // Escorts that come while the platform fights: the boss does not wait for them.
    {110, kSwayer, 3, -2.5f, 2.5f, true},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage041", "Prefab/Level/Stage41", k041, nullptr, 0, 0, 0.3f},
    {"Prefab/WaveStage042", "Prefab/Level/Stage42", k042, nullptr, 0, 0, 0.3f},
    {"Prefab/WaveStage043", "Prefab/Level/Stage43", k043, "Prefab/Boss/Boss43", 94, 80, 0.3f},
    {"Prefab/WaveStage044", "Prefab/Level/Stage44", k044, nullptr, 0, 0, 0.3f},
    {"Prefab/WaveStage045", "Prefab/Level/Stage45", k045, "Prefab/Boss/Boss45", 104, 96, 0.3f},
};

// The forest: its own looks on 4-1 and 4-2 and the storm of 4-4; 4-3 and 4-5 in the play
// scene's default light.
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage41", &Block_Loop::Stage41, "Prefab/GroundBlock4"},
    {"Prefab/Level/Stage42", &Block_Loop::Stage42, "Prefab/GroundBlock4"},
    {"Prefab/Level/Stage43", nullptr, "Prefab/GroundBlock4"},
    {"Prefab/Level/Stage44", &Block_Loop::Stage44, "Prefab/GroundBlock4"},
    {"Prefab/Level/Stage45", nullptr, "Prefab/GroundBlock4"},
};

}  // namespace

std::span<const StageWaveDef> stageFourWaves() { return kStages; }

void registerStage4Waves() {
  registerStageFourBosses();
  registerWaveStages(kStages, kGrounds);
}

}  // namespace zv::content
