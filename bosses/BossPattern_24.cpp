#include "bosses/BossPattern_24.h"

namespace zv {

void BossPattern_24::onStart() {
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_24::BossPattern);
}

Routine BossPattern_24::BossPattern() {
  co_await untilLife(EN, TargetHP);
  startRoutine(&BossPattern_24::BossPattern2);
  weapons({Enemy1, Enemy2}, true);
}

Routine BossPattern_24::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  weapon(Weapon1, true);
  startRoutine(&BossPattern_24::BossMovePattern);
  startRoutine(&BossPattern_24::BossShotOFF);
}

// Never stopped: it goes on issuing swings while the boss object is there.
Routine BossPattern_24::BossMovePattern() { co_await play(kMove24, {}, kMove24RepeatFrom); }

Routine BossPattern_24::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2}, .stopMoves = true});
}

}  // namespace zv
