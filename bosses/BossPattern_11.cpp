/*
 * Takes two life thresholds at start and sets one watcher running, which tests the life every
 * frame and shuts off the boss's gun and weapon parts at zero.
 */
#include "bosses/BossPattern_11.h"

#include "enemies/Enemy.h"
#include "weapons/Spaceship.h"

namespace zv {

void BossPattern_11::onStart() {
  readLife(PatternStartHP1, PatternStartHP2);
  startRoutine(&BossPattern_11::BossShotOFF);
}

Routine BossPattern_11::BossShotOFF() {
  // Looked up before the wait, because a destroyed EN also counts as life 0 and could not be asked
  // afterwards.
  Ref<Spaceship> gun = EN ? EN->getComponent<Spaceship>() : nullptr;
  while (!lifeAtOrBelow(EN, 0)) co_await nextFrame();
  if (gun) gun->canShot = false;
  weapon(Weapon1, false);
  weapon(Weapon2, false);
}

Routine BossPattern_11::BossPattern() {
  while (!lifeAtOrBelow(EN, TargetHP)) co_await nextFrame();
  startRoutine(&BossPattern_11::BossPattern2);
  weapon(Enemy1, true);
  co_await seconds(kEscortGap);
  weapon(Enemy2, true);
  weapon(Enemy3, true);
}

Routine BossPattern_11::BossPattern2() {
  while (!lifeAtOrBelow(EN, TargetHP2)) co_await nextFrame();
  weapon(Enemy4, true);
  co_await seconds(kEscortGap);
  weapon(Enemy5, true);
  // A second shot-off watcher: both fire at death and do the same.
  startRoutine(&BossPattern_11::BossShotOFF);
}

}  // namespace zv
