#pragma once
// The one tween core under both request styles. A tween owns its clock, delay, ease, loops
// and completion; a track turns progress into a property value. The world steps the core
// once a frame, after delayed calls and before onLateUpdate.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/tween/Ease.h"

namespace zv {

enum class Loop : uint8_t {
  Restart,      // each leg starts again from the start value
  Yoyo,         // every other leg runs back the way it came
  Incremental,  // each leg goes on from where the last one ended
};

class Tweener;

// What one tween animates.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // The tween starts (after its delay): take the start values.
  virtual void begin(const Tweener& tween) = 0;
  // Eased and raw progress of the current leg (yoyo's way back already turned round).
  virtual void apply(float eased, float raw) = 0;
  // Incremental loops: n more legs have passed; the next leg goes on from the last.
  virtual void advanceLegs(int n) { (void)n; }
  // The length of one leg (units or degrees), for speed-given durations; after begin.
  virtual float distance() const { return 0; }
};

enum class TweenStyle : uint8_t { Request, Chained };

// Run when a tween completes: a function, or a method by name on one component or on
// every component of an object that has it.
struct TweenCallback {
  std::function<void()> fn;
  std::string method;
  Ref<Component> component;
  Ref<Object> object;
  bool empty() const { return !fn && method.empty(); }
};

class Tweener : public Handled {
 public:
  // --- set up by the request styles
  TweenStyle style = TweenStyle::Chained;
  Ref<Handled> target;  // the tween dies with it
  bool bound = false;   // false: a tween of engine state with nothing to die with
  Ref<Object> owner;    // the object stop/kill and the active check go by
  std::unique_ptr<TweenTrack> track;
  Ease ease = Ease::OutQuad;
  Loop loop = Loop::Restart;
  int loops = 1;  // legs; -1 runs forever
  double delay = 0;
  double duration = 0;
  float speed = 0;  // > 0: the duration is distance / speed, taken at the start
  bool unscaled = false;
  bool relative = false;     // the amount is added to the start value
  bool fromGiven = false;    // run from the given value to the start value
  bool paused = false;
  bool standsWhileInactive = false;  // requests wait while their object is inactive
  TweenCallback onComplete;
  int requestKind = -1;     // kind and form of a request
  std::string requestKey;   // its keys and values, for the identical-request test

  // --- state
  bool started = false;
  bool done = false;
  int leg = 0;
  double clock = 0;  // seconds on its own clock since it was made
  uint64_t bornFrame = 0;
  uint64_t stepsTaken = 0;

  // Dead with its target, and at once when its object is removed on the spot.
  bool alive() const {
    if (done || (bound && !target)) return false;
    const Object* o = owner.get();
    return !o || !o->isDestroyed();
  }
};

class TweenSystem : public EngineSystem {
 public:
  TweenSystem() = default;
  ~TweenSystem() override;

  // Takes the tween in; it runs from the next step of the core.
  Tweener& add(std::unique_ptr<Tweener> t);

  void update() override;
  void sceneUnloading() override;

  // Ends the tweens that match, without completing them.
  template <class Pred>
  int kill(Pred&& pred) {
    int n = 0;
    for (auto& t : tweens_)
      if (!t->done && pred(*t)) {
        t->done = true;
        ++n;
      }
    return n;
  }
  template <class F>
  void forEach(F&& f) {
    for (auto& t : tweens_)
      if (t->alive()) f(*t);
  }
  int count() const;

  // The full-screen overlay the window draws over the camera's picture.
  float cameraFadeAlpha() const { return fadeAlpha_; }
  void setCameraFadeAlpha(float a) { fadeAlpha_ = a; }

 private:
  void stepOne(Tweener& t);
  bool start(Tweener& t);
  void complete(Tweener& t);

  std::vector<std::unique_ptr<Tweener>> tweens_;
  float fadeAlpha_ = 0;
};

inline TweenSystem& tweens() { return world().system<TweenSystem>(); }

}  // namespace zv
