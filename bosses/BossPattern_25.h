#pragma once
// Final boss of stage 2: two weapon stages at 70 % and 40 %, each with the boss's own
// explosion as the next-gun effect, a four-step loop about the screen from 70 %, and the
// stage's achievement at its death.
#include "bosses/BossKit.h"

namespace zv {

class GameMnger;

// 3 right once, then 6 left, 5 up, 5 down, 6 right, forever; 8 s a step.
inline constexpr SeqStep kMove25[] = {
    {.kind = SeqStep::MoveBy, .axis = 'x', .amount = 3, .speed = 0.5f, .ease = Ease::InOutBack, .wait = 8},
    {.kind = SeqStep::MoveBy, .axis = 'x', .amount = -6, .speed = 1, .ease = Ease::InOutBack, .wait = 8},
    {.kind = SeqStep::MoveBy, .axis = 'y', .amount = 5, .speed = 1, .ease = Ease::InOutBack, .wait = 8},
    {.kind = SeqStep::MoveBy, .axis = 'y', .amount = -5, .speed = 1, .ease = Ease::InOutBack, .wait = 8},
    {.kind = SeqStep::MoveBy, .axis = 'x', .amount = 6, .speed = 1, .ease = Ease::InOutBack, .wait = 8},
};
inline constexpr int kMove25RepeatFrom = 1;

class BossPattern_25 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_25, BossScript, BossPattern, BossPattern2, BossMovePattern, BossShotOFF)
 public:
  Ref<GameMnger> GM;
  Ref<Object> Weapon1, Weapon2, Weapon3;
  Ref<Object> NexGunEff;  // the boss's own explosion, taken at start

  static constexpr int kStage = 2;
  static constexpr float kFirst = 0.7f, kSecond = 0.4f;
  static constexpr float kEffectDz = 2;

  void onStart() override;
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossMovePattern();
  Routine BossShotOFF();
};

}  // namespace zv
