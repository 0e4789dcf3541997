#pragma once
// A boss body of life 100 with weapon parts under it, for walking a script's phase table:
// each row brings the watched life down to a value and says which weapons are on then and
// how many next-gun effects have come.
#include <functional>
#include <span>
#include <string>

#include "BossFixture.h"

namespace zv::test {

class ScriptTest : public BossTest {
 protected:
  ScriptTest() { body = &bossEnemy(); }

  // An Enemy with the boss flag whose finale has both its blasts.
  Enemy& bossEnemy() {
    Enemy& e = enemy({.AddHp = 1, .boss = true});
    e.getComponent<Spaceship>()->Big_explosion = explosion;
    return e;
  }

  // A weapon object under `parent` (the body unless told), with a turret when asked.
  Object& part(const char* name, bool active, bool turret = false, Object* parent = nullptr) {
    Object& o = under(parent ? *parent : body->gameObject(), name, active);
    if (turret) {
      auto& t = o.addComponent<EnemyTurret>();
      t.canShot = true;
      t.Guided = true;
      t.bullet = bulletTemplate;
      t.SemiAutoShotTime = 3;
      t.BulletShotNum = 2;
    }
    return o;
  }
  void lifeTo(Enemy& e, float hp) {
    if (e.hp > hp) damage(e, e.hp - hp);
  }
  // Scaled seconds since `start`.
  void untilScaled(double second, double start) {
    while (Time::timeExact() - start < second - 1e-6) frame();
  }
  float y(const Object& o) const { return o.transform().position().y; }
  float x(const Object& o) const { return o.transform().position().x; }
  // The first live copy of a template.
  Object* copyOf(const std::string& name) const {
    for (const auto& o : world.objects())
      if (o->name() == name + "(Clone)" && !o->isBeingDestroyed()) return o.get();
    return nullptr;
  }

  struct Phase {
    const char* when;
    float life;      // the watched life is brought down to this, of 100
    const char* on;  // the weapons on after it, in field order
    int effects;     // next-gun effects so far; -1: not counted (the death's own blasts)
  };
  // Walks every row: the hit, a frame, then what is on and how many effects came.
  void walk(Enemy& watched, std::span<const Phase> rows, const std::function<std::string()>& on,
            const std::string& effect = "NextGunFx") {
    for (const Phase& r : rows) {
      SCOPED_TRACE(r.when);
      lifeTo(watched, r.life);
      frame();
      EXPECT_EQ(on(), r.on);
      if (r.effects >= 0) {
        EXPECT_EQ(copies(effect), r.effects);
      }
    }
  }

  Enemy* body = nullptr;
};

}  // namespace zv::test
