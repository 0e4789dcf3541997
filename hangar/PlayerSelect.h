#pragma once
// The plane hangar of the title, on its main camera: the plane on view (which is the plane
// of the next play), which planes are owned and what owning them adds, the coin purchase
// and the store's purchase results, and the panel that shows all of it. The prices and
// rules are the table in PlaneCatalogue.h; PlayerSelectPanel.cpp draws the panel.
#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerDronSelect.h"

namespace zv {

class Button;
class Localizing_Language;
class Title_LevelSelect;

class PlayerSelect : public Behaviour {
  ZV_METHODS(PlayerSelect, PSstarting, PlayerSelectCtr, PlayerGrade, LeftArrow, RightArrow, PlayerFollowUpdate,
             StoreIconAni, StoreIconAniStop, PlayerGetEffOff, PlayerSell, PlayerGetEffCtrl, BuyBtnOff, BuyPlayer02,
             BuyPlayer03, BuyPlayer04, BuyPlayer05, BuyPlayer06, BuyPlayer07, BuyPlayer08, BuyPlayer09,
             BuyPlayer10, BuyPlayer11, BuyPlayer12, BuyPlayer13, BuyPlayer14, BuyPlayer15, BuyPlayer16,
             BuyPlayer17, BuyPlayer18, BuyPlayer19, BuyPlayer20, BuyPlayer21, BuyPlayer22, BuyPlayer23,
             BuyPlayer24, BuyPlayer25, BuyPlayer26)

  // The test-flight offer on the main camera: it reads the panel's last refresh of a
  // locked plane (FirstADS below).
  Ref<Component> UT;
  Ref<Title_LevelSelect> TL;
  Ref<Localizing_Language> LLang;
  Ref<Object> LeftButton, RightButton;
  Ref<Object> LockButton, LockButton01;
  std::vector<Ref<Object>> playerObj;  // one display model per plane, by index; tagged "Player"
  int playerIndex = 0;                 // the plane on view and chosen, 0 to 25
  int Player2LockOpen = 0, Player3LockOpen = 0, Player4LockOpen = 0, Player5LockOpen = 0, Player6LockOpen = 0,
      Player7LockOpen = 0, Player8LockOpen = 0, Player9LockOpen = 0, Player10LockOpen = 0, Player11LockOpen = 0,
      Player12LockOpen = 0, Player13LockOpen = 0, Player14LockOpen = 0, Player15LockOpen = 0,
      Player16LockOpen = 0, Player17LockOpen = 0, Player18LockOpen = 0, Player19LockOpen = 0,
      Player20LockOpen = 0, Player21LockOpen = 0, Player22LockOpen = 0, Player23LockOpen = 0,
      Player24LockOpen = 0, Player25LockOpen = 0, Player26LockOpen = 0;
  Ref<Object> UpgradeMenu, UpgradeBtn, PlayerBuyBtn, PlayerBuyCoin, PlayerBuyIAP;
  Ref<Text> BuyInAppText_main, BuyCoinText_main, BuyInAppText, BuyCoinText;
  Ref<Button> BuyCoinBtn;
  Ref<Text> TestFlightNumText, TestFlightNumTextUP;
  Ref<Object> PlayerGetEff;  // a template: the ownership effect
  Ref<Object> UpgradeIcon;   // follows the model on view (FollowPlayer)
  Ref<Object> UpgradeMessage, PlayerLockMessage;
  Ref<Text> PlayerLockMessageText, PlayerNameUnLockText;
  std::string PlaneTypeCPriceStr, PlaneTypeBPriceStr, PlaneTypeAPriceStr, PlaneTypeSPriceStr;
  std::string FreePlayStrMain, FreePlayStr;
  Ref<Object> StoreIconOBJ;
  Ref<Text> PGradeTxt, PGradeLockTxt;
  Ref<Object> PGradeTextOBJ, PGradeBuffOBJ, PGradeSaleOBJ;
  Ref<Text> PGradeSaleTxt, PGradeBuffTxt;
  Ref<Object> SaleIcon;
  int SaleNum = 1;       // the price divisor of the plane of the last refresh: 1 or 2 (half price)
  int PlayrBuyNum = 0;   // owned planes among 2 to 26
  float AddMissilePower = 0;  // the owned planes' missile bonuses (0.03 is +3 %)
  float AddBulletPower = 0;   // the owned planes' main-shot bonuses
  std::string PlayerNameP1, PlayerNameP2, PlayerNameP3, PlayerNameP4, PlayerNameP5, PlayerNameP6, PlayerNameP7,
      PlayerNameP8, PlayerNameP9, PlayerNameP10, PlayerNameP11, PlayerNameP12, PlayerNameP13, PlayerNameP14,
      PlayerNameP15, PlayerNameP16, PlayerNameP17, PlayerNameP18, PlayerNameP19, PlayerNameP20, PlayerNameP21,
      PlayerNameP22, PlayerNameP23, PlayerNameP24, PlayerNameP25, PlayerNameP26;
  Ref<Object> AllPlayerObj;  // moved by the tall-screen layout
  // The plane on view may have the test-flight video: a locked plane with no test flight
  // left. The offer takes it over at each of its results.
  bool FirstADS = false;

  // The owned flag of plane 2 to 26; plane 1 is always owned, any other number is not.
  int LockOpen(int plane) const;
  // The name slot of plane n (1 to 26) as copied from the menu texts.
  const std::string& PlayerName(int plane) const;

  void onCreate() override;
  // The ownership recount, then the plane chosen last is put on view.
  void PSstarting();
  // The panel for the plane on view; sets SaleNum.
  void PlayerSelectCtr();
  void PlayerGrade();
  void LeftArrow();
  void RightArrow();
  void PlayerFollowUpdate();
  void StoreIconAni();
  void StoreIconAniStop();
  void PlayerGetEffOff();
  // Buys the plane on view for coins; too few coins opens the coin shop.
  void PlayerSell();
  void PlayerGetEffCtrl();
  void BuyBtnOff();
  // The store's result of a completed purchase of plane n. A plane already owned gains
  // nothing more.
  void BuyPlayer(int plane);
  void BuyPlayer02() { BuyPlayer(2); }
  void BuyPlayer03() { BuyPlayer(3); }
  void BuyPlayer04() { BuyPlayer(4); }
  void BuyPlayer05() { BuyPlayer(5); }
  void BuyPlayer06() { BuyPlayer(6); }
  void BuyPlayer07() { BuyPlayer(7); }
  void BuyPlayer08() { BuyPlayer(8); }
  void BuyPlayer09() { BuyPlayer(9); }
  void BuyPlayer10() { BuyPlayer(10); }
  void BuyPlayer11() { BuyPlayer(11); }
  void BuyPlayer12() { BuyPlayer(12); }
  void BuyPlayer13() { BuyPlayer(13); }
  void BuyPlayer14() { BuyPlayer(14); }
  void BuyPlayer15() { BuyPlayer(15); }
  void BuyPlayer16() { BuyPlayer(16); }
  void BuyPlayer17() { BuyPlayer(17); }
  void BuyPlayer18() { BuyPlayer(18); }
  void BuyPlayer19() { BuyPlayer(19); }
  void BuyPlayer20() { BuyPlayer(20); }
  void BuyPlayer21() { BuyPlayer(21); }
  void BuyPlayer22() { BuyPlayer(22); }
  void BuyPlayer23() { BuyPlayer(23); }
  void BuyPlayer24() { BuyPlayer(24); }
  void BuyPlayer25() { BuyPlayer(25); }
  void BuyPlayer26() { BuyPlayer(26); }

  // The sub-stages cleared perfectly, from the one live ad facade.
  static int PerfectClears();
  // Whether plane n's half-price rule holds now.
  bool SaleHolds(int plane) const;
  // The half-price condition text of plane 4 to 26 (PGradeSaleTxt).
  std::string SaleText(int plane) const;

 private:
  static constexpr std::array<int PlayerSelect::*, 25> kLockOpen = {
      &PlayerSelect::Player2LockOpen,  &PlayerSelect::Player3LockOpen,  &PlayerSelect::Player4LockOpen,
      &PlayerSelect::Player5LockOpen,  &PlayerSelect::Player6LockOpen,  &PlayerSelect::Player7LockOpen,
      &PlayerSelect::Player8LockOpen,  &PlayerSelect::Player9LockOpen,  &PlayerSelect::Player10LockOpen,
      &PlayerSelect::Player11LockOpen, &PlayerSelect::Player12LockOpen, &PlayerSelect::Player13LockOpen,
      &PlayerSelect::Player14LockOpen, &PlayerSelect::Player15LockOpen, &PlayerSelect::Player16LockOpen,
      &PlayerSelect::Player17LockOpen, &PlayerSelect::Player18LockOpen, &PlayerSelect::Player19LockOpen,
      &PlayerSelect::Player20LockOpen, &PlayerSelect::Player21LockOpen, &PlayerSelect::Player22LockOpen,
      &PlayerSelect::Player23LockOpen, &PlayerSelect::Player24LockOpen, &PlayerSelect::Player25LockOpen,
      &PlayerSelect::Player26LockOpen};

  void SetLockOpen(int plane, int value);
  // Adds plane n's bonus to its sum and colours its ability line.
  void AddBonus(int plane, Color lineColor);
  // The hub's buttons for a plane that may now fly: start shown, buy hidden.
  void StartButtonOn();
  void DronSlotsUsable();
  // The upgrade screen's refresh, by name until that screen is built.
  void UpgradeRefresh();
  void ShowModel(int index, bool on);
  // A tall screen brings the mode icon left of its usual place; the panel moves down with it.
  void TallScreenLayout();
  // The index of the last model: the right arrow's end.
  int LastIndex() const;
};

}  // namespace zv
