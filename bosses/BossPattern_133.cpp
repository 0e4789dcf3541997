#include "bosses/BossPattern_133.h"

namespace zv {

void BossPattern_133::onStart() {
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_133::BossPattern);
}

void BossPattern_133::onDestroy() { destroyLinked(BossMainMoveObj); }

// No weapon changes here: only the sway.
Routine BossPattern_133::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  startRoutine(&BossScript::BossMovePattern);
  startRoutine(&BossPattern_133::BossPattern2);
}

Routine BossPattern_133::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon2nd, true);
  startRoutine(&BossPattern_133::BossShotOFF);
}

// The sway goes on to the end: the boss sways while it blows up.
Routine BossPattern_133::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1ndR, Weapon1ndL, Weapon1_2, Weapon2nd}});
}

}  // namespace zv
