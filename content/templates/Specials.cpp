// The special attacks' scene data: each plane's special-shot template, its power bullet or
// escort, the visuals that slide out of planes 24 to 26, and the beam component every plane
// carries on "ShotLaser".
#include "content/templates/Specials.h"

#include <array>

#include "content/Content.h"
#include "content/Looks.h"
#include "content/templates/PlaneBeam.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "weapons/Bullet.h"
#include "weapons/MissilePlayer.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

constexpr int kSpecialOrder = 6, kVisualOrder = 11;

constexpr Look kLooks[] = {
    {"special_lance", Shape::Rectangle, {0.35f, 1.2f}, rgb(255, 120, 255)},
    {"special_orb", Shape::Circle, {0.6f, 0.6f}, rgb(255, 200, 90)},
    {"special_needle", Shape::Rectangle, {0.12f, 0.7f}, rgb(160, 255, 255)},
    {"special_missile", Shape::Rectangle, {0.25f, 0.6f}, rgb(255, 160, 160)},
    {"special_pod", Shape::Rectangle, {0.5f, 0.4f}, rgb(200, 200, 255)},
    {"special_core", Shape::Circle, {0.5f, 0.5f}, rgb(255, 255, 200)},
    {"bomb_rocket", Shape::Rectangle, {0.2f, 0.6f}, rgb(255, 200, 120)},
    {"bomb_shell", Shape::Circle, {0.7f, 0.7f}, rgb(255, 170, 90)},
    {"bomb_flash", Shape::Circle, {9.0f, 9.0f}, rgb(255, 250, 220, 110)},
    {"bomb_column", Shape::Rectangle, {1.6f, 20.0f}, rgb(255, 230, 160, 120)},
};

// A shot of a special: on the pass-through layer when it is meant to cut through a wave.
struct SpecialShot {
  const char* path;
  int layer;
  const char* sprite;
  glm::vec2 box;
  float speed;
};

constexpr SpecialShot kShots[] = {
    {"Prefab/Bullet/SpecialShot03", kLayerPassBulletPlayer, "special_lance", {0.35f, 1.2f}, 16},
    {"Prefab/Bullet/SpecialShot06", kLayerBulletPlayer, "special_orb", {0.6f, 0.6f}, 30},
    {"Prefab/Bullet/SpecialShot09", kLayerPassBulletPlayer, "special_lance", {0.35f, 1.2f}, 18},
    {"Prefab/Bullet/SpecialShot10", kLayerBulletPlayer, "special_needle", {0.12f, 0.7f}, 24},
    {"Prefab/Bullet/SpecialShot11", kLayerPassBulletPlayer, "special_orb", {0.6f, 0.6f}, 12},
    {"Prefab/Bullet/SpecialShot19", kLayerBulletPlayer, "special_needle", {0.12f, 0.7f}, 26},
    {"Prefab/Bullet/SpecialShot23", kLayerBulletPlayer, "special_needle", {0.12f, 0.7f}, 24},
    {"Prefab/Bullet/SpecialShot24", kLayerBulletPlayer, "special_needle", {0.12f, 0.7f}, 22},
    {"Prefab/Bullet/SpecialShot25", kLayerPassBulletPlayer, "special_orb", {0.6f, 0.6f}, 14},
    {"Prefab/Bullet/SpecialShot26", kLayerBulletPlayer, "special_needle", {0.12f, 0.7f}, 26},
};

void buildShot(ObjectBuilder& root, const SpecialShot& s) {
  root.layer(s.layer);
  root.add<SpriteRenderer>({.sprite = s.sprite, .sortingOrder = kSpecialOrder});
  root.add<BoxCollider2D>({.size = s.box, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  root.add<Bullet>().speed = s.speed;
}

// A special's missile. Plane 4's and 17's leave sideways and backwards, so they must home
// to reach anything; plane 12's leave straight ahead and speed up as they go.
struct SpecialMissile {
  const char* path;
  bool guided;
  float speed;
};

constexpr SpecialMissile kMissiles[] = {
    {"Prefab/Missile/SpecialMissile04", true, -10},
    {"Prefab/Missile/SpecialMissile12", false, -12},
};
constexpr const char* kMissile04 = kMissiles[0].path;
constexpr const char* kMissile12 = kMissiles[1].path;

void buildMissile(ObjectBuilder& root, const SpecialMissile& m) {
  root.layer(kLayerMissilePlayer).tag(kPlayerMissileTag);
  root.add<SpriteRenderer>({.sprite = "special_missile", .sortingOrder = kSpecialOrder});
  root.add<BoxCollider2D>({.size = {0.25f, 0.6f}, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  auto& missile = root.add<MissilePlayer>();
  missile.Guided = m.guided;
  missile.speed = m.speed;
}

// A bomb's projectile: its look, how fast it flies along its up axis, and how long it
// stays (its sparks' time, after which it removes itself). The flash's own place is the
// field's middle, where plane 24's bomb lets it go.
struct BombShot {
  const char* path;
  const char* sprite;
  float speed;
  float life;
  Color sparks;
};

constexpr BombShot kBombShots[] = {
    {kBombRockets, "bomb_rocket", 12, 0.8f, rgb(255, 200, 120)},
    {kBombShell, "bomb_shell", 14, 0.45f, rgb(255, 170, 90)},
    {kBombFlash, "bomb_flash", 0, 0.6f, rgb(255, 250, 220)},
    {kBombColumn, "bomb_column", 0, 0.6f, rgb(255, 230, 160)},
};

void buildBombShot(ObjectBuilder& root, const BombShot& b) {
  root.add<SpriteRenderer>({.sprite = b.sprite, .sortingOrder = kVisualOrder});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  root.add<Bullet>().speed = b.speed;
  root.add<ParticleSystem>({.duration = b.life,
                            .loop = false,
                            .startLifetime = 0.3f,
                            .startSpeed = 1.5f,
                            .startSize = 0.15f,
                            .startColor = b.sparks,
                            .rateOverTime = 30,
                            .stopAction = StopAction::Destroy,
                            .sortingOrder = kVisualOrder});
}

// The power bullet of a plane: a template the special fires, or a part of the plane it
// shows and hides.
enum class PowUp : uint8_t { None, Template, Shown, Hidden };

struct PlaneSpecial {
  const char* bullet3;
  PowUp powUp = PowUp::None;
  const char* powUpPath = nullptr;
  const char* powUpSprite = nullptr;
  int eventObjs = 0;  // visuals, hidden until the special slides them out
};

// Index 0 is plane 1. Planes 1 and 14 fire the beam and need no template. The planes whose
// bomb fires a projectile keep it as their power bullet.
constexpr std::array<PlaneSpecial, 26> kPlaneSpecials = {{
    {nullptr},                                                                  // 1
    {kSkillPlane02, PowUp::Shown, nullptr, "special_core"},                     // 2
    {"Prefab/Bullet/SpecialShot03"},                                            // 3
    {kMissile04},                                                               // 4
    {kSkillPlane05},                                                            // 5
    {nullptr, PowUp::Template, "Prefab/Bullet/SpecialShot06"},                  // 6
    {kSkillPlane07, PowUp::Template, kBombRockets},                             // 7
    {kSkillPlane08, PowUp::Template, kBombRockets},                             // 8
    {"Prefab/Bullet/SpecialShot09", PowUp::Template, kBombShell},               // 9
    {"Prefab/Bullet/SpecialShot10"},                                            // 10
    {"Prefab/Bullet/SpecialShot11"},                                            // 11
    {kMissile12, PowUp::Template, kSkillPlane12},                               // 12
    {kSkillPlane13},                                                            // 13
    {nullptr},                                                                  // 14
    {kSkillDron15},                                                             // 15
    {kSkillPlane16},                                                            // 16
    {kMissile04},                                                               // 17
    {kSkillPlane18},                                                            // 18
    {"Prefab/Bullet/SpecialShot19", PowUp::Template, kBombFlash},               // 19
    {kSkillPlane20, PowUp::Template, kBombFlash},                               // 20
    {kSkillDron21, PowUp::Template, kBombFlash},                                // 21
    {kSkillDron22, PowUp::Template, kBombFlash},                                // 22
    {"Prefab/Bullet/SpecialShot23", PowUp::Template, kBombFlash},               // 23
    {"Prefab/Bullet/SpecialShot24", PowUp::Template, kBombFlash, nullptr, 1},   // 24
    {"Prefab/Bullet/SpecialShot25", PowUp::Template, kBombColumn, nullptr, 2},  // 25
    {"Prefab/Bullet/SpecialShot26", PowUp::Hidden, nullptr, "special_core"},    // 26
}};

Ref<Object> visualChild(ObjectBuilder& plane, std::string name, const char* sprite, bool shown) {
  auto c = plane.child(std::move(name)).at(0, 0.6f).active(shown);
  c.add<SpriteRenderer>({.sprite = sprite, .sortingOrder = kVisualOrder});
  return &c.object();
}

}  // namespace

void buildPlaneSpecial(ObjectBuilder& plane, ObjectBuilder& shotLaser, Spaceship& ss, int planeNum) {
  buildShotLaserBeam(shotLaser);
  if (planeNum < 1 || planeNum > static_cast<int>(kPlaneSpecials.size())) return;
  const PlaneSpecial& s = kPlaneSpecials[static_cast<size_t>(planeNum - 1)];
  if (s.bullet3) ss.bullet3 = Resources::load(s.bullet3);
  switch (s.powUp) {
    case PowUp::None: break;
    case PowUp::Template: ss.PowUpBullet = Resources::load(s.powUpPath); break;
    case PowUp::Shown: ss.PowUpBullet = visualChild(plane, "PowUpBullet", s.powUpSprite, true); break;
    case PowUp::Hidden: ss.PowUpBullet = visualChild(plane, "PowUpBullet", s.powUpSprite, false); break;
  }
  if (planeNum == 6) buildPlane6Skill(plane);
  if (planeNum == 17) ss.shotDelay = kPlane17SalvoPeriod;
  for (int i = 0; i < s.eventObjs; ++i)
    ss.EventObj.push_back(visualChild(plane, "EventObj" + std::to_string(i), "special_pod", false));
}

void registerSpecialTemplates() {
  defineLooks(kLooks);
  for (const SpecialShot& s : kShots) Resources::define(s.path, [&s](ObjectBuilder& root) { buildShot(root, s); });
  for (const BombShot& b : kBombShots)
    Resources::define(b.path, [&b](ObjectBuilder& root) { buildBombShot(root, b); });
  for (const SpecialMissile& m : kMissiles)
    Resources::define(m.path, [&m](ObjectBuilder& root) { buildMissile(root, m); });
  registerSkillObjectTemplates();
}

}  // namespace zv::content
