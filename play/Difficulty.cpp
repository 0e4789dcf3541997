/*
 * Turns the play choice into enemy factors, using constant tables, and builds the template paths.
 * The functions store nothing: the caller gets a new value and has to keep it.
 */
#include "play/Difficulty.h"

#include <algorithm>

namespace zv {

namespace {
struct DifficultyRow {
  float delay;  // both delay factors
  int extraShots;
  float bulletSpeed;
  float bulletSpeedDrone8;  // the ninth drone in the right slot slows enemy shots
};
constexpr DifficultyRow kDifficulty[3] = {
    {2.0f, 0, 1.0f, 0.95f},     // easy
    {1.75f, 1, 1.1f, 1.034f},   // normal
    {1.5f, 1, 1.15f, 1.0695f},  // hard
};

struct StageRow {
  float delay;
  float bulletSpeed;
};
// Stages 1 to 13.
constexpr StageRow kStage[13] = {
    {1.5f, 0.7f}, {1.5f, 0.7f},  {1.5f, 0.7f}, {1.4f, 0.75f}, {1.4f, 0.75f}, {1.3f, 0.8f}, {1.2f, 0.85f},
    {1.1f, 0.9f}, {1.1f, 0.9f},  {1.1f, 1.0f}, {1.0f, 1.0f},  {1.0f, 1.0f},  {1.0f, 1.0f},
};

struct EndlessVariant {
  float baseDelay;
  float baseSpeed;
  float hpTimes;  // of "EnemyHP"
};
constexpr EndlessVariant kEndless[2] = {{1.5f, 1.1f, 1.0f}, {1.2f, 1.2f, 2.0f}};
}  // namespace

DifficultyFactors endlessFactors(float enemyHP, int startWave, bool hard, bool drone8Right) {
  const EndlessVariant& v = kEndless[hard ? 1 : 0];
  const float w = static_cast<float>(startWave);
  const float c = w + 1.0f;
  DifficultyFactors f;
  f.EHpPoint = v.hpTimes * enemyHP + 100.0f * w;
  // Normal variant, start wave 1: c is 2, so the delay is 1.5 - 0.06 = 1.44. The floor of 1.2 is
  // reached at wave 9; the hard variant already starts from it.
  f.shotDelay = std::max(v.baseDelay - v.baseDelay * 0.02f * c, 1.2f);
  f.SemiAutoShotTime = std::max(1.0f - 0.02f * c, 1.0f);
  f.EBulletSpeed = std::min(v.baseSpeed + v.baseSpeed * 0.01f * c, 1.4f);
  f.BulletShotNum = 1;
  // Replaces the speed worked out above, whatever the wave or variant.
  if (drone8Right) f.EBulletSpeed = 1.045f;
  return f;
}

DifficultyFactors stageFactors(const DifficultyFactors& scene, float enemyHP, int difficulty, int stage,
                               bool drone8Right) {
  DifficultyFactors f = scene;
  f.EHpPoint = enemyHP;
  if (difficulty >= 0 && difficulty <= 2) {
    const DifficultyRow& d = kDifficulty[difficulty];
    f.shotDelay = f.SemiAutoShotTime = d.delay;
    f.BulletShotNum = d.extraShots;
    f.EBulletSpeed = drone8Right ? d.bulletSpeedDrone8 : d.bulletSpeed;
  }
  if (stage >= 1 && stage <= 13) {
    const StageRow& s = kStage[stage - 1];
    // The stage scales what the difficulty set, or the scene's values if it set none. Hard on
    // stage 1 gives a delay of 1.5 * 1.5 = 2.25; a stage outside 1 to 13 scales nothing.
    f.shotDelay *= s.delay;
    f.SemiAutoShotTime *= s.delay;
    f.EBulletSpeed *= s.bulletSpeed;
  }
  return f;
}

std::string waveTemplatePath(int stage, int subStage) {
  // The 0 is a fixed character, not padding: stage 1, sub-stage 2 ends in "012".
  return "Prefab/WaveStage0" + std::to_string(stage) + std::to_string(subStage);
}

std::string planeTemplatePath(int planeNumber) { return "Player_Level/Player0" + std::to_string(planeNumber); }

}  // namespace zv
