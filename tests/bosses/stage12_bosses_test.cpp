// The two bosses of stage 12: 12-1's phases row by row with its sway, and 12-5's wings
// unfolding move by move, their guns pair by pair, its death with the silenced main gun
// and the stage's achievement on each difficulty; both take their mover with them.
#include <cmath>

#include "BossSteps.h"
#include "ScriptFixture.h"
#include "bosses/BossPattern_121.h"
#include "bosses/BossPattern_125.h"
#include "engine/tween/Ease.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 12-1

class Boss121Test : public ScriptTest {
 protected:
  // The script needs its fields filled before its first frame, so the frame comes last and the
  // tests meet a boss that has already set its thresholds. The body hangs under the mover, which
  // is what lets a test see whether both go together. The two side guns begin switched on and the
  // other two off, matching the "full life" row.
  Boss121Test() {
    mover = &world.createObject("Mover");
    body->transform().setParent(&mover->transform(), false);
    body->transform().setPosition({0, 0, 0});
    s = &body->gameObject().addComponent<BossPattern_121>();
    s->BossMainMoveObj = mover;
    s->Weapon1ndL = &part("Weapon1ndL", true, true);
    s->Weapon1ndR = &part("Weapon1ndR", true, true);
    s->Weapon1_2 = &part("Weapon1_2", false, true);
    s->Weapon2nd = &part("Weapon2nd", false, true);
    s->NexGunEff = nextGun;
    frame();
  }
  // The result joins the names of the active weapons in the order of this list, so expected
  // strings must keep the same order; an empty string means that all four are off.
  std::string on() const {
    return activeOf({{"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon1_2", &s->Weapon1_2},
                     {"Weapon2nd", &s->Weapon2nd}});
  }
  Object* mover = nullptr;
  BossPattern_121* s = nullptr;
};

// Life is 100 here, so the thresholds 70 and 40 read both as points and as percent. The rows at
// 70.5 and 40.5 pin down that a phase waits until life has come down to its threshold, and the
// rows at 70 and 40 that equality is enough.
TEST_F(Boss121Test, SeventyTradesTheRightGunAndSwaysFortyAddsTheThirdAndTheDeathLeavesTheSway) {
  EXPECT_EQ(s->EN.get(), body);
  EXPECT_FLOAT_EQ(s->Enemyhp, 100);
  EXPECT_FLOAT_EQ(s->TargetHP, 70);
  EXPECT_FLOAT_EQ(s->TargetHP2, 40);
  static constexpr Phase kSeventy[] = {
      {"full life", 100, "Weapon1ndL Weapon1ndR", 0},
      {"above 70 %", 70.5f, "Weapon1ndL Weapon1ndR", 0},
      {"at 70 %", 70, "Weapon1ndL Weapon1_2", 1},
  };
  walk(*body, kSeventy, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3);
  // The clock is read straight after the 70 % row, as the sway counts from that phase. Both moves
  // run at half a unit per second: 3 units take 6 s, then the 6 units from -3 to 3 take 12 s more
  // and end at 18 s.
  const double sway = Time::timeExact();
  untilScaled(6, sway);
  EXPECT_NEAR(x(body->gameObject()), -3, 1e-3f) << "the sway's first move, 3 left in 6 s";
  untilScaled(18, sway);
  EXPECT_NEAR(x(body->gameObject()), 3, 1e-3f) << "then 6 the other way in 12 s";
  static constexpr Phase kForty[] = {
      {"above 40 %", 40.5f, "Weapon1ndL Weapon1_2", 1},
      {"at 40 %", 40, "Weapon1ndL Weapon1_2 Weapon2nd", 2},
  };
  walk(*body, kForty, [&] { return on(); });
  // The last number in the rows above is how many NextGunFx copies there are by then. A count
  // can't be negative, so -1 marks a row that names no number.
  static constexpr Phase kDeath[] = {{"death, the right gun off since 70 %", 0, "", -1}};
  walk(*body, kDeath, [&] { return on(); });
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the sway goes on";
  EXPECT_TRUE(gm->BossKilled);
}

// A hit of 1000 on a life of 100 passes 70, 40 and 0 together. The phases have to run before the
// death within that frame: in the other order Weapon1_2 and Weapon2nd would be left switched on.
TEST_F(Boss121Test, AOneHitKillFiresBothPhasesAndTheDeathInOneFrameAndStillSways) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "") << "what the phases switched on is off again";
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_EQ(Tween::count(body->gameObject()), 1) << "the sway was started";
  EXPECT_TRUE(gm->BossKilled);
}

TEST_F(Boss121Test, ItsMoverGoesWithIt) {
  // The plain pointer can't tell that its object is gone, while a Ref turns false once the object
  // is removed. The two looks, 0.1 s before and after kRemovedAfter, hold the removal to that
  // moment.
  Ref<Object> carrier = mover;
  damage(*body, 1000);
  frame();
  const double death = Time::timeExact();
  untilScaled(kRemovedAfter - 0.1, death);
  EXPECT_TRUE(carrier);
  untilScaled(kRemovedAfter + 0.1, death);
  EXPECT_FALSE(carrier);
}

// ---------------------------------------------------------------- 12-5

class Boss125Test : public ScriptTest {
 protected:
  // No frame is run here, unlike in the 12-1 fixture, so a test can still set the endless mode,
  // the service or the difficulty before the script's first frame. The service begins signed out,
  // which is why a death in these tests saves its achievement as pending unless a test signs in.
  Boss125Test() {
    service(false);
    mover = &world.createObject("Mover");
    body->transform().setParent(&mover->transform(), false);
    body->transform().setPosition({0, 0, 0});
    s = &body->gameObject().addComponent<BossPattern_125>();
    s->BossMainMoveObj = mover;
    // Each call fills two fields of the script: the wing through the return value and that wing's
    // gun through the last argument.
    s->WingL = &wing("WingL", {-0.6f, -1.2f}, false, s->WingWeaponL);
    s->WingR = &wing("WingR", {0.6f, -1.2f}, true, s->WingWeaponR);
    s->WingL2 = &wing("WingL2", {-0.6f, 0.6f}, false, s->WingWeaponL2);
    s->WingR2 = &wing("WingR2", {0.6f, 0.6f}, true, s->WingWeaponR2);
    s->Weapon1_Main = &part("Weapon1_Main", true, true);
    s->Weapon1_Missile = &part("Weapon1_Missile", true, true);
    s->Weapon1ndL = &part("Weapon1ndL", true, true);
    s->Weapon1ndR = &part("Weapon1ndR", true, true);
    s->Weapon1_2 = &part("Weapon1_2", false, true);
    s->Weapon2nd = &part("Weapon2nd", true, true);
    s->NexGunEff = nextGun;
    s->WeaponOnEff = &world.createAsset("WeaponOnFx");
    s->ExplosionEff = &world.createAsset("SmallFx");
  }
  // The right wings are turned half round, as the template has them.
  Object& wing(const char* name, glm::vec2 at, bool right, Ref<Object>& gun) {
    // The gun is made as a child of its wing and begins switched off. It therefore travels with
    // the wing as it unfolds, and its world position has to be read at the moment it is compared.
    Object& w = part(name, true);
    w.transform().setLocalPosition({at.x, at.y, 0});
    if (right) w.transform().setLocalEulerAngles({0, 0, 180});
    gun = &part("WingWeapon", false, true, &w);
    return w;
  }
  // Runs the script's first frame. Whatever the script should find at its start must be set before
  // this call.
  void start() { frame(); }
  // The main gun is left out on purpose: the death silences it without switching it off, so it is
  // checked through mainTurret() instead. The right wing guns stand before the left ones in this
  // list, and the expected strings follow that order.
  std::string on() const {
    return activeOf({{"Weapon1_Missile", &s->Weapon1_Missile},
                     {"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon1_2", &s->Weapon1_2},
                     {"Weapon2nd", &s->Weapon2nd},
                     {"WingWeaponR", &s->WingWeaponR},
                     {"WingWeaponR2", &s->WingWeaponR2},
                     {"WingWeaponL", &s->WingWeaponL},
                     {"WingWeaponL2", &s->WingWeaponL2}});
  }
  // World position without z. Mover and body stand at the origin, so the values compare directly
  // with the offsets handed to wing().
  glm::vec2 at(const Ref<Object>& o) const {
    const glm::vec3 p = o->transform().position();
    return {p.x, p.y};
  }
  EnemyTurret& mainTurret() const { return *s->Weapon1_Main->getComponent<EnemyTurret>(); }

  Object* mover = nullptr;
  BossPattern_125* s = nullptr;
};

// The two phases differ in kind: 70 % swaps Weapon1ndR for Weapon1_2, while 40 % takes nothing
// away and adds the two right wing guns. The left wing guns are in none of these rows because they
// wait for the unfolding.
TEST_F(Boss125Test, SeventyTradesTheRightGunAndFortyArmsTheRightWings) {
  start();
  EXPECT_FLOAT_EQ(s->TargetHP, 70);
  EXPECT_FLOAT_EQ(s->TargetHP2, 40);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1_Missile Weapon1ndL Weapon1ndR Weapon2nd", 0},
      {"above 70 %", 70.5f, "Weapon1_Missile Weapon1ndL Weapon1ndR Weapon2nd", 0},
      {"at 70 %", 70, "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd", 1},
      {"above 40 %", 40.5f, "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd", 1},
      {"at 40 %", 40, "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd WingWeaponR WingWeaponR2", 2},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3);
  EXPECT_EQ(copies("WeaponOnFx"), 2);
  // The weapon-on effects sit where the right wing guns are (the wings have just begun to
  // rise, a frame's way).
  int atGuns = 0;
  // The two right guns are about 1.8 apart in height (wings at -1.2 and 0.6) and the tolerance is
  // 0.01, so one effect can match one gun at most. A sum of 2 therefore needs both copies to sit
  // on a gun.
  for (const auto& o : world.objects())
    if (o->name() == "WeaponOnFx(Clone)")
      for (const Ref<Object>* g : {&s->WingWeaponR, &s->WingWeaponR2})
        atGuns += glm::distance(o->transform().position(), (*g)->transform().position()) < 0.01f;
  EXPECT_EQ(atGuns, 2);
}

// The unfolding from the 70 % phase: where each wing is, which wing guns are on and how
// many weapon-on effects came, second by second.
TEST_F(Boss125Test, TheWingsUnfoldMoveByMoveAndTheLeftGunsComeOnFourAndAHalfSecondsLater) {
  start();
  lifeTo(*body, 70);
  frame();
  // All seconds in the table count from this frame. The cut-off height comes from the ease: 2 s of
  // 2.8 s is about 0.71 of the way, where InOutBack has already swung past its mark to about 1.09,
  // so the wing stands near -1.2 + 2.8 * 1.09 = 1.85.
  const double phase = Time::timeExact();
  // The first pair's rise is cut short by its slide at 2 s, where its eased move stands.
  const float risen = -1.2f + 2.8f * evaluate(Ease::InOutBack, 2.0f / 2.8f);
  constexpr float kAny = NAN;
  struct Row {
    const char* when;
    double second;
    glm::vec2 wingL, wingR, wingL2, wingR2;  // NAN: on the way
    const char* on;
    int weaponOnFx;
  };
  // Rows must be in order of time, since the loop can wait but not go back. The pairs at 1.95 and
  // 2.45 and at 4.45 and 4.55 stand on either side of the slide at 2 s and of the left guns at 4.5
  // s.
  const Row rows[] = {
      {"folded as it starts", 0.01, {-0.6f, kAny}, {0.6f, kAny}, {-0.6f, 0.6f}, {0.6f, 0.6f},
       "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd", 0},
      {"the first pair still rising", 1.95, {-0.6f, kAny}, {0.6f, kAny}, {-0.6f, 0.6f}, {0.6f, 0.6f},
       "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd", 0},
      {"the first pair sliding out, the second pair waiting", 2.45, {kAny, risen}, {kAny, risen}, {-0.6f, 0.6f},
       {0.6f, 0.6f}, "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd", 0},
      {"every wing out", 3.8, {-4.1f, risen}, {4.1f, risen}, {-3.1f, 0.6f}, {3.1f, 0.6f},
       "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd", 0},
      {"the left guns not yet", 4.45, {-4.1f, risen}, {4.1f, risen}, {-3.1f, 0.6f}, {3.1f, 0.6f},
       "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd", 0},
      {"the left guns at 4.5 s", 4.55, {-4.1f, risen}, {4.1f, risen}, {-3.1f, 0.6f}, {3.1f, 0.6f},
       "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd WingWeaponL WingWeaponL2", 2},
      {"and they stay out", 8, {-4.1f, risen}, {4.1f, risen}, {-3.1f, 0.6f}, {3.1f, 0.6f},
       "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd WingWeaponL WingWeaponL2", 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.when);
    untilScaled(r.second, phase);
    const std::pair<const Ref<Object>*, glm::vec2> wings[] = {
        {&s->WingL, r.wingL}, {&s->WingR, r.wingR}, {&s->WingL2, r.wingL2}, {&s->WingR2, r.wingR2}};
    for (const auto& [w, want] : wings) {
      SCOPED_TRACE((*w)->name());
      const glm::vec2 got = at(*w);
      // Any comparison with NAN fails, so a coordinate that is still moving has to be skipped
      // rather than compared.
      if (!std::isnan(want.x)) {
        EXPECT_NEAR(got.x, want.x, 0.03f);
      }
      if (!std::isnan(want.y)) {
        EXPECT_NEAR(got.y, want.y, 0.05f);
      }
    }
    EXPECT_EQ(on(), r.on);
    EXPECT_EQ(copies("WeaponOnFx"), r.weaponOnFx);
  }
  // A full rise would end at -1.2 + 2.8 = 1.6. The slide freezes the wing about 0.25 above that,
  // so this line fails if the rise is allowed to finish and settle.
  EXPECT_GT(std::abs(at(s->WingL).y - 1.6f), 0.1f) << "the rise never reached its full 2.8";
  EXPECT_EQ(copies("NextGunFx"), 1);
}

TEST_F(Boss125Test, ItsDeathSilencesTheMainGunSwitchesOffAllButTheFirstLeftGunAndGoesWithItsMover) {
  start();
  lifeTo(*body, 70);
  frame();
  const double phase = Time::timeExact();
  // The wait lets the left wing guns come on at 4.5 s before the 40 % phase adds the right ones.
  // With all of them firing, the death has every gun to switch off, and the ASSERT below makes
  // sure of that starting point.
  untilScaled(4.55, phase);
  lifeTo(*body, 40);
  frame();
  ASSERT_EQ(on(), "Weapon1_Missile Weapon1ndL Weapon1_2 Weapon2nd WingWeaponR WingWeaponR2 WingWeaponL WingWeaponL2");
  ASSERT_TRUE(mainTurret().canShot);
  Ref<Object> carrier = mover;
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "Weapon1ndL") << "never switched by the script";
  EXPECT_FALSE(mainTurret().canShot);
  EXPECT_TRUE(s->Weapon1_Main->activeSelf()) << "silenced in place";
  // The fixture is signed out, so the key is written as pending in the death's own frame without
  // waiting for any answer.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve014"), kAchievementPending);
  EXPECT_EQ(copies("SmallFx"), 0) << "its explosion template is not the script's";
  const double death = Time::timeExact();
  untilScaled(kRemovedAfter + 0.1, death);
  EXPECT_FALSE(carrier);
}

// Everything falls into one frame: the right wing guns are switched on with their effects and then
// switched off by the death, while the effects remain to be counted. The move given to the wing
// outlives the death too.
TEST_F(Boss125Test, AOneHitKillFiresBothPhasesAndTheDeathInOneFrameAndTheUnfoldingStillStarts) {
  start();
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "Weapon1ndL");
  EXPECT_EQ(copies("NextGunFx"), 2);
  EXPECT_EQ(copies("WeaponOnFx"), 2) << "at the right wing guns, which are off again";
  EXPECT_EQ(Tween::count(*s->WingL), 1) << "the unfolding began";
  EXPECT_FALSE(mainTurret().canShot);
  EXPECT_TRUE(gm->BossKilled);
}

// Killed between 2.45 s and 4.5 s after the 70 % phase, the unfolding still ends while the
// body is there, so the left wing guns come on for the rest of its death; killed earlier,
// the body is gone first and they never come on.
struct LateDeath {
  // Seconds from the 70 % phase to the killing hit.
  double killAt;
  bool leftGunsCome;
};
class Boss125Late : public Boss125Test, public ::testing::WithParamInterface<LateDeath> {};

TEST_P(Boss125Late, ALateEnoughDeathStillArmsTheLeftWingsForTheRestOfTheDeath) {
  start();
  lifeTo(*body, 70);
  frame();
  const double phase = Time::timeExact();
  untilScaled(GetParam().killAt, phase);
  damage(*body, 1000);
  frame();
  // The Ref serves twice: it shows whether the gun is switched on, and it turns false when the
  // boss is removed, which ends the loop. The limit of 8 s keeps a boss that never goes from
  // hanging the test; the last check then fails instead.
  Ref<Object> gunL = s->WingWeaponL;
  bool cameOn = false;
  while (gunL && Time::timeExact() - phase < 8) {
    cameOn = cameOn || gunL->activeSelf();
    frame();
  }
  EXPECT_EQ(cameOn, GetParam().leftGunsCome);
  EXPECT_FALSE(gunL) << "gone with the boss";
}
// By the limits given above, the body stays about 2.05 s after the hit. Killed at 2.6 s it lasts
// until about 4.65 s, past the guns' 4.5 s; killed at 2.3 s it is gone at about 4.35 s, just too
// early.
INSTANTIATE_TEST_SUITE_P(KilledAt, Boss125Late,
                         ::testing::Values(LateDeath{3.0, true}, LateDeath{2.6, true}, LateDeath{2.3, false},
                                           LateDeath{1.0, false}));

TEST_F(Boss125Test, InTheEndlessModeItStillFallsSilentButReportsNothing) {
  // Set before start() so that the mode holds from the script's first frame.
  gm->InfinityMode = true;
  start();
  damage(*body, 1000);
  frame();
  frames(3);
  EXPECT_FALSE(mainTurret().canShot);
  EXPECT_EQ(on(), "Weapon1ndL");
  // All three difficulties' keys are looked at, so a report under a wrong key would show as well.
  // Signed out, an ordinary death would have left a pending value here.
  for (const char* k : {"achieve014", "achieve112", "achieve212"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

// Each difficulty's own key, reported to a signed-in service and saved when it answers.
struct Played {
  // The number stored under "Difficult", which selects the key.
  int difficulty;
  const char* key;
};
class Boss125Report : public Boss125Test, public ::testing::WithParamInterface<Played> {};

TEST_P(Boss125Report, ItsDeathReportsTheStagesAchievementOfTheDifficultyPlayed) {
  // Replaces the signed-out service of the fixture, and does so before start(), as does the
  // difficulty.
  service(true);
  EncryptedPlayerPrefs::SetInt("Difficult", GetParam().difficulty);
  start();
  damage(*body, 1000);
  frame();
  // The answer comes in a later frame than the death. Until then nothing is saved, not even as
  // pending, and two frames later the key holds the reported value.
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(GetParam().key)) << "not before the answer";
  frames(2);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, GetParam().key);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(GetParam().key), kAchievementReported);
}
INSTANTIATE_TEST_SUITE_P(EachDifficulty, Boss125Report,
                         ::testing::Values(Played{0, "achieve014"}, Played{1, "achieve112"},
                                           Played{2, "achieve212"}));

}  // namespace
}  // namespace zv::test
