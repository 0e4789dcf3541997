/*
 * Runs a chain of three life watchers, each started by the one before. The first starts the sway
 * inherited from BossScript, and the last switches off the guns still in use.
 */
#include "bosses/BossPattern_121.h"

namespace zv {

void BossPattern_121::onStart() {
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_121::BossPattern);
}

void BossPattern_121::onDestroy() { destroyLinked(BossMainMoveObj); }

Routine BossPattern_121::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  startRoutine(&BossScript::BossMovePattern);
  weapon(Weapon1ndR, false);
  weapon(Weapon1_2, true);
  // Started after this page's changes, so a hit past both marks still swaps the guns first.
  startRoutine(&BossPattern_121::BossPattern2);
}

Routine BossPattern_121::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon2nd, true);
  startRoutine(&BossPattern_121::BossShotOFF);
}

// The sway goes on to the end: the boss sways while it blows up.
Routine BossPattern_121::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1ndL, Weapon1_2, Weapon2nd}});
}

}  // namespace zv
