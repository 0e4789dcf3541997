#pragma once
// Boss of 1-3: its turret falls silent (the weapon stays on show) and its second weapon
// goes when it dies. Its escort chain is held ready; nothing starts it.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_13 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_13, BossScript, BossShotOFF, BossPattern, BossPattern2)
 public:
  // The two fractions of the life at start, as scene data.
  float PatternStartHP1 = 0.7f, PatternStartHP2 = 0.5f;
  Ref<Object> Weapon1;  // carries an EnemyTurret
  Ref<Object> Weapon2;
  Ref<Object> Enemy1, Enemy2;

  void onStart() override;
  Routine BossShotOFF();
  Routine BossPattern();
  Routine BossPattern2();
};

}  // namespace zv
