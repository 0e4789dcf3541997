// The sub-missions: the side goal of a stage play, drawn at the countdown, shown in the
// pause and skill menus and judged at the stage clear, and the short mission tutorial
// that opens them.
#include <string>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv {

using hud::setText;
using hud::show;

namespace {
// The missions' names in the play texts, by mission number; any number above holds the
// last name and can never be fulfilled, a negative one has no name.
constexpr std::string Localizing_Language_Play::*kMissionName[] = {
    &Localizing_Language_Play::NoItemsStr,      &Localizing_Language_Play::SkillUsedStr,
    &Localizing_Language_Play::NoDamagedStr,    &Localizing_Language_Play::AllDestroyedStr,
    &Localizing_Language_Play::NoDeathStr,      &Localizing_Language_Play::PerfectStr,
};
constexpr int kDrawnMissions = 5;  // 0..4: the perfect mission comes only from a save
constexpr int kSkillsToUse = 6;
}  // namespace

void GameMnger::SMissionMessage() {
  MissionRandom = EncryptedPlayerPrefs::HasKey("MissionOk") ? EncryptedPlayerPrefs::GetInt("MissionOk") : 0;
  if (MissionRandom != 0) {
    MissionNum = EncryptedPlayerPrefs::GetInt("missionNum");
  } else {
    // The mission just done is avoided, but only twice: the third draw stands.
    const int last = EncryptedPlayerPrefs::GetInt("missionNum");
    MissionNum = Random::range(0, kDrawnMissions);
    if (MissionNum == last) MissionNum = Random::range(0, kDrawnMissions);
    if (MissionNum == last) MissionNum = Random::range(0, kDrawnMissions);
  }
  EncryptedPlayerPrefs::SetInt("MissionOk", 1);
  EncryptedPlayerPrefs::SetInt("missionNum", MissionNum);
  missionAssigned_ = true;
  if (LLangP && MissionNum >= 0) {
    const int n = MissionNum < static_cast<int>(std::size(kMissionName)) ? MissionNum
                                                                         : static_cast<int>(std::size(kMissionName)) - 1;
    setText(SMissionText, LLangP.get()->*kMissionName[n]);
  }
  show(SMissionMenu, true);
}

void GameMnger::SMissionING() {
  if (!LLangP) return;
  const Localizing_Language_Play& t = *LLangP;
  const bool hit = PM && PM->PlyerDamage;
  const bool died = PM && PM->PlayerDestroyed != 0;
  switch (MissionNum) {
    case 0:
      if (UsedSkillCount >= 1) setText(SMissionResultText, t.MResultFailedStr);
      break;
    case 1:
      if (UsedSkillCount >= kSkillsToUse)
        setText(SMissionResultText, t.MResultCompleteStr);
      else
        setText(SMissionResultText,
                "( " + std::to_string(UsedSkillCount) + "/" + std::to_string(kSkillsToUse) + " )");
      break;
    case 2:
      if (hit) setText(SMissionResultText, t.MResultFailedStr);
      break;
    case 3:
    case 5:  // deaths are judged at the clear only
      if (EnemyMissing) setText(SMissionResultText, t.MResultFailedStr);
      break;
    case 4:
      if (died) setText(SMissionResultText, t.MResultFailedStr);
      break;
    default: break;
  }
}

void GameMnger::SMissionResult() {
  const bool noDeath = PM && PM->PlayerDestroyed == 0;
  bool fulfilled = false;
  switch (MissionNum) {
    case 0: fulfilled = UsedSkillCount == 0; break;
    case 1: fulfilled = UsedSkillCount >= kSkillsToUse; break;
    case 2: fulfilled = PM && !PM->PlyerDamage; break;
    case 3: fulfilled = !EnemyMissing; break;
    case 4: fulfilled = noDeath; break;
    case 5: fulfilled = !EnemyMissing && noDeath; break;
    default: break;  // a damaged save's mission can never be fulfilled
  }
  if (fulfilled) MissionComplete = true;
}

// ---------------------------------------------------------------- the mission tutorial

void GameMnger::MissionTutoStart() {
  SMissionMessage();
  if (TutorialHelpText) TutorialHelpText->setFontSize(30);
  show(TutorialUI, true);
  if (LLangP) setText(TutorialHelpText, LLangP->MissionTutoStr1);
  PMove = false;
  GunFire = false;
  FireEffectOff();
  Time::setTimeScale(0);
}

void GameMnger::MTutoNextBtn() {
  const Localizing_Language_Play* t = LLangP.get();
  switch (NextCount) {
    case 0:
      if (t) setText(TutorialHelpText, t->MissionTutoStr2);
      break;
    case 1:
      // Shown first: a widget takes its scene place when it first comes up.
      show(Tuto_PauseObj, true);
      if (Tuto_PauseObj && PauseIconOBJ) Tuto_PauseObj->transform().setPosition(PauseIconOBJ->transform().position());
      if (t) setText(TutorialHelpText, t->MissionTutoStr3);
      break;
    case 2:
      show(Tuto_PauseObj, false);
      if (t) setText(TutorialHelpText, t->MissionTutoStr4);
      break;
    case 3:
      // The last page closes the tutorial; a further press closes it again.
      GunFire = true;
      FireEffectOn();
      PMove = true;
      Time::setTimeScale(1);
      show(TutorialUI, false);
      show(SMissionMenu, false);
      EncryptedPlayerPrefs::SetInt("missionTuto", 1);
      return;
    default: return;
  }
  ++NextCount;
}

}  // namespace zv
