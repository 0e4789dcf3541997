#pragma once
// Boss of 10-3: at 60 % its first pair gives way to five weapons; at death the five go
// quiet.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_103 : public OneThresholdBoss {
  ZV_METHODS_BASE(BossPattern_103, BossScript, BossPattern, BossShotOFF)
 public:
  Ref<Object> Weapon1ndL, Weapon1ndR;                               // the first pair
  Ref<Object> Weapon2ndR, Weapon2ndL, Weapon3, Weapon3R, Weapon3L;  // the second set
  Ref<Object> NexGunEff;

  static constexpr float kSwapAt = 0.6f;
  static constexpr float kEffectBelow = 3;

  void onStart() override;
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
