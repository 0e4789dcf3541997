#pragma once
// Boss of 13-1: one phase at half life adds a weapon to the first three, which fire to
// the end.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_131 : public OneThresholdBoss {
  ZV_METHODS_BASE(BossPattern_131, BossScript, BossPattern, BossShotOFF)
 public:
  Ref<Object> Weapon1ndL, Weapon1ndR, Weapon1nd_Missile;
  Ref<Object> Weapon2nd;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.5f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
