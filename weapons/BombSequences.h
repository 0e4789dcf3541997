#pragma once
// The bomb's look and the boss's death: timed series of blasts and bomb projectiles. Each
// step places its blasts, then does its one action, then waits (scaled seconds; 0 is the
// next frame) or ends. The anchors are taken once, at the first step, so later blasts stand
// where the shooter and the camera were when the sequence began.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace zv {

enum class Blast : uint8_t {
  Small,       // a copy of `explosion`
  Large,       // a copy of `Big_explosion`
  Projectile,  // a copy of `PowUpBullet`
  BossBlast,   // a copy of the manager's `Boss_explosion`
};

enum class Anchor : uint8_t {
  Camera,                 // the main camera at the first step
  Shooter,                // the shooter at the first step
  ShooterAtCameraHeight,  // the shooter's x and z with the camera's y, at the first step
  ShooterNow,             // the shooter where it stands when the blast is placed
};

struct BlastDef {
  Blast kind;
  Anchor anchor;
  float x, y, z;
  bool fixedTurn = false;  // else the shooter's own rotation
  float degrees = 0;
};

enum class StepAction : uint8_t {
  None,
  StartBombExplosion,      // the generic bomb, as a routine of its own on the same component
  DestroyShooterAndShake,  // the boss goes, then the camera shakes
};

inline constexpr float kEndSequence = -1;

struct BombStep {
  static constexpr int kMaxBlasts = 12;
  std::array<BlastDef, kMaxBlasts> slots{};
  int count = 0;
  float wait;
  StepAction action = StepAction::None;

  constexpr BombStep(std::initializer_list<BlastDef> blasts, float thenWait,
                     StepAction a = StepAction::None)
      : wait(thenWait), action(a) {
    for (const BlastDef& b : blasts) slots[count++] = b;
  }
  constexpr std::span<const BlastDef> blasts() const { return {slots.data(), static_cast<size_t>(count)}; }
  constexpr bool ends() const { return wait < 0; }
};

struct BombSequenceDef {
  std::string_view name;
  std::span<const BombStep> steps;
};

namespace bomb_rows {
constexpr BlastDef sC(float x, float y, float z) { return {Blast::Small, Anchor::Camera, x, y, z}; }
constexpr BlastDef lC(float x, float y, float z) { return {Blast::Large, Anchor::Camera, x, y, z}; }
constexpr BlastDef sP(float x, float y, float z = 0) { return {Blast::Small, Anchor::Shooter, x, y, z}; }
constexpr BlastDef lP(float x, float y, float z = 0) { return {Blast::Large, Anchor::Shooter, x, y, z}; }
constexpr BlastDef shotAt(Anchor a, float x = 0, float y = 0, float z = 0) { return {Blast::Projectile, a, x, y, z}; }
constexpr BlastDef shotTurned(float degrees) {
  return {Blast::Projectile, Anchor::Shooter, 0, 0, 0, true, degrees};
}
constexpr float kEnd = kEndSequence;

inline constexpr BombStep kBombExplosion[] = {
    {{}, 0},
    {{sC(-2, 2, 11)}, 0.1f},
    {{lC(2, 4, 8)}, 0.2f},
    {{lC(-1, -3, 10)}, 0.1f},
    {{lC(-2, 4, 10)}, 0.2f},
    {{sC(3, -6, 15)}, 0.1f},
    {{lC(2, 2, 11)}, kEnd},
};

inline constexpr BombStep kP3BombExplosion[] = {
    {{}, 0},
    {{sP(-1, -3), sP(1, -3)}, 0.1f},
    {{lP(-1.5f, 0), lP(1.5f, 0)}, 0.1f},
    {{lP(-2, 3), lP(2, 3)}, 0.2f},
    {{lP(-2.2f, 5), lP(2.2f, 5)}, 0.2f},
    {{lP(-2.5f, 7), lP(2.5f, 7), lP(0, 7)}, kEnd},
};

inline constexpr BombStep kP4BombExplosion[] = {
    {{lC(0, 0, 10)}, 0.1f},
    {{sC(1.77f, 4.4f, 10)}, 0.2f},
    {{sC(0.6f, -5, 10)}, 0.1f},
    {{sC(-3, -3, 10)}, kEnd},
};

inline constexpr BombStep kP5BombExplosion[] = {
    {{}, 0},
    {{sP(-1, -2), sP(1, -2)}, 0.1f},
    {{sP(-1.5f, -1), sP(1.5f, -1)}, 0.1f},
    {{sP(-2, 2), sP(2, 2)}, 0.2f},
    {{lP(-2.2f, 4), lP(2.2f, 4)}, 0.2f},
    {{lP(-2.5f, 6), lP(2.5f, 6), lP(0, 6)}, kEnd},
};

// Q1..Q6 in front of the camera; the series runs twice.
constexpr BlastDef kQ1 = sC(-2, 1, 11), kQ2 = sC(2, 3, 8), kQ3 = lC(-2, 3, 10), kQ4 = sC(3, -7, 15),
                   kQ5 = sC(-1, -4, 10), kQ6 = lC(2, 1, 11);
inline constexpr BombStep kP6BombExplosion[] = {
    {{}, 0},
    {{kQ1}, 0.05f}, {{kQ2}, 0.2f}, {{kQ5}, 0.05f}, {{kQ3}, 0.1f}, {{kQ4}, 0.05f}, {{kQ6}, 0},
    {{kQ1}, 0.05f}, {{kQ2}, 0.2f}, {{kQ5}, 0.05f}, {{kQ3}, 0.1f}, {{kQ4}, 0.05f}, {{kQ6}, kEnd},
};

// Twelve projectiles; the spacing of the angles is uneven on purpose.
inline constexpr BombStep kP7BombShot[] = {
    {{shotTurned(0), shotTurned(20), shotTurned(50), shotTurned(90), shotTurned(120), shotTurned(180),
      shotTurned(210), shotTurned(240), shotTurned(280), shotTurned(300), shotTurned(320), shotTurned(350)},
     kEnd},
};

inline constexpr BombStep kP9BombShot[] = {
    {{shotAt(Anchor::Shooter)}, 0.4f},
    {{}, kEnd, StepAction::StartBombExplosion},
};

inline constexpr BombStep kP11BombExplosion[] = {
    {{}, 0},
    {{sP(1.5f, 2), sP(1.5f, -2), sP(-1.5f, 2), sP(-1.5f, -2)}, 0.2f},
    {{lP(3, 0), lP(2, 4), lP(2, -4), lP(-3, 0), lP(-2, 4), lP(-2, -4)}, 0.2f},
    // Seven: (-6, 0) has no partner at (+6, 0).
    {{lP(0, 7), lP(4, 6), lP(4, -6), lP(0, -7), lP(-6, 0), lP(-4, 6), lP(-4, -6)}, kEnd},
};

inline constexpr BombStep kP19BombShot[] = {
    {{shotAt(Anchor::Camera, 0, 0, 10)}, kEnd, StepAction::StartBombExplosion},
};

inline constexpr BombStep kP25BombExplosion[] = {
    {{shotAt(Anchor::ShooterAtCameraHeight)}, 0.3f},
    {{lP(-2.5f, -2), lP(2.5f, -2)}, 0.1f},
    {{lP(-2.5f, 3), lP(2.5f, 3)}, 0.1f},
    {{lP(-2.5f, 8), lP(2.5f, 8)}, kEnd},
};

inline constexpr BombStep kP26BombExplosion[] = {
    {{}, 0},
    {{sP(-0.7f, -3), sP(0.7f, -3)}, 0.1f},
    {{sP(-0.7f, 1), sP(0.7f, 1)}, 0.1f},
    {{sP(-0.7f, 5), sP(0.7f, 5)}, 0.2f},
    {{lP(-2.5f, 1), lP(2.5f, 1)}, 0.1f},
    {{lP(-2.5f, 5), lP(2.5f, 5)}, 0.1f},
    {{lP(-2.5f, 9), lP(2.5f, 9)}, kEnd},
};

// The last blast follows the boss if it still moves; the earlier ones keep the first place.
inline constexpr BombStep kBossExplosion[] = {
    {{}, 0.3f},
    {{sP(-2.3f, 2.5f, -1)}, 0.1f},
    {{lP(1.4f, 0.2f, -2.8f)}, 0.4f},
    {{lP(-1, 2, -2)}, 0.05f},
    {{sP(-1.8f, -2.5f, -3.7f)}, 0.4f},
    {{sP(1.7f, -2.5f, -2.3f)}, 0.7f},
    {{{Blast::BossBlast, Anchor::ShooterNow, 0, 0, -2}}, 0.1f},
    {{}, kEnd, StepAction::DestroyShooterAndShake},
};
}  // namespace bomb_rows

inline constexpr BombSequenceDef kBombExplosionSeq{"BombExplosion", bomb_rows::kBombExplosion};
inline constexpr BombSequenceDef kP3BombExplosionSeq{"P3BombExplosion", bomb_rows::kP3BombExplosion};
inline constexpr BombSequenceDef kP4BombExplosionSeq{"P4BombExplosion", bomb_rows::kP4BombExplosion};
inline constexpr BombSequenceDef kP5BombExplosionSeq{"P5BombExplosion", bomb_rows::kP5BombExplosion};
inline constexpr BombSequenceDef kP6BombExplosionSeq{"P6BombExplosion", bomb_rows::kP6BombExplosion};
inline constexpr BombSequenceDef kP7BombShotSeq{"P7BombShot", bomb_rows::kP7BombShot};
inline constexpr BombSequenceDef kP9BombShotSeq{"P9BombShot", bomb_rows::kP9BombShot};
inline constexpr BombSequenceDef kP11BombExplosionSeq{"P11BombExplosion", bomb_rows::kP11BombExplosion};
inline constexpr BombSequenceDef kP19BombShotSeq{"P19BombShot", bomb_rows::kP19BombShot};
inline constexpr BombSequenceDef kP25BombExplosionSeq{"P25BombExplosion", bomb_rows::kP25BombExplosion};
inline constexpr BombSequenceDef kP26BombExplosionSeq{"P26BombExplosion", bomb_rows::kP26BombExplosion};
inline constexpr BombSequenceDef kBossExplosionSeq{"bossExplosion", bomb_rows::kBossExplosion};

// The sum of a sequence's waits, in scaled seconds.
constexpr float totalWait(const BombSequenceDef& s) {
  float t = 0;
  for (const BombStep& st : s.steps)
    if (!st.ends()) t += st.wait;
  return t;
}
static_assert(totalWait(kBossExplosionSeq) > 2.0499f && totalWait(kBossExplosionSeq) < 2.0501f);

}  // namespace zv
