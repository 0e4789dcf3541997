/*
 * Runs the fight as a chain of life watchers, each starting the next once it has acted.
 */
#include "bosses/BossPattern_63.h"

namespace zv {

void BossPattern_63::onStart() {
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_63::BossPattern2);
}

Routine BossPattern_63::BossPattern() {
  co_await untilLife(EN, TargetHP);
  weapon(Weapon3, true);
  startRoutine(&BossPattern_63::BossPattern2);
  nextGunEffect(NexGunEff, kEffectDz);
}

Routine BossPattern_63::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, 0);
  weapon(Weapon3, true);
  // Not awaited, so the death watcher starts at once rather than after the 5 s descent.
  issue(kDescent63);
  startRoutine(&BossPattern_63::BossShotOFF);
}

Routine BossPattern_63::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2, Weapon3}, .stopMoves = true});
}

}  // namespace zv
