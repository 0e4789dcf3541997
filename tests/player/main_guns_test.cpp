// The main guns: what each plane fires at its power level, and when.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <tuple>

#include "GunsFixture.h"
#include "player/VolleyTables.h"

namespace zv::test {

namespace {

// An expected shot. A positive angle turns it to the left and a negative one to the right, so a
// spreading pair has +a at -x and -a at +x.
struct Want {
  char tmpl;
  float dx, dy, degrees;  // from the muzzle
};
// Left out, the angle is a real 0 and is checked as such. The nS and pS helpers further down leave
// it unset instead.
Want N(float dx, float dy, float deg = 0) { return {'N', dx, dy, deg}; }
Want P(float dx, float dy, float deg = 0) { return {'P', dx, dy, deg}; }

using Volleys = std::vector<std::vector<Want>>;

// One row of the table: the plane, its medal stock, the whole repeating sequence and the power
// expected of each template. The power is picked by the template of the shot being compared, so in
// a row that fires only N shots pPower is never looked at.
struct VolleyCase {
  int plane;
  int powUp;
  Volleys volleys;  // one sequence; the next begins with the first again
  float nPower, pPower;
};

// Plane 10's first volley and plane 12's "3" pattern start at the plane, 0.6 below the muzzle.
constexpr float kSelf = -0.6f;

// Nine volleys: the pair narrows from 5 degrees to 1 and widens again. The 1 comes once, while the
// 5 stands at both ends, so when the sequence repeats two volleys at 5 degrees follow each other.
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

// Writes volleys in the table's own terms, as offsets from the muzzle, so that a printed line can
// be held against a row. Shots are parted by commas and volleys by slashes.
std::string describe(const std::vector<std::vector<ShotSeen>>& volleys, glm::vec3 muzzle) {
  std::ostringstream o;
  o.precision(4);
  for (size_t i = 0; i < volleys.size(); ++i) {
    if (i) o << " / ";
    for (size_t j = 0; j < volleys[i].size(); ++j) {
      const ShotSeen& s = volleys[i][j];
      if (j) o << ", ";
      // Adding 0.0f turns a negative zero into a plain zero, so a straight shot prints as 0 and
      // not as -0.
      o << s.tmpl << "(" << s.at.x - muzzle.x << ", " << s.at.y - muzzle.y << ", " << s.degrees + 0.0f << "°) " << s.power;
    }
  }
  return o.str();
}

}  // namespace

class VolleyTable : public GunTest, public ::testing::WithParamInterface<VolleyCase> {};

// Records what the armed plane fires and compares it shot by shot with the row, in the order the
// shots were made. It runs one volley past the end of the sequence, which also shows that the
// sequence starts over at its first volley and not somewhere else.
TEST_P(VolleyTable, ShotsOffsetsAnglesAndPowersOfOneSequence) {
  const VolleyCase& c = GetParam();
  arm(c.plane, c.powUp);
  gm->GunFire = true;
  const auto seen = volleysOver(600);
  const size_t n = c.volleys.size();
  // The loop below reads seen[n], so there must be at least n + 1 volleys. This has to be an
  // ASSERT, since going on with fewer would read past the end.
  ASSERT_GT(seen.size(), n) << "one sequence and the start of the next";
  // Setting this environment variable prints each sequence as fired. It changes nothing in the
  // checks.
  if (std::getenv("ZV_PRINT_VOLLEYS"))
    std::cout << "plane " << c.plane << " PowUP " << c.powUp << ": " << n << " volley(s): "
              << describe({seen.begin(), seen.begin() + static_cast<long>(n)}, muzzle()) << "\n";
  // The bound is <= on purpose. With two volleys in the row, v runs 0, 1, 2 and the last one is
  // compared with volley 0 again.
  for (size_t v = 0; v <= n; ++v) {
    const std::vector<Want>& want = c.volleys[v % n];
    // The inner loop indexes both lists by the same i, so the counts have to agree before it
    // starts.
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
                           // Gives names such as Plane1Stock3. Names within a suite must differ,
                           // so a plane and stock pair can stand in the table only once, and a
                           // negative stock could not be named this way because of its minus sign.
                           return "Plane" + std::to_string(info.param.plane) + "Stock" +
                                  std::to_string(info.param.powUp);
                         });

// ---------------------------------------------------------------- timing

namespace {
// Turns n frame numbers into n - 1 distances. No frames or a single one give an empty list, and a
// loop over that checks nothing, so a count asserted beforehand is what gives such a loop its
// meaning.
std::vector<int> gaps(const std::vector<int>& frames) {
  std::vector<int> g;
  for (size_t i = 1; i < frames.size(); ++i) g.push_back(frames[i] - frames[i - 1]);
  return g;
}
}  // namespace

// A cycle is the wait for one period and then one frame of its own, which is where the extra frame
// in each gap comes from. Frames are counted from 1 at the start of the recording, so a gun that
// answers at once has its first volley at 1.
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
  // Even gaps lie inside a pair and are just the wait; odd gaps go from the second shot to the
  // next pair and carry the cycle's extra frame. A full cycle is therefore two waits and one
  // frame.
  for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i], framesFor(period()) + (i % 2 ? 1 : 0)) << i;
}

TEST_F(GunTest, PlaneTenFiresEveryThreePeriodsAndAFrameAtEveryLevel) {
  for (int stock : {1, 4, 6}) {
    SCOPED_TRACE(stock);
    arm(10, stock);
    gm->GunFire = true;
    const std::vector<int> g = gaps(volleyFrames(120));
    ASSERT_GE(g.size(), 3u);
    // The three periods are one single wait, so they are rounded to frames once, after
    // multiplying. With a period of 0.13 s and frames of 0.04 s that is 0.39 s, or 10 frames,
    // where three separate waits would take 12.
    for (int x : g) EXPECT_EQ(x, framesFor(3 * period()) + 1);
    disarm();
  }
}

TEST_F(GunTest, PlaneTwelveAtLevelOneFiresOncePerTwoPeriodsAndAFrame) {
  arm(12, 1);
  gm->GunFire = true;
  const std::vector<int> g = gaps(volleyFrames(120));
  ASSERT_GE(g.size(), 3u);
  // Here the rounding comes before the doubling, because this gun waits one period twice. At 0.13
  // s and 0.04 s frames each wait takes 4 frames, which makes 9 with the extra frame.
  for (int x : g) EXPECT_EQ(x, 2 * framesFor(period()) + 1);
}

TEST_F(GunTest, PlaneTwelveKeepsThePeriodItStartedWithAndSoundsEverySecondPattern) {
  arm(12, 2);
  // Read before shotDelay is changed on the next line, as this is the period the gun took when arm
  // started it.
  const int kept = framesFor(period());
  pm->spaceship->shotDelay = 0.21f;  // what the shot-rate buff does after the guns have started
  gm->GunFire = true;
  // The window is cut to hold exactly one script. The first pattern falls on frame 1 and the sixth
  // on 5 * kept + 1; the next script would begin on 6 * kept + 2, one frame after the recording
  // ends.
  const std::vector<int> at = volleyFrames(6 * kept + 1);
  ASSERT_EQ(at.size(), 6u) << "one script of six patterns";
  for (int x : gaps(at)) EXPECT_EQ(x, kept);
  // At level 2 the second, fourth and sixth patterns carry the sound, which makes three for the
  // one script.
  EXPECT_EQ(shotSounds(), 3);
}

// The counterpart to plane 12 above: shotDelay is changed after the gun has started here too, but
// this gun reads it again for each wait, so the very first gap already has the new length.
TEST_F(GunTest, AnotherGunTakesANewPeriodAtItsNextWait) {
  arm(1, 2);
  pm->spaceship->shotDelay = 0.21f;
  gm->GunFire = true;
  for (int g : gaps(volleyFrames(120))) EXPECT_EQ(g, framesFor(0.21f) + 1);
}

// The gun is left idling for 90 frames first, to show that waiting for the switch builds up no
// delay: the volley still comes on the first frame after it goes on.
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
  // This frame fires the first shot of the pair, so the stock changes below while the sequence is
  // half played.
  frame();
  ASSERT_EQ(shotsSeen().size(), 1u);
  pm->PowUP = 2;  // taken at the next head only
  // Just long enough for two more volleys. The second shot of the pair comes one wait after the
  // first, and the next head one wait and a frame after that, which is the last frame of this
  // window.
  auto rest = volleysOver(2 * framesFor(period()) + 1);
  ASSERT_EQ(rest.size(), 2u);
  // The position is compared without taking the muzzle off, so this relies on the muzzle standing
  // at x = 0.
  EXPECT_NEAR(rest[0][0].at.x, 0.05f, 1e-5f) << "the pair's second shot";
  EXPECT_EQ(rest[1][0].tmpl, 'P') << "level 2 from the next head";

  // Level 2 is a single volley and it has already been fired, so no part of a sequence is left
  // over to play once the switch is off.
  gm->GunFire = false;
  frame();
  EXPECT_TRUE(volleysOver(60).empty());
}

// The switch is looked at when a sequence begins and not between the two shots of a pair. Exactly
// one volley may follow in these 90 frames: none would mean the pair was cut short, and two that a
// new one had begun.
TEST_F(GunTest, TheSwitchGoingOffMidPairStillFiresTheSecondVolley) {
  arm(2, 1);
  gm->GunFire = true;
  frame();
  gm->GunFire = false;
  const auto rest = volleysOver(90);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_NEAR(rest[0][0].at.x, 0.05f, 1e-5f);
}

// A negative stock must not end the gun's routine. If it did, raising the stock again would bring
// no shots, since nothing here starts the gun a second time.
TEST_F(GunTest, AStockBelowZeroFiresNothingButKeepsTheCycleGoing) {
  arm(1, -1);
  gm->GunFire = true;
  EXPECT_TRUE(volleysOver(60).empty());
  EXPECT_EQ(shotSounds(), 1) << "only the side weapon's, which keeps its sound at any stock";
  pm->PowUP = 1;
  // The cycle has been turning silently, so where it stands at this moment is not known. It is one
  // period and a frame long, so a window of this size must meet a beginning wherever that is.
  const std::vector<int> at = volleyFrames(framesFor(period()) + 2);
  EXPECT_EQ(at.size(), 1u) << "within one period and a frame";
}

TEST_F(GunTest, TheSweepTurnsItsPairFromFiveDownToOneAndBackThenStartsOver) {
  arm(1, 6);
  gm->GunFire = true;
  const std::vector<int> at = volleyFrames(10 * (framesFor(period()) + 1));
  ASSERT_GE(at.size(), 10u);
  const std::vector<int> g = gaps(at);
  // Nine volleys have eight gaps between them, and these are bare waits. The extra frame falls
  // only after the ninth volley, in gap 8, and not after each volley as it does at a level with a
  // single one.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(g[i], framesFor(period())) << i;
  EXPECT_EQ(g[8], framesFor(period()) + 1) << "the frame at the end of the sweep";
}

// The sweep checks the switch between its volleys but does not stop when it finds it off: it gives
// up one frame and goes on. So each gap is a wait and a frame here, against the bare wait while
// the switch stays on.
TEST_F(GunTest, TheSweepLooksAtTheSwitchBetweenVolleysAndLosesAFrameForEachLookFoundOff) {
  arm(1, 6);
  gm->GunFire = true;
  frame();
  gm->GunFire = false;
  // The count has already moved on past the frame just played, so one is taken off to get the
  // frame of the first volley. That volley is entry 0 of the list below.
  const uint64_t start = Time::frameCount() - 1;
  const auto rest = volleysOver(20 * framesFor(period()));
  ASSERT_EQ(rest.size(), 8u) << "all nine volleys, the first already fired";
  std::vector<int> at = {0};
  for (const auto& v : rest) at.push_back(static_cast<int>(v.front().frame - start));
  for (int g : gaps(at)) EXPECT_EQ(g, framesFor(period()) + 1);
  // Shot 1 of a sweep volley is the left one of the pair. Back at 5 degrees, it shows that the
  // sweep went down and up again to its end.
  EXPECT_NEAR(rest.back()[1].degrees, 5, 1e-3f);
}

// GunFire stays on from here to the end, so the silences below come from the stopped routine and
// not from the switch.
TEST_F(GunTest, TheGunStopsWithThePlanesObjectAndTheReviveStartsOneFreshGun) {
  arm(1, 2);
  gm->GunFire = true;
  ASSERT_FALSE(volleysOver(30).empty());
  pm->gameObject().setActive(false);
  EXPECT_TRUE(volleysOver(60).empty());
  pm->gameObject().setActive(true);
  EXPECT_TRUE(volleysOver(60).empty()) << "routines ended by a deactivation stay ended";
  // Only this call brings the gun back; switching the object on again did not.
  pm->PlayerON();
  const auto after = volleysOver(60);
  ASSERT_GE(after.size(), 5u);
  // Level 2 of this gun fires one shot per volley. Were an old routine still running beside the
  // new one, its shots would show up as a second shot in the volley or, in the last check, as
  // shorter gaps.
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
    // Added after arm and before the switch goes on, so that the count covers the firing itself
    // and not the setting up of the plane.
    auto& count = pm->FireEffect->addComponent<EnableCount>();
    gm->GunFire = true;
    const size_t volleys = volleysOver(100).size();
    // At least two volleys are needed to tell a restart at each volley from a single one when the
    // firing begins. The case of plane 1 shows the opposite, a gun that leaves the effect alone
    // and counts 0.
    ASSERT_GE(volleys, 2u);
    EXPECT_EQ(count.n, c.restarts ? static_cast<int>(volleys) : 0);
    disarm();
  }
}

// The two templates are turned to different angles, so the angle of the shot tells which of them
// it was taken from. The shot is made from the power template, yet it must come out at the normal
// one's 10 degrees and not at -30.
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
  // The text holds world positions, not offsets from the muzzle, so two planes compare equal only
  // when they fire from the same place. The bar after each volley makes the split into volleys
  // part of the comparison.
  std::ostringstream o;
  o.precision(4);
  for (const auto& v : volleys) {
    for (const ShotSeen& s : v) o << s.tmpl << s.at.x << "," << s.at.y << "," << s.degrees << ";";
    o << "|";
  }
  return o.str();
}
}  // namespace

// Within a group the first plane's text is the measure for the others. The text covers all volleys
// of the 60 frames, so the planes must also agree in how many they fire in that time.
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
        // No volleys would give an empty text. It would also be mistaken below for the mark that
        // no plane of the group has been recorded yet.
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

// Two frames are enough, because a gun fires on the first frame after the switch goes on. Stock 0
// is included, so a plane without any medals must fire as well.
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
  // Set to another size before arm, so that the 60 found at the end can only have been written
  // while the plane was being armed.
  gm->Text_Coin->setFontSize(30);
  arm(27, 2);
  gm->GunFire = true;
  EXPECT_TRUE(volleysOver(60).empty());
  EXPECT_EQ(shotSounds(), 0);
  EXPECT_EQ(gm->Text_Coin->fontSize(), 60);
}

}  // namespace zv::test

// ---------------------------------------------------------------- every gun, every stock

namespace zv::test {

namespace {

// One shot of a volley, from the muzzle; with no angle it takes the normal template's turn.
struct Aim {
  char tmpl;
  float dx, dy;
  // Empty is not the same as 0. With the templates turned, an unset angle must come out as the
  // normal template's 7 degrees, while a given angle must come out as written.
  std::optional<float> degrees;
};
Aim nS(float dx, float dy) { return {'N', dx, dy, std::nullopt}; }
Aim nS(float dx, float dy, float a) { return {'N', dx, dy, a}; }
Aim pS(float dx, float dy) { return {'P', dx, dy, std::nullopt}; }
Aim pS(float dx, float dy, float a) { return {'P', dx, dy, a}; }

using Volley = std::vector<Aim>;
using Sequence = std::vector<Volley>;

// A ± pair, as the gun notes write it: left (-x) leaning left (+a), right (+x) leaning right.
Volley pair(char t, float x, float y) { return {{t, -x, y, std::nullopt}, {t, x, y, std::nullopt}}; }
// Pass x as a positive number, since the signs are put in here: x = 0.3 with a = 5 gives a shot at
// -0.3 turned by +5 and one at 0.3 turned by -5.
Volley pair(char t, float x, float y, float a) { return {{t, -x, y, a}, {t, x, y, -a}}; }
Volley nPair(float x, float y) { return pair('N', x, y); }
Volley nPair(float x, float y, float a) { return pair('N', x, y, a); }
Volley pPair(float x, float y) { return pair('P', x, y); }
Volley pPair(float x, float y, float a) { return pair('P', x, y, a); }

// One volley of single shots and pairs.
Volley V(std::initializer_list<Volley> parts) {
  // Joins the parts into one volley whose shots leave together. Volleys that follow each other in
  // time are separate entries of a Sequence instead.
  Volley v;
  for (const Volley& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}
// Wraps a single shot as a volley, so that it can stand beside pairs in V or alone as a step of a
// sequence.
Volley one(Aim a) { return {a}; }

// Stocks 0 to 6; most guns fire 0 and 1 alike.
using Steps = std::array<Sequence, 7>;
// The array is indexed by stock, not by level, so level 1 is entered twice. P24StartFire and
// P26StartFire fire something else at stock 0 than at stock 1, which is why their seven entries
// are written out without this helper.
Steps levels(Sequence l1, Sequence l2, Sequence l3, Sequence l4, Sequence l5, Sequence l6) {
  return {l1, l1, l2, l3, l4, l5, l6};
}

// Two volleys of one shot each, left and then right. This is not a pair, whose shots would leave
// in the same volley.
Sequence alternate() { return {one(nS(-0.05f, 0)), one(nS(0.05f, 0))}; }

// The same nine volleys as sweep() above, but with the middle shot's angle left unset, because
// here the templates are turned and that shot has to follow the normal one.
Sequence startFireSweep() {
  Sequence s;
  for (float a : {5.f, 4.f, 3.f, 2.f, 1.f, 2.f, 3.f, 4.f, 5.f}) s.push_back(V({one(pS(0, 0.6f)), pPair(0.3f, -0.1f, a)}));
  return s;
}

// Shared by P24StartFire and P26StartFire. The two volleys swap the templates: first the inner
// pair is N and the outer P, then the inner is P and the outer N, each at slightly different
// offsets.
Sequence p24Level6() {
  return {V({one(pS(0, 0.6f)), nPair(0.25f, 0.2f), pPair(0.6f, -0.3f)}),
          V({one(pS(0, 0.6f)), pPair(0.35f, 0.2f), nPair(0.55f, -0.3f)})};
}

struct OwnGunCase {
  MainGunId gun;
  Steps steps;
};

// Written from the volley table of the gun notes.
const std::vector<OwnGunCase>& ownGunCases() {
  // Static because ownGunStocks hands out pointers into this table, and the test parameters hold
  // them until the tests have run. A local vector would leave those pointers dangling.
  static const std::vector<OwnGunCase> cases = {
      {MainGunId::StartFire,
       levels({one(nS(0, 0))}, {one(pS(0, 0))}, {V({one(nS(0, 0.2f)), nPair(0.2f, 0, 5)})},
              {V({one(pS(0, 0.2f)), nPair(0.2f, 0, 5)})}, {V({one(nS(0, 0.4f)), pPair(0.2f, -0.1f, 5)})},
              startFireSweep())},
      {MainGunId::P5StartFire,
       levels(alternate(), {one(pS(-0.1f, 0, 0.5f)), one(pS(0.1f, 0, -0.5f))},
              {V({one(pS(0, 0.2f)), nPair(0.1f, 0, 2.5f)})}, {V({one(nS(0, 0.2f)), pPair(0.15f, 0, 2.5f)})},
              {{nS(0, 0.2f, 2), pS(0, 0.2f, -2), pS(-0.15f, 0, 3.5f), nS(0.15f, 0, -3.5f)},
               {pS(0, 0.2f, 2), nS(0, 0.2f, -2), nS(-0.2f, 0, 3.5f), pS(0.2f, 0, -3.5f)}},
              {V({one(nS(0, 0.2f)), pPair(0.1f, 0, 3.5f), one(nS(-0.07f, 0, 1.5f))}),
               V({one(nS(0, 0.2f)), pPair(0.1f, 0, 3.5f), one(nS(0.07f, 0, -1.5f))}),
               V({one(nS(0, 0.2f)), pPair(0.1f, 0, 3.5f), one(nS(-0.2f, 0, 7.5f))}),
               V({one(nS(0, 0.2f)), pPair(0.1f, 0, 3.5f), one(nS(0.2f, 0, -7.5f))})})},
      {MainGunId::P6StartFire,
       levels(alternate(), {nPair(0.1f, 0)}, {one(pS(0, 0))}, {pPair(0.35f, -0.1f)},
              {V({one(pS(0, -0.1f)), pPair(0.6f, -0.4f)})},
              {V({pPair(0.85f, -0.4f), pPair(0.25f, -0.1f)}), V({pPair(0.6f, -0.4f), nPair(0.15f, -0.1f)})})},
      {MainGunId::P11StartFire,
       levels(alternate(), {one(pS(0, 0))}, {pPair(0.2f, 0)}, {V({one(pS(0, 0.2f)), pPair(0.4f, -0.3f)})},
              {V({pPair(0.2f, 0.2f), nPair(0.5f, -0.3f)})},
              {V({one(pS(0, 0.6f)), pPair(0.4f, 0.2f), nPair(0.7f, -0.3f)})})},
      {MainGunId::P15StartFire,
       levels(alternate(), {one(pS(0, 0))}, {pPair(0.2f, 0)}, {V({one(pS(0, 0.2f)), nPair(0.3f, -0.3f)})},
              {V({pPair(0.15f, 0.2f), nPair(0.35f, -0.3f)})},
              {V({one(pS(0, 0.6f)), pPair(0.25f, 0.2f), nPair(0.5f, -0.3f)})})},
      {MainGunId::P19StartFire,
       levels(alternate(), {one(pS(0, 0))}, {pPair(0.2f, 0, 1)}, {V({one(pS(0, 0.2f)), nPair(0.3f, 0, 1.5f)})},
              {V({one(nS(0, 0.4f)), pPair(0.3f, -0.1f, 1.5f)})}, {V({one(pS(0, 0.6f)), pPair(0.3f, -0.1f, 2)})})},
      {MainGunId::P21StartFire,
       levels(alternate(), {nPair(0.2f, 0)}, {one(pS(0, 0))}, {V({one(pS(0, 0.5f)), nPair(0.5f, 0)})},
              {pPair(0.4f, 0)},
              {V({one(pS(0, 0.5f)), nPair(0.5f, 0)}), V({one(nS(0, 0.5f)), pPair(0.6f, 0)})})},
      {MainGunId::P22StartFire,
       levels(alternate(), {one(pS(0, 0))}, {pPair(0.2f, 0)}, {V({one(pS(0, 0)), pPair(0.4f, -0.5f)})},
              {V({pPair(0.2f, 0.5f), nPair(0.6f, 0)})},
              {V({pPair(0.2f, 0.5f), pPair(0.6f, 0)}), V({pPair(0.4f, 0), pPair(0.8f, 0)})})},
      {MainGunId::P23StartFire,
       levels(alternate(), {nPair(0.4f, 0)}, {V({one(nS(0, 0)), nPair(0.5f, -0.2f, 2)})},
              {V({one(pS(0, 0)), pPair(0.5f, -0.2f, 3)})}, {V({pPair(0.3f, 0.5f), nPair(0.7f, -0.2f, 6)})},
              {V({pPair(0.3f, 0.5f), nPair(0.7f, -0.2f, 10)}), V({pPair(0.3f, 0.5f, 5), pPair(0.7f, -0.2f, 15)})})},
      {MainGunId::P24StartFire,
       {alternate(), {nPair(0.08f, 0)}, {one(pS(0, 0))}, {V({one(pS(0, 0.2f)), nPair(0.3f, -0.3f)})},
        {pPair(0.25f, 0)}, {V({one(pS(0, 0.2f)), pPair(0.4f, -0.1f)})}, p24Level6()}},
      {MainGunId::P25StartFire,
       levels(alternate(), {nPair(0.3f, 0)}, {V({one(nS(0, 0)), nPair(0.3f, -0.2f, 2)})},
              {V({nPair(0.2f, 0.3f, 1.5f), nPair(0.6f, -0.2f, 3)})}, {V({pPair(0.3f, 0.5f), pPair(0.7f, -0.2f, 3)})},
              {V({one(pS(0, 0.5f)), nPair(0.4f, 0.2f, 2), nPair(0.7f, -0.5f, 6)}),
               V({one(pS(0, 0.5f)), pPair(0.4f, 0.2f, 4), nPair(0.7f, -0.5f, 8)})})},
      {MainGunId::P25_2StartFire,
       levels(alternate(), {nPair(0.4f, 0)}, {V({one(nS(0, 0)), nPair(0.5f, -0.2f, 2)})},
              {V({one(pS(0, 0)), pPair(0.5f, -0.2f, 3)})}, {V({pPair(0.3f, 0.5f), nPair(0.7f, -0.2f, 3)})},
              {V({one(pS(0, 0.8f)), nPair(0.4f, 0.5f, 2), nPair(0.7f, -0.2f, 6)}),
               V({one(pS(0, 0.8f)), pPair(0.4f, 0.5f, 4), nPair(0.7f, -0.2f, 8)})})},
      {MainGunId::P26StartFire,
       {alternate(), {one(pS(-0.05f, 0)), one(pS(0.05f, 0))}, {pPair(0.2f, 0)},
        {V({one(pS(0, 0.2f)), nPair(0.3f, -0.3f)})}, {V({one(nS(0, 0.2f)), pPair(0.4f, -0.1f)})},
        {V({nPair(0.2f, 0.2f), pPair(0.5f, -0.3f)})}, p24Level6()}},
  };
  return cases;
}

// One test parameter. It does not own the sequence: want points into the static table of
// ownGunCases.
struct GunStock {
  MainGunId gun;
  int stock;
  const Sequence* want;
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter. Without it the
// struct would be shown as raw bytes, including the pointer.
void PrintTo(const GunStock& g, std::ostream* os) { *os << nameOf(g.gun) << " at stock " << g.stock; }

// Spreads the table into one parameter per gun and stock, so that each combination runs and is
// reported as a test of its own.
std::vector<GunStock> ownGunStocks() {
  std::vector<GunStock> out;
  for (const OwnGunCase& c : ownGunCases())
    for (int stock = 0; stock < 7; ++stock) out.push_back({c.gun, stock, &c.steps[static_cast<size_t>(stock)]});
  return out;
}

// Template, offset, turn; sorted, since the shots of a volley are made together.
using Seen = std::tuple<char, int, int, int>;
// Rounds offsets to thousandths and angles to hundredths of a degree, so that shots can be sorted
// and compared exactly in spite of small float errors. An offset of 0.35 becomes 350 and an angle
// of -3.5 becomes -350. The tables' values are whole multiples of these units, so a tiny error
// does not push them over to the next number.
Seen key(char tmpl, float dx, float dy, float degrees) {
  auto r = [](float v, float unit) { return static_cast<int>(std::lround(v / unit)); };
  return {tmpl, r(dx, 1e-3f), r(dy, 1e-3f), r(degrees, 1e-2f)};
}

// The two must differ from each other and from the angles set in the tables above, or a shot with
// the wrong turn could pass for a right one.
constexpr float kNormalTurn = 7, kPowerTurn = -13;

}  // namespace

class OwnGunVolleys : public GunTest, public ::testing::WithParamInterface<GunStock> {};

// Each gun of its own shots at each medal stock, flown by a plane that does not select it;
// the templates are turned apart so that a straight shot shows it takes the normal one's
// turn. One sequence and the first volley of the next, each volley with its sound, D apart
// and D and a frame at the end.
TEST_P(OwnGunVolleys, EveryVolleyOfTheSequence) {
  const GunStock& c = GetParam();
  const Sequence& want = *c.want;
  // Plane 27 is outside the selection and brings neither a main gun nor a side weapon, so the
  // shots and sounds recorded below belong to the gun passed in.
  arm(27, c.stock, c.gun);
  pm->bullet->transform().setRotation(glm::angleAxis(glm::radians(kNormalTurn), glm::vec3(0, 0, 1)));
  pm->bullet2->transform().setRotation(glm::angleAxis(glm::radians(kPowerTurn), glm::vec3(0, 0, 1)));
  gm->GunFire = true;
  const int d = framesFor(period());
  // Room for the sequence, the first volley of the next one and a little more. For a pair with a
  // wait of 4 frames the volleys fall on frames 1, 5 and 10, and the window is 17 frames long.
  const auto fire = fireOver(static_cast<int>(want.size() + 1) * (d + 1) + 2);
  ASSERT_GT(fire.size(), want.size());
  const glm::vec3 m = muzzle();
  for (size_t v = 0; v <= want.size(); ++v) {
    SCOPED_TRACE("volley " + std::to_string(v));
    std::vector<Seen> got, expected;
    for (const ShotSeen& s : fire[v].shots) got.push_back(key(s.tmpl, s.at.x - m.x, s.at.y - m.y, s.degrees));
    // An unset angle is expected as the normal template's turn even for a P shot, which is what
    // the different turns above are there to show.
    for (const Aim& a : want[v % want.size()]) expected.push_back(key(a.tmpl, a.dx, a.dy, a.degrees.value_or(kNormalTurn)));
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(fire[v].sounds, 1);
    if (v > 0) {
      // The extra frame is expected only in front of the repeated first volley. For a sequence of
      // one volley that is each gap.
      EXPECT_EQ(fire[v].frame - fire[v - 1].frame, d + (v == want.size() ? 1 : 0));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Guns, OwnGunVolleys, ::testing::ValuesIn(ownGunStocks()), [](const auto& info) {
  return std::string(nameOf(info.param.gun)) + "Stock" + std::to_string(info.param.stock);
});

// ---------------------------------------------------------------- the pattern guns, every level

namespace {

// The patterns are given by name, and what they place is measured in the test instead of being
// written down here. A level with two names fires them in turn, one per volley.
struct PatternGunCase {
  MainGunId gun;
  std::array<std::vector<const char*>, 6> levels;  // the pattern of each volley, levels 1 to 6
  int waitPeriods;                                 // periods after each volley
};

// Written from the pattern table of the gun notes.
const PatternGunCase kPatternGunCases[] = {
    {MainGunId::P2StartFire,
     {{{"P2Shot", "P2Shot2"}, {"P2PowerShot"}, {"P2PowerShot2"}, {"P2PowerShot3"}, {"P2PowerShot4"}, {"P2PowerShot5"}}},
     1},
    {MainGunId::P3StartFire,
     {{{"P3Shot", "P3Shot2"}, {"P3PowerShot"}, {"P3PowerShot2"}, {"P3PowerShot3"}, {"P3PowerShot4"}, {"P3PowerShot5"}}},
     1},
    {MainGunId::P7StartFire,
     {{{"P7Shot", "P7Shot2"}, {"P7PowerShot"}, {"P7PowerShot2"}, {"P7PowerShot3"}, {"P7PowerShot4"}, {"P7PowerShot5"}}},
     1},
    {MainGunId::P8StartFire,
     {{{"P6Shot", "P6Shot2"}, {"P6PowerShot"}, {"P6PowerShot2"}, {"P6PowerShot3"}, {"P6PowerShot4"}, {"P6PowerShot5"}}},
     1},
    {MainGunId::P13StartFire,
     {{{"P7Shot", "P7Shot2"}, {"P13PowerShot1"}, {"P7PowerShot2"}, {"P7PowerShot4"}, {"P7PowerShot5"}, {"P13PowerShot6"}}},
     1},
    {MainGunId::P16StartFire,
     {{{"P3Shot", "P3Shot2"}, {"P3PowerShot"}, {"P16PowerShot2"}, {"P16PowerShot3"}, {"P16PowerShot4"}, {"P16PowerShot5"}}},
     1},
    {MainGunId::P10StartFire,
     {{{"P10Shot"}, {"P10PowerShot"}, {"P10PowerShot2"}, {"P10PowerShot3"}, {"P10PowerShot4"}, {"P10PowerShot5"}}},
     3},
    {MainGunId::P14StartFire, {{{"P12Shot3"}, {"P14Shot"}, {"P14Shot"}, {"P14Shot"}, {"P14Shot"}, {"P14Shot2"}}}, 1},
};

// Plane 12's scripts, levels 1 to 6: each pattern by the part of its name after P12Shot,
// with its sound where the script gives one.
struct ScriptStepWant {
  // Joined to P12Shot when the pattern is looked up, so "3_1" stands for P12Shot3_1.
  const char* pattern;
  bool sound;
};
// From level 2 up the sound goes with every second pattern. Levels 2 and 5 begin with a silent
// one, the others with a sounding one, and as these scripts are even in length the turn carries on
// into the repeat.
const std::vector<ScriptStepWant> kP12Scripts[6] = {
    {{"3", true}},
    {{"3_1", false}, {"3_2", true}, {"3", false}, {"3_1", true}, {"3", false}, {"3_2", true}},
    {{"3_1", true}, {"5_2", false}, {"3", true}, {"5_1", false}, {"3", true}, {"3_2", false}},
    {{"6_2", true}, {"3_1", false}, {"5_2", true}, {"3", false}, {"6_1", true}, {"3_2", false}, {"5_1", true},
     {"3", false}},
    {{"1_1", false}, {"2", true}, {"6_1", false}, {"3", true}, {"5_2", false}, {"3_1", true}, {"2_1", false},
     {"1", true}, {"6_2", false}, {"3", true}, {"5_1", false}, {"3_2", true}},
    {{"1_1", true}, {"2", false}, {"6_1", true}, {"3", false}, {"5_2", true}, {"6_3", false}, {"3_1", true},
     {"2_1", false}, {"1", true}, {"6_2", false}, {"3", true}, {"5_1", false}, {"6_4", true}, {"3_2", false}},
};

// Unlike the text version above, this one takes a single volley and ignores the order of its
// shots. The positions are world positions, so both sides of a comparison must have been fired
// from the same muzzle position.
std::vector<Seen> shapeOf(const std::vector<ShotSeen>& shots) {
  std::vector<Seen> out;
  for (const ShotSeen& s : shots) out.push_back(key(s.tmpl, s.at.x, s.at.y, s.degrees));
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

class PatternGunLevels : public GunTest {
 protected:
  // What the pattern places when the shot component fires it from the muzzle by itself.
  std::vector<Seen> patternShape(const std::string& name) {
    // The shots the pattern makes are appended to the common record, so its length is noted first.
    // Everything after that mark is copied and then cut off again; otherwise these trial shots
    // would stay in the record beside those of the gun.
    const size_t from = shotsSeen().size();
    EXPECT_TRUE(pm->spaceship->FirePattern(name, *pm->shotPosition)) << name;
    std::vector<ShotSeen> made(shotsSeen().begin() + static_cast<long>(from), shotsSeen().end());
    shotsSeen().resize(from);
    clearShots();
    return shapeOf(made);
  }
};

// Each pattern gun at every medal stock, flown by a plane that does not select it: the
// patterns of its level, one per volley, each with the sound, the gun's wait apart.
TEST_F(PatternGunLevels, EveryLevelFiresItsPatterns) {
  // For each gun and stock the patterns are first fired directly to learn their shapes, and the
  // gun is then run and compared with them. This tests which patterns a gun picks and when, not
  // where the patterns place their shots.
  for (const PatternGunCase& c : kPatternGunCases) {
    for (int stock = 0; stock <= 6; ++stock) {
      SCOPED_TRACE(std::string(nameOf(c.gun)) + " stock " + std::to_string(stock));
      arm(27, stock, c.gun);
      // Stocks 0 and 1 both give index 0, and stock 6 gives index 5, the last of the six levels.
      const auto& patterns = c.levels[static_cast<size_t>(std::max(stock, 1) - 1)];
      std::vector<std::vector<Seen>> want;
      // Done while the switch is still off, so that the gun's own shots cannot mix with the ones
      // being measured.
      for (const char* p : patterns) want.push_back(patternShape(p));
      gm->GunFire = true;
      // The wait is one piece, so a gun with three periods has them multiplied first and rounded
      // to frames once.
      const int d = framesFor(c.waitPeriods * period());
      const auto fire = fireOver(static_cast<int>(patterns.size() + 1) * (d + 1) + 2);
      ASSERT_GT(fire.size(), patterns.size());
      for (size_t v = 0; v <= patterns.size(); ++v) {
        SCOPED_TRACE("volley " + std::to_string(v));
        EXPECT_EQ(shapeOf(fire[v].shots), want[v % patterns.size()]);
        EXPECT_EQ(fire[v].sounds, 1);
        if (v > 0) {
          EXPECT_EQ(fire[v].frame - fire[v - 1].frame, d + (v == patterns.size() ? 1 : 0));
        }
      }
      disarm();
    }
  }
}

// Plane 12 at every level: the script's patterns one period apart, the sound where the
// script gives it; level 1 waits a second period before its frame.
TEST_F(PatternGunLevels, PlaneTwelvesScriptsAtEveryLevel) {
  for (int stock = 0; stock <= 6; ++stock) {
    SCOPED_TRACE("stock " + std::to_string(stock));
    arm(12, stock);
    const auto& script = kP12Scripts[std::max(stock, 1) - 1];
    std::vector<std::vector<Seen>> want;
    for (const ScriptStepWant& s : script) want.push_back(patternShape(std::string("P12Shot") + s.pattern));
    gm->GunFire = true;
    const int d = framesFor(period());
    // The extra two waits leave room for level 1, whose single pattern comes back only after two
    // waits and a frame, on frame 2 * d + 2.
    const auto fire = fireOver(static_cast<int>(script.size() + 1) * (d + 1) + 2 * d);
    // Frames without a shot are left out, so that the index counts patterns. The pointers lead
    // into fire, which must stay as it is while they are used.
    std::vector<const FrameFire*> volleys;
    for (const FrameFire& f : fire)
      if (!f.shots.empty()) volleys.push_back(&f);
    ASSERT_GT(volleys.size(), script.size());
    for (size_t v = 0; v <= script.size(); ++v) {
      SCOPED_TRACE("pattern " + std::to_string(v));
      const ScriptStepWant& s = script[v % script.size()];
      EXPECT_EQ(shapeOf(volleys[v]->shots), want[v % script.size()]) << "P12Shot" << s.pattern;
      EXPECT_EQ(volleys[v]->sounds, s.sound ? 1 : 0);
      if (v > 0) {
        // What comes on top of one wait. Inside a script it is nothing and at its end one frame,
        // but level 1 adds a whole second wait as well. With d = 4 the gap before the repeat is 9
        // frames at level 1 and 5 at the others.
        const int end = v == script.size() ? (stock <= 1 ? d + 1 : 1) : 0;
        EXPECT_EQ(volleys[v]->frame - volleys[v - 1]->frame, d + end);
      }
    }
    disarm();
  }
}

// ---------------------------------------------------------------- the selection

namespace {
// The main gun of each plane number, as the fire selection gives it (plane 17's beam apart).
const std::pair<int, MainGunId> kSelection[] = {
    {1, MainGunId::StartFire},     {2, MainGunId::P2StartFire},   {3, MainGunId::P3StartFire},
    {4, MainGunId::P3StartFire},   {5, MainGunId::P5StartFire},   {6, MainGunId::P6StartFire},
    {7, MainGunId::P7StartFire},   {8, MainGunId::P3StartFire},   {9, MainGunId::P3StartFire},
    {10, MainGunId::P10StartFire}, {11, MainGunId::P11StartFire}, {12, MainGunId::P12StartFire},
    {13, MainGunId::P13StartFire}, {14, MainGunId::P14StartFire}, {15, MainGunId::P15StartFire},
    {16, MainGunId::P16StartFire}, {18, MainGunId::StartFire},    {19, MainGunId::P19StartFire},
    {20, MainGunId::P15StartFire}, {21, MainGunId::P21StartFire}, {22, MainGunId::P22StartFire},
    {23, MainGunId::P23StartFire}, {24, MainGunId::P24StartFire}, {25, MainGunId::P25StartFire},
    {26, MainGunId::P26StartFire},
};
}  // namespace

// Each plane fires, frame for frame, what its gun fires when that gun is started on it by hand.
TEST_F(GunTest, EveryPlaneStartsTheGunOfItsNumber) {
  // Runs one plane for 80 frames and returns the frames and shapes. Without a gun the plane's
  // number chooses; with one, that gun is started on it. The same plane is used for both runs, so
  // its own period applies to both and the frame numbers can be compared directly.
  auto record = [&](int plane, int stock, std::optional<MainGunId> gun) {
    arm(plane, stock, gun);
    gm->GunFire = true;
    std::vector<std::pair<int, std::vector<Seen>>> out;
    for (const FrameFire& f : fireOver(80)) out.emplace_back(f.frame, shapeOf(f.shots));
    disarm();
    return out;
  };
  for (auto [plane, gun] : kSelection) {
    for (int stock : {0, 1, 3, 6}) {
      SCOPED_TRACE("plane " + std::to_string(plane) + " stock " + std::to_string(stock));
      const auto own = record(plane, stock, std::nullopt);
      EXPECT_FALSE(own.empty());
      EXPECT_EQ(own, record(plane, stock, gun)) << "plane " << plane << " flies " << nameOf(gun);
    }
  }
}

}  // namespace zv::test

namespace zv::test {

// At 25 frames a second the periods are still seconds of game time: a wait of t takes the
// first frame whose time has reached it, then the cycle's own frame.
TEST_F(GunTest, AtTwentyFiveFramesASecondTheGunsKeepTheirPeriodsInSeconds) {
  constexpr float kFrame = 0.04f;
  // 0.13 s is no whole number of these frames: each wait takes four of them.
  constexpr float kPeriod = 0.13f;
  // 0.13 / 0.04 is 3.25, and a wait ends on the first frame that has reached its time, so it takes
  // 4 frames, or 0.16 s.
  const int d = 4;
  struct Case {
    const char* what;
    int plane, stock;
    // Read round and round: {4, 5} for a pair means gaps of 4, 5, 4, 5 and so on.
    std::vector<int> gaps;  // frames between volleys, in turn
  };
  // The expected gaps in numbers: 5 for one volley, 4 and 5 for the pair, 11 for plane 10 and 9
  // for plane 12. Plane 10 waits 0.39 s in one piece, which is 9.75 frames and so 10, while plane
  // 12 waits 4 frames twice.
  const Case cases[] = {
      {"one volley a cycle", 1, 2, {d + 1}},
      {"a pair a cycle", 2, 1, {d, d + 1}},
      {"plane 10's three periods", 10, 4, {10 + 1}},
      {"plane 12 at level 1", 12, 1, {2 * d + 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Plane 12 takes its period when its gun starts, so the period goes in before the plane.
    Ref<Object> tmpl = Resources::load(planeTemplatePath(c.plane));
    // The template is shared through Resources, so its own value is kept and put back right after
    // arm. That happens before the assertion below, so a failure there cannot leave the changed
    // period behind for other tests.
    const float own = tmpl->getComponent<Spaceship>()->shotDelay;
    tmpl->getComponent<Spaceship>()->shotDelay = kPeriod;
    arm(c.plane, c.stock);
    tmpl->getComponent<Spaceship>()->shotDelay = own;
    ASSERT_FLOAT_EQ(period(), kPeriod);
    gm->GunFire = true;
    std::vector<uint64_t> at;
    // Stepped by hand because the frame length has to be kFrame. A frame counts as a volley when
    // the record of shots has grown during it, however many shots were added.
    for (int f = 0; f < 60; ++f) {
      const size_t before = shotsSeen().size();
      world.step(kFrame);
      if (shotsSeen().size() > before) at.push_back(Time::frameCount());
    }
    // Plane 10 is the tightest case: with gaps of 11 its volleys fall on frames 1, 12, 23, 34, 45
    // and 56, just six within the 60.
    ASSERT_GE(at.size(), 6u);
    for (size_t i = 1; i < at.size(); ++i)
      EXPECT_EQ(static_cast<int>(at[i] - at[i - 1]), c.gaps[(i - 1) % c.gaps.size()]) << "gap " << i;
    disarm();
  }
}

}  // namespace zv::test

namespace zv::test {

// The side weapons come with their own work and fire nothing yet, so the selection's side
// column is read as data: every plane number with the side weapon the fire selection names,
// and no guns at all outside 1 to 26. The main column is flown in EveryPlaneStartsTheGunOfItsNumber.
TEST(FireSelection, EveryPlaneNumbersSideWeapon) {
  using S = SideGunId;
  // Entry 0 is plane 1. The side weapon does not follow from the main gun: planes 3, 8 and 9 share
  // a main gun, but 8 and 9 have the side weapon of plane 5, and planes 15 and 20 share a main gun
  // with different side weapons.
  const S side[26] = {S::SideWeaponFire,    S::P2SideWeaponFire,  S::P3SideWeaponFire,  S::P4SideWeaponFire,
                      S::P5SideWeaponFire,  S::P6SideWeaponFire,  S::P7SideWeaponFire,  S::P5SideWeaponFire,
                      S::P5SideWeaponFire,  S::P10SideWeaponFire, S::P11SideWeaponFire, S::P12SideWeaponFire,
                      S::P13SideWeaponFire, S::P14SideWeaponFire, S::P11SideWeaponFire, S::P7SideWeaponFire,
                      S::P2SideWeaponFire,  S::P18SideWeaponFire, S::P14SideWeaponFire, S::P7SideWeaponFire,
                      S::P21SideWeaponFire, S::P7SideWeaponFire,  S::P23SideWeaponFire, S::P24SideWeaponFire,
                      S::P25SideWeaponFire, S::P26SideWeaponFire};
  for (int plane = 1; plane <= 26; ++plane) {
    const auto guns = volleys::planeGuns(plane);
    // The result is empty for a number outside the table, so it has to be checked before it is
    // dereferenced.
    ASSERT_TRUE(guns) << plane;
    EXPECT_EQ(nameOf(guns->side), nameOf(side[plane - 1])) << "plane " << plane;
  }
  // Plane 17 is left out of the tests that fly the planes, so its main gun is checked by name
  // here.
  EXPECT_EQ(nameOf(volleys::planeGuns(17)->main), "P17StartFire");
  // 0 and 27 are the numbers right next to the valid range, where a bound that is off by one would
  // show.
  for (int plane : {0, 27, -1, 100}) EXPECT_FALSE(volleys::planeGuns(plane)) << plane;
}

}  // namespace zv::test
