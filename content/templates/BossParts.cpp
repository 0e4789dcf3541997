// The pieces every stage's boss templates are built from, and the look-up of a boss
// template's builder across the stages.
#include "content/BossParts.h"

#include <string>

#include "enemies/Enemy.h"
#include "enemies/EnemyShots.h"
#include "enemies/EnemyTurret.h"
#include "content/EnemyKinds.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderers.h"
#include "weapons/Spaceship.h"

namespace zv::content {

// Hangs a gun under `parent` and copies the firing settings from `d` into its EnemyTurret, so one
// definition can serve several turrets. With `active` false the whole gun, muzzles and flash
// included, stays off until its object is switched on through the returned reference.
Object& buildTurret(ObjectBuilder& parent, const std::string& name, const TurretDef& d, bool active) {
  auto o = parent.child(name).at(d.x, d.y).rotation(d.rotation).active(active);
  o.add<SpriteRenderer>({.sprite = "boss_turret", .sortingOrder = kPartOrder});
  o.add<AudioSource>({.clip = {"sfx_enemy_shot", 0.1f}, .volume = 0.3f, .playOnAwake = false});
  static constexpr const char* kMuzzles[] = {"ShotPosition", "ShotPosition1", "ShotPosition2", "ShotPosition3"};
  // Muzzles sit 0.3 apart, centred on the turret: two give x = -0.15 and 0.15, three give -0.3, 0
  // and 0.3. The list of names limits them to four, and a count of 0 makes none.
  for (int i = 0; i < d.muzzles && i < 4; ++i)
    o.child(kMuzzles[i]).at(0.3f * static_cast<float>(i) - 0.3f * static_cast<float>(d.muzzles - 1) / 2, 0.4f);
  auto& t = o.add<EnemyTurret>();
  t.Guided = d.Guided;
  t.canShot = d.canShot;
  t.Shot360 = d.Shot360;
  t.SemiAuto = d.SemiAuto;
  t.MuzzleFire = d.MuzzleFire;
  t.RotationShot = d.RotationShot;
  t.RotationShotStart = d.RotationShotStart;
  t.RotationShotNum = d.RotationShotNum;
  t.ShotTime = d.ShotTime;
  t.shotDelay = d.shotDelay;
  t.SemiAutoShotTime = d.SemiAutoShotTime;
  t.BulletShotNum = d.BulletShotNum;
  t.bullet = Resources::load(d.bullet);
  // The flash exists only for turrets that ask for it, and shotEff is left untouched for the
  // others. It starts hidden, a little ahead of the muzzles and one sorting step above the gun.
  if (d.MuzzleFire) {
    auto flash = o.child("MuzzleFlash").at(0, 0.5f).active(false);
    flash.add<SpriteRenderer>({.sprite = "muzzle_flash", .sortingOrder = kPartOrder + 1});
    t.shotEff = &flash.object();
  }
  return o.object();
}

// `slots` must hold `n` valid pointers to reference fields, normally the boss's own; each receives
// one escort. They stand in a row from x = -3 in steps of 1.5, so five reach from -3 to 3, and
// they stay inactive until released through those fields.
void buildEscorts(ObjectBuilder& boss, Ref<Object>* const* slots, int n) {
  for (int i = 0; i < n; ++i) {
    auto e = boss.child("Escort" + std::to_string(i + 1)).at(-3 + 1.5f * static_cast<float>(i), 1.5f).active(false);
    buildEnemy(e, enemyKind("Prefab/Enemy/Swayer"));
    *slots[i] = &e.object();
  }
}

// Turns an existing object into a part that can be shot, with its own Spaceship and Enemy. It adds
// no collider and no ShotPosition, because their shape and place differ, so the caller supplies
// them.
Enemy& buildPart(ObjectBuilder& p, const char* sprite, float AddHp, int ScoreNember) {
  p.tag("Enemy").layer(kLayerEnemy);
  p.add<SpriteRenderer>({.sprite = sprite, .sortingOrder = kPartOrder});
  // Kinematic, so gravity and collisions don't push the part away from the place its boss gives
  // it.
  p.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  p.add<AudioSource>({.clip = {"sfx_enemy_shot", 0.1f}, .volume = 0.3f, .playOnAwake = false});
  auto& ss = p.add<Spaceship>();
  ss.explosion = Resources::load("Prefab/Effect/BigExplosion");
  ss.hiteffect = Resources::load("Prefab/Effect/HitEffect");
  ss.Mhiteffect = Resources::load("Prefab/Effect/MHitEffect");
  auto& e = p.add<Enemy>();
  e.AddHp = AddHp;
  e.ScoreNember = ScoreNember;
  e.CoinNumber = 3;
  e.HitColorOn = true;
  e.texture = {"default"};
  return e;
}

// The part carries the hit points, while a turret child named Gun does the shooting with the
// settings in `gun`. The part's own ShotPosition lies on the lower edge of its box: a box 1.2 high
// puts it at y = -0.6.
Object& buildGunPart(ObjectBuilder& parent, const std::string& name, glm::vec2 at, const char* sprite, glm::vec2 box,
                     float AddHp, const TurretDef& gun) {
  auto p = parent.child(name).at(at.x, at.y);
  p.add<BoxCollider2D>({.size = box, .isTrigger = true});
  buildPart(p, sprite, AddHp, 900);
  p.child("ShotPosition").at(0, -box.y / 2).rotation(180);
  buildTurret(p, "Gun", gun);
  return p.object();
}

// Unlike the gun part it has no turret: it fires through its own components, with the salvo timing
// on Enemy and the shot delay, count and missile on Spaceship.
Object& buildMissilePod(ObjectBuilder& parent, const std::string& name, glm::vec2 at, float AddHp) {
  auto p = parent.child(name).at(at.x, at.y);
  p.add<BoxCollider2D>({.size = {1.1f, 1.3f}, .isTrigger = true});
  Enemy& e = buildPart(p, "boss_3_5_pod", AddHp, 900);
  e.SemiAuto = true;
  e.ShotTime = 2;
  e.SemiAutoShotTime = 2.5f;
  // buildPart has to run first, as it adds the Spaceship that is fetched here.
  auto& gun = *p.object().getComponent<Spaceship>();
  gun.canShot = true;
  gun.shotDelay = 0.3f;
  gun.BulletShotNum = 2;
  gun.bullet = Resources::load("Prefab/Missile/EnemyMissile");
  p.child("ShotPosition").at(-0.3f, -0.6f).rotation(0);
  p.child("ShotPosition1").at(0.3f, -0.6f).rotation(0);
  return p.object();
}

namespace {
// The beam under a laser part or weapon: it points down the screen, charged and fired
// again and again while it is on.
LineRenderer& buildBeam(ObjectBuilder& holder, glm::vec2 at) {
  auto beam = holder.child("TargetLaser").at(at.x, at.y);
  auto& line = beam.add<LineRenderer>(
      {.startWidth = 0.6f,
       .endWidth = 0.6f,
       .startColor = rgb(255, 80, 200),
       .endColor = rgb(255, 160, 230),
       .sprite = "boss_beam"});
  beam.add<AudioSource>({.clip = {"sfx_enemy_laser", 0.2f}, .volume = 0.4f, .playOnAwake = false});
  auto glow = beam.child("LaserCharge");
  glow.add<SpriteRenderer>({.sprite = "boss_laser_charge", .sortingOrder = kPartOrder + 1});
  auto& laser = beam.add<LaserScript_Enemy>();
  // On from the start, so the beam's cycle depends only on whether its holder is active.
  laser.LaserON = true;
  laser.StartShotTime = 2;
  laser.LaserShootime = 2;
  laser.LaserDelayTimer = 2.5f;
  laser.LaserCharge = &glow.object();
  laser.LaserPower = 1;
  laser.LaserHit = Resources::load("Prefab/Effect/HitEffect");
  // Equal to the line's start and end width above; keep the three in step when changing the beam's
  // thickness.
  laser.LaserStartSize = 0.6f;
  return line;
}
}  // namespace

// Returns the beam's line along with the part, so a boss can reach the beam without searching the
// children. The beam begins at the lower rim of the circle collider, 0.6 below the centre.
LaserPart buildLaserPart(ObjectBuilder& parent, const std::string& name, glm::vec2 at, float AddHp, int ScoreNember) {
  auto laserPart = parent.child(name).at(at.x, at.y);
  laserPart.add<CircleCollider2D>({.radius = 0.6f, .isTrigger = true});
  buildPart(laserPart, "boss_laser_part", AddHp, ScoreNember);
  laserPart.child("ShotPosition").at(0, -0.6f).rotation(180);  // its gun stays off; the beam fires
  LineRenderer& line = buildBeam(laserPart, {0, -0.6f});
  return {laserPart.object(), line};
}

// Looks like the laser part and has the same beam, but gets no collider, body or Enemy, so it has
// no hit points of its own. Since the beam is a child, an inactive weapon keeps it off too.
Object& buildLaserWeapon(ObjectBuilder& parent, const std::string& name, glm::vec2 at, bool active) {
  auto w = parent.child(name).at(at.x, at.y).active(active);
  w.add<SpriteRenderer>({.sprite = "boss_laser_part", .sortingOrder = kPartOrder});
  buildBeam(w, {0, -0.6f});
  return w.object();
}

// Searches the stage tables in order and compares the full path by its text. The first match
// builds onto `root` and ends the search, so a path listed twice would use the earlier stage's
// entry.
bool buildBoss(ObjectBuilder& root, std::string_view path) {
  // A new stage's bosses are found only once its table is added to this list.
  for (auto table : {stageOneBosses(), stageTwoBosses(), stageThreeBosses(), stageFourBosses(), stageFiveBosses(),
                     stageSixBosses(), stageSevenBosses(), stageEightBosses(), stageNineBosses(),
                     stageTenBosses(), stageElevenBosses(), stageTwelveBosses(), stageThirteenBosses()})
    for (const BossDef& b : table)
      if (path == b.path) {
        b.build(root);
        return true;
      }
  // Nothing has been added to `root` at this point, so the caller can still use it for another
  // kind of template.
  return false;
}

}  // namespace zv::content
