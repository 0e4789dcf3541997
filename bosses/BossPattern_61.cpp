/*
 * Watches the life of a separate body, BossOBJ, while this object carries it. After the 60 %
 * change a movement loop and a death watcher run side by side until the death watcher ends the
 * loop.
 */
#include "bosses/BossPattern_61.h"

#include "enemies/EnemyTurret.h"
#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_61::onStart() {
  readLife(kFirst, kSecond, enemyOf(BossOBJ));
  spaceship = BossOBJ ? BossOBJ->getComponent<Spaceship>() : nullptr;
  ETBoss = turretOf(BossOBJ);
  startRoutine(&BossPattern_61::BossPattern2);
}

Routine BossPattern_61::BossPattern() {
  co_await untilLife(EN, TargetHP);
  startRoutine(&BossPattern_61::BossPattern2);
  nextGunEffectAt(NexGunEff, BossOBJ, kEffectDz);
  issue(kRise61);
}

Routine BossPattern_61::BossPattern2() {
  co_await untilLife(EN, TargetHP2);
  nextGunEffectAt(NexGunEff, BossOBJ, kEffectDz);
  longerBursts(spaceship, {});
  startRoutine(&BossPattern_61::BossMovePattern);
  startRoutine(&BossPattern_61::BossShotOFF);
}

Routine BossPattern_61::BossMovePattern() {
  co_await play(kClimb61);
  const Ref<Object> body[] = {BossOBJ};
  for (;;) {
    weapon(Weapon2, true);
    retune(ETBoss, {.guided = false});
    issue(kTurn61, body);
    // As long as the turn itself, so the turret stays fixed for the full circle; with the 6 s of
    // aiming a pass takes about 16 s.
    co_await seconds(kFixedFor);
    retune(ETBoss, {.guided = true});
    co_await seconds(kAimFor);
    co_await nextFrame();
  }
}

// The body's turn is a request on the body, not on this object: it plays out.
Routine BossPattern_61::BossShotOFF() {
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon1, Weapon2}, .silence = {ETBoss}, .stopMoves = true});
  // The loop switches Weapon2 on and sets the turret's guidance on each pass, so left running it
  // would undo part of the shot-off.
  stopRoutine(&BossPattern_61::BossMovePattern);
}

}  // namespace zv
