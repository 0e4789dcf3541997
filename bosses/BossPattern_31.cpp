#include "bosses/BossPattern_31.h"

#include "enemies/EnemyTurret.h"

namespace zv {

void BossPattern_31::onStart() {
  readLife(kFirst);
  ET1 = turretOf(Weapon1);
  ET2 = turretOf(Weapon2);
  ET3 = turretOf(Weapon3);
  ET4 = turretOf(Weapon4);
  startRoutine(&BossPattern_31::BossPattern);
}

Routine BossPattern_31::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  // The first two get the same template; the fourth is not retuned.
  retune(ET1, {.bullet = Weapon1Bullet});
  retune(ET2, {.bullet = Weapon1Bullet});
  retune(ET3, {.bullet = Weapon3Bullet});
  retune(ET1, {.pauseLess = kPauseLess12});
  retune(ET2, {.pauseLess = kPauseLess12});
  retune(ET3, {.pauseLess = kPauseLess3});
  startRoutine(&BossPattern_31::BossShotOFF);
}

// The fourth weapon stays on show, silent.
Routine BossPattern_31::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2, Weapon3}, .silence = {ET4}});
}

}  // namespace zv
