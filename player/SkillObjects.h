#pragma once
// The objects that the specials of planes 2 to 20 put into the play (a projectile, a
// shield, an escort, a slowing field, a zapper, a ring of saws) and plane 6's own bomb.
// Each is a component on a template of content/templates/SkillObjects.cpp, spawned by its
// plane's special (weapons/SpecialTables.h); none is told when the special ends: each
// reads the special's `LaserTime` when it starts and ends by itself. Objects that meet
// enemy shots tell them apart by the other collider's layer name.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/render/Renderers.h"

namespace zv {

class GameMnger;
class PlayerMove;
class Bullet;
class MissileEnemy;
class Collider2D;
class PolygonCollider2D;
class Rigidbody2D;
class LineRenderer;
class Transform;

// The special's duration as the plane's "ShotLaser" holds it; `fallback` without a plane.
float specialLaserTime(const GameMnger* gm, float fallback);

// Plane 2's special shot: flies straight up its own axis at 5 units a second.
class PLayer2_SkillMoving : public Behaviour {
  ZV_CLASS(PLayer2_SkillMoving)
  static constexpr float kSpeed = 5;

  void onStart() override;
  void onUpdate() override;

 private:
  Ref<Rigidbody2D> body_;
};

// One blast of plane 6's bomb: which template, where from the camera, the wait after it.
struct P6Blast {
  bool big;
  glm::vec3 offset;
  float waitAfter;  // below 0: the last blast
};
inline constexpr std::array<P6Blast, 12> kP6Blasts = {{
    {false, {-2, 1, 11}, 0.01f},
    {true, {-1, -4, 10}, 0.05f},
    {false, {2, 3, 8}, 0.2f},
    {false, {-1, -4, 10}, 0.05f},
    {true, {-2, 3, 10}, 0.1f},
    {false, {3, -7, 15}, 0.05f},
    {true, {2, 1, 11}, 0.05f},
    {true, {-2, 3, 10}, 0.02f},
    {true, {3, -7, 15}, 0.2f},
    {false, {-1, -4, 10}, 0.05f},
    {true, {-2, 3, 10}, 0.1f},
    {false, {2, 1, 11}, -1},
}};

// On plane 6 itself: its bomb is twelve blasts in front of the camera over 0.88 s.
class Player06Skill : public Behaviour {
  ZV_METHODS(Player06Skill, P6BombExplosion)
  Ref<PlayerMove> PM;
  Ref<Object> explosion;
  Ref<Object> Big_explosion;

  void onStart() override;
  // Started on the plane by its bomb; ends with the plane's object.
  Routine P6BombExplosion();
};

// Plane 7's special shot: a random whole speed from 3 to 19, a random short life, then a
// blast. It starts after the shot's own Bullet, so the speed drawn here is the one it flies.
class Player07Skill : public Behaviour {
  ZV_CLASS(Player07Skill)
  static constexpr int executionOrder = 10;
  static constexpr int kSpeedMin = 3, kSpeedEnd = 20;  // the end excluded
  static constexpr float kLifeMin = 0.3f, kLifeMax = 0.5f;
  static constexpr int kDepthMin = -5, kDepthEnd = 5;  // the end excluded

  float Bulletspeed = 0;
  float Lifetime = 0;
  Ref<Object> Explosion;

  void onStart() override;

 private:
  Routine lifeThenBlast();
};

// Plane 8's guardian: sways beside where it appeared for the special's time, takes enemy
// shots out (shaking at each), then climbs away.
class Player08Guardian : public Behaviour {
  ZV_METHODS(Player08Guardian, EndMove, HitColorOriginal, EndMove2)
  static constexpr float kSway = 0.3f, kSwayLeg = 1;
  static constexpr float kClimb = 15, kClimbTime = 3, kGoneAfterClimb = 4;

  Ref<GameMnger> GM;
  Ref<Renderer> RD;
  Texture Basetexture;
  std::string layerName;
  Ref<Object> hiteffect;
  Ref<PolygonCollider2D> Coll;
  bool _EndMove = false;
  float EndTime = 4;

  void onStart() override;
  void onTriggerEnter(Collider2D& other) override;
  void EndMove();
  void HitColorOriginal();
  void OnDamage(glm::vec3 hitPoint, float damage);
  void EndMove2();

 private:
  void hitFlash();
};

// Plane 12's escort: comes from the camera onto the plane and stays on it; leaves when no
// plane is to be found.
class Player12Skill : public Behaviour {
  ZV_METHODS(Player12Skill, Start, GameOVerMoving)
  static constexpr float kPull = 20;  // share of the remaining distance covered a second

  Ref<Object> PlayerObj;
  Ref<Object> FireEffect;
  Ref<Transform> player;
  float Speed = 0;

  void onStart() override;
  Routine Start();
  void GameOVerMoving();
};

// On plane 13's special shot: enemy shots it meets are taken out.
class Player13Skill : public Behaviour {
  ZV_CLASS(Player13Skill)
  Ref<Object> BulletDestroyEff;
  Ref<Object> MissileDestroyEff;

  void onTriggerEnter(Collider2D& other) override;
};

// Plane 16's field: enemy shots inside it fly slowly; at its end it shakes, shrinks and
// sweeps the shots near it away.
class Player16Skill : public Behaviour {
  ZV_METHODS(Player16Skill, EndEffect, BulletDelDelay, EndSkillEffect)
  static constexpr float kBulletSlow = 0.3f;
  static constexpr float kEndTime = 2, kSweepAfter = 1.5f, kSweepReach = 4, kGoneAfterEnd = 0.1f;

  std::string layerName;
  Ref<Bullet> Ebullet;
  Ref<MissileEnemy> Emissile;
  Ref<Object> SkillEffect;
  Ref<Object> EndEffectObj;
  Ref<Object> bulletHit;

  void onStart() override;
  void onTriggerEnter(Collider2D& other) override;
  void onTriggerExit(Collider2D& other) override;
  void EndEffect();
  void BulletDelDelay();
  void EndSkillEffect();
};

// Plane 18's zapper: for 7 s it zaps the enemy shots near it, one every tenth of a second.
class Player18Skill : public Behaviour {
  ZV_METHODS(Player18Skill, LaserFire, EndEffectColor, EndSkill)
  static constexpr float kReach = 2.5f, kZapTime = 0.1f, kPassRest = 0.2f;
  static constexpr float kRedAfter = 5, kLife = 7, kGoneAfterEnd = 0.1f;

  Ref<Object> ShotLaserObj;
  Ref<Object> EndEffectObj;
  Ref<Object> EndEffectRed;

  void onStart() override;
  Routine LaserFire();
  void EndEffectColor();
  void EndSkill();
};

// Plane 20's ring: shows the saws of the special's level.
class Player20Skill_ctrl : public Behaviour {
  ZV_CLASS(Player20Skill_ctrl)
  Ref<Object> Saw1, Saw2, Saw3_1, Saw3_2;

  void onStart() override;
};

// One saw: half the plane's bullet power on its blade, enemy shots it meets taken out, 8 s.
class Player20Skill : public Behaviour {
  ZV_METHODS(Player20Skill, EndEffect)
  static constexpr float kPowerShare = 0.5f, kLife = 8, kGoneAfterEnd = 0.1f;

  std::string layerName;
  Ref<Object> DestroyEff;
  Ref<Object> MissileDelEff;
  Ref<Object> EndEffectObj;

  void onStart() override;
  void onTriggerEnter(Collider2D& other) override;
  void EndEffect();
};

}  // namespace zv
