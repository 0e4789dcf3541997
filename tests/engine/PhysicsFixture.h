#pragma once
// A world with the game's collision matrix, objects carrying one collider each, and a
// recorder of trigger hooks.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Layers.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace zv::test {

struct TriggerRecorder : Behaviour {
  const char* typeName() const override { return "TriggerRecorder"; }
  void onTriggerEnter(Collider2D& other) override { record(name() + ".enter:" + other.name()); }
  void onTriggerExit(Collider2D& other) override { record(name() + ".exit:" + other.name()); }
};

// What to put on a test object; a circle unless a size or points are given.
struct Body {
  glm::vec2 at{0.0f};
  int layer = kLayerDefault;
  float radius = 0.5f;
  glm::vec2 size{0.0f};
  std::vector<glm::vec2> points{};
  bool body = false;
  glm::vec2 velocity{0.0f};
  bool trigger = true;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { installGameCollisionMatrix(); }
  ~PhysicsTest() override {
    Physics2D::resetLayerCollisions();
    Time::setTimeScale(1.0f);
  }

  Object& make(const std::string& name, const Body& b) {
    Object& o = world.createObject(name);
    o.setLayer(b.layer);
    o.transform().setPosition({b.at, 0.0f});
    if (!b.points.empty())
      o.addComponent<PolygonCollider2D>(PolygonCollider2D::Def{.points = b.points, .isTrigger = b.trigger});
    else if (b.size != glm::vec2(0.0f))
      o.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = b.size, .isTrigger = b.trigger});
    else
      o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = b.radius, .isTrigger = b.trigger});
    if (b.body) o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic, .velocity = b.velocity});
    o.addComponent<TriggerRecorder>();
    return o;
  }

  // A small box shot of `layer` riding at the origin of a bare carrier standing at `at`,
  // once a step and a query have seen them.
  struct Carried {
    Object& carrier;
    Object& shot;
  };
  Carried carriedShot(glm::vec2 at, int layer) {
    Object& carrier = world.createObject("carrier");
    carrier.transform().setPosition({at, 0});
    Object& shot = make("shot", {.layer = layer, .size = {0.2f, 0.2f}});
    shot.transform().setParent(&carrier.transform(), false);
    fixedStep();
    Physics2D::raycast({at.x, -5}, {0, 1});
    return {carrier, shot};
  }

  // One frame of exactly one fixed step.
  void fixedStep(int n = 1) {
    for (int i = 0; i < n; ++i) world.step(Time::fixedDeltaTime());
  }

  Physics2DSystem& physics() { return world.system<Physics2DSystem>(); }
};

}  // namespace zv::test
