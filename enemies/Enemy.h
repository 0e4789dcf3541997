#pragma once
// An enemy's life, damage intake and rewards. Every enemy ship, boss and boss part
// carries one, beside its shot component `Spaceship`, on an object tagged "Enemy" that
// sits on the layer "Enemy".
//
// When it starts it takes its life, score value, coin count and fire rate from the
// in-game manager's difficulty factors (once: a later change reaches only enemies that
// start later), begins its scripted movement and its fire. Hits arrive by trigger
// contact, told apart by the other collider's layer name, by the beams' OnDamage and by
// the bomb's BombCtrl; the death pays the score with the combo fixed at the start,
// drops coins and maybe an item, counts the stage's enemies down and, for a boss, runs
// the slow-motion finale that ends the stage.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/render/Color.h"
#include "engine/render/Renderers.h"

namespace zv {

class Spaceship;
class Bullet;
class MissileEnemy;
class GameMnger;
class PlayerMove;
class Slider;
class Text;
class Rigidbody2D;
class PolygonCollider2D;
class Collider2D;

// What a contact from one player-shot layer does to an enemy.
enum class HitPower : uint8_t { BulletPower, MissilePower };
enum class HitReaction : uint8_t {
  BulletHit,  // the shot component's hit effect, at most one per 0.1 s
  PassHit,    // the piercing-hit effect at every hit
  MissileHit, // the missile-hit effect at every hit
};
struct LayerHit {
  std::string_view layer;
  HitPower power;
  bool spentOnShield;  // a shielded enemy still uses the shot up
  bool destroysShot;   // the shot is gone after a damaging hit
  bool gauge;          // one step of the special-attack gauge per hit
  HitReaction reaction;
};
inline constexpr LayerHit kLayerHits[] = {
    {"Bullet(Player)", HitPower::BulletPower, false, true, true, HitReaction::BulletHit},
    {"PassBullet(Player)", HitPower::BulletPower, false, false, true, HitReaction::PassHit},
    {"Missile(Player)", HitPower::MissilePower, true, true, false, HitReaction::MissileHit},
    {"Bullet(Dron)", HitPower::BulletPower, false, true, false, HitReaction::BulletHit},
};
// The rule of a layer; null for layers that do no harm.
const LayerHit* layerHit(std::string_view layer);

// The item templates of the manager: the coin item (counted and capped per stage play),
// the medal (the fallback and the drones' perk), and three more.
inline constexpr int kItemCount = 5;
inline constexpr int kCoinItem = 0;
inline constexpr int kMedalItem = 1;
inline constexpr int kCoinItemCap = 5;
inline constexpr int kCoinTemplates = 3;

class Enemy : public Behaviour {
  ZV_METHODS(Enemy, HitColorOriginal, hitingOff, BaseTime, StageBGM, ClearEnemiesDEL, EnemiesHPCtrl,
             EnemiesHPOff, HitColor, LaserHitColor, BossCoinDrop, BossCoinDrop2, BossCoinDrop3, EMove)
  // Enemies start after their group and their shot component, before the boss scripts.
  static constexpr int executionOrder = -100;

  Texture texture;            // the normal main texture, put back after a flash
  Ref<PlayerMove> PM;
  Ref<Spaceship> spaceship;   // the shot component of the same object
  Ref<GameMnger> GM;
  Ref<Bullet> Ebullet;        // the bullet of its shot template, when the template has one
  Ref<MissileEnemy> Emissile; // or the missile, when it is one
  Ref<Renderer> RD;
  Ref<AudioSource> AS;
  Ref<Transform> shotPosition;
  bool SemiAuto = false;      // bursts instead of single volleys
  bool Boss = false;
  bool Shield = true;         // takes no damage; the entry zone clears it
  bool HitColorOn = false;
  bool Guided = false;        // kept for the scene data; nothing reads it
  bool OneGuided = false;     // turns toward its target once, at the start
  Ref<Transform> Target;
  Ref<Object> Playerobj;      // what it aims at: the manager's Playerobj_Target
  Ref<Slider> EnemyHPSlider;
  Ref<Object> EnemyHP;        // its life bar; may sit outside its own tree
  float BombPower = 0;        // the damage of the next bomb hit, written by the bomb
  Ref<Rigidbody2D> ERigid;
  Ref<Object> Mhiteffect;
  Ref<Object> Passhiteffect;
  Ref<PolygonCollider2D> WeaponCol;  // a boss's own collider, switched off when it dies
  Color color{};              // put back after a beam's red flash
  float ShotTime = 0;         // before the first shot
  float SemiAutoShotTime = 2; // the pause after a burst
  float AddHp = 0;            // its life as a multiple of the play's life base
  float hp = 100;
  float HpPoint = 500;
  float EBulletSpeed = 0;     // the base speeds of its shot template
  float EMissileSpeed = 0;
  bool RotationOn = false;
  bool Rotation2On = false;
  bool RotationPing = false;
  float RSpeed = 0;
  float RAngle = 0;           // full turns
  float RDelay = 0;
  glm::vec3 RotateSpeed{0};   // kept for the scene data; nothing reads it
  bool XLoofmove = false;
  float XLoofSpeed = 0;
  float XLoofMeter = 0;
  float XLoofDelayTime = 0;
  bool Xmove = false;
  float XSpeed = 0;
  float XMeter = 0;
  float XDelayTime = 0;
  bool Ymove = false;
  bool YBounce = false;
  float YSpeed = 0;
  float YMeter = 0;           // the world y it moves to
  float YDelayTime = 0;
  Ref<Object> Score_Canvas;
  int ScoreNember = 50;
  int ComboScor = 0;          // what it pays when it dies
  Ref<Text> ScoreText;
  bool ItemDropcheck = false;
  int RandomItem = 0;         // the item the last drop drew
  Ref<Object> GMcoin;         // kept for the scene data; nothing reads it
  std::vector<Ref<Object>> coin;
  int CoinNumber = 0;
  int CoinNumber2 = 0;
  int CoinNumber3 = 0;
  int AddCoins = 0;           // kept for the scene data; nothing reads it
  Ref<Transform> shotPosition1;
  Ref<Transform> shotPosition2;
  Ref<Transform> shotPosition3;
  int shotNum = 0;            // extra muzzles, 0 to 3
  int DifficultNum = 0;       // kept for the scene data; nothing reads it
  std::string layerName;      // of the last contact
  float bulletPower = 0;
  float missilePower = 0;
  Ref<Object> hiteffect;
  Ref<Object> bullet;
  bool Hiting = false;        // the bullet-hit effect is resting
  bool Edestroyed = false;    // its death has been handled

  void onStart() override;
  void onTriggerEnter(Collider2D& other) override;
  void onDestroy() override;

  // ---- fire
  // Starts the firing routine that suits its muzzles and mode; one more each call.
  void ShotCtr();
  Routine Shot();
  Routine Shot2();
  Routine Shot3();
  Routine Shot4();
  Routine SemiAutoShot();
  Routine SemiAutoShot2();
  Routine SemiAutoShot3();
  Routine SemiAutoShot4();
  // One copy of the shot template at the muzzle, with the muzzle's turn.
  void Shot(const Transform& origin);
  void SemiAutoShot(const Transform& origin) { Shot(origin); }

  // ---- aim and movement helpers
  void OneRotateToTarget();
  void RotateToTarget() { OneRotateToTarget(); }
  void xloofmove();
  void xmove();
  void ymove();
  Routine EMove();

  // ---- damage
  // Continuous damage (a rate per second), once per damaging tick of a beam.
  void OnDamage(glm::vec3 hitPoint, float damage);
  // Applies BombPower as one hit.
  void BombCtrl();
  void HitColorChange();
  void HitColorOriginal();
  void PassHitEffect();
  void EMHitEffect();
  void hitingOff();
  Routine HitColor();
  Routine LaserHitColor();
  void EnemiesHPCtrl();
  void EnemiesHPOff();

  // ---- death and rewards
  // Kills a non-boss enemy without a hit (the chained segments).
  void EnemyDestroyEvent();
  // The boss's death takes every other enemy of the field with it (a delayed call).
  void ClearEnemiesDEL();
  void ClearEnemyDestroy();
  void Score();
  void ScoreTextDrop();
  void CoinDrop();
  void CoinDrop2();
  Routine BossCoinDrop();
  Routine BossCoinDrop2();
  Routine BossCoinDrop3();
  void RandomItemDrop();
  void RandomItemDrop_Infi();
  void HPItemDrop();
  void PowItemDrop();
  void BaseTime();
  void StageBGM();

 private:
  enum class DeathPath : uint8_t { Trigger, Laser, Bomb };
  // An ordinary enemy's death: explosion, coins, maybe an item, the count, the score.
  void OrdinaryDeath(bool dropItem, bool requestBoss);
  // The boss's finale, once.
  void BossDeath(DeathPath path);
  // Life at 0 by a shot, a beam or the bomb: the death that suits the enemy, once.
  void Die(DeathPath path);
  // The firing loop behind the eight routines: single volleys or bursts from the first
  // `muzzles` muzzles of the row.
  Routine Volleys(int muzzles, bool burst);
  void FireVolley(int muzzles);
  void Drop(const Ref<Object>& tmpl, glm::vec3 at, glm::quat rotation);
  void DropItem(int index);
  // `count` copies of coin template `index`, `gap` seconds apart, scattered or not.
  Routine CoinShower(int index, int count, float gap, bool scatter);
  // The pick of one random item; its index.
  int NormalPick();
  void DronePerkDrop(bool endless);
  const Ref<Object>* coinTemplate(int index, const char* what) const;
};

}  // namespace zv
