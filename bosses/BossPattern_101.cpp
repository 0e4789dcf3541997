/*
 * One life watcher swaps the weapon sets and then starts the next, which waits for death.
 */
#include "bosses/BossPattern_101.h"

namespace zv {

void BossPattern_101::onStart() {
  readLife(kSwapAt);
  startRoutine(&BossPattern_101::BossPattern);
}

Routine BossPattern_101::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectBelow);
  weapons({Weapon1ndR, Weapon1ndL, Weapon3}, false);
  weapons({Weapon2ndR, Weapon2ndL, Weapon4}, true);
  // A hit straight to 0 switches the new set off this same frame.
  startRoutine(&BossPattern_101::BossShotOFF);
}

Routine BossPattern_101::BossShotOFF() {
  co_await untilLife(EN, 0);
  weapons({Weapon2ndL, Weapon2ndR, Weapon4}, false);
}

}  // namespace zv
