/*
 * Runs two life watchers in turn: the half-life one opens Weapon3, then starts the death watcher.
 */
#include "bosses/BossPattern_81.h"

namespace zv {

void BossPattern_81::onStart() {
  // Must precede the watcher, which waits on the TargetHP worked out here.
  readLife(kFirst);
  startRoutine(&BossPattern_81::BossPattern);
}

Routine BossPattern_81::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon3, true);
  startRoutine(&BossPattern_81::BossShotOFF);
}

// The half-life gun is left on.
Routine BossPattern_81::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1ndL, Weapon1ndR, Weapon2ndL, Weapon2ndR}});
}

}  // namespace zv
