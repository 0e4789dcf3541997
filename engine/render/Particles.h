#pragma once
// Particle effects. A small simulation (points flying out of the object for their
// lifetime) so that an effect has a life span the game can wait on, and so a screenshot
// shows something where it burst. It draws its own numbers, never the game's
// shared Random, so an effect never changes what the game rolls.
#include <glm/glm.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Color.h"

namespace zv {

enum class StopAction : uint8_t { None, Destroy, Disable };

struct Particle {
  glm::vec3 position{0};
  glm::vec3 velocity{0};
  float age = 0, lifetime = 1, size = 1;
  Color color{};
  // 1 at birth, 0 at death.
  float remaining() const { return lifetime > 0 ? 1.0f - age / lifetime : 0.0f; }
};

class ParticleSystem : public Behaviour {
  ZV_CLASS(ParticleSystem)
  struct Def {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor{};
    float rateOverTime = 10.0f;  // particles per second while emitting
    int burstCount = 0;          // particles at the start of each cycle
    int maxParticles = 1000;
    StopAction stopAction = StopAction::None;
    bool useUnscaledTime = false;
    int sortingOrder = 0;
  };
  ParticleSystem() = default;
  explicit ParticleSystem(const Def& d) : def_(d) {}

  // Starts a stopped system from the beginning (a running one goes on); child systems
  // follow unless told otherwise.
  void play(bool withChildren = true);
  // Ends emission; particles already out live their lives.
  void stop(bool withChildren = true);
  // Removes every particle.
  void clear(bool withChildren = true);
  // Emitting now.
  bool isPlaying() const { return playing_; }
  // Emitting, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  void emit(int count);

  Def& settings() { return def_; }
  const Def& settings() const { return def_; }
  float duration() const { return def_.duration; }
  void setDuration(float d) { def_.duration = d; }
  bool loop() const { return def_.loop; }
  void setLoop(bool on) { def_.loop = on; }
  StopAction stopAction() const { return def_.stopAction; }
  void setStopAction(StopAction a) { def_.stopAction = a; }
  Color startColor() const { return def_.startColor; }
  void setStartColor(Color c) { def_.startColor = c; }
  int sortingOrder() const { return def_.sortingOrder; }

  // Seconds into the current cycle.
  float time() const { return elapsed_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Live particles; the game may recolour them.
  std::vector<Particle>& particles() { return particles_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances the effect by dt seconds (the frame does this; tests may too).
  void simulate(float dt);

  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;

 private:
  template <class F>
  void forSelfAndChildren(bool withChildren, bool activeOnly, F&& f);
  float nextUnit();  // 0..1 from the effect's own sequence

  Def def_;
  std::vector<Particle> particles_;
  float elapsed_ = 0, emitDebt_ = 0;
  uint32_t rng_ = 0x9E3779B9u;
  bool playing_ = false;
  bool hasPlayed_ = false;  // the stop action waits for a first play
};

}  // namespace zv
