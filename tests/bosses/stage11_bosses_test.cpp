// The two bosses of stage 11: the shielded core that opens only when its six parts are
// gone (its shield put back after every lift until then), its weapon change and the six
// bursts of its body at death; and the spinning final boss's three pages at 70 % and 40 %,
// the order of its watchers in a big hit, its achievement and its carrier going with it.
#include "ScriptFixture.h"
#include "bosses/BossPattern_111.h"
#include "bosses/BossPattern_115.h"

namespace zv::test {
namespace {

// ---------------------------------------------------------------- 11-1

class Boss111Test : public ScriptTest {
 protected:
  Boss111Test() {
    body->transform().setPosition({0, 3, 0});
    body->transform().setEulerAngles({0, 0, 15});
    s = &body->gameObject().addComponent<BossPattern_111>();
    s->Boss2 = &part("Boss2", false);
    Ref<Object>* parts[] = {&s->Boss2_1, &s->Boss2_2, &s->Boss2_3, &s->Boss2_4, &s->Boss2_5, &s->Boss2_6};
    for (Ref<Object>* p : parts) {
      Enemy& e = enemy();
      e.transform().setParent(&body->transform(), false);
      *p = &e.gameObject();
    }
    s->Weapon1ndL = &part("Weapon1ndL", true);
    s->Weapon1ndR = &part("Weapon1ndR", true);
    s->Weapon3 = &part("Weapon3", true);
    // On from the template: the script only ever switches it off.
    s->Weapon2ndL = &part("Weapon2ndL", true);
    s->Weapon2ndR = &part("Weapon2ndR", false);
    s->Weapon4 = &part("Weapon4", false);
    for (size_t i = 0; i < s->Boss2Body.size(); ++i) {
      Object& piece = part("Piece", true);
      piece.transform().setLocalPosition({static_cast<float>(i) - 2.5f, -1, 0});
      s->Boss2Body[i] = &piece;
    }
    s->NexGunEff = nextGun;
    s->DestroyEff = &world.createAsset("BurstFx");
    frame();
  }
  std::string on() const {
    return activeOf({{"Weapon1ndL", &s->Weapon1ndL},
                     {"Weapon1ndR", &s->Weapon1ndR},
                     {"Weapon3", &s->Weapon3},
                     {"Weapon2ndL", &s->Weapon2ndL},
                     {"Weapon2ndR", &s->Weapon2ndR},
                     {"Weapon4", &s->Weapon4}});
  }
  std::vector<Ref<Object>> parts() const {
    return {s->Boss2_1, s->Boss2_2, s->Boss2_3, s->Boss2_4, s->Boss2_5, s->Boss2_6};
  }
  // Each part shot down by its own death.
  void shootDown(const Ref<Object>& p) {
    if (Object* o = p.get()) damage(*o->getComponent<Enemy>(), 1000);
  }
  void openCore() {
    for (const Ref<Object>& p : parts()) shootDown(p);
    frames(2);
  }
  BossPattern_111* s = nullptr;
};

TEST_F(Boss111Test, AtStartItShowsItsSecondBodyAndShieldsTheCore) {
  EXPECT_FLOAT_EQ(s->Enemyhp, 100);
  EXPECT_TRUE(s->Boss2->activeSelf());
  EXPECT_TRUE(body->Shield) << "a core that starts unshielded is shielded at once";
  damage(*body, 30);
  EXPECT_FLOAT_EQ(body->hp, 100);
}

// A second lift (the entry zone, then a group's start shield) must not leave the core open
// while its parts live.
TEST_F(Boss111Test, TheCoreIsShieldedAgainAfterEveryLiftWhileItsPartsLive) {
  for (int lift = 1; lift <= 3; ++lift) {
    SCOPED_TRACE(lift);
    body->Shield = false;
    frame();
    EXPECT_TRUE(body->Shield);
    damage(*body, 30);
    EXPECT_FLOAT_EQ(body->hp, 100);
  }
}

TEST_F(Boss111Test, FivePartsDownKeepItClosedTheSixthOpensItAndChangesItsWeapons) {
  const std::vector<Ref<Object>> all = parts();
  for (size_t i = 0; i < 5; ++i) shootDown(all[i]);
  frames(2);
  EXPECT_TRUE(body->Shield);
  damage(*body, 30);
  EXPECT_FLOAT_EQ(body->hp, 100) << "five down, the core still takes nothing";
  EXPECT_EQ(on(), "Weapon1ndL Weapon1ndR Weapon3 Weapon2ndL");
  EXPECT_EQ(copies("NextGunFx"), 0);
  shootDown(all[5]);
  frames(2);
  EXPECT_FALSE(body->Shield);
  EXPECT_EQ(on(), "Weapon2ndL Weapon2ndR Weapon4");
  ASSERT_EQ(copies("NextGunFx"), 1);
  EXPECT_LT(glm::distance(copyOf("NextGunFx")->transform().position(), glm::vec3(0, 3, -3)), 1e-4f);
  EXPECT_NEAR(copyOf("NextGunFx")->transform().eulerAngles().z, 15, 1e-3f);
  body->Shield = false;
  frames(3);
  EXPECT_FALSE(body->Shield) << "the keeper has ended";
  damage(*body, 30);
  EXPECT_FLOAT_EQ(body->hp, 70);
}

TEST_F(Boss111Test, ItsPartsGoneBeforeTheWatcherLooksStillOpenIt) {
  for (const Ref<Object>& p : parts()) destroy(*p.get());
  frames(2);
  EXPECT_FALSE(body->Shield);
  EXPECT_EQ(on(), "Weapon2ndL Weapon2ndR Weapon4");
}

// Killed in one hit after opening: its weapons off at once, then the six pieces burst in
// order, 0.22 s apart, the first 0.22 s after the death.
TEST_F(Boss111Test, AtDeathItsSixBodyPiecesBurstInOrderAFifthOfASecondApart) {
  openCore();
  Ref<Object> boss = &body->gameObject();
  damage(*body, 1000);
  frame();
  const double death = Time::timeExact();
  EXPECT_EQ(on(), "");
  EXPECT_EQ(copies("BurstFx"), 0);
  // Each burst in the frame its 0.22 s wait ends: its piece off then, and not before.
  double last = death;
  for (size_t i = 0; i < s->Boss2Body.size(); ++i) {
    SCOPED_TRACE(i);
    while (copies("BurstFx") == static_cast<int>(i) && Time::timeExact() - death < 3) {
      EXPECT_TRUE(s->Boss2Body[i]->activeSelf());
      frame();
    }
    ASSERT_EQ(copies("BurstFx"), static_cast<int>(i + 1));
    const double gap = Time::timeExact() - last;
    EXPECT_GE(gap, 0.22 - 1e-6);
    EXPECT_LT(gap, 0.22 + 1.0 / 60 + 1e-6);
    last = Time::timeExact();
    EXPECT_FALSE(s->Boss2Body[i]->activeSelf());
    if (i + 1 < s->Boss2Body.size()) {
      EXPECT_TRUE(s->Boss2Body[i + 1]->activeSelf());
    }
  }
  EXPECT_NEAR(last - death, 1.32, 6.0 / 60);
  EXPECT_TRUE(boss) << "all six before the boss is removed";
  // Each burst at its piece, turned as the boss is.
  std::vector<const Object*> bursts;
  for (const auto& o : world.objects())
    if (o->name() == "BurstFx(Clone)") bursts.push_back(o.get());
  ASSERT_EQ(bursts.size(), 6u);
  for (size_t i = 0; i < bursts.size(); ++i) {
    EXPECT_LT(glm::distance(bursts[i]->transform().position(), s->Boss2Body[i]->transform().position()), 1e-4f);
    EXPECT_NEAR(bursts[i]->transform().eulerAngles().z, 15, 1e-3f);
  }
}

// ---------------------------------------------------------------- 11-5

class Boss115Test : public ScriptTest {
 protected:
  Boss115Test() {
    service(false);
    all = &world.createObject("BossAll");
    body->transform().setParent(&all->transform(), false);
    s = &body->gameObject().addComponent<BossPattern_115>();
    s->Page1Weapon1 = &part("Page1Weapon1", true);
    s->Page1Weapon2 = &part("Page1Weapon2", true);
    s->Page1Weapon2_1 = &part("Page1Weapon2_1", true);
    s->Page2Weapon1 = &part("Page2Weapon1", false);
    s->Page3Weapon1 = &part("Page3Weapon1", false);
    s->Page3Weapon1_1 = &part("Page3Weapon1_1", false);
    s->obj_BossAll = all;
    s->NexGunEff = nextGun;
    frame();
  }
  std::string on() const {
    return activeOf({{"Page1Weapon1", &s->Page1Weapon1},
                     {"Page1Weapon2", &s->Page1Weapon2},
                     {"Page1Weapon2_1", &s->Page1Weapon2_1},
                     {"Page2Weapon1", &s->Page2Weapon1},
                     {"Page3Weapon1", &s->Page3Weapon1},
                     {"Page3Weapon1_1", &s->Page3Weapon1_1}});
  }
  Object* all = nullptr;
  BossPattern_115* s = nullptr;
};

TEST_F(Boss115Test, ItsPagesComeAtSeventyAndFortyAndAllGoAtDeath) {
  EXPECT_FLOAT_EQ(s->TargetHP, 70);
  EXPECT_FLOAT_EQ(s->TargetHP2, 40);
  static constexpr Phase kRows[] = {
      {"full life", 100, "Page1Weapon1 Page1Weapon2 Page1Weapon2_1", 0},
      {"above 70 %", 70.5f, "Page1Weapon1 Page1Weapon2 Page1Weapon2_1", 0},
      {"at 70 %", 70, "Page1Weapon1 Page1Weapon2 Page1Weapon2_1 Page2Weapon1", 1},
      {"above 40 %", 40.5f, "Page1Weapon1 Page1Weapon2 Page1Weapon2_1 Page2Weapon1", 1},
      {"at 40 %", 40, "Page1Weapon1 Page2Weapon1 Page3Weapon1 Page3Weapon1_1", 2},
      {"death", 0, "", 2},
  };
  walk(*body, kRows, [&] { return on(); });
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve013"), kAchievementPending);
}

// One full counter-clockwise turn every 5 s, on through the death.
TEST_F(Boss115Test, ItSpinsAQuarterTurnEveryAndAQuarterSecondsForItsWholeLife) {
  const double start = Time::timeExact() - 1.0 / 60;
  struct Turn {
    double second;
    glm::vec3 up;
  };
  static constexpr Turn kTurns[] = {
      {1.25, {-1, 0, 0}}, {2.5, {0, -1, 0}}, {3.75, {1, 0, 0}}, {5, {0, 1, 0}}, {6.25, {-1, 0, 0}}};
  for (const Turn& t : kTurns) {
    SCOPED_TRACE(t.second);
    untilScaled(t.second, start);
    EXPECT_LT(glm::distance(body->transform().up(), t.up), 0.03f);
  }
  damage(*body, 1000);
  frames(30);
  untilScaled(7.5, start);
  EXPECT_LT(glm::distance(body->transform().up(), glm::vec3(0, -1, 0)), 0.03f) << "the spin outlives the death";
}

TEST_F(Boss115Test, AHitFromAboveSeventyToFortyRunsBothPagesInOneFrame) {
  lifeTo(*body, 40);
  frame();
  EXPECT_EQ(on(), "Page1Weapon1 Page2Weapon1 Page3Weapon1 Page3Weapon1_1");
  EXPECT_EQ(copies("NextGunFx"), 2);
}

// Each watcher starts the next before its own changes: the death's switch-off comes
// first, and the three weapons the pages switch on after it stay on.
struct Difficulty115 {
  int difficulty;
  const char* key;
};
class Boss115Kill : public Boss115Test, public ::testing::WithParamInterface<Difficulty115> {};

TEST_P(Boss115Kill, AOneHitKillLeavesThePagesWeaponsOnAndReportsOnce) {
  EncryptedPlayerPrefs::SetInt("Difficult", GetParam().difficulty);
  damage(*body, 1000);
  frame();
  EXPECT_EQ(on(), "Page2Weapon1 Page3Weapon1 Page3Weapon1_1");
  EXPECT_EQ(copies("NextGunFx"), 2);
  frames(60);
  EXPECT_EQ(on(), "Page2Weapon1 Page3Weapon1 Page3Weapon1_1");
  for (const char* k : {"achieve013", "achieve111", "achieve211"})
    EXPECT_EQ(EncryptedPlayerPrefs::HasKey(k), std::string_view(k) == GetParam().key) << k;
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(GetParam().key), kAchievementPending);
  EXPECT_TRUE(gm->BossKilled);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, Boss115Kill,
                         ::testing::Values(Difficulty115{0, "achieve013"}, Difficulty115{1, "achieve111"},
                                           Difficulty115{2, "achieve211"}));

TEST_F(Boss115Test, SignedInItReportsOnce) {
  service(true);
  damage(*body, 1000);
  frames(60);
  EXPECT_EQ(games->reports, 1);
  EXPECT_EQ(games->reported, "achieve013");
}

TEST_F(Boss115Test, InTheEndlessModeNoKeyIsWrittenAndNothingReported) {
  gm->InfinityMode = true;
  service(true);
  damage(*body, 1000);
  frames(60);
  EXPECT_EQ(on(), "Page2Weapon1 Page3Weapon1 Page3Weapon1_1");
  EXPECT_EQ(games->reports, 0);
  for (const char* k : {"achieve013", "achieve111", "achieve211"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

TEST_F(Boss115Test, ItsCarrierGoesWithTheBoss) {
  Ref<Object> carrier = all;
  Ref<Object> boss = &body->gameObject();
  body->transform().setParent(nullptr, true);
  damage(*body, 1000);
  for (int i = 0; i < 60 * 10 && boss; ++i) frame();
  EXPECT_FALSE(boss) << "removed by its death";
  frame();
  EXPECT_FALSE(carrier);
}

}  // namespace
}  // namespace zv::test
