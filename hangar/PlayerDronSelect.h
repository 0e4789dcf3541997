#pragma once
// The drone hangar of the title, on its main camera: which drones are open, the uses left
// of drones 10 to 12, the two slots the next play flies (right: any open drone; left:
// drones 10 to 12 only) and the panel that shows one drone at a time. The drones and their
// marks are the table in DronCatalogue.h; PlayerDronSelectPanel.cpp draws the panel.
//
// Every saved drone index ("DronNum", "DronNumL", "dronLastSelect") is checked before it
// picks a picture or a figure: a number no hangar could have written means no drone there.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Graphics.h"

namespace zv {

class Button;
class Localizing_Language;
class Title_LevelSelect;

class PlayerDronSelect : public Behaviour {
  ZV_METHODS(PlayerDronSelect, DronSelectStart1, DronSelectStart2, DronSelect, DronAlarmCheck, UnlockBtnOulineOn,
             UnlockBtnOulineOff, UnlockBtnOuline, DronON_Right, DronOFF_Right, DronON_Left, DronOFF_Left, DronON,
             DronOFF, DronUnLock, DronUnLock_AD, DronUnLock_Coin, DronUnLock_InApp, OnBtnVideoAds, ShowRewardAD,
             UpdateButton, LeftArrow, RightArrow)

  Ref<Title_LevelSelect> TL;
  Ref<Component> TA;  // the goals screen on this object, once it is built
  Ref<Localizing_Language> LLang;
  std::vector<Ref<Object>> DronObj;               // 12 large pictures; their count is the arrows' range
  std::vector<Ref<Object>> DronObj_PlayerFollow;  // 12 small figures beside the hangar's plane
  int DronIndex = 0;          // the drone on view once the panel is drawn; before, the right slot's
  int FollowDronIndex = 0, FollowDronIndex_L = 0;
  int DronIndex_L = 0;
  int DronLastSelect = 0;     // the drone on view, 0 to 11
  int TempDron_R = 0, TempDron_L = 0;
  int DronOnOff = 0, DronOnOff_L = 0;
  int Dron1LockOpen = 0, Dron2LockOpen = 0, Dron3LockOpen = 0, Dron4LockOpen = 0, Dron5LockOpen = 0,
      Dron6LockOpen = 0, Dron7LockOpen = 0, Dron8LockOpen = 0, Dron9LockOpen = 0, Dron10LockOpen = 0,
      Dron11LockOpen = 0, Dron12LockOpen = 0;
  int DronAlarmNum = 0;
  Ref<Object> DronAlarmObj;
  Ref<Object> DronGetEffect;  // a template
  Ref<Button> DronAddBtnR, DronAddBtnL;
  Ref<Object> DronAddBtnROBJ, DronAddBtnROBJ_L;
  Ref<Object> DronAddPosObjR, DronAddPosObjL;
  Ref<Object> LockImageOBJ;
  Ref<Text> DronGetText, DronSkillText;
  Ref<Object> ReadyBtnOBJ, DronOffBtnOBJ, UnLockBtnOBJ;
  Ref<Button> UnLockBTN;
  Ref<Text> UnLockBtnTXT, ReadyBtnTXT, DronOffBtnTXT;
  Ref<Object> LBtnOBJ, RBtnOBJ;
  Ref<Object> AdButtonOBJ, DronCoinBtnOBJ, DronADBtnOBJ;
  Ref<Text> DronPriceTxt, DronLifeTxt;
  Ref<Text> Dron10NumTxt, Dron11NumTxt, Dron12NumTxt;
  bool m_bReadyToPush = true;
  bool m_bResultOut = false;
  int m_nResult = 0;

  // The lock value of drone n (1 to 12): 0 or 1 for drones 1 to 9, the uses for 10 to 12.
  int LockOpen(int dron) const;
  void SetLockOpen(int dron, int value);
  // Whether drone index 0 to 8 has reached its mark, as the panel tests it.
  bool RequirementMet(int index) const;

  void onStart() override;
  void DronSelectStart1();
  void DronSelectStart2();
  void DronAlarmCheck();
  // The panel for DronLastSelect.
  void DronSelect();
  void LeftArrow();
  void RightArrow();
  void UnlockBtnOulineOn();
  void UnlockBtnOulineOff();
  Routine UnlockBtnOuline();
  void DronON_Right();
  void DronOFF_Right();
  void DronON_Left();
  void DronOFF_Left();
  void DronON();
  void DronOFF();
  void DronUnLock();
  void DronUnLock_AD();
  void DronUnLock_Coin();
  void DronUnLock_InApp();
  void OnBtnVideoAds();
  Routine ShowRewardAD();
  void UpdateButton();

 private:
  static const std::array<int PlayerDronSelect::*, 12> kLockOpen;

  // Whether drone index 0 to 8 has reached its mark: the alarm's test (the saved best
  // score) or the panel's (the hub's best score, and the star keys must be there).
  bool Qualifies(int index, int bestScore, bool panel) const;
  // The pictures' count, the arrows' range.
  int DronCount() const;
  void GetEffect();
  // Drones 10 to 12 get this many uses (5 for coins or an ad, 100 for a purchase).
  void GrantUses(int uses);
  void FillSlot(bool left, int d);
  // A slot emptied by the Unequip button, hiding that drone's figure.
  void EmptySlot(bool left, int figure);
  Text* UsesText(int index) const;
  void WriteUsesText(int index);
  void ShowFigure(int index, bool on);
  void PlaceFigure(int index, const Ref<Object>& slot);
  void ShowPicture(int index, bool on);
  void Usable(const Ref<Button>& b, bool on);
  // The requirement text of drone index 0 to 8 with the player's progress.
  std::string RequirementText(int index) const;
};

}  // namespace zv
