#pragma once
// The pieces boss templates are built from, shared by every stage's boss file: turrets
// by their scene data, parts with a life of their own, escorts held ready, and the table
// that finds a boss's builder by its template path.
#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/Scene.h"

namespace zv {
class Enemy;
class LineRenderer;
}

namespace zv::content {

inline constexpr int kPartOrder = 7;

// A turret's scene data; the muzzles sit side by side under it.
struct TurretDef {
  float x, y, rotation;
  bool Guided, canShot, Shot360, SemiAuto, MuzzleFire, RotationShot;
  int RotationShotStart, RotationShotNum;
  float ShotTime, shotDelay, SemiAutoShotTime;
  int BulletShotNum;
  const char* bullet;
  int muzzles;
};

Object& buildTurret(ObjectBuilder& parent, const std::string& name, const TurretDef& d, bool active = true);

// A part with a life of its own beside the body: its Enemy, its gun, its look; the caller
// gives it a collider.
Enemy& buildPart(ObjectBuilder& p, const char* sprite, float AddHp, int ScoreNember);

// A weapon part with its own life and a turret of its own, hit through its box.
Object& buildGunPart(ObjectBuilder& parent, const std::string& name, glm::vec2 at, const char* sprite, glm::vec2 box,
                     float AddHp, const TurretDef& gun);

// A missile pod with its own life: its own gun fires the enemy missiles in pairs.
Object& buildMissilePod(ObjectBuilder& parent, const std::string& name, glm::vec2 at, float AddHp);

// A laser part with its own life: its beam points down the screen from under it, charged
// and fired again and again while it is on.
struct LaserPart {
  Object& part;
  LineRenderer& line;
};
LaserPart buildLaserPart(ObjectBuilder& parent, const std::string& name, glm::vec2 at, float AddHp, int ScoreNember);
// A laser weapon without a life of its own: the same beam, fired while the weapon is on.
Object& buildLaserWeapon(ObjectBuilder& parent, const std::string& name, glm::vec2 at, bool active = true);

// Escorts held ready, inactive, in a row above the boss: swaying shooters.
void buildEscorts(ObjectBuilder& boss, Ref<Object>* const* slots, int n);

// A boss template by its path.
struct BossDef {
  const char* path;
  void (*build)(ObjectBuilder&);
};
std::span<const BossDef> stageOneBosses();
std::span<const BossDef> stageTwoBosses();
std::span<const BossDef> stageThreeBosses();
std::span<const BossDef> stageFourBosses();
std::span<const BossDef> stageFiveBosses();
std::span<const BossDef> stageSixBosses();
std::span<const BossDef> stageSevenBosses();
std::span<const BossDef> stageEightBosses();
std::span<const BossDef> stageNineBosses();
std::span<const BossDef> stageTenBosses();
std::span<const BossDef> stageElevenBosses();
std::span<const BossDef> stageTwelveBosses();
std::span<const BossDef> stageThirteenBosses();
// Builds the boss of that path from any stage's table; false for an unknown one.
bool buildBoss(ObjectBuilder& root, std::string_view path);

}  // namespace zv::content
