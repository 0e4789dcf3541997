#pragma once
// Chained tweens: made by one call, then set up by chained settings before their first
// step (the next step of the tween core):
//
//   tw::moveLocalX(transform(), 1138, 0.5f).ease(Ease::OutElastic).delay(1.5f).relative();
//   tw::rotateLocal(leg, {0, 0, 30}, 1).ease(Ease::InSine).loops(-1, Loop::Yoyo).relative();
//
// Unlike requests they never replace one another; kill, pause and play go by target.
#include <functional>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/tween/ColorTarget.h"
#include "engine/tween/TweenSystem.h"

namespace zv {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(Tweener& t) : t_(&t) {}

  TweenHandle& ease(Ease e);
  // delay, relative and from count only when set before the tween starts.
  // Waited once, before the first leg.
  TweenHandle& delay(float seconds);
  // Legs to run (-1: without end) and how each follows the last.
  TweenHandle& loops(int count, Loop type = Loop::Restart);
  // The amount is added to the value the tween finds when it starts.
  TweenHandle& relative(bool on = true);
  // Runs from the given value to the one it finds when it starts.
  TweenHandle& from(bool on = true);
  // Runs on real time, also while the time scale is 0.
  TweenHandle& unscaled(bool on = true);
  TweenHandle& onComplete(std::function<void()> fn);
  TweenHandle& onComplete(Component& target, std::string_view method);
  // By name to every component of the target's object that has the method.
  TweenHandle& onComplete(std::string_view method);

  void kill();
  void pause();
  void play();
  bool isActive() const;   // neither finished nor killed, target alive
  bool isPlaying() const;  // active, past its delay and not paused
  Tweener* get() const { return t_.get(); }

 private:
  Tweener* unstarted() const;
  Ref<Tweener> t_;
};

namespace tw {

TweenHandle moveX(Transform& t, float to, float duration);
TweenHandle moveY(Transform& t, float to, float duration);
TweenHandle moveZ(Transform& t, float to, float duration);
TweenHandle moveLocalX(Transform& t, float to, float duration);
TweenHandle moveLocalY(Transform& t, float to, float duration);
TweenHandle moveLocalZ(Transform& t, float to, float duration);
TweenHandle move(Transform& t, glm::vec3 to, float duration);
TweenHandle moveLocal(Transform& t, glm::vec3 to, float duration);
// To Euler angles the short way round; relative, the angles are added about the world's
// axes (rotate) or the object's own (rotateLocal), any number of turns.
TweenHandle rotate(Transform& t, glm::vec3 degrees, float duration);
TweenHandle rotateLocal(Transform& t, glm::vec3 degrees, float duration);
TweenHandle scale(Transform& t, glm::vec3 to, float duration);
TweenHandle scale(Transform& t, float to, float duration);
// Sprites, images, texts: anything that is a ColorTarget.
TweenHandle color(ColorTarget& target, glm::vec4 to, float duration);
TweenHandle fade(ColorTarget& target, float alpha, float duration);
// Any float property; the tween dies with owner.
TweenHandle to(Handled& owner, std::function<float()> get, std::function<void(float)> set, float to,
               float duration);
// A shake of the local position: vibrato points a second, each turned from the last by
// half a turn give or take randomness degrees, snapping to whole units, fading out.
TweenHandle shakePosition(Transform& t, float duration, glm::vec3 strength, float vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
// The camera's overlay alpha, from and to.
TweenHandle cameraFade(float from, float to, float duration);

// Chained tweens on a target (a transform, a sprite or other component) or, given an
// object, on anything of it; kill answers how many it ended.
int kill(const Handled& target);
void pause(const Handled& target);
void play(const Handled& target);
void pauseAll();
void playAll();
void killAll();

}  // namespace tw

}  // namespace zv
