/*
 * Turns data tables into objects in the scene: a shot pattern becomes one volley placed at once,
 * and a bomb sequence becomes a coroutine that places its blasts step by step. Both end in
 * spawn(), which copies a template and, when that template is missing, logs the field's name so
 * that the rest of the volley or sequence still goes on. The bomb starters differ only in the
 * table they hand to PlaySequence. onStart looks up the rigid body that Move and EMove steer.
 */
#include "weapons/Spaceship.h"

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Chain.h"
#include "play/GameMnger.h"

namespace zv {

namespace {

// The boss's last blast lives on the in-game manager, on the object tagged "Canvas".
Ref<Object> bossExplosionTemplate() {
  // Without a manager the answer is an empty reference, which spawn() reports like any template
  // that was not set.
  GameMnger* gm = GameMnger::find();
  return gm ? gm->Boss_explosion : Ref<Object>();
}

// A turn about the z axis, counter-clockwise for positive degrees: turnedBy(90) takes up (0, 1) to
// (-1, 0).
glm::quat turnedBy(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

std::optional<glm::vec3> mainCameraPosition() {
  if (Camera* cam = Camera::main()) return cam->transform().position();
  return std::nullopt;
}

}  // namespace

void Spaceship::onStart() { ERigid = getComponent<Rigidbody2D>(); }

// The field argument serves only the log message. The result is null when the template is missing,
// so a caller that uses it must check.
Object* Spaceship::spawn(const Ref<Object>& tmpl, const char* field, glm::vec3 position, glm::quat rotation) {
  const Object* t = tmpl.get();
  if (!t) {
    Log::error("Spaceship on \"" + name() + "\": no " + field + " template set");
    return nullptr;
  }
  return &world().instantiate(*t, position, rotation);
}

// ---------------------------------------------------------------- effects and enemy services

void Spaceship::Explosion() { spawn(explosion, "explosion", transform().position(), transform().rotation()); }
void Spaceship::HitEffect() { spawn(hiteffect, "hiteffect", transform().position(), transform().rotation()); }
void Spaceship::MHitEffect() { spawn(Mhiteffect, "Mhiteffect", transform().position(), transform().rotation()); }

void Spaceship::BossExplosion() { startRoutine(&Spaceship::bossExplosion); }

void Spaceship::BulletCount() {
  ++BulletNumber;
  // The wrap comes after the increment: with BulletShotNum 3, a count of 3 becomes 4 and then 1.
  // With BulletShotNum 0 the count stays at 1.
  if (BulletNumber > BulletShotNum) BulletNumber = 1;
}

void Spaceship::bulletdel() {
  for (Object* o : world().findAllWithTag("Bullet")) destroy(*o);
}

void Spaceship::Move(float x, float y) {
  // x and y are factors of speed, so a unit direction moves the body at exactly speed.
  if (Rigidbody2D* rb = ERigid.get()) rb->setVelocity({x * speed, y * speed});
}

void Spaceship::EmoveStart() { startRoutine(EMove()); }

// Moves against the object's own up: unturned, with speed 3, the velocity is (0, -3). The routine
// ends by itself once the body's reference is empty.
Routine Spaceship::EMove() {
  // The facing is read every frame, so an enemy that turns follows its new heading.
  while (ERigid) {
    glm::vec3 up = transform().up();
    Move(-up.x, -up.y);
    co_await nextFrame();
  }
}

void Spaceship::Attack() { canShot = true; }
void Spaceship::EnemiesCheck() {}

// ---------------------------------------------------------------- patterns

void Spaceship::FirePattern(ShotPattern pattern, const Transform& origin) {
  const ShotPatternDef& def = shotPattern(pattern);
  const Transform& self = transform();
  // The place is chosen once for the whole pattern, while the turn and the template are chosen for
  // each copy.
  const glm::vec3 base = def.place == ShotPlace::Self ? self.position() : origin.position();
  for (const ShotCopy& c : def.copies()) {
    // The identity turn stands when a copy turns by bullet and bullet is not set; the copy is
    // still placed.
    glm::quat rotation{1, 0, 0, 0};
    switch (c.turn) {
      case ShotTurn::Origin: rotation = origin.rotation(); break;
      case ShotTurn::Self: rotation = self.rotation(); break;
      case ShotTurn::Fixed: rotation = turnedBy(c.degrees); break;
      case ShotTurn::Template:
        // Copies of bullet2 take bullet's turn too: the templates are authored that way.
        if (const Object* t = bullet.get())
          rotation = t->transform().rotation();
        else
          Log::error("Spaceship on \"" + name() + "\": " + std::string(def.name) + " turns by bullet, which is not set");
        break;
    }
    // The offset is added along the world's axes and does not turn with the origin: x = 0.5 is
    // half a unit to the right whichever way the shooter faces.
    const glm::vec3 at = base + glm::vec3(c.x, c.y, 0);
    switch (c.source) {
      case ShotSource::bullet: spawn(bullet, "bullet", at, rotation); break;
      case ShotSource::bullet2: spawn(bullet2, "bullet2", at, rotation); break;
      case ShotSource::SideWeapons: spawn(SideWeapons, "SideWeapons", at, rotation); break;
    }
  }
}

bool Spaceship::FirePattern(std::string_view pattern, const Transform& origin) {
  std::optional<ShotPattern> p = findShotPattern(pattern);
  if (!p) {
    Log::error("Spaceship has no pattern named \"" + std::string(pattern) + "\"");
    return false;
  }
  FirePattern(*p, origin);
  return true;
}

// ---------------------------------------------------------------- bombs and the boss's end

Routine Spaceship::BombExplosion() { return PlaySequence(kBombExplosionSeq); }
Routine Spaceship::P3BombExplosion() { return PlaySequence(kP3BombExplosionSeq); }
Routine Spaceship::P4BombExplosion() { return PlaySequence(kP4BombExplosionSeq); }
Routine Spaceship::P5BombExplosion() { return PlaySequence(kP5BombExplosionSeq); }
Routine Spaceship::P6BombExplosion() { return PlaySequence(kP6BombExplosionSeq); }
Routine Spaceship::P7BombShot() { return PlaySequence(kP7BombShotSeq); }
Routine Spaceship::P9BombShot() { return PlaySequence(kP9BombShotSeq); }
Routine Spaceship::P11BombExplosion() { return PlaySequence(kP11BombExplosionSeq); }
Routine Spaceship::P19BombShot() { return PlaySequence(kP19BombShotSeq); }
Routine Spaceship::P25BombExplosion() { return PlaySequence(kP25BombExplosionSeq); }
Routine Spaceship::P26BombExplosion() { return PlaySequence(kP26BombExplosionSeq); }
Routine Spaceship::bossExplosion() { return PlaySequence(kBossExplosionSeq); }

// The table is held by reference across the waits, so it must outlive the routine.
Routine Spaceship::PlaySequence(const BombSequenceDef& sequence) {
  // Taken once: the blasts keep these places however the shooter or the camera move on.
  const glm::vec3 shooterAtStart = transform().position();
  const std::optional<glm::vec3> cameraAtStart = mainCameraPosition();

  for (const BombStep& step : sequence.steps) {
    for (const BlastDef& b : step.blasts()) {
      const glm::vec3 offset{b.x, b.y, b.z};
      glm::vec3 at{0};
      bool needsCamera = b.anchor == Anchor::Camera || b.anchor == Anchor::ShooterAtCameraHeight;
      // Only the blast that needs the camera is dropped. The other blasts, the step's action and
      // its wait still happen, so the timing of the sequence does not shift.
      if (needsCamera && !cameraAtStart) {
        Log::error("Spaceship." + std::string(sequence.name) + ": no main camera to place a blast by");
        continue;
      }
      switch (b.anchor) {
        case Anchor::Camera: at = *cameraAtStart + offset; break;
        case Anchor::Shooter: at = shooterAtStart + offset; break;
        // Only y comes from the camera: shooter (2, 5, 0) and camera (0, 1, -10) give (2, 1, 0)
        // before the offset.
        case Anchor::ShooterAtCameraHeight:
          at = glm::vec3(shooterAtStart.x, cameraAtStart->y, shooterAtStart.z) + offset;
          break;
        // The one anchor that ignores the saved places and follows the shooter as it is at this
        // step.
        case Anchor::ShooterNow: at = transform().position() + offset; break;
      }
      // Without a fixed turn the blast takes the shooter's turn at this step, not the one at the
      // start.
      const glm::quat rotation = b.fixedTurn ? turnedBy(b.degrees) : transform().rotation();
      switch (b.kind) {
        case Blast::Small: spawn(explosion, "explosion", at, rotation); break;
        case Blast::Large: spawn(Big_explosion, "Big_explosion", at, rotation); break;
        case Blast::Projectile: spawn(PowUpBullet, "PowUpBullet", at, rotation); break;
        case Blast::BossBlast:
          spawn(bossExplosionTemplate(), "GameMnger.Boss_explosion", at, rotation);
          break;
      }
    }
    // The action follows the step's blasts, so the boss is still there to give them its place and
    // turn.
    switch (step.action) {
      case StepAction::None: break;
      // Runs beside this sequence as a routine of its own; the steps here do not wait for it.
      case StepAction::StartBombExplosion: startRoutine(BombExplosion()); break;
      case StepAction::DestroyShooterAndShake:
        // The boss goes at the end of this frame; the shake belongs to the camera.
        destroy(gameObject());
        if (Camera* cam = Camera::main())
          tw::shakePosition(cam->transform(), 1, {0.5f, 0.5f, 0}, 500, 90, false, true);
        break;
    }
    // Tested before the wait, so a step that ends the sequence never uses its wait.
    if (step.ends()) co_return;
    co_await seconds(step.wait);
  }
}

}  // namespace zv
