#pragma once
// The drones the specials of planes 15, 21 and 22 call up for a few seconds: the hunting
// drone that chases enemies inside the field and fires, the turret drone that stays where
// it appeared and fires fast, and the decoy that takes the enemies' aim off the plane. Each
// reads the special's `LaserTime` when it starts; the turret drone and the decoy hold the
// special gauge (`b_DuringSkill`, `SpNum`) while they are up. None is a child of the plane.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"

namespace zv {

class GameMnger;
class Bullet;
class Rigidbody2D;
class Transform;
class Collider2D;
class PolygonCollider2D;
class Slider;
class Text;

// What the guns of a level show and where they fire from. A muzzle of -1 is the drone itself.
struct DronGunLevel {
  int endTime;  // the special's duration that picks this level
  std::array<bool, 3> shown;
  std::array<int, 3> muzzles;
  int shots;
};
// The hunting drone: level 1 its own gun, level 2 the two side guns, level 3 all three.
inline constexpr std::array<DronGunLevel, 3> kDron15Guns = {{
    {8, {true, false, false}, {-1, 0, 0}, 1},
    {10, {false, true, true}, {1, 2, 0}, 2},
    {12, {true, true, true}, {-1, 1, 2}, 3},
}};
// The turret drone: one muzzle per gun, muzzle i turned as gun i.
inline constexpr std::array<DronGunLevel, 3> kDron21Guns = {{
    {8, {true, false, false}, {0, 0, 0}, 1},
    {10, {false, true, true}, {1, 2, 0}, 2},
    {12, {true, true, true}, {0, 1, 2}, 3},
}};
// The level of a duration; any other duration fires as level 1.
constexpr int dronGunLevel(float endTime) {
  for (int i = 0; i < 3; ++i)
    if (endTime == static_cast<float>(kDron15Guns[static_cast<size_t>(i)].endTime)) return i + 1;
  return 1;
}

// Plane 15's drone: flies to a random enemy inside the field, sways, fires; 10 s.
class PlayerDron_15 : public Behaviour {
  ZV_METHODS(PlayerDron_15, SideWeaponFire, SideWeaponFire2, SideWeaponFire3, FindEnemies, DronXMoving, EndMove)
  static constexpr float kPowerShare = 0.12f;
  static constexpr float kLife = 10, kGoneAfterEnd = 0.1f;
  // The open box an enemy must be inside to be chased.
  static constexpr float kBoxX = 5, kBoxY = 7.5f;
  static constexpr float kBelowEnemyY = -1.5f, kNearerCamera = -0.5f;
  static constexpr float kChasePull = 5;  // share of the remaining distance a second
  static constexpr float kSearchRest = 0.2f;

  Ref<GameMnger> GM;
  Ref<AudioSource> AS;
  Ref<Bullet> bullet;
  Ref<Rigidbody2D> ERigid;
  Ref<Object> SideWeapons;
  std::vector<Ref<Object>> EnemiesOBJ;
  Ref<Object> EnemyOBJ;
  Ref<Transform> Target;
  float ShotTime = 0.2f;
  float speed = 0;  // kept for the scene data; nothing reads it
  std::string layerName;
  Ref<Object> EndEffect;
  float EndTime = 4;
  std::array<Ref<Object>, 3> DronLevel;

  void onStart() override;
  Routine SideWeaponFire();
  Routine SideWeaponFire2();
  Routine SideWeaponFire3();
  Routine FindEnemies();
  Routine DronXMoving();
  void EndMove();

 private:
  Routine guns(int level);
};

// Plane 21's drone: stays where it appeared and fires at a tenth of the plane's gun period;
// 10 s, with the special gauge held.
class PlayerDron_21 : public Behaviour {
  ZV_METHODS(PlayerDron_21, SideWeaponFire, SideWeaponFire2, SideWeaponFire3, EndMove)
  static constexpr float kPowerShare = 0.1f, kPeriodShare = 0.1f;
  static constexpr float kLife = 10, kGoneAfterEnd = 0.1f;

  Ref<GameMnger> GM;
  Ref<AudioSource> AS;
  Ref<Bullet> bullet;
  Ref<Rigidbody2D> ERigid;
  Ref<Object> SideWeapons;
  std::vector<Ref<Object>> EnemiesOBJ;
  std::array<Ref<Object>, 3> EnemiesShotPos;
  std::array<Ref<Object>, 3> EnemiesEffect;
  Ref<Object> EnemyOBJ;
  Ref<Transform> Target;
  float ShotTime = 0;
  float speed = 0;
  std::string layerName;
  Ref<Object> EndEffect;
  float EndTime = 8;
  std::array<Ref<Object>, 3> DronLevel;
  Ref<Text> LuckyTxt;  // kept for the scene data; nothing reads it

  void onStart() override;
  Routine SideWeaponFire();
  Routine SideWeaponFire2();
  Routine SideWeaponFire3();
  void EndMove();

 private:
  Routine guns(int level);
};

// Plane 22's decoy: the enemies aim at it instead of the plane for the special's time;
// shots that hit it fly on.
class PlayerDron_22 : public Behaviour {
  ZV_METHODS(PlayerDron_22, EndMove, HitColorOriginal, SkillTimer, EndMove2, FindPlayerObj)
  Ref<GameMnger> GM;
  Ref<Renderer> RD;
  Texture Basetexture;
  std::string layerName;
  Ref<Object> hiteffect;
  Ref<PolygonCollider2D> Coll;
  bool _EndMove = false;
  Ref<Object> EndEffect;
  Ref<Slider> TimerSlider;
  float EndTime = 4;

  void onStart() override;
  void onTriggerEnter(Collider2D& other) override;
  void EndMove();
  void HitColorOriginal();
  Routine SkillTimer();
  void OnDamage(glm::vec3 hitPoint, float damage);
  void EndMove2();
  void FindPlayerObj();

 private:
  void hitFlash();
};

// A skill drone holds the special gauge: no gauge from hits until it lets go, and a
// recompute of the plane's powers then gives the gauge gain back.
void holdSpecialGauge(GameMnger& gm);
void releaseSpecialGauge(GameMnger& gm);

}  // namespace zv
