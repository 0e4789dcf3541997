#pragma once
// The play scene's texts, on the main camera's object: the play texts of the device's
// language, their fonts and sizes, the boss's name, the endless wave label, the language's
// stage-clear banner, and the music player. Each language's texts are a data file
// (play/data/<code>.txt, the form of text/menu/TextTable.h); its differences from the
// common pass are a row of the language table in the .cpp, filled by one routine.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Graphics.h"
#include "text/menu/Languages.h"

namespace zv {

class GameMnger;
struct PlayLanguageDef;

class Localizing_Language_Play : public Behaviour {
  ZV_CLASS(Localizing_Language_Play)
  Ref<GameMnger> GM;
  Ref<AudioSource> BGMAS;            // the music player, on the same object
  std::vector<AudioClip> BgmSound;   // the tracks by number: 1 the boss, 3 to 6 the stages

  // The font roles; a window maps each onto font files that cover its scripts.
  Font EnglishFont{"EnglishFont"}, KoreanFont{"KoreanFont"}, JapanesFont{"JapanesFont"}, TaiwanFont{"TaiwanFont"},
      EtcFont{"EtcFont"};
  Font font;  // the language's main font
  std::string SysLanguage;

  std::string DialogText2, DialogText3, DialogText4, DialogText5, DialogText9, DialogText11, DialogText12,
      DialogText13, DialogText17, DialogText18, DialogText19;
  std::string PwerupMessage;
  std::string MCompleteStr, MFailedStr, MResultCompleteStr, MResultFailedStr;
  std::string NoItemsStr, SkillUsedStr, NoDamagedStr, AllDestroyedStr, NoDeathStr, PerfectStr;
  std::string MissionTutoStr1, MissionTutoStr2, MissionTutoStr3, MissionTutoStr4;
  std::string InfistageName, WaveClreaSTR;
  std::string InfiClearText1, InfiClearText2, InfiClearText3, InfiClearText4, InfiClearText5, InfiClearText6,
      InfiClearText7;
  // Only the scene fills these.
  std::string ComboMessageSRT1, ComboMessageSRT2, ComboMessageSRT3;
  std::string BuffListStr1, BuffListStr2, BuffListStr3, BuffListStr4, BuffListStr5;

  // The result, game-over and continue screens' widgets (a widget the scene lacks is skipped).
  Ref<Text> CoinsText, BonusText, TotalText, CoinsTextGameOVer, TotalTextGameOVer;
  Ref<Text> StageClearText, GameOverText, ContinueText;
  Ref<Text> InfiCoinsText, InfiBonusText, InfiTotalText, InfiScoreText;
  Ref<Text> Result4starText, Result3starText, Result2starText, Result1starText;
  Ref<Text> ContinuMessageTxt;

  // The stage-clear banners, one per language group (at least 20, each with a ScoreTitleImg
  // of five images); the fill puts a copy of its language's under ClearMessagePosObj.
  std::vector<Ref<Object>> ClearMessageObj;
  Ref<Object> ClearMessage_Clone;
  Ref<Object> ClearMessagePosObj;
  Ref<Object> ContinuMessageObj;  // the continue screen's ad notice

  void onCreate() override;
  void onStart() override;
  // Puts track n on the music player and plays it; mute and volume stay as they are.
  void BgmSoundPlay(int Nem);
  // The endless result's new-record title (InfiClearText1), written into the manager's
  // title widget.
  void NewScoreMessage();

  // The fills, one per language.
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
  void Select(Language language);

  // The data keys a language's file must hold: every row it writes, its 39 boss names, its
  // new-record title, its banner words and the play's captions.
  static std::vector<std::string> keysWritten(Language language);
  // The rows a language leaves with their scene values (the English texts).
  static std::vector<std::string_view> rowsNotWritten(Language language);
  // Every text a language's pass can show, with the font role of the widget that shows it.
  static std::vector<std::pair<std::string, std::string>> textsWithFonts(Language language);
  // The index of a language's stage-clear banner template.
  static int bannerIndex(Language language);
  // The language of banner template i (English for 1, shared with British English).
  static Language bannerLanguage(int index);
  static constexpr int kBannerTemplates = 20;
  // The play scene's own captions: data key and scene (English) text.
  static std::vector<std::pair<std::string_view, std::string_view>> sceneCaptions();
  // The boss name a language gives a stage and sub-stage; empty when it gives none.
  static std::string bossName(Language language, int stage, int subStage);
  // The font role of a language's main font ("KoreanFont", "TaiwanFont", ...).
  static std::string mainFontRole(Language language);
  // What keeps a list of banner templates from serving every language (empty: nothing).
  static std::vector<std::string> bannerProblems(const std::vector<Ref<Object>>& templates);

 private:
  void Fill(const PlayLanguageDef& def);
  void SceneDefaults();
  void MakeBanner(int index);
};

// The tutorial panel's help line in the device's language.
class Localizing_Language_Tutorial : public Behaviour {
  ZV_CLASS(Localizing_Language_Tutorial)
  Font KoreanFont{"KoreanFont"}, JapanesFont{"JapanesFont"}, TaiwanFont{"TaiwanFont"}, ChineseFont{"ChineseFont"};
  std::string TutorialMessage5;
  Ref<Text> TutorialHelpText;

  void onStart() override;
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
  void Select(Language language);
  // The font role a language puts on the widget.
  static std::string fontRole(Language language);
};

}  // namespace zv
