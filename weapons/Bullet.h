#pragma once
// Every shot of the game, the player's and the enemies': its straight flight and its
// damage value (the receiver reads `power`), and the small components that give a shot
// template something more: a timed slow-down, a bounce off enemies, the cancelling of
// enemy shots, an orbit, a spin, a pulse, and letting its particles and trail fade out
// after it has gone. `DestroyBullet` marks an area that erases enemy shots leaving it.
#include <string>

#include "engine/Object.h"
#include "engine/render/Renderers.h"

namespace zv {

class GameMnger;

class Bullet : public Behaviour {
  ZV_METHODS(Bullet, BulletScale, BulletSpeedCtr, BulletBounceCtr, BulletDownSpeed, DelEffect)
  float EOriginSpeed = 0;
  float speed = 10;
  float Lifetime = 5;  // never applied by the shot itself
  float power = 15;
  float Downspeed = 0.5f;
  float BulletSize = 0;
  bool Player = false;

  void onStart() override;
  // Grows the shot once per physics step, by BulletSize, then 0.001 less each step.
  Routine BulletScale();
  void BulletSpeedCtr();
  void BulletBounceCtr();
  Routine BulletDownSpeed();
  void DelEffect();

 private:
  // Velocity = the unit up axis (or nothing, for a degenerate turn) times speed.
  void aimAlongUp();
};

class Bullet_Bounce : public Behaviour {
  ZV_METHODS(Bullet_Bounce, ChangeLayer)
  std::string layerName;  // kept for the scene data; nothing reads it
  std::string BounceSprite;

  void onTriggerEnter(Collider2D& other) override;
  void onTriggerExit(Collider2D& other) override;
  void ChangeLayer();
};

class Bullet_DownSpeed : public Behaviour {
  ZV_CLASS(Bullet_DownSpeed)
  Ref<Bullet> bullet;
  float SpeedDownTime = 0.5f;

  void onStart() override;

 private:
  Routine slowDown();
};

class Bullet_HitBullet : public Behaviour {
  ZV_CLASS(Bullet_HitBullet)
  Ref<Object> BulletHitEff;

  void onTriggerEnter(Collider2D& other) override;
};

class Bullet_ParticleDestroy : public Behaviour {
  ZV_CLASS(Bullet_ParticleDestroy)
  Ref<Object> ParticleObj;

  void onDestroy() override;
};

class Bullet_Rotation : public Behaviour {
  ZV_CLASS(Bullet_Rotation)
  float f_AngleX = 0, f_AngleY = 0, f_AngleZ = 360;
  float f_RSpeed = 1;  // seconds per turn

  void onStart() override;
};

class Bullet_RotationAround : public Behaviour {
  ZV_METHODS(Bullet_RotationAround, destroybullet)
  // The in-game manager on "Canvas" (read through the manager seam until it is built).
  Ref<GameMnger> GM;
  float f_Rotation = 0;  // +1 counter-clockwise, -1 clockwise
  bool b_RotationR = false, b_RotationL = false;
  Ref<Object> obj_DestroyEff;
  // Kept for the scene data; nothing reads them.
  glm::vec3 Xspeed{0};
  float f_AngleX = 0, f_AngleY = 0, f_AngleZ = 360;
  float f_RSpeed = 1;

  void onStart() override;
  void destroybullet();

 private:
  Routine orbit();
};

class Bullet_Scale : public Behaviour {
  ZV_CLASS(Bullet_Scale)
  void onStart() override;
};

class Bullet_TrailRenderDestroy : public Behaviour {
  ZV_METHODS(Bullet_TrailRenderDestroy, Test)
  Ref<TrailRenderer> trail;

  void onDestroy() override;
  void Test();
};

class DestroyBullet : public Behaviour {
  ZV_CLASS(DestroyBullet)
  void onTriggerExit(Collider2D& other) override;
};

}  // namespace zv
