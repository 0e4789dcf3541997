// The three bosses of stage 10: the mid bosses' swap of weapon sets at 60 % row by row, and
// the final boss by its parts: the core kept shielded while the main weapon lives, opened by
// its fall, and the core's fall with its silenced guns, its achievement and its sinking
// death sequence of six blasts at fixed x.
#include "BossSteps.h"
#include "ScriptFixture.h"
#include "bosses/BossPattern_101.h"
#include "bosses/BossPattern_103.h"
#include "bosses/BossPattern_105.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 10-1 and 10-3

class Boss101Test : public ScriptTest {
 protected:
  // The weapons are assigned before the closing frame(), so the script's first frame already finds
  // them in place. The position (1, 2, 0) and the 30 degree turn are what the effect test below
  // expects to see carried over.
  Boss101Test() {
    body->transform().setPosition({1, 2, 0});
    body->transform().setEulerAngles({0, 0, 30});
    s = &body->gameObject().addComponent<BossPattern_101>();
    s->Weapon1ndL = &part("Weapon1ndL", true);
    s->Weapon1ndR = &part("Weapon1ndR", true);
    s->Weapon3 = &part("Weapon3", true);
    s->Weapon2ndR = &part("Weapon2ndR", false);
    s->Weapon2ndL = &part("Weapon2ndL", false);
    s->Weapon4 = &part("Weapon4", false);
    s->NexGunEff = nextGun;
    frame();
  }
  // Names the weapons that are on, in the order listed here and not in the order they were
  // switched on. An expected string must keep this order, and it is empty once all six are off.
  std::string on() const {
    return activeOf({{"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon3", &s->Weapon3},
                     {"Weapon2ndR", &s->Weapon2ndR},
                     {"Weapon2ndL", &s->Weapon2ndL},
                     {"Weapon4", &s->Weapon4}});
  }
  BossPattern_101* s = nullptr;
};

TEST_F(Boss101Test, ItsFirstThreeWeaponsGiveWayToTheSecondThreeAtSixtyAndThoseGoAtDeath) {
  EXPECT_FLOAT_EQ(s->Enemyhp, 100);
  EXPECT_FLOAT_EQ(s->TargetHP, 60);
  // The lives 60.5 and 60 stand on either side of the threshold, so a swap at exactly 60 % counts
  // as reached. The last number rises to 1 with the swap and stays there, since neither further
  // damage nor death may repeat it.
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1ndL Weapon1ndR Weapon3", 0},
      {"above 60 %", 60.5f, "Weapon1ndL Weapon1ndR Weapon3", 0},
      {"at 60 %", 60, "Weapon2ndR Weapon2ndL Weapon4", 1},
      {"below it", 10, "Weapon2ndR Weapon2ndL Weapon4", 1},
      {"death", 0, "", 1},
  };
  // A lambda is passed, not a string, so that the weapons are read afresh at every row.
  walk(*body, kRows, [&] { return on(); });
}

TEST_F(Boss101Test, TheNextGunEffectComesThreeBelowTheBossWithItsTurn) {
  lifeTo(*body, 60);
  frame();
  const Object* fx = copyOf("NextGunFx");
  ASSERT_TRUE(fx);
  // The boss stands at z 0, so three below is z -3. Its turn is about z alone and leaves x and y
  // of the effect at 1 and 2.
  EXPECT_LT(glm::distance(fx->transform().position(), glm::vec3(1, 2, -3)), 1e-4f);
  EXPECT_NEAR(fx->transform().eulerAngles().z, 30, 1e-3f);
}

TEST_F(Boss101Test, AOneHitKillSwapsAndSilencesInOneFrame) {
  // 1000 against a life of 100 crosses both 60 % and zero in a single hit. The one effect counted
  // below proves that the swap did run before the death cleared the weapons.
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "") << "the second set on and off again at once";
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_TRUE(gm->BossKilled);
}

class Boss103Test : public ScriptTest {
 protected:
  // The boss is neither moved nor turned here, so the effect's expected z of -3 rests on the
  // body's starting z of 0.
  Boss103Test() {
    s = &body->gameObject().addComponent<BossPattern_103>();
    s->Weapon1ndL = &part("Weapon1ndL", true);
    s->Weapon1ndR = &part("Weapon1ndR", true);
    s->Weapon2ndR = &part("Weapon2ndR", false);
    s->Weapon2ndL = &part("Weapon2ndL", false);
    s->Weapon3 = &part("Weapon3", false);
    s->Weapon3R = &part("Weapon3R", false);
    s->Weapon3L = &part("Weapon3L", false);
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const {
    return activeOf({{"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon2ndR", &s->Weapon2ndR},
                     {"Weapon2ndL", &s->Weapon2ndL},
                     {"Weapon3", &s->Weapon3},
                     {"Weapon3R", &s->Weapon3R},
                     {"Weapon3L", &s->Weapon3L}});
  }
  BossPattern_103* s = nullptr;
};

TEST_F(Boss103Test, ItsFirstPairGivesWayToFiveWeaponsAtSixtyAndTheFiveGoAtDeath) {
  EXPECT_FLOAT_EQ(s->TargetHP, 60);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Weapon1ndL Weapon1ndR", 0},
      {"above 60 %", 60.5f, "Weapon1ndL Weapon1ndR", 0},
      {"at 60 %", 60, "Weapon2ndR Weapon2ndL Weapon3 Weapon3R Weapon3L", 1},
      {"death", 0, "", 1},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_FLOAT_EQ(copyOf("NextGunFx")->transform().position().z, -3);
}

TEST_F(Boss103Test, AOneHitKillSwapsAndSilencesInOneFrame) {
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("NextGunFx"), 1);
  EXPECT_TRUE(gm->BossKilled);
}

// ---------------------------------------------------------------- 10-5

class Boss105Test : public ScriptTest {
 protected:
  // Builds a chain: the carrier at y 4 holds the boss, which holds the core, the main weapon and
  // the other parts. Lowering the carrier therefore takes everything along, while a turn of the
  // boss leaves the carrier alone. The recorded blasts are cleared first, because the list is
  // shared between tests.
  Boss105Test() {
    service(false);
    blastsSeen().clear();
    carrier = &world.createObject("Carrier");
    carrier->transform().setPosition({0, 4, 0});
    // Untagged, as in its template: the field's clear a second after the core's fall
    // would otherwise take the whole boss before its death sequence.
    Enemy& own = enemy();
    self = &own.gameObject();
    self->setTag("Untagged");
    self->transform().setParent(&carrier->transform(), false);
    // With the carrier at (0, 4, 0) this puts the boss at world (0.5, 4, 0). The half unit
    // matters: a blast placed relative to the boss would miss the world x the blast test expects.
    self->transform().setLocalPosition({0.5f, 0, 0});
    s = &self->addComponent<BossPattern_105>();
    s->BossMovingOBJ = carrier;
    // The fixture's usual body serves as the core, while the script sits on a second enemy. Damage
    // meant to drive the fight must go to the core, not to the boss itself.
    core = body;
    core->transform().setParent(&self->transform(), false);
    s->LastBoss = &core->gameObject();
    Enemy& main = enemy();
    main.transform().setParent(&self->transform(), false);
    s->mainWeapon1nd = &main.gameObject();
    s->mainWeaponWing = &part("mainWeaponWing", true, false, self);
    s->Weapon1ndL = &part("Weapon1ndL", true, true, self);
    s->Weapon1ndR = &part("Weapon1ndR", true, true, self);
    s->Weapon2nd = &part("Weapon2nd", false, true, self);
    s->LastBossEff = &part("LastBossEff", false, false, self);
    s->LastWeaponL = &part("LastWeaponL", false, true, self);
    s->LastWeaponR = &part("LastWeaponR", false, true, self);
    s->DestroyEff = &part("DestroyEff", false, false, self);
    s->NexGunEff = nextGun;
    s->ExplosionEff = &world.createAsset("SmallFx");
    s->BigExplosionEff = &world.createAsset("BigFx");
    // The note sits on the template, so its copies carry the size with them and the recorded
    // blasts can be told apart as small or big.
    s->ExplosionEff->addComponent<BlastNote>().big = false;
    s->BigExplosionEff->addComponent<BlastNote>().big = true;
    frame();
  }
  ~Boss105Test() override { blastsSeen().clear(); }
  std::string on() const {
    return activeOf({{"mainWeaponWing", &s->mainWeaponWing},
                     {"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon2nd", &s->Weapon2nd},
                     {"LastBossEff", &s->LastBossEff},
                     {"LastWeaponL", &s->LastWeaponL},
                     {"LastWeaponR", &s->LastWeaponR},
                     {"DestroyEff", &s->DestroyEff}});
  }
  // Must come before killCore(): while the main weapon lives the shield is put back and the core
  // takes no damage. The two frames let the script answer the fall before the caller goes on.
  void openCore() {
    destroy(*s->mainWeapon1nd);
    frames(2);
  }
  // The core shot down; back in the frame after its own death has removed it, the first
  // the watcher sees it gone in, with the time of that frame.
  double killCore() {
    // The Ref turns false when the object is removed, which the raw core pointer cannot do. After
    // this method core must not be used again.
    Ref<Object> c = &core->gameObject();
    damage(*core, 1000);
    // Gives up after 600 frames, ten seconds at 60 a second, so a core that never goes fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 60 * 10 && c; ++i) frame();
    EXPECT_FALSE(c);
    frame();
    return Time::timeExact();
  }
  Object* carrier = nullptr;
  Object* self = nullptr;
  Enemy* core = nullptr;
  BossPattern_105* s = nullptr;
};

TEST_F(Boss105Test, WhileTheMainWeaponLivesTheCoreIsShieldedAgainWithinAFrameHoweverOftenItIsLifted) {
  EXPECT_EQ(s->GM.get(), gm);
  EXPECT_EQ(s->EN.get(), self->getComponent<Enemy>());
  EXPECT_TRUE(core->Shield) << "the keeper's first frame";
  // Three lifts, because a keeper that restored the shield just once would pass the first and fail
  // the second. As no hit gets through, the life expected is 100 on every pass and does not add
  // up.
  for (int lift = 1; lift <= 3; ++lift) {
    SCOPED_TRACE(lift);
    core->Shield = false;
    frame();
    EXPECT_TRUE(core->Shield);
    damage(*core, 30);
    EXPECT_FLOAT_EQ(core->hp, 100);
  }
  EXPECT_EQ(on(), "mainWeaponWing Weapon1ndL Weapon1ndR");
}

TEST_F(Boss105Test, TheMainWeaponsFallTakesTheWingsAndOpensTheCoreWithItsWeapons) {
  self->transform().setEulerAngles({0, 0, 20});
  // The boss's place, (0.5, 4, 0), is read before the fall, so the effect is expected at (0.5, 4,
  // -3).
  const glm::vec3 at = self->transform().position();
  destroy(*s->mainWeapon1nd);
  frames(2);
  EXPECT_EQ(on(), "Weapon1ndL Weapon1ndR Weapon2nd LastBossEff LastWeaponL LastWeaponR");
  ASSERT_EQ(copies("NextGunFx"), 1);
  EXPECT_LT(glm::distance(copyOf("NextGunFx")->transform().position(), at - glm::vec3(0, 0, 3)), 1e-4f);
  EXPECT_NEAR(copyOf("NextGunFx")->transform().eulerAngles().z, 20, 1e-3f);
  // A running keeper puts the shield back within one frame, as the test before shows, so five
  // frames without it mean that it has ended.
  frames(5);
  EXPECT_FALSE(core->Shield) << "the keeper is stopped for good";
  damage(*core, 30);
  EXPECT_FLOAT_EQ(core->hp, 70);
  EXPECT_TRUE(s->getComponent<Enemy>()) << "its own life plays no part";
}

// The core's fall, by difficulty: the shot-off line, the side guns silenced and switched
// off, the second weapon off, the stage's key, the turn and the sinking.
struct Difficulty105 {
  int difficulty;
  const char* key;
};
class Boss105Death : public Boss105Test, public ::testing::WithParamInterface<Difficulty105> {};

TEST_P(Boss105Death, TheCoresFallSilencesTheGunsReportsOnceAndSinksTheAssembly) {
  // Stored before the core falls, since the key written at the fall depends on it.
  EncryptedPlayerPrefs::SetInt("Difficult", GetParam().difficulty);
  openCore();
  // Has to exist before killCore(), or the line logged at the fall would be missed.
  LogCapture log;
  const double start = killCore();
  EXPECT_TRUE(log.contains("총알발사중지."));
  for (const Ref<Object>* side : {&s->Weapon1ndL, &s->Weapon1ndR}) {
    // The side guns stay active objects, so on() would still list them. Their silence shows only
    // in the turret component, both in its flag and in its being disabled.
    const EnemyTurret* t = (*side)->getComponent<EnemyTurret>();
    EXPECT_FALSE(t->canShot);
    EXPECT_FALSE(t->enabledSelf());
    EXPECT_TRUE((*side)->activeSelf()) << "still on show";
  }
  EXPECT_FALSE(s->Weapon2nd->activeSelf());
  EXPECT_FALSE(s->Weapon2nd->getComponent<EnemyTurret>()->enabledSelf());
  EXPECT_TRUE(s->DestroyEff->activeSelf());
  // Compares presence with expectation for all three keys: at difficulty 1 achieve110 must exist
  // and the other two must not.
  for (const char* k : {"achieve012", "achieve110", "achieve210"})
    EXPECT_EQ(EncryptedPlayerPrefs::HasKey(k), std::string_view(k) == GetParam().key) << k;
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(GetParam().key), kAchievementPending);
  EXPECT_EQ(Tween::count(*self), 1) << "the turn";
  EXPECT_EQ(Tween::count(*carrier), 1) << "the sinking";
  untilScaled(3, start);
  // 20 units at 3 a second, eased in: -20 (t / 6.67)^2.
  const float t = static_cast<float>(Time::timeExact() - start);
  // At t = 3 the ratio is 9 / 20 = 0.45, so the carrier has sunk 20 * 0.2025 = 4.05 and stands at
  // y -0.05. The real t is used because the frame reached may lie slightly past 3.
  EXPECT_NEAR(carrier->transform().position().y, 4 - 20 * (t * 3 / 20) * (t * 3 / 20), 0.05f);
  EXPECT_NEAR(self->transform().eulerAngles().z, 80 * t / 60, 0.1f) << "80 degrees in a minute";
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, Boss105Death,
                         ::testing::Values(Difficulty105{0, "achieve012"}, Difficulty105{1, "achieve110"},
                                           Difficulty105{2, "achieve210"}));

// The six blasts: the first at the height read a second before it, the others at the
// height of their moment, each at its fixed world x and the boss's turn.
TEST_F(Boss105Test, TheDeathSequencesSixBlastsComeAtTheirXAndSeconds) {
  openCore();
  const double start = killCore();
  struct Track {
    double time;
    glm::vec3 at;
    float turn;
  };
  std::vector<Track> track;
  // Runs past the last blast, due at 5.8, and stops well before the carrier is removed at 15
  // seconds, so the boss can still be read in each frame.
  while (Time::timeExact() - start < 6.2) {
    frame();
    track.push_back({Time::timeExact(), self->transform().position(), self->transform().eulerAngles().z});
  }
  // Gives the first recorded frame at or after t, with a little slack for rounding, or the last
  // one if t lies beyond the record.
  auto atTime = [&](double t) {
    for (const Track& k : track)
      if (k.time >= t - 1e-6) return k;
    return track.back();
  };
  // The height read in the frame of `t`: as the frame began or as it ended.
  auto heightAround = [&](double t, float y) {
    // Starts at 1 because each frame is compared with the one before it. Within a frame the script
    // may read the height before or after the sinking moves it, so either end of that step, and
    // what lies between, is accepted.
    for (size_t i = 1; i < track.size(); ++i)
      if (track[i].time >= t - 1e-6) {
        const float lo = std::min(track[i - 1].at.y, track[i].at.y), hi = std::max(track[i - 1].at.y, track[i].at.y);
        return y >= lo - 1e-3f && y <= hi + 1e-3f;
      }
    return false;
  };
  struct Want {
    bool big;
    float x;
    double second;
    double heightAt;  // when the boss's y and z were read
  };
  // The second three repeat the first three in size and x, 2.4 seconds later. Only the first row
  // has a height time that differs from its blast time.
  static constexpr Want kWant[] = {
      {false, -1, 2, 1}, {true, 1, 2.4, 2.4}, {false, 1.5f, 3.4, 3.4},
      {false, -1, 4.4, 4.4}, {true, 1, 4.8, 4.8}, {false, 1.5f, 5.8, 5.8},
  };
  // Asserted, not just expected, because the loop below indexes the list by the rows of kWant.
  ASSERT_EQ(blastsSeen().size(), std::size(kWant));
  for (size_t i = 0; i < std::size(kWant); ++i) {
    SCOPED_TRACE(i + 1);
    const Blast& b = blastsSeen()[i];
    const Want& w = kWant[i];
    EXPECT_EQ(b.big, w.big);
    EXPECT_NEAR(b.time - start, w.second, 0.04);
    EXPECT_FLOAT_EQ(b.at.x, w.x);
    EXPECT_TRUE(heightAround(start + w.heightAt, b.at.y)) << b.at.y;
    EXPECT_NEAR(b.at.z, atTime(start + w.heightAt).at.z, 1e-4f);
    EXPECT_NEAR(b.turn, atTime(b.time).turn, 0.05f);
  }
  // By the sinking curve the boss is at about 3.55 after 1 second and 1.41 after 2.4, a gap of
  // 2.14. Had the first height been read at its blast, at 2 seconds, it would be 2.2 and the gap
  // just 0.79, so the limit of 1 separates the two cases.
  EXPECT_GT(blastsSeen()[0].at.y - blastsSeen()[1].at.y, 1) << "the first blast's height is a second old";
}

TEST_F(Boss105Test, TheCarrierGoesFifteenSecondsAfterTheCoresFall) {
  openCore();
  // Held as a Ref so that the removal can be observed; the checks at 14.9 and 15.1 seconds bracket
  // it.
  Ref<Object> c = carrier;
  const double start = killCore();
  untilScaled(14.9, start);
  EXPECT_TRUE(c);
  untilScaled(15.1, start);
  EXPECT_FALSE(c);
}

TEST_F(Boss105Test, ASideWeaponAlreadyGoneLeavesTheOtherSilencedAndTheSequenceWhole) {
  openCore();
  // The left weapon goes after the opening but before the core's fall, so the script meets an
  // empty reference at the moment it silences the sides.
  destroy(*s->Weapon1ndL);
  frame();
  const double start = killCore();
  untilScaled(6, start);
  const EnemyTurret* right = s->Weapon1ndR->getComponent<EnemyTurret>();
  EXPECT_FALSE(right->canShot);
  EXPECT_FALSE(right->enabledSelf());
  EXPECT_EQ(blastsSeen().size(), 6u);
}

TEST_F(Boss105Test, InTheEndlessModeTheSequenceRunsAndNothingIsReported) {
  gm->InfinityMode = true;
  // Signed in on purpose: with no sign-in, zero reports would not show that the endless mode is
  // what holds them back.
  service(true);
  openCore();
  const double start = killCore();
  untilScaled(6, start);
  EXPECT_TRUE(s->DestroyEff->activeSelf());
  EXPECT_EQ(blastsSeen().size(), 6u);
  EXPECT_EQ(games->reports, 0);
  for (const char* k : {"achieve012", "achieve110", "achieve210"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

// Signed in, the report goes out once and the key is written when the answer comes.
TEST_F(Boss105Test, SignedInTheAchievementIsReportedOnce) {
  service(true);
  openCore();
  killCore();
  // Seven seconds cover the whole blast sequence, so a second report made during it would be
  // counted. No difficulty is set in this test, and the key expected is the one for difficulty 0.
  frames(60 * 7);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve012");
}

}  // namespace
}  // namespace zv::test
