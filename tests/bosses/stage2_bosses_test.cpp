// The five bosses of stage 2: each script's phases row by row (its thresholds, the weapons
// on after each, its next-gun effects), its movement by the second, what a one-hit kill
// does, and the final boss's achievement.
#include "ScriptFixture.h"
#include "bosses/BossPattern_21.h"
#include "bosses/BossPattern_22.h"
#include "bosses/BossPattern_23.h"
#include "bosses/BossPattern_24.h"
#include "bosses/BossPattern_25.h"
#include "engine/tween/Ease.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 2-1

class Boss21Test : public ScriptTest {
 protected:
  // The script sits on the carrier and the body hangs below it, so a bob of the carrier takes the
  // body along while the life watched is the body's. The references are filled in before frame(),
  // the first frame the script gets; after it the tests find EN already resolved.
  Boss21Test() {
    carrier = &world.createObject("Carrier");
    body->transform().setParent(&carrier->transform(), false);
    s = &carrier->addComponent<BossPattern_21>();
    s->enemy = &body->gameObject();
    s->Weapon1 = &part("Weapon1", false, false, carrier);
    frame();
  }
  // Names come back in the order listed here, joined by spaces, so an expected string must keep
  // that order.
  std::string on() const { return activeOf({{"Weapon1", &s->Weapon1}}); }
  Object* carrier = nullptr;
  BossPattern_21* s = nullptr;
};

TEST_F(Boss21Test, ItWatchesItsPartsLifeBobsFromEightyAndOpensItsGunAtSixty) {
  EXPECT_EQ(s->EN.get(), body) << "the life of the object `enemy`";
  EXPECT_FLOAT_EQ(s->TargetHP, 80);
  EXPECT_FLOAT_EQ(s->TargetHP2, 60);
  static constexpr Phase kRows[] = {
      {"full life", 100, "", 0},        {"above 80 %", 80.5f, "", 0}, {"at 80 %: the bob", 80, "", 0},
      {"above 60 %", 60.5f, "", 0},     {"at 60 %", 60, "Weapon1", 0}, {"the part dies", 0, "", 0},
  };
  // The table is cut after the two rows above 80 % so that the tween count can be read before any
  // threshold is reached. The second part starts at exactly 80, where the bob is asked for.
  walk(*body, std::span(kRows).first(2), [&] { return on(); });
  EXPECT_EQ(Tween::count(*carrier), 0);
  walk(*body, std::span(kRows).subspan(2), [&] { return on(); });
}

TEST_F(BossTest, Boss21BobsFourDownAndBackFourSecondsAWayAfterASecond) {
  Object& carrier = world.createObject("Carrier");
  Enemy& part = enemy({.AddHp = 1, .boss = true});
  part.transform().setParent(&carrier.transform(), false);
  auto& s = carrier.addComponent<BossPattern_21>();
  s.enemy = &part.gameObject();
  frame();
  // A loss of 20 brings the life to 80 and no lower, so the bob starts and the phase at 60, which
  // needs Weapon1, is not reached. That is why no weapon is set up here.
  damage(part, 20);
  frame();
  const double start = Time::timeExact();
  auto y = [&] { return carrier.transform().position().y; };
  // Seconds count from the frame that saw the hit: 1 s of waiting, then 4 s a way. At 3 s the
  // first way is half done, and InOutQuad(0.5) = 0.5 gives -4 * 0.5 = -2. The bottom comes at 5,
  // the start again at 9, the bottom again at 13.
  struct At {
    double second;
    float y;
  } table[] = {{0.95, 0}, {1 + 2, -4 * evaluate(Ease::InOutQuad, 0.5f)}, {5.02, -4}, {9.02, 0}, {13.02, -4}};
  // The clock is not reset between rows, so the rows must stay in rising order of time.
  for (const At& a : table) {
    while (Time::timeExact() - start < a.second) frame();
    EXPECT_NEAR(y(), a.y, 0.03f) << a.second;
  }
}

TEST_F(Boss21Test, AOneHitKillRunsTheDeathOnceAndTheCarrierGoesThreeSecondsLater) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "") << "the gun came on and went off in the frame";
  EXPECT_EQ(Tween::count(*carrier), 1) << "the bob was asked for";
  EXPECT_TRUE(gm->BossKilled);
  // Read after the frame of the death, so a second run of the death that added to the score would
  // show in the later comparison.
  const int score = gm->gamescore;
  const double start = Time::timeExact();
  // A Ref turns false once its object is destroyed, which the plain pointer in the fixture cannot
  // show. The two waits, 2.95 and 3.05, close in on the 3 s from both sides.
  Ref<Object> c = carrier;
  untilScaled(2.95, start);
  EXPECT_TRUE(c);
  EXPECT_EQ(gm->gamescore, score) << "the death ran once";
  untilScaled(3.05, start);
  EXPECT_FALSE(c) << "3 s after the death, with everything on it";
}

// ---------------------------------------------------------------- 2-2

class Boss22Test : public ScriptTest {
 protected:
  // Weapon1 starts on and carries a turret, which turret() reads; Weapon2 starts off and waits for
  // the phase at 60.
  Boss22Test() {
    s = &body->gameObject().addComponent<BossPattern_22>();
    s->Weapon1 = &part("Weapon1", true, true);
    s->Weapon2 = &part("Weapon2", false);
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const { return activeOf({{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}}); }
  // Looked up through the script's reference at each call, so Weapon1 must still exist. It does
  // after the death too, which silences the turret and leaves the object on.
  EnemyTurret& turret() const { return *s->Weapon1->getComponent<EnemyTurret>(); }
  BossPattern_22* s = nullptr;
};

TEST_F(Boss22Test, ItsOnlyPhaseIsAtSixtyAndItsDeathSilencesTheTurretButLeavesItOnShow) {
  EXPECT_FLOAT_EQ(s->TargetHP2, 60);
  // The last column is the running total of effect copies, not the number new in that row: it
  // stays 1 at 30 % because the phase does not run again.
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1", 0},
      {"80 % does nothing", 80, "Weapon1", 0},
      {"above 60 %", 60.5f, "Weapon1", 0},
      {"at 60 % exactly", 60, "Weapon1 Weapon2", 1},
      {"lower still", 30, "Weapon1 Weapon2", 1},
      {"death", 0, "Weapon1", -1},
  };
  // The walk stops above 60 % to see the turret able to shoot. Without that check, canShot being
  // false after the death row would prove nothing.
  walk(*body, std::span(kRows).first(3), [&] { return on(); });
  EXPECT_TRUE(turret().canShot);
  walk(*body, std::span(kRows).subspan(3), [&] { return on(); });
  EXPECT_FALSE(turret().canShot);
  EXPECT_FALSE(turret().Guided);
}

TEST_F(Boss22Test, TheNextGunEffectIsThreeInFrontAndAOneHitKillRunsTheDeathOnce) {
  // A place away from the origin, set before the hit, shows that the effect is put relative to the
  // boss: (1, 2, 0) gives (1, 2, -3).
  body->transform().setPosition({1, 2, 0});
  damage(*body, 1000);
  frame();
  ASSERT_NE(copyOf("NextGunFx"), nullptr);
  EXPECT_NEAR(glm::distance(copyOf("NextGunFx")->transform().position(), glm::vec3(1, 2, -3)), 0, 1e-4f);
  EXPECT_EQ(on(), "Weapon1");
  EXPECT_FALSE(turret().canShot);
  const int score = gm->gamescore;
  Ref<Object> b = &body->gameObject();
  const double start = Time::timeExact();
  // At 1.9 s the boss is still there, so a repeated phase or death would have had time to show up
  // as a second copy or a changed score. By 3.1 s the object is gone.
  untilScaled(1.9, start);
  EXPECT_EQ(gm->gamescore, score);
  EXPECT_EQ(copies("NextGunFx"), 1);
  untilScaled(3.1, start);
  EXPECT_FALSE(b);
}

// ---------------------------------------------------------------- 2-3

class Boss23Test : public ScriptTest {
 protected:
  // NexGunEff is left unset on purpose: the first test expects the script to have filled it with
  // the enemy's explosion by the end of the first frame.
  Boss23Test() {
    s = &body->gameObject().addComponent<BossPattern_23>();
    s->Weapon1 = &part("Weapon1", false);
    s->Weapon2 = &part("Weapon2", true);
    frame();
  }
  std::string on() const { return activeOf({{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}}); }
  BossPattern_23* s = nullptr;
};

TEST_F(Boss23Test, ItsNextGunEffectIsItsOwnExplosionAndItsPhaseIsAtSixty) {
  EXPECT_EQ(s->NexGunEff.get(), explosion);
  EXPECT_FLOAT_EQ(s->TargetHP, 80);
  EXPECT_FLOAT_EQ(s->TargetHP2, 60);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon2", 0},   {"80 % only starts the next watcher", 80, "Weapon2", 0},
      {"above 60 %", 60.5f, "Weapon2", 0}, {"at 60 %", 60, "Weapon1 Weapon2", 1},
  };
  // The effect here is the explosion, so walk() is given that name to count copies by.
  walk(*body, kRows, [&] { return on(); }, "Explosion");
  EXPECT_FLOAT_EQ(copyOf("Explosion")->transform().position().z, -2);
  EXPECT_EQ(Tween::count(body->gameObject()), 2) << "the climb and the dive asked for";
  s->EN->hp = 0;  // no death of its own here, so the object stays to be looked at
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(Tween::count(body->gameObject()), 0);
  // Thirteen seconds of frames at 60 a second, the length of one pass. The death cleared the
  // tweens but left the routine running, so it comes round and asks for a climb and a dive again.
  frames(60 * 13);
  EXPECT_EQ(Tween::count(body->gameObject()), 2) << "the mover is not stopped: the next pass's moves";
}

TEST_F(Boss23Test, EachPassClimbsAndTurnsDownAtFiveAndAHalfSecondsWhereverTheClimbHasGot) {
  body->transform().setPosition({0, 0, 0});
  damage(*body, 40);
  frame();
  const double start = Time::timeExact();
  // Two seconds is a third of the 6 s climb. InOutBack pulls back before it goes forward, so the
  // height expected here is not simply a third of 6.
  untilScaled(2, start);
  EXPECT_NEAR(y(body->gameObject()), 6 * evaluate(Ease::InOutBack, 2 / 6.0f), 0.05f) << "6 up at 1 a second";
  // The dive replaces the climb at 5.5 s and runs its whole 6 units from there in 3 s.
  const float climbed = 6 * evaluate(Ease::InOutBack, 5.5f / 6);
  // The dive ends at 5.5 + 3 = 8.5 s and the boss then rests until 13, so 12.9 still reads the end
  // of the dive. The moves are relative, so the second pass starts from climbed - 6 and not from
  // 0; at 15 s it is 2 s into its own climb.
  untilScaled(12.9, start);
  EXPECT_NEAR(y(body->gameObject()), climbed - 6, 0.08f);
  untilScaled(15, start);
  EXPECT_NEAR(y(body->gameObject()), climbed - 6 + 6 * evaluate(Ease::InOutBack, 2 / 6.0f), 0.1f)
      << "the next pass 13 s after the first";
}

// Life 0 is also below 60 %, so the phase runs first and the death after it in the same frame. The
// death has to undo what the phase has just done: the weapon it switched on and the moves it asked
// for.
TEST_F(Boss23Test, AOneHitKillSwitchesTheWeaponOnAndOffAndRunsTheDeathOnce) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(Tween::count(body->gameObject()), 0) << "the first moves were stopped in the same frame";
  EXPECT_TRUE(gm->BossKilled);
  const int score = gm->gamescore;
  frames(60);
  EXPECT_EQ(gm->gamescore, score);
}

// ---------------------------------------------------------------- 2-4

class Boss24Test : public ScriptTest {
 protected:
  Boss24Test() {
    s = &body->gameObject().addComponent<BossPattern_24>();
    s->Weapon1 = &part("Weapon1", false);
    s->Weapon2 = &part("Weapon2", true);
    s->Enemy1 = &part("Escort1", false);
    s->Enemy2 = &part("Escort2", false);
    frame();
  }
  // The escort objects are called Escort1 and Escort2 but are listed under the script's member
  // names, so the expected strings say Enemy1 and Enemy2.
  std::string on() const {
    return activeOf(
        {{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}, {"Enemy1", &s->Enemy1}, {"Enemy2", &s->Enemy2}});
  }
  BossPattern_24* s = nullptr;
};

TEST_F(Boss24Test, ItsEscortsComeAtEightyAndItsWeaponAtSixty) {
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon2", 0},
      {"above 80 %", 80.5f, "Weapon2", 0},
      {"at 80 %: the escorts", 80, "Weapon2 Enemy1 Enemy2", 0},
      {"above 60 %", 60.5f, "Weapon2 Enemy1 Enemy2", 0},
      {"at 60 %", 60, "Weapon1 Weapon2 Enemy1 Enemy2", 0},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the swing begins";
  s->EN->hp = 0;
  frame();
  EXPECT_EQ(on(), "Enemy1 Enemy2") << "both weapons off; the escorts are their own";
  EXPECT_EQ(Tween::count(body->gameObject()), 0);
}

TEST_F(Boss24Test, ItGoesThreeLeftThenSwingsSixEveryHalfSixSeconds) {
  body->transform().setPosition({0, 0, 0});
  damage(*body, 40);
  frame();
  const double start = Time::timeExact();
  // The first move takes 3 s to x = -3, and the swings start at 6 s and last 6 s each. At 9 s the
  // first swing is half done: -3 + 6 * 0.5 = 0. The rows at 11.9, 17.9 and so on fall just before
  // a swing turns, so they also show that the ends do not creep over several swings.
  struct At {
    double second;
    float x;
  } table[] = {{1.5, -3 * evaluate(Ease::InOutBack, 0.5f)}, {3.02, -3}, {5.9, -3}, {9, -3 + 6 * evaluate(Ease::InOutBack, 0.5f)},
               {11.9, 3}, {17.9, -3}, {23.9, 3}, {29.9, -3}};
  for (const At& a : table) {
    untilScaled(a.second, start);
    EXPECT_NEAR(x(body->gameObject()), a.x, 0.03f) << a.second;
  }
}

// The 80 % phase starts the next watcher before it switches the escorts on. With life at 0 that
// watcher goes straight through the 60 % phase and the death, so the escorts come on after the
// death has cleared up and stay.
TEST_F(Boss24Test, AOneHitKillLeavesTheEscortsOnAndEverythingElseOff) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "Enemy1 Enemy2") << "the escorts come after the next watchers have run";
  EXPECT_EQ(Tween::count(body->gameObject()), 0);
  EXPECT_TRUE(gm->BossKilled);
}

// ---------------------------------------------------------------- 2-5

class Boss25Test : public ScriptTest {
 protected:
  // The service is signed out by default, so a test that wants a report must call service(true)
  // before the hit. GM and NexGunEff are left for the script to find.
  Boss25Test() {
    service(false);
    s = &body->gameObject().addComponent<BossPattern_25>();
    s->Weapon1 = &part("Weapon1", true);
    s->Weapon2 = &part("Weapon2", false);
    s->Weapon3 = &part("Weapon3", false);
    frame();
  }
  std::string on() const {
    return activeOf({{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}, {"Weapon3", &s->Weapon3}});
  }
  BossPattern_25* s = nullptr;
};

TEST_F(Boss25Test, ItsTwoWeaponStagesComeAtSeventyAndFortyAndItsDeathReportsTheStage) {
  EXPECT_EQ(s->GM.get(), gm);
  EXPECT_EQ(s->NexGunEff.get(), explosion);
  EXPECT_FLOAT_EQ(s->TargetHP, 70);
  EXPECT_FLOAT_EQ(s->TargetHP2, 40);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1", 0},         {"above 70 %", 70.5f, "Weapon1", 0},
      {"at 70 %", 70, "Weapon1 Weapon2", 1},    {"above 40 %", 40.5f, "Weapon1 Weapon2", 1},
      {"at 40 %", 40, "Weapon2 Weapon3", 2},
  };
  walk(*body, kRows, [&] { return on(); }, "Explosion");
  EXPECT_FLOAT_EQ(copyOf("Explosion")->transform().position().z, -2);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve004"));
  // The death is kept out of the table so that the key can be seen missing just before it and
  // pending just after.
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve004"), kAchievementPending) << "signed out: kept for later";
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "its move goes on";
}

TEST_F(Boss25Test, AHitFromAboveSeventyToFortyRunsBothPhasesInOneFrame) {
  // 100 - 60 = 40 meets both thresholds at once. The 40 % phase runs inside the 70 % one, before
  // Weapon2 comes on, yet the end state is the same because the inner phase does not touch
  // Weapon2.
  damage(*body, 60);
  frame();
  EXPECT_EQ(on(), "Weapon2 Weapon3") << "the same weapons as two separate phases";
  EXPECT_EQ(copies("Explosion"), 2);
}

TEST_F(Boss25Test, AOneHitKillLeavesWeaponTwoOnAndReportsOnce) {
  service(true);
  // The difficulty picks the key: 1 gives achieve102, where the walk above, with none set, gave
  // achieve004.
  EncryptedPlayerPrefs::SetInt("Difficult", 1);
  damage(*body, 1000);
  frame();
  // The 40 % phase and the death ran inside the 70 % phase, before its weapon came on.
  EXPECT_EQ(on(), "Weapon2");
  frames(120);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve102");
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve102"), kAchievementReported);
  EXPECT_TRUE(gm->BossKilled);
}

TEST_F(Boss25Test, InTheEndlessModeTheWeaponsGoOffAndNothingIsReported) {
  gm->InfinityMode = true;
  // Signed in, so that the missing report is due to the endless mode and not to the service.
  service(true);
  damage(*body, 1000);
  frame();
  frames(60);
  EXPECT_EQ(games->reports, 0);
  for (const char* k : {"achieve004", "achieve102", "achieve202"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

TEST_F(Boss25Test, ItsLoopGoesRightOnceThenLeftUpDownAndRightForever) {
  body->transform().setPosition({0, 0, 0});
  // Down to exactly 70, enough to start the loop without the second weapon stage.
  damage(*body, 30);
  frame();
  const double start = Time::timeExact();
  // Each step a move by, eased in and out, then 8 s; the first at half speed.
  struct At {
    double second;
    float x, y;
  } table[] = {{7.9, 3, 0},   {15.9, -3, 0}, {23.9, -3, 5}, {31.9, -3, 0}, {39.9, 3, 0},
               {47.9, -3, 0}, {55.9, -3, 5}, {63.9, -3, 0}, {71.9, 3, 0}};
  // Each row is 0.1 s before the next step, which starts at a multiple of 8 s. x goes 3, 3 - 6 =
  // -3, stays there for up and down, then -3 + 6 = 3. That is where the opening move ended, so the
  // loop can go on with the left move and keep its place.
  for (const At& a : table) {
    untilScaled(a.second, start);
    EXPECT_NEAR(x(body->gameObject()), a.x, 0.03f) << a.second;
    EXPECT_NEAR(y(body->gameObject()), a.y, 0.03f) << a.second;
  }
}

}  // namespace
}  // namespace zv::test
