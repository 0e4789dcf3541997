// Trigger contacts through the world: when enter and exit are raised, and when not.
#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

struct FixedCounter : Behaviour {
  int steps = 0;
  void onFixedUpdate() override { ++steps; }
};

struct Thrower : Behaviour {
  const char* typeName() const override { return "Thrower"; }
  void onTriggerEnter(Collider2D&) override { throw std::runtime_error("boom"); }
};

// A shot that is spent on its first hit.
struct SelfDestroyingShot : Behaviour {
  void onTriggerEnter(Collider2D& other) override {
    record(name() + ".hit:" + other.name());
    world().destroy(gameObject());
  }
};

struct DestroyInFixedUpdate : Behaviour {
  void onFixedUpdate() override { world().destroy(gameObject()); }
};

const Body kEnemy{.at = {0, 0}, .layer = kLayerEnemy, .radius = 0.3f};
const Body kShotInside{.at = {0.1f, 0}, .layer = kLayerBulletPlayer, .size = {0.2f, 0.4f}, .body = true};

}  // namespace

TEST_F(PhysicsTest, MovingInEntersBothSidesOnceAndMovingOutExits) {
  Object& enemy = make("enemy", kEnemy);
  Object& shot = make("shot", {.at = {0, -1}, .layer = kLayerBulletPlayer, .size = {0.2f, 0.2f},
                               .body = true, .velocity = {0, 5}});
  auto& ec = *enemy.getComponent<Collider2D>();
  auto& sc = *shot.getComponent<Collider2D>();
  int enteredAt = -1, exitedAt = -1;
  for (int step = 1; step <= 40; ++step) {
    bool before = ec.overlaps(sc);
    fixedStep();
    bool after = ec.overlaps(sc);
    if (countOf("enemy.enter:shot") == 1 && enteredAt < 0) {
      enteredAt = step;
      // Contacts are taken after the step's movement: the first step that ends inside.
      EXPECT_FALSE(before);
      EXPECT_TRUE(after);
    }
    if (countOf("enemy.exit:shot") == 1 && exitedAt < 0) {
      exitedAt = step;
      EXPECT_TRUE(before);
      EXPECT_FALSE(after);
    }
  }
  ASSERT_GT(enteredAt, 0);
  ASSERT_GT(exitedAt, enteredAt);
  EXPECT_EQ(countOf("enemy.enter:shot"), 1);
  EXPECT_EQ(countOf("shot.enter:enemy"), 1);
  EXPECT_EQ(countOf("enemy.exit:shot"), 1);
  EXPECT_EQ(countOf("shot.exit:enemy"), 1);
  // The older collider's object hears first.
  EXPECT_LT(indexOf("enemy.enter:shot"), indexOf("shot.enter:enemy"));
}

TEST_F(PhysicsTest, ObjectCreatedInsideEntersAtTheNextFixedStepNotBefore) {
  make("enemy", kEnemy);
  auto& counter = world.createObject("counter").addComponent<FixedCounter>();
  make("shot", kShotInside);
  EXPECT_TRUE(events().empty());
  frame();  // 1/60 s: not yet a whole fixed step
  ASSERT_EQ(counter.steps, 0);
  EXPECT_TRUE(events().empty());
  frame();
  ASSERT_EQ(counter.steps, 1);
  EXPECT_EQ(countOf("enemy.enter:shot"), 1);
  EXPECT_EQ(countOf("shot.enter:enemy"), 1);
  fixedStep(3);
  EXPECT_EQ(countOf("enemy.enter:shot"), 1);  // staying inside is not a new contact
}

TEST_F(PhysicsTest, WritingTheTransformMovesTheColliderForTheNextStep) {
  make("enemy", kEnemy);
  Object& shot = make("shot", {.at = {5, 5}, .layer = kLayerBulletPlayer, .body = true});
  fixedStep();
  EXPECT_TRUE(events().empty());
  shot.transform().setPosition({0.2f, 0, 0});
  fixedStep();
  EXPECT_EQ(countOf("enemy.enter:shot"), 1);
  shot.transform().setPosition({5, 5, 0});
  fixedStep();
  EXPECT_EQ(countOf("enemy.exit:shot"), 1);
}

// Switching a collider off inside an overlap drops the pair without an exit; switching
// it back on inside gives a fresh enter at the next step.
struct OffOn {
  const char* name;
  std::function<void(Object& shot)> off;
  std::function<void(Object& shot)> on;  // none: the shot is gone for good
};

TEST_F(PhysicsTest, NoExitOnDisableDeactivateOrDestroyAndReEnableInsideEntersAgain) {
  const OffOn cases[] = {
      {"collider disabled", [](Object& s) { s.getComponent<Collider2D>()->setEnabled(false); },
       [](Object& s) { s.getComponent<Collider2D>()->setEnabled(true); }},
      {"object deactivated", [](Object& s) { s.setActive(false); }, [](Object& s) { s.setActive(true); }},
      {"parent deactivated",
       [](Object& s) { s.transform().parent()->gameObject().setActive(false); },
       [](Object& s) { s.transform().parent()->gameObject().setActive(true); }},
      {"off and on between two steps",
       [](Object& s) {
         s.getComponent<Collider2D>()->setEnabled(false);
         s.getComponent<Collider2D>()->setEnabled(true);
       },
       nullptr},
      {"object destroyed", [](Object& s) { destroy(s); }, nullptr},
      {"collider destroyed", [](Object& s) { destroy(*s.getComponent<Collider2D>()); }, nullptr},
      {"parent destroyed", [](Object& s) { destroy(s.transform().parent()->gameObject()); },
       nullptr},
  };
  for (const OffOn& tc : cases) {
    SCOPED_TRACE(tc.name);
    events().clear();
    Object& holder = world.createObject("holder");
    Object& enemy = make("enemy", kEnemy);
    Object& shot = make("shot", kShotInside);
    shot.transform().setParent(&holder.transform());
    Ref<Object> holderLeft = &holder, enemyLeft = &enemy;
    fixedStep();
    ASSERT_EQ(countOf("enemy.enter:shot"), 1);
    tc.off(shot);
    fixedStep(3);
    EXPECT_EQ(countOf("enemy.exit:shot"), 0);
    EXPECT_EQ(countOf("shot.exit:enemy"), 0);
    bool backOn = tc.on || std::string(tc.name) == "off and on between two steps";
    if (tc.on) {
      tc.on(shot);
      fixedStep();
    }
    EXPECT_EQ(countOf("enemy.enter:shot"), backOn ? 2 : 1);
    if (backOn) {
      EXPECT_EQ(countOf("shot.enter:enemy"), 2);
    }
    // The case may have removed the holder already: only what is left goes.
    if (holderLeft) destroy(*holderLeft);
    if (enemyLeft) destroy(*enemyLeft);
    fixedStep();
  }
}

struct PairRule {
  const char* name;
  int layerA;
  bool bodyA;
  int layerB;
  bool bodyB;
  bool meet;
};

TEST_F(PhysicsTest, APairNeedsABodyOnOneSideAndLayersThatMeet) {
  const PairRule cases[] = {
      {"no body on either side", kLayerEnemy, false, kLayerBulletPlayer, false, false},
      {"body on the shot only", kLayerEnemy, false, kLayerBulletPlayer, true, true},
      {"body on the enemy only", kLayerEnemy, true, kLayerBulletPlayer, false, true},
      {"bodies on both", kLayerEnemy, true, kLayerMissilePlayer, true, true},
      {"enemy part and a pass-through shot", kLayerEnemyPart, false, kLayerPassBulletPlayer, true, true},
      {"drone shot and a zone", kLayerBulletDron, true, kLayerZone, false, true},
      {"enemy shot and the player", kLayerBulletEnemy, true, kLayerPlayer, false, true},
      {"enemy missile and a drone", kLayerMissileEnemy, true, kLayerDron, false, true},
      {"coin and the player", kLayerCoin2, true, kLayerPlayer, false, true},
      {"enemy and the player", kLayerEnemy, true, kLayerPlayer, false, true},
      {"player shot and enemy shot", kLayerBulletPlayer, true, kLayerBulletEnemy, true, false},
      {"enemy shot and an enemy", kLayerBulletEnemy, true, kLayerEnemy, true, false},
      {"coin and an enemy", kLayerCoin, true, kLayerEnemy, true, false},
      {"player shot and the player", kLayerBulletPlayer, true, kLayerPlayer, true, false},
      {"two enemies", kLayerEnemy, true, kLayerEnemy, true, false},
      {"the player and a zone", kLayerPlayer, true, kLayerZone, true, false},
      {"the player and the control box", kLayerPlayer, true, kLayerControlBox, false, true},
      {"an enemy shot and the control box", kLayerBulletEnemy, true, kLayerControlBox, false, false},
      {"an enemy and the control box", kLayerEnemy, true, kLayerControlBox, false, false},
      {"default and default", kLayerDefault, true, kLayerDefault, true, false},
  };
  for (const PairRule& tc : cases) {
    SCOPED_TRACE(tc.name);
    events().clear();
    Object& a = make("a", {.at = {0, 0}, .layer = tc.layerA, .body = tc.bodyA});
    Object& b = make("b", {.at = {0.5f, 0}, .layer = tc.layerB, .body = tc.bodyB});
    fixedStep();
    EXPECT_EQ(countOf("a.enter:b"), tc.meet ? 1 : 0);
    EXPECT_EQ(countOf("b.enter:a"), tc.meet ? 1 : 0);
    destroy(a);
    destroy(b);
    fixedStep();
  }
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheParentsBodyAndNeverMeetEachOther) {
  Object& ship = make("ship", {.at = {-3, 0}, .layer = kLayerEnemy, .body = true, .velocity = {50, 0}});
  Object& wing = make("wing", {.at = {-3, 1}, .layer = kLayerBulletPlayer});
  wing.transform().setParent(&ship.transform());
  // The wing overlaps its own ship and would meet it by layers; one body, no contact.
  make("target", {.at = {0, 1}, .layer = kLayerEnemy});
  fixedStep(3);  // 3 steps at 50/s carry the ship 3 to the right
  EXPECT_EQ(countOf("wing.enter:ship"), 0);
  EXPECT_EQ(countOf("wing.enter:target"), 1);  // the wing has a body through its parent
  EXPECT_EQ(countOf("target.enter:wing"), 1);
  EXPECT_EQ(countOf("ship.enter:target"), 0);  // the hook goes to the collider's own object
  EXPECT_EQ(wing.getComponent<Collider2D>()->attachedRigidbody(), ship.getComponent<Rigidbody2D>());
}

TEST_F(PhysicsTest, HooksReachEveryEnabledComponentAndAThrowingOneIsLoggedOnly) {
  Object& enemy = make("enemy", kEnemy);
  enemy.addComponent<Thrower>();
  auto& late = enemy.addComponent<TriggerRecorder>();
  auto& off = enemy.addComponent<TriggerRecorder>();
  off.setEnabled(false);
  (void)late;
  make("shot", kShotInside);
  fixedStep();
  EXPECT_TRUE(log.contains("Thrower.onTriggerEnter: boom"));
  EXPECT_EQ(countOf("enemy.enter:shot"), 2);  // the first recorder and the one after the thrower
  EXPECT_EQ(countOf("shot.enter:enemy"), 1);
}

TEST_F(PhysicsTest, AShotDestroyingItselfInItsHookStillReachesEveryoneItTouchedThatStep) {
  Object& shot = world.createObject("shot");
  shot.setLayer(kLayerBulletPlayer);
  shot.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.2f, .isTrigger = true});
  shot.addComponent<Rigidbody2D>();
  shot.addComponent<SelfDestroyingShot>();
  make("e1", {.at = {0.3f, 0}, .layer = kLayerEnemy, .radius = 0.2f});
  make("e2", {.at = {-0.3f, 0}, .layer = kLayerEnemy, .radius = 0.2f});
  fixedStep();
  // The shot is older, so its hook runs first and asks for its own end; the enemies of
  // the same step still hear of it.
  EXPECT_EQ(countOf("shot.hit:e1"), 1);
  EXPECT_EQ(countOf("shot.hit:e2"), 1);
  EXPECT_EQ(countOf("e1.enter:shot"), 1);
  EXPECT_EQ(countOf("e2.enter:shot"), 1);
  fixedStep(2);
  EXPECT_EQ(countOf("e1.exit:shot"), 0);
  EXPECT_EQ(physics().colliderCount(), 2);
}

TEST_F(PhysicsTest, AnObjectBeingDestroyedMakesNoNewContacts) {
  make("enemy", kEnemy);
  Object& shot = make("shot", kShotInside);
  shot.addComponent<DestroyInFixedUpdate>();  // runs before the physics of the same step
  fixedStep();
  EXPECT_TRUE(events().empty());
}

TEST_F(PhysicsTest, NoFixedStepAndSoNoContactAtTimeScaleZero) {
  make("enemy", kEnemy);
  Object& shot = make("shot", {.at = {0, -2}, .layer = kLayerBulletPlayer, .body = true, .velocity = {0, 10}});
  Time::setTimeScale(0.0f);
  frames(30);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(shot.transform().position().y, -2.0f);
  Time::setTimeScale(1.0f);
  frames(30);
  EXPECT_EQ(countOf("enemy.enter:shot"), 1);
}

TEST_F(PhysicsTest, SixFramesAtSixtyHertzRunFiveFixedSteps) {
  auto& counter = world.createObject("counter").addComponent<FixedCounter>();
  Object& mover = make("mover", {.at = {0, 0}, .body = true, .velocity = {1, 0}});
  frames(6);
  EXPECT_EQ(counter.steps, 5);
  EXPECT_NEAR(mover.transform().position().x, 5 * 0.02f, 1e-6f);
}

TEST_F(PhysicsTest, BodiesMoveInFixedStepsTurnAndOnlyDynamicOnesFeelGravity) {
  Object& dyn = make("dyn", {.at = {0, 0}});
  auto& db = dyn.addComponent<Rigidbody2D>(Rigidbody2D::Def{.gravityScale = 1.0f});
  Object& kin = make("kin", {.at = {5, 0}});
  kin.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic, .gravityScale = 1.0f});
  Object& idle = make("idle", {.at = {9, 0}});
  auto& ib = idle.addComponent<Rigidbody2D>();  // dynamic, but gravity scale 0 by default
  Object& spin = make("spin", {.at = {-5, 0}});
  spin.addComponent<Rigidbody2D>(Rigidbody2D::Def{.angularVelocity = 90.0f});
  // A body under a parent flattened in z still moves in the plane.
  Object& flat = world.createObject("flat");
  flat.transform().setLocalScale({2, 2, 0});
  Object& rider = make("rider", {.at = {0, 0}});
  rider.transform().setParent(&flat.transform(), false);
  rider.addComponent<Rigidbody2D>(Rigidbody2D::Def{.velocity = {1, 0}});

  fixedStep(50);
  float g = Physics2D::gravity().y;
  EXPECT_NEAR(db.velocity().y, g * 1.0f, 1e-3f);
  // Velocity first, then position, each step: y = g dt^2 (1 + 2 + ... + 50).
  EXPECT_NEAR(dyn.transform().position().y, g * 0.02f * 0.02f * (50 * 51 / 2), 1e-3f);
  EXPECT_EQ(kin.transform().position(), glm::vec3(5, 0, 0));
  EXPECT_EQ(ib.velocity(), glm::vec2(0));
  EXPECT_EQ(idle.transform().position(), glm::vec3(9, 0, 0));
  EXPECT_NEAR(spin.transform().eulerAngles().z, 90.0f, 1e-2f);
  EXPECT_NEAR(rider.transform().position().x, 1.0f, 1e-4f);
  EXPECT_TRUE(std::isfinite(rider.transform().localPosition().x));
}

TEST_F(PhysicsTest, CopiesOfATemplateCarryTheirShapeAndRegisterThemselves) {
  Object& tpl = world.createAsset("Shot");
  tpl.setLayer(kLayerBulletPlayer);
  tpl.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {0.2f, 0.6f}, .isTrigger = true});
  tpl.addComponent<Rigidbody2D>(Rigidbody2D::Def{.velocity = {0, 1}});
  tpl.addComponent<TriggerRecorder>();
  make("enemy", kEnemy);
  fixedStep();
  EXPECT_TRUE(events().empty());                           // a template is no part of the scene
  EXPECT_FALSE(Physics2D::overlapPoint({0, 0}, 1u << kLayerBulletPlayer));
  tpl.getComponent<BoxCollider2D>()->setSize({0.2f, 2.0f});  // code writes into templates
  Object& copy = instantiate(tpl, glm::vec3(0, -1.2f, 0), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy.getComponent<BoxCollider2D>()->size(), glm::vec2(0.2f, 2.0f));
  fixedStep();
  EXPECT_EQ(countOf("enemy.enter:Shot(Clone)"), 1);
  EXPECT_EQ(copy.getComponent<Rigidbody2D>()->velocity(), glm::vec2(0, 1));
  EXPECT_EQ(physics().bodyCount(), 1);
}

TEST_F(PhysicsTest, PersistentCollidersKeepWorkingAcrossASceneClear) {
  Object& player = make("player", {.at = {0, 0}, .layer = kLayerPlayer, .body = true});
  world.dontDestroyOnLoad(player);
  make("coin", {.at = {0.2f, 0}, .layer = kLayerCoin});
  fixedStep();
  EXPECT_EQ(countOf("player.enter:coin"), 1);
  world.clearScene();
  fixedStep();
  EXPECT_EQ(countOf("player.exit:coin"), 0);
  EXPECT_EQ(physics().colliderCount(), 1);
  make("coin2", {.at = {-0.2f, 0}, .layer = kLayerCoin});
  fixedStep();
  EXPECT_EQ(countOf("player.enter:coin2"), 1);
}

TEST_F(PhysicsTest, ALayerMatrixSetByContentDecides) {
  Physics2D::resetLayerCollisions();
  EXPECT_TRUE(Physics2D::getLayerCollision(3, 4));
  Physics2D::setLayerCollision(3, 4, false);
  EXPECT_FALSE(Physics2D::getLayerCollision(4, 3));  // the matrix is symmetric
  Physics2D::setLayerCollision(40, 1, true);
  EXPECT_TRUE(log.contains("layer 40 is not in 0..31"));
  EXPECT_FALSE(Physics2D::getLayerCollision(-1, 1));
  make("a", {.at = {0, 0}, .layer = 3, .body = true});
  make("b", {.at = {0.1f, 0}, .layer = 4});
  make("c", {.at = {0.2f, 0}, .layer = 5});
  Object& odd = make("odd", {.at = {0.3f, 0}, .layer = 3});
  odd.setLayer(77);  // out of range: meets nothing rather than anything
  fixedStep();
  EXPECT_EQ(countOf("a.enter:b"), 0);
  EXPECT_EQ(countOf("a.enter:c"), 1);
  EXPECT_EQ(countOf("a.enter:odd"), 0);
}

TEST(GameLayers, TheGameTableNamesTheLayersAndItsMatrixIsSymmetric) {
  installGameCollisionMatrix();
  EXPECT_EQ(Layers::name(12), "Bullet(Player)");
  EXPECT_EQ(Layers::nameToLayer("Item_Coin"), 23);
  EXPECT_EQ(Layers::nameToLayer("Zone"), 24);
  EXPECT_EQ(Layers::nameToLayer("ControlBox"), 25);
  int meeting = 0;
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b) {
      EXPECT_EQ(Physics2D::getLayerCollision(a, b), Physics2D::getLayerCollision(b, a));
      meeting += Physics2D::getLayerCollision(a, b) && a <= b;
    }
  // 4 player shots x 3 + 2 enemy shots x 3 + 6 items x 2 + 2 enemy layers x 2 + the
  // control box and the player.
  EXPECT_EQ(meeting, 12 + 6 + 12 + 4 + 1);
  Physics2D::resetLayerCollisions();
}

namespace {

// Hears its start and its contacts, and says when a contact came first.
struct StartThenHit : Behaviour {
  const char* typeName() const override { return "StartThenHit"; }
  bool started = false;
  void onStart() override {
    started = true;
    record(name() + ".start");
  }
  void onTriggerEnter(Collider2D& other) override {
    record(name() + (started ? ".heard:" : ".heard-before-start:") + other.name());
  }
};

// Runs its job in its first fixed step.
struct InFixedUpdate : Behaviour {
  std::function<void()> job;
  void onFixedUpdate() override {
    if (auto j = std::exchange(job, nullptr)) j();
  }
};

// Puts a StartThenHit on the other side of its first contact, from inside that hook.
struct AddsAListener : Behaviour {
  void onTriggerEnter(Collider2D& other) override {
    if (!other.getComponent<StartThenHit>()) other.gameObject().addComponent<StartThenHit>();
  }
};

}  // namespace

// No trigger hook reaches a behaviour before its start: the start runs first, and the contact
// is still heard in the step it began, by both sides.
TEST_F(PhysicsTest, ATriggerHookNeverReachesABehaviourThatHasNotStarted) {
  using Maker = std::function<Object&(const std::string&, const Body&)>;
  struct Case {
    const char* name;
    const char* other;  // what the shot meets
    // Runs inside an onFixedUpdate; `parked` is a switched-off shot inside the enemy.
    void (*job)(const Maker& make, Object& parked);
  };
  const Case cases[] = {
      {"a shot made inside an enemy", "enemy",
       [](const Maker& make, Object&) { make("shot", kShotInside).addComponent<StartThenHit>(); }},
      {"both sides made in one step", "enemy2",
       [](const Maker& make, Object&) {
         make("enemy2", {.at = {20, 0}, .layer = kLayerEnemy, .radius = 0.3f}).addComponent<StartThenHit>();
         make("shot", {.at = {20.1f, 0}, .layer = kLayerBulletPlayer, .size = {0.2f, 0.4f}, .body = true})
             .addComponent<StartThenHit>();
       }},
      {"a shot switched on inside before it ever started", "enemy",
       [](const Maker&, Object& parked) { parked.setActive(true); }},
      {"a listener added by the older side's hook in the same step", "enemy",
       [](const Maker& make, Object&) { make("shot", kShotInside); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.clearScene();
    Object& enemy = make("enemy", kEnemy);
    enemy.addComponent<AddsAListener>();
    Object& parked = make("shot", kShotInside);
    parked.addComponent<StartThenHit>();
    parked.setActive(false);
    if (std::string(c.name).find("switched on") == std::string::npos) destroy(parked);
    auto& spawner = world.createObject("spawner").addComponent<InFixedUpdate>();
    fixedStep();  // the spawner starts; the parked shot is gone or stays off
    spawner.job = [&] { c.job([this](const std::string& n, const Body& b) -> Object& { return make(n, b); }, parked); };
    events().clear();
    fixedStep();  // the job runs in onFixedUpdate; this step's physics meets the new side
    const std::string enter = std::string("shot.heard:") + c.other;
    EXPECT_EQ(countOf(enter), 1) << "heard in the step it began";
    EXPECT_EQ(countOf(std::string(c.other) + ".enter:shot"), 1) << "and by the other side";
    EXPECT_EQ(countOf("shot.start"), 1);
    EXPECT_LT(indexOf("shot.start"), indexOf(enter));
    for (const std::string& e : events()) EXPECT_EQ(e.find("before-start"), std::string::npos) << e;
    fixedStep(2);
    EXPECT_EQ(countOf("shot.start"), 1);
  }
}
