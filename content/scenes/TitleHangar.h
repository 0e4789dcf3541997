#pragma once
// The hangar's screens on the title canvas, built by the title scene with one call.
#include "engine/Object.h"
#include "engine/Scene.h"

namespace zv {
class HangarDoor;
class Title_LevelSelect;
}  // namespace zv

namespace zv::content {

struct HangarScreens {
  Ref<Object> planeScreen, dronScreen;
  // Opens and closes both screens; its methods are in its method table for the hub's buttons.
  Ref<HangarDoor> door;
};

// The hangar's templates (effects, the preview's shots); registered with the title scene.
void registerHangarTemplates();
// The plane hangar and the drone menu on the screens' canvas `screens`, wired to the
// PlayerSelect, PlayerDronSelect and Localizing_Language on `cam`; the title's button into
// them on the main screen's canvas `ui`, and the drones' figures beside the slot buttons
// in `slotGroup` (the hangar's slot buttons are the main screen's, already on `cam`'s
// PlayerDronSelect).
HangarScreens buildHangarScreens(SceneBuilder& b, ObjectBuilder cam, ObjectBuilder ui, ObjectBuilder screens,
                                 ObjectBuilder slotGroup, Title_LevelSelect& tl);

}  // namespace zv::content
