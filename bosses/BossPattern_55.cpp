/*
 * Runs two bosses from one script, handing over from the sub-boss to the main boss. One chain of
 * routines strips the sub-boss's guns, opens it to hits and watches its life; MainBossStart then
 * begins a second chain on this object's own Enemy and collider. Both halves move the same object,
 * MainBossOBJ, and share the player's gun pause, so the retirement has to end the old sway and the
 * waking has to release the gun.
 */
#include "bosses/BossPattern_55.h"

#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tween.h"
#include "play/GameOverMove.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Spaceship.h"

namespace zv {

namespace {
PlayerMove* planeOf(const Ref<GameMnger>& gm) { return gm ? gm->PM.get() : nullptr; }
}  // namespace

void BossPattern_55::onStart() {
  GM = GameMnger::find();
  if (Object* sub = SubBossOBJ.get()) {
    SubBossShip = sub->getComponent<Spaceship>();
    SubBossEn = sub->getComponent<Enemy>();
    SubBossCol = sub->getComponent<PolygonCollider2D>();
  }
  if (PolygonCollider2D* c = SubBossCol.get()) c->setEnabled(false);
  MainBossEn = getComponent<Enemy>();
  MainBossCol = getComponent<PolygonCollider2D>();
  startRoutine(&BossPattern_55::WeaponDestroy);
}

// ---------------------------------------------------------------- the sub-boss

Routine BossPattern_55::WeaponDestroy() {
  // Both guns of a pair must be gone, but one group is enough: losing LaserR alone changes
  // nothing, while losing SubBossWeapon1 alone starts the move.
  co_await watch([this] {
    return allGone({LaserR, LaserL}) || gone(SubBossWeapon1) || allGone({SubBossWeapon2R, SubBossWeapon2L});
  });
  issue(std::span(kAside55).first(1), std::span(&MainBossOBJ, 1));
  // Started before the 6 s wait, so the watch for the remaining guns is not held up by the step
  // aside.
  startRoutine(&BossPattern_55::WeaponDestroy2);
  co_await seconds(kAside55[0].wait);
  issue(std::span(kAside55).subspan(1), std::span(&MainBossOBJ, 1));
}

Routine BossPattern_55::WeaponDestroy2() {
  // The SubBossWeapon2 pair is not in this list: the sub-boss can be hit while both still fire.
  std::vector<Ref<Object>> parts{LaserR, LaserL, SubBossWeapon1};
  co_await untilGone(std::move(parts));
  weapon(SubBossWeapon3, true);
  if (PolygonCollider2D* c = SubBossCol.get()) c->setEnabled(true);
  if (Enemy* e = SubBossEn.get()) e->Shield = false;
  if (Object* sub = SubBossOBJ.get()) sub->setTag("Enemy");
  startRoutine(&BossPattern_55::BossExplosin01);
}

// The sub-boss is retired at 10 % of the life it had when it could first be hit. One
// whose own death has already been handled (a bomb can take it from above 10 % to 0
// between two looks) counts as gone, as one destroyed outright does: otherwise nothing
// would ever wake the main boss and the fight could not end.
Routine BossPattern_55::BossExplosin01() {
  TargetHP = SubBossEn ? SubBossEn->hp : 0;
  // Worked out before the loop, because the loop reuses TargetHP for the current life. A starting
  // life of 500 gives 50.
  const float retireAt = kRetireAt * TargetHP;
  for (;;) {
    if (const Enemy* e = SubBossEn.get()) TargetHP = e->hp;
    // Must come before the life test: a dead sub-boss is also below the threshold, and the code
    // after the loop uses SubBossOBJ and SubBossEn without checking them.
    if (retired(SubBossOBJ)) {
      if (SubBossOBJ) Log::info(kAlreadyDownLine);
      co_await seconds(kWakeAfterGone);
      startRoutine(&BossPattern_55::MainBossStart);
      co_return;
    }
    if (TargetHP <= retireAt) break;
    co_await nextFrame();
  }
  Object& sub = *SubBossOBJ;
  SubBossEn->Edestroyed = true;
  Log::error(kRetiredLine);
  sub.setTag("Untagged");
  if (PolygonCollider2D* c = SubBossCol.get()) c->setEnabled(false);
  // The pingPong sway has no end of its own and moves the object the main boss is about to steer;
  // left running, it would compete with the side steps for x.
  if (Object* mover = MainBossOBJ.get()) Tween::stop(*mover);
  if (Spaceship* gun = SubBossShip.get()) gun->canShot = false;
  weapon(SubBossWeapon3, false);
  // Held until MainBossStart releases it, 5 s later.
  gunPause(GM.get(), planeOf(GM));
  startRoutine(&BossPattern_55::BombExplosion);
  weapon(SubBossHpOBJ, false);
  if (GameOverMove* exit = sub.getComponent<GameOverMove>()) exit->setEnabled(true);
  shakeCamera(kShakeLong);
  co_await seconds(kWakeAfterRetired);
  startRoutine(&BossPattern_55::MainBossStart);
  co_await seconds(kRemoveAfterWake);
  startRoutine(&BossPattern_55::DestroySubBoss);
}

Routine BossPattern_55::BombExplosion() { co_await blasts(kBlasts55, ExplosionEff, BigExplosionEff); }

Routine BossPattern_55::DestroySubBoss() {
  // Asks again each frame until the reference reads empty; if it is empty already, the routine
  // ends at once.
  while (Object* sub = SubBossOBJ.get()) {
    destroy(*sub);
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- the main boss

Routine BossPattern_55::MainBossStart() {
  gameObject().setTag("Enemy");
  if (PolygonCollider2D* c = MainBossCol.get()) c->setEnabled(true);
  if (Enemy* e = MainBossEn.get()) e->Shield = false;
  weapons({MainWeapon1, MainWeapon2, MainWeapon3}, true);
  startRoutine(&BossPattern_55::MainBossAttack1);
  startRoutine(&BossPattern_55::MainBossAttack2);
  // Reached by both ways out of BossExplosin01, so it also runs when the sub-boss was already down
  // and the retirement's pause never happened.
  gunResume(GM.get(), planeOf(GM));
  co_return;
}

// Never stopped: it ends with the boss.
Routine BossPattern_55::MainBossAttack1() {
  for (;;) {
    // A fresh copy each pass, as the shared step is constant. Within a cycle the dive is issued at
    // 2 s, the climb follows 3 s later and the next draw comes at 10 s.
    SeqStep side = kSideStep55;
    side.amount = static_cast<float>(Random::range(kSideStepFrom55, kSideStepTo55));
    issue(std::span(&side, 1), std::span(&MainBossOBJ, 1));
    co_await seconds(side.wait);
    issue(kDive55, std::span(&MainBossOBJ, 1));
    co_await seconds(kDive55[1].wait);
  }
}

Routine BossPattern_55::MainBossAttack2() {
  TargetBossHP = MainBossEn ? MainBossEn->hp : 0;
  // Measured from the life at waking: 1000 gives 400. With no Enemy both sides are 0, so this
  // watch and the one in BossShotOFF pass at once.
  const float at = kFourthWeaponAt * TargetBossHP;
  co_await watch([this, at] {
    TargetBossHP = MainBossEn ? MainBossEn->hp : 0;
    return TargetBossHP <= at;
  });
  effectOffset(ExplosionEff, {0, 0, 0});
  weapon(MainWeapon4, true);
  startRoutine(&BossPattern_55::BossShotOFF);
  Log::info("MainBossAttack2");
}

// Its moves go on until the boss is removed.
Routine BossPattern_55::BossShotOFF() {
  co_await watch([this] {
    TargetBossHP = MainBossEn ? MainBossEn->hp : 0;
    return TargetBossHP <= 0;
  });
  weapons({MainWeapon1, MainWeapon2, MainWeapon3, MainWeapon4}, false);
  reportStageAchievement(GM.get(), kStage);
}

}  // namespace zv
