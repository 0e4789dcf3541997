#pragma once
// Boss of 1-3: its turret falls silent (the weapon stays on show) and its second weapon
// goes when it dies. Its escort chain is held ready; nothing starts it.
#include "bosses/BossKit.h"

namespace zv {

class BossPattern_13 : public TwoThresholdBoss {
  ZV_METHODS(BossPattern_13, BossShotOFF, BossPattern, BossPattern2)
 public:
  Ref<Object> Weapon1;  // carries an EnemyTurret
  Ref<Object> Weapon2;
  Ref<Object> Enemy1, Enemy2;

  void onStart() override;
  Routine BossShotOFF();
  Routine BossPattern();
  Routine BossPattern2();
};

}  // namespace zv
