// The skill objects and skill drones that the specials spawn, by the paths of
// content/templates/Specials.h. Until each gets the component that makes it act, it is a
// body the special can spawn and write to: a shot-like skill object flies as a shot (the
// special writes its power), the others hover where they appeared and go after a few
// seconds, so a play never piles them up.
#include "content/Content.h"
#include "content/Looks.h"
#include "content/templates/Specials.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "weapons/Bullet.h"

namespace zv::content {

namespace {

constexpr int kSkillOrder = 7;

constexpr Look kLooks[] = {
    {"skill_object", Shape::Circle, {0.8f, 0.8f}, rgb(180, 255, 200, 200)},
    {"skill_dron", Shape::Triangle, {0.6f, 0.6f}, rgb(200, 230, 255)},
};

// Flies as a shot of the plane; the special writes its Bullet.
void shotLike(ObjectBuilder& root, float speed) {
  root.layer(kLayerPassBulletPlayer);
  root.add<SpriteRenderer>({.sprite = "skill_object", .sortingOrder = kSkillOrder});
  root.add<CircleCollider2D>({.radius = 0.4f, .isTrigger = true});
  root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
  root.add<Bullet>().speed = speed;
}

// Stays a few seconds, touching nothing, and removes itself.
void hovering(ObjectBuilder& root, const char* sprite, float seconds) {
  root.add<SpriteRenderer>({.sprite = sprite, .sortingOrder = kSkillOrder});
  root.add<ParticleSystem>({.duration = seconds,
                            .loop = false,
                            .startLifetime = 0.3f,
                            .startSpeed = 1,
                            .startSize = 0.15f,
                            .rateOverTime = 10,
                            .stopAction = StopAction::Destroy,
                            .sortingOrder = kSkillOrder});
}

}  // namespace

void registerSkillObjectTemplates() {
  defineLooks(kLooks);
  Resources::define(kSkillPlane02, [](ObjectBuilder& root) { shotLike(root, 5); });
  Resources::define(kSkillPlane07, [](ObjectBuilder& root) { shotLike(root, 10); });
  Resources::define(kSkillPlane13, [](ObjectBuilder& root) { shotLike(root, 16); });
  Resources::define(kSkillPlane05, [](ObjectBuilder& root) { hovering(root, "skill_object", 3); });
  Resources::define(kSkillPlane08, [](ObjectBuilder& root) { hovering(root, "skill_object", 4); });
  // Plane 12's special removes its escort by this template's name when it ends.
  Resources::define(kSkillPlane12, [](ObjectBuilder& root) {
    root.add<SpriteRenderer>({.sprite = "skill_object", .sortingOrder = kSkillOrder});
  });
  Resources::define(kSkillPlane16, [](ObjectBuilder& root) { hovering(root, "skill_object", 5); });
  Resources::define(kSkillPlane18, [](ObjectBuilder& root) { hovering(root, "skill_object", 7); });
  Resources::define(kSkillPlane20, [](ObjectBuilder& root) { hovering(root, "skill_object", 8); });
  Resources::define(kSkillDron15, [](ObjectBuilder& root) { hovering(root, "skill_dron", 10); });
  Resources::define(kSkillDron21, [](ObjectBuilder& root) { hovering(root, "skill_dron", 10); });
  Resources::define(kSkillDron22, [](ObjectBuilder& root) { hovering(root, "skill_dron", 3); });
}

}  // namespace zv::content
