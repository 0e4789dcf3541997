#pragma once
// Final boss of stage 12, carried by a mover of its own. At 70 % it trades its right gun
// for a second one and unfolds its four wings, arming the left pair once they are out; at
// 40 % the right pair's guns come on. At its death the main gun falls silent and the
// stage's achievement is reported.
#include "bosses/BossKit.h"

namespace zv {

class EnemyTurret;

// The wings' unfolding, on the objects WingL, WingR, WingL2, WingR2 in that order: each
// move along the wing's own axes. The first wing pair's x move comes before its y move
// ends and takes its place.
inline constexpr int kWingL = 0, kWingR = 1, kWingL2 = 2, kWingR2 = 3;
inline constexpr SeqStep kWingUnfold125[] = {
    {.kind = SeqStep::MoveBy, .target = kWingL, .axis = 'y', .amount = 2.8f, .speed = 1, .ease = Ease::InOutBack},
    {.kind = SeqStep::MoveBy, .target = kWingR, .axis = 'y', .amount = -2.8f, .speed = 1, .ease = Ease::InOutBack,
     .wait = 2},
    {.kind = SeqStep::MoveBy, .target = kWingL, .axis = 'x', .amount = -3.5f, .speed = 2, .ease = Ease::InOutBack},
    {.kind = SeqStep::MoveBy, .target = kWingR, .axis = 'x', .amount = -3.5f, .speed = 2, .ease = Ease::InOutBack,
     .wait = 0.5f},
    {.kind = SeqStep::MoveBy, .target = kWingL2, .axis = 'x', .amount = -2.5f, .speed = 2, .ease = Ease::InOutBack},
    {.kind = SeqStep::MoveBy, .target = kWingR2, .axis = 'x', .amount = -2.5f, .speed = 2, .ease = Ease::InOutBack,
     .wait = 2},
};

class BossPattern_125 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_125, BossScript, BossPattern, BossPattern2, BossMovePattern, BossShotOFF)
 public:
  Ref<Object> BossMainMoveObj;  // goes with the boss
  Ref<Object> WingR, WingR2, WingL, WingL2;
  Ref<Object> WingWeaponR, WingWeaponR2, WingWeaponL, WingWeaponL2;
  Ref<Object> Weapon1_Main;  // silenced at the death, never switched off
  Ref<Object> Weapon1_Missile;
  Ref<Object> Weapon1ndL, Weapon1ndR;
  Ref<Object> Weapon1_2;
  Ref<Object> Weapon2nd;  // only switched off, at the death
  Ref<Object> NexGunEff;
  Ref<Object> WeaponOnEff;
  Ref<Object> ExplosionEff;  // kept for the scene data; nothing reads it

  static constexpr int kStage = 12;
  static constexpr float kFirst = 0.7f, kSecond = 0.4f;
  static constexpr float kEffectDz = 3;

  void onStart() override;
  void onDestroy() override;
  Routine BossPattern();
  Routine BossPattern2();
  // The wings' unfolding; nothing stops it, so it can arm the left wings after the death.
  Routine BossMovePattern();
  Routine BossShotOFF();
};

}  // namespace zv
