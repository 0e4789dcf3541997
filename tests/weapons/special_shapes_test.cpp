// Every plane's special at a level: where its copies go and how they are turned, the
// frames they come in, the power written on the template, how long the special lasts and
// when "LaserOff" comes, whether the gauge gain is held, and that the special ends once.
#include <cmath>

#include "SpecialsFixture.h"
#include "content/templates/Specials.h"

namespace zv::test {

namespace {

constexpr float OWN = 5;    // the "ShotLaser" object's turn in these tests
constexpr float TPL = -7;   // the special templates' own turn
constexpr float D = 0.12f;  // the planes' shot delay
// Plane 17 flies plane 4's special at its own period, so its second volley is expected at 1 +
// w(D17) where plane 4's comes at 1 + w(D).
constexpr float D17 = content::kPlane17SalvoPeriod;

// One expected copy: dx and dy are offsets from the special's muzzle, deg is the copy's absolute
// turn. OWN or TPL in deg expects the turn of the firing object or of the template, a plain number
// neither of them.
struct C {
  float dx, dy, deg;
};

// Frames a wait takes, and a wait followed by one frame.
int w(float seconds) { return framesFor(seconds); }
// The extra frame belongs to each wait, so two cycles are 2 * wf(D) and not wf(2 * D), which would
// count that frame once.
int wf(float seconds) { return framesFor(seconds) + 1; }

// One row of the table: a plane and level to fire, and what the run must show. The defaults at the
// end stand for template bullet3 at normal speed; only planes 6 and 26 give their own.
struct Case {
  const char* name;
  int plane, level;
  float laserTime;
  // True when LaserOff is due after laserTime, false when it is due after 0.1 s. Plane 3 at level
  // 2 expects a LaserTime of 4 and still LaserOff at 0.1 s.
  bool groupT;
  // The first volleys in order, each with the frame (from the press) it came in.
  std::vector<std::pair<int, std::vector<C>>> volleys;
  // Where a volley shares its power the row holds one copy's part: plane 10 has 1.2 at level 1 for
  // one copy and 1.2 / 3 = 0.4 at level 3 for three.
  float power;  // on the template, times BulletPower; 0 when nothing is written
  bool holdsGauge;
  const char* from = "bullet3";  // the template copied
  float timeScale = 1;           // the game's speed while the special runs
};

// GoogleTest finds this by name and argument type when it prints the parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Frames are summed from the waits in the order they pass: plane 2 at level 3 fires at 1, at 1 +
// w(D) and, with the cycle's closing frame, at 1 + w(D) + wf(D). Copies must be listed in the
// order they are made, since the test compares them by index.
std::vector<Case> cases() {
  return {
      {"Plane2Level3TwoShotsACycleFromTheMuzzle", 2, 3, 6, true,
       {{1, {{0, 0, TPL}}}, {1 + w(D), {{0, 0, TPL}}}, {1 + w(D) + wf(D), {{0, 0, TPL}}}}, 1.3f, false},
      {"Plane3Level2TwoShotsTiltedOutwards", 3, 2, 4, false, {{0, {{-1, -0.6f, 3}, {1, -0.6f, -3}}}}, 5, false},
      {"Plane4Level1FourMissilePairsFromFixedPoints", 4, 1, 1, true,
       {{1, {{-0.5f, -1.2f, 120}, {0.5f, -1.2f, -120}}},
        {1 + w(D), {{0, 0, 170}, {0, 0, -170}}},
        {1 + 2 * w(D), {{-0.5f, -1.2f, 120}, {0.5f, -1.2f, -120}}},
        {1 + 3 * w(D), {{0, 0, 170}, {0, 0, -170}}},
        {1 + 3 * w(D) + wf(D), {{-0.5f, -1.2f, 120}, {0.5f, -1.2f, -120}}}},
       0.75f, false},
      {"Plane5Level3OneThenTwoATenthLater", 5, 3, 3, false,
       {{1, {{0, 1, 0}}}, {1 + w(0.1f), {{0.8f, 0.5f, 0}, {-0.8f, 0.5f, 0}}}}, 0, false},
      {"Plane6Level2OnePowerBulletACycle", 6, 2, 4, true,
       {{1, {{0, 1, OWN}}}, {1 + wf(D), {{0, 1, OWN}}}, {1 + 2 * wf(D), {{0, 1, OWN}}}}, 1.3f, true, "PowUpBullet"},
      {"Plane7Level2APairAtHalfPower", 7, 2, 4, true,
       {{1, {{-0.5f, 0.1f, 0}, {0.5f, 0.1f, 0}}}, {1 + wf(D), {{-0.5f, 0.1f, 0}, {0.5f, 0.1f, 0}}}}, 1.3f * 0.5f,
       true},
      {"Plane8Level3WiderThanPlane5", 8, 3, 6, false,
       {{1, {{0, 1, 0}}}, {1 + w(0.1f), {{1.8f, 0.5f, 0}, {-1.8f, 0.5f, 0}}}}, 0, false},
      {"Plane9Level3NineShotsInOneFrame", 9, 3, 6, false,
       {{0,
         {{-0.7f, -0.3f, 3},
          {0.7f, -0.3f, -3},
          {0, 0, OWN},
          {1, -0.5f, -10},
          {1.5f, -1.2f, -12},
          {2, -2, -14},
          {-1, -0.5f, 10},
          {-1.5f, -1.2f, 12},
          {-2, -2, 14}}}},
       5.0f / 3, false},
      {"Plane10Level3ThreeShotsAVolley", 10, 3, 6, true,
       {{1, {{0, 0.8f, OWN}, {-0.4f, 0.1f, 0}, {0.4f, 0.1f, 0}}},
        {1 + wf(D), {{0, 0.8f, OWN}, {-0.4f, 0.1f, 0}, {0.4f, 0.1f, 0}}}},
       1.2f / 3, true},
      {"Plane10Level1OneShotAtTheWholePower", 10, 1, 2, true,
       {{1, {{0, 0.6f, OWN}}}, {1 + wf(D), {{0, 0.6f, OWN}}}}, 1.2f, true},
      {"Plane12Level1MissilePairsEveryTwelveHundredths", 12, 1, 1, true,
       {{1, {{-0.7f, 0.6f, -1}, {0.7f, 0.6f, 1}}},
        {1 + wf(0.12f), {{-0.7f, 0.6f, -1}, {0.7f, 0.6f, 1}}},
        {1 + 2 * wf(0.12f), {{-0.7f, 0.6f, -1}, {0.7f, 0.6f, 1}}}},
       0.75f, false},
      {"Plane13Level1FliesPlane3sSpecial", 13, 1, 2, false, {{0, {{0, 0, OWN}}}}, 5, false},
      {"Plane15Level2ADroneHalfAUnitAbove", 15, 2, 10, false, {{1, {{0, 0.5f, 0}}}}, 0, false},
      {"Plane16Level3AFieldAtThePlane", 16, 3, 15, false, {{1, {{0, 0, OWN}}}}, 0, false},
      {"Plane17Level1FliesPlane4sSpecial", 17, 1, 1, true,
       {{1, {{-0.5f, -1.2f, 120}, {0.5f, -1.2f, -120}}}, {1 + w(D17), {{0, 0, 170}, {0, 0, -170}}}}, 0.75f, false},
      {"Plane18Level3ThreeZappers", 18, 3, 15, false, {{1, {{0, 2, OWN}, {-2, 0, 0}, {2, 0, 0}}}}, 0, false},
      {"Plane19Level1SingleShotsEveryEightHundredths", 19, 1, 2, true,
       {{1, {{0, 0.6f, TPL}}}, {1 + wf(0.08f), {{0, 0.6f, TPL}}}, {1 + 2 * wf(0.08f), {{0, 0.6f, TPL}}}}, 1.3f,
       true},
      {"Plane20Level2TheSawsAtThePlane", 20, 2, 2, false, {{1, {{0, 0, OWN}}}}, 0, false},
      {"Plane21Level1FliesPlane15sSpecial", 21, 1, 8, false, {{1, {{0, 0.5f, 0}}}}, 0, false},
      {"Plane22Level3ADecoyOneAbove", 22, 3, 9, false, {{1, {{0, 1, TPL}}}}, 0, false},
      {"Plane23Level3ThreeShotsACycle", 23, 3, 9, true,
       {{1, {{0, 1.5f, TPL}, {-0.6f, 1, TPL}, {0.6f, 1, TPL}}},
        {1 + wf(D), {{0, 1.5f, TPL}, {-0.6f, 1, TPL}, {0.6f, 1, TPL}}}},
       1.3f / 3, true},
      {"Plane24Level3TwoFansInTurn", 24, 3, 8, true,
       {{w(0.07f), {{0, 1, OWN}, {-0.4f, 0.5f, 7}, {0.4f, 0.5f, -7}, {-0.8f, 0, 14}, {0.8f, 0, -14}}},
        {w(0.07f) + w(D), {{0, 1, OWN}, {-0.6f, 0, 10}, {0.6f, 0, -10}, {-0.9f, -0.5f, 18}, {0.9f, -0.5f, -18}}},
        {w(0.07f) + w(D) + wf(D), {{0, 1, OWN}, {-0.4f, 0.5f, 7}, {0.4f, 0.5f, -7}, {-0.8f, 0, 14}, {0.8f, 0, -14}}}},
       1.5f / 5, true},
      {"Plane25Level3OneHeavyShotEveryOneAndAHalfDelays", 25, 3, 8, true,
       {{w(0.07f), {{0, 1, TPL}}}, {w(0.07f) + wf(1.5f * D), {{0, 1, TPL}}}}, 1.5f * 1.2f, true},
      // At half speed a wait of t game seconds takes 2t of real time.
      {"Plane26Level1OneShotEveryHalfDelayAtHalfSpeed", 26, 1, 2, true,
       {{w(2 * 0.05f), {{0, 1, TPL}}},
        {w(2 * 0.05f) + wf(2 * 0.5f * D), {{0, 1, TPL}}},
        {w(2 * 0.05f) + 2 * wf(2 * 0.5f * D), {{0, 1, TPL}}}},
       0.75f, true, "bullet3", 0.5f},
  };
}

// Joins the firing helpers of SpecialTest to GoogleTest's parameter, so that each row runs as a
// test of its own.
class SpecialShapes : public SpecialTest, public ::testing::WithParamInterface<Case> {};

}  // namespace

// Fires one row's special and follows it frame by frame: the state right after the press, the
// listed volleys, then the end. The clock runs forward through until and frames, so the checks
// must stay in time order.
TEST_P(SpecialShapes, CopiesTimesPowerAndEnd) {
  const Case& c = GetParam();
  ready(c.plane);
  fire(c.level);
  const glm::vec3 o = muzzleOfSpecial();
  EXPECT_FLOAT_EQ(ls->LaserTime, c.laserTime);
  EXPECT_FALSE(gm->GunFire) << "the main gun stops for the special";
  EXPECT_TRUE(ls->isCallPending(&LaserScript::LaserOff));

  // Running one frame past the last listed volley puts its copies on record before byFrame is
  // asked for them.
  const int last = c.volleys.back().first;
  until(last + 1);
  // Read here, while the stream is still on, because the test's last check expects SpNum above 0
  // again.
  if (c.holdsGauge) {
    EXPECT_FLOAT_EQ(gm->SpNum, 0) << "hits earn no gauge during this special";
  }
  const auto seen = byFrame(c.from);
  // At least, not exactly: a stream goes on firing after the listed volleys, and the later ones
  // are not compared.
  ASSERT_GE(seen.size(), c.volleys.size());
  auto it = seen.begin();
  for (const auto& [at, copies] : c.volleys) {
    SCOPED_TRACE("volley at frame " + std::to_string(at));
    ASSERT_NE(it, seen.end());
    EXPECT_EQ(it->first, at);
    // A wrong count stops the test here, before both lists are read with the same index.
    ASSERT_EQ(it->second.size(), copies.size());
    for (size_t i = 0; i < copies.size(); ++i) {
      const CopyMade& m = it->second[i];
      EXPECT_NEAR(m.at.x - o.x, copies[i].dx, 1e-4f) << "copy " << i;
      EXPECT_NEAR(m.at.y - o.y, copies[i].dy, 1e-4f) << "copy " << i;
      EXPECT_NEAR(m.degrees, copies[i].deg, 1e-3f) << "copy " << i;
      if (c.power > 0) {
        EXPECT_NEAR(m.power, bpAtPress * c.power, 1e-3f) << "copy " << i;
      }
    }
    ++it;
  }

  // "LaserOff" comes after LaserTime for a stream, a tenth of a second in for the others.
  const int off = framesFor((c.groupT ? c.laserTime : 0.1f) / c.timeScale);
  // For plane 26 at level 1, off is 2 / 0.5 = 4 seconds of real time. Where the volleys have
  // already taken the run past this frame, as with plane 5's second one after 0.1 s, the check
  // just before the end is left out.
  if (now() < off - 1) {
    until(off - 1);
    EXPECT_TRUE(ls->isCallPending(&LaserScript::LaserOff));
  }
  until(off);
  EXPECT_FALSE(ls->isCallPending(&LaserScript::LaserOff));
  EXPECT_FALSE(gm->LaserFire);
  // The 120 further frames give a repeated ending time to show up as a count of 2.
  frames(120);
  EXPECT_EQ(gm->UsedSkillCount, 1) << "the special ends once";
  EXPECT_TRUE(gm->GunFire) << "the gun is back in a running play";
  if (c.holdsGauge) {
    EXPECT_GT(gm->SpNum, 0) << "the gauge gain is worked out again";
  }
}

// The row's name becomes part of the test's name, so GoogleTest needs it unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryPlane, SpecialShapes, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace zv::test
