#pragma once
// A world with the game's layers, a main camera, a shooter carrying Spaceship and plain
// templates whose copies note where and when they were made.
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/PhysicsFixture.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "play/GameMnger.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

namespace zv::test {

// What a copy found when it came into being.
struct Placed {
  std::string name;
  glm::vec3 position;
  float degrees;  // world turn about z
  double time;
  uint64_t frame;
};

inline std::vector<Placed>& placed() {
  static std::vector<Placed> p;
  return p;
}

inline float zDegrees(const glm::quat& q) {
  glm::vec3 up = q * glm::vec3(0, 1, 0);
  return glm::degrees(std::atan2(-up.x, up.y));
}

struct PlaceRecorder : Component {
  ZV_CLASS(PlaceRecorder)
  void onCreate() override {
    const Transform& t = transform();
    placed().push_back({name(), t.position(), zDegrees(t.rotation()), Time::timeExact(), Time::frameCount()});
  }
};

// The in-game manager with its play set-up switched off: the shots only read its fields.
struct HubStandIn : GameMnger {
  ZV_CLASS(HubStandIn)
  HubStandIn() { ItemMove = true; }
  void onCreate() override {}
  void onStart() override {}
  void onUpdate() override {}
};

inline glm::quat turned(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// The flight direction of a shot turned by a degrees: 0 is up, positive to the left.
inline glm::vec2 heading(float degrees) {
  float r = glm::radians(degrees);
  return {-std::sin(r), std::cos(r)};
}

class WeaponsTest : public PhysicsTest {
 protected:
  WeaponsTest() {
    placed().clear();
    camera = &world.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<Camera>();
    camera->transform().setPosition({0, 0, -10});
    shooter = &world.createObject("Ship");
    ship = &shooter->addComponent<Spaceship>();
  }
  ~WeaponsTest() override { placed().clear(); }

  // A template that records its copies; a Bullet with a kinematic body when `shot`.
  Object& makeTemplate(const std::string& name, bool shot = true, float degrees = 0) {
    Object& t = world.createAsset(name);
    t.transform().setRotation(turned(degrees));
    t.addComponent<PlaceRecorder>();
    if (shot) {
      t.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
      t.addComponent<Bullet>();
    }
    return t;
  }

  std::vector<Placed> placedNamed(const std::string& name) const {
    std::vector<Placed> out;
    for (const Placed& p : placed())
      if (p.name == name) out.push_back(p);
    return out;
  }

  Object* camera = nullptr;
  Object* shooter = nullptr;
  Spaceship* ship = nullptr;
};

}  // namespace zv::test
