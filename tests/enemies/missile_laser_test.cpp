/*
 * Steps enemy missiles and an enemy laser through a simulated world and checks what shows from
 * outside: rotation, velocity, beam width, hit copies and the player's damage flag. Both fixtures
 * build on EnemiesTest, which supplies the world, the plane and the managers, and they write the
 * component's fields before the first frame runs. The plain tests count frames at 60 a second. The
 * parameterised laser test steps the world itself and reads the clock, so the same waits are
 * checked at a longer frame too. The taper function is also tested alone, against tables.
 */
#include <cmath>
#include <functional>

#include "EnemiesFixture.h"
#include "enemies/EnemyShots.h"
#include "engine/Math.h"
#include "engine/render/Renderers.h"

namespace zv::test {
namespace {

class MissileTest : public EnemiesTest {
 protected:
  // The base speed (5) and the current speed (6 unless given) differ, so a test can tell which of
  // them a result was worked out from. An unrotated missile flies down.
  MissileEnemy& missile(glm::vec2 at, bool guided, float speed = 6) {
    Object& o = world.createObject("Missile");
    o.setTag("Missile");
    o.setLayer(kLayerMissileEnemy);
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic});
    auto& m = o.addComponent<MissileEnemy>();
    m.EOriginSpeed = 5;
    m.speed = speed;
    m.Guided = guided;
    return m;
  }
  // Frames in which the missile turned, over n frames.
  int turns(MissileEnemy& m, int n) {
    int k = 0;
    for (int i = 0; i < n; ++i) {
      // The comparison is exact, so even the smallest steering step counts as a turn.
      const glm::quat before = m.transform().rotation();
      frame();
      k += m.transform().rotation() != before;
    }
    return k;
  }
};

TEST_F(MissileTest, SteersAtLeastSixFramesAndStopsWithinGuideOffDistance) {
  plane->transform().setPosition({1.5f, 0, 0});
  auto& m = missile({0, 10}, true);
  float lastDistance = 100;
  int steered = 0;
  // Goes on only while every frame so far has turned the missile: the first straight frame leaves
  // steered behind i and ends the loop. The distance is taken before the frame, so lastDistance is
  // where that straight frame began.
  for (int i = 0; i < 200 && steered == i; ++i) {
    const glm::quat before = m.transform().rotation();
    lastDistance = glm::distance(m.transform().position(), plane->transform().position());
    frame();
    if (m.transform().rotation() != before) ++steered;
  }
  EXPECT_GT(steered, 6);
  // At speed 6 a frame covers 0.1, so the margin of 0.2 is two frames of flight.
  EXPECT_LE(lastDistance, m.GuideOffDistance + 0.2f) << "it gave up steering close to the plane";
  EXPECT_TRUE(m.Guided);
  // 13 frames are 0.217 s, just past the 0.2 s delay. Steering stops before the flag drops, so the
  // flag is checked on both sides of the wait.
  frames(13);
  EXPECT_FALSE(m.Guided) << "GuideFalse 0.2 s after the close approach";
  EXPECT_EQ(turns(m, 30), 0);
}

TEST_F(MissileTest, LaunchedCloseItSteersExactlySixFrames) {
  plane->transform().setPosition({1, 0, 0});
  // At speed 0.1 the missile covers 0.05 in 30 frames and stays about 2.2 from the plane, so the
  // end of steering cannot come from a change in distance.
  auto& m = missile({0, 2}, true, 0.1f);
  EXPECT_EQ(turns(m, 30), 6);
}

TEST_F(MissileTest, UnguidedItFliesDownItsAxisAndTheVelocityFollowsSpeed) {
  auto& m = missile({3, 10}, false);
  // A quarter turn carries the down axis (0, -1) to (1, 0), so the whole speed must appear in x.
  m.transform().setRotation(angleAxis(90, {0, 0, 1}));  // down axis points right
  EXPECT_EQ(turns(m, 30), 0);
  const glm::vec2 v = m.ERigid->velocity();
  EXPECT_NEAR(v.x, 6, 1e-4f);
  EXPECT_NEAR(v.y, 0, 1e-4f);
}

TEST_F(MissileTest, TheSlowDownDropsTheDifficultyFactorAndHoldsInFlight) {
  auto& m = missile({0, 10}, false, 7);  // 1.4 x the base speed
  frames(2);
  m.MissileSpeedCtr();
  // Half of the base 5. Half of the current 7 would be 3.5.
  EXPECT_FLOAT_EQ(m.speed, 2.5f);
  frames(2);
  EXPECT_NEAR(m.ERigid->velocity().y, -2.5f, 1e-4f);
}

TEST_F(MissileTest, WithoutAPlaneItFliesStraight) {
  plane->setActive(false);
  auto& m = missile({0, 10}, true);
  m.transform().setRotation(angleAxis(30, {0, 0, 1}));
  EXPECT_EQ(turns(m, 20), 0);
  EXPECT_FALSE(m.Target);
}

// Puts the plane in the beam's path and sets round times: 1 s before the first charge, 2 s of
// beam, 1 s of rest. With the laser's own 3 s of charge the first beam frame is 241, and the frame
// counts in the tests rest on that.
class LaserTest : public EnemiesTest {
 protected:
  LaserTest() {
    plane->addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.5f, .isTrigger = true});
    // With a radius of 0.5 the plane's upper edge lies at y = -4.5, where the beam has to end.
    plane->transform().setPosition({0, -5, 0});
    pm->Shield = true;  // a shielded plane takes the hits and lives
    hitTpl = &world.createAsset("LaserHitFx");
    Object& o = world.createObject("Laser");
    o.addComponent<LineRenderer>();
    charge = &world.createObject("Charge");
    laser = &o.addComponent<LaserScript_Enemy>();
    laser->LaserON = true;
    laser->StartShotTime = 1;
    laser->LaserShootime = 2;
    laser->LaserDelayTimer = 1;
    laser->LaserStartSize = 1;
    laser->LaserPower = 3;
    laser->LaserCharge = charge;
    laser->LaserHit = hitTpl;
  }
  LineRenderer& line() { return *laser->getComponent<LineRenderer>(); }

  Object* hitTpl = nullptr;
  Object* charge = nullptr;
  LaserScript_Enemy* laser = nullptr;
};

TEST_F(LaserTest, OneCycleChargesBeamsTapersFlickersAndRests) {
  std::vector<int> beam;
  std::vector<float> widths;
  int chargeFrom = -1, chargeTo = -1;
  // 7 s hold one cycle: 60 frames of waiting, 180 of charge, 120 of beam and 60 of rest.
  for (int f = 1; f <= 60 * 7; ++f) {
    const int hitsBefore = copies("LaserHitFx");
    frame();
    if (charge->activeSelf() && chargeFrom < 0) chargeFrom = f;
    if (!charge->activeSelf() && chargeFrom > 0 && chargeTo < 0) chargeTo = f;
    // A beam frame that hits adds a copy, so a rise in the count marks it. A width is stored only
    // when it differs from the last one, which leaves one entry for each taper step.
    if (copies("LaserHitFx") > hitsBefore) {
      beam.push_back(f);
      if (widths.empty() || widths.back() != line().startWidth()) widths.push_back(line().startWidth());
    }
  }
  EXPECT_EQ(chargeFrom, 61) << "StartShotTime";
  ASSERT_FALSE(beam.empty());
  EXPECT_EQ(beam.front(), chargeFrom + 180) << "3 s of charge";
  EXPECT_NEAR(static_cast<double>(beam.size()), 120, 1);
  EXPECT_EQ(beam.back() - beam.front() + 1, static_cast<int>(beam.size())) << "one hit per beam frame";
  EXPECT_EQ(chargeTo, beam.back() + 1);
  const std::vector<float> taper{1, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f};
  ASSERT_EQ(widths.size(), taper.size());
  for (size_t i = 0; i < taper.size(); ++i) EXPECT_FLOAT_EQ(widths[i], taper[i]) << i;
  EXPECT_TRUE(pm->PlyerDamage);
  EXPECT_FLOAT_EQ(line().getPosition(1).y, -4.5f) << "the beam ends on the plane's edge";

  // The rest runs 1 s from the beam's end, then the next charge begins.
  frames(60 * 4);
  EXPECT_GT(copies("LaserHitFx"), static_cast<int>(beam.size()));
}

TEST_F(LaserTest, TheFlickerAfterTheBeam) {
  laser->LaserShootime = 0.1f;
  frames(60 * 4 + 6);  // the beam of 6 frames ends
  std::vector<int> on;
  // The flicker takes 0.05 + 0.05 + 0.05 + 0.02 s, about 11 frames, so 20 frames hold it and still
  // end within the 1 s rest.
  for (int f = 0; f < 20; ++f) {
    frame();
    on.push_back(line().enabled());
  }
  int flashes = 0;
  for (size_t i = 1; i < on.size(); ++i) flashes += on[i] && !on[i - 1];
  EXPECT_EQ(flashes, 2) << "0.05 s at 0.4, then 0.02 s at 0.2";
  EXPECT_FALSE(on.back());
}

TEST_F(LaserTest, ADroneOnTheBeamTakesItWholeEvenBehindThePlane) {
  Object& drone = world.createObject("Dron");
  drone.setLayer(kLayerDron);
  drone.transform().setPosition({0, -8, 0});
  drone.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.5f, .isTrigger = true});
  frames(60 * 4 + 30);
  EXPECT_GT(copies("LaserHitFx"), 0);
  EXPECT_FALSE(pm->PlyerDamage) << "the plane in front is spared";
  EXPECT_FLOAT_EQ(line().getPosition(1).y, -7.5f);
}

TEST_F(LaserTest, SwitchedOffMidShotItFinishesThenIdles) {
  // Frame 120 lies inside the charge, which runs from frame 61 to 240.
  frames(60 * 2);  // charging
  laser->LaserON = false;
  frames(60 * 5);
  const int shot = copies("LaserHitFx");
  // A whole beam gives about 120 hits, so a count above 100 shows that the switch did not cut the
  // shot short.
  EXPECT_GT(shot, 100);
  frames(60 * 8);
  EXPECT_EQ(copies("LaserHitFx"), shot);
  laser->LaserON = true;
  frames(60 * 4);
  EXPECT_GT(copies("LaserHitFx"), shot);
}

TEST(LaserTaper, SharesByRemainingTime) {
  struct Case {
    float t, share;
  } cases[] = {{0.6f, 1}, {0.5f, 0.8f}, {0.41f, 0.8f}, {0.4f, 0.6f}, {0.25f, 0.4f}, {0.2f, 0.2f}, {0.1f, 0.1f}, {-0.01f, 0.1f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(laserTaper(c.t), c.share) << c.t;
}

// The share of the full width a beam shows with t seconds of it left, as the taper rule
// reads: unchanged above half a second, then a fifth less at each tenth, a tenth at the end.
float taperRule(float t, float before) {
  // The comparisons are strict, so a time right on an edge takes the narrower step: exactly 0.5
  // gives 0.8. Above that the rule sets nothing and the earlier share stands, which is why the
  // caller passes it in.
  if (t > 0.5f) return before;
  if (t > 0.4f) return 0.8f;
  if (t > 0.3f) return 0.6f;
  if (t > 0.2f) return 0.4f;
  if (t > 0.1f) return 0.2f;
  return 0.1f;
}

TEST(LaserTaper, EveryStepAtItsEdgeAndJustAbove) {
  // Each edge is paired with a time just above it. The negative time matters because the countdown
  // can pass zero in the beam's last frame.
  struct Case {
    float t, share;
  } cases[] = {{0.51f, 1},   {0.5f, 0.8f},  {0.41f, 0.8f}, {0.4f, 0.6f},  {0.31f, 0.6f}, {0.3f, 0.4f},
               {0.21f, 0.4f}, {0.2f, 0.2f}, {0.11f, 0.2f}, {0.1f, 0.1f}, {0.0f, 0.1f},  {-0.02f, 0.1f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(laserTaper(c.t), c.share) << c.t;
}

// One state of the beam as a frame leaves it.
struct BeamState {
  double at;
  bool lineOn, charging;
  float width, remaining;
  bool operator==(const BeamState&) const = default;
};

class LaserTimingTest : public LaserTest, public ::testing::WithParamInterface<float> {
 protected:
  // Runs after LaserTest's constructor and replaces its values before any frame. A full width of
  // 2.5 keeps a bare share from passing for a width, and 0.6 s of beam leaves a short stretch
  // before the taper starts at 0.5.
  LaserTimingTest() {
    laser->LaserStartSize = 2.5f;
    laser->StartShotTime = 0.5f;
    laser->LaserShootime = 0.6f;
    laser->LaserDelayTimer = 1.2f;
  }
  // Frames until `seconds` have passed, noting the state after each.
  std::vector<BeamState> record(double seconds) {
    std::vector<BeamState> out;
    const float dt = GetParam();
    while (Time::timeExact() < seconds) {
      world.step(dt);
      // LaserShootime is itself the countdown during the beam, so its value after a frame is the
      // time left.
      out.push_back({Time::timeExact(), line().enabled(), charge->activeSelf(), line().startWidth(),
                     laser->LaserShootime});
    }
    return out;
  }
  // The first state from `from` on that meets the test, or -1.
  static int next(const std::vector<BeamState>& s, size_t from, const std::function<bool(const BeamState&)>& ok) {
    // If an earlier search gave -1, it arrives here as the largest size_t: the loop does not run
    // and -1 is returned again.
    for (size_t i = from; i < s.size(); ++i)
      if (ok(s[i])) return static_cast<int>(i);
    return -1;
  }
  // A wait of t seconds that began at a frame ends on the first frame at or past it.
  void expectWait(double from, double to, double t, const char* what) {
    // At 0.04 s a frame, a wait of 0.5 s ends at 0.52: never early, and less than one frame late.
    // The 1e-4 takes up rounding.
    const double dt = GetParam();
    EXPECT_GE(to - from, t - 1e-4) << what;
    EXPECT_LT(to - from, t + dt + 1e-4) << what;
  }
};

TEST_P(LaserTimingTest, ChargeBeamTaperFlickerAndRestEachTakeTheirTime) {
  // Two shots with their rests take about 0.5 + 2 x (3 + 0.6 + 1.2) = 10.1 s. The remainder is
  // room for waits that run over by part of a frame.
  const std::vector<BeamState> s = record(16);
  const float size = 2.5f;
  for (int shot = 0, from = 0; shot < 2; ++shot) {
    // The charge: from the start (or the end of the rest) for 3 s, at the full width.
    const int charge = next(s, from, [](const BeamState& b) { return b.charging; });
    ASSERT_GE(charge, 0) << "shot " << shot;
    EXPECT_FLOAT_EQ(s[charge].width, size);
    EXPECT_FALSE(s[charge].lineOn);
    const int beam = next(s, charge, [](const BeamState& b) { return b.lineOn; });
    ASSERT_GE(beam, 0);
    expectWait(s[charge].at, s[beam].at, 3, "the charge");
    // The beam: every frame tapered by what is left of it, until nothing is.
    EXPECT_NEAR(s[beam].remaining, 0.6f - GetParam(), 1e-5f) << "the time counts down from the template's";
    // Each shot must start again from the full width, not from the last step of the taper before
    // it.
    float before = size;
    int end = beam;
    for (; s[end].lineOn && s[end].charging; ++end) {
      const float want = size * taperRule(s[end].remaining, before / size);
      EXPECT_FLOAT_EQ(s[end].width, want) << "shot " << shot << " with " << s[end].remaining << " s left";
      before = s[end].width;
    }
    EXPECT_LE(s[end - 1].remaining, 0.f);
    // The beam still shows in the frame whose countdown reaches or passes zero, and goes off one
    // frame later.
    EXPECT_GT(s[end - 2].remaining, 0.f);
    EXPECT_FALSE(s[end].lineOn) << "the beam goes off at its end";
    EXPECT_FALSE(s[end].charging) << "and the charge glow with it";
    // The flicker: dark 0.05 s, 0.4 of the width for 0.05 s, dark 0.05 s, 0.2 for 0.02 s.
    const int first = next(s, end, [](const BeamState& b) { return b.lineOn; });
    ASSERT_GE(first, 0);
    expectWait(s[end].at, s[first].at, 0.05, "dark before the flicker");
    EXPECT_FLOAT_EQ(s[first].width, size * 0.4f);
    const int dark = next(s, first, [](const BeamState& b) { return !b.lineOn; });
    expectWait(s[first].at, s[dark].at, 0.05, "the first flicker");
    const int second = next(s, dark, [](const BeamState& b) { return b.lineOn; });
    ASSERT_GE(second, 0);
    expectWait(s[dark].at, s[second].at, 0.05, "dark between the flickers");
    EXPECT_FLOAT_EQ(s[second].width, size * 0.2f);
    const int after = next(s, second, [](const BeamState& b) { return !b.lineOn; });
    expectWait(s[second].at, s[after].at, 0.02, "the second flicker");
    // The rest: LaserDelayTimer from the beam's end, with the flicker inside it.
    from = next(s, after, [](const BeamState& b) { return b.charging; });
    // This frame is also where the search for the second shot begins.
    ASSERT_GE(from, 0);
    const int shows = next(s, after, [](const BeamState& b) { return b.lineOn; });
    EXPECT_TRUE(shows < 0 || shows > from) << "nothing shows in the rest";
    // Measured from the beam's end, so the 0.17 s of flicker are part of the 1.2 s and do not
    // lengthen it.
    expectWait(s[end].at, s[from].at, 1.2, "the rest");
    if (shot == 0) {
      expectWait(0, s[charge].at, 0.5, "StartShotTime");
    }
  }
}

// A frame of 0.04 s holds two physics steps of 0.02 s. The name is picked by a threshold, which
// avoids comparing floats for equality.
INSTANTIATE_TEST_SUITE_P(FrameLengths, LaserTimingTest, ::testing::Values(1.0f / 60.0f, 0.04f),
                         [](const auto& info) { return info.param > 0.03f ? "TwoFixedStepsAFrame" : "SixtyAFrame"; });

}  // namespace
}  // namespace zv::test
