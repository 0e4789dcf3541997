#pragma once
// Boss of 5-1: one phase at 60 % (a third weapon, a longer burst from its own gun, the
// sway); its 80 % threshold is taken but drives nothing.
#include "bosses/BossKit.h"

namespace zv {

class Spaceship;

class BossPattern_51 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_51, BossScript, BossPattern2, BossShotOFF)
 public:
  Ref<Spaceship> spaceship;
  Ref<Object> Weapon1, Weapon2, Weapon3;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.8f, kSecond = 0.6f;

  void onStart() override;
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
