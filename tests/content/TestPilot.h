#pragma once
// Stands in for the player in the headless runs of a stage or of the endless mode: it flies
// under the lowest enemy it can hurt and keeps firing the plane's bullets while the gun may
// fire. By default it flies shielded, so a run gets to its boss whatever it meets on the
// way; told to ram, it stops firing and flies into the lowest enemy instead.
#include <algorithm>
#include <cmath>

#include "enemies/Enemy.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "weapons/Bullet.h"

namespace zv::test {

struct TestPilot : Behaviour {
  ZV_CLASS(TestPilot)
  Ref<GameMnger> GM;
  Ref<Object> shotTemplate;
  float cooldown = 0;
  bool shielded = true;
  bool ram = false;
  // The power of each shot it fires; 0 leaves the template's, which the plane's own
  // weapon power rewrites.
  float power = 0;

  void onUpdate() override {
    if (!GM || !GM->Playerobj) return;
    if (GM->PM && shielded) GM->PM->Shield = true;
    Transform& plane = GM->Playerobj->transform();
    const Enemy* target = nullptr;
    for (Object* o : world().findAllWithTag("Enemy")) {
      const Enemy* e = o->getComponent<Enemy>();
      if (!e || e->Edestroyed || e->Shield) continue;
      const glm::vec3 p = o->transform().position();
      if (p.y > 9.2f || p.y < -7 || std::abs(p.x) > 5.4f) continue;
      if (!target || p.y < target->transform().position().y) target = e;
    }
    glm::vec3 at = plane.position();
    if (ram && target) {
      at = target->transform().position();
      plane.setPosition(at);
      return;
    }
    at.y = -6.5f;
    if (target) {
      const float dx = target->transform().position().x - at.x;
      const float step = 9 * Time::deltaTime();
      at.x += std::clamp(dx, -step, step);
    }
    plane.setPosition(at);
    cooldown -= Time::deltaTime();
    if (ram || cooldown > 0 || !GM->GunFire || !shotTemplate) return;
    cooldown = 0.08f;
    for (float x : {-0.3f, 0.0f, 0.3f}) {
      Object& shot = instantiate(*shotTemplate, at + glm::vec3(x, 0.7f, 0), glm::quat(1, 0, 0, 0));
      if (power > 0)
        if (auto* b = shot.getComponent<Bullet>()) b->power = power;
    }
  }
};

}  // namespace zv::test
