#pragma once
// A turret of an enemy or a boss: a gun of its own that the no-shot zone silences.
#include "engine/Object.h"

namespace zv {

class GameMnger;

class EnemyTurret : public Behaviour {
  ZV_CLASS(EnemyTurret)
  Ref<GameMnger> GM;
  bool canShot = false;
  bool Shot360 = false;
  bool SemiAuto = false;
  Ref<Object> PlayerObj;  // the object tagged "Player" it found
};

}  // namespace zv
