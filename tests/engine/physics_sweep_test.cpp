// Continuous bodies: the sweep of a shape along a move (where it first touches another),
// and a fast body that meets and leaves a trigger it crosses between two steps, on its
// plain path.
#include <glm/gtc/quaternion.hpp>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

struct Placed {
  ShapeDef2D def;
  glm::vec2 at{0.0f};
  float degrees = 0.0f;
};

Placed circle(float r, glm::vec2 at) { return {ShapeDef2D::circle(r), at}; }
Placed box(glm::vec2 size, glm::vec2 at, float deg = 0.0f) { return {ShapeDef2D::box(size), at, deg}; }
Placed poly(std::vector<glm::vec2> pts, glm::vec2 at) { return {ShapeDef2D::polygon(std::move(pts)), at}; }

ConvexShape2D place(const Placed& p) {
  return placeShape(LocalShape2D::prepare(p.def), Affine2::fromPose(p.at, p.degrees, {1, 1}));
}

struct SweepCase {
  const char* name;
  Placed moving;
  glm::vec2 d;
  Placed still;
  std::optional<float> fraction;  // of d, at the first touch
};

// Worked out by hand: where the leading edge (or the rounded corner) first meets the other.
const SweepCase kSweepCases[] = {
    {"circle onto circle", circle(0.5f, {0, 0}), {10, 0}, circle(0.5f, {5, 0}), 0.4f},
    {"circle onto box face", circle(0.5f, {0, 0}), {10, 0}, box({1, 1}, {5, 0}), 0.4f},
    // Centre 0.4 above the top edge: it meets the corner (4.5, 0.5) at x = 4.5 - 0.3.
    {"circle onto box corner", circle(0.5f, {0, 0.9f}), {10, 0}, box({1, 1}, {5, 0}), 0.42f},
    {"circle passing over a box", circle(0.5f, {0, 1.2f}), {10, 0}, box({1, 1}, {5, 0}), std::nullopt},
    {"missile box onto box", box({0.2f, 0.5f}, {0, 0}), {0, 10}, box({1, 1}, {0, 5}), 0.425f},
    {"missile box onto circle", box({0.2f, 0.5f}, {0, 0}), {0, 10}, circle(0.3f, {0, 5}), 0.445f},
    // The box's top right corner comes within 0.5 of the centre at 0.3 to its left.
    {"box corner onto circle", box({1, 1}, {0, 0}), {10, 0}, circle(0.5f, {5, 0.9f}), 0.42f},
    // A diamond's right tip is 0.7071 ahead of its centre.
    {"turned box onto box", box({1, 1}, {0, 0}, 45), {10, 0}, box({1, 1}, {5, 0}), (4.5f - 0.70710678f) / 10},
    {"diagonal move onto box", box({0.2f, 0.2f}, {0, 0}), {10, 10}, box({1, 1}, {5, 5}), 0.44f},
    {"thin wall far away", circle(0.1f, {0, 0}), {100, 0}, box({0.01f, 2}, {50, 0}), 0.49895f},
    {"triangle onto box", poly({{0, 0}, {1, 0}, {0, 1}}, {0, 0}), {10, 0}, box({1, 1}, {5, 0}), 0.35f},
    {"a move too short", box({0.2f, 0.5f}, {0, 0}), {0, 1}, box({1, 1}, {0, 5}), std::nullopt},
    {"a move away", box({0.2f, 0.5f}, {0, 0}), {0, -10}, box({1, 1}, {0, 5}), std::nullopt},
    {"passing beside", box({0.2f, 0.5f}, {0, 0}), {0, 10}, box({1, 1}, {0.7f, 5}), std::nullopt},
    {"grazing the side", box({0.2f, 0.5f}, {0, 0}), {0, 10}, box({1, 1}, {0.59f, 5}), 0.425f},
    {"touching already", box({0.2f, 0.5f}, {0, 0}), {0, 10}, box({1, 1}, {0, 0.75f}), 0.0f},
    {"no area", box({0.2f, 0.5f}, {0, 0}), {0, 10}, box({0, 1}, {0, 5}), std::nullopt},
};

class Sweep : public ::testing::TestWithParam<SweepCase> {};

}  // namespace

TEST_P(Sweep, FindsTheFirstTouchAlongTheMove) {
  const SweepCase& c = GetParam();
  const std::optional<float> t = sweepShapes(place(c.moving), c.d, place(c.still));
  ASSERT_EQ(t.has_value(), c.fraction.has_value()) << (t ? *t : -1.0f);
  if (!t) return;
  EXPECT_NEAR(*t, *c.fraction, 1e-5f);
  // Moved by that fraction the two touch, and a hair less they do not.
  Placed there = c.moving;
  there.at += c.d * *t;
  EXPECT_TRUE(shapesOverlap(place(there), place(c.still)));
  if (*t > 0) {
    Placed before = c.moving;
    before.at += c.d * (*t - 1e-3f);
    EXPECT_FALSE(shapesOverlap(place(before), place(c.still)));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Sweep, ::testing::ValuesIn(kSweepCases), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
  return n;
});

// ---------------------------------------------------------------- bodies in the world

namespace {

// 500 units a second: 10 a step, far more than any trigger here is thick.
constexpr float kFast = 500;

class ContinuousTest : public PhysicsTest {
 protected:
  Object& shot(glm::vec2 at, bool continuous, glm::vec2 velocity = {0, kFast}) {
    Object& o = make("shot", {.at = at, .layer = kLayerMissilePlayer, .size = {0.2f, 0.5f}, .body = true,
                              .velocity = velocity});
    o.getComponent<Rigidbody2D>()->setContinuous(continuous);
    return o;
  }
  Object& wall(const std::string& name, glm::vec2 at, int layer = kLayerEnemy) {
    return make(name, {.at = at, .layer = layer, .size = {1, 0.05f}});
  }
};

}  // namespace

// The order of the step's hooks, as recorded.
std::vector<std::string> hooksOf(const std::vector<std::string>& all, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& e : all)
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

TEST_F(ContinuousTest, AFastBodyMeetsAndLeavesAThinTriggerThatAPlainOnePassesUnseen) {
  struct Row {
    const char* name;
    bool continuous;
    int contacts;
  };
  for (const Row& r : {Row{"plain body", false, 0}, Row{"continuous body", true, 1}}) {
    SCOPED_TRACE(r.name);
    Object& w = wall("wall", {0, 5});
    Object& s = shot({0, 0}, r.continuous);
    fixedStep();
    EXPECT_EQ(countOf("wall.enter:shot"), r.contacts);
    EXPECT_EQ(countOf("shot.enter:wall"), r.contacts);
    EXPECT_EQ(countOf("wall.exit:shot"), r.contacts) << "left in the same step";
    EXPECT_EQ(countOf("shot.exit:wall"), r.contacts);
    // The path is the plain one: nothing holds it back.
    EXPECT_NEAR(s.transform().position().y, 10, 1e-4f);
    fixedStep();
    EXPECT_NEAR(s.transform().position().y, 20, 1e-4f);
    EXPECT_EQ(countOf("wall.enter:shot"), r.contacts) << "met once";
    world.destroy(w);
    world.destroy(s);
    fixedStep();
    events().clear();
  }
}

TEST_F(ContinuousTest, OneItEndsInIsAPlainContactThatLastsOneItStartsInIsNotMetAgain) {
  Object& w = make("block", {.at = {0, 9.5f}, .layer = kLayerEnemy, .size = {1, 1}});
  Object& s = shot({0, 0}, true);
  fixedStep();
  EXPECT_EQ(countOf("block.enter:shot"), 1);
  EXPECT_EQ(countOf("block.exit:shot"), 0) << "it ends the step inside";
  // Stopped inside: no further sweep meets what it touches already.
  s.getComponent<Rigidbody2D>()->setVelocity({0, 0.1f});
  fixedStep();
  EXPECT_EQ(countOf("block.enter:shot"), 1);
  EXPECT_EQ(countOf("block.exit:shot"), 0);
  world.destroy(w);
}

TEST_F(ContinuousTest, WhatItTouchesAlreadyOrCannotMeetIsNotMet) {
  // A zone round the whole field, which it starts inside; a wall on a layer it never meets.
  make("zone", {.at = {0, 0}, .layer = kLayerZone, .size = {40, 40}});
  wall("enemyShotLayer", {0, 5}, kLayerBulletEnemy);
  Object& s = shot({0, 0}, true);
  fixedStep();
  EXPECT_NEAR(s.transform().position().y, 10, 1e-4f);
  EXPECT_EQ(countOf("enemyShotLayer.enter:shot"), 0);
  EXPECT_EQ(countOf("zone.enter:shot"), 1) << "a new contact, as for any body";
  EXPECT_EQ(countOf("zone.exit:shot"), 0);
}

TEST_F(ContinuousTest, TwoTriggersInOneStepAreMetNearestFirstBothInThatStep) {
  // Made far first, so that the order of creation would put it ahead.
  wall("far", {0, 7});
  wall("near", {0, 3});
  shot({0, 0}, true);
  fixedStep();
  EXPECT_EQ(hooksOf(events(), "shot."),
            (std::vector<std::string>{"shot.enter:near", "shot.exit:near", "shot.enter:far", "shot.exit:far"}));
}

TEST_F(ContinuousTest, TwoFastBodiesThatCrossEachOtherMeetOnce) {
  Object& a = shot({-5, 0}, true, {kFast, 0});
  Object& b = shot({5, 0.1f}, true, {-kFast, 0});
  a.setName("a");
  b.setName("b");
  b.setLayer(kLayerEnemy);  // a layer the shot meets
  fixedStep();
  EXPECT_EQ(countOf("a.enter:b"), 1);
  EXPECT_EQ(countOf("b.enter:a"), 1);
  EXPECT_EQ(countOf("a.exit:b"), 1);
}

TEST_F(ContinuousTest, AShapeGoneBeforeTheStepEndsIsNotMet) {
  Object& w = wall("wall", {0, 5});
  shot({0, 0}, true);
  // Destroyed by a hook between the move and the pairs: quiet, so no contact begins.
  struct Breaker : Behaviour {
    const char* typeName() const override { return "Breaker"; }
    Ref<Object> victim;
    void onFixedUpdate() override {
      if (Object* v = victim.get()) destroy(*v);
    }
  };
  world.createObject("breaker").addComponent<Breaker>().victim = &w;
  fixedStep();
  EXPECT_EQ(countOf("wall.enter:shot"), 0);
}

TEST_F(ContinuousTest, AtEveryPhaseOfTheStepGridAFastBodyMeetsASmallTarget) {
  // The target sits anywhere between two of the body's stops, and off its centre line by
  // anything up to a touch at the side.
  int runs = 0;
  for (float phase = 0; phase < 10; phase += 0.37f)
    for (float side : {0.0f, 0.1f, -0.14f}) {
      Object& target = make("target", {.at = {side, 20 + phase}, .layer = kLayerEnemy, .radius = 0.05f});
      Object& s = shot({0, 0}, true, {0, 2000});
      for (int i = 0; i < 3; ++i) fixedStep();
      EXPECT_EQ(countOf("target.enter:shot"), 1) << "phase " << phase << " side " << side;
      world.destroy(target);
      world.destroy(s);
      fixedStep();
      events().clear();
      ++runs;
    }
  EXPECT_GT(runs, 60);
}
