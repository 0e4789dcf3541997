#include "play/SceneFlow.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"

namespace zv {

void SceneMoveLogo::onStart() { startRoutine(StartRoutine()); }

void SceneMoveLogo::CoinAni() {
  if (!CoinObj) return;
  CoinObj->transform().translate(glm::vec3(0, 1, 0));
  Tween::moveBy(*CoinObj, {{"y", -1}, {"time", 1.2f}, {"easetype", "easeOutElastic"}, {"delay", 0}});
}

Routine SceneMoveLogo::StartRoutine() {
  DelayTime = 1;
  co_await seconds(static_cast<float>(DelayTime));
  SceneManager::load(SceneName);
}

void SceneMove_GameTitle::onStart() {
  ToggleFullscreen(true);
  GoMainNew();
}

// Phones are always full screen; the desktop window decides for itself.
void SceneMove_GameTitle::ToggleFullscreen(bool) {}

void SceneMove_GameTitle::GoMainNew() {
  EncryptedPlayerPrefs::SetInt("fromLogo", 1);
  callLater("SceneMove", 1.5f);
}

namespace {
// How each decoration of the start screen leaves: upward by an amount, at a speed, after a delay.
struct Leave {
  float amount, speed, delay;
};
constexpr Leave kLeaving[7] = {{10, 5, 0.3f}, {10, 5, 0.1f}, {10, 5, 0.2f}, {25, 20, 0.7f},
                               {12, 6, 0.5f}, {12, 7, 0.2f}, {12, 7, 0.8f}};
}  // namespace

void SceneMove_GameTitle::GoMainManu() {
  if (TitleOBJ) Tween::moveTo(*TitleOBJ, {{"y", 10}, {"speed", 5}, {"easetype", "easeInOutBack"}});
  if (LogoOBJ) Tween::moveTo(*LogoOBJ, {{"y", -10}, {"speed", 5}, {"easetype", "easeInOutBack"}});
  for (size_t i = 0; i < PlayOBJ.size() && i < std::size(kLeaving); ++i) {
    if (!PlayOBJ[i]) continue;
    Tween::stop(*PlayOBJ[i]);
    Tween::moveBy(*PlayOBJ[i], {{"y", kLeaving[i].amount},
                                {"speed", kLeaving[i].speed},
                                {"delay", kLeaving[i].delay},
                                {"easetype", "easeInOutBack"}});
  }
  if (StartBtnOBJ) StartBtnOBJ->setActive(false);
  EncryptedPlayerPrefs::SetInt("fromLogo", 1);
  callLater("SceneMove", 1.8f);
}

void SceneMove_GameTitle::StarButton() {
  if (StartBtnOBJ) StartBtnOBJ->setActive(true);
}

void SceneMove_GameTitle::SceneMove() { SceneManager::load("Title"); }

void SceneMove::onPointerDown() { SceneManager::load(SceneName); }

}  // namespace zv
