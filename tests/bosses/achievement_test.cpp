/*
 * Reports stage achievements at chosen difficulties and reads the result back from the encrypted
 * preferences, and after a success from the game service as well. The fixture tests install a
 * scripted service, store the difficulty, send the report for stage 1 and, where an answer
 * matters, run frames until it has come. The key tests need no scene: they compare the stage and
 * difficulty lookup with literal keys, and expect nothing for numbers outside it.
 */
#include "BossFixture.h"

namespace zv::test {
namespace {

class AchievementTest : public BossTest {
 protected:
  void report(int difficulty) {
    EncryptedPlayerPrefs::SetInt("Difficult", difficulty);
    BossScript::reportStageAchievement(gm, 1);
  }
  // The cast holds while the installed service is a LocalGameService, which service() sees to; an
  // id that is not in its list counts as not completed.
  bool completed(const std::string& id) {
    auto* local = dynamic_cast<LocalGameService*>(&platform().games());
    for (const AchievementInfo& a : local->achievements())
      if (a.id == id) return a.completed;
    return false;
  }
};

TEST_F(AchievementTest, EachDifficultyReportsItsOwnKeyOnceTheServiceAnswers) {
  struct Case {
    int difficulty;
    const char* key;
  } cases[] = {{0, "achieve003"}, {1, "achieve101"}, {2, "achieve201"}};
  for (const Case& c : cases) {
    // Each case starts from a wiped store and a fresh service, so a key or completion found below
    // comes from its own report.
    PlayerPrefs::deleteAll();
    service(true);
    report(c.difficulty);
    EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(c.key)) << "not before the answer";
    frames(2);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt(c.key), kAchievementReported) << c.key;
    EXPECT_TRUE(completed(c.key)) << c.key;
  }
}

TEST_F(AchievementTest, AFailedReportStaysPendingSoTheSyncSendsItAgain) {
  service(true, Outcome::Failure);
  report(0);
  frames(2);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve003"), kAchievementPending);
  // One already reported is not taken back by a later failure.
  EncryptedPlayerPrefs::SetInt("achieve101", kAchievementReported);
  report(1);
  frames(2);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve101"), kAchievementReported);
}

TEST_F(AchievementTest, SignedOutItMarksPendingAndKeepsAStoredValue) {
  service(false);
  report(2);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve201"), kAchievementPending);
  EncryptedPlayerPrefs::SetInt("achieve003", kAchievementReported);
  report(0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("achieve003"), kAchievementReported);
}

TEST_F(AchievementTest, EndlessModeAndUnknownDifficultiesReportNothing) {
  // Signed out, a report marks its key as pending within the call, so a report that was accepted
  // would leave a key behind here. Endless mode is tried with difficulty 0, which otherwise has a
  // key, and is switched off again so that 3 and -1 are refused for the difficulty alone.
  service(false);
  gm->InfinityMode = true;
  report(0);
  gm->InfinityMode = false;
  report(3);
  report(-1);
  frames(2);
  for (const char* k : {"achieve003", "achieve101", "achieve201"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(k)) << k;
}

TEST(AchievementKeys, TheTableFollowsTheStageNumbers) {
  EXPECT_EQ(stageAchievementKey(1, 0), "achieve003");
  EXPECT_EQ(stageAchievementKey(13, 0), "achieve015");
  EXPECT_EQ(stageAchievementKey(9, 1), "achieve109");
  EXPECT_EQ(stageAchievementKey(13, 2), "achieve213");
  EXPECT_FALSE(stageAchievementKey(0, 0));
  EXPECT_FALSE(stageAchievementKey(14, 1));
  EXPECT_FALSE(stageAchievementKey(1, 3));
}

// The final bosses' keys, stage by stage: "achieve0" and the stage plus 2 on the first
// difficulty, "achieve1" and "achieve2" and the stage on the others, two digits each.
TEST(AchievementKeys, EveryStageHasItsKeyOnEveryDifficulty) {
  struct Row {
    int stage;
    const char* keys[3];
  } rows[] = {
      {1, {"achieve003", "achieve101", "achieve201"}},  {2, {"achieve004", "achieve102", "achieve202"}},
      {3, {"achieve005", "achieve103", "achieve203"}},  {4, {"achieve006", "achieve104", "achieve204"}},
      {5, {"achieve007", "achieve105", "achieve205"}},  {6, {"achieve008", "achieve106", "achieve206"}},
      {7, {"achieve009", "achieve107", "achieve207"}},  {8, {"achieve010", "achieve108", "achieve208"}},
      {9, {"achieve011", "achieve109", "achieve209"}},  {10, {"achieve012", "achieve110", "achieve210"}},
      {11, {"achieve013", "achieve111", "achieve211"}}, {12, {"achieve014", "achieve112", "achieve212"}},
      {13, {"achieve015", "achieve113", "achieve213"}},
  };
  for (const Row& r : rows)
    for (int d = 0; d < 3; ++d) EXPECT_EQ(stageAchievementKey(r.stage, d), r.keys[d]) << r.stage << "/" << d;
  for (int d : {-1, 3})
    for (const Row& r : rows) EXPECT_FALSE(stageAchievementKey(r.stage, d)) << r.stage << "/" << d;
}

}  // namespace
}  // namespace zv::test
