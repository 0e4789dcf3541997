#include "play/SceneFlow.h"

#include "engine/Scene.h"

namespace zv {

void SceneMoveLogo::onStart() { startRoutine(StartRoutine()); }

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

void SceneMove_GameTitle::GoMainNew() { callLater("SceneMove", 1.5f); }

void SceneMove_GameTitle::GoMainManu() {
  if (StartBtnOBJ) StartBtnOBJ->setActive(false);
  callLater("SceneMove", 1.8f);
}

void SceneMove_GameTitle::StarButton() {
  if (StartBtnOBJ) StartBtnOBJ->setActive(true);
}

void SceneMove_GameTitle::SceneMove() { SceneManager::load("Title"); }

void SceneMove::onPointerDown() { SceneManager::load(SceneName); }

}  // namespace zv
