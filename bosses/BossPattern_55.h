#pragma once
// Final boss of stage 5, two bosses in turn. A sub-boss fights in front of the sleeping
// main boss behind its lasers and weapons and cannot be hit; when some are gone the body
// steps aside and sways, when the lasers and the first weapon are gone the sub-boss can be
// hit. At 10 % it is retired rather than killed: it goes silent and leaves, while the main
// boss's explosions play, the camera shakes and the player's gun pauses. Then the main
// boss wakes, steps and dives about the field, opens a fourth weapon at 40 % and reports
// the stage's achievement at its death.
#include "bosses/BossKit.h"

namespace zv {

class Enemy;
class GameMnger;
class PlayerMove;
class PolygonCollider2D;
class Spaceship;

// The body's step aside once the sub-boss has lost some of its guns, then its sway
// between x -1.7 and 1.7, 10 s a way (object 0: the mover).
inline constexpr SeqStep kAside55[] = {
    {.kind = SeqStep::MoveTo, .target = 0, .axis = 'x', .amount = -1.7f, .speed = 0.5f, .ease = Ease::InOutBack,
     .wait = 6},
    {.kind = SeqStep::MoveTo, .target = 0, .axis = 'x', .amount = 1.7f, .time = 10, .ease = Ease::InOutBack,
     .loopType = "pingPong"},
};
// The main boss's loop: a side step to a drawn x (the step's amount), then the dive and,
// 3 s after it, the climb back; 10 s a cycle.
inline constexpr SeqStep kSideStep55 = {.kind = SeqStep::MoveTo, .target = 0, .axis = 'x', .speed = 2,
                                        .ease = Ease::InOutBack, .wait = 2};
inline constexpr SeqStep kDive55[] = {
    {.kind = SeqStep::MoveTo, .target = 0, .axis = 'y', .amount = -4, .speed = 3, .ease = Ease::InOutBack},
    {.kind = SeqStep::MoveTo, .target = 0, .axis = 'y', .amount = 4, .speed = 2, .ease = Ease::InOutBack,
     .delay = 3, .wait = 8},
};
// The side step's x: a whole number from -3 to 2.
inline constexpr int kSideStepFrom55 = -3, kSideStepTo55 = 3;

// The explosions about the main boss while the sub-boss retires: sixteen over 4.4 s.
inline constexpr BlastPoint kBlastPoints55[] = {{-2, 3, 3}, {2, 5, 0}, {-2, 5, 0}, {3, -5, 5}, {-1, -2, 4}, {2, 3, 3}};
inline constexpr BlastStep kBlastSteps55[] = {
    {-1, 0, 0.1f}, {-1, 1, 0.2f}, {4, -1, 0.1f}, {2, -1, 0.4f}, {3, -1, 0.2f}, {5, -1, 0.3f},
    {2, 0, 0.6f},  {5, 0, 0.4f},  {2, 0, 0.5f},  {2, 0, 0.6f},  {3, 1, 0},
};
inline constexpr BlastSequence kBlasts55{kBlastPoints55, kBlastSteps55};

class BossPattern_55 : public BossScript {
  ZV_METHODS_BASE(BossPattern_55, BossScript, WeaponDestroy, WeaponDestroy2, BossExplosin01, BombExplosion,
                  MainBossStart, DestroySubBoss, MainBossAttack1, MainBossAttack2, BossShotOFF)
 public:
  Ref<GameMnger> GM;
  Ref<PlayerMove> PM;  // kept for the scene data; the plane is reached through GM.PM
  float TargetHP = 0;      // the sub-boss's life, read each frame of its watcher
  float TargetHP2 = 0;     // kept for the scene data; nothing reads it
  float TargetBossHP = 0;  // the main boss's life, read each frame of its watchers
  Ref<Spaceship> SubBossShip;
  Ref<Enemy> SubBossEn;
  Ref<PolygonCollider2D> SubBossCol;
  Ref<Object> SubBossOBJ;
  Ref<Object> SubBossHpOBJ;
  Ref<Object> SubBossWeapon1;
  Ref<Object> LaserR, LaserL;
  Ref<Object> SubBossWeapon2R, SubBossWeapon2L;
  Ref<Object> SubBossWeapon3;
  Ref<Enemy> MainBossEn;
  Ref<PolygonCollider2D> MainBossCol;
  Ref<Object> MainBossOBJ;  // what every move of the script moves
  Ref<Object> MainWeapon1, MainWeapon2, MainWeapon3, MainWeapon4;
  Ref<Object> ExplosionEff, BigExplosionEff;

  static constexpr int kStage = 5;
  static constexpr float kRetireAt = 0.1f;
  static constexpr float kFourthWeaponAt = 0.4f;
  static constexpr float kWakeAfterGone = 1;
  static constexpr float kWakeAfterRetired = 5, kRemoveAfterWake = 6;
  // The log lines of the retirement and of a sub-boss already shot down.
  static constexpr const char* kRetiredLine = "1차보스파괴=>2차보스공격시작!!(Edestroyed=True)";
  static constexpr const char* kAlreadyDownLine = "1보스 이미 격추 됨.";

  void onStart() override;
  Routine WeaponDestroy();
  Routine WeaponDestroy2();
  Routine BossExplosin01();
  Routine BombExplosion();
  Routine MainBossStart();
  Routine DestroySubBoss();
  Routine MainBossAttack1();
  Routine MainBossAttack2();
  Routine BossShotOFF();
};

}  // namespace zv
