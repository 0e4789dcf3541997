/*
 * Runs particle effects on a frame's time step. The late update calls simulate, which ages and
 * moves the live particles, drops the expired ones, emits new ones while the system is playing,
 * and applies the stop action once the last particle is gone. Stopping only ends emission, while
 * disabling also discards the particles.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/World.h"

namespace zv {

// Playing reaches only what is active; stopping and clearing reach everything.
template <class F>
void ParticleSystem::forSelfAndChildren(bool withChildren, bool activeOnly, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject().getComponentsInChildren<ParticleSystem>(!activeOnly)) f(*ps);
}

void ParticleSystem::play(bool withChildren) {
  forSelfAndChildren(withChildren, true, [](ParticleSystem& ps) {
    // A running system keeps its clock and gets no second burst.
    if (ps.playing_) return;
    ps.playing_ = ps.hasPlayed_ = true;
    ps.elapsed_ = ps.emitDebt_ = 0;
    ps.emit(ps.def_.burstCount);
  });
}

void ParticleSystem::stop(bool withChildren) {
  forSelfAndChildren(withChildren, false, [](ParticleSystem& ps) { ps.playing_ = false; });
}

void ParticleSystem::clear(bool withChildren) {
  forSelfAndChildren(withChildren, false, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

float ParticleSystem::nextUnit() {
  // xorshift32: cheap, and the same effect always bursts the same way
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The upper 24 bits fit a float exactly, so the result stays below 1. The state starts nonzero,
  // and xorshift never takes a nonzero state to zero.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit(int count) {
  glm::vec3 origin = isDestroyed() ? glm::vec3(0) : transform().position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < def_.maxParticles; ++i) {
    float angle = nextUnit() * 6.2831853f;
    // Speeds spread from half of startSpeed up to the full value.
    float speed = def_.startSpeed * (0.5f + 0.5f * nextUnit());
    Particle p;
    p.position = origin;
    p.velocity = glm::vec3(std::cos(angle), std::sin(angle), 0) * speed;
    p.lifetime = def_.startLifetime;
    p.size = def_.startSize;
    p.color = def_.startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  // Taken before anything expires, so the stop action fires on the step where the effect dies and
  // not on later ones.
  bool wasAlive = isAlive();
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (playing_) {
    elapsed_ += dt;
    // Fractions carry over between steps: at 10 per second and steps of 0.016 s the debt grows by
    // 0.16, so the seventh step emits one particle and keeps about 0.12.
    emitDebt_ += def_.rateOverTime * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    emit(n);
    if (elapsed_ >= def_.duration) {
      if (def_.loop && def_.duration > 0) {
        // Keeps the overshoot so cycles do not drift: 5.2 s into a 5 s cycle becomes 0.2. A step
        // spanning several cycles still bursts once.
        elapsed_ = std::fmod(elapsed_, def_.duration);
        emit(def_.burstCount);
      } else {
        playing_ = false;
      }
    }
  }

  if (hasPlayed_ && wasAlive && !isAlive()) {
    if (def_.stopAction == StopAction::Destroy && !gameObject().isBeingDestroyed())
      world().destroy(gameObject());
    else if (def_.stopAction == StopAction::Disable)
      gameObject().setActive(false);
  }
}

void ParticleSystem::onEnable() {
  if (def_.playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::onLateUpdate() {
  simulate(def_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace zv
