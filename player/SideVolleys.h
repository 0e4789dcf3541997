#pragma once
// What each side-weapon routine fires, as data: its gate (whether and how it waits for an
// enemy), the lapse between two look-ups, and the steps of its volley with a medal stock
// of 1 or more and without one. One routine (player/SideGuns.cpp) plays every row.
//
//   D is the shot component's SideshotDelay, read at each wait.
//   A copy from the plane or the muzzle sits at an offset in world units, turned to an
//   absolute angle (counter-clockwise degrees) or by the plane's own turn.
//
// Only .cpp files include this: it reaches into the shot patterns of weapons/.
#include <array>
#include <cstdint>

#include "player/MainGuns.h"
#include "weapons/ShotPatterns.h"

namespace zv::sidevolleys {

enum class Gate : std::uint8_t {
  Enemy,     // looks an enemy up first and after each lapse; fires while the gun stays on
  None,      // a frame, then fires whenever it finds the gun on
  EachPass,  // plane 18: each pass fires only if an enemy was there at its look-up
};

// What a gated routine waits between two look-ups (and plane 18 after every pass).
enum class Lapse : std::uint8_t { ShortWait, Frame };
inline constexpr float kShortLapse = 0.2f;  // seconds, then one frame

// When a routine that places its own copies reads the side template.
enum class TemplateRead : std::uint8_t { AtBegin, AtLookUp };

enum class Origin : std::uint8_t { Plane, Muzzle };

struct SideCopy {
  float dx = 0, dy = 0;
  bool planeTurn = false;  // the plane's own turn instead of `degrees`
  float degrees = 0;
};

enum class Op : std::uint8_t {
  Pattern,  // one side pattern of the shot component, from the muzzle
  Copies,   // copies of the side template, kept as the volley's latest
  Sound,    // the shot sound
  Wait,     // value x D
  Seconds,  // value seconds
  Frame,    // one frame
  Speed,    // the latest copies that still exist get this missile speed
};

struct SideStep {
  static constexpr int kMaxCopies = 4;
  Op op = Op::Frame;
  ShotPattern pattern{};
  Origin origin = Origin::Plane;
  std::array<SideCopy, kMaxCopies> copies{};
  int count = 0;
  float value = 0;
};

struct SideVolley {
  static constexpr int kMax = 12;
  std::array<SideStep, kMax> steps{};
  int count = 0;
};

struct SideGun {
  SideGunId gun;
  Gate gate;
  Lapse lapse;
  TemplateRead read;
  SideVolley volley;  // with PowUP 1 or more
  SideVolley idle;    // below 1: nothing launched, the same cadence
};

namespace detail {
using enum ShotPattern;

constexpr SideStep pattern(ShotPattern p) { return {.op = Op::Pattern, .pattern = p}; }
constexpr SideStep sound() { return {.op = Op::Sound}; }
constexpr SideStep waitD(float times = 1) { return {.op = Op::Wait, .value = times}; }
constexpr SideStep waitS(float seconds) { return {.op = Op::Seconds, .value = seconds}; }
constexpr SideStep frame() { return {.op = Op::Frame}; }
constexpr SideStep speedTo(float speed) { return {.op = Op::Speed, .value = speed}; }

constexpr SideCopy at(float dx, float dy, float degrees) { return {dx, dy, false, degrees}; }
constexpr SideCopy planeTurned(float dx, float dy) { return {dx, dy, true, 0}; }

template <class... C>
constexpr SideStep copies(Origin o, C... cs) {
  SideStep s{.op = Op::Copies, .origin = o};
  for (const SideCopy& c : {cs...}) s.copies[static_cast<size_t>(s.count++)] = c;
  return s;
}
template <class... C>
constexpr SideStep fromPlane(C... cs) {
  return copies(Origin::Plane, cs...);
}
template <class... C>
constexpr SideStep fromMuzzle(C... cs) {
  return copies(Origin::Muzzle, cs...);
}
// Left at (-x, y) turned +a, right at (+x, y) turned -a.
constexpr SideStep mirrored(float x, float y, float a) { return fromPlane(at(-x, y, a), at(x, y, -a)); }

template <class... S>
constexpr SideVolley ops(S... steps) {
  SideVolley v;
  for (const SideStep& s : {steps...}) v.steps[static_cast<size_t>(v.count++)] = s;
  return v;
}

constexpr Gate E = Gate::Enemy;
constexpr Lapse Short = Lapse::ShortWait, Frame = Lapse::Frame;
constexpr TemplateRead Begin = TemplateRead::AtBegin;

// In the order of the routines' list.
inline constexpr SideGun kSideGuns[] = {
    {SideGunId::SideWeaponFire, Gate::None, Frame, Begin, ops(pattern(SideWeapon), sound(), waitD(), frame()),
     ops(sound(), waitD(), frame())},
    {SideGunId::P2SideWeaponFire, E, Short, Begin, ops(pattern(P2SideWeapon), waitD()), ops(waitD())},
    {SideGunId::P3SideWeaponFire, E, Short, Begin, ops(pattern(P3SideWeapon), sound(), waitD()),
     ops(sound(), waitD())},
    // Plane 4 fires plane 3's side volley.
    {SideGunId::P4SideWeaponFire, E, Short, Begin, ops(pattern(P3SideWeapon), sound(), waitD()),
     ops(sound(), waitD())},
    {SideGunId::P5SideWeaponFire, E, Short, Begin, ops(pattern(P5SideWeapon), sound(), waitD()),
     ops(sound(), waitD())},
    {SideGunId::P6SideWeaponFire, E, Short, Begin, ops(pattern(P6SideWeapon), sound(), waitD()),
     ops(sound(), waitD())},
    {SideGunId::P7SideWeaponFire, E, Short, TemplateRead::AtLookUp,
     ops(fromPlane(at(-0.7f, -0.3f, 60)), sound(), waitD(), fromPlane(at(0.7f, -0.3f, -60)), sound(), waitD()),
     ops(waitD())},
    {SideGunId::P10SideWeaponFire, E, Frame, Begin, ops(pattern(P10SideWeapon), sound(), waitD(2)),
     ops(sound(), waitD(2))},
    {SideGunId::P11SideWeaponFire, E, Frame, Begin,
     ops(mirrored(0.4f, 0, 30), waitS(0.1f), mirrored(0.4f, 0, 40), waitS(0.1f), mirrored(0.4f, 0, 50), waitS(0.1f),
         mirrored(0.4f, 0, 60), sound(), waitD(2)),
     ops(sound(), waitD(2))},
    {SideGunId::P12SideWeaponFire, E, Short, Begin,
     ops(pattern(P12SideWeapon), sound(), waitS(0.4f), pattern(P12SideWeapon2), sound(), waitD()),
     ops(sound(), waitD())},
    {SideGunId::P13SideWeaponFire, E, Frame, Begin,
     ops(pattern(P13SideWeapon), sound(), waitD(0.15f), pattern(P13SideWeapon), sound(), waitD(0.85f)),
     ops(sound(), waitD(0.85f))},
    {SideGunId::P14SideWeaponFire, Gate::None, Frame, Begin,
     ops(fromPlane(at(-0.5f, 0, 2), at(0.5f, 0, -2), at(-1, -0.1f, 12), at(1, -0.1f, -12)), sound(), waitD()),
     ops(sound(), waitD())},
    {SideGunId::P18SideWeaponFire, Gate::EachPass, Short, Begin, ops(pattern(P18SideWeapon), waitD()), ops(waitD())},
    {SideGunId::P21SideWeaponFire, E, Short, Begin,
     ops(pattern(P12SideWeapon), sound(), waitD(), pattern(P12SideWeapon2), sound(), waitD()),
     ops(sound(), waitD())},
    {SideGunId::P23SideWeaponFire, E, Frame, Begin,
     ops(fromPlane(at(-1, 0, 30), at(1, 0, -30)), waitD(0.2f), speedTo(-13), sound(), waitD(0.8f)),
     ops(sound(), waitD(0.8f))},
    {SideGunId::P24SideWeaponFire, E, Short, Begin,
     ops(fromMuzzle(planeTurned(-0.6f, 0), planeTurned(0.6f, 0)), sound(), waitD(0.1f),
         fromMuzzle(planeTurned(-0.8f, -1), planeTurned(0.8f, -1)), sound(), waitD(0.9f)),
     ops(waitD(0.9f))},
    // 89 degrees, not a right angle.
    {SideGunId::P25SideWeaponFire, E, Short, Begin,
     ops(fromMuzzle(at(-0.4f, -0.6f, 30), at(0.4f, -0.6f, -30), at(-0.8f, -1.3f, 89), at(0.8f, -1.3f, -89)), sound(),
         waitD()),
     ops(sound(), waitD())},
    {SideGunId::P26SideWeaponFire, E, Short, Begin,
     ops(fromPlane(planeTurned(-0.5f, 0), planeTurned(0.5f, 0)), sound(), waitS(0.2f),
         fromPlane(planeTurned(-1, -0.4f), planeTurned(1, -0.4f)), sound(), waitD(0.8f)),
     ops(sound(), waitD(0.8f))},
};

constexpr bool rowsFollowTheRoutines() {
  if (std::size(kSideGuns) != std::size(kSideGunNames)) return false;
  for (size_t i = 0; i < std::size(kSideGuns); ++i)
    if (kSideGuns[i].gun != static_cast<SideGunId>(i)) return false;
  return true;
}
static_assert(rowsFollowTheRoutines(), "one row per side routine, in the routines' order");
}  // namespace detail

inline constexpr auto& kSideGuns = detail::kSideGuns;

constexpr const SideGun& sideGun(SideGunId g) { return kSideGuns[static_cast<size_t>(g)]; }

}  // namespace zv::sidevolleys
