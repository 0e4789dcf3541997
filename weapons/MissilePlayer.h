#pragma once
// A missile of the plane's side weapon, on the layer "Missile(Player)": the damage an enemy
// takes from it and its speed, which the plane writes into the side template by plane
// number. Its flight comes with the missiles' own work.
#include "engine/Object.h"

namespace zv {

class MissilePlayer : public Behaviour {
  ZV_CLASS(MissilePlayer)
  float MissilePower = 60;
  float speed = -6;  // negative flies forward: the velocity is minus the up axis times speed
};

}  // namespace zv
