/*
 * Runs the fight as a chain of life watchers, 90 %, 40 %, then death, with the flight path in a
 * routine of its own beside them from the first phase on.
 */
#include "bosses/BossPattern_91.h"

namespace zv {

void BossPattern_91::onStart() {
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_91::BossPattern);
}

void BossPattern_91::onDestroy() { destroyLinked(BossMainMoveObj); }

Routine BossPattern_91::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  startRoutine(&BossPattern_91::BossMovePattern1);
  weapon(Weapon3, true);
  startRoutine(&BossPattern_91::BossPattern2);
}

Routine BossPattern_91::BossMovePattern1() {
  std::vector<Ref<Object>> mover{BossMainMoveObj};
  // Looping from step 0, this never finishes; awaited inside BossPattern it would hold back
  // Weapon3 and the 40 % watcher.
  co_await play(kPath91, std::move(mover), 0);
}

Routine BossPattern_91::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon3_Missile, true);
  startRoutine(&BossPattern_91::BossShotOFF);
}

// The path flies on.
Routine BossPattern_91::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon2ndL, Weapon2ndR, Weapon3, Weapon3_Missile}});
}

}  // namespace zv
