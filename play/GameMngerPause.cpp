// Play states: the back key, pause and the slowed resume, the quit screen, the app going
// to the background and the side of the control box.
#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "text/play/Localizing_Language_Play.h"
#include "weapons/SpecialTables.h"

namespace zv {

using hud::enable;
using hud::setText;
using hud::show;

void GameMnger::onUpdate() {
  if (!Input::getKeyDown(Key::Escape)) return;
  switch (GS) {
    case GameState::Play: PauseUiON(); break;
    case GameState::Pause: ComeBackPlay(); break;
    case GameState::Gohome: AD_GoTitle(); break;
    case GameState::PopUp: GoStarGetPopupOff(); break;
    default: break;
  }
}

bool GameMnger::ReplayAllowed() const {
  if (playerNum < 2 || playerNum > 26) return true;
  return EncryptedPlayerPrefs::GetInt(lockOpenKey(playerNum)) != 0 ||
         EncryptedPlayerPrefs::GetInt(testFlightKey(playerNum)) > 0;
}

void GameMnger::PauseUiON() {
  LoadSensitivity();
  const bool left = EncryptedPlayerPrefs::GetInt("playcontrol") != 0;
  show(ControlSelectL_OBJ, left);
  show(ControlSelectR_OBJ, !left);
  if (InfinityMode) {
    if (CurrentWaveText) {
      CurrentWaveText->setText((LLangP ? LLangP->InfistageName : std::string()) + " " + std::to_string(ClearWave + 1));
      CurrentWaveText->setEnabled(true);
    }
  } else {
    show(SMissionMenu, true);
    SMissionING();
  }
  enable(StartText, false);
  show(UIPlay, false);
  show(UIPause, true);
  Time::setTimeScale(0);
  ItemMove = false;
  PMove = false;
  show(ItemButton, false);
  GS = GameState::Pause;
  show(PauseBtn, false);
  show(ControlBoxOBJ, false);
  if (!ReplayAllowed()) show(ReplayBtn, false);
}

void GameMnger::ComeBackPlay() {
  show(UIPause, false);
  stopRoutine(&GameMnger::ResumeCountTime);
  ItemMove = true;
  PMove = true;
  show(UIInGame, true);
  show(UIPlay, true);
  show(SMissionMenu, false);
  enable(CurrentWaveText, false);
  show(ItemButton, false);
  show(PauseBtn, true);
  GS = GameState::Play;
  show(ChargeButton, false);
  show(UIEscape, false);  // its quit button never stays over a running play
  const float f = std::clamp(MoveFactorSlider ? MoveFactorSlider->value() : m_nMoveFactor, 1.0f, 2.0f);
  m_nMoveFactor = f;
  EncryptedPlayerPrefs::SetFloat("sensitivity", f);
  startRoutine(&GameMnger::ResumeCountTime);
}

// Whatever the pause interrupted, the play comes back at full speed; only plane 26's
// special, still running, comes back at its own half speed.
Routine GameMnger::ResumeCountTime() {
  Time::setTimeScale(0.3f);
  enable(StartText, true);
  ShowCountdown("3", false);
  co_await seconds(0.2f);
  ShowCountdown("2", false);
  co_await seconds(0.2f);
  ShowCountdown("1", false);
  co_await seconds(0.3f);
  enable(StartText, false);
  show(ControlBoxOBJ, true);
  Time::setTimeScale(P26SkillON ? specials::kSlowTime : 1);
}

void GameMnger::onApplicationPause(bool paused) {
  if (paused) {
    bPaused = true;
    Time::setTimeScale(0);
    return;
  }
  if (!bPaused) return;
  bPaused = false;
  if (static_cast<int>(GS) <= static_cast<int>(GameState::Pause)) {
    if (!ADSContinueCheck) {
      show(UIPause, true);
      ItemMove = false;
    }
    Time::setTimeScale(0);
    PMove = false;
    show(ItemButton, false);
    show(PauseBtn, false);
    show(UIInGame, false);
  } else {
    Time::setTimeScale(1);
  }
}

void GameMnger::OnEscape() {
  Time::setTimeScale(0);
  ShowEscape();
  GS = GameState::Pause;
}

void GameMnger::ShowEscape() {
  show(UIEscape, true);
  escapeShownAt_ = Time::realtimeExact();
}

void GameMnger::OffEscape() {
  Time::setTimeScale(1);
  show(UIEscape, false);
  GS = GameState::Play;
}

// Only the quit screen's own button ends the game, and not in the first moment the screen
// is up: a tap that lands on it then was aimed at what lay under it a frame before.
void GameMnger::GameExit() {
  const bool up = UIEscape && UIEscape->activeInHierarchy() && (GS == GameState::Gohome || GS == GameState::Pause);
  if (!up) {
    Log::info("GameMnger: quit ignored: the quit screen is not up");
    return;
  }
  if (Time::realtimeExact() - escapeShownAt_ < kQuitLockSeconds) {
    Log::info("GameMnger: quit ignored: the quit screen has only just come up");
    return;
  }
  platform().requestQuit();
}

void GameMnger::ContronOptionR() {
  if (EncryptedPlayerPrefs::GetInt("playcontrol") != 1) return;
  EncryptedPlayerPrefs::SetInt("playcontrol", 0);
  show(ControlSelectR_OBJ, true);
  show(ControlSelectL_OBJ, false);
  if (Controlrt) Controlrt->setAnchoredPosition({-ControlPosNum, Controlrt->anchoredPosition().y});
}

void GameMnger::ContronOptionL() {
  if (EncryptedPlayerPrefs::GetInt("playcontrol") != 0) return;
  EncryptedPlayerPrefs::SetInt("playcontrol", 1);
  show(ControlSelectL_OBJ, true);
  show(ControlSelectR_OBJ, false);
  if (Controlrt) Controlrt->setAnchoredPosition({ControlPosNum, Controlrt->anchoredPosition().y});
}

Routine GameMnger::KeyInputCheck() { co_await nextFrame(); }

}  // namespace zv
