#pragma once
// Boss of 8-1: four guns from the start, a fifth at half its life that outlives the others.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_81 : public OneThresholdBoss {
  ZV_METHODS_BASE(BossPattern_81, BossScript, BossPattern, BossShotOFF)
 public:
  Ref<Object> Weapon1ndL, Weapon1ndR, Weapon2ndR, Weapon2ndL, Weapon3;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.5f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
