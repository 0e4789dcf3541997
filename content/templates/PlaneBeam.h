#pragma once
// The beam on a plane's "ShotLaser": the special-attack component with its line, its hum,
// its spark and its muzzle effect. Plane 17's main gun draws with the same line.
#include "engine/Scene.h"

namespace zv::content {

void buildShotLaserBeam(ObjectBuilder& shotLaser);

}  // namespace zv::content
