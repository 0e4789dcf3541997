// The two bosses of stage 7: 7-1's one phase at 70 % with its own gun's explosion as its
// effect, and 7-5's transformation, tested only every 3 s and a frame, through its
// cut-scene, its spinners and its swing; its death watched every frame, so one between
// two tests still silences it and reports.
#include "ScriptFixture.h"
#include "bosses/BossPattern_71.h"
#include "bosses/BossPattern_75.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 7-1

class Boss71Test : public ScriptTest {
 protected:
  Boss71Test() {
    // NexGunEff is not assigned here, unlike in the other fixtures: the explosion put on the
    // Spaceship before the first frame is where the tests expect the script to find it.
    body->getComponent<Spaceship>()->explosion = &world.createAsset("OwnBlast");
    body->transform().setPosition({0, 0, 0});
    s = &body->gameObject().addComponent<BossPattern_71>();
    s->Weapon1 = &part("Weapon1", false, true);
    s->Weapon2 = &part("Weapon2", true, true);
    frame();
  }
  std::string on() const { return activeOf({{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}}); }
  BossPattern_71* s = nullptr;
};

TEST_F(Boss71Test, ItsOnePhaseAtSeventyOpensAWeaponAndSways) {
  ASSERT_TRUE(s->NexGunEff);
  EXPECT_EQ(s->NexGunEff->name(), "OwnBlast") << "its own gun's explosion";
  // The one threshold sits in TargetHP2; TargetHP stays 0, so passing 80 % in the rows below must
  // change nothing.
  EXPECT_FLOAT_EQ(s->TargetHP, 0);
  EXPECT_FLOAT_EQ(s->TargetHP2, 70);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon2", 0},
      {"at 80 %: nothing", 80, "Weapon2", 0},
      {"above 70 %", 70.5f, "Weapon2", 0},
      {"at 70 %", 70, "Weapon1 Weapon2", 1},
      {"at 60 %: nothing more", 60, "Weapon1 Weapon2", 1},
  };
  walk(*body, kRows, [&] { return on(); }, "OwnBlast");
  EXPECT_FLOAT_EQ(copyOf("OwnBlast")->transform().position().z, -2) << "2 nearer";
  const double start = Time::timeExact();
  // From x 0 to -3 in 6 s, then 6 units to x 3 in 12 s: both moves go at 0.5 a second, and the
  // second ends at 6 + 12 = 18 s.
  untilScaled(6, start);
  EXPECT_NEAR(x(body->gameObject()), -3, 1e-3f) << "the sway's first move";
  untilScaled(18.05, start);
  EXPECT_NEAR(x(body->gameObject()), 3, 1e-3f) << "then 6 the other way in 12 s";
  static constexpr Phase kDeath[] = {{"death", 0, "", -1}};
  walk(*body, kDeath, [&] { return on(); }, "OwnBlast");
  EXPECT_EQ(Tween::count(body->gameObject()), 0);
}

TEST_F(Boss71Test, AOneHitKillOpensTheWeaponAndStopsTheFirstSwayInOneFrame) {
  // 1000 is far more than the life of 100, so the one frame below meets both the 70 % threshold
  // and the death: Weapon1 is on and off again before on() is read.
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(Tween::count(body->gameObject()), 0) << "the first sway move, asked for and stopped";
  EXPECT_TRUE(gm->BossKilled);
}

// ---------------------------------------------------------------- 7-5

class Boss75Test : public ScriptTest {
 protected:
  Boss75Test() {
    // With the service off, a death leaves its key at kAchievementPending; the tests that count
    // reports call service(true) before the kill.
    service(false);
    fire = &world.createObject("FireEffect");
    // The player's gun starts switched on in both places, the effect object and the GunFire flag,
    // so that a pause shows as a change in each.
    pm->FireEffect = fire;
    gm->GunFire = true;
    body->transform().setPosition({0, 4.5f, 0});
    s = &body->gameObject().addComponent<BossPattern_75>();
    s->Weapon1 = &part("Weapon1", true, true);
    s->Weapon2 = &part("Weapon2", true, true);
    s->Weapon1Eff = &part("Weapon1Eff", false);
    s->MainBossOBJ = &part("MainBossOBJ", false);
    // The main weapons hang under MainBossOBJ but are switched off themselves, so showing the
    // parent does not bring them on; they have their own moment 6 s later.
    s->MainWeapon1 = &part("MainWeapon1", false, true, s->MainBossOBJ.get());
    s->MainWeapon2 = &part("MainWeapon2", false, true, s->MainBossOBJ.get());
    s->Weapon3 = &part("Weapon3", false);  // no aiming turret: only the spin turns them
    s->Weapon4 = &part("Weapon4", false);
    s->NexGunEff = nextGun;
    frame();
    // Set one frame behind the clock, to before the frame that has just run the script for the
    // first time, so the tests' seconds count from its start.
    started = Time::timeExact() - 1.0 / 60;
  }
  std::string on() const {
    return activeOf({{"Weapon1", &s->Weapon1},
                     {"Weapon2", &s->Weapon2},
                     {"Weapon1Eff", &s->Weapon1Eff},
                     {"MainBossOBJ", &s->MainBossOBJ},
                     {"Weapon3", &s->Weapon3},
                     {"Weapon4", &s->Weapon4},
                     {"MainWeapon1", &s->MainWeapon1},
                     {"MainWeapon2", &s->MainWeapon2}});
  }
  bool gunPaused() const { return !gm->GunFire && !fire->activeSelf(); }
  // The angle comes back between -180 and 180 degrees, so a quarter turn clockwise reads -90, not
  // 270.
  float turn(const Ref<Object>& o) const { return glm::degrees(glm::eulerAngles(o->transform().rotation()).z); }

  Object* fire = nullptr;
  double started = 0;
  BossPattern_75* s = nullptr;
};

TEST_F(Boss75Test, ItsHalfLifeIsTestedOnlyEveryThreeSecondsAndAFrame) {
  EXPECT_EQ(s->GM.get(), gm);
  EXPECT_EQ(s->PM.get(), pm);
  EXPECT_FLOAT_EQ(s->TargetHP, 50);
  EXPECT_FLOAT_EQ(s->TargetHP2, 0);
  lifeTo(*body, 50.5f);
  // 50.5 is still above the threshold of 50, so the test near 3 s passes without effect. The life
  // then drops to 50 just after it, and 5.95 s and 6.1 s lie on either side of the next one.
  untilScaled(3.1, started);
  EXPECT_EQ(on(), "Weapon1 Weapon2") << "above half at the first test";
  lifeTo(*body, 50);
  untilScaled(5.95, started);
  EXPECT_EQ(on(), "Weapon1 Weapon2") << "at half, but the next test is at 6 s and a frame";
  EXPECT_EQ(copies("NextGunFx"), 0);
  untilScaled(6.1, started);
  EXPECT_EQ(on(), "Weapon1Eff MainBossOBJ");
}

TEST_F(Boss75Test, TheTransformationPlaysItsCutSceneItsSpinnersAndItsSwing) {
  lifeTo(*body, 40);
  untilScaled(2.95, started);
  EXPECT_EQ(on(), "Weapon1 Weapon2") << "nothing before the first test at 3 s";
  while (!s->MainBossOBJ->activeSelf()) frame();
  // The later seconds count from this frame, the one that showed MainBossOBJ, and not from
  // started.
  const double t = Time::timeExact();
  EXPECT_NEAR(t - started, 3, 0.02);
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3);
  EXPECT_TRUE(gunPaused());
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the rise to y 1.5";
  struct Row {
    const char* when;
    double second;
    const char* on;
    bool paused;
  };
  static constexpr Row kRows[] = {
      {"the cut-scene", 1.95, "Weapon1Eff MainBossOBJ", true},
      {"the spinners", 2.05, "Weapon1Eff MainBossOBJ Weapon3 Weapon4", true},
      {"still paused", 5.95, "Weapon1Eff MainBossOBJ Weapon3 Weapon4", true},
      {"the gun back, the main weapons", 6.05, "Weapon1Eff MainBossOBJ Weapon3 Weapon4 MainWeapon1 MainWeapon2", false},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.when);
    untilScaled(r.second, t);
    EXPECT_EQ(on(), r.on);
    EXPECT_EQ(gunPaused(), r.paused);
  }
  EXPECT_NEAR(y(body->gameObject()), 1.5f, 1e-3f) << "risen from 4.5 to 1.5 at 0.5 a second";
  EXPECT_EQ(Tween::count(*s->Weapon3), 1);
  EXPECT_EQ(Tween::count(*s->Weapon4), 1);
  untilScaled(6.5, t);
  // The spinners began at 2 s, so 4.5 s have passed: 4.5 / 2 = 2.25 turns leaves a quarter, -90,
  // and 4.5 / 4 = 1.125 turns leaves an eighth, 45. The 4 degrees cover one frame of the faster
  // spin, 3 degrees.
  EXPECT_NEAR(turn(s->Weapon3), -90, 4) << "a turn each 2 s one way";
  EXPECT_NEAR(turn(s->Weapon4), 45, 4) << "a turn each 4 s the other way";
  untilScaled(8.5, t);
  EXPECT_NEAR(turn(s->Weapon3), -90, 4) << "it loops";
  // Counted from the gun's return at t + 6: the swing is asked for 3 s later and waits 2 s, so its
  // tween exists while y has not moved. It then reaches the bottom at 3 + 2 + 6 = 11 s and the top
  // at 17 s.
  untilScaled(3.05, t + 6);
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the swing, waiting out its 2 s";
  EXPECT_NEAR(y(body->gameObject()), 1.5f, 1e-3f);
  untilScaled(3 + 2 + 6 + 0.05, t + 6);
  EXPECT_NEAR(y(body->gameObject()), -1.5f, 0.01f) << "6 s down";
  untilScaled(3 + 2 + 12 + 0.05, t + 6);
  EXPECT_NEAR(y(body->gameObject()), 1.5f, 0.01f) << "and 6 s back";
  static constexpr Phase kDeath[] = {{"death", 0, "Weapon1Eff MainBossOBJ Weapon3 Weapon4", -1}};
  walk(*body, kDeath, [&] { return on(); });
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve009"), kAchievementPending);
  // The spin tweens belong to the weapon objects, not to the body, so they are counted there.
  EXPECT_EQ(Tween::count(*s->Weapon3), 1) << "the spins go on";
}

// A death between two of the transformation's tests: the boss is removed 2.05 s later,
// before the next test. It falls silent and reports in its death's frame, and the dead
// boss never transforms.
TEST_F(Boss75Test, ADeathBetweenTwoTestsStillSilencesAndReports) {
  service(true);
  untilScaled(1, started);
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "") << "the first form silenced";
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve009");
  // Past the first half-life test near 3 s: the life is far below 50 by then, and still no effect
  // is made.
  untilScaled(3.2, started);
  EXPECT_EQ(on(), "") << "no transformation on a dead boss";
  EXPECT_EQ(copies("NextGunFx"), 0);
  EXPECT_EQ(games->reports, 1);
}

TEST_F(Boss75Test, InTheEndlessModeNothingIsReported) {
  gm->InfinityMode = true;
  service(true);
  // The boss transforms first and dies about 0.1 s later, before the spinners' 2 s are out, so
  // on() names neither of them.
  lifeTo(*body, 40);
  untilScaled(3.1, started);
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "Weapon1Eff MainBossOBJ");
  EXPECT_EQ(games->reports, 0);
  // Not even a pending mark may be stored, so the test asks whether the keys exist, not for their
  // value.
  for (const char* k : {"achieve009", "achieve107", "achieve207"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

}  // namespace
}  // namespace zv::test
