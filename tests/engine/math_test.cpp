// Rotation and step helpers: the engine's Euler order, look rotations, steps towards a target.
#include <gtest/gtest.h>

#include "engine/Math.h"

using namespace zv;

namespace {
void expectVec(glm::vec3 a, glm::vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}
}  // namespace

// Turning +y by a about z gives (-sin a, cos a): at 90 degrees the shot flies along -x.
TEST(Math, AShotAtAngleAFliesAlongMinusSinACosA) {
  for (float a : {0.f, 30.f, 90.f, -45.f, 180.f}) {
    glm::vec3 up = euler(0, 0, a) * glm::vec3(0, 1, 0);
    float r = glm::radians(a);
    expectVec(up, {-std::sin(r), std::cos(r), 0}, "z turn");
  }
}

TEST(Math, EulerAnglesReadBackInTheirOrder) {
  struct Case { glm::vec3 in, out; };
  // Angles read back from 0 up to 360, so -90 returns as 270 and 360 as 0.
  const Case cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{0, 0, -90}, {0, 0, 270}},
                        {{0, 0, 360}, {0, 0, 0}}, {{45, 0, 0}, {45, 0, 0}}};
  for (const auto& c : cases) expectVec(eulerAngles(euler(c.in)), c.out, "euler");
  // z then x then y: turning z first and x second is not the same as the reverse.
  glm::vec3 v = euler(90, 0, 90) * glm::vec3(1, 0, 0);
  // The z turn takes +x to +y and the x turn takes that to +z. In the reverse order the result
  // would be +y.
  expectVec(v, {0, 0, 1}, "order");
}

TEST(Math, LookRotationPointsForwardAndKeepsUp) {
  struct Case { glm::vec3 fwd, up; };
  // The third row has forward along up, where up cannot settle the roll; the last has a forward
  // that is not of unit length.
  const Case cases[] = {{{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 1, 0}},
                        {{1, 1, 0}, {0, 0, -1}}, {{0, -3, 2}, {0, 1, 0}}};
  for (const auto& c : cases) {
    glm::quat q = lookRotation(c.fwd, c.up);
    expectVec(q * glm::vec3(0, 0, 1), glm::normalize(c.fwd), "forward");
    // Up may lean but not point away. In the parallel row the dot product is 0, hence the small
    // allowance.
    EXPECT_GE(glm::dot(q * glm::vec3(0, 1, 0), c.up), -1e-5f);
  }
  expectVec(lookRotation({0, 0, 0}) * glm::vec3(0, 0, 1), {0, 0, 1}, "zero forward");
}

TEST(Math, SlerpTakesTheShortWayAndClamps) {
  // The short way is 20 degrees through 0; the long way would have its middle at 180.
  glm::quat a = euler(0, 0, 350), b = euler(0, 0, 10);
  EXPECT_NEAR(eulerAngles(slerp(a, b, 0.5f)).z, 0.f, 1e-3f);
  expectVec(eulerAngles(slerp(a, b, 2.f)), eulerAngles(b), "clamped");
}

TEST(Math, MoveTowardsNeverPassesTheTarget) {
  EXPECT_FLOAT_EQ(moveTowards(0.f, 1.f, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(moveTowards(0.f, 1.f, 5.f), 1.f);
  EXPECT_FLOAT_EQ(moveTowards(2.f, -1.f, 0.5f), 1.5f);
  // The distance is 5, so a step of 1 covers a fifth of (3, 4).
  expectVec(moveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 1.f), {0.6f, 0.8f, 0}, "vec");
  // With no distance left there is no direction to normalise, and the target itself must come
  // back.
  expectVec(moveTowards(glm::vec3(1), glm::vec3(1), 1.f), glm::vec3(1), "there");
  EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(moveTowardsAngle(350, 10, 5), 355);
}
