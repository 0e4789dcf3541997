#include "enemies/Missile_DownSpeed.h"

#include "enemies/EnemyShots.h"
#include "engine/Log.h"

namespace zv {

void Missile_DownSpeed::onStart() {
  EMissile = getComponent<MissileEnemy>();
  if (!EMissile) {
    Log::error("Missile_DownSpeed on \"" + name() + "\": no MissileEnemy on the object to slow down");
    return;
  }
  startRoutine(&Missile_DownSpeed::SpeedDown);
}

Routine Missile_DownSpeed::SpeedDown() {
  co_await seconds(SpeedDownTime);
  // The missile may have been spent meanwhile; its component goes with it.
  if (MissileEnemy* m = EMissile.get()) m->MissileSpeedCtr();
}

}  // namespace zv
