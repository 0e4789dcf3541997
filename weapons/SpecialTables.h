#pragma once
// The special attacks as data: how a use eats the special bars, and for each plane's
// special its durations, what it writes on its shot template, where its copies go and how
// long it waits between them. LaserScript plays them with one routine per shape: the line
// laser, the stream (group T, fires until "LaserOff"), the volley and the spawn (group Q,
// "LaserOff" after 0.1 s, the work done in the first frames).
//
// Offsets are world units from the "ShotLaser" object at the moment of the copy; turns are
// degrees about the screen's normal, counter-clockwise.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zv::specials {

// ---------------------------------------------------------------- the special bars

// What a bar holds after a use: full, empty, what the second or third bar held before,
// or left alone.
enum class Bar : uint8_t { Full, Empty, OldSecond, OldThird, Kept };

struct ConsumptionRow {
  int level;   // the level of this use
  int before;  // full bars before it (SPLevel)
  bool changes;
  Bar first, second, third;
  int after;  // SPLevel after it
  const char* text;
};

constexpr ConsumptionRow eats(int level, int before, Bar a, Bar b, Bar c, int after, const char* text) {
  return {level, before, true, a, b, c, after, text};
}
constexpr ConsumptionRow keeps(int level, int before) {
  return {level, before, false, Bar::Kept, Bar::Kept, Bar::Kept, before, nullptr};
}

using B = Bar;
// Every level against every bar count. A level above the bars comes from the drone that
// lifts a use by one: the partial fill of the next bar then moves to the first.
inline constexpr std::array<ConsumptionRow, 12> kConsumption = {{
    eats(1, 3, B::Full, B::Full, B::Empty, 2, "Lv2"),
    eats(1, 2, B::Full, B::OldThird, B::Empty, 1, "Lv1"),
    eats(1, 1, B::OldSecond, B::Empty, B::Kept, 0, "SP"),
    keeps(1, 0),
    eats(2, 3, B::Full, B::Empty, B::Empty, 1, "Lv1"),
    eats(2, 2, B::OldThird, B::Empty, B::Empty, 0, "SP"),
    keeps(2, 1),
    keeps(2, 0),
    eats(3, 3, B::Empty, B::Empty, B::Empty, 0, "SP"),
    eats(3, 2, B::OldThird, B::Empty, B::Empty, 0, "SP"),
    eats(3, 1, B::Empty, B::Empty, B::Empty, 0, "SP"),
    eats(3, 0, B::Empty, B::Empty, B::Empty, 0, "SP"),
}};

// Plane 12's special empties all three bars at level 3, the third bar's partial fill too.
inline constexpr std::array<ConsumptionRow, 12> kConsumptionP12 = [] {
  auto t = kConsumption;
  for (ConsumptionRow& r : t)
    if (r.level == 3 && r.before == 2) r = eats(3, 2, B::Empty, B::Empty, B::Empty, 0, "SP");
  return t;
}();

using ConsumptionTable = std::array<ConsumptionRow, 12>;

// The row of a use; null (nothing changes) for a level or bar count outside the table.
constexpr const ConsumptionRow* consumptionRow(const ConsumptionTable& t, int level, int before) {
  for (const ConsumptionRow& r : t)
    if (r.level == level && r.before == before) return &r;
  return nullptr;
}

// ---------------------------------------------------------------- copies

enum class Turn : uint8_t {
  Own,       // the "ShotLaser" object's turn
  None,      // upright
  Template,  // the template's own
  Fixed,     // `degrees`, whatever the plane's turn
};

struct Shot {
  float dx = 0, dy = 0;
  Turn turn = Turn::None;
  float degrees = 0;
  float tiltX = 0, tiltY = 0;  // about the x and y axes, with a fixed turn
  float waitBefore = -1;       // seconds before this copy; below 0 none
};

constexpr Shot own(float dx, float dy) { return {dx, dy, Turn::Own}; }
constexpr Shot upright(float dx, float dy) { return {dx, dy, Turn::None}; }
constexpr Shot asTemplate(float dx, float dy) { return {dx, dy, Turn::Template}; }
constexpr Shot turned(float dx, float dy, float degrees) { return {dx, dy, Turn::Fixed, degrees}; }

using Shots = std::span<const Shot>;

// A spread that opens 10 degrees at a time on both sides, 0.01 s per step: an upright copy
// first when `straight`, then a pair at +a and -a for a from `first` to `last`. A tilted
// fan leans each pair after the first a further half degree about the x and y axes.
template <bool Straight, int First, int Last, bool Tilted = false>
constexpr auto fan() {
  constexpr int pairs = (Last - First) / 10 + 1;
  std::array<Shot, (Straight ? 1 : 0) + 2 * pairs> out{};
  size_t i = 0;
  if (Straight) out[i++] = upright(0, 0);
  for (int k = 0; k < pairs; ++k) {
    const float a = static_cast<float>(First + 10 * k);
    const float tilt = Tilted ? 0.5f * static_cast<float>(k) : 0.0f;
    Shot left = turned(0, 0, a);
    left.waitBefore = 0.01f;
    left.tiltX = tilt;
    left.tiltY = -tilt;
    Shot right = turned(0, 0, -a);
    right.tiltX = -tilt;
    right.tiltY = -tilt;
    out[i++] = left;
    out[i++] = right;
  }
  return out;
}

// ---------------------------------------------------------------- what a special writes

// The power written on the shot template: BulletPower x a x b / div.
struct Power {
  float a = 1, b = 1, div = 1;
};

enum class Target : uint8_t { Bullet, Missile };
enum class Source : uint8_t { Bullet3, PowUpBullet };

// ---------------------------------------------------------------- the line laser

struct BeamDef {
  std::array<float, 3> laserTime;
  std::array<float, 3> width;
  bool weaponPower = false;  // the plane's powers worked out again at the end
};

inline constexpr float kBeamLength = 20;
inline constexpr float kBeamThinnest = 0.1f;
inline constexpr float kBeamFadeSeconds = 1.5f;
inline constexpr float kBeamFlicker = 0.7f;          // of the width
inline constexpr float kBeamFlickerStep = 0.02f;     // seconds per half
inline constexpr float kBeamFlickerAbove = 2;        // a special this long or shorter does not flicker
inline constexpr float kBeamDamage = 22.5f;          // times BulletPower, per second of frame time

inline constexpr BeamDef kFireLaser{{2, 4, 6}, {1.3f, 1.5f, 1.8f}};
inline constexpr BeamDef kP14FireLaser{{2, 4, 6}, {2, 2.5f, 3}, true};

// ---------------------------------------------------------------- streams

enum class WaitUnit : uint8_t { ShotDelay, Seconds };
enum class Sound : uint8_t {
  None,
  Hum,   // the special's own first clip before the copies
  Shot,  // the plane's shot sound after the play check
};

struct Salvo {
  Shots shots;
  float wait = 1;
  WaitUnit unit = WaitUnit::ShotDelay;
  bool checksPlay = false;    // a stopped play ends the special after these copies
  bool hidesVisuals = false;  // ... and puts the visuals away
  Sound sound = Sound::None;
};
using Cycle = std::span<const Salvo>;

// A visual of the plane that slides out at the start and back at the end.
enum class VisualSource : uint8_t { EventObj0, EventObj1, PowUpBullet };
struct Visual {
  VisualSource source;
  float dx, dy, dz;  // from the "ShotLaser" object
  char axis;         // 'x' or 'y'
  float out, outSpeed;
  float back, backSpeed;
};
struct VisualSet {
  std::span<const Visual> items;
  float backWait;  // seconds the slide back is given before they are hidden
};

enum class When : uint8_t { Never, FirstStep, FirstTick };
enum class GunBullets : uint8_t { Kept, Second, Both };

struct V3 {
  float x, y, z;
};

struct StreamDef {
  std::array<float, 3> laserTime;
  Source source = Source::Bullet3;
  Target target = Target::Bullet;
  std::array<Power, 3> power{};  // by level when `powerByLevel`, else the first at every level
  bool powerByLevel = false;
  float speed = 0;  // written on the template when above 0
  bool zeroSpNum = false;
  When chargeEff = When::Never;
  When touchOff = When::FirstTick;
  float firstWait = 0;
  std::array<Cycle, 3> cycles{};  // by level when `cycleByLevel`, else the first at every level
  bool cycleByLevel = false;      // a level outside 1 to 3 then fires nothing
  bool pointsFixed = false;       // a cycle fires every salvo from where it began
  bool delayAtFirstTick = false;  // the shot delay is read a frame late
  const VisualSet* visuals = nullptr;
  bool slowsTime = false;
  const std::array<V3, 3>* scales = nullptr;  // the template's scale by level, and after
  V3 scaleAfter{1, 0.8f, 0};
  bool blinksPowUpBullet = false;
  bool skillAtCamera = false;  // plane 12's escort, in front of the camera
  const ConsumptionTable* consumption = &kConsumption;
  // The end.
  bool leadingFrame = false;
  GunBullets takesGunBullets = GunBullets::Kept;
  bool weaponPower = false, hidesChargeEff = false, gunBack = false;
};

// The time scale of plane 26's special.
inline constexpr float kSlowTime = 0.5f;
// The name of plane 12's escort copy, which its special removes when it ends.
inline constexpr const char* kP12SkillCopy = "Player012_Skill(Clone)";

namespace data {
inline constexpr Shot kAtMuzzle[] = {asTemplate(0, 0)};
inline constexpr Salvo kP2Cycle[] = {{kAtMuzzle, 1, WaitUnit::ShotDelay, false, false, Sound::Hum},
                                     {kAtMuzzle, 1, WaitUnit::ShotDelay, false, false, Sound::Hum}};
inline constexpr std::array<V3, 3> kP2Scales = {{{1, 0.8f, 0}, {1.8f, 1.4f, 0}, {2.5f, 1.8f, 0}}};

inline constexpr Shot kP4Sides[] = {turned(-0.5f, -1.2f, 120), turned(0.5f, -1.2f, -120)};
inline constexpr Shot kP4Back[] = {turned(0, 0, 170), turned(0, 0, -170)};
inline constexpr Salvo kP4Cycle[] = {{kP4Sides}, {kP4Back}, {kP4Sides}, {kP4Back}};

inline constexpr Shot kP6Shot[] = {own(0, 1)};
inline constexpr Salvo kP6Cycle[] = {{kP6Shot, 1, WaitUnit::ShotDelay, true}};

inline constexpr Shot kP7L1[] = {own(0, 0.6f)};
inline constexpr Shot kP7L2[] = {turned(-0.5f, 0.1f, 0), turned(0.5f, 0.1f, 0)};
inline constexpr Shot kP7L3[] = {own(0, 0.8f), turned(-0.6f, 0.1f, 0), turned(0.6f, 0.1f, 0)};
inline constexpr Salvo kP7C1[] = {{kP7L1, 1, WaitUnit::ShotDelay, true}};
inline constexpr Salvo kP7C2[] = {{kP7L2, 1, WaitUnit::ShotDelay, true}};
inline constexpr Salvo kP7C3[] = {{kP7L3, 1, WaitUnit::ShotDelay, true}};

inline constexpr Shot kP10L1[] = {own(0, 0.6f)};
inline constexpr Shot kP10L2[] = {upright(-0.25f, 0.1f), upright(0.25f, 0.1f)};
inline constexpr Shot kP10L3[] = {own(0, 0.8f), upright(-0.4f, 0.1f), upright(0.4f, 0.1f)};
inline constexpr Salvo kP10C1[] = {{kP10L1, 1, WaitUnit::ShotDelay, true}};
inline constexpr Salvo kP10C2[] = {{kP10L2, 1, WaitUnit::ShotDelay, true}};
inline constexpr Salvo kP10C3[] = {{kP10L3, 1, WaitUnit::ShotDelay, true}};

inline constexpr Shot kP12Pair[] = {turned(-0.7f, 0.6f, -1), turned(0.7f, 0.6f, 1)};
inline constexpr Salvo kP12Cycle[] = {{kP12Pair, 0.12f, WaitUnit::Seconds}};

inline constexpr Shot kP19Shot[] = {asTemplate(0, 0.6f)};
inline constexpr Salvo kP19Cycle[] = {{kP19Shot, 0.08f, WaitUnit::Seconds, true}};

inline constexpr Shot kP23Shots[] = {asTemplate(0, 1.5f), asTemplate(-0.6f, 1), asTemplate(0.6f, 1)};
inline constexpr Salvo kP23Cycle[] = {{kP23Shots, 1, WaitUnit::ShotDelay, true}};

inline constexpr Shot kP24Fan1[] = {own(0, 1), turned(-0.4f, 0.5f, 7), turned(0.4f, 0.5f, -7), turned(-0.8f, 0, 14),
                                    turned(0.8f, 0, -14)};
inline constexpr Shot kP24Fan2[] = {own(0, 1), turned(-0.6f, 0, 10), turned(0.6f, 0, -10),
                                    turned(-0.9f, -0.5f, 18), turned(0.9f, -0.5f, -18)};
inline constexpr Salvo kP24Cycle[] = {{kP24Fan1, 1, WaitUnit::ShotDelay, true, false, Sound::Shot},
                                      {kP24Fan2, 1, WaitUnit::ShotDelay, true, true, Sound::Shot}};
inline constexpr Visual kP24Pod[] = {{VisualSource::EventObj0, 0, 0, 0, 'y', -0.6f, 1, 0.3f, 1}};
inline constexpr VisualSet kP24Visuals{kP24Pod, 0.3f};

inline constexpr Shot kOneAbove[] = {asTemplate(0, 1)};
inline constexpr Salvo kP25Cycle[] = {{kOneAbove, 1.5f, WaitUnit::ShotDelay, true, true, Sound::Shot}};
inline constexpr Visual kP25Wings[] = {{VisualSource::EventObj0, 0.3f, -0.5f, 0.3f, 'x', -0.4f, 1, 0.4f, 1},
                                       {VisualSource::EventObj1, -0.3f, -0.5f, 0.3f, 'x', 0.4f, 1, -0.4f, 1}};
inline constexpr VisualSet kP25Visuals{kP25Wings, 1};

inline constexpr Salvo kP26Cycle[] = {{kOneAbove, 0.5f, WaitUnit::ShotDelay, true, true, Sound::Shot}};
inline constexpr Visual kP26Pod[] = {{VisualSource::PowUpBullet, 0, 0, 0, 'y', -0.6f, 2, 0.3f, 1}};
inline constexpr VisualSet kP26Visuals{kP26Pod, 0.3f};
}  // namespace data

inline constexpr StreamDef kP2FireLaser{.laserTime = {2, 4, 6},
                                        .power = {Power{1.3f}},
                                        .cycles = {data::kP2Cycle},
                                        .scales = &data::kP2Scales,
                                        .blinksPowUpBullet = true};

inline constexpr StreamDef kP4FireLaser{.laserTime = {1, 2, 3},
                                        .target = Target::Missile,
                                        .power = {Power{1.5f, 0.5f}},
                                        .cycles = {data::kP4Cycle},
                                        .pointsFixed = true,
                                        .leadingFrame = true};

inline constexpr StreamDef kP6FireLaser{.laserTime = {2, 4, 6},
                                        .source = Source::PowUpBullet,
                                        .power = {Power{1.3f}},
                                        .speed = 30,
                                        .zeroSpNum = true,
                                        .chargeEff = When::FirstTick,
                                        .cycles = {data::kP6Cycle},
                                        .takesGunBullets = GunBullets::Both,
                                        .weaponPower = true,
                                        .hidesChargeEff = true,
                                        .gunBack = true};

inline constexpr StreamDef kP7FireLaser{.laserTime = {2, 4, 6},
                                        .power = {Power{1.3f}, Power{1.3f, 0.5f}, Power{1.3f, 1, 3}},
                                        .powerByLevel = true,
                                        .speed = 30,
                                        .zeroSpNum = true,
                                        .chargeEff = When::FirstTick,
                                        .cycles = {data::kP7C1, data::kP7C2, data::kP7C3},
                                        .cycleByLevel = true,
                                        .takesGunBullets = GunBullets::Second,
                                        .weaponPower = true,
                                        .hidesChargeEff = true,
                                        .gunBack = true};

inline constexpr StreamDef kP10FireLaser{.laserTime = {2, 4, 6},
                                         .power = {Power{1.2f}, Power{1.2f, 0.5f}, Power{1.2f, 1, 3}},
                                         .powerByLevel = true,
                                         .zeroSpNum = true,
                                         .chargeEff = When::FirstTick,
                                         .cycles = {data::kP10C1, data::kP10C2, data::kP10C3},
                                         .cycleByLevel = true,
                                         .weaponPower = true,
                                         .hidesChargeEff = true,
                                         .gunBack = true};

inline constexpr StreamDef kP12FireLaser{.laserTime = {1, 2, 3},
                                         .target = Target::Missile,
                                         .power = {Power{1.5f, 0.5f}},
                                         .cycles = {data::kP12Cycle},
                                         .skillAtCamera = true,
                                         .consumption = &kConsumptionP12,
                                         .leadingFrame = true,
                                         .weaponPower = true};

inline constexpr StreamDef kP19FireLaser{.laserTime = {2, 4, 6},
                                         .power = {Power{1.3f}},
                                         .zeroSpNum = true,
                                         .chargeEff = When::FirstTick,
                                         .cycles = {data::kP19Cycle},
                                         .weaponPower = true,
                                         .hidesChargeEff = true,
                                         .gunBack = true};

inline constexpr StreamDef kP23FireLaser{.laserTime = {3, 6, 9},
                                         .power = {Power{1.3f, 1, 3}},
                                         .zeroSpNum = true,
                                         .chargeEff = When::FirstTick,
                                         .cycles = {data::kP23Cycle},
                                         .delayAtFirstTick = true,
                                         .weaponPower = true,
                                         .hidesChargeEff = true,
                                         .gunBack = true};

inline constexpr StreamDef kP24FireLaser{.laserTime = {4, 6, 8},
                                         .power = {Power{1.5f, 1, 5}},
                                         .zeroSpNum = true,
                                         .chargeEff = When::FirstStep,
                                         .touchOff = When::FirstStep,
                                         .firstWait = 0.07f,
                                         .cycles = {data::kP24Cycle},
                                         .visuals = &data::kP24Visuals,
                                         .weaponPower = true,
                                         .hidesChargeEff = true,
                                         .gunBack = true};

inline constexpr StreamDef kP25FireLaser{.laserTime = {4, 6, 8},
                                         .power = {Power{1.5f, 1.2f}},
                                         .zeroSpNum = true,
                                         .chargeEff = When::FirstStep,
                                         .touchOff = When::FirstStep,
                                         .firstWait = 0.07f,
                                         .cycles = {data::kP25Cycle},
                                         .visuals = &data::kP25Visuals,
                                         .weaponPower = true,
                                         .hidesChargeEff = true,
                                         .gunBack = true};

inline constexpr StreamDef kP26FireLaser{.laserTime = {2, 4, 6},
                                         .power = {Power{0.75f}},
                                         .zeroSpNum = true,
                                         .chargeEff = When::FirstStep,
                                         .touchOff = When::FirstStep,
                                         .firstWait = 0.05f,
                                         .cycles = {data::kP26Cycle},
                                         .visuals = &data::kP26Visuals,
                                         .slowsTime = true,
                                         .weaponPower = true,
                                         .hidesChargeEff = true,
                                         .gunBack = true};

// ---------------------------------------------------------------- volleys

struct VolleyDef {
  std::array<float, 3> laserTime;
  Target target = Target::Bullet;
  Power power{};
  bool powerFromSavedBulletP = false;  // the saved gun upgrade instead of BulletPower
  std::array<Shots, 3> levels{};
  bool endsFire = false;  // the block itself ends the special after its last copy
  bool weaponPower = false;
};

namespace data {
inline constexpr Shot kP3L1[] = {own(0, 0)};
inline constexpr Shot kP3L2[] = {turned(-1, -0.6f, 3), turned(1, -0.6f, -3)};
inline constexpr Shot kP3L3[] = {turned(-1.5f, -0.6f, 5), turned(1.5f, -0.6f, -5), own(0, 0)};

inline constexpr Shot kP9L1[] = {turned(-0.7f, -0.6f, 2), turned(0.7f, -0.6f, -2), own(0, 0)};
inline constexpr Shot kP9L2[] = {turned(0.5f, 0, -1),  turned(1, -0.6f, -3),  turned(1.5f, -1, -5),
                                 turned(-0.5f, 0, 1), turned(-1, -0.6f, 3), turned(-1.5f, -1, 5)};
inline constexpr Shot kP9L3[] = {turned(-0.7f, -0.3f, 3), turned(0.7f, -0.3f, -3),  own(0, 0),
                                 turned(1, -0.5f, -10),   turned(1.5f, -1.2f, -12), turned(2, -2, -14),
                                 turned(-1, -0.5f, 10),   turned(-1.5f, -1.2f, 12), turned(-2, -2, 14)};

inline constexpr auto kP11L1 = fan<true, 10, 40>();
inline constexpr auto kP11L2 = fan<true, 10, 100>();
inline constexpr auto kP11L3 = fan<true, 10, 170>();
inline constexpr auto kP17L1 = fan<false, 100, 140, true>();
}  // namespace data

inline constexpr VolleyDef kP3FireLaser{.laserTime = {2, 4, 6},
                                        .power = {5},
                                        .levels = {data::kP3L1, data::kP3L2, data::kP3L3}};

inline constexpr VolleyDef kP9FireLaser{.laserTime = {2, 4, 6},
                                        .power = {5, 1, 3},
                                        .levels = {data::kP9L1, data::kP9L2, data::kP9L3},
                                        .weaponPower = true};

inline constexpr VolleyDef kP11FireLaser{.laserTime = {2, 4, 6},
                                         .power = {15, 1, 9},
                                         .levels = {data::kP11L1, data::kP11L2, data::kP11L3},
                                         .endsFire = true,
                                         .weaponPower = true};

// Kept beside plane 11's for its missile fan; no plane starts it.
inline constexpr VolleyDef kP17FireLaser{.laserTime = {2, 4, 6},
                                         .target = Target::Missile,
                                         .power = {20, 0.2f},
                                         .powerFromSavedBulletP = true,
                                         .levels = {data::kP17L1, data::kP11L2, data::kP11L3},
                                         .endsFire = true,
                                         .weaponPower = true};

// ---------------------------------------------------------------- spawns

enum class Recompute : uint8_t { Never, AtOnce, AfterGun };

struct SpawnDef {
  std::array<float, 3> laserTime;
  bool checksFire = true;  // no copy when the special was ended in its first frame
  std::array<Shots, 3> first{};
  std::array<Shots, 3> after{};  // 0.1 s later, from where the first copies were made
  Shots otherLevel{};            // a level outside 1 to 3
  bool gunBackAfterHalf = true;  // the gun again 0.5 s after the copies
  Recompute weaponPower = Recompute::AfterGun;
};

inline constexpr float kSpawnSecondWave = 0.1f;
inline constexpr float kSpawnGunBack = 0.5f;

namespace data {
inline constexpr Shot kP5L1[] = {turned(0, 0.5f, 0)};
inline constexpr Shot kP5L2[] = {turned(0.5f, 0.5f, 0), turned(-0.5f, 0.5f, 0)};
inline constexpr Shot kP5L3[] = {turned(0, 1, 0)};
inline constexpr Shot kP5L3After[] = {turned(0.8f, 0.5f, 0), turned(-0.8f, 0.5f, 0)};
inline constexpr Shot kP8L2[] = {turned(1.2f, 0.5f, 0), turned(-1.2f, 0.5f, 0)};
inline constexpr Shot kP8L3After[] = {turned(1.8f, 0.5f, 0), turned(-1.8f, 0.5f, 0)};

inline constexpr Shot kHalfAbove[] = {upright(0, 0.5f)};
inline constexpr Shot kAtPlane[] = {own(0, 0)};
inline constexpr Shot kP18L2[] = {upright(-1.5f, 0.1f), upright(1.5f, 0.1f)};
inline constexpr Shot kP18L3[] = {own(0, 2), upright(-2, 0), upright(2, 0)};
}  // namespace data

inline constexpr SpawnDef kP5FireLaser{.laserTime = {1, 2, 3},
                                       .first = {data::kP5L1, data::kP5L2, data::kP5L3},
                                       .after = {Shots{}, Shots{}, data::kP5L3After},
                                       .weaponPower = Recompute::Never};

inline constexpr SpawnDef kP8FireLaser{.laserTime = {4, 5, 6},
                                       .first = {data::kP5L1, data::kP8L2, data::kP5L3},
                                       .after = {Shots{}, Shots{}, data::kP8L3After}};

inline constexpr SpawnDef kP15FireLaser{.laserTime = {8, 10, 12},
                                        .first = {data::kHalfAbove, data::kHalfAbove, data::kHalfAbove},
                                        .otherLevel = data::kHalfAbove};

inline constexpr SpawnDef kP16FireLaser{.laserTime = {5, 10, 15},
                                        .first = {data::kAtPlane, data::kAtPlane, data::kAtPlane},
                                        .otherLevel = data::kAtPlane};

inline constexpr SpawnDef kP18FireLaser{.laserTime = {5, 10, 15},
                                        .first = {data::kAtPlane, data::kP18L2, data::kP18L3}};

inline constexpr SpawnDef kP20FireLaser{.laserTime = {1, 2, 3},
                                        .checksFire = false,
                                        .first = {data::kAtPlane, data::kAtPlane, data::kAtPlane},
                                        .otherLevel = data::kAtPlane,
                                        .gunBackAfterHalf = false,
                                        .weaponPower = Recompute::AtOnce};

inline constexpr SpawnDef kP22FireLaser{.laserTime = {3, 6, 9},
                                        .first = {data::kOneAbove, data::kOneAbove, data::kOneAbove},
                                        .otherLevel = data::kOneAbove};

// ---------------------------------------------------------------- dispatch

// T: the special lasts until the delayed "LaserOff" after LaserTime. Q: "LaserOff" gives
// the gun back 0.1 s after the start while the volley, object or drone goes on by itself.
enum class Group : uint8_t { T, Q };
inline constexpr float kQuickOff = 0.1f;

constexpr float endDelay(Group g, float laserTime) { return g == Group::T ? laserTime : kQuickOff; }

// A level 1 to 3 as an index; -1 outside.
constexpr int levelIndex(int level) { return level >= 1 && level <= 3 ? level - 1 : -1; }

}  // namespace zv::specials
