/*
 * Runs the fight as a chain of routines, each waiting for its condition, if it has one, and then
 * starting the next. onStart takes the main cannon's turret and its life, and that life decides
 * both later waits. The death watcher starts at the end of the chain, so the outer weapons have to
 * go before the death sequence can run.
 */
#include "bosses/BossPattern_35.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"
#include "play/GameMnger.h"

namespace zv {

void BossPattern_35::onStart() {
  GM = GameMnger::find();
  MainCanon1ET = turretOf(MainCanon1);
  MainCanon1EN = enemyOf(MainCanon1);
  TargetHP = fractionOf(MainCanon1EN, kFirst);
  startRoutine(&BossPattern_35::WeaponDestroy);
}

Routine BossPattern_35::WeaponDestroy() {
  std::vector<Ref<Object>> outer{Weapon1L, Weapon1R, MCanon, MissileL, MissileR};
  co_await untilGone(std::move(outer));
  startRoutine(&BossPattern_35::BossPattern);
}

// Runs at once: no condition.
Routine BossPattern_35::BossPattern() {
  issue(kRise35);
  if (EnemyTurret* t = MainCanon1ET.get()) t->setEnabled(true);
  weapons({Weapon2L, Weapon2R}, true);
  startRoutine(&BossPattern_35::BossPattern2);
  co_return;
}

Routine BossPattern_35::BossPattern2() {
  co_await untilLife(MainCanon1EN, TargetHP);
  effectOffset(ExplosionEff, {0, 0, 0});
  weapon(MainCanon2, true);
  startRoutine(&BossScript::BossMovePattern);
  startRoutine(&BossPattern_35::BossShotOFF);
}

Routine BossPattern_35::BossShotOFF() {
  co_await untilLife(MainCanon1EN, 0);
  startRoutine(&BossPattern_35::BombExplosion);
  // A second main weapon already shot away is skipped.
  shotOff({.off = {Weapon2L, Weapon2R, MainCanon2}, .stopMoves = true});
  reportStageAchievement(GM.get(), kStage);
  stopRoutine(&BossScript::BossMovePattern);
  co_await seconds(kDriftAfter);
  deathDrift(ParentsOBJ, kCarrierGoesAfter);
  weapon(DestroyEff, true);
  // The waits add up: after the drift call the blasts come at 2, 2.4 and 3.2 s, the middle one
  // big.
  for (const ShipBlast35& b : kLastBlasts35) {
    co_await seconds(b.waitBefore);
    effectOffset(b.big ? BigExplosionEff : ExplosionEff, b.offset);
  }
}

Routine BossPattern_35::BombExplosion() { co_await blasts(kShipBlasts, ExplosionEff, BigExplosionEff); }

}  // namespace zv
