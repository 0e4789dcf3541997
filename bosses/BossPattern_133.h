#pragma once
// Boss of 13-3, carried by a mover of its own: it starts the sway at 70 % and adds a
// weapon at 40 %.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_133 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_133, BossScript, BossPattern, BossPattern2, BossShotOFF)
 public:
  Ref<Object> BossMainMoveObj;  // goes with the boss
  Ref<Object> Weapon1ndL, Weapon1ndR, Weapon1_2;
  Ref<Object> Weapon2nd;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.7f, kSecond = 0.4f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  void onDestroy() override;
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
