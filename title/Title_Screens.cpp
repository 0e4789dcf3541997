// The hub's screens: how each opens and closes, the flags that say which is up, the back
// key that walks back through them and its lock, the options and the cloud pop-ups.
#include "cloud/CloudManager.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/HangarDoor.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "play/Hud.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_Achieve.h"
#include "title/Title_DailyReward.h"
#include "title/Title_LevelSelect.h"
#include "title/TitleUi.h"

namespace zv {

using hud::show;

namespace {
// Scene references may be empty, so a button the scene lacks is skipped and the callers need no
// check of their own.
void interactable(const Ref<Button>& b, bool on) {
  if (b) b->setInteractable(on);
}
}  // namespace

// ---------------------------------------------------------------- opening and closing

// A screen drops one unit into the middle of the view with an elastic ease, in real time.
void Title_LevelSelect::DropIn(const Ref<Object>& screen) {
  if (!screen) return;
  Object& o = *screen;
  // The depth is read before the first placement and used in both, so the screen keeps its layer
  // while x and y are reset. Resetting them also means that a screen closed halfway through its
  // drop opens from the right place the next time.
  const float z = title_ui::unitsOf(o).z;
  title_ui::placeAtUnits(o, {0, 0, z});
  o.setActive(true);
  title_ui::placeAtUnits(o, {0, 1, z});
  // The move is relative: from y = 1 it goes down by one layout unit, converted with unitScale,
  // and so ends at y = 0. The start position and this distance have to change together.
  Tween::moveBy(o, {{"y", -title_ui::unitScale(o)},
                    {"time", 0.8f},
                    {"easetype", "easeOutElastic"},
                    {"delay", 0},
                    {"ignoretimescale", true}});
}

// Stops the tween as well as hiding the screen, so that an unfinished drop does not go on moving
// it. The screen flags are not touched here; each caller sets its own.
void Title_LevelSelect::Close(const Ref<Object>& screen) {
  if (!screen) return;
  screen->setActive(false);
  Tween::stop(*screen);
}

// The release is a delayed call to GoUpgradCtr. The way into the upgrade or drone screen asks for
// 2 seconds, longer than the 1.5 seconds until UpgradeUION runs, so the back key stays dead while
// neither MainMenuOn nor UpgradeOn is set.
void Title_LevelSelect::LockBackKeyFor(float seconds) {
  BackKeyLock = true;
  callLater(&Title_LevelSelect::GoUpgradCtr, seconds);
}

// Ends the lock whoever set it: there is one flag and no count of holders.
void Title_LevelSelect::GoUpgradCtr() { BackKeyLock = false; }

void Title_LevelSelect::DroneAddButtons(bool on) {
  if (!PDron) return;
  interactable(PDron->DronAddBtnL, on);
  interactable(PDron->DronAddBtnR, on);
}

// Slides the stage button 15 units up and the start button 5 units down. Both moves are relative
// and TitleUION undoes them by the same distances, so the two methods must alternate: a second
// hide in a row would leave the stage button 30 units away, and one TitleUION would bring back
// only half of that.
void Title_LevelSelect::TitleUIHide() {
  if (StageButton) {
    // A relative move starts from wherever the object stands, so an earlier tween is dealt with
    // before the new one is added.
    title_ui::settle(*StageButton);
    Tween::stop(*StageButton);
    Tween::moveBy(*StageButton, {{"Y", 15 * title_ui::unitScale(*StageButton)},
                                 {"time", 1},
                                 {"easeType", "easeInOutBack"},
                                 {"delay", 0.05f}});
  }
  if (StartButton)
    tw::moveY(StartButton->transform(), -5 * title_ui::unitScale(*StartButton), 1)
        .ease(Ease::InOutBack)
        .delay(0)
        .unscaled()
        .relative();
}

// The exact reverse of TitleUIHide, correct only after a hide has run. GoMainMenu calls it only in
// its branch for leaving the upgrade screen.
void Title_LevelSelect::TitleUION() {
  if (StageButton)
    Tween::moveBy(*StageButton, {{"Y", -15 * title_ui::unitScale(*StageButton)},
                                 {"time", 1},
                                 {"easeType", "easeInOutBack"},
                                 {"delay", 0}});
  if (StartButton)
    tw::moveY(StartButton->transform(), 5 * title_ui::unitScale(*StartButton), 1)
        .ease(Ease::InOutBack)
        .delay(0)
        .unscaled()
        .relative();
}

// ---------------------------------------------------------------- main, upgrade and drone screens

void Title_LevelSelect::GoUpgradeMenu() {
  // The saved tutorial step must be at least 4. BackKeyLock also stops a second tap while a screen
  // change is under way, which would otherwise slide the main screen's buttons away twice.
  if (TutorialCheck2 <= 3 || UpgradeOn || AchieveON || BackKeyLock || !MainMenuOn) return;
  if (ScreenMissing(Upgrade, "upgrade")) return;
  SoundPlay(0);
  DroneAddButtons(false);
  if (TU && LLang) hud::setText(TU->UPMessage, LLang->PlayerUnLockMessage);
  MainMenuOn = false;
  TitleUIHide();
  StageOpenEffON = false;
  if (TU) TU->UpgradeHandleCtrl();
  if (TU) show(TU->UpgradeIcon, false);
  show(DialogOBJ, false);
  // The screen appears only after the main screen's buttons have had their one second to slide
  // out.
  callLater(&Title_LevelSelect::UpgradeUION, 1.5f);
  if (PS) PS->PlayerSelectCtr();
  if (PDron) show(PDron->DronAlarmObj, false);
  LockBackKeyFor(2);
  show(DailyIconOBJ, false);
}

// Until this delayed call MainMenuOn is already false and UpgradeOn not yet true; the back-key
// lock covers that gap.
void Title_LevelSelect::UpgradeUION() {
  UpgradeOn = true;
  show(Upgrade, true);
}

// Goes one step back, not always to the main screen: from the upgrade screen it returns to main,
// from the drone screen only to the upgrade screen. The calls after the branches run in both
// cases.
void Title_LevelSelect::GoMainMenu() {
  if (UpgradeOn && !MainMenuOn) {
    SoundPlay(0);
    UpgradeOn = false;
    MainMenuOn = true;
    show(Upgrade, false);
    PlayerLockButton();
    StageNameRestart();
    if (PS) PS->PlayerSelectCtr();
    StageOpenEffON = false;
    show(StageOpenEff, false);
    if (TU) TU->UpgradeHandleCtrl();
    TitleUION();
    LockBackKeyFor(1);
    if (PDron) {
      // Each side's add button shows only while that side's DronOnOff value is 0; the alarm shows
      // only for a count above 0.
      show(PDron->DronAddBtnROBJ, PDron->DronOnOff == 0);
      show(PDron->DronAddBtnROBJ_L, PDron->DronOnOff_L == 0);
      show(PDron->DronAlarmObj, PDron->DronAlarmNum > 0);
    }
    if (DailyDaysTaken() < 30) show(DailyIconOBJ, true);
  } else if (DronUiOn) {
    GoDronMenuClose();
  }
  BannerRequest();
  if (TA) TA->AchieveBtnCtr();
  if (PDron) PDron->DronAlarmCheck();
}

void Title_LevelSelect::GoDronMenu() {
  SoundPlay(0);
  GoDronMenu2();
}

// Reached with a click sound through GoDronMenu, or silently by the timer that DroneButtonOfMain
// starts. Upgrade itself is not switched off here, only single widgets are, and GoDronMenuClose
// brings most of them back.
void Title_LevelSelect::GoDronMenu2() {
  if (ScreenMissing(DronMenuOBJ, "drone")) return;
  show(UpgradeTitleOBJ, false);
  // The two flags change over together. With UpgradeOn left true, the back key would take its
  // upgrade branch before it ever reached the drone one.
  DronUiOn = true;
  UpgradeOn = false;
  show(DronMenuOBJ, true);
  if (PS) {
    for (const Ref<Object>& o : {PS->UpgradeMenu, PS->UpgradeBtn, PS->PlayerBuyIAP, PS->PlayerBuyCoin,
                                 PS->PlayerLockMessage})
      show(o, false);
  }
  show(PSelectBtnOBJ, false);
  show(UpMessageOBj, false);
  if (PS && PS->TestFlightNumTextUP) PS->TestFlightNumTextUP->setEnabled(false);
  if (!PDron) return;
  PDron->DronSelectStart1();
  PDron->DronSelectStart2();
  PDron->DronSelect();
  PDron->UnlockBtnOulineOn();
}

void Title_LevelSelect::GoDronMenu_Main() { DroneButtonOfMain(true); }
void Title_LevelSelect::GoDronMenu_Main_Left() { DroneButtonOfMain(false); }

// The main screen's drone buttons lead to the drone screen; on the drone screen the same
// buttons equip or release the drone of their side.
void Title_LevelSelect::DroneButtonOfMain(bool right) {
  if (TutorialCheck2 < 4) return;
  SoundPlay(0);
  if (MainMenuOn && !UpgradeOn && !AchieveON && !BackKeyLock) {
    // Both screens are checked before anything changes. If the drone screen were found missing
    // only when the timer fires, the main screen would be gone and the player would end up on the
    // upgrade screen.
    if (ScreenMissing(Upgrade, "upgrade") || ScreenMissing(DronMenuOBJ, "drone")) return;
    show(DailyIconOBJ, false);
    if (PDron) show(PDron->DronAlarmObj, false);
    if (TU && LLang) hud::setText(TU->UPMessage, LLang->PlayerUnLockMessage);
    MainMenuOn = false;
    TitleUIHide();
    StageOpenEffON = false;
    if (TU) show(TU->UpgradeIcon, false);
    show(DialogOBJ, false);
    // UpgradeUION has to run before GoDronMenu2: the first sets UpgradeOn and the second clears it
    // again in favour of DronUiOn.
    callLater(&Title_LevelSelect::UpgradeUION, 1.5f);
    callLater(&Title_LevelSelect::GoDronMenu2, 1.5f);
    if (PS) PS->PlayerSelectCtr();
    LockBackKeyFor(2);
    Log::info("메인메뉴 드론메뉴이동.");
  } else if (DronUiOn) {
    if (!PDron) return;
    // The side matters only here; from the main screen both buttons do the same. A value of 0
    // equips that side's drone, anything else releases it.
    if (right)
      PDron->DronOnOff == 0 ? PDron->DronON_Right() : PDron->DronOFF_Right();
    else
      PDron->DronOnOff_L == 0 ? PDron->DronON_Left() : PDron->DronOFF_Left();
    if (PS) PS->PlayerSelectCtr();
  }
}

// Returns to the upgrade screen, so UpgradeOn is set again and the next press of the back key
// leads on to the main screen.
void Title_LevelSelect::GoDronMenuClose() {
  SoundPlay(0);
  show(DronMenuOBJ, false);
  DronUiOn = false;
  UpgradeOn = true;
  if (PS) {
    show(PS->UpgradeMenu, true);
    show(PS->UpgradeBtn, true);
  }
  show(PSelectBtnOBJ, true);
  show(UpMessageOBj, true);
  if (PS) PS->PlayerSelectCtr();
  DroneAddButtons(false);
  show(UpgradeTitleOBJ, true);
  if (!PDron) return;
  PDron->UnlockBtnOulineOff();
  // DronLastSelect is used as an index, so a negative value or one past the end of DronObj hides
  // nothing.
  const int on = PDron->DronLastSelect;
  if (on >= 0 && on < static_cast<int>(PDron->DronObj.size())) show(PDron->DronObj[static_cast<size_t>(on)], false);
}

// Differs from GoDronMenuClose in that UpgradeOn keeps its value, which GoDronMenu2 set to false;
// which screen is current next is left to the caller.
void Title_LevelSelect::GoDronMenuCloseShop() {
  SoundPlay(0);
  show(DronMenuOBJ, false);
  DronUiOn = false;
  if (PS) {
    show(PS->UpgradeMenu, true);
    show(PS->UpgradeBtn, true);
  }
  show(PSelectBtnOBJ, true);
  show(UpMessageOBj, true);
}

// ---------------------------------------------------------------- options

namespace {
// The volumes live in the plain PlayerPrefs, while the graphics and control options go through
// EncryptedPlayerPrefs. The caller says what a key that was never saved counts as.
float plainSetting(const char* key, float absent) {
  return PlayerPrefs::hasKey(key) ? PlayerPrefs::getFloat(key) : absent;
}
}  // namespace

// The pictures are set from the saved values at each opening. BGM and SFX have to be filled here
// because CloseOptionMenu writes both back: a volume never saved reads as 1 and, left alone, is
// saved as 1.
void Title_LevelSelect::GoOptionMenu() {
  if (ScreenMissing(OptionMenu, "option")) return;
  SoundPlay(0);
  MainMenuOn = false;
  OptionOn = true;
  DropIn(OptionMenu);
  GraphicsOption = EncryptedPlayerPrefs::GetInt("Graphics");
  if (LLang) hud::setText(LLang->GrahpicOptionText, GraphicsOption != 0 ? LLang->GrahpicOptionOn : LLang->GrahpicOptionOff);
  show(GraphicLowIMG, GraphicsOption != 0);
  BGM = plainSetting("BgmVol", 1);
  show(SoundSelectIMG, BGM == 1);
  show(SoundOnIMG, BGM == 1);
  show(SoundOffIMG, BGM != 1);
  SFX = plainSetting("SfxVol", 1);
  show(SfxSelectIMG, SFX == 1);
  show(SfxOnIMG, SFX == 1);
  show(SfxOffIMG, SFX != 1);
  show(Trevalkbanner_AOS, true);
}

void Title_LevelSelect::SoundButton() {
  SoundPlay(0);
  // Only exactly 1 counts as on: a saved 1 mutes and stores 0, any other value unmutes and stores
  // 1. The BGM field follows, or CloseOptionMenu would overwrite the new setting with the old one.
  const bool off = plainSetting("BgmVol", 0) == 1;
  if (BgmAS) BgmAS->setMute(off);
  show(SoundSelectIMG, !off);
  show(SoundOnIMG, !off);
  show(SoundOffIMG, off);
  BGM = off ? 0 : 1;
  PlayerPrefs::setFloat("BgmVol", BGM);
  PlayerPrefs::save();
}

void Title_LevelSelect::SFXButton() {
  SoundPlay(0);
  // Same switch as in SoundButton, for the effects' source and the SFX field.
  const bool off = plainSetting("SfxVol", 0) == 1;
  if (AS) AS->setMute(off);
  show(SfxSelectIMG, !off);
  show(SfxOnIMG, !off);
  show(SfxOffIMG, off);
  SFX = off ? 0 : 1;
  PlayerPrefs::setFloat("SfxVol", SFX);
  PlayerPrefs::save();
}

void Title_LevelSelect::SelectLowGraphics() {
  SoundPlay(0);
  GraphicsOption = EncryptedPlayerPrefs::GetInt("Graphics");
  // `low` is the new state, not the saved one: a saved 1 becomes 0, anything else becomes 1. Text
  // and picture already show the new state.
  const bool low = GraphicsOption != 1;
  if (LLang) hud::setText(LLang->GrahpicOptionText, low ? LLang->GrahpicOptionOn : LLang->GrahpicOptionOff);
  show(GraphicLowIMG, low);
  GraphicsOption = low ? 1 : 0;
  EncryptedPlayerPrefs::SetInt("Graphics", GraphicsOption);
  PlayerPrefs::save();
}

void Title_LevelSelect::SelectControl() {
  SoundPlay(0);
  ControlOption = EncryptedPlayerPrefs::GetInt("Controlopt");
  // Flips the saved side, where 1 means left. With 0 saved, toLeft is true, side is -1, the
  // upgrade screen's back button goes to x = -3.1 on a screen that is not tall, and 1 is stored.
  const bool toLeft = ControlOption != 1;
  const float side = toLeft ? -1.0f : 1.0f;
  show(ControlLIMG, toLeft);
  show(ControlRIMG, !toLeft);
  // Tall screens mirror the positions remembered at start-up, other screens use fixed ones. The
  // remembered x is taken as the right-hand position, as side is +1 for right.
  if (TallScreen()) {
    if (UpBackIMG) title_ui::placeAtUnits(*UpBackIMG, {side * UpBackPos.x, UpBackPos.y, 0});
    if (CreditBackIMG) title_ui::placeAtUnits(*CreditBackIMG, {side * CreditBackPos.x, CreditBackPos.y, -0.3f});
  } else {
    if (UpBackIMG) title_ui::placeAtUnits(*UpBackIMG, {side * 3.1f, -4.4f, 0});
    if (CreditBackIMG) title_ui::placeAtUnits(*CreditBackIMG, {side * 3, -4.6f, -0.3f});
  }
  if (InfiWarpBackIMG) {
    // Only x is mirrored; y and z stay as they are now.
    glm::vec3 p = title_ui::unitsOf(*InfiWarpBackIMG);
    title_ui::placeAtUnits(*InfiWarpBackIMG, {side * InfiWarpBackPos.x, p.y, p.z});
  }
  ControlOption = toLeft ? 1 : 0;
  EncryptedPlayerPrefs::SetInt("Controlopt", ControlOption);
  PlayerPrefs::save();
}

void Title_LevelSelect::CloseOptionMenu() {
  SoundPlay(0);
  // Stores the fields that GoOptionMenu and the two sound buttons keep up to date.
  PlayerPrefs::setFloat("BgmVol", BGM);
  PlayerPrefs::setFloat("SfxVol", SFX);
  PlayerPrefs::save();
  hud::setText(SaveResultText, "");
  OptionOn = false;
  MainMenuOn = true;
  Close(OptionMenu);
  BannerRequest();
  // Reads the saved day count directly, so the icon is right even when there is no daily reward
  // menu.
  show(DailyIconOBJ, EncryptedPlayerPrefs::GetInt("dailyrewardNum") < 30);
  if (!Tdaily) Log::error("Tdaily is null");
}

// The option screen is not closed, only its flag is cleared, which is why GoOptionFromCredit has
// nothing to reopen. MainMenuOn must be false here, as the back key's credits step requires it.
void Title_LevelSelect::Gocredit() {
  if (ScreenMissing(CreditCanv, "credits")) return;
  SoundPlay(0);
  OptionOn = false;
  CreditON = true;
  show(CreditCanv, true);
}

void Title_LevelSelect::GoOptionFromCredit() {
  show(CreditCanv, false);
  CreditON = false;
  OptionOn = true;
  BannerRequest();
}

// ---------------------------------------------------------------- goals, shop, ability list, buff menu

void Title_LevelSelect::GoAchieveMenu() {
  if (ScreenMissing(AchieveMenu, "goals")) return;
  SoundPlay(0);
  AchieveON = true;
  MainMenuOn = false;
  DropIn(AchieveMenu);
  if (TA) TA->AchieveBtnCtr();
}

void Title_LevelSelect::CloseAchieveMenu() {
  SoundPlay(0);
  AchieveON = false;
  MainMenuOn = true;
  Close(AchieveMenu);
  BannerRequest();
}

void Title_LevelSelect::GoOShopMenu() {
  if (ScreenMissing(ShopMenu, "shop")) return;
  // Clears the small panel that may have stood in for the shop, and also plays the click, so no
  // sound is played here. MainMenuOn and UpgradeOn keep their values: the shop lies over the
  // screen that opened it, and closing it returns there.
  CloseShopMenu_Mini();
  ShopOn = true;
  DropIn(ShopMenu);
  // A purchase already owned cannot be bought again: its button is disabled and its price
  // replaced. Both items use the same sold-out text.
  if (EncryptedPlayerPrefs::GetInt("playerlife") > 0) {
    interactable(AddLifeBtn, false);
    if (LLang) hud::setText(LLang->ShopPriceText6, LLang->LifeSoldOutStr);
  }
  if (EncryptedPlayerPrefs::GetInt("NoAD") > 0) {
    interactable(NoADBtn, false);
    if (LLang) hud::setText(LLang->ShopPriceText7, LLang->LifeSoldOutStr);
  }
}

// Short of coins: the shop. Until the title has its shop the small panel stands in for it.
void Title_LevelSelect::GoShopMenu_Mini() {
  if (ShopMenu) return GoOShopMenu();
  // ShopMenu is known to be empty at this point; the call is made only for its message.
  ScreenMissing(ShopMenu, "shop");
  if (!ShopMenu_Mini) return;
  show(ShopMenu_Mini, true);
  ShopMiniOn = true;
}

void Title_LevelSelect::CloseShopMenu() {
  SoundPlay(0);
  ShopOn = false;
  Close(ShopMenu);
  BannerRequest();
}

// Also called by GoOShopMenu when the panel was never open; Close accepts an empty reference and
// clearing the flag again does no harm.
void Title_LevelSelect::CloseShopMenu_Mini() {
  SoundPlay(0);
  Close(ShopMenu_Mini);
  ShopMiniOn = false;
}

void Title_LevelSelect::GoAbilityMenu() {
  if (ScreenMissing(AbilityMenuObj, "ability list")) return;
  AbilityMenuOn = true;
  Object& o = *AbilityMenuObj;
  o.setActive(true);
  title_ui::placeAtUnits(o, {0, 1, title_ui::unitsOf(o).z});
  // The same drop as DropIn but without "ignoretimescale".
  Tween::moveBy(o, {{"y", -title_ui::unitScale(o)}, {"time", 0.8f}, {"easetype", "easeOutElastic"}});

  // A list in the scene may be shorter than the 14 rows and 12 names; an index past its end yields
  // an empty reference instead of reading outside the vector.
  auto row = [&](size_t i) { return i < AbilityListTxt.size() ? AbilityListTxt[i] : Ref<Text>(); };
  auto name = [&](size_t i, const std::string& s) {
    if (i < AbilityListNameTxt.size()) hud::setText(AbilityListNameTxt[i], s);
  };
  // The power is a fraction: 0.25 becomes 25 and is shown as a percentage in green, while 0 stays
  // white.
  auto bonus = [&](size_t i, const std::string& label, float power) {
    Ref<Text> t = row(i);
    if (!t) return;
    const float value = power * 100;
    t->setText(label + " : +" + formatFloat(value) + "%");
    t->setColor(value > 0 ? Color{0, 1, 0, 1} : Color::white());
  };
  // Without the language texts the list still opens, with whatever its rows held before.
  if (!LLang) return;
  const Localizing_Language& L = *LLang;
  bonus(0, L.MissName, PS ? PS->AddMissilePower : 0);
  bonus(1, L.GunName, PS ? PS->AddBulletPower : 0);
  const std::string* names[12] = {&L.PlayerNameP15, &L.PlayerNameP16, &L.PlayerNameP17, &L.PlayerNameP18,
                                  &L.PlayerNameP19, &L.PlayerNameP20, &L.PlayerNameP21, &L.PlayerNameP22,
                                  &L.PlayerNameP23, &L.PlayerNameP24, &L.PlayerNameP25, &L.PlayerNameP26};
  // This table and `names` run in parallel, one entry per plane from 15 to 26, so an entry added
  // or moved in one needs the same change in the other.
  const std::string lines[12] = {L.AbilityListMis,        L.AbilityListMis,        L.AbilityListMis,
                                 L.AbilityListAtk,        L.AbilityListAtk,        L.AbilityListAtk,
                                 ": " + L.P21AbilityList, ": " + L.P22AbilityList, L.AbilityListAtk2,
                                 ": " + L.P24AbilityList, ": " + L.P25AbilityList, ": " + L.P26AbilityList};
  for (size_t i = 0; i < 12; ++i) {
    name(i, *names[i]);
    // Rows 0 and 1 hold the missile and gun bonuses, so plane 15 (i = 0) goes to row 2 and plane
    // 26 (i = 11) to row 13. The name list has no such offset.
    hud::setText(row(i + 2), lines[i]);
  }
}

void Title_LevelSelect::CloseAbilityMenu() {
  AbilityMenuOn = false;
  Close(AbilityMenuObj);
}

void Title_LevelSelect::GoBuffMenu() {
  if (ScreenMissing(BuffMenuOBJ, "buff")) return;
  SoundPlay(0);
  // MainMenuOn stays true under this menu; the back key tests BuffMenuOn in its main-screen step
  // so that it closes the menu instead of asking about the exit.
  BuffMenuOn = true;
  // Plane 22's owners take their buff free, as its daily reward pays coins instead.
  if (PS && PS->Player22LockOpen > 0) show(FreeBuffButton, true);
  DropIn(BuffMenuOBJ);
}

void Title_LevelSelect::CloseBuffMenu() {
  SoundPlay(0);
  BuffMenuOn = false;
  Close(BuffMenuOBJ);
  BannerRequest();
}


// ---------------------------------------------------------------- exit pop-up

void Title_LevelSelect::GameExitPopUpON() {
  if (!MainMenuOn || ExitPopUpBool) return;
  show(ExitPopUp, true);
  // The flag follows half a second after the pop-up. Until then GameExitPopUpOFF does nothing, so
  // a quick double press of the back key does not close the question at once.
  callLater(&Title_LevelSelect::ExitLockDelay, 0.5f);
}

void Title_LevelSelect::ExitLockDelay() { ExitPopUpBool = true; }

void Title_LevelSelect::GameExitPopUpOFF() {
  if (!MainMenuOn || !ExitPopUpBool) return;
  show(ExitPopUp, false);
  ExitPopUpBool = false;
}

void Title_LevelSelect::GameExit() { platform().requestQuit(); }

// ---------------------------------------------------------------- cloud pop-ups

void Title_LevelSelect::CloudSavePopUpON() {
  if (ScreenMissing(CloudSavePopUp, "cloud save")) return;
  show(CloudSavePopUp, true);
  // The option flag gives way to CloudPopUpON because the back key tests OptionOn first; with both
  // set it would close the options beneath the pop-up. The load pop-up follows the same rule and
  // shares the flag.
  OptionOn = false;
  CloudPopUpON = true;
}

void Title_LevelSelect::CloudSavePopUpOFF() {
  show(CloudSavePopUp, false);
  OptionOn = true;
  CloudPopUpON = false;
}

void Title_LevelSelect::CloudLoadPopUpON() {
  if (ScreenMissing(CloudLoadPopUp, "cloud load")) return;
  show(CloudLoadPopUp, true);
  OptionOn = false;
  CloudPopUpON = true;
}

void Title_LevelSelect::CloudLoadPopUpOFF() {
  show(CloudLoadPopUp, false);
  OptionOn = true;
  CloudPopUpON = false;
}

void Title_LevelSelect::CloudSave() {
  // Must come before the test of CloudLoading below, which tells whether the save is under way.
  CloudManager::SaveToCloud();
  show(CloudSavePopUp, false);
  CloudPopUpON = false;
  // A save that did not start (no network) leaves the option screen current, so the back
  // key still has a screen to close.
  if (!CloudLoading) OptionOn = true;
}

// The confirmation is the player's word that the cloud's progress may replace this
// device's: only then does the load start.
void Title_LevelSelect::CloudLoad() {
  CloudManager::LoadFromCloud();
  show(CloudLoadPopUp, false);
  CloudPopUpON = false;
  if (!CloudLoading) OptionOn = true;
}

// Only the time-out is restarted: the hub's other pending calls (the back-key release, the
// screens on their way in) are left to run.
void Title_LevelSelect::CloudCancelWait() {
  // Without the cancel, an earlier time-out would still fire. Called at 0 and again at 20 seconds,
  // the wait now ends at 50 seconds, not at 30.
  cancelCall(&Title_LevelSelect::CloudCancel);
  callLater(&Title_LevelSelect::CloudCancel, 30);
}

// The time-out is reported as a failure through the same pop-up that ends a cloud transfer. The
// lock is released and CloudCompletePopUpON set, so the back key can leave through GoTitle.
void Title_LevelSelect::CloudCancel() {
  hud::setText(SaveResultText, "");
  if (LLang) hud::setText(LLang->CloudLoadCompleteText, LLang->CloudFailSTR);
  show(CloudCompleteBtn, true);
  CloudLoading = false;
  BackKeyLock = false;
  OptionOn = false;
  CloudCompletePopUpON = true;
}

void Title_LevelSelect::GoTitle() {
  show(CloudLoadingIcon, false);
  show(CloudCompleteBtn, false);
  // The scene is not reloaded: the hub, the upgrade, the planes and the goals run their start-up
  // again, so that what they hold comes from the save as it is after the transfer.
  Starting1();
  Starting2();
  if (TU) TU->TUstarting();
  if (PS) PS->PSstarting();
  if (TA) TA->AchieveStarting();
  // A cloud load rewrites the daily reward's days too: the menu counts on from them.
  if (Tdaily) Tdaily->ReadSavedDays();
  OptionOn = true;
  CloudCompletePopUpON = false;
  hud::setText(SaveResultText, "");
  if (TU) show(TU->UpgradeIcon, false);
}

void Title_LevelSelect::FreeBoxClose() {
  // When the gift box takes the call, clearing FreeCoinBoxOn is left to it.
  if (CallIfBuilt(FreeCoinsAD.get(), "VideoAdsManager_FreeCoins", "ShowRewardAD")) return;
  FreeCoinBoxOn = false;  // no box in this scene: nothing holds the back key
}

// ---------------------------------------------------------------- small ones

void Title_LevelSelect::TutoIconOff() {
  if (!TU) return;
  show(TU->StoreIconOBJ, false);
  show(TU->OptionIconOBJ, false);
}

// Inside this class the method's name hides the class of the same name, which is why the SMove
// member spells its type as zv::SceneMoveTitle.
void Title_LevelSelect::SceneMoveTitle() { SceneManager::load("Title"); }

void Title_LevelSelect::GoUpgradBtnUnhide() {
  if (AllPlayerOBJ) tw::play(AllPlayerOBJ->transform());
  show(GoUpgradBtn, true);
}

// ---------------------------------------------------------------- the back key

void Title_LevelSelect::onUpdate() {
  if (Input::getKeyDown(Key::Escape)) BackKey();
}

void Title_LevelSelect::BackKey() {
  // A press during the lock is dropped, not kept for later.
  if (BackKeyLock) return;
  // The small shop stands over the screen that ran short; it goes first.
  if (ShopMiniOn) return CloseShopMenu_Mini();
  // The shop, its pop-up, the ability list and the daily menu can lie over a screen whose own flag
  // stays set. They are excluded here and, except for the pop-up, in the next test, so that the
  // press reaches their own step further down. A new overlay of this kind needs its flag in both
  // tests.
  if (UpgradeOn && !ShopOn && !ShopPopUpOn && !AbilityMenuOn && !DailyRewardMenuOn) return GoMainMenu();
  if (MainMenuOn && !BuffMenuOn && !ShopOn && !AbilityMenuOn && !DailyRewardMenuOn)
    return ExitPopUpBool ? GameExitPopUpOFF() : GameExitPopUpON();
  if (AchieveON) return CloseAchieveMenu();
  if (OptionOn) return CloseOptionMenu();
  // While the pop-up is up the shop stays open and the press goes on to the ShopPopUpOn step; the
  // next press closes the shop.
  if (ShopOn && !ShopPopUpOn) return CloseShopMenu();
  // One flag serves both cloud pop-ups, so both are closed; each call leaves the same flags
  // behind, with the options current again.
  if (CloudPopUpON) {
    CloudLoadPopUpOFF();
    CloudSavePopUpOFF();
    return;
  }
  if (CreditON && !MainMenuOn) return GoOptionFromCredit();
  if (CloudCompletePopUpON) return GoTitle();
  if (FreeCoinBoxOn) return FreeBoxClose();
  // The press is used up even when the scene has no door, so no later step reacts to it.
  if (HangarOn) {
    if (Hangar) Hangar->ClosePlanes();
    return;
  }
  if (DronUiOn) return GoDronMenuClose();
  if (ShopPopUpOn) {
    if (TU) TU->CloseHeartPopUp();
    return;
  }
  if (BuffMenuOn) return CloseBuffMenu();
  if (InfinityWarpON) {
    CloseInfiWarp();
    return;
  }
  if (AbilityMenuOn) return CloseAbilityMenu();
  if (!Tdaily) return;
  // The reward pop-up goes before the menu: with both up, the first press closes the pop-up and
  // the menu waits for the next.
  if (DailyRewardMenuOn && !DailyRewardPopupOn)
    Tdaily->CloseDailyMenu();
  else if (DailyRewardPopupOn)
    Tdaily->CloseRewardPopup();
}

}  // namespace zv
