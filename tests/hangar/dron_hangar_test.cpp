// The drone hangar: its two slots and the left-slot rule, the uses of drones 10 to 12
// (coins, an ad, a purchase), the free unlocks and the alarm, the panel and the saved
// drone indices that no hangar could have written.
#include "HangarFixture.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"

using namespace zv;
using namespace zv::test;

namespace {
class DronHangar : public HangarTest {
 protected:
  void SetUp() override { openTitle(); }
  // A missing key reads as -1, so a check against 0 passes when a 0 was really saved and fails
  // when nothing was written.
  int key(const char* k) { return EPP::GetInt(k, -1); }
  // Takes the drone's number from 1, while the list of figures counts from 0.
  bool figureShown(int dron) { return shown(pd().DronObj_PlayerFollow[static_cast<size_t>(dron - 1)]); }
  void openDrons(std::initializer_list<int> open) {
    // Drones 10 to 12 get a full batch of 5 uses, the others the 1 that opens them for good.
    for (int d : open) EPP::SetInt(dronLockKey(d), d >= 10 ? 5 : 1);
  }
};
}  // namespace

TEST_F(DronHangar, TheRightSlotTakesAnyOpenDroneAndTheLeftOnlyDronesTenToTwelve) {
  openDrons({3, 10, 11});
  showDron(3);
  // slot(true) presses the left slot's button and slot(false) the right one's.
  slot(true);  // drone 3 cannot go left
  EXPECT_EQ(pd().DronOnOff_L, 0);
  EXPECT_FALSE(usable(pd().DronAddBtnL)) << "an empty left slot takes no press for drones 1 to 9";
  pd().DronON();
  EXPECT_EQ(key("dronOn"), 1);
  // The saved drone numbers count from 0: drone 3 is 2, drone 11 is 10.
  EXPECT_EQ(key("DronNum"), 2);
  EXPECT_TRUE(figureShown(3));
  // Drone 11 with the right slot filled and the left empty goes left.
  showDron(11);
  EXPECT_TRUE(usable(pd().DronAddBtnL));
  // DronON() picks the slot itself. The right one is filled first; with that taken, a drone of 10
  // to 12 goes to an empty left slot.
  pd().DronON();
  EXPECT_EQ(key("dronOnL"), 1);
  EXPECT_EQ(key("DronNumL"), 10);
  EXPECT_EQ(key("DronNum"), 2);
  // Drone 10 with both filled replaces the right one.
  showDron(10);
  pd().DronON();
  EXPECT_EQ(key("DronNum"), 9);
  EXPECT_EQ(key("DronNumL"), 10);
  EXPECT_FALSE(figureShown(3));
  EXPECT_EQ(key("dronLastSelect"), 9);
}

TEST_F(DronHangar, ASlotButtonMovesADroneOfUsesFromOneSlotToTheOther) {
  openDrons({10});
  showDron(10);
  // Unlike DronON(), the slot button puts drone 10 on the left even though the right slot is
  // empty.
  slot(true);
  EXPECT_EQ(key("dronOnL"), 1);
  EXPECT_EQ(key("DronNumL"), 9);
  // The drone moves rather than being doubled: filling the right slot has to empty the left one.
  slot(false);
  EXPECT_EQ(key("dronOnL"), 0);
  EXPECT_EQ(key("dronOn"), 1);
  EXPECT_EQ(key("DronNum"), 9);
  // The right slot's drone number stays when the slot is emptied.
  slot(false);
  // Since DronNum still says 9 here, dronOn is what tells whether the slot holds a drone.
  EXPECT_EQ(key("dronOn"), 0);
  EXPECT_EQ(key("DronNum"), 9);
}

TEST_F(DronHangar, UnequipEmptiesOnlyTheSlotOfTheDroneOnView) {
  openDrons({4, 12});
  showDron(4);
  pd().DronON();
  showDron(12);
  pd().DronON();  // right filled: drone 12 goes left
  // Stops here if drone 12 did not go left, because the checks after DronOFF() would then speak of
  // the wrong slot.
  ASSERT_EQ(key("dronOnL"), 1);
  EXPECT_TRUE(shown(pd().DronOffBtnOBJ));
  pd().DronOFF();
  EXPECT_EQ(key("dronOnL"), 0);
  EXPECT_EQ(key("dronOn"), 1);
  EXPECT_FALSE(figureShown(12));
  EXPECT_TRUE(figureShown(4));
}

TEST_F(DronHangar, ThePanelOpensOnTheEquippedDronesAndDropsOneWithoutUses) {
  EPP::SetInt("dronOn", 1);
  EPP::SetInt("DronNum", 10);
  EPP::SetInt(dronLockKey(11), 0);
  EPP::SetInt("dronOnL", 1);
  EPP::SetInt("DronNumL", 11);
  EPP::SetInt(dronLockKey(12), 2);
  // The fixture has already opened the title once with other values. It is opened again so that
  // the panel starts from this save: drone 11 on the right with no uses, drone 12 on the left with
  // 2.
  openTitle();
  EXPECT_EQ(key("dronOn"), 0) << "drone 11 has no use left";
  EXPECT_EQ(pd().DronOnOff, 0);
  EXPECT_EQ(pd().DronOnOff_L, 1);
  EXPECT_TRUE(figureShown(12));
  EXPECT_FALSE(figureShown(11));
}

TEST_F(DronHangar, ADroneOfUsesWithoutUsesSellsFiveAndItsUnlockButtonOnlyCelebrates) {
  EPP::SetInt("Coin", 3000);
  tl().TU->CoinReload();
  showDron(11);
  EXPECT_TRUE(shown(pd().AdButtonOBJ));
  EXPECT_TRUE(shown(pd().UnLockBtnOBJ));
  EXPECT_FALSE(tl().GoShopOn);
  // The Unlock button takes the press and reads "Unlock"; it plays the effect, redraws and
  // grants nothing: the coin and ad buttons bring the uses.
  EXPECT_TRUE(usable(pd().UnLockBTN));
  EXPECT_EQ(textOf(pd().UnLockBtnTXT), lang().DronUnlockSTR);
  // Counts the effect objects in the world and leaves assets out, so what is compared before and
  // after the press is the number of live effects.
  const auto effects = [&] {
    int n = 0;
    for (const auto& o : world().objects()) n += !o->isAsset() && o->name().find("DronGetEffect") != std::string::npos;
    return n;
  };
  const int before = effects();
  ASSERT_TRUE(pd().UnLockBTN->click());
  EXPECT_EQ(effects(), before + 1);
  EXPECT_EQ(pd().Dron11LockOpen, 0);
  // Not even a 0 may be written: the key was never saved in this test and must still be absent.
  EXPECT_FALSE(EPP::HasKey("Dron11Lock"));
  EXPECT_EQ(key("Coin"), 3000);
  EXPECT_TRUE(shown(pd().AdButtonOBJ) && shown(pd().UnLockBtnOBJ));
  pd().DronUnLock_Coin();
  EXPECT_EQ(key("Dron11Lock"), 5);
  // 3,000 coins are exactly the price, so the purchase goes through and leaves 0.
  EXPECT_EQ(tl().TU->Coins, 0);
  EXPECT_EQ(key("Coin"), 0);
  EXPECT_EQ(textOf(pd().Dron11NumTxt), "5/5");
  EXPECT_EQ(textOf(pd().DronLifeTxt), "< 5/5 >");
  EXPECT_FALSE(shown(pd().AdButtonOBJ));
  // With 2,999 coins the coin button opens the shop.
  EPP::SetInt(dronLockKey(12), 0);
  EPP::SetInt("Coin", 2999);
  tl().TU->CoinReload();
  showDron(12);
  // The flag is set as soon as the drone is shown with too few coins, before the button is
  // pressed. With 3,000 coins it was false above.
  EXPECT_TRUE(tl().GoShopOn);
  pd().DronUnLock_Coin();
  EXPECT_TRUE(shopOpened());
  EXPECT_EQ(key("Dron12Lock"), 0);
  EXPECT_EQ(tl().TU->Coins, 2999);
}

TEST_F(DronHangar, UsesReadAsCountsAndAPurchaseNeverRunsOut) {
  EPP::SetInt(dronLockKey(10), 3);
  showDron(10);
  EXPECT_EQ(textOf(pd().DronLifeTxt), "< 3/5 >");
  EXPECT_EQ(textOf(pd().Dron10NumTxt), "3/5");
  pd().DronUnLock_InApp();
  // A purchase stores 100 in the key that otherwise counts uses, and both texts then go empty
  // instead of reading "100/5".
  EXPECT_EQ(key("Dron10Lock"), 100);
  EXPECT_EQ(textOf(pd().DronLifeTxt), "");
  EXPECT_EQ(textOf(pd().Dron10NumTxt), "");
}

TEST_F(DronHangar, AWatchedAdGivesFiveUsesAndAnUnwatchedOneNothing) {
  struct Case {
    const char* name;
    LocalAds::Rewarded rewarded;
    int uses;
  };
  for (const Case& c : {Case{"watched", LocalAds::Rewarded::Completed, 5},
                        Case{"closed early", LocalAds::Rewarded::Skipped, 0}}) {
    SCOPED_TRACE(c.name);
    EPP::SetInt(dronLockKey(10), 0);
    // Reopened for both cases, after the uses are put back to 0, so the second case does not start
    // from the five uses of the first.
    openTitle();
    frames(5);  // the title's video has loaded
    // The outcome is scripted before the button is pressed, since the ad reports it some frames
    // later.
    static_cast<LocalAds&>(platform().ads()).script().rewarded = c.rewarded;
    showDron(10);
    pd().OnBtnVideoAds();
    pd().OnBtnVideoAds();  // a second press while waiting does nothing
    // Lets the ad run to its end before the uses are read.
    frames(240);
    EXPECT_EQ(key("Dron10Lock"), c.uses);
  }
}

TEST_F(DronHangar, AFreeUnlockOpensTheDroneForGoodAndTheAlarmMovesOn) {
  tl().BestScore = 61200;
  // The two scores differ, which tells their readers apart: the text shows the title's 61,200,
  // while drone 5's mark of 200,000 can be met by the saved 250,000 alone.
  EPP::SetInt("BestScore", 250000);
  pd().DronAlarmCheck();
  EXPECT_EQ(pd().DronAlarmNum, 1);
  EXPECT_EQ(pd().DronLastSelect, 1);
  showDron(2);
  EXPECT_EQ(textOf(pd().DronGetText), lang().DronGetSTR02 + "(61,200 / 50,000)");
  EXPECT_TRUE(usable(pd().UnLockBTN));
  pd().DronUnLock();
  EXPECT_EQ(key("Dron2Lock"), 1);
  // The unlock puts the alarm out even though drone 5 is ready as well; it takes the next
  // DronAlarmCheck() to find that one.
  EXPECT_EQ(pd().DronAlarmNum, 0);
  EXPECT_TRUE(shown(pd().ReadyBtnOBJ));
  pd().DronAlarmCheck();
  EXPECT_EQ(pd().DronLastSelect, 4) << "drone 5 is next";
  restart();
  EXPECT_EQ(pd().Dron2LockOpen, 1);
}

TEST_F(DronHangar, ThePanelTellsTheProgressOfEveryMark) {
  showDron(3);
  EXPECT_EQ(textOf(pd().DronGetText), lang().DronGetSTR03 + "(0 / 10)");
  EXPECT_FALSE(usable(pd().UnLockBTN));
  showDron(1);
  EXPECT_EQ(textOf(pd().DronGetText), lang().DronGetSTR01);
  EXPECT_FALSE(shown(pd().LBtnOBJ));
  EPP::SetInt("smissionClear", 31);
  showDron(7);
  // Progress past the mark is shown as it is, 31 of 30.
  EXPECT_EQ(textOf(pd().DronGetText), lang().DronGetSTR07 + "(31 / 30)");
}

TEST_F(DronHangar, TheArrowsStepThroughTheTwelveDrones) {
  showDron(11);
  pd().RightArrow();
  EXPECT_EQ(pd().DronLastSelect, 11);
  EXPECT_FALSE(shown(pd().RBtnOBJ));
  EXPECT_TRUE(shown(pd().DronObj[11]));
  EXPECT_FALSE(shown(pd().DronObj[10]));
  // The last drone is the end: another press neither wraps round to drone 1 nor leaves the range 0
  // to 11.
  pd().RightArrow();
  EXPECT_EQ(pd().DronLastSelect, 11);
  showDron(2);
  pd().LeftArrow();
  EXPECT_EQ(pd().DronLastSelect, 0);
  EXPECT_FALSE(shown(pd().LBtnOBJ));
}

TEST_F(DronHangar, TheUnlockButtonBlinksOnlyWhileAFreeUnlockCanBeTaken) {
  EPP::SetInt("buffCount", 10);
  showDron(3);
  Outline* outline = pd().UnLockBTN->gameObject().getComponent<Outline>();
  ASSERT_NE(outline, nullptr);
  int lit = 0;
  // Counts the lit frames over 72 frames. The tolerance of 3 leaves room for where in the blink
  // the count starts and ends.
  for (int f = 0; f < 72; ++f) {
    frame();
    lit += outline->enabled() ? 1 : 0;
  }
  EXPECT_NEAR(lit, 36, 3) << "lit 0.3 s of every 0.6 s";
  tl().GoDronMenuClose();
  EPP::SetInt("buffCount", 0);
  showDron(3);
  lit = 0;
  for (int f = 0; f < 72; ++f) {
    frame();
    lit += outline->enabled() ? 1 : 0;
  }
  EXPECT_EQ(lit, 0) << "the requirement is not met; closing the menu put the outline out";
}

// Saved drone numbers no hangar writes: the slot holds no drone, the panel opens on drone
// 1, a line says so, and nothing else is touched.
TEST_F(DronHangar, ASavedDroneIndexOutOfRangeIsNoDrone) {
  struct Case {
    const char* key;
    int value;
    const char* onKey;
  };
  // DronNum and dronLastSelect may hold 0 to 11, so 12 and -1 are the nearest bad values for the
  // first. DronNumL has the narrower range 9 to 11: a 3 names the real drone 4, which may not sit
  // on the left. dronLastSelect has no on/off key, hence the null.
  for (const Case& c : {Case{"DronNum", 12, "dronOn"}, Case{"DronNum", -1, "dronOn"}, Case{"DronNum", 999999, "dronOn"},
                        Case{"DronNumL", 3, "dronOnL"}, Case{"DronNumL", 12, "dronOnL"},
                        Case{"dronLastSelect", 40, nullptr}, Case{"dronLastSelect", -2, nullptr}}) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    // Starts from a fresh save each time, so that one bad value is tested alone.
    PlayerPrefs::deleteAll();
    returningPlayer();
    EPP::SetInt(c.key, c.value);
    if (c.onKey) EPP::SetInt(c.onKey, 1);
    // Must exist before openTitle(), or a line written while the title opens would be missed.
    LogCapture log;
    openTitle();
    showDron(1);
    EXPECT_TRUE(log.contains("is no drone")) << "a line names the bad value";
    EXPECT_EQ(pd().DronOnOff + pd().DronOnOff_L, 0);
    EXPECT_GE(pd().DronLastSelect, 0);
    EXPECT_LE(pd().DronLastSelect, 11);
    EXPECT_EQ(EPP::GetInt(c.key), c.value) << "the save is kept as it is";
  }
}
