// The three bosses of stage 8: 8-1's and 8-3's half-life phases and deaths row by row, and
// the cube of 8-5 through its spins, its two reshapings (the player's gun paused, every
// chained tween of the play paused, the inner cube and the moving part on their way, the
// lasers and the last weapons on time), its death and the stage's achievement.
#include <glm/gtc/quaternion.hpp>

#include "BossSteps.h"
#include "ScriptFixture.h"
#include "bosses/BossPattern_81.h"
#include "bosses/BossPattern_83.h"
#include "bosses/BossPattern_85.h"
#include "engine/tween/Chain.h"
#include "player/PlayerMove.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 8-1

class Boss81Test : public ScriptTest {
 protected:
  Boss81Test() {
    s = &body->gameObject().addComponent<BossPattern_81>();
    s->Weapon1ndL = &part("Weapon1ndL", true, true);
    s->Weapon1ndR = &part("Weapon1ndR", true, true);
    s->Weapon2ndR = &part("Weapon2ndR", true, true);
    s->Weapon2ndL = &part("Weapon2ndL", true, true);
    s->Weapon3 = &part("Weapon3", false, true);
    s->NexGunEff = nextGun;
    // Off the origin, so that an effect made at the boss can be told from one left at 0, 0.
    body->transform().setPosition({1, 4, 0});
    frame();
  }
  std::string on() const {
    return activeOf({{"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon2ndR", &s->Weapon2ndR},
                     {"Weapon2ndL", &s->Weapon2ndL},
                     {"Weapon3", &s->Weapon3}});
  }
  BossPattern_81* s = nullptr;
};

TEST_F(Boss81Test, AtHalfLifeAFifthGunThatOutlivesTheOtherFour) {
  // Enemyhp holds the full life of 100, and TargetHP is half of it.
  EXPECT_FLOAT_EQ(s->Enemyhp, 100);
  EXPECT_FLOAT_EQ(s->TargetHP, 50);
  // The columns are a label, the life, the weapons then on and the number of effect copies. No
  // count can be -1, so the death row leaves it open.
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1ndL Weapon1ndR Weapon2ndR Weapon2ndL", 0},
      {"above half", 50.5f, "Weapon1ndL Weapon1ndR Weapon2ndR Weapon2ndL", 0},
      {"at half", 50, "Weapon1ndL Weapon1ndR Weapon2ndR Weapon2ndL Weapon3", 1},
      {"near death", 0.5f, "Weapon1ndL Weapon1ndR Weapon2ndR Weapon2ndL Weapon3", 1},
      {"death", 0, "Weapon3", -1},
  };
  walk(*body, kRows, [&] { return on(); });
}

TEST_F(Boss81Test, ItsNextGunEffectComesAtTheBossThreeNearerWithItsTurn) {
  // The turn is given before the life drops, because the effect is made in the very frame that
  // sees 50 % and has to carry the boss's 30 degrees at that moment.
  body->transform().setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
  lifeTo(*body, 50);
  frame();
  const Object* fx = copyOf("NextGunFx");
  ASSERT_NE(fx, nullptr);
  EXPECT_FLOAT_EQ(fx->transform().position().x, 1);
  EXPECT_FLOAT_EQ(fx->transform().position().y, 4);
  EXPECT_FLOAT_EQ(fx->transform().position().z, -3);
  EXPECT_NEAR(wrapped(zTurn(fx->transform().rotation())), 30, 1e-3f);
}

TEST_F(Boss81Test, AOneHitKillRunsThePhaseAndTheDeathInOneFrame) {
  damage(*body, 1000);
  frame();
  // Both the half-life phase and the death act in this frame: the phase brings Weapon3 on, the
  // death takes the other four off, and Weapon3 stays.
  EXPECT_EQ(on(), "Weapon3");
  EXPECT_EQ(copies("NextGunFx"), 1);
}

// ---------------------------------------------------------------- 8-3

class Boss83Test : public ScriptTest {
 protected:
  Boss83Test() {
    s = &body->gameObject().addComponent<BossPattern_83>();
    s->WeaponMain = &part("WeaponMain", true, true);
    s->Weapon1ndL = &part("Weapon1ndL", true, true);
    s->Weapon1ndR = &part("Weapon1ndR", true, true);
    s->Weapon2nd = &part("Weapon2nd", false, true);
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const {
    return activeOf({{"WeaponMain", &s->WeaponMain},
                     {"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon2nd", &s->Weapon2nd}});
  }
  // Needs a part built with a turret (the third argument of part()), since the component is used
  // without a check for null.
  bool fires(const Ref<Object>& w) const { return w->getComponent<EnemyTurret>()->canShot; }
  BossPattern_83* s = nullptr;
};

TEST_F(Boss83Test, ASecondWeaponAtHalfAndAtDeathTheTurretsStayOnShowSilent) {
  EXPECT_FLOAT_EQ(s->TargetHP, 50);
  static constexpr Phase kRows[] = {
      {"above half", 50.5f, "WeaponMain Weapon1ndL Weapon1ndR", 0},
      {"at half", 50, "WeaponMain Weapon1ndL Weapon1ndR Weapon2nd", 1},
  };
  walk(*body, kRows, [&] { return on(); });
  // The turrets are seen firing first, so the same check after the death shows a change and not a
  // state they had from the start.
  for (const Ref<Object>* w : {&s->WeaponMain, &s->Weapon1ndL, &s->Weapon1ndR}) EXPECT_TRUE(fires(*w));
  // Weapon2nd alone is switched off as an object; the other three stay active and lose canShot,
  // which on() cannot show. That is why fires() is asked as well.
  static constexpr Phase kDeath[] = {{"death", 0, "WeaponMain Weapon1ndL Weapon1ndR", -1}};
  walk(*body, kDeath, [&] { return on(); });
  for (const Ref<Object>* w : {&s->WeaponMain, &s->Weapon1ndL, &s->Weapon1ndR}) EXPECT_FALSE(fires(*w));
}

TEST_F(Boss83Test, AOneHitKillSwitchesTheSecondWeaponOnAndOffInOneFrame) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "WeaponMain Weapon1ndL Weapon1ndR");
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_FALSE(fires(s->WeaponMain));
}

// ---------------------------------------------------------------- 8-5

class Boss85Test : public ScriptTest {
 protected:
  Boss85Test() {
    service(false);
    fire = &world.createObject("FireEffect");
    pm->FireEffect = fire;
    gm->GunFire = true;
    Object& boss = body->gameObject();
    s = &boss.addComponent<BossPattern_85>();
    s->SubCubeObj = &part("SubCube", true);
    // The moving part sits apart from the body here, so its removal with the boss shows.
    cube = &world.createObject("CubeMove");
    cube->transform().setLocalPosition({0, 1.2f, 0});
    s->CubeMoveObj = cube;
    s->Weapon1ndL = &part("Weapon1ndL", true, true);
    s->Weapon1ndR = &part("Weapon1ndR", true, true);
    s->Weapon2 = &part("Weapon2", false, true);
    s->LaserL = &part("LaserL", false);
    s->LaserR = &part("LaserR", false);
    s->Weapon3 = &part("Weapon3", false, true);
    s->Weapon4 = &part("Weapon4", false);
    s->Weapon4Turret1 = &part("Weapon4Turret1", true, true, s->Weapon4.get());
    s->Weapon4Turret2 = &part("Weapon4Turret2", true, true, s->Weapon4.get());
    s->NexGunEff = nextGun;
    // An object the boss is given no reference to, moving on a chained tween of its own: if its x
    // stands still, the pause reached beyond the boss.
    other = &world.createObject("Elsewhere");
    tw::moveX(other->transform(), 100, 100);
    frame();
  }
  // A part is listed by its own active flag, whatever its parent's: the two turrets appear here
  // while Weapon4, their holder, is still off.
  std::string on() const {
    return activeOf({{"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon2", &s->Weapon2},
                     {"LaserL", &s->LaserL},
                     {"LaserR", &s->LaserR},
                     {"Weapon3", &s->Weapon3},
                     {"Weapon4", &s->Weapon4},
                     {"Weapon4Turret1", &s->Weapon4Turret1},
                     {"Weapon4Turret2", &s->Weapon4Turret2}});
  }
  // The flag and the effect object are switched separately. With only one of them on, both
  // gunOnShow() and gunHidden() are false, so a half-finished switch fails either check.
  bool gunOnShow() const { return gm->GunFire && fire->activeSelf(); }
  bool gunHidden() const { return !gm->GunFire && !fire->activeSelf(); }
  float bodyTurn() const { return localTurn(body->gameObject()); }
  float innerTurn() const { return localTurn(*s->SubCubeObj); }
  float innerZ() const { return s->SubCubeObj->transform().localPosition().z; }
  float cubeY() const { return cube->transform().localPosition().y; }
  // Brings the life to `hp` and returns the scaled time of the frame that saw it.
  double hitTo(float hp) {
    // The life is set before the frame runs, so the phase has already acted when the time is read;
    // the tests count their seconds from that frame.
    lifeTo(*body, hp);
    frame();
    return Time::timeExact();
  }
  Object* fire = nullptr;
  Object* cube = nullptr;
  Object* other = nullptr;
  BossPattern_85* s = nullptr;
};

TEST_F(Boss85Test, ItFindsThePlayAndSpinsOneWayWhileTheInnerCubeSpinsTheOther) {
  EXPECT_EQ(s->GM.get(), gm);
  EXPECT_EQ(s->PM.get(), pm);
  EXPECT_FLOAT_EQ(s->TargetHP, 80);
  EXPECT_FLOAT_EQ(s->TargetHP2, 60);
  EXPECT_FLOAT_EQ(s->TargetHP3, 40);
  EXPECT_EQ(on(), "Weapon1ndL Weapon1ndR Weapon4Turret1 Weapon4Turret2") << "the template's own";
  // One frame back, because the spins began in the fixture's own first frame.
  const double start = Time::timeExact() - 1.0 / 60;
  struct Row {
    double second;
    float body, inner;
  };
  // One turn every 2 s, linear: a quarter a half second, counter-clockwise for the body.
  for (const Row& r : {Row{0.5, 90, -90}, Row{1, 180, -180}, Row{1.5, -90, 90}, Row{2.5, 90, -90}}) {
    SCOPED_TRACE(r.second);
    untilScaled(r.second, start);
    // Angles are compared as a wrapped difference: 1.5 s is 270 degrees, written -90, and 2.5 s is
    // 450, written 90. One frame turns the body by 360 / 2 / 60 = 3 degrees, which the 3.5 covers.
    EXPECT_NEAR(std::abs(wrapped(bodyTurn() - r.body)), 0, 3.5f);
    EXPECT_NEAR(std::abs(wrapped(innerTurn() - r.inner)), 0, 3.5f);
  }
  EXPECT_TRUE(gunOnShow()) << "the gun hold is never started";
}

TEST_F(Boss85Test, AtEightyAGunJoinsAndTheSecondWatcherLogsEveryFrameAtDebugLevel) {
  // The capture has to exist before the hit, since the second watcher writes its first line in the
  // frame that sees 80 %.
  LogCapture log;
  hitTo(80);
  EXPECT_EQ(on(), "Weapon1ndL Weapon1ndR Weapon2 Weapon4Turret1 Weapon4Turret2");
  EXPECT_EQ(copies("NextGunFx"), 1);
  frames(9);
  int lines = 0;
  for (const LogLine& l : log.lines())
    if (l.text == BossPattern_85::kWatchLine) {
      ++lines;
      EXPECT_EQ(l.level, LogLevel::Debug);
    }
  EXPECT_EQ(lines, 10) << "the frame it started and nine more";
  EXPECT_TRUE(gunOnShow());
}

// The first reshaping, second by second from the frame that saw 60 %.
TEST_F(Boss85Test, AtSixtyItStopsReshapesAndBringsOnTheLasersAfterTwoAndAHalfSeconds) {
  hitTo(80);
  frames(30);
  // Read before the hit, like the body's angle below, so both are the values from just before the
  // reshaping.
  const float otherX = other->transform().position().x;
  const float stoppedAt = bodyTurn();
  const double at = hitTo(60);
  EXPECT_TRUE(gunHidden());
  // The copies add up over the test: one from the 80 % phase and one from this.
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_EQ(on(), "Weapon4Turret1 Weapon4Turret2") << "the first guns and the 80 % gun off";
  struct Row {
    const char* when;
    double second;
    bool gun;
    const char* on;
    float innerZ, cubeY;  // -1: not pinned here
  };
  // Most rows sit just after a step: 0.02 s is a little more than one frame of 1/60 s. The moving
  // part is still at 1.2 at 2.0 s and has to reach 0 by 4.5 s, while the inner cube is down at
  // -0.5 by 3 s.
  static constexpr Row kRows[] = {
      {"still, the inner cube sinking", 0.9, false, "Weapon4Turret1 Weapon4Turret2", -1, 1.2f},
      {"the new spin under way", 1.6, false, "Weapon4Turret1 Weapon4Turret2", -1, 1.2f},
      {"the part starts in", 2.0, false, "Weapon4Turret1 Weapon4Turret2", -1, 1.2f},
      {"the lasers and the gun back", 2.5 + 0.02, true, "LaserL LaserR Weapon4Turret1 Weapon4Turret2", -1, -1},
      {"the inner cube down", 3.02, true, "LaserL LaserR Weapon4Turret1 Weapon4Turret2", -0.5f, -1},
      {"the part in", 4.52, true, "LaserL LaserR Weapon4Turret1 Weapon4Turret2", -0.5f, 0},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.when);
    untilScaled(r.second, at);
    EXPECT_EQ(gm->GunFire, r.gun);
    EXPECT_EQ(fire->activeSelf(), r.gun);
    EXPECT_EQ(on(), r.on);
    // From where it stopped, a turn in 2.5 s after 1 s; the inner cube the other way.
    const double t = Time::timeExact() - at;
    // Worked out from the time really reached, not from the row's second, as the two can differ by
    // part of a frame. At 1.6 s the turn is 360 * 0.6 / 2.5 = 86.4 degrees; at 4.52 s it is about
    // 507, which the wrapped difference reads as 147.
    const float turned = t < 1 ? 0 : static_cast<float>(360 * (t - 1) / 2.5);
    EXPECT_NEAR(std::abs(wrapped(bodyTurn() - stoppedAt - turned)), 0, 3.f);
    // The inner cube had mirrored the body up to the stop, so it stands at -stoppedAt and turns
    // back by the same amount; the sum comes to zero.
    EXPECT_NEAR(std::abs(wrapped(innerTurn() + stoppedAt + turned)), 0, 3.f) << "the other way";
    if (r.innerZ != -1) {
      EXPECT_NEAR(innerZ(), r.innerZ, 1e-3f);
    }
    if (r.cubeY != -1) {
      EXPECT_NEAR(cubeY(), r.cubeY, 1e-3f);
    }
  }
  EXPECT_FLOAT_EQ(other->transform().position().x, otherX) << "every chained tween of the play is paused";
}

TEST_F(Boss85Test, AtFortyTheLasersAndBodyGunStopAndTheLastWeaponsComeAfterThreeAndAHalfSeconds) {
  // Straight from full life to 60: the 80 % phase runs in the same frame, which is why the count
  // below is 3 and not 2.
  hitTo(60);
  // 5 s of frames, longer than the 4.5 s the first reshaping takes, so the lasers are on, the part
  // is in and the gun is back before the next hit.
  frames(60 * 5);
  ASSERT_TRUE(gunOnShow());
  const float stoppedAt = bodyTurn();
  const double at = hitTo(40);
  EXPECT_TRUE(gunHidden());
  EXPECT_EQ(copies("NextGunFx"), 3);
  EXPECT_FALSE(body->getComponent<Spaceship>()->canShot) << "its own gun stops";
  struct Row {
    const char* when;
    double second;
    bool gun;
    const char* on;
    float innerZ, cubeY;  // -1: not pinned here
  };
  // The first row starts from what the first reshaping left, -0.5 and 0. The inner cube is then at
  // -1.314 by 1.5 s, and the moving part goes from 0 at 1.5 s out to 2 by 4.5 s.
  static constexpr Row kRows[] = {
      {"lasers off", 0.02, false, "Weapon4Turret1 Weapon4Turret2", -0.5f, 0},
      {"still", 1.45, false, "Weapon4Turret1 Weapon4Turret2", -1, 0},
      {"the inner cube out, the part starts", 1.52, false, "Weapon4Turret1 Weapon4Turret2", -1.314f, 0},
      {"the new spin under way", 2.0, false, "Weapon4Turret1 Weapon4Turret2", -1.314f, -1},
      {"the last weapons and the gun back", 3.52, true, "Weapon3 Weapon4 Weapon4Turret1 Weapon4Turret2", -1, -1},
      {"the part out", 4.55, true, "Weapon3 Weapon4 Weapon4Turret1 Weapon4Turret2", -1, 2},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.when);
    untilScaled(r.second, at);
    EXPECT_EQ(gm->GunFire, r.gun);
    EXPECT_EQ(fire->activeSelf(), r.gun);
    EXPECT_EQ(on(), r.on);
    // From where it stopped, a turn in 2 s after 0.5 s and a delay of 1 s.
    const double t = Time::timeExact() - at;
    // 0.5 s of standing and 1 s of delay put the start at 1.5 s: at 2.0 s the turn is 360 * 0.5 /
    // 2 = 90 degrees, and at 3.52 s just over a full one, 363.6.
    const float turned = t < 1.5 ? 0 : static_cast<float>(360 * (t - 1.5) / 2);
    EXPECT_NEAR(std::abs(wrapped(bodyTurn() - stoppedAt - turned)), 0, 4.f);
    // The marker is compared exactly, so -1.314 is still checked; a row that had to pin a depth of
    // exactly -1 would need another marker.
    if (r.innerZ != -1) {
      EXPECT_NEAR(innerZ(), r.innerZ, 2e-3f);
    }
    if (r.cubeY != -1) {
      EXPECT_NEAR(cubeY(), r.cubeY, 1e-3f);
    }
  }
}

TEST_F(Boss85Test, ItsDeathSilencesTheLastWeaponsReportsOnceAndTakesTheMovingPartAlong) {
  hitTo(60);
  // 3 s and then 4 s of frames outlast the 2.5 s before the lasers and the 3.5 s before the last
  // weapons, so each phase is complete before the next hit.
  frames(60 * 3);
  hitTo(40);
  frames(60 * 4);
  ASSERT_EQ(on(), "Weapon3 Weapon4 Weapon4Turret1 Weapon4Turret2");
  // The Ref turns false once its object is gone, which the raw pointer in cube could not show.
  Ref<Object> part = cube;
  hitTo(0);
  EXPECT_EQ(on(), "Weapon4") << "its holder stays, its turrets go";
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve010"), kAchievementPending);
  EXPECT_TRUE(part);
  // The death's own removal, as the boss's Enemy does it.
  destroy(body->gameObject());
  // The removal is checked two frames after destroy(), not straight after the call.
  frames(2);
  EXPECT_FALSE(part) << "the moving part goes with the boss";
}

// One hit from above 80 % to below 40 %: the 80 % and 60 % phases in that frame (the
// shot-off sees the life at 0 before the 80 % gun comes on), the 40 % one as the lasers come.
TEST_F(Boss85Test, OneHitPastEveryThresholdRunsThePhasesInOrderTheLastTwoAndAHalfSecondsLater) {
  service(true);
  const double at = hitTo(39);
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_TRUE(gunHidden());
  // The life is already below 40 %, yet the third effect has to wait for the lasers: 2.45 s and
  // 2.52 s lie on either side of that moment.
  untilScaled(2.45, at);
  EXPECT_EQ(copies("NextGunFx"), 2);
  untilScaled(2.52, at);
  EXPECT_EQ(copies("NextGunFx"), 3) << "the 40 % phase acts in the frame the lasers come on";
  EXPECT_EQ(on(), "Weapon4Turret1 Weapon4Turret2") << "and the lasers go off at once";
  // The gun's return at 2.5 s and the new pause of the 40 % phase fall in the same frame, and the
  // pause has the last word.
  EXPECT_TRUE(gunHidden());
  EXPECT_EQ(games->reports, 0);
}

TEST_F(Boss85Test, AOneHitKillRunsTheFirstTwoPhasesAndReportsOnce) {
  service(true);
  hitTo(0);
  // The two turrets under Weapon4 are off as well, which is the death's work: the 60 % phase alone
  // leaves them listed.
  EXPECT_EQ(on(), "") << "the 60 % phase, in the same frame, takes the 80 % gun off again";
  // Two copies and not three: the 40 % phase has not acted in this frame, though the life is at 0.
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_TRUE(gunHidden()) << "the reshaping began on the dying boss";
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve010");
}

TEST_F(Boss85Test, InTheEndlessModeNoKeyIsWritten) {
  gm->InfinityMode = true;
  // The service is on, so a missing report comes from the endless mode and not from a service that
  // is switched off.
  service(true);
  hitTo(0);
  frames(10);
  EXPECT_EQ(games->reports, 0);
  for (const char* k : {"achieve010", "achieve108", "achieve208"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

}  // namespace
}  // namespace zv::test
