#pragma once
// The enemies' own projectiles: the missile that flies down its axis and may steer at
// the plane for a while, and the boss parts' charged beam.
#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class Rigidbody2D;
class LineRenderer;
class Bullet;
class MissileEnemy;

// What a shooter's set-up found on its shot template and the base speed it read.
struct ShotTemplateSpeed {
  Ref<Bullet>& bullet;
  float& bulletBase;
  Ref<MissileEnemy>& missile;
  float& missileBase;
};
// Writes the template's own speed from its base speed (a Bullet's at bulletFactor, else a
// MissileEnemy's at missileFactor), so repeated set-ups never compound; the template is
// shared, so every later copy flies at it.
void scaleShotTemplate(Object& shot, float bulletFactor, float missileFactor, ShotTemplateSpeed found);

// An enemy missile, on the layer "Missile(Enemy)" and tagged "Missile".
class MissileEnemy : public Behaviour {
  ZV_METHODS(MissileEnemy, MissileSpeedCtr, GuideFalse)
 public:
  Ref<Rigidbody2D> ERigid;
  Ref<Object> PlayerObj;
  Ref<Transform> Target;
  float EOriginSpeed = 0;  // the template's base speed
  float speed = 0;         // every frame it flies down its own axis at this speed
  bool Guided = false;
  float movespeed = 0.5f;  // kept for the scene data; nothing reads it
  float rotaionspeed = 5;
  float Downspeed = 0.5f;
  float GuideOffDistance = 3;

  // Steering always lasts at least this many frames.
  static constexpr int kMinGuideFrames = 6;
  static constexpr float kGuideFalseAfter = 0.2f;

  void onStart() override;
  void Move(float direction_x, float direction_y);
  void RotateToTarget();
  void GuideFalse() { Guided = false; }
  // Slows the missile down to EOriginSpeed x Downspeed, dropping the difficulty factor.
  void MissileSpeedCtr();

  Routine EMove();
  Routine GuideMoveing();
};

// The beam widths near the end of a shot: below each remaining time, a share of the
// full width.
struct LaserTaperStep {
  float upTo;  // remaining seconds, inclusive
  float share;
};
inline constexpr LaserTaperStep kLaserTaper[] = {{0.1f, 0.1f}, {0.2f, 0.2f}, {0.3f, 0.4f}, {0.4f, 0.6f}, {0.5f, 0.8f}};
// The share of the full width at a remaining time; 1 above the last step.
float laserTaper(float remaining);

// A boss part's charged beam: charge, beam down its own axis, fade, flicker, rest, and
// again while LaserON. Drones stop it; the plane behind one is spared.
class LaserScript_Enemy : public Behaviour {
  ZV_METHODS(LaserScript_Enemy, FireLaser, LaserCtrl)
 public:
  Ref<LineRenderer> line;
  Ref<AudioSource> AS;
  bool LaserON = false;
  float StartShotTime = 0;
  float LaserShootime = 0;
  float LaserShootimeReset = 0;
  float LaserDelayTimer = 0;
  Ref<Object> LaserCharge;
  int LaserPower = 0;
  Ref<Object> LaserHit;
  Ref<Object> LaserMuzzle;  // kept for the scene data; nothing reads it
  float LaserStartSize = 1;
  bool b_EndSize = false;   // kept for the scene data; nothing reads it

  static constexpr float kChargeTime = 3;
  static constexpr float kReach = 20;

  void onStart() override;
  Routine FireLaser();
  Routine LaserCtrl();

 private:
  void SetWidth(float w);
  void BeamFrame();
};

}  // namespace zv
