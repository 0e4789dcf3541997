#pragma once
// Sound as state: sources play named clips, and every play is written to the audio log,
// which is what tests assert on (headless there is nothing to hear). A window may turn
// the same log into tones.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"

namespace zv {

// A named clip and how long it lasts; the empty name is no clip.
struct AudioClip {
  std::string name;
  float length = 1.0f;  // seconds
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

enum class AudioEventKind : uint8_t { Play, OneShot, Stop };

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  std::string clip;
  std::string source;  // the source's object name
  float volume = 1;    // the source's volume (times the one-shot's scale)
  bool muted = false;
  bool listenerPaused = false;
  uint64_t frame = 0;
  // Whether a player would hear it start.
  bool audible() const { return !muted && !listenerPaused && volume > 0; }
};

class AudioSource : public Behaviour {
  ZV_CLASS(AudioSource)
  struct Def {
    AudioClip clip{};
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;
  };
  AudioSource() = default;
  explicit AudioSource(const Def& d);

  const AudioClip& clip() const { return clip_; }
  // A new clip stops the old one.
  void setClip(AudioClip c);
  float volume() const { return volume_; }
  void setVolume(float v);  // kept in 0..1
  float pitch() const { return pitch_; }
  void setPitch(float p) { pitch_ = p; }
  bool mute() const { return mute_; }
  void setMute(bool on) { mute_ = on; }
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // From the start, also when already playing. Nothing happens without a clip or on a
  // disabled source. A muted source plays (and is logged) silently.
  void play();
  void stop();
  void pause();
  void unPause();
  // Plays over whatever plays, leaving the source's own clip alone.
  void playOneShot(const AudioClip& c, float volumeScale = 1.0f);
  // Ends by itself when a clip without loop is over. A paused listener holds every
  // source in place, still playing; a paused source is not playing until unpaused.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip.
  float time() const { return time_; }

  // Moves the play head; the audio system calls this each frame.
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;

 private:
  void record(AudioEventKind kind, const std::string& clip, float volume) const;

  AudioClip clip_;
  float volume_ = 1.0f, pitch_ = 1.0f, time_ = 0;
  bool mute_ = false, loop_ = false, playOnAwake_ = true;
  bool playing_ = false, paused_ = false;
};

// The one ear of the game: pausing it holds every source, volume scales them all.
class AudioListener {
 public:
  static bool pause();
  static void setPause(bool on);
  static float volume();
  static void setVolume(float v);  // kept in 0..1
};

// Every play, one-shot and stop of this world, in order.
class AudioLog {
 public:
  static const std::vector<AudioEvent>& events();
  static void clear();
  // Plays and one-shots of the clip (stops not counted).
  static int plays(std::string_view clip);
  static const AudioEvent* last();
};

class AudioSystem : public EngineSystem {
 public:
  static AudioSystem& current() { return world().system<AudioSystem>(); }

  void update() override;

  bool listenerPaused = false;
  float listenerVolume = 1.0f;
  std::vector<AudioEvent> log;

  void track(AudioSource& s);

 private:
  std::vector<Ref<AudioSource>> playing_;
};

}  // namespace zv
