/*
 * Chains watchers for two life marks and the death, with a move loop running beside them from the
 * first mark. The death switches off the three weapons and reports the stage's achievement.
 */
#include "bosses/BossPattern_25.h"

#include "play/GameMnger.h"
#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_25::onStart() {
  GM = GameMnger::find();
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_25::BossPattern);
  if (auto* gun = getComponent<Spaceship>()) NexGunEff = gun->explosion;
}

Routine BossPattern_25::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  startRoutine(&BossPattern_25::BossMovePattern);
  // Started before Weapon2 comes on, so on a hit past both marks Weapon3 replaces Weapon1 first.
  startRoutine(&BossPattern_25::BossPattern2);
  weapon(Weapon2, true);
}

Routine BossPattern_25::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon3, true);
  weapon(Weapon1, false);
  startRoutine(&BossPattern_25::BossShotOFF);
}

// Steps before kMove25RepeatFrom run once; the rest repeat.
Routine BossPattern_25::BossMovePattern() { co_await play(kMove25, {}, kMove25RepeatFrom); }

// The mover goes on: only the weapons are switched off.
Routine BossPattern_25::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2, Weapon3}});
  reportStageAchievement(GM.get(), kStage);
}

}  // namespace zv
