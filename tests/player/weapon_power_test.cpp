// What the power level makes of the plane's shot templates and gauge gain, plane by plane,
// and the bomb each plane plays.
#include "GunsFixture.h"
#include "weapons/BombSequences.h"

namespace zv::test {

namespace {

constexpr float P = 90;  // the bullet upgrade's start value outside the endless mode

struct PowerCase {
  int plane, stock;
  float spNum, first, second;  // the second template keeps 90 where the level leaves it
};

// One or two cells of every row, worked out by hand from P.
const PowerCase kPowerCases[] = {
    {1, 2, 1, P * 1.03f, P * 1.03f},
    {2, 6, 0.34f, P, P * 1.15f / 3},
    {3, 3, 0.5f, P * 1.06f * 0.5f, P * 1.06f * 0.5f},
    {5, 5, 0.25f, P * 1.12f * 0.25f, P * 1.12f * 0.25f},
    {6, 2, 0.5f, P * 1.03f * 0.5f, P * 1.03f * 0.5f},
    {6, 3, 1, P * 1.06f, P * 1.06f},
    {7, 6, 0.2f, P, P * 1.15f / 5},
    {10, 1, 3, P * 2.5f, P},
    {10, 4, 1, P * 1.09f * 2.5f / 3, P * 1.09f * 2.5f / 3},
    {11, 6, 0.2f, P * 1.15f / 5, P * 1.15f / 5},
    {12, 0, 1, P, P},
    {12, 3, 1, P * 1.06f * 0.5f, P * 1.06f * 0.5f},
    {13, 1, 2, P * 2, P * 2},
    {13, 3, 0.67f, P * 1.06f * 2 / 3, P * 1.06f * 2 / 3},
    {13, 6, 0.34f, P * 1.15f * 2 / 6, P * 1.15f * 2 / 6},
    {14, 6, 1, P * 1.15f, P * 1.15f},
    {15, 4, 0.34f, P * 1.09f / 3, P * 1.09f / 3},
    {16, 6, 0.34f, P, P * 1.15f / 3},
    {18, 6, 0.34f, P * 1.15f / 3, P * 1.15f / 3},
    {19, 5, 0.34f, P * 1.12f / 3, P * 1.12f / 3},
    {20, 5, 0.25f, P * 1.12f * 0.25f, P * 1.12f * 0.25f},
    {21, 3, 1, P * 1.06f, P * 1.06f},
    {21, 5, 0.5f, P * 1.12f * 0.5f, P * 1.12f * 0.5f},
    {22, 6, 0.25f, P * 1.15f * 0.25f, P * 1.15f * 0.25f},
    {23, 2, 0.5f, P * 1.03f * 0.5f, P * 1.03f * 0.5f},
    {24, 0, 1, P, P},
    {24, 1, 0.5f, P * 0.5f, P},
    {24, 4, 0.25f, P * 1.09f * 0.5f, P * 1.09f * 0.5f},
    {24, 5, 0.34f, P * 1.12f / 3, P * 1.12f / 3},
    {25, 6, 0.2f, P * 1.15f / 5 * 1.1f, P * 1.15f / 5 * 1.1f},
    {26, 4, 0.34f, P * 1.09f * 0.25f, P * 1.09f * 0.25f},
    {27, 6, 0.34f, P, P * 1.15f / 3},
    {27, -3, 1, P, P},
};

}  // namespace

class PowerTable : public GunTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerTable, TheLevelWritesItsTemplatesAndGaugeGain) {
  const PowerCase& c = GetParam();
  arm(c.plane, c.stock);
  EXPECT_FLOAT_EQ(gm->SpNum, c.spNum);
  EXPECT_NEAR(pm->bullet->power, c.first, 1e-3f);
  EXPECT_NEAR(pm->bullet2->power, c.second, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Planes, PowerTable, ::testing::ValuesIn(kPowerCases), [](const auto& info) {
  return "Plane" + std::to_string(info.param.plane) + "Stock" +
         (info.param.stock < 0 ? "Minus" + std::to_string(-info.param.stock) : std::to_string(info.param.stock));
});

TEST_F(GunTest, ALevelThatWritesOneTemplateLeavesTheOtherWithItsLastPower) {
  PlayerMove& p = arm(1, 1);
  EXPECT_FLOAT_EQ(p.bullet->power, 90);
  EXPECT_FLOAT_EQ(p.bullet2->power, 90) << "from the start-up";
  p.PowUP = 2;
  p.WeaponPower();
  EXPECT_FLOAT_EQ(p.bullet->power, 92.7f);
  EXPECT_FLOAT_EQ(p.bullet2->power, 92.7f);
  p.PowUP = 5;
  p.WeaponPower();
  p.PowUP = 6;
  p.WeaponPower();
  EXPECT_NEAR(p.bullet2->power, 34.5f, 1e-4f);
  EXPECT_NEAR(p.bullet->power, 33.6f, 1e-4f) << "level 5's, kept";
}

TEST_F(GunTest, PlanesTenTwelveAndThirteenSetTheirShotSpeedsFromTheUpgrade) {
  struct Case {
    int plane;
    float first, second;
  };
  for (const Case c : {Case{10, 30, 30}, Case{12, 26, 20}, Case{13, 10, 10}, Case{1, 20, 20}}) {
    SCOPED_TRACE(c.plane);
    PlayerMove& p = arm(c.plane, 3);
    EXPECT_FLOAT_EQ(p.BulletSpeed, 20);
    EXPECT_FLOAT_EQ(p.bullet->speed, c.first);
    EXPECT_FLOAT_EQ(p.bullet2->speed, c.second);
    p.WeaponPower();
    EXPECT_FLOAT_EQ(p.bullet->speed, c.first) << "from the upgrade, not from the last speed";
    disarm();
  }
}

TEST_F(GunTest, PlaneFourteensNormalShotGrowsWithTheLevel) {
  const glm::vec3 scales[] = {{1, 2, 0}, {1, 2, 0}, {1.5f, 3, 0}, {2, 4, 0}, {3, 5, 0}, {4, 6, 0}, {6, 7, 0}};
  PlayerMove& p = arm(14, 0);
  for (int stock = 0; stock <= 6; ++stock) {
    p.PowUP = stock;
    p.WeaponPower();
    const glm::vec3 s = p.bullet->transform().localScale();
    EXPECT_EQ(s, scales[stock]) << stock;
    EXPECT_EQ(p.bullet2->transform().localScale(), glm::vec3(1)) << stock;
  }
}

TEST_F(GunTest, TheGaugeGainFollowsTheStageTheModeTheDroneAndTheSkillDrones) {
  struct Case {
    const char* what;
    int stage;
    bool endless, duringSkill;
    int drone;
    float spNum;
  };
  const Case cases[] = {
      {"stage 1", 1, false, false, -1, 3},       {"stage 2", 2, false, false, -1, 3},
      {"stage 3", 3, false, false, -1, 2.5f},    {"stage 4", 4, false, false, -1, 1},
      {"endless stage 1", 1, true, false, -1, 1}, {"a skill drone up", 1, false, true, -1, 0},
      {"the gauge drone", 4, false, false, 5, 1.05f}, {"gauge drone on stage 3", 3, false, false, 5, 2.625f},
      {"another drone", 4, false, false, 2, 1},
  };
  PlayerMove& p = arm(3, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gm->LveveNumber = c.stage;
    gm->InfinityMode = c.endless;
    gm->b_DuringSkill = c.duringSkill;
    gm->DronON = c.drone >= 0;
    gm->DronIndex = c.drone;
    p.WeaponPower();
    EXPECT_NEAR(gm->SpNum, c.spNum, 1e-5f);
  }
}

TEST_F(GunTest, TheShotDownBonusCalledTenTimesGivesThePowersOfOnce) {
  for (int stock : {1, 3, 6}) {
    SCOPED_TRACE(stock);
    PlayerMove& p = arm(1, stock);
    gm->DronON = true;
    gm->DronIndex = 6;
    p.PlayerDestroyed = 2;
    p.WeaponPower();
    const float first = p.bullet->power, second = p.bullet2->power;
    for (int i = 0; i < 9; ++i) p.WeaponPower();
    EXPECT_FLOAT_EQ(p.bullet->power, first);
    EXPECT_FLOAT_EQ(p.bullet2->power, second);
    // The level's own templates take the bonus; the one it leaves keeps its power.
    const float wantFirst = stock == 1 ? 90 * 1.06f : stock == 3 ? 90 * 1.06f / 3 * 1.06f : 90;
    const float wantSecond = stock == 1 ? 90 : stock == 3 ? 90 * 1.06f / 3 * 1.06f : 90 * 1.15f / 3 * 1.06f;
    EXPECT_NEAR(first, wantFirst, 1e-3f);
    EXPECT_NEAR(second, wantSecond, 1e-3f);
    disarm();
  }
}

// ---------------------------------------------------------------- the bomb

namespace {

struct BlastCount {
  int small = 0, large = 0, projectiles = 0;
  float seconds = 0;
};

BlastCount blastsOf(const BombSequenceDef& seq) {
  BlastCount c;
  for (const BombStep& step : seq.steps) {
    for (const BlastDef& b : step.blasts()) {
      c.small += b.kind == Blast::Small;
      c.large += b.kind == Blast::Large;
      c.projectiles += b.kind == Blast::Projectile;
    }
    if (step.action == StepAction::StartBombExplosion) {
      const BlastCount inner = blastsOf(kBombExplosionSeq);
      c.small += inner.small;
      c.large += inner.large;
      c.projectiles += inner.projectiles;
      c.seconds += inner.seconds;
    }
    if (!step.ends()) c.seconds += step.wait;
  }
  return c;
}

// Stands for plane 6's skill component, which plays its bomb.
class Player06Skill : public Behaviour {
  ZV_METHODS(Player06Skill, P6BombExplosion)
  Routine P6BombExplosion() {
    record("P6BombExplosion");
    co_return;
  }
};

}  // namespace

class BombTest : public GunTest {
 protected:
  void watchBlasts() {
    Spaceship& ss = *pm->spaceship;
    auto watch = [](const Ref<Object>& t, const char* tag) {
      if (t && !t->getComponent<CopyCount>()) t->addComponent<CopyCount>().tag = tag;
    };
    watch(ss.explosion, "small");
    watch(ss.Big_explosion, "large");
    if (!projectile) {
      projectile = &world.createAsset("PowUpBullet");
      watch(projectile, "projectile");
    }
    ss.PowUpBullet = projectile;
    events().clear();
  }
  Ref<Object> projectile;
};

TEST_F(BombTest, EveryPlanePlaysItsOwnBombSequence) {
  struct Case {
    int plane;
    const BombSequenceDef* seq;
    int extraProjectiles = 0;
  };
  const Case cases[] = {
      {1, &kBombExplosionSeq},     {2, &kBombExplosionSeq},     {3, &kP3BombExplosionSeq},
      {4, &kP4BombExplosionSeq},   {5, &kP5BombExplosionSeq},   {7, &kP7BombShotSeq},
      {8, &kP7BombShotSeq},        {9, &kP9BombShotSeq},        {10, &kP3BombExplosionSeq},
      {11, &kP11BombExplosionSeq}, {12, &kBombExplosionSeq},    {13, &kBombExplosionSeq},
      {14, &kP3BombExplosionSeq},  {15, &kP4BombExplosionSeq},  {16, &kP4BombExplosionSeq},
      {17, &kBombExplosionSeq},    {18, &kP4BombExplosionSeq},  {19, &kP19BombShotSeq},
      {20, &kP19BombShotSeq},      {21, &kP19BombShotSeq},      {22, &kP19BombShotSeq},
      {23, &kP19BombShotSeq},      {24, &kP3BombExplosionSeq, 1}, {25, &kP25BombExplosionSeq},
      {26, &kP26BombExplosionSeq}, {27, &kBombExplosionSeq},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    arm(c.plane);
    watchBlasts();
    pm->BombFire();
    const BlastCount want = blastsOf(*c.seq);
    frames(static_cast<int>(want.seconds * 60) + 10);
    EXPECT_EQ(countOf("copy:small"), want.small);
    EXPECT_EQ(countOf("copy:large"), want.large);
    EXPECT_EQ(countOf("copy:projectile"), want.projectiles + c.extraProjectiles);
    disarm();
  }
}

TEST_F(BombTest, PlaneSixPlaysTheBombOfItsSkillComponentAndNothingElse) {
  arm(6);
  watchBlasts();
  pm->BombFire();
  frames(120);
  pm->BombFire();
  frames(120);
  EXPECT_EQ(countOf("copy:small") + countOf("copy:large"), 0) << "a plane without its skill component plays no bomb";
  EXPECT_EQ(log.errors(), 1) << "and says so, once";
  EXPECT_TRUE(log.contains("plane 6 has no Player06Skill"));
  pm->gameObject().addComponent<Player06Skill>();
  pm->BombFire();
  EXPECT_EQ(countOf("P6BombExplosion"), 1);
}

TEST_F(BombTest, PlaneTwentyFourLetsItsPowerBulletGoFromWhereItStandsFirst) {
  arm(24);
  watchBlasts();
  projectile->transform().setPosition({1, 2, 0});
  pm->transform().setRotation(glm::angleAxis(glm::radians(15.0f), glm::vec3(0, 0, 1)));
  pm->BombFire();
  ASSERT_GE(countOf("copy:projectile"), 1);
  EXPECT_EQ(events().front(), "copy:projectile");
}

TEST_F(BombTest, TheBombShakesTheCameraForSevenTenthsOfASecond) {
  arm(1);
  Camera* cam = Camera::main();
  const glm::vec3 start = cam->transform().position();
  pm->BombFire();
  frames(5);
  const glm::vec3 during = cam->transform().position();
  EXPECT_NE(during, start);
  EXPECT_FLOAT_EQ(during.z, start.z) << "no shake in z";
  frames(40);
  EXPECT_EQ(cam->transform().position(), start);
}

}  // namespace zv::test
