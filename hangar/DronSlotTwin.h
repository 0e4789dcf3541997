#pragma once
// The drone screen's copy of a drone slot button. The hangar keeps one pair of slot
// buttons, the main screen's, which slide away with the title's widgets when the drone
// screen comes in; there the player presses this copy, which presses the slot button
// itself (so the slot's own rules decide) and reads what the slot holds.
#include <string>

#include "engine/Object.h"
#include "engine/render/Color.h"

namespace zv {

class PlayerDronSelect;
class Text;

class DronSlotTwin : public Behaviour {
  ZV_METHODS(DronSlotTwin, Press)
  Ref<PlayerDronSelect> PDron;
  bool Left = false;
  std::string Name;   // the slot's word on the button
  Ref<Text> Caption;  // the word, then "+" on an empty slot or the number of the drone in it
  Color On{}, Off{};  // the button's colour while the slot takes presses, and while not

  void Press();
  void onLateUpdate() override;
};

}  // namespace zv
