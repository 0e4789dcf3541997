#include "bosses/BossPattern_22.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"
#include "engine/World.h"

namespace zv {

void BossPattern_22::onStart() {
  readLife();
  TargetHP2 = kSecond * Enemyhp;
  startRoutine(&BossPattern_22::BossPattern2);
}

Routine BossPattern_22::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon2, true);
  startRoutine(&BossPattern_22::BossShotOFF);
}

Routine BossPattern_22::BossShotOFF() {
  // The turret is looked up at every test, so the one there at the death is the one silenced.
  Ref<EnemyTurret> turret = turretOf(Weapon1);
  while (!lifeAtOrBelow(EN, 0)) {
    co_await nextFrame();
    turret = turretOf(Weapon1);
  }
  retune(turret, {.guided = false});
  silence(turret);
  weapon(Weapon2, false);
  co_await seconds(kGoneAfter);
  destroy(gameObject());
}

}  // namespace zv
