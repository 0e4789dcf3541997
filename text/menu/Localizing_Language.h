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
  // The ability list.
  std::string MissName, GunName;
  std::string PlayerNameP15, PlayerNameP16, PlayerNameP17, PlayerNameP18, PlayerNameP19, PlayerNameP20,
      PlayerNameP21, PlayerNameP22, PlayerNameP23, PlayerNameP24, PlayerNameP25, PlayerNameP26;
  std::string AbilityListMis, AbilityListAtk, AbilityListAtk2, P21AbilityList, P22AbilityList, P24AbilityList,
      P25AbilityList, P26AbilityList;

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
