#include "bosses/BossPattern_115.h"

#include "play/GameMnger.h"

namespace zv {

void BossPattern_115::onStart() {
  readLife(kSecondPage, kThirdPage);
  spin(transform(), kTurnDegrees, kTurnSeconds);
  startRoutine(&BossPattern_115::BossPattern);
}

void BossPattern_115::onDestroy() { destroyLinked(obj_BossAll); }

// The next watcher starts before this page's changes, so a hit past both thresholds runs
// the third page first.
Routine BossPattern_115::BossPattern() {
  co_await untilLife(EN, TargetHP);
  startRoutine(&BossPattern_115::BossPattern2);
  nextGunEffect(NexGunEff, kEffectBelow);
  weapon(Page2Weapon1, true);
}

Routine BossPattern_115::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectBelow);
  startRoutine(&BossPattern_115::BossShotOFF);
  weapons({Page1Weapon2, Page1Weapon2_1}, false);
  weapons({Page3Weapon1, Page3Weapon1_1}, true);
}

Routine BossPattern_115::BossShotOFF() {
  co_await untilLife(EN, 0);
  weapons({Page1Weapon1, Page1Weapon2, Page1Weapon2_1, Page2Weapon1, Page3Weapon1, Page3Weapon1_1}, false);
  reportStageAchievement(GameMnger::find(), kStage);
}

}  // namespace zv
