#pragma once
// The sound card: the tone mixer's samples queued a few frames ahead, from the main
// thread. No device (none there, or SDL_AUDIODRIVER=dummy) plays nothing and is no error.
#include <SDL.h>

#include "app/AudioFeed.h"
#include "app/AudioTones.h"

namespace zv::app {

class SdlAudio {
 public:
  SdlAudio() = default;
  ~SdlAudio() { close(); }
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // True when a device plays; without one the game goes on in silence.
  bool open();
  void close();
  bool playing() const { return device_ != 0; }

  // Hears the frame's sound and tops the device's queue up.
  void update();

 private:
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  ToneMixer mixer_;
  AudioFeed feed_;
  std::vector<float> buffer_;
};

}  // namespace zv::app
