#pragma once
// Boss of 2-3: at 60 % its weapon opens with the boss's own explosion as the next-gun
// effect, and it starts climbing and diving; its 80 % phase only starts the next.
#include "bosses/BossKit.h"

namespace zv {

// The climb and dive, each pass 13 s: the dive starts at 5.5 s and replaces the climb
// wherever the eased climb has brought the boss by then.
inline constexpr SeqStep kMove23[] = {
    {.kind = SeqStep::MoveBy, .axis = 'y', .amount = 6, .speed = 1, .ease = Ease::InOutBack},
    {.kind = SeqStep::MoveBy, .axis = 'y', .amount = -6, .speed = 2, .ease = Ease::InOutBack, .delay = 5.5f,
     .wait = 13},
};

class BossPattern_23 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_23, BossScript, BossPattern, BossPattern2, BossMovePattern, BossShotOFF)
 public:
  Ref<Object> Weapon1, Weapon2;
  Ref<Object> NexGunEff;  // the boss's own explosion, taken at start

  static constexpr float kFirst = 0.8f, kSecond = 0.6f;
  static constexpr float kEffectDz = 2;

  void onStart() override;
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossMovePattern();
  Routine BossShotOFF();
};

}  // namespace zv
