// The hub's screens: every screen of the title reachable from its buttons, the back key's chain and its lock, the exit pop-up, the cloud
// pop-ups with their time-out, the reload after a cloud operation and the ability list.
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "TitleFixture.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "text/menu/Localizing_Language.h"
#include "title/TitleUi.h"
#include "title/Title_DailyReward.h"

using namespace zv;
using namespace zv::test;

namespace {
// Every flag the back key reads, as one value that can be compared and printed.
struct Flags {
  // The defaults describe the title at rest: the main screen up and everything else down. Each
  // name must match a Title_LevelSelect member exactly, because the macros below paste it onto
  // both types.
  bool MainMenuOn = true, UpgradeOn = false, DronUiOn = false, OptionOn = false, AchieveON = false,
       ShopOn = false, ShopPopUpOn = false, BuffMenuOn = false, AbilityMenuOn = false, CreditON = false,
       ExitPopUpBool = false, CloudPopUpON = false, CloudCompletePopUpON = false, FreeCoinBoxOn = false,
       InfinityWarpON = false, DailyRewardMenuOn = false, DailyRewardPopupOn = false, HangarOn = false,
       ShopMiniOn = false, BackKeyLock = false;
  // Compares every member, so one assertion on two Flags also catches a flag that changed when it
  // should not have.
  bool operator==(const Flags&) const = default;
};

// The one list behind flagsOf, setFlags and the printing. A flag added to the struct but left out
// here would keep its default on both sides of a comparison, and no test would notice the title
// changing it.
#define ZV_FLAGS(X)                                                                                            \
  X(MainMenuOn) X(UpgradeOn) X(DronUiOn) X(OptionOn) X(AchieveON) X(ShopOn) X(ShopPopUpOn) X(BuffMenuOn)     \
  X(AbilityMenuOn) X(CreditON) X(ExitPopUpBool) X(CloudPopUpON) X(CloudCompletePopUpON) X(FreeCoinBoxOn)     \
  X(InfinityWarpON) X(DailyRewardMenuOn) X(DailyRewardPopupOn) X(HangarOn) X(ShopMiniOn) X(BackKeyLock)

// Takes a copy, so later changes in the title do not reach the value being compared.
Flags flagsOf(const Title_LevelSelect& tl) {
  Flags f;
#define X(n) f.n = tl.n;
  ZV_FLAGS(X)
#undef X
  return f;
}
// Overwrites every listed flag, raised or not, so nothing from the title's opening survives. Only
// flags are written: raising UpgradeOn here does not activate the upgrade screen's object.
void setFlags(Title_LevelSelect& tl, const Flags& f) {
#define X(n) tl.n = f.n;
  ZV_FLAGS(X)
#undef X
}
// gtest finds this operator for a failed comparison and prints the names of the raised flags, such
// as "UpgradeOn ShopOn ". A state with no flag raised prints as nothing.
std::ostream& operator<<(std::ostream& os, const Flags& f) {
#define X(n) if (f.n) os << #n " ";
  ZV_FLAGS(X)
#undef X
  return os;
}

class HubTest : public TitleTest {
 protected:
  // Runs before the body of each test, so the save is already a returning player's when the title
  // is first opened.
  HubTest() { returningPlayer(); }
  // The title with stand-ins for the screens that later parts of the title bring.
  Title_LevelSelect& openWithScreens() {
    Title_LevelSelect& tl = openTitle();
    // The list holds the addresses of the title's references, because the references themselves
    // are replaced, not the objects they pointed to.
    for (Ref<Object>* screen : {&tl.Upgrade, &tl.DronMenuOBJ, &tl.AchieveMenu, &tl.ShopMenu, &tl.CloudSavePopUp,
                                &tl.CloudLoadPopUp, &tl.CloudLoadingIcon, &tl.CloudCompleteBtn}) {
      Object& o = world.createObject("Stand-in");
      // Starts inactive like a closed screen, so a later check for an active object proves that
      // the title opened it.
      o.setActive(false);
      *screen = &o;
    }
    return tl;
  }
  // Counts the chained tweens that belong to exactly this object. Tweens of other styles and those
  // on its children are not counted.
  int chainedTweensOn(const Object& o) {
    int n = 0;
    world.system<TweenSystem>().forEach([&](Tweener& t) {
      if (t.style == TweenStyle::Chained && t.owner.get() == &o) ++n;
    });
    return n;
  }
};
}  // namespace

// Each row raises a set of flags, presses the back key once and compares the whole set afterwards.
// The rows with two flags fix the order of precedence: with UpgradeOn and ShopOn raised, only
// ShopOn falls, and it takes a further press to leave the upgrade screen.
TEST_F(HubTest, OneBackPressForEachStateOfTheScreenFlags) {
  // Builds a state from the named flags alone. Unlike a plain Flags, the main screen is down
  // unless asked for, so with({}) means nothing up, while with({}, true) is the title at rest.
  auto with = [](std::initializer_list<bool Flags::*> on, bool mainMenu = false) {
    Flags f;
    f.MainMenuOn = mainMenu;
    for (bool Flags::*m : on) f.*m = true;
    return f;
  };
  struct Case {
    const char* name;
    Flags before, after;
    const char* said = nullptr;  // a line the press leaves in the log
  };
  using F = Flags;
  // The row that opens the exit pop-up has the same state before and after: ExitPopUpBool rises
  // only half a second after the pop-up appears, and this test does not wait for it. The pop-up
  // itself is checked in the exit test below.
  const Case cases[] = {
      {"upgrade screen: back to the main screen", with({&F::UpgradeOn}), with({&F::BackKeyLock}, true)},
      {"upgrade screen under the shop: the shop closes", with({&F::UpgradeOn, &F::ShopOn}), with({&F::UpgradeOn})},
      {"upgrade screen under the ability list", with({&F::UpgradeOn, &F::AbilityMenuOn}), with({&F::UpgradeOn})},
      {"upgrade screen under the daily reward: the daily menu closes", with({&F::UpgradeOn, &F::DailyRewardMenuOn}),
       with({&F::UpgradeOn})},
      {"main screen under the daily reward: the daily menu closes", with({&F::DailyRewardMenuOn}, true),
       with({}, true)},
      {"main screen: the exit pop-up opens", with({}, true), with({}, true)},
      {"main screen, exit pop-up up: it closes", with({&F::ExitPopUpBool}, true), with({}, true)},
      {"main screen under the buff menu", with({&F::BuffMenuOn}, true), with({}, true)},
      {"main screen under the shop", with({&F::ShopOn}, true), with({}, true)},
      {"main screen under the ability list", with({&F::AbilityMenuOn}, true), with({}, true)},
      {"goals screen", with({&F::AchieveON}), with({}, true)},
      {"option screen", with({&F::OptionOn}), with({}, true)},
      {"shop", with({&F::ShopOn}), with({})},
      {"the shop's life pop-up", with({&F::ShopOn, &F::ShopPopUpOn}), with({&F::ShopOn})},
      {"cloud confirmation: back onto the options", with({&F::CloudPopUpON}), with({&F::OptionOn})},
      {"credits: back onto the options", with({&F::CreditON}), with({&F::OptionOn})},
      {"credits over the main screen: the main screen's rule", with({&F::CreditON}, true),
       with({&F::CreditON}, true)},
      {"cloud result: the title reloads", with({&F::CloudCompletePopUpON}), with({&F::OptionOn})},
      {"free-coin box: it closes", with({&F::FreeCoinBoxOn}), with({}, true)},
      {"drone screen: back to the upgrade screen", with({&F::DronUiOn}), with({&F::UpgradeOn})},
      {"plane hangar: back to the main screen", with({&F::HangarOn}), with({}, true)},
      {"small shop over the upgrade screen: the shop closes first", with({&F::UpgradeOn, &F::ShopMiniOn}),
       with({&F::UpgradeOn})},
      {"small shop over the plane hangar", with({&F::HangarOn, &F::ShopMiniOn}), with({&F::HangarOn})},
      {"small shop over the drone screen", with({&F::DronUiOn, &F::ShopMiniOn}), with({&F::DronUiOn})},
      {"buff menu", with({&F::BuffMenuOn}), with({})},
      {"endless warp panel: back to the main screen", with({&F::InfinityWarpON}), with({&F::BackKeyLock}, true)},
      {"ability list", with({&F::AbilityMenuOn}), with({})},
      {"daily reward's prize pop-up: it closes, the menu stays", with({&F::DailyRewardMenuOn, &F::DailyRewardPopupOn}),
       with({&F::DailyRewardMenuOn})},
      {"nothing up", with({}), with({})},
      {"locked: nothing at all", with({&F::UpgradeOn, &F::BackKeyLock}), with({&F::UpgradeOn, &F::BackKeyLock})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The title is opened anew for each row, and the flags are set only afterwards, since opening
    // it sets flags of its own.
    Title_LevelSelect& tl = openWithScreens();
    log.clear();
    setFlags(tl, c.before);
    backKey();
    // Compared straight after the press without waiting, so the expected states hold the immediate
    // effect and not what delayed calls bring later. That is why BackKeyLock is still up in the
    // rows that leave the upgrade screen and the warp panel.
    EXPECT_EQ(flagsOf(tl), c.after);
    if (c.said) {
      EXPECT_TRUE(log.contains(c.said)) << c.said;
    }
  }
}

// Follows one trip to the upgrade screen and back against the clock. Leaving the main screen takes
// effect at once, the new screen arrives 1.5 s later, and the back key stays locked until 2 s
// after the press.
TEST_F(HubTest, TheUpgradeScreenComesInAfterTheWidgetsAndTheBackKeyWaitsForTheLock) {
  Title_LevelSelect& tl = openWithScreens();
  // Taken before the press, as the resting place that both later position checks are measured
  // from.
  const glm::vec3 stageAt = tl.StageButton->transform().position();
  ASSERT_TRUE(press("GoUpgradBtn"));
  EXPECT_FALSE(tl.MainMenuOn);
  EXPECT_TRUE(tl.BackKeyLock);
  seconds(1.4f);
  EXPECT_FALSE(tl.UpgradeOn);
  // Now 1.6 s after the press: together with the check at 1.4 s this brackets the arrival at 1.5
  // s.
  seconds(0.2f);
  EXPECT_TRUE(tl.UpgradeOn) << "1.5 s after the press";
  EXPECT_TRUE(tl.Upgrade->activeSelf());
  EXPECT_GT(tl.StageButton->transform().position().y, stageAt.y + 1400) << "the selection slid 15 units up";
  backKey();
  EXPECT_TRUE(tl.UpgradeOn) << "the lock holds for 2 s";
  // Now 2.1 s after the press, just past the lock, so the same key that was ignored at 1.6 s
  // closes the screen.
  seconds(0.5f);
  backKey();
  EXPECT_FALSE(tl.UpgradeOn);
  EXPECT_TRUE(tl.MainMenuOn);
  EXPECT_FALSE(tl.Upgrade->activeSelf());
  // Closing the screen raised a new lock of 1 s. Without it, a quick double press would close the
  // upgrade screen and open the exit pop-up in one go.
  backKey();
  EXPECT_FALSE(shown(tl.ExitPopUp)) << "a second press within the 1 s lock does nothing";
  seconds(1.0f);
  backKey();
  EXPECT_TRUE(shown(tl.ExitPopUp));
  seconds(1.2f);
  EXPECT_NEAR(tl.StageButton->transform().position().y, stageAt.y, 1.0f) << "back in place";
}

// The pop-up becomes visible at once, but the back key closes it only when ExitPopUpBool is up,
// which takes half a second. A press before that runs the opening again and leaves the pop-up on
// screen.
TEST_F(HubTest, TheExitPopUpClosesOnlyHalfASecondAfterItOpened) {
  Title_LevelSelect& tl = openTitle();
  backKey();
  EXPECT_TRUE(shown(tl.ExitPopUp));
  EXPECT_FALSE(tl.ExitPopUpBool);
  seconds(0.25f);
  backKey();
  EXPECT_TRUE(shown(tl.ExitPopUp)) << "opened again, not closed";
  // This is 0.55 s after the second press and 0.8 s after the first, so the flag is due whether or
  // not the second press restarts the wait.
  seconds(0.55f);
  EXPECT_TRUE(tl.ExitPopUpBool);
  backKey();
  EXPECT_FALSE(shown(tl.ExitPopUp));
  backKey();
  seconds(0.6f);
  ASSERT_TRUE(press("ExitYes"));
  EXPECT_TRUE(platform().quitRequested());
}

// Walks through all the screens on one opened title. Each step has to end on the screen whose
// button the next step presses, so a screen left open makes the following steps fail too.
TEST_F(HubTest, EveryScreenOfTheTitleIsReachedFromItsButton) {
  Title_LevelSelect& tl = openTitle();
  struct Case {
    const char* button;
    std::function<bool()> open;  // the screen is up
    const char* back;             // how it is left: a button, or null for the back key
  };
  // The goals, option, ability and buff screens each appear twice: first left by their own close
  // button, then by the back key, which the null stands for.
  const Case cases[] = {
      {"OptionBtn", [&] { return tl.OptionOn && shown(tl.OptionMenu); }, "OptionClose"},
      {"AbilityBtn", [&] { return tl.AbilityMenuOn && shown(tl.AbilityMenuObj); }, "AbilityClose"},
      {"ReadyButton", [&] { return tl.BuffMenuOn && shown(tl.BuffMenuOBJ); }, "BuffClose"},
      {"AchieveIcon", [&] { return tl.AchieveON && shown(tl.AchieveMenu); }, "AchieveClose"},
      {"AchieveIcon", [&] { return tl.AchieveON; }, nullptr},
      {"OptionBtn", [&] { return tl.OptionOn; }, nullptr},
      {"AbilityBtn", [&] { return tl.AbilityMenuOn; }, nullptr},
      {"ReadyButton", [&] { return tl.BuffMenuOn; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(press(c.button));
    seconds(1.0f);
    EXPECT_TRUE(c.open());
    EXPECT_FALSE(tl.MainMenuOn && tl.OptionOn);
    if (c.back)
      ASSERT_TRUE(press(c.back));
    else
      backKey();
    frame();
    EXPECT_FALSE(c.open());
    // Needed by the next row as well, whose button is on the main screen.
    EXPECT_TRUE(tl.MainMenuOn);
    EXPECT_FALSE(shown(tl.ExitPopUp)) << "one press closes one screen";
  }
  // The credits, over the options, and back.
  press("OptionBtn");
  seconds(1.0f);
  ASSERT_TRUE(press("CreditBtn"));
  EXPECT_TRUE(tl.CreditON && shown(tl.CreditCanv));
  EXPECT_FALSE(tl.OptionOn);
  // The credits were opened from the options, so one press leads back there and not to the main
  // screen.
  backKey();
  EXPECT_TRUE(tl.OptionOn && !tl.CreditON && !shown(tl.CreditCanv));
  press("CreditBtn");
  ASSERT_TRUE(press("CreditBackIMG"));
  EXPECT_TRUE(tl.OptionOn);
  // Returns to the main screen, where the daily icon of the next step is.
  press("OptionClose");

  // The daily reward, closed with its button and with the back key.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "close button");
    ASSERT_TRUE(press("DailyIcon"));
    seconds(1.0f);
    EXPECT_TRUE(tl.DailyRewardMenuOn && shown(tl.Tdaily->DailyMenuOBJ));
    if (byKey)
      backKey();
    else
      ASSERT_TRUE(press("DailyClose"));
    EXPECT_FALSE(tl.DailyRewardMenuOn || shown(tl.Tdaily->DailyMenuOBJ));
    EXPECT_TRUE(tl.MainMenuOn);
    EXPECT_FALSE(shown(tl.ExitPopUp));
  }
  // The shop, and its close.
  ASSERT_TRUE(press("GoShopIconMain"));
  EXPECT_TRUE(tl.ShopOn && shown(tl.ShopMenu));
  ASSERT_TRUE(press("ShopClose"));
  seconds(1.1f);
  EXPECT_TRUE(!tl.ShopOn && !shown(tl.ShopMenu) && tl.MainMenuOn);
  // The upgrade page, and the drone menu over it from the main screen's drone button.
  ASSERT_TRUE(press("GoUpgradBtn"));
  // 2.1 s outlasts both the 1.5 s until the page is up and the 2 s lock of the back key.
  seconds(2.1f);
  EXPECT_TRUE(tl.UpgradeOn && shown(tl.Upgrade) && !tl.MainMenuOn);
  ASSERT_TRUE(press("UpBackIMG"));
  seconds(1.1f);
  EXPECT_TRUE(tl.MainMenuOn && !tl.UpgradeOn && !shown(tl.Upgrade));
  ASSERT_TRUE(press("DronBtnR"));
  seconds(2.1f);
  EXPECT_TRUE(tl.DronUiOn && shown(tl.DronMenuOBJ));
  ASSERT_TRUE(press("CloseButton"));
  // Although it was opened from the main screen, the drone screen is left onto the upgrade screen,
  // so a second step back is needed to reach the main screen.
  EXPECT_TRUE(!tl.DronUiOn && tl.UpgradeOn && !shown(tl.DronMenuOBJ)) << "the hangar's back hands the screens back";
  backKey();
  seconds(1.1f);
  EXPECT_TRUE(tl.MainMenuOn && !tl.UpgradeOn);

  // A locked plane chosen in the hangar: the buy button in the start button's place
  // leads back into it.
  ASSERT_TRUE(press("HangarButton"));
  ASSERT_TRUE(press("RightArrow"));
  ASSERT_TRUE(press("BackButton"));
  ASSERT_TRUE(shown(tl.PBuyBtnMain));
  ASSERT_TRUE(press("PBuyCoinBtnMain"));
  EXPECT_TRUE(shown(world.find("PlaneHangar")));
  // Goes back to the plane selected before. Leaving the hangar with it takes the buy button away
  // again.
  ASSERT_TRUE(press("LeftArrow"));
  ASSERT_TRUE(press("BackButton"));
  EXPECT_FALSE(shown(world.find("PlaneHangar")));
  EXPECT_FALSE(shown(tl.PBuyBtnMain));

  // The cloud's two confirmations over the options, each turned down.
  press("OptionBtn");
  seconds(1.0f);
  // Pointers to members let the same loop body check a different pop-up of the title in each
  // round.
  const std::pair<const char*, Ref<Object> Title_LevelSelect::*> asks[] = {
      {"CloudSaveBtn", &Title_LevelSelect::CloudSavePopUp}, {"CloudLoadBtn", &Title_LevelSelect::CloudLoadPopUp}};
  for (auto [b, popup] : asks) {
    SCOPED_TRACE(b);
    ASSERT_TRUE(press(b));
    EXPECT_TRUE(tl.CloudPopUpON && shown(tl.*popup) && !tl.OptionOn);
    // Compared as a std::string, since comparing two char pointers would compare addresses and not
    // the text.
    ASSERT_TRUE(press(std::string(b) == "CloudSaveBtn" ? "CloudSaveNo" : "CloudLoadNo"));
    EXPECT_TRUE(!tl.CloudPopUpON && !shown(tl.*popup) && tl.OptionOn) << "back onto the options";
    EXPECT_FALSE(tl.CloudLoading) << "nothing started";
  }
}

// A confirmed operation that does not start must put the options back as if the question had been
// turned down. One back press then closes them, with no cloud flag left to catch it.
TEST_F(HubTest, AfterAConfirmedCloudLoadOrASaveThatDidNotStartTheBackKeyClosesTheOptions) {
  Settings::set("device.network", "none");  // neither starts offline
  for (const char* confirm : {"CloudLoad", "CloudSave"}) {
    SCOPED_TRACE(confirm);
    Title_LevelSelect& tl = openWithScreens();
    press("OptionBtn");
    std::string(confirm) == "CloudLoad" ? tl.CloudLoadPopUpON() : tl.CloudSavePopUpON();
    EXPECT_FALSE(tl.OptionOn);
    EXPECT_TRUE(tl.CloudPopUpON);
    // Calls the method by its name, so the one string chooses both the pop-up to open and the
    // answer to give.
    tl.callMethod(confirm);
    EXPECT_FALSE(tl.CloudPopUpON);
    EXPECT_TRUE(tl.OptionOn);
    backKey();
    EXPECT_FALSE(tl.OptionOn);
    EXPECT_TRUE(tl.MainMenuOn);
    EXPECT_FALSE(shown(tl.OptionMenu));
  }
}

// Checks that CloudCancelWait restarts its own 30 s wait without touching other delayed calls, and
// that the end of that wait clears the loading state and shows the result.
TEST_F(HubTest, TheCloudTimeOutRestartsAloneAndEndsInTheResultThatReloadsTheTitle) {
  Title_LevelSelect& tl = openWithScreens();
  tl.TutorialCheck2 = 6;
  // Leaves two delayed calls waiting, UpgradeUION and GoUpgradCtr. They would be lost if the
  // restart cancelled every pending call of the title and not just its own.
  press("GoUpgradBtn");  // a screen on its way in: its calls are pending
  ASSERT_TRUE(tl.isCallPending(&Title_LevelSelect::UpgradeUION));
  tl.OptionOn = false;
  tl.CloudLoading = true;
  tl.CloudCancelWait();
  EXPECT_TRUE(tl.isCallPending(&Title_LevelSelect::UpgradeUION)) << "only the time-out is restarted";
  EXPECT_TRUE(tl.isCallPending(&Title_LevelSelect::GoUpgradCtr));
  seconds(20);
  tl.CloudCancelWait();
  // 49 s after the first start but 29 s after the second. A first wait still running would have
  // ended at 30 s and raised the result by now.
  seconds(29);
  EXPECT_FALSE(tl.CloudCompletePopUpON) << "30 s after the last restart, not the first";
  EXPECT_TRUE(tl.UpgradeOn);
  // Raised by hand, so that finding it down after the time-out shows that the time-out itself
  // released the back key.
  tl.BackKeyLock = true;
  // Brings the second wait to 30.5 s, just past its end.
  seconds(1.5f);
  EXPECT_TRUE(tl.CloudCompletePopUpON);
  EXPECT_FALSE(tl.CloudLoading);
  EXPECT_FALSE(tl.BackKeyLock);
  EXPECT_FALSE(tl.OptionOn);
  EXPECT_TRUE(tl.CloudCompleteBtn->activeSelf());

  // The result's button (or the back key) reloads everything the cloud may have changed.
  EncryptedPlayerPrefs::SetInt("SubStageName", 5);
  // Both keys are written straight to the store, as a cloud load would change it while the title
  // is open. The title still holds its old values until GoTitle reads the store: the 3 saved here
  // is the star total expected below.
  EncryptedPlayerPrefs::SetInt("011", 3);
  tl.UpgradeOn = false;
  tl.GoTitle();
  EXPECT_FALSE(tl.CloudCompletePopUpON);
  EXPECT_TRUE(tl.OptionOn);
  EXPECT_FALSE(tl.CloudCompleteBtn->activeSelf());
  EXPECT_EQ(tl.OpenDifficulty(1), 1);
  EXPECT_EQ(tl.CollectStar, 3);
}

// The opening starts one chained tween on each coin icon. If each reload added its own, the two
// GoTitle calls would leave three on every icon, all moving the same object.
TEST_F(HubTest, AReloadStartsNoSecondCoinLoop) {
  Title_LevelSelect& tl = openTitle();
  ASSERT_TRUE(tl.Coin3IconEffOBJ);
  for (const Ref<Object>& coin : {tl.Coin3IconEffOBJ, tl.Coin4IconEffOBJ, tl.Coin5IconEffOBJ})
    EXPECT_EQ(chainedTweensOn(*coin), 1);
  tl.GoTitle();
  tl.GoTitle();
  for (const Ref<Object>& coin : {tl.Coin3IconEffOBJ, tl.Coin4IconEffOBJ, tl.Coin5IconEffOBJ})
    EXPECT_EQ(chainedTweensOn(*coin), 1);
}

TEST_F(HubTest, TheRemovalOfAdsRaisesNoPopUpFlag) {
  Title_LevelSelect& tl = openWithScreens();
  Object& btn = world.createObject("NoADBtn");
  tl.NoADBtn = &btn.addComponent<Button>();
  Object& price = world.createObject("Price");
  tl.LLang->ShopPriceText7 = &price.addComponent<Text>();
  tl.GoOShopMenu();
  ASSERT_TRUE(tl.ShopOn);
  tl.TU->NoAD(0);
  EXPECT_EQ(stored("NoAD"), 1);
  EXPECT_FALSE(tl.NoADBtn->interactable());
  EXPECT_EQ(tl.LLang->ShopPriceText7->text(), "Purchase Complete");
  // With this flag up, the back key would spend its press on the pop-up and leave the shop open,
  // as the row with the shop's life pop-up in the table above shows.
  EXPECT_FALSE(tl.ShopPopUpOn);
  backKey();
  EXPECT_FALSE(tl.ShopOn) << "the back key closes the shop";
  // The second visit has to take the sold state from the save, as no purchase is made this time.
  tl.GoOShopMenu();
  EXPECT_FALSE(tl.NoADBtn->interactable()) << "bought once, shown as sold";
}

TEST_F(HubTest, TheAbilityListShowsWhatTheOwnedPlanesAdd) {
  Title_LevelSelect& tl = openTitle();
  // Set after the title opened and before the list is, so the list must compute its text when it
  // opens. The fraction is shown as a percentage: 0.25 becomes "+25%".
  tl.PS->AddMissilePower = 0.25f;
  tl.PS->AddBulletPower = 0;
  press("AbilityBtn");
  const Localizing_Language& L = *tl.LLang;
  EXPECT_EQ(tl.AbilityListTxt[0]->text(), "Missile ATK : +25%");
  EXPECT_EQ(tl.AbilityListTxt[0]->color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(tl.AbilityListTxt[1]->text(), "Main weapon ATK : +0%");
  EXPECT_EQ(tl.AbilityListTxt[1]->color(), Color::white()) << "no bonus, no green";
  const std::string rows[12] = {L.AbilityListMis,        L.AbilityListMis,        L.AbilityListMis,
                                L.AbilityListAtk,        L.AbilityListAtk,        L.AbilityListAtk,
                                ": " + L.P21AbilityList, ": " + L.P22AbilityList, L.AbilityListAtk2,
                                ": " + L.P24AbilityList, ": " + L.P25AbilityList, ": " + L.P26AbilityList};
  const std::string names[12] = {L.PlayerNameP15, L.PlayerNameP16, L.PlayerNameP17, L.PlayerNameP18,
                                 L.PlayerNameP19, L.PlayerNameP20, L.PlayerNameP21, L.PlayerNameP22,
                                 L.PlayerNameP23, L.PlayerNameP24, L.PlayerNameP25, L.PlayerNameP26};
  // The first two entries are the totals checked above, so the text of plane i stands at i + 2
  // while its name stands at i. The texts therefore need 14 entries and the names 12.
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(tl.AbilityListTxt[i + 2]->text(), rows[i]) << "row " << i + 2;
    EXPECT_EQ(tl.AbilityListNameTxt[i]->text(), names[i]) << "name " << i;
  }
  // The loop compares the list with the language object's own strings, so this one is pinned to
  // its literal text.
  EXPECT_EQ(L.P24AbilityList, "2x coins auto applied after clearing the stage\n  Main weapon ATK +3%");
}

namespace {
// The store in a file of its own, as the game keeps it between two runs.
class OptionsTest : public HubTest {
 protected:
  // The process id and the test's name make the file unique, so tests running at the same time do
  // not share a store. A file left by an earlier run is deleted first, which makes the first
  // opening a fresh installation.
  OptionsTest() {
    file = std::filesystem::temp_directory_path() /
           ("zv-title-options-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
    std::filesystem::remove(file);
    restart();
  }
  ~OptionsTest() override {
    // Closing saves the store, so it has to come before the removal, or the file would be written
    // again.
    PlayerPrefs::close();
    std::filesystem::remove(file);
  }
  // The game closed (the store saved and dropped from memory) and started again.
  void restart() {
    PlayerPrefs::close();
    // A failed assertion returns from restart only. The test body still runs, but without the
    // returning player's save.
    ASSERT_TRUE(PlayerPrefs::open(file));
    returningPlayer();
  }
  static glm::vec3 units(const Ref<Object>& o) { return title_ui::unitsOf(*o); }
  std::filesystem::path file;
};
}  // namespace

// Changes the options by their buttons, restarts the store and checks each option in three places:
// the saved value, the state of the reopened title and the icons on the option screen.
TEST_F(OptionsTest, TheOptionsAreSavedAndReadBackAfterARestart) {
  {
    Title_LevelSelect& tl = openTitle();
    EXPECT_FALSE(tl.BgmAS->mute());
    EXPECT_FALSE(tl.AS->mute());
    EXPECT_EQ(tl.ControlOption, 0);
    // The default side is used without being written, so a missing key here means that the player
    // has made no choice.
    EXPECT_FALSE(PlayerPrefs::hasKey("Controlopt")) << "no side chosen yet";
  }
  restart();
  // The fallback of -1 is a value no setting takes, so reading 1 proves that the key was written.
  EXPECT_EQ(PlayerPrefs::getFloat("BgmVol", -1), 1) << "a fresh installation says both are on";
  EXPECT_EQ(PlayerPrefs::getFloat("SfxVol", -1), 1);

  struct State {
    const char* name;
    bool musicOn, effectsOn, low, left;
  };
  // Each row is reached from the one before by pressing the option buttons that differ.
  const State states[] = {{"everything switched", false, false, true, true},
                          {"music and the side back", true, false, true, false},
                          {"back to the defaults", true, true, false, false}};
  State now{"defaults", true, true, false, false};
  for (const State& want : states) {
    SCOPED_TRACE(want.name);
    openTitle();
    ASSERT_TRUE(press("OptionBtn"));
    // The buttons toggle, so only those that differ from the current state are pressed. The first
    // state presses all four, the second SoundBtn and ControlBtn, the third SfxBtn and
    // GraphicsBtn.
    const std::pair<bool, const char*> toggles[] = {{want.musicOn != now.musicOn, "SoundBtn"},
                                                    {want.effectsOn != now.effectsOn, "SfxBtn"},
                                                    {want.low != now.low, "GraphicsBtn"},
                                                    {want.left != now.left, "ControlBtn"}};
    for (const auto& [differs, button] : toggles) {
      if (differs) {
        ASSERT_TRUE(press(button)) << button;
      }
    }
    ASSERT_TRUE(press("OptionClose"));
    // Must follow the presses: the next row works out its toggles from this state, and a stale one
    // would flip the wrong options.
    now = want;

    restart();
    EXPECT_EQ(PlayerPrefs::getFloat("BgmVol", -1), want.musicOn ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::getFloat("SfxVol", -1), want.effectsOn ? 1 : 0);
    EXPECT_EQ(stored("Graphics"), want.low ? 1 : 0);
    EXPECT_EQ(stored("Controlopt"), want.left ? 1 : 0);

    Title_LevelSelect& again = openTitle();
    EXPECT_EQ(again.BGM, want.musicOn ? 1 : 0);
    EXPECT_EQ(again.SFX, want.effectsOn ? 1 : 0);
    EXPECT_EQ(again.BgmAS->mute(), !want.musicOn);
    EXPECT_EQ(again.AS->mute(), !want.effectsOn);
    EXPECT_EQ(again.ControlOption, want.left ? 1 : 0);
    EXPECT_EQ(again.ControlLIMG->activeSelf(), want.left);
    EXPECT_EQ(again.ControlRIMG->activeSelf(), !want.left);
    // On the designed screen the credits' back button goes to the chosen side's corner.
    const glm::vec3 back = units(again.CreditBackIMG);
    EXPECT_NEAR(back.x, want.left ? -3.0f : 3.0f, 1e-3f);
    EXPECT_NEAR(back.y, -4.6f, 1e-3f);
    ASSERT_TRUE(press("OptionBtn"));
    EXPECT_EQ(shown(again.SoundOnIMG), want.musicOn);
    EXPECT_EQ(shown(again.SoundOffIMG), !want.musicOn);
    EXPECT_EQ(shown(again.SfxOnIMG), want.effectsOn);
    EXPECT_EQ(shown(again.SfxOffIMG), !want.effectsOn);
    EXPECT_EQ(shown(again.GraphicLowIMG), want.low);
    EXPECT_EQ(again.LLang->GrahpicOptionText->text(),
              want.low ? again.LLang->GrahpicOptionOn : again.LLang->GrahpicOptionOff);
    ASSERT_TRUE(press("OptionClose"));
  }
}

// The music setting decides first: with it off, the call changes neither source, whatever the
// effects setting says. With music on and effects off, only the music source follows the ad. The
// listener's pause follows the argument in every case.
TEST_F(HubTest, TheSoundAroundAnAdKeepsASwitchedOffSettingOff) {
  struct Case {
    const char* name;
    float music, effects;  // the plain settings
    bool adOn;             // the argument
    bool musicMuted, effectsMuted;
  };
  // Both sources start muted for an ad going off and unmuted for one coming on, so that
  // a source the call leaves alone shows it.
  const Case cases[] = {
      {"an ad starts: both held", 1, 1, true, true, true},
      {"the ad is over: both back", 1, 1, false, false, false},
      {"music off, the ad is over: both left as they were", 0, 1, false, true, true},
      {"music off, an ad starts: both left as they were", 0, 1, true, false, false},
      {"effects off, the ad is over: only the music back", 1, 0, false, false, true},
      {"effects off, an ad starts: only the music held", 1, 0, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Title_LevelSelect& tl = openTitle();
    PlayerPrefs::setFloat("BgmVol", c.music);
    PlayerPrefs::setFloat("SfxVol", c.effects);
    // The sources start in the opposite state to the one the call would set. In the row with the
    // effects off and an ad starting, both start unmuted: the music turns muted, and the effects
    // stay unmuted because they were skipped.
    tl.BgmAS->setMute(!c.adOn);
    tl.AS->setMute(!c.adOn);
    tl.SetAdMobSoundMode(c.adOn);
    EXPECT_EQ(AudioListener::pause(), c.adOn) << "everything is held while an ad plays";
    EXPECT_EQ(tl.BgmAS->mute(), c.musicMuted);
    EXPECT_EQ(tl.AS->mute(), c.effectsMuted);
    // The listener's pause belongs to no single title, so it is lifted here before the next row or
    // the menu sounds below.
    tl.SetAdMobSoundMode(false);
  }
  // The menu sounds by their index.
  Title_LevelSelect& tl = openTitle();
  // The indices used below go up to 4, so the table needs at least five sounds.
  ASSERT_GE(tl.Sound.size(), 5u);
  for (int n : {0, 1, 2, 4}) {
    tl.SoundPlay(n);
    EXPECT_EQ(tl.AS->clip().name, tl.Sound[static_cast<size_t>(n)].name);
    EXPECT_TRUE(tl.AS->isPlaying());
  }
  tl.SoundPlay(7);  // past the table: nothing, and no crash
  // Index 4 was the last one played, so finding its clip still in place shows that the call
  // changed nothing.
  EXPECT_EQ(tl.AS->clip().name, tl.Sound[4].name);
}

TEST_F(HubTest, TheMailEncodingKeepsOnlyLettersDigitsAndFourMarks) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  // The rows cover the easy mistakes: a space becomes %20 and not a plus sign, a percent sign is
  // itself encoded so that "%20" turns into "%2520", and text beyond ASCII is encoded byte by byte
  // from its UTF-8 form, two bytes for the accented letter and three for each Korean one.
  const Case cases[] = {
      {"Bug reporting or Inquiry", "Bug%20reporting%20or%20Inquiry"},
      {"1+1=2", "1%2B1%3D2"},
      {"a&b#c", "a%26b%23c"},
      {"line\nbreak\r\n", "line%0Abreak%0D%0A"},
      {"-._*", "-._*"},
      {"~!'()/?:@,;$", "%7E%21%27%28%29%2F%3F%3A%40%2C%3B%24"},
      {"%20", "%2520"},
      {"caf\xc3\xa9", "caf%C3%A9"},
      {"\xed\x95\x9c\xea\xb8\x80 \xec\x9e\x90", "%ED%95%9C%EA%B8%80%20%EC%9E%90"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Title_LevelSelect::EscapeURL(c.text), c.encoded) << c.text;
}

TEST_F(HubTest, TheSupportMailCarriesTheSavesStateAndOpensOnlyWithAnAddress) {
  EncryptedPlayerPrefs::SetFloat("BulletP", 42.5f);
  EncryptedPlayerPrefs::SetInt("Coin", 1234);
  clear(0, 1, 1, 3);
  select(1, 1, 0);
  Title_LevelSelect& tl = openTitle();
  // Written after the title is open, because opening it stores the device's own code under this
  // key and would replace the test's value.
  EncryptedPlayerPrefs::SetString("SystemFullCode", "ko-KR");  // the menu texts write the device's code
  auto& opener = static_cast<RecordingOpener&>(platform().urls());
  // Requests are counted from here, so any made while the title opened do not matter.
  const size_t before = opener.requests().size();

  ASSERT_TRUE(press("OptionBtn"));
  ASSERT_TRUE(press("MailBtn"));
  EXPECT_EQ(opener.requests().size(), before) << "no address set: nothing opens";
  EXPECT_TRUE(log.contains("\"support.mail\""));

  // Set while the options are still open: the next press already uses it, so the address is read
  // at each press and not kept from the opening.
  Settings::set("support.mail", "help@zarvoline.example");
  ASSERT_TRUE(press("MailBtn"));
  ASSERT_EQ(opener.requests().size(), before + 1);
  const std::string body = tl.MailBody();
  EXPECT_EQ(opener.requests().back(), "mailto:help@zarvoline.example?subject=Bug%20reporting%20or%20Inquiry&body=" +
                                          Title_LevelSelect::EscapeURL(body));
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the body begins with this text.
  EXPECT_EQ(body.rfind("Click here to enter text.\n->\n\n\n\n\n\n\n\n\n\n\n\n_________________________________________\n"
                       "Language : ",
                       0),
            0u);
  EXPECT_NE(body.find("\nFullCode : ko-KR\nDevice Model : "), std::string::npos);
  EXPECT_NE(body.find("\nVersion : " + tl.VersionTxt->text() + "\n\n"), std::string::npos);
  // 1-1 starred: the selection moved on to 1-2.
  EXPECT_NE(body.find("\n\nCStar:3, TStar:" + std::to_string(tl.TargetStars) +
                      "\nSID:1, SCurID:1, SCursubID:2, DiCurID:0\nBPow:42.5, Co:1234\n"),
            std::string::npos)
      << body;
  // The body is built anew on each call, so deleting the key shows at once, with the word "none"
  // in place of an empty field.
  EncryptedPlayerPrefs::DeleteKey("SystemFullCode");
  EXPECT_NE(tl.MailBody().find("\nFullCode : none\n"), std::string::npos);
}
