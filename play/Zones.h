#pragma once
// The play field's invisible zones and the camera that follows the plane sideways.
// Each zone is a trigger collider on the layer "Zone"; objects are told apart by the name
// of their collision layer.
#include <string>

#include "engine/Object.h"

namespace zv {

class GameMnger;
class Collider2D;

// Enemies flying into it lose their start shield.
class ActiveArea : public Behaviour {
  ZV_CLASS(ActiveArea)
  void onTriggerEnter(Collider2D& other) override;
};

// Ordinary enemies leaving it stop shooting, and so do their turrets; bosses shoot on.
class NoshotArea : public Behaviour {
  ZV_CLASS(NoshotArea)
  std::string layerName;
  void onTriggerExit(Collider2D& other) override;
};

// Around the visible field: whatever leaves it is removed; an enemy that escapes breaks
// the combo, and the last one of a stage brings on the boss.
class DestroyArea : public Behaviour {
  ZV_CLASS(DestroyArea)
  Ref<GameMnger> GM;
  Ref<Collider2D> col;
  std::string layerName;
  void onStart() override;
  void onTriggerExit(Collider2D& other) override;
};

// The title scene's removal zone.
class DestroyArea_Title : public Behaviour {
  ZV_CLASS(DestroyArea_Title)
  void onTriggerExit(Collider2D& other) override;
};

// Follows the plane sideways by a factor of its offset, never vertically.
class CamerArea : public Behaviour {
  ZV_METHODS(CamerArea, target, PMoveSpeed)
  Ref<Transform> player_;
  glm::vec3 Speed{0};
  float minPosX = -2, maxPosX = 2;

  void onCreate() override;
  void onUpdate() override;
  void target();
  void PMoveSpeed();
};

}  // namespace zv
