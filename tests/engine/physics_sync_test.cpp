// What the physics reads again between two steps: only the colliders whose transform, or
// one above it, was written, and every collider's layer, body and switches.
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

glm::quat turnedBy(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// An enemy at the origin and a shot under a bare carrier under a bare base, in the order
// made: the enemy is the older side. Each case lays them out, lets a step pass, changes
// one thing and expects the next steps to hear of it.
struct Scene {
  Object* enemy;
  Object* base;
  Object* carrier;
  Object* shot;
};

struct SyncCase {
  const char* name;
  std::function<void(Scene&)> layOut;  // before the first step
  std::function<void(Scene&)> change;  // after it
  const char* expected;                // the enemy's hook, or nullptr for none
};

}  // namespace

TEST_F(PhysicsTest, ChangesBetweenStepsReachTheContactsWhateverTheirPath) {
  const Body kShot{.layer = kLayerBulletPlayer, .size = {0.2f, 0.2f}, .body = true};
  const SyncCase cases[] = {
      {"the carrier moves the shot in", [](Scene& s) { s.carrier->transform().setPosition({3, 0, 0}); },
       [](Scene& s) { s.carrier->transform().setPosition({0, 0, 0}); }, "enemy.enter:shot"},
      {"the base two levels up moves the shot in", [](Scene& s) { s.base->transform().setPosition({0, 3, 0}); },
       [](Scene& s) { s.base->transform().setPosition({0, 0, 0}); }, "enemy.enter:shot"},
      {"the carrier moves the shot out", [](Scene&) {},
       [](Scene& s) { s.carrier->transform().setPosition({-3, 0, 0}); }, "enemy.exit:shot"},
      {"the carrier's scale pulls the shot in",
       [](Scene& s) { s.shot->transform().setLocalPosition({1, 0, 0}); },
       [](Scene& s) { s.carrier->transform().setLocalScale({0.2f, 1, 1}); }, "enemy.enter:shot"},
      {"the shot's own scale stretches it over the enemy",
       [](Scene& s) { s.shot->transform().setLocalPosition({0.6f, 0, 0}); },
       [](Scene& s) { s.shot->transform().setLocalScale({8, 1, 1}); }, "enemy.enter:shot"},
      {"the carrier's turn swings the shot out",
       [](Scene& s) {
         s.carrier->transform().setPosition({0, -2, 0});
         s.shot->transform().setLocalPosition({0, 2, 0});
       },
       [](Scene& s) { s.carrier->transform().setLocalRotation(turnedBy(90)); }, "enemy.exit:shot"},
      {"a turned shot that then only moves keeps its turn",
       [](Scene& s) {
         // A long bar across x, turned upright, beside the enemy: only the upright bar
         // reaches it once moved up to x = 0.25.
         s.shot->getComponent<BoxCollider2D>()->setSize({2, 0.1f});
         s.shot->transform().setParent(nullptr);
         s.shot->transform().setPosition({3, 0, 0});
         s.shot->transform().setRotation(turnedBy(90));
       },
       [](Scene& s) { s.shot->transform().setPosition({0.25f, 0.9f, 0}); }, "enemy.enter:shot"},
      {"a layer change without a move",
       [](Scene& s) { s.shot->setLayer(kLayerBulletEnemy); },  // enemy shots never meet enemies
       [](Scene& s) { s.shot->setLayer(kLayerBulletPlayer); }, "enemy.enter:shot"},
      {"a layer change without a move ends a pair", [](Scene&) {},
       [](Scene& s) { s.shot->setLayer(kLayerBulletEnemy); }, "enemy.exit:shot"},
      {"a collider re-enabled where it was moved while off",
       [](Scene& s) {
         s.carrier->transform().setPosition({3, 0, 0});
         s.shot->getComponent<Collider2D>()->setEnabled(false);
       },
       [](Scene& s) {
         s.carrier->transform().setPosition({0, 0, 0});
         s.shot->getComponent<Collider2D>()->setEnabled(true);
       },
       "enemy.enter:shot"},
  };
  for (const SyncCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    events().clear();
    Scene s;
    s.enemy = &make("enemy", {.at = {0, 0}, .layer = kLayerEnemy, .radius = 0.3f});
    s.base = &world.createObject("base");
    s.carrier = &world.createObject("carrier");
    s.carrier->transform().setParent(&s.base->transform());
    s.shot = &make("shot", kShot);
    s.shot->transform().setParent(&s.carrier->transform());
    tc.layOut(s);
    fixedStep();
    events().clear();
    tc.change(s);
    fixedStep(2);
    std::vector<std::string> want;
    if (tc.expected) want.push_back(tc.expected);
    std::vector<std::string> got;
    for (const std::string& e : events())
      if (e.rfind("enemy.", 0) == 0) got.push_back(e);
    EXPECT_EQ(got, want);
    destroy(*s.enemy);
    destroy(*s.base);
    destroy(*s.shot);
    fixedStep();
  }
}

// The body a collider moves with is looked up again when a body comes or goes above it,
// or when it is put under another parent, even though no pose changes.
TEST_F(PhysicsTest, ABodyGainedOrLostAboveAColliderDecidesItsContactsWithoutAMove) {
  struct BodyCase {
    const char* name;
    std::function<void(Object& carrier, Object& shot, Object& other)> change;
    const char* expected;
  };
  const BodyCase cases[] = {
      {"a body added to the carrier",
       [](Object& carrier, Object&, Object&) { carrier.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic}); },
       "enemy.enter:shot"},
      {"put under a carrier that has a body", [](Object&, Object& shot, Object& other) {
         shot.transform().setParent(&other.transform());
       },
       "enemy.enter:shot"},
  };
  for (const BodyCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    events().clear();
    Object& enemy = make("enemy", {.at = {0, 0}, .layer = kLayerEnemy, .radius = 0.3f});
    Object& carrier = world.createObject("carrier");
    Object& other = world.createObject("other");
    other.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    Object& shot = make("shot", {.at = {0.1f, 0}, .layer = kLayerBulletPlayer, .size = {0.2f, 0.2f}});
    shot.transform().setParent(&carrier.transform());
    fixedStep();
    EXPECT_EQ(countOf("enemy.enter:shot"), 0);  // no body on either side yet
    tc.change(carrier, shot, other);
    fixedStep(2);
    EXPECT_EQ(countOf(tc.expected), 1);
    destroy(enemy);
    destroy(carrier);
    destroy(other);
    destroy(shot);
    fixedStep();
  }
}

TEST_F(PhysicsTest, QueriesSeeAColliderMovedOrScaledOnlyThroughItsParent) {
  Object& carrier = world.createObject("carrier");
  Object& o = make("child", {.at = {0, 5}, .radius = 0.5f});
  o.transform().setParent(&carrier.transform());
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}).distance, 4.5f);
  carrier.transform().setPosition({0, -2, 0});  // no step in between
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}).distance, 2.5f);
  carrier.transform().setLocalScale({2, 2, 1});  // the child now stands at y 8, radius 1
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}).distance, 7.0f);
  carrier.transform().setLocalRotation(turnedBy(180));  // and now at y -12
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 1}));
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, -1}).distance, 11.0f);
}

// A change of an object's state (its layer, a switch-off, a destroy) reaches the next step
// with no transform written after it. Each case puts a shot beside the enemy, lets a step
// and a query pass, makes the change, lets a query sync the physics, then brings the enemy
// onto the shot and steps the physics within the same frame, so a destroy is still pending.
// A sync inside a change reads the state before the rest of it.
TEST_F(PhysicsTest, AStateChangeWithoutAMoveDecidesTheNextContacts) {
  struct StateCase {
    const char* name;
    std::function<void(Object& carrier, Object& shot)> change;
    bool enters;
  };
  const StateCase cases[] = {
      {"the shot is destroyed", [](Object&, Object& shot) { World::current().destroy(shot); }, false},
      {"the shot's collider is destroyed",
       [](Object&, Object& shot) { World::current().destroy(*shot.getComponent<Collider2D>()); }, false},
      {"the shot is switched off", [](Object&, Object& shot) { shot.setActive(false); }, false},
      {"the shot's carrier is switched off", [](Object& carrier, Object&) { carrier.setActive(false); }, false},
      {"the shot's collider is disabled",
       [](Object&, Object& shot) { shot.getComponent<Collider2D>()->setEnabled(false); }, false},
      {"the shot takes a layer that never meets enemies",
       [](Object&, Object& shot) { shot.setLayer(kLayerBulletEnemy); }, false},
      {"a destroyed collider's object is then switched off",
       [](Object&, Object& shot) {
         World::current().destroy(*shot.getComponent<Collider2D>());
         World::current().system<Physics2DSystem>().sync();
         shot.setActive(false);
       },
       false},
      {"a collider added to a shot being destroyed after a sync",
       [](Object&, Object& shot) {
         World::current().destroy(*shot.getComponent<Collider2D>());
         World::current().destroy(shot);
         World::current().system<Physics2DSystem>().sync();
         shot.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.1f, .isTrigger = true});
       },
       false},
      {"nothing but the enemy's move", [](Object&, Object&) {}, true},
  };
  for (const StateCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    events().clear();
    Object& enemy = make("enemy", {.at = {-3, 0}, .layer = kLayerEnemy, .radius = 0.3f, .body = true});
    auto [carrier, shot] = carriedShot({0.6f, 0}, kLayerBulletPlayer);
    tc.change(carrier, shot);
    Physics2D::raycast({0.6f, -5}, {0, 1});
    enemy.transform().setPosition({0.5f, 0, 0});
    physics().fixedStep(Time::fixedDeltaTime());
    EXPECT_EQ(countOf("enemy.enter:shot"), tc.enters ? 1 : 0);
    fixedStep();  // the frame's end frees what was destroyed
    // What a query sees afterwards agrees with the step.
    RaycastHit2D hit = Physics2D::raycast({0.6f, -5}, {0, 1}, 10, 1u << kLayerBulletPlayer);
    EXPECT_EQ(static_cast<bool>(hit), tc.enters);
    destroy(enemy);
    destroy(carrier);
    fixedStep();
  }
}

// A layer written on a collider whose parent alone moves is read with that move, whichever
// comes first.
TEST_F(PhysicsTest, ALayerChangeTravelsWithAParentOnlyMove) {
  struct LayerCase {
    const char* name;
    bool layerFirst;
    int layer;
    bool enters;
  };
  const LayerCase cases[] = {
      {"a meeting layer, then the move", true, kLayerBulletPlayer, true},
      {"the move, then a meeting layer", false, kLayerBulletPlayer, true},
      {"a layer that never meets, then the move", true, kLayerBulletEnemy, false},
      {"the move, then a layer that never meets", false, kLayerBulletEnemy, false},
  };
  for (const LayerCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    events().clear();
    Object& enemy = make("enemy", {.at = {0, 0}, .layer = kLayerEnemy, .radius = 0.3f, .body = true});
    auto [carrier, shot] = carriedShot({3, 0}, kLayerBulletEnemy);
    if (tc.layerFirst) shot.setLayer(tc.layer);
    carrier.transform().setPosition({0.2f, 0, 0});
    if (!tc.layerFirst) shot.setLayer(tc.layer);
    fixedStep();
    EXPECT_EQ(countOf("enemy.enter:shot"), tc.enters ? 1 : 0);
    destroy(enemy);
    destroy(carrier);
    fixedStep();
  }
}

// A collider or body destroyed and then switched off hears no disable hook: the physics
// must find it gone when it is freed at the frame's end, before it reads it again, whether
// or not anything else changes afterwards.
TEST_F(PhysicsTest, APartFreedWithoutItsDisableHookIsDroppedBeforeItIsReadAgain) {
  struct FreedCase {
    const char* name;
    bool body;  // else the collider
  };
  const FreedCase cases[] = {{"the body", true}, {"the collider", false}};
  for (const FreedCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    Object& mover = make("mover", {.layer = kLayerEnemy, .body = true, .velocity = {1, 0}});
    fixedStep();
    const float x = mover.transform().position().x;
    if (tc.body)
      world.destroy(*mover.getComponent<Rigidbody2D>());
    else
      world.destroy(*mover.getComponent<Collider2D>());
    mover.setActive(false);
    fixedStep();  // frees the part at the frame's end
    mover.setActive(true);
    fixedStep(3);
    EXPECT_EQ(physics().bodyCount(), tc.body ? 0 : 1);
    EXPECT_EQ(physics().colliderCount(), tc.body ? 1 : 0);
    if (tc.body) {
      EXPECT_EQ(mover.transform().position().x, x);
    }
    destroy(mover);
    fixedStep();
  }
}
