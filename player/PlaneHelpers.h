#pragma once
// Small components around the plane: the bank tilt, the charge-button touch and the
// follower that keeps an object on the plane (the hangar's upgrade icon, the magnet).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Object.h"

namespace zv {

class GameMnger;
class Camera;

// Leans the plane into a sideways drag and levels it out again.
class PlayerMoveRotate : public Behaviour {
  ZV_CLASS(PlayerMoveRotate)
  glm::quat Right{1, 0, 0, 0};  // the rotation aimed at

  void onUpdate() override;
};

// A press on the charge button starts charging the special; letting go too early
// shows the hold-longer hint.
class PlayerTouchEvent : public Behaviour {
  ZV_METHODS(PlayerTouchEvent, DialLogHide)
  Ref<GameMnger> GM;
  Ref<Camera> _mainCam;
  bool _mouseState = false;
  Ref<Object> target;
  // Kept for the scene data; nothing reads them.
  float gauge = 0;
  glm::vec3 MousePos{0};

  void onStart() override;
  void onUpdate() override;
  void DialLogHide();
};

// Keeps its object on the plane, inside a box that depends on the control layout.
class FollowPlayer : public Behaviour {
  ZV_METHODS(FollowPlayer, FindPlayer)
  bool ItemMenu = false;
  Ref<Transform> player;
  Ref<GameMnger> GM;
  float ControlOption = 0;

  void onStart() override;
  void onUpdate() override;
  void FindPlayer();
};

// The layer of the charge button's press area.
inline constexpr const char* kChargeButtonLayer = "UI";

}  // namespace zv
