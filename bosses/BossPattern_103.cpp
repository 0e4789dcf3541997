/*
 * Two chained watchers: the first trades the weapon pair for five others, the second clears those
 * at zero life.
 */
#include "bosses/BossPattern_103.h"

namespace zv {

void BossPattern_103::onStart() {
  // A starting life of 1000 puts the swap at 600.
  readLife(kSwapAt);
  startRoutine(&BossPattern_103::BossPattern);
}

Routine BossPattern_103::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectBelow);
  weapons({Weapon1ndR, Weapon1ndL}, false);
  weapons({Weapon2ndR, Weapon2ndL, Weapon3, Weapon3R, Weapon3L}, true);
  startRoutine(&BossPattern_103::BossShotOFF);
}

Routine BossPattern_103::BossShotOFF() {
  co_await untilLife(EN, 0);
  weapons({Weapon2ndL, Weapon2ndR, Weapon3, Weapon3R, Weapon3L}, false);
}

}  // namespace zv
