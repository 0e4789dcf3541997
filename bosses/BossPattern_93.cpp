/*
 * Runs two life watchers in turn: the 60 % phase, then the death it starts watching for.
 */
#include "bosses/BossPattern_93.h"

namespace zv {

void BossPattern_93::onStart() {
  readLife(kFirst);
  startRoutine(&BossPattern_93::BossPattern);
}

Routine BossPattern_93::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  // Not awaited, so Weapon2nd opens as the descent begins, not 4 s later.
  issue(kDescent93);
  weapon(Weapon2nd, true);
  startRoutine(&BossPattern_93::BossShotOFF);
}

// The main weapon is left as it was.
Routine BossPattern_93::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1ndL, Weapon1ndR, Weapon2nd, WeaponLaserL, WeaponLaserR}});
}

}  // namespace zv
