#pragma once
// The title scene's text table, on the main camera's object: the menu texts of the
// device's language. The per-language tables come with the text tables' own work; the
// scene gives the English placeholders until then, and SysLanguageCtrl fills in the texts
// that are built from numbers.
#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Graphics.h"

namespace zv {

// The name slots of the 26 planes, in plane order, of a class that keeps them as the texts do
// (PlayerNameP1 to PlayerNameP26): the texts and the hangar panel.
template <class C>
inline constexpr std::array<std::string C::*, 26> kPlaneNameSlots = {
    &C::PlayerNameP1, &C::PlayerNameP2, &C::PlayerNameP3, &C::PlayerNameP4,
    &C::PlayerNameP5, &C::PlayerNameP6, &C::PlayerNameP7, &C::PlayerNameP8,
    &C::PlayerNameP9, &C::PlayerNameP10, &C::PlayerNameP11, &C::PlayerNameP12,
    &C::PlayerNameP13, &C::PlayerNameP14, &C::PlayerNameP15, &C::PlayerNameP16,
    &C::PlayerNameP17, &C::PlayerNameP18, &C::PlayerNameP19, &C::PlayerNameP20,
    &C::PlayerNameP21, &C::PlayerNameP22, &C::PlayerNameP23, &C::PlayerNameP24,
    &C::PlayerNameP25, &C::PlayerNameP26};

class Localizing_Language : public Behaviour {
  ZV_CLASS(Localizing_Language)
  Font font;
  std::string SysLanguage = "English";
  std::string LoadingStr;                     // the loading caption
  std::vector<std::string> RendomTipMessage;  // at least nine tips
  std::string DronNameSTR01, DronNameSTR02, DronNameSTR03, DronNameSTR04, DronNameSTR05, DronNameSTR06,
      DronNameSTR07, DronNameSTR08, DronNameSTR09, DronNameSTR10, DronNameSTR11, DronNameSTR12;
  std::string DronSkillSTR01, DronSkillSTR02, DronSkillSTR03, DronSkillSTR04, DronSkillSTR05, DronSkillSTR06,
      DronSkillSTR07, DronSkillSTR08, DronSkillSTR09, DronSkillSTR10, DronSkillSTR11, DronSkillSTR12;

  // The selection screen's messages.
  std::string StageLockMessage, NewStageOpneStr, PlayerUnLockMessage;
  // The free-coin gift box: the tutorial gift's message and the box's close button.
  std::string UpgradTutoStr3, GetFreeCoinstext;
  // The buff menu: its title and the five buffs' names.
  std::string BuffButtonTimerStr, BuffListStr1, BuffListStr2, BuffListStr3, BuffListStr4, BuffListStr5;
  // How many more stars each stage asks for; rebuilt by SysLanguageCtrl.
  std::string Stage2OpenMessage, Stage3OpenMessage, Stage4OpenMessage, Stage5OpenMessage, Stage6OpenMessage,
      Stage7OpenMessage, Stage8OpenMessage, Stage9OpenMessage, Stage10OpenMessage, Stage11OpenMessage,
      Stage12OpenMessage, Stage13OpenMessage;
  // The endless mode's captions.
  std::string InfiModeIconStr, StageModeIconStr, InfiMessageSTR, InfiScoreX2STR, InfinityTitleSTR,
      InfinityBestScoreSTR;
  Ref<Text> InfiIcontext;
  // The options, the shop and the cloud.
  std::string GrahpicOptionOn, GrahpicOptionOff, LifeSoldOutStr, CloudFailSTR;
  Ref<Text> GrahpicOptionText, ShopPriceText6, ShopPriceText7, CloudLoadCompleteText;
  // The cloud screen's progress lines (1, 4 and 8 are not shown), the completion popup's
  // text, the line of a cloud copy that could not be read and was left alone, and that of
  // a copy of this device's progress that was not sent.
  std::string CloudMessageSTR1, CloudMessageSTR2, CloudMessageSTR3, CloudMessageSTR4, CloudMessageSTR5,
      CloudMessageSTR6, CloudMessageSTR7, CloudMessageSTR8, CloudLoadCompleteSTR, CloudDataBadSTR, CloudSaveBadSTR;
  // The ability list and the upgrade screen.
  std::string MissName, GunName, SkillName, MagName;
  std::string GunUPMessageStr, MissUPMessageStr, SkillUPMessageStr, MagUPMessageStr, UPMaxLevelStr;
  // The goals screen.
  std::string AchieveUncompletedSTR, AchieveDoneSTR, GoalMoneySTR, CoinGoalSTR, ThreeStarGoalSTR, StarGoalSTR,
      UpgradeGoalSRT, KillGoalSTR, SkillGoalSTR, ScoreGoalSTR, ScoreGoalSTR2, ComboKillGoalSTR;
  std::string AbilityListMis, AbilityListAtk, AbilityListAtk2, P21AbilityList, P22AbilityList, P24AbilityList,
      P25AbilityList, P26AbilityList;
  // The hangars' texts: the plane panel copies the names and the two test-flight texts
  // when it is created, and reads the others at each refresh.
  Font ExtraFont;
  std::string FreePlayStr, FreePlayStrMain;
  std::string SaleStr1A, SaleStr1B, SaleStr2, SaleStr3, SaleStr4;
  std::string P15rGradeStr, P18rGradeStr, P21rGradeStr, P22rGradeStr, P23rGradeStr, P24ArGradeStr, P24BrGradeStr,
      P25rGradeStr, P26rGradeStr;
  std::string PlayerNameP1, PlayerNameP2, PlayerNameP3, PlayerNameP4, PlayerNameP5, PlayerNameP6, PlayerNameP7,
      PlayerNameP8, PlayerNameP9, PlayerNameP10, PlayerNameP11, PlayerNameP12, PlayerNameP13, PlayerNameP14,
      PlayerNameP15, PlayerNameP16, PlayerNameP17, PlayerNameP18, PlayerNameP19, PlayerNameP20, PlayerNameP21,
      PlayerNameP22, PlayerNameP23, PlayerNameP24, PlayerNameP25, PlayerNameP26;
  std::string DronOnSTR, DronOffSTR, DronUnlockSTR, DronLockSTR, Dron1PriceStr;
  std::string DronGetSTR01, DronGetSTR02, DronGetSTR03, DronGetSTR04, DronGetSTR05, DronGetSTR06, DronGetSTR07,
      DronGetSTR08, DronGetSTR09, DronGetSTR10;

  // Records the device's full locale code as "SystemFullCode".
  void onStart() override;
  // Sets the texts of the chosen language (English for now): the stage messages from the
  // hub's stars and the hub's difficulty names.
  void SysLanguageCtrl();
  // The message of stage 2 to 13; empty for any other number.
  const std::string& StageOpenMessage(int stage) const;

 private:
  static const std::array<std::string Localizing_Language::*, 12> kStageOpenMessages;
};

}  // namespace zv
