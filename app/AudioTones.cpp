/*
 * Synthesises sound from clip names: a hash of the name picks a note, and sine waves under an
 * envelope play it. playTone and setLoops only update the voice lists; render then walks them
 * sample by sample, ages and glides each voice, and drops the finished ones. A loop therefore
 * fades only as render is called.
 */
#include "app/AudioTones.h"

#include <algorithm>
#include <cmath>

namespace zv::app {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Semitones of the major pentatonic over two octaves.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
constexpr float kBase = 330.0f;
// Steps of the loop's figure, in scale degrees above its root.
constexpr int kFigures[][4] = {{0, 2, 4, 2}, {0, 4, 3, 1}, {0, 1, 2, 4}, {0, 3, 1, 2}};
constexpr float kTonePeak = 0.22f;
constexpr float kLoopPeak = 0.07f;  // music stays under the effects
// A full swing from 0 to 1 takes 2400 samples, 50 ms at 48000 Hz, which keeps volume changes from
// clicking.
constexpr float kGlidePerSample = 1.0f / 2400.0f;

// FNV-1a: small, stable across runs and machines.
uint32_t nameHash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

float degreeHz(float root, int degree) {
  int octave = degree / 5, step = degree % 5;
  return root * std::pow(2.0f, static_cast<float>(octave * 12 + kScale[step]) / 12.0f);
}

float unitVolume(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN gives 0

}  // namespace

float tonePitch(std::string_view clip) {
  constexpr int kDegrees = static_cast<int>(std::size(kScale));
  int step = static_cast<int>(nameHash(clip) % kDegrees);
  // Twelve semitones double the frequency: step 5 holds 12, so it gives 660 Hz.
  return kBase * std::pow(2.0f, static_cast<float>(kScale[step]) / 12.0f);
}

void ToneMixer::playTone(std::string_view clip, float volume) {
  volume = unitVolume(volume);
  if (volume <= 0) return;
  for (Tone& t : tones_)
    if (t.clip == clip) {
      t.age = 0;
      t.volume = volume;
      return;
    }
  if (tones_.size() >= kMaxTones) tones_.erase(tones_.begin());  // the oldest makes room
  tones_.push_back({std::string(clip), tonePitch(clip), volume, 0});
}

void ToneMixer::setLoops(std::span<const LoopVoice> loops) {
  for (Loop& l : loops_) l.wanted = false;
  for (const LoopVoice& v : loops) {
    auto it = std::find_if(loops_.begin(), loops_.end(), [&](const Loop& l) { return l.key == v.key; });
    if (it == loops_.end() || it->clip != v.clip) {
      // The new loop enters at volume 0 and glides up; the old one is cut without a fade.
      if (it != loops_.end()) loops_.erase(it);  // a new clip on the same source starts over
      uint32_t h = nameHash(v.clip);
      loops_.push_back({v.key, v.clip, tonePitch(v.clip) * 0.5f, h, 0, 0, 0, true});
      // push_back may reallocate, so the iterator is taken afresh.
      it = loops_.end() - 1;
    }
    it->wanted = true;
    it->target = unitVolume(v.volume);
  }
  // Unwanted loops stay listed with target 0, so that render can fade them out before removing
  // them.
  for (Loop& l : loops_)
    if (!l.wanted) l.target = 0;
}

float ToneMixer::toneSample(const Tone& t) const {
  float time = static_cast<float>(t.age) / static_cast<float>(rate_);
  // A click-free start and a quick fall, with a touch of the octave for brightness.
  float attack = std::min(1.0f, time / 0.004f);
  float decay = std::exp(-time * 18.0f);
  float phase = kTwoPi * t.freq * time;
  return (std::sin(phase) + 0.3f * std::sin(2.0f * phase)) * attack * decay * kTonePeak * t.volume;
}

float ToneMixer::loopSample(Loop& l) const {
  float time = static_cast<float>(l.age) / static_cast<float>(rate_);
  // At 0.75 s this is note 2, with 0.15 s of it played; the figure repeats every four notes, 1.2
  // s.
  auto noteIndex = static_cast<uint64_t>(time / kLoopNoteSeconds);
  float inNote = time - static_cast<float>(noteIndex) * kLoopNoteSeconds;
  const int* figure = kFigures[l.figure % std::size(kFigures)];
  float freq = degreeHz(l.root, figure[noteIndex % 4]);
  // Soft edges on every note so the figure never clicks.
  float env = std::min({1.0f, inNote / 0.03f, (kLoopNoteSeconds - inNote) / 0.06f});
  // The phase runs on the loop's whole time, so it jumps when the note changes; the envelope is
  // near zero there and hides it.
  return std::sin(kTwoPi * freq * time) * std::max(env, 0.0f) * kLoopPeak * l.volume;
}

void ToneMixer::render(std::span<float> out) {
  const auto toneLength = static_cast<uint32_t>(kToneSeconds * static_cast<float>(rate_));
  for (float& s : out) {
    float mix = s;
    for (Tone& t : tones_) {
      // Finished tones stay in the list until the buffer is done, so they must be skipped here.
      if (t.age >= toneLength) continue;
      mix += toneSample(t);
      ++t.age;
    }
    for (Loop& l : loops_) {
      if (l.volume < l.target)
        l.volume = std::min(l.target, l.volume + kGlidePerSample);
      else
        l.volume = std::max(l.target, l.volume - kGlidePerSample);
      if (l.volume > 0) mix += loopSample(l);
      // Ages even at volume 0, so a muted loop comes back further along its figure.
      ++l.age;
    }
    s = std::clamp(mix, -1.0f, 1.0f);
  }
  std::erase_if(tones_, [&](const Tone& t) { return t.age >= toneLength; });
  // A loop that is silent but still wanted is kept, along with its place in the figure.
  std::erase_if(loops_, [](const Loop& l) { return !l.wanted && l.volume <= 0; });
}

void ToneMixer::clear() {
  tones_.clear();
  loops_.clear();
}

}  // namespace zv::app
