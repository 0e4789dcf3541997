/*
 * Steers the carrier by the life of another object, the part in enemy, through three watchers in
 * turn.
 */
#include "bosses/BossPattern_21.h"

#include "engine/World.h"

namespace zv {

void BossPattern_21::onStart() {
  readLife(kFirst, kSecond, enemyOf(enemy));
  startRoutine(&BossPattern_21::BossPattern);
}

Routine BossPattern_21::BossPattern() {
  co_await untilLife(EN, TargetHP);
  issue(kBob21);
  startRoutine(&BossPattern_21::BossPattern2);
}

Routine BossPattern_21::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  weapon(Weapon1, true);
  startRoutine(&BossPattern_21::BossShotOFF);
}

Routine BossPattern_21::BossShotOFF() {
  co_await untilLife(EN, 0);
  weapon(Weapon1, false);
  // The gun is already off, but the bob goes on through these 3 s, until the object is destroyed.
  co_await seconds(kGoneAfter);
  destroy(gameObject());
}

}  // namespace zv
