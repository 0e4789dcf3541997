/*
 * Runs a turret from set-up to firing: the manager's difficulty factors are applied, one firing
 * routine is picked from the flags, and an aiming routine runs beside it. The firing routine keeps
 * reading canShot or Shot360, so a script can pause or resume it, but the choice of routine is
 * made once. BulletNumber is the burst counter the firing routines share, advanced by BulletCount
 * before the shot it counts. Aiming turns the turret itself, while RotateShot turns the main
 * muzzle and ring volleys use fixed angles.
 */
#include "enemies/EnemyTurret.h"

#include <cmath>

#include "enemies/EnemyShots.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "play/GameMnger.h"

namespace zv {

namespace {
// One row per set-up case, first match wins; -1 matches either value.
struct ModeRow {
  int canShot, SemiAuto, MuzzleFire, RotationShot, Shot360;
  TurretMode mode;
};
// canShot outranks Shot360: with both set, a canShot row matches and the rings are not chosen.
// Without SemiAuto, RotationShot is ignored, so 1,0,1,1 gives SniperShot.
constexpr ModeRow kModes[] = {
    {1, 1, 1, 0, -1, TurretMode::AutoShotFire}, {1, 1, -1, 1, -1, TurretMode::RotateShot},
    {1, 1, 0, 0, -1, TurretMode::AutoShot},     {1, 0, 1, -1, -1, TurretMode::SniperShot},
    {1, 0, 0, -1, -1, TurretMode::Shot},        {0, -1, -1, -1, 1, TurretMode::AutoShot360},
};
bool fits(int want, bool have) { return want < 0 || (want == 1) == have; }

glm::quat zRotation(float degrees) { return angleAxis(degrees, {0, 0, 1}); }
}  // namespace

TurretMode turretMode(bool canShot, bool SemiAuto, bool MuzzleFire, bool RotationShot, bool Shot360) {
  for (const ModeRow& r : kModes)
    if (fits(r.canShot, canShot) && fits(r.SemiAuto, SemiAuto) && fits(r.MuzzleFire, MuzzleFire) &&
        fits(r.RotationShot, RotationShot) && fits(r.Shot360, Shot360))
      return r.mode;
  // Reached when canShot and Shot360 are both off. No firing routine starts then, so setting
  // canShot later wakes nothing.
  return TurretMode::None;
}

void EnemyTurret::onStart() {
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  if (!GM) {
    Log::error("EnemyTurret \"" + name() + "\" found no GameMnger on \"Canvas\"");
    // Without a manager the turret neither aims nor fires.
    return;
  }
  if (auto* a = getComponent<AudioSource>()) {
    AS = a;
    if (GM->SFXVol == 0) {
      a->setMute(true);
      a->stop();
    }
  }
  startRoutine(PlayerGuide());

  // These change the fields in place, so running the set-up twice would apply the factors twice.
  // Values a script writes later are used as they are, without the factors.
  shotDelay *= GM->shotDelay;
  SemiAutoShotTime *= GM->SemiAutoShotTime;
  BulletShotNum += GM->BulletShotNum;

  if (Object* shot = bullet.get())
    scaleShotTemplate(*shot, GM->EBulletSpeed, GM->EBulletSpeed, {Ebullet, EBulletSpeed, Emissile, EMissileSpeed});

  // Every routine waits ShotTime first, so the muzzles below are known before it fires.
  mode = turretMode(canShot, SemiAuto, MuzzleFire, RotationShot, Shot360);
  switch (mode) {
    case TurretMode::AutoShotFire: startRoutine(AutoShotFire()); break;
    case TurretMode::RotateShot: startRoutine(RotateShot()); break;
    case TurretMode::AutoShot: startRoutine(AutoShot()); break;
    case TurretMode::SniperShot: startRoutine(SniperShot()); break;
    case TurretMode::Shot: startRoutine(Shot()); break;
    case TurretMode::AutoShot360: startRoutine(AutoShot360()); break;
    case TurretMode::None: break;
  }

  shotPosition = transform().find("ShotPosition");
  shotPosition1 = transform().find("ShotPosition1");
  shotPosition2 = transform().find("ShotPosition2");
  shotPosition3 = transform().find("ShotPosition3");
}

// ---------------------------------------------------------------- shots

void EnemyTurret::Shot(const Transform& origin) {
  if (const Object* t = bullet.get()) instantiate(*t, origin.position(), origin.rotation());
}

void EnemyTurret::Ring(const Transform& origin, const float (&angles)[8]) {
  const Object* t = bullet.get();
  if (!t) return;
  // The angles replace the origin's rotation, so aiming the turret does not turn a ring.
  for (float a : angles) instantiate(*t, origin.position(), zRotation(a));
}

void EnemyTurret::SemiAutoShot360(const Transform& origin) { Ring(origin, kRingOne); }
void EnemyTurret::SemiAutoShot360Two(const Transform& origin) { Ring(origin, kRingTwo); }

// Counts 1 to BulletShotNum and wraps: with 3 it runs 0, 1, 2, 3, 1. A limit lowered below the
// current count also wraps to 1 on the next call.
void EnemyTurret::BulletCount() { BulletNumber = BulletNumber + 1 > BulletShotNum ? 1 : BulletNumber + 1; }

void EnemyTurret::PlayShot() {
  if (AS) AS->play();
}

// The main muzzle first, the sound after it, then each extra muzzle whose elders exist.
void EnemyTurret::FireMuzzles(bool flash) {
  if (!shotPosition) return;
  Shot(*shotPosition);
  PlayShot();
  if (flash && shotEff) shotEff->setActive(true);
  if (!shotPosition1) return;
  Shot(*shotPosition1);
  if (!shotPosition2) return;
  Shot(*shotPosition2);
  if (!shotPosition3) return;
  Shot(*shotPosition3);
}

// ---------------------------------------------------------------- aim

void EnemyTurret::RotateToTarget() {
  if (!Guided || !Target) return;
  const glm::vec3 d = Target->position() - transform().position();
  // On the same spot there is no direction to aim in, so the rotation is kept.
  if (d.x == 0 && d.y == 0) return;
  // Radians here, unlike zRotation's degrees. The angle is measured from +y, the barrel's axis: a
  // target straight to the right gives atan2(-1, 0), a quarter turn clockwise.
  const glm::quat aim = glm::angleAxis(std::atan2(-d.x, d.y), glm::vec3(0, 0, 1));
  transform().setRotation(slerp(transform().rotation(), aim, RotationSpeed * Time::deltaTime()));
}

Routine EnemyTurret::PlayerGuide() {
  PlayerObj = world().findWithTag("Player");
  for (;;) {
    if (PlayerObj) {
      // Read again each frame, so a new aim target in the manager takes over at once; without one
      // the plane itself is aimed at.
      Object* aimAt = GM ? GM->Playerobj_Target.get() : nullptr;
      Target = aimAt ? &aimAt->transform() : &PlayerObj->transform();
      RotateToTarget();
    } else {
      PlayerObj = world().findWithTag("Player");
      if (PlayerObj) Target = &PlayerObj->transform();
    }
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- firing routines

Routine EnemyTurret::Shot() {
  co_await seconds(ShotTime);
  for (;;) {
    if (canShot) {
      FireMuzzles(false);
      co_await seconds(shotDelay);
      // Gives up the frame each round even when shotDelay is 0.
      co_await nextFrame();
    } else {
      // While switched off, canShot is looked at once per ShotTime, so firing may resume up to
      // that much later.
      co_await seconds(ShotTime);
    }
  }
}

Routine EnemyTurret::Bursts(bool flash) {
  co_await seconds(ShotTime);
  for (;;) {
    if (canShot) {
      BulletCount();
      FireMuzzles(flash);
      // The burst pause adds to the normal delay: with 3 shots, shotDelay 0.2 and SemiAutoShotTime
      // 2, the waits are 0.2, 0.2 and 2.2 seconds, plus a frame each.
      if (BulletNumber >= BulletShotNum) co_await seconds(SemiAutoShotTime);
      co_await seconds(shotDelay);
      // The flash stays lit through the waits above and goes dark for the frame before the next
      // round.
      if (flash && shotEff) shotEff->setActive(false);
      co_await nextFrame();
    } else {
      co_await seconds(ShotTime);
    }
  }
}

Routine EnemyTurret::AutoShot() { return Bursts(false); }
Routine EnemyTurret::AutoShotFire() { return Bursts(true); }
Routine EnemyTurret::SniperShot() { return Bursts(true); }

Routine EnemyTurret::RotateShot() {
  float angle = static_cast<float>(RotationShotStart);
  co_await seconds(ShotTime);
  for (;;) {
    if (canShot) {
      // Stepped before firing, so the start angle itself is not shot: start 0, step 15 and 3 shots
      // give 15, 30, 45, then 15 again.
      angle += static_cast<float>(RotationShotNum);
      BulletCount();
      if (shotPosition) {
        shotPosition->setRotation(zRotation(angle));
        Shot(*shotPosition);
        PlayShot();
      }
      if (BulletNumber >= BulletShotNum) {
        angle = static_cast<float>(RotationShotStart);
        co_await seconds(SemiAutoShotTime);
      }
      co_await seconds(shotDelay);
      co_await nextFrame();
    } else {
      co_await seconds(ShotTime);
    }
  }
}

Routine EnemyTurret::AutoShot360() {
  co_await seconds(ShotTime);
  for (;;) {
    if (Shot360) {
      PlayShot();
      BulletCount();
      if (shotPosition) SemiAutoShot360(*shotPosition);
      co_await seconds(shotDelay);
      // Both rings make one volley with one sound and one count. Shot360 is not read between them,
      // so switching it off here still releases the second ring.
      if (shotPosition) SemiAutoShot360Two(*shotPosition);
      if (BulletNumber >= BulletShotNum) co_await seconds(SemiAutoShotTime);
      co_await seconds(shotDelay);
      co_await nextFrame();
    } else {
      co_await seconds(ShotTime);
    }
  }
}

}  // namespace zv
