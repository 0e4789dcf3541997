#pragma once
// Boss of 7-1: one phase at 70 %, a weapon and the sway. Its next-gun effect is its own
// gun's explosion.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_71 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_71, BossScript, BossPattern2, BossShotOFF)
 public:
  Ref<Object> Weapon1, Weapon2;
  Ref<Object> NexGunEff;  // taken at start from the Spaceship's explosion

  // The first threshold is never taken: it stays 0.
  static constexpr float kFirst = 0, kSecond = 0.7f;
  static constexpr float kEffectDz = 2;

  void onStart() override;
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
