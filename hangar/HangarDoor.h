#pragma once
// The title's way into the plane hangar, a screen of the hub's (its flag `HangarOn`) over
// the main screen. The hangar is the door to the hub's own screens: ENHANCE leaves it for
// the upgrade screen and DRONES for the drone screen, each opened as from the main
// screen, so the hub's flags and back key always know which screen is current.
#include <vector>

#include "engine/Object.h"

namespace zv {

class Canvas;
class PlayerSelect;
class PlayerDronSelect;
class Title_LevelSelect;
class Title_PlayerPreview;

class HangarDoor : public Behaviour {
  ZV_METHODS(HangarDoor, OpenPlanes, ClosePlanes, Enhance, OpenDrones)
  Ref<Object> PlaneScreen;
  Ref<Object> HangarWorld;  // the plane models and the preview beside them
  Ref<PlayerSelect> PS;
  Ref<PlayerDronSelect> PDron;
  Ref<Title_PlayerPreview> Preview;
  Ref<Title_LevelSelect> TL;
  // What the title shows that would stand in the hangar's view of its plane: its main
  // canvas and its own models, put away while the hangar is up and given back after.
  Ref<Canvas> TitleCanvas;
  std::vector<Ref<Object>> TitleModels;

  // The plane hangar: the models on view and the panel refreshed for the plane chosen.
  // Only from the main screen with no screen change under way, as the upgrade screen.
  void OpenPlanes();
  // Back to the title, whose start button and drone slots then follow the plane chosen.
  void ClosePlanes();
  // The upgrade screen, and the drone screen, for the plane chosen.
  void Enhance();
  void OpenDrones();

 private:
  // Leaves the hangar for the main screen; false when it was not up.
  bool Leave();
  void ShowTitle(bool on);
  std::vector<bool> modelsShown_;
};

}  // namespace zv
