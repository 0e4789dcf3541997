// The upgrade screen: every purchase of each ability against the price and value tables,
// the cap, the repair of saved values at load (the magnet's float drift among them), the
// cheaper step of plane 26, the pay button without a row, the coin packs and the store's
// other purchase results.
#include <array>
#include <cmath>
#include <string>

#include "TitleFixture.h"
#include "engine/Format.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "title/Title_Upgrade.h"

using namespace zv;
using namespace zv::test;
using EPP = zv::EncryptedPlayerPrefs;
using Ability = zv::upgrade_rules::Ability;

namespace {

class UpgradeTest : public TitleTest {
 protected:
  // The title with `coins`, once the upgrade screen has loaded (0.1 s after it starts).
  Title_Upgrade& open(int coins) {
    returningPlayer();
    EPP::SetInt("Coin", coins);
    openTitle();
    seconds(0.2f);
    // The upgrade page, as its button opens it.
    EXPECT_TRUE(press("GoUpgradBtn"));
    seconds(2.1f);
    EXPECT_TRUE(hub().UpgradeOn);
    return tu();
  }
  Title_Upgrade& tu() { return *hub().TU; }
  static std::string textOf(const Ref<Text>& t) { return t ? t->text() : "<none>"; }
  bool payable() { return tu().CoinButtonBtn->interactable(); }
};

// The price and cap table, one row per ability.
struct AbilityRow {
  Ability ability;
  const char* row;  // the scene's row button
  int purchases;    // from level 1, gauge 0 to the top
  int topLevel;
  const char* levelKey;
  const char* gaugeKey;
  const char* coinKey;
  const char* valueKey;
  float start, step;  // the value and its change per purchase
};
const AbilityRow kAbilities[] = {
    {Ability::Gun, "GunRow", 130, 13, "GunLevel", "GunSlider", "GunCoin", "BulletP", 30, 3},
    {Ability::Missile, "MissileRow", 130, 13, "MissileLevel", "MissileSlider", "MissileCoin", "MissileP", 60, 2},
    {Ability::Skill, "SkillRow", 60, 6, "SkillLevel", "SkillSlider", "SkillCoin", "Skill", 35, -0.5f},
    {Ability::Magnet, "MagnetRow", 70, 7, "MagnetLevel", "MagnetSlider", "MagnetCoin", "Magnet", 0.5f, 0.15f},
};

float valueOf(const Title_Upgrade& u, Ability a) {
  switch (a) {
    case Ability::Gun: return u.BulletPower;
    case Ability::Missile: return u.MissilePower;
    case Ability::Skill: return u.SkillCoolTime;
    case Ability::Magnet: return u.MagnetMeter;
  }
  return 0;
}
const Ref<Text>& levelTextOf(const Title_Upgrade& u, Ability a) {
  switch (a) {
    case Ability::Gun: return u.GunLevel;
    case Ability::Missile: return u.MissileLevel;
    case Ability::Skill: return u.SkillLevel;
    case Ability::Magnet: return u.MagnetLevel;
  }
  return u.GunLevel;
}

}  // namespace

TEST_F(UpgradeTest, EveryPurchaseFollowsThePriceAndValueTablesUpToTheCapWhichRefusesTheNext) {
  for (const AbilityRow& a : kAbilities) {
    SCOPED_TRACE(a.row);
    PlayerPrefs::deleteAll();
    Title_Upgrade& u = open(5'000'000);
    ASSERT_TRUE(press(a.row));
    int balance = 5'000'000;
    for (int k = 0; k < a.purchases; ++k) {
      SCOPED_TRACE("purchase " + std::to_string(k + 1));
      const int price = 200 * (k + 1);  // 200 x (n - 9) at n = 10 + k
      ASSERT_EQ(u.NeedCoins(a.ability), price);
      ASSERT_TRUE(payable());
      ASSERT_TRUE(press("UpgradeCoinBtn"));
      balance -= price;
      const int m = k + 1;
      const bool top = m == a.purchases;
      const int level = top ? a.topLevel : 1 + m / 10;
      const int gauge = top ? 10 : m % 10;
      EXPECT_EQ(EPP::GetInt(a.levelKey), level);
      EXPECT_EQ(EPP::GetInt(a.gaugeKey), gauge);
      EXPECT_EQ(EPP::GetInt(a.coinKey), price + 200);
      EXPECT_NEAR(EPP::GetFloat(a.valueKey), a.start + a.step * static_cast<float>(m), 2e-3f);
      EXPECT_NEAR(valueOf(u, a.ability), a.start + a.step * static_cast<float>(m), 2e-3f);
      EXPECT_EQ(EPP::GetInt("Coin"), balance);
      EXPECT_EQ(u.Coins, balance);
      EXPECT_EQ(EPP::GetInt("AchieveUpgrade"), m);
      EXPECT_EQ(textOf(levelTextOf(u, a.ability)), top ? "Lv" + std::to_string(a.topLevel) + " (MAX)   "
                                                       : "LV " + std::to_string(level));
      if (!top) {
        EXPECT_EQ(textOf(u.UpgradCoins), formatNumber(std::int64_t{price + 200}));
      }
    }
    // The top state: the price shows MAX and the pay button is off; a press that reaches
    // the purchase all the same buys nothing.
    EXPECT_EQ(textOf(u.UpgradCoins), "MAX");
    EXPECT_FALSE(payable());
    EXPECT_FALSE(press("UpgradeCoinBtn"));
    u.CoinButtonBtn->setInteractable(true);
    ASSERT_TRUE(press("UpgradeCoinBtn"));
    EXPECT_EQ(EPP::GetInt("Coin"), balance) << "the cap refuses the purchase";
    EXPECT_EQ(EPP::GetInt(a.gaugeKey), 10);
    EXPECT_EQ(EPP::GetInt(a.levelKey), a.topLevel);
    EXPECT_EQ(EPP::GetInt("AchieveUpgrade"), a.purchases);
    EXPECT_FALSE(payable());
  }
}

TEST_F(UpgradeTest, TheTopValuesShowAsThePartSaysAndTheSkillShowsThePlaysWholeCharge) {
  // The skill at level 6, gauge 9 buys once more, to 5.0 s; the play's gauges fill up to
  // the saved time + 25 s, and so does the screen, on the purchase and on a repair alike.
  EPP::SetInt("SkillLevel", 6);
  EPP::SetInt("SkillSlider", 9);
  EPP::SetFloat("Skill", 5.5f);
  EPP::SetInt("MagnetLevel", 7);
  EPP::SetInt("MagnetSlider", 9);
  EPP::SetFloat("Magnet", 10.85f);
  EPP::SetInt("GunLevel", 13);
  EPP::SetInt("GunSlider", 9);
  EPP::SetFloat("BulletP", 417);
  Title_Upgrade& u = open(100'000);
  EXPECT_EQ(textOf(u.SkillText), "30.5'Sec");
  for (const char* row : {"SkillRow", "MagnetRow", "GunRow"}) {
    ASSERT_TRUE(press(row));
    ASSERT_TRUE(press("UpgradeCoinBtn")) << row;
    EXPECT_EQ(textOf(u.UpgradCoins), "MAX") << row;
    EXPECT_FALSE(payable()) << row;
  }
  EXPECT_EQ(textOf(u.SkillText), "30.0'Sec");
  EXPECT_EQ(textOf(u.MagnetText), "11.00M");
  EXPECT_EQ(textOf(u.GunText), "420");
  EXPECT_EQ(textOf(u.GunLevel), "Lv13 (MAX)   ");
  // A time that the counters are ahead of is repaired and shown the same way.
  EPP::SetInt("SkillLevel", 1);
  EPP::SetInt("SkillSlider", 0);
  EPP::SetFloat("Skill", 30);
  u.TUstarting();
  EXPECT_EQ(u.SkillLevelNum, 2);
  EXPECT_EQ(u.SkillSliderNum, 0);
  EXPECT_EQ(textOf(u.SkillText), "55.0'Sec");
}

TEST_F(UpgradeTest, LoadingRepairsCountersBehindTheirSavedValueAndLeavesTheRest) {
  struct Case {
    const char* name;
    const char* valueKey;
    float saved;
    int level, gauge;
    Ability ability;
    int wantLevel, wantGauge;
    float wantValue;  // as saved after the load
  };
  const Case cases[] = {
      {"gun power of 60 at level 1: ten steps ahead", "BulletP", 60, 1, 0, Ability::Gun, 2, 0, 60},
      {"gun power of 44 at level 1: 4.67 steps, so 5", "BulletP", 44, 1, 0, Ability::Gun, 1, 5, 44},
      {"gun past the top is set back to the counters' 420", "BulletP", 423, 13, 10, Ability::Gun, 13, 10, 420},
      {"gun power behind its counters is left", "BulletP", 30, 3, 0, Ability::Gun, 3, 0, 30},
      {"missile power of 100 at level 1: twenty steps", "MissileP", 100, 1, 0, Ability::Missile, 3, 0, 100},
      {"missile power far ahead stops at the top", "MissileP", 900, 1, 0, Ability::Missile, 13, 10, 900},
      {"skill of 30 s at level 1: ten steps", "Skill", 30, 1, 0, Ability::Skill, 2, 0, 30},
      {"skill at its top with a stray time is set to 5", "Skill", 4, 6, 10, Ability::Skill, 6, 10, 5},
      {"skill time far below stops at the top", "Skill", 1, 1, 0, Ability::Skill, 6, 10, 1},
      {"magnet of 10.999999 at the top is rewritten as 11", "Magnet", 10.999999f, 7, 10, Ability::Magnet, 7, 10, 11},
      {"magnet two steps ahead", "Magnet", 0.8f, 1, 0, Ability::Magnet, 1, 2, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::deleteAll();
    const char* prefix = c.ability == Ability::Gun       ? "Gun"
                         : c.ability == Ability::Missile ? "Missile"
                         : c.ability == Ability::Skill   ? "Skill"
                                                         : "Magnet";
    EPP::SetFloat(c.valueKey, c.saved);
    EPP::SetInt(std::string(prefix) + "Level", c.level);
    EPP::SetInt(std::string(prefix) + "Slider", c.gauge);
    Title_Upgrade& u = open(0);
    EXPECT_EQ(EPP::GetInt(std::string(prefix) + "Level"), c.wantLevel);
    EXPECT_EQ(EPP::GetInt(std::string(prefix) + "Slider"), c.wantGauge);
    EXPECT_NEAR(EPP::GetFloat(c.valueKey), c.wantValue, 1e-5f);
    const int n = 10 * c.wantLevel + c.wantGauge;
    EXPECT_EQ(u.NeedCoins(c.ability), 200 * (n - 9));
  }
}

// Buying k magnet steps adds 0.15 k times in single precision; for k = 13 to 57 the sum
// lies a little above the exact range, which a plain "ahead of the counters" test read as
// an unpaid step at the next load.
TEST_F(UpgradeTest, TheMagnetsFloatDriftAddsNoStepAtTheNextLoad) {
  Title_Upgrade& u = open(0);
  for (int k = 13; k <= 57; ++k) {
    SCOPED_TRACE("k = " + std::to_string(k));
    float range = 0.5f;
    for (int i = 0; i < k; ++i) range += 0.15f;
    EPP::SetFloat("Magnet", range);
    EPP::SetInt("MagnetLevel", 1 + k / 10);
    EPP::SetInt("MagnetSlider", k % 10);
    u.TUstarting();
    EXPECT_EQ(u.MagnetLevelNum, 1 + k / 10);
    EXPECT_EQ(u.MagnetSliderNum, k % 10);
    EXPECT_EQ(u.MagnetNeedCoins, 200 * (k + 1));
    EXPECT_FLOAT_EQ(EPP::GetFloat("Magnet"), range) << "the saved range is kept";
  }
}

TEST_F(UpgradeTest, PlaneTwentySixMakesEveryStepCheaperAndShowsTheSale) {
  EPP::SetInt("GunLevel", 2);
  EPP::SetInt("GunSlider", 5);
  EPP::SetFloat("BulletP", 75);
  Title_Upgrade& u = open(0);
  EXPECT_EQ(u.GunNeedCoins, 3200);
  EXPECT_FALSE(shown(u.UpgradSaleIcon));
  hub().PS->Player26LockOpen = 1;
  u.TUstarting();
  EXPECT_EQ(u.SpendCoins, 150);
  EXPECT_EQ(u.GunNeedCoins, 2400);
  EXPECT_EQ(u.MissileNeedCoins, 150);
  EXPECT_TRUE(shown(u.UpgradSaleIcon));
}

TEST_F(UpgradeTest, TooFewCoinsOrNoRowOpenTheShopOrOnlyRewriteTheBalance) {
  Title_Upgrade& u = open(199);
  ASSERT_TRUE(press("GunRow"));
  EXPECT_TRUE(hub().GoShopOn) << "the pay button leads to the shop";
  ASSERT_TRUE(press("UpgradeCoinBtn"));
  EXPECT_TRUE(shown(hub().ShopMenu));
  EXPECT_EQ(EPP::GetInt("Coin"), 199);
  EXPECT_FALSE(EPP::HasKey("GunSlider")) << "nothing bought";
  EXPECT_FALSE(EPP::HasKey("AchieveUpgrade"));
  hub().ShopMenu->setActive(false);

  // No row selected: the button is off; a press that comes all the same only rewrites the
  // balance, or opens the shop on an empty one.
  u.selectGun = false;
  u.UpgradeHandleCtrl();
  EXPECT_FALSE(payable());
  u.UpgradeButton();
  EXPECT_EQ(EPP::GetInt("Coin"), 199);
  EXPECT_FALSE(shown(hub().ShopMenu));
  EPP::SetInt("Coin", 0);
  u.UpgradeButton();
  EXPECT_TRUE(shown(hub().ShopMenu));
  // A negative saved balance shows as 0 and stays as saved.
  EPP::SetInt("Coin", -50);
  openTitle();
  seconds(0.2f);
  EXPECT_EQ(tu().Coins, 0);
  EXPECT_EQ(tu().CurrentCoins->text(), "0");
  EXPECT_EQ(EPP::GetInt("Coin"), -50);
}

TEST_F(UpgradeTest, ACoinPackSetsTheBalanceAtOnceCountsUpTheDisplayAndKeepsACappedRowOff) {
  struct Case {
    int pack;
    int coins, step;
  };
  const Case cases[] = {{1, 60000, 4000}, {2, 180000, 5000}, {3, 400000, 10000}, {4, 650000, 10000}, {5, 1500000, 20000}};
  for (const Case& c : cases) {
    SCOPED_TRACE("pack " + std::to_string(c.pack));
    PlayerPrefs::deleteAll();
    // The gun at its top, selected: the end of the count must not enable its pay button.
    EPP::SetInt("GunLevel", 13);
    EPP::SetInt("GunSlider", 10);
    EPP::SetFloat("BulletP", 420);
    Title_Upgrade& u = open(1000);
    ASSERT_TRUE(press("GunRow"));
    EXPECT_FALSE(payable());
    using Pack = void (Title_Upgrade::*)(int);
    const std::array<Pack, 5> packs = {&Title_Upgrade::coinsGetCount1, &Title_Upgrade::coinsGetCount2,
                                       &Title_Upgrade::coinsGetCount3, &Title_Upgrade::coinsGetCount4,
                                       &Title_Upgrade::coinsGetCount5};
    int ticks = 0;
    std::string last = u.CurrentCoins->text();
    auto observe = [&] {
      if (u.CurrentCoins->text() == last) return;
      last = u.CurrentCoins->text();
      if (u.CountUpsRunning() == 0) return;
      ++ticks;
      EXPECT_EQ(last, formatNumber(std::int64_t{1000 + c.step * ticks}));
    };
    (u.*packs[static_cast<size_t>(c.pack - 1)])(0);
    observe();
    EXPECT_EQ(EPP::GetInt("Coin"), 1000 + c.coins) << "saved at once";
    EXPECT_EQ(u.Coins, 1000 + c.coins) << "the balance too, not only at the end";
    EXPECT_EQ(u.CurrentCoins->fontSize(), 50);
    // The display counts in the pack's steps from the old balance.
    framesUntil([&] {
      observe();
      return u.CountUpsRunning() == 0;
    });
    EXPECT_EQ(ticks, c.coins / c.step + 1) << "one step past the pack, then the balance";
    EXPECT_EQ(u.CurrentCoins->text(), formatNumber(std::int64_t{1000 + c.coins}));
    EXPECT_EQ(u.CurrentCoins->fontSize(), 30);
    EXPECT_FALSE(payable()) << "a capped row stays off after the count";
    EXPECT_FALSE(shown(u.UpgradeIcon));
  }
}

TEST_F(UpgradeTest, TheLifeTheAdRemovalAndTheStageUnlocksAreSavedAtOnceAndOpenNoStage) {
  Title_Upgrade& u = open(0);
  Title_LevelSelect& tl = hub();
  u.GetLife1(0);
  EXPECT_EQ(EPP::GetInt("playerlife"), 1);
  EXPECT_TRUE(tl.ShopPopUpOn);
  EXPECT_FALSE(tl.AddLifeBtn && tl.AddLifeBtn->interactable());
  u.CloseHeartPopUp();
  EXPECT_FALSE(tl.ShopPopUpOn);
  u.NoAD(0);
  EXPECT_EQ(EPP::GetInt("NoAD"), 1);
  u.SetNoADPrice();
  // A bought stage is saved, but the stage rules go by stars and clears alone.
  using Unlock = void (Title_Upgrade::*)();
  const std::array<Unlock, 7> unlock = {&Title_Upgrade::Stage2Unlock, &Title_Upgrade::Stage3Unlock,
                                        &Title_Upgrade::Stage4Unlock, &Title_Upgrade::Stage5Unlock,
                                        &Title_Upgrade::Stage6Unlock, &Title_Upgrade::Stage7Unlock,
                                        &Title_Upgrade::Stage8Unlock};
  for (int stage = 2; stage <= 8; ++stage) {
    (u.*unlock[static_cast<size_t>(stage - 2)])();
    EXPECT_EQ(EPP::GetInt(stageUnlockKey(stage)), 1);
    EXPECT_FALSE(tl.StageOpen(stage)) << stage;
  }
}

// Each coin pack's count-up, tick by tick: its own step, its own wait and the frame after
// it, from the old balance to one step past the pack, then the exact new balance.
TEST_F(UpgradeTest, EachCoinPackCountsUpInItsOwnStepsAndPace) {
  struct Case {
    void (Title_Upgrade::*pack)(int);
    int coins, step;
    float wait;
  };
  const Case cases[] = {{&Title_Upgrade::coinsGetCount1, 60000, 4000, 0.015f},
                        {&Title_Upgrade::coinsGetCount2, 180000, 5000, 0.01f},
                        {&Title_Upgrade::coinsGetCount3, 400000, 10000, 0.01f},
                        {&Title_Upgrade::coinsGetCount4, 650000, 10000, 0.01f},
                        {&Title_Upgrade::coinsGetCount5, 1500000, 20000, 0.01f}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("pack " + std::to_string(i + 1));
    PlayerPrefs::deleteAll();
    Title_Upgrade& u = open(1000);
    const auto ticks = countUp(u, [&] { (u.*c.pack)(0); });
    const size_t steps = static_cast<size_t>(c.coins / c.step + 1);
    ASSERT_EQ(ticks.size(), steps + 1) << "one step past the pack, then the balance";
    for (size_t k = 0; k < steps; ++k) {
      SCOPED_TRACE("tick " + std::to_string(k));
      EXPECT_EQ(ticks[k].shown, formatNumber(std::int64_t{1000 + c.step * static_cast<int>(k + 1)}));
      EXPECT_EQ(ticks[k].frame, static_cast<int>(k) * fineFrames(c.wait));
    }
    EXPECT_EQ(ticks.back().shown, formatNumber(std::int64_t{1000 + c.coins}));
    EXPECT_EQ(ticks.back().frame, static_cast<int>(steps) * fineFrames(c.wait));
  }
}
