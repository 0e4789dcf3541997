#pragma once
// The timed groups of a wave template and the short shield of a fresh enemy.
#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class GameMnger;

// A group of enemies: asleep until its start time, counted into the manager's live
// enemies from the moment the template starts. The boss comes once every counted enemy
// has died or left the field; a BossAfter group is not counted.
class EnemySetActive : public Behaviour {
  ZV_METHODS(EnemySetActive, EnemyStart)
  // Groups start before everything else of the template, so the enemies inside wait.
  static constexpr int executionOrder = -200;

  Ref<GameMnger> GM;
  Ref<AudioSource> AS;     // kept for the scene data; nothing reads it
  bool BossAfter = false;  // not counted: the boss does not wait for it
  float StartTime = 0;
  int EnemiesGroup = 0;    // the counted enemies of the group
  int EnemiesNem = 0;      // kept for the scene data; nothing reads it

  void onStart() override;
  // Wakes the group, unless the play is already lost or left.
  void EnemyStart();
};

// Lifts the enemy's start shield 0.2 s after it starts.
class EnemySetActive_Shield : public Behaviour {
  ZV_METHODS(EnemySetActive_Shield, ShieldOff)
  static constexpr float kShieldTime = 0.2f;

  void onStart() override;
  void ShieldOff();
};

}  // namespace zv
