#pragma once
// Small labels of the play's HUD that say in words what a bar shows: the number a
// whole-number slider holds (the spare lives, the medal stock) and the endless wave.
// They only read; the play never hears of them.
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

}  // namespace zv::content
