/*
 * Moves the enemies' missiles and fires their lasers, and scales the speed of shot templates. A
 * missile runs two routines side by side: one turns it towards the player, the other sets its
 * velocity along its current heading, so steering works through the rotation alone. The laser is
 * one endless cycle of waiting, charging, firing and resting, in which LaserShootime serves as the
 * countdown of the beam.
 */
#include "enemies/EnemyShots.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderers.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"

namespace zv {

void scaleShotTemplate(Object& shot, float bulletFactor, float missileFactor, ShotTemplateSpeed found) {
  if (auto* b = shot.getComponent<Bullet>()) {
    found.bullet = b;
    found.bulletBase = b->EOriginSpeed;
    // Scaled from EOriginSpeed rather than the current speed, so repeated calls do not build up: a
    // base of 4 with factor 1.5 gives 6 each time.
    b->speed = b->EOriginSpeed * bulletFactor;
  } else if (auto* m = shot.getComponent<MissileEnemy>()) {
    found.missile = m;
    found.missileBase = m->EOriginSpeed;
    m->speed = m->EOriginSpeed * missileFactor;
  }
}

// ---------------------------------------------------------------- missile

void MissileEnemy::onStart() {
  PlayerObj = world().findWithTag("Player");
  // With no player in the scene Target stays empty, the guiding routine ends at once and the
  // missile flies straight.
  if (PlayerObj) Target = &PlayerObj->transform();
  ERigid = getComponent<Rigidbody2D>();
  startRoutine(EMove());
  startRoutine(GuideMoveing());
}

void MissileEnemy::Move(float direction_x, float direction_y) {
  if (ERigid) ERigid->setVelocity({direction_x * speed, direction_y * speed});
}

void MissileEnemy::RotateToTarget() {
  if (!Guided || !Target) return;
  const glm::vec3 d = Target->position() - transform().position();
  if (d.x == 0 && d.y == 0) return;
  // The flight runs down the local axis, so the aim turns the down axis at the target.
  const glm::quat aim = glm::angleAxis(std::atan2(d.x, -d.y), glm::vec3(0, 0, 1));
  transform().setRotation(slerp(transform().rotation(), aim, rotaionspeed * Time::deltaTime()));
}

void MissileEnemy::MissileSpeedCtr() {
  speed = EOriginSpeed * Downspeed;
  const glm::vec3 down = -transform().up();
  Move(down.x, down.y);
}

Routine MissileEnemy::EMove() {
  for (;;) {
    // Read again each frame because the guiding routine may have turned the missile since.
    const glm::vec3 down = -transform().up();
    Move(down.x, down.y);
    co_await nextFrame();
  }
}

Routine MissileEnemy::GuideMoveing() {
  int passes = 0;
  while (Target) {
    RotateToTarget();
    ++passes;
    // The pass count keeps a missile launched close to its target guided for a minimum time.
    // Returning stops the turning at once; GuideFalse follows later.
    if (passes >= kMinGuideFrames && glm::distance(transform().position(), Target->position()) <= GuideOffDistance) {
      callLater(&MissileEnemy::GuideFalse, kGuideFalseAfter);
      co_return;
    }
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- laser

float laserTaper(float remaining) {
  // The first step that fits wins, so the table must ascend by upTo. Above its last step the beam
  // keeps full width.
  for (const LaserTaperStep& s : kLaserTaper)
    if (remaining <= s.upTo) return s.share;
  return 1;
}

void LaserScript_Enemy::onStart() {
  line = getComponent<LineRenderer>();
  if (line) line->setEnabled(false);
  AS = getComponent<AudioSource>();
  // BeamFrame counts LaserShootime down, so the configured length is kept here for FireLaser to
  // restore.
  LaserShootimeReset = LaserShootime;
  if (LaserCharge) LaserCharge->setActive(false);
  startRoutine(&LaserScript_Enemy::FireLaser);
}

void LaserScript_Enemy::SetWidth(float w) {
  if (line) line->setWidth(w);
}

void LaserScript_Enemy::BeamFrame() {
  LaserShootime -= Time::deltaTime();
  if (line) line->setEnabled(true);
  if (AS) AS->play();

  const glm::vec3 p = transform().position();
  const glm::vec2 origin{p.x, p.y};
  const glm::vec3 down3 = -transform().up();
  glm::vec2 dir{down3.x, down3.y};
  // Normalizing a zero vector would give invalid numbers; without a direction the beam simply ends
  // at its origin.
  if (glm::length(dir) > 0) dir = glm::normalize(dir);

  const RaycastHit2D plane = Physics2D::raycast(origin, dir, kReach, 1u << kLayerPlayer);
  const RaycastHit2D drone = Physics2D::raycast(origin, dir, kReach, 1u << kLayerDron);
  glm::vec2 end = origin + kReach * dir;
  // A drone on the beam takes it whole, even with the plane nearer: kept as it plays.
  if (drone) {
    end = drone.point;
    if (LaserHit) instantiate(*LaserHit, {end.x, end.y, 0}, glm::quat(1, 0, 0, 0));
  } else if (plane) {
    end = plane.point;
    if (LaserHit) instantiate(*LaserHit, {end.x, end.y, 0}, glm::quat(1, 0, 0, 0));
    if (auto* pm = plane.collider->gameObject().getComponent<PlayerMove>())
      pm->OnDamage({end.x, end.y, 0}, static_cast<float>(LaserPower));
  }
  if (line) {
    line->setPositionCount(2);
    line->setPosition(0, {origin.x, origin.y, 0});
    line->setPosition(1, {end.x, end.y, 0});
  }
  const float share = laserTaper(LaserShootime);
  if (share < 1) SetWidth(LaserStartSize * share);
}

Routine LaserScript_Enemy::FireLaser() {
  co_await seconds(StartShotTime);
  for (;;) {
    while (!LaserON) co_await nextFrame();
    // The taper and the closing flicker leave the line narrow, so each round sets the full width
    // again.
    SetWidth(LaserStartSize);
    if (LaserCharge) LaserCharge->setActive(true);
    co_await seconds(kChargeTime);
    while (LaserShootime > 0) {
      BeamFrame();
      co_await nextFrame();
    }
    if (line) line->setEnabled(false);
    if (LaserCharge) LaserCharge->setActive(false);
    // Runs alongside the pause below, not before it: the flicker takes 0.05 + 0.05 + 0.05 + 0.02 =
    // 0.17 s of LaserDelayTimer.
    startRoutine(&LaserScript_Enemy::LaserCtrl);
    co_await seconds(LaserDelayTimer);
    LaserShootime = LaserShootimeReset;
  }
}

Routine LaserScript_Enemy::LaserCtrl() {
  co_await seconds(0.05f);
  SetWidth(LaserStartSize * 0.4f);
  if (line) line->setEnabled(true);
  co_await seconds(0.05f);
  if (line) line->setEnabled(false);
  co_await seconds(0.05f);
  SetWidth(LaserStartSize * 0.2f);
  if (line) line->setEnabled(true);
  co_await seconds(0.02f);
  if (line) line->setEnabled(false);
}

}  // namespace zv
