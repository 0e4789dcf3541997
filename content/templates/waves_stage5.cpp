// The wave templates of stage 5, "Prefab/WaveStage051" to "Prefab/WaveStage055": bosses
// on 5-1, 5-3 and 5-5. The volcano brings its ring gunners, which throw rings of shots all
// round as they sink, and its beamers, which hold in the upper field and fire a beam
// straight down; they come singly and in wide pairs and threes among the kinds of every
// stage before.
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "play/BlockLoop.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k051[] = {
    {4, kRingGunner, 1, -1.5f, 0}, {9, kSwayer, 6, -3, 1.2f}, {14, kBeamer, 2, -3.5f, 7},
    {20, kLancer, 4, -3.9f, 2.6f}, {26, kRingGunner, 2, -2.6f, 5.2f}, {32, kSweeper, 2, -1.8f, 3.6f},
    {38, kBeamer, 3, -3.3f, 3.3f}, {44, kMissileCarrier, 1, 1, 0}, {50, kRingGunner, 2, -2.6f, 5.2f},
    {56, kSlider, 5, -4.4f, 1.1f}, {62, kBeamer, 2, -3.5f, 7}, {68, kHoverer, 2, -2.2f, 4.4f},
    {74, kRingGunner, 1, 1.5f, 0}, {80, kBurster, 3, -3, 3},
};
constexpr WaveGroupDef k052[] = {
    {4, kBeamer, 2, -3.5f, 7}, {9, kRingGunner, 1, 1.5f, 0}, {14, kLancer, 3, -3.6f, 3.6f},
    {20, kBeamer, 3, -3.3f, 3.3f}, {26, kGunboat, 2, -2.5f, 5}, {32, kRingGunner, 2, -2.6f, 5.2f},
    {38, kSwayer, 4, -3, 2}, {44, kBeamer, 2, -3.5f, 7}, {50, kSweeper, 3, -3.2f, 3.2f},
    {56, kRingGunner, 2, -2.6f, 5.2f}, {62, kLancer, 4, -3.9f, 2.6f}, {68, kBeamer, 3, -3.3f, 3.3f},
    {74, kMissileCarrier, 2, -2.8f, 5.6f}, {80, kSlider, 5, -4.4f, 1.1f},
};
constexpr WaveGroupDef k053[] = {
    {4, kRingGunner, 2, -2.6f, 5.2f}, {9, kBeamer, 2, -3.5f, 7}, {15, kSwayer, 6, -3, 1.2f},
    {21, kRingGunner, 1, -1.5f, 0}, {27, kHoverer, 3, -3.4f, 3.4f}, {33, kBeamer, 3, -3.3f, 3.3f},
    {39, kLancer, 4, -3.9f, 2.6f}, {45, kRingGunner, 2, -2.6f, 5.2f}, {51, kMissileCarrier, 1, -1, 0},
    {57, kBeamer, 2, -3.5f, 7}, {63, kSweeper, 2, -1.8f, 3.6f}, {69, kRingGunner, 2, -2.6f, 5.2f},
    {75, kBeamer, 3, -3.3f, 3.3f}, {81, kSwayer, 4, -3, 2},
};
constexpr WaveGroupDef k054[] = {
    {4, kLancer, 4, -3.9f, 2.6f}, {9, kRingGunner, 1, 1.5f, 0}, {14, kBeamer, 3, -3.3f, 3.3f},
    {20, kSlider, 5, -4.4f, 1.1f}, {26, kRingGunner, 2, -2.6f, 5.2f}, {32, kBeamer, 2, -3.5f, 7},
    {38, kGunboat, 2, -3, 6}, {44, kRingGunner, 1, -1.5f, 0}, {50, kHoverer, 2, -2.2f, 4.4f},
    {56, kBeamer, 3, -3.3f, 3.3f}, {62, kRingGunner, 2, -2.6f, 5.2f}, {68, kSweeper, 3, -3.2f, 3.2f},
    {74, kBeamer, 2, -3.5f, 7}, {80, kLancer, 4, -3.9f, 2.6f},
};
constexpr WaveGroupDef k055[] = {
    {4, kBeamer, 3, -3.3f, 3.3f}, {9, kRingGunner, 2, -2.6f, 5.2f}, {15, kLancer, 4, -3.9f, 2.6f},
    {21, kBeamer, 2, -3.5f, 7}, {27, kMissileCarrier, 2, -2.8f, 5.6f}, {33, kRingGunner, 1, 1.5f, 0},
    {39, kSweeper, 2, -1.8f, 3.6f}, {45, kBeamer, 3, -3.3f, 3.3f}, {51, kRingGunner, 2, -2.6f, 5.2f},
    {57, kHeavy, 2, -2, 4}, {63, kBeamer, 2, -3.5f, 7}, {69, kHoverer, 3, -3.4f, 3.4f},
    {75, kRingGunner, 2, -2.6f, 5.2f}, {81, kLancer, 4, -3.9f, 2.6f},
    // Escorts that come while the boss fights: the boss does not wait for them.
    {105, kRingGunner, 1, -1.5f, 0, true},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage051", "Prefab/Level/Stage51", k051, "Prefab/Boss/Boss51", 100, 88, 0.32f},
    {"Prefab/WaveStage052", "Prefab/Level/Stage52", k052, nullptr, 0, 0, 0.32f},
    {"Prefab/WaveStage053", "Prefab/Level/Stage53", k053, "Prefab/Boss/Boss53", 106, 94, 0.32f},
    {"Prefab/WaveStage054", "Prefab/Level/Stage54", k054, nullptr, 0, 0, 0.32f},
    {"Prefab/WaveStage055", "Prefab/Level/Stage55", k055, "Prefab/Boss/Boss55", 115, 105, 0.32f},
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
