#pragma once
// Boss of 1-3: its turret falls silent (the weapon stays on show) and its second weapon
// goes when it dies. Its escort chain is held ready; nothing starts it.
#include "bosses/BossKit.h"

namespace zv {

class Enemy;

class BossPattern_13 : public BossScript {
  ZV_METHODS(BossPattern_13, BossShotOFF, BossPattern, BossPattern2)
 public:
  Ref<Enemy> EN;
  float Enemyhp = 0;
  float TargetHP = 0, TargetHP2 = 0;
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
