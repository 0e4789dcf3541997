// The shared generator: replayable from a seed, ends as documented, scriptable for edge cases.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"

using zv::Random;

// Checks a seeded random generator by drawing from it and comparing the results. The generator's
// state is shared by all callers, so each test seeds it before drawing. Scripted values are served
// ahead of generated ones.
TEST(Random, OneSeedGivesOneSequenceAndAnotherSeedAnother) {
  auto draw = [](uint32_t seed) {
    Random::initState(seed);
    std::vector<float> v;
    for (int i = 0; i < 50; ++i) v.push_back(Random::value());
    return v;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

TEST(Random, RangesStayInsideTheirEnds) {
  struct Case { int a, b, lo, hi; };
  // The second end is left out even when the ends are reversed, so 5, 2 gives 3 to 5. Equal ends
  // give that one value.
  const Case cases[] = {{0, 5, 0, 4}, {-3, 3, -3, 2}, {4, 4, 4, 4}, {5, 2, 3, 5}};
  Random::initState(1);
  for (const auto& c : cases) {
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
      int r = Random::range(c.a, c.b);
      ASSERT_GE(r, c.lo) << c.a << ".." << c.b;
      ASSERT_LE(r, c.hi) << c.a << ".." << c.b;
      sawLo |= r == c.lo;
      sawHi |= r == c.hi;
    }
    EXPECT_TRUE(sawLo && sawHi) << c.a << ".." << c.b;
  }
  for (int i = 0; i < 2000; ++i) {
    float f = Random::range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
    float v = Random::value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
  }
}

TEST(Random, ScriptedValuesComeFirstThenTheGeneratorGoesOn) {
  Random::initState(3);
  float first = Random::value();
  Random::initState(3);
  Random::scriptValues({1.0f, 0.0f});
  EXPECT_EQ(Random::value(), 1.0f);
  // The scripted 0 lands on the low end of the range.
  EXPECT_EQ(Random::range(10.f, 20.f), 10.f);
  // Scripted draws do not advance the seeded sequence, so its first value is still to come.
  EXPECT_EQ(Random::value(), first);
}
