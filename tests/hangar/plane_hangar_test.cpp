// The plane hangar: what the panel shows for owned, test-flown and locked planes, the
// arrows and the selection they save, the unlock paths (coins, a half price earned by
// stars, a test flight, the store) read back after a restart, and purchases that must
// change nothing.
#include "HangarFixture.h"

using namespace zv;
using namespace zv::test;

namespace {
class PlaneHangar : public HangarTest {
 protected:
  void SetUp() override {
    // Saved before the title opens, as the text the in-app button shows for plane 10.
    PlayerPrefs::setString("planetype2price", "C$");
    openTitle();
  }
};
}  // namespace

TEST_F(PlaneHangar, PlaneOneIsOwnedWithoutLockOrPurchaseButtons) {
  showPlane(1);
  EXPECT_FALSE(shown(ps().LeftButton));
  EXPECT_FALSE(shown(ps().LockButton));
  EXPECT_FALSE(shown(ps().PlayerBuyBtn));
  EXPECT_TRUE(shown(ps().UpgradeBtn));
  EXPECT_TRUE(shown(ps().UpgradeMenu));
  EXPECT_EQ(textOf(ps().PlayerNameUnLockText), "Amaryllis");
  EXPECT_EQ(textOf(ps().PGradeTxt), "D");
  // The extra parentheses keep the commas inside the braces from being read as further macro
  // arguments.
  EXPECT_EQ(ps().PGradeTxt->color(), (Color{0, 1, 1, 1}));
  EXPECT_FALSE(ps().TestFlightNumText->enabled());
}

TEST_F(PlaneHangar, ALockedPlaneWithTestFlightsFliesAndHidesItsPrices) {
  // Meets plane 10's half-price mark, so a full price below comes from the test flights hiding the
  // purchase and not from missing stars.
  EPP::SetInt("245", 4);
  EPP::SetInt(testFlightKey(10), 2);
  showPlane(10);
  EXPECT_FALSE(shown(ps().LockButton));
  EXPECT_FALSE(shown(ps().PlayerBuyBtn));
  EXPECT_TRUE(shown(ps().UpgradeBtn));
  EXPECT_TRUE(shown(ps().UpgradeMenu));
  EXPECT_EQ(textOf(ps().TestFlightNumText), lang().FreePlayStr + " : 2");
  EXPECT_EQ(textOf(ps().TestFlightNumTextUP), lang().FreePlayStr + " : 2");
  // FirstADS is false while test flights are left and true once the locked plane has none, as the
  // next test shows.
  EXPECT_FALSE(ps().FirstADS);
  // Planes 4 to 17 test their half price only when the purchase buttons show.
  EXPECT_EQ(ps().SaleNum, 1);
  EXPECT_FALSE(shown(ps().PGradeSaleOBJ));
}

TEST_F(PlaneHangar, ALockedPlaneWithoutTestFlightsShowsItsPurchaseAndItsNotes) {
  // The same stars as in the test before but no test flights, so the half price now applies:
  // 60,000 becomes 30,000.
  EPP::SetInt("245", 4);
  showPlane(10);
  EXPECT_TRUE(ps().FirstADS);
  EXPECT_TRUE(shown(ps().LockButton));
  EXPECT_TRUE(shown(ps().PlayerBuyBtn));
  EXPECT_TRUE(shown(ps().PlayerBuyIAP));
  EXPECT_EQ(textOf(ps().BuyInAppText), "C$");
  EXPECT_EQ(ps().SaleNum, 2);
  EXPECT_EQ(textOf(ps().BuyCoinText), "30,000");
  EXPECT_NE(textOf(ps().PGradeSaleTxt).find("4-5"), std::string::npos);
  // The condition note must stand exactly where the coin button stands.
  EXPECT_EQ(ps().PGradeTextOBJ->transform().position(), ps().PlayerBuyCoin->transform().position());
  // Without flights the two texts part ways: the main one changes to another message, the one on
  // the upgrade side counts down to " : 0".
  EXPECT_EQ(textOf(ps().TestFlightNumText), lang().FreePlayStrMain);
  EXPECT_EQ(textOf(ps().TestFlightNumTextUP), lang().FreePlayStr + " : 0");
  EXPECT_EQ(textOf(ps().PlayerLockMessageText), "Orchid");
}

TEST_F(PlaneHangar, PlanesEighteenOnTestTheirHalfPriceEvenOnATestFlight) {
  // Ninety perfect clears are the mark of planes 18 to 26. One test flight hides the purchase
  // buttons, yet the price behind them is still halved from 120,000 to 60,000.
  setPerfectClears(90);
  EPP::SetInt(testFlightKey(20), 1);
  showPlane(20);
  EXPECT_FALSE(shown(ps().PlayerBuyBtn));
  EXPECT_EQ(ps().SaleNum, 2);
  EXPECT_TRUE(shown(ps().SaleIcon));
  EXPECT_EQ(textOf(ps().BuyCoinText), "60,000");
}

// Which notes a locked plane without test flights shows: its bonus line and its condition.
TEST_F(PlaneHangar, EveryLockedPlaneShowsTheNotesOfItsRow) {
  struct Row {
    int from, to;
    // Points to a text member of the language class, so a row names the text without depending on
    // the language in use. Null means the plane shows no bonus line.
    std::string Localizing_Language::*bonus;
    bool sale;
  };
  using L = Localizing_Language;
  // Planes 18 to 23 show no condition note although they have a half-price rule, so `sale` tells
  // whether the note is shown, not whether a sale exists.
  const Row rows[] = {{2, 3, nullptr, false},          {4, 14, nullptr, true},
                      {15, 17, &L::P15rGradeStr, true}, {18, 20, &L::P18rGradeStr, false},
                      {21, 21, &L::P21rGradeStr, false}, {22, 22, &L::P22rGradeStr, false},
                      {23, 23, &L::P23rGradeStr, false}, {24, 24, &L::P24BrGradeStr, true},
                      {25, 25, &L::P25rGradeStr, true}, {26, 26, &L::P26rGradeStr, true}};
  for (const Row& r : rows)
    for (int plane = r.from; plane <= r.to; ++plane) {
      SCOPED_TRACE("plane " + std::to_string(plane));
      showPlane(plane);
      EXPECT_EQ(shown(ps().PGradeBuffOBJ), r.bonus != nullptr);
      if (r.bonus) {
        EXPECT_EQ(textOf(ps().PGradeBuffTxt), lang().*r.bonus);
      }
      EXPECT_EQ(shown(ps().PGradeSaleOBJ), r.sale);
    }
}

TEST_F(PlaneHangar, TheArrowsStepThroughThePlanesAndSaveTheChoice) {
  // Plane numbers count from 1, but playerIndex, playerObj and the saved PlayerNum count from 0:
  // plane 25 is index 24, and the right arrow leads to 25, the last one.
  showPlane(25);
  ps().RightArrow();
  EXPECT_EQ(ps().playerIndex, 25);
  EXPECT_EQ(EPP::GetInt("PlayerNum"), 25);
  EXPECT_FALSE(shown(ps().RightButton));
  EXPECT_TRUE(shown(ps().playerObj[25]));
  EXPECT_FALSE(shown(ps().playerObj[24]));
  ps().LeftArrow();
  EXPECT_TRUE(shown(ps().RightButton));
  EXPECT_EQ(EPP::GetInt("PlayerNum"), 24);
  // From plane 2 the left arrow reaches plane 1, which hides it; one more press changes nothing.
  showPlane(2);
  ps().LeftArrow();
  EXPECT_EQ(ps().playerIndex, 0);
  EXPECT_FALSE(shown(ps().LeftButton));
  ps().LeftArrow();
  EXPECT_EQ(ps().playerIndex, 0);
  EXPECT_EQ(EPP::GetInt("PlayerNum"), 0);
}

TEST_F(PlaneHangar, TheHangarOpensOnTheSavedPlaneAndAnImpossibleOneShowsPlaneOne) {
  struct Case {
    int saved, shownIndex;
    bool right, left;
  };
  // Indices 0 to 25 are planes. 26 is the first past the end and -3 lies below the start; both
  // fall back to index 0, where the left arrow is hidden.
  for (const Case& c : {Case{25, 25, false, true}, Case{0, 0, true, false}, Case{7, 7, true, true},
                        Case{26, 0, true, false}, Case{-3, 0, true, false}}) {
    SCOPED_TRACE("saved " + std::to_string(c.saved));
    EPP::SetInt("PlayerNum", c.saved);
    openTitle();
    EXPECT_EQ(ps().playerIndex, c.shownIndex);
    EXPECT_TRUE(shown(ps().playerObj[static_cast<size_t>(c.shownIndex)]));
    EXPECT_EQ(shown(ps().RightButton), c.right);
    EXPECT_EQ(shown(ps().LeftButton), c.left);
  }
}

// Each way to a plane, then a restart: the ownership is read back from the save.
TEST_F(PlaneHangar, EveryUnlockPathIsSavedAndReadBackAfterARestart) {
  // Coins at full price.
  EPP::SetInt("Coin", 100000);
  showPlane(5);
  // Plane 5 has no perfect clears here, so it costs the full 60,000 and leaves 40,000.
  ps().PlayerSell();
  EXPECT_EQ(EPP::GetInt("Coin"), 40000);
  // Coins at the half price earned by a perfect clear of 3-5 on hard.
  EPP::SetInt("235", 4);
  showPlane(7);
  // Half price takes 30,000 of the 40,000 left. The full 60,000 could not have been paid, so this
  // purchase also proves the sale.
  ps().PlayerSell();
  EXPECT_EQ(EPP::GetInt("Coin"), 10000);
  // A test flight: not owned, but it may fly.
  EPP::SetInt(testFlightKey(12), 3);
  // The store's result.
  ps().BuyPlayer24();
  // The restart comes after all four paths, so the values below come from the save and not from
  // what the purchases left in memory.
  restart();
  EXPECT_EQ(ps().Player5LockOpen, 1);
  EXPECT_EQ(ps().Player7LockOpen, 1);
  EXPECT_EQ(ps().Player12LockOpen, 0);
  EXPECT_EQ(EPP::GetInt(testFlightKey(12)), 3);
  EXPECT_EQ(ps().Player24LockOpen, 1);
  // Planes 5, 7 and 24. Plane 12 has test flights but is not owned, so it is not counted.
  EXPECT_EQ(ps().PlayrBuyNum, 3);
  // Plane 24's bonus; planes 5 and 7 add nothing.
  EXPECT_FLOAT_EQ(ps().AddBulletPower, 0.03f);
  EXPECT_EQ(EPP::GetInt("Coin"), 10000);
  showPlane(12);
  EXPECT_FALSE(shown(ps().PlayerBuyBtn));
  EXPECT_TRUE(shown(ps().UpgradeBtn));
}

TEST_F(PlaneHangar, TooFewCoinsOpenTheShopAndChangeNothing) {
  // One coin short of plane 2's 10,000.
  EPP::SetInt("Coin", 9999);
  showPlane(2);
  ps().PlayerSell();
  EXPECT_TRUE(shopOpened());
  EXPECT_EQ(EPP::GetInt("Coin"), 9999);
  EXPECT_EQ(ps().Player2LockOpen, 0);
  // A refused purchase may not even write a 0: the key must still be absent.
  EXPECT_FALSE(EPP::HasKey(lockOpenKey(2)));
  // Exactly the price buys.
  EPP::SetInt("Coin", 10000);
  // The panel still stands on plane 2 and nothing was redrawn, so PlayerSell() must go by the
  // coins now in the save.
  ps().PlayerSell();
  EXPECT_EQ(EPP::GetInt("Coin"), 0);
  EXPECT_EQ(EPP::GetInt(lockOpenKey(2)), 1);
}

TEST_F(PlaneHangar, ABoughtPlaneFliesAtOnceAndItsBonusCountsOnce) {
  EPP::SetInt("Coin", 500000);
  showPlane(26);
  ps().PlayerSell();
  EXPECT_EQ(EPP::GetInt("Coin"), 380000);
  // 500,000 less 120,000 must show in three places: the save, the title's own count and the text
  // with its thousands separator.
  EXPECT_EQ(tl().TU->Coins, 380000);
  EXPECT_EQ(textOf(tl().TU->CurrentCoins), "380,000");
  EXPECT_FLOAT_EQ(ps().AddBulletPower, 0.03f);
  EXPECT_TRUE(shown(tl().StartBtn));
  EXPECT_FALSE(shown(ps().PlayerBuyBtn));
  // Bought again, for coins or from the store: nothing more is counted, paid or added.
  ps().PlayerSell();
  // The store's path needs the same guard as the coin path. Without it PlayrBuyNum would rise
  // again and the bonus would become 0.06.
  ps().BuyPlayer26();
  EXPECT_EQ(EPP::GetInt("Coin"), 380000);
  EXPECT_EQ(ps().PlayrBuyNum, 1);
  EXPECT_FLOAT_EQ(ps().AddBulletPower, 0.03f);
  // Planes 21 and 22 change no sum.
  ps().BuyPlayer21();
  showPlane(22);
  ps().PlayerSell();
  EXPECT_FLOAT_EQ(ps().AddBulletPower, 0.03f);
  EXPECT_FLOAT_EQ(ps().AddMissilePower, 0.f);
  // Planes 26, 21 and 22. Planes without a bonus still count as owned, whether paid for in coins
  // or given by the store.
  EXPECT_EQ(ps().PlayrBuyNum, 3);
}

TEST_F(PlaneHangar, EveryStoreResultOwnsItsPlaneWithoutCoins) {
  // Far below the cheapest price, so no plane here could have been paid for, and the 123 must
  // still be there at the end.
  EPP::SetInt("Coin", 123);
  using Fn = void (PlayerSelect::*)();
  // The order matters: entry 0 is plane 2 and the loop calls results[plane - 2]. A method out of
  // place would open a plane other than the one checked.
  const Fn results[] = {&PlayerSelect::BuyPlayer02, &PlayerSelect::BuyPlayer03, &PlayerSelect::BuyPlayer04,
                        &PlayerSelect::BuyPlayer05, &PlayerSelect::BuyPlayer06, &PlayerSelect::BuyPlayer07,
                        &PlayerSelect::BuyPlayer08, &PlayerSelect::BuyPlayer09, &PlayerSelect::BuyPlayer10,
                        &PlayerSelect::BuyPlayer11, &PlayerSelect::BuyPlayer12, &PlayerSelect::BuyPlayer13,
                        &PlayerSelect::BuyPlayer14, &PlayerSelect::BuyPlayer15, &PlayerSelect::BuyPlayer16,
                        &PlayerSelect::BuyPlayer17, &PlayerSelect::BuyPlayer18, &PlayerSelect::BuyPlayer19,
                        &PlayerSelect::BuyPlayer20, &PlayerSelect::BuyPlayer21, &PlayerSelect::BuyPlayer22,
                        &PlayerSelect::BuyPlayer23, &PlayerSelect::BuyPlayer24, &PlayerSelect::BuyPlayer25,
                        &PlayerSelect::BuyPlayer26};
  for (int plane = 2; plane <= 26; ++plane) {
    (ps().*results[plane - 2])();
    EXPECT_EQ(EPP::GetInt(lockOpenKey(plane)), 1) << plane;
    // Ownership is checked twice, in the save above and here as the hangar itself answers.
    EXPECT_EQ(ps().LockOpen(plane), 1) << plane;
  }
  // Planes 2 to 26 make 25; plane 1 is not counted.
  EXPECT_EQ(ps().PlayrBuyNum, 25);
  EXPECT_EQ(EPP::GetInt("Coin"), 123);
  // 15 to 17 give missiles 3 % each; 18 to 20 2 %, 23 10 %, 24 to 26 3 % to the main shot.
  EXPECT_NEAR(ps().AddMissilePower, 0.09f, 1e-6f);
  // 3 x 0.02 + 0.10 + 3 x 0.03 = 0.25. The tolerance is wider than for the missiles because seven
  // rounded values are added.
  EXPECT_NEAR(ps().AddBulletPower, 0.25f, 1e-5f);
  // The sums grew purchase by purchase until here. A recount from the save must reach the same
  // total and not add it a second time, which would give 0.5.
  ps().PSstarting();
  EXPECT_NEAR(ps().AddBulletPower, 0.25f, 1e-5f);
}

TEST_F(PlaneHangar, TheHalfPriceReadsPerfectClearsFromTheOneLiveAdFacade) {
  setPerfectClears(10);
  showPlane(5);
  EXPECT_EQ(ps().SaleNum, 2);
  EXPECT_EQ(ps().PerfectClears(), AdManager::GetInstance()->PerfectClearCount);
  // A half price is not kept once earned: with 9 clears, one below plane 5's mark, the next
  // showPlane() takes it back.
  setPerfectClears(9);
  showPlane(5);
  EXPECT_EQ(ps().SaleNum, 1);
}

TEST_F(PlaneHangar, LeavingTheHangarOnAPlaneThatCannotFlyHidesTheStartButton) {
  door().OpenPlanes();
  EXPECT_TRUE(shown(door().PlaneScreen));
  showPlane(9);
  // Closing the hangar settles which button the main screen shows. Plane 9 is neither owned nor on
  // a test flight, so the purchase button takes the place of START.
  door().ClosePlanes();
  EXPECT_FALSE(shown(tl().StartBtn));
  EXPECT_TRUE(shown(tl().PBuyBtnMain));
  // One test flight is enough to fly. It is written straight to the save, and the hangar is opened
  // and closed again so that the main screen's buttons are settled anew.
  EPP::SetInt(testFlightKey(9), 1);
  door().OpenPlanes();
  door().ClosePlanes();
  EXPECT_TRUE(shown(tl().StartBtn));
  EXPECT_FALSE(shown(tl().PBuyBtnMain));
}
