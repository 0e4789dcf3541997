/*
 * Models playback as bookkeeping: sources keep a play position and append events to the log of the
 * current AudioSystem, which also holds the listener's volume and pause flag. Starting a source
 * logs the event and tracks it; the system's update then advances tracked sources and drops those
 * that have finished. AudioLog reads that same log back.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {
float unit(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN gives 0
}  // namespace

AudioSource::AudioSource(const Def& d)
    : clip_(d.clip),
      volume_(unit(d.volume)),
      pitch_(d.pitch),
      mute_(d.mute),
      loop_(d.loop),
      playOnAwake_(d.playOnAwake) {}

// Setting an equal clip leaves playback running; a different one halts it and rewinds without
// logging a Stop.
void AudioSource::setClip(AudioClip c) {
  if (c == clip_) return;
  clip_ = std::move(c);
  playing_ = paused_ = false;
  time_ = 0;
}

void AudioSource::setVolume(float v) { volume_ = unit(v); }

void AudioSource::record(AudioEventKind kind, const std::string& clip, float volume) const {
  AudioSystem& sys = AudioSystem::current();
  AudioEvent e;
  e.kind = kind;
  e.clip = clip;
  e.source = name();
  // Muting leaves this figure alone and is only flagged: source 0.5 with listener 0.5 logs 0.25.
  e.volume = volume * sys.listenerVolume;
  e.muted = mute_;
  e.listenerPaused = sys.listenerPaused;
  e.frame = world().frame();
  sys.log.push_back(std::move(e));
}

void AudioSource::play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  record(AudioEventKind::Play, clip_.name, volume_);
  AudioSystem::current().track(*this);
}

void AudioSource::stop() {
  // A paused source still has playing_ set, so stopping it logs a Stop too.
  bool was = playing_;
  playing_ = paused_ = false;
  time_ = 0;
  if (was) record(AudioEventKind::Stop, clip_.name, volume_);
}

void AudioSource::pause() {
  if (playing_) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

void AudioSource::playOneShot(const AudioClip& c, float volumeScale) {
  if (!c || !isActiveAndEnabled()) return;
  record(AudioEventKind::OneShot, c.name, volume_ * unit(volumeScale));
}

void AudioSource::advance(float dt) {
  if (!playing_ || paused_) return;
  // A negative pitch also moves the position forward.
  time_ += dt * std::fabs(pitch_);
  if (time_ < clip_.length) return;
  // Wrapping keeps the overshoot: length 2, position 2.5 goes on from 0.5. A zero length must end
  // here, as fmod by zero gives NaN.
  if (loop_ && clip_.length > 0)
    time_ = std::fmod(time_, clip_.length);
  else {
    playing_ = false;
    time_ = 0;
  }
}

void AudioSource::onEnable() {
  if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { playing_ = paused_ = false; }

void AudioSystem::track(AudioSource& s) {
  Ref<AudioSource> r(s);
  // Replaying a tracked source must not list it twice, or it would advance twice a frame.
  if (std::find(playing_.begin(), playing_.end(), r) == playing_.end()) playing_.push_back(r);
}

void AudioSystem::update() {
  // Unscaled time keeps sounds running at normal speed whatever the time scale.
  float dt = listenerPaused ? 0.0f : Time::unscaledDeltaTime();
  std::erase_if(playing_, [&](const Ref<AudioSource>& r) {
    AudioSource* s = r.get();
    if (!s) return true;
    s->advance(dt);
    return !s->isPlaying() && !s->isPaused();
  });
}

bool AudioListener::pause() { return AudioSystem::current().listenerPaused; }
void AudioListener::setPause(bool on) { AudioSystem::current().listenerPaused = on; }
float AudioListener::volume() { return AudioSystem::current().listenerVolume; }
void AudioListener::setVolume(float v) { AudioSystem::current().listenerVolume = unit(v); }

const std::vector<AudioEvent>& AudioLog::events() { return AudioSystem::current().log; }
void AudioLog::clear() { AudioSystem::current().log.clear(); }

int AudioLog::plays(std::string_view clip) {
  int n = 0;
  for (const AudioEvent& e : events())
    n += e.clip == clip && e.kind != AudioEventKind::Stop;
  return n;
}

const AudioEvent* AudioLog::last() {
  const auto& ev = events();
  // The pointer is good only until the log next grows or is cleared.
  return ev.empty() ? nullptr : &ev.back();
}

}  // namespace zv
