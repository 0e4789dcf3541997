#pragma once
// Boss of 6-3: at 60 % a third weapon and one descent to y 2. Its 80 % phase and its sway
// are never started.
#include "bosses/BossKit.h"

namespace zv {

// The descent: world y 2 in 5 s, a chained tween, so the death's stop leaves it playing.
inline constexpr SeqStep kDescent63[] = {
    {.kind = SeqStep::TweenMove, .axis = 'y', .amount = 2, .time = 5, .ease = Ease::InOutBack},
};

class BossPattern_63 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_63, BossScript, BossPattern, BossPattern2, BossShotOFF)
 public:
  Ref<Object> Weapon1, Weapon2, Weapon3;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.8f, kSecond = 0.6f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  // The 80 % watcher, which nothing starts.
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
