#include "text/play/Localizing_Language_Play.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "play/GameMnger.h"

namespace zv {

// The manager plays the first track from its own start hook, which may come first.
void Localizing_Language_Play::onCreate() { BGMAS = getComponent<AudioSource>(); }

void Localizing_Language_Play::onStart() {
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  if (!BGMAS) BGMAS = getComponent<AudioSource>();
}

void Localizing_Language_Play::BgmSoundPlay(int Nem) {
  if (Nem < 0 || Nem >= static_cast<int>(BgmSound.size())) {
    Log::error("Localizing_Language_Play: no music track " + std::to_string(Nem));
    return;
  }
  if (!BGMAS) return;
  BGMAS->setClip(BgmSound[static_cast<size_t>(Nem)]);
  BGMAS->play();
}

}  // namespace zv
