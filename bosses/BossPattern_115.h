#pragma once
// Final boss of stage 11: it spins without pause, adds a weapon at 70 %, changes its
// second pair for two more at 40 %, and reports the stage's achievement at its death. The
// spin goes on until the boss is removed.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_115 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_115, BossScript, BossPattern, BossPattern2, BossShotOFF)
 public:
  Ref<Object> Page1Weapon1, Page1Weapon2, Page1Weapon2_1;  // the opening
  Ref<Object> Page2Weapon1;                                // added at 70 %
  Ref<Object> Page3Weapon1, Page3Weapon1_1;                // added at 40 %
  Ref<Object> obj_BossAll;                                 // carries the boss; goes with it
  Ref<Object> NexGunEff;

  static constexpr int kStage = 11;
  static constexpr float kSecondPage = 0.7f, kThirdPage = 0.4f;
  static constexpr float kEffectBelow = 3;
  static constexpr float kTurnDegrees = 360, kTurnSeconds = 5;

  void onStart() override;
  void onDestroy() override;
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
