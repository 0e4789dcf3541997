#pragma once
// Boss of 2-2: one phase at 60 %, a second weapon with the next-gun effect; at death its
// turret falls silent and stops aiming, and the boss goes 3 s later.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_22 : public LifeBoss {
  ZV_METHODS_BASE(BossPattern_22, BossScript, BossPattern2, BossShotOFF)
 public:
  Ref<Object> Weapon1;  // carries an EnemyTurret
  Ref<Object> Weapon2;
  Ref<Object> NexGunEff;
  float TargetHP2 = 0;

  static constexpr float kSecond = 0.6f;
  static constexpr float kEffectDz = 3;
  static constexpr float kGoneAfter = 3;

  void onStart() override;
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
