#pragma once
// The shape of a stage's wave template: timed groups of one kind of enemy each, the
// background, and its boss, or none for a sub-stage without a boss.
#include <span>
#include <vector>

#include "content/EnemyKinds.h"
#include "engine/Scene.h"
#include "play/BlockLoop.h"

namespace zv::content {

// Enemies enter a little above the top of the view (y 9.6) and leave below it.
inline constexpr float kSpawnY = 10.5f;
inline constexpr float kStagger = 0.8f;
inline constexpr float kBossSpawnY = 12;
inline constexpr float kBossStartTime = 7;  // from the boss warning to the boss

// One timed group: `count` enemies of a kind, placed from x by dx.
struct WaveGroupDef {
  float StartTime;
  const char* kind;
  int count;
  float x, dx;
  bool BossAfter = false;  // not counted: the boss does not wait for it
};

struct StageWaveDef {
  const char* path;
  const char* ground;  // the background template the stage controller lays
  std::span<const WaveGroupDef> groups;
  const char* boss;    // its boss template (or an enemy kind), or none
  float BossAttack, BossDefence;
  // The groups' enemies' life multiple against their kind's. The life base the title picks
  // grows about fivefold from stage 1 to stage 5 (and over fiftyfold by stage 13); the
  // multiples keep a smoothed part of that, each stage's at least two-thirds of the one
  // before, so a group enemy's life grows about half again from stage 1 to stage 5: what
  // the upgrades a player buys over those stages make up, and a plane without them feels.
  float groupLife = 1;
};

// A sub-stage's ground: its block's look and the lighting preset (none: the default light).
struct GroundDef {
  const char* path;
  bool Block_Loop::*preset;
  const char* block = "Prefab/GroundBlock";
};

// The boss templates of each stage and the shots only they fire.
void registerStageOneBosses();
void registerStageTwoBosses();
void registerStageThreeBosses();
void registerStageFourBosses();
void registerStageFiveBosses();
void registerStageSixBosses();
void registerStageSevenBosses();
void registerStageEightBosses();
void registerStageNineBosses();
void registerStageTenBosses();
void registerStageElevenBosses();
void registerStageTwelveBosses();
void registerStageThirteenBosses();

// "Prefab/WaveStage011" to "Prefab/WaveStage015", then the fallback; then stages 2 to 5.
std::span<const StageWaveDef> stageOneWaves();
std::span<const StageWaveDef> stageTwoWaves();
std::span<const StageWaveDef> stageThreeWaves();
std::span<const StageWaveDef> stageFourWaves();
std::span<const StageWaveDef> stageFiveWaves();
std::span<const StageWaveDef> stageSixWaves();
std::span<const StageWaveDef> stageSevenWaves();

// Stage 6's and 7's own enemy kinds.
std::span<const StageKindDef> stageSixKinds();
std::span<const StageKindDef> stageSevenKinds();
std::span<const StageWaveDef> stageEightWaves();
std::span<const StageWaveDef> stageNineWaves();
std::span<const StageWaveDef> stageTenWaves();
std::span<const StageWaveDef> stageElevenWaves();

// Stage 10's and 11's own enemy kinds.
std::span<const StageKindDef> stageTenKinds();
std::span<const StageKindDef> stageElevenKinds();

// "Prefab/WaveStage0121" to "Prefab/WaveStage0135": the stage number takes two digits.
std::span<const StageWaveDef> stageTwelveWaves();
std::span<const StageWaveDef> stageThirteenWaves();

// Stage 12's and 13's own enemy kinds.
std::span<const StageKindDef> stageTwelveKinds();
std::span<const StageKindDef> stageThirteenKinds();

// The timed groups of a wave template under its root, each enemy's life times groupLife.
void buildWaveGroups(ObjectBuilder& root, std::span<const WaveGroupDef> groups, float groupLife = 1);

// Registers the wave templates and their grounds, and notes each sub-stage's rows under
// its stage, for the content that draws on every stage built (the endless mode).
void registerWaveStages(std::span<const StageWaveDef> stages, std::span<const GroundDef> grounds);

// A stage whose wave templates are registered: its number and its sub-stages' rows, in
// sub-stage order (the fallback and any path that is no sub-stage's left out).
struct StageTable {
  int stage;
  std::vector<const StageWaveDef*> subs;
};
// Every registered stage, by number.
std::vector<StageTable> registeredStages();

// A scrolling ground under `parent` made of copies of a block template, with the lighting
// preset (none: the default light).
void stageGround(ObjectBuilder parent, bool Block_Loop::*preset, const char* block = "Prefab/GroundBlock");

}  // namespace zv::content
