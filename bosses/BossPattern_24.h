#pragma once
// Boss of 2-4: two escorts at 80 %; at 60 % its weapon opens and it swings side to side.
#include "bosses/BossKit.h"

namespace zv {

// 3 units left, then between 3 left and 3 right of where it stood, 6 s a swing.
inline constexpr SeqStep kMove24[] = {
    {.kind = SeqStep::MoveBy, .axis = 'x', .amount = -3, .speed = 1, .ease = Ease::InOutBack, .wait = 6},
    {.kind = SeqStep::MoveBy, .axis = 'x', .amount = 6, .speed = 1, .ease = Ease::InOutBack, .wait = 6},
    {.kind = SeqStep::MoveBy, .axis = 'x', .amount = -6, .speed = 1, .ease = Ease::InOutBack, .wait = 6},
};
inline constexpr int kMove24RepeatFrom = 1;

class BossPattern_24 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_24, BossScript, BossPattern, BossPattern2, BossMovePattern, BossShotOFF)
 public:
  Ref<Object> Weapon1, Weapon2;
  Ref<Object> Enemy1, Enemy2;  // escorts

  static constexpr float kFirst = 0.8f, kSecond = 0.6f;

  void onStart() override;
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossMovePattern();
  Routine BossShotOFF();
};

}  // namespace zv
