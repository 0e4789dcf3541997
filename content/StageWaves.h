#pragma once
// The shape of a stage's wave template: timed groups of one kind of enemy each, the
// background, and the boss stand-in, or none for a sub-stage without a boss.
#include <span>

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
  const char* boss;    // its kind, or none
  float BossAttack, BossDefence;
};

// "Prefab/WaveStage011" to "Prefab/WaveStage015", then the fallback.
std::span<const StageWaveDef> stageOneWaves();

// A scrolling ground under `parent`, with the lighting preset (none: the default light).
void stageGround(ObjectBuilder parent, bool Block_Loop::*preset);

}  // namespace zv::content
