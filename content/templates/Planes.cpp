// The plane templates "Player_Level/Player01" to "Player_Level/Player026", the twelve drone
// templates and the plane's effect templates. Every plane shares one build in its own
// colour, with its own side weapon (SideWeapons.h); each keeps the names the play looks
// for ("ShotPosition", "ShotLaser").
#include <array>

#include "content/Content.h"
#include "content/templates/SideWeapons.h"
#include "content/templates/Specials.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Graphics.h"
#include "play/Difficulty.h"
#include "player/FollowPlayer_Dron.h"
#include "player/PlaneHelpers.h"
#include "player/PlayerDron.h"
#include "player/PlayerMove.h"
#include "weapons/Spaceship.h"

namespace zv::content {

namespace {

// Drones draw beneath the plane and its effects above it. A drone's own muzzle flash uses
// kDronOrder + 1 = 10, the same order as the plane's body.
constexpr int kPlaneOrder = 10, kPlaneFxOrder = 11, kDronOrder = 9;

// One tint per plane, so a play shows which plane flies.
constexpr std::array<Color, 26> kPlaneTints = {{
    rgb(90, 200, 255),  rgb(255, 140, 90),  rgb(140, 255, 140), rgb(255, 220, 90),  rgb(200, 140, 255),
    rgb(255, 120, 180), rgb(120, 255, 230), rgb(230, 230, 230), rgb(255, 180, 60),  rgb(160, 200, 255),
    rgb(255, 90, 90),   rgb(190, 255, 90),  rgb(90, 140, 255),  rgb(255, 255, 160), rgb(180, 120, 90),
    rgb(120, 180, 160), rgb(255, 160, 255), rgb(140, 140, 255), rgb(200, 255, 200), rgb(255, 200, 200),
    rgb(100, 220, 120), rgb(220, 100, 220), rgb(250, 210, 130), rgb(130, 210, 250), rgb(240, 120, 60),
    rgb(255, 250, 250),
}};

// A short burst that removes itself, the look of each of the plane's small effects.
void burst(ObjectBuilder& root, Color c, int count) {
  // With rateOverTime at 0 the particles come from burstCount alone. StopAction::Destroy acts on
  // the whole object, so whatever a caller hangs under root goes with it.
  root.add<ParticleSystem>({.duration = 0.5f,
                            .loop = false,
                            .startLifetime = 0.4f,
                            .startSpeed = 2.5f,
                            .startSize = 0.2f,
                            .startColor = c,
                            .rateOverTime = 0,
                            .burstCount = count,
                            .stopAction = StopAction::Destroy,
                            .sortingOrder = kPlaneFxOrder});
}

struct PlaneFx {
  const char* path;
  Color color;
  int count;
};

// buildPlane loads effects by these same path strings, so a path renamed here must be renamed
// there too.
constexpr PlaneFx kPlaneFx[] = {
    {"Prefab/Effect/CoinGet", rgb(255, 220, 60), 8},     {"Prefab/Effect/PowGet", rgb(120, 255, 120), 14},
    {"Prefab/Effect/MagGet", rgb(160, 160, 255), 10},    {"Prefab/Effect/Restart", rgb(255, 255, 255), 24},
    {"Prefab/Effect/ShieldEnd", rgb(120, 220, 255), 18}, {"Prefab/Effect/ItemCoinText", rgb(255, 230, 120), 10},
};

// The label that floats up when a medal is taken; its text is written in place by the plane.
void buildPlayerText(ObjectBuilder& root) {
  // The burst also sets how long the label lasts: when its particles stop, root is destroyed
  // together with the Label child.
  burst(root, rgb(255, 255, 160), 4);
  auto label = root.child("Label").at(0, 0.8f);
  label.add<Text>(
      {.text = "POWER UP", .fontSize = 28, .color = rgb(255, 255, 160), .alignment = TextAnchor::MiddleCenter});
}

// The twelve drones' own colours (the eleventh, the pet, is its own kind).
constexpr std::array<Color, 12> kDronTints = {{
    rgb(160, 255, 160), rgb(120, 200, 255), rgb(255, 200, 90), rgb(255, 120, 120), rgb(200, 150, 255),
    rgb(120, 255, 230), rgb(255, 160, 220), rgb(230, 230, 240), rgb(190, 255, 90), rgb(255, 150, 60),
    rgb(255, 200, 255), rgb(110, 140, 255),
}};

// Takes a zero-based index but names from one, padded to two digits: index 0 gives "dron_01",
// index 9 gives "dron_10". Defining and drawing a drone both go through here, so the names agree.
std::string dronSprite(int index) {
  std::string n = std::to_string(index + 1);
  return "dron_" + (n.size() < 2 ? "0" + n : n);
}

// Makes a sprite child that starts inactive. The builder is returned so that the caller can keep a
// pointer to the object, which is how PlayerMove reaches these children.
ObjectBuilder hiddenChild(ObjectBuilder& root, const char* name, const char* sprite, glm::vec2 at = {0, 0}) {
  auto c = root.child(name).at(at.x, at.y).active(false);
  c.add<SpriteRenderer>({.sprite = sprite, .sortingOrder = kPlaneFxOrder});
  return c;
}

// Builds one plane in a fixed order: body and physics, then the children, then the scripts. The
// children come first because the scripts are given pointers to them. The number runs from 1 and
// picks the drawing, the side weapon and the special; the rest is the same for each plane.
void buildPlane(ObjectBuilder& root, int plane) {
  root.tag("Player").layer("Player");
  // Each plane is its own drawing; its shape, where it has none, is in the plane's colour.
  auto& look = root.add<SpriteRenderer>({.sprite = planeSprite(plane), .sortingOrder = kPlaneOrder});
  look.material().mainTexture = Texture{"plane"};
  // A trigger on a kinematic body reports overlaps without physics pushing the plane about.
  root.add<CircleCollider2D>({.radius = 0.35f, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  root.add<AudioSource>({.volume = 0.5f, .playOnAwake = false});

  // No pointer to this child is kept here, so its name is the only handle on it.
  root.child("ShotPosition").at(0, 0.6f);
  auto laser = root.child("ShotLaser").at(0, 0.6f);
  auto fire = hiddenChild(root, "FireEffect", "muzzle_flash", {0, 0.7f});
  auto shield = hiddenChild(root, "ShieldEffect", "shield");
  auto charge = hiddenChild(root, "LaserCharge", "charge_glow");
  auto ready = hiddenChild(root, "LaserReadyEff", "charge_glow");
  auto magnet = hiddenChild(root, "MagnetEffect", "magnet_ring");
  auto chargeShot = hiddenChild(root, "ChargeShotEff", "muzzle_flash", {0, 0.9f});
  auto wing = hiddenChild(root, "BuffWingEff", "buff_wing", {0, -0.2f});

  auto& ss = root.add<Spaceship>();
  ss.bullet = Resources::load("Prefab/Bullet/PlayerBullet");
  ss.bullet2 = Resources::load("Prefab/Bullet/PlayerPowerBullet");
  // Plane 17, for example, reads index 16 of the side table and gets the rocket. A number outside
  // 1 to 26 would get plane 1's drop missile.
  ss.SideWeapons = Resources::load(planeSideTemplate(plane).path);
  ss.explosion = Resources::load("Prefab/Effect/Explosion");
  ss.Big_explosion = Resources::load("Prefab/Effect/BigExplosion");
  ss.hiteffect = Resources::load("Prefab/Effect/HitEffect");
  ss.Mhiteffect = Resources::load("Prefab/Effect/MHitEffect");
  ss.shotDelay = 0.12f;
  ss.SideshotDelay = 3.5f;
  // Runs once the shared Spaceship values are in place, and before PlayerMove exists on root, so
  // the special's build can't look that component up. The laser object passed here is the one
  // PlayerMove gets as LaserGun.
  buildPlaneSpecial(root, laser, ss, plane);

  auto& pm = root.add<PlayerMove>();
  pm.LaserGun = &laser.object();
  pm.texture = Texture{"plane"};
  pm.PlayerText = Resources::load("Prefab/PlayerText");
  pm.CoinGetEffect = Resources::load("Prefab/Effect/CoinGet");
  pm.PowGetEffect = Resources::load("Prefab/Effect/PowGet");
  pm.MagGetEffect = Resources::load("Prefab/Effect/MagGet");
  pm.RestartEff = Resources::load("Prefab/Effect/Restart");
  pm.ShieldEndEff = Resources::load("Prefab/Effect/ShieldEnd");
  pm.FireEffect = &fire.object();
  pm.shieldEffect = &shield.object();
  pm.LaserCharge = &charge.object();
  pm.LaserReadyEff = &ready.object();
  pm.MagnetEffect = &magnet.object();
  pm.ChargeShotEff = &chargeShot.object();
  pm.BuffWingEff = &wing.object();
  pm.Sound = {{"sfx_coin", 0.2f}, {"sfx_shot", 0.1f}, {"sfx_item", 0.3f}, {"sfx_charge", 0.8f}};

  root.add<PlayerMoveRotate>();
  root.add<PlayerTouchEvent>();
}

// Builds one drone from a zero-based index. The drawing sits on a child, and FollowPlayer_Dron on
// the root gets a pointer to that child.
void buildDron(ObjectBuilder& root, int index) {
  root.tag("PlayerPet").layer("Dron");
  auto visual = root.child("Dron");
  visual.add<SpriteRenderer>({.sprite = dronSprite(index), .sortingOrder = kDronOrder});
  root.add<FollowPlayer_Dron>().DronOBJ = &visual.object();

  // Which drone carries which script; the others' perks act through the plane and the play.
  switch (index) {
    // Cases are zero-based while the script names count from one: case 0 carries PlayerDron_01 and
    // case 10 carries PlayerPet_11.
    case 0:
      root.add<PlayerDron_01>();
      break;
    case 2:
      root.add<PlayerDron_03>();
      break;
    case 3: {
      // Hung under the drawing rather than the root, so the flash stays with the drawing wherever
      // that is moved.
      auto muzzle = visual.child("GunFireEff").at(0, 0.3f).active(false);
      muzzle.add<SpriteRenderer>({.sprite = "muzzle_flash", .sortingOrder = kDronOrder + 1});
      auto& gun = root.add<PlayerDron_04>();
      gun.SideWeapons = Resources::load("Prefab/Bullet/DronBullet");
      gun.GunFireEff = &muzzle.object();
      break;
    }
    // The pet is wired from the leaves up: flash, line and catcher exist before PlayerPet_11,
    // which holds pointers to them.
    case 10: {
      auto fire = visual.child("FireEff").at(0, 0.2f).active(false);
      fire.add<SpriteRenderer>({.sprite = "muzzle_flash", .sortingOrder = kDronOrder + 1});
      auto beam = root.child("ZapLine");
      auto& line = beam.add<LineRenderer>({.startWidth = 0.06f,
                                           .endWidth = 0.03f,
                                           .startColor = rgb(200, 255, 255),
                                           .endColor = rgb(120, 200, 255),
                                           .sortingOrder = kDronOrder + 1});
      // Only the renderer is switched off; the object stays active. The line has no points yet,
      // unlike the special's beam.
      line.setEnabled(false);
      auto catcher = root.child("PetCatch").layer("Dron");
      // This reference is used again after another component joins the same object, and its
      // address is stored in pb.Coll, so adding a component must not move the earlier ones.
      auto& coll = catcher.add<CircleCollider2D>({.radius = 0.9f, .isTrigger = true});
      auto& pb = catcher.add<PlayerPet_11Bullet>();
      pb.Pet11Obj = &root.object();
      pb.HitEff = Resources::load("Prefab/Effect/HitEffect");
      pb.Coll = &coll;
      pb.Delay = 1.0f;
      auto& pet = root.add<PlayerPet_11>();
      pet.PB = &pb;
      pet.line = &line;
      pet.LaserHit = Resources::load("Prefab/Effect/HitEffect");
      pet.FireEff = &fire.object();
      pet.PetOBJ = &visual.object();
      break;
    }
    // The other eight drones, such as index 1, keep just the drawing and the follower.
    default:
      break;
  }
}

}  // namespace

// Plane numbers already start at one, so nothing is added: 7 gives "plane_07" and 17 gives
// "plane_17".
std::string planeSprite(int plane) {
  std::string n = std::to_string(plane);
  return "plane_" + (n.size() < 2 ? "0" + n : n);
}

// Pads below index 9 because the name uses index + 1: index 8 gives "Dron/Dron09", index 9 gives
// "Dron/Dron10".
std::string dronTemplatePath(int index) {
  return "Dron/Dron" + std::string(index < 9 ? "0" : "") + std::to_string(index + 1);
}

// Defines the sprites and registers the builders under their paths. Each lambda captures its loop
// value by copy, since it is kept beyond the loop that made it.
void registerPlaneTemplates() {
  Sprites::define("charge_glow", {Shape::Circle, {1.1f, 1.1f}, rgb(255, 120, 255, 120)});
  Sprites::define("magnet_ring", {Shape::Circle, {2.0f, 2.0f}, rgb(160, 160, 255, 60)});
  Sprites::define("buff_wing", {Shape::Triangle, {1.4f, 0.5f}, rgb(255, 230, 120, 160)});
  Sprites::define("pet", {Shape::Triangle, {0.45f, 0.45f}, rgb(255, 200, 255)});
  // Index 10, the pet, is a slightly larger triangle among circles, with the same shape, size and
  // colour as "pet" above.
  for (int i = 0; i < static_cast<int>(kDronTints.size()); ++i)
    Sprites::define(dronSprite(i), {i == 10 ? Shape::Triangle : Shape::Circle, i == 10 ? glm::vec2{0.45f, 0.45f} : glm::vec2{0.4f, 0.4f},
                                    kDronTints[static_cast<size_t>(i)]});
  // Plane n takes tint n - 1, so plane 1 gets the first entry and plane 26 the last.
  for (int n = 1; n <= static_cast<int>(kPlaneTints.size()); ++n)
    Sprites::define(planeSprite(n), {Shape::Triangle, {0.9f, 1.0f}, kPlaneTints[static_cast<size_t>(n - 1)]});

  for (const PlaneFx& fx : kPlaneFx)
    Resources::define(fx.path, [fx](ObjectBuilder& root) { burst(root, fx.color, fx.count); });
  Resources::define("Prefab/PlayerText", buildPlayerText);
  // The 26 here must match the length of kPlaneTints: a plane beyond it would name a sprite that
  // the loop above never defines, and would fall back to plane 1's side weapon.
  for (int plane = 1; plane <= 26; ++plane)
    Resources::define(planeTemplatePath(plane), [plane](ObjectBuilder& root) { buildPlane(root, plane); });
  // Sprites were defined for the twelve entries of kDronTints, so kDronCount must not exceed that
  // number.
  for (int dron = 0; dron < kDronCount; ++dron)
    Resources::define(dronTemplatePath(dron), [dron](ObjectBuilder& root) { buildDron(root, dron); });
}

}  // namespace zv::content
