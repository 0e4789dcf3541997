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
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySetActive.h"
#include "engine/render/Camera.h"
#include "hangar/PlayerSelect.h"
#include "play/GameMnger.h"
#include "title/Title_LevelSelect.h"
#include "player/PlayerMove.h"

namespace zv::app {

namespace {
constexpr int kQuietLook = 30;
// How often the campaign looks at the group enemies, in frames, and the field's foot: an
// enemy last seen below it has flown away rather than been shot down.
constexpr int kKillLook = 3;
constexpr float kFieldBottom = -8.5f;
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
    : choice_(choice), seconds_(seconds), giveUpMargin_(giveUpMargin), guide_(pilot_.hud()) {}

Autoplay::Autoplay(PlayChoice choice, Pilot::Limits limits, bool shop)
    : choice_(choice), giveUpMargin_(kGiveUpMargin), pilot_(limits), guide_(pilot_.hud()), shop_(shop), measure_(true) {}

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
  if (started_ || titleStuck_) return;
  titleSeconds_ += Time::unscaledDeltaTime();
  if (titleSeconds_ >= kTitleGiveUpSeconds) {
    titleStuck_ = true;
    Log::info("Autoplay: the title did not let " + choice_.name() + " start in " +
              std::to_string(static_cast<int>(kTitleGiveUpSeconds)) + " s; this play ends unplayed");
    platform().requestQuit();
    return;
  }
  if (sceneFrame_ < kTitleWaitFrames) return;
  const bool guided = guide_.step();
  outcome_.spent = guide_.spent() + (shopper_ ? shopper_->spent() : 0);
  if (guided) return;
  if (shop_) {
    if (!shopper_) shopper_ = std::make_unique<TitleShopper>(pilot_.hud());
    const bool done = shopper_->step();
    outcome_.spent = guide_.spent() + shopper_->spent();
    if (!done) return;
  }
  if (guide_.buffHelp()) return;
  if (pilot_.hud().press("StartButton") || guide_.buffStart()) {
    started_ = true;
    // The shops may have changed the plane: the title starts the hangar's.
    if (shop_)
      if (Camera* cam = Camera::main())
        if (const auto* tl = cam->gameObject().getComponent<Title_LevelSelect>(); tl && tl->PS)
          choice_.plane = tl->PS->playerIndex + 1;
    Log::info("Autoplay: " + choice_.name() + ": start");
    return;
  }
  // Something stands over the start: closed, one screen a frame.
  guide_.closeOne();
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
  if (measure_) timeKills();
  if (gm->GS == GameState::Gohome) return leave();
  if (givingUp_) return giveUp();

  // The mission tutorial holds the play still until its pages are read.
  if (pilot_.hud().shown("TutorialUI")) {
    pilot_.hud().press("MTutoNextBtn");
    return;
  }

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

void Autoplay::timeKills() {
  // The group phase ends when the stage controller has seen the last counted enemy go.
  if (!control_ && playFrames_ % kQuietLook == 1) control_ = world().findObjectOfType<BossControl>();
  if (outcome_.groups == 0 && control_ && control_->BossOpen) outcome_.groups = playSeconds_;
  // A sub-stage without a boss may clear without the boss call: its end is the groups' end.
  if (GameMnger* gm = GameMnger::find(); gm && gm->GS == GameState::End && lastState_ != GameState::End)
    endAt_ = playSeconds_;
  if (GameMnger* gm = GameMnger::find()) {
    lastState_ = gm->GS;
    // A run may start at a later wave: its first wave is the one it starts at.
    if (!waveSeen_) {
      waveSeen_ = true;
      wavesSeen_ = gm->ClearWave;
    }
    if (gm->InfinityMode && bossAt_ < 0 && playFrames_ % kQuietLook == 2)
      for (Enemy* e : world().findObjectsOfType<Enemy>())
        if (e->Boss && !e->Edestroyed && e->gameObject().activeInHierarchy()) {
          bossAt_ = playSeconds_;
          break;
        }
    if (gm->ClearWave > wavesSeen_) {
      const double length = playSeconds_ - waveFrom_;
      outcome_.longestWave = std::max(outcome_.longestWave, length);
      // Each wave's length, its groups and its boss: what the endless mode's pace is judged by.
      const double groups = (bossAt_ < 0 ? playSeconds_ : bossAt_) - waveFrom_;
      Log::info("Autoplay: wave " + std::to_string(wavesSeen_) + " cleared in " + clockText(length) + " (groups " +
                clockText(groups) + ", boss " + clockText(length - groups) + ")");
      waveFrom_ = playSeconds_;
      wavesSeen_ = gm->ClearWave;
      bossAt_ = -1;
    }
  }
  if (playFrames_ % kKillLook != 0) return;
  for (Enemy* e : world().findObjectsOfType<Enemy>()) {
    const Object& o = e->gameObject();
    if (e->Boss || e->Shield || !o.activeInHierarchy() || o.isBeingDestroyed()) continue;
    // Group enemies only: a boss's parts and escorts held by it are not.
    const Transform* up = o.transform().parent();
    if (!up || !up->gameObject().getComponent<EnemySetActive>()) continue;
    const uint64_t key = (static_cast<uint64_t>(o.handleIndex()) << 32) | o.handleGen();
    Watch& w = watched_[key];
    if (!w.enemy) w = {e, playSeconds_, 0};
    w.y = o.transform().position().y;
  }
  for (auto it = watched_.begin(); it != watched_.end();) {
    const Enemy* e = it->second.enemy.get();
    if (e && !e->Edestroyed && !e->gameObject().isBeingDestroyed()) {
      ++it;
      continue;
    }
    // Gone inside the field: shot down; gone below it: it got away.
    if (it->second.y > kFieldBottom) {
      killSum_ += playSeconds_ - it->second.since;
      outcome_.timed += 1;
      outcome_.killTime = killSum_ / outcome_.timed;
    }
    it = watched_.erase(it);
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
    if (cleared && outcome_.groups == 0) outcome_.groups = endAt_;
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
