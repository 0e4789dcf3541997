#pragma once
// Final boss of stage 3, a warship: its five outer weapons go first, then its main cannon
// opens with two side weapons; the cannon's life drives the rest, and its death blows
// the ship up, drifts it away and reports the stage's achievement.
#include "bosses/BossKit.h"

namespace zv {

class Enemy;
class EnemyTurret;
class GameMnger;

// The rise when the main cannon opens: 4 units in 8 s.
inline constexpr SeqStep kRise35[] = {
    {.kind = SeqStep::MoveBy, .axis = 'y', .amount = 4, .speed = 0.5f, .ease = Ease::InOutQuad},
};

// The blasts of the shot-off after the drift begins, at the ship's place read at each step.
struct ShipBlast35 {
  float waitBefore;
  bool big;
  glm::vec3 offset;
};
inline constexpr ShipBlast35 kLastBlasts35[] = {
    {2, false, {2, 0, -2}},
    {0.4f, true, {-1, 0, -2}},
    {0.8f, false, {1, 2, -3}},
};

class BossPattern_35 : public BossScript {
  ZV_METHODS_BASE(BossPattern_35, BossScript, WeaponDestroy, BossPattern, BossPattern2, BossShotOFF, BombExplosion)
 public:
  Ref<GameMnger> GM;
  Ref<Enemy> MainCanon1EN;  // the watched life
  Ref<EnemyTurret> MainCanon1ET;
  float TargetHP = 0;
  Ref<Object> Weapon1L, Weapon1R, MCanon, MissileL, MissileR;  // the outer weapons
  Ref<Object> MainCanon1, MainCanon2;
  Ref<Object> Weapon2L, Weapon2R;
  Ref<Object> ExplosionEff, BigExplosionEff;
  Ref<Object> DestroyEff;
  Ref<Object> ParentsOBJ;  // the carrier: drifts and goes

  static constexpr int kStage = 3;
  static constexpr float kFirst = 0.6f;
  static constexpr float kDriftAfter = 1;
  static constexpr float kCarrierGoesAfter = 13;

  void onStart() override;
  Routine WeaponDestroy();
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossShotOFF();
  Routine BombExplosion();
};

}  // namespace zv
