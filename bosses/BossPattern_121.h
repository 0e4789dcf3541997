#pragma once
// Boss of 12-1, carried by a mover of its own: at 70 % it trades its right gun for a
// second one and starts the sway, at 40 % a third weapon comes in.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_121 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_121, BossScript, BossPattern, BossPattern2, BossShotOFF)
 public:
  Ref<Object> BossMainMoveObj;  // goes with the boss
  Ref<Object> Weapon1ndL, Weapon1ndR;
  Ref<Object> Weapon1_2;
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
