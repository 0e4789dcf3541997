// The named easing curves: exact ends, the shapes that tell them apart, lookup by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"

using namespace zv;

TEST(Ease, EveryNamedCurveStartsAtZeroAndEndsAtOne) {
  for (const auto& e : kEases) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(evaluate(e.ease, 0), 0.0f);
    EXPECT_EQ(evaluate(e.ease, 1), 1.0f);
    // Out of range progress stays at the ends.
    EXPECT_EQ(evaluate(e.ease, -0.5f), 0.0f);
    EXPECT_EQ(evaluate(e.ease, 1.5f), 1.0f);
    // Close to the ends the curve is close to them too: no jump on the last step.
    EXPECT_NEAR(evaluate(e.ease, 1e-6f), 0.0f, 0.01f);
    EXPECT_NEAR(evaluate(e.ease, 1 - 1e-6f), 1.0f, 0.01f);
  }
}

TEST(Ease, NamesMatchWithoutRegardToCaseOrBlanks) {
  for (const auto& e : kEases) EXPECT_EQ(easeByName(e.name), e.ease) << e.name;
  EXPECT_EQ(easeByName("  EASEOUTCIRC "), Ease::OutCirc);
  EXPECT_EQ(easeByName("easeinoutback"), Ease::InOutBack);
  EXPECT_EQ(easeByName("Linear"), Ease::Linear);
  EXPECT_EQ(easeByName("easeOutNowhere"), std::nullopt);
  EXPECT_EQ(easeByName(""), std::nullopt);
  EXPECT_EQ(easeName(Ease::InOutQuad), "easeInOutQuad");
}

// In, out and in-out of one family are one curve seen three ways.
TEST(Ease, OutIsInMirroredAndInOutMeetsAtTheMiddle) {
  struct Family {
    Ease in, out, inOut;
    bool squeezed = true;  // back and elastic change their constants for in-out
  };
  const Family families[] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(std::string(easeName(f.in)));
    for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
      EXPECT_NEAR(evaluate(f.out, t), 1 - evaluate(f.in, 1 - t), 1e-4f) << t;
    EXPECT_NEAR(evaluate(f.inOut, 0.5f), 0.5f, 1e-4f);
    // The in-out curve is the in curve squeezed into the first half.
    if (f.squeezed) {
      EXPECT_NEAR(evaluate(f.inOut, 0.25f), evaluate(f.in, 0.5f) / 2, 1e-4f);
    }
  }
}

TEST(Ease, PowerCurvesFollowTheirPower) {
  struct Case {
    Ease ease;
    float at, want;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},    {Ease::InQuart, 0.5f, 0.0625f},  {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 1.0f / 3, 1 - std::sqrt(3.0f) / 2},                  {Ease::InExpo, 0.5f, 1.0f / 32},
      {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutBounce, 1 / 2.75f, 1.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(evaluate(c.ease, c.at), c.want, 1e-5f) << easeName(c.ease);
}

namespace {
float lowest(Ease e) {
  float m = 0;
  for (int i = 0; i <= 10000; ++i) m = std::min(m, evaluate(e, static_cast<float>(i) / 10000));
  return m;
}
float highest(Ease e) {
  float m = 1;
  for (int i = 0; i <= 10000; ++i) m = std::max(m, evaluate(e, static_cast<float>(i) / 10000));
  return m;
}
}  // namespace

// 1.70158 makes the back curves overshoot by a tenth; the in-out curve needs the constant
// times 1.525 to overshoot by the same tenth in half the time.
TEST(Ease, BackOvershootsByATenthAndTheOthersStayInRange) {
  EXPECT_NEAR(lowest(Ease::InBack), -0.1f, 0.001f);
  EXPECT_NEAR(highest(Ease::OutBack), 1.1f, 0.001f);
  EXPECT_NEAR(lowest(Ease::InOutBack), -0.1f, 0.001f);
  EXPECT_NEAR(highest(Ease::InOutBack), 1.1f, 0.001f);
  EXPECT_GT(highest(Ease::OutElastic), 1.3f);
  EXPECT_LT(lowest(Ease::InElastic), -0.3f);
  for (Ease e : {Ease::Linear, Ease::InOutSine, Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::OutBounce,
                 Ease::InOutBounce}) {
    EXPECT_GE(lowest(e), 0.0f) << easeName(e);
    EXPECT_LE(highest(e), 1.0f) << easeName(e);
  }
}
