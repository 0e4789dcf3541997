/*
 * Plays a looping sample of the main shot for the plane on view in the hangar, for the first 14
 * planes. Each firing pattern is a constant table: a shot is an offset, a template and a way to
 * turn, a volley is a span of shots, and a pattern is an optional intro followed by a cycle.
 * ShowPreview and StopPreview pick a routine by the hangar's playerIndex, and the routine hands
 * its pattern number to Fire. Fire then sends one volley per shotDelay through Volley until it is
 * stopped. The plane on view must therefore not change between a start and its stop.
 */
#include "hangar/Title_PlayerPreview.h"

#include <array>
#include <span>

#include "engine/Math.h"
#include "engine/World.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "title/Title_LevelSelect.h"

namespace zv {

namespace {
using Shot = Title_PlayerPreview::Shot;
using Turn = Title_PlayerPreview::Turn;
using Shots = std::span<const Shot>;

// b1 shots are copies of bullet, b2 shots of bullet2. The angle counts only with Turn::Degrees,
// which the "at" forms set.
constexpr Shot b1(float dx, float dy, Turn t = Turn::Template, float deg = 0) { return {false, dx, dy, t, deg}; }
constexpr Shot b2(float dx, float dy, Turn t = Turn::Template, float deg = 0) { return {true, dx, dy, t, deg}; }
constexpr Shot b2at(float dx, float dy, float deg) { return b2(dx, dy, Turn::Degrees, deg); }
constexpr Shot b1at(float dx, float dy, float deg) { return b1(dx, dy, Turn::Degrees, deg); }

// Plane 1: the side shots open up by a, 5 degrees first, then 4, 3, 2, 1, 2, 3, 4, 5, 5 round.
constexpr std::array<Shot, 3> p1(float a) { return {b2(0, 0.6f), b2at(-0.3f, -0.1f, a), b2at(0.3f, -0.1f, -a)}; }
// The volleys need names because the cycles hold spans, which only point at them; a span of a
// temporary would dangle.
constexpr auto kP1a5 = p1(5), kP1a4 = p1(4), kP1a3 = p1(3), kP1a2 = p1(2), kP1a1 = p1(1);
constexpr std::array<Shots, 1> kP1Intro = {kP1a5};
// The intro's 5 leads into 4, and the cycle ends on 5, 5, so each later round holds the widest
// angle for two volleys before closing again.
constexpr std::array<Shots, 9> kP1Cycle = {kP1a4, kP1a3, kP1a2, kP1a1, kP1a2, kP1a3, kP1a4, kP1a5, kP1a5};

// Differs from plane 3's volley only in the side shots, which start 0.4 out instead of 0.3.
constexpr std::array<Shot, 3> kP2 = {b2(0, 0.6f), b2at(-0.4f, -0.1f, 1), b2at(0.4f, -0.1f, -1)};
constexpr std::array<Shot, 3> kP3 = {b2(0, 0.6f), b2at(-0.3f, -0.1f, 1), b2at(0.3f, -0.1f, -1)};

// Three shots stay the same in each volley; dx and t place and turn the fourth. Over the cycle it
// goes left and right near the middle at 1.5 degrees, then further out at 7.5.
constexpr std::array<Shot, 4> p5(float dx, float t) {
  return {b1(0, 0.2f), b2at(-0.1f, 0, 3.5f), b2at(0.1f, 0, -3.5f), b1at(dx, 0, t)};
}
constexpr auto kP5a = p5(-0.07f, 1.5f), kP5b = p5(0.07f, -1.5f), kP5c = p5(-0.2f, 7.5f), kP5d = p5(0.2f, -7.5f);
constexpr std::array<Shots, 4> kP5Cycle = {kP5a, kP5b, kP5c, kP5d};

constexpr std::array<Shot, 4> kP6A = {b2(0.85f, -0.4f), b2(-0.85f, -0.4f), b2(-0.25f, -0.1f), b2(0.25f, -0.1f)};
constexpr std::array<Shot, 4> kP6B = {b2(0.6f, -0.4f), b2(-0.6f, -0.4f), b1(-0.15f, -0.1f), b1(0.15f, -0.1f)};
// The two volleys alternate: four bullet2 shots first, then a narrower set whose inner pair is
// bullet.
constexpr std::array<Shots, 2> kP6Cycle = {kP6A, kP6B};

// Both side pairs start from the same two points and fan out at 8 and 20 degrees.
constexpr std::array<Shot, 5> kP7 = {b2(0, 0), b2at(-0.3f, -0.1f, 8), b2at(0.3f, -0.1f, -8), b2at(-0.3f, -0.1f, 20),
                                     b2at(0.3f, -0.1f, -20)};
constexpr std::array<Shot, 3> kP10 = {b2(0, 0.6f), b2(-0.6f, -0.1f), b2(0.6f, -0.1f)};
// The first three are bullet2 shots that take their rotation from bullet, so all five point the
// same way.
constexpr std::array<Shot, 5> kP11 = {b2(0, 0.6f, Turn::BulletTemplate), b2(-0.4f, 0.2f, Turn::BulletTemplate),
                                      b2(0.4f, 0.2f, Turn::BulletTemplate), b1(-0.7f, -0.3f, Turn::BulletTemplate),
                                      b1(0.7f, -0.3f, Turn::BulletTemplate)};

// Plane 12 wobbles one shot: (0, 0) at +0.5 first, then these 14 round.
constexpr std::array<Shot, 15> kP12 = {
    b1at(0, 0, 0.5f),     b1at(-0.05f, 0, 0.5f), b1at(-0.07f, 0, 2),   b1(0, 0, Turn::Own),  b1at(0.1f, 0, -1.5f),
    b1at(-0.2f, 0, 3),    b1at(-0.05f, 0, 1),    b1at(0.05f, 0, -0.5f), b1at(0, 0, 0.5f),     b1at(0.07f, 0, -2),
    b1(0, 0, Turn::Own),  b1at(-0.1f, 0, 1.5f),  b1at(0.2f, 0, -3),     b1at(0.05f, 0, -1),   b1at(0, 0, 0.5f)};
// A span of one shot, the first entry of kP12.
constexpr std::array<Shots, 1> kP12Intro = {Shots(kP12.data(), 1)};
constexpr std::array<Shots, 14> kP12Cycle = [] {
  std::array<Shots, 14> v{};
  // Cycle step i is entry i + 1: step 0 is entry 1 and step 13 is entry 14, the last. The cycle's
  // length must stay one below that of kP12.
  for (size_t i = 0; i < v.size(); ++i) v[i] = Shots(kP12.data() + 1 + i, 1);
  return v;
}();

constexpr std::array<Shot, 6> kP13 = {b2at(-0.2f, 0, 2),     b2at(0.2f, 0, -2),     b2at(-0.45f, -0.1f, 9),
                                      b2at(0.45f, -0.1f, -9), b2at(-0.45f, -0.1f, 20), b2at(0.45f, -0.1f, -20)};
constexpr std::array<Shot, 1> kP14 = {b2(0, 0)};

// Holds views only, so the arrays behind them must be constants that live as long as the program.
// An empty intro is simply skipped.
struct Pattern {
  std::span<const Shots> intro, cycle;
};
// Makes a cycle of a single volley. A cycle must never be empty, since Fire takes its index modulo
// the cycle's size.
constexpr std::array<Shots, 1> one(Shots v) { return {v}; }
constexpr auto kP2Cycle = one(kP2), kP3Cycle = one(kP3), kP7Cycle = one(kP7), kP10Cycle = one(kP10),
               kP11Cycle = one(kP11), kP13Cycle = one(kP13), kP14Cycle = one(kP14);

// By plane index 0 to 13.
constexpr std::array<Pattern, 14> kPatterns = {{
    {kP1Intro, kP1Cycle},
    {{}, kP2Cycle},
    {{}, kP3Cycle},
    {{}, kP3Cycle},
    {{}, kP5Cycle},
    {{}, kP6Cycle},
    {{}, kP7Cycle},
    {{}, kP3Cycle},
    {{}, kP3Cycle},
    {{}, kP10Cycle},
    {{}, kP11Cycle},
    {kP12Intro, kP12Cycle},
    {{}, kP13Cycle},
    {{}, kP14Cycle},
}};

// The routine of each plane index 0 to 13, for starting and for stopping.
constexpr std::array<RoutinePtr, 14> kRoutines = {
    &Title_PlayerPreview::StartFire,   &Title_PlayerPreview::P2StartFire,  &Title_PlayerPreview::P3StartFire,
    &Title_PlayerPreview::P3StartFire, &Title_PlayerPreview::P5StartFire,  &Title_PlayerPreview::P6StartFire,
    &Title_PlayerPreview::P7StartFire, &Title_PlayerPreview::P3StartFire,  &Title_PlayerPreview::P3StartFire,
    &Title_PlayerPreview::P10StartFire, &Title_PlayerPreview::P11StartFire, &Title_PlayerPreview::P12StartFire,
    &Title_PlayerPreview::P13StartFire, &Title_PlayerPreview::P14StartFire};
}  // namespace

// Gives -1 while the hub or its hangar is missing, which the range checks of both callers turn
// into doing nothing.
int Title_PlayerPreview::PlaneOnView() const { return TL && TL->PS ? TL->PS->playerIndex : -1; }

void Title_PlayerPreview::ShowPreview() {
  const int i = PlaneOnView();
  // Planes 15 to 26 have no entry, so nothing starts for them.
  if (i >= 0 && i < static_cast<int>(kRoutines.size())) startRoutine(kRoutines[static_cast<size_t>(i)]);
}

void Title_PlayerPreview::StopPreview() {
  hud::show(FireEffOBJ, false);
  const int i = PlaneOnView();
  // Finds the routine by the present index, so call this before an arrow moves it: started on
  // index 0 and stopped on index 1, it would stop P2StartFire and leave StartFire running.
  if (i >= 0 && i < static_cast<int>(kRoutines.size())) stopRoutine(kRoutines[static_cast<size_t>(i)]);
}

// Each pattern has its own method without arguments, because routines are started and stopped by
// method pointer.
Routine Title_PlayerPreview::StartFire() { return Fire(1); }
Routine Title_PlayerPreview::P2StartFire() { return Fire(2); }
// Serves planes 4, 8 and 9 as well, through kRoutines.
Routine Title_PlayerPreview::P3StartFire() { return Fire(3); }
Routine Title_PlayerPreview::P5StartFire() { return Fire(5); }
Routine Title_PlayerPreview::P6StartFire() { return Fire(6); }
Routine Title_PlayerPreview::P7StartFire() { return Fire(7); }
Routine Title_PlayerPreview::P10StartFire() { return Fire(10); }
Routine Title_PlayerPreview::P11StartFire() { return Fire(11); }
Routine Title_PlayerPreview::P12StartFire() { return Fire(12); }
Routine Title_PlayerPreview::P13StartFire() { return Fire(13); }
Routine Title_PlayerPreview::P14StartFire() { return Fire(14); }

// Never finishes by itself; StopPreview ends it. The number must be 1 to 14, as it indexes the
// table unchecked. The reference stays good across the waits because the table is a constant.
Routine Title_PlayerPreview::Fire(int plane) {
  const Pattern& p = kPatterns[static_cast<size_t>(plane - 1)];
  // Plane 14's wide shot: the template itself is stretched, for the rest of the scene.
  if (plane == 14 && bullet2) bullet2->transform().setLocalScale({6, 7, 0});
  hud::show(FireEffOBJ, true);
  for (const Shots& v : p.intro) {
    Volley(v.data(), v.size());
    co_await seconds(shotDelay);
  }
  // Starts at the cycle's first volley and wraps after its last: with plane 1's nine volleys, 8 is
  // followed by 0.
  for (size_t i = 0;; i = (i + 1) % p.cycle.size()) {
    Volley(p.cycle[i].data(), p.cycle[i].size());
    co_await seconds(shotDelay);
  }
}

void Title_PlayerPreview::Volley(const Shot* shots, size_t count) {
  // Read anew for each volley, so the shots follow a mount that moves; without a mount they start
  // at this object.
  const glm::vec3 at = shotPosition ? shotPosition->position() : transform().position();
  for (size_t k = 0; k < count; ++k) {
    const Shot& s = shots[k];
    const Ref<Object>& tpl = s.second ? bullet2 : bullet;
    // A missing template drops only its own shots; the rest of the volley still fires.
    if (!tpl) continue;
    glm::quat rot = tpl->transform().rotation();
    switch (s.turn) {
      case Turn::Template: break;
      // Without bullet, the shot keeps its own template's rotation.
      case Turn::BulletTemplate: rot = bullet ? bullet->transform().rotation() : rot; break;
      case Turn::Own: rot = transform().rotation(); break;
      case Turn::Degrees: rot = euler(0, 0, s.degrees); break;
    }
    // The offsets are added along the world axes; turning the mount does not turn the formation.
    instantiate(*tpl, {at.x + s.dx, at.y + s.dy, at.z}, rot);
  }
  // One sound per volley, however many shots it holds.
  if (TL) TL->SoundPlay(4);
}

}  // namespace zv
