#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"

namespace zv {

namespace {

void runCallback(const TweenCallback& cb) {
  if (cb.fn) {
    try {
      cb.fn();
    } catch (const std::exception& e) {
      Log::error(std::string("Tween.onComplete: ") + e.what());
    } catch (...) {
      Log::error("Tween.onComplete: unknown exception");
    }
    return;
  }
  if (cb.method.empty()) return;
  if (cb.component) {
    Component* c = cb.component.get();
    callHook(*c, cb.method.c_str(), [&] { c->callMethod(cb.method); });
    return;
  }
  // A message by name to an object: every component that has the method gets it. A
  // target that has gone is skipped quietly, like the tween itself.
  Object* o = cb.object.get();
  if (!o) return;
  std::vector<Ref<Component>> takers;
  o->forEachComponent([&](Component& c) {
    if (c.methods().find(cb.method)) takers.emplace_back(&c);
  });
  if (takers.empty()) {
    Log::error("Tween: \"" + o->name() + "\" has no method named \"" + cb.method + "\"");
    return;
  }
  for (auto& r : takers)
    if (Component* c = r.get()) callHook(*c, cb.method.c_str(), [&] { c->callMethod(cb.method); });
}

}  // namespace

TweenSystem::~TweenSystem() = default;

Tweener& TweenSystem::add(std::unique_ptr<Tweener> t) {
  t->bornFrame = Time::frameCount();
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

int TweenSystem::count() const {
  int n = 0;
  for (auto& t : tweens_) n += t->alive();
  return n;
}

void TweenSystem::sceneUnloading() {
  // The overlay and the tweens of engine state belong to the scene that goes.
  fadeAlpha_ = 0;
  kill([](const Tweener& t) { return !t.bound; });
}

void TweenSystem::update() {
  // Tweens made while this runs (by completion callbacks) take their first step next frame.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tweener* t = tweens_[i].get();
    if (!t->alive()) {
      t->done = true;
      continue;
    }
    stepOne(*t);
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tweener>& t) { return !t->alive(); });
}

bool TweenSystem::start(Tweener& t) {
  if (t.style == TweenStyle::Request) {
    // A request replaces a running one of its kind and form on its object, unless the two
    // are identical: then the newcomer is the one dropped.
    std::vector<Tweener*> rivals;
    for (auto& o : tweens_) {
      Tweener& r = *o;
      if (&r == &t || r.done || !r.started || r.style != TweenStyle::Request) continue;
      if (r.requestKind != t.requestKind || !(r.owner == t.owner)) continue;
      if (r.requestKey == t.requestKey) {
        t.done = true;
        return false;
      }
      rivals.push_back(&r);
    }
    for (Tweener* r : rivals) r->done = true;
  }
  t.track->begin(t);
  if (t.speed > 0) t.duration = t.track->distance() / t.speed;
  t.started = true;
  return true;
}

void TweenSystem::stepOne(Tweener& t) {
  if (t.paused) return;
  if (t.standsWhileInactive) {
    Object* o = t.owner.get();
    if (o && !o->activeInHierarchy()) return;
  }
  // The clock starts when the tween is made: a tween made earlier in this frame has not
  // yet lived through any of the frame's time.
  if (t.bornFrame != Time::frameCount())
    t.clock += t.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (!t.started) {
    if (t.clock < t.delay) return;
    if (!start(t)) return;
  }
  ++t.stepsTaken;

  double run = t.clock - t.delay;
  bool forever = t.loops < 0;
  int total = std::max(1, t.loops);
  int leg;
  double p;
  bool finished = false;
  if (t.duration > 0) {
    double legs = run / t.duration;
    leg = legs >= 2e9 ? 2000000000 : static_cast<int>(std::floor(legs));
    p = legs - leg;
    if (!forever && leg >= total) {
      leg = total - 1;
      p = 1;
      finished = true;
    }
  } else if (forever) {
    // No length and no end: one leg a step, each shown at its end.
    leg = static_cast<int>(std::min<uint64_t>(t.stepsTaken - 1, 2000000000));
    p = 1;
  } else {
    leg = total - 1;
    p = 1;
    finished = true;
  }
  if (leg > t.leg) {
    if (t.loop == Loop::Incremental) t.track->advanceLegs(leg - t.leg);
    t.leg = leg;
  }
  float raw = static_cast<float>(p);
  if (t.loop == Loop::Yoyo && (leg % 2) == 1) raw = 1 - raw;
  t.track->apply(evaluate(t.ease, raw), raw);
  if (finished) complete(t);
}

void TweenSystem::complete(Tweener& t) {
  t.done = true;
  if (!t.onComplete.empty()) runCallback(t.onComplete);
}

}  // namespace zv
