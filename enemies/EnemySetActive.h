#pragma once
// A timed group of a wave template: asleep until its start time, counted into the
// manager's live enemies from the moment the template starts.
#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class GameMnger;

class EnemySetActive : public Behaviour {
  ZV_METHODS(EnemySetActive, EnemyStart)
  // Groups start before everything else of the template.
  static constexpr int executionOrder = -200;

  Ref<GameMnger> GM;
  Ref<AudioSource> AS;
  bool BossAfter = false;  // not counted: the boss does not wait for it
  float StartTime = 0;
  int EnemiesGroup = 0;    // the counted enemies of the group
  int EnemiesNem = 0;

  void onStart() override;
  void EnemyStart();
};

}  // namespace zv
