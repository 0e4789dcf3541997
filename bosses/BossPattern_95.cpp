#include "bosses/BossPattern_95.h"

#include "enemies/Enemy.h"
#include "engine/physics2d/Collider2D.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"

namespace zv {

void BossPattern_95::onStart() {
  GM = GameMnger::find();
  PM = GM ? GM->PM : nullptr;
  readLife(kFirst, kSecond);
  spin(transform(), 360, kSpinPeriod);
  startRoutine(&BossPattern_95::BossCollCtrl);
}

void BossPattern_95::onDestroy() { destroyLinked(obj_BossAll); }

// The core opens once any one shield part is gone; until then no phase runs.
Routine BossPattern_95::BossCollCtrl() {
  co_await poll([this] { return anyGone({obj_OutShield1, obj_OutShield2, obj_OutShield3, obj_OutShield4}); },
                kGateFirst, kGateGap, false);
  if (PolygonCollider2D* c = coll_MainBossCol.get()) c->setEnabled(true);
  if (Enemy* e = EN.get()) e->Shield = false;
  startRoutine(&BossPattern_95::BossPattern);
}

// The next watcher starts before the weapon change, so a hit past 50 % keeps the new
// weapons on.
Routine BossPattern_95::BossPattern() {
  co_await untilLife(EN, TargetHP);
  startRoutine(&BossPattern_95::BossPattern2);
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(obj_Wings, true);
  weapons({Weapon1, Weapon2}, false);
  weapons({Weapon3, Weapon4, Weapon5}, true);
}

Routine BossPattern_95::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffect(NexGunEff, kEffectDz);
  startRoutine(&BossPattern_95::BossShotOFF);
  weapon(Weapon6, true);
}

Routine BossPattern_95::BossShotOFF() {
  co_await untilLife(EN, 0);
  weapons({Weapon3, Weapon4, Weapon5, Weapon6}, false);
  reportStageAchievement(GameMnger::find(), kStage);
}

Routine BossPattern_95::Canshot() { co_await holdGun(GM, PM, canshot); }

}  // namespace zv
