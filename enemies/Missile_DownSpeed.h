#pragma once
// Put on an enemy missile's template: a while after the missile starts it drops once to
// its slowed speed (MissileEnemy::MissileSpeedCtr) and flies on at that.
#include "engine/Object.h"

namespace zv {

class MissileEnemy;

class Missile_DownSpeed : public Behaviour {
  ZV_METHODS(Missile_DownSpeed, SpeedDown)
  Ref<MissileEnemy> EMissile;
  float SpeedDownTime = 0.5f;  // seconds of game time

  void onStart() override;
  Routine SpeedDown();
};

}  // namespace zv
