#pragma once
// Boss of 8-3: three turrets from the start, a second-phase weapon at half its life. At
// its death the turrets stay on show, silent.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_83 : public OneThresholdBoss {
  ZV_METHODS_BASE(BossPattern_83, BossScript, BossPattern, BossShotOFF)
 public:
  Ref<Object> WeaponMain, Weapon1ndL, Weapon1ndR;  // each carries a turret
  Ref<Object> Weapon2nd;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.5f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
