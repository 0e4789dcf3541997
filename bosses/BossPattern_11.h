#pragma once
// Boss of 1-1: fights with its own guns and weapon parts, and silences them at death. Its
// escort chain is held ready; nothing starts it.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_11 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_11, BossScript, BossShotOFF, BossPattern, BossPattern2)
 public:
  // The two fractions of the life at start, as scene data.
  float PatternStartHP1 = 0.7f, PatternStartHP2 = 0.5f;
  Ref<Object> Weapon1, Weapon2;
  Ref<Object> Enemy1, Enemy2, Enemy3, Enemy4, Enemy5;

  static constexpr float kEscortGap = 1;

  void onStart() override;
  Routine BossShotOFF();
  Routine BossPattern();
  Routine BossPattern2();
};

}  // namespace zv
