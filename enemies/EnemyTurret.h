#pragma once
// The gun of a weapon part: it aims at the plane by itself and fires its shot template
// from up to four muzzles in one of six modes. Boss scripts switch it by activating its
// object and retune canShot, Shot360, Guided, bullet, SemiAutoShotTime and BulletShotNum
// while it runs; SemiAuto, MuzzleFire and RotationShot count only at set-up.
#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class GameMnger;
class Bullet;
class MissileEnemy;

// The firing routine a set-up picks from its flags.
enum class TurretMode { None, AutoShotFire, RotateShot, AutoShot, SniperShot, Shot, AutoShot360 };
TurretMode turretMode(bool canShot, bool SemiAuto, bool MuzzleFire, bool RotationShot, bool Shot360);

// The two rings of a ring volley, in world z degrees; the second sits half-way between.
inline constexpr float kRingOne[8] = {45, 90, 135, 180, 225, 270, 315, 360};
inline constexpr float kRingTwo[8] = {22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f};

class EnemyTurret : public Behaviour {
  ZV_CLASS(EnemyTurret)
 public:
  Ref<GameMnger> GM;
  Ref<AudioSource> AS;
  Ref<Bullet> Ebullet;
  Ref<MissileEnemy> Emissile;
  float EBulletSpeed = 0;
  float EMissileSpeed = 0;
  bool Guided = false;
  bool canShot = false;
  bool Shot360 = false;
  bool RotationShot = false;
  int RotationShotNum = 0;
  int RotationShotStart = 0;
  bool MuzzleFire = false;
  Ref<Object> shotEff;
  bool SemiAuto = false;
  float SemiAutoShotTime = 2;
  int BulletNumber = 0;
  int BulletShotNum = 0;
  Ref<Object> PlayerObj;  // the object tagged "Player" it found
  Ref<Transform> Target;
  float RotationSpeed = 10;
  float ShotTime = 0;
  float shotDelay = 0;
  Ref<Object> bullet;
  Ref<Transform> shotPosition;
  Ref<Transform> shotPosition1;
  Ref<Transform> shotPosition2;
  Ref<Transform> shotPosition3;

  TurretMode mode = TurretMode::None;  // what the set-up started

  void onStart() override;

  void Shot(const Transform& origin);
  void SemiAutoShot(const Transform& origin) { Shot(origin); }
  void SemiAutoShot360(const Transform& origin);
  void SemiAutoShot360Two(const Transform& origin);
  void BulletCount();
  void RotateToTarget();

  Routine PlayerGuide();
  Routine Shot();
  Routine AutoShot();
  Routine AutoShotFire();
  Routine SniperShot();
  Routine RotateShot();
  Routine AutoShot360();

 private:
  void FireMuzzles(bool flash);
  void PlayShot();
  Routine Bursts(bool flash);
  void Ring(const Transform& origin, const float (&angles)[8]);
};

}  // namespace zv
