/*
 * Builds the bosses of stage 1 from bare objects, wears them down hit by hit and checks which
 * guns, escorts, colliders and moves are on after each step. The mid bosses share one fixture,
 * which fills a boss's guns and escorts and plays tables of hits and waits. The final boss is
 * three enemies, a laser part, a pod and the body, and the death of one brings the next into the
 * fight. Its sweeps are recorded frame by frame and compared with tables of switches, moves and
 * turns. A first frame has to run before any damage, because the scripts take their thresholds
 * from the life set by then.
 */
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"

namespace zv::test {
namespace {

// The escort fields of each mid boss, in order.
std::vector<Ref<Object>*> escortSlots(BossPattern_11& s) { return {&s.Enemy1, &s.Enemy2, &s.Enemy3, &s.Enemy4, &s.Enemy5}; }
// The overloads differ by script type, which lets midBoss() be one template for both bosses.
// Another mid boss would need an overload of its own.
std::vector<Ref<Object>*> escortSlots(BossPattern_13& s) { return {&s.Enemy1, &s.Enemy2}; }

class MidBossTest : public BossTest {
 protected:
  // Guns and escorts are made first, then the script is added and its fields filled, all before
  // the test runs a frame. AddHp multiplies a base life of 100, so 3 gives 300.
  template <class Script>
  Script& midBoss(int escortCount, float AddHp = 1) {
    boss = &enemy({.AddHp = AddHp, .boss = true, .canShot = true});
    Object& b = boss->gameObject();
    w1 = &under(b, "Weapon1");
    auto& t = w1->addComponent<EnemyTurret>();
    t.canShot = true;
    t.bullet = bulletTemplate;
    w2 = &under(b, "Weapon2");
    escorts.clear();
    // Escorts begin switched off and are numbered from 1, the same numbers that activeEscorts()
    // writes.
    for (int i = 1; i <= escortCount; ++i) escorts.push_back(&under(b, "Escort" + std::to_string(i), false));
    auto& s = b.addComponent<Script>();
    s.Weapon1 = w1;
    s.Weapon2 = w2;
    const std::vector<Ref<Object>*> slots = escortSlots(s);
    // A failed EXPECT doesn't stop the function, so the loop below also checks the number of slots
    // and can't write past the end.
    EXPECT_LE(escortCount, static_cast<int>(slots.size()));
    for (int i = 0; i < escortCount && i < static_cast<int>(slots.size()); ++i) *slots[i] = escorts[i];
    return s;
  }
  // One digit for each escort that is on: "14" means the first and the fourth, and an empty string
  // means none.
  std::string activeEscorts() const {
    std::string on;
    for (size_t i = 0; i < escorts.size(); ++i)
      if (escorts[i]->activeSelf()) on += std::to_string(i + 1);
    return on;
  }

  // One row: a hit, then frames, then what is on.
  struct PhaseRow {
    // A hit of 0 does no damage, which makes the row a plain wait.
    float hit;
    int thenFrames;
    const char* escorts;
    bool gunsOn;
  };
  // The guns are asked through a callback because the bosses fall silent in different ways: one
  // switches its weapons off, the other keeps its turret on show and only stops it shooting.
  template <class Script>
  void runPhases(Script& s, std::span<const PhaseRow> rows, const std::function<bool()>& gunsOn) {
    for (const PhaseRow& r : rows) {
      if (r.hit > 0) damage(*s.EN, r.hit);
      frames(r.thenFrames);
      EXPECT_EQ(activeEscorts(), r.escorts) << "after the hit of " << r.hit << " at life " << s.EN->hp;
      EXPECT_EQ(gunsOn(), r.gunsOn) << "at life " << s.EN->hp;
    }
  }

  Enemy* boss = nullptr;
  Object* w1 = nullptr;
  Object* w2 = nullptr;
  std::vector<Object*> escorts;
};

TEST_F(MidBossTest, Pattern11ThresholdsAreFractionsOfTheRealLifeAndTheChainRunsInOrder) {
  // A life other than 100 tells fractions from fixed points: 70 % of 300 is 210 and 50 % is 150.
  auto& s = midBoss<BossPattern_11>(5, 3);
  frame();
  EXPECT_FLOAT_EQ(s.Enemyhp, 300) << "read after the boss's Enemy set its life";
  EXPECT_FLOAT_EQ(s.TargetHP, 210);
  EXPECT_FLOAT_EQ(s.TargetHP2, 150);
  // The escorts come from this routine, which the script doesn't start by itself; the test of the
  // bosses left to themselves depends on that.
  s.startRoutine("BossPattern");
  Spaceship* gun = boss->getComponent<Spaceship>();
  // Life goes 300, 270, 210: the first escort comes at once and two more 60 frames later, checked
  // at 59 and at 60. Then 160 changes nothing, 150 brings the fourth and, after another 60 frames,
  // the fifth. The last 150 points kill the boss and the guns go off.
  static constexpr PhaseRow kRows[] = {
      {30, 1, "", true},   {60, 1, "1", true},   {0, 59, "1", true},   {0, 1, "123", true},
      {50, 1, "123", true}, {10, 1, "1234", true}, {0, 60, "12345", true}, {150, 1, "12345", false},
  };
  runPhases(s, kRows, [&] { return gun->canShot && w1->activeSelf() && w2->activeSelf(); });
}

TEST_F(MidBossTest, Pattern13SilencesItsTurretButLeavesItOnShow) {
  auto& s = midBoss<BossPattern_13>(2);
  frame();
  s.startRoutine("BossPattern");
  auto* turret = w1->getComponent<EnemyTurret>();
  // From a life of 100 the hits leave 71, 70, 51, 50 and 0, so each escort is checked one point
  // above its threshold and exactly at it.
  static constexpr PhaseRow kRows[] = {
      {29, 1, "", true}, {1, 1, "1", true}, {19, 1, "1", true}, {1, 1, "12", true}, {50, 1, "12", false},
  };
  runPhases(s, kRows, [&] { return turret->canShot && w2->activeSelf(); });
  EXPECT_TRUE(w1->activeSelf());
}

// The routine is never started here. Each wait of 70 frames is longer than the 60 an escort may
// take, so a late one would be seen. The guns still go off at the death, which shows that this
// doesn't hang on the routine.
TEST_F(MidBossTest, LeftToThemselvesTheMidBossesCallNoEscorts) {
  auto& s = midBoss<BossPattern_11>(5);
  frames(2);
  for (float hp : {60.f, 30.f, 10.f}) {
    damage(*s.EN, s.EN->hp - hp);
    frames(70);
  }
  EXPECT_EQ(activeEscorts(), "");
  damage(*s.EN, 10);
  frame();
  EXPECT_FALSE(w1->activeSelf());
  EXPECT_FALSE(boss->getComponent<Spaceship>()->canShot);
}

// The first and fourth escorts come the moment their thresholds are passed; the second, third and
// fifth follow after a wait, which this single frame doesn't give them.
TEST_F(MidBossTest, AOneHitKillRunsEveryPhaseInOneFrameAndTheDeathOnce) {
  auto& s = midBoss<BossPattern_11>(5);
  frame();
  s.startRoutine("BossPattern");
  damage(*s.EN, 1000);
  frame();
  EXPECT_EQ(activeEscorts(), "14") << "the waits still hold the others back";
  EXPECT_FALSE(w1->activeSelf());
  EXPECT_TRUE(gm->BossKilled);
  // The score is kept to show that a second hit on the dead boss adds nothing.
  const int score = gm->gamescore;
  damage(*s.EN, 1000);
  frame();
  EXPECT_EQ(gm->gamescore, score) << "the death path ran once";
}

// ---------------------------------------------------------------- the final boss

class FinalBossTest : public BossTest {
 protected:
  // The laser part and the pod are enemies with a life of 100 each, hung under the body, which has
  // 200. The colliders of pod and body begin disabled, so the tests can see each one enabled when
  // its turn comes. The script's thresholds of 90 and 10 belong to the laser part's life, not to
  // the body's.
  FinalBossTest() {
    body = &enemy({.AddHp = 2, .boss = true});
    Object& b = body->gameObject();
    b.addComponent<PolygonCollider2D>(PolygonCollider2D::Def{
        .points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, .isTrigger = true}).setEnabled(false);
    laserPart = &enemy({.AddHp = 1});
    laserPart->transform().setParent(&b.transform(), false);
    Object& beam = under(laserPart->gameObject(), "Beam");
    auto& line = beam.addComponent<LineRenderer>();
    laser = &beam.addComponent<LaserScript_Enemy>();
    laser->LaserON = true;
    laser->LaserShootime = 1;
    pod = &enemy({.AddHp = 1});
    pod->transform().setParent(&b.transform(), false);
    pod->gameObject().addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {1, 1}, .isTrigger = true}).setEnabled(false);
    weapon3 = &under(b, "Weapon3", false);
    script = &b.addComponent<BossPattern_15>();
    script->TargetLaser = &line;
    script->Weapon1Laser = &laserPart->gameObject();
    script->Weapon2 = &pod->gameObject();
    script->Weapon3 = weapon3;
    script->NexGunEff = nextGun;
    service(false);
  }
  float x() const { return body->transform().position().x; }

  Enemy* body = nullptr;
  Enemy* laserPart = nullptr;
  Enemy* pod = nullptr;
  LaserScript_Enemy* laser = nullptr;
  Object* weapon3 = nullptr;
  BossPattern_15* script = nullptr;
};

TEST_F(FinalBossTest, TheSweepSwitchesTheLaserAndMovesOnItsTimetable) {
  frame();
  EXPECT_FLOAT_EQ(script->TargetHP, 90);
  EXPECT_FLOAT_EQ(script->TargetHP2, 10);
  // Leaves 91, one point above the threshold; the next hit of 1 lands on 90 exactly and starts the
  // sweep, whose first act is to switch the laser off.
  damage(*laserPart, 9);
  frame();
  EXPECT_TRUE(laser->LaserON) << "above 90 %";
  damage(*laserPart, 1);
  frame();
  EXPECT_FALSE(laser->LaserON);
  // The switches second by second, and where the body stands after each move.
  struct At {
    // Where x is -1 the place is not checked, because the body is moving or irrelevant there; the
    // marks themselves are 0, 4 and -4. A move of 4 units at speed 1 that begins at 5 s ends at 9
    // s, hence the look at 9.05 s.
    float second;
    bool laserOn;
    float x;
  } table[] = {{2.9f, false, 0}, {3.1f, true, 0}, {5.9f, true, -1}, {6.1f, false, -1}, {8.1f, true, -1},
               {9.05f, true, 4},  {12.1f, false, -1}, {13.1f, true, -1}, {14.05f, true, 0}, {16.1f, false, -1},
               {18.1f, true, -1}, {19.05f, true, -4}, {25, true, 0}, {40, true, 0}};
  float now = 0;
  for (const At& a : table) {
    // Seconds become frames at sixty a second. Rounding is needed because a difference such as 3.1
    // - 2.9 is not exactly 0.2 in floating point, and cutting it off could lose a frame.
    frames(static_cast<int>(std::lround((a.second - now) * 60)));
    now = a.second;
    EXPECT_EQ(laser->LaserON, a.laserOn) << a.second;
    if (a.x != -1) {
      EXPECT_NEAR(x(), a.x, 0.05f) << a.second;
    }
  }
}

TEST_F(FinalBossTest, ThePartsComeInTurnAndTheBodysDeathReports) {
  frame();
  Spaceship* podGun = pod->getComponent<Spaceship>();
  Spaceship* bodyGun = body->getComponent<Spaceship>();
  // laser part alive at 10 exactly: the sweep goes on.
  damage(*laserPart, 90);
  // Ten exactly doesn't stop the sweep, while the next point, leaving 9, does. This differs from
  // the 90 % threshold, where equality is enough.
  frames(2);
  EXPECT_FALSE(script->isCallPending("StopPattern"));
  damage(*laserPart, 1);
  frame();
  EXPECT_TRUE(script->isCallPending("StopPattern"));
  EXPECT_FALSE(weapon3->activeSelf());
  // The laser part's death brings in Weapon3 and the pod, with its gun and its collider. The
  // body's gun has to stay silent until the pod is dead as well.
  damage(*laserPart, 100);
  frames(2);
  EXPECT_TRUE(weapon3->activeSelf());
  EXPECT_TRUE(podGun->canShot);
  EXPECT_TRUE(pod->getComponent<BoxCollider2D>()->enabled());
  EXPECT_FALSE(bodyGun->canShot);
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_FLOAT_EQ(world.find("NextGunFx(Clone)")->transform().position().z, -2);

  // The last handover: now the body gets its gun and its collider, with a second effect. Nothing
  // may be saved yet, since the achievement belongs to the body's death.
  damage(*pod, 100);
  frames(2);
  EXPECT_TRUE(bodyGun->canShot);
  EXPECT_TRUE(body->getComponent<PolygonCollider2D>()->enabled());
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve003"));
  damage(*body, 1000);
  frame();
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve003"), kAchievementPending) << "signed out: kept for later";
}

TEST_F(FinalBossTest, AHitFromFullToBelowTenPercentStopsTheMovesButNotTheSwitches) {
  frame();
  // From 100 to 5 in one hit passes both 90 and 10, so the sweep is started and its stop is
  // scheduled in the same frame.
  damage(*laserPart, 95);
  frame();
  EXPECT_TRUE(script->isCallPending("StopPattern"));
  // Just over a second, enough for the pending StopPattern to run. It clears the sweep's moves and
  // leaves its own two tweens; the laser's switches are not tweens and keep their times.
  frames(62);
  EXPECT_EQ(Tween::count(body->gameObject()), 2) << "only the centring move and turn";
  frames(60 * 3);
  EXPECT_TRUE(laser->LaserON) << "the switch at 3 s still came";
  frames(60 * 7);
  // About 11 s after the hit. A sweep still running would have the body near 3.5 here, on its way
  // back from 4.
  EXPECT_NEAR(x(), 0, 1e-4f);
}

TEST_F(FinalBossTest, SignedInTheBodysDeathReportsOnceOnTheHardDifficulty) {
  // Service and difficulty are set before the first frame. The three parts must then die in order,
  // laser part, pod, body, with frames between them for the handovers.
  service(true);
  EncryptedPlayerPrefs::SetInt("Difficult", 2);
  frame();
  damage(*laserPart, 100);
  frames(2);
  damage(*pod, 100);
  frames(2);
  damage(*body, 1000);
  frame();
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve201")) << "written by the answer, not before";
  frames(3);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve201"), kAchievementReported);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve003"));
}

TEST_F(FinalBossTest, InTheEndlessModeTheBodyFightsButNothingIsReported) {
  // The pod's death must still arm the body in this mode; only the saving at the end is left out.
  gm->InfinityMode = true;
  frame();
  damage(*laserPart, 100);
  frames(2);
  damage(*pod, 100);
  frames(2);
  EXPECT_TRUE(body->getComponent<Spaceship>()->canShot);
  damage(*body, 1000);
  frames(3);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve003"));
}

// ---------------------------------------------------------------- the sweeps, row by row

// One row of a sweep as the timetable gives it, counted from the moment the sweep begins.
struct SweepRow {
  // A move goes to a place and a turn goes by an amount. {MoveX, 5, 4, 1} sets off at 5 s for x =
  // 4 at speed 1, so from 0 it arrives at 9 s. {TurnZ, 9, -0.2, 5} turns by -72 degrees between 9
  // and 14 s.
  enum Kind { On, Off, MoveX, TurnZ } kind;
  double at;
  float value = 0;  // the x to move to, or whole turns to turn by
  float pace = 0;   // a move's speed, a turn's time
};

// The sweep at 90 % of the laser part's life: moves at speed 1, eased in and out.
const SweepRow kSweepRows[] = {
    {SweepRow::Off, 0},          {SweepRow::On, 3},  {SweepRow::MoveX, 5, 4, 1},   {SweepRow::Off, 6},
    {SweepRow::On, 8},           {SweepRow::MoveX, 10, 0, 1},                      {SweepRow::Off, 12},
    {SweepRow::On, 13},          {SweepRow::MoveX, 15, -4, 1},                     {SweepRow::Off, 16},
    {SweepRow::On, 18},          {SweepRow::MoveX, 20, 0, 1},
};
// The longer sweep that is held ready: moves eased in and out, turns with a back swing.
const SweepRow kLaserStartRows[] = {
    {SweepRow::Off, 0},           {SweepRow::MoveX, 5, 4, 2},   {SweepRow::On, 7},
    {SweepRow::TurnZ, 9, -0.2f, 5}, {SweepRow::Off, 13},        {SweepRow::TurnZ, 14, 0.2f, 3},
    {SweepRow::On, 15},           {SweepRow::MoveX, 16, 0, 1},  {SweepRow::Off, 20},
    {SweepRow::MoveX, 25, -4, 2}, {SweepRow::On, 27},           {SweepRow::TurnZ, 29, 0.2f, 5},
    {SweepRow::TurnZ, 34, -0.2f, 3}, {SweepRow::Off, 34},       {SweepRow::MoveX, 36, 0, 1},
    {SweepRow::On, 39},
};

// The boss frame by frame from the start of a sweep.
struct SweepFrame {
  // Seconds since the start of the sweep, taken after the step, so the first frame lies one step
  // after 0.
  double at;
  bool laserOn;
  float x, turn;  // the turn in degrees, -180 to 180
};

// The parameter is the length of a frame in seconds. The same timetable has to hold for short
// frames and for long ones.
class SweepTest : public FinalBossTest, public ::testing::WithParamInterface<float> {
 protected:
  // Steps the world itself rather than calling frame(), so that the parameter decides the frame
  // length. Angles above 180 are brought below zero: 288 becomes -72, which compares directly with
  // the turns in the tables.
  std::vector<SweepFrame> record(double start, double seconds) {
    std::vector<SweepFrame> out;
    while (Time::timeExact() - start < seconds) {
      world.step(GetParam());
      float z = body->transform().eulerAngles().z;
      if (z > 180) z -= 360;
      out.push_back({Time::timeExact() - start, laser->LaserON, x(), z});
    }
    return out;
  }
  // The last frame before t, and the first at or after t.
  static const SweepFrame& before(const std::vector<SweepFrame>& f, double t) {
    // Needs at least one frame. When none is earlier than t, the first one is returned.
    const SweepFrame* last = &f.front();
    for (const SweepFrame& s : f)
      if (s.at < t) last = &s;
    return *last;
  }
  static const SweepFrame& from(const std::vector<SweepFrame>& f, double t) {
    // A time past the end of the recording gives the last frame, so the recording must outlast the
    // table's last row.
    for (const SweepFrame& s : f)
      if (s.at >= t) return s;
    return f.back();
  }

  // Walks every row: each switch flips the laser at its second and not before; each move
  // or turn stands still until its second, eases on its way and ends at its mark.
  void walk(std::span<const SweepRow> rows, const std::vector<SweepFrame>& f) {
    const double dt = GetParam();
    // What the rows so far should have left behind. Each row is checked against it and then
    // updates it, so the rows must stay in order of time.
    bool laserOn = false;
    float x = 0, turn = 0;
    for (const SweepRow& r : rows) {
      const std::string what = "the row at " + std::to_string(r.at) + " s";
      switch (r.kind) {
        case SweepRow::On:
        case SweepRow::Off: {
          const bool on = r.kind == SweepRow::On;
          // The switch at 0 s has no frame before it to compare with.
          if (r.at > 0) {
            EXPECT_EQ(before(f, r.at).laserOn, laserOn) << what << ": not before its time";
          }
          EXPECT_EQ(from(f, r.at).laserOn, on) << what;
          laserOn = on;
          break;
        }
        case SweepRow::MoveX: {
          const double length = std::abs(r.value - x) / r.pace;
          EXPECT_NEAR(before(f, r.at).x, x, 1e-4f) << what << ": still before its delay";
          // Two frames after its start, because the first may fall exactly on the delay's end with
          // no distance covered yet.
          EXPECT_NE(from(f, r.at + 2 * dt).x, x) << what << ": under way";
          // The share of the way is worked out from the recorded frame's own time, not from the
          // wished one, so long frames don't spoil the comparison. A quarter of the way through a
          // move from 0 to 4, InOutQuad gives 0.125 and the body stands at 0.5.
          const SweepFrame& q = from(f, r.at + length / 4);
          const float p = static_cast<float>((q.at - r.at) / length);
          EXPECT_NEAR(q.x, x + (r.value - x) * evaluate(Ease::InOutQuad, p), 0.02f) << what << ": eased in and out";
          EXPECT_NEAR(from(f, r.at + length + dt).x, r.value, 1e-3f) << what << ": at its mark";
          x = r.value;
          break;
        }
        case SweepRow::TurnZ: {
          // Whole turns become degrees: -0.2 is -72. At a quarter of the time InOutBack is about
          // -0.1, so the body has first swung back to about +7 degrees.
          const float by = r.value * 360;
          EXPECT_NEAR(before(f, r.at).turn, turn, 0.05f) << what << ": still before its delay";
          const SweepFrame& q = from(f, r.at + r.pace / 4);
          const float p = static_cast<float>((q.at - r.at) / r.pace);
          EXPECT_NEAR(q.turn, turn + by * evaluate(Ease::InOutBack, p), 0.5f) << what << ": with its back swing";
          // The next turn may begin the moment this one ends, with a back swing of its own.
          EXPECT_NEAR(before(f, r.at + r.pace + 1e-3).turn, turn + by, 0.05f) << what << ": at its mark";
          // Turns add up, unlike moves: -72 followed by +72 has to bring the body back to 0.
          turn += by;
          break;
        }
      }
    }
  }
};

TEST_P(SweepTest, TheSweepRunsEveryRowOfItsTimetable) {
  frame();
  damage(*laserPart, 10);  // down to 90 %: the sweep begins in the next frame
  // The sweep starts inside this step, and the recording's clock is read right after it. The
  // ASSERT makes sure that the sweep has begun, since every row would be late otherwise.
  world.step(GetParam());
  ASSERT_FALSE(laser->LaserON);
  // 26 s covers the last move, which sets off at 20 s and needs 4 s.
  walk(kSweepRows, record(Time::timeExact(), 26));
}

TEST_P(SweepTest, TheLongerSweepHeldReadyRunsEveryRowOfItsTimetable) {
  frame();
  // Called directly, so no damage is needed and its times count from this call. The last move ends
  // at 40 s, inside the 42 s recorded.
  script->LaserStart();
  walk(kLaserStartRows, record(Time::timeExact(), 42));
}

// The names are made from the frame length, because a test name can't hold the decimal point of
// the number itself.
INSTANTIATE_TEST_SUITE_P(FrameLengths, SweepTest, ::testing::Values(1.0f / 60.0f, 0.04f),
                         [](const auto& info) { return info.param > 0.03f ? "TwoFixedStepsAFrame" : "SixtyAFrame"; });

TEST_F(FinalBossTest, StopPatternCentresTheBossAndStraightensItByItsOwnTimes) {
  frame();
  // The body is put away from its centre and turned by a fifth of a turn, so both the move and the
  // turn have a way to go that can be measured.
  body->transform().setPosition({4, 0, 0});
  body->transform().setEulerAngles({0, 0, 72});
  Tween::moveTo(body->gameObject(), {{"x", -4}, {"speed", 1}, {"delay", 3}});  // a sweep move still waiting
  script->StopPattern();
  const double start = Time::timeExact();
  // The small margin keeps a rounding error in the summed time from costing one frame more.
  auto until = [&](double t) {
    while (Time::timeExact() - start < t - 1e-6) frame();
  };
  auto turn = [&] {
    float z = body->transform().eulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  until(0.98);
  EXPECT_NEAR(turn(), 72, 1e-3f) << "the turn waits 1 s";
  // InOutBack is about -0.1 here, so the body has turned away from 0 first, from 72 to about 79
  // degrees.
  until(1 + 0.75);  // a quarter of its 3 s
  EXPECT_NEAR(turn(), 72 - 72 * evaluate(Ease::InOutBack, 0.25f), 0.5f);
  until(1.98);
  EXPECT_NEAR(x(), 4, 1e-4f) << "the move waits 2 s";
  // InOutQuad gives 0.125 at a quarter of the time, which leaves the body at 3.5.
  until(2 + 1);  // a quarter of its 4 s
  EXPECT_NEAR(x(), 4 - 4 * evaluate(Ease::InOutQuad, 0.25f), 0.02f);
  until(4.05);
  EXPECT_NEAR(turn(), 0, 0.05f);
  until(6.05);
  EXPECT_NEAR(x(), 0, 1e-3f);
  // The waiting move would have set off for -4 at 3 s. Looking again well after that shows that it
  // didn't survive the stop to drag the body away from the centre.
  until(9);
  EXPECT_NEAR(x(), 0, 1e-3f) << "the waiting sweep move was stopped with the rest";
}

TEST_F(FinalBossTest, TheMoverHeldReadyAsksForItsTwoMoves) {
  frame();
  // The requests are read right after the call, before any frame, so they are seen as they were
  // asked for. The tweens of other objects are sorted out by their owner.
  script->BossMovePattern();
  struct Want {
    RequestKind kind;
    Ease ease;
    float speed, delay;
    int loops;
  } want[] = {{RequestKind::MoveTo, Ease::OutCirc, 0.5f, 0, 1}, {RequestKind::MoveBy, Ease::InOutQuad, 1, 1, -1}};
  std::vector<const Tweener*> asked;
  tweens().forEach([&](const Tweener& t) {
    if (t.owner.get() == &body->gameObject()) asked.push_back(&t);
  });
  // An ASSERT, because the lines below index both entries and must not run on a shorter list.
  ASSERT_EQ(asked.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(asked[i]->requestKind, static_cast<int>(want[i].kind)) << i;
    EXPECT_EQ(asked[i]->ease, want[i].ease) << i;
    EXPECT_FLOAT_EQ(asked[i]->speed, want[i].speed) << i;
    EXPECT_DOUBLE_EQ(asked[i]->delay, want[i].delay) << i;
    EXPECT_EQ(asked[i]->loops, want[i].loops) << i;
  }
  EXPECT_EQ(asked[1]->loop, Loop::Yoyo);
}

}  // namespace
}  // namespace zv::test
