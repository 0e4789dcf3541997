#pragma once
// Boss of 2-1: a carrier whose weapon part carries the life; from 80 % the carrier bobs,
// at 60 % its gun opens, and 3 s after the part's death the carrier goes.
#include "bosses/BossKit.h"

namespace zv {

// The bob from 80 %: 4 units down and back, 4 s a way, until the carrier goes.
inline constexpr SeqStep kBob21[] = {
    {.kind = SeqStep::MoveBy, .axis = 'y', .amount = -4, .speed = 1, .ease = Ease::InOutQuad, .delay = 1,
     .loopType = "pingPong"},
};

class BossPattern_21 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_21, BossScript, BossPattern, BossPattern2, BossShotOFF)
 public:
  Ref<Object> enemy;  // the part whose Enemy is watched
  Ref<Object> Weapon1;

  static constexpr float kFirst = 0.8f, kSecond = 0.6f;
  static constexpr float kGoneAfter = 3;

  void onStart() override;
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
