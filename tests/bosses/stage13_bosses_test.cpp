// The three bosses of the last stage: 13-1's one phase, 13-3's sway and its weapon at
// 40 %, and the six-legged final boss: its legs' wave, its weapon swap at half life, its
// death with the silenced main gun, and the game's last achievement on each difficulty.
#include <cmath>
#include <iterator>

#include "BossSteps.h"
#include "ScriptFixture.h"
#include "bosses/BossPattern_131.h"
#include "bosses/BossPattern_133.h"
#include "bosses/BossPattern_135.h"
#include "engine/tween/Ease.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 13-1

class Boss131Test : public ScriptTest {
 protected:
  // This boss gets no mover. The closing frame runs the script's start with all fields filled, so
  // the tests can read its life and threshold at once.
  Boss131Test() {
    s = &body->gameObject().addComponent<BossPattern_131>();
    s->Weapon1ndL = &part("Weapon1ndL", true, true);
    s->Weapon1ndR = &part("Weapon1ndR", true, true);
    s->Weapon1nd_Missile = &part("Weapon1nd_Missile", true, true);
    s->Weapon2nd = &part("Weapon2nd", false, true);
    s->NexGunEff = nextGun;
    body->transform().setPosition({0, 0, 0});
    frame();
  }
  std::string on() const {
    return activeOf({{"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon1nd_Missile", &s->Weapon1nd_Missile},
                     {"Weapon2nd", &s->Weapon2nd}});
  }
  BossPattern_131* s = nullptr;
};

// The phase only adds Weapon2nd and takes nothing away, unlike the swaps of other bosses, so at
// the death all four are firing and all four must go off.
TEST_F(Boss131Test, HalfLifeAddsTheSecondWeaponAndTheDeathSwitchesOffAllFour) {
  EXPECT_FLOAT_EQ(s->Enemyhp, 100);
  EXPECT_FLOAT_EQ(s->TargetHP, 50);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1ndL Weapon1ndR Weapon1nd_Missile", 0},
      {"above half", 50.5f, "Weapon1ndL Weapon1ndR Weapon1nd_Missile", 0},
      {"at half: the first three fire on", 50, "Weapon1ndL Weapon1ndR Weapon1nd_Missile Weapon2nd", 1},
      {"above 0", 0.5f, "Weapon1ndL Weapon1ndR Weapon1nd_Missile Weapon2nd", 1},
      {"death", 0, "", -1},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3);
  EXPECT_EQ(Tween::count(body->gameObject()), 0) << "it never moves by its script";
  EXPECT_TRUE(gm->BossKilled);
}

// Weapon2nd is switched on and off again within the frame. The empty list shows that the death ran
// after the phase, and the one effect that the phase was not skipped.
TEST_F(Boss131Test, AOneHitKillRunsThePhaseAndTheDeathInOneFrame) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_TRUE(gm->BossKilled);
}

// ---------------------------------------------------------------- 13-3

class Boss133Test : public ScriptTest {
 protected:
  // Weapon1_2 begins switched on here, so the script has no gun to bring in at 70 %. Only
  // Weapon2nd waits, for 40 %.
  Boss133Test() {
    mover = &world.createObject("Mover");
    body->transform().setParent(&mover->transform(), false);
    body->transform().setPosition({0, 0, 0});
    s = &body->gameObject().addComponent<BossPattern_133>();
    s->BossMainMoveObj = mover;
    s->Weapon1ndL = &part("Weapon1ndL", true, true);
    s->Weapon1ndR = &part("Weapon1ndR", true, true);
    s->Weapon1_2 = &part("Weapon1_2", true, true);
    s->Weapon2nd = &part("Weapon2nd", false, true);
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const {
    return activeOf({{"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon1_2", &s->Weapon1_2},
                     {"Weapon2nd", &s->Weapon2nd}});
  }
  Object* mover = nullptr;
  BossPattern_133* s = nullptr;
};

// With no weapon changing at 70 %, the phase shows in just two ways: a first NextGunFx copy and
// the one tween on the body.
TEST_F(Boss133Test, SeventySwaysWithNoWeaponChangeFortyAddsTheSecondWeapon) {
  EXPECT_FLOAT_EQ(s->TargetHP, 70);
  EXPECT_FLOAT_EQ(s->TargetHP2, 40);
  static constexpr Phase kSeventy[] = {
      {"full life", 100, "Weapon1ndL Weapon1ndR Weapon1_2", 0},
      {"above 70 %", 70.5f, "Weapon1ndL Weapon1ndR Weapon1_2", 0},
      {"at 70 %: only the sway", 70, "Weapon1ndL Weapon1ndR Weapon1_2", 1},
  };
  walk(*body, kSeventy, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3);
  EXPECT_EQ(Tween::count(body->gameObject()), 1);
  // Counted from the phase's frame: 3 units to the left in 6 s, then 6 to the right in 12 s, which
  // ends at 18 s.
  const double sway = Time::timeExact();
  untilScaled(6, sway);
  EXPECT_NEAR(x(body->gameObject()), -3, 1e-3f);
  untilScaled(18, sway);
  EXPECT_NEAR(x(body->gameObject()), 3, 1e-3f);
  static constexpr Phase kRest[] = {
      {"above 40 %", 40.5f, "Weapon1ndL Weapon1ndR Weapon1_2", 1},
      {"at 40 %", 40, "Weapon1ndL Weapon1ndR Weapon1_2 Weapon2nd", 2},
      {"death", 0, "", -1},
  };
  walk(*body, kRest, [&] { return on(); });
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the sway goes on";
}

// Below 40 % while the sway's first move is under way: the phase fires at once and the
// sway keeps its course.
TEST_F(Boss133Test, FortyDuringTheSwaysFirstMoveLeavesTheSwayAlone) {
  lifeTo(*body, 70);
  frame();
  const double sway = Time::timeExact();
  // Half-way through the first move, which takes 6 s. If the 40 % phase started the sway again,
  // the body would not be at -3 at 6 s and at 3 at 18 s, both counted from the first start.
  untilScaled(3, sway);
  lifeTo(*body, 39);
  frame();
  EXPECT_EQ(on(), "Weapon1ndL Weapon1ndR Weapon1_2 Weapon2nd");
  untilScaled(6, sway);
  EXPECT_NEAR(x(body->gameObject()), -3, 1e-3f);
  untilScaled(18, sway);
  EXPECT_NEAR(x(body->gameObject()), 3, 1e-3f);
}

// One hit passes 70, 40 and 0, so two effects appear and Weapon2nd is on for less than a frame.
// The mover is held through a Ref because that turns false when the object is removed.
TEST_F(Boss133Test, AOneHitKillRunsBothPhasesAndTheDeathAndTakesTheMoverWithIt) {
  Ref<Object> carrier = mover;
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the sway was started";
  EXPECT_TRUE(gm->BossKilled);
  const double death = Time::timeExact();
  untilScaled(kRemovedAfter - 0.1, death);
  EXPECT_TRUE(carrier);
  untilScaled(kRemovedAfter + 0.1, death);
  EXPECT_FALSE(carrier);
}

// ---------------------------------------------------------------- 13-5

class Boss135Test : public ScriptTest {
 protected:
  // No frame is run here: each test first adds its legs, which have to be in BossLeg when the
  // script starts their swings. The service is signed out until a test says otherwise.
  Boss135Test() {
    service(false);
    s = &body->gameObject().addComponent<BossPattern_135>();
    s->Weapon1_Main = &part("Weapon1_Main", true, true);
    s->Weapon1ndL = &part("Weapon1ndL", true, true);
    s->Weapon1ndR = &part("Weapon1ndR", true, true);
    s->Weapon2ndR = &part("Weapon2ndR", false, true);
    s->Weapon2ndL = &part("Weapon2ndL", false, true);
    s->Weapon2nd = &part("Weapon2nd", false, true);
    s->NexGunEff = nextGun;
    body->transform().setPosition({0, 0, 0});
  }
  // The legs all carry the same name, so their place in BossLeg is what tells them apart and
  // decides angle and delay. Call it before the first frame.
  void legs(int n) {
    for (int i = 0; i < n; ++i) s->BossLeg.push_back(&part("BossLeg", true));
  }
  // The main gun belongs in this list because the death leaves it switched on. Whether it still
  // fires is a separate question, answered by canShot on mainTurret().
  std::string on() const {
    return activeOf({{"Weapon1_Main", &s->Weapon1_Main},
                     {"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon2ndR", &s->Weapon2ndR},
                     {"Weapon2ndL", &s->Weapon2ndL},
                     {"Weapon2nd", &s->Weapon2nd}});
  }
  EnemyTurret& mainTurret() const { return *s->Weapon1_Main->getComponent<EnemyTurret>(); }
  // A leg's turn about z, in degrees from -180 to 180.
  static float turn(const Ref<Object>& leg) {
    // The angle may come back as a full-circle value, so a leg turned by -45 can read 315; 315 -
    // 360 gives -45 again. Without this the legs that swing the other way would miss their marks
    // by 360.
    float z = leg->transform().localEulerAngles().z;
    while (z > 180) z -= 360;
    while (z < -180) z += 360;
    return z;
  }
  BossPattern_135* s = nullptr;
};

// Half life is a swap: both first guns go off and three others come on, with the main gun firing
// throughout. At the death the three go off and the main gun is silenced where it stands.
TEST_F(Boss135Test, HalfLifeSwapsTheFirstGunsForThreeAndTheDeathSilencesTheMainGun) {
  legs(6);
  frame();
  EXPECT_FLOAT_EQ(s->TargetHP, 50);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1_Main Weapon1ndL Weapon1ndR", 0},
      {"above half", 50.5f, "Weapon1_Main Weapon1ndL Weapon1ndR", 0},
      {"at half", 50, "Weapon1_Main Weapon2ndR Weapon2ndL Weapon2nd", 1},
      {"death: the main gun stays, silenced", 0, "Weapon1_Main", -1},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3);
  EXPECT_FALSE(mainTurret().canShot);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve015"), kAchievementPending);
}

// The second guns are opened by the phase and closed by the death in the same frame. The order
// matters, since the phase running last would leave three guns on a dead boss.
TEST_F(Boss135Test, AOneHitKillOpensAndClosesTheSecondGunsInOneFrameAndReports) {
  legs(6);
  frame();
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "Weapon1_Main");
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_FALSE(mainTurret().canShot);
  EXPECT_TRUE(gm->BossKilled);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve015"), kAchievementPending);
}

// Each leg turns by its angle in a second, eased in, then back, forever, after its delay.
// The values are those of the first swing out; NAN where a leg is on its way back.
TEST_F(Boss135Test, TheSixLegsSwingInAWaveFromTheStart) {
  legs(6);
  frame();
  const double start = Time::timeExact();
  // The first three legs turn one way and the last three the other. Legs 2 and 3 share the delay
  // of half a second, where the wave passes from one group to the other.
  constexpr float kAngle[6] = {45, 45, 45, -45, -45, -45};
  constexpr float kDelay[6] = {0, 0.25f, 0.5f, 0.5f, 0.75f, 1};
  // Gives the angle a leg should have t seconds after the start. Leg 1 at 0.75 s has been going
  // for 0.5 s, InSine gives about 0.29 there, and 45 * 0.29 is about 13 degrees.
  auto out = [&](int leg, double t) {
    const double p = t - kDelay[leg];
    if (p <= 0) return 0.0f;
    if (p >= 1) return NAN;
    return kAngle[leg] * evaluate(Ease::InSine, static_cast<float>(p));
  };
  // All three times are below 1 s, so every leg is either waiting or on its first way out. The
  // tolerance of 1.5 covers one frame of overshoot: a swing is fastest at its end, about 71
  // degrees per second, or 1.2 in a sixtieth.
  for (double t : {0.5, 0.75, 0.9}) {
    SCOPED_TRACE(t);
    untilScaled(t, start);
    for (int i = 0; i < 6; ++i) {
      const float want = out(i, t);
      if (!std::isnan(want)) {
        EXPECT_NEAR(turn(s->BossLeg[static_cast<size_t>(i)]), want, 1.5f) << "leg " << i;
      }
    }
  }
  // At the ends of its swings a leg stands at its full angle, then back where it began
  // (in order of time, from a fresh start).
  struct End {
    int leg;
    double at;
    float angle;
  };
  // Each leg needs a second out and a second back, after its delay. Leg 5 waits 1 s, so it is
  // fully out at 2 s, back at 3 s and out again at 4 s.
  static constexpr End kEnds[] = {{0, 1, 45},    {1, 1.25, 45},  {2, 1.5, 45},  {3, 1.5, -45}, {4, 1.75, -45},
                                  {0, 2, 0},     {5, 2, -45},    {1, 2.25, 0},  {2, 2.5, 0},   {3, 2.5, 0},
                                  {4, 2.75, 0},  {0, 3, 45},     {5, 3, 0},     {5, 4, -45}};
  for (const End& e : kEnds) {
    SCOPED_TRACE(e.at);
    // Waiting can't go back in time, so a row out of order would be compared at the wrong moment.
    // This stops the test there; the 0.02 allows for the last frame's overshoot when two rows
    // share a second.
    ASSERT_LE(Time::timeExact() - start, e.at + 0.02);
    untilScaled(e.at, start);
    EXPECT_NEAR(turn(s->BossLeg[static_cast<size_t>(e.leg)]), e.angle, 1.5f) << "leg " << e.leg;
  }
  damage(*body, 1000);
  frame();
  const double death = Time::timeExact();
  untilScaled(1, death);
  // About 5 s after the start, leg 0 is at the end of its third swing out, near 45, while leg 5 is
  // back near 0.
  EXPECT_GT(std::abs(turn(s->BossLeg[0]) - turn(s->BossLeg[5])), 0) << "still swinging after the death";
}

// Legs past the sixth stay still; a template short of legs swings those it has and says so.
struct LegCount {
  // How many legs the boss is given, how many of them should move, and whether the missing-leg
  // line should be logged.
  int legs;
  int swinging;
  bool reported;
};
class Boss135Legs : public Boss135Test, public ::testing::WithParamInterface<LegCount> {};

TEST_P(Boss135Legs, OnlyTheFirstSixLegsSwingAndAMissingOneIsReported) {
  legs(GetParam().legs);
  // The capture has to be in place before the first frame, since the script starts the legs, and
  // finds some missing, in its early frames.
  LogCapture log;
  frame();
  // At sixty frames a second this is 1.5 s. The last leg, which waits 1 s, is then half-way out at
  // about 13 degrees and no other leg is near 0, so the limit of half a degree below parts moving
  // legs from still ones.
  frames(90);  // every leg of the six on its way
  int swinging = 0;
  for (const Ref<Object>& leg : s->BossLeg) swinging += std::abs(turn(leg)) > 0.5f;
  EXPECT_EQ(swinging, GetParam().swinging);
  bool said = false;
  for (const auto& l : log.lines()) said = said || l.text == BossPattern_135::kMissingLegLine;
  EXPECT_EQ(said, GetParam().reported);
}
// Six is the full set, seven has one that must stay still, and four and none are short. With no
// legs at all the script must still run and log its line.
INSTANTIATE_TEST_SUITE_P(Legs, Boss135Legs,
                         ::testing::Values(LegCount{6, 6, false}, LegCount{7, 6, false}, LegCount{4, 4, true},
                                           LegCount{0, 0, true}));

TEST_F(Boss135Test, InTheEndlessModeItStillFallsSilentButReportsNothing) {
  // Set before the first frame, so the whole fight runs in this mode. The main gun's silence
  // belongs to the fight and still comes; the achievement doesn't, under any of the three keys.
  gm->InfinityMode = true;
  legs(6);
  frame();
  damage(*body, 1000);
  frame();
  frames(3);
  EXPECT_FALSE(mainTurret().canShot);
  EXPECT_EQ(on(), "Weapon1_Main");
  for (const char* k : {"achieve015", "achieve113", "achieve213"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

// The game's last achievement, on each difficulty: reported to a signed-in service and
// saved when it answers; signed out, saved as pending.
struct Played {
  int difficulty;
  const char* key;
};
class Boss135Report : public Boss135Test, public ::testing::WithParamInterface<Played> {};

TEST_P(Boss135Report, ItsDeathReportsTheGamesLastAchievementOfTheDifficultyPlayed) {
  // Signing in replaces the fixture's signed-out service before the script's first frame.
  service(true);
  EncryptedPlayerPrefs::SetInt("Difficult", GetParam().difficulty);
  legs(6);
  frame();
  damage(*body, 1000);
  frame();
  // A signed-in report is saved by the answer, which arrives in a later frame. The pending value
  // is for the signed-out case, tested below.
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(GetParam().key)) << "not before the answer";
  frames(2);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, GetParam().key);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(GetParam().key), kAchievementReported);
}

// The service stays as the fixture set it, signed out. The key is then written in the death's own
// frame, and no report is sent.
TEST_P(Boss135Report, SignedOutItSavesTheDifficultysKeyAsPending) {
  EncryptedPlayerPrefs::SetInt("Difficult", GetParam().difficulty);
  legs(6);
  frame();
  damage(*body, 1000);
  frame();
  EXPECT_EQ(games->reports, 0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(GetParam().key), kAchievementPending);
}
INSTANTIATE_TEST_SUITE_P(EachDifficulty, Boss135Report,
                         ::testing::Values(Played{0, "achieve015"}, Played{1, "achieve113"},
                                           Played{2, "achieve213"}));

}  // namespace
}  // namespace zv::test
