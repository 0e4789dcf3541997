#pragma once
// Final boss of stage 8, a spinning cube with an inner cube spinning the other way. At 80 %
// a gun joins; at 60 % and 40 % it stops, pauses the player's gun, reshapes (the inner cube
// sinks in depth, a part of the cube slides) and spins again at another pace, bringing on
// a pair of lasers, then its two last weapons. Its death reports the stage's achievement.
#include "bosses/BossKit.h"

namespace zv {

class GameMnger;
class PlayerMove;

// The spins: one turn in `period` seconds after `delay`, the body one way, the inner cube
// the other.
struct CubeSpin85 {
  float period, delay;
};
inline constexpr CubeSpin85 kOpeningSpin85{2, 0};
inline constexpr CubeSpin85 kFirstReshapeSpin85{2.5f, 1};
inline constexpr CubeSpin85 kSecondReshapeSpin85{2, 1};

// The reshapings' moves, local to their parents (object 0: the inner cube, 1: the part
// that moves), each with the wait after it.
inline constexpr SeqStep kInnerIn85 = {.kind = SeqStep::TweenMoveLocal, .target = 0, .axis = 'z', .amount = -0.5f,
                                       .time = 3, .ease = Ease::InOutQuad};
inline constexpr SeqStep kPartIn85 = {.kind = SeqStep::TweenMoveLocal, .target = 1, .axis = 'y', .amount = 0,
                                      .time = 2.5f, .ease = Ease::InOutQuad, .wait = 0.5f};
inline constexpr SeqStep kInnerOut85 = {.kind = SeqStep::TweenMoveLocal, .target = 0, .axis = 'z',
                                        .amount = -1.314f, .time = 1, .ease = Ease::InOutQuad, .wait = 1};
inline constexpr SeqStep kPartOut85 = {.kind = SeqStep::TweenMoveLocal, .target = 1, .axis = 'y', .amount = 2,
                                       .time = 3, .ease = Ease::InOutQuad, .wait = 2};

class BossPattern_85 : public ThreeThresholdBoss {
  ZV_METHODS_BASE(BossPattern_85, BossScript, BossPattern, BossPattern2, BossPattern3, BossShotOFF, Canshot)
 public:
  Ref<GameMnger> GM;
  Ref<PlayerMove> PM;
  bool canshot = false;  // the gun hold's release; nothing sets it
  Ref<Object> CubeMoveObj;  // goes with the boss
  Ref<Object> SubCubeObj;
  Ref<Object> CubeOpenEffect;  // kept for the scene data; nothing reads it
  Ref<Object> Weapon1ndL, Weapon1ndR, Weapon2;
  Ref<Object> LaserL, LaserR;
  Ref<Object> Weapon3, Weapon4;
  Ref<Object> Weapon4Turret1, Weapon4Turret2;
  Ref<Object> NexGunEff;

  static constexpr int kStage = 8;
  static constexpr float kFirst = 0.8f, kSecond = 0.6f, kThird = 0.4f;
  static constexpr float kEffectDz = 3;
  static constexpr float kPartAfter = 2;        // the first reshaping: before the part moves
  static constexpr float kSecondSpinAfter = 0.5f;  // the second: before the new spin
  // Written every frame the second watcher looks.
  static constexpr const char* kWatchLine = "보스패턴2시작.";

  void onStart() override;
  void onDestroy() override;
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossPattern3();
  Routine BossShotOFF();
  // The gun hold, which nothing starts.
  Routine Canshot();

 private:
  void spinCubes(const CubeSpin85& s);
  void move(const SeqStep& step);
  void resumeGun();
};

}  // namespace zv
