// Achievements and the leaderboard on the game-service stand-in: the keys and their
// identifiers, the live report (reported, failed, signed out), the bulk sync with its
// codes, and what the service's own file holds afterwards.
#include "ServicesFixture.h"
#include "bosses/BossKit.h"
#include "core/SavedKeys.h"
#include "engine/platform/Settings.h"
#include "services/Achievements.h"

using namespace zv;
using namespace zv::test;

namespace {
class AchievementsTest : public ServicesTest {
 protected:
  AchievementsTest() { adsObject(); }
  // Runs a bulk sync and steps until its code comes.
  int sync(bool gameCenter = false) {
    int code = -1;
    Object& o = world.createObject("Caller");
    auto& caller = o.addComponent<Requester>();
    auto cb = AdManager::ReceiveIntCallback(caller, [&code](int c) { code = c; });
    if (gameCenter)
      AdManager::GetInstance()->CheckGameCenter_Achievement(cb);
    else
      AdManager::GetInstance()->CheckGPGS_Achievement(cb);
    framesUntil([&] { return code != -1; }, 30);
    frames(5);  // the reports' answers
    return code;
  }
  bool completedOnService(const std::string& id) {
    for (const AchievementInfo& a : games().achievements())
      if (a.id == id) return a.completed;
    return false;
  }
  static int state(std::string_view key) { return EncryptedPlayerPrefs::GetInt(std::string(key)); }
};
}  // namespace

// Every row of the key table, written from the stage and difficulty rule, with both
// platforms' identifiers.
TEST_F(AchievementsTest, TheFortyOneKeysTheirStarRecordsAndIdentifiers) {
  auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  std::vector<std::pair<std::string, std::string>> expected = {{"achieve001", ""}, {"achieve002", ""}};
  for (int s = 1; s <= 12; ++s) expected.push_back({"achieve0" + two(s + 2), starKey(0, s, 5)});
  for (int s = 1; s <= 12; ++s) expected.push_back({"achieve1" + two(s), starKey(1, s, 5)});
  for (int s = 1; s <= 12; ++s) expected.push_back({"achieve2" + two(s), starKey(2, s, 5)});
  expected.push_back({"achieve015", "0-135"});
  expected.push_back({"achieve113", "1-135"});
  expected.push_back({"achieve213", "2-135"});
  ASSERT_EQ(expected.size(), kAchievementKeys.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(kAchievementKeys[i].key, expected[i].first) << i;
    EXPECT_EQ(kAchievementKeys[i].starKey, expected[i].second) << i;
    const std::string key(kAchievementKeys[i].key);
    EXPECT_EQ(AchievementId(key, true), "Zarvoline_achievement" + key.substr(7));
    EXPECT_EQ(AchievementId(key, false), key) << "the Android identifier defaults to the key";
  }
  EXPECT_EQ(AchievementId("achieve015", true), "Zarvoline_achievement015");
  Settings::set("games.achievement.achieve015", "CgkI_stage13");
  EXPECT_EQ(AchievementId("achieve015", false), "CgkI_stage13");
  EXPECT_EQ(LeaderboardId(true), "ZarvolineHighScore1");
  Settings::set("games.leaderboard", "CgkI_board");
  EXPECT_EQ(LeaderboardId(false), "CgkI_board");
}

// A stage's final boss beaten: reported (1) when the service takes it, pending (2) when
// the report fails or nobody is signed in; the sync then sends the pending ones; the
// service's file keeps what it took.
TEST_F(AchievementsTest, ReportsFailuresAndTheSyncReadBackFromTheServicesFile) {
  platform().openDataFiles();
  EncryptedPlayerPrefs::SetInt("Difficult", 0);
  BossScript::reportStageAchievement(nullptr, 1);  // signed in, answered ok
  frames(3);
  EXPECT_EQ(state("achieve003"), kAchievementStateReported);

  games().script().answer = Outcome::Failure;
  BossScript::reportStageAchievement(nullptr, 2);
  frames(3);
  EXPECT_EQ(state("achieve004"), kAchievementStatePending) << "a failed report is not a reported one";

  games().script().answer = Outcome::Success;
  games().setSignedIn(false);
  BossScript::reportStageAchievement(nullptr, 3);
  EXPECT_EQ(state("achieve005"), kAchievementStatePending);
  EXPECT_EQ(sync(), AdManager::kSyncSignedOut);
  EXPECT_EQ(state("achieve004"), kAchievementStatePending) << "signed out: nothing changes";

  games().setSignedIn(true);
  EncryptedPlayerPrefs::SetInt("0-135", 3);  // stage 13's last sub-stage cleared, never reported
  EXPECT_EQ(sync(), AdManager::kSyncDone);
  for (const char* key : {"achieve003", "achieve004", "achieve005", "achieve015", "achieve001", "achieve002"})
    EXPECT_EQ(state(key), kAchievementStateReported) << key;
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve101"));

  // A fresh start of the stand-in reads the player's achievements back from its file.
  LocalGameService reopened(platform().answers());
  ASSERT_TRUE(reopened.open(dir / "games.sqlite"));
  std::vector<std::string> done;
  for (const AchievementInfo& a : reopened.achievements())
    if (a.completed) done.push_back(a.id);
  std::sort(done.begin(), done.end());
  EXPECT_EQ(done, (std::vector<std::string>{"achieve003", "achieve004", "achieve005", "achieve015"}))
      << "the tutorials' keys were marked, not reported";
}

TEST_F(AchievementsTest, TheSyncSkipsWhatTheServiceHasAndKeepsAFailedReportPending) {
  games().define("achieve101");
  ASSERT_TRUE(AchievementId("achieve101", false) == "achieve101");
  // The service already has stage 2 on easy; stage 3 fails to report.
  games().unlock("achieve004", Callback<bool>::detached([](bool) {}));
  frames(3);
  EncryptedPlayerPrefs::SetInt("achieve004", kAchievementStatePending);
  EncryptedPlayerPrefs::SetInt("achieve005", kAchievementStatePending);
  LogCapture lines;
  games().script().answer = Outcome::Success;
  int code = -1;
  auto& caller = requester();
  AdManager::GetInstance()->CheckGPGS_Achievement({caller, [&](int c) { code = c; }});
  games().script().answer = Outcome::Failure;  // the reports fail; the list was asked for already
  frames(10);
  EXPECT_EQ(code, AdManager::kSyncDone);
  EXPECT_EQ(state("achieve004"), kAchievementStateReported) << "found completed: no report needed";
  EXPECT_EQ(state("achieve005"), kAchievementStatePending) << "the failed report is tried at the next sync";
  games().script().answer = Outcome::Success;
  EXPECT_EQ(sync(), AdManager::kSyncDone);
  EXPECT_EQ(state("achieve005"), kAchievementStateReported);
  EXPECT_TRUE(completedOnService("achieve005"));
}

TEST_F(AchievementsTest, AnEmptyListFromTheServiceChangesNothing) {
  EncryptedPlayerPrefs::SetInt("015", 3);
  EXPECT_EQ(sync(), AdManager::kSyncEmpty);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve003"));
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("achieve001"));
}

TEST_F(AchievementsTest, TheOtherPlatformsIdentifiersAreUsedThere) {
  games().define("Zarvoline_achievement003");
  EncryptedPlayerPrefs::SetInt("015", 3);
  EXPECT_EQ(sync(true), AdManager::kSyncDone);
  EXPECT_EQ(state("achieve003"), kAchievementStateReported);
  EXPECT_TRUE(completedOnService("Zarvoline_achievement003"));
}

TEST_F(AchievementsTest, TwoOverlappingSyncsEachHearTheirOwnAnswer) {
  games().define("achieve101");
  games().script().delay = {3, 0};
  int first = -1, second = -1;
  auto& a = requester();
  auto& b = requester();
  AdManager::GetInstance()->CheckGPGS_Achievement({a, [&](int c) { first = c; }});
  AdManager::GetInstance()->CheckGPGS_Achievement({b, [&](int c) { second = c; }});
  frames(10);
  EXPECT_EQ(first, AdManager::kSyncDone);
  EXPECT_EQ(second, AdManager::kSyncDone);
  // A caller gone before the list arrives hears nothing.
  int gone = -1;
  Object& o = world.createObject("Gone");
  AdManager::GetInstance()->CheckGPGS_Achievement({o.addComponent<Requester>(), [&](int c) { gone = c; }});
  destroy(o);
  frames(10);
  EXPECT_EQ(gone, -1);
}

TEST_F(AchievementsTest, TheLeaderboardIsBeatenOnlyByAHigherBestScoreOverThePlayersOwnEntry) {
  const std::string board = LeaderboardId(false);
  struct Case {
    const char* name;
    int64_t onService;  // -1: the board lists nothing
    int best;
    int64_t after;
  } cases[] = {
      {"an empty board takes nothing", -1, 500, 0},
      {"equal is not better", 500, 500, 500},
      {"lower is not better", 500, 300, 500},
      {"higher is reported", 500, 900, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    auto& service = static_cast<LocalGameService&>(platform().games());
    w.createObject("Ads").addComponent<GPGSMng>();
    if (c.onService >= 0) service.reportScore(c.onService, board, Callback<bool>::detached([](bool) {}));
    for (int i = 0; i < 3; ++i) w.step(1.0f / 60.0f);
    EncryptedPlayerPrefs::SetInt("BestScore", c.best);
    AdManager::GetInstance()->CheckGPGS_Leaderboard();
    for (int i = 0; i < 6; ++i) w.step(1.0f / 60.0f);
    EXPECT_EQ(service.bestScore(board), c.after);
  }
  // Signed out: not even asked.
  games().setSignedIn(false);
  EncryptedPlayerPrefs::SetInt("BestScore", 10000);
  AdManager::GetInstance()->CheckGPGS_Leaderboard();
  frames(6);
  EXPECT_EQ(games().bestScore(board), 0);
}

namespace {
// The stand-in, keeping every achievement report it is sent.
class RecordingGames : public LocalGameService {
 public:
  using LocalGameService::LocalGameService;
  void reportProgress(const std::string& id, double percent, Callback<bool> done) override {
    sent.push_back(id);
    LocalGameService::reportProgress(id, percent, std::move(done));
  }
  std::vector<std::string> sent;
};
}  // namespace

// A key at 1 is done with: the sync neither marks it again from its star record nor sends
// it, even when the service does not list it as completed; and a key the sync itself has
// just sent is not sent by the next one.
TEST_F(AchievementsTest, TheSyncLeavesAReportedKeyAloneAndNeverSendsItAgain) {
  auto owned = std::make_unique<RecordingGames>(platform().answers(), LocalGameService::Script{});
  RecordingGames& service = *owned;
  platform().install(std::move(owned));
  for (const char* id : {"achieve003", "achieve004", "achieve001"}) service.define(id);
  EncryptedPlayerPrefs::SetInt("achieve001", kAchievementStateReported);
  EncryptedPlayerPrefs::SetInt("achieve003", kAchievementStateReported);
  EncryptedPlayerPrefs::SetInt("015", 3);  // stage 1 cleared: its star record is there
  EncryptedPlayerPrefs::SetInt("025", 3);  // stage 2 cleared, never reported
  ASSERT_EQ(sync(), AdManager::kSyncDone);
  EXPECT_EQ(state("achieve001"), kAchievementStateReported);
  EXPECT_EQ(state("achieve003"), kAchievementStateReported);
  EXPECT_EQ(state("achieve004"), kAchievementStateReported);
  EXPECT_EQ(service.sent, (std::vector<std::string>{"achieve004"})) << "only the one that was pending";
  EXPECT_FALSE(completedOnService("achieve003")) << "the service was not told again";
  service.sent.clear();
  ASSERT_EQ(sync(), AdManager::kSyncDone);
  EXPECT_TRUE(service.sent.empty()) << "nothing a second time";
  EXPECT_EQ(state("achieve004"), kAchievementStateReported);
}
