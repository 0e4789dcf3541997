// The shot templates the planes and the enemies fire, the bomb projectile, the erasing area
// and the effects the shot component places. Player shots are untagged; enemy shots carry
// the tag "Bullet", so the boss's death and the bomb clear them.
#include "content/Content.h"
#include "content/Looks.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "weapons/Bullet.h"

namespace zv::content {

namespace {

// Drawing order ties the tables together: enemies draw at 6 and drops at 7 in enemies.cpp, so
// shots pass beneath both and bursts cover both. Trails and sparks take kShotOrder - 1, which is
// 4, to stay behind the shot they belong to.
constexpr int kShotOrder = 5, kEffectOrder = 8;

// Rows are found by name from the shot and effect tables below, and "shot_bounce_hit" from
// bounce(), so a renamed look must be renamed there too. Each shot's look size is repeated as its
// collider box in kShots; resizing one alone makes the drawn shot and its hit area differ.
constexpr Look kLooks[] = {
    {"shot_player", Shape::Rectangle, {0.15f, 0.5f}, rgb(255, 240, 120)},
    {"shot_player_power", Shape::Rectangle, {0.25f, 0.6f}, rgb(255, 170, 60)},
    {"shot_pass", Shape::Rectangle, {0.2f, 0.8f}, rgb(120, 230, 255)},
    {"shot_dron", Shape::Rectangle, {0.12f, 0.4f}, rgb(140, 255, 140)},
    {"shot_bounce", Shape::Circle, {0.3f, 0.3f}, rgb(150, 200, 255)},
    {"shot_bounce_hit", Shape::Circle, {0.3f, 0.3f}, rgb(255, 255, 255)},
    {"shot_orbit", Shape::Triangle, {0.35f, 0.35f}, rgb(200, 140, 255)},
    {"shot_spin", Shape::Triangle, {0.4f, 0.4f}, rgb(255, 120, 200)},
    {"shot_pulse", Shape::Circle, {0.3f, 0.3f}, rgb(255, 220, 220)},
    {"shot_cancel", Shape::Circle, {0.5f, 0.5f}, rgb(180, 255, 255)},
    {"shot_trail", Shape::Rectangle, {0.15f, 0.4f}, rgb(255, 255, 200)},
    {"shot_enemy", Shape::Circle, {0.25f, 0.25f}, rgb(255, 80, 120)},
    {"shot_enemy_big", Shape::Circle, {0.5f, 0.5f}, rgb(255, 60, 60)},
    {"shot_enemy_slow", Shape::Circle, {0.3f, 0.3f}, rgb(255, 140, 60)},
    {"shot_enemy_fast", Shape::Rectangle, {0.15f, 0.45f}, rgb(255, 90, 200)},
    {"bomb_projectile", Shape::Circle, {0.6f, 0.6f}, rgb(255, 255, 160)},
    {"fx_explosion", Shape::Circle, {1.0f, 1.0f}, rgb(255, 160, 40)},
    {"fx_explosion_big", Shape::Circle, {2.0f, 2.0f}, rgb(255, 110, 30)},
    {"fx_hit", Shape::Circle, {0.3f, 0.3f}, rgb(255, 255, 255)},
    {"fx_mhit", Shape::Circle, {0.5f, 0.5f}, rgb(255, 200, 120)},
    {"fx_boss_explosion", Shape::Circle, {4.0f, 4.0f}, rgb(255, 240, 200)},
    {"fx_cancel", Shape::Circle, {0.4f, 0.4f}, rgb(200, 255, 255)},
};

using Extra = void (*)(ObjectBuilder&);

// Rows of kShots fill these fields by position, so their order matters. A row that stops early
// takes the defaults below; one that needs Player must still write nullptr for extra, as
// PlayerBullet does.
struct ShotDef {
  const char* path;
  int layer;
  const char* sprite;
  glm::vec2 box;
  float speed;
  float power;
  // Each row repeats its speed here. A row that leaves it out would get 0 rather than its speed.
  float EOriginSpeed = 0;
  // A plain function pointer, which lets the table stay constexpr. Null means the common body is
  // enough.
  Extra extra = nullptr;
  bool Player = false;
  float BulletSize = 0;
};

void bounce(ObjectBuilder& root) { root.add<Bullet_Bounce>().BounceSprite = "shot_bounce_hit"; }
void orbit(ObjectBuilder& root) {
  auto& o = root.add<Bullet_RotationAround>();
  o.b_RotationR = true;
  // OrbitEnd must be defined by the time this builder runs, hence effects are registered before
  // shots.
  o.obj_DestroyEff = Resources::load("Prefab/Effect/OrbitEnd");
}
void spin(ObjectBuilder& root) { root.add<Bullet_Rotation>(); }
void pulse(ObjectBuilder& root) { root.add<Bullet_Scale>(); }
void trail(ObjectBuilder& root) {
  auto child = root.child("Trail");
  // The ribbon starts as wide as the shot, 0.15, and narrows to nothing while its alpha falls to
  // 0, so it has no hard end.
  auto& tr = child.add<TrailRenderer>({.time = 0.3f,
                                       .startWidth = 0.15f,
                                       .endWidth = 0,
                                       .startColor = rgb(255, 255, 200),
                                       .endColor = rgb(255, 255, 200, 0),
                                       .sortingOrder = kShotOrder - 1});
  // The root's component needs the renderer that sits on the child, so the pointer can only be set
  // after the child is built.
  root.add<Bullet_TrailRenderDestroy>().trail = &tr;
}
void sparks(ObjectBuilder& root) {
  auto child = root.child("Particle");
  // At 30 particles a second living 0.4 seconds each, about 12 are alive at a time.
  child.add<ParticleSystem>(
      {.startLifetime = 0.4f, .startSpeed = 1, .startSize = 0.15f, .rateOverTime = 30, .sortingOrder = kShotOrder - 1});
  // This takes the whole child object, where trail() hands over only the component.
  root.add<Bullet_ParticleDestroy>().ParticleObj = &child.object();
}
void cancels(ObjectBuilder& root) {
  root.add<Bullet_HitBullet>().BulletHitEff = Resources::load("Prefab/Effect/BulletHitEff");
}
void slowsDown(ObjectBuilder& root) { root.add<Bullet_DownSpeed>().SpeedDownTime = 0.8f; }

// Speeds and powers here are the templates' own; the plane's power table and the enemy's
// shot-speed factor write over them in place when a play runs.
constexpr ShotDef kShots[] = {
    {"Prefab/Bullet/PlayerBullet", kLayerBulletPlayer, "shot_player", {0.15f, 0.5f}, 20, 15, 20, nullptr, true,
     0.003f},
    {"Prefab/Bullet/PlayerPowerBullet", kLayerBulletPlayer, "shot_player_power", {0.25f, 0.6f}, 20, 15, 20, nullptr,
     true, 0.005f},
    {"Prefab/Bullet/PlayerPassBullet", kLayerPassBulletPlayer, "shot_pass", {0.2f, 0.8f}, 18, 15, 18},
    {"Prefab/Bullet/DronBullet", kLayerBulletDron, "shot_dron", {0.12f, 0.4f}, 18, 5, 18},
    // Bounces are seen only on a shot that the enemy lets pass.
    {"Prefab/Bullet/BounceBullet", kLayerPassBulletPlayer, "shot_bounce", {0.3f, 0.3f}, 12, 10, 12, bounce},
    {"Prefab/Bullet/OrbitBullet", kLayerPassBulletPlayer, "shot_orbit", {0.35f, 0.35f}, 0, 20, 0, orbit},
    {"Prefab/Bullet/SpinBullet", kLayerBulletPlayer, "shot_spin", {0.4f, 0.4f}, 14, 20, 14, spin},
    {"Prefab/Bullet/PulseBullet", kLayerPassBulletPlayer, "shot_pulse", {0.3f, 0.3f}, 10, 8, 10, pulse},
    {"Prefab/Bullet/TrailBullet", kLayerBulletPlayer, "shot_trail", {0.15f, 0.4f}, 22, 15, 22, trail},
    {"Prefab/Bullet/ParticleBullet", kLayerBulletPlayer, "shot_player_power", {0.25f, 0.6f}, 20, 15, 20, sparks},
    {"Prefab/Bullet/BombBullet", kLayerPassBulletPlayer, "bomb_projectile", {0.6f, 0.6f}, 8, 50, 8, pulse},
    // The cancelling shot must meet enemy shots, which only the drones' layer does.
    {"Prefab/Bullet/CancelBullet", kLayerDron, "shot_cancel", {0.5f, 0.5f}, 10, 0, 10, cancels},
    {"Prefab/Bullet/EnemyBullet", kLayerBulletEnemy, "shot_enemy", {0.25f, 0.25f}, 5, 15, 5},
    {"Prefab/Bullet/EnemyBigBullet", kLayerBulletEnemy, "shot_enemy_big", {0.5f, 0.5f}, 4, 15, 4},
    {"Prefab/Bullet/EnemySlowBullet", kLayerBulletEnemy, "shot_enemy_slow", {0.3f, 0.3f}, 6, 15, 6, slowsDown},
    {"Prefab/Bullet/EnemyFastBullet", kLayerBulletEnemy, "shot_enemy_fast", {0.15f, 0.45f}, 8, 15, 8},
};

// The common body of every shot: sprite, trigger box, kinematic body and Bullet.
void buildShot(ObjectBuilder& root, const ShotDef& d) {
  root.layer(d.layer);
  // The tag follows from the layer, not from a field of the row. An enemy shot put on another
  // layer would go untagged, and what clears shots by tag would miss it.
  if (d.layer == kLayerBulletEnemy) root.tag("Bullet");
  root.add<SpriteRenderer>({.sprite = d.sprite, .sortingOrder = kShotOrder});
  root.add<BoxCollider2D>({.size = d.box, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  Bullet& b = root.add<Bullet>();
  b.speed = d.speed;
  b.power = d.power;
  b.EOriginSpeed = d.EOriginSpeed;
  b.Player = d.Player;
  b.BulletSize = d.BulletSize;
  // Runs last, so an extra finds the collider, the body and the Bullet already on the root.
  if (d.extra) d.extra(root);
}

// One lifetime serves as both the length of the system and the life of its particles.
struct EffectDef {
  const char* path;
  const char* sprite;
  float lifetime;
  int burst;
};

// Other builders load these by path: buildEnemy takes the first four, fillEnemyRewards takes
// MHitEffect and BossExplosion, and cancels() and orbit() the last two. A changed path must change
// there as well.
constexpr EffectDef kEffects[] = {
    {"Prefab/Effect/Explosion", "fx_explosion", 0.6f, 12},
    {"Prefab/Effect/BigExplosion", "fx_explosion_big", 0.9f, 24},
    {"Prefab/Effect/HitEffect", "fx_hit", 0.25f, 4},
    {"Prefab/Effect/MHitEffect", "fx_mhit", 0.35f, 6},
    {"Prefab/Effect/BossExplosion", "fx_boss_explosion", 1.5f, 60},
    {"Prefab/Effect/BulletHitEff", "fx_cancel", 0.3f, 5},
    {"Prefab/Effect/OrbitEnd", "fx_cancel", 0.4f, 8},
};

// A burst that removes its object once its particles are gone.
void buildEffect(ObjectBuilder& root, const EffectDef& e) {
  // Nothing here fades this sprite; it stays until the particle system destroys the object.
  root.add<SpriteRenderer>({.sprite = e.sprite, .sortingOrder = kEffectOrder});
  // With a rate of 0 the burst is the whole effect. Explosion throws 12 particles at speed 3 for
  // 0.6 seconds, so they spread about 1.8 units. It must not loop, since a looping system never
  // stops and its stop action would not remove the object.
  root.add<ParticleSystem>({.duration = e.lifetime,
                            .loop = false,
                            .startLifetime = e.lifetime,
                            .startSpeed = 3,
                            .startSize = 0.3f,
                            .rateOverTime = 0,
                            .burstCount = e.burst,
                            .stopAction = StopAction::Destroy,
                            .sortingOrder = kEffectOrder});
}

}  // namespace

void registerShotTemplates() {
  defineLooks(kLooks);
  // The lambdas here and below keep references to table rows. That holds because the tables have
  // static storage; rows of a local table would be gone when a template is built later.
  for (const EffectDef& e : kEffects)
    Resources::define(e.path, [&e](ObjectBuilder& root) { buildEffect(root, e); });

  for (const ShotDef& d : kShots) Resources::define(d.path, [&d](ObjectBuilder& root) { buildShot(root, d); });

  // Enemy shots that leave this area are erased: a play-field frame a little past the screen.
  Resources::define("Prefab/Bullet/ShotEraseArea", [](ObjectBuilder& root) {
    root.layer(kLayerZone);
    // Centred on the object, the box reaches 6 units to each side and 10.5 up and down. It has no
    // body of its own; the shots bring theirs.
    root.add<BoxCollider2D>({.size = {12.0f, 21.0f}, .isTrigger = true});
    root.add<DestroyBullet>();
  });
}

}  // namespace zv::content
