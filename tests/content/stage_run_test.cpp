// Sub-stages played headless from "Play_01" by the test pilot: the stage's groups come,
// fly and die or leave, the boss comes after its warning and falls (or the stage clears
// without one), the result screen saves the star key, and nothing is logged as an error.
// A seeded run ends in the same state every time.
#include <iostream>

#include "StageRun.h"
#include "bosses/BossKit.h"
#include "bosses/BossPattern_55.h"

using namespace zv;
using namespace zv::test;

namespace {

// Stage 1 at the life base its runs have always used.
EndState playStageOne(uint32_t seed, int subStage, RunLog* out = nullptr, PilotPlan plan = {}) {
  return playStage(seed, 1, subStage, out, 260, plan);
}

}  // namespace

TEST(StageRun, SubStageOneOnePlaysToItsBossAndTheClear) {
  const EndState s = playStageOne(7, 1);
  SCOPED_TRACE(::testing::PrintToString(s));
  EXPECT_EQ(s.AllEnemiesCount, 38);  // every counted enemy of the template, known at "GO"
  ASSERT_TRUE(s.bossCame);
  // The boss comes once the groups are gone: after the last group's start at 60 s.
  EXPECT_GT(s.bossOpenFrame, 60u * 60);
  EXPECT_LT(s.bossOpenFrame, 60u * 120);
  // ... and wakes 7 s after its warning.
  EXPECT_NEAR(static_cast<double>(s.bossAwakeFrame - s.bossOpenFrame), 7 * 60, 2);
  ASSERT_TRUE(s.bossKilled);
  EXPECT_TRUE(s.cleared);
  EXPECT_EQ(s.gs, static_cast<int>(GameState::Gameover));  // the plane's stage clear
  EXPECT_FLOAT_EQ(s.timeScaleAfter, 1);
  EXPECT_GT(s.EnemyCount, 19);  // the pilot shot most of them down
  EXPECT_LE(s.EnemyCount, 38);
  EXPECT_LE(s.EnemiesCount, 0);
  EXPECT_GT(s.gamescore, 3000);
  EXPECT_LE(s.GetCoinItemNum, 5);
  // The result screen's star count ends with the stage progress save.
  EXPECT_GT(s.savedFrame, s.clearFrame);
  EXPECT_EQ(s.stageName, 1);
  EXPECT_EQ(s.subStageName, 1);
  EXPECT_GE(s.stars, 1);
}

// A run leaves the engine's default matrix (every pair meeting) behind it; the next play
// must still fly on the game's, where enemies pass through each other and shots through
// shots.
TEST(StageRun, EveryPlayFliesOnTheGamesCollisionMatrix) {
  World w;
  content::registerContent();
  Physics2D::resetLayerCollisions();  // as an earlier run ends
  ASSERT_NE(openPlay(1, [] {}), nullptr);
  EXPECT_FALSE(Physics2D::getLayerCollision(kLayerEnemy, kLayerEnemy));
  EXPECT_FALSE(Physics2D::getLayerCollision(kLayerBulletPlayer, kLayerBulletEnemy));
  EXPECT_TRUE(Physics2D::getLayerCollision(kLayerBulletPlayer, kLayerEnemy));
  Physics2D::resetLayerCollisions();
}

TEST(StageRun, ASeededRunEndsInTheSameStateTwice) {
  const EndState a = playStageOne(21, 1);
  const EndState b = playStageOne(21, 1);
  EXPECT_TRUE(a.bossKilled);
  EXPECT_EQ(a, b) << ::testing::PrintToString(a) << "\n" << ::testing::PrintToString(b);
  EXPECT_EQ(a.positions, b.positions);
}

// The final boss of stage 1: the laser part, the missile pod, then the body, to the result.
TEST(StageRun, SubStageOneFiveFightsItsThreePartsToTheClear) {
  RunLog log;
  const EndState s = playStageOne(7, 5, &log);
  SCOPED_TRACE(::testing::PrintToString(s));
  ASSERT_TRUE(s.bossCame);
  ASSERT_TRUE(s.bossKilled);
  EXPECT_TRUE(s.cleared);
  EXPECT_EQ(s.gs, static_cast<int>(GameState::Gameover));
  EXPECT_GT(s.savedFrame, s.clearFrame);
  EXPECT_EQ(s.subStageName, 5);
  EXPECT_GE(s.stars, 1);
  EXPECT_EQ(log.achievementReports, 1) << "the body's death reports the stage's achievement";
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve003"), kAchievementReported);
}

// The side weapons in a real play: with the first medal taken (a side weapon launches
// nothing without one) and the pilot leaving the shooting to the plane, plane 2's guided
// missiles and plane 24's pods shoot enemies of 1-1 down beside the main gun.
TEST(StageRun, SideWeaponsKillEnemiesOfOneOne) {
  struct Row {
    const char* name;
    int plane;
  };
  for (const Row& r : {Row{"plane 2, missiles", 2}, Row{"plane 24, pods", 24}}) {
    SCOPED_TRACE(r.name);
    const PilotPlan plan{.plane = r.plane, .medalsAtGo = 1, .ownShots = false};
    const EndState s = playStageOne(7, 1, nullptr, plan);
    std::cout << "1-1, seed 7, " << r.name << ": " << ::testing::PrintToString(s) << "\n";
    EXPECT_TRUE(s.bossKilled);
    EXPECT_TRUE(s.cleared);
    EXPECT_GT(s.sideKills, 0);
    EXPECT_LE(s.sideKills, s.EnemyCount + 3);  // the boss's parts may count, the stage's kills not
    // Seeded, it replays: the sway tweens and the missiles' draws of a target included.
    const EndState again = playStageOne(7, 1, nullptr, plan);
    EXPECT_EQ(again, s);
    EXPECT_EQ(again.positions, s.positions);
  }
}

// ---------------------------------------------------------------- stages 2 to 5

// Every sub-stage of stages 2 to 5 on easy, at the life base the title picks for it.
struct SubStageRun {
  int stage, sub;
  bool boss;
  const char* achievement;  // the final boss's key on easy, or none
};
const SubStageRun kSubStageRuns[] = {
    {2, 1, true, nullptr},  {2, 2, true, nullptr}, {2, 3, true, nullptr},  {2, 4, true, nullptr},
    {2, 5, true, "achieve004"}, {3, 1, true, nullptr}, {3, 2, false, nullptr}, {3, 3, true, nullptr},
    {3, 4, false, nullptr}, {3, 5, true, "achieve005"}, {4, 1, false, nullptr}, {4, 2, false, nullptr},
    {4, 3, true, nullptr},  {4, 4, false, nullptr},     {4, 5, true, "achieve006"}, {5, 1, true, nullptr},
    {5, 2, false, nullptr}, {5, 3, true, nullptr},      {5, 4, false, nullptr},     {5, 5, true, "achieve007"},
};

class SubStageRunTest : public ::testing::TestWithParam<SubStageRun> {};

TEST_P(SubStageRunTest, ASeededPlayReachesItsResultAndSavesItsStarKey) {
  const SubStageRun& r = GetParam();
  RunLog log;
  const EndState s = playStage(7, r.stage, r.sub, &log);
  SCOPED_TRACE(::testing::PrintToString(s));
  EXPECT_EQ(s.bossCame, r.boss);
  ASSERT_TRUE(s.bossKilled) << "the boss's death, or the clear without one";
  ASSERT_TRUE(s.cleared);
  EXPECT_EQ(s.gs, static_cast<int>(GameState::Gameover));
  if (r.boss) {
    EXPECT_NEAR(static_cast<double>(s.bossAwakeFrame - s.bossOpenFrame), 7 * 60, 2);
  }
  EXPECT_GT(s.EnemyCount, s.AllEnemiesCount / 2) << "the pilot shot most of them down";
  EXPECT_LE(s.EnemiesCount, 0);
  EXPECT_GT(s.savedFrame, s.clearFrame);
  EXPECT_EQ(s.stageName, r.stage);
  EXPECT_EQ(s.subStageName, r.sub);
  EXPECT_GE(s.stars, 1);
  EXPECT_FLOAT_EQ(s.timeScaleAfter, 1);
  // The clear without a boss and the retirement of 5-5's sub-boss are marked at error
  // level on purpose; nothing else may be.
  std::vector<std::string> errors;
  for (const std::string& e : log.errors)
    if ((r.boss || e != "Invoke_stageClear") && e != BossPattern_55::kRetiredLine) errors.push_back(e);
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  EXPECT_EQ(log.achievementReports, r.achievement ? 1 : 0);
  if (r.achievement) {
    EXPECT_EQ(log.reported, r.achievement);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt(r.achievement), kAchievementReported);
  }
}

INSTANTIATE_TEST_SUITE_P(StagesTwoToFive, SubStageRunTest, ::testing::ValuesIn(kSubStageRuns),
                         [](const auto& info) {
                           return "SubStage" + std::to_string(info.param.stage) + "_" + std::to_string(info.param.sub);
                         });

// Stages 6 and 7: bosses on 6-1, 6-3, 6-5, 7-1 and 7-5.
const SubStageRun kLaterSubStageRuns[] = {
    {6, 1, true, nullptr},  {6, 2, false, nullptr}, {6, 3, true, nullptr},  {6, 4, false, nullptr},
    {6, 5, true, "achieve008"}, {7, 1, true, nullptr}, {7, 2, false, nullptr}, {7, 3, false, nullptr},
    {7, 4, false, nullptr}, {7, 5, true, "achieve009"},
};
INSTANTIATE_TEST_SUITE_P(StagesSixAndSeven, SubStageRunTest, ::testing::ValuesIn(kLaterSubStageRuns),
                         [](const auto& info) {
                           return "SubStage" + std::to_string(info.param.stage) + "_" + std::to_string(info.param.sub);
                         });

// Stages 8 and 9 the same way: the cube of 8-5 and the core of 9-5 report once.
const SubStageRun kStageEightAndNineRuns[] = {
    {8, 1, true, nullptr}, {8, 2, false, nullptr}, {8, 3, true, nullptr}, {8, 4, false, nullptr},
    {8, 5, true, "achieve010"}, {9, 1, true, nullptr}, {9, 2, false, nullptr}, {9, 3, true, nullptr},
    {9, 4, false, nullptr}, {9, 5, true, "achieve011"},
};
INSTANTIATE_TEST_SUITE_P(StagesEightAndNine, SubStageRunTest, ::testing::ValuesIn(kStageEightAndNineRuns),
                         [](const auto& info) {
                           return "SubStage" + std::to_string(info.param.stage) + "_" + std::to_string(info.param.sub);
                         });

// Stages 10 and 11: bosses on 10-1, 10-3, 10-5, 11-1 and 11-5.
const SubStageRun kStagesTenElevenRuns[] = {
    {10, 1, true, nullptr},  {10, 2, false, nullptr}, {10, 3, true, nullptr},  {10, 4, false, nullptr},
    {10, 5, true, "achieve012"}, {11, 1, true, nullptr}, {11, 2, false, nullptr}, {11, 3, false, nullptr},
    {11, 4, false, nullptr}, {11, 5, true, "achieve013"},
};
INSTANTIATE_TEST_SUITE_P(StagesTenAndEleven, SubStageRunTest, ::testing::ValuesIn(kStagesTenElevenRuns),
                         [](const auto& info) {
                           return "SubStage" + std::to_string(info.param.stage) + "_" + std::to_string(info.param.sub);
                         });

// Stages 12 and 13: bosses on 12-1 and 12-5, on 13-1, 13-3 and 13-5.
const SubStageRun kStagesTwelveThirteenRuns[] = {
    {12, 1, true, nullptr},  {12, 2, false, nullptr}, {12, 3, false, nullptr}, {12, 4, false, nullptr},
    {12, 5, true, "achieve014"}, {13, 1, true, nullptr}, {13, 2, false, nullptr}, {13, 3, true, nullptr},
    {13, 4, false, nullptr}, {13, 5, true, "achieve015"},
};
INSTANTIATE_TEST_SUITE_P(StagesTwelveAndThirteen, SubStageRunTest, ::testing::ValuesIn(kStagesTwelveThirteenRuns),
                         [](const auto& info) {
                           return "SubStage" + std::to_string(info.param.stage) + "_" + std::to_string(info.param.sub);
                         });
