#include "app/Autoplay.h"

#include <cmath>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "hangar/PlayerSelect.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "title/Title_LevelSelect.h"

namespace zv::app {

namespace {
constexpr float kFrame = 1.0f / 60.0f;

constexpr const char* kStateNames[] = {"Play", "Pause", "End", "Gameover", "Gohome", "Starting", "PopUp"};

// Presses the button on the named object, if it is there and can be pressed.
bool press(const char* objectName) {
  Object* o = world().find(objectName);
  Button* b = o ? o->getComponent<Button>() : nullptr;
  return b && b->click();
}

GameMnger* manager() {
  return GameMnger::find();
}

void feed(InputEvent::Type type, glm::vec2 at = {}, Key key = Key::Escape) {
  Input::feed({type, 0, at, key});
}
}  // namespace

Autoplay::Autoplay(std::optional<double> seconds) : seconds_(seconds) {}

void Autoplay::afterFrame() {
  ++frame_;
  ++sceneFrame_;
  const std::string& scene = SceneManager::activeScene();
  if (scene != scene_) {
    scene_ = scene;
    sceneFrame_ = 0;
    scenes_.push_back(scene);  // the runner prints each scene as it loads
    if (scene == "Title" && played_) {
      backOnTitle_ = true;
      if (!seconds_) platform().requestQuit();
    }
  }
  if (scene == "Title") onTitle();
  // A scene loads at the end of a frame; its start hooks run in the next one.
  if (scene == "Play_01" && sceneFrame_ > 0) inPlay();
}

void Autoplay::onTitle() {
  if (started_ || sceneFrame_ < kTitleWaitFrames) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  auto* hub = cam->getComponent<Title_LevelSelect>();
  auto* hangar = cam->getComponent<PlayerSelect>();
  if (!hub || !hangar) return;
  hangar->playerIndex = 0;
  hub->StageCurrentNum = 1;
  hub->StageSubNumber = 1;
  hub->DifficultNum = 0;
  hub->InfinityON = false;
  if (press("StartButton")) {
    started_ = true;
    Log::info("Autoplay: plane 1, stage 1-1, easy: start");
  }
}

void Autoplay::inPlay() {
  GameMnger* gm = manager();
  if (!gm) return;
  played_ = true;
  const int state = static_cast<int>(gm->GS);
  if (state != state_) {
    state_ = state;
    const std::string name = state >= 0 && state < 7 ? kStateNames[state] : std::to_string(state);
    states_.push_back(name);
    Log::info("Autoplay: play state " + name);
  }
  if (gm->Coin > coinsSeen_) ++coinPickUps_;
  coinsSeen_ = gm->Coin;
  if (const PlayerMove* plane = gm->Playerobj ? gm->Playerobj->getComponent<PlayerMove>() : nullptr) {
    if (plane->PowUP > medalsSeen_) ++medalPickUps_;
    medalsSeen_ = plane->PowUP;
  }
  if (gaveUp_) return;
  if (gm->GS == GameState::Play) ++playFrames_;
  const double now = static_cast<double>(frame_) * kFrame;
  const bool timeUp =
      seconds_ ? now >= *seconds_ - kGiveUpMargin : static_cast<double>(sceneFrame_) * kFrame >= kPlaySeconds;
  if (timeUp && gm->GS != GameState::Starting) return giveUp();
  if (gm->GS == GameState::Play) steer();
}

namespace {
// The nearest thing worth picking up (coins, medals, item coins) in the lower two thirds of
// the field, where the plane can reach it without flying into the enemies.
Object* nearestPickUp(glm::vec3 from) {
  static const char* kLayers[] = {"Coin", "Coin2", "Coin3", "PowerUP", "SuperPowerUp", "Item_Coin"};
  Object* best = nullptr;
  float bestDistance = 0;
  for (const auto& o : world().objects()) {
    if (!o || !o->activeInHierarchy() || o->isBeingDestroyed()) continue;
    const std::string& layer = Layers::name(o->layer());
    bool wanted = false;
    for (const char* l : kLayers) wanted |= layer == l;
    const glm::vec3 at = o->transform().position();
    if (!wanted || at.y > 3.0f) continue;
    const float d = glm::distance(glm::vec2(at), glm::vec2(from));
    if (!best || d < bestDistance) {
      best = o.get();
      bestDistance = d;
    }
  }
  return best;
}
}  // namespace

// One finger held down: it drags the plane towards the nearest pick-up when there is one,
// else round a slow figure of eight about the lower middle of the screen.
void Autoplay::steer() {
  const float t = static_cast<float>(playFrames_) * kFrame;
  glm::vec2 at{540.0f + 300.0f * std::sin(t * 0.8f), 600.0f + 150.0f * std::sin(t * 1.6f)};
  GameMnger* gm = manager();
  Camera* cam = Camera::main();
  if (fingerDown_ && gm && gm->Playerobj && cam) {
    const glm::vec3 plane = gm->Playerobj->transform().position();
    if (Object* item = nearestPickUp(plane)) {
      // The drag is relative: moving the finger by the plane's screen offset to the item
      // moves the plane that way; a few pixels a frame keep the flight smooth.
      const glm::vec3 a = cam->worldToScreenPoint(plane);
      const glm::vec3 b = cam->worldToScreenPoint(item->transform().position());
      glm::vec2 step{b.x - a.x, b.y - a.y};
      const float len = glm::length(step);
      constexpr float kMaxStep = 18.0f;
      if (len > kMaxStep) step *= kMaxStep / len;
      at = finger_ + step;
    }
  }
  if (!fingerDown_) {
    feed(InputEvent::Type::TouchDown, at);
    fingerDown_ = true;
  } else {
    feed(InputEvent::Type::TouchMove, at);
  }
  finger_ = at;
}

void Autoplay::giveUp() {
  GameMnger* gm = manager();
  if (fingerDown_) {
    feed(InputEvent::Type::TouchUp, {540, 600});
    fingerDown_ = false;
    return;
  }
  if (gm->GS == GameState::Play && !paused_) {
    // The back key pauses; it is let go on the next frame.
    feed(InputEvent::Type::KeyDown);
    paused_ = true;
    return;
  }
  if (paused_) feed(InputEvent::Type::KeyUp);
  if (gm->GS == GameState::Pause && press("GiveUpBtn")) {
    gaveUp_ = true;
    Log::info("Autoplay: give up");
    return;
  }
  // A play that has ended on its own (the stage cleared) goes back by the game-over screen
  // when it shows, else by the same give-up the pause screen offers.
  if (gm->GS != GameState::Pause) {
    if (!press("GameOverTitleBtn")) gm->AD_GoTitle_withGiveup();
    gaveUp_ = true;
    Log::info("Autoplay: back to the title");
  }
}

std::string Autoplay::report() const {
  std::string s = "Autoplay: scenes";
  for (size_t i = 0; i < scenes_.size(); ++i) s += (i ? " > " : " ") + scenes_[i];
  s += "; play states";
  for (size_t i = 0; i < states_.size(); ++i) s += (i ? " > " : " ") + states_[i];
  if (states_.empty()) s += " none";
  s += "; pick-ups: " + std::to_string(coinPickUps_) + " coin, " + std::to_string(medalPickUps_) + " medal";
  return s;
}

}  // namespace zv::app
