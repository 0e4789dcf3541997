#pragma once
// An enemy's life, damage intake and rewards. Every enemy ship, boss and boss part
// carries one, beside its shot component `Spaceship`, on an object tagged "Enemy" that
// sits on the layer "Enemy".
//
// What stands here is what the play scene's manager, its zones and the player's weapons
// lean on: the fields they read and write, what the enemy takes from the manager when it
// starts (life, score value, the fire and shot-speed scaling, the straight move),
// continuous damage, the bomb hit and the death bookkeeping. Firing routines, movement
// tweens, contact damage, explosions and drops come with the enemy's own work.
#include <glm/glm.hpp>

#include "engine/Object.h"

namespace zv {

class Spaceship;
class Bullet;
class GameMnger;
class PlayerMove;

class Enemy : public Behaviour {
  ZV_METHODS(Enemy, ClearEnemiesDEL)
  // Enemies start after their group and their shot component, before the boss scripts.
  static constexpr int executionOrder = -100;

  Ref<PlayerMove> PM;
  Ref<Spaceship> spaceship;  // the shot component of the same object
  Ref<GameMnger> GM;
  Ref<Bullet> Ebullet;       // the bullet of its shot template, when the template has one
  bool Boss = false;
  bool Shield = true;        // takes no damage; the entry zone clears it
  bool HitColorOn = false;
  Ref<Object> Playerobj;     // what it aims at: the manager's Playerobj_Target
  Ref<Object> EnemyHP;       // its life bar; may sit outside its own tree
  float BombPower = 0;       // the damage of the next bomb hit, written by the bomb
  float SemiAutoShotTime = 2;
  float hp = 100;
  float HpPoint = 500;
  float AddHp = 0;            // its life as a multiple of the play's life base
  int ScoreNember = 50;
  int ComboScor = 0;         // what it pays when it dies
  bool Edestroyed = false;   // its death has been handled
  Ref<Object> hiteffect;     // the shot component's hit spark
  Ref<Object> bullet;        // the shot component's shot template
  float EBulletSpeed = 0, EMissileSpeed = 0;  // the shot template's base speed

  // Continuous damage (a rate per second), once per damaging tick of a beam.
  void OnDamage(glm::vec3 hitPoint, float damage);
  // Applies BombPower as one hit.
  void BombCtrl();
  // The death of an ordinary enemy killed by the player: counted once, then removed.
  void EnemyDestroyEvent();
  // Pays its score into the manager.
  void Score();
  // The boss's death takes every other enemy of the field with it (a delayed call).
  void ClearEnemiesDEL();

  void onStart() override;

  void onDestroy() override;

 private:
  // Death by any path, once.
  void Die();
};

}  // namespace zv
