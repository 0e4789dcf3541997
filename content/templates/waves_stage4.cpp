// The wave templates of stage 4, "Prefab/WaveStage041" to "Prefab/WaveStage045": bosses
// on 4-3 and 4-5. The forest brings its missile carriers, whose missiles steer after the
// plane for a while, and its sweepers, which drop in to mid-field and sweep a fan of slow
// shots from side to side; they come singly, in wide pairs and in threes among the kinds
// of the stages before.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k041[] = {
    {4, kSweeper, 2, -1.8f, 3.6f}, {9, kSwayer, 6, -3, 1.2f}, {14, kMissileCarrier, 1, -1, 0},
    {20, kLancer, 4, -3.9f, 2.6f}, {26, kSweeper, 3, -3.2f, 3.2f}, {32, kHoverer, 2, -2.2f, 4.4f},
    {38, kMissileCarrier, 2, -2.8f, 5.6f}, {44, kSlider, 4, -4, 1.2f}, {50, kSweeper, 2, -1.8f, 3.6f},
    {56, kGunboat, 2, -2.5f, 5}, {62, kMissileCarrier, 2, -2.8f, 5.6f}, {68, kLancer, 3, -3.6f, 3.6f},
    {74, kSweeper, 3, -3.2f, 3.2f}, {80, kSwayer, 4, -3, 2},
};
constexpr WaveGroupDef k042[] = {
    {4, kMissileCarrier, 1, 1, 0}, {8, kSweeper, 3, -3.2f, 3.2f}, {14, kLancer, 3, -3.6f, 3.6f},
    {20, kMissileCarrier, 2, -2.8f, 5.6f}, {26, kSwayer, 4, -3, 2}, {32, kSweeper, 2, -1.8f, 3.6f},
    {38, kHoverer, 3, -3.4f, 3.4f}, {44, kMissileCarrier, 2, -2.8f, 5.6f}, {50, kSwayer, 6, -3, 1.2f},
    {56, kSweeper, 3, -3.2f, 3.2f}, {62, kGunboat, 2, -3, 6}, {68, kMissileCarrier, 1, -1, 0},
    {74, kSweeper, 2, -1.8f, 3.6f},
};
constexpr WaveGroupDef k043[] = {
    {4, kSweeper, 3, -3.2f, 3.2f}, {9, kMissileCarrier, 2, -2.8f, 5.6f}, {15, kSlider, 5, -4.4f, 1.1f},
    {21, kSweeper, 2, -1.8f, 3.6f}, {27, kLancer, 4, -3.9f, 2.6f}, {33, kMissileCarrier, 1, -1, 0},
    {39, kHoverer, 2, -2.2f, 4.4f}, {45, kSweeper, 3, -3.2f, 3.2f}, {51, kHeavy, 2, -2, 4},
    {57, kMissileCarrier, 2, -2.8f, 5.6f}, {63, kSwayer, 6, -3, 1.2f}, {69, kSweeper, 2, -1.8f, 3.6f},
    {75, kMissileCarrier, 2, -2.8f, 5.6f},
};
constexpr WaveGroupDef k044[] = {
    {4, kLancer, 3, -3.6f, 3.6f}, {9, kSweeper, 2, -1.8f, 3.6f}, {14, kMissileCarrier, 2, -2.8f, 5.6f},
    {20, kHoverer, 3, -3.4f, 3.4f}, {26, kSweeper, 3, -3.2f, 3.2f}, {32, kMissileCarrier, 1, 1, 0},
    {38, kGunboat, 2, -2.5f, 5}, {44, kSweeper, 2, -1.8f, 3.6f}, {50, kLancer, 4, -3.9f, 2.6f},
    {56, kMissileCarrier, 2, -2.8f, 5.6f}, {62, kSweeper, 3, -3.2f, 3.2f}, {68, kBurster, 4, -3, 2},
    {74, kMissileCarrier, 2, -2.8f, 5.6f},
};
constexpr WaveGroupDef k045[] = {
    {4, kMissileCarrier, 2, -2.8f, 5.6f}, {9, kSweeper, 3, -3.2f, 3.2f}, {15, kLancer, 4, -3.9f, 2.6f},
    {21, kMissileCarrier, 1, -1, 0}, {27, kSweeper, 2, -1.8f, 3.6f}, {33, kHoverer, 3, -3.4f, 3.4f},
    {39, kMissileCarrier, 2, -2.8f, 5.6f}, {45, kSlider, 5, -4.4f, 1.1f}, {51, kSweeper, 3, -3.2f, 3.2f},
    {57, kHeavy, 2, -2, 4}, {63, kMissileCarrier, 2, -2.8f, 5.6f}, {69, kSweeper, 2, -1.8f, 3.6f},
    {75, kGunboat, 3, -3, 3}, {81, kLancer, 4, -3.9f, 2.6f},
    // Escorts that come while the boss fights: the boss does not wait for them.
    {105, kSweeper, 2, -1.8f, 3.6f, true},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage041", "Prefab/Level/Stage41", k041, nullptr, 0, 0, 0.41f},
    {"Prefab/WaveStage042", "Prefab/Level/Stage42", k042, nullptr, 0, 0, 0.41f},
    {"Prefab/WaveStage043", "Prefab/Level/Stage43", k043, "Prefab/Boss/Boss43", 94, 80, 0.41f},
    {"Prefab/WaveStage044", "Prefab/Level/Stage44", k044, nullptr, 0, 0, 0.41f},
    {"Prefab/WaveStage045", "Prefab/Level/Stage45", k045, "Prefab/Boss/Boss45", 104, 96, 0.41f},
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
