/*
 * Runs a pod as three independent routines: one fires, one drifts by setting the body's velocity,
 * one sways by tweens. Start-up looks up the components and writes the shots' power on the
 * template before the firing routine can copy it.
 */
#include "weapons/PlayerSideWapon.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/Chain.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"

namespace zv {

namespace {
// Every pod of a template would say the same, several a second: once per pod name.
void sayOnce(const std::string& pod, const std::string& what) {
  world().logOnce("PlayerSideWapon on \"" + pod + "\": " + what);
}
}  // namespace

void PlayerSideWapon::onStart() {
  AS = getComponent<AudioSource>();
  if (const Object* shot = SideWeapons.get()) bullet = shot->getComponent<Bullet>();
  ERigid = getComponent<Rigidbody2D>();

  const GameMnger* gm = GameMnger::find();
  const PlayerMove* pm = gm ? gm->PM.get() : nullptr;
  // Either gap costs only the power: the pod still flies and fires.
  if (!bullet)
    sayOnce(name(), "its SideWeapons template has no Bullet; its shots keep their own power");
  else if (!pm)
    sayOnce(name(), "no plane on the play's manager; its shots keep their own power");
  else
    bullet->power = pm->BulletPower * kPowerShare;

  startRoutine(&PlayerSideWapon::SideWeaponFire);
  startRoutine(&PlayerSideWapon::EMove);
  startRoutine(&PlayerSideWapon::DronXMoving);
}

void PlayerSideWapon::Move(glm::vec2 direction) {
  if (Rigidbody2D* b = ERigid.get()) b->setVelocity(direction * speed);
}

Routine PlayerSideWapon::SideWeaponFire() {
  for (;;) {
    // The wait comes first, so a new pod holds its first shot for ShotTime.
    co_await seconds(ShotTime);
    if (AudioSource* a = AS.get()) a->play();
    if (const Object* shot = SideWeapons.get()) instantiate(*shot, transform().position(), transform().rotation());
    co_await nextFrame();
  }
}

Routine PlayerSideWapon::EMove() {
  // A pod without a body ends this routine at once.
  while (ERigid) {
    Move(-glm::vec2(transform().up()));
    co_await nextFrame();
  }
}

Routine PlayerSideWapon::DronXMoving() {
  tw::moveLocalX(transform(), kFirstSlide, kFirstSlideTime).ease(Ease::Linear).relative();
  // The rest must outlast the 0.5 s slide, or two tweens would drive x together. The swing then
  // runs between 0.5 left and 0.5 right of the start.
  co_await seconds(kSwayAfter);
  tw::moveX(transform(), kSwing, kSwingTime).ease(Ease::InOutQuad).relative().loops(-1, Loop::Yoyo);
}

}  // namespace zv
