#pragma once
// A title object's own sound, muted while the title's effects are off or the first run
// has not begun.
#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class Title_LevelSelect;

class SoundCtrl : public Behaviour {
  ZV_CLASS(SoundCtrl)
  Ref<Title_LevelSelect> TL;
  Ref<AudioSource> AS;
  void onStart() override;
};

}  // namespace zv
