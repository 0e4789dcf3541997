/*
 * Gives support drones their own behaviour: changes to the play or the plane's ship at start-up, a
 * gun that follows the manager's gun switch, and a pet that destroys enemy shots. The pet walks a
 * list of tagged shots and zaps them one at a time. Its separate catch collider destroys a shot
 * that touches it, records the spot, and has the pet draw a beam there.
 */
#include "player/PlayerDron.h"

#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

namespace zv {

namespace {

void setShown(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}

// The objects tagged "Bullet" at this moment; the walk over them outlives some of them.
std::vector<Ref<Object>> taggedBullets() {
  std::vector<Ref<Object>> shots;
  for (Object* o : world().findAllWithTag("Bullet")) shots.emplace_back(o);
  return shots;
}

// An entry of such a list that is still there and is an enemy's shot.
Object* enemyShot(const Ref<Object>& r) {
  // The walks wait between entries, so each is tested again when its turn comes: the shot may be
  // gone by then, or the tag may belong to an object on another layer.
  Object* shot = r.get();
  return shot && !shot->isBeingDestroyed() && isEnemyShotLayer(shot->layer()) ? shot : nullptr;
}

void restart(const Ref<Object>& effect) {
  if (!effect) return;
  // Switched off first, because an effect that is still active would not start again from being
  // set active alone.
  effect->setActive(false);
  effect->setActive(true);
}

}  // namespace

bool isEnemyShotLayer(int layer) { return layer == kLayerBulletEnemy || layer == kLayerMissileEnemy; }

// ---------------------------------------------------------------------------- drone scripts

void PlayerDron_01::onStart() {
  GM = GameMnger::find();
  if (!GM) return;
  GM->SPLevel = 1;
  if (GM->PowUpSlider) GM->PowUpSlider->setValue(100);
  if (GM->PowUpSlider1) GM->PowUpSlider1->setValue(0);
  if (GM->SpText) GM->SpText->setText("Lv1");
  setShown(GM->SkillLaser, true);
}

void PlayerDron_02::onStart() {
  GM = GameMnger::find();
  callLater(&PlayerDron_02::ShotDelayCtr, 2);
}

void PlayerDron_02::ShotDelayCtr() {
  if (!GM || !GM->Playerobj) return;
  if (auto* ship = GM->Playerobj->getComponent<Spaceship>()) ship->SideshotDelay *= 0.1f;
}

void PlayerDron_04::onStart() {
  if (SideWeapons) bullet = SideWeapons->getComponent<Bullet>();
  GM = GameMnger::find();
  PlayerMove* plane = nullptr;
  if (GM && GM->Playerobj) {
    spaceship = GM->Playerobj->getComponent<Spaceship>();
    plane = GM->Playerobj->getComponent<PlayerMove>();
  }
  // Taken once, so later changes of the plane's shot period do not reach this gun: a delay of 0.2
  // gives 0.26 s between shots.
  if (spaceship) ShotTime = spaceship->shotDelay * 1.3f;
  // Its power is the plane's at the start of the play, whatever the medals do later.
  if (bullet && plane) bullet->power = plane->BulletPower * 0.15f;
  startRoutine(SideWeaponFire());
}

Routine PlayerDron_04::SideWeaponFire() {
  for (;;) {
    while (GM && GM->GunFire) {
      // The switch is not looked at again after this wait, so a shot already being waited for
      // still goes out when the gun is switched off meanwhile.
      co_await seconds(ShotTime);
      setShown(GunFireEff, true);
      if (SideWeapons) instantiate(*SideWeapons, transform().position(), transform().rotation());
      co_await nextFrame();
    }
    setShown(GunFireEff, false);
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------------------- pet

void PlayerPet_11::onStart() { startRoutine(zapAhead()); }

// Only draws; the caller waits and then switches the line off.
void PlayerPet_11::beam(glm::vec3 to) {
  if (!line) return;
  line->setEnabled(true);
  line->setPositionCount(2);
  line->setPosition(0, petPosition());
  line->setPosition(1, to);
}

glm::vec3 PlayerPet_11::petPosition() const {
  return PetOBJ ? PetOBJ->transform().position() : transform().position();
}

void PlayerPet_11::zap(Object& shot, bool muzzle) {
  if (muzzle) restart(FireEff);
  // Copied before the shot is destroyed, since the beam and the spark both need the spot.
  const glm::vec3 at = shot.transform().position();
  beam(at);
  if (LaserHit) instantiate(*LaserHit, at, transform().rotation());
  destroy(shot);
}

Routine PlayerPet_11::zapAhead() {
  for (;;) {
    // The list is taken once per walk, so shots fired meanwhile wait for the next one. Each zap
    // holds the walk for 1.2 s and a frame, so five shots take about 6 s.
    for (const Ref<Object>& r : taggedBullets()) {
      Object* shot = enemyShot(r);
      if (!shot || shot->transform().position().y <= petPosition().y) continue;
      zap(*shot, true);
      co_await seconds(0.2f);
      if (line) line->setEnabled(false);
      co_await seconds(1);
      co_await nextFrame();
    }
    // Also keeps the endless loop from spinning when no shot was found to wait on.
    co_await seconds(1);
    co_await nextFrame();
  }
}

void PlayerPet_11::LaserOn() { startRoutine(LaserFire1()); }

Routine PlayerPet_11::LaserFire1() {
  restart(FireEff);
  beam(PB ? PB->BulletPos : transform().position());
  co_await seconds(0.1f);
  if (line) line->setEnabled(false);
}

Routine PlayerPet_11::LaserFire22() {
  for (;;) {
    for (const Ref<Object>& r : taggedBullets()) {
      Object* shot = enemyShot(r);
      // The reach is a circle around the pet, measured when the entry's turn comes and not when
      // the list was taken.
      if (!shot || glm::distance(shot->transform().position(), petPosition()) > 2.5f) continue;
      zap(*shot, false);
      co_await seconds(0.1f);
      if (line) line->setEnabled(false);
      co_await seconds(1);
    }
    co_await seconds(0.2f);
    co_await nextFrame();
  }
}

void PlayerPet_11Bullet::onStart() {
  if (Pet11Obj) p11 = Pet11Obj->getComponent<PlayerPet_11>();
}

void PlayerPet_11Bullet::onTriggerEnter(Collider2D& other) {
  Object& shot = other.gameObject();
  if (!isEnemyShotLayer(shot.layer())) return;
  // A second shot reported in the same physics step finds the catch already resting.
  if (Coll && !Coll->enabled()) return;
  // Stored before the pet's routine is started below, because LaserFire1 aims at the BulletPos of
  // its PB.
  BulletPos = shot.transform().position();
  if (HitEff) instantiate(*HitEff, BulletPos, transform().rotation());
  destroy(shot);
  if (p11) p11->startRoutine(p11->LaserFire1());
  // One catch, then a rest of Delay seconds until ColliderOn; shots pass the collider in between.
  if (Coll) Coll->setEnabled(false);
  callLater(&PlayerPet_11Bullet::ColliderOn, Delay);
}

void PlayerPet_11Bullet::ColliderOn() {
  if (Coll) Coll->setEnabled(true);
}

}  // namespace zv
