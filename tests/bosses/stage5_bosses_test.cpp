// The three bosses of stage 5: 5-1's and 5-3's one phase row by row, and the two-boss
// fight of 5-5: the sub-boss behind its lasers and weapons, its retirement, the main boss
// waking, its moves and its death with the stage's achievement; and a sub-boss whose own
// death came first, which must still wake the main boss.
#include "ScriptFixture.h"
#include "bosses/BossPattern_51.h"
#include "bosses/BossPattern_53.h"
#include "bosses/BossPattern_55.h"
#include "engine/physics2d/Collider2D.h"
#include "play/GameOverMove.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 5-1 and 5-3

class Boss51Test : public ScriptTest {
 protected:
  // The script is not added here, because its type differs from test to test; script() adds it
  // once the ship's 3 shots and the origin are in place.
  void SetUp() override {
    body->getComponent<Spaceship>()->BulletShotNum = 3;
    body->transform().setPosition({0, 0, 0});
  }
  // Both scripts use the same field names, so one template wires either. It runs a frame before
  // returning, so the caller can read the turrets and thresholds at once.
  template <class S>
  S& script() {
    auto& s = body->gameObject().addComponent<S>();
    s.Weapon1 = &part("Weapon1", true, true);
    s.Weapon2 = &part("Weapon2", true, true);
    s.Weapon3 = &part("Weapon3", false, true);
    s.NexGunEff = nextGun;
    frame();
    return s;
  }
  template <class S>
  std::string on(const S& s) const {
    return activeOf({{"Weapon1", &s.Weapon1}, {"Weapon2", &s.Weapon2}, {"Weapon3", &s.Weapon3}});
  }
  // The one phase and the death, the same for both.
  template <class S>
  void walkBoth(S& s) {
    EXPECT_FLOAT_EQ(s.TargetHP, 80);
    EXPECT_FLOAT_EQ(s.TargetHP2, 60);
    // TargetHP is set to 80, yet reaching it must change nothing in these two bosses. The single
    // phase waits for 60, where 60.5 is still too high.
    static constexpr Phase kRows[] = {
        {"full life", 100, "Weapon1 Weapon2", 0},
        {"at 80 %: nothing", 80, "Weapon1 Weapon2", 0},
        {"above 60 %", 60.5f, "Weapon1 Weapon2", 0},
        {"at 60 %", 60, "Weapon1 Weapon2 Weapon3", 1},
    };
    walk(*body, kRows, [&] { return on(s); });
    // The effect appears at z 0 here, level with the body, where boss 4-3 has it at z -3.
    EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, 0);
    EXPECT_EQ(body->getComponent<Spaceship>()->BulletShotNum, 4);
    const double start = Time::timeExact();
    untilScaled(6, start);
    EXPECT_NEAR(x(body->gameObject()), -3, 1e-3f) << "the sway's first move";
    // The third weapon stays active after the death, as the first two go off and the sway is
    // stopped.
    static constexpr Phase kDeath[] = {{"death", 0, "Weapon3", -1}};
    walk(*body, kDeath, [&] { return on(s); });
    EXPECT_EQ(Tween::count(body->gameObject()), 0);
  }
};

TEST_F(Boss51Test, FiveOneOpensItsThirdWeaponAndSwaysAtSixty) {
  auto& s = script<BossPattern_51>();
  walkBoth(s);
  EXPECT_EQ(s.Weapon1->getComponent<EnemyTurret>()->BulletShotNum, 2) << "5-1 retunes no turret";
}

// The turrets start at 2 shots and get two more, so 4 is expected on all three, including the one
// on the weapon that opens in the same phase.
TEST_F(Boss51Test, FiveThreeAlsoLengthensEveryTurretsBursts) {
  auto& s = script<BossPattern_53>();
  ASSERT_TRUE(s.ET1 && s.ET2 && s.ET3);
  walkBoth(s);
  for (const Ref<EnemyTurret>* t : {&s.ET1, &s.ET2, &s.ET3}) EXPECT_EQ((*t)->BulletShotNum, 4);
}

// The hit passes 60 and 0 in one frame. The phase still runs once, giving one effect and 2 + 2 = 4
// shots, and the death then closes the first two weapons.
TEST_F(Boss51Test, AOneHitKillOpensTheThirdWeaponAndSilencesTheOthers) {
  auto& s = script<BossPattern_53>();
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(s), "Weapon3");
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_EQ(s.ET3->BulletShotNum, 4);
  EXPECT_TRUE(gm->BossKilled);
}

// ---------------------------------------------------------------- 5-5

class Boss55Test : public ScriptTest {
 protected:
  // The main boss starts asleep: shielded, untagged and with its collider off, the three things
  // mainAwake() reads back. Both bosses hang under the mover, so its tweens carry them together.
  Boss55Test() {
    service(false);
    mover = &world.createObject("Mover");
    body->transform().setParent(&mover->transform(), false);
    body->Shield = true;
    body->gameObject().setTag("Untagged");
    body->gameObject().addComponent<PolygonCollider2D>().setEnabled(false);
    sub = &enemy({.AddHp = 1, .shield = true});
    sub->transform().setParent(&mover->transform(), false);
    sub->gameObject().setTag("Untagged");
    // The sub-boss's collider starts enabled, unlike the main boss's, so finding it off after the
    // first frame proves that the script did it. Its exit move starts disabled for the same
    // reason: the retirement has to switch it on.
    sub->gameObject().addComponent<PolygonCollider2D>();
    sub->gameObject().addComponent<GameOverMove>().setEnabled(false);
    s = &body->gameObject().addComponent<BossPattern_55>();
    s->MainBossOBJ = mover;
    s->SubBossOBJ = &sub->gameObject();
    s->SubBossHpOBJ = &part("SubBossHp", true, false, &sub->gameObject());
    s->SubBossWeapon1 = &subPart();
    s->LaserR = &subPart();
    s->LaserL = &subPart();
    s->SubBossWeapon2R = &subPart();
    s->SubBossWeapon2L = &subPart();
    s->SubBossWeapon3 = &part("SubBossWeapon3", false, true, &sub->gameObject());
    s->MainWeapon1 = &part("MainWeapon1", false, true);
    s->MainWeapon2 = &part("MainWeapon2", false, true);
    s->MainWeapon3 = &part("MainWeapon3", false, true);
    s->MainWeapon4 = &part("MainWeapon4", false, true);
    s->ExplosionEff = &world.createAsset("SmallFx");
    s->BigExplosionEff = &world.createAsset("BigFx");
    gm->GunFire = true;
    frame();
  }
  // These parts are enemies of their own under the sub-boss, so they can be shot away one at a
  // time and also go when the sub-boss is destroyed.
  Object& subPart() {
    Enemy& e = enemy();
    e.transform().setParent(&sub->transform(), false);
    return e.gameObject();
  }
  void kill(const Ref<Object>& p) {
    if (Object* o = p.get()) destroy(*o);
    frames(2);
  }
  std::string on() const {
    return activeOf({{"SubBossWeapon3", &s->SubBossWeapon3},
                     {"MainWeapon1", &s->MainWeapon1},
                     {"MainWeapon2", &s->MainWeapon2},
                     {"MainWeapon3", &s->MainWeapon3},
                     {"MainWeapon4", &s->MainWeapon4}});
  }
  bool mainAwake() const {
    return !body->Shield && body->getComponent<PolygonCollider2D>()->enabled() && body->compareTag("Enemy");
  }
  // Lasers and the first weapon gone: the sub-boss can be hit.
  void openSubBoss() {
    kill(s->LaserR);
    kill(s->LaserL);
    kill(s->SubBossWeapon1);
  }

  Object* mover = nullptr;
  Enemy* sub = nullptr;
  BossPattern_55* s = nullptr;
};

TEST_F(Boss55Test, TheSubBossIsGuardedUntilItsLasersAndFirstWeaponAreGone) {
  EXPECT_EQ(s->GM.get(), gm);
  EXPECT_EQ(s->SubBossEn.get(), sub);
  EXPECT_EQ(s->MainBossEn.get(), body);
  EXPECT_FALSE(s->SubBossCol->enabled()) << "switched off at start";
  // Both second weapons first: the body steps aside, the sub-boss stays guarded.
  kill(s->SubBossWeapon2R);
  EXPECT_EQ(Tween::count(*mover), 0);
  kill(s->SubBossWeapon2L);
  EXPECT_EQ(Tween::count(*mover), 1) << "the step aside to x -1.7";
  EXPECT_FALSE(s->SubBossCol->enabled());
  const double start = Time::timeExact();
  untilScaled(6.05, start);
  EXPECT_NEAR(x(*mover), -1.7f, 1e-3f);
  // The step aside takes 6 s to reach -1.7 and one way of the sway takes 10 s, so the far end at
  // 1.7 is reached 16 s after the start.
  untilScaled(16.05, start);
  EXPECT_NEAR(x(*mover), 1.7f, 0.01f) << "the sway, 10 s a way";
  kill(s->LaserR);
  kill(s->LaserL);
  EXPECT_FALSE(s->SubBossCol->enabled()) << "the first weapon is left";
  kill(s->SubBossWeapon1);
  EXPECT_TRUE(s->SubBossCol->enabled());
  EXPECT_FALSE(sub->Shield);
  EXPECT_TRUE(sub->compareTag("Enemy"));
  EXPECT_EQ(on(), "SubBossWeapon3");
  EXPECT_FALSE(mainAwake());
}

// Any of the three: both lasers, the first weapon, or both second weapons. The body steps
// aside at the first one met, and only then; one part of a pair is not enough.
class Boss55Aside : public Boss55Test, public ::testing::WithParamInterface<int> {};

TEST_P(Boss55Aside, TheBodyStepsAsideAtTheFirstOfItsThreeTriggers) {
  // Pointers to members let one table name fields of the script before the instance is known.
  // GetParam() picks the row, so the rows must stay in step with the suite's values and with
  // triggerName().
  struct Trigger {
    Ref<Object> BossPattern_55::*first;
    Ref<Object> BossPattern_55::*second;  // null: one part is the whole trigger
  };
  const Trigger triggers[] = {{&BossPattern_55::LaserR, &BossPattern_55::LaserL},
                              {&BossPattern_55::SubBossWeapon1, nullptr},
                              {&BossPattern_55::SubBossWeapon2R, &BossPattern_55::SubBossWeapon2L}};
  const Trigger& t = triggers[GetParam()];
  if (t.second) {
    kill(s->*t.first);
    frames(5);
    EXPECT_EQ(Tween::count(*mover), 0) << "half a pair moves nothing";
    kill(s->*t.second);
  } else {
    kill(s->*t.first);
  }
  EXPECT_EQ(Tween::count(*mover), 1) << "the step aside";
  const double start = Time::timeExact();
  untilScaled(6.05, start);
  EXPECT_NEAR(x(*mover), -1.7f, 1e-3f);
  // No single trigger lifts the guard: with both lasers gone the first weapon is left, with the
  // first weapon gone the lasers are, and the second weapons do not count towards it.
  EXPECT_FALSE(s->SubBossCol->enabled()) << "still guarded while a laser or the first weapon is left";
}

// The names follow the rows of the triggers table by index and hold letters only, since a test
// name may not contain spaces.
std::string triggerName(const ::testing::TestParamInfo<int>& info) {
  const char* names[] = {"BothLasers", "TheFirstWeapon", "BothSecondWeapons"};
  return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(EachTrigger, Boss55Aside, ::testing::Values(0, 1, 2), triggerName);

// The retirement's cut-scene shakes the camera the stronger way: five seconds, up to half
// a unit, and still again after them.
TEST_F(Boss55Test, TheRetirementShakesTheCameraForFiveSecondsUpToHalfAUnit) {
  openSubBoss();
  camera->transform().setPosition({0, 0, -10});
  lifeTo(*sub, 10);
  frame();
  ASSERT_TRUE(sub->Edestroyed);
  const double start = Time::timeExact();
  // The first value covers the whole shake and the second just the time after 4 s, so a shake that
  // died out early would fail even if it had started strongly.
  float most = 0, late = 0;
  while (Time::timeExact() - start < 4.9) {
    frame();
    const glm::vec3 p = camera->transform().position();
    const float off = std::max(std::abs(p.x), std::abs(p.y));
    most = std::max(most, off);
    if (Time::timeExact() - start > 4) late = std::max(late, off);
    EXPECT_FLOAT_EQ(p.z, -10);
  }
  // Passing 0.3 rules out the one-second shake, whose offsets stay within that bound, and 0.5 is
  // the upper limit on either axis.
  EXPECT_GT(most, 0.3f) << "stronger than the one-second shake";
  EXPECT_LE(most, 0.5f + 1e-4f);
  EXPECT_GT(late, 0) << "still shaking in its fifth second";
  untilScaled(5.05, start);
  EXPECT_NEAR(glm::distance(camera->transform().position(), glm::vec3(0, 0, -10)), 0, 1e-4f) << "and still";
}

TEST_F(Boss55Test, AtTenPercentTheSubBossRetiresAndTheMainBossWakesFiveSecondsLater) {
  openSubBoss();
  EXPECT_FLOAT_EQ(s->TargetHP, 100);
  LogCapture log;
  lifeTo(*sub, 10.5f);
  frame();
  EXPECT_FALSE(sub->Edestroyed);
  // The mark is a tenth of TargetHP, 100 x 0.1 = 10, so 10.5 must leave the sub-boss fighting and
  // 10 must retire it.
  lifeTo(*sub, 10);
  frame();
  const double start = Time::timeExact();
  EXPECT_TRUE(sub->Edestroyed) << "retired, not killed: its own death never runs";
  EXPECT_FALSE(gm->BossKilled);
  EXPECT_EQ(sub->gameObject().tag(), "Untagged");
  EXPECT_FALSE(s->SubBossCol->enabled());
  EXPECT_FALSE(sub->getComponent<Spaceship>()->canShot);
  EXPECT_EQ(on(), "");
  EXPECT_FALSE(s->SubBossHpOBJ->activeSelf());
  EXPECT_TRUE(sub->getComponent<GameOverMove>()->enabled()) << "it leaves by its own exit move";
  EXPECT_FALSE(gm->GunFire);
  EXPECT_EQ(Tween::count(*mover), 0) << "the sway stopped";
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().back().text, BossPattern_55::kRetiredLine);
  // Shortly before 5 s the sixteen blasts are out but the main boss is still asleep; at 5 s it
  // wakes with three weapons and the player's gun comes back.
  untilScaled(4.9, start);
  EXPECT_FALSE(mainAwake());
  EXPECT_EQ(copies("SmallFx") + copies("BigFx"), 16) << "the sixteen blasts";
  untilScaled(5.05, start);
  EXPECT_TRUE(mainAwake());
  EXPECT_EQ(on(), "MainWeapon1 MainWeapon2 MainWeapon3");
  EXPECT_TRUE(gm->GunFire);
  Ref<Object> subRef = &sub->gameObject();
  untilScaled(10.9, start);
  EXPECT_TRUE(subRef);
  untilScaled(11.1, start);
  EXPECT_FALSE(subRef) << "removed 11 s after the retirement";
}

// A sub-boss whose own death was handled before the watcher's look (a bomb takes it from
// above 10 % to 0 in one hit) still wakes the main boss, a second later, as one destroyed
// outright does; it must never leave the main boss asleep and the fight without an end.
TEST_F(Boss55Test, ASubBossAlreadyShotDownStillWakesTheMainBoss) {
  openSubBoss();
  frames(60 * 11);  // past the step aside
  // Setting the flag by hand leaves the life and the object alone, so the watcher meets a sub-boss
  // already marked dead. The main boss must then wake after 1 s, not after the retirement's 5 s.
  sub->Edestroyed = true;  // its death handled, its object still there
  frame();
  const double start = Time::timeExact();
  untilScaled(0.9, start);
  EXPECT_FALSE(mainAwake());
  untilScaled(1.05, start);
  EXPECT_TRUE(mainAwake());
  // Its own death's removal takes its third weapon with it; nothing here removes it.
  EXPECT_EQ(on(), "SubBossWeapon3 MainWeapon1 MainWeapon2 MainWeapon3");
}

TEST_F(Boss55Test, ASubBossDestroyedOutrightWakesTheMainBossASecondLaterWithoutTheCutScene) {
  openSubBoss();
  LogCapture log;
  // The object vanishes without a death or a retirement. The empty error log shows that the
  // watcher copes with the missing sub-boss.
  destroy(sub->gameObject());
  frames(2);
  const double start = Time::timeExact();
  EXPECT_TRUE(gm->GunFire) << "no cut-scene";
  untilScaled(1.05, start);
  EXPECT_TRUE(mainAwake());
  EXPECT_EQ(copies("BigFx"), 0);
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(Boss55Test, TheMainBossStepsAndDivesOpensItsFourthWeaponAtFortyAndReportsAtItsDeath) {
  service(true);
  openSubBoss();
  destroy(sub->gameObject());
  frames(2);
  untilScaled(1.05, Time::timeExact());
  ASSERT_TRUE(mainAwake());
  const double start = Time::timeExact();
  untilScaled(2.05, start);
  // The side step differs in size, so the test checks that it is a whole number from -3 to 2, with
  // 0.05 of slack for the move's end.
  const float sideX = x(*mover);
  EXPECT_NEAR(sideX, std::round(sideX), 0.05f) << "a whole-number side step";
  EXPECT_GE(sideX, -3.05f);
  EXPECT_LE(sideX, 2.05f);
  untilScaled(5.05, start);
  EXPECT_LT(y(*mover), 0) << "the dive";
  untilScaled(10.05, start);
  EXPECT_NEAR(y(*mover), 4, 0.05f) << "the climb back";
  // The fourth weapon opens at exactly 40 and not at 40.5. The sub-boss was destroyed outright, so
  // no cut-scene blasts blur the count and the single small effect belongs to this phase.
  lifeTo(*body, 40.5f);
  frame();
  EXPECT_FALSE(s->MainWeapon4->activeSelf());
  lifeTo(*body, 40);
  frame();
  EXPECT_EQ(on(), "MainWeapon1 MainWeapon2 MainWeapon3 MainWeapon4");
  EXPECT_EQ(copies("SmallFx"), 1);
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_TRUE(gm->BossKilled);
  // Three more seconds pass before the count is read, so a report sent twice would show as well.
  frames(60 * 3);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve007");
}

TEST_F(Boss55Test, AOneHitKillOfTheMainBossOpensAndClosesItsWeaponsInOneFrame) {
  openSubBoss();
  destroy(sub->gameObject());
  frames(2);
  untilScaled(1.05, Time::timeExact());
  // The hit passes 40 and 0 in the same frame. No weapon is left active, so the one small effect
  // is the proof that the 40 % phase ran before the death closed everything.
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("SmallFx"), 1) << "the 40 % one";
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve007"), kAchievementPending);
}

}  // namespace
}  // namespace zv::test
