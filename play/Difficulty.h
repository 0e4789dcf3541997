#pragma once
// The difficulty factors that every enemy, turret and enemy shot reads when it starts,
// set at "GO" from the play choice.
#include <string>

namespace zv {

struct DifficultyFactors {
  float EHpPoint = 0;
  float shotDelay = 1;
  float SemiAutoShotTime = 1;
  float EBulletSpeed = 1;
  int BulletShotNum = 0;
};

// The endless mode, from the start wave: the delays shrink and the shots speed up with
// each wave, held at 1.2 (delay), 1 (burst pause) and 1.4 (speed).
DifficultyFactors endlessFactors(float enemyHP, int startWave, bool hard, bool drone8Right);

// The stage mode: by difficulty (0 to 2; any other keeps the scene's values in `scene`),
// then by stage.
DifficultyFactors stageFactors(const DifficultyFactors& scene, float enemyHP, int difficulty, int stage,
                               bool drone8Right);

// Resource paths of the templates a play loads.
std::string waveTemplatePath(int stage, int subStage);  // "Prefab/WaveStage0123"
inline constexpr const char* kFallbackWaveTemplate = "Prefab/WaveStage1000";
std::string planeTemplatePath(int planeNumber);         // "Player_Level/Player012"

}  // namespace zv
