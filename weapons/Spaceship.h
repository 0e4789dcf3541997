#pragma once
// The shot and explosion component of the player's plane and of every enemy, boss and boss
// part: its shot templates and periods, the volleys of the fire patterns, the bomb and
// boss-explosion sequences, and for enemies a straight move, a burst counter, the removal
// of all shots and the hit and death effects.
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "weapons/BombSequences.h"
#include "weapons/ShotPatterns.h"

namespace zv {

class Spaceship : public Behaviour {
  ZV_METHODS(Spaceship, Explosion, HitEffect, MHitEffect, BossExplosion, BulletCount, bulletdel, EmoveStart,
             EMove, Attack, EnemiesCheck, bossExplosion, BombExplosion, P3BombExplosion, P4BombExplosion,
             P5BombExplosion, P6BombExplosion, P7BombShot, P9BombShot, P11BombExplosion, P19BombShot,
             P25BombExplosion, P26BombExplosion)
  // Before Enemy (-100), whose start hook begins the straight move on the body found here.
  static constexpr int executionOrder = -150;

  // Every value is the scene's; the component itself sets none when it is made.
  Ref<Rigidbody2D> ERigid;
  float speed = 0;
  float shotDelay = 0;
  float SideshotDelay = 0;
  float PowUpDelay = 0;  // kept for the scene data; nothing reads it
  Ref<Object> PowUpBullet;
  Ref<Object> bullet;
  Ref<Object> bullet2;
  Ref<Object> bullet3;
  Ref<Object> SideWeapons;
  bool canShot = false;
  Ref<Object> explosion;
  Ref<Object> Big_explosion;
  Ref<Object> hiteffect;
  Ref<Object> Mhiteffect;
  int BulletNumber = 0;
  int BulletShotNum = 0;
  int EnemiesNem = 0;  // kept for the scene data; nothing reads it
  std::vector<Ref<Object>> EventObj;

  void onStart() override;

  // One copy of the effect at the object's own place and turn; it outlives the object.
  void Explosion();
  void HitEffect();
  void MHitEffect();

  // Starts the routine "bossExplosion" by that name.
  void BossExplosion();
  // 1, 2, ..., BulletShotNum, 1, 2, ...
  void BulletCount();
  // Every object tagged "Bullet", whoever fired it.
  void bulletdel();
  void Move(float x, float y);
  void EmoveStart();
  Routine EMove();
  void Attack();
  void EnemiesCheck();

  // Places one volley of the pattern from the origin (the plane's "ShotPosition").
  void FirePattern(ShotPattern pattern, const Transform& origin);
  // The same by the pattern's name; false (and an error in the log) when there is none.
  bool FirePattern(std::string_view pattern, const Transform& origin);

  // The bomb starters: each answers a new routine bound to this component, which the
  // caller starts on it (startRoutine(ss.P3BombExplosion())).
  Routine BombExplosion();
  Routine P3BombExplosion();
  Routine P4BombExplosion();
  Routine P5BombExplosion();
  Routine P6BombExplosion();
  Routine P7BombShot();
  Routine P9BombShot();
  Routine P11BombExplosion();
  Routine P19BombShot();
  Routine P25BombExplosion();
  Routine P26BombExplosion();
  Routine bossExplosion();

  // Plays any step table on this component.
  Routine PlaySequence(const BombSequenceDef& sequence);

 private:
  // A copy of the template, a root of the scene; a missing template is logged and skipped.
  Object* spawn(const Ref<Object>& tmpl, const char* field, glm::vec3 position, glm::quat rotation);
};

}  // namespace zv
