#pragma once
// The title hub, on the title's main camera: the selection of the next play (stage,
// sub-stage, difficulty, mode), the stars and openings behind it, and the state of every
// title screen with the back key that walks back through them.
//
// The work is split by side: Title_LevelSelect.cpp the start-up and the sound services,
// Title_Stars.cpp the star display and the progress view, Title_Selection.cpp the
// selection screen, Title_Screens.cpp the screens, the back key and the options,
// Title_Mail.cpp the support mail.
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/render/Color.h"

namespace zv {

class ScrollRect;
class Button;
class Image;
class Slider;
class Text;
class Title_Upgrade;
class Title_Achieve;
class Title_DailyReward;
class PlayerSelect;
class PlayerDronSelect;
class Localizing_Language;
class AdManager;
class SceneMoveTitle;
class HangarDoor;

class Title_LevelSelect : public Behaviour {
  ZV_METHODS(Title_LevelSelect, DiffOpenEffect, AllClear, GoBuffMenu, CloseBuffMenu, GoInfinityWarp, GoShopMenu_Mini, StageEnemiesHP, tutostart,
             StageRotationR, StageRotationL, StageSelection1, StageSelection2, StageSelection3, StageSelection4,
             StageSelection5, DifficultSelectionR, DifficultSelectionL, DifficultSelection1, LastStageMessage,
             NeedStarMessage, RandomMessage, PlayerLockButton, StageNameRestart, GoUpgradeMenu, UpgradeUION,
             GoMainMenu, GoUpgradCtr, GoDronMenu, GoDronMenu2, GoDronMenu_Main, GoDronMenu_Main_Left,
             GoDronMenuClose, GoDronMenuCloseShop, GoOptionMenu, CloseOptionMenu, SoundButton, SFXButton,
             SelectLowGraphics, SelectControl, Gocredit, GoOptionFromCredit, GoAchieveMenu, CloseAchieveMenu,
             GoOShopMenu, CloseShopMenu, CloseShopMenu_Mini, GoAbilityMenu, CloseAbilityMenu, GameExitPopUpON,
             GameExitPopUpOFF, ExitLockDelay, GameExit, CloudSavePopUpON, CloudSavePopUpOFF, CloudLoadPopUpON,
             CloudLoadPopUpOFF, CloudSave, CloudLoad, CloudCancelWait, CloudCancel, GoTitle, FreeBoxClose,
             TutoIconOff, MailSend, SceneMoveTitle, GoUpgradBtnUnhide, GStorePopUp, GoGoogleStore,
             GoGoogleFromOption, GoGoogleStoreNeveOpen, GoGoogleStoreCancel, GoInfinityMode, ModeBtnOn, ModeUIOn,
             cameraColor, InternetOnOff, InfiWarpUION, CloseInfiWarp, DiffSelectEasymode, DiffSelectHardmode,
             StageOpenEffOn, TutoStart1, TutoStart2, TutoStartBtnOuline, TutoBuffOuline, TutoStartOuline,
             BackKeyLockOn, UpgradeHelp1, UpgradeFingerOn, UpgradeHelp2, UpgradeHelp3, CompletedTutoPopUp,
             GoUpgradeMenu_Tuto, GoBuff, BuffEffectOff, RandomBuffTextOn)

  // The difficulty as the selection names it; not the play's states.
  enum class GameState { Easy = 0, Normal = 1, Hard = 2 };

  static constexpr int kStages = 13;
  static constexpr int kSubStages = 5;
  static constexpr int kDifficulties = 3;

  // ---- the selection of the next play
  int StageCurrentNum = 1;  // stage 1 to 13
  int DifficultNum = 0;     // 0 easy, 1 normal, 2 hard
  int StageSubNumber = 1;   // sub-stage 1 to 5
  GameState GS = GameState::Easy;
  bool InfinityON = false;
  int HardModeNum = 0;
  int StartWavesNum = 0, StartHardWavesNum = 0;
  Ref<ScrollRect> infiScrollRect;
  float HpPoint = 0;
  bool GoShopOn = false;
  int TutorialCheck = 0;
  int TutorialCheck2 = 0;  // the saved "tutorialCheck2" as read when the title starts
  int playerIndex = 0;
  // The stage at which the right arrow goes round to stage 1; above 13 so that every
  // stage can be reached.
  int StageSize = 14;
  int m_nTutoNum = 0;  // the tip the random message shows
  int stage2Unlock = 0, stage3Unlock = 0, stage4Unlock = 0, stage5Unlock = 0, stage6Unlock = 0, stage7Unlock = 0,
      stage8Unlock = 0;

  // ---- stars and progress, one field per stage (the stage k's entries use index k-1,
  // stage 1 none; stage 13's difficulty is index 13)
  int CollectStar = 0;
  int TargetStars = 0;
  int StageID = 1;  // the furthest stage cleared
  int SubStageID = 1, SubStageID1 = 1, SubStageID2 = 1, SubStageID3 = 1, SubStageID4 = 1, SubStageID5 = 1,
      SubStageID6 = 1, SubStageID7 = 1, SubStageID8 = 1, SubStageID9 = 1, SubStageID10 = 1, SubStageID11 = 1,
      SubStageID12 = 1;
  int DifficultID = 0, DifficultID1 = 0, DifficultID2 = 0, DifficultID3 = 0, DifficultID4 = 0, DifficultID5 = 0,
      DifficultID6 = 0, DifficultID7 = 0, DifficultID8 = 0, DifficultID9 = 0, DifficultID10 = 0, DifficultID11 = 0,
      DifficultID13 = 0;
  int StarSubStageID = 0, StarSubStageID1 = 0, StarSubStageID2 = 0, StarSubStageID3 = 0, StarSubStageID4 = 0,
      StarSubStageID5 = 0, StarSubStageID6 = 0, StarSubStageID7 = 0, StarSubStageID8 = 0, StarSubStageID9 = 0,
      StarSubStageID10 = 0, StarSubStageID11 = 0, StarSubStageID12 = 0;
  int Stage1TargetStars = 0, Stage2TargetStars = 0, Stage3TargetStars = 0, Stage4TargetStars = 0,
      Stage5TargetStars = 0, Stage6TargetStars = 0, Stage7TargetStars = 0, Stage8TargetStars = 0,
      Stage9TargetStars = 0, Stage10TargetStars = 0, Stage11TargetStars = 0, Stage12TargetStars = 0,
      Stage13TargetStars = 0;
  // Stars collected that the stage after each one needs; the scene may set others.
  int StageStar1 = 5, StageStar2 = 15, StageStar3 = 40, StageStar4 = 75, StageStar5 = 120, StageStar6 = 170,
      StageStar7 = 230, StageStar8 = 290, StageStar9 = 360, StageStar10 = 430, StageStar11 = 480,
      StageStar12 = 530, StageStar13 = 575;

  // The view by stage number; any number outside 1 to 13 reads as 0 and writes nothing.
  int OpenSubStage(int stage) const;
  int OpenDifficulty(int stage) const;
  int CountedSubStage(int stage) const;
  int ReachableStars(int stage) const;
  int StarsNeeded(int stage) const;
  // Stage 1 always; stage k when the stars collected reach the need of the stage before
  // and that stage is cleared on easy.
  bool StageOpen(int stage) const;

  // ---- the selection screen's objects
  Ref<Text> StageNameText;
  std::vector<Ref<Button>> SubStageButton;  // 5, in order
  std::vector<Ref<Object>> ButtonOpenImg;   // 4: link i between buttons i and i+1
  std::vector<Ref<Image>> CheckImg;         // 5 selection marks
  std::vector<Ref<Slider>> StarSlider;      // 5, 0 to 3 stars
  std::vector<Ref<Object>> GoldenStarOBJ;   // 5
  Ref<Object> GoldStarOpenEff;
  Ref<Object> StageOpenEff;
  Ref<Object> StageLock, StageLockBig, StageSelectButton, DiffNameUI;
  Ref<Object> GameTipTXT;  // the message box
  Ref<Text> GameMessage;
  Ref<Object> StageLeftButton, StageRBtn;
  Ref<Button> StageRightButton;
  Ref<Object> StageLockBtn;
  Ref<Object> StageUnlockMenu, StageUnlockEff;
  Ref<Object> DifficultButtonL, DifficultButtonR;
  Ref<Text> DifficultText;
  std::string DiffcultEasyName = "EASY", DiffcultNormalName = "NORMAL", DiffcultHardName = "HARD";
  Ref<Object> Earth;
  std::vector<Ref<Object>> EarthStage;  // 13 planet images
  Ref<Object> Rain;
  Ref<Button> startbutton;  // the start button's button: whether it can be pressed
  Ref<Object> StartBtn;     // the start button's object: whether it shows
  Ref<Object> PBuyBtnMain, PBuyCoinBtnMain, PBuyInAppBtnMain;
  Ref<Text> TitleStarsText;

  // ---- the hub's neighbours
  Ref<Title_Upgrade> TU;
  Ref<PlayerSelect> PS;
  Ref<Title_Achieve> TA;
  Ref<Localizing_Language> LLang;
  Ref<PlayerDronSelect> PDron;
  Ref<AdManager> AdM;
  Ref<zv::SceneMoveTitle> SMove;
  Ref<Title_DailyReward> Tdaily;  // the daily reward menu
  Ref<Component> FreeCoinsAD;  // the free-coin gift box (scene data), reached by name
  Ref<HangarDoor> Hangar;  // the plane hangar's door
  Ref<AudioSource> AS, BgmAS;
  std::vector<AudioClip> Sound;  // 0 a click, 1 a reward, 2 the game start, 4 the preview's shot

  // ---- screen flags; the back key reads them
  bool MainMenuOn = true;
  bool UpgradeOn = false, DronUiOn = false, OptionOn = false, AchieveON = false, ShopOn = false,
       ShopPopUpOn = false, BuffMenuOn = false, AbilityMenuOn = false, CreditON = false, ExitPopUpBool = false,
       CloudPopUpON = false, CloudCompletePopUpON = false, CloudLoading = false, FreeCoinBoxOn = false,
       InfinityWarpON = false, DailyRewardMenuOn = false, DailyRewardPopupOn = false;
  // The plane hangar, a screen of its own that leads to the upgrade and drone screens, and
  // the small shop that stands in for the shop over whichever screen ran short of coins.
  bool HangarOn = false, ShopMiniOn = false;
  bool BackKeyLock = false;
  bool StageOpenEffON = false;

  // ---- options
  float BGM = 1, SFX = 1;
  int GraphicsOption = 0;
  int ControlOption = 0;
  Ref<Object> SoundSelectIMG, SoundOnIMG, SoundOffIMG;
  Ref<Object> SfxSelectIMG, SfxOnIMG, SfxOffIMG;
  Ref<Object> GraphicLowIMG;
  Ref<Object> ControlLIMG, ControlRIMG;

  // ---- layout remembered at start-up, in world units
  glm::vec2 InfiniUiPos{0, 0};
  float ChangedUiPosX = 0;
  glm::vec2 UpBackPos{0, 0}, CreditBackPos{0, 0};
  glm::vec3 InfiWarpBackPos{0, 0, 0};

  // ---- screens and title widgets
  Ref<Object> Upgrade, DronMenuOBJ, OptionMenu, AchieveMenu, ShopMenu, ShopMenu_Mini, AbilityMenuObj, CreditCanv,
      ExitPopUp, CloudSavePopUp, CloudLoadPopUp, CloudLoadingIcon, CloudCompleteBtn, MainCanv;
  Ref<Text> SaveResultText;
  Ref<Object> StageButton, StageModel, StartButton, TitleName, AllPlayerOBJ, TitleStarIMG, TextFlightTextObj,
      TextFlightTextObjUp, Tutorial_MainUi, ModeBIcon, InfinityUIOBJ, ADSGetCoinBtn, InfiAllBtnOBJ, DailyIconOBJ,
      DialogOBJ, PSelectBtnOBJ, UpMessageOBj, UpgradeTitleOBJ, UpgradeFinger, ModeUI, Tuto_UpgradeMunu,
      Tuto10000CoinMunu, GoUpgradBtn, AchieveIcon, GoShopIconMain, StartFadeawayEff, Coin3IconEffOBJ,
      Coin4IconEffOBJ, Coin5IconEffOBJ;
  Ref<Object> UpBackIMG, CreditBackIMG, InfiWarpBackIMG;
  Ref<Button> AddLifeBtn, NoADBtn;
  Ref<Object> IOSPlayBtn, IOSRestroeBtn;
  Ref<Object> Trevalkbanner_AOS;
  Ref<Text> VersionTxt;
  std::vector<Ref<Text>> AbilityListTxt;      // 14 rows
  std::vector<Ref<Text>> AbilityListNameTxt;  // 12 names, rows 2 to 13

  // ---- the endless mode, as far as the title's start-up reads it
  int InfinityLoad = 0;
  int BestScore = 0, BestWaveClear = 0, BestHardWaveClear = 0;
  float InfiScrollPos = 0, InfiHardScrollPos = 0;
  Ref<Text> InfinityText, infinityBestScore, InfiScoreTXT, InfiDiffTXT, InfiMessageText;
  Ref<Object> InfiMessage;
  Ref<Image> InfiDiffBtnIMGR, InfiDiffBtnIMGL;
  Ref<Object> BuffMenuOBJ, InfiWarpMenuOBJ, InfiStartBtnOBJ, InfiAdsStartBtnOBJ;

  // ---- the buff menu
  Ref<Object> FreeBuffButton, BuffEffect;
  Ref<Text> BuffListText, BuffButtonTimerText;
  int RandomBuffNum = 0;  // the buff for the coming plays, 1 to 5; 0 none
  // The main screen's buff display: its time left while a buff runs, the wings over the
  // plane, and the picture of no buff otherwise (the buff offer switches them).
  Ref<Object> BuffUi, BuffUiOFF, BuffWings;
  Ref<Text> BuffTimerText;

  // ---- the first-run tutorial's own widgets
  Ref<Object> UpTutoFinger, BuffButton, TutoGet10000TextObj;
  Ref<Text> TutoGet10000Text;
  Ref<Button> Tuto_BuffBtn, BuffMenuStarBtn;
  Ref<Object> InfiStartBtnEff;  // a template
  Ref<Button> BuffBuyCoin;
  Ref<Text> TipMessageTXT;
  int UnlockWaveNum = 0, UnlockWaveNumHard = 0;
  bool UnlockWarp = false;
  // The coins do not cover the chosen warp's price: the warp's own flag, apart from the
  // shared `GoShopOn` that the upgrade screen and the hangar rewrite.
  bool InfiGoShopOn = false;
  std::vector<Ref<Object>> TempAllWarpBtnOBJ;  // by start wave; empty until each button starts
  Ref<Image> TempCurrentBtnIMG;
  Ref<Text> InfiStartCoinTXT;
  Ref<Button> RankingBtn, ModeBtn;

  // ---- the store's pop-ups and effects
  Ref<Object> BuyLifePopUp, ADdHeartImg;
  Ref<Object> GetCoinsEff_OBJ;  // a template

  // The difficulty palette: the name, both arrows and the selection marks.
  static Color DifficultyColor(int difficulty);

  // ---- hooks
  // Starts from the saved selection already: stage, sub-stage, difficulty, mode and start waves.
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  // ---- start-up
  void Starting1();
  void Starting2();

  // ---- stars (the star display writes 4 as 5 once it has shown it)
  void StarLoad();
  void DifficultBtnCtr();
  void DiffOpenEffect();
  // Every star key, progress and difficulty of stages 1 to 12 as cleared: a development aid.
  void AllClear();
  // The counted sub-stages, the reachable values and TargetStars.
  void ReachableStarsCount();

  // ---- the selection screen
  void StageRotationR();
  void StageRotationL();
  void StageSelection1();
  void StageSelection2();
  void StageSelection3();
  void StageSelection4();
  void StageSelection5();
  void DifficultSelectionR();
  void DifficultSelectionL();
  void DifficultSelection1();
  void DifficultBtnCtrl();
  void StageButtonCtrl();
  void StageNameRestart();
  void StageNameRestart_Starting();
  void NeedStar();
  void StageSelectLoad();
  // The enemies' life base of the current stage, sub-stage and difficulty.
  void StageEnemiesHP();
  void PlayerLockButton();
  void LevelBackColor();
  void StageRotation();
  void DiffSelectColor();
  void SubStageColor();
  void DifficultBtnOpen();
  void StageRBtnOpen();
  void NeedStarMessage();
  void LastStageMessage();
  void RandomMessage();

  // ---- screens
  void TitleUIHide();
  void TitleUION();
  void GoUpgradeMenu();
  void UpgradeUION();
  void GoMainMenu();
  void GoUpgradCtr();
  void GoDronMenu();
  void GoDronMenu2();
  void GoDronMenu_Main();
  void GoDronMenu_Main_Left();
  void GoDronMenuClose();
  void GoDronMenuCloseShop();
  void GoOptionMenu();
  void CloseOptionMenu();
  void SoundButton();
  void SFXButton();
  void SelectLowGraphics();
  void SelectControl();
  void Gocredit();
  void GoOptionFromCredit();
  void GoAchieveMenu();
  void CloseAchieveMenu();
  void GoOShopMenu();
  void GoShopMenu_Mini();
  void CloseShopMenu();
  void CloseShopMenu_Mini();
  void GoAbilityMenu();
  void CloseAbilityMenu();
  void GoBuffMenu();
  void CloseBuffMenu();
  void GoInfinityWarp();
  void InfiWarpUION();
  void CloseInfiWarp();

  // ---- the endless mode
  void GoInfinityMode();
  void ModeBtnOn();
  void ModeUIOn();
  Routine cameraColor();
  Routine InternetOnOff();
  void DiffSelectEasymode();
  void DiffSelectHardmode();
  void StageOpenEffOn();
  // The variant's name, buttons, score note and highlight colour.
  void InfiVariantDisplay();
  static Color InfiVariantColor(int hardMode);
  // The chosen start wave and best cleared wave of the variant on view.
  int ActiveStartWave() const { return HardModeNum != 0 ? StartHardWavesNum : StartWavesNum; }
  int ActiveBestWave() const { return HardModeNum != 0 ? BestHardWaveClear : BestWaveClear; }
  int ActivePaidWave() const { return HardModeNum != 0 ? UnlockWaveNumHard : UnlockWaveNum; }
  // Plane 21 frees every warp.
  bool WarpsFree() const;
  // The start wave that a play of the variant on view flies: the chosen one when it is
  // wave 0, free (plane 21, a watched video) or paid in this visit, else wave 0.
  int StartWaveToFly() const;
  void GameExitPopUpON();
  void GameExitPopUpOFF();
  void ExitLockDelay();
  void GameExit();
  void CloudSavePopUpON();
  void CloudSavePopUpOFF();
  void CloudLoadPopUpON();
  void CloudLoadPopUpOFF();
  void CloudSave();
  void CloudLoad();
  void CloudCancelWait();
  void CloudCancel();
  void GoTitle();
  void FreeBoxClose();
  void TutoIconOff();

  // ---- the first-run tutorial (its steps: the saved "tutorialCheck2")
  // Waits for the buff menu, then points at the free buff.
  Routine TutoStart1();
  // Waits for the buff, then points at the buff menu's start button.
  Routine TutoStart2();
  // The outline blinks: the start button on the first run, the buff button, the buff
  // menu's start button.
  Routine TutoStartBtnOuline();
  Routine TutoBuffOuline();
  Routine TutoStartOuline();
  // Holds the back key locked, frame after frame, through the gift and the upgrade help.
  Routine BackKeyLockOn();
  Routine UpgradeHelp1();
  Routine UpgradeFingerOn();
  Routine UpgradeHelp2();
  Routine UpgradeHelp3();
  // The gift box closed on the tutorial: on to the upgrade help.
  void CompletedTutoPopUp();
  // The tutorial's way into the upgrade screen.
  void GoUpgradeMenu_Tuto();

  // ---- the buff
  // Draws the buff (4 while the tutorial runs), stores it for the next plays and shows it.
  void GoBuff();
  void BuffEffectOff();
  // The stored buff's name, at the title's start-up.
  void RandomBuffTextOn();
  // The buff's name in the menu texts, 1 to 5; empty for any other number.
  std::string BuffName(int buff) const;
  void SceneMoveTitle();
  void GoUpgradBtnUnhide();
  // The rating prompt and its store pages: reaching a rating stage only changes the saved stage.
  void GStorePopUp() {}
  void GoGoogleStore() {}
  void GoGoogleFromOption() {}
  void GoGoogleStoreNeveOpen() {}
  void GoGoogleStoreCancel() {}

  // One press of the back key: the first screen of the chain that is up goes back a step.
  void BackKey();

  // ---- support mail
  void MailSend();
  // The support mail's body as it is sent, before encoding.
  std::string MailBody() const;
  // Form encoding with every '+' (that is, every space) as "%20".
  static std::string EscapeURL(const std::string& url);

  // ---- sounds
  void SoundPlay(int n);
  // Holds or gives back the title's sound around an ad; a switched-off setting stays off.
  void SetAdMobSoundMode(bool on);

  // The first-run tutorial's start: a play through the start button.
  void tutostart();

 private:
  struct StageFields {
    int Title_LevelSelect::*openSub;
    int Title_LevelSelect::*openDiff;
    int Title_LevelSelect::*counted;
    int Title_LevelSelect::*reachable;
    int Title_LevelSelect::*starsNeeded;
  };
  static const std::array<StageFields, kStages> kStageFields;
  // The row of a stage, or null outside 1 to 13.
  static const StageFields* fieldsOf(int stage);

  void ReadSavedChoice();
  void SelectSubStage(int n);
  // The drop-in every screen opens with, and its close.
  void DiffSelect(int hardMode);
  void DropIn(const Ref<Object>& screen);
  void Close(const Ref<Object>& screen);
  // A screen of the hub that the scene does not hold yet: said once, nothing else done.
  bool ScreenMissing(const Ref<Object>& screen, std::string_view what);
  // A method of a component of another library (the offers), by name: run when the scene
  // holds it, said once (info) when not. `owner` names the class for a target that is not
  // there at all.
  bool CallIfBuilt(Component* target, std::string_view owner, std::string_view method);
  void BannerRequest();
  void LockBackKeyFor(float seconds);
  void DroneButtonOfMain(bool right);
  // The drone hangar's two add buttons on the main screen.
  void DroneAddButtons(bool on);
  void StopWobble(const Ref<Object>& arrow);
  void ShowDifficultyName();
  void StageOpenEffOnButton(int m);
  bool TallScreen() const;
  int DailyDaysTaken() const;

  glm::vec3 restDifficultArrow_{0}, restStageArrow_{0};
  bool wobbleDifficult_ = false, wobbleStage_ = false;
  bool startedOnce_ = false;  // the start-up's one-time parts (routines, loops) have run
  std::set<std::string> saidMissing_;
};

// A second star counter: the collected stars over the hub's reachable total.
class Title_CollectStars : public Behaviour {
  ZV_CLASS(Title_CollectStars)
  Ref<Title_LevelSelect> TL;
  Ref<Text> TitleStarsText;

  void onStart() override;
  void CollectstarsText();
};

}  // namespace zv

#include "title/Title_Upgrade.h"
