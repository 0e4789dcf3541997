#pragma once
// Boss of 10-1: at 60 % its first three weapons give way to a second three; at death the
// second three go quiet.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_101 : public OneThresholdBoss {
  ZV_METHODS_BASE(BossPattern_101, BossScript, BossPattern, BossShotOFF)
 public:
  Ref<Object> Weapon1ndL, Weapon1ndR, Weapon3;  // the first set
  Ref<Object> Weapon2ndR, Weapon2ndL, Weapon4;  // the second set
  Ref<Object> NexGunEff;

  static constexpr float kSwapAt = 0.6f;
  static constexpr float kEffectBelow = 3;

  void onStart() override;
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
