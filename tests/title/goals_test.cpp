// The goals screen: each goal's counter against its first two targets and rewards, each
// claim paid once, repeated claims on one goal, the upgrade counter that
// is recomputed, and the selection of a goal not yet met.
#include <string>

#include "TitleFixture.h"
#include "engine/Format.h"
#include "engine/ui/Controls.h"
#include "title/Title_Achieve.h"
#include "title/Title_Upgrade.h"

using namespace zv;
using namespace zv::test;
using EPP = zv::EncryptedPlayerPrefs;
using Goal = zv::goal_rules::Goal;

namespace {

class GoalsTest : public TitleTest {
 protected:
  // The title with `coins`, past the goals' first refresh (0.2 s after the start), with
  // the goals screen open.
  Title_Achieve& open(int coins = 0) {
    returningPlayer();
    EPP::SetInt("Coin", coins);
    openTitle();
    seconds(0.3f);
    EXPECT_TRUE(press("AchieveIcon"));
    seconds(1.0f);
    return ta();
  }
  Title_Achieve& ta() { return *hub().TA; }
  // Select a goal by its line on the screen and press Done.
  bool claim(int line) {
    const bool selected = press("Goal" + std::to_string(line));
    return selected && press("AchieveDoneBtn");
  }
  void afterCountUp() {
    framesUntil([&] { return hub().TU->CountUpsRunning() == 0; });
  }
};

struct GoalRow {
  Goal goal;
  const char* progressKey;  // null: the star goal reads the hub's collected stars
  const char* stepKey;
  float first, second;    // the first two targets
  int reward1, reward2;   // and their rewards
  int stepAfterOne;       // the saved target step after one claim
};
// The goals' table, from a fresh save.
const GoalRow kGoals[] = {
    {Goal::Coins, "AchieveCoins", "coinTarget", 10000, 20000, 300, 400, 1},
    {Goal::ThreeStar, "3StarClearCount", "3StarTartget", 5, 10, 300, 400, 2},
    {Goal::Stars, nullptr, "starTarget", 5, 20, 300, 400, 4},
    {Goal::Upgrades, "AchieveUpgrade", "upgradeTarget", 5, 15, 300, 500, 3},
    {Goal::Kills, "AchieveKill", "killTarget", 100, 800, 300, 400, 2},
    {Goal::Skills, "AchieveSkill", "skillTarget", 10, 20, 200, 300, 1},
    {Goal::Score, "BestScore", "scoreTarget", 30000, 60000, 300, 400, 2},
    {Goal::ComboKills, "AchieveCombo", "combokillTarget", 100, 200, 300, 400, 2},
};

}  // namespace

TEST_F(GoalsTest, EachGoalPaysItsRewardOnceAtEachTargetAndThenAsksForTheNext) {
  for (const GoalRow& g : kGoals) {
    const int line = static_cast<int>(g.goal);
    SCOPED_TRACE("goal " + std::to_string(line));
    PlayerPrefs::deleteAll();
    Title_Achieve& a = open(1000);
    EXPECT_FLOAT_EQ(a.Target(g.goal), g.first);
    EXPECT_EQ(a.Reward(g.goal), g.reward1);
    EXPECT_FALSE(a.Reached(g.goal));
    // Just short of the target, then on it.
    auto setProgress = [&](float value) {
      const int v = static_cast<int>(value);
      if (g.goal == Goal::Stars) {
        EPP::SetInt("collectStar", v);
        hub().CollectStar = v;
      } else if (g.goal == Goal::Upgrades) {
        Title_Upgrade& tu = *hub().TU;
        tu.GunLevelNum = 1 + v / 10;
        tu.GunSliderNum = v % 10;
      } else {
        EPP::SetInt(g.progressKey, v);
      }
      a.AchieveBtnCtr();
    };
    setProgress(g.first - 1);
    EXPECT_FALSE(a.Reached(g.goal));
    EXPECT_FALSE(claim(line)) << "Done stays off";
    EXPECT_EQ(EPP::GetInt("Coin"), 1000);
    setProgress(g.first);
    ASSERT_TRUE(a.Reached(g.goal));
    EXPECT_TRUE(shown(a.AchieveOnIcon));
    ASSERT_TRUE(claim(line));
    EXPECT_EQ(EPP::GetInt("Coin"), 1000 + g.reward1) << "saved at once";
    EXPECT_EQ(hub().TU->Coins, 1000 + g.reward1);
    EXPECT_EQ(EPP::GetInt(g.stepKey), g.stepAfterOne);
    EXPECT_FLOAT_EQ(a.Target(g.goal), g.second);
    EXPECT_EQ(a.Reward(g.goal), g.reward2);
    EXPECT_FALSE(shown(a.AchieveOnIcon));
    // The same progress pays no second time.
    a.AchieveDone();
    EXPECT_FALSE(press("AchieveDoneBtn"));
    afterCountUp();
    EXPECT_EQ(EPP::GetInt("Coin"), 1000 + g.reward1);
    EXPECT_EQ(hub().TU->CurrentCoins->text(), formatNumber(std::int64_t{1000 + g.reward1}));
    // Every reward paid here counts toward the coin goal.
    EXPECT_EQ(EPP::GetInt("AchieveCoins"), (g.goal == Goal::Coins ? 10000 : 0) + g.reward1);
  }
}

TEST_F(GoalsTest, RepeatedClaimsFollowThePartsExamples) {
  // 10,000 kills: four claims in a row, then the fifth target is 12,500.
  EPP::SetInt("AchieveKill", 10000);
  Title_Achieve& a = open();
  const float kills[] = {100, 800, 2700, 6400};
  for (float t : kills) {
    EXPECT_FLOAT_EQ(a.Target(Goal::Kills), t);
    ASSERT_TRUE(claim(static_cast<int>(Goal::Kills)));
  }
  EXPECT_FLOAT_EQ(a.Target(Goal::Kills), 12500);
  EXPECT_FALSE(a.Reached(Goal::Kills));
  EXPECT_EQ(EPP::GetInt("Coin"), 300 + 400 + 500 + 600);

  // The star goal twice: targets 5, 20, 35; rewards 300, 400, 500.
  EPP::SetInt("collectStar", 40);
  hub().CollectStar = 40;
  a.AchieveBtnCtr();
  const int before = EPP::GetInt("Coin");
  EXPECT_EQ(a.Reward(Goal::Stars), 300);
  ASSERT_TRUE(claim(static_cast<int>(Goal::Stars)));
  EXPECT_FLOAT_EQ(a.Target(Goal::Stars), 20);
  EXPECT_EQ(a.Reward(Goal::Stars), 400);
  ASSERT_TRUE(claim(static_cast<int>(Goal::Stars)));
  EXPECT_FLOAT_EQ(a.Target(Goal::Stars), 35);
  EXPECT_EQ(a.Reward(Goal::Stars), 500);
  EXPECT_EQ(EPP::GetInt("Coin"), before + 700);
  EXPECT_EQ(EPP::GetInt("starCoinTarget"), 3);
}

TEST_F(GoalsTest, TheUpgradeCounterIsTheStepsBoughtAndAStrayOneIsOverwritten) {
  EPP::SetInt("AchieveUpgrade", 42);
  EPP::SetInt("GunLevel", 2);
  EPP::SetInt("GunSlider", 3);
  EPP::SetFloat("BulletP", 69);
  EPP::SetInt("MagnetSlider", 2);
  EPP::SetFloat("Magnet", 0.8f);
  Title_Achieve& a = open();
  EXPECT_EQ(a.Progress(Goal::Upgrades), 15);
  EXPECT_EQ(EPP::GetInt("AchieveUpgrade"), 15);
}

TEST_F(GoalsTest, AGoalNotYetMetIsShownSelectedButCannotBeClaimed) {
  Title_Achieve& a = open();
  EXPECT_EQ(a.CoinGoalText->text(), "Gather coins (0/10,000)");
  EXPECT_EQ(a.CoinGoalMoneyText->text(), "+300 Coins");
  EXPECT_EQ(a.SkillGoalMoneyText->text(), "+200 Coins");
  EXPECT_EQ(a.ScoreGoalText->text(), "Reach 30,000 points (infinite mode)");
  ASSERT_TRUE(press("Goal0"));
  EXPECT_TRUE(shown(a.CoinGoalSelectImg));
  EXPECT_EQ(a.CoinGoalText->fontSize(), 50);
  EXPECT_FALSE(a.AchieveDoneBtn->interactable());
  EXPECT_EQ(a.AchieveDoneText->text(), "Incomplete");
  EXPECT_FALSE(a.SelectCoin);
}

// A claimed reward counts up on the title's coin display 50 coins a tick, 0.02 s and a
// frame apart, from the old balance to one tick past the reward, then the new balance.
TEST_F(GoalsTest, AClaimedRewardCountsUpFiftyCoinsATickTwoHundredthsApart) {
  EPP::SetInt("AchieveCoins", 10000);
  open(1000);
  Title_Upgrade& u = *hub().TU;
  ASSERT_TRUE(press("Goal0"));
  const auto ticks = countUp(u, [&] { ASSERT_TRUE(press("AchieveDoneBtn")); });
  const int reward = 300, steps = reward / 50 + 1;
  ASSERT_EQ(ticks.size(), static_cast<size_t>(steps + 1));
  for (int k = 0; k < steps; ++k) {
    SCOPED_TRACE("tick " + std::to_string(k));
    EXPECT_EQ(ticks[static_cast<size_t>(k)].shown, formatNumber(std::int64_t{1000 + 50 * (k + 1)}));
    EXPECT_EQ(ticks[static_cast<size_t>(k)].frame, k * fineFrames(0.02f));
  }
  EXPECT_EQ(ticks.back().shown, formatNumber(std::int64_t{1000 + reward}));
  EXPECT_EQ(ticks.back().frame, steps * fineFrames(0.02f));
}
