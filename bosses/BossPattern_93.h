#pragma once
// Boss of 9-3: at 60 % it comes down the field to y 2 and opens a second-phase weapon.
#include "bosses/BossKit.h"

namespace zv {

// The descent: to world y 2 in 4 s.
inline constexpr SeqStep kDescent93[] = {
    {.kind = SeqStep::TweenMove, .axis = 'y', .amount = 2, .time = 4, .ease = Ease::InOutBack},
};

class BossPattern_93 : public OneThresholdBoss {
  ZV_METHODS_BASE(BossPattern_93, BossScript, BossPattern, BossShotOFF)
 public:
  Ref<Object> WeaponMain;  // kept for the scene data; nothing reads it
  Ref<Object> Weapon1ndL, Weapon1ndR;
  Ref<Object> Weapon2nd;
  Ref<Object> WeaponLaserL, WeaponLaserR;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.6f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
