/*
 * Runs two life watchers in turn, the death watcher starting only once the half-life phase has
 * opened its weapon.
 */
#include "bosses/BossPattern_83.h"

#include "enemies/EnemyTurret.h"

namespace zv {

void BossPattern_83::onStart() {
  readLife(kFirst);
  startRoutine(&BossPattern_83::BossPattern);
}

Routine BossPattern_83::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon2nd, true);
  startRoutine(&BossPattern_83::BossShotOFF);
}

Routine BossPattern_83::BossShotOFF() {
  co_await untilLife(EN, 0);
  // Weapon2nd is switched off whole; the other three lose only their fire.
  shotOff({.off = {Weapon2nd}, .silence = {turretOf(WeaponMain), turretOf(Weapon1ndL), turretOf(Weapon1ndR)}});
}

}  // namespace zv
