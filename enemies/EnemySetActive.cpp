#include "enemies/EnemySetActive.h"

#include "engine/World.h"
#include "play/GameMnger.h"

namespace zv {

void EnemySetActive::onStart() {
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  gameObject().setActive(false);
  callLater("EnemyStart", StartTime);
  if (!BossAfter && GM) GM->EnemiesCount += EnemiesGroup;
}

void EnemySetActive::EnemyStart() {
  if (GM && (GM->GS == GameState::Gameover || GM->GS == GameState::Gohome)) return;
  gameObject().setActive(true);
}

}  // namespace zv
