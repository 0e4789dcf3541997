/*
 * Phases here wait on parts being destroyed, not on a life value. One routine waits for the main
 * weapon to go while a parallel one holds the core's shield. It then ends the shielding and starts
 * the watcher on the core, whose loss sets off the timed ending.
 */
#include "bosses/BossPattern_105.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyTurret.h"
#include "engine/Log.h"
#include "play/GameMnger.h"

namespace zv {

void BossPattern_105::onStart() {
  readLife();
  GM = GameMnger::find();
  startRoutine(&BossPattern_105::BossPattern);
  startRoutine(&BossPattern_105::MainBossShield);
}

Routine BossPattern_105::MainBossShield() { co_await keepShielded(enemyOf(LastBoss)); }

Routine BossPattern_105::BossPattern() {
  std::vector<Ref<Object>> main{mainWeapon1nd};
  co_await untilGone(std::move(main));
  nextGunEffect(NexGunEff, kEffectBelow);
  weapon(mainWeaponWing, false);
  // Stopped before the flag is cleared, since that routine sets the shield again every frame and
  // would undo the next line.
  stopRoutine(&BossPattern_105::MainBossShield);
  if (Enemy* core = enemyOf(LastBoss).get()) core->Shield = false;
  weapons({LastBossEff, LastWeaponL, LastWeaponR, Weapon2nd}, true);
  startRoutine(&BossPattern_105::BossShotOFF);
}

Routine BossPattern_105::BossShotOFF() {
  std::vector<Ref<Object>> core{LastBoss};
  co_await untilGone(std::move(core));
  Log::info(kShotOffLine);
  for (const Ref<Object>* side : {&Weapon1ndL, &Weapon1ndR})
    if (EnemyTurret* t = turretOf(*side).get()) {
      t->canShot = false;
      t->setEnabled(false);
    }
  weapon(Weapon2nd, false);
  if (EnemyTurret* t = turretOf(Weapon2nd).get()) t->setEnabled(false);
  reportStageAchievement(GM.get(), kStage);
  issue(kSink105, std::span(&BossMovingOBJ, 1));
  destroyLinked(BossMovingOBJ, kCarrierGoesAfter);
  weapon(DestroyEff, true);
  co_await seconds(kHeightReadAfter);
  const glm::vec3 kept = transform().position();
  co_await seconds(kFirstBlastAfter);
  bool first = true;
  // The waits add up to 3.8 s, so the last blast comes about 5.8 s after the core's fall, ahead of
  // the carrier's removal at 15.
  for (const SinkBlast105& b : kSinkBlasts105) {
    const glm::vec3 now = first ? kept : transform().position();
    first = false;
    effect(b.big ? BigExplosionEff : ExplosionEff, {b.x, now.y, now.z});
    if (b.waitAfter > 0) co_await seconds(b.waitAfter);
  }
}

}  // namespace zv
