#pragma once
// The title scene's menu texts, on the main camera's object: every text slot the title
// screens, the hangars, the offers and the cloud copy read, the labels it fills itself,
// the language's fonts and the title logo. The language follows the device's locale on
// every pass (SysLanguageCtrl); each language's texts are a data file (menu/data/*.txt)
// and its differences a row of the language table in the .cpp, filled by one routine.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Graphics.h"
#include "text/menu/Languages.h"

namespace zv {

class Title_Achieve;
class Title_LevelSelect;
class Title_Upgrade;
class PlayerDronSelect;
struct MenuLanguageDef;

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
  // Links to the screens beside it on the main camera, found at start.
  Ref<Title_Achieve> TAchieve;
  Ref<Title_LevelSelect> TL;
  Ref<Title_Upgrade> TU;
  Ref<PlayerDronSelect> PDron;
  // Index 0 the default logo, 1 Korean, 2 Japanese, 3 traditional Chinese, 4 Thai, 5
  // simplified Chinese.
  std::vector<Ref<Object>> TitleImages;

  // The font roles; a window maps each onto font files that cover its scripts.
  Font EnglishFont{"EnglishFont"}, KoreanFont{"KoreanFont"}, JapanesFont{"JapanesFont"}, TaiwanFont{"TaiwanFont"},
      ChineseFont{"ChineseFont"};
  Font font, ExtraFont;  // the language's main font, for the screens that fill their own labels
  std::string SysLanguage;

  // ---- slots: the texts the screens read
  std::string BuffListStr1, BuffListStr2, BuffListStr3, BuffListStr4, BuffListStr5, BuffButtonTimerStr;
  std::string TitleTextDronSTR, DronUnlockSTR, DronLockSTR, DronOnSTR, DronOffSTR;
  std::string DronNameSTR01, DronNameSTR02, DronNameSTR03, DronNameSTR04, DronNameSTR05, DronNameSTR06,
      DronNameSTR07, DronNameSTR08, DronNameSTR09, DronNameSTR10, DronNameSTR11, DronNameSTR12;
  std::string DronGetSTR01, DronGetSTR02, DronGetSTR03, DronGetSTR04, DronGetSTR05, DronGetSTR06, DronGetSTR07,
      DronGetSTR08, DronGetSTR09, DronGetSTR10;
  std::string DronSkillSTR01, DronSkillSTR02, DronSkillSTR03, DronSkillSTR04, DronSkillSTR05, DronSkillSTR06,
      DronSkillSTR07, DronSkillSTR08, DronSkillSTR09, DronSkillSTR10, DronSkillSTR11, DronSkillSTR12;
  std::string Dron1PriceStr;
  std::string GunName, MissName, MagName, SkillName;
  std::string GunUPMessageStr, MissUPMessageStr, SkillUPMessageStr, MagUPMessageStr, PlayerUnLockMessage,
      UPMaxLevelStr;
  std::string GetFreeCoinstext, AdsPlayStr, FreePlayStr, FreePlayStrMain;
  std::string SaleStr1A, SaleStr1B, SaleStr2, SaleStr3, SaleStr4;
  std::string P15rGradeStr, P18rGradeStr, P21rGradeStr, P22rGradeStr, P23rGradeStr, P24ArGradeStr, P24BrGradeStr,
      P25rGradeStr, P26rGradeStr;
  std::string AbilityListMis, AbilityListAtk, AbilityListAtk2, P21AbilityList, P22AbilityList, P24AbilityList,
      P25AbilityList, P26AbilityList;
  std::string PlayerNameP1, PlayerNameP2, PlayerNameP3, PlayerNameP4, PlayerNameP5, PlayerNameP6, PlayerNameP7,
      PlayerNameP8, PlayerNameP9, PlayerNameP10, PlayerNameP11, PlayerNameP12, PlayerNameP13, PlayerNameP14,
      PlayerNameP15, PlayerNameP16, PlayerNameP17, PlayerNameP18, PlayerNameP19, PlayerNameP20, PlayerNameP21,
      PlayerNameP22, PlayerNameP23, PlayerNameP24, PlayerNameP25, PlayerNameP26;
  std::string LifeSoldOutStr;
  std::string Coin1PriceStr, Coin2PriceStr, Coin3PriceStr, Coin4PriceStr, Coin5PriceStr, Coin6PriceStr,
      Coin7PriceStr;
  std::string AchieveDoneSTR, AchieveUncompletedSTR, GoalMoneySTR, CoinGoalSTR, ThreeStarGoalSTR, StarGoalSTR,
      UpgradeGoalSRT, KillGoalSTR, SkillGoalSTR, ScoreGoalSTR, ScoreGoalSTR2, ComboKillGoalSTR;
  std::string InfinityTitleSTR, InfinityBestScoreSTR, InfiMessageSTR, InfiScoreX2STR, InfiModeIconStr,
      StageModeIconStr;
  std::string GrahpicOptionOn, GrahpicOptionOff, CloudLoadCompleteSTR, CloudFailSTR;
  std::string CloudMessageSTR2, CloudMessageSTR3, CloudMessageSTR5, CloudMessageSTR6, CloudMessageSTR7;
  // The cloud lines no language writes: the starts of a save and a load and a failed
  // sign-in are not shown, and the two lines of a copy left alone are the game's own.
  std::string CloudMessageSTR1 = "Starting data save", CloudMessageSTR4 = "Starting data load",
              CloudMessageSTR8 = "Login failed";
  std::string CloudDataBadSTR = "The cloud copy could not be read. Nothing here was changed.";
  std::string CloudSaveBadSTR = "This device's progress could not be copied. The cloud copy was kept.";
  std::string UpgradTutoStr3, NewStageOpneStr, StageLockMessage;
  // How many more stars each stage asks for, as of the last pass.
  std::string Stage2OpenMessage, Stage3OpenMessage, Stage4OpenMessage, Stage5OpenMessage, Stage6OpenMessage,
      Stage7OpenMessage, Stage8OpenMessage, Stage9OpenMessage, Stage10OpenMessage, Stage11OpenMessage,
      Stage12OpenMessage, Stage13OpenMessage;
  std::vector<std::string> RendomTipMessage;  // nine tips, by position
  std::string LoadingStr;
  int NeedUnLockStar = 0;

  // ---- labels of the scene that a pass fills itself (a label the scene lacks is skipped)
  Ref<Text> TitleText, InfiIcontext;
  Ref<Text> AdBuffText, BuffListText1, BuffListText2, BuffListText3, BuffListText4, BuffListText5, BuffNameText,
      BuffMenuText;
  Ref<Text> DroneNameText, DroneBtnText, UpgradeTitleText, DailyMenuName, AbilityMenuNameTxt, AbilityCautionTxt;
  Ref<Text> ShopNameText, ShopNameText_Mini, ShopMessageText_Mini, ExtraLifeText, RestoreText, StageOpenText;
  Ref<Text> ShopPriceText1, ShopPriceText2, ShopPriceText3, ShopPriceText4, ShopPriceText5, ShopPriceText6,
      ShopPriceText7;
  Ref<Text> InfiWarpTitleTXT, InfiWarpTXT;
  Ref<Text> OptionNameText, CloudNameText, GraphicNameText, SoundText, BgmText, SfxText, CreditNameText,
      GrahpicOptionText;
  Ref<Text> CloudSaveMessageText, CloudLoadMessageText, CloudSaveYesText, CloudSaveNoText, CloudLoadYesText,
      CloudLoadNoText, CloudLoadCompleteText, CloudSavText, CloudLoadText;
  Ref<Text> ExitMessageText, ExitYesText, ExitNoText;  // the quit dialog's, kept here: the hub has none
  Ref<Text> GoGoogleStoreText, GoGoogleYesText, GoGoogleNoText, GoGoogleNeverAgainText;

  // At creation: sets the saved state's keys, links the screens, runs the first pass and
  // names the difficulties. The scene puts it before the hub, the hangars and the goals,
  // which copy texts when they are created or start.
  void onCreate() override;
  // One pass: the locale's language, its fill, the logo, the free-play labels and the
  // default prices.
  void SysLanguageCtrl();
  // The hub's difficulty names and their label's font, for the current SysLanguage.
  void UiTextCtrl();
  // The upgrade screen's stars-needed line and prompt, in the menu language.
  void UPNeedStarMessageKor();

  // The fills, one per language (each runs one whole pass of that language's table).
  void KoreanSelect();
  void UKSelect();
  void EnglishSelect();
  void JapaneseSelect();
  void ChineseSelect();
  void TaiwanSelect();
  void PortugueseSelect();
  void SpanishSelect();
  void Spanish2Select();
  void GermanSelect();
  void IndonesianSelect();
  void RussianSelect();
  void FrenchSelect();
  void ItalianSelect();
  void ThaiSelect();
  void NetherlandsSelect();
  void MalaysiaSelect();
  void VietnamSelect();
  void SwedenSelect();
  void TurkeySelect();
  void PolandSelect();
  // The fill of a language by its place in the choice table.
  void Select(Language language);

  // The message of stage 2 to 13; empty for any other number.
  const std::string& StageOpenMessage(int stage) const;

  // The data keys a language's file must hold: every row it writes. The slots and labels
  // it leaves to the scene are not among them.
  static std::vector<std::string> keysWritten(Language language);
  // The rows a language leaves with their scene values (the English texts).
  static std::vector<std::string_view> rowsNotWritten(Language language);
  // Every text a language's fill can show, with the font role its widget gets ("" when
  // the pass leaves the widget's scene font: the main font is then assumed); for the glyph test.
  static std::vector<std::pair<std::string, std::string>> textsWithFonts(Language language);
  // The title's own captions the pass writes: their data key and their scene (English) text.
  static std::vector<std::pair<std::string_view, std::string_view>> sceneCaptions();
  // The font role of a language's main font ("KoreanFont", "TaiwanFont", ...).
  static std::string mainFontRole(Language language);

 private:
  void Fill(const MenuLanguageDef& def);
  // Every slot at the English text: the scene's values under every language.
  void SceneDefaults();
  bool defaultsSet_ = false;
  std::map<std::string, std::string> sceneLabels_;
  bool captionsFound_ = false;
  std::vector<std::pair<Ref<Text>, std::string>> captions_;  // the scene's captions and their keys
  std::string absentLogged_;
  static const std::array<std::string Localizing_Language::*, 12> kStageOpenMessages;
};

}  // namespace zv
