// The wave templates of stage 3, "Prefab/WaveStage031" to "Prefab/WaveStage035": bosses
// on 3-1, 3-3 and 3-5; 3-2 and 3-4 clear when their groups are gone. The desert brings its
// lancers, which turn to the plane as they come and charge, and its hoverers, which drop
// in to hold high in the field with slow bursts; they come in wide pairs, threes and
// fours across the field among the kinds of stages 1 and 2.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k031[] = {
    {4, kLancer, 3, -3.6f, 3.6f}, {9, kFlyer, 5, -3.2f, 1.6f}, {14, kHoverer, 2, -2.2f, 4.4f},
    {20, kLancer, 4, -3.9f, 2.6f}, {26, kSlider, 4, -4, 1.2f}, {32, kHoverer, 3, -3.4f, 3.4f},
    {38, kLancer, 2, -4, 8}, {44, kGunboat, 2, -2.5f, 5}, {50, kLancer, 4, -3.9f, 2.6f}, {56, kBurster, 3, -3, 3},
    {62, kHoverer, 2, -2.2f, 4.4f}, {68, kLancer, 3, -3.6f, 3.6f}, {74, kHeavy, 1, 0, 0},
};
constexpr WaveGroupDef k032[] = {
    {4, kHoverer, 1, -2, 0}, {8, kLancer, 4, -3.9f, 2.6f}, {14, kSwayer, 4, -3, 2}, {20, kHoverer, 2, -2.2f, 4.4f},
    {26, kLancer, 3, -3.6f, 3.6f}, {32, kGunboat, 2, -3, 6}, {38, kLancer, 2, -4, 8}, {44, kHoverer, 3, -3.4f, 3.4f},
    {50, kFlyer, 6, -3, 1.2f}, {56, kLancer, 4, -3.9f, 2.6f}, {62, kSlider, 5, -4.4f, 1.1f},
    {68, kHoverer, 2, -2.2f, 4.4f}, {74, kLancer, 3, -3.6f, 3.6f},
};
constexpr WaveGroupDef k033[] = {
    {4, kLancer, 2, -4, 8}, {8, kHoverer, 2, -2.2f, 4.4f}, {14, kFlyer, 6, -3, 1.2f}, {20, kLancer, 3, -3.6f, 3.6f},
    {26, kHeavy, 1, 0, 0}, {32, kHoverer, 3, -3.4f, 3.4f}, {38, kLancer, 4, -3.9f, 2.6f}, {44, kSlider, 4, -4, 1.2f},
    {50, kGunboat, 2, -2.5f, 5}, {56, kLancer, 3, -3.6f, 3.6f}, {62, kHoverer, 2, -2.2f, 4.4f},
    {68, kBurster, 3, -3, 3}, {74, kLancer, 4, -3.9f, 2.6f},
};
constexpr WaveGroupDef k034[] = {
    {4, kSwayer, 3, -2.5f, 2.5f}, {9, kLancer, 3, -3.6f, 3.6f}, {14, kHoverer, 3, -3.4f, 3.4f},
    {20, kLancer, 4, -3.9f, 2.6f}, {26, kGunboat, 2, -3, 6}, {32, kLancer, 2, -4, 8}, {38, kHoverer, 2, -2.2f, 4.4f},
    {44, kFlyer, 6, -3, 1.2f}, {50, kLancer, 4, -3.9f, 2.6f}, {56, kHoverer, 3, -3.4f, 3.4f},
    {62, kSlider, 4, -4, 1.2f}, {68, kLancer, 3, -3.6f, 3.6f}, {74, kHeavy, 2, -2, 4},
};
constexpr WaveGroupDef k035[] = {
    {4, kHoverer, 2, -2.2f, 4.4f}, {8, kLancer, 4, -3.9f, 2.6f}, {14, kGunboat, 2, -2.5f, 5},
    {20, kLancer, 3, -3.6f, 3.6f}, {26, kHoverer, 3, -3.4f, 3.4f}, {32, kHeavy, 2, -2, 4},
    {38, kLancer, 4, -3.9f, 2.6f}, {44, kSlider, 5, -4.4f, 1.1f}, {50, kHoverer, 2, -2.2f, 4.4f},
    {56, kLancer, 2, -4, 8}, {62, kBurster, 4, -3, 2}, {68, kHoverer, 3, -3.4f, 3.4f}, {74, kLancer, 4, -3.9f, 2.6f},
    {80, kGunboat, 3, -3, 3},
    // Escorts that come while the boss fights: the boss does not wait for them.
    {105, kLancer, 3, -3.6f, 3.6f, true},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage031", "Prefab/Level/Stage31", k031, "Prefab/Boss/Boss31", 82, 62, 0.58f},
    {"Prefab/WaveStage032", "Prefab/Level/Stage32", k032, nullptr, 0, 0, 0.58f},
    {"Prefab/WaveStage033", "Prefab/Level/Stage33", k033, "Prefab/Boss/Boss33", 88, 70, 0.58f},
    {"Prefab/WaveStage034", "Prefab/Level/Stage34", k034, nullptr, 0, 0, 0.58f},
    {"Prefab/WaveStage035", "Prefab/Level/Stage35", k035, "Prefab/Boss/Boss35", 98, 90, 0.58f},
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
