#pragma once
// Boss of 4-3: at 80 % a third weapon and a rise, at 60 % longer bursts on every gun and
// the sway.
#include "bosses/BossKit.h"

namespace zv {

class EnemyTurret;
class Spaceship;

// The rise at 80 %: 2 units up in 4 s.
inline constexpr SeqStep kRise43[] = {
    {.kind = SeqStep::MoveBy, .axis = 'y', .amount = 2, .speed = 0.5f, .ease = Ease::InOutBack},
};

class BossPattern_43 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_43, BossScript, BossPattern, BossPattern2, BossShotOFF)
 public:
  Ref<Spaceship> spaceship;
  Ref<EnemyTurret> ET1, ET2, ET3;
  Ref<Object> Weapon1, Weapon2, Weapon3;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.8f, kSecond = 0.6f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
