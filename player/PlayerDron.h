#pragma once
// The support drones beside the plane, the pet that zaps enemy shots, and the scripts
// some drone templates carry. Which template carries which script is scene data; the
// perks the plane and the manager apply by drone index are in DronPerks.h.
#include <glm/glm.hpp>

#include "engine/Object.h"

namespace zv {

class GameMnger;
class Spaceship;
class Bullet;
class LineRenderer;
class Collider2D;
class Rigidbody2D;
class PlayerPet_11Bullet;

// Drone 0: the play starts at special level 1.
class PlayerDron_01 : public Behaviour {
  ZV_CLASS(PlayerDron_01)
  Ref<GameMnger> GM;
  void onStart() override;
};

// Cuts the plane's side-weapon delay to a tenth two seconds into the play. No drone
// template carries it: the side-weapon perk of drone 1 is the plane's own x 0.9.
class PlayerDron_02 : public Behaviour {
  ZV_METHODS(PlayerDron_02, ShotDelayCtr)
  Ref<GameMnger> GM;
  void onStart() override;
  void ShotDelayCtr();
};

// A drone script with nothing to do.
class PlayerDron_03 : public Behaviour {
  ZV_CLASS(PlayerDron_03)
};

// A drone with a gun of its own, firing with the plane's gun.
class PlayerDron_04 : public Behaviour {
  ZV_METHODS(PlayerDron_04, SideWeaponFire)
  Ref<GameMnger> GM;
  Ref<Spaceship> spaceship;  // the plane's
  Ref<Bullet> bullet;        // the shot of SideWeapons
  Ref<Object> SideWeapons;
  float ShotTime = 0;
  Ref<Object> GunFireEff;
  // Kept for the scene data; nothing reads them.
  Ref<Rigidbody2D> ERigid;
  float speed = 0;

  void onStart() override;
  Routine SideWeaponFire();
};

// The pet: zaps one enemy shot ahead of it at a time.
class PlayerPet_11 : public Behaviour {
  ZV_METHODS(PlayerPet_11, LaserOn, LaserFire1, LaserFire22)
  Ref<GameMnger> GM;
  Ref<PlayerPet_11Bullet> PB;
  Ref<LineRenderer> line;
  Ref<Object> LaserHit;
  Ref<Object> FireEff;
  Ref<Object> PetOBJ;
  // Kept for the scene data; nothing reads them.
  Ref<Object> PetBullet;
  Ref<Object> TempBullet;

  void onStart() override;
  void LaserOn();
  Routine LaserFire1();
  Routine LaserFire22();

 private:
  Routine zapAhead();
  glm::vec3 petPosition() const;
  void zap(Object& shot, bool muzzle);
  void beam(glm::vec3 to);
};

// The pet's catch collider: an enemy shot that flies into it is caught and zapped.
class PlayerPet_11Bullet : public Behaviour {
  ZV_METHODS(PlayerPet_11Bullet, ColliderOn)
  Ref<PlayerPet_11> p11;
  Ref<Object> Pet11Obj;
  Ref<Object> HitEff;
  glm::vec3 BulletPos{0};
  Ref<Collider2D> Coll;
  float Delay = 1;  // seconds the collider rests after a catch

  void onStart() override;
  void onTriggerEnter(Collider2D& other) override;
  void ColliderOn();
};

// True for the layers of the enemies' shots.
bool isEnemyShotLayer(int layer);

}  // namespace zv
