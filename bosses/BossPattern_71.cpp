#include "bosses/BossPattern_71.h"

#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_71::onStart() {
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_71::BossPattern2);
  if (const Spaceship* gun = getComponent<Spaceship>()) NexGunEff = gun->explosion;
}

Routine BossPattern_71::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon1, true);
  startRoutine(&BossScript::BossMovePattern);
  startRoutine(&BossPattern_71::BossShotOFF);
}

// The sway routine is not stopped: one that has not yet swung asks for its swing later.
Routine BossPattern_71::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2}, .stopMoves = true});
}

}  // namespace zv
