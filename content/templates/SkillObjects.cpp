// The skill objects and skill drones that the specials spawn, by the paths of
// content/templates/Specials.h, and plane 6's bomb component.
//
// The layers: enemy shots meet only the plane, drones and zones, and only the player's
// shot layers hurt enemies. So what must stop enemy shots lies on "Dron", and what must
// also cut into enemies is two parts: the blade on a player-shot layer carries the Bullet
// the enemies read, its guard on "Dron" takes the shots out.
#include "content/Content.h"
#include "content/Looks.h"
#include "content/templates/Specials.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Controls.h"
#include "player/SkillDrones.h"
#include "player/SkillObjects.h"
#include "weapons/Bullet.h"
#include "weapons/LaserScript.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

constexpr int kSkillOrder = 7, kSkillFxOrder = 12;
constexpr float kPlane5GuardLife = 3;

constexpr Look kLooks[] = {
    {"skill_shot2", Shape::Rectangle, {0.5f, 0.9f}, rgb(255, 170, 110)},
    {"skill_shot7", Shape::Circle, {0.4f, 0.4f}, rgb(120, 255, 230)},
    {"skill_guardian", Shape::Rectangle, {1.6f, 0.35f}, rgb(230, 230, 255, 220)},
    {"skill_escort", Shape::Triangle, {0.7f, 0.7f}, rgb(190, 255, 90)},
    {"skill_lance13", Shape::Rectangle, {0.35f, 1.2f}, rgb(90, 140, 255)},
    {"skill_field", Shape::Circle, {5.0f, 5.0f}, rgb(120, 180, 160, 70)},
    {"skill_zapper", Shape::Circle, {0.6f, 0.6f}, rgb(140, 140, 255)},
    {"skill_red", Shape::Circle, {0.9f, 0.9f}, rgb(255, 60, 60, 120)},
    {"skill_saw", Shape::Circle, {0.8f, 0.8f}, rgb(255, 200, 200)},
    {"skill_dron15", Shape::Triangle, {0.6f, 0.6f}, rgb(180, 120, 90)},
    {"skill_dron21", Shape::Rectangle, {0.7f, 0.5f}, rgb(100, 220, 120)},
    {"skill_dron22", Shape::Triangle, {0.9f, 1.0f}, rgb(220, 100, 220, 200)},
    {"skill_gun", Shape::Rectangle, {0.12f, 0.35f}, rgb(230, 230, 230)},
    {"skill_dron_shot", Shape::Rectangle, {0.1f, 0.4f}, rgb(255, 255, 160)},
};

// Where the skill objects' effects come from.
constexpr const char* kHit = "Prefab/Effect/HitEffect";
constexpr const char* kErase = "Prefab/Effect/BulletHitEff";
constexpr const char* kBlast = "Prefab/Effect/Explosion";
constexpr const char* kBigBlast = "Prefab/Effect/BigExplosion";
constexpr const char* kSkillEnd = "Prefab/Effect/SkillEnd";
constexpr const char* kDronShot = "Prefab/Bullet/SkillDronShot";

// A burst in place that removes itself: the skill objects' ends.
void endBurst(ObjectBuilder& root, Color c, int count, bool playNow = true) {
  root.add<ParticleSystem>({.duration = 0.6f,
                            .loop = false,
                            .playOnAwake = playNow,
                            .startLifetime = 0.5f,
                            .startSpeed = 3,
                            .startSize = 0.25f,
                            .startColor = c,
                            .rateOverTime = 0,
                            .burstCount = count,
                            .stopAction = StopAction::Destroy,
                            .sortingOrder = kSkillFxOrder});
}

void body(ObjectBuilder& o) { o.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic}); }

// ---- plane 2: a wide shot that cuts through a wave, five units a second
void buildPlane2Shot(ObjectBuilder& root) {
  root.layer(kLayerPassBulletPlayer).scale(1, 0.8f, 0);
  root.add<SpriteRenderer>({.sprite = "skill_shot2", .sortingOrder = kSkillOrder});
  root.add<BoxCollider2D>({.size = {0.5f, 0.9f}, .isTrigger = true});
  body(root);
  auto& b = root.add<Bullet>();
  b.speed = PLayer2_SkillMoving::kSpeed;
  b.Player = true;
  root.add<PLayer2_SkillMoving>();
}

// ---- plane 7: a spark that bursts a moment after it leaves
void buildPlane7Shot(ObjectBuilder& root) {
  root.layer(kLayerBulletPlayer);
  root.add<SpriteRenderer>({.sprite = "skill_shot7", .sortingOrder = kSkillOrder});
  root.add<CircleCollider2D>({.radius = 0.2f, .isTrigger = true});
  body(root);
  root.add<Bullet>().Player = true;
  root.add<Player07Skill>().Explosion = Resources::load(kBlast);
}

// ---- plane 8: a shield bar in front of the plane
void buildGuardian(ObjectBuilder& root) {
  root.layer(kLayerDron);
  auto& look = root.add<SpriteRenderer>({.sprite = "skill_guardian", .sortingOrder = kSkillOrder});
  look.material().mainTexture = Texture{"guardian"};
  auto& coll = root.add<PolygonCollider2D>(
      {.points = {{-0.8f, -0.18f}, {0.8f, -0.18f}, {0.8f, 0.18f}, {-0.8f, 0.18f}}, .isTrigger = true});
  body(root);
  auto& g = root.add<Player08Guardian>();
  g.RD = &look;
  g.Basetexture = Texture{"guardian"};
  g.hiteffect = Resources::load(kHit);
  g.Coll = &coll;
}

// ---- plane 12: the escort that sits on the plane through its missile stream
void buildEscort(ObjectBuilder& root) {
  root.add<SpriteRenderer>({.sprite = "skill_escort", .sortingOrder = kSkillOrder});
  auto fire = root.child("FireEffect").at(0, 0.4f);
  fire.add<ParticleSystem>({.duration = 1,
                            .loop = true,
                            .startLifetime = 0.25f,
                            .startSpeed = 2,
                            .startSize = 0.15f,
                            .startColor = rgb(255, 240, 150),
                            .rateOverTime = 20,
                            .sortingOrder = kSkillFxOrder});
  root.add<Player12Skill>().FireEffect = &fire.object();
}

// ---- plane 13: a lance through the wave; its guard takes enemy shots out
void buildPlane13Shot(ObjectBuilder& root) {
  root.layer(kLayerPassBulletPlayer);
  root.add<SpriteRenderer>({.sprite = "skill_lance13", .sortingOrder = kSkillOrder});
  root.add<BoxCollider2D>({.size = {0.35f, 1.2f}, .isTrigger = true});
  body(root);
  auto& b = root.add<Bullet>();
  b.speed = 16;
  b.Player = true;
  auto guard = root.child("Guard").layer(kLayerDron);
  guard.add<BoxCollider2D>({.size = {0.6f, 1.4f}, .isTrigger = true});
  auto& s = guard.add<Player13Skill>();
  s.BulletDestroyEff = Resources::load(kErase);
  s.MissileDestroyEff = Resources::load(kHit);
}

// ---- plane 16: a slowing field where the special was used
void buildField(ObjectBuilder& root) {
  root.layer(kLayerDron);
  root.add<SpriteRenderer>({.sprite = "skill_field", .sortingOrder = kSkillOrder - 2});
  root.add<CircleCollider2D>({.radius = 2.5f, .isTrigger = true});
  body(root);
  auto fx = root.child("SkillEffect").active(false);
  fx.add<ParticleSystem>({.duration = 2,
                          .loop = true,
                          .startLifetime = 0.6f,
                          .startSpeed = 2,
                          .startSize = 0.2f,
                          .startColor = rgb(160, 255, 220),
                          .rateOverTime = 40,
                          .sortingOrder = kSkillFxOrder});
  auto& f = root.add<Player16Skill>();
  f.SkillEffect = &fx.object();
  f.EndEffectObj = Resources::load(kSkillEnd);
  f.bulletHit = Resources::load(kErase);
}

// ---- plane 18: a zapper with its own zap line
void buildZapper(ObjectBuilder& root) {
  root.add<SpriteRenderer>({.sprite = "skill_zapper", .sortingOrder = kSkillOrder});
  auto zap = root.child("ZapLine");
  auto& line = zap.add<LineRenderer>({.positions = {{0, 0, 0}, {0, 0, 0}},
                                      .startWidth = 0.08f,
                                      .endWidth = 0.04f,
                                      .startColor = rgb(200, 200, 255),
                                      .endColor = rgb(140, 140, 255),
                                      .sortingOrder = kSkillFxOrder});
  line.setEnabled(false);
  // Only its line and spark are read; switched off, it never starts as a special.
  auto& ls = zap.add<LaserScript>();
  ls.setEnabled(false);
  ls.line = &line;
  ls.LaserHit = Resources::load(kHit);
  auto red = root.child("EndEffectRed").active(false);
  red.add<SpriteRenderer>({.sprite = "skill_red", .sortingOrder = kSkillOrder + 1});
  auto& z = root.add<Player18Skill>();
  z.ShotLaserObj = &zap.object();
  z.EndEffectObj = Resources::load(kSkillEnd);
  z.EndEffectRed = &red.object();
}

// ---- plane 20: the ring turns about where the special was used; the level shows its saws
struct SawDef {
  const char* name;
  float x, y, size;
};
constexpr SawDef kSaws[] = {
    {"Saw1", 0, 1.5f, 1},
    {"Saw2", 0, 1.5f, 1.4f},
    {"Saw3_1", 0, 1.5f, 1.4f},
    {"Saw3_2", 0, -1.5f, 1.4f},
};

Ref<Object> buildSaw(ObjectBuilder& ring, const SawDef& d) {
  auto saw = ring.child(d.name).layer(kLayerDron).at(d.x, d.y).scale(d.size, d.size, 1).active(false);
  saw.add<CircleCollider2D>({.radius = 0.45f, .isTrigger = true});
  auto& s = saw.add<Player20Skill>();
  s.DestroyEff = Resources::load(kErase);
  s.MissileDelEff = Resources::load(kHit);
  s.EndEffectObj = Resources::load(kSkillEnd);
  auto blade = saw.child("Blade").layer(kLayerPassBulletPlayer);
  blade.add<SpriteRenderer>({.sprite = "skill_saw", .sortingOrder = kSkillOrder});
  blade.add<CircleCollider2D>({.radius = 0.4f, .isTrigger = true});
  auto& b = blade.add<Bullet>();
  b.speed = 0;
  b.Player = true;
  return &saw.object();
}

void buildSawRing(ObjectBuilder& root) {
  body(root);
  auto& spin = root.add<Bullet_Rotation>();
  spin.f_RSpeed = 1.2f;  // one turn
  auto& ctrl = root.add<Player20Skill_ctrl>();
  ctrl.Saw1 = buildSaw(root, kSaws[0]);
  ctrl.Saw2 = buildSaw(root, kSaws[1]);
  ctrl.Saw3_1 = buildSaw(root, kSaws[2]);
  ctrl.Saw3_2 = buildSaw(root, kSaws[3]);
  // The ring's own life: a little past its saws', then its sparks remove it.
  root.add<ParticleSystem>({.duration = Player20Skill::kLife + 0.5f,
                            .loop = false,
                            .startLifetime = 0.3f,
                            .startSpeed = 1,
                            .startSize = 0.1f,
                            .startColor = rgb(255, 220, 220),
                            .rateOverTime = 8,
                            .stopAction = StopAction::Destroy,
                            .sortingOrder = kSkillFxOrder});
}

// ---- plane 5: its guard objects carry no skill script: each stands where it appeared for
// 3 s and takes out the first enemy shot it meets, itself with it. Nothing on "Dron" meets
// the field's zones, so it ends by its sparks' own time, not by leaving the screen.
void buildPlane5Guard(ObjectBuilder& root) {
  root.layer(kLayerDron);
  root.add<SpriteRenderer>({.sprite = "skill_guardian", .color = rgb(200, 140, 255, 200), .sortingOrder = kSkillOrder});
  root.add<BoxCollider2D>({.size = {1.2f, 0.35f}, .isTrigger = true});
  body(root);
  root.add<Bullet_HitBullet>().BulletHitEff = Resources::load(kErase);
  root.add<ParticleSystem>({.duration = kPlane5GuardLife,
                            .loop = false,
                            .startLifetime = 0.3f,
                            .startSpeed = 1,
                            .startSize = 0.12f,
                            .startColor = rgb(200, 140, 255),
                            .rateOverTime = 10,
                            .stopAction = StopAction::Destroy,
                            .sortingOrder = kSkillFxOrder});
}

// ---- the drones
ObjectBuilder gun(ObjectBuilder& root, const char* name, float x, float turn) {
  auto g = root.child(name).at(x, 0.2f).rotation(turn).active(false);
  g.add<SpriteRenderer>({.sprite = "skill_gun", .sortingOrder = kSkillOrder + 1});
  return g;
}

void dronBase(ObjectBuilder& root, const char* sprite) {
  root.layer(kLayerDron);
  root.add<SpriteRenderer>({.sprite = sprite, .sortingOrder = kSkillOrder});
  root.add<CircleCollider2D>({.radius = 0.3f, .isTrigger = true});
  body(root);
  root.add<AudioSource>({.clip = {"sfx_dron", 0.1f}, .volume = 0.3f, .playOnAwake = false});
}

void buildDron15(ObjectBuilder& root) {
  dronBase(root, "skill_dron15");
  auto& d = root.add<PlayerDron_15>();
  d.SideWeapons = Resources::load(kDronShot);
  d.ShotTime = 0.15f;
  d.EndEffect = Resources::load(kSkillEnd);
  d.DronLevel = {&gun(root, "Gun0", 0, 0).object(), &gun(root, "Gun1", -0.3f, 0).object(),
                 &gun(root, "Gun2", 0.3f, 0).object()};
}

void buildDron21(ObjectBuilder& root) {
  dronBase(root, "skill_dron21");
  auto& d = root.add<PlayerDron_21>();
  d.SideWeapons = Resources::load(kDronShot);
  constexpr float kX[3] = {0, -0.3f, 0.3f}, kTurn[3] = {0, 8, -8};
  for (size_t i = 0; i < 3; ++i) {
    auto g = gun(root, ("Gun" + std::to_string(i)).c_str(), kX[i], kTurn[i]);
    d.DronLevel[i] = &g.object();
    auto muzzle = root.child("ShotPos" + std::to_string(i)).at(kX[i], 0.45f);
    d.EnemiesShotPos[i] = &muzzle.object();
    auto flash = muzzle.child("MuzzleEffect").active(false);
    flash.add<SpriteRenderer>({.sprite = "muzzle_flash", .sortingOrder = kSkillFxOrder});
    d.EnemiesEffect[i] = &flash.object();
  }
  auto end = root.child("EndEffect").active(false);
  endBurst(end, rgb(100, 220, 120), 18);
  d.EndEffect = &end.object();
}

void buildDron22(ObjectBuilder& root) {
  root.layer(kLayerDron);
  auto& look = root.add<SpriteRenderer>({.sprite = "skill_dron22", .sortingOrder = kSkillOrder});
  look.material().mainTexture = Texture{"decoy"};
  auto& coll = root.add<PolygonCollider2D>({.points = {{0, 0.5f}, {-0.45f, -0.5f}, {0.45f, -0.5f}}, .isTrigger = true});
  body(root);
  auto& d = root.add<PlayerDron_22>();
  d.RD = &look;
  d.Basetexture = Texture{"decoy"};
  d.hiteffect = Resources::load(kHit);
  d.Coll = &coll;
  auto timer = root.child("TimerSlider").at(0, -0.7f);
  d.TimerSlider = &timer.add<Slider>(Slider::Def{.minValue = 0, .maxValue = 1, .value = 1});
  auto end = root.child("EndEffect").active(false);
  endBurst(end, rgb(220, 100, 220), 24);
  d.EndEffect = &end.object();
}

void buildDronShot(ObjectBuilder& root) {
  root.layer(kLayerBulletDron);
  root.add<SpriteRenderer>({.sprite = "skill_dron_shot", .sortingOrder = kSkillOrder});
  root.add<BoxCollider2D>({.size = {0.1f, 0.4f}, .isTrigger = true});
  body(root);
  auto& b = root.add<Bullet>();
  b.speed = 20;
  b.Player = true;
}

}  // namespace

void buildPlane6Skill(ObjectBuilder& plane) {
  auto& s = plane.add<Player06Skill>();
  s.explosion = Resources::load(kBlast);
  s.Big_explosion = Resources::load(kBigBlast);
}

void registerSkillObjectTemplates() {
  defineLooks(kLooks);
  Resources::define(kSkillEnd, [](ObjectBuilder& root) { endBurst(root, rgb(255, 255, 255), 20); });
  Resources::define(kDronShot, buildDronShot);
  Resources::define(kSkillPlane02, buildPlane2Shot);
  Resources::define(kSkillPlane05, buildPlane5Guard);
  Resources::define(kSkillPlane07, buildPlane7Shot);
  Resources::define(kSkillPlane08, buildGuardian);
  // Plane 12's special removes its escort by this template's name when it ends.
  Resources::define(kSkillPlane12, buildEscort);
  Resources::define(kSkillPlane13, buildPlane13Shot);
  Resources::define(kSkillPlane16, buildField);
  Resources::define(kSkillPlane18, buildZapper);
  Resources::define(kSkillPlane20, buildSawRing);
  Resources::define(kSkillDron15, buildDron15);
  Resources::define(kSkillDron21, buildDron21);
  Resources::define(kSkillDron22, buildDron22);
}

}  // namespace zv::content
