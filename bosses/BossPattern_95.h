#pragma once
// Final boss of stage 9: it spins behind four outer shield parts and cannot be hurt until
// one of them is shot away. At 90 % its wings open and three new weapons replace the first
// two; at 50 % a sixth joins. Its death reports the stage's achievement; the spin never
// stops.
#include "bosses/BossKit.h"

namespace zv {

class GameMnger;
class PlayerMove;
class PolygonCollider2D;

class BossPattern_95 : public TwoThresholdBoss {
  ZV_METHODS_BASE(BossPattern_95, BossScript, BossCollCtrl, BossPattern, BossPattern2, BossShotOFF, Canshot)
 public:
  Ref<GameMnger> GM;
  Ref<PlayerMove> PM;    // read only by the gun hold
  bool canshot = false;  // the gun hold's release; nothing sets it
  Ref<Object> Weapon1, Weapon2, Weapon3, Weapon4, Weapon5, Weapon6;
  Ref<Object> obj_BossAll;  // the whole assembly; goes with the boss
  Ref<Object> obj_Wings;
  Ref<Object> obj_OutShield1, obj_OutShield2, obj_OutShield3, obj_OutShield4;
  Ref<PolygonCollider2D> coll_MainBossCol;  // the core's hit area, enabled by the gate
  Ref<Object> NexGunEff;

  static constexpr int kStage = 9;
  static constexpr float kFirst = 0.9f, kSecond = 0.5f;
  static constexpr float kEffectDz = 3;
  static constexpr float kSpinPeriod = 5;
  // The gate's first look, then its gap (and a frame) between looks.
  static constexpr float kGateFirst = 3, kGateGap = 0.1f;

  void onStart() override;
  void onDestroy() override;
  Routine BossCollCtrl();
  Routine BossPattern();
  Routine BossPattern2();
  Routine BossShotOFF();
  // The gun hold, which nothing starts.
  Routine Canshot();
};

}  // namespace zv
