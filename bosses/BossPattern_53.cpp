/*
 * Waits for 60 % of life, makes the whole phase change in one go and then starts the death
 * watcher, so even a boss shot down in one hit passes through the phase change first.
 */
#include "bosses/BossPattern_53.h"

#include "enemies/EnemyTurret.h"
#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_53::onStart() {
  readLife(kFirst, kSecond);
  spaceship = getComponent<Spaceship>();
  ET1 = turretOf(Weapon1);
  ET2 = turretOf(Weapon2);
  // Taken before the third weapon is switched on, so its turret is in the list when the bursts are
  // lengthened.
  ET3 = turretOf(Weapon3);
  startRoutine(&BossPattern_53::BossPattern2);
}

Routine BossPattern_53::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, 0);
  longerBursts(spaceship, {ET1, ET2, ET3});
  weapon(Weapon3, true);
  startRoutine(&BossScript::BossMovePattern);
  startRoutine(&BossPattern_53::BossShotOFF);
}

// As 5-1's: the third weapon and the sway routine go on.
Routine BossPattern_53::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2}, .stopMoves = true});
}

}  // namespace zv
