/*
 * Drives the objects that plane specials leave in play: each sets itself up in `onStart` and then
 * runs on trigger callbacks, delayed calls or a routine. Only the guardian, the slowing field and
 * the saw ring ask `specialLaserTime` for the special's value; the bomb, plane 7's shot, the
 * zapper and the saws run on their own constants. Enemy shots are recognised by layer name,
 * answered with a copy of an effect, and then destroyed or, in the field, slowed. Code that waits
 * holds engine objects through `Ref` and checks them again afterwards, since they can vanish in
 * between.
 */
#include "player/SkillObjects.h"

#include <algorithm>
#include <cmath>

#include "enemies/EnemyShots.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "player/SkillKit.h"
#include "weapons/Bullet.h"
#include "weapons/LaserScript.h"

namespace zv {

using skill::copyAt;
using skill::show;

// Walks from the manager to the plane, its "ShotLaser" child and that child's `LaserScript`. A gap
// at any step gives `fallback`, so callers may pass a null manager.
float specialLaserTime(const GameMnger* gm, float fallback) {
  const Object* plane = gm ? gm->Playerobj.get() : nullptr;
  const Transform* shotLaser = plane ? plane->transform().find("ShotLaser") : nullptr;
  const LaserScript* ls = shotLaser ? shotLaser->gameObject().getComponent<LaserScript>() : nullptr;
  return ls ? ls->LaserTime : fallback;
}

// ---------------------------------------------------------------- plane 2

void PLayer2_SkillMoving::onStart() { body_ = getComponent<Rigidbody2D>(); }

// The velocity is written again on every update, so turning the object also turns its flight.
void PLayer2_SkillMoving::onUpdate() {
  if (Rigidbody2D* rb = body_.get()) {
    const glm::vec3 up = transform().up();
    rb->setVelocity(glm::vec2(up.x, up.y) * kSpeed);
  }
}

// ---------------------------------------------------------------- plane 6's bomb

void Player06Skill::onStart() { PM = getComponent<PlayerMove>(); }

Routine Player06Skill::P6BombExplosion() {
  const Camera* cam = Camera::main();
  if (!cam) {
    world().logOnce("Player06Skill.P6BombExplosion: no main camera to put the blasts in front of");
    co_return;
  }
  // The camera's position is read once, so all the blasts keep to one centre even if the camera
  // moves while they go off.
  const glm::vec3 c = cam->transform().position();
  for (const P6Blast& b : kP6Blasts) {
    copyAt(b.big ? Big_explosion : explosion, c + b.offset, transform().rotation());
    // The negative wait of the last row ends the bomb here, before it could be passed to
    // `seconds`.
    if (b.waitAfter < 0) break;
    co_await seconds(b.waitAfter);
  }
}

// ---------------------------------------------------------------- plane 7

void Player07Skill::onStart() {
  Bulletspeed = static_cast<float>(Random::range(kSpeedMin, kSpeedEnd));
  if (Rigidbody2D* rb = getComponent<Rigidbody2D>()) {
    const glm::vec3 up = transform().up();
    // A shot whose up axis points along z has almost no length in the plane, and normalizing that
    // would divide by zero; it gets a zero direction and stands still instead.
    const glm::vec2 dir = glm::length(glm::vec2(up)) > 1e-5f ? glm::normalize(glm::vec2(up)) : glm::vec2(0);
    rb->setVelocity(dir * Bulletspeed);
  }
  startRoutine(lifeThenBlast());
}

Routine Player07Skill::lifeThenBlast() {
  Lifetime = Random::range(kLifeMin, kLifeMax);
  co_await seconds(Lifetime);
  glm::vec3 at = transform().position();
  // Shifts the blast by a whole number from -5 to 4 in depth, so blasts at the same spot need not
  // share one z.
  at.z += static_cast<float>(Random::range(kDepthMin, kDepthEnd));
  copyAt(Explosion, at, transform().rotation());
  destroy(gameObject());
}

// ---------------------------------------------------------------- plane 8

void Player08Guardian::onStart() {
  GM = GameMnger::find();
  skill::sway(gameObject());
  // The field's own value goes in as the fallback, so the guardian still leaves in time when no
  // laser is found. This has to come before the delayed call that uses it.
  EndTime = specialLaserTime(GM.get(), EndTime);
  callLater(&Player08Guardian::EndMove, EndTime);
}

void Player08Guardian::hitFlash() {
  skill::flashWhite(RD);
  callLater(&Player08Guardian::HitColorOriginal, skill::kFlashTime);
}

void Player08Guardian::onTriggerEnter(Collider2D& other) {
  layerName = Layers::name(other.layer());
  if (skill::isEnemyShot(layerName)) {
    hitFlash();
    copyAt(hiteffect, transform().position(), transform().rotation());
    destroy(other.gameObject());
    // No shake once the climb has begun, as both would be moving the same position.
    if (!_EndMove) skill::hitShake(transform());
  } else if (layerName == skill::kEnemy) {
    // An enemy plane only makes it flash; neither is harmed.
    hitFlash();
    copyAt(hiteffect, transform().position(), transform().rotation());
  }
}

void Player08Guardian::EndMove() {
  _EndMove = true;
  // The climb takes 3 s and the removal below comes after 4 s, so the tween finishes first.
  Tween::moveBy(gameObject(), {{"y", kClimb}, {"time", kClimbTime}, {"easetype", "linear"}, {"islocal", true}});
  destroy(gameObject(), kGoneAfterClimb);
}

void Player08Guardian::HitColorOriginal() { skill::flashBack(RD, Basetexture); }

// Neither the hit point nor the damage is used: a hit only flashes and shows its effect, and no
// health is counted.
void Player08Guardian::OnDamage(glm::vec3, float) {
  hitFlash();
  copyAt(hiteffect, transform().position(), transform().rotation());
}

void Player08Guardian::EndMove2() {
  if (PolygonCollider2D* c = Coll.get()) c->setEnabled(false);
}

// ---------------------------------------------------------------- plane 12

void Player12Skill::onStart() { startRoutine(&Player12Skill::Start); }

Routine Player12Skill::Start() {
  Tween::scaleFrom(gameObject(), {{"x", 1.5f}, {"y", 1.5f}, {"z", 1.5f}, {"time", 0.5f}, {"easetype", "easeOutElastic"}});
  PlayerObj = world().findWithTag("Player");
  player = PlayerObj ? &PlayerObj->transform() : nullptr;
  for (;;) {
    if (const Transform* p = player.get()) {
      const glm::vec3 to = p->position();
      // The speed follows the distance, so the escort closes in fast and settles gently. At 3
      // units away it is 60 units a second, which in a frame of 1/60 s is a step of 1 unit, a
      // third of the way.
      Speed = kPull * glm::distance(transform().position(), to);
      transform().setPosition(moveTowards(transform().position(), to, Speed * Time::deltaTime()));
    }
    // Looked up again each frame, so a plane object that replaces the old one is followed from the
    // next step on.
    PlayerObj = world().findWithTag("Player");
    if (!PlayerObj) {
      GameOVerMoving();
      co_return;
    }
    player = &PlayerObj->transform();
    co_await nextFrame();
  }
}

void Player12Skill::GameOVerMoving() {
  // With `Start` still running, its pull toward the plane would work against the tween that
  // carries the escort off. `Start` itself also calls this and returns straight after.
  stopRoutine(&Player12Skill::Start);
  show(FireEffect, false);
  Tween::moveBy(gameObject(), {{"y", 15}, {"time", 2}, {"easetype", "easeInBack"}, {"delay", 0.5f}});
  // The delay of 0.5 s and the move of 2 s are over after 2.5 s, before the object goes.
  destroy(gameObject(), 3);
}

// ---------------------------------------------------------------- plane 13

void Player13Skill::onTriggerEnter(Collider2D& other) {
  const std::string& layer = Layers::name(other.layer());
  Object& shot = other.gameObject();
  if (layer == skill::kEnemyBullet)
    copyAt(BulletDestroyEff, shot.transform().position(), transform().rotation());
  else if (layer == skill::kEnemyMissile)
    copyAt(MissileDestroyEff, shot.transform().position(), transform().rotation());
  else
    return;
  destroy(shot);
}

// ---------------------------------------------------------------- plane 16

void Player16Skill::onStart() {
  // Without a laser the time is 0, so the field begins to end at once.
  callLater(&Player16Skill::EndEffect, specialLaserTime(GameMnger::find(), 0));
}

// Each field sets the shot's speed outright: a shot leaving one of two overlapping fields
// flies at its full speed again.
void Player16Skill::onTriggerEnter(Collider2D& other) {
  layerName = Layers::name(other.layer());
  if (layerName == skill::kEnemyBullet) {
    Ebullet = other.gameObject().getComponent<Bullet>();
    if (Bullet* b = Ebullet.get()) {
      b->Downspeed = kBulletSlow;
      b->BulletSpeedCtr();
    }
  } else if (layerName == skill::kEnemyMissile) {
    Emissile = other.gameObject().getComponent<MissileEnemy>();
    // Missiles are scaled, not set: a speed of 4 becomes 2 on entry and 4 again on exit, and
    // inside two overlapping fields it is 1. The factors here and in `onTriggerExit` must stay
    // inverse to each other.
    if (MissileEnemy* m = Emissile.get()) m->speed *= 0.5f;
  }
}

void Player16Skill::onTriggerExit(Collider2D& other) {
  layerName = Layers::name(other.layer());
  if (layerName == skill::kEnemyBullet) {
    Ebullet = other.gameObject().getComponent<Bullet>();
    if (Bullet* b = Ebullet.get()) {
      b->Downspeed = 1;
      b->BulletSpeedCtr();
    }
  } else if (layerName == skill::kEnemyMissile) {
    Emissile = other.gameObject().getComponent<MissileEnemy>();
    if (MissileEnemy* m = Emissile.get()) m->speed *= 2;
  }
}

void Player16Skill::EndEffect() {
  show(SkillEffect, true);
  tw::shakePosition(transform(), kEndTime, {0.2f, 0.2f, 0}, 500, 90, false, true).onComplete([this] {
    copyAt(EndEffectObj, transform().position(), transform().rotation());
    destroy(gameObject(), kGoneAfterEnd);
  });
  tw::scale(transform(), glm::vec3(0.5f, 0.5f, 0), kEndTime);
  callLater(&Player16Skill::BulletDelDelay, kSweepAfter);
}

// Here shots are found by tag, not by layer. The reach of 4 units applies to those tagged
// "Bullet"; those tagged "Missile" are swept at any distance.
void Player16Skill::BulletDelDelay() {
  const glm::vec3 here = transform().position();
  const glm::quat turn = transform().rotation();
  auto sweep = [&](Object& shot) {
    copyAt(bulletHit, shot.transform().position(), turn);
    destroy(shot);
  };
  for (Object* o : world().findAllWithTag("Bullet"))
    if (glm::distance(o->transform().position(), here) <= kSweepReach) sweep(*o);
  for (Object* o : world().findAllWithTag("Missile")) sweep(*o);
}

void Player16Skill::EndSkillEffect() {
  ParticleSystem* ps = SkillEffect ? SkillEffect->getComponent<ParticleSystem>() : nullptr;
  if (!ps) return;
  // Paints the live particles red, with what remains of each as its opacity: 0.4 left gives an
  // alpha of 0.4, and 1 or more is fully opaque.
  for (Particle& p : ps->particles()) p.color = Color{1, 0, 0, std::clamp(p.remaining(), 0.0f, 1.0f)};
}

// ---------------------------------------------------------------- plane 18

void Player18Skill::onStart() {
  startRoutine(&Player18Skill::LaserFire);
  callLater(&Player18Skill::EndEffectColor, kRedAfter);
  callLater(&Player18Skill::EndSkill, kLife);
}

Routine Player18Skill::LaserFire() {
  const LaserScript* ls = ShotLaserObj ? ShotLaserObj->getComponent<LaserScript>() : nullptr;
  if (!ls) {
    world().logOnce("Player18Skill.LaserFire: its ShotLaserObj carries no LaserScript; it zaps nothing");
    co_return;
  }
  // The line and the hit effect are copied out as `Ref` before the first wait, so the loop never
  // goes back to the raw `ls` pointer, which may not outlive a wait.
  const Ref<LineRenderer> line = ls->line;
  const Ref<Object> LaserHit = ls->LaserHit;
  std::vector<Ref<Object>> Allbullet;
  for (;;) {
    // The pass walks the shots there were when it began; newer ones wait for the next.
    Allbullet.clear();
    for (Object* o : world().findAllWithTag("Bullet")) Allbullet.emplace_back(o);
    for (size_t i = 0; i < Allbullet.size(); ++i) {
      Object* shot = Allbullet[i].get();
      // The pass is suspended during each zap, so a shot further down the list may be gone or on
      // its way out by its turn.
      if (!shot || shot->isBeingDestroyed()) continue;
      // Measured at the shot's turn, so one that flies into reach during the pass is still zapped
      // and one that has left is spared.
      if (glm::distance(shot->transform().position(), transform().position()) > kReach) continue;
      if (!skill::isEnemyShot(Layers::name(shot->layer()))) continue;
      const glm::vec3 at = shot->transform().position();
      if (LineRenderer* l = line.get()) {
        l->setEnabled(true);
        if (l->positionCount() < 2) l->setPositionCount(2);
        l->setPosition(0, transform().position());
        l->setPosition(1, at);
      }
      copyAt(LaserHit, at, transform().rotation());
      destroy(*shot);
      // Only a zap costs time; skipped shots pass within the same frame. Three shots in reach out
      // of ten make a pass of about 0.3 s.
      co_await seconds(kZapTime);
      if (LineRenderer* l = line.get()) l->setEnabled(false);
    }
    // These waits also let the game go on when nothing is in reach; without them an empty pass
    // would loop forever inside one frame.
    co_await seconds(kPassRest);
    co_await nextFrame();
  }
}

void Player18Skill::EndEffectColor() { show(EndEffectRed, true); }

void Player18Skill::EndSkill() {
  copyAt(EndEffectObj, transform().position(), transform().rotation());
  destroy(gameObject(), kGoneAfterEnd);
}

// ---------------------------------------------------------------- plane 20

void Player20Skill_ctrl::onStart() {
  // The value is used as a level here, not as seconds. It must equal 1, 2 or 3 exactly; anything
  // else, the fallback 0 included, shows no saw.
  const float level = specialLaserTime(GameMnger::find(), 0);
  if (level == 1) {
    show(Saw1, true);
  } else if (level == 2) {
    show(Saw2, true);
  } else if (level == 3) {
    show(Saw3_1, true);
    show(Saw3_2, true);
  }
}

void Player20Skill::onStart() {
  // The saw's blade may be a part of it: the first Bullet of the saw is its own.
  const GameMnger* gm = GameMnger::find();
  const PlayerMove* pm = gm ? gm->PM.get() : nullptr;
  // The power is taken once at the start: a plane's `BulletPower` of 40 gives the blade 20, and
  // later changes do not reach it. Without a manager or plane the blade keeps the power it came
  // with.
  if (Bullet* b = getComponentInChildren<Bullet>(); b && pm) b->power = pm->BulletPower * kPowerShare;
  copyAt(EndEffectObj, transform().position(), transform().rotation());
  callLater(&Player20Skill::EndEffect, kLife);
}

void Player20Skill::onTriggerEnter(Collider2D& other) {
  layerName = Layers::name(other.layer());
  Object& shot = other.gameObject();
  if (layerName == skill::kEnemyBullet)
    copyAt(DestroyEff, shot.transform().position(), transform().rotation());
  else if (layerName == skill::kEnemyMissile)
    copyAt(MissileDelEff, shot.transform().position(), transform().rotation());
  else
    return;
  // Reached only by the two enemy shot layers; the return above leaves everything else the saw
  // touches alone.
  destroy(shot);
}

void Player20Skill::EndEffect() {
  copyAt(EndEffectObj, transform().position(), transform().rotation());
  destroy(gameObject(), kGoneAfterEnd);
}

}  // namespace zv
