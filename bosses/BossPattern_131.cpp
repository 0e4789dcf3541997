/*
 * Runs two life watchers in turn: the one at half life brings in a weapon and starts the other,
 * which switches all four off at death.
 */
#include "bosses/BossPattern_131.h"

namespace zv {

void BossPattern_131::onStart() {
  readLife(kFirst);
  startRoutine(&BossPattern_131::BossPattern);
}

Routine BossPattern_131::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon2nd, true);
  startRoutine(&BossPattern_131::BossShotOFF);
}

Routine BossPattern_131::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1ndL, Weapon1ndR, Weapon1nd_Missile, Weapon2nd}});
}

}  // namespace zv
