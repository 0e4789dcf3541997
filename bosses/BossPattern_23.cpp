/*
 * Chains watchers for two life marks and the death; the second mark opens the weapon and starts
 * the endless move loop beside the death watcher.
 */
#include "bosses/BossPattern_23.h"

#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_23::onStart() {
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_23::BossPattern);
  // Without a Spaceship component NexGunEff keeps the value it had.
  if (auto* gun = getComponent<Spaceship>()) NexGunEff = gun->explosion;
}

Routine BossPattern_23::BossPattern() {
  co_await untilLife(EN, TargetHP);
  startRoutine(&BossPattern_23::BossPattern2);
}

Routine BossPattern_23::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon1, true);
  startRoutine(&BossPattern_23::BossMovePattern);
  startRoutine(&BossPattern_23::BossShotOFF);
}

// Never stopped: a boss still there when a pass's wait runs out moves again.
Routine BossPattern_23::BossMovePattern() { co_await play(kMove23, {}, 0); }

Routine BossPattern_23::BossShotOFF() {
  co_await untilLife(EN, 0);
  // stopMoves ends the move under way, not the loop that issues them.
  shotOff({.off = {Weapon1, Weapon2}, .stopMoves = true});
}

}  // namespace zv
