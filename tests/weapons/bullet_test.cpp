// A shot's flight, growth and speed changes, and what its small companions do.
#include "WeaponsFixture.h"
#include "engine/Layers.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"

using namespace zv;
using namespace zv::test;

namespace {

class BulletTest : public WeaponsTest {
 protected:
  // A live shot turned by `degrees`, with a kinematic body and a small trigger.
  Object& shot(float degrees = 0, glm::vec2 at = {0, 0}, int layer = kLayerBulletPlayer) {
    Object& o = world.createObject("Shot");
    o.setLayer(layer);
    o.transform().setPosition({at, 0});
    o.transform().setRotation(turned(degrees));
    o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.1f, .isTrigger = true});
    o.addComponent<Bullet>();
    return o;
  }
  static glm::vec2 velocity(const Object& o) { return o.getComponent<Rigidbody2D>()->velocity(); }
  static void expectVelocity(const Object& o, float degrees, float speed) {
    glm::vec2 v = velocity(o), h = heading(degrees) * speed;
    EXPECT_NEAR(v.x, h.x, 1e-4f);
    EXPECT_NEAR(v.y, h.y, 1e-4f);
  }
  // One frame holding exactly one physics step.
  void physicsFrame(int n = 1) { fixedStep(n); }
};

}  // namespace

TEST_F(BulletTest, AShotFliesAlongItsUpAxisAndKeepsItsCourse) {
  const float angles[] = {0, 5, -30, 90, 150, 180};
  for (float a : angles) {
    SCOPED_TRACE(a);
    Object& s = shot(a);
    s.getComponent<Bullet>()->speed = 7;
    frame();
    expectVelocity(s, a, 7);
    const glm::vec3 from = s.transform().position();
    physicsFrame(10);
    const glm::vec3 to = s.transform().position();
    const glm::vec2 h = heading(a) * 7.0f * 0.2f;
    EXPECT_NEAR(to.x - from.x, h.x, 1e-4f);
    EXPECT_NEAR(to.y - from.y, h.y, 1e-4f);
    world.destroyImmediate(s);
  }
  // Five degrees is up and a little to the left.
  Object& s = shot(5);
  frame();
  EXPECT_LT(velocity(s).x, 0);
  EXPECT_GT(velocity(s).y, 9.9f);
}

// The growth works in single precision: 0.003 gives three steps because the fourth value
// falls just below zero. Setting the scale to 0 before each physics step shows each step's
// addition exactly.
TEST_F(BulletTest, AGrowingShotAddsLessEachPhysicsStepUntilTheStepWouldBeNegative) {
  struct Case {
    float BulletSize;
    bool Player;
    std::vector<float> added;  // per physics frame, from the frame of the start
  };
  const Case cases[] = {{0.003f, true, {0, 0.003f, 0.002f, 0.001f, 0, 0, 0}},
                        {0.002f, true, {0, 0.002f, 0.001f, 0, 0, 0}},
                        {0.0f, true, {0, 0, 0, 0}},
                        {-0.001f, true, {0, 0, 0, 0}},
                        {0.003f, false, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.BulletSize);
    Object& s = shot();
    auto* b = s.getComponent<Bullet>();
    b->BulletSize = c.BulletSize;
    b->Player = c.Player;
    for (size_t i = 0; i < c.added.size(); ++i) {
      s.transform().setLocalScale({0, 0, 1});
      physicsFrame();
      const glm::vec3 now = s.transform().localScale();
      if (c.added[i] == 0) {
        EXPECT_EQ(now.x, 0) << "frame " << i;
      } else {
        EXPECT_NEAR(now.x, c.added[i], 1e-9f) << "frame " << i;
      }
      EXPECT_EQ(now.y, now.x);
      EXPECT_EQ(now.z, 1) << "z never grows";
    }
    world.destroyImmediate(s);
  }
}

// At 25 frames a second each frame holds two physics steps: the growth takes both, so a
// frame adds two steps' worth, and the shot grows to the same size as at one step a frame.
TEST_F(BulletTest, AtTwoPhysicsStepsAFrameTheGrowthTakesBothSteps) {
  struct Case {
    float BulletSize;
    std::vector<float> added;  // per 0.04 s frame, from the frame of the start
    float total;
  };
  const Case cases[] = {{0.003f, {0, 0.003f, 0.002f + 0.001f, 0, 0}, 0.006f},
                        {0.002f, {0, 0.002f, 0.001f, 0, 0}, 0.003f},
                        {0.001f, {0, 0.001f, 0, 0}, 0.001f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.BulletSize);
    Object& s = shot();
    auto* b = s.getComponent<Bullet>();
    b->BulletSize = c.BulletSize;
    b->Player = true;
    float sum = 0;
    for (size_t i = 0; i < c.added.size(); ++i) {
      s.transform().setLocalScale({0, 0, 1});
      world.step(0.04f);
      const float now = s.transform().localScale().x;
      EXPECT_NEAR(now, c.added[i], 1e-7f) << "frame " << i;
      sum += now;
    }
    EXPECT_NEAR(sum, c.total, 1e-7f);
    world.destroyImmediate(s);
  }
}

TEST_F(BulletTest, AShotFliesTheSameWayPerSecondAtTwoPhysicsStepsAFrame) {
  Object& s = shot(-30);
  s.getComponent<Bullet>()->speed = 7;
  world.step(0.04f);
  const glm::vec3 from = s.transform().position();
  for (int i = 0; i < 5; ++i) world.step(0.04f);  // 0.2 s in ten physics steps
  const glm::vec2 h = heading(-30) * 7.0f * 0.2f;
  EXPECT_NEAR(s.transform().position().x - from.x, h.x, 1e-4f);
  EXPECT_NEAR(s.transform().position().y - from.y, h.y, 1e-4f);
}

TEST_F(BulletTest, SpeedControlsReaimTheShotAlongItsUpAxisOfThatMoment) {
  Object& s = shot();
  auto* b = s.getComponent<Bullet>();
  b->EOriginSpeed = 10;
  frame();
  // The slowing field: in with 0.3, out with 1, the shot turned in between.
  b->Downspeed = 0.3f;
  b->BulletSpeedCtr();
  EXPECT_FLOAT_EQ(b->speed, 3);
  expectVelocity(s, 0, 3);
  s.transform().setRotation(turned(90));
  b->Downspeed = 1;
  b->BulletSpeedCtr();
  expectVelocity(s, 90, 10);
  b->BulletBounceCtr();
  EXPECT_EQ(b->speed, 15);
  expectVelocity(s, 90, 15);
  // With no base speed the slow-down stops the shot.
  b->EOriginSpeed = 0;
  b->BulletSpeedCtr();
  EXPECT_EQ(velocity(s), glm::vec2(0, 0));
}

TEST_F(BulletTest, TheLateSlowDownChangesTheSpeedButNotTheCurrentVelocity) {
  Object& s = shot();
  auto* b = s.getComponent<Bullet>();
  b->EOriginSpeed = 20;
  frame();
  b->startRoutine("BulletDownSpeed");
  frames(17);
  EXPECT_EQ(b->speed, 10);
  frames(2);
  EXPECT_FLOAT_EQ(b->speed, 2);
  expectVelocity(s, 0, 10);
}

TEST_F(BulletTest, ATimedSlowDownGoesOnAtTheReducedSpeed) {
  Object& s = shot(20);
  auto* b = s.getComponent<Bullet>();
  b->EOriginSpeed = 8;
  auto& down = s.addComponent<Bullet_DownSpeed>();
  down.SpeedDownTime = 0.5f;
  frames(30);
  expectVelocity(s, 20, 10);
  EXPECT_EQ(down.bullet.get(), b);
  frames(2);
  expectVelocity(s, 20, 4);  // EOriginSpeed x Downspeed 0.5
}

TEST_F(BulletTest, ABounceTurnsTheShotByItsDistanceFromTheEnemysCentre) {
  struct Case {
    float d;  // shot x minus enemy x
    float heading;
  };
  const Case cases[] = {{-0.1f, -180}, {-0.5f, -220}, {0, 0}, {0.2f, 190}, {0.5f, 220}};
  Object& enemy = world.createObject("Enemy");
  enemy.setTag("Enemy");  // the tag decides; its layer keeps the physics out of the way
  enemy.transform().setPosition({2, 3, 0});
  auto& hull = enemy.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 1, .isTrigger = true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    Object& s = shot(0, {2 + c.d, 2.5f}, kLayerPassBulletPlayer);
    s.addComponent<SpriteRenderer>(SpriteRenderer::Def{.sprite = "shot"});
    auto& bounce = s.addComponent<Bullet_Bounce>();
    bounce.BounceSprite = "shot_bounced";
    frame();
    bounce.onTriggerEnter(hull);
    EXPECT_NEAR(heading(zDegrees(s.transform().rotation())).x, heading(c.heading).x, 1e-4f);
    EXPECT_NEAR(heading(zDegrees(s.transform().rotation())).y, heading(c.heading).y, 1e-4f);
    expectVelocity(s, c.heading, 15);
    EXPECT_EQ(s.getComponent<SpriteRenderer>()->sprite(), "shot_bounced");
    EXPECT_EQ(s.layer(), kLayerPassBulletPlayer) << "the layer changes a moment later";
    frame();
    EXPECT_EQ(s.layer(), kLayerBulletDron);
    world.destroyImmediate(s);
  }
}

TEST_F(BulletTest, ABounceShotIgnoresAllButEnemiesAndGoesWhenItLeavesTheDestroyArea) {
  Object& wall = world.createObject("Wall");
  auto& wallBox = wall.addComponent<BoxCollider2D>();
  Object& s = shot(0, {0, 0}, kLayerPassBulletPlayer);
  auto& bounce = s.addComponent<Bullet_Bounce>();
  frame();
  bounce.onTriggerEnter(wallBox);
  expectVelocity(s, 0, 10);
  bounce.onTriggerExit(wallBox);
  frame();
  ASSERT_FALSE(s.isBeingDestroyed());
  wall.setTag("DestroyArea");
  bounce.onTriggerExit(wallBox);
  EXPECT_TRUE(s.isBeingDestroyed());
}

TEST_F(BulletTest, ACancellingShotErasesTheEnemyShotItMeetsAndItself) {
  Object& eff = makeTemplate("Cancel", false);
  Object& enemyShot = shot(0, {0, 0.1f}, kLayerBulletEnemy);
  enemyShot.setTag("Bullet");
  enemyShot.getComponent<Bullet>()->speed = 0;
  Object& canceller = shot(30, {0, 0}, kLayerDron);
  canceller.getComponent<Bullet>()->speed = 0;
  canceller.addComponent<Bullet_HitBullet>().BulletHitEff = &eff;
  Ref<Object> a = &enemyShot, b = &canceller;
  physicsFrame();
  ASSERT_EQ(placed().size(), 1u);
  EXPECT_NEAR(placed()[0].position.y, 0.1f, 1e-5f) << "where the enemy shot was";
  EXPECT_NEAR(placed()[0].degrees, 30, 1e-4f) << "turned as the cancelling shot";
  frame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);

  // Anything but the two enemy shot layers is left alone.
  Object& again = shot(0, {5, 5}, kLayerDron);
  auto& cancel = again.addComponent<Bullet_HitBullet>();
  Object& enemy = world.createObject("Enemy");
  enemy.setLayer(kLayerEnemy);
  cancel.onTriggerEnter(enemy.addComponent<CircleCollider2D>());
  EXPECT_FALSE(again.isBeingDestroyed());
  EXPECT_FALSE(enemy.isBeingDestroyed());
}

TEST_F(BulletTest, ParticlesAndTrailsFadeOutAfterTheShotHasGone) {
  Object& s = shot();
  Object& sparks = world.createObject("Particle", &s.transform());
  auto& ps = sparks.addComponent<ParticleSystem>();
  s.addComponent<Bullet_ParticleDestroy>().ParticleObj = &sparks;
  Object& tail = world.createObject("Trail", &s.transform());
  auto& trail = tail.addComponent<TrailRenderer>();
  s.addComponent<Bullet_TrailRenderDestroy>().trail = &trail;
  Ref<Object> sparksRef = &sparks, tailRef = &tail;
  frames(5);
  ASSERT_TRUE(ps.isPlaying());
  world.destroy(s);
  frame();
  ASSERT_TRUE(sparksRef);
  EXPECT_EQ(sparksRef->transform().parent(), nullptr);
  EXPECT_FALSE(sparksRef->getComponent<ParticleSystem>()->isPlaying());
  ASSERT_TRUE(tailRef);
  EXPECT_EQ(tailRef->transform().parent(), nullptr);
  EXPECT_TRUE(tailRef->getComponent<TrailRenderer>()->autodestruct());
  frames(31);
  EXPECT_FALSE(sparksRef) << "0.5 s after the shot";

  // Test only detaches.
  Object& other = shot();
  Object& tail2 = world.createObject("Trail", &other.transform());
  auto& trail2 = tail2.addComponent<TrailRenderer>();
  auto& keeper = other.addComponent<Bullet_TrailRenderDestroy>();
  keeper.trail = &trail2;
  keeper.Test();
  EXPECT_EQ(tail2.transform().parent(), nullptr);
  EXPECT_FALSE(trail2.autodestruct());
}

TEST_F(BulletTest, TheSpinTurnsOnceASecondAndThePulseSwingsBetweenItsScaleAnd2_5) {
  Object& spinner = shot();
  spinner.getComponent<Bullet>()->speed = 0;
  spinner.addComponent<Bullet_Rotation>();
  Object& pulser = shot();
  pulser.getComponent<Bullet>()->speed = 0;
  pulser.addComponent<Bullet_Scale>();
  frame();  // both start; their tweens take this frame's step with no time gone
  std::vector<float> turns, scales;
  for (int i = 0; i < 90; ++i) {
    frame();
    turns.push_back(zDegrees(spinner.transform().rotation()));
    scales.push_back(pulser.transform().localScale().x);
  }
  // After 0.25 s a quarter turn, after 1.25 s again a quarter (a turn further).
  EXPECT_NEAR(turns[14], 90, 0.5f);
  EXPECT_NEAR(turns[74], 90, 0.5f);
  EXPECT_NEAR(heading(turns[29]).y, -1, 1e-4f);  // half a turn
  EXPECT_NEAR(scales[11], 2.5f, 1e-3f);  // 0.2 s
  EXPECT_NEAR(scales[23], 1.0f, 1e-3f);  // 0.4 s: back
  EXPECT_NEAR(scales[35], 2.5f, 1e-3f);
}

class OrbitTest : public BulletTest {
 protected:
  OrbitTest() {
    Object& canvas = world.createObject("Canvas");
    canvas.setTag("Canvas");
    hub = &canvas.addComponent<HubStandIn>();
    plane = &world.createObject("Player");
    plane->transform().setPosition({0, -4, 0});
    hub->Playerobj = plane;
  }
  Object& orbiter(bool right, bool left) {
    Object& o = world.createObject("Orbit");
    auto& r = o.addComponent<Bullet_RotationAround>();
    r.b_RotationR = right;
    r.b_RotationL = left;
    r.obj_DestroyEff = &makeTemplate("Vanish", false);
    return o;
  }
  HubStandIn* hub = nullptr;
  Object* plane = nullptr;
};

TEST_F(OrbitTest, TheShotCirclesAFixedCentreAndVanishesAfterSixSeconds) {
  // The centre: the plane's x and z, its y plus half the distance: (0, -2, 0).
  Object& o = orbiter(true, false);
  Ref<Object> ref = &o;
  frame();
  plane->transform().setPosition({3, 3, 0});  // the centre stays
  frames(60);
  const glm::vec3 p = o.transform().position();
  EXPECT_NEAR(glm::distance(p, glm::vec3(0, -2, 0)), 2, 1e-4f);
  EXPECT_LT(p.x, 0) << "counter-clockwise";
  const float swept = glm::degrees(std::atan2(-p.x, p.y + 2));
  EXPECT_NEAR(swept, 77.5f, 1e-3f) << "2.5 degrees every second frame, from the first";
  EXPECT_NEAR(zDegrees(o.transform().rotation()), swept, 1e-3f) << "it turns as it moves";

  hub->ItemMove = false;
  frames(30);
  EXPECT_EQ(o.transform().position(), p) << "the orbit pauses";
  frames(300);  // the vanishing runs on: 6 s of scaled time
  ASSERT_FALSE(ref);
  ASSERT_EQ(placed().size(), 1u);
  EXPECT_EQ(placed()[0].position, p);
}

// The orbit goes by frames, not by time: at 25 frames a second it still turns 2.5 degrees
// every second frame, and the vanishing still comes after 6 s.
TEST_F(OrbitTest, AtTwentyFiveFramesASecondTheOrbitStillTurnsEverySecondFrame) {
  Object& o = orbiter(true, false);
  Ref<Object> ref = &o;
  world.step(0.04f);
  for (int i = 0; i < 60; ++i) world.step(0.04f);
  const glm::vec3 p = o.transform().position();
  EXPECT_NEAR(glm::distance(p, glm::vec3(0, -2, 0)), 2, 1e-4f);
  EXPECT_NEAR(glm::degrees(std::atan2(-p.x, p.y + 2)), 77.5f, 1e-3f);
  for (int i = 0; i < 88; ++i) world.step(0.04f);  // 5.96 s
  EXPECT_TRUE(ref);
  for (int i = 0; i < 2; ++i) world.step(0.04f);
  EXPECT_FALSE(ref) << "6 s of scaled time";
}

TEST_F(OrbitTest, TheLeftFlagTurnsClockwiseAndWithoutAPlaneTheShotOnlyWaits) {
  Object& o = orbiter(false, true);
  frames(20);
  EXPECT_GT(o.transform().position().x, 0);
  EXPECT_EQ(o.getComponent<Bullet_RotationAround>()->f_Rotation, -1);

  hub->Playerobj = nullptr;
  Object& alone = orbiter(true, false);
  Ref<Object> ref = &alone;
  frames(60);
  EXPECT_EQ(alone.transform().position(), glm::vec3(0, 0, 0));
  frames(320);
  EXPECT_FALSE(ref) << "it still vanishes on time";
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(BulletTest, TheAreaEraserRemovesEnemyShotsThatLeaveIt) {
  Object& area = world.createObject("Area");
  area.setLayer(kLayerZone);
  area.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {4, 4}, .isTrigger = true});
  area.addComponent<DestroyBullet>();
  Object& leaving = shot(0, {0, 1.5f}, kLayerBulletEnemy);
  Object& missile = shot(180, {0, -1.5f}, kLayerMissileEnemy);
  Object& mine = shot(0, {1, 1.5f}, kLayerBulletPlayer);
  Object& coming = shot(180, {-1, 2.5f}, kLayerBulletEnemy);
  coming.getComponent<Bullet>()->speed = 5;
  Ref<Object> a = &leaving, m = &missile, p = &mine, c = &coming;
  physicsFrame(10);  // 0.2 s: the three leave, the last comes in
  frame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(m);
  EXPECT_TRUE(p) << "not an enemy shot";
  EXPECT_TRUE(c) << "entering is left alone";
}
