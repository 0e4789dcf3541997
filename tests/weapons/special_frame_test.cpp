// What every special shares: the bars a use eats at each level and bar count, the dispatch
// by plane number with the battle cry and the end of the special, a use that finds the
// touch already gone, and a special started over a running one.
#include "SpecialsFixture.h"

namespace zv::test {

namespace {

class SpecialFrame : public SpecialTest {
 protected:
  // The hub's state just before the hand-over, as the special button or the hold gauge
  // leaves it, and the hand-over itself.
  void handOver(int level, int fullBars, float second, float third) {
    gm->PowUpSlider->setValue(fullBars >= 1 ? 100.0f : 13.0f);
    gm->PowUpSlider1->setValue(fullBars >= 2 ? 100.0f : second);
    gm->PowUpSlider2->setValue(fullBars >= 3 ? 100.0f : third);
    gm->SPLevel = fullBars;
    gm->LaserLevel = level;
    gm->LaserTouchON = gm->LaserFire = true;
    pressFrame = Time::frameCount();
    ls->ChargingSkill();
  }
};

// What a bar holds after the use, from the fills before it.
enum class Was { Full, Empty, OldSecond, OldThird, Kept };

struct Eat {
  int level, before;
  Was first, second, third;
  int after;
  const char* caption;
};

// Every level against every bar count. The rows that change nothing keep the bars; the
// special's own first step has written "SP" then.
constexpr Eat kEats[] = {
    {1, 3, Was::Full, Was::Full, Was::Empty, 2, "Lv2"},
    {1, 2, Was::Full, Was::OldThird, Was::Empty, 1, "Lv1"},
    {1, 1, Was::OldSecond, Was::Empty, Was::Kept, 0, "SP"},
    {1, 0, Was::Kept, Was::Kept, Was::Kept, 0, "SP"},
    {2, 3, Was::Full, Was::Empty, Was::Empty, 1, "Lv1"},
    {2, 2, Was::OldThird, Was::Empty, Was::Empty, 0, "SP"},
    {2, 1, Was::Kept, Was::Kept, Was::Kept, 1, "SP"},
    {2, 0, Was::Kept, Was::Kept, Was::Kept, 0, "SP"},
    {3, 3, Was::Empty, Was::Empty, Was::Empty, 0, "SP"},
    {3, 2, Was::OldThird, Was::Empty, Was::Empty, 0, "SP"},
    {3, 1, Was::Empty, Was::Empty, Was::Empty, 0, "SP"},
    {3, 0, Was::Empty, Was::Empty, Was::Empty, 0, "SP"},
    {4, 3, Was::Kept, Was::Kept, Was::Kept, 3, "SP"},
    {0, 2, Was::Kept, Was::Kept, Was::Kept, 2, "SP"},
};

float expected(Was w, float before, float second, float third) {
  switch (w) {
    case Was::Full: return 100;
    case Was::Empty: return 0;
    case Was::OldSecond: return second;
    case Was::OldThird: return third;
    case Was::Kept: return before;
  }
  return -1;
}

}  // namespace

// The line laser, a stream, a volley and a spawn each eat the bars by the same rule.
TEST_F(SpecialFrame, EveryShapeEatsTheBarsByLevelAndBarCount) {
  constexpr float kSecond = 37, kThird = 23;
  for (int plane : {1, 10, 3, 15}) {
    ready(plane);
    for (const Eat& e : kEats) {
      SCOPED_TRACE("plane " + std::to_string(plane) + ", level " + std::to_string(e.level) + " with " +
                   std::to_string(e.before) + " full bars");
      const float second = e.before >= 2 ? 100.0f : kSecond, third = e.before >= 3 ? 100.0f : kThird;
      const float first = e.before >= 1 ? 100.0f : 13.0f;
      handOver(e.level, e.before, kSecond, kThird);
      EXPECT_FLOAT_EQ(bar(0), expected(e.first, first, second, third));
      EXPECT_FLOAT_EQ(bar(1), expected(e.second, second, second, third));
      EXPECT_FLOAT_EQ(bar(2), expected(e.third, third, second, third));
      EXPECT_EQ(gm->SPLevel, e.after);
      EXPECT_EQ(caption(), e.caption);
    }
    disarm();
  }
}

// Plane 12 empties every bar at level 3, the third's partial fill too, where the others
// keep it in the first bar.
TEST_F(SpecialFrame, PlaneTwelveAtLevelThreeWithTwoFullBarsEmptiesAllThree) {
  ready(12);
  handOver(3, 2, 100, 23);
  EXPECT_FLOAT_EQ(bar(0), 0);
  EXPECT_FLOAT_EQ(bar(1), 0);
  EXPECT_FLOAT_EQ(bar(2), 0);
  EXPECT_EQ(gm->SPLevel, 0);
  EXPECT_EQ(caption(), "SP");
  disarm();
  ready(10);
  handOver(3, 2, 100, 23);
  EXPECT_FLOAT_EQ(bar(0), 23) << "the common rule";
}

// The drone of index 9 lifts a use from one bar to level 2: the partial second bar moves up
// and the special eats as level 2 with two bars.
TEST_F(SpecialFrame, TheLevelLiftingDroneMovesThePartialFillToTheFirstBar) {
  ready(3);
  gm->DronON = true;
  gm->DronIndexL = 9;
  bars(1, 40);
  press();
  EXPECT_EQ(gm->LaserLevel, 2);
  EXPECT_FLOAT_EQ(ls->LaserTime, 4);
  EXPECT_FLOAT_EQ(bar(0), 40);
  EXPECT_FLOAT_EQ(bar(1), 0);
  EXPECT_FLOAT_EQ(bar(2), 0);
  EXPECT_EQ(gm->SPLevel, 0);
}

TEST_F(SpecialFrame, TheDispatchNamesEachPlanesSpecialAndWhenItEnds) {
  using specials::Group;
  struct Row {
    int plane;
    const char* routine;
    Group group;
  } rows[] = {
      {1, "FireLaser", Group::T},     {2, "P2FireLaser", Group::T},   {3, "P3FireLaser", Group::Q},
      {4, "P4FireLaser", Group::T},   {5, "P5FireLaser", Group::Q},   {6, "P6FireLaser", Group::T},
      {7, "P7FireLaser", Group::T},   {8, "P8FireLaser", Group::Q},   {9, "P9FireLaser", Group::Q},
      {10, "P10FireLaser", Group::T}, {11, "P11FireLaser", Group::Q}, {12, "P12FireLaser", Group::T},
      {13, "P3FireLaser", Group::Q},  {14, "P14FireLaser", Group::T}, {15, "P15FireLaser", Group::Q},
      {16, "P16FireLaser", Group::Q}, {17, "P4FireLaser", Group::T},  {18, "P18FireLaser", Group::Q},
      {19, "P19FireLaser", Group::T}, {20, "P20FireLaser", Group::Q}, {21, "P15FireLaser", Group::Q},
      {22, "P22FireLaser", Group::Q}, {23, "P23FireLaser", Group::T}, {24, "P24FireLaser", Group::T},
      {25, "P25FireLaser", Group::T}, {26, "P26FireLaser", Group::T},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("plane " + std::to_string(r.plane));
    EXPECT_EQ(LaserScript::SpecialName(r.plane), r.routine);
    EXPECT_EQ(LaserScript::SpecialGroup(r.plane), r.group);

    // The routine runs under that name: stopped by it at once, the special never ends.
    ready(r.plane);
    fire(3);
    ls->stopRoutine(r.routine);
    frames(60 * 10);
    EXPECT_EQ(gm->UsedSkillCount, 0);
    Time::setTimeScale(1);  // plane 26's slow time, stopped where it stood
    disarm();
    gm->UsedSkillCount = 0;
  }
  for (int plane : {0, 27, 28, -1}) {
    EXPECT_EQ(LaserScript::SpecialName(plane), "");
    EXPECT_EQ(LaserScript::SpecialGroup(plane), std::nullopt);
  }
  EXPECT_EQ(LaserScript::SpecialName(17), "P4FireLaser") << "P17FireLaser is started by no plane";
}

// Whatever the plane, the battle cry comes for two seconds.
TEST_F(SpecialFrame, TheBattleCryShowsForTwoSecondsAndPlane27HasNothingElse) {
  for (int plane : {3, 27}) {
    SCOPED_TRACE("plane " + std::to_string(plane));
    ready(plane);
    bars(2);
    press();
    EXPECT_TRUE(gm->Dialog->activeSelf());
    EXPECT_EQ(gm->DialogText->text(), "Take this!");
    if (plane == 27) {
      // No routine: the bars and the gun stay as the button left them, and the use still
      // ends after 0.1 s, so LaserFire cannot keep the gun off through a boss's start.
      EXPECT_TRUE(ls->isCallPending(&LaserScript::LaserOff));
      EXPECT_TRUE(gm->LaserFire);
      EXPECT_TRUE(gm->GunFire);
      EXPECT_EQ(gm->SPLevel, 2);
      EXPECT_FLOAT_EQ(bar(1), 100);
      until(framesFor(0.1f));
      EXPECT_FALSE(gm->LaserFire);
      EXPECT_TRUE(gm->GunFire);
    }
    until(framesFor(2) - 1);
    EXPECT_TRUE(gm->Dialog->activeSelf());
    frame();
    EXPECT_FALSE(gm->Dialog->activeSelf());
    disarm();
  }
  EXPECT_EQ(gm->UsedSkillCount, 1) << "plane 3's special, not plane 27's";
}

// A use that finds the touch gone eats nothing and keeps the last LaserTime, which then
// times a stream's end.
TEST_F(SpecialFrame, WithoutTheTouchNoBarIsEatenAndTheLastDurationTimesTheEnd) {
  ready(10);
  ls->LaserTime = 3;
  bars(2, 0);
  gm->LaserLevel = 1;
  gm->LaserTouchON = false;
  gm->LaserFire = true;
  pressFrame = Time::frameCount();
  ls->ChargingSkill();
  EXPECT_FLOAT_EQ(ls->LaserTime, 3);
  EXPECT_EQ(gm->SPLevel, 2);
  EXPECT_FLOAT_EQ(bar(0), 100);
  EXPECT_FLOAT_EQ(bar(1), 100);
  until(framesFor(3) - 1);
  EXPECT_TRUE(gm->LaserFire);
  frame();
  EXPECT_FALSE(gm->LaserFire);
}

// The end: the gauge frame's colour, the charge button, the caption from the bars the
// special left (or refilled), one more use, and the gun.
TEST_F(SpecialFrame, TheEndPutsTheGaugeBackAndCountsTheUse) {
  ready(19);
  gm->ChargeButton->setActive(true);
  gm->SpMaxEffectON = true;
  gm->LaserReady3 = true;
  gm->gauge = 240;
  pm->LaserReadyEff->setActive(true);
  pm->FireEffect->setActive(true);
  fire(3);
  EXPECT_FALSE(gm->SpMaxEffectON);
  EXPECT_FALSE(gm->LaserReady3);
  EXPECT_FLOAT_EQ(gm->gauge, 0);
  EXPECT_FALSE(pm->FireEffect->activeSelf());
  EXPECT_FALSE(pm->LaserReadyEff->activeSelf());
  frames(2);
  EXPECT_TRUE(pm->ChargeShotEff->activeSelf());
  // Hits during the special fill the bars again.
  gm->PowUpSlider->setValue(100);
  gm->SPLevel = 1;
  until(framesFor(6) + 10);
  EXPECT_EQ(gm->UsedSkillCount, 1);
  EXPECT_EQ(caption(), "Lv1");
  EXPECT_FALSE(gm->ChargeButton->activeSelf());
  EXPECT_FALSE(gm->LaserTouchON);
  EXPECT_EQ(gm->PowUpSlider3->color(), (Color{1, 0.454902f, 0.3294118f, 1}));
  EXPECT_FALSE(pm->ChargeShotEff->activeSelf());
  EXPECT_TRUE(gm->GunFire);
  EXPECT_TRUE(pm->FireEffect->activeSelf());
}

// A special started while one still runs: the earlier one's end no longer counts, so the
// new one lasts its own LaserTime.
TEST_F(SpecialFrame, ASpecialStartedOverARunningOneLastsItsOwnTime) {
  ready(10);
  fire(1);  // 2 s
  until(60);
  bars(3);
  press();  // 6 s from now
  EXPECT_FLOAT_EQ(ls->LaserTime, 6);
  until(framesFor(6) - 1);
  EXPECT_TRUE(gm->LaserFire) << "the first special's end came and went";
  frame();
  EXPECT_FALSE(gm->LaserFire);
}

}  // namespace zv::test

namespace zv::test {

// The special button pressed while the plane is down starts nothing; the revive ends that
// use and the next press works.
TEST_F(SpecialFrame, APressWhileThePlaneIsDownStartsNothingAndTheReviveEndsIt) {
  ready(10);
  gm->HeartSlider->setValue(1);
  pm->gameObject().setActive(false);
  fire(3);
  EXPECT_FALSE(ls->isCallPending(&LaserScript::LaserOff));
  EXPECT_EQ(gm->SPLevel, 3) << "no bar eaten";
  EXPECT_EQ(log.errors(), 0);
  pm->PlayerON();
  EXPECT_FALSE(gm->LaserFire);
  EXPECT_TRUE(gm->GunFire);
  fire(3);
  EXPECT_EQ(gm->SPLevel, 0);
  until(framesFor(6) + 12);
  EXPECT_EQ(gm->UsedSkillCount, 1);
}

}  // namespace zv::test
