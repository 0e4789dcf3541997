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
// The plane hangar and the drone menu on `ui`, wired to the PlayerSelect, PlayerDronSelect
// and Localizing_Language on `cam`, with the title's button into them.
HangarScreens buildHangarScreens(SceneBuilder& b, ObjectBuilder cam, ObjectBuilder ui, Title_LevelSelect& tl);

}  // namespace zv::content
