#pragma once
// Final boss of stage 7, which transforms at half its life: its first form's two weapons
// go, an effect and the main body come, the player's gun pauses while the boss rises; two
// more weapons come and, once the gun is back, spin while the main body's two open; then
// the boss swings up and down for good. The half-life test is made only every 3 s; its
// death is watched every frame.
#include "bosses/BossKit.h"

namespace zv {

class GameMnger;
class PlayerMove;
class Rigidbody2D;

// The rise at the transformation, to world y 1.5.
inline constexpr SeqStep kRise75[] = {
    {.kind = SeqStep::MoveTo, .axis = 'y', .amount = 1.5f, .speed = 0.5f, .ease = Ease::InOutBack},
};
// The spins once the gun is back (objects 0 and 1: Weapon3 and Weapon4), as the scene
// data writes their loop type.
inline constexpr SeqStep kSpins75[] = {
    {.kind = SeqStep::RotateBy, .target = 0, .axis = 'z', .amount = -1, .time = 2, .loopType = "loop "},
    {.kind = SeqStep::RotateBy, .target = 1, .axis = 'z', .amount = 1, .time = 4, .loopType = "loop "},
};
// The swing between where it is then and y -1.5, 6 s a way, from 2 s after the request.
inline constexpr SeqStep kSwing75[] = {
    {.kind = SeqStep::MoveTo, .axis = 'y', .amount = -1.5f, .time = 6, .ease = Ease::InOutBack, .delay = 2,
     .loopType = "pingPong"},
};

class BossPattern_75 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_75, BossScript, BossPattern1, BossShotOFF, Canshot)
 public:
  Ref<GameMnger> GM;
  Ref<PlayerMove> PM;
  bool canshot = false;     // the gun hold's release; nothing sets it
  Ref<Rigidbody2D> ERigid;  // kept for the scene data; nothing reads it
  float speed = 0;          // kept for the scene data; nothing reads it
  Ref<Object> MainBossOBJ;
  Ref<Object> Weapon1, Weapon2, Weapon3, Weapon4;
  Ref<Object> MainWeapon1, MainWeapon2;
  Ref<Object> Weapon1Bullet, Weapon2Bullet, Weapon3Bullet;  // kept for the scene data
  Ref<Object> NexGunEff;
  Ref<Object> Weapon1Eff;

  static constexpr int kStage = 7;
  // The second threshold is never taken: it stays 0.
  static constexpr float kFirst = 0.5f, kSecond = 0;
  static constexpr float kEffectDz = 3;
  static constexpr float kPollEvery = 3;
  static constexpr float kSpinnersAfter = 2, kGunBackAfter = 4, kSwingAfter = 3;

  void onStart() override;
  // The transformation, its life tested every 3 s and a frame.
  Routine BossPattern1();
  Routine BossShotOFF();
  // The gun hold, which nothing starts.
  Routine Canshot();

 private:
  bool transformed_ = false;
};

}  // namespace zv
