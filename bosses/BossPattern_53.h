#pragma once
// Boss of 5-3: one phase at 60 % (longer bursts on every gun, a third weapon, the sway);
// its 80 % threshold is taken but drives nothing.
#include "bosses/BossKit.h"

namespace zv {

class EnemyTurret;
class Spaceship;

class BossPattern_53 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_53, BossScript, BossPattern2, BossShotOFF)
 public:
  Ref<Spaceship> spaceship;
  Ref<EnemyTurret> ET1, ET2, ET3;
  Ref<Object> Weapon1, Weapon2, Weapon3;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.8f, kSecond = 0.6f;

  void onStart() override;
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
