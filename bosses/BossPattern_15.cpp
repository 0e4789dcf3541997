/*
 * Runs a fight in which each part waits for the one before it to be gone. BossPattern and
 * BossPattern2 follow the laser part's life in EN to start and end its sweep. MissileWeaponStart
 * and LastWeaponStart then wait for the laser part and the pod to go, and StageClear watches the
 * body's own life in BossEN.
 */
#include "bosses/BossPattern_15.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyShots.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Tween.h"
#include "play/GameMnger.h"
#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_15::onStart() {
  GM = GameMnger::find();
  spaceship = getComponent<Spaceship>();
  EN = Weapon1Laser ? Weapon1Laser->getComponent<Enemy>() : nullptr;
  // LE may be null: LaserOn and LaserOff then do nothing, and the sweep only moves.
  LE = TargetLaser ? TargetLaser->getComponent<LaserScript_Enemy>() : nullptr;
  Enemyhp = EN ? EN->hp : 0;
  // With a life of 1000 the sweep starts at 900 or less and ends below 100.
  TargetHP = kSweepFrom * Enemyhp;
  TargetHP2 = kSweepUntil * Enemyhp;
  startRoutine(&BossPattern_15::BossPattern);
  BossEN = getComponent<Enemy>();
}

void BossPattern_15::LaserOn() {
  if (LE) LE->LaserON = true;
}

void BossPattern_15::LaserOff() {
  if (LE) LE->LaserON = false;
}

// Everything is issued at once: moves as delayed tween requests, laser switches as
// delayed calls, so stopping the tweens leaves the switches on schedule.
void BossPattern_15::Sweep(std::span<const SweepStep> steps) {
  // Starts dark: the sweep at 90 % first lights the laser after 3 s.
  LaserOff();
  for (const SweepStep& s : steps) {
    switch (s.kind) {
      case SweepStep::LaserOn: callLater(&BossPattern_15::LaserOn, s.at); break;
      case SweepStep::LaserOff: callLater(&BossPattern_15::LaserOff, s.at); break;
      case SweepStep::MoveToX:
        Tween::moveTo(gameObject(),
                      {{"x", s.value}, {"speed", s.pace}, {"easeType", "easeInOutQuad"}, {"delay", s.at}});
        break;
      case SweepStep::RotateByZ:
        // The value counts whole turns, so 0.2 is 72 degrees.
        Tween::rotateBy(gameObject(),
                        {{"z", s.value}, {"time", s.pace}, {"easeType", "easeInOutBack"}, {"delay", s.at}});
        break;
    }
  }
}

Routine BossPattern_15::BossPattern() {
  while (!lifeAtOrBelow(EN, TargetHP)) co_await nextFrame();
  Sweep(kLaserSweep);
  startRoutine(BossPattern2());
}

Routine BossPattern_15::BossPattern2() {
  // Strictly below: a life exactly at the mark does not end the sweep.
  while (!lifeBelow(EN, TargetHP2)) co_await nextFrame();
  callLater(&BossPattern_15::StopPattern, kStopAfter);
  startRoutine(MissileWeaponStart());
}

void BossPattern_15::StopPattern() {
  // The stop comes first, so that it does not take the two new tweens with the old ones. This call
  // comes 1 s after the mark, so the turn back to 0 begins 2 s after the mark and the move to x 0
  // begins 3 s after it.
  Tween::stop(gameObject());
  Tween::moveTo(gameObject(), {{"x", 0}, {"speed", 1}, {"easeType", "easeInOutQuad"}, {"delay", 2}});
  Tween::rotateTo(gameObject(), {{"z", 0}, {"time", 3}, {"easeType", "easeInOutBack"}, {"delay", 1}});
}

Routine BossPattern_15::MissileWeaponStart() {
  while (!gone(Weapon1Laser)) co_await nextFrame();
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon3, true);
  // A missing pod is skipped, but the next watcher still starts.
  if (Object* pod = Weapon2.get()) {
    gunOn(*pod);
    makeHittable<BoxCollider2D>(*pod);
  }
  startRoutine(LastWeaponStart());
}

Routine BossPattern_15::LastWeaponStart() {
  while (!gone(Weapon2)) co_await nextFrame();
  nextGunEffect(NexGunEff, kEffectDz);
  gunOn(gameObject());
  makeHittable<PolygonCollider2D>(gameObject());
  // Without a GameMnger the death is watched too; only InfinityMode leaves it unwatched.
  if (!GM || !GM->InfinityMode) startRoutine(StageClear());
}

Routine BossPattern_15::StageClear() {
  while (!lifeAtOrBelow(BossEN, 0)) co_await nextFrame();
  reportStageAchievement(GM.get(), kStage);
}

void BossPattern_15::BossMovePattern() {
  Tween::moveTo(gameObject(), {{"x", 0.95f}, {"speed", 0.5f}, {"easeType", "easeOutCirc"}, {"delay", 0}});
  Tween::moveBy(gameObject(),
                {{"x", -3}, {"speed", 1}, {"easeType", "easeInOutQuad"}, {"loopType", "pingPong"}, {"delay", 1}});
}

void BossPattern_15::LaserStart() { Sweep(kLaserStartSweep); }

}  // namespace zv
