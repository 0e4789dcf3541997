// The three bosses of stage 9: 9-1's two phases and its long path of side steps, dives and
// climbs walked through one whole pass (and on past its death); 9-3's descent; 9-5's shield
// gate (its first look at 3 s, then every tenth of a second and a frame), its phases only
// once the gate is open, its death and the stage's achievement.
#include <glm/gtc/quaternion.hpp>

#include "BossSteps.h"
#include "ScriptFixture.h"
#include "bosses/BossPattern_91.h"
#include "bosses/BossPattern_93.h"
#include "bosses/BossPattern_95.h"
#include "engine/physics2d/Collider2D.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 9-1

class Boss91Test : public ScriptTest {
 protected:
  Boss91Test() {
    mover = &world.createObject("BossMainMoveObj");
    mover->transform().setPosition({0, 5, 0});
    body->transform().setParent(&mover->transform(), false);
    s = &body->gameObject().addComponent<BossPattern_91>();
    s->BossMainMoveObj = mover;
    s->Weapon2ndR = &part("Weapon2ndR", true, true);
    s->Weapon2ndL = &part("Weapon2ndL", true, true);
    s->Weapon3 = &part("Weapon3", false, true);
    s->Weapon3_Missile = &part("Weapon3_Missile", false, true);
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const {
    return activeOf({{"Weapon2ndR", &s->Weapon2ndR},
                     {"Weapon2ndL", &s->Weapon2ndL},
                     {"Weapon3", &s->Weapon3},
                     {"Weapon3_Missile", &s->Weapon3_Missile}});
  }
  float moverX() const { return mover->transform().localPosition().x; }
  float bodyY() const { return y(body->gameObject()); }
  Object* mover = nullptr;
  BossPattern_91* s = nullptr;
};

TEST_F(Boss91Test, AThirdGunAtNinetyMissilesAtFortyAndAtDeathAllFourOff) {
  EXPECT_FLOAT_EQ(s->TargetHP, 90);
  EXPECT_FLOAT_EQ(s->TargetHP2, 40);
  static constexpr Phase kRows[] = {
      {"above 90 %", 90.5f, "Weapon2ndR Weapon2ndL", 0},
      {"at 90 %", 90, "Weapon2ndR Weapon2ndL Weapon3", 1},
      {"above 40 %", 40.5f, "Weapon2ndR Weapon2ndL Weapon3", 1},
      {"at 40 %", 40, "Weapon2ndR Weapon2ndL Weapon3 Weapon3_Missile", 2},
      {"death", 0, "", -1},
  };
  walk(*body, kRows, [&] { return on(); });
}

// One pass, from the frame that saw 90 %: where the mover (its local x) and the boss (its
// world y, from 5) are once each move has had time to end.
TEST_F(Boss91Test, ItsPathWaitsFourSecondsThenStepsDivesAndClimbsAndComesRoundAgain) {
  lifeTo(*body, 90);
  frame();
  const double at = Time::timeExact();
  struct Row {
    const char* when;
    double second;
    float x, y;
  };
  static constexpr Row kRows[] = {
      {"the first wait", 3.9, 0, 5},
      {"1: side step left", 7.2, -3, 5},      {"2: dive", 10.2, -3, -1},     {"3: climb", 13.2, -3, 5},
      {"4: dive", 17.2, -3, -1},              {"5: climb", 20.2, -3, 5},     {"6: side step back", 25.2, 0, 5},
      {"7: dive", 28.2, 0, -1},               {"8: climb", 31.2, 0, 5},      {"9: dive", 35.2, 0, -1},
      {"10: climb", 38.2, 0, 5},              {"11: side step right", 43.2, 3, 5}, {"12: dive", 46.2, 3, -1},
      {"13: climb", 49.2, 3, 5},              {"14: dive", 53.2, 3, -1},     {"15: climb", 56.2, 3, 5},
      {"16: side step back", 61.2, 0, 5},     {"17: dive", 64.2, 0, -1},     {"18: climb", 67.2, 0, 5},
      {"19: dive", 71.2, 0, -1},              {"20: climb", 74.2, 0, 5},
      {"a frame and the wait again", 75.9, 0, 5},
      {"1 again", 76 + 3.3, -3, 5},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.when);
    untilScaled(r.second, at);
    EXPECT_NEAR(moverX(), r.x, 1e-3f);
    EXPECT_NEAR(bodyY(), r.y, 1e-3f);
  }
}

TEST_F(Boss91Test, ADiveOvershootsOnItsWayDownAsItsEaseBacksOut) {
  lifeTo(*body, 90);
  frame();
  const double at = Time::timeExact();
  untilScaled(8, at);
  float lowest = bodyY(), highest = bodyY();
  while (Time::timeExact() - at < 10.5) {
    frame();
    lowest = std::min(lowest, bodyY());
    highest = std::max(highest, bodyY());
  }
  EXPECT_LT(lowest, -1.05f) << "past -6 before it settles";
  EXPECT_GT(highest, 5.05f) << "a wind-up the other way first";
}

// One hit from full life to 0: both phases and the death in one frame, the weapons off at
// once, and still the path begins 4 s later and flies on. (Its removal is held off, as for
// a later boss of a stage, so the path shows.)
TEST_F(Boss91Test, AOneHitKillRunsBothPhasesAndTheDeathAndThePathStillStarts) {
  gm->BossKilled = true;
  damage(*body, 1000);
  frame();
  const double at = Time::timeExact();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("NextGunFx"), 2);
  untilScaled(3.9, at);
  EXPECT_NEAR(moverX(), 0, 1e-3f);
  untilScaled(5.5, at);
  EXPECT_LT(moverX(), -0.5f) << "the side step is under way";
}

TEST_F(Boss91Test, TheMoverGoesWithTheBoss) {
  Ref<Object> m = mover;
  destroy(body->gameObject());
  frames(2);
  EXPECT_FALSE(m);
}

// ---------------------------------------------------------------- 9-3

class Boss93Test : public ScriptTest {
 protected:
  Boss93Test() {
    body->transform().setPosition({0, 5, 0});
    s = &body->gameObject().addComponent<BossPattern_93>();
    s->WeaponMain = &part("WeaponMain", true, true);
    s->Weapon1ndL = &part("Weapon1ndL", true, true);
    s->Weapon1ndR = &part("Weapon1ndR", true, true);
    s->Weapon2nd = &part("Weapon2nd", false, true);
    s->WeaponLaserL = &part("WeaponLaserL", true);
    s->WeaponLaserR = &part("WeaponLaserR", true);
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const {
    return activeOf({{"WeaponMain", &s->WeaponMain},
                     {"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon2nd", &s->Weapon2nd},
                     {"WeaponLaserL", &s->WeaponLaserL},
                     {"WeaponLaserR", &s->WeaponLaserR}});
  }
  BossPattern_93* s = nullptr;
};

TEST_F(Boss93Test, AtSixtyItComesDownToTwoAndOpensItsSecondWeaponAndItsDeathLeavesTheMainOne) {
  EXPECT_FLOAT_EQ(s->TargetHP, 60);
  static constexpr Phase kRows[] = {
      {"above 60 %", 60.5f, "WeaponMain Weapon1ndL Weapon1ndR WeaponLaserL WeaponLaserR", 0},
      {"at 60 %", 60, "WeaponMain Weapon1ndL Weapon1ndR Weapon2nd WeaponLaserL WeaponLaserR", 1},
  };
  walk(*body, kRows, [&] { return on(); });
  const double at = Time::timeExact() - 1.0 / 60;
  float lowest = y(body->gameObject());
  while (Time::timeExact() - at < 3.9) {
    frame();
    lowest = std::min(lowest, y(body->gameObject()));
  }
  EXPECT_GT(y(body->gameObject()), 1.9f) << "not there before 4 s";
  EXPECT_LT(lowest, 2) << "it backs out past y 2";
  untilScaled(4.05, at);
  EXPECT_NEAR(y(body->gameObject()), 2, 1e-3f);
  static constexpr Phase kDeath[] = {{"death", 0, "WeaponMain", -1}};
  walk(*body, kDeath, [&] { return on(); });
}

TEST_F(Boss93Test, AMainWeaponSwitchedOffBeforeTheDeathStaysOff) {
  s->WeaponMain->setActive(false);
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("NextGunFx"), 1);
}

// ---------------------------------------------------------------- 9-5

class Boss95Test : public ScriptTest {
 protected:
  Boss95Test() {
    service(false);
    all = &world.createObject("obj_BossAll");
    body->transform().setParent(&all->transform(), false);
    Object& core = body->gameObject();
    col = &core.addComponent<PolygonCollider2D>(PolygonCollider2D::Def{
        .points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, .isTrigger = true});
    col->setEnabled(false);
    body->Shield = true;
    s = &core.addComponent<BossPattern_95>();
    s->obj_BossAll = all;
    s->coll_MainBossCol = col;
    s->obj_Wings = &part("Wings", false);
    s->Weapon1 = &part("Weapon1", true, true);
    s->Weapon2 = &part("Weapon2", true, true);
    s->Weapon3 = &part("Weapon3", false, true);
    s->Weapon4 = &part("Weapon4", false, true);
    s->Weapon5 = &part("Weapon5", false, true);
    s->Weapon6 = &part("Weapon6", false, true);
    s->obj_OutShield1 = &part("OutShield1", true);
    s->obj_OutShield2 = &part("OutShield2", true);
    s->obj_OutShield3 = &part("OutShield3", true);
    s->obj_OutShield4 = &part("OutShield4", true);
    s->NexGunEff = nextGun;
    frame();
    start = Time::timeExact() - 1.0 / 60;
  }
  std::string on() const {
    return activeOf({{"Wings", &s->obj_Wings},
                     {"Weapon1", &s->Weapon1},
                     {"Weapon2", &s->Weapon2},
                     {"Weapon3", &s->Weapon3},
                     {"Weapon4", &s->Weapon4},
                     {"Weapon5", &s->Weapon5},
                     {"Weapon6", &s->Weapon6}});
  }
  bool open() const { return col->enabledSelf() && !body->Shield; }
  void shotAway(const Ref<Object>& shield) {
    destroy(*shield);
    frame();
  }
  // The gate open as early as it can be: a shield part gone before the first look.
  void openGate() {
    shotAway(s->obj_OutShield3);
    untilScaled(3.05, start);
    ASSERT_TRUE(open());
  }
  Object* all = nullptr;
  PolygonCollider2D* col = nullptr;
  BossPattern_95* s = nullptr;
  double start = 0;
};

TEST_F(Boss95Test, ItSpinsOneTurnInFiveSecondsAndNeverStops) {
  EXPECT_EQ(s->GM.get(), gm);
  EXPECT_EQ(s->PM.get(), pm);
  EXPECT_FLOAT_EQ(s->TargetHP, 90);
  EXPECT_FLOAT_EQ(s->TargetHP2, 50);
  auto turn = [&] { return localTurn(body->gameObject()); };
  untilScaled(1.25, start);
  EXPECT_NEAR(turn(), 90, 1.5f) << "counter-clockwise";
  untilScaled(2.5, start);
  EXPECT_NEAR(std::abs(turn()), 180, 1.5f);
  openGate();
  gm->BossKilled = true;  // its removal held off, as for a later boss of a stage, so the turn shows
  damage(*body, 1000);
  frame();
  untilScaled(6.25, start);
  EXPECT_NEAR(turn(), 90, 1.5f) << "on through the death";
}

// A shield part shot away within the first 3 s: the core opens at the gate's first look,
// at 3 s, with the other three parts still there.
TEST_F(Boss95Test, APartGoneEarlyOpensTheCoreAtThreeSeconds) {
  untilScaled(1, start);
  shotAway(s->obj_OutShield2);
  untilScaled(2.95, start);
  EXPECT_FALSE(open()) << "the first look is at 3 s";
  untilScaled(3.02, start);
  EXPECT_TRUE(open());
  EXPECT_TRUE(s->obj_OutShield1 && s->obj_OutShield3 && s->obj_OutShield4) << "three intact parts do not hold it";
}

// Later, one every 0.1 s and a frame: the next look finds it.
TEST_F(Boss95Test, APartShotAwayLaterOpensTheCoreAtTheNextLook) {
  untilScaled(5, start);
  EXPECT_FALSE(open());
  shotAway(s->obj_OutShield4);
  const double gone = Time::timeExact();
  int frames = 0;
  while (!open() && frames < 60) {
    frame();
    ++frames;
  }
  EXPECT_TRUE(open());
  EXPECT_LE(Time::timeExact() - gone, 0.1 + 2.5 / 60) << "a tenth of a second and a frame at most";
}

TEST_F(Boss95Test, BeforeTheGateOpensNoPhaseRunsWhateverTheCoresLife) {
  body->Shield = false;  // as if something had lifted it: the watchers still wait for the gate
  lifeTo(*body, 10);
  untilScaled(5, start);
  EXPECT_EQ(on(), "Weapon1 Weapon2");
  EXPECT_EQ(copies("NextGunFx"), 0);
  shotAway(s->obj_OutShield1);
  untilScaled(5.2, start);
  EXPECT_EQ(on(), "Wings Weapon3 Weapon4 Weapon5 Weapon6") << "both phases at once when it opens";
  EXPECT_EQ(copies("NextGunFx"), 2);
}

TEST_F(Boss95Test, ItsPhasesReplaceTheFirstGunsAddASixthAndItsDeathReportsOnce) {
  openGate();
  static constexpr Phase kRows[] = {
      {"above 90 %", 90.5f, "Weapon1 Weapon2", 0},
      {"at 90 %", 90, "Wings Weapon3 Weapon4 Weapon5", 1},
      {"above 50 %", 50.5f, "Wings Weapon3 Weapon4 Weapon5", 1},
      {"at 50 %", 50, "Wings Weapon3 Weapon4 Weapon5 Weapon6", 2},
      {"death", 0, "Wings", -1},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve011"), kAchievementPending);
}

// The next watcher starts before each phase's own weapon change, so a one-hit kill leaves
// the new weapons on after the shot-off.
TEST_F(Boss95Test, AOneHitKillLeavesThePhasesWeaponsOnAndReportsOnce) {
  service(true);
  openGate();
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "Wings Weapon3 Weapon4 Weapon5 Weapon6");
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve011");
}

TEST_F(Boss95Test, InTheEndlessModeNoKeyIsWritten) {
  gm->InfinityMode = true;
  service(true);
  openGate();
  damage(*body, 1000);
  frames(10);
  EXPECT_EQ(games->reports, 0);
  for (const char* k : {"achieve011", "achieve109", "achieve209"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

TEST_F(Boss95Test, TheWholeAssemblyGoesWithTheCore) {
  Ref<Object> a = all;
  destroy(body->gameObject());
  frames(2);
  EXPECT_FALSE(a);
}

}  // namespace
}  // namespace zv::test
