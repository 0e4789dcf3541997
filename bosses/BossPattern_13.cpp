/*
 * Waits for the boss's life to run out, testing it once a frame, then silences its turret and
 * switches off its second weapon.
 */
#include "bosses/BossPattern_13.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"

namespace zv {

void BossPattern_13::onStart() {
  readLife(PatternStartHP1, PatternStartHP2);
  startRoutine(&BossPattern_13::BossShotOFF);
}

Routine BossPattern_13::BossShotOFF() {
  // Looked up once, before the wait; without a Weapon1 or its turret, only Weapon2 is left to
  // switch off.
  Ref<EnemyTurret> turret = Weapon1 ? Weapon1->getComponent<EnemyTurret>() : nullptr;
  while (!lifeAtOrBelow(EN, 0)) co_await nextFrame();
  if (turret) turret->canShot = false;
  weapon(Weapon2, false);
}

Routine BossPattern_13::BossPattern() {
  while (!lifeAtOrBelow(EN, TargetHP)) co_await nextFrame();
  startRoutine(&BossPattern_13::BossPattern2);
  weapon(Enemy1, true);
}

Routine BossPattern_13::BossPattern2() {
  while (!lifeAtOrBelow(EN, TargetHP2)) co_await nextFrame();
  weapon(Enemy2, true);
  startRoutine(&BossPattern_13::BossShotOFF);
}

}  // namespace zv
