#pragma once
// The play scene's text table, on the main camera's object: the play texts of the
// device's language, the music player and a few objects of the play scene. The texts
// themselves, per language, come with the text tables' own work; the scene gives the
// English placeholders until then.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Graphics.h"

namespace zv {

class GameMnger;

class Localizing_Language_Play : public Behaviour {
  ZV_CLASS(Localizing_Language_Play)
  Ref<GameMnger> GM;
  Ref<AudioSource> BGMAS;            // the music player, on the same object
  std::vector<AudioClip> BgmSound;   // the tracks by number: 1 the boss, 3 to 6 the stages
  Font font;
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
  std::string ComboMessageSRT1, ComboMessageSRT2, ComboMessageSRT3;
  std::string BuffListStr1, BuffListStr2, BuffListStr3, BuffListStr4, BuffListStr5;

  Ref<Text> CoinsTextGameOVer, TotalTextGameOVer;
  Ref<Object> ClearMessage_Clone;
  Ref<Object> ContinuMessageObj;  // the continue screen's ad notice

  void onCreate() override;
  void onStart() override;
  // Puts track n on the music player and plays it; mute and volume stay as they are.
  void BgmSoundPlay(int Nem);
  // The endless result's new-record title (InfiClearText1), written into the manager's
  // title widget.
  void NewScoreMessage();
};

}  // namespace zv
