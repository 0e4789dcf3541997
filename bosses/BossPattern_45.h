#pragma once
// Final boss of stage 4, a gun platform on a carrier, fought by its parts: a first pair,
// then four pods on the left, four on the right, then the main gun with two gatlings. Each
// change of side is a short cut-scene (the camera shakes, the player's gun pauses). The
// main gun's life drives the end: a last missile launcher at 60 %, and at 0 the platform
// blows up, drifts away on its carrier and reports the stage's achievement.
#include "bosses/BossKit.h"

namespace zv {

class Enemy;
class GameMnger;
class PlayerMove;

// The moves between the sides, each to a world x.
inline constexpr SeqStep kToLeft45[] = {
    {.kind = SeqStep::MoveTo, .axis = 'x', .amount = 6, .speed = 1, .ease = Ease::InOutQuad},
};
inline constexpr SeqStep kToRight45[] = {
    {.kind = SeqStep::MoveTo, .axis = 'x', .amount = -6, .speed = 2, .ease = Ease::InOutQuad},
};
inline constexpr SeqStep kToMiddle45[] = {
    {.kind = SeqStep::MoveTo, .axis = 'x', .amount = 0, .speed = 2, .ease = Ease::InOutQuad},
};

class BossPattern_45 : public BossScript {
  ZV_METHODS_BASE(BossPattern_45, BossScript, Start, LeftWeaponstart, RightWeaponstart, MainWeaponstart,
                  BossLastMissile, BossShotOFF, BombExplosion, Canshot)
 public:
  Ref<GameMnger> GM;
  Ref<PlayerMove> PM;
  Ref<Enemy> MainGunObjEN;  // the main gun's life, read when the last two watchers start
  float TargetHP = 0;
  float TargetHP2 = 0;  // kept for the scene data; nothing reads it
  Ref<Object> MainWeapon1L1, MainWeapon1L2;
  Ref<Object> SniperL, SniperL2, Missile1L, Missile2L;              // the left holders
  Ref<Object> SniperLObj, SniperL2Obj, Missile1LObj, Missile2LObj;  // ... and their parts
  Ref<Object> SniperR, SniperR2, Missile1R, Missile2R;
  Ref<Object> SniperRObj, SniperR2Obj, Missile1RObj, Missile2RObj;
  Ref<Object> MainGun, MainGunObj;
  Ref<Object> Gat, Gat2;
  Ref<Object> LastMissile;
  Ref<Object> MainCanon1;  // kept for the scene data; nothing reads it
  Ref<Object> ExplosionEff, BigExplosionEff;
  Ref<Object> DestroyEff;
  Ref<Object> WeaponOnEff;
  Ref<Object> ParentsOBJ;  // the carrier: turns, sinks and goes
  bool canshot = false;    // the gun hold's release; nothing sets it

  static constexpr int kStage = 4;
  static constexpr float kLastMissileAt = 0.6f;
  static constexpr float kCarrierGoesAfter = 15;
  static constexpr float kGatlingsGoAfter = 0.1f;

  void onStart() override;
  // The opening watcher: the first pair gone, the left side's cut-scene.
  Routine Start();
  Routine LeftWeaponstart();
  Routine RightWeaponstart();
  Routine MainWeaponstart();
  Routine BossLastMissile();
  Routine BossShotOFF();
  Routine BombExplosion();
  // The gun hold, which nothing starts.
  Routine Canshot();

 private:
  void weaponOn(const Ref<Object>& holder);
};

}  // namespace zv
