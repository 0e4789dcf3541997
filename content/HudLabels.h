#pragma once
// Small labels that say in words what a bar shows: the number a whole-number slider
// holds (the spare lives, the medal stock), the endless wave, and the start screen's
// loading line. They only read; the game never hears of them.
#include <string>

#include "engine/Object.h"

namespace zv {
class Slider;
class Text;
}  // namespace zv

namespace zv::content {

// Writes `prefix` and the slider's whole value into the text on its own object.
class SliderCount : public Behaviour {
  ZV_CLASS(SliderCount)
  Ref<Slider> source;
  std::string prefix;
  void onLateUpdate() override;
};

// Writes the endless play's wave ("WAVE 4") into the text on its own object; empty in a
// stage play.
class EndlessWaveLabel : public Behaviour {
  ZV_CLASS(EndlessWaveLabel)
  void onLateUpdate() override;
};

// Keeps the text on its own object equal to another text (the clear screen's score line
// repeats the HUD's score under the panel).
class TextCopy : public Behaviour {
  ZV_CLASS(TextCopy)
  Ref<Text> source;
  void onLateUpdate() override;
};

// Fills the slider on its own object from 0 to full over `seconds` of game time from its
// start: a screen that waits a fixed time shows how much of it is left.
class TimedFill : public Behaviour {
  ZV_CLASS(TimedFill)
  float seconds = 1;
  void onUpdate() override;

 private:
  float elapsed_ = 0;
};

// Keeps its object, and the trigger box on it, under a HUD rectangle as the screen shows
// it: a thing of the field that stands where a control is drawn. It follows the
// rectangle to either side and the view as it follows the plane, before each physics
// step. It lies behind the field (z `depth`) so a press on the plane still finds the plane.
class UnderRect : public Behaviour {
  ZV_CLASS(UnderRect)
  Ref<Object> rect;
  float depth = 1;
  void onStart() override { place(); }
  void onFixedUpdate() override { place(); }
  void place();
};

}  // namespace zv::content
