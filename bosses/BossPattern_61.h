#pragma once
// Boss of 6-1: a body carried by the script's object. At 60 % its gun fires a volley more
// and the carrier climbs; then, over and over, a second weapon comes on and the body turns
// once round with its turret fixed, then aims again. Its 80 % phase is never started.
#include "bosses/BossKit.h"

namespace zv {

class EnemyTurret;
class Spaceship;

// The climb, once: the carrier to world y 6 in 5 s.
inline constexpr SeqStep kClimb61[] = {
    {.kind = SeqStep::TweenMove, .axis = 'y', .amount = 6, .time = 5, .ease = Ease::InOutBack, .wait = 5},
};
// One full turn of the body (object 0) in 10 s.
inline constexpr SeqStep kTurn61[] = {
    {.kind = SeqStep::RotateBy, .target = 0, .axis = 'z', .amount = 1, .time = 10, .ease = Ease::InOutBack},
};
// The 80 % phase's rise, which nothing starts.
inline constexpr SeqStep kRise61[] = {
    {.kind = SeqStep::MoveBy, .axis = 'y', .amount = 2, .speed = 0.5f, .ease = Ease::InOutBack},
};

class BossPattern_61 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_61, BossScript, BossPattern, BossPattern2, BossMovePattern, BossShotOFF)
 public:
  Ref<Spaceship> spaceship;
  Ref<EnemyTurret> ETBoss;
  Ref<Object> Weapon1, Weapon2;
  Ref<Object> BossOBJ;  // the body: its Enemy, its gun and its turret
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.8f, kSecond = 0.6f;
  static constexpr float kEffectDz = 3;
  static constexpr float kFixedFor = 10, kAimFor = 6;

  void onStart() override;
  // The 80 % watcher, which nothing starts.
  Routine BossPattern();
  Routine BossPattern2();
  // The climb and the turning loop, started and stopped by its name.
  Routine BossMovePattern();
  Routine BossShotOFF();
};

}  // namespace zv
