#pragma once
// The title's way into the hangar's two screens. The title hub's own menus open them the
// same way when they take over (the drone menu runs DronSelectStart1, DronSelectStart2,
// DronSelect and UnlockBtnOulineOn, and its slot buttons equip or release a slot); until
// then the scene binds these. Each is in the method table, so a hub can also call it by name.
#include "engine/Object.h"

namespace zv {

class PlayerSelect;
class PlayerDronSelect;
class Title_LevelSelect;
class Title_PlayerPreview;

class HangarDoor : public Behaviour {
  ZV_METHODS(HangarDoor, OpenPlanes, ClosePlanes, OpenDrones, CloseDrones, RightSlot, LeftSlot)
  Ref<Object> PlaneScreen, DronScreen;
  Ref<Object> HangarWorld;  // the plane models, drone figures and preview beside them
  Ref<PlayerSelect> PS;
  Ref<PlayerDronSelect> PDron;
  Ref<Title_PlayerPreview> Preview;
  Ref<Title_LevelSelect> TL;

  // The plane hangar: the models on view and the panel refreshed for the plane chosen.
  void OpenPlanes();
  // Back to the title, whose start button then shows only for a plane that may fly.
  void ClosePlanes();
  void OpenDrones();
  void CloseDrones();
  // The slot buttons inside the drone menu: fill an empty slot with the drone on view,
  // empty a filled one.
  void RightSlot();
  void LeftSlot();
};

}  // namespace zv
