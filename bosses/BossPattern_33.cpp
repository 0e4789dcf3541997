#include "bosses/BossPattern_33.h"

namespace zv {

void BossPattern_33::onStart() {
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_33::BossPattern);
}

Routine BossPattern_33::BossPattern() {
  co_await untilLife(EN, TargetHP);
  weapon(Weapon1, true);
  startRoutine(&BossPattern_33::BossPattern2);
  nextGunEffect(NexGunEff, kEffectDz);
}

Routine BossPattern_33::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  weapon(Weapon2, true);
  nextGunEffect(NexGunEff, 0);
  startRoutine(&BossScript::BossMovePattern);
  startRoutine(&BossPattern_33::BossShotOFF);
}

// The sway routine is not stopped: one that has not yet swung asks for its swing later.
Routine BossPattern_33::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2}, .stopMoves = true});
}

}  // namespace zv
