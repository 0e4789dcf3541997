// The common fire cycle of the main guns: wait for the gun switch, read the medal stock,
// play that level's volleys one shot period apart with the shot sound after each, one
// frame, and round again. A sequence once begun plays to its end whatever the switch or
// the stock do meanwhile.
#include "player/MainGuns.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/World.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "player/VolleyTables.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

namespace zv {

using namespace volleys;

namespace {

bool gunOn(const PlayerMove& pm) { return pm.GM && pm.GM->GunFire; }

// The shot period as it is at the moment of the wait.
float shotPeriod(const PlayerMove& pm) { return pm.spaceship ? pm.spaceship->shotDelay : 0.0f; }

void restartFlash(PlayerMove& pm) {
  if (!pm.FireEffect) return;
  pm.FireEffect->setActive(false);
  pm.FireEffect->setActive(true);
}

void firePattern(PlayerMove& pm, ShotPattern pattern) {
  if (pm.spaceship && pm.shotPosition) pm.spaceship->FirePattern(pattern, *pm.shotPosition);
}

glm::quat turnedBy(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

void placeShot(PlayerMove& pm, const OwnShot& s, float degrees) {
  const Bullet* tmpl = (s.tmpl == Tmpl::N ? pm.bullet : pm.bullet2).get();
  if (!tmpl || !pm.shotPosition) return;
  // A straight shot points the way the normal template does, whichever template it is.
  glm::quat rotation{1, 0, 0, 0};
  if (s.angled)
    rotation = turnedBy(degrees);
  else if (const Bullet* n = pm.bullet.get())
    rotation = n->transform().rotation();
  const glm::vec3 at = pm.shotPosition->position() + glm::vec3(s.dx, s.dy, 0);
  instantiate(tmpl->gameObject(), at, rotation);
}

// `sweep`, when given, replaces the size of every angle of the volley, its sign kept.
void fireVolley(PlayerMove& pm, const OwnVolley& v, std::optional<float> sweep = std::nullopt) {
  for (int i = 0; i < v.count; ++i) {
    const OwnShot& s = v.shots[static_cast<size_t>(i)];
    placeShot(pm, s, sweep && s.angled ? std::copysign(*sweep, s.degrees) : s.degrees);
  }
}

Routine patternCycle(PlayerMove& pm, const PatternGun& gun) {
  co_await seconds(0);
  for (;;) {
    while (!gunOn(pm)) co_await seconds(0);
    if (const std::optional<int> step = fireStep(pm.PowUP)) {
      const PatternLevel& level = gun.levels[static_cast<size_t>(levelOfStep(*step) - 1)];
      for (int i = 0; i < level.count; ++i) {
        if (gun.restartsFlash) restartFlash(pm);
        firePattern(pm, level.volleys[static_cast<size_t>(i)]);
        pm.SoundPlay(1);
        co_await seconds(shotPeriod(pm) * gun.waitFactor);
      }
    } else {
      co_await seconds(shotPeriod(pm) * gun.waitFactor);
    }
    co_await nextFrame();
  }
}

Routine ownShotCycle(PlayerMove& pm, const OwnGun& gun) {
  co_await seconds(0);
  for (;;) {
    while (!gunOn(pm)) co_await seconds(0);
    if (const std::optional<int> step = fireStep(pm.PowUP)) {
      const OwnLevel& level = gun.steps[static_cast<size_t>(*step)];
      if (level.sweep) {
        for (size_t i = 0; i < kSweepAngles.size(); ++i) {
          fireVolley(pm, level.volleys[0], kSweepAngles[i]);
          pm.SoundPlay(1);
          // The one look at the switch inside a sequence: found off, it costs a frame.
          if (i + 1 < kSweepAngles.size() && !gunOn(pm)) co_await nextFrame();
          co_await seconds(shotPeriod(pm));
        }
      } else {
        for (int i = 0; i < level.count; ++i) {
          fireVolley(pm, level.volleys[static_cast<size_t>(i)]);
          pm.SoundPlay(1);
          co_await seconds(shotPeriod(pm));
        }
      }
    } else {
      co_await seconds(shotPeriod(pm));
    }
    co_await nextFrame();
  }
}

Routine patternGun(PlayerMove& pm, MainGunId id) { return patternCycle(pm, *volleys::patternGun(id)); }
Routine ownGun(PlayerMove& pm, MainGunId id) { return ownShotCycle(pm, *volleys::ownGun(id)); }

}  // namespace

Routine MainGuns::StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::StartFire); }
Routine MainGuns::P5StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P5StartFire); }
Routine MainGuns::P6StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P6StartFire); }
Routine MainGuns::P11StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P11StartFire); }
Routine MainGuns::P15StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P15StartFire); }
Routine MainGuns::P19StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P19StartFire); }
Routine MainGuns::P21StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P21StartFire); }
Routine MainGuns::P22StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P22StartFire); }
Routine MainGuns::P23StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P23StartFire); }
Routine MainGuns::P24StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P24StartFire); }
Routine MainGuns::P25StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P25StartFire); }
Routine MainGuns::P25_2StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P25_2StartFire); }
Routine MainGuns::P26StartFire(PlayerMove& pm) { return ownGun(pm, MainGunId::P26StartFire); }

Routine MainGuns::P2StartFire(PlayerMove& pm) { return patternGun(pm, MainGunId::P2StartFire); }
Routine MainGuns::P3StartFire(PlayerMove& pm) { return patternGun(pm, MainGunId::P3StartFire); }
Routine MainGuns::P7StartFire(PlayerMove& pm) { return patternGun(pm, MainGunId::P7StartFire); }
Routine MainGuns::P8StartFire(PlayerMove& pm) { return patternGun(pm, MainGunId::P8StartFire); }
Routine MainGuns::P10StartFire(PlayerMove& pm) { return patternGun(pm, MainGunId::P10StartFire); }
Routine MainGuns::P13StartFire(PlayerMove& pm) { return patternGun(pm, MainGunId::P13StartFire); }
Routine MainGuns::P14StartFire(PlayerMove& pm) { return patternGun(pm, MainGunId::P14StartFire); }
Routine MainGuns::P16StartFire(PlayerMove& pm) { return patternGun(pm, MainGunId::P16StartFire); }

Routine MainGuns::P12StartFire(PlayerMove& pm) {
  // Taken once: a later change of the period (the shot-rate buff) reaches this gun only
  // with the next routine, at a revive.
  const float ShotDelay = shotPeriod(pm);
  co_await seconds(0);
  for (;;) {
    while (!gunOn(pm)) co_await seconds(0);
    if (const std::optional<int> step = fireStep(pm.PowUP)) {
      const Script& script = kP12Scripts[static_cast<size_t>(levelOfStep(*step) - 1)];
      for (int i = 0; i < script.count; ++i) {
        const ScriptStep& s = script.steps[static_cast<size_t>(i)];
        firePattern(pm, s.pattern);
        if (s.sound) pm.SoundPlay(1);
        co_await seconds(ShotDelay);
      }
      if (script.extraWait) co_await seconds(ShotDelay);
    } else {
      co_await seconds(ShotDelay);
    }
    co_await nextFrame();
  }
}

namespace {
using Starter = Routine (*)(PlayerMove&);
#define ZV_MAIN_STARTER_(n) &MainGuns::n,
constexpr Starter kMainStarters[] = {ZV_MAIN_GUNS(ZV_MAIN_STARTER_)};
#undef ZV_MAIN_STARTER_
}  // namespace

Routine MainGuns::start(MainGunId gun, PlayerMove& pm) { return kMainStarters[static_cast<size_t>(gun)](pm); }

}  // namespace zv
