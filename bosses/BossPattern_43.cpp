#include "bosses/BossPattern_43.h"

#include "enemies/EnemyTurret.h"
#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_43::onStart() {
  readLife(kFirst, kSecond);
  spaceship = getComponent<Spaceship>();
  ET1 = turretOf(Weapon1);
  ET2 = turretOf(Weapon2);
  ET3 = turretOf(Weapon3);
  startRoutine(&BossPattern_43::BossPattern);
}

Routine BossPattern_43::BossPattern() {
  co_await untilLife(EN, TargetHP);
  weapon(Weapon3, true);
  startRoutine(&BossPattern_43::BossPattern2);
  nextGunEffect(NexGunEff, kEffectDz);
  issue(kRise43);
}

Routine BossPattern_43::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, 0);
  longerBursts(spaceship, {ET1, ET2, ET3});
  startRoutine(&BossScript::BossMovePattern);
  startRoutine(&BossPattern_43::BossShotOFF);
}

// The third weapon stays on; the sway routine is not stopped, so a swing it has still to
// ask for comes later.
Routine BossPattern_43::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2}, .stopMoves = true});
}

}  // namespace zv
