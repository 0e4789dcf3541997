/*
 * Runs the fight as a chain of life watchers, each phase starting the next, with the death watcher
 * beside them from the 80 % phase on. A reshaping pauses the player's gun and the running tweens,
 * issues new moves and spins, then gives the gun back. The moves are issued without being awaited,
 * so the routines keep the timing with their own waits.
 */
#include "bosses/BossPattern_85.h"

#include "engine/Log.h"
#include "engine/tween/Chain.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_85::onStart() {
  GM = GameMnger::find();
  PM = GM ? GM->PM : nullptr;
  readLife(kFirst, kSecond, kThird);
  spinCubes(kOpeningSpin85);
  startRoutine(&BossPattern_85::BossPattern);
}

void BossPattern_85::onDestroy() { destroyLinked(CubeMoveObj); }

void BossPattern_85::spinCubes(const CubeSpin85& s) {
  spin(transform(), 360, s.period, s.delay);
  if (Object* sub = SubCubeObj.get()) spin(sub->transform(), -360, s.period, s.delay);
}

void BossPattern_85::move(const SeqStep& step) {
  // The order must match the steps' target numbers: kPartIn85 has target 1, so it moves
  // CubeMoveObj.
  const Ref<Object> objects[] = {SubCubeObj, CubeMoveObj};
  issue(std::span(&step, 1), objects);
}

void BossPattern_85::resumeGun() { gunResume(GM.get(), GM ? GM->PM.get() : nullptr); }

Routine BossPattern_85::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  startRoutine(&BossPattern_85::BossShotOFF);
  weapon(Weapon2, true);
  startRoutine(&BossPattern_85::BossPattern2);
}

// The reshaping pauses every chained tween of the play, not only the cube's spins.
Routine BossPattern_85::BossPattern2() {
  for (;;) {
    Log::debug(kWatchLine);
    if (lifeAtOrBelow(EN, TargetHP2)) break;
    co_await nextFrame();
  }
  gunPause(GM.get(), PM.get());
  nextGunEffect(NexGunEff, kEffectDz);
  // Must come before the new move and spins, or it would pause them too.
  tw::pauseAll();
  move(kInnerIn85);
  spinCubes(kFirstReshapeSpin85);
  weapons({Weapon1ndL, Weapon1ndR, Weapon2}, false);
  co_await seconds(kPartAfter);
  move(kPartIn85);
  // The gun returns 2 + 0.5 = 2.5 s after its pause, while the part's 2.5 s slide, begun at 2 s,
  // still has 2 s to run.
  co_await seconds(kPartIn85.wait);
  weapons({LaserL, LaserR}, true);
  resumeGun();
  startRoutine(&BossPattern_85::BossPattern3);
}

Routine BossPattern_85::BossPattern3() {
  co_await untilLife(EN, TargetHP3);
  gunPause(GM.get(), PM.get());
  nextGunEffect(NexGunEff, kEffectDz);
  tw::pauseAll();
  weapons({LaserL, LaserR}, false);
  if (Spaceship* gun = getComponent<Spaceship>()) gun->canShot = false;
  co_await seconds(kSecondSpinAfter);
  spinCubes(kSecondReshapeSpin85);
  move(kInnerOut85);
  co_await seconds(kInnerOut85.wait);
  move(kPartOut85);
  // Here 0.5 + 1 + 2 = 3.5 s pass before the gun returns; the part's 3 s slide ends 1 s later.
  co_await seconds(kPartOut85.wait);
  weapons({Weapon3, Weapon4}, true);
  resumeGun();
}

// The spins go on: only the weapons stop.
Routine BossPattern_85::BossShotOFF() {
  co_await untilLife(EN, 0);
  weapons({Weapon1ndL, Weapon1ndR, Weapon3, Weapon4Turret1, Weapon4Turret2}, false);
  reportStageAchievement(GameMnger::find(), kStage);
}

Routine BossPattern_85::Canshot() { co_await holdGun(GM, PM, canshot); }

}  // namespace zv
