#pragma once
// Final boss of stage 6: a body with ten wing segments, five a side. The segments come
// into play shielded 4.5 s after the start; a weapon comes on at 80 %; at 60 % (two
// seconds after that at the earliest) a third weapon comes on, the shields drop and the
// wings fold in and then fly after the body, pair by pair, up and down for good. At its
// death it falls silent and reports the stage's achievement.
#include <array>

#include "bosses/BossKit.h"

namespace zv {

class BoxCollider2D;
class Enemy;
class GameMnger;

// The wings' choreography over the ten segments, objects 0 to 4 the left ones (pair 1 to
// 5), 5 to 9 the right ones. A pair's two moves go together; the wait follows the right's.
namespace wings65 {
inline constexpr int L(int pair) { return pair - 1; }
inline constexpr int R(int pair) { return pair + 4; }
inline constexpr SeqStep fold(int target, float x, float wait) {
  return {.kind = SeqStep::MoveBy, .target = target, .axis = 'x', .amount = x, .speed = 1, .ease = Ease::Linear,
          .wait = wait};
}
inline constexpr SeqStep lift(int target, float y, float speed, Ease ease, float wait) {
  return {.kind = SeqStep::MoveBy, .target = target, .axis = 'y', .amount = y, .speed = speed, .ease = ease,
          .wait = wait};
}
}  // namespace wings65

inline constexpr SeqStep kWings65[] = {
    // The fold, once: pair n in by 0.5 × n.
    wings65::fold(wings65::L(5), 2.5f, 0), wings65::fold(wings65::R(5), -2.5f, 0.2f),
    wings65::fold(wings65::L(4), 2, 0), wings65::fold(wings65::R(4), -2, 0.2f),
    wings65::fold(wings65::L(3), 1.5f, 0), wings65::fold(wings65::R(3), -1.5f, 0.2f),
    wings65::fold(wings65::L(2), 1, 0), wings65::fold(wings65::R(2), -1, 0.2f),
    wings65::fold(wings65::L(1), 0.5f, 0), wings65::fold(wings65::R(1), -0.5f, 4),
    // The loop: the body rises, the wings follow; the body drops fast, the wings follow.
    wings65::lift(SeqStep::kSelf, 9, 2, Ease::InOutBack, 1.5f),
    wings65::lift(wings65::L(1), 9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(1), 9, 2, Ease::InOutBack, 1.5f),
    wings65::lift(wings65::L(2), 9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(2), 9, 2, Ease::InOutBack, 1.5f),
    wings65::lift(wings65::L(3), 9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(3), 9, 2, Ease::InOutBack, 1.5f),
    wings65::lift(wings65::L(4), 9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(4), 9, 2, Ease::InOutBack, 1.5f),
    wings65::lift(wings65::L(5), 9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(5), 9, 2, Ease::InOutBack, 1.5f),
    wings65::lift(SeqStep::kSelf, -9, 5, Ease::Linear, 1),
    wings65::lift(wings65::L(1), -9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(1), -9, 2, Ease::InOutBack, 1),
    wings65::lift(wings65::L(2), -9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(2), -9, 2, Ease::InOutBack, 1),
    wings65::lift(wings65::L(3), -9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(3), -9, 2, Ease::InOutBack, 1),
    wings65::lift(wings65::L(4), -9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(4), -9, 2, Ease::InOutBack, 1),
    wings65::lift(wings65::L(5), -9, 2, Ease::InOutBack, 0), wings65::lift(wings65::R(5), -9, 2, Ease::InOutBack, 10),
    {.kind = SeqStep::Nothing, .thenFrame = true},
    {.kind = SeqStep::Nothing, .wait = 4},
};
// Where the loop starts again: the body's rise.
inline constexpr int kWingsLoopFrom65 = 10;

class BossPattern_65 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_65, BossScript, BossPattern, BossPattern2, BossMovePattern, BossShotOFF, WingShieldON,
                  WingShieldOFF)
 public:
  static constexpr int kWings = 10;
  Ref<GameMnger> GM;
  Ref<Object> Weapon1, Weapon2, Weapon2_2, Weapon3;
  // The segments, pair 1 to pair 5 a side, with their lives and boxes taken at start.
  Ref<Object> WingL1, WingL2, WingL3, WingL4, WingL5, WingR1, WingR2, WingR3, WingR4, WingR5;
  Ref<Enemy> WingL1EN, WingL2EN, WingL3EN, WingL4EN, WingL5EN, WingR1EN, WingR2EN, WingR3EN, WingR4EN, WingR5EN;
  Ref<BoxCollider2D> WingL1col, WingL2col, WingL3col, WingL4col, WingL5col, WingR1col, WingR2col, WingR3col,
      WingR4col, WingR5col;
  Ref<Object> NexGunEff;
  Ref<Object> BossOBJ;  // goes with the boss

  static constexpr int kStage = 6;
  static constexpr float kFirst = 0.8f, kSecond = 0.6f;
  static constexpr float kShieldsAfter = 4.5f;
  static constexpr float kSecondPhaseAfter = 2;

  void onStart() override;
  void onDestroy() override;
  Routine BossPattern();
  Routine BossPattern2();
  // The wings' choreography; it ends with the boss.
  Routine BossMovePattern();
  Routine BossShotOFF();
  void WingShieldON();
  void WingShieldOFF();

 private:
  // One segment's three fields, left pair 1 to 5 then right pair 1 to 5.
  struct Wing {
    Ref<Object>* obj;
    Ref<Enemy>* en;
    Ref<BoxCollider2D>* col;
  };
  std::array<Wing, kWings> wings();
  void shields(bool on);
};

}  // namespace zv
