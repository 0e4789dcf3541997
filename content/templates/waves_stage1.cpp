// The wave templates of stage 1, "Prefab/WaveStage011" to "Prefab/WaveStage015", and the
// fallback stage "Prefab/WaveStage1000" that a play without a template of its own plays.
// Each is a root tagged "WaveStage" with the stage controller, timed groups of enemies
// that fly in from above the field, and the sub-stage's boss, or none (Waves.cpp builds
// them from these rows).
#include "content/Content.h"
#include "content/EnemyKinds.h"
#include "content/StageWaves.h"
#include "engine/Scene.h"
#include "play/BlockLoop.h"
#include "play/Difficulty.h"

namespace zv::content {

namespace {

// Rows: start time, kind, count, then the first place and the step between places.
constexpr WaveGroupDef k011[] = {
    {4, kFlyer, 5, -3.2f, 1.6f},  {9, kFlyer, 4, -2.4f, 1.6f},  {14, kSwayer, 3, -2.5f, 2.5f},
    {20, kFlyer, 6, -3, 1.2f},    {27, kSwayer, 3, -2.5f, 2.5f}, {34, kBurster, 2, -2, 4},
    {42, kFlyer, 5, -3.2f, 1.6f}, {48, kSwayer, 4, -3, 2},       {55, kHeavy, 1, 0, 0},
    {60, kFlyer, 5, -3.2f, 1.6f},
};
constexpr WaveGroupDef k012[] = {
    {4, kFlyer, 5, -3.2f, 1.6f},  {10, kSwayer, 3, -2.5f, 2.5f}, {16, kFlyer, 6, -3, 1.2f},
    {22, kBurster, 2, -2, 4},     {30, kSwayer, 4, -3, 2},       {38, kFlyer, 5, -3.2f, 1.6f},
    {45, kHeavy, 1, 1.5f, 0},     {52, kSwayer, 3, -2.5f, 2.5f}, {58, kBurster, 3, -3, 3},
    {65, kFlyer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k013[] = {
    {4, kFlyer, 4, -2.4f, 1.6f},  {9, kFlyer, 4, -2.4f, 1.6f},  {14, kSwayer, 3, -2.5f, 2.5f},
    {20, kBurster, 2, -2, 4},     {27, kHeavy, 1, -1.5f, 0},    {33, kFlyer, 6, -3, 1.2f},
    {40, kSwayer, 4, -3, 2},      {48, kBurster, 3, -3, 3},     {55, kFlyer, 5, -3.2f, 1.6f},
    {62, kHeavy, 2, -2, 4},       {70, kSwayer, 3, -2.5f, 2.5f},
};
constexpr WaveGroupDef k014[] = {
    {4, kSwayer, 3, -2.5f, 2.5f}, {10, kFlyer, 6, -3, 1.2f},    {16, kBurster, 2, -2, 4},
    {23, kHeavy, 1, 0, 0},        {30, kFlyer, 5, -3.2f, 1.6f}, {36, kSwayer, 4, -3, 2},
    {43, kBurster, 3, -3, 3},     {50, kFlyer, 6, -3, 1.2f},    {57, kHeavy, 2, -2, 4},
    {65, kSwayer, 4, -3, 2},      {72, kBurster, 3, -3, 3},     {78, kFlyer, 6, -3, 1.2f},
};
constexpr WaveGroupDef k015[] = {
    {4, kFlyer, 5, -3.2f, 1.6f},  {9, kSwayer, 3, -2.5f, 2.5f},  {15, kFlyer, 6, -3, 1.2f},
    {21, kBurster, 3, -3, 3},     {28, kHeavy, 1, 0, 0},         {34, kSwayer, 4, -3, 2},
    {41, kFlyer, 6, -3, 1.2f},    {47, kBurster, 3, -3, 3},      {54, kHeavy, 2, -2, 4},
    {62, kSwayer, 4, -3, 2},      {70, kFlyer, 6, -3, 1.2f},     {76, kBurster, 3, -3, 3},
    {83, kHeavy, 1, 0, 0},
    // Escorts that come while the boss fights: the boss does not wait for them.
    {100, kSwayer, 3, -2.5f, 2.5f, true},
};
constexpr WaveGroupDef k1000[] = {
    {4, kFlyer, 5, -3.2f, 1.6f}, {10, kSwayer, 3, -2.5f, 2.5f}, {17, kFlyer, 6, -3, 1.2f},
    {24, kBurster, 2, -2, 4},    {31, kSwayer, 3, -2.5f, 2.5f}, {38, kHeavy, 1, 0, 0},
};

constexpr StageWaveDef kStages[] = {
    {"Prefab/WaveStage011", "Prefab/Level/Stage11", k011, "Prefab/Boss/Boss11", 70, 40},
    {"Prefab/WaveStage012", "Prefab/Level/Stage12", k012, nullptr, 0, 0},
    {"Prefab/WaveStage013", "Prefab/Level/Stage13", k013, "Prefab/Boss/Boss13", 80, 55},
    {"Prefab/WaveStage014", "Prefab/Level/Stage14", k014, nullptr, 0, 0},
    {"Prefab/WaveStage015", "Prefab/Level/Stage15", k015, "Prefab/Boss/Boss15", 95, 80},
    // The fallback has no boss: any stage without its own template clears after its groups.
    {kFallbackWaveTemplate, "Prefab/Level/Stage11", k1000, nullptr, 0, 0},
};

// The lesson's practice waves: a first line held back while the medal is shown, a line to
// shoot while the special fills, and a short practice stage with the first boss.
constexpr WaveGroupDef kTestLevel0[] = {{1, kFlyer, 5, -3.2f, 1.6f}};
constexpr WaveGroupDef kTestLevel001[] = {{0.5f, kFlyer, 5, -3.2f, 1.6f}, {3, kSwayer, 3, -2.5f, 2.5f}};
constexpr WaveGroupDef kTestLevel1[] = {{2, kFlyer, 5, -3.2f, 1.6f}, {7, kSwayer, 3, -2.5f, 2.5f}};
// The practice stage keeps the ground the play laid.
constexpr StageWaveDef kPracticeStage[] = {{"Prefab/Tutorial/TestLevel_1", nullptr, kTestLevel1, "Prefab/Boss/Boss11", 70, 40}};

// The grounds by sub-stage, each its own picture, with the lighting preset each one has
// (none for 1-3 and 1-5).
constexpr GroundDef kGrounds[] = {
    {"Prefab/Level/Stage11", &Block_Loop::Stage11},
    {"Prefab/Level/Stage12", &Block_Loop::Stage12, "Prefab/GroundBlock1_2"},
    {"Prefab/Level/Stage13", nullptr, "Prefab/GroundBlock1_3"},
    {"Prefab/Level/Stage14", &Block_Loop::Stage14, "Prefab/GroundBlock1_4"},
    {"Prefab/Level/Stage15", nullptr, "Prefab/GroundBlock1_5"},
};

}  // namespace

std::span<const StageWaveDef> stageOneWaves() { return kStages; }

void registerStage1Waves() {
  registerEnemyTemplates();
  registerStageOneBosses();
  registerWaveStages(kStages, kGrounds);
  Resources::define("Prefab/Tutorial/TestLevel_0", [](ObjectBuilder& root) { buildWaveGroups(root, kTestLevel0); });
  Resources::define("Prefab/Tutorial/TestLevel_001",
                    [](ObjectBuilder& root) { buildWaveGroups(root, kTestLevel001); });
  registerWaveStages(kPracticeStage, {});
}

}  // namespace zv::content
