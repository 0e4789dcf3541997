#include "bosses/BossPattern_51.h"

#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_51::onStart() {
  readLife(kFirst, kSecond);
  spaceship = getComponent<Spaceship>();
  startRoutine(&BossPattern_51::BossPattern2);
}

Routine BossPattern_51::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, 0);
  weapon(Weapon3, true);
  longerBursts(spaceship, {});
  startRoutine(&BossScript::BossMovePattern);
  startRoutine(&BossPattern_51::BossShotOFF);
}

// The third weapon stays on; the sway routine is not stopped, so a swing it has still to
// ask for comes later.
Routine BossPattern_51::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2}, .stopMoves = true});
}

}  // namespace zv
