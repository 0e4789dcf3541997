// The three bosses of stage 3: each script's phases row by row, the turret retunes of 3-1,
// the sway of 3-3, and the warship of 3-5 through its outer weapons, its main cannon and
// its death sequence, with the stage's achievement.
#include <set>

#include "ScriptFixture.h"
#include "bosses/BossPattern_31.h"
#include "bosses/BossPattern_33.h"
#include "bosses/BossPattern_35.h"
#include "engine/tween/Ease.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 3-1

class Boss31Test : public ScriptTest {
 protected:
  // All four weapons need their turrets before frame(), since the script looks up ET1 to ET4 as it
  // starts. The two bullets are assets with names of their own, so a test can tell by name which
  // one a turret has been given.
  Boss31Test() {
    s = &body->gameObject().addComponent<BossPattern_31>();
    s->Weapon1 = &part("Weapon1", true, true);
    s->Weapon2 = &part("Weapon2", true, true);
    s->Weapon3 = &part("Weapon3", true, true);
    s->Weapon4 = &part("Weapon4", true, true);
    s->Weapon1Bullet = &world.createAsset("FastBullet");
    s->Weapon3Bullet = &world.createAsset("BigBullet");
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const {
    return activeOf(
        {{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}, {"Weapon3", &s->Weapon3}, {"Weapon4", &s->Weapon4}});
  }
  BossPattern_31* s = nullptr;
};

TEST_F(Boss31Test, AtHalfLifeItsTurretsTakeOtherBulletsAndShorterPauses) {
  ASSERT_TRUE(s->ET1 && s->ET2 && s->ET3 && s->ET4) << "the turrets of the four weapons, found at start";
  EXPECT_FLOAT_EQ(s->TargetHP, 50);
  // What each turret holds before the phase (its set-up has scaled it already).
  const float pause[4] = {s->ET1->SemiAutoShotTime, s->ET2->SemiAutoShotTime, s->ET3->SemiAutoShotTime,
                          s->ET4->SemiAutoShotTime};
  // Two tables instead of one, so that the first turret can be seen still holding the common
  // bullet just above the threshold.
  static constexpr Phase kBefore[] = {{"full life", 100, "Weapon1 Weapon2 Weapon3 Weapon4", 0},
                                      {"above half", 50.5f, "Weapon1 Weapon2 Weapon3 Weapon4", 0}};
  walk(*body, kBefore, [&] { return on(); });
  EXPECT_EQ(s->ET1->bullet.get(), bulletTemplate);
  static constexpr Phase kAt[] = {{"at half exactly", 50, "Weapon1 Weapon2 Weapon3 Weapon4", 1}};
  walk(*body, kAt, [&] { return on(); });
  // Turret by turret: the bullet it fires now and how much shorter its pause is.
  struct Row {
    const Ref<EnemyTurret>* turret;
    const char* bullet;
    float less;
  } rows[] = {{&s->ET1, "FastBullet", 1}, {&s->ET2, "FastBullet", 1}, {&s->ET3, "BigBullet", 0.5f},
              {&s->ET4, "EnemyBullet", 0}};
  // The fourth turret has a row although nothing changes for it: a retune that reached it by
  // mistake would fail here.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("turret " + std::to_string(i + 1));
    EXPECT_EQ((*rows[i].turret)->bullet->name(), rows[i].bullet);
    EXPECT_FLOAT_EQ((*rows[i].turret)->SemiAutoShotTime, pause[i] - rows[i].less);
  }
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3);
  // A further fall below half must not take the time off again: the first turret stays at its
  // pause less 1, not less 2.
  lifeTo(*body, 10);
  frame();
  EXPECT_FLOAT_EQ(s->ET1->SemiAutoShotTime, pause[0] - 1) << "once only";
  static constexpr Phase kDeath[] = {{"death", 0, "Weapon4", -1}};
  walk(*body, kDeath, [&] { return on(); });
  EXPECT_FALSE(s->ET4->canShot) << "the fourth weapon stays on show, silent";
}

TEST_F(Boss31Test, AOneHitKillRetunesOnceAndSilencesEverything) {
  // Read before the hit, because the phase changes the field in place. Phase and death share a
  // frame here, and the 0.5 must still come off a single time.
  const float pause = s->ET3->SemiAutoShotTime;
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "Weapon4");
  EXPECT_FALSE(s->ET4->canShot);
  EXPECT_FLOAT_EQ(s->ET3->SemiAutoShotTime, pause - 0.5f);
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_TRUE(gm->BossKilled);
}

// ---------------------------------------------------------------- 3-3

class Boss33Test : public ScriptTest {
 protected:
  // The boss is put at the origin before the first frame, so the x values in the sway test can be
  // read as distances from its start.
  Boss33Test() {
    s = &body->gameObject().addComponent<BossPattern_33>();
    s->Weapon1 = &part("Weapon1", false);
    s->Weapon2 = &part("Weapon2", false);
    s->NexGunEff = nextGun;
    body->transform().setPosition({0, 0, 0});
    frame();
  }
  std::string on() const { return activeOf({{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}}); }
  BossPattern_33* s = nullptr;
};

TEST_F(Boss33Test, AWeaponAtEightyASecondAndTheSwayAtSixty) {
  static constexpr Phase kRows[] = {
      {"full life", 100, "", 0},           {"above 80 %", 80.5f, "", 0}, {"at 80 %", 80, "Weapon1", 1},
      {"above 60 %", 60.5f, "Weapon1", 1}, {"at 60 %", 60, "Weapon1 Weapon2", 2},
  };
  walk(*body, kRows, [&] { return on(); });
  // Both copies are gathered by z, as the order of objects in the world is of no interest. A
  // multiset keeps equal values apart, so two effects at the same z would not pass for one.
  std::multiset<float> z;
  for (const auto& o : world.objects())
    if (o->name() == "NextGunFx(Clone)") z.insert(o->transform().position().z);
  EXPECT_EQ(z, (std::multiset<float>{-3, 0})) << "the first with z lowered by 3, the second at the boss's own";
  const double start = Time::timeExact();
  // The first move has brought the boss to -3 by 6 s. The swing then crosses 6 units to the right,
  // -3 + 6 = 3, which it has reached by 18 s.
  untilScaled(6, start);
  EXPECT_NEAR(x(body->gameObject()), -3, 1e-3f) << "the sway's first move";
  untilScaled(18, start);
  EXPECT_NEAR(x(body->gameObject()), 3, 0.02f);
}

TEST_F(Boss33Test, DeadBeforeItsFirstSwingItStillAsksForTheSwingLater) {
  damage(*body, 40);
  frame();
  frames(60);
  s->EN->hp = 0;  // no death of its own here, so the object stays to be looked at
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(Tween::count(body->gameObject()), 0) << "the moves are stopped";
  // The 60 frames before the death and these 310 make a little over 6 s, just past the moment the
  // routine asks for its swing. A shorter wait would still find no tween.
  frames(60 * 5 + 10);
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the sway routine was not: its endless swing comes";
}

// Life 0 is below both 80 and 60, so each phase leaves its effect, two copies in all, before the
// death switches the weapons off and stops the moves.
TEST_F(Boss33Test, AOneHitKillRunsBothPhasesAndTheDeathInOneFrame) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_EQ(Tween::count(body->gameObject()), 0);
  EXPECT_TRUE(gm->BossKilled);
}

// ---------------------------------------------------------------- 3-5

class Boss35Test : public ScriptTest {
 protected:
  // The script sits on the ship, between the carrier above and the weapons below. The two levels
  // let the tests tell moves apart: the rise and the sway are tweens of the ship, while the drift
  // after the death puts two on the carrier.
  Boss35Test() {
    service(false);
    carrier = &world.createObject("Carrier");
    ship = &world.createObject("Ship");
    ship->transform().setParent(&carrier->transform(), false);
    // The loop goes over the addresses of the slots, so each assignment lands in the fixture's
    // array. Being Refs, the slots can be asked later whether their weapon is still there.
    for (Ref<Object>* slot : {&outer[0], &outer[1], &outer[2], &outer[3], &outer[4]}) {
      Enemy& e = enemy();
      e.transform().setParent(&ship->transform(), false);
      *slot = &e.gameObject();
    }
    cannon = &bossEnemy();
    cannon->transform().setParent(&ship->transform(), false);
    auto& t = cannon->gameObject().addComponent<EnemyTurret>();
    // The cannon is ready to shoot but its turret component is off. The script switches the
    // component on once all five outer weapons are gone; the object itself stays on, so it can be
    // damaged before that.
    t.canShot = true;
    t.bullet = bulletTemplate;
    t.setEnabled(false);
    s = &ship->addComponent<BossPattern_35>();
    s->Weapon1L = outer[0];
    s->Weapon1R = outer[1];
    s->MCanon = outer[2];
    s->MissileL = outer[3];
    s->MissileR = outer[4];
    s->MainCanon1 = &cannon->gameObject();
    s->MainCanon2 = &part("MainCanon2", false, false, ship);
    s->Weapon2L = &part("Weapon2L", false, false, ship);
    s->Weapon2R = &part("Weapon2R", false, false, ship);
    s->DestroyEff = &part("DestroyEff", false, false, ship);
    s->ExplosionEff = &world.createAsset("SmallFx");
    s->BigExplosionEff = &world.createAsset("BigFx");
    s->ParentsOBJ = carrier;
    frame();
  }
  std::string on() const {
    return activeOf({{"MainCanon2", &s->MainCanon2}, {"Weapon2L", &s->Weapon2L}, {"Weapon2R", &s->Weapon2R},
                     {"DestroyEff", &s->DestroyEff}});
  }
  // Asks the component and not the object, which is on from the start. For the same reason the
  // cannon is not listed in on().
  bool cannonOn() const { return cannon->getComponent<EnemyTurret>()->enabled(); }
  // Kills those of the first n weapons that still have an Enemy. The others yield null and are
  // skipped, so shootOuter(5) after shootOuter(4) shoots just the last one. The three frames give
  // the script time to notice the loss before a test looks.
  void shootOuter(int n) {
    for (int i = 0; i < n; ++i)
      if (Enemy* e = BossScript::enemyOf(outer[i]).get()) damage(*e, 1000);
    frames(3);
  }

  Object* carrier = nullptr;
  Object* ship = nullptr;
  Ref<Object> outer[5];
  Enemy* cannon = nullptr;
  BossPattern_35* s = nullptr;
};

TEST_F(Boss35Test, ItsOuterWeaponsGoFirstThenTheMainCannonsLifeDrivesTheFight) {
  EXPECT_EQ(s->MainCanon1EN.get(), cannon) << "the watched life";
  EXPECT_FLOAT_EQ(s->TargetHP, 60);
  EXPECT_EQ(s->GM.get(), gm);
  shootOuter(4);
  EXPECT_FALSE(cannonOn()) << "four of five gone: the cannon waits";
  EXPECT_EQ(on(), "");
  EXPECT_EQ(Tween::count(*ship), 0);
  shootOuter(5);
  EXPECT_TRUE(cannonOn());
  EXPECT_EQ(on(), "Weapon2L Weapon2R");
  EXPECT_EQ(Tween::count(*ship), 1) << "the rise";
  static constexpr Phase kRows[] = {
      {"main cannon above 60 %", 60.5f, "Weapon2L Weapon2R", 0},
      {"at 60 %: the second main weapon and the sway", 60, "MainCanon2 Weapon2L Weapon2R", 1},
  };
  // The life walked down is the cannon's, not the body's as in the other bosses, and the effect
  // counted is the small explosion given to the script.
  walk(*cannon, kRows, [&] { return on(); }, "SmallFx");
  EXPECT_NEAR(glm::distance(copyOf("SmallFx")->transform().position(), ship->transform().position()), 0, 0.01f)
      << "at the ship, a frame of moving ago";
  EXPECT_EQ(Tween::count(*ship), 1) << "the sway's first move replaces the unfinished rise: both move by";
}

TEST_F(Boss35Test, TheRiseTakesEightSeconds) {
  // Taken before the shooting, because the rise may already be under way in the frames
  // shootOuter() runs. Halfway, at 4 s, InOutQuad(0.5) = 0.5 gives 4 * 0.5 = 2 up.
  const float y0 = y(*ship);
  shootOuter(5);
  const double start = Time::timeExact();
  untilScaled(4, start);
  EXPECT_NEAR(y(*ship) - y0, 4 * evaluate(Ease::InOutQuad, 0.5f), 0.03f);
  untilScaled(8.05, start);
  EXPECT_NEAR(y(*ship) - y0, 4, 1e-3f);
}

TEST_F(Boss35Test, DamageBeforeTheOuterWeaponsGoCountsAndAnEarlyThresholdFiresAsTheCannonComesOn) {
  // 100 - 45 = 55 is already below the threshold of 60, yet nothing may come on while an outer
  // weapon is left.
  damage(*cannon, 45);
  frames(2);
  EXPECT_EQ(on(), "");
  shootOuter(5);
  EXPECT_TRUE(cannonOn());
  EXPECT_EQ(on(), "MainCanon2 Weapon2L Weapon2R") << "the 60 % phase in the frame the cannon came on";
  EXPECT_EQ(copies("SmallFx"), 1);
}

TEST_F(Boss35Test, TheCannonsDeathBlowsUpTheShipDriftsItAwayAndReportsTheStage) {
  shootOuter(5);
  // The 60 % phase is run first so that the second main weapon is on and the sway under way;
  // otherwise their stopping at the death could not be seen.
  lifeTo(*cannon, 60);
  frames(2);
  Object& drifting = *ship;
  const glm::vec3 shipAt = ship->transform().position();
  Ref<Object> c = carrier;
  damage(*cannon, 1000);
  frame();
  const double start = Time::timeExact();
  EXPECT_EQ(on(), "") << "the side weapons and the second main weapon off";
  EXPECT_EQ(Tween::count(drifting), 0) << "the ship's moves stopped";
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve005"), kAchievementPending);
  // The blasts about the place it had when the sequence began, and the shot-off's own.
  struct Seen {
    double at;
    std::string fx;
    glm::vec3 p, shipNow;
  };
  std::vector<Seen> seen;
  // Each copy is renamed once seen (freed objects' places are used again, so no pointers);
  // the 60 % phase's own explosion is not one of them.
  for (const auto& obj : world.objects())
    if (obj->name() == "SmallFx(Clone)") obj->setName("Seen");
  bool fire = false, drift = false;
  // Five seconds cover the last blast, due at 4.2. Blasts are added frame by frame, so the list is
  // in order of time and the drift's three come after the first twelve.
  while (Time::timeExact() - start < 5) {
    frame();
    for (const auto& obj : world.objects())
      if (obj->name() == "SmallFx(Clone)" || obj->name() == "BigFx(Clone)") {
        seen.push_back({Time::timeExact() - start, obj->name(), obj->transform().position(),
                        drifting.transform().position()});
        obj->setName("Seen");
      }
    // Two tweens on the carrier mark the start of the drift. The flag keeps the time check to the
    // first frame that shows them, with a tolerance of one and a half frames, 0.025 s.
    if (!drift && Tween::count(*carrier) == 2) {
      drift = true;
      EXPECT_NEAR(Time::timeExact() - start, 1, 1.5 / 60) << "the drift a second after the death";
      EXPECT_EQ(Tween::count(drifting), 1);
    }
    if (!fire && s->DestroyEff->activeSelf()) {
      fire = true;
      EXPECT_NEAR(Time::timeExact() - start, 1, 1.5 / 60) << "the fire with the drift";
    }
  }
  EXPECT_TRUE(drift);
  EXPECT_TRUE(fire);
  // The sway began just before the hit, so its 6 s are over by now. Had the routine gone on, its
  // swing would have changed the count.
  untilScaled(7, start);
  EXPECT_EQ(Tween::count(drifting), 1) << "the sway was stopped by its name: no swing came after its 6 s";
  // An ASSERT, since the loop below reads entries 12 to 14 and must not run on a shorter list.
  ASSERT_EQ(seen.size(), 12u + 3u) << "the twelve blasts and the three of the drift";
  // The last three: 2 s, 0.4 s and 0.8 s apart after the drift, offset from the ship then.
  struct Late {
    double at;
    const char* fx;
    glm::vec3 offset;
  } late[] = {{3, "SmallFx(Clone)", {2, 0, -2}}, {3.4, "BigFx(Clone)", {-1, 0, -2}}, {4.2, "SmallFx(Clone)", {1, 2, -3}}};
  // The times add up from the drift at 1 s: 1 + 2 = 3, then 3.4, then 4.2.
  for (int i = 0; i < 3; ++i) {
    const Seen& got = seen[12 + i];
    SCOPED_TRACE("late blast " + std::to_string(i + 1));
    EXPECT_NEAR(got.at, late[i].at, 1.5 / 60);
    EXPECT_EQ(got.fx, late[i].fx);
    EXPECT_NEAR(glm::distance(got.p, got.shipNow + late[i].offset), 0, 0.02f);
  }
  // The first blast at P1 of the place taken a frame in.
  EXPECT_NEAR(glm::distance(seen[0].p, shipAt + glm::vec3(-2, 3, 1)), 0, 1e-3f);
  untilScaled(1 + 12.9, start);
  EXPECT_TRUE(c);
  untilScaled(1 + 13.1, start);
  EXPECT_FALSE(c) << "the carrier goes 13 s after the drift begins";
  EXPECT_EQ(games->reports, 0) << "signed out: only the key";
}

TEST_F(Boss35Test, ASecondMainWeaponShotAwayIsSkippedAndTheSequenceGoesOn) {
  shootOuter(5);
  lifeTo(*cannon, 50);
  frames(2);
  // Removed by hand after the 60 % phase has switched it on, so the death meets a reference whose
  // object is gone.
  destroy(*s->MainCanon2);
  frames(2);
  // Opened after the removal, so that errors from the death sequence are what it counts. The 1.5 s
  // wait below goes past the fire, which comes 1 s in.
  LogCapture log;
  damage(*cannon, 1000);
  frame();
  untilScaled(1.5, Time::timeExact());
  EXPECT_EQ(log.errors(), 0) << (log.lines().empty() ? "" : log.lines().front().text);
  EXPECT_TRUE(s->DestroyEff->activeSelf()) << "the sequence went on";
}

TEST_F(Boss35Test, AOneHitKillAfterTheOuterWeaponsRunsTheDeathOnceAndReportsOnce) {
  service(true);
  shootOuter(5);
  damage(*cannon, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_TRUE(gm->BossKilled);
  // Six seconds go past the last blast of the sequence, so a second report from any of its steps
  // would be counted.
  frames(60 * 6);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve005");
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve005"), kAchievementReported);
}

TEST_F(Boss35Test, InTheEndlessModeTheSequenceRunsInFullAndNoKeyIsWritten) {
  gm->InfinityMode = true;
  service(true);
  shootOuter(5);
  damage(*cannon, 1000);
  // Taken before any frame has run since the hit, while the carrier is sure to exist. The 20 s
  // that follow are well beyond the 1 + 13 = 14 s after which it goes.
  Ref<Object> c = carrier;
  frames(60 * 20);
  EXPECT_FALSE(c) << "drifted away and gone";
  EXPECT_EQ(games->reports, 0);
  for (const char* k : {"achieve005", "achieve103", "achieve203"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

}  // namespace
}  // namespace zv::test
