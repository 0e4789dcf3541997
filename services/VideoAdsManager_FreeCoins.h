#pragma once
// The title's free-coin gift box: the box opens on a count-up of coins, then closing the
// popup shows a video whose result grants nothing. The first-run tutorial uses it for its
// one gift of 10,000 coins, without a video, which moves the tutorial on to the upgrade help.
//
// The coins are paid when the box is opened, through the one coin balance, in one save with
// the goal counter and (in the tutorial) the step the gift reaches; the count-up only shows
// them arriving. The box pays once per title visit.
#include "engine/Object.h"

namespace zv {

class Button;
class Text;
class Localizing_Language;
class Title_LevelSelect;
class Title_Upgrade;

class VideoAdsManager_FreeCoins : public Behaviour {
  ZV_METHODS(VideoAdsManager_FreeCoins, OpenFreeCoinsUI, GetFreeCoins, CoinBtnClose, ShowRewardAD, CoinsGetCount,
             ShowRewardAD_1, UpdateButton)

  static constexpr int kTag = 11;
  static constexpr int kTutorialGift = 10000, kTutorialStep = 1000, kStep = 100;
  // The gift at stage progress `stage`: 1,000 to 3,500.
  static constexpr int Amount(int stage) { return (stage < 6 ? (stage < 1 ? 1 : stage) : 6) * 500 + 500; }

  Ref<Title_LevelSelect> TL;
  Ref<Title_Upgrade> TU;
  Ref<Localizing_Language> LLang;
  int Coins = 0;
  int StageID = 1;
  Ref<Button> FreeCoinsBtn;
  Ref<Object> IconON;
  Ref<Text> FreeCoinsTimer;
  Ref<Object> GetCoinMassage, PresentAClose_Obj, PresentAOpen_Obj, FingerEffect_Obj, CoinEffect_Obj, FreeBoxONBtn;
  Ref<Text> GetCoinText;
  Ref<Object> GetCoinBtn;
  Ref<Text> GetCoinBtnText;
  bool m_bReadyToPush = true;
  bool m_bResultOut = false;
  int m_nResult = 0;

  void onStart() override;
  void OpenFreeCoinsUI();
  void GetFreeCoins();
  Routine CoinsGetCount();
  void CoinBtnClose();
  void ShowRewardAD();
  Routine ShowRewardAD_1();
  void UpdateButton();
  // The box was opened and its coins paid in this title visit.
  bool Taken() const { return taken_; }

 private:
  bool Tutorial() const;
  bool taken_ = false;
};

}  // namespace zv
