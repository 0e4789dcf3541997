#pragma once
// The side-weapon pod: launched beside the plane by the pod planes' side routines, it
// drifts along its own axis, sways sideways and fires its own small shot every ShotTime
// until something destroys it (the play field's zones, once it leaves the field).
//
// Its values are its template's; the one thing it takes from the play is the shots'
// power: the plane's BulletPower x 0.12, written on the shot template when each pod
// starts, so every pod's shots carry the power of the latest pod's start.
#include <string>

#include "engine/Object.h"

namespace zv {

class AudioSource;
class Bullet;
class Rigidbody2D;

class PlayerSideWapon : public Behaviour {
  ZV_METHODS(PlayerSideWapon, SideWeaponFire, EMove, DronXMoving)
  Ref<AudioSource> AS;
  Ref<Bullet> bullet;  // of SideWeapons
  Ref<Rigidbody2D> ERigid;
  Ref<Object> SideWeapons;
  float ShotTime = 0;  // seconds of game time between two shots (and a frame)
  float speed = 0;     // the drift: velocity -(up) x speed, so a negative one moves ahead
  std::string layerName;  // kept for the scene data; nothing reads it

  static constexpr float kPowerShare = 0.12f;
  // The sway: first this far left over its time, a rest, then a full swing right and back.
  static constexpr float kFirstSlide = -0.5f, kFirstSlideTime = 0.5f, kSwayAfter = 1.0f;
  static constexpr float kSwing = 1.0f, kSwingTime = 1.0f;

  void onStart() override;
  void Move(glm::vec2 direction);
  Routine SideWeaponFire();
  Routine EMove();
  Routine DronXMoving();
};

}  // namespace zv
