#pragma once
// The beam on a plane's "ShotLaser": the special-attack component with its line, which
// plane 17's main gun draws with.
#include "engine/Scene.h"

namespace zv::content {

void buildShotLaserBeam(ObjectBuilder& shotLaser);

}  // namespace zv::content
