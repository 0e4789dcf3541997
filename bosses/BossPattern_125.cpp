/*
 * Runs a chain of watchers on the boss's life, from the first mark to the second to the death,
 * with the wing unfolding running beside it. That routine goes by time and the right wing guns
 * wait on life, so either pair can be armed first.
 */
#include "bosses/BossPattern_125.h"

#include <utility>
#include <vector>

#include "enemies/EnemyTurret.h"
#include "play/GameMnger.h"

namespace zv {

void BossPattern_125::onStart() {
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_125::BossPattern);
}

void BossPattern_125::onDestroy() { destroyLinked(BossMainMoveObj); }

Routine BossPattern_125::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  startRoutine(&BossPattern_125::BossMovePattern);
  weapon(Weapon1ndR, false);
  weapon(Weapon1_2, true);
  startRoutine(&BossPattern_125::BossPattern2);
}

Routine BossPattern_125::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectDz);
  weapons({WingWeaponR, WingWeaponR2}, true);
  weaponOnEffect(WeaponOnEff, WingWeaponR);
  weaponOnEffect(WeaponOnEff, WingWeaponR2);
  startRoutine(&BossPattern_125::BossShotOFF);
}

Routine BossPattern_125::BossMovePattern() {
  std::vector<Ref<Object>> wings{WingL, WingR, WingL2, WingR2};
  // Returns once the table's waits have passed, 2 + 0.5 + 2 = 4.5 s, so the left guns come on only
  // then.
  co_await play(kWingUnfold125, std::move(wings));
  weapons({WingWeaponL, WingWeaponL2}, true);
  weaponOnEffect(WeaponOnEff, WingWeaponL);
  weaponOnEffect(WeaponOnEff, WingWeaponL2);
}

Routine BossPattern_125::BossShotOFF() {
  // Fetched when the second mark is reached, not at the death.
  const Ref<EnemyTurret> main = turretOf(Weapon1_Main);
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1_Missile, Weapon2nd, Weapon1_2, WingWeaponR, WingWeaponR2, WingWeaponL, WingWeaponL2},
           .silence = {main}});
  reportStageAchievement(GameMnger::find(), kStage);
}

}  // namespace zv
