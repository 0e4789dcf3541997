// What moves by physics step and what moves by frame, at 60 frames a second (a physics
// step in most frames, none in some) and at 25 (two steps in every frame): the floating
// score, the drift of an enemy and of a missile, a shot crossing enemies, the missile's
// steering and an item's drift.
#include "EnemiesFixture.h"
#include "enemies/EnemyBehaviours.h"
#include "enemies/EnemyShots.h"
#include "enemies/ItemDrop.h"

using namespace zv;
using namespace zv::test;

namespace {

// Counts the physics steps of the world.
struct StepCounter : Behaviour {
  ZV_CLASS(StepCounter)
  int steps = 0;
  void onFixedUpdate() override { ++steps; }
};

class FixedStepsTest : public EnemiesTest, public ::testing::WithParamInterface<float> {
 protected:
  FixedStepsTest() { counter = &world.createObject("Counter").addComponent<StepCounter>(); }
  // One frame of the parameter's length; the physics steps it ran.
  int step() {
    const int before = counter->steps;
    world.step(GetParam());
    return counter->steps - before;
  }
  StepCounter* counter = nullptr;
};

TEST_P(FixedStepsTest, TheFloatingScoreRisesAndFadesOneStepPerPhysicsStep) {
  Object& o = world.createObject("Score(Clone)");
  o.transform().setPosition({1, 2, 0});
  Object& label = world.createObject("Label");
  label.transform().setParent(&o.transform());
  auto& s = o.addComponent<EnemyScore>();
  s.ScoreText = &label.addComponent<Text>();
  s.ScoreText->setColor(Color{1, 1, 1, 0.5f});
  Ref<Object> alive = &o;
  const double start = Time::timeExact();  // it starts within the next frame
  int steps = 0;  // physics steps since the fade began
  double fadeFrom = -1;
  while (alive && Time::timeExact() - start < 5) {
    const int now = step();
    if (fadeFrom >= 0) steps += now;
    if (!alive) break;
    const float a = s.ScoreText->color().a;
    if (fadeFrom < 0 && a != 0.5f) {
      // The first step is made as the rest ends, among the frame's routines.
      fadeFrom = Time::timeExact() - start;
      EXPECT_FLOAT_EQ(a, 1) << "white and opaque when it starts to rise";
    }
    if (fadeFrom >= 0) {
      EXPECT_NEAR(a, 1 - 0.05f * static_cast<float>(steps), 1e-4f) << "after " << steps << " steps";
      EXPECT_NEAR(o.transform().position().y, 2.01f + 0.01f * static_cast<float>(steps), 1e-4f);
      EXPECT_FLOAT_EQ(s.ScoreText->color().r, 1);
    }
  }
  EXPECT_FALSE(alive);
  EXPECT_GE(fadeFrom, 0.9 - 1e-6) << "it rests ScoreDelay first";
  EXPECT_LT(fadeFrom, 0.9 + 2 * GetParam() + 1e-6);
  EXPECT_EQ(steps, 20) << "nineteen more steps shown after the first, gone at the twentieth";
}

TEST_P(FixedStepsTest, AnEnemyDriftsItsSpeedForEveryPhysicsStep) {
  Enemy& e = enemy({.speed = 3, .at = {0, 5}});
  step();
  for (int f = 0; f < 30; ++f) {
    const float y = e.transform().position().y;
    const int steps = step();
    EXPECT_NEAR(e.transform().position().y, y - 3 * 0.02f * static_cast<float>(steps), 1e-4f) << "frame " << f;
  }
}

TEST_P(FixedStepsTest, AMissileFliesItsSpeedForEveryPhysicsStep) {
  Object& o = world.createObject("Missile");
  o.setLayer(kLayerMissileEnemy);
  o.transform().setPosition({0, 8, 0});
  o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
  auto& m = o.addComponent<MissileEnemy>();
  m.speed = 4;
  step();
  step();
  for (int f = 0; f < 30; ++f) {
    const float y = o.transform().position().y;
    const int steps = step();
    EXPECT_NEAR(o.transform().position().y, y - 4 * 0.02f * static_cast<float>(steps), 1e-4f) << "frame " << f;
  }
}

TEST_P(FixedStepsTest, AMissileLaunchedCloseSteersSixFramesHoweverManyStepsTheyHold) {
  plane->transform().setPosition({1, 0, 0});
  Object& o = world.createObject("Missile");
  o.transform().setPosition({0, 2, 0});
  o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
  auto& m = o.addComponent<MissileEnemy>();
  m.speed = 0.1f;
  m.Guided = true;
  int turned = 0;
  for (int f = 0; f < 30; ++f) {
    const glm::quat before = o.transform().rotation();
    step();
    turned += o.transform().rotation() != before;
  }
  EXPECT_EQ(turned, 6);
}

TEST_P(FixedStepsTest, APiercingShotHitsEachEnemyOnceAndABulletOnlyTheFirst) {
  Enemy& a = enemy({.at = {0, 2}});
  Enemy& b = enemy({.at = {0, 4}});
  Enemy& c = enemy({.at = {3, 2}});
  Enemy& d = enemy({.at = {3, 4}});
  step();
  auto fire = [&](int layer, float x) -> Object& {
    Object& s = shot(layer, 25, {x, 0});
    s.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    s.getComponent<Bullet>()->speed = 20;  // 0.4 a physics step, through a body of 1
    return s;
  };
  Ref<Object> pierce = &fire(kLayerPassBulletPlayer, 0);
  Ref<Object> plain = &fire(kLayerBulletPlayer, 3);
  for (int f = 0; f < 45; ++f) step();
  EXPECT_FLOAT_EQ(a.hp, 75);
  EXPECT_FLOAT_EQ(b.hp, 75);
  EXPECT_TRUE(pierce);
  EXPECT_FLOAT_EQ(c.hp, 75);
  EXPECT_FLOAT_EQ(d.hp, 100);
  EXPECT_FALSE(plain);
}

// The drift of a dropped item is a fixed step a frame, not a physics step.
TEST_P(FixedStepsTest, AnItemDriftsOneStepAFrameWhateverTheFrameLength) {
  gm->ItemMove = true;
  plane->transform().setPosition({0, 50, 0});
  Object& o = world.createObject("Item");
  auto& it = o.addComponent<ItemDrop>();
  step();
  const glm::vec3 p0 = o.transform().position();
  for (int f = 0; f < 10; ++f) step();
  EXPECT_NEAR(o.transform().position().y, p0.y - 10 * it.RandomY, 1e-4f);
  EXPECT_NEAR(o.transform().position().x, p0.x - 10 * it.RandomX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, FixedStepsTest, ::testing::Values(1.0f / 60.0f, 0.04f),
                         [](const auto& info) { return info.param > 0.03f ? "TwoFixedStepsAFrame" : "SixtyAFrame"; });

}  // namespace
