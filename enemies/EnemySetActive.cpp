/*
 * Puts a group to sleep as it starts and wakes it by a delayed call, having added its size to the
 * manager's live count at once, so the boss cannot come while the group still sleeps.
 */
#include "enemies/EnemySetActive.h"

#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "play/GameMnger.h"

namespace zv {

void EnemySetActive::onStart() {
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  gameObject().setActive(false);
  // A delayed call still runs on the inactive group.
  callLater(&EnemySetActive::EnemyStart, StartTime);
  if (BossAfter) return;
  if (GM)
    GM->EnemiesCount += EnemiesGroup;
  else
    Log::error("EnemySetActive \"" + name() + "\": no GameMnger to count its enemies into");
}

void EnemySetActive::EnemyStart() {
  // Returning here leaves the group inactive for good, as nothing else in this class wakes it.
  if (GM && (GM->GS == GameState::Gameover || GM->GS == GameState::Gohome)) return;
  gameObject().setActive(true);
}

void EnemySetActive_Shield::onStart() { callLater(&EnemySetActive_Shield::ShieldOff, kShieldTime); }

void EnemySetActive_Shield::ShieldOff() {
  if (auto* e = getComponent<Enemy>()) e->Shield = false;
}

}  // namespace zv
