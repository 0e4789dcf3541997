#pragma once
// One window frame as the game has it: the world's draw list, the camera's fade over it
// and the ad card on top, plus how the scene's light and fog tint the world. Built
// without a display, so what the window shows is tested as data.
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace zv::app {

class AdOverlay;

// The scene's light and fog over the world's shapes (not over the UI). The placeholder
// shapes are unlit; the main lights say how bright the scene is as a whole.
struct WorldTint {
  Color multiply = Color::white();  // applied to the world by multiplication
  Color add = Color::clear();       // added over it: a light brighter than full (a flash)
  Color fog = Color::clear();       // blended over it, alpha the fog's amount
  bool any() const { return multiply != Color::white() || add.a > 0 || fog.a > 0; }
};

// From the current world. Directional lights add up their colour times intensity; with
// none the world is shown as it is. The ambient colour is the floor (a scene never goes
// darker than it). Fog is taken at the camera's distance to the play field (z = 0).
WorldTint worldTint();

// The current world's picture in paint order, screen pixels of the game's screen.
void buildWindowFrame(DrawList& out, const AdOverlay* ad);

}  // namespace zv::app
