// The side missiles, the pod and its shot, the jittery beam and the debugging gun.
// Player missiles carry a tag of their own: the tag "Missile" belongs to the enemies'
// missiles, which the plane's hit, the bosses and the skills clear by it.
#include "content/templates/SideWeapons.h"

#include "content/Content.h"
#include "content/Looks.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "weapons/Bullet.h"
#include "weapons/LaserBeam.h"
#include "weapons/MissilePlayer.h"
#include "weapons/PlayerSideWapon.h"

namespace zv::content {

namespace {

constexpr int kSideOrder = 6;

constexpr Look kLooks[] = {
    {"player_missile", Shape::Rectangle, {0.2f, 0.5f}, rgb(255, 200, 200)},
    {"player_missile_aimed", Shape::Rectangle, {0.2f, 0.5f}, rgb(255, 240, 160)},
    {"player_rocket", Shape::Rectangle, {0.18f, 0.55f}, rgb(255, 160, 120)},
    {"side_pod", Shape::Circle, {0.35f, 0.35f}, rgb(180, 230, 255)},
    {"shot_pod", Shape::Rectangle, {0.1f, 0.3f}, rgb(180, 230, 255)},
};

enum class Flight { Guided, OneGuided, NoFlag, NonGuided };

// What sets one missile template apart. Speeds are the template's own: the planes' missile
// stats write theirs over it, except planes 7 and 20, which keep the aimed missile's.
struct MissileDef {
  const char* path;
  const char* sprite;
  Flight flight;
  float speed;
  float Lifetime;
};

constexpr MissileDef kMissiles[] = {
    {kGuidedMissile.path, "player_missile", Flight::Guided, -6, 5},
    // Flies at speed squared: -4 gives 16 units a second.
    {kAimedMissile.path, "player_missile_aimed", Flight::OneGuided, -4, 4},
    {kRocket.path, "player_rocket", Flight::NoFlag, -6, 5},
    {kDropMissile.path, "player_missile", Flight::NonGuided, -6, 5},
};

void buildMissile(ObjectBuilder& root, const MissileDef& d) {
  root.layer(kLayerMissilePlayer).tag(kPlayerMissileTag);
  root.add<SpriteRenderer>({.sprite = d.sprite, .sortingOrder = kSideOrder});
  root.add<BoxCollider2D>({.size = {0.2f, 0.5f}, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic, .continuous = true});
  auto& m = root.add<MissilePlayer>();
  m.Guided = d.flight == Flight::Guided;
  m.OneGuided = d.flight == Flight::OneGuided;
  m.NonGuided = d.flight == Flight::NonGuided;
  m.speed = d.speed;
  m.Lifetime = d.Lifetime;
}

// The pod's own shot: a small bullet whose power each pod writes when it starts.
void buildPodShot(ObjectBuilder& root) {
  root.layer(kLayerBulletPlayer);
  root.add<SpriteRenderer>({.sprite = "shot_pod", .sortingOrder = kSideOrder - 1});
  root.add<BoxCollider2D>({.size = {0.1f, 0.3f}, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  Bullet& b = root.add<Bullet>();
  b.speed = b.EOriginSpeed = 16;
  b.power = 10;
}

// On "Bullet(Dron)" so that it meets the zones (which remove it once it leaves the field)
// and no enemy shot; an enemy it touches finds no Bullet on it and takes nothing.
void buildSidePod(ObjectBuilder& root) {
  root.layer(kLayerBulletDron);
  root.add<SpriteRenderer>({.sprite = "side_pod", .sortingOrder = kSideOrder});
  root.add<CircleCollider2D>({.radius = 0.18f, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  root.add<AudioSource>({.clip = {"sfx_pod", 0.1f}, .volume = 0.3f, .playOnAwake = false});
  auto& pod = root.add<PlayerSideWapon>();
  pod.SideWeapons = Resources::load(kPodShotPath);
  pod.ShotTime = 0.5f;
  pod.speed = -2.5f;  // ahead, up the screen
}

void buildLaserBeam(ObjectBuilder& root) {
  root.add<LineRenderer>({.startColor = rgb(255, 0, 0), .endColor = rgb(255, 0, 0), .sortingOrder = kSideOrder});
  auto end = root.child("BeamEnd");
  end.add<ParticleSystem>({.playOnAwake = false, .startLifetime = 0.3f, .startSpeed = 2, .startSize = 0.15f,
                           .rateOverTime = 40, .sortingOrder = kSideOrder + 1});
  root.add<LaserBeam>();
}

void buildDebugGun(ObjectBuilder& root) {
  auto barrel = root.child("GunBarrel").at(0, 0.5f);
  root.add<Weapon>().gunBarrel = &barrel.object();
}

}  // namespace

void registerSideWeaponTemplates() {
  defineLooks(kLooks);
  for (const MissileDef& d : kMissiles) Resources::define(d.path, [&d](ObjectBuilder& root) { buildMissile(root, d); });
  Resources::define(kPodShotPath, buildPodShot);
  Resources::define(kSidePod.path, buildSidePod);
  Resources::define(kLaserBeamPath, buildLaserBeam);
  Resources::define(kDebugGunPath, buildDebugGun);
}

}  // namespace zv::content
