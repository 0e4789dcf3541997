#pragma once
// Final boss of stage 1, fought in three parts in turn: a laser part that sweeps the
// screen, then a missile pod, then the body, whose death reports the stage's achievement.
#include <span>

#include "bosses/BossKit.h"

namespace zv {

class Enemy;
class GameMnger;
class Spaceship;
class LaserScript_Enemy;
class LineRenderer;

// One timed step of a sweep, counted from the moment the sweep starts.
struct SweepStep {
  enum Kind { LaserOn, LaserOff, MoveToX, RotateByZ };
  float at;
  Kind kind;
  float value = 0;  // x, or whole turns
  float pace = 0;   // "speed" of a move, "time" of a turn
};

// The sweep that starts at 90 % of the laser part's life.
inline constexpr SweepStep kLaserSweep[] = {
    {3, SweepStep::LaserOn},          {5, SweepStep::MoveToX, 4, 1},   {6, SweepStep::LaserOff},
    {8, SweepStep::LaserOn},          {10, SweepStep::MoveToX, 0, 1},  {12, SweepStep::LaserOff},
    {13, SweepStep::LaserOn},         {15, SweepStep::MoveToX, -4, 1}, {16, SweepStep::LaserOff},
    {18, SweepStep::LaserOn},         {20, SweepStep::MoveToX, 0, 1},
};
// The longer sweep with turns, held ready.
inline constexpr SweepStep kLaserStartSweep[] = {
    {5, SweepStep::MoveToX, 4, 2},       {7, SweepStep::LaserOn},
    {9, SweepStep::RotateByZ, -0.2f, 5}, {13, SweepStep::LaserOff},
    {14, SweepStep::RotateByZ, 0.2f, 3}, {15, SweepStep::LaserOn},
    {16, SweepStep::MoveToX, 0, 1},      {20, SweepStep::LaserOff},
    {25, SweepStep::MoveToX, -4, 2},     {27, SweepStep::LaserOn},
    {29, SweepStep::RotateByZ, 0.2f, 5}, {34, SweepStep::RotateByZ, -0.2f, 3},
    {34, SweepStep::LaserOff},           {36, SweepStep::MoveToX, 0, 1},
    {39, SweepStep::LaserOn},
};

class BossPattern_15 : public BossScript {
  ZV_METHODS(BossPattern_15, BossPattern, BossPattern2, StopPattern, LaserOn, LaserOff, MissileWeaponStart,
             LastWeaponStart, StageClear, BossMovePattern, LaserStart)
 public:
  Ref<GameMnger> GM;
  Ref<Spaceship> spaceship;
  Ref<Enemy> EN;      // the laser part's life
  Ref<Enemy> BossEN;  // the body's
  Ref<LaserScript_Enemy> LE;
  float Enemyhp = 0;
  float TargetHP = 0, TargetHP2 = 0;
  Ref<LineRenderer> TargetLaser;
  Ref<Object> Weapon1Laser;
  Ref<Object> Weapon2;  // the missile pod
  Ref<Object> Weapon3;
  Ref<Object> NexGunEff;

  static constexpr int kStage = 1;
  static constexpr float kSweepFrom = 0.9f, kSweepUntil = 0.1f;
  static constexpr float kStopAfter = 1;
  static constexpr float kEffectDz = 2;

  void onStart() override;
  Routine BossPattern();
  Routine BossPattern2();
  void StopPattern();
  void LaserOn();
  void LaserOff();
  Routine MissileWeaponStart();
  Routine LastWeaponStart();
  Routine StageClear();
  void BossMovePattern();
  void LaserStart();

 private:
  void Sweep(std::span<const SweepStep> steps);
};

}  // namespace zv
