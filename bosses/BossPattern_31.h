#pragma once
// Boss of 3-1: keeps its weapons; from half its life its turrets fire other bullets with
// shorter pauses between bursts.
#include "bosses/BossKit.h"

namespace zv {

class EnemyTurret;

class BossPattern_31 : public OneThresholdBoss {
  ZV_METHODS_BASE(BossPattern_31, BossScript, BossPattern, BossShotOFF)
 public:
  Ref<EnemyTurret> ET1, ET2, ET3, ET4;
  Ref<Object> Weapon1, Weapon2, Weapon3, Weapon4;
  Ref<Object> Weapon1Bullet, Weapon3Bullet;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.5f;
  static constexpr float kEffectDz = 3;
  static constexpr float kPauseLess12 = 1, kPauseLess3 = 0.5f;

  void onStart() override;
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
