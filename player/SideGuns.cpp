// The side weapons: one routine plays every row of the side-volley table. It passes its
// gate (an enemy to look for, or none), then, while the gun is on, plays the row's volley
// (or, with no medal yet, the same cadence with nothing launched) and comes straight back
// to the gun: once firing, it keeps firing with the gun on whether enemies remain or not,
// and only an off gun with its remembered enemy gone sends it back to looking.
//
// The shot sound plays at the stock of 0 too on the rows that say so: the cadence is the
// row's whatever the stock, and the sound goes with it.
#include <glm/gtc/quaternion.hpp>

#include "engine/World.h"
#include "play/GameMnger.h"
#include "player/MainGuns.h"
#include "player/PlayerMove.h"
#include "player/SideVolleys.h"
#include "weapons/MissilePlayer.h"
#include "weapons/Spaceship.h"

namespace zv {

using namespace sidevolleys;

namespace {

bool gunOn(const PlayerMove& pm) { return pm.GM && pm.GM->GunFire; }

float sideDelay(const PlayerMove& pm) { return pm.spaceship ? pm.spaceship->SideshotDelay : 0.0f; }

Ref<Object> sideTemplate(const PlayerMove& pm) { return pm.spaceship ? pm.spaceship->SideWeapons : Ref<Object>(); }

Object* lookUpEnemy() { return world().findWithTag("Enemy"); }

// What a routine carries from one volley to the next.
struct SideState {
  Ref<Object> tmpl;  // for the rows that place their own copies
  std::array<Ref<MissilePlayer>, SideStep::kMaxCopies> latest{};
};

void placeCopies(PlayerMove& pm, const SideStep& s, SideState& st) {
  st.latest = {};
  const Object* tmpl = st.tmpl.get();
  const Transform* from = s.origin == Origin::Plane ? &pm.transform() : pm.shotPosition.get();
  // A missing template or muzzle costs the copies, never the cadence.
  if (!tmpl || !from) return;
  const glm::vec3 base = from->position();
  for (int i = 0; i < s.count; ++i) {
    const SideCopy& c = s.copies[static_cast<size_t>(i)];
    const glm::quat turn =
        c.planeTurn ? pm.transform().rotation() : glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 0, 1));
    Object& copy = instantiate(*tmpl, base + glm::vec3(c.dx, c.dy, 0), turn);
    st.latest[static_cast<size_t>(i)] = copy.getComponent<MissilePlayer>();
  }
}

// The volley of the stock, or the idle cadence; none of it looks at the gun, the stock or
// the enemy again once begun.
Routine playVolley(PlayerMove& pm, const SideGun& g, SideState& st) {
  const SideVolley& v = pm.PowUP >= 1 ? g.volley : g.idle;
  for (int i = 0; i < v.count; ++i) {
    const SideStep& s = v.steps[static_cast<size_t>(i)];
    switch (s.op) {
      case Op::Pattern:
        if (pm.spaceship && pm.shotPosition) pm.spaceship->FirePattern(s.pattern, *pm.shotPosition);
        break;
      case Op::Copies: placeCopies(pm, s, st); break;
      case Op::Sound: pm.SoundPlay(1); break;
      case Op::Wait: co_await seconds(sideDelay(pm) * s.value); break;
      case Op::Seconds: co_await seconds(s.value); break;
      case Op::Frame: co_await nextFrame(); break;
      case Op::Speed:
        // Only the copies still flying hear of it.
        for (const Ref<MissilePlayer>& m : st.latest)
          if (MissilePlayer* p = m.get()) p->speed = s.value;
        break;
    }
  }
}

Routine lapse(Lapse l) {
  if (l == Lapse::ShortWait) co_await seconds(kShortLapse);
  co_await nextFrame();
}

Routine sideCycle(PlayerMove& pm, const SideGun& g) {
  SideState st;
  st.tmpl = sideTemplate(pm);
  switch (g.gate) {
    case Gate::None:
      co_await nextFrame();
      for (;;) {
        if (gunOn(pm))
          co_await playVolley(pm, g, st);
        else
          co_await nextFrame();
      }
    case Gate::EachPass:
      for (;;) {
        if (lookUpEnemy()) {
          co_await nextFrame();
          if (gunOn(pm)) co_await playVolley(pm, g, st);
        }
        co_await lapse(g.lapse);
      }
    case Gate::Enemy:
      for (;;) {
        Ref<Object> EnemyOBJ = lookUpEnemy();
        if (g.read == TemplateRead::AtLookUp) st.tmpl = sideTemplate(pm);
        if (EnemyOBJ) {
          co_await nextFrame();
          for (;;) {
            if (gunOn(pm))
              co_await playVolley(pm, g, st);
            else if (EnemyOBJ)
              co_await nextFrame();
            else
              break;
          }
        }
        co_await lapse(g.lapse);
      }
  }
}

}  // namespace

#define ZV_SIDE_GUN_DEF_(n) \
  Routine SideGuns::n(PlayerMove& pm) { return sideCycle(pm, sideGun(SideGunId::n)); }
ZV_SIDE_GUNS(ZV_SIDE_GUN_DEF_)
#undef ZV_SIDE_GUN_DEF_

namespace {
using Starter = Routine (*)(PlayerMove&);
#define ZV_SIDE_STARTER_(n) &SideGuns::n,
constexpr Starter kSideStarters[] = {ZV_SIDE_GUNS(ZV_SIDE_STARTER_)};
#undef ZV_SIDE_STARTER_
}  // namespace

Routine SideGuns::start(SideGunId gun, PlayerMove& pm) { return kSideStarters[static_cast<size_t>(gun)](pm); }

}  // namespace zv
