#pragma once
// The small components that walk the scene chain: logo, start screen, title.
#include <string>

#include "engine/Object.h"

namespace zv {

// On the logo scene: waits a moment, then moves on.
class SceneMoveLogo : public Behaviour {
  ZV_METHODS(SceneMoveLogo, StartRoutine, CoinAni)
  std::string SceneName;
  int DelayTime = 1;
  Ref<Object> CoinObj;
  glm::vec2 CoinPos{0, 0};

  void onStart() override;
  Routine StartRoutine();
  void CoinAni();
};

// On the start scene: shows the logo and the start button, then goes on to the title.
class SceneMove_GameTitle : public Behaviour {
  ZV_METHODS(SceneMove_GameTitle, GoMainNew, GoMainManu, StarButton, SceneMove)
  Ref<Object> LogoOBJ, TitleOBJ, StartBtnOBJ;
  std::vector<Ref<Object>> PlayOBJ;      // seven decorations, 0 to 6
  std::vector<Ref<Object>> TitleImages;  // kept for the scene data; nothing reads it

  void onStart() override;
  void ToggleFullscreen(bool fullscreen);
  void GoMainNew();
  void GoMainManu();
  void StarButton();
  void SceneMove();
};

// A clickable object that loads a scene.
class SceneMove : public Behaviour {
  ZV_CLASS(SceneMove)
  std::string SceneName;
  void onPointerDown() override;
};

}  // namespace zv
