#pragma once
// Final boss of stage 10, fought by its parts: the core stays shielded while the main
// weapon lives; its fall takes the wings away and opens the core with its own weapons.
// The core's fall silences the side guns, reports the stage's achievement, turns the boss
// and sinks its assembly away while blasts go off along it.
#include "bosses/BossKit.h"

namespace zv {

class GameMnger;

// The sinking: the boss turns to 80 degrees over a minute while its carrier (object 0)
// drops 20 units, ever faster.
inline constexpr SeqStep kSink105[] = {
    {.kind = SeqStep::RotateTo, .axis = 'z', .amount = 80, .time = 60},
    {.kind = SeqStep::MoveBy, .target = 0, .axis = 'y', .amount = -20, .speed = 3, .ease = Ease::InQuad},
};

// The blasts along the sinking boss, at fixed world x and the boss's height and depth; the
// first at the height read a second before it, the others at the height of the moment.
struct SinkBlast105 {
  bool big;
  float x;
  float waitAfter;
};
inline constexpr SinkBlast105 kSinkBlasts105[] = {
    {false, -1, 0.4f}, {true, 1, 1}, {false, 1.5f, 1}, {false, -1, 0.4f}, {true, 1, 1}, {false, 1.5f, 0},
};

class BossPattern_105 : public LifeBoss {
  ZV_METHODS_BASE(BossPattern_105, BossScript, MainBossShield, BossPattern, BossShotOFF)
 public:
  Ref<GameMnger> GM;
  Ref<Object> BossMovingOBJ;  // carries the assembly; sinks and goes
  Ref<Object> LastBoss;       // the core: its fall ends the fight
  Ref<Object> LastBossEff;
  Ref<Object> LastWeaponL, LastWeaponR;
  Ref<Object> mainWeapon1nd;  // the main weapon part: its fall opens the core
  Ref<Object> mainWeaponWing;
  Ref<Object> Weapon1ndL, Weapon1ndR;  // the side guns
  Ref<Object> Weapon2nd;
  Ref<Object> NexGunEff;
  Ref<Object> DestroyEff;
  Ref<Object> ExplosionEff, BigExplosionEff;

  static constexpr int kStage = 10;
  static constexpr float kEffectBelow = 3;
  static constexpr float kCarrierGoesAfter = 15;
  static constexpr float kHeightReadAfter = 1, kFirstBlastAfter = 1;
  static constexpr const char* kShotOffLine = "총알발사중지.";

  void onStart() override;
  // Shields the core every frame until it is stopped by name.
  Routine MainBossShield();
  Routine BossPattern();
  Routine BossShotOFF();
};

}  // namespace zv
