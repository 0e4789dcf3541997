#pragma once
// What each plane's main gun fires at each power level, as data: which gun and side weapon
// a plane number starts, the shot patterns the pattern guns hand to the shot component,
// plane 12's scripts, and the volleys of the guns that place their own shots.
//
// Only .cpp files include this: it reaches into the shot patterns of weapons/.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "player/MainGuns.h"
#include "weapons/ShotPatterns.h"

namespace zv::volleys {

// ---------------------------------------------------------------- power steps

// The power level 1 to 6 of a medal stock: 0 and 1 are level 1 (so is a stock below 0,
// for the powers), 6 and more level 6.
constexpr int powerLevel(int powUp) { return powUp <= 1 ? 1 : powUp >= 6 ? 6 : powUp; }

// The guns tell the stock apart a little finer: index 0 for a stock of 0, 1 for 1, then
// 2 to 6 as the levels. Below 0 a gun has nothing to fire.
inline constexpr int kSteps = 7;
constexpr std::optional<int> fireStep(int powUp) {
  if (powUp < 0) return std::nullopt;
  return powUp >= 6 ? 6 : powUp;
}
constexpr int levelOfStep(int step) { return step <= 1 ? 1 : step; }

// ---------------------------------------------------------------- guns by plane number

struct PlaneGuns {
  MainGunId main;
  SideGunId side;
};

// Index 0 is plane 1.
inline constexpr std::array<PlaneGuns, 26> kPlaneGuns = {{
    {MainGunId::StartFire, SideGunId::SideWeaponFire},         // 1
    {MainGunId::P2StartFire, SideGunId::P2SideWeaponFire},     // 2
    {MainGunId::P3StartFire, SideGunId::P3SideWeaponFire},     // 3
    {MainGunId::P3StartFire, SideGunId::P4SideWeaponFire},     // 4
    {MainGunId::P5StartFire, SideGunId::P5SideWeaponFire},     // 5
    {MainGunId::P6StartFire, SideGunId::P6SideWeaponFire},     // 6
    {MainGunId::P7StartFire, SideGunId::P7SideWeaponFire},     // 7
    {MainGunId::P3StartFire, SideGunId::P5SideWeaponFire},     // 8
    {MainGunId::P3StartFire, SideGunId::P5SideWeaponFire},     // 9
    {MainGunId::P10StartFire, SideGunId::P10SideWeaponFire},   // 10
    {MainGunId::P11StartFire, SideGunId::P11SideWeaponFire},   // 11
    {MainGunId::P12StartFire, SideGunId::P12SideWeaponFire},   // 12
    {MainGunId::P13StartFire, SideGunId::P13SideWeaponFire},   // 13
    {MainGunId::P14StartFire, SideGunId::P14SideWeaponFire},   // 14
    {MainGunId::P15StartFire, SideGunId::P11SideWeaponFire},   // 15
    {MainGunId::P16StartFire, SideGunId::P7SideWeaponFire},    // 16
    {MainGunId::P17StartFire, SideGunId::P2SideWeaponFire},    // 17
    {MainGunId::StartFire, SideGunId::P18SideWeaponFire},      // 18
    {MainGunId::P19StartFire, SideGunId::P14SideWeaponFire},   // 19
    {MainGunId::P15StartFire, SideGunId::P7SideWeaponFire},    // 20
    {MainGunId::P21StartFire, SideGunId::P21SideWeaponFire},   // 21
    {MainGunId::P22StartFire, SideGunId::P7SideWeaponFire},    // 22
    {MainGunId::P23StartFire, SideGunId::P23SideWeaponFire},   // 23
    {MainGunId::P24StartFire, SideGunId::P24SideWeaponFire},   // 24
    {MainGunId::P25StartFire, SideGunId::P25SideWeaponFire},   // 25
    {MainGunId::P26StartFire, SideGunId::P26SideWeaponFire},   // 26
}};

// The guns of a plane number; nothing outside 1 to 26.
constexpr std::optional<PlaneGuns> planeGuns(int plane) {
  if (plane < 1 || plane > static_cast<int>(kPlaneGuns.size())) return std::nullopt;
  return kPlaneGuns[static_cast<size_t>(plane - 1)];
}

// ---------------------------------------------------------------- pattern guns

// One or two volleys, each a pattern of the shot component fired from the muzzle.
struct PatternLevel {
  std::array<ShotPattern, 2> volleys{};
  int count = 0;
  constexpr PatternLevel(ShotPattern a) : volleys{a, a}, count(1) {}
  constexpr PatternLevel(ShotPattern a, ShotPattern b) : volleys{a, b}, count(2) {}
};

struct PatternGun {
  MainGunId gun;
  std::array<PatternLevel, 6> levels;  // levels 1 to 6
  float waitFactor = 1;                // times the shot period after each volley
  bool restartsFlash = false;          // the muzzle flash starts over before each volley
};

namespace detail {
using enum ShotPattern;
inline constexpr PatternGun kPatternGuns[] = {
    {MainGunId::P2StartFire,
     {{{P2Shot, P2Shot2}, P2PowerShot, P2PowerShot2, P2PowerShot3, P2PowerShot4, P2PowerShot5}}},
    {MainGunId::P3StartFire,
     {{{P3Shot, P3Shot2}, P3PowerShot, P3PowerShot2, P3PowerShot3, P3PowerShot4, P3PowerShot5}}},
    {MainGunId::P7StartFire,
     {{{P7Shot, P7Shot2}, P7PowerShot, P7PowerShot2, P7PowerShot3, P7PowerShot4, P7PowerShot5}}},
    {MainGunId::P8StartFire,
     {{{P6Shot, P6Shot2}, P6PowerShot, P6PowerShot2, P6PowerShot3, P6PowerShot4, P6PowerShot5}}},
    // Plane 13 borrows plane 7's patterns; P7PowerShot3 is not among them.
    {MainGunId::P13StartFire,
     {{{P7Shot, P7Shot2}, P13PowerShot1, P7PowerShot2, P7PowerShot4, P7PowerShot5, P13PowerShot6}},
     1,
     true},
    {MainGunId::P16StartFire,
     {{{P3Shot, P3Shot2}, P3PowerShot, P16PowerShot2, P16PowerShot3, P16PowerShot4, P16PowerShot5}}},
    {MainGunId::P10StartFire,
     {{P10Shot, P10PowerShot, P10PowerShot2, P10PowerShot3, P10PowerShot4, P10PowerShot5}},
     3,
     true},
    {MainGunId::P14StartFire, {{P12Shot3, P14Shot, P14Shot, P14Shot, P14Shot, P14Shot2}}},
};
}  // namespace detail
inline constexpr auto& kPatternGuns = detail::kPatternGuns;

// The row of a gun in a table of guns; none when the gun is of another kind.
template <class Row, size_t N>
constexpr const Row* gunRow(const Row (&rows)[N], MainGunId g) {
  for (const Row& r : rows)
    if (r.gun == g) return &r;
  return nullptr;
}

constexpr const PatternGun* patternGun(MainGunId g) { return gunRow(kPatternGuns, g); }

// ---------------------------------------------------------------- plane 12's scripts

// A pattern, then one wait of the kept shot period; `sound` with the shot sound.
struct ScriptStep {
  ShotPattern pattern;
  bool sound;
};

struct Script {
  static constexpr int kMax = 14;
  std::array<ScriptStep, kMax> steps{};
  int count = 0;
  bool extraWait = false;  // one more period before the frame (level 1)
};

namespace detail {
constexpr ScriptStep s(ShotPattern p) { return {p, true}; }
constexpr ScriptStep q(ShotPattern p) { return {p, false}; }
template <class... S>
constexpr Script script(S... steps) {
  Script out;
  for (ScriptStep x : {steps...}) out.steps[static_cast<size_t>(out.count++)] = x;
  return out;
}
constexpr Script withExtraWait(Script sc) {
  sc.extraWait = true;
  return sc;
}
inline constexpr std::array<Script, 6> kP12Scripts = {
    withExtraWait(script(s(P12Shot3))),
    script(q(P12Shot3_1), s(P12Shot3_2), q(P12Shot3), s(P12Shot3_1), q(P12Shot3), s(P12Shot3_2)),
    script(s(P12Shot3_1), q(P12Shot5_2), s(P12Shot3), q(P12Shot5_1), s(P12Shot3), q(P12Shot3_2)),
    script(s(P12Shot6_2), q(P12Shot3_1), s(P12Shot5_2), q(P12Shot3), s(P12Shot6_1), q(P12Shot3_2), s(P12Shot5_1),
           q(P12Shot3)),
    script(q(P12Shot1_1), s(P12Shot2), q(P12Shot6_1), s(P12Shot3), q(P12Shot5_2), s(P12Shot3_1), q(P12Shot2_1),
           s(P12Shot1), q(P12Shot6_2), s(P12Shot3), q(P12Shot5_1), s(P12Shot3_2)),
    script(s(P12Shot1_1), q(P12Shot2), s(P12Shot6_1), q(P12Shot3), s(P12Shot5_2), q(P12Shot6_3), s(P12Shot3_1),
           q(P12Shot2_1), s(P12Shot1), q(P12Shot6_2), s(P12Shot3), q(P12Shot5_1), s(P12Shot6_4), q(P12Shot3_2)),
};
}  // namespace detail
inline constexpr auto& kP12Scripts = detail::kP12Scripts;

// ---------------------------------------------------------------- guns that place their own shots

// N is the normal shot template, P the power shot template.
enum class Tmpl : std::uint8_t { N, P };

// One shot at the muzzle plus (dx, dy). Without an angle it takes the normal template's
// turn; with one, that absolute turn in degrees, counter-clockwise.
struct OwnShot {
  Tmpl tmpl = Tmpl::N;
  float dx = 0, dy = 0;
  bool angled = false;
  float degrees = 0;
};

// A single shot or a mirrored pair, as the tables are written.
struct ShotGroup {
  std::array<OwnShot, 2> shots{};
  int count = 1;
};

// Shots created together in one step.
struct OwnVolley {
  static constexpr int kMax = 6;
  std::array<OwnShot, kMax> shots{};
  int count = 0;
};

// The volleys of one step, fired one shot period apart.
struct OwnLevel {
  static constexpr int kMax = 4;
  std::array<OwnVolley, kMax> volleys{};
  int count = 0;
  // Plays its one volley as the sweep: once per angle of kSweepAngles, the angled pair
  // turned by it, with a look at the gun switch between two volleys.
  bool sweep = false;
};

struct OwnGun {
  MainGunId gun;
  std::array<OwnLevel, kSteps> steps;  // by fireStep
};

inline constexpr std::array<float, 9> kSweepAngles = {5, 4, 3, 2, 1, 2, 3, 4, 5};

namespace detail {
constexpr ShotGroup one(Tmpl t, float x, float y) { return {{{{t, x, y, false, 0}, {}}}, 1}; }
constexpr ShotGroup one(Tmpl t, float x, float y, float a) { return {{{{t, x, y, true, a}, {}}}, 1}; }
// Left first: (-x, y, +a), then (+x, y, -a), both leaning outward.
constexpr ShotGroup pair(Tmpl t, float x, float y) { return {{{{t, -x, y, false, 0}, {t, x, y, false, 0}}}, 2}; }
constexpr ShotGroup pair(Tmpl t, float x, float y, float a) {
  return {{{{t, -x, y, true, a}, {t, x, y, true, -a}}}, 2};
}
constexpr ShotGroup N(float x, float y) { return one(Tmpl::N, x, y); }
constexpr ShotGroup N(float x, float y, float a) { return one(Tmpl::N, x, y, a); }
constexpr ShotGroup P(float x, float y) { return one(Tmpl::P, x, y); }
constexpr ShotGroup P(float x, float y, float a) { return one(Tmpl::P, x, y, a); }
constexpr ShotGroup Npm(float x, float y) { return pair(Tmpl::N, x, y); }
constexpr ShotGroup Npm(float x, float y, float a) { return pair(Tmpl::N, x, y, a); }
constexpr ShotGroup Ppm(float x, float y) { return pair(Tmpl::P, x, y); }
constexpr ShotGroup Ppm(float x, float y, float a) { return pair(Tmpl::P, x, y, a); }

// One volley of the groups given.
template <class... G>
constexpr OwnVolley V(G... groups) {
  OwnVolley v;
  for (const ShotGroup& g : {groups...})
    for (int i = 0; i < g.count; ++i) v.shots[static_cast<size_t>(v.count++)] = g.shots[static_cast<size_t>(i)];
  return v;
}
// Volleys one after the other ("then").
template <class... Vs>
constexpr OwnLevel seq(Vs... volleys) {
  OwnLevel l;
  for (const OwnVolley& v : {volleys...}) l.volleys[static_cast<size_t>(l.count++)] = v;
  return l;
}
constexpr OwnLevel sweep(OwnVolley v) {
  OwnLevel l = seq(v);
  l.sweep = true;
  return l;
}

// Most guns fire stocks 0 and 1 alike.
constexpr std::array<OwnLevel, kSteps> levels(OwnLevel l1, OwnLevel l2, OwnLevel l3, OwnLevel l4, OwnLevel l5,
                                              OwnLevel l6) {
  return {l1, l1, l2, l3, l4, l5, l6};
}
constexpr std::array<OwnLevel, kSteps> levels01(OwnLevel at0, OwnLevel at1, OwnLevel l2, OwnLevel l3, OwnLevel l4,
                                                OwnLevel l5, OwnLevel l6) {
  return {at0, at1, l2, l3, l4, l5, l6};
}

// A normal shot 0.05 left of the muzzle, then one 0.05 right of it.
inline constexpr OwnLevel kAlternate = seq(V(N(-0.05f, 0)), V(N(0.05f, 0)));

// Planes 24 and 26 at level 6.
inline constexpr OwnLevel kP24Level6 = seq(V(P(0, 0.6f), Npm(0.25f, 0.2f), Ppm(0.6f, -0.3f)),
                                           V(P(0, 0.6f), Ppm(0.35f, 0.2f), Npm(0.55f, -0.3f)));

inline constexpr OwnGun kOwnGuns[] = {
    {MainGunId::StartFire,
     levels(seq(V(N(0, 0))), seq(V(P(0, 0))), seq(V(N(0, 0.2f), Npm(0.2f, 0, 5))),
            seq(V(P(0, 0.2f), Npm(0.2f, 0, 5))), seq(V(N(0, 0.4f), Ppm(0.2f, -0.1f, 5))),
            // The pair's angle is the sweep's, written as at its first volley.
            sweep(V(P(0, 0.6f), Ppm(0.3f, -0.1f, 5))))},
    {MainGunId::P5StartFire,
     levels(kAlternate, seq(V(P(-0.1f, 0, 0.5f)), V(P(0.1f, 0, -0.5f))), seq(V(P(0, 0.2f), Npm(0.1f, 0, 2.5f))),
            seq(V(N(0, 0.2f), Ppm(0.15f, 0, 2.5f))),
            seq(V(N(0, 0.2f, 2), P(0, 0.2f, -2), P(-0.15f, 0, 3.5f), N(0.15f, 0, -3.5f)),
                V(P(0, 0.2f, 2), N(0, 0.2f, -2), N(-0.2f, 0, 3.5f), P(0.2f, 0, -3.5f))),
            seq(V(N(0, 0.2f), Ppm(0.1f, 0, 3.5f), N(-0.07f, 0, 1.5f)),
                V(N(0, 0.2f), Ppm(0.1f, 0, 3.5f), N(0.07f, 0, -1.5f)),
                V(N(0, 0.2f), Ppm(0.1f, 0, 3.5f), N(-0.2f, 0, 7.5f)),
                V(N(0, 0.2f), Ppm(0.1f, 0, 3.5f), N(0.2f, 0, -7.5f))))},
    {MainGunId::P6StartFire,
     levels(kAlternate, seq(V(Npm(0.1f, 0))), seq(V(P(0, 0))), seq(V(Ppm(0.35f, -0.1f))),
            seq(V(P(0, -0.1f), Ppm(0.6f, -0.4f))),
            seq(V(Ppm(0.85f, -0.4f), Ppm(0.25f, -0.1f)), V(Ppm(0.6f, -0.4f), Npm(0.15f, -0.1f))))},
    {MainGunId::P11StartFire,
     levels(kAlternate, seq(V(P(0, 0))), seq(V(Ppm(0.2f, 0))), seq(V(P(0, 0.2f), Ppm(0.4f, -0.3f))),
            seq(V(Ppm(0.2f, 0.2f), Npm(0.5f, -0.3f))), seq(V(P(0, 0.6f), Ppm(0.4f, 0.2f), Npm(0.7f, -0.3f))))},
    {MainGunId::P15StartFire,
     levels(kAlternate, seq(V(P(0, 0))), seq(V(Ppm(0.2f, 0))), seq(V(P(0, 0.2f), Npm(0.3f, -0.3f))),
            seq(V(Ppm(0.15f, 0.2f), Npm(0.35f, -0.3f))), seq(V(P(0, 0.6f), Ppm(0.25f, 0.2f), Npm(0.5f, -0.3f))))},
    {MainGunId::P19StartFire,
     levels(kAlternate, seq(V(P(0, 0))), seq(V(Ppm(0.2f, 0, 1))), seq(V(P(0, 0.2f), Npm(0.3f, 0, 1.5f))),
            seq(V(N(0, 0.4f), Ppm(0.3f, -0.1f, 1.5f))), seq(V(P(0, 0.6f), Ppm(0.3f, -0.1f, 2))))},
    {MainGunId::P21StartFire,
     levels(kAlternate, seq(V(Npm(0.2f, 0))), seq(V(P(0, 0))), seq(V(P(0, 0.5f), Npm(0.5f, 0))),
            seq(V(Ppm(0.4f, 0))), seq(V(P(0, 0.5f), Npm(0.5f, 0)), V(N(0, 0.5f), Ppm(0.6f, 0))))},
    {MainGunId::P22StartFire,
     levels(kAlternate, seq(V(P(0, 0))), seq(V(Ppm(0.2f, 0))), seq(V(P(0, 0), Ppm(0.4f, -0.5f))),
            seq(V(Ppm(0.2f, 0.5f), Npm(0.6f, 0))), seq(V(Ppm(0.2f, 0.5f), Ppm(0.6f, 0)), V(Ppm(0.4f, 0), Ppm(0.8f, 0))))},
    {MainGunId::P23StartFire,
     levels(kAlternate, seq(V(Npm(0.4f, 0))), seq(V(N(0, 0), Npm(0.5f, -0.2f, 2))),
            seq(V(P(0, 0), Ppm(0.5f, -0.2f, 3))), seq(V(Ppm(0.3f, 0.5f), Npm(0.7f, -0.2f, 6))),
            seq(V(Ppm(0.3f, 0.5f), Npm(0.7f, -0.2f, 10)), V(Ppm(0.3f, 0.5f, 5), Ppm(0.7f, -0.2f, 15))))},
    {MainGunId::P24StartFire,
     levels01(kAlternate, seq(V(Npm(0.08f, 0))), seq(V(P(0, 0))), seq(V(P(0, 0.2f), Npm(0.3f, -0.3f))),
              seq(V(Ppm(0.25f, 0))), seq(V(P(0, 0.2f), Ppm(0.4f, -0.1f))), kP24Level6)},
    {MainGunId::P25StartFire,
     levels(kAlternate, seq(V(Npm(0.3f, 0))), seq(V(N(0, 0), Npm(0.3f, -0.2f, 2))),
            seq(V(Npm(0.2f, 0.3f, 1.5f), Npm(0.6f, -0.2f, 3))), seq(V(Ppm(0.3f, 0.5f), Ppm(0.7f, -0.2f, 3))),
            seq(V(P(0, 0.5f), Npm(0.4f, 0.2f, 2), Npm(0.7f, -0.5f, 6)),
                V(P(0, 0.5f), Ppm(0.4f, 0.2f, 4), Npm(0.7f, -0.5f, 8))))},
    {MainGunId::P25_2StartFire,
     levels(kAlternate, seq(V(Npm(0.4f, 0))), seq(V(N(0, 0), Npm(0.5f, -0.2f, 2))),
            seq(V(P(0, 0), Ppm(0.5f, -0.2f, 3))), seq(V(Ppm(0.3f, 0.5f), Npm(0.7f, -0.2f, 3))),
            seq(V(P(0, 0.8f), Npm(0.4f, 0.5f, 2), Npm(0.7f, -0.2f, 6)),
                V(P(0, 0.8f), Ppm(0.4f, 0.5f, 4), Npm(0.7f, -0.2f, 8))))},
    {MainGunId::P26StartFire,
     levels01(kAlternate, seq(V(P(-0.05f, 0)), V(P(0.05f, 0))), seq(V(Ppm(0.2f, 0))),
              seq(V(P(0, 0.2f), Npm(0.3f, -0.3f))), seq(V(N(0, 0.2f), Ppm(0.4f, -0.1f))),
              seq(V(Npm(0.2f, 0.2f), Ppm(0.5f, -0.3f))), kP24Level6)},
};
}  // namespace detail
inline constexpr auto& kOwnGuns = detail::kOwnGuns;

constexpr const OwnGun* ownGun(MainGunId g) { return gunRow(kOwnGuns, g); }

// Every gun of the set is a pattern gun, plane 12's script, plane 17's beam or a gun of
// its own shots, and only one of them.
constexpr bool everyGunHasOneKind() {
  for (size_t i = 0; i < std::size(kMainGunNames); ++i) {
    const auto g = static_cast<MainGunId>(i);
    // Counted by value: the sanitizer build cannot compare element addresses at compile time.
    int kinds = (g == MainGunId::P12StartFire ? 1 : 0) + (g == MainGunId::P17StartFire ? 1 : 0);
    for (const PatternGun& p : kPatternGuns) kinds += p.gun == g ? 1 : 0;
    for (const OwnGun& o : kOwnGuns) kinds += o.gun == g ? 1 : 0;
    if (kinds != 1) return false;
  }
  return true;
}
static_assert(everyGunHasOneKind());

}  // namespace zv::volleys
