#pragma once
// The manager's operations that a kill, a hit and the boss's clean-up call. The kill count
// with its combo steps (Score), the special-attack gauge (EnemyHitSlider) and the shot
// clean-up (BulletDEL) come with the manager's score and skill work; until the manager
// has them, a kill refreshes the score text, a hit adds no gauge and the clean-up removes
// the shots tagged "Bullet" itself. Each call switches to the manager's own operation as
// soon as it exists, with no change here.
#include "engine/World.h"

namespace zv::managerCall {

template <class G>
void Score(G& gm) {
  if constexpr (requires { gm.Score(); })
    gm.Score();
  else
    gm.GmaeScore();
}

template <class G>
void EnemyHitSlider(G& gm) {
  if constexpr (requires { gm.EnemyHitSlider(); }) gm.EnemyHitSlider();
}

template <class G>
void BulletDEL(G& gm) {
  if constexpr (requires { gm.BulletDEL(); }) {
    gm.BulletDEL();
  } else {
    for (Object* o : world().findAllWithTag("Bullet")) destroy(*o);
  }
}

}  // namespace zv::managerCall
