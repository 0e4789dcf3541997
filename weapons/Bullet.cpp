/*
 * Moves the shots and runs the small components that change a shot's flight, look or end. A Bullet
 * flies by the velocity on its rigid body, which is set only from the shot's up axis and `speed`,
 * so a change of either shows in the flight only after aimAlongUp has run again. The slow-down and
 * bounce components therefore act through Bullet's own methods. Effects, particles and trails are
 * spawned or detached as the shot goes, because a child left under it would go too.
 */
#include "weapons/Bullet.h"

#include <cmath>

#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/tween/Chain.h"
#include "play/GameMnger.h"

namespace zv {

namespace {
bool isEnemyShotLayer(int layer) { return layer == kLayerBulletEnemy || layer == kLayerMissileEnemy; }
}  // namespace

// ---------------------------------------------------------------- Bullet

void Bullet::aimAlongUp() {
  // The length guard avoids dividing by zero: a zero axis gives zero velocity, so the shot stands
  // still. The old velocity is replaced, not added to.
  const glm::vec3 u = transform().up();
  const float len = glm::length(u);
  glm::vec2 dir{0, 0};
  if (len > 0.00001f) dir = {u.x / len, u.y / len};
  if (Rigidbody2D* rb = getComponent<Rigidbody2D>()) rb->setVelocity(dir * speed);
}

void Bullet::onStart() {
  aimAlongUp();
  if (Player) startRoutine(&Bullet::BulletScale);
}

Routine Bullet::BulletScale() {
  // The step is added to the scale, not multiplied: a BulletSize of 0.003 adds 0.003, 0.002 and
  // 0.001, so x and y end 0.006 larger. A size of 0 changes nothing.
  co_await seconds(0);
  // Single precision on purpose: 0.003 gives three steps, the fourth value falling just
  // below zero.
  for (float a = BulletSize; a >= 0; a -= 0.001f) {
    glm::vec3 s = transform().localScale();
    transform().setLocalScale({s.x + a, s.y + a, s.z});
    co_await fixedStep();
  }
}

// Works from EOriginSpeed, not from the current speed, so calling it twice does not slow the shot
// twice: 10 with a Downspeed of 0.5 gives 5 each time.
void Bullet::BulletSpeedCtr() {
  speed = EOriginSpeed * Downspeed;
  aimAlongUp();
}

void Bullet::BulletBounceCtr() {
  speed = 15;
  aimAlongUp();
}

Routine Bullet::BulletDownSpeed() {
  co_await seconds(0.3f);
  speed = EOriginSpeed * 0.1f;  // the velocity already set is left as it is
}

void Bullet::DelEffect() {}

// ---------------------------------------------------------------- Bullet_Bounce

void Bullet_Bounce::onTriggerEnter(Collider2D& other) {
  const Object& enemy = other.gameObject();
  if (!enemy.compareTag("Enemy")) return;
  // The turn depends on which side of the enemy was hit: 0.2 to the right gives 20 + 170 = 190
  // degrees, 0.2 to the left gives -190. A dead-centre hit keeps its heading but still takes the
  // new speed and sprite.
  const float d = transform().position().x - enemy.transform().position().x;
  if (d < 0)
    transform().rotate({0, 0, d * 100 - 170});
  else if (d > 0)
    transform().rotate({0, 0, d * 100 + 170});
  // Must follow the turn, since it takes the velocity from the up axis as it now stands.
  if (Bullet* b = getComponent<Bullet>()) b->BulletBounceCtr();
  if (SpriteRenderer* sr = getComponent<SpriteRenderer>()) sr->setSprite(BounceSprite);
  // Delayed, so the shot keeps its old layer while this contact is being handled.
  callLater(&Bullet_Bounce::ChangeLayer, 0.01f);
}

void Bullet_Bounce::onTriggerExit(Collider2D& other) {
  if (other.gameObject().compareTag("DestroyArea")) destroy(gameObject());
}

void Bullet_Bounce::ChangeLayer() { gameObject().setLayer(kLayerBulletDron); }

// ---------------------------------------------------------------- Bullet_DownSpeed

void Bullet_DownSpeed::onStart() { startRoutine(slowDown()); }

Routine Bullet_DownSpeed::slowDown() {
  bullet = getComponent<Bullet>();
  co_await seconds(SpeedDownTime);
  // Checked again because the Bullet may have gone during the wait.
  if (bullet) bullet->BulletSpeedCtr();
}

// ---------------------------------------------------------------- Bullet_HitBullet

void Bullet_HitBullet::onTriggerEnter(Collider2D& other) {
  Object& shot = other.gameObject();
  if (!isEnemyShotLayer(shot.layer())) return;
  // The effect takes the enemy shot's place but this shot's rotation, and is optional: both shots
  // go even without it.
  if (const Object* eff = BulletHitEff.get())
    world().instantiate(*eff, shot.transform().position(), transform().rotation());
  destroy(shot);
  destroy(gameObject());
}

// ---------------------------------------------------------------- Bullet_ParticleDestroy

void Bullet_ParticleDestroy::onDestroy() {
  Object* p = ParticleObj.get();
  if (!p) return;
  if (ParticleSystem* ps = p->getComponent<ParticleSystem>()) ps->stop();
  // Out from under the shot, so its particles fade instead of vanishing with it.
  p->transform().setParent(nullptr, true);
  destroy(*p, 0.5f);
}

// ---------------------------------------------------------------- Bullet_Rotation

void Bullet_Rotation::onStart() {
  // Relative, incremental loops carry on from the angle the last one reached, and linear easing
  // keeps the spin even across the joins.
  tw::rotateLocal(transform(), {f_AngleX, f_AngleY, f_AngleZ}, f_RSpeed)
      .ease(Ease::Linear)
      .loops(-1, Loop::Incremental)
      .relative();
}

// ---------------------------------------------------------------- Bullet_RotationAround

void Bullet_RotationAround::onStart() { startRoutine(orbit()); }

Routine Bullet_RotationAround::orbit() {
  callLater(&Bullet_RotationAround::destroybullet, 6);
  GM = GameMnger::find();
  const Object* plane = GM ? GM->Playerobj.get() : nullptr;
  if (!plane) co_return;  // nothing to circle; the shot still vanishes on time
  const glm::vec3 p = plane->transform().position();
  // The centre lies above the plane by half the distance to it and is fixed here, so the orbit
  // does not follow the plane. With the plane at (0, -4) and the shot at (0, 0) the centre is (0,
  // -2), and the circle passes through both.
  const float half = glm::distance(transform().position(), p) * 0.5f;
  const glm::vec3 centre{p.x, p.y + half, p.z};
  // R wins if both flags are set; with neither, the value already in f_Rotation stands.
  if (b_RotationR)
    f_Rotation = 1;
  else if (b_RotationL)
    f_Rotation = -1;
  for (;;) {
    // Each pass turns a fixed 2.5 degrees, 144 passes to a full circle, so the pace depends on how
    // often the loop runs. While ItemMove is off the shot holds its place and looks again next
    // frame.
    if (GM && GM->ItemMove) {
      transform().rotateAround(centre, {0, 0, f_Rotation}, 2.5f);
      co_await seconds(Time::deltaTime() * 0.1f);
      co_await nextFrame();
    } else {
      co_await nextFrame();
    }
  }
}

void Bullet_RotationAround::destroybullet() {
  if (const Object* eff = obj_DestroyEff.get())
    world().instantiate(*eff, transform().position(), transform().rotation());
  destroy(gameObject());
}

// ---------------------------------------------------------------- Bullet_Scale

void Bullet_Scale::onStart() { tw::scale(transform(), 2.5f, 0.2f).ease(Ease::Linear).loops(-1, Loop::Yoyo); }

// ---------------------------------------------------------------- Bullet_TrailRenderDestroy

void Bullet_TrailRenderDestroy::Test() {
  if (TrailRenderer* t = trail.get()) t->transform().setParent(nullptr, true);
}

void Bullet_TrailRenderDestroy::onDestroy() {
  TrailRenderer* t = trail.get();
  if (!t) return;
  // Detached first so the trail outlives the shot; autodestruct then removes it once it has faded.
  t->transform().setParent(nullptr, true);
  t->setAutodestruct(true);
}

// ---------------------------------------------------------------- DestroyBullet

void DestroyBullet::onTriggerExit(Collider2D& other) {
  if (isEnemyShotLayer(other.gameObject().layer())) destroy(other.gameObject());
}

}  // namespace zv
