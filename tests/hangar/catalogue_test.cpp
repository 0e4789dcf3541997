// The hangar's catalogue walked row by row against the sale table as the game sells it:
// every plane's price, grade, in-app button, half-price rule at and below its mark and
// the bonus owning it gives; every drone's mark, perk and price.
#include <cmath>

#include "HangarFixture.h"
#include "engine/Format.h"

using namespace zv;
using namespace zv::test;

namespace {
// The counter that halves a plane's price. setRule() turns it into saved progress, and
// EveryConditionTextNamesItsRuleAndTheProgress picks the expected wording by it. Rows with None
// are skipped by the two tests of the half price but still take part in the price and bonus tests.
enum class Rule { None, Buffs, Perfect, Owned, Star };
// Which of the two power sums owning the plane raises. With None both sums are expected to stay 0,
// as for plane 21.
enum class Sum { None, Missile, Bullet };

struct PlaneCase {
  int plane;
  int price;
  char grade;
  Rule rule;
  // The progress at which the price halves: at - 1 must still sell at full price. Rule::None rows
  // hold 0 here, so they have to be skipped before at - 1 is formed.
  int at;
  // The save key setRule() writes for a star rule, empty in rows with another rule.
  const char* starKey;
  const char* stage;  // the sub-stage named in a star rule's text
  const char* inApp;  // the price text the in-app button shows
  bool inAppShown;
  Sum sum;
  // A fraction, not a percentage: 0.03f is the +3 % of plane 15.
  float amount;
};

// Written from the sale table, not from the code's.
constexpr PlaneCase kPlanes[] = {
    {2, 10000, 'D', Rule::None, 0, "", "", "C$", false, Sum::None, 0},
    {3, 20000, 'D', Rule::None, 0, "", "", "C$", false, Sum::None, 0},
    {4, 60000, 'C', Rule::Buffs, 30, "", "", "C$", true, Sum::None, 0},
    {5, 60000, 'C', Rule::Perfect, 10, "", "", "C$", true, Sum::None, 0},
    {6, 60000, 'C', Rule::Owned, 1, "", "", "C$", true, Sum::None, 0},
    {7, 60000, 'C', Rule::Star, 4, "235", "3-5", "C$", true, Sum::None, 0},
    {8, 60000, 'C', Rule::Perfect, 30, "", "", "C$", true, Sum::None, 0},
    {9, 60000, 'C', Rule::Owned, 2, "", "", "C$", true, Sum::None, 0},
    {10, 60000, 'C', Rule::Star, 4, "245", "4-5", "C$", true, Sum::None, 0},
    {11, 60000, 'C', Rule::Perfect, 50, "", "", "C$", true, Sum::None, 0},
    {12, 60000, 'C', Rule::Owned, 3, "", "", "C$", true, Sum::None, 0},
    {13, 60000, 'C', Rule::Star, 4, "255", "5-5", "C$", true, Sum::None, 0},
    {14, 60000, 'C', Rule::Perfect, 70, "", "", "C$", true, Sum::None, 0},
    {15, 120000, 'B', Rule::Owned, 5, "", "", "B$", true, Sum::Missile, 0.03f},
    {16, 120000, 'B', Rule::Star, 4, "275", "7-5", "B$", true, Sum::Missile, 0.03f},
    {17, 120000, 'B', Rule::Perfect, 90, "", "", "B$", true, Sum::Missile, 0.03f},
    {18, 120000, 'B', Rule::Perfect, 90, "", "", "B$", false, Sum::Bullet, 0.02f},
    {19, 120000, 'B', Rule::Perfect, 90, "", "", "B$", false, Sum::Bullet, 0.02f},
    {20, 120000, 'B', Rule::Perfect, 90, "", "", "B$", false, Sum::Bullet, 0.02f},
    {21, 120000, 'A', Rule::Perfect, 90, "", "", "A$", false, Sum::None, 0},
    {22, 120000, 'A', Rule::Perfect, 90, "", "", "A$", false, Sum::None, 0},
    {23, 120000, 'A', Rule::Perfect, 90, "", "", "A$", false, Sum::Bullet, 0.1f},
    {24, 120000, 'S', Rule::Perfect, 90, "", "", "S$", false, Sum::Bullet, 0.03f},
    {25, 120000, 'S', Rule::Perfect, 90, "", "", "S$", false, Sum::Bullet, 0.03f},
    {26, 120000, 'S', Rule::Perfect, 90, "", "", "S$", false, Sum::Bullet, 0.03f},
};

// Adds the four in-app price texts and a way to bring a row's rule to a chosen value. Progress
// lives in the shared save, so a test that walks the rows has to undo or overwrite what the row
// before it left.
class Catalogue : public HangarTest {
 protected:
  void SetUp() override {
    // The texts are saved before openTitle(), so the title opens with them in place. Planes 2 and
    // 3 are grade D but expect the C$ text, on a button that stays hidden.
    PlayerPrefs::setString("planetype2price", "C$");
    PlayerPrefs::setString("planetype3price", "B$");
    PlayerPrefs::setString("planetype4price", "A$");
    PlayerPrefs::setString("planetype5price", "S$");
    openTitle();
  }
  // The plane's rule brought to `value`: owned planes are the first ones after plane 1.
  void setRule(const PlaneCase& c, int value) {
    switch (c.rule) {
      case Rule::None: break;
      case Rule::Buffs: EPP::SetInt("buffCount", value); break;
      case Rule::Perfect: setPerfectClears(value); break;
      case Rule::Star: EPP::SetInt(c.starKey, value); break;
      case Rule::Owned:
        // Writes 1 for `value` planes from plane 2 up and 0 for the others, so a lower value also
        // takes ownership back. For plane 15 a value of 5 opens planes 2 to 6, and 4 opens 2 to 5.
        // The plane under test is left locked, since an owned plane has no price to check; a row
        // whose mark reached past its own number would therefore count one plane short.
        for (int p = 2; p <= 26; ++p) EPP::SetInt(lockOpenKey(p), p >= 2 && p < 2 + value && p != c.plane ? 1 : 0);
        // The keys were written straight to the save, so the owned planes must be counted again
        // before the panel is shown.
        ps().PSstarting();
        break;
    }
  }
};
}  // namespace

TEST_F(Catalogue, EveryPlaneSellsAtItsPriceWithItsGradeAndInAppButton) {
  for (const PlaneCase& c : kPlanes) {
    SCOPED_TRACE("plane " + std::to_string(c.plane));
    showPlane(c.plane);
    EXPECT_EQ(textOf(ps().PGradeTxt), std::string(1, c.grade));
    EXPECT_EQ(textOf(ps().BuyCoinText), formatNumber(std::int64_t{c.price}));
    EXPECT_EQ(ps().PlayerBuyIAP->activeSelf(), c.inAppShown);
    EXPECT_EQ(textOf(ps().BuyInAppText), c.inApp);
    // No progress has been set, so no row may be on sale here: SaleNum is 1 at full price and 2 at
    // half price.
    EXPECT_EQ(ps().SaleNum, 1);
    EXPECT_TRUE(shown(ps().PlayerBuyBtn));
    EXPECT_TRUE(shown(ps().LockButton));
  }
  // Plane 1 has no row because it is not for sale; it is checked by hand for its grade and for the
  // missing purchase button.
  showPlane(1);
  EXPECT_EQ(textOf(ps().PGradeTxt), "D");
  EXPECT_FALSE(shown(ps().PlayerBuyBtn));
}

TEST_F(Catalogue, EveryHalfPriceRuleHoldsAtItsMarkAndNotOneBelow) {
  for (const PlaneCase& c : kPlanes) {
    if (c.rule == Rule::None) continue;
    SCOPED_TRACE("plane " + std::to_string(c.plane));
    // The value below the mark comes first, then the mark itself, with the panel redrawn after
    // each change. Plane 17 shows 120,000 at 89 perfect clears and 60,000 at 90.
    setRule(c, c.at - 1);
    showPlane(c.plane);
    EXPECT_EQ(ps().SaleNum, 1);
    EXPECT_FALSE(shown(ps().SaleIcon));
    EXPECT_EQ(textOf(ps().BuyCoinText), formatNumber(std::int64_t{c.price}));
    setRule(c, c.at);
    showPlane(c.plane);
    EXPECT_EQ(ps().SaleNum, 2);
    EXPECT_TRUE(shown(ps().SaleIcon));
    EXPECT_EQ(textOf(ps().BuyCoinText), formatNumber(std::int64_t{c.price / 2}));
    // Many rows share one counter, perfect clears above all, so it goes back to 0 before the next
    // row.
    setRule(c, 0);
  }
}

TEST_F(Catalogue, EveryConditionTextNamesItsRuleAndTheProgress) {
  // One fixed state serves all rows: 7 buffs, 12 perfect clears and 2 owned planes. The owned ones
  // are planes 2 and 3, which have no rule, so no row checked below is itself owned.
  EPP::SetInt("buffCount", 7);
  setPerfectClears(12);
  EPP::SetInt(lockOpenKey(2), 1);
  EPP::SetInt(lockOpenKey(3), 1);
  ps().PSstarting();
  for (const PlaneCase& c : kPlanes) {
    if (c.rule == Rule::None) continue;
    SCOPED_TRACE("plane " + std::to_string(c.plane));
    showPlane(c.plane);
    const std::string at = std::to_string(c.at);
    std::string want;
    // The spacing differs by rule and is part of the check: buffs read "(7 / 30)" straight after
    // the text, the other two counters " (12/30)" after a space. Progress above the mark is not
    // cut down, so plane 5 reads " (12/10)". A star rule names its stage and shows no progress.
    switch (c.rule) {
      case Rule::Buffs: want = lang().SaleStr4 + "(7 / " + at + ")"; break;
      case Rule::Perfect: want = lang().SaleStr2 + " (12/" + at + ")"; break;
      case Rule::Owned: want = lang().SaleStr3 + " (2/" + at + ")"; break;
      case Rule::Star: want = lang().SaleStr1A + c.stage + lang().SaleStr1B; break;
      case Rule::None: break;
    }
    EXPECT_EQ(textOf(ps().PGradeSaleTxt), want);
  }
}

TEST_F(Catalogue, EveryOwnedPlaneAddsItsBonusOnceHoweverOftenTheRecountRuns) {
  for (const PlaneCase& c : kPlanes) {
    SCOPED_TRACE("plane " + std::to_string(c.plane));
    // Locks the other planes again, or the bonus of the row before would stay in the sums.
    for (int p = 2; p <= 26; ++p) EPP::SetInt(lockOpenKey(p), p == c.plane ? 1 : 0);
    ps().PSstarting();
    // The second recount must start from zero. If it added to the old sums, plane 15 would give
    // 0.06 instead of 0.03, and PlayrBuyNum would be 2.
    ps().PSstarting();
    EXPECT_EQ(ps().PlayrBuyNum, 1);
    EXPECT_FLOAT_EQ(ps().AddMissilePower, c.sum == Sum::Missile ? c.amount : 0.f);
    EXPECT_FLOAT_EQ(ps().AddBulletPower, c.sum == Sum::Bullet ? c.amount : 0.f);
  }
  // Planes 15, 18 and 24 together: 3 planes, missiles +3 %, main shot +2 % and +3 %.
  for (int p = 2; p <= 26; ++p) EPP::SetInt(lockOpenKey(p), p == 15 || p == 18 || p == 24 ? 1 : 0);
  ps().PSstarting();
  EXPECT_EQ(ps().PlayrBuyNum, 3);
  EXPECT_FLOAT_EQ(ps().AddMissilePower, 0.03f);
  // Compared with a tolerance because 0.02f + 0.03f is a rounded float sum.
  EXPECT_NEAR(ps().AddBulletPower, 0.05f, 1e-6f);
}

namespace {
// One drone as the panel should present it. The two zeros in coins and uses mark drones 1 to 9,
// whose rows leave the loop before the purchase part.
struct DronCase {
  int dron;
  const char* name;
  const char* perk;  // the English skill text's start
  int coins;         // what a batch of uses costs; 0 for a free unlock
  int uses;          // uses a batch gives; 0 for drones opened for good
};
constexpr DronCase kDrons[] = {
    {1, "Ladybug", "Start with SP level 1", 0, 0},
    {2, "Honeybee", "Increase +10% missile firing speed", 0, 0},
    {3, "Mayfly", "Drops 1 medal when shot down", 0, 0},
    {4, "Beetle", "10% chance of dropping 2 medals", 0, 0},
    {5, "Red Kite", "Resets skill cooldown time when shot down", 0, 0},
    {6, "Parakeet", "Increase +5% in earning SP", 0, 0},
    {7, "Hummingbird", "Increase +3% attack power each time you're shot down", 0, 0},
    {8, "Diving Beetle", "Drops medals only", 0, 0},
    {9, "Longicorn", "-5% enemy bullet speed", 0, 0},
    {10, "Firefly", "Fires special skill which is one level higher", 3000, 5},
    {11, "Venus Flytrap", "Fires laser that removes enemy bullets", 3000, 5},
    {12, "Phoenix", "Automatically activates the Shield", 3000, 5},
};
}  // namespace

TEST_F(Catalogue, EveryDroneShowsItsNameAndPerkAndTheDronesOfUsesSellFiveForThreeThousand) {
  for (const DronCase& c : kDrons) {
    SCOPED_TRACE("drone " + std::to_string(c.dron));
    // The same key has two meanings: for drones 1 to 9 a 1 means open, for 10 to 12 it counts the
    // uses left. Three uses give the "< 3/5 >" checked below.
    EPP::SetInt(dronLockKey(c.dron), c.dron >= 10 ? 3 : 1);
    showDron(c.dron);
    EXPECT_NE(textOf(pd().DronGetText).find(c.name), std::string::npos) << textOf(pd().DronGetText);
    // rfind() with position 0 can match nowhere but at the start, so the text must begin with the
    // perk; the name above may stand anywhere.
    EXPECT_EQ(textOf(pd().DronSkillText).rfind(c.perk, 0), 0u) << textOf(pd().DronSkillText);
    if (c.dron < 10) continue;
    EXPECT_EQ(textOf(pd().DronLifeTxt), "< 3/5 >");
    // Used up, it sells another batch for coins.
    EPP::SetInt(dronLockKey(c.dron), 0);
    EPP::SetInt("Coin", 10000);
    // Coins are held in the save and in TU->Coins. The reload brings the 10,000 just saved into
    // the second, and after the purchase both must read 7,000.
    tl().TU->CoinReload();
    showDron(c.dron);
    EXPECT_TRUE(shown(pd().AdButtonOBJ));
    pd().DronUnLock_Coin();
    EXPECT_EQ(EPP::GetInt(dronLockKey(c.dron)), c.uses);
    EXPECT_EQ(tl().TU->Coins, 10000 - c.coins);
    EXPECT_EQ(EPP::GetInt("Coin"), 10000 - c.coins);
  }
}

namespace {
// Each drone 1 to 9 with its mark and the save that holds its progress.
struct MarkCase {
  int dron;
  const char* key;  // the saved key, or "BestScore"
  int at;
};
// Drones 2, 5 and 9 share the best score with rising marks, so 200,000 for drone 5 also meets
// drone 2's 50,000. That is why the test opens the earlier drones first.
constexpr MarkCase kMarks[] = {
    {1, "015", 3},          {2, "BestScore", 50000},  {3, "buffCount", 10},
    {4, "235", 4},          {5, "BestScore", 200000}, {6, "AchieveUpgrade", 50},
    {7, "smissionClear", 30}, {8, "265", 4},          {9, "BestScore", 400000},
};
}  // namespace

TEST_F(Catalogue, EveryDroneMarkOpensItAtItsValueAndNotOneBelow) {
  for (const MarkCase& c : kMarks) {
    SCOPED_TRACE("drone " + std::to_string(c.dron));
    // The alarm names the first drone ready; the ones before are open already.
    for (int d = 1; d <= 9; ++d) EPP::SetInt(dronLockKey(d), d < c.dron ? 1 : 0);
    pd().DronSelectStart1();
    for (int value : {c.at - 1, c.at}) {
      EPP::SetInt(c.key, value);
      // The best score is also held by the title, so both places get the value. For other marks it
      // is 0, which keeps the score drones from being ready.
      tl().BestScore = std::string(c.key) == "BestScore" ? value : 0;
      const bool met = value >= c.at;
      // RequirementMet() takes the index from 0, so drone 1 is asked for as 0.
      EXPECT_EQ(pd().RequirementMet(c.dron - 1), met) << value;
      // Index 11 belongs to none of the drones with a mark. If the selection then equals c.dron -
      // 1, the alarm check must have moved it.
      pd().DronLastSelect = 11;
      pd().DronAlarmCheck();
      EXPECT_EQ(pd().DronAlarmNum, met ? 1 : 0) << value;
      if (met) {
        EXPECT_EQ(pd().DronLastSelect, c.dron - 1);
      }
      showDron(c.dron);
      EXPECT_EQ(usable(pd().UnLockBTN), met) << value;
      EXPECT_EQ(textOf(pd().UnLockBtnTXT), met ? lang().DronUnlockSTR : lang().DronLockSTR);
    }
    // Clears the progress in both places, so that it cannot meet the mark of a later row.
    EPP::DeleteKey(c.key);
    tl().BestScore = 0;
  }
}
