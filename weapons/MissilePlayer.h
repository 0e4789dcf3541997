#pragma once
// A player missile: a shot on the layer "Missile(Player)" whose hit on an enemy costs the
// enemy MissilePower and the missile itself.
//
// Only the data stands here, so that an enemy can read what a missile is worth; the four
// ways to fly and the lifetime come with the missiles' own work.
#include <vector>

#include "engine/Object.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace zv {

class MissilePlayer : public Behaviour {
  ZV_CLASS(MissilePlayer)
  Ref<Rigidbody2D> ERigid;
  Ref<Transform> Target;
  std::vector<Ref<Object>> EnemiesOBJ;
  Ref<Object> EnemyOBJ;
  float speed = 0;
  float MissilePower = 0;  // the damage of one hit
  float Lifetime = 5;
  bool Guided = false;
  bool OneGuided = false;
  bool NonGuided = false;
};

}  // namespace zv
