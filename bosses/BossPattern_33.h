#pragma once
// Boss of 3-3: a weapon at 80 %, a second at 60 % with the sway.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_33 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_33, BossScript, BossPattern, BossPattern2, BossShotOFF)
 public:
  Ref<Object> Weapon1, Weapon2;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.8f, kSecond = 0.6f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
