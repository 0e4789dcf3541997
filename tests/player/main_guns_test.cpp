// The main guns: what each plane fires at its power level, and when.
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "GunsFixture.h"

namespace zv::test {

namespace {

struct Want {
  char tmpl;
  float dx, dy, degrees;  // from the muzzle
};
Want N(float dx, float dy, float deg = 0) { return {'N', dx, dy, deg}; }
Want P(float dx, float dy, float deg = 0) { return {'P', dx, dy, deg}; }

using Volleys = std::vector<std::vector<Want>>;

struct VolleyCase {
  int plane;
  int powUp;
  Volleys volleys;  // one sequence; the next begins with the first again
  float nPower, pPower;
};

// Plane 10's first volley and plane 12's "3" pattern start at the plane, 0.6 below the muzzle.
constexpr float kSelf = -0.6f;

Volleys sweep() {
  Volleys v;
  for (float a : {5.f, 4.f, 3.f, 2.f, 1.f, 2.f, 3.f, 4.f, 5.f}) v.push_back({P(0, 0.6f), P(-0.3f, -0.1f, a), P(0.3f, -0.1f, -a)});
  return v;
}

// P = 90: the upgrade's start values outside the endless mode.
const VolleyCase kVolleyTable[] = {
    {1, 1, {{N(0, 0)}}, 90, 90},
    {1, 3, {{N(0, 0.2f), N(-0.2f, 0, 5), N(0.2f, 0, -5)}}, 31.8f, 31.8f},
    {1, 6, sweep(), 90, 34.5f},
    {2, 1, {{N(-0.05f, 0)}, {N(0.05f, 0)}}, 90, 90},
    {2, 3, {{N(0, 0.2f), N(-0.3f, 0), N(0.3f, 0)}}, 31.8f, 31.8f},
    {2, 6, {{P(0, 0.6f), P(-0.4f, -0.1f, 1), P(0.4f, -0.1f, -1)}}, 90, 34.5f},
    {10, 1, {{N(0, kSelf)}}, 225, 90},
    {10, 3, {{P(-0.4f, 0), P(0.4f, 0)}}, 119.25f, 119.25f},
    {10, 6, {{P(0, 0.6f), P(-0.6f, -0.1f), P(0.6f, -0.1f)}}, 86.25f, 86.25f},
    {12, 1, {{N(0, kSelf)}}, 90, 90},
    {12, 3, {{N(-0.05f, 0, 1)}, {N(0.1f, 0, -1.5f)}, {N(0, kSelf)}, {N(-0.1f, 0, 1.5f)}, {N(0, kSelf)}, {N(0.05f, 0, -1)}},
     47.7f, 47.7f},
    {12, 6, {{N(0, 0, 0.5f)}, {N(-0.05f, 0, 0.5f)}, {N(-0.07f, 0, 2)}, {N(0, kSelf)}, {N(0.1f, 0, -1.5f)},
             {N(-0.2f, 0, 3)}, {N(-0.05f, 0, 1)}, {N(0.05f, 0, -0.5f)}, {N(0, 0, 0.5f)}, {N(0.07f, 0, -2)},
             {N(0, kSelf)}, {N(-0.1f, 0, 1.5f)}, {N(0.2f, 0, -3)}, {N(0.05f, 0, -1)}},
     51.75f, 51.75f},
    {14, 1, {{N(0, kSelf)}}, 90, 90},
    {14, 3, {{N(0, 0)}}, 95.4f, 95.4f},
    {14, 6, {{P(0, 0)}}, 103.5f, 103.5f},
    {24, 1, {{N(-0.08f, 0), N(0.08f, 0)}}, 45, 90},
    {26, 0, {{N(-0.05f, 0)}, {N(0.05f, 0)}}, 90, 90},
    {26, 1, {{P(-0.05f, 0)}, {P(0.05f, 0)}}, 90, 90},
    {26, 3, {{P(0, 0.2f), N(-0.3f, -0.3f), N(0.3f, -0.3f)}}, 31.8f, 31.8f},
    {26, 6, {{P(0, 0.6f), N(-0.25f, 0.2f), N(0.25f, 0.2f), P(-0.6f, -0.3f), P(0.6f, -0.3f)},
             {P(0, 0.6f), P(-0.35f, 0.2f), P(0.35f, 0.2f), N(-0.55f, -0.3f), N(0.55f, -0.3f)}},
     22.77f, 22.77f},
};

std::string describe(const std::vector<std::vector<ShotSeen>>& volleys, glm::vec3 muzzle) {
  std::ostringstream o;
  o.precision(4);
  for (size_t i = 0; i < volleys.size(); ++i) {
    if (i) o << " / ";
    for (size_t j = 0; j < volleys[i].size(); ++j) {
      const ShotSeen& s = volleys[i][j];
      if (j) o << ", ";
      o << s.tmpl << "(" << s.at.x - muzzle.x << ", " << s.at.y - muzzle.y << ", " << s.degrees + 0.0f << "°) " << s.power;
    }
  }
  return o.str();
}

}  // namespace

class VolleyTable : public GunTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(VolleyTable, ShotsOffsetsAnglesAndPowersOfOneSequence) {
  const VolleyCase& c = GetParam();
  arm(c.plane, c.powUp);
  gm->GunFire = true;
  const auto seen = volleysOver(600);
  const size_t n = c.volleys.size();
  ASSERT_GT(seen.size(), n) << "one sequence and the start of the next";
  if (std::getenv("ZV_PRINT_VOLLEYS"))
    std::cout << "plane " << c.plane << " PowUP " << c.powUp << ": " << n << " volley(s): "
              << describe({seen.begin(), seen.begin() + static_cast<long>(n)}, muzzle()) << "\n";
  for (size_t v = 0; v <= n; ++v) {
    const std::vector<Want>& want = c.volleys[v % n];
    ASSERT_EQ(seen[v].size(), want.size()) << "volley " << v;
    for (size_t i = 0; i < want.size(); ++i) {
      const ShotSeen& s = seen[v][i];
      const Want& w = want[i];
      SCOPED_TRACE("volley " + std::to_string(v) + " shot " + std::to_string(i));
      EXPECT_EQ(s.tmpl, w.tmpl);
      EXPECT_NEAR(s.at.x - muzzle().x, w.dx, 1e-4f);
      EXPECT_NEAR(s.at.y - muzzle().y, w.dy, 1e-4f);
      EXPECT_NEAR(s.degrees, w.degrees, 1e-3f);
      EXPECT_NEAR(s.power, w.tmpl == 'N' ? c.nPower : c.pPower, 1e-3f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Planes, VolleyTable, ::testing::ValuesIn(kVolleyTable),
                         [](const auto& info) {
                           return "Plane" + std::to_string(info.param.plane) + "Stock" +
                                  std::to_string(info.param.powUp);
                         });

// ---------------------------------------------------------------- timing

namespace {
std::vector<int> gaps(const std::vector<int>& frames) {
  std::vector<int> g;
  for (size_t i = 1; i < frames.size(); ++i) g.push_back(frames[i] - frames[i - 1]);
  return g;
}
}  // namespace

TEST_F(GunTest, AOneVolleyLevelFiresEveryPeriodPlusOneFrameWithOneSoundEach) {
  arm(1, 2);
  gm->GunFire = true;
  const std::vector<int> at = volleyFrames(120);
  ASSERT_GE(at.size(), 5u);
  EXPECT_EQ(at.front(), 1) << "the frame after the switch goes on";
  for (int g : gaps(at)) EXPECT_EQ(g, framesFor(period()) + 1);
  // Plane 1's side weapon plays the same clip, once in these two seconds.
  EXPECT_EQ(shotSounds(), static_cast<int>(at.size()) + 1);
}

TEST_F(GunTest, ATwoVolleyLevelFiresItsPairAPeriodApartAndRepeatsAfterTwoPeriodsAndAFrame) {
  arm(2, 1);
  gm->GunFire = true;
  const std::vector<int> g = gaps(volleyFrames(120));
  ASSERT_GE(g.size(), 6u);
  for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i], framesFor(period()) + (i % 2 ? 1 : 0)) << i;
}

TEST_F(GunTest, PlaneTenFiresEveryThreePeriodsAndAFrameAtEveryLevel) {
  for (int stock : {1, 4, 6}) {
    SCOPED_TRACE(stock);
    arm(10, stock);
    gm->GunFire = true;
    const std::vector<int> g = gaps(volleyFrames(120));
    ASSERT_GE(g.size(), 3u);
    for (int x : g) EXPECT_EQ(x, framesFor(3 * period()) + 1);
    disarm();
  }
}

TEST_F(GunTest, PlaneTwelveAtLevelOneFiresOncePerTwoPeriodsAndAFrame) {
  arm(12, 1);
  gm->GunFire = true;
  const std::vector<int> g = gaps(volleyFrames(120));
  ASSERT_GE(g.size(), 3u);
  for (int x : g) EXPECT_EQ(x, 2 * framesFor(period()) + 1);
}

TEST_F(GunTest, PlaneTwelveKeepsThePeriodItStartedWithAndSoundsEverySecondPattern) {
  arm(12, 2);
  const int kept = framesFor(period());
  pm->spaceship->shotDelay = 0.21f;  // what the shot-rate buff does after the guns have started
  gm->GunFire = true;
  const std::vector<int> at = volleyFrames(6 * kept + 1);
  ASSERT_EQ(at.size(), 6u) << "one script of six patterns";
  for (int x : gaps(at)) EXPECT_EQ(x, kept);
  EXPECT_EQ(shotSounds(), 3);
}

TEST_F(GunTest, AnotherGunTakesANewPeriodAtItsNextWait) {
  arm(1, 2);
  pm->spaceship->shotDelay = 0.21f;
  gm->GunFire = true;
  for (int g : gaps(volleyFrames(120))) EXPECT_EQ(g, framesFor(0.21f) + 1);
}

TEST_F(GunTest, WithTheSwitchOffNothingFiresOrSoundsAndTheGunAnswersWithinAFrame) {
  arm(1, 2);
  EXPECT_TRUE(volleysOver(90).empty());
  EXPECT_EQ(shotSounds(), 0);
  gm->GunFire = true;
  EXPECT_EQ(volleyFrames(1), std::vector<int>{1});
}

TEST_F(GunTest, ASequenceBegunPlaysToItsEndWhateverTheSwitchOrTheStockDo) {
  arm(2, 1);
  gm->GunFire = true;
  frame();
  ASSERT_EQ(shotsSeen().size(), 1u);
  pm->PowUP = 2;  // taken at the next head only
  auto rest = volleysOver(2 * framesFor(period()) + 1);
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_NEAR(rest[0][0].at.x, 0.05f, 1e-5f) << "the pair's second shot";
  EXPECT_EQ(rest[1][0].tmpl, 'P') << "level 2 from the next head";

  gm->GunFire = false;
  frame();
  EXPECT_TRUE(volleysOver(60).empty());
}

TEST_F(GunTest, TheSwitchGoingOffMidPairStillFiresTheSecondVolley) {
  arm(2, 1);
  gm->GunFire = true;
  frame();
  gm->GunFire = false;
  const auto rest = volleysOver(90);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_NEAR(rest[0][0].at.x, 0.05f, 1e-5f);
}

TEST_F(GunTest, AStockBelowZeroFiresNothingButKeepsTheCycleGoing) {
  arm(1, -1);
  gm->GunFire = true;
  EXPECT_TRUE(volleysOver(60).empty());
  EXPECT_EQ(shotSounds(), 1) << "only the side weapon's, which keeps its sound at any stock";
  pm->PowUP = 1;
  const std::vector<int> at = volleyFrames(framesFor(period()) + 2);
  EXPECT_EQ(at.size(), 1u) << "within one period and a frame";
}

TEST_F(GunTest, TheSweepTurnsItsPairFromFiveDownToOneAndBackThenStartsOver) {
  arm(1, 6);
  gm->GunFire = true;
  const std::vector<int> at = volleyFrames(10 * (framesFor(period()) + 1));
  ASSERT_GE(at.size(), 10u);
  const std::vector<int> g = gaps(at);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(g[i], framesFor(period())) << i;
  EXPECT_EQ(g[8], framesFor(period()) + 1) << "the frame at the end of the sweep";
}

TEST_F(GunTest, TheSweepLooksAtTheSwitchBetweenVolleysAndLosesAFrameForEachLookFoundOff) {
  arm(1, 6);
  gm->GunFire = true;
  frame();
  gm->GunFire = false;
  const uint64_t start = Time::frameCount() - 1;
  const auto rest = volleysOver(20 * framesFor(period()));
  ASSERT_EQ(rest.size(), 8u) << "all nine volleys, the first already fired";
  std::vector<int> at = {0};
  for (const auto& v : rest) at.push_back(static_cast<int>(v.front().frame - start));
  for (int g : gaps(at)) EXPECT_EQ(g, framesFor(period()) + 1);
  EXPECT_NEAR(rest.back()[1].degrees, 5, 1e-3f);
}

TEST_F(GunTest, TheGunStopsWithThePlanesObjectAndTheReviveStartsOneFreshGun) {
  arm(1, 2);
  gm->GunFire = true;
  ASSERT_FALSE(volleysOver(30).empty());
  pm->gameObject().setActive(false);
  EXPECT_TRUE(volleysOver(60).empty());
  pm->gameObject().setActive(true);
  EXPECT_TRUE(volleysOver(60).empty()) << "routines ended by a deactivation stay ended";
  pm->PlayerON();
  const auto after = volleysOver(60);
  ASSERT_GE(after.size(), 5u);
  for (const auto& v : after) EXPECT_EQ(v.size(), 1u) << "one gun, not two";
  for (int g : gaps(volleyFrames(60))) EXPECT_EQ(g, framesFor(period()) + 1);
}

TEST_F(GunTest, PlanesTenAndThirteenRestartTheMuzzleFlashBeforeEveryVolley) {
  struct Case {
    int plane, stock, volleysPerCycle;
    bool restarts;
  };
  for (const Case c : {Case{10, 1, 1, true}, Case{13, 1, 2, true}, Case{13, 6, 1, true}, Case{1, 1, 1, false}}) {
    SCOPED_TRACE(c.plane);
    arm(c.plane, c.stock);
    auto& count = pm->FireEffect->addComponent<EnableCount>();
    gm->GunFire = true;
    const size_t volleys = volleysOver(100).size();
    ASSERT_GE(volleys, 2u);
    EXPECT_EQ(count.n, c.restarts ? static_cast<int>(volleys) : 0);
    disarm();
  }
}

TEST_F(GunTest, AStraightPowerShotPointsTheWayTheNormalTemplateDoes) {
  arm(1, 2);
  pm->bullet->transform().setRotation(glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 0, 1)));
  pm->bullet2->transform().setRotation(glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 0, 1)));
  gm->GunFire = true;
  const auto v = volleysOver(2);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0][0].tmpl, 'P');
  EXPECT_NEAR(v[0][0].degrees, 10, 1e-3f);
}

// ---------------------------------------------------------------- the fire selection

namespace {
// Template, offset and turn only: the powers differ between planes sharing a gun.
std::string shapeOf(const std::vector<std::vector<ShotSeen>>& volleys) {
  std::ostringstream o;
  o.precision(4);
  for (const auto& v : volleys) {
    for (const ShotSeen& s : v) o << s.tmpl << s.at.x << "," << s.at.y << "," << s.degrees << ";";
    o << "|";
  }
  return o.str();
}
}  // namespace

TEST_F(GunTest, PlanesThatShareAGunFireTheSameVolleys) {
  const std::vector<std::vector<int>> groups = {{3, 4, 8, 9}, {1, 18}, {15, 20}};
  for (const auto& group : groups) {
    for (int stock : {1, 4, 6}) {
      std::string first;
      for (int plane : group) {
        SCOPED_TRACE("plane " + std::to_string(plane) + " stock " + std::to_string(stock));
        arm(plane, stock);
        gm->GunFire = true;
        const std::string shape = shapeOf(volleysOver(60));
        EXPECT_FALSE(shape.empty());
        if (first.empty())
          first = shape;
        else
          EXPECT_EQ(shape, first);
        disarm();
      }
    }
  }
}

TEST_F(GunTest, EveryPlaneFiresAtEveryLevel) {
  for (int plane = 1; plane <= 26; ++plane) {
    if (plane == 17) continue;  // the beam
    for (int stock = 0; stock <= 6; ++stock) {
      SCOPED_TRACE("plane " + std::to_string(plane) + " stock " + std::to_string(stock));
      arm(plane, stock);
      gm->GunFire = true;
      EXPECT_FALSE(volleysOver(2).empty());
      disarm();
    }
  }
}

TEST_F(GunTest, APlaneNumberOutsideTheTableStartsNoGunButTheRestOfTheSelectionRuns) {
  gm->Text_Coin->setFontSize(30);
  arm(27, 2);
  gm->GunFire = true;
  EXPECT_TRUE(volleysOver(60).empty());
  EXPECT_EQ(shotSounds(), 0);
  EXPECT_EQ(gm->Text_Coin->fontSize(), 60);
}

}  // namespace zv::test
