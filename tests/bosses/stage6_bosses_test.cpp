// The three bosses of stage 6: 6-1's turning body and its aim cycle, 6-3's descent, and
// 6-5's wings: shielded from 4.5 s, open at 60 %, their
// fold and loop step by step, a lost pair skipped; its death reported in the death's own
// frame, also before the 60 % phase has had its two seconds.
#include "ScriptFixture.h"
#include "bosses/BossPattern_61.h"
#include "bosses/BossPattern_63.h"
#include "bosses/BossPattern_65.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Chain.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 6-1

class Boss61Test : public ScriptTest {
 protected:
  Boss61Test() {
    carrier = &world.createObject("Carrier");
    body->transform().setParent(&carrier->transform(), false);
    body->transform().setLocalPosition({0, 0, 0});
    body->getComponent<Spaceship>()->BulletShotNum = 3;
    auto& t = body->gameObject().addComponent<EnemyTurret>();
    t.canShot = true;
    t.Guided = true;
    t.bullet = bulletTemplate;
    s = &carrier->addComponent<BossPattern_61>();
    s->BossOBJ = &body->gameObject();
    s->Weapon1 = &part("Weapon1", true, true);
    s->Weapon2 = &part("Weapon2", false, true);
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const { return activeOf({{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}}); }
  Object* carrier = nullptr;
  BossPattern_61* s = nullptr;
};

TEST_F(Boss61Test, AtSixtyTheCarrierClimbsAndTheBodyTurnsWithAFixedTurretThenAims) {
  EXPECT_EQ(s->EN.get(), body) << "the body's life, not the carrier's";
  ASSERT_TRUE(s->spaceship && s->ETBoss);
  EXPECT_FLOAT_EQ(s->TargetHP, 80);
  EXPECT_FLOAT_EQ(s->TargetHP2, 60);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1", 0},
      {"at 80 %: nothing", 80, "Weapon1", 0},
      {"above 60 %", 60.5f, "Weapon1", 0},
      {"at 60 %", 60, "Weapon1", 1},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3) << "at the body, 3 nearer";
  EXPECT_EQ(s->spaceship->BulletShotNum, 4) << "a volley more";
  const double start = Time::timeExact();
  // The cycle after the 5 s climb: 10 s turning with the turret fixed, 6 s and a frame aiming.
  struct Row {
    const char* when;
    double second;
    const char* on;
    bool guided;
  };
  static constexpr Row kCycle[] = {
      {"climbing", 4.9, "Weapon1", true},
      {"the first turn", 5.05, "Weapon1 Weapon2", false},
      {"still turning", 14.9, "Weapon1 Weapon2", false},
      {"aiming", 15.05, "Weapon1 Weapon2", true},
      {"still aiming", 20.95, "Weapon1 Weapon2", true},
      {"the second turn", 21.1, "Weapon1 Weapon2", false},
  };
  for (const Row& r : kCycle) {
    SCOPED_TRACE(r.when);
    untilScaled(r.second, start);
    EXPECT_EQ(on(), r.on);
    EXPECT_EQ(s->ETBoss->Guided, r.guided);
    if (r.second == 5.05) {
      EXPECT_NEAR(y(*carrier), 6, 1e-3f) << "the climb to world y 6";
      EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the body's turn";
    }
  }
  static constexpr Phase kDeath[] = {{"death", 0, "", -1}};
  walk(*body, kDeath, [&] { return on(); });
  EXPECT_FALSE(s->ETBoss->canShot);
  const double dead = Time::timeExact();
  untilScaled(1.5, dead);
  EXPECT_FALSE(s->ETBoss->Guided) << "the cycle stopped mid-turn";
}

TEST_F(Boss61Test, AOneHitKillFiresTheSixtyPhaseAndSilencesEverythingInOneFrame) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_EQ(s->spaceship->BulletShotNum, 4);
  EXPECT_FALSE(s->ETBoss->canShot);
  EXPECT_EQ(Tween::count(*carrier), 0);
  EXPECT_TRUE(gm->BossKilled);
  frames(60 * 6);
  EXPECT_EQ(on(), "") << "the loop never reached its second weapon";
}

// ---------------------------------------------------------------- 6-3

class Boss63Test : public ScriptTest {
 protected:
  Boss63Test() {
    body->transform().setPosition({0, 6, 0});
    s = &body->gameObject().addComponent<BossPattern_63>();
    s->Weapon1 = &part("Weapon1", true, true);
    s->Weapon2 = &part("Weapon2", true, true);
    s->Weapon3 = &part("Weapon3", false, true);
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const {
    return activeOf({{"Weapon1", &s->Weapon1}, {"Weapon2", &s->Weapon2}, {"Weapon3", &s->Weapon3}});
  }
  BossPattern_63* s = nullptr;
};

TEST_F(Boss63Test, AtSixtyAThirdWeaponAndADescentToYTwo) {
  EXPECT_FLOAT_EQ(s->TargetHP, 80);
  EXPECT_FLOAT_EQ(s->TargetHP2, 60);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1 Weapon2", 0},
      {"at 80 %: nothing", 80, "Weapon1 Weapon2", 0},
      {"above 60 %", 60.5f, "Weapon1 Weapon2", 0},
      {"at 60 %", 60, "Weapon1 Weapon2 Weapon3", 1},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, 0) << "z unchanged";
  const double start = Time::timeExact();
  untilScaled(1, start);
  EXPECT_GT(std::abs(y(body->gameObject()) - 6), 0.1f) << "on its way";
  EXPECT_EQ(Tween::count(body->gameObject()), 0) << "a chained tween, not a request";
  untilScaled(5.05, start);
  EXPECT_NEAR(y(body->gameObject()), 2, 1e-3f) << "world y 2 in 5 s";
  static constexpr Phase kDeath[] = {{"death", 0, "", -1}};
  walk(*body, kDeath, [&] { return on(); });
}

TEST_F(Boss63Test, AOneHitKillOpensTheThirdWeaponAndClosesAllInOneFrame) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_TRUE(gm->BossKilled);
}

// ---------------------------------------------------------------- 6-5

class Boss65Test : public ScriptTest {
 protected:
  Boss65Test() {
    service(false);
    root = &world.createObject("Root");
    body->transform().setParent(&root->transform(), false);
    body->transform().setLocalPosition({0, 0, 0});
    holder = &world.createObject("Wings");
    holder->transform().setParent(&root->transform(), false);
    s = &body->gameObject().addComponent<BossPattern_65>();
    s->Weapon1 = &part("Weapon1", true, true);
    s->Weapon2 = &part("Weapon2", true, true);
    s->Weapon2_2 = &part("Weapon2_2", false, true);
    s->Weapon3 = &part("Weapon3", false, true);
    Ref<Object>* wings[] = {&s->WingL1, &s->WingL2, &s->WingL3, &s->WingL4, &s->WingL5,
                            &s->WingR1, &s->WingR2, &s->WingR3, &s->WingR4, &s->WingR5};
    for (int i = 0; i < 10; ++i) {
      Enemy& w = enemy();
      w.transform().setParent(&holder->transform(), false);
      const float side = i < 5 ? -1.f : 1.f;
      w.transform().setPosition({side * (2 + static_cast<float>(i % 5)), -1, 0});
      w.gameObject().addComponent<BoxCollider2D>().setEnabled(false);
      *wings[i] = &w.gameObject();
      wing[i] = &w;
    }
    s->NexGunEff = nextGun;
    s->BossOBJ = holder;
    other = &world.createObject("Elsewhere");
    tw::moveX(other->transform(), 100, 100);
    frame();
  }
  std::string on() const {
    return activeOf({{"Weapon1", &s->Weapon1},
                     {"Weapon2", &s->Weapon2},
                     {"Weapon2_2", &s->Weapon2_2},
                     {"Weapon3", &s->Weapon3}});
  }
  bool shielded(int i) const { return wing[i]->Shield; }
  bool hittable(int i) const { return wing[i]->getComponent<BoxCollider2D>()->enabled(); }
  // The 80 % phase, then the 60 % one once its two seconds are out: the time it fired.
  double toTheWings() {
    lifeTo(*body, 80);
    frame();
    lifeTo(*body, 60);
    while (!s->Weapon3->activeSelf()) frame();
    return Time::timeExact();
  }

  Object* root = nullptr;
  Object* holder = nullptr;
  Object* other = nullptr;
  Enemy* wing[10] = {};
  BossPattern_65* s = nullptr;
};

TEST_F(Boss65Test, TheWingsComeInShieldedAfterFourAndAHalfSeconds) {
  EXPECT_EQ(s->GM.get(), gm);
  EXPECT_EQ(s->WingL1EN.get(), wing[0]);
  EXPECT_EQ(s->WingR5EN.get(), wing[9]);
  EXPECT_EQ(s->WingL3col.get(), wing[2]->getComponent<BoxCollider2D>());
  for (Enemy* w : wing) w->Shield = false;
  const double start = Time::timeExact();
  untilScaled(4.4, start);
  EXPECT_FALSE(hittable(0));
  EXPECT_FALSE(shielded(9));
  untilScaled(4.55, start);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(hittable(i)) << i;
    EXPECT_TRUE(shielded(i)) << i;
  }
  const float before = wing[3]->hp;
  damage(*wing[3], 10);
  EXPECT_FLOAT_EQ(wing[3]->hp, before) << "shielded: no life lost";
}

TEST_F(Boss65Test, ItsPhasesComeAtEightyAndTwoSecondsLaterAtSixty) {
  EXPECT_FLOAT_EQ(s->TargetHP, 80);
  EXPECT_FLOAT_EQ(s->TargetHP2, 60);
  frames(60 * 5);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1 Weapon2", 0},
      {"above 80 %", 80.5f, "Weapon1 Weapon2", 0},
      {"at 80 %", 80, "Weapon1 Weapon2 Weapon2_2", 1},
      {"at 60 % at once: the watcher waits first", 60, "Weapon1 Weapon2 Weapon2_2", 1},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, 0) << "z unchanged";
  const double eighty = Time::timeExact() - 2.0 / 60;
  untilScaled(1.95, eighty);
  EXPECT_EQ(on(), "Weapon1 Weapon2 Weapon2_2");
  EXPECT_TRUE(shielded(0));
  untilScaled(2.05, eighty);
  EXPECT_EQ(on(), "Weapon1 Weapon2 Weapon2_2 Weapon3");
  EXPECT_EQ(copies("NextGunFx"), 2);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(shielded(i)) << "the shields drop: " << i;
  const float before = wing[3]->hp;
  damage(*wing[3], 10);
  EXPECT_LT(wing[3]->hp, before) << "now it can be shot down";
  static constexpr Phase kDeath[] = {{"death", 0, "", -1}};
  walk(*body, kDeath, [&] { return on(); });
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve008"), kAchievementPending);
}

// The fold and the loop, pinned at the times the table gives, with every chained tween in
// the scene paused as the wings begin.
TEST_F(Boss65Test, TheWingsFoldInAndFlyTheirLoopPairByPairAndALostPairIsSkipped) {
  frames(60 * 5);
  destroy(*s->WingL3);
  destroy(*s->WingR3);
  frame();
  float wx[10], wy[10];
  for (int i = 0; i < 10; ++i)
    if (i % 5 != 2) {
      wx[i] = x(wing[i]->gameObject());
      wy[i] = y(wing[i]->gameObject());
    }
  const float by = y(body->gameObject());
  const double start = toTheWings();
  const float x0 = other->transform().position().x;
  untilScaled(0.5, start);
  EXPECT_FLOAT_EQ(other->transform().position().x, x0) << "paused with the rest of the scene";
  // The fold: pair n by 0.5 × n, at 1 unit a second, the left in and the right in.
  untilScaled(4.7, start);
  static constexpr int kPairs[] = {1, 2, 4, 5};
  for (int n : kPairs) {
    SCOPED_TRACE("pair " + std::to_string(n));
    EXPECT_NEAR(x(wing[n - 1]->gameObject()), wx[n - 1] + 0.5f * static_cast<float>(n), 1e-3f);
    EXPECT_NEAR(x(wing[n + 4]->gameObject()), wx[n + 4] - 0.5f * static_cast<float>(n), 1e-3f);
  }
  EXPECT_NEAR(y(body->gameObject()), by, 1e-3f) << "the loop has not begun";
  // The loop: the body up 9 at 2 a second from 4.8 s, pair 1 from 6.3 s and each next
  // pair 1.5 s later (pair 4 at 10.8 s: pair 3's wait stays though pair 3 is gone); the
  // body down at 5 a second from 13.8 s, the pairs a second apart from 14.8 s; 28 s and a
  // frame a loop. kMoving: on its way, not read.
  static constexpr float kMoving = -1;
  struct Row {
    const char* when;
    double second;
    float body;     // the body's height over where it began
    float pair[5];  // each pair's (pair 3 is gone)
  };
  static constexpr Row kLoop[] = {
      {"the body risen", 9.55, 9, {kMoving, kMoving, 0, 0, 0}},
      {"pair 4 not yet", 10.6, 9, {kMoving, kMoving, 0, 0, 0}},
      {"pairs 1 and 2 risen", 12.55, 9, {9, 9, 0, kMoving, kMoving}},
      {"the body down, pairs 2 and 4 still up", 15.72, kMoving, {kMoving, 9, 0, 9, kMoving}},
      {"all back down", 23.6, 0, {0, 0, 0, 0, 0}},
      {"waiting for the next loop", 32.6, 0, {0, 0, 0, 0, 0}},
      {"the body risen again, pairs 1 and 2 on their way", 37.6, 9, {kMoving, kMoving, 0, 0, 0}},
  };
  for (const Row& r : kLoop) {
    SCOPED_TRACE(r.when);
    untilScaled(r.second, start);
    if (r.body != kMoving) {
      EXPECT_NEAR(y(body->gameObject()) - by, r.body, 1e-3f);
    }
    for (int n : kPairs) {
      if (r.pair[n - 1] == kMoving) continue;
      SCOPED_TRACE("pair " + std::to_string(n));
      EXPECT_NEAR(y(wing[n - 1]->gameObject()) - wy[n - 1], r.pair[n - 1], 1e-3f);
      EXPECT_NEAR(y(wing[n + 4]->gameObject()) - wy[n + 4], r.pair[n - 1], 1e-3f);
    }
  }
  EXPECT_FLOAT_EQ(other->transform().position().x, x0) << "still paused";
}

// A one-hit kill: the 80 % phase and the death come in one frame. The death silences the
// boss and reports in that frame; the 60 % phase, still waiting out its two seconds, is
// ended, so no weapon opens and no wing moves on a dead boss. (Its removal comes 2.05 s
// after the death: a report two seconds later would race it.)
TEST_F(Boss65Test, AOneHitKillSilencesAndReportsInTheDeathsOwnFrame) {
  service(true);
  Ref<Object> wings = holder;
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "") << "the 80 % weapon on and off again";
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve008");
  const float x0 = other->transform().position().x;
  untilScaled(2.02, Time::timeExact());
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("NextGunFx"), 1) << "no 60 % phase";
  EXPECT_GT(other->transform().position().x, x0) << "nothing paused the scene's tweens";
  EXPECT_EQ(games->reports, 1);
  frames(10);
  EXPECT_FALSE(wings) << "the wings go with the boss";
}

TEST_F(Boss65Test, InTheEndlessModeNothingIsReported) {
  gm->InfinityMode = true;
  service(true);
  toTheWings();
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(games->reports, 0);
  for (const char* k : {"achieve008", "achieve106", "achieve206"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

}  // namespace
}  // namespace zv::test
