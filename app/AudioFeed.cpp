/*
 * Turns the world's playing audio sources and the new entries of the audio log into mixer calls,
 * loops first, because the log pass uses the loop list to leave out looping clips.
 */
#include "app/AudioFeed.h"

#include <algorithm>
#include <vector>

#include "app/AudioTones.h"
#include "engine/audio/Audio.h"

namespace zv::app {

void AudioFeed::hear(ToneMixer& mixer) {
  std::vector<LoopVoice> loops;
  bool paused = AudioListener::pause();
  float listener = AudioListener::volume();
  for (const AudioSource* s : world().findObjectsOfType<AudioSource>()) {
    if (!s->loop() || !s->isPlaying()) continue;
    LoopVoice v;
    v.key = (static_cast<uint64_t>(s->handleIndex()) << 32) | s->handleGen();
    v.clip = s->clip().name;
    v.volume = s->mute() || paused ? 0.0f : s->volume() * listener;
    loops.push_back(std::move(v));
  }
  mixer.setLoops(loops);

  const auto& log = AudioLog::events();
  // Without the reset, a shorter log would leave the index past its end and its new events
  // unplayed.
  if (seen_ > log.size()) seen_ = 0;  // the log was emptied
  for (size_t i = seen_; i < log.size(); ++i) {
    const AudioEvent& e = log[i];
    if (e.kind == AudioEventKind::Stop || !e.audible()) continue;
    // A looping source's start is its loop, not a tone.
    bool isLoop = e.kind == AudioEventKind::Play &&
                  std::any_of(loops.begin(), loops.end(), [&](const LoopVoice& v) { return v.clip == e.clip; });
    if (!isLoop) mixer.playTone(e.clip, e.volume);
  }
  // Moves past skipped events too, so each is looked at once.
  seen_ = log.size();
}

}  // namespace zv::app
