#pragma once
// The enemies' own projectiles: the missile that flies down its axis, and the charged
// beam's power.
#include "engine/Object.h"

namespace zv {

// An enemy missile, on the layer "Missile(Enemy)" and tagged "Missile".
class MissileEnemy : public Behaviour {
  ZV_METHODS(MissileEnemy, MissileSpeedCtr)
  float speed = 0;         // every frame it flies down its own axis at this speed
  float EOriginSpeed = 0;  // the template's base speed
  float Downspeed = 0.5f;  // the slow-down factor
  Ref<Object> target;      // the object tagged "Player" when it started

  // Slows the missile down to EOriginSpeed x Downspeed, from this moment on.
  void MissileSpeedCtr();

  void onStart() override;
  void onUpdate() override;
};

// An enemy's charged beam; its hits on the plane count as one hit each.
class LaserScript_Enemy : public Behaviour {
  ZV_CLASS(LaserScript_Enemy)
  float LaserPower = 0;
};

}  // namespace zv
