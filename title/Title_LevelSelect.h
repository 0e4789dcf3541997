#pragma once
// The title hub, on the title's main camera: the current selection of stage, sub-stage,
// difficulty and mode, and the menus the start of a play opens and closes. What stands
// here is what the start of a play reads and writes; the menus' own behaviour (the
// stage and mode selection, options, tutorials) comes with the title's own work.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class ScrollRect;
class Button;
class Text;
class Title_Upgrade;
class PlayerSelect;
class PlayerDronSelect;

class Title_LevelSelect : public Behaviour {
  ZV_METHODS(Title_LevelSelect, GoBuffMenu, GoInfinityWarp, GoShopMenu_Mini, StageEnemiesHP, tutostart)

  int StageCurrentNum = 1;  // stage 1 to 13
  int DifficultNum = 0;     // 0 easy, 1 normal, 2 hard
  int StageSubNumber = 1;   // sub-stage 1 to 5
  bool InfinityON = false;
  int HardModeNum = 0;
  int StartWavesNum = 0, StartHardWavesNum = 0;
  Ref<ScrollRect> infiScrollRect;
  float HpPoint = 0;
  bool GoShopOn = false;
  int TutorialCheck2 = 0;  // the saved "tutorialCheck2" as read when the title starts
  float SFX = 1;
  Ref<Title_Upgrade> TU;
  Ref<Object> BuffMenuOBJ, InfiWarpMenuOBJ, DailyIconOBJ, InfiStartBtnOBJ, InfiAdsStartBtnOBJ, GameTipTXT;
  Ref<Object> InfiStartBtnEff;  // a template
  Ref<Object> ShopMenu_Mini;
  Ref<Button> BuffBuyCoin;
  Ref<Text> TipMessageTXT;
  int UnlockWaveNum = 0, UnlockWaveNumHard = 0;
  bool UnlockWarp = false;
  Ref<AudioSource> AS;
  std::vector<AudioClip> Sound;  // 0 a click, 2 the game start, 4 the preview's shot

  // ---- what the hangars reach on the hub
  Ref<PlayerSelect> PS;
  Ref<PlayerDronSelect> PDron;
  Ref<Button> startbutton;  // the start button's button: whether it can be pressed
  Ref<Object> StartBtn;     // the start button's object: whether it shows
  Ref<Object> PBuyBtnMain;  // the main screen's buy-plane group
  Ref<Object> ModeBIcon;
  float ChangedUiPosX = 0;  // the tall-screen layout's shift: 3.26 less the mode icon's x
  std::vector<Ref<Text>> AbilityListTxt;  // 14 rows: the two sums, then planes 15 to 26
  int BestScore = 0;                      // the endless mode's best score

  // Starts from the saved selection: stage, sub-stage, difficulty, mode and start waves.
  void onCreate() override;
  // The enemies' life base of the current stage, sub-stage and difficulty.
  void StageEnemiesHP();
  void SoundPlay(int n);
  void GoBuffMenu();
  void GoInfinityWarp();
  void GoShopMenu_Mini();
  // Holds or gives back the title's sound around an ad; nothing when the music is off.
  void SetAdMobSoundMode(bool on);
  // The first-run tutorial's start: a play through the start button.
  void tutostart();
};

// The title's coin balance.
class Title_Upgrade : public Behaviour {
  ZV_CLASS(Title_Upgrade)
  int Coins = 0;
  Ref<Text> CurrentCoins;

  void onCreate() override;
};

}  // namespace zv
