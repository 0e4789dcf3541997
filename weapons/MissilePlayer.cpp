/*
 * Flies the player's missiles by writing their body's velocity. At start a missile picks one
 * routine from its flags, finds a target if that mode needs one, and books its own destruction;
 * the routine then loops until the object goes. The file-local helpers do the aiming and the null
 * checks, so both classes share them and differ in when they look the body up, how they choose a
 * target and how long they wait. A missile without a target or a body still runs its loop, only
 * without turning or moving.
 */
#include "weapons/MissilePlayer.h"

#include <cmath>
#include <optional>

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace zv {

namespace {

glm::vec2 upOf(const Transform& t) { return glm::vec2(t.up()); }

// The turn about the screen's normal that points the up axis from `from` at `to`; none when
// the two stand on one spot.
std::optional<glm::quat> facing(glm::vec3 from, glm::vec3 to) {
  // Depth is dropped, so a target on another z plane still gives a pure turn in the screen plane.
  const glm::vec2 d = glm::vec2(to - from);
  // Without this test the angle would come out as 0 and a missile standing on its target would
  // swing upright.
  if (d == glm::vec2(0.0f)) return std::nullopt;
  // For a target straight to the right, d = (1, 0) gives atan2(-1, 0) = -90 degrees, a clockwise
  // quarter turn from up.
  return angleAxis(glm::degrees(std::atan2(-d.x, d.y)), glm::vec3(0, 0, 1));
}

// A share of 1 faces the target at once; smaller shares ease towards it. Guided missiles pass 15 x
// the frame time, 0.25 at 60 frames a second, and the clamp stops a frame longer than 1/15 s from
// turning past the goal.
void turnTowards(Transform& self, const Ref<Transform>& target, float share) {
  const Transform* t = target.get();
  if (!t) return;
  if (std::optional<glm::quat> goal = facing(self.position(), t->position()))
    self.setRotation(slerp(self.rotation(), *goal, clamp01(share)));
}

void setVelocity(Rigidbody2D* body, glm::vec2 v) {
  if (body) body->setVelocity(v);
}

// The first enemy the look-up finds becomes the target; false when there is none.
bool targetFirstEnemy(Ref<Object>& enemy, Ref<Transform>& target) {
  // On failure both references keep what they held, so callers need no clean-up.
  Object* e = world().findWithTag("Enemy");
  if (!e) return false;
  enemy = e;
  target = &e->transform();
  return true;
}

// Fast missiles meet whatever they cross between two steps.
void makeContinuous(Rigidbody2D* body) {
  if (body) body->setContinuous(true);
}

}  // namespace

// ---------------------------------------------------------------- MissilePlayer

void MissilePlayer::onStart() {
  ERigid = getComponent<Rigidbody2D>();
  makeContinuous(ERigid.get());
  destroy(gameObject(), Lifetime);
  // The flags are tested in this order, so Guided wins over OneGuided, and OneGuided over
  // NonGuided, when several are set.
  if (Guided) {
    EnemiesOBJ.clear();
    for (Object* e : world().findAllWithTag("Enemy")) EnemiesOBJ.emplace_back(e);
    if (!EnemiesOBJ.empty()) {
      EnemyOBJ = EnemiesOBJ[static_cast<size_t>(Random::range(0, static_cast<int>(EnemiesOBJ.size())))];
      Target = &EnemyOBJ->transform();
    }
    startRoutine(&MissilePlayer::GuidedMissileMove);
  } else if (OneGuided) {
    startRoutine(&MissilePlayer::OneGuidedMissileMove);
  } else if (NonGuided) {
    startRoutine(&MissilePlayer::NonGuidedMissileMove2);
  } else {
    startRoutine(&MissilePlayer::NonGuidedMissileMove);
  }
}

void MissilePlayer::Move(glm::vec2 direction) { setVelocity(ERigid.get(), direction * speed); }

void MissilePlayer::RotateToTarget() { turnTowards(transform(), Target, kTurnRate * Time::deltaTime()); }

void MissilePlayer::OneRotateToTarget() { turnTowards(transform(), Target, 1); }

void MissilePlayer::OneGuidedMissile() {
  if (targetFirstEnemy(EnemyOBJ, Target)) OneRotateToTarget();
}

Routine MissilePlayer::GuidedMissileMove() {
  for (;;) {
    // Minus up times a negative speed is forward: up (0, 1) and speed -6 give (0, 6). The velocity
    // is set before the turn, so each turn steers from the next frame on.
    Move(-upOf(transform()));
    // A lost target is never replaced: the missile flies on along its last heading.
    if (EnemyOBJ) RotateToTarget();
    co_await nextFrame();
  }
}

Routine MissilePlayer::OneGuidedMissileMove() {
  OneGuidedMissile();
  for (;;) {
    // Squared, so it flies forward whatever the sign.
    setVelocity(ERigid.get(), upOf(transform()) * speed * speed);
    co_await nextFrame();
  }
}

Routine MissilePlayer::NonGuidedMissileMove() {
  NonSpeed = 0;
  for (;;) {
    // With speed -6 the first step flies at -0.2 x -6 = 1.2 and the tenth at 12.
    NonSpeed -= kRampStep;
    setVelocity(ERigid.get(), upOf(transform()) * NonSpeed * speed);
    co_await fixedStep();
  }
}

Routine MissilePlayer::NonGuidedMissileMove2() {
  // Counted, not summed, so the turn comes between the 17th and 18th step exactly.
  for (int step = 0;; ++step) {
    // With speed -6, step 0 gives 0.755 x -6 = -4.53, backwards; step 16 gives -0.21 and step 17
    // the first forward value, 0.06.
    NonSpeed = kBackfireStart - kBackfireStep * static_cast<float>(step);
    setVelocity(ERigid.get(), upOf(transform()) * NonSpeed * speed);
    co_await fixedStep();
  }
}

// ---------------------------------------------------------------- MissilePlayer_Charge

void MissilePlayer_Charge::onStart() {
  makeContinuous(getComponent<Rigidbody2D>());
  destroy(gameObject(), Lifetime);
  if (Guided) {
    // The result can be ignored: without an enemy EnemyOBJ stays empty and the routine flies
    // straight.
    targetFirstEnemy(EnemyOBJ, Target);
    startRoutine(&MissilePlayer_Charge::GuidedMissileMove);
  } else if (OneGuided) {
    startRoutine(&MissilePlayer_Charge::OneGuidedMissileMove);
  } else {
    startRoutine(&MissilePlayer_Charge::NonGuidedMissileMove);
  }
}

void MissilePlayer_Charge::Move(glm::vec2 direction) {
  setVelocity(getComponent<Rigidbody2D>(), direction * speed);
}

void MissilePlayer_Charge::RotateToTarget() {
  turnTowards(transform(), Target, MissilePlayer::kTurnRate * Time::deltaTime());
}

void MissilePlayer_Charge::OneRotateToTarget() { turnTowards(transform(), Target, 1); }

void MissilePlayer_Charge::OneGuidedMissile() {
  if (targetFirstEnemy(EnemyOBJ, Target)) OneRotateToTarget();
}

Routine MissilePlayer_Charge::GuidedMissileMove() {
  co_await nextFrame();
  for (;;) {
    Move(-upOf(transform()));
    if (EnemyOBJ) RotateToTarget();
    co_await nextFrame();
  }
}

Routine MissilePlayer_Charge::OneGuidedMissileMove() {
  // The aim is taken before the one-frame wait, so the missile flies at where the enemy stood at
  // the start.
  OneGuidedMissile();
  co_await nextFrame();
  for (;;) {
    setVelocity(getComponent<Rigidbody2D>(), upOf(transform()) * speed * speed);
    co_await nextFrame();
  }
}

Routine MissilePlayer_Charge::NonGuidedMissileMove() {
  co_await nextFrame();
  for (;;) {
    setVelocity(getComponent<Rigidbody2D>(), upOf(transform()) * speed * speed);
    co_await nextFrame();
  }
}

}  // namespace zv
