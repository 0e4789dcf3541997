// The bomb sequences and the boss's explosion: what each places, where, and when.
#include "WeaponsFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// Runs the ship's bomb sequences and the boss's explosion in a small test world and checks what
// they place, where and at what time. A test starts a routine, steps the world frame by frame and
// compares the copies recorded in the shared placed() list with the expected ones. That list keeps
// growing until it is cleared, so a test that checks a second sequence has to clear it first.
// Camera and shooter stand at different places, so the expected coordinates show which of the two
// a blast is anchored to.
constexpr double kFrame = 1.0 / 60.0;

struct Blasted {
  const char* name;  // "S" small, "L" large, "P" projectile, "B" the boss's last blast
  float x, y, z;
  // A gap of 0 fits both a blast in the same step as the one before and a blast one frame later,
  // because the check allows up to a frame more.
  double gap;  // scaled seconds since the blast before (since the start for the first)
};

class BombTest : public WeaponsTest {
 protected:
  BombTest() {
    // The templates are made with shot = false, so their copies get no body and no Bullet. Their
    // one-letter names are what the tests tell the copies apart by.
    ship->explosion = &makeTemplate("S", false);
    ship->Big_explosion = &makeTemplate("L", false);
    ship->PowUpBullet = &makeTemplate("P", false);
    camera->transform().setPosition({1, 2, -10});
    shooter->transform().setPosition({-3, -6, 0.5f});
    // A turn other than 0 lets the tests tell copies that take the shooter's rotation from copies
    // with a rotation of their own.
    shooter->transform().setRotation(turned(15));
  }

  void start(Routine r) {
    // The time is taken before the routine starts, because startRoutine already runs the routine
    // up to its first wait and may place copies before it returns.
    started = Time::timeExact();
    ship->startRoutine(std::move(r));
  }

  // Each blast where the row says, each gap at least its wait and less than a frame more.
  void expectTimeline(const std::vector<Blasted>& want) {
    // A wrong count ends the check here, so the loop below never indexes past the end of placed().
    ASSERT_EQ(placed().size(), want.size());
    double before = started;
    for (size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      const Placed& got = placed()[i];
      EXPECT_EQ(got.name, std::string(want[i].name) + "(Clone)");
      EXPECT_NEAR(got.position.x, want[i].x, 1e-4f);
      EXPECT_NEAR(got.position.y, want[i].y, 1e-4f);
      EXPECT_NEAR(got.position.z, want[i].z, 1e-4f);
      // The gap runs from the recorded time of the blast before, not from its ideal time, so late
      // frames don't add up over a sequence. A wait of 0.1 passes from 0.1 to about 0.1167 s.
      const double gap = got.time - before;
      EXPECT_GE(gap, want[i].gap - 1e-6);
      EXPECT_LT(gap, want[i].gap + kFrame + 1e-6);
      before = got.time;
    }
  }

  double started = 0;
};

}  // namespace

TEST_F(BombTest, TheGenericBombStandsInFrontOfTheCameraAsItWasAtTheFirstStep) {
  start(ship->BombExplosion());
  EXPECT_TRUE(placed().empty()) << "the first step only takes the places";
  // The camera moves after the routine has read its position. The first blast is still expected at
  // C + (-2, 2, 11) = (-1, 4, 1), and following the camera would put it at (3, 7, 1).
  camera->transform().setPosition({5, 5, -10});
  frames(60);
  // C = (1, 2, -10).
  expectTimeline({{"S", -1, 4, 1, 0},
                  {"L", 3, 6, -2, 0.1},
                  {"L", 0, -1, 0, 0.2},
                  {"L", -1, 6, 0, 0.1},
                  {"S", 4, -4, 5, 0.2},
                  {"L", 3, 4, 1, 0.1}});
  // With the start in frame n, the 60 frames end at n + 60, so a blast in the very next frame
  // carries n + 1, which is the count less 59.
  EXPECT_EQ(placed()[0].frame, Time::frameCount() - 59) << "a wait of 0 is the next frame";
  for (const Placed& p : placed()) EXPECT_NEAR(p.degrees, 15, 1e-4f) << "the shooter's turn";
}

TEST_F(BombTest, ShooterAnchoredBlastsStayWhereThePlaneWasWhenTheBombWasUsed) {
  start(ship->P3BombExplosion());
  // Had the blasts followed the plane, the first would land at x = 3 instead of -3 - 1 = -4.
  shooter->transform().setPosition({4, 4, 0});
  frames(60);
  // P = (-3, -6, 0.5).
  expectTimeline({{"S", -4, -9, 0.5f, 0},     {"S", -2, -9, 0.5f, 0},
                  {"L", -4.5f, -6, 0.5f, 0.1}, {"L", -1.5f, -6, 0.5f, 0},
                  {"L", -5, -3, 0.5f, 0.1},    {"L", -1, -3, 0.5f, 0},
                  {"L", -5.2f, -1, 0.5f, 0.2}, {"L", -0.8f, -1, 0.5f, 0},
                  {"L", -5.5f, 1, 0.5f, 0.2},  {"L", -0.5f, 1, 0.5f, 0}, {"L", -3, 1, 0.5f, 0}});
}

TEST_F(BombTest, EachSequencePlacesItsBlastsInItsOrder) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. The routine itself
    // comes from the ship's own method.
    Routine (*starter)(Spaceship&);
    std::string kinds;  // one letter a copy, in order
  };
  const Case cases[] = {
      {"P4", [](Spaceship& s) { return s.P4BombExplosion(); }, "LSSS"},
      {"P5", [](Spaceship& s) { return s.P5BombExplosion(); }, "SSSSSSLLLLL"},
      {"P6", [](Spaceship& s) { return s.P6BombExplosion(); }, "SSSLSLSSSLSL"},
      {"P11", [](Spaceship& s) { return s.P11BombExplosion(); }, "SSSSLLLLLLLLLLLLL"},
      {"P26", [](Spaceship& s) { return s.P26BombExplosion(); }, "SSSSSSLLLLLL"},
      {"P25", [](Spaceship& s) { return s.P25BombExplosion(); }, "PLLLLLL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    placed().clear();
    start(c.starter(*ship));
    frames(120);
    std::string kinds;
    // Copies are named after their template, as in "S(Clone)", so the first letter gives the kind.
    for (const Placed& p : placed()) kinds += p.name[0];
    EXPECT_EQ(kinds, c.kinds);
  }
}

// Every blast of the plane-anchored sequences, where and when its row puts it.
// P = (-3, -6, 0.5); the camera stands at (1, 2, -10).
TEST_F(BombTest, ThePlaneAnchoredSequencesPlaceEveryBlastOfTheirRows) {
  constexpr float z = 0.5f;
  struct Case {
    const char* name;
    Routine (*starter)(Spaceship&);
    std::vector<Blasted> blasts;
  };
  const Case cases[] = {
      {"P5",
       [](Spaceship& s) { return s.P5BombExplosion(); },
       {{"S", -4, -8, z, 0},        {"S", -2, -8, z, 0},        {"S", -4.5f, -7, z, 0.1}, {"S", -1.5f, -7, z, 0},
        {"S", -5, -4, z, 0.1},      {"S", -1, -4, z, 0},        {"L", -5.2f, -2, z, 0.2}, {"L", -0.8f, -2, z, 0},
        {"L", -5.5f, 0, z, 0.2},    {"L", -0.5f, 0, z, 0},      {"L", -3, 0, z, 0}}},
      {"P26",
       [](Spaceship& s) { return s.P26BombExplosion(); },
       {{"S", -3.7f, -9, z, 0},   {"S", -2.3f, -9, z, 0},   {"S", -3.7f, -5, z, 0.1}, {"S", -2.3f, -5, z, 0},
        {"S", -3.7f, -1, z, 0.1}, {"S", -2.3f, -1, z, 0},   {"L", -5.5f, -5, z, 0.2}, {"L", -0.5f, -5, z, 0},
        {"L", -5.5f, -1, z, 0.1}, {"L", -0.5f, -1, z, 0},   {"L", -5.5f, 3, z, 0.1},  {"L", -0.5f, 3, z, 0}}},
      {"P11",
       [](Spaceship& s) { return s.P11BombExplosion(); },
       {{"S", -1.5f, -4, z, 0}, {"S", -1.5f, -8, z, 0}, {"S", -4.5f, -4, z, 0}, {"S", -4.5f, -8, z, 0},
        {"L", 0, -6, z, 0.2},   {"L", -1, -2, z, 0},    {"L", -1, -10, z, 0},   {"L", -6, -6, z, 0},
        {"L", -5, -2, z, 0},    {"L", -5, -10, z, 0},   {"L", -3, 1, z, 0.2},   {"L", 1, 0, z, 0},
        {"L", 1, -12, z, 0},    {"L", -3, -13, z, 0},   {"L", -9, -6, z, 0},    {"L", -7, 0, z, 0},
        {"L", -7, -12, z, 0}}},
      // The projectile at the camera's height over the plane, in the first step.
      {"P25",
       [](Spaceship& s) { return s.P25BombExplosion(); },
       {{"P", -3, 2, z, 0},       {"L", -5.5f, -8, z, 0.3}, {"L", -0.5f, -8, z, 0}, {"L", -5.5f, -3, z, 0.1},
        {"L", -0.5f, -3, z, 0},   {"L", -5.5f, 2, z, 0.1},  {"L", -0.5f, 2, z, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    placed().clear();
    start(c.starter(*ship));
    frames(90);
    // A failed ASSERT inside the helper only leaves the helper, so the remaining cases still run,
    // with the trace naming the case that failed.
    expectTimeline(c.blasts);
  }
}

TEST_F(BombTest, TheP4BombBlastsAtOnceAndTheP6SeriesRunsTwice) {
  start(ship->P4BombExplosion());
  EXPECT_EQ(placed().size(), 1u) << "the large blast of the first step";
  frames(60);
  expectTimeline({{"L", 1, 2, 0, 0}, {"S", 2.77f, 6.4f, 0, 0.1}, {"S", 1.6f, -3, 0, 0.2}, {"S", -2, -1, 0, 0.1}});
  placed().clear();
  start(ship->P6BombExplosion());
  frames(120);
  // Q1, Q2, Q5, Q3, Q4, Q6; each gap is the wait of the step before.
  const Blasted series[] = {{"S", -1, 3, 1, 0},     {"S", 3, 5, -2, 0.05}, {"S", 0, -2, 0, 0.2},
                            {"L", -1, 5, 0, 0.05}, {"S", 4, -5, 5, 0.1},  {"L", 3, 3, 1, 0.05}};
  std::vector<Blasted> want;
  for (int run = 0; run < 2; ++run)
    for (const Blasted& b : series) want.push_back(b);
  expectTimeline(want);  // the first of each series one frame after the step before
}

TEST_F(BombTest, TheP7BombFiresTwelveProjectilesAtFixedUnevenAngles) {
  start(ship->P7BombShot());
  // These are world angles: the shooter's own 15 degrees are not added to them.
  const float angles[] = {0, 20, 50, 90, 120, 180, 210, 240, 280, 300, 320, 350};
  ASSERT_EQ(placed().size(), 12u) << "all in one step";
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(placed()[i].position, glm::vec3(-3, -6, 0.5f));
    // Directions are compared instead of degrees because zDegrees gives values from -180 to 180: a
    // shot at 210 is recorded as -150, yet both have the same heading.
    glm::vec2 got = heading(placed()[i].degrees), want = heading(angles[i]);
    EXPECT_NEAR(got.x, want.x, 1e-5f) << i;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << i;
  }
  frames(30);
  EXPECT_EQ(placed().size(), 12u);
}

TEST_F(BombTest, P9StartsTheGenericBombAfterItsProjectileAndP19AtOnce) {
  start(ship->P9BombShot());
  ASSERT_EQ(placed().size(), 1u);
  EXPECT_EQ(placed()[0].name, "P(Clone)");
  EXPECT_EQ(placed()[0].position, glm::vec3(-3, -6, 0.5f));
  EXPECT_NEAR(placed()[0].degrees, 15, 1e-4f);
  // The 90 frames are 1.5 s. The sequence needs 0.4 s and then 0.7 s of waits in the generic bomb,
  // plus a few late frames, which makes one projectile and six blasts.
  frames(90);
  ASSERT_EQ(placed().size(), 7u);
  // The generic bomb starts 0.4 s on; its first blast comes one frame after that.
  const double gap = placed()[1].time - placed()[0].time;
  EXPECT_GE(gap, 0.4 + kFrame - 1e-6);
  // Two frames of slack are needed: the 0.4 s wait may end up to a frame late, and the generic
  // bomb's wait of 0 takes another frame.
  EXPECT_LT(gap, 0.4 + 2 * kFrame + 1e-6);

  placed().clear();
  start(ship->P19BombShot());
  ASSERT_EQ(placed().size(), 1u);
  EXPECT_EQ(placed()[0].position, glm::vec3(1, 2, 0)) << "C + (0, 0, 10)";
  EXPECT_NEAR(placed()[0].degrees, 15, 1e-4f);
  frame();
  ASSERT_EQ(placed().size(), 2u) << "the generic bomb's first blast on the next frame";
  EXPECT_EQ(placed()[1].position, glm::vec3(-1, 4, 1));
}

TEST_F(BombTest, P25PutsItsProjectileAtTheCameraHeightOverThePlane) {
  start(ship->P25BombExplosion());
  ASSERT_EQ(placed().size(), 1u);
  EXPECT_EQ(placed()[0].position, glm::vec3(-3, 2, 0.5f));
  frames(60);
  ASSERT_EQ(placed().size(), 7u);
  EXPECT_GE(placed()[1].time - placed()[0].time, 0.3 - 1e-6);
  EXPECT_EQ(placed()[1].position, glm::vec3(-5.5f, -8, 0.5f));
  EXPECT_EQ(placed()[6].position, glm::vec3(-0.5f, 2, 0.5f));
}

TEST_F(BombTest, ABombStopsWithThePlaneAndBombsRunSideBySide) {
  start(ship->P3BombExplosion());
  // Two frames are enough for the first pair, while the second pair is still waiting out its 0.1
  // s.
  frames(2);
  const size_t early = placed().size();
  EXPECT_EQ(early, 2u);
  shooter->setActive(false);
  frames(60);
  EXPECT_EQ(placed().size(), early) << "the blasts already placed stay, no more come";
  EXPECT_TRUE(world.find("S(Clone)"));

  // Switching the shooter on again must not resume the stopped bomb. Its nine remaining blasts
  // would raise the final count from 12 to 21.
  shooter->setActive(true);
  placed().clear();
  start(ship->BombExplosion());
  frames(3);
  // The second bomb starts while the first is still in its waits, and both must finish: two times
  // six blasts.
  start(ship->BombExplosion());
  frames(60);
  EXPECT_EQ(placed().size(), 12u);
}

TEST_F(BombTest, AMissingCameraIsReportedAndTheShooterAnchoredBlastsStillCome) {
  // The camera has to be gone before the routine starts, so it is destroyed at once instead of at
  // the end of a frame. The fixture's camera pointer must not be used after this.
  world.destroyImmediate(*camera);
  start(ship->P25BombExplosion());
  frames(60);
  EXPECT_EQ(placed().size(), 6u) << "only the projectile needed the camera";
  EXPECT_TRUE(log.contains("Spaceship.P25BombExplosion: no main camera"));
}

class BossExplosionTest : public BombTest {
 protected:
  BossExplosionTest() {
    Object& canvas = world.createObject("Canvas");
    canvas.setTag("Canvas");
    canvas.addComponent<HubStandIn>().Boss_explosion = &makeTemplate("B", false);
    boss = shooter;
  }
  // The Ref turns false once the boss is destroyed, which a plain pointer could not show.
  Ref<Object> boss;
};

TEST_F(BossExplosionTest, SevenStepsOverTwoSecondsThenTheBossGoesAndTheCameraShakes) {
  // BossExplosion starts its own routine and so doesn't pass through start(), which means the
  // reference time for expectTimeline has to be set by hand.
  started = Time::timeExact();
  ship->BossExplosion();
  EXPECT_TRUE(placed().empty());
  // The boss drifts on: only its last blast follows it.
  for (int i = 0; i < 60; ++i) {
    // Sixty steps of 0.05 carry the boss from x = -3 to 0. The fifth blast, due at 1.25 s, is
    // still expected at -3 + 1.7 = -1.3, the place of the start, while the last one comes at x =
    // 0.
    shooter->transform().setPosition(shooter->transform().position() + glm::vec3(0.05f, 0, 0));
    frame();
  }
  frames(60);  // 2 s
  // P = (-3, -6, 0.5); the boss stands at (0, -6, 0.5) from the first second on.
  expectTimeline({{"S", -5.3f, -3.5f, -0.5f, 0.3},
                  {"L", -1.6f, -5.8f, -2.3f, 0.1},
                  {"L", -4, -4, -1.5f, 0.4},
                  {"S", -4.8f, -8.5f, -3.2f, 0.05},
                  {"S", -1.3f, -8.5f, -1.8f, 0.4},
                  {"B", 0, -6, -1.5f, 0.7}});
  // The expected gaps add up to 1.95 s and the whole sequence takes at least 2.05 s, so after 120
  // frames the last blast is out but the boss is still there.
  ASSERT_TRUE(boss) << "the boss stays until the last step";
  const glm::vec3 still = camera->transform().position();
  uint64_t gone = 0, shaking = 0;
  // The loop stops at the first frame in which the camera has moved. If that never happens,
  // shaking stays 0 and the comparison with gone + 1 fails.
  for (int i = 0; i < 20 && !shaking; ++i) {
    frame();
    if (!boss && !gone) gone = Time::frameCount();
    if (camera->transform().position() != still) shaking = Time::frameCount();
  }
  ASSERT_NE(gone, 0u);
  const double total = Time::timeExact() - started;
  EXPECT_GE(total, 2.05 - 1e-6);
  EXPECT_EQ(shaking, gone + 1) << "the boss goes at the end of its frame, the shake runs from the next";
  EXPECT_EQ(camera->transform().position().z, still.z) << "no shake in z";
  frames(61);
  EXPECT_EQ(camera->transform().position(), still) << "a shake of 1 s ends where it began";
}

TEST_F(BossExplosionTest, AtHalfSpeedTheSequenceTakesTwiceAsLongInRealTime) {
  Time::setTimeScale(0.5f);
  ship->BossExplosion();
  int frameCount = 0;
  // The cap lets the test fail on the frame count instead of running forever if the boss is never
  // destroyed.
  while (boss && frameCount < 400) {
    frame();
    ++frameCount;
  }
  EXPECT_GE(frameCount, 246);  // 2.05 s of scaled time is 4.1 s of real time
  EXPECT_LE(frameCount, 254);  // each of the 8 steps may end up to a frame late
  EXPECT_EQ(placed().size(), 6u);
}
