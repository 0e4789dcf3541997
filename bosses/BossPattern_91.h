#pragma once
// Boss of 9-1: at 90 % a third gun and a long fixed path of side steps and dives; at 40 %
// missiles. Its path is never stopped: it flies on until the boss is gone.
#include "bosses/BossKit.h"

namespace zv {

// The path, on a wait of 4 s and then forever: a side step of the mover (object 0) and
// four dives and climbs of the boss, four times. A dive waits 3 s, a climb and a side
// step 4 s; after the last climb a frame, then the first wait again. The side steps add
// up to nothing, so a pass of 72 s and a frame ends where it began.
inline constexpr SeqStep kSideLeft91 = {.kind = SeqStep::TweenMoveLocal, .target = 0, .axis = 'x', .amount = -3,
                                        .time = 3, .ease = Ease::InOutQuad, .relative = true, .wait = 4};
inline constexpr SeqStep kSideRight91 = {.kind = SeqStep::TweenMoveLocal, .target = 0, .axis = 'x', .amount = 3,
                                         .time = 3, .ease = Ease::InOutQuad, .relative = true, .wait = 4};
inline constexpr SeqStep kDive91 = {.kind = SeqStep::TweenMove, .axis = 'y', .amount = -6, .time = 2,
                                    .ease = Ease::InOutBack, .relative = true, .wait = 3};
inline constexpr SeqStep kClimb91 = {.kind = SeqStep::TweenMove, .axis = 'y', .amount = 6, .time = 2,
                                     .ease = Ease::InOutBack, .relative = true, .wait = 4};
inline constexpr SeqStep kLastClimb91 = {.kind = SeqStep::TweenMove, .axis = 'y', .amount = 6, .time = 2,
                                         .ease = Ease::InOutBack, .relative = true, .thenFrame = true};
inline constexpr SeqStep kPath91[] = {
    {.kind = SeqStep::Nothing, .wait = 4},
    kSideLeft91, kDive91, kClimb91, kDive91, kClimb91,
    kSideRight91, kDive91, kClimb91, kDive91, kClimb91,
    kSideRight91, kDive91, kClimb91, kDive91, kClimb91,
    kSideLeft91, kDive91, kClimb91, kDive91, kLastClimb91,
};

class BossPattern_91 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_91, BossScript, BossPattern, BossMovePattern1, BossPattern2, BossShotOFF)
 public:
  Ref<Object> BossMainMoveObj;  // carries the side steps; goes with the boss
  Ref<Object> Weapon2ndR, Weapon2ndL;
  Ref<Object> Weapon3;
  Ref<Object> Weapon3_Missile;
  Ref<Object> NexGunEff;

  static constexpr float kFirst = 0.9f, kSecond = 0.4f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  void onDestroy() override;
  Routine BossPattern();
  Routine BossMovePattern1();
  Routine BossPattern2();
  Routine BossShotOFF();
};

}  // namespace zv
