#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Controls.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"

namespace zv::app {

namespace {
constexpr int kQuietLook = 30;
// Frames to wait for the title after a press that leaves the play.
constexpr int kLeaveWaitFrames = 300;

constexpr const char* kStateNames[] = {"Play", "Pause", "End", "Gameover", "Gohome", "Starting", "PopUp"};

void key(InputEvent::Type type) { Input::feed({type, 0, {}, Key::Escape}); }

}  // namespace

// Rounded to the tenth first, so that 119.96 s reads "2:00.0" and never "1:60.0".
std::string clockText(double seconds) {
  const long long tenths = std::llround(std::max(seconds, 0.0) * 10);
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld.%lld", tenths / 600, tenths % 600 / 10, tenths % 10);
  return text;
}

const char* resultName(Autoplay::Result r) {
  switch (r) {
    case Autoplay::Result::Cleared: return "cleared";
    case Autoplay::Result::GameOver: return "game over";
    case Autoplay::Result::GaveUp: return "gave up";
    case Autoplay::Result::None: break;
  }
  return "not finished";
}

Autoplay::Autoplay(PlayChoice choice, std::optional<double> seconds, double giveUpMargin)
    : choice_(choice), seconds_(seconds), giveUpMargin_(giveUpMargin) {}

void Autoplay::afterFrame() {
  // The run's own time, as the runner counts it: real seconds a frame in a window.
  runSeconds_ += Time::unscaledDeltaTime();
  ++sceneFrame_;
  const std::string& scene = SceneManager::activeScene();
  if (scene != scene_) {
    scene_ = scene;
    sceneFrame_ = 0;
    scenes_.push_back(scene);  // the runner prints each scene as it loads
    pilot_.newScene();
    if (scene == "Title" && played_) {
      backOnTitle_ = true;
      if (!seconds_) platform().requestQuit();
    }
  }
  if (backKey_) {
    key(InputEvent::Type::KeyUp);
    backKey_ = false;
  }
  if (scene == "Title") onTitle();
  // A scene loads at the end of a frame; its start hooks run in the next one.
  if (scene == "Play_01" && sceneFrame_ > 0) inPlay();
}

void Autoplay::onTitle() {
  if (started_ || sceneFrame_ < kTitleWaitFrames) return;
  if (pilot_.hud().press("StartButton")) {
    started_ = true;
    Log::info("Autoplay: " + choice_.name() + ": start");
  }
}

void Autoplay::record() {
  GameMnger* gm = GameMnger::find();
  if (!gm) return;
  outcome_.score = gm->gamescore;
  outcome_.kills = gm->EnemyCount;
  outcome_.counted = gm->AllEnemiesCount;
  outcome_.continues = gm->ContinueCheck;
  outcome_.wave = gm->ClearWave;
  if (const PlayerMove* pm = gm->PM.get()) outcome_.livesLost = pm->PlayerDestroyed;
}

void Autoplay::inPlay() {
  GameMnger* gm = GameMnger::find();
  if (!gm) return;
  played_ = true;
  ++playFrames_;
  playSeconds_ += Time::unscaledDeltaTime();
  const int state = static_cast<int>(gm->GS);
  if (state != state_) {
    state_ = state;
    const std::string name = state >= 0 && state < 7 ? kStateNames[state] : std::to_string(state);
    states_.push_back(name);
    Log::info("Autoplay: play state " + name);
  }
  record();
  if (gm->GS == GameState::Gohome) return leave();
  if (givingUp_) return giveUp();

  // The continue offer: coins when they cover it, else the video while it is offered.
  if (pilot_.hud().shown("UIContinue")) {
    pilot_.lift();
    if (pilot_.hud().press("ContineCoinBtn")) return;
    if (!adPressed_ && pilot_.hud().press("ContinueAdBtn")) adPressed_ = true;
    return;
  }
  adPressed_ = false;

  const double now = runSeconds_;
  // Now and then: is there anything left to fight?
  if (playFrames_ % kQuietLook == 0) quietSince_ = world().findWithTag("Enemy") ? playSeconds_ : quietSince_;
  const bool timeUp = seconds_ && now >= *seconds_ - giveUpMargin_;
  const bool stalled = playSeconds_ - quietSince_ >= kStallSeconds;
  if ((timeUp || stalled) && (gm->GS == GameState::Play || gm->GS == GameState::Pause)) {
    if (stalled) Log::info("Autoplay: no enemy for " + std::to_string(static_cast<int>(kStallSeconds)) + " s");
    givingUp_ = true;
    return giveUp();
  }

  switch (gm->GS) {
    case GameState::Play:
    case GameState::Pause:
      // A pause screen the pilot did not ask for (the app came back from the background).
      if (pilot_.hud().shown("UIPause") && pilot_.hud().press("ResumeBtn")) return;
      pilot_.fly(*gm);
      break;
    case GameState::PopUp:
      key(InputEvent::Type::KeyDown);
      backKey_ = true;
      break;
    default:
      pilot_.fly(*gm);  // down, or the stage is over: the pilot keeps its finger off
      break;
  }
}

void Autoplay::giveUp() {
  pilot_.lift();
  // The way to the title takes an ad and a scene load: one press, and another only when
  // the first was not taken.
  if (leaveWait_ > 0) {
    --leaveWait_;
    return;
  }
  if (pilot_.hud().shown("UIPause")) {
    if (pilot_.hud().press("GiveUpBtn")) {
      result_ = Result::GaveUp;
      leaveWait_ = kLeaveWaitFrames;
      Log::info("Autoplay: give up");
    }
    return;
  }
  pilot_.hud().press("PauseBtn");
}

void Autoplay::leave() {
  pilot_.lift();
  if (result_ == Result::None) {
    GameMnger* gm = GameMnger::find();
    const bool cleared = pilot_.hud().shown("StageClearImg");
    result_ = cleared ? Result::Cleared : Result::GameOver;
    if (cleared && gm) outcome_.stars = gm->StageStar;
  }
  // One press leaves; another only when the first was not taken.
  if (leaveWait_ > 0) {
    --leaveWait_;
    return;
  }
  if (pilot_.hud().press("ClearTitleBtn") || pilot_.hud().press("GameOverTitleBtn")) leaveWait_ = kLeaveWaitFrames;
}

std::string Autoplay::summary() const {
  std::string s = "Autoplay:";
  for (size_t i = 0; i < scenes_.size(); ++i) s += (i ? " > " : " ") + scenes_[i];
  if (scenes_.empty()) s += " no scene";
  s += "; " + choice_.name() + ": " + resultName(result_);
  // A perfect clear counts as three stars, as its result screen shows it.
  if (!choice_.endless) {
    const int stars = std::min(outcome_.stars, 3);
    s += ", " + std::to_string(stars) + (stars == 1 ? " star" : " stars") + (outcome_.stars > 3 ? " (perfect)" : "");
  }
  s += ", score " + formatNumber(std::int64_t{outcome_.score});
  // Boss parts count as kills but not among the stage's enemies taken at "GO".
  s += ", kills " + std::to_string(outcome_.kills);
  if (!choice_.endless) s += " (" + std::to_string(outcome_.counted) + " in the stage)";
  s += ", lives lost " + std::to_string(outcome_.livesLost) + ", continues " + std::to_string(outcome_.continues);
  if (choice_.endless) s += ", wave " + std::to_string(outcome_.wave);
  s += ", time " + clockText(runSeconds_) + " (play " + clockText(playSeconds_) + ")";
  return s;
}

}  // namespace zv::app
