#pragma once
// Sound for a game whose clips are only names. Each clip name plays a short tone of its
// own pitch; a looping source (the music) plays a soft repeating figure of its own while
// it plays. Mixed on the main thread into mono float samples that the window hands to
// the sound card; no device is needed to make them, so the sound is tested as numbers.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv::app {

// The note of a clip name in Hz: the same name always gives the same note; names spread
// over two octaves of a pentatonic scale from 330 Hz, so any two sound well together.
float tonePitch(std::string_view clip);

// A looping source as the mixer hears it this frame.
struct LoopVoice {
  uint64_t key = 0;      // one per source, steady from frame to frame
  std::string clip;
  float volume = 0;      // 0..1, already 0 when muted or the listener is paused
};

class ToneMixer {
 public:
  static constexpr float kToneSeconds = 0.16f;
  static constexpr float kLoopNoteSeconds = 0.3f;
  static constexpr size_t kMaxTones = 12;

  explicit ToneMixer(int sampleRate = 48000) : rate_(sampleRate) {}
  int sampleRate() const { return rate_; }

  // A tone of the clip at a loudness of 0..1. A clip already sounding starts again rather
  // than stacking (a gun that fires every frame is one voice); a silent play is dropped.
  void playTone(std::string_view clip, float volume);
  // The loops that play now. A loop's loudness glides to its new value; a loop not in
  // the list fades out and goes.
  void setLoops(std::span<const LoopVoice> loops);
  // Adds the next out.size() samples of everything sounding into `out`, kept in -1..1.
  void render(std::span<float> out);

  size_t toneCount() const { return tones_.size(); }
  size_t loopCount() const { return loops_.size(); }
  // Drops every voice.
  void clear();

 private:
  struct Tone {
    std::string clip;
    float freq, volume;
    uint32_t age = 0;  // samples played
  };
  struct Loop {
    uint64_t key;
    std::string clip;
    float root;                 // Hz
    uint32_t figure;            // note choices, from the name
    float volume = 0, target = 0;
    uint64_t age = 0;
    bool wanted = true;
  };
  float toneSample(const Tone& t) const;
  float loopSample(Loop& l) const;

  int rate_;
  std::vector<Tone> tones_;
  std::vector<Loop> loops_;
};

}  // namespace zv::app
