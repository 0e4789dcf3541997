#pragma once
// A plane in the field at the bottom of the screen, and the skill objects and drones of
// the specials spawned from their real templates at a place of the test's choice with the
// special's LaserTime set, as the special leaves it; enemy shots and enemies made to touch
// them; the effect templates count their copies.
#include <string>

#include "GunsFixture.h"
#include "content/templates/Specials.h"
#include "enemies/EnemyShots.h"
#include "player/SkillDrones.h"
#include "player/SkillObjects.h"

namespace zv::test {

class SkillTest : public PlayerTest {
 protected:
  static inline const glm::vec3 kPlaneAt{0, -7, 0};

  SkillTest() { buildHub(); }

  PlayerMove& plane(int number) {
    planeInField(number);
    pm->transform().setPosition(kPlaneAt);
    ls = pm->LaserGun->getComponent<LaserScript>();
    frame();
    return *pm;
  }

  // One copy of the template, started; its effect templates count their copies.
  Object& spawn(const char* path, glm::vec3 at, float laserTime, glm::quat turn = glm::quat(1, 0, 0, 0)) {
    ls->LaserTime = laserTime;
    Ref<Object> tmpl = Resources::load(path);
    EXPECT_TRUE(tmpl) << path;
    Object& o = world.instantiate(*tmpl, at, turn);
    spawnFrame = Time::frameCount();
    frame();
    return o;
  }
  int sinceSpawn() const { return static_cast<int>(Time::frameCount() - spawnFrame); }

  static void count(const Ref<Object>& tmpl, const std::string& tag) {
    if (tmpl && !tmpl->getComponent<CopyCount>()) tmpl->addComponent<CopyCount>().tag = tag;
  }

  // An enemy bullet flying at `speed` from its template's base speed, or an enemy missile.
  Object& enemyBullet(glm::vec2 at, float speed = 0) {
    Object& o = touching("Bullet(Enemy)", "Bullet", at);
    auto& b = o.addComponent<Bullet>();
    b.EOriginSpeed = speed;
    b.speed = speed;
    return o;
  }
  Object& enemyMissile(glm::vec2 at, float speed = 0) {
    Object& o = touching("Missile(Enemy)", "Missile", at);
    auto& m = o.addComponent<MissileEnemy>();
    m.EOriginSpeed = speed;
    m.speed = speed;
    return o;
  }
  static bool gone(const Ref<Object>& o) { return !o || o->isBeingDestroyed(); }

  // Frames until the object is gone (at most the limit); -1 when it stays.
  int framesUntilGone(const Ref<Object>& o, int limit = 60 * 20) {
    return framesUntil([&] { return gone(o); }, limit);
  }

  Ref<LaserScript> ls;
  uint64_t spawnFrame = 0;
};

}  // namespace zv::test
