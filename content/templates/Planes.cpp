// The plane templates "Player_Level/Player01" to "Player_Level/Player026" and the drones.
// Every plane shares one build until the planes get their own looks and weapons; each
// keeps the names the play looks for.
#include "content/Content.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Renderers.h"
#include "play/Difficulty.h"
#include "player/FollowPlayer_Dron.h"
#include "player/PlayerMove.h"

namespace zv::content {

namespace {
void buildPlane(ObjectBuilder& root) {
  root.tag("Player").layer("Player");
  root.add<SpriteRenderer>({.sprite = "plane", .sortingOrder = 10});
  root.add<CircleCollider2D>({.radius = 0.35f, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  root.child("ShotPosition").at(0, 0.6f);
  root.child("ShotLaser").at(0, 0.6f);
  auto fire = root.child("FireEffect").at(0, 0.7f).active(false);
  fire.add<SpriteRenderer>({.sprite = "muzzle_flash", .sortingOrder = 11});
  auto shield = root.child("ShieldEffect").active(false);
  shield.add<SpriteRenderer>({.sprite = "shield", .sortingOrder = 12});
  auto& pm = root.add<PlayerMove>();
  pm.FireEffect = &fire.object();
  pm.shieldEffect = &shield.object();
}

void buildDron(ObjectBuilder& root) {
  root.tag("PlayerPet").layer("Dron");
  auto visual = root.child("Dron");
  visual.add<SpriteRenderer>({.sprite = "drone", .sortingOrder = 9});
  root.add<FollowPlayer_Dron>().DronOBJ = &visual.object();
}
}  // namespace

std::string dronTemplatePath(int index) { return "Dron/Dron" + std::string(index < 9 ? "0" : "") + std::to_string(index + 1); }

void registerPlaneTemplates() {
  for (int plane = 1; plane <= 26; ++plane) Resources::define(planeTemplatePath(plane), buildPlane);
  for (int dron = 0; dron < kDronCount; ++dron) Resources::define(dronTemplatePath(dron), buildDron);
}

}  // namespace zv::content
