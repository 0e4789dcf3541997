// The campaign end to end on store files: from a fresh save it clears 1-1 and 1-2 on easy,
// buys its upgrades through the title between the plays (the coins in the file go down
// by what its lines say it spent), says so in one line per play and a last line, and the
// same seed gives the same lines and the same save, whether it runs in one go or in pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Campaign.h"
#include "app/Options.h"
#include "app/PlayChoice.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

using namespace zv;
using EPP = EncryptedPlayerPrefs;

namespace {

class CampaignRun : public ::testing::Test {
 protected:
  CampaignRun() {
    Log::setQuiet(true);
    Settings::clear();
    base = std::filesystem::temp_directory_path() /
           ("zv-campaign-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(base);
  }
  ~CampaignRun() override {
    PlayerPrefs::close();
    DataDir::clearOverride();
    std::filesystem::remove_all(base);
  }

  // The campaign's lines of a run up to `last` on easy, in folder `name`.
  std::vector<std::string> run(const std::string& name, const char* last, uint32_t seed = 3) {
    app::RunOptions o;
    o.campaign = true;
    o.seed = seed;
    o.dataDir = (base / name).string();
    o.stageGiven = true;
    EXPECT_TRUE(app::parseStage(last, o.choice));
    log.clear();
    EXPECT_EQ(app::runCampaign(o), 0) << last;
    std::vector<std::string> lines;
    for (const LogLine& l : log.lines())
      if (l.text.starts_with("Campaign: Autoplay: ") || l.text.find(" sub-stages cleared ") != std::string::npos)
        lines.push_back(l.text);
    return lines;
  }

  // What the save holds that the campaign changes: coins, upgrades, plane, stars, progress.
  std::vector<int> save(const std::string& name) {
    std::vector<int> v;
    EXPECT_TRUE(PlayerPrefs::open(base / name / "prefs.db"));
    for (const char* key : {"Coin", "PlayerNum", "GunLevel", "GunSlider", "MissileLevel", "MissileSlider", "SkillLevel",
                            "SkillSlider", "MagnetLevel", "MagnetSlider", "collectStar", "SubStageName", "DifficultName"})
      v.push_back(EPP::GetInt(key, -1));
    for (int n = 1; n <= 5; ++n) v.push_back(EPP::GetInt(starKey(0, 1, n), -1));
    PlayerPrefs::close();
    return v;
  }

  std::filesystem::path base;
  LogCapture log;
};

TEST_F(CampaignRun, ItClearsThePlaysInTurnSpendsAtTheTitleAndTheSameSeedReplaysLineForLine) {
  const std::vector<std::string> lines = run("a", "1-2");
  // Two plays (each cleared at the first try, as on easy it should be), then the sum.
  ASSERT_EQ(lines.size(), 3u);
  const char* played[] = {"1-1 easy, plane 1: cleared", "1-2 easy, plane 1: cleared"};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(lines[i].find(played[i]), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find("; try 1, groups "), std::string::npos) << lines[i];
  }
  EXPECT_NE(lines[2].find("Campaign: 2 of 2 sub-stages cleared on easy and below, tries 2 (0 for stars), continues 0"),
            std::string::npos)
      << lines[2];
  // Before either play it had less than the three continues of a play cost: it kept them.
  for (const std::string& line : {lines[0], lines[1]})
    EXPECT_NE(line.find(", spent 0, gun 1.0, missile 1.0, skill 1.0, magnet 1.0"), std::string::npos) << line;
  EXPECT_NE(lines[2].find("magnet 1.0, plane 1"), std::string::npos) << "the magnet is not worth it: " << lines[2];
  const std::vector<int> a = save("a");

  EXPECT_EQ(run("b", "1-2"), lines) << "the same seed, the same lines";
  EXPECT_EQ(save("b"), a) << "and the same save";

  // In pieces: up to 1-1, then on from the save to 1-2.
  const std::vector<std::string> first = run("c", "1-1"), rest = run("c", "1-2");
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(first[0], lines[0]);
  EXPECT_EQ(rest[0], lines[1]) << "1-1 is not played again";
  EXPECT_EQ(save("c"), a);
}

TEST_F(CampaignRun, WithCoinsToSpareItBuysItsStepsThenTheNextPlaneAndTakesTheDroneItsStarOpened) {
  // A save with 1-1 cleared, 210,000 coins, and the star that opens drone 1.
  std::filesystem::create_directories(base / "rich");
  ASSERT_TRUE(PlayerPrefs::open(base / "rich" / "prefs.db"));
  EPP::configure();
  EPP::SetInt("Coin", 210000);
  EPP::SetInt(starKey(0, 1, 1), 3);
  EPP::SetInt("SubStageName", 1);
  EPP::SetInt(starKey(0, 1, 5), 3);
  ASSERT_TRUE(PlayerPrefs::save());
  PlayerPrefs::close();

  const std::vector<std::string> lines = run("rich", "1-2");
  ASSERT_EQ(lines.size(), 2u) << "1-1 is not played again";
  // Each of gun, missile and skill up to the step that costs half of plane 2
  // (200 + 400 + ... + 5,000: 65,000 each), then plane 2 for 10,000.
  EXPECT_NE(lines[0].find("1-2 easy, plane 2: cleared"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(", spent 205,000, gun 3.5, missile 3.5, skill 3.5, magnet 1.0"), std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find(", plane 2"), std::string::npos) << lines[1];
  EXPECT_TRUE(log.contains("Campaign: bought plane 2"));
  EXPECT_TRUE(log.contains("Campaign: drone 1 equipped"));
  const std::vector<int> v = save("rich");
  EXPECT_EQ(v[1], 1) << "plane 2 is the one chosen";
}

TEST_F(CampaignRun, AnUpgradeLeavesThe7000CoinsOfAPlaysThreeContinues) {
  // The first steps cost 200: with 7,199 coins the first would leave 6,999, with 7,200 it
  // leaves the 7,000 (and the goal of a first upgrade pays back, so more steps follow).
  for (const int coins : {7199, 7200}) {
    const std::string name = "purse" + std::to_string(coins);
    std::filesystem::create_directories(base / name);
    ASSERT_TRUE(PlayerPrefs::open(base / name / "prefs.db"));
    EPP::configure();
    EPP::SetInt("Coin", coins);
    EPP::SetInt(starKey(0, 1, 1), 3);
    EPP::SetInt("SubStageName", 1);
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::close();
    const std::vector<std::string> lines = run(name, "1-2");
    ASSERT_EQ(lines.size(), 2u);
    const bool kept = lines[0].find(", spent 0, gun 1.0, missile 1.0, skill 1.0, ") != std::string::npos;
    EXPECT_EQ(kept, coins < 7200) << lines[0];
  }
}

TEST_F(CampaignRun, WhenAStageWantsMoreStarsItReplaysTheFewestStarredSubStagesFirst) {
  // Stages 1 and 2 cleared on easy with one star each: 10 stars, and stage 3 wants 15.
  std::filesystem::create_directories(base / "poor");
  ASSERT_TRUE(PlayerPrefs::open(base / "poor" / "prefs.db"));
  EPP::configure();
  for (int stage = 1; stage <= 2; ++stage)
    for (int n = 1; n <= 5; ++n) EPP::SetInt(starKey(0, stage, n), 1);
  EPP::SetInt("SubStageName", 5);
  EPP::SetInt("SubStageName1", 5);
  EPP::SetInt("StageName", 2);
  ASSERT_TRUE(PlayerPrefs::save());
  PlayerPrefs::close();

  const std::vector<std::string> lines = run("poor", "3-1");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[0].find("; 1-1 easy, plane 1: cleared"), std::string::npos) << "the first of the fewest: " << lines[0];
  EXPECT_NE(lines[0].find("; for stars, try 4, "), std::string::npos) << lines[0];
  const std::string& last = lines.back();
  EXPECT_NE(last.find("Campaign: 1 of 1 sub-stages cleared on easy and below"), std::string::npos) << last;
  EXPECT_NE(last.find(" for stars), "), std::string::npos) << last;
  EXPECT_NE(lines[lines.size() - 2].find("; 3-1 easy, plane 1: cleared"), std::string::npos)
      << "then the stage it opened: " << lines[lines.size() - 2];
  ASSERT_TRUE(PlayerPrefs::open(base / "poor" / "prefs.db"));
  EXPECT_GE(app::countedStars(), 15 + 1) << "enough to open stage 3, and 3-1's own";
  PlayerPrefs::close();
}

TEST_F(CampaignRun, WhenReplaysCannotWinTheStarsItPlaysTheSubStagesAHarderDifficultyOpened) {
  // Stages 1 to 4 cleared on easy and 1-1 to 1-4 on normal, with three stars each: 72
  // stars, no replay wins more, and stage 5 wants 75, more than easy holds. 1-4 on normal
  // opened 1-5 there.
  std::filesystem::create_directories(base / "full");
  ASSERT_TRUE(PlayerPrefs::open(base / "full" / "prefs.db"));
  EPP::configure();
  for (int stage = 1; stage <= 4; ++stage)
    for (int n = 1; n <= 5; ++n) EPP::SetInt(starKey(0, stage, n), 3);
  for (int n = 1; n <= 4; ++n) EPP::SetInt(starKey(1, 1, n), 3);
  for (const char* key : {"SubStageName1", "SubStageName2", "SubStageName3"}) EPP::SetInt(key, 5);
  EPP::SetInt("DifficultName", 1);
  EPP::SetInt("SubStageName", 4);
  EPP::SetInt("StageName", 4);
  ASSERT_TRUE(PlayerPrefs::save());
  PlayerPrefs::close();

  const std::vector<std::string> lines = run("full", "5-1");
  ASSERT_GE(lines.size(), 3u);
  // 1-5 on normal first (replayed while it wins more), then stage 1 on hard, which
  // finishing normal opened, from 1-1 on, each sub-stage opened by the one before, until the
  // stars are there.
  const size_t forStars = lines.size() - 2;
  EXPECT_NE(lines[0].find("; 1-5 normal, plane 1: "), std::string::npos) << lines[0];
  int last[2] = {4, 0};  // normal, hard
  for (size_t i = 0; i < forStars; ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_NE(lines[i].find("; for stars, try "), std::string::npos);
    const bool hard = lines[i].find(" hard, plane 1: ") != std::string::npos;
    const size_t at = lines[i].find(hard ? " hard, plane 1: " : " normal, plane 1: ");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(lines[i].substr(at - 5, 4), "; 1-");
    const int sub = lines[i][at - 1] - '0';
    EXPECT_LE(sub, last[hard] + 1) << "only what the one before opened";
    if (hard) {
      EXPECT_EQ(last[0], 5) << "hard opens once normal is finished";
    }
    last[hard] = std::max(last[hard], sub);
  }
  EXPECT_EQ(last[0], 5);
  EXPECT_NE(lines[forStars].find("; 5-1 easy, plane 1: cleared"), std::string::npos) << lines[forStars];
  EXPECT_NE(lines.back().find("Campaign: 1 of 1 sub-stages cleared on easy and below"), std::string::npos)
      << lines.back();
  ASSERT_TRUE(PlayerPrefs::open(base / "full" / "prefs.db"));
  EXPECT_GE(app::countedStars(), 75 + 1) << "enough to open stage 5, and 5-1's own";
  PlayerPrefs::close();
}

TEST(CampaignSeed, EachTryOfEachPlayHasASeedOfItsOwn) {
  struct Row {
    int d, s, n, attempt;
  };
  const Row rows[] = {{0, 1, 1, 1}, {0, 1, 1, 2}, {0, 1, 2, 1}, {0, 2, 1, 1}, {1, 1, 1, 1}, {0, 1, 1, 3}, {2, 13, 5, 3}};
  std::vector<uint32_t> seen;
  for (const Row& r : rows) {
    const uint32_t s = app::campaignSeed(1, r.d, r.s, r.n, r.attempt);
    EXPECT_EQ(s, app::campaignSeed(1, r.d, r.s, r.n, r.attempt));
    EXPECT_NE(s, app::campaignSeed(2, r.d, r.s, r.n, r.attempt)) << "the campaign's seed counts";
    for (uint32_t o : seen) EXPECT_NE(s, o);
    seen.push_back(s);
  }
}

}  // namespace
