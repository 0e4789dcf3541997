// Every screen of the title as a player meets it: opened by pressing its button where it is
// drawn, through the same press rule as the window, left by the back key or its own
// button, the next opened from it. At each step the screen on top keeps every press aimed
// at what lies under it, and the back key closes that screen and no other.
#include <string>
#include <vector>

#include "TitleFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiDraw.h"
#include "hangar/HangarDoor.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "text/menu/Localizing_Language.h"

using namespace zv;
using namespace zv::test;

namespace {

// The main screen's widgets, which every screen over it must keep from presses.
const std::vector<const char*> kMainScreen = {"HangarButton", "OptionBtn", "AchieveIcon", "AbilityBtn",
                                              "GoUpgradBtn",  "StartButton", "DronBtnR",  "DronBtnL",
                                              "ReadyButton",  "ModeBIcon",  "StageRBtn"};

class ScreenWalk : public TitleTest {
 protected:
  ScreenWalk() { returningPlayer(); }

  static std::string describe(const PressHit& hit) {
    if (!hit.target) return "nothing";
    return "\"" + hit.target->name() + "\"" + (hit.button ? " (button \"" + hit.button->name() + "\")" : "");
  }
  static bool inside(const Object& o, const Object& screen) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
      if (&t->gameObject() == &screen) return true;
    return false;
  }
  // A press where the player sees the widget, as the window makes it: it must land on the
  // widget's own button, and that button must take it.
  void tap(const std::string& name) {
    Object* o = world.find(name);
    ASSERT_NE(o, nullptr) << name << " is not on view";
    const auto at = pressPointOf(*o);
    ASSERT_TRUE(at.has_value()) << name;
    const PressHit hit = tapAt(*at);
    ASSERT_EQ(hit.button, o->getComponent<Button>()) << name << ": the press lands on " << describe(hit);
    ASSERT_TRUE(hit.button->interactable()) << name << " takes no press";
  }
  // Every widget of `under` that is drawn on the screen lies under `screen`: a press aimed
  // at it lands inside the screen.
  void covers(const Ref<Object>& screen, const std::vector<const char*>& under) {
    ASSERT_TRUE(shown(screen));
    for (const char* name : under) {
      Object* o = world.find(name);
      if (!o || inside(*o, *screen)) continue;
      const glm::vec2 at = *pressPointOf(*o);
      // Slid off the view with the title's widgets: no finger reaches it.
      if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(Screen::width()) ||
          at.y >= static_cast<float>(Screen::height()))
        continue;
      const PressHit hit = pressAt(at);
      EXPECT_TRUE(hit.target && inside(hit.target->gameObject(), *screen))
          << name << " is pressed through " << screen->name() << ": the press lands on " << describe(hit);
    }
  }
  // The names of the buttons inside a screen, to check a screen over it.
  std::vector<std::string> buttonsOf(const Ref<Object>& screen) {
    std::vector<std::string> out;
    for (Button* b : screen->getComponentsInChildren<Button>()) out.push_back(b->name());
    return out;
  }
  void coversButtonsOf(const Ref<Object>& top, const Ref<Object>& under) {
    std::vector<std::string> names = buttonsOf(under);
    std::vector<const char*> ptrs;
    for (const std::string& n : names) ptrs.push_back(n.c_str());
    covers(top, ptrs);
  }
  // The back key, and the frame its release takes, so the next press is a press again.
  void back() {
    backKey();
    frame();
  }
  PlayerDronSelect& pd() { return *hub().PDron; }
  PlayerSelect& ps() { return *hub().PS; }
  Ref<Object> hangarScreen() { return hub().Hangar->PlaneScreen; }
  int picturesShown() {
    int n = 0;
    for (const Ref<Object>& p : pd().DronObj) n += shown(p);
    return n;
  }
};

}  // namespace

TEST_F(ScreenWalk, EveryScreenOpensFromItsButtonTakesThePressesOverItAndClosesOnTheBackKey) {
  EncryptedPlayerPrefs::SetInt("Coin", 0);
  Title_LevelSelect& tl = openTitle();
  seconds(2.0f);  // the entrance

  // The way out, over the main screen.
  back();
  covers(tl.ExitPopUp, kMainScreen);
  seconds(0.6f);
  tap("ExitNo");
  EXPECT_FALSE(shown(tl.ExitPopUp));

  // The screens that drop in over the main screen and close on the back key.
  struct Drop {
    const char* button;
    Ref<Object> Title_LevelSelect::*screen;
    bool Title_LevelSelect::*flag;
  };
  const Drop drops[] = {{"OptionBtn", &Title_LevelSelect::OptionMenu, &Title_LevelSelect::OptionOn},
                        {"AchieveIcon", &Title_LevelSelect::AchieveMenu, &Title_LevelSelect::AchieveON},
                        {"AbilityBtn", &Title_LevelSelect::AbilityMenuObj, &Title_LevelSelect::AbilityMenuOn},
                        {"ReadyButton", &Title_LevelSelect::BuffMenuOBJ, &Title_LevelSelect::BuffMenuOn}};
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.button);
    tap(d.button);
    seconds(1.0f);
    EXPECT_TRUE(tl.*d.flag);
    covers(tl.*d.screen, kMainScreen);
    back();
    EXPECT_FALSE(tl.*d.flag);
    EXPECT_FALSE(shown(tl.*d.screen));
    EXPECT_FALSE(shown(tl.ExitPopUp)) << "one press closes one screen";
    EXPECT_TRUE(tl.MainMenuOn);
  }

  // The credits over the options, and back through both.
  tap("OptionBtn");
  seconds(1.0f);
  tap("CreditBtn");
  coversButtonsOf(tl.CreditCanv, tl.OptionMenu);
  back();
  EXPECT_TRUE(tl.OptionOn && !shown(tl.CreditCanv));
  back();
  EXPECT_TRUE(tl.MainMenuOn && !shown(tl.OptionMenu));

  // The plane hangar: the back key closes it, not the way out under it.
  tap("HangarButton");
  EXPECT_TRUE(tl.HangarOn && !tl.MainMenuOn);
  covers(hangarScreen(), kMainScreen);
  back();
  EXPECT_FALSE(tl.HangarOn);
  EXPECT_FALSE(shown(hangarScreen()));
  EXPECT_TRUE(tl.MainMenuOn);
  EXPECT_FALSE(shown(tl.ExitPopUp));

  // ENHANCE leaves the hangar for the upgrade screen, which is then the current screen.
  tap("HangarButton");
  tap("UpgradeBtn");
  EXPECT_FALSE(tl.HangarOn);
  EXPECT_FALSE(shown(hangarScreen()));
  seconds(2.1f);
  EXPECT_TRUE(tl.UpgradeOn && !tl.MainMenuOn);
  covers(tl.Upgrade, kMainScreen);
  // Its DRONES button: the drone screen over it.
  tap("PSelectBtn");
  EXPECT_TRUE(tl.DronUiOn && !tl.UpgradeOn);
  coversButtonsOf(tl.DronMenuOBJ, tl.Upgrade);
  EXPECT_EQ(picturesShown(), 1);
  tap("RightArrow");
  EXPECT_EQ(picturesShown(), 1);
  back();
  EXPECT_TRUE(tl.UpgradeOn && !tl.DronUiOn);
  EXPECT_EQ(picturesShown(), 0) << "the picture on view goes with its screen";
  tap("PSelectBtn");
  EXPECT_EQ(picturesShown(), 1) << "one picture, not the last one left over";
  tap("CloseButton");
  EXPECT_TRUE(tl.UpgradeOn);
  back();
  EXPECT_TRUE(tl.MainMenuOn && !tl.UpgradeOn && !shown(tl.Upgrade));
  seconds(1.1f);

  // The hangar's DRONES: the drone screen, then back to the upgrade screen and the main one.
  tap("HangarButton");
  tap("DronButton");
  EXPECT_FALSE(tl.HangarOn);
  seconds(2.1f);
  EXPECT_TRUE(tl.DronUiOn);
  covers(tl.DronMenuOBJ, kMainScreen);

  // Short of coins for drone 11's uses: the shop over the drone screen, closed first.
  pd().DronLastSelect = 10;
  pd().DronSelect();
  tap("DronCoinBtn");
  ASSERT_TRUE(tl.ShopOn);
  coversButtonsOf(tl.ShopMenu, tl.DronMenuOBJ);
  back();
  EXPECT_FALSE(shown(tl.ShopMenu));
  EXPECT_TRUE(tl.DronUiOn) << "the drone screen under the shop stays";
  back();
  EXPECT_TRUE(tl.UpgradeOn);
  back();
  EXPECT_TRUE(tl.MainMenuOn);
  seconds(1.1f);

  // The endless mode's warp panel, from READY once the mode is on.
  tap("ModeBIcon");
  seconds(2.1f);
  ASSERT_TRUE(tl.InfinityON);
  tap("ReadyButton");
  seconds(2.1f);
  EXPECT_TRUE(tl.InfinityWarpON);
  covers(tl.InfiWarpMenuOBJ, kMainScreen);
  back();
  EXPECT_FALSE(tl.InfinityWarpON);
  EXPECT_FALSE(shown(tl.InfiWarpMenuOBJ));
  EXPECT_FALSE(shown(tl.ExitPopUp));
}

// The main screen's two drone buttons are the hangar's slots: they take presses only for a
// plane that may fly, and show what each slot holds.
TEST_F(ScreenWalk, TheMainScreensDroneSlotsFollowThePlaneAndShowTheirDrones) {
  EncryptedPlayerPrefs::SetInt(dronLockKey(3), 1);
  Title_LevelSelect& tl = openTitle();
  seconds(2.0f);
  Button& right = *world.find("DronBtnR")->getComponent<Button>();
  EXPECT_TRUE(right.interactable());

  // A locked plane chosen in the hangar: no slot can be pressed.
  tap("HangarButton");
  tap("RightArrow");
  ASSERT_EQ(ps().playerIndex, 1);
  back();
  EXPECT_FALSE(right.interactable()) << "plane 2 is locked";
  EXPECT_FALSE(world.find("DronBtnL")->getComponent<Button>()->interactable());
  tap("HangarButton");
  tap("LeftArrow");
  back();
  EXPECT_TRUE(right.interactable());

  // Through the right slot to the drone screen; drone 3 into the right slot from there.
  tap("DronBtnR");
  seconds(2.1f);
  ASSERT_TRUE(tl.DronUiOn);
  pd().DronLastSelect = 2;
  pd().DronSelect();
  tap("DronSlotR");
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("dronOn"), 1);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("DronNum"), 2);
  back();
  back();
  seconds(1.1f);
  ASSERT_TRUE(tl.MainMenuOn);
  // The filled slot shows its drone's figure on the slot instead of the add mark.
  EXPECT_FALSE(shown(pd().DronAddBtnROBJ));
  EXPECT_TRUE(shown(pd().DronAddBtnROBJ_L));
  const Ref<Object>& figure = pd().DronObj_PlayerFollow[2];
  ASSERT_TRUE(shown(figure));
  EXPECT_EQ(*pressPointOf(*figure), *pressPointOf(*world.find("DronBtnR")));
  // The figure takes no press: the slot under it still opens the drone screen.
  tap("DronBtnR");
}

// The badge on the main screen's drone slot: lit while a drone waits to be unlocked, put out
// on the way to the hub's other screens, and set again on the way back from what is left.
TEST_F(ScreenWalk, TheDroneBadgeFollowsWhatWaitsToBeUnlocked) {
  EncryptedPlayerPrefs::SetInt("buffCount", 10);  // drone 3's mark
  Title_LevelSelect& tl = openTitle();
  seconds(2.0f);
  EXPECT_TRUE(shown(pd().DronAlarmObj));
  // Through the upgrade screen and back without unlocking: lit again.
  tap("GoUpgradBtn");
  EXPECT_FALSE(shown(pd().DronAlarmObj));
  seconds(2.1f);
  tap("UpBackIMG");
  seconds(1.1f);
  EXPECT_TRUE(shown(pd().DronAlarmObj)) << "drone 3 still waits";
  // The free unlock on the drone screen, then back to the main screen: out.
  tap("DronBtnR");
  seconds(2.1f);
  ASSERT_EQ(pd().DronLastSelect, 2) << "the screen opens on the drone that waits";
  tap("UnLockBtn");
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Dron3Lock"), 1);
  back();
  back();
  seconds(1.1f);
  ASSERT_TRUE(tl.MainMenuOn);
  EXPECT_FALSE(shown(pd().DronAlarmObj)) << "nothing waits any more";
}

// The upgrade screen's plane controls go while the drone screen is up and come back after.
TEST_F(ScreenWalk, TheDroneScreenHidesThePlaneControlsAndGivesThemBack) {
  Title_LevelSelect& tl = openTitle();
  seconds(2.0f);
  tap("GoUpgradBtn");
  seconds(2.1f);
  tap("PSelectBtn");
  ASSERT_TRUE(tl.DronUiOn);
  for (const Ref<Object>* o : {&ps().UpgradeMenu, &ps().UpgradeBtn, &ps().PlayerBuyIAP, &ps().PlayerBuyCoin,
                               &ps().PlayerLockMessage, &tl.PSelectBtnOBJ, &tl.UpMessageOBj, &tl.UpgradeTitleOBJ})
    EXPECT_FALSE(*o && (*o)->activeSelf()) << (*o ? (*o)->name() : "?");
  EXPECT_FALSE(ps().TestFlightNumTextUP->enabled());
  tap("CloseButton");
  for (const Ref<Object>* o :
       {&ps().UpgradeMenu, &ps().UpgradeBtn, &tl.PSelectBtnOBJ, &tl.UpMessageOBj, &tl.UpgradeTitleOBJ})
    EXPECT_TRUE(*o && (*o)->activeSelf()) << (*o ? (*o)->name() : "?");
  EXPECT_FALSE(pd().DronAddBtnR->interactable()) << "the slots wait for the main screen";
}

// The plane hangar covers the title and keeps a window onto the plane on view: the
// title's canvas and its own models are put away while it is up and come back after, the
// plane stands in the window, twice its flying size, and no band of the backdrop is
// drawn over it.
TEST_F(ScreenWalk, TheHangarHidesTheTitleAndShowsItsPlaneInItsWindow) {
  Title_LevelSelect& tl = openTitle();
  seconds(2.0f);
  Canvas* titleCanvas = world.find("TitleUI")->getComponent<Canvas>();
  ASSERT_TRUE(titleCanvas->enabled());
  tap("HangarButton");
  EXPECT_FALSE(titleCanvas->enabled());
  EXPECT_FALSE(shown(tl.StageModel));
  EXPECT_FALSE(shown(tl.AllPlayerOBJ));
  const Ref<Object>& plane = ps().playerObj[0];
  ASSERT_TRUE(shown(plane));
  EXPECT_FLOAT_EQ(plane->transform().lossyScale().y, 2.0f);
  const glm::vec3 at = Camera::main()->worldToScreenPoint(plane->transform().position());
  for (const char* band : {"BackdropTop", "BackdropBottom", "BackdropLeft", "BackdropRight"}) {
    Object* o = world.find(band);
    ASSERT_NE(o, nullptr) << band;
    glm::vec3 c[4];
    o->getComponent<RectTransform>()->getWorldCorners(c);
    const bool over = at.x > std::min(c[0].x, c[2].x) && at.x < std::max(c[0].x, c[2].x) &&
                      at.y > std::min(c[0].y, c[2].y) && at.y < std::max(c[0].y, c[2].y);
    EXPECT_FALSE(over) << band << " is drawn over the plane";
  }
  back();
  EXPECT_TRUE(titleCanvas->enabled());
  EXPECT_TRUE(shown(tl.StageModel));
  EXPECT_TRUE(shown(tl.AllPlayerOBJ));
}
