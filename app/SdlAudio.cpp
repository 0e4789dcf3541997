#include "app/SdlAudio.h"

#include <string>

#include "engine/Log.h"

namespace zv::app {

namespace {
constexpr int kRate = 48000;
constexpr float kAheadSeconds = 0.06f;  // a few frames: short enough to feel immediate
}  // namespace

bool SdlAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::info(std::string("No sound: ") + SDL_GetError());
    return false;
  }
  subsystem_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  // SDL converts to what the card takes, so the mixer always makes mono floats at 48 kHz.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::info(std::string("No sound: ") + SDL_GetError());
    return false;
  }
  mixer_ = ToneMixer(kRate);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::close() {
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

void SdlAudio::update() {
  if (!device_) return;
  feed_.hear(mixer_);
  size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
  auto ahead = static_cast<size_t>(kAheadSeconds * kRate);
  if (queued >= ahead) return;
  buffer_.assign(ahead - queued, 0.0f);
  mixer_.render(buffer_);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace zv::app
