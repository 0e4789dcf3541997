// What the power level makes of the plane's shot templates and gauge gain, plane by plane,
// and the bomb each plane plays.
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "GunsFixture.h"
#include "content/templates/SideWeapons.h"
#include "player/SkillObjects.h"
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

// ---------------------------------------------------------------- every cell of the table

namespace {

// One cell: the gauge gain, which templates take the power, and the power.
enum class Takes { First, Second, Both };
struct Cell {
  float spNum;
  Takes takes;
  float power;
};
constexpr Takes F = Takes::First, S = Takes::Second, B = Takes::Both;

// A row: the cell of a medal stock of 0, of 1, then levels 2 to 6 (0 and 1 differ for plane
// 24 alone), and the speeds of the two templates (the upgrade's 20 unless the row sets them).
struct PowerRow {
  std::vector<int> planes;
  std::array<Cell, 7> cells;
  float firstSpeed = 20, secondSpeed = 20;
};

std::array<Cell, 7> levels(Cell l1, Cell l2, Cell l3, Cell l4, Cell l5, Cell l6) {
  return {l1, l1, l2, l3, l4, l5, l6};
}

// Written from the power table of the weapon notes, cell by cell, with P = 90.
const PowerRow kPowerRows[] = {
    {{1, 2, 16, 19, 27},
     levels({1, F, P}, {1, B, P * 1.03f}, {0.34f, B, P * 1.06f / 3}, {0.34f, B, P * 1.09f / 3},
            {0.34f, B, P * 1.12f / 3}, {0.34f, S, P * 1.15f / 3})},
    {{3, 4, 8, 9},
     levels({1, F, P}, {1, B, P * 1.03f}, {0.5f, B, P * 1.06f * 0.5f}, {0.34f, B, P * 1.09f / 3},
            {0.34f, B, P * 1.12f / 3}, {0.34f, S, P * 1.15f / 3})},
    {{5},
     levels({1, F, P}, {0.5f, B, P * 1.03f}, {0.34f, B, P * 1.06f / 3}, {0.34f, B, P * 1.09f / 3},
            {0.25f, B, P * 1.12f * 0.25f}, {0.25f, S, P * 1.15f * 0.25f})},
    {{6},
     levels({1, F, P}, {0.5f, B, P * 1.03f * 0.5f}, {1, B, P * 1.06f}, {0.5f, B, P * 1.09f * 0.5f},
            {0.34f, B, P * 1.12f / 3}, {0.25f, S, P * 1.15f * 0.25f})},
    {{7},
     levels({1, F, P}, {1, B, P * 1.03f}, {0.34f, B, P * 1.06f / 3}, {0.34f, B, P * 1.09f / 3},
            {0.25f, B, P * 1.12f * 0.25f}, {0.2f, S, P * 1.15f / 5})},
    {{10},
     levels({3, F, P * 2.5f}, {3, B, P * 1.03f * 2.5f}, {1.5f, B, P * 1.06f * 2.5f * 0.5f},
            {1, B, P * 1.09f * 2.5f / 3}, {1, B, P * 1.12f * 2.5f / 3}, {1, B, P * 1.15f * 2.5f / 3}),
     30, 30},
    {{11, 15, 20},
     levels({1, F, P}, {1, B, P * 1.03f}, {0.5f, B, P * 1.06f * 0.5f}, {0.34f, B, P * 1.09f / 3},
            {0.25f, B, P * 1.12f * 0.25f}, {0.2f, B, P * 1.15f / 5})},
    {{12},
     levels({1, B, P}, {1, B, P * 1.03f * 0.5f}, {1, B, P * 1.06f * 0.5f}, {1, B, P * 1.09f * 0.5f},
            {1, B, P * 1.12f * 0.5f}, {1, B, P * 1.15f * 0.5f}),
     26, 20},
    {{13},
     levels({2, B, P * 2}, {1, B, P * 1.03f * 2 * 0.5f}, {0.67f, B, P * 1.06f * 2 / 3},
            {0.5f, B, P * 1.09f * 2 * 0.25f}, {0.4f, B, P * 1.12f * 2 / 5}, {0.34f, B, P * 1.15f * 2 / 6}),
     10, 10},
    {{14},
     levels({1, F, P}, {1, B, P * 1.03f}, {1, B, P * 1.06f}, {1, B, P * 1.09f}, {1, B, P * 1.12f},
            {1, B, P * 1.15f})},
    {{18},
     levels({1, F, P}, {1, B, P * 1.03f}, {0.34f, B, P * 1.06f / 3}, {0.34f, B, P * 1.09f / 3},
            {0.34f, B, P * 1.12f / 3}, {0.34f, B, P * 1.15f / 3})},
    {{21},
     levels({1, F, P}, {0.5f, B, P * 1.03f * 0.5f}, {1, B, P * 1.06f}, {0.34f, B, P * 1.09f / 3},
            {0.5f, B, P * 1.12f * 0.5f}, {0.34f, B, P * 1.15f / 3})},
    {{22},
     levels({1, F, P}, {1, B, P * 1.03f}, {0.5f, B, P * 1.06f * 0.5f}, {0.34f, B, P * 1.09f / 3},
            {0.25f, B, P * 1.12f * 0.25f}, {0.25f, B, P * 1.15f * 0.25f})},
    {{23},
     levels({1, F, P}, {0.5f, B, P * 1.03f * 0.5f}, {0.34f, B, P * 1.06f / 3}, {0.34f, B, P * 1.09f / 3},
            {0.25f, B, P * 1.12f * 0.25f}, {0.25f, B, P * 1.15f * 0.25f})},
    {{24},
     {{{1, F, P}, {0.5f, F, P * 0.5f}, {1, B, P * 1.03f}, {0.34f, B, P * 1.06f / 3}, {0.25f, B, P * 1.09f * 0.5f},
       {0.34f, B, P * 1.12f / 3}, {0.2f, B, P * 1.15f / 5}}}},
    {{25},
     levels({1, F, P}, {0.5f, B, P * 1.03f * 0.5f}, {0.34f, B, P * 1.06f / 3}, {0.25f, B, P * 1.09f * 0.25f},
            {0.25f, B, P * 1.12f * 0.25f}, {0.2f, B, P * 1.15f / 5 * 1.1f})},
    {{26},
     levels({1, F, P}, {0.5f, B, P * 1.03f * 0.5f}, {0.34f, B, P * 1.06f / 3}, {0.34f, B, P * 1.09f * 0.25f},
            {0.25f, B, P * 1.12f * 0.25f}, {0.2f, B, P * 1.15f / 5 * 1.1f})},
};

// The stock's cell: 0 and 1 apart, then levels 2 to 6, 6 and more alike.
size_t cellOf(int stock) { return static_cast<size_t>(std::clamp(stock, 0, 6)); }

}  // namespace

// Every plane but the beam's at every medal stock from 0 to 7. The start-up writes both
// templates from P and works out the stock of 0; the stock then given writes the templates
// its cell names, and a template it leaves keeps what it last had.
TEST_F(GunTest, EveryPlaneAtEveryStockTakesItsCell) {
  std::set<int> covered;
  for (const PowerRow& row : kPowerRows) {
    for (int plane : row.planes) {
      covered.insert(plane);
      for (int stock = 0; stock <= 7; ++stock) {
        SCOPED_TRACE("plane " + std::to_string(plane) + " stock " + std::to_string(stock));
        float first = P, second = P;
        for (const Cell& c : {row.cells[0], row.cells[cellOf(stock)]}) {
          if (c.takes != Takes::Second) first = c.power;
          if (c.takes != Takes::First) second = c.power;
        }
        arm(plane, stock);
        EXPECT_FLOAT_EQ(gm->SpNum, row.cells[cellOf(stock)].spNum);
        EXPECT_NEAR(pm->bullet->power, first, 1e-3f);
        EXPECT_NEAR(pm->bullet2->power, second, 1e-3f);
        EXPECT_FLOAT_EQ(pm->bullet->speed, row.firstSpeed);
        EXPECT_FLOAT_EQ(pm->bullet2->speed, row.secondSpeed);
        disarm();
      }
    }
  }
  std::set<int> all;
  for (int plane = 1; plane <= 27; ++plane)
    if (plane != 17) all.insert(plane);
  EXPECT_EQ(covered, all);
}

// ---------------------------------------------------------------- missiles and the side weapon

namespace {

constexpr float M = 399;            // the missile upgrade's start value outside the endless mode
constexpr float kUpgradeSpeed = -7.25f;  // "MissileS", saved so that it differs from every fixed speed
constexpr float kKept = 1e9f;       // the template's own value stays

struct MissileCase {
  int plane;
  float power;  // at a stage that keeps it (5)
  float speed;  // kUpgradeSpeed, kKept or a value
  float delay;  // seconds
};

// Written from the missile table of the weapon notes; the delay is 3.5 s times the factor.
const MissileCase kMissileCases[] = {
    {1, M, kUpgradeSpeed, 3.5f},
    {2, M * 0.15f, -5.5f, 3.5f * 0.15f},
    {3, M, -10, 3.5f},
    {4, M * 0.5f, -10, 3.5f * 0.5f},
    {5, M, kUpgradeSpeed, 3.5f},
    {6, M * 0.3f, -12, 3.5f * 0.3f},
    {7, M * 0.5f, kKept, 3.5f * 0.25f},
    {8, M * 0.3f, -12, 3.5f * 0.3f},
    {9, M * 0.3f, -12, 3.5f * 0.3f},
    {10, M * 0.3f, -12, 3.5f * 0.3f},
    {11, M * 0.3f * 0.4f, -12, 3.5f * 0.3f},
    {12, M * 1.1f, -6, 3.5f},
    {13, M * 0.6f, kUpgradeSpeed, 3.5f},
    {14, M * 0.5f, -1, 3.5f * 0.75f},
    {15, M * 0.3f * 0.4f, -12, 3.5f * 0.3f},
    {16, M * 0.3f, -12, 3.5f * 0.3f},
    {17, M * 0.3f, -12, 3.5f * 0.3f},
    {18, M * 0.3f, -10, 3.5f * 0.3f},
    {19, M * 0.5f, -1, 3.5f * 0.75f},
    {20, M * 0.5f, kKept, 3.5f * 0.25f},
    {21, M * 0.5f, -8, 3.5f * 0.5f},
    {22, M * 0.5f, -10, 3.5f * 0.25f},
    {23, M * 2, 0, 3.5f},
    {24, M * 0.25f, -6, 3.5f * 0.5f},
    {25, M * 0.25f, -8, 3.5f * 0.5f},
    {26, M * 0.25f, -8, 3.5f * 0.5f},
    {27, kKept, kKept, kKept},
};

void PrintTo(const MissileCase& c, std::ostream* os) { *os << "plane " << c.plane; }

// The missile template and the shot component a plane's template carries, before a plane flies.
struct TemplateMissile {
  float power, speed, delay;
};
TemplateMissile templateMissileOf(int plane) {
  Ref<Object> tmpl = Resources::load(planeTemplatePath(plane >= 1 && plane <= 26 ? plane : 1));
  const Spaceship* ss = tmpl->getComponent<Spaceship>();
  const MissilePlayer* m = ss && ss->SideWeapons ? ss->SideWeapons->getComponent<MissilePlayer>() : nullptr;
  return {m ? m->MissilePower : 0, m ? m->speed : 0, ss ? ss->SideshotDelay : 0};
}

}  // namespace

class MissileTable : public GunTest, public ::testing::WithParamInterface<MissileCase> {};

TEST_P(MissileTable, EveryPlaneSetsItsMissileAndSideWeaponDelay) {
  const MissileCase& c = GetParam();
  EncryptedPlayerPrefs::SetFloat("MissileS", kUpgradeSpeed);
  const TemplateMissile own = templateMissileOf(c.plane);
  ASSERT_NE(own.speed, kUpgradeSpeed);
  arm(c.plane);
  EXPECT_FLOAT_EQ(pm->spaceship->SideshotDelay, c.delay == kKept ? own.delay : c.delay);
  // A pod carries no missile: it keeps its own drift and shot power, only the delay is set.
  if (c.plane <= 26 && content::planeSideTemplate(c.plane).kind == content::SideKind::Pod) {
    EXPECT_FALSE(pm->Missile);
    return;
  }
  ASSERT_TRUE(pm->Missile);
  EXPECT_FLOAT_EQ(pm->MissileSpeed, kUpgradeSpeed);
  EXPECT_NEAR(pm->Missile->MissilePower, c.power == kKept ? own.power : c.power, 1e-3f);
  EXPECT_FLOAT_EQ(pm->Missile->speed, c.speed == kKept ? own.speed : c.speed);
}

INSTANTIATE_TEST_SUITE_P(Planes, MissileTable, ::testing::ValuesIn(kMissileCases),
                         [](const auto& info) { return "Plane" + std::to_string(info.param.plane); });

// The stage factor on the missile's power, for a plane that keeps M, one that doubles it and
// a number outside the table, whose template's own power takes the factor as well.
TEST_F(GunTest, TheMissilePowerTakesTheStageFactorOfEveryStage) {
  const struct {
    int stage;
    float factor;
  } stages[] = {{0, 0.5f}, {1, 0.5f}, {2, 1},  {3, 0.7f}, {4, 0.9f}, {5, 1},  {6, 1},
                {7, 1},    {8, 1},    {9, 1},  {10, 1},   {11, 1},   {12, 1}, {13, 1}};
  for (int plane : {1, 23, 27}) {
    for (const auto& st : stages) {
      SCOPED_TRACE("plane " + std::to_string(plane) + " stage " + std::to_string(st.stage));
      // The templates are shared: what the number outside the table keeps is whatever the
      // missile template holds when it flies.
      const float base = plane == 1 ? M : plane == 23 ? M * 2 : templateMissileOf(27).power;
      gm->LveveNumber = st.stage;
      arm(plane);
      EXPECT_NEAR(pm->Missile->MissilePower, base * st.factor, 1e-3f);
      disarm();
    }
  }
}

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

// The power drone's bonus grows with each shot-down of the play: 1 + 0.03 n on what the
// level writes, for n from 0 to 5; the template a level leaves keeps its power.
TEST_F(GunTest, ThePowerDronesBonusGrowsThreePercentWithEachShotDown) {
  const struct {
    int stock;
    float first, second;  // before the bonus; 0: the template the level leaves (90)
  } levels[] = {{1, P, 0}, {3, P * 1.06f / 3, P * 1.06f / 3}, {6, 0, P * 1.15f / 3}};
  for (const auto& l : levels) {
    PlayerMove& p = arm(1, l.stock);
    gm->DronON = true;
    gm->DronIndex = 6;
    for (int downs = 0; downs <= 5; ++downs) {
      SCOPED_TRACE("stock " + std::to_string(l.stock) + ", " + std::to_string(downs) + " shot-downs");
      p.PlayerDestroyed = downs;
      p.WeaponPower();
      const float bonus = 1 + 0.03f * static_cast<float>(downs);
      EXPECT_NEAR(p.bullet->power, l.first ? l.first * bonus : P, 1e-3f);
      EXPECT_NEAR(p.bullet2->power, l.second ? l.second * bonus : P, 1e-3f);
    }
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

// Planes 9 and 19 to 23 both throw a projectile and then the generic bomb: plane 9 waits
// 0.4 s between the two, the others not at all. Plane 7 and 8 throw projectiles only.
TEST_F(BombTest, TheProjectileBombsTellPlaneNineFromNineteenToTwentyThree) {
  struct Case {
    int plane;
    bool blastsWithinAFewFrames, blastsLater;
  };
  const Case cases[] = {{9, false, true},  {19, true, true}, {20, true, true}, {21, true, true},
                        {22, true, true},  {23, true, true}, {7, false, false}, {8, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    arm(c.plane);
    watchBlasts();
    pm->BombFire();
    EXPECT_EQ(countOf("copy:projectile"), c.plane == 7 || c.plane == 8 ? 12 : 1);
    frames(3);
    EXPECT_EQ(countOf("copy:small") + countOf("copy:large") > 0, c.blastsWithinAFewFrames);
    frames(60);
    EXPECT_EQ(countOf("copy:small") + countOf("copy:large") > 0, c.blastsLater);
    disarm();
  }
}

TEST_F(BombTest, PlaneSixPlaysTheBombOfItsSkillComponentAndNothingElse) {
  arm(6);
  watchBlasts();
  ASSERT_TRUE(pm->getComponent<Player06Skill>()) << "plane 6 carries its bomb";
  pm->BombFire();
  frames(120);
  int big = 0;
  for (const P6Blast& b : kP6Blasts) big += b.big;
  EXPECT_EQ(countOf("copy:small"), static_cast<int>(kP6Blasts.size()) - big);
  EXPECT_EQ(countOf("copy:large"), big);
  EXPECT_EQ(countOf("copy:projectile"), 0);

  events().clear();
  world.destroy(*pm->getComponent<Player06Skill>());
  frame();
  pm->BombFire();
  frames(120);
  pm->BombFire();
  frames(120);
  EXPECT_EQ(countOf("copy:small") + countOf("copy:large"), 0) << "a plane without its skill component plays no bomb";
  EXPECT_EQ(log.errors(), 1) << "and says so, once";
  EXPECT_TRUE(log.contains("plane 6 has no Player06Skill"));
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
