// The wave templates of stage 2, "Prefab/WaveStage021" to "Prefab/WaveStage025": a boss
// in every sub-stage. The ice coast brings its sliders, which glide across the field once
// on their way down, and its gunboats, whose guns aim at the plane; they come in lines
// from the left and in wide pairs among stage 1's kinds.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k021[] = {
    {4, kFlyer, 5, -3.2f, 1.6f}, {8, kSlider, 4, -4, 1.2f}, {13, kSwayer, 3, -2.5f, 2.5f}, {18, kGunboat, 1, 0, 0},
    {23, kFlyer, 6, -3, 1.2f}, {28, kSlider, 3, -4.2f, 1.4f}, {34, kBurster, 2, -2, 4}, {40, kGunboat, 2, -2.5f, 5},
    {46, kSlider, 4, -4, 1.2f}, {52, kSwayer, 4, -3, 2}, {58, kHeavy, 1, 0, 0}, {64, kSlider, 5, -4.4f, 1.1f},
    {70, kGunboat, 2, -3, 6},
};
constexpr WaveGroupDef k022[] = {
    {4, kSlider, 3, -4.2f, 1.4f}, {8, kFlyer, 6, -3, 1.2f}, {13, kGunboat, 1, -1.5f, 0}, {18, kSlider, 4, -4, 1.2f},
    {24, kBurster, 3, -3, 3}, {30, kFlyer, 5, -3.2f, 1.6f}, {36, kGunboat, 2, -2.5f, 5},
    {42, kSlider, 5, -4.4f, 1.1f}, {48, kHeavy, 1, 1.5f, 0}, {54, kSwayer, 4, -3, 2}, {60, kSlider, 4, -4, 1.2f},
    {66, kGunboat, 2, -3, 6}, {72, kFlyer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k023[] = {
    {4, kGunboat, 1, 0, 0}, {8, kSlider, 4, -4, 1.2f}, {13, kFlyer, 6, -3, 1.2f}, {19, kSlider, 3, -4.2f, 1.4f},
    {24, kGunboat, 2, -2.5f, 5}, {30, kBurster, 3, -3, 3}, {36, kSlider, 5, -4.4f, 1.1f}, {42, kSwayer, 4, -3, 2},
    {48, kGunboat, 2, -3, 6}, {54, kHeavy, 2, -2, 4}, {60, kSlider, 4, -4, 1.2f}, {66, kFlyer, 6, -3, 1.2f},
    {72, kGunboat, 3, -3, 3},
};
constexpr WaveGroupDef k024[] = {
    {4, kSwayer, 4, -3, 2}, {9, kSlider, 4, -4, 1.2f}, {14, kGunboat, 2, -2.5f, 5}, {20, kFlyer, 6, -3, 1.2f},
    {25, kSlider, 5, -4.4f, 1.1f}, {31, kHeavy, 1, 0, 0}, {37, kGunboat, 2, -3, 6}, {43, kSlider, 4, -4, 1.2f},
    {49, kBurster, 4, -3, 2}, {55, kFlyer, 6, -3, 1.2f}, {61, kGunboat, 3, -3, 3}, {67, kSlider, 5, -4.4f, 1.1f},
    {73, kHeavy, 2, -2, 4},
};
constexpr WaveGroupDef k025[] = {
    {4, kSlider, 5, -4.4f, 1.1f}, {8, kGunboat, 2, -2.5f, 5}, {13, kFlyer, 6, -3, 1.2f}, {18, kSlider, 4, -4, 1.2f},
    {23, kHeavy, 2, -2, 4}, {29, kGunboat, 2, -3, 6}, {34, kBurster, 4, -3, 2}, {40, kSlider, 5, -4.4f, 1.1f},
    {46, kGunboat, 3, -3, 3}, {52, kSwayer, 4, -3, 2}, {58, kSlider, 4, -4, 1.2f}, {64, kHeavy, 3, -3, 3},
    {70, kGunboat, 2, -2.5f, 5}, {77, kSlider, 5, -4.4f, 1.1f},
    // Escorts that come while the boss fights: the boss does not wait for them.
    {100, kSlider, 3, -4, 1.5f, true},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage021", "Prefab/Level/Stage21", k021, "Prefab/Boss/Boss21", 72, 45, 0.69f},
    {"Prefab/WaveStage022", "Prefab/Level/Stage22", k022, "Prefab/Boss/Boss22", 76, 50, 0.69f},
    {"Prefab/WaveStage023", "Prefab/Level/Stage23", k023, "Prefab/Boss/Boss23", 80, 55, 0.69f},
    {"Prefab/WaveStage024", "Prefab/Level/Stage24", k024, "Prefab/Boss/Boss24", 84, 60, 0.69f},
    {"Prefab/WaveStage025", "Prefab/Level/Stage25", k025, "Prefab/Boss/Boss25", 92, 78, 0.69f},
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
