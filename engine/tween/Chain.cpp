/*
 * Builds tweens from single calls and lets the caller adjust them through a TweenHandle. Each
 * maker in tw wraps a track, which carries the animated value, in a Tweener marked Chained and
 * moves it into the tween system. The handle keeps only a Ref, so its setters do nothing once
 * get() gives null. The group calls at the end walk the system's tweens and act on the Chained
 * ones alone.
 */
#include "engine/tween/Chain.h"

#include "engine/tween/Tracks.h"

namespace zv {

using tween::LaneTrack;

// ---------------------------------------------------------------- TweenHandle

TweenHandle& TweenHandle::ease(Ease e) {
  // Goes through get(), not unstarted(), so the curve can still be changed while the tween runs.
  if (Tweener* t = get()) t->ease = e;
  return *this;
}

// Settings of the start itself are read once, when the tween starts; later ones are late.
Tweener* TweenHandle::unstarted() const {
  // Null both for a tween that is gone and for one already started, so callers need a single test
  // and a late setting is silently ignored.
  Tweener* t = get();
  return t && !t->started ? t : nullptr;
}

TweenHandle& TweenHandle::delay(float seconds) {
  if (Tweener* t = unstarted()) t->delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle& TweenHandle::loops(int count, Loop type) {
  if (Tweener* t = get()) {
    // Any negative count is stored as -1, so loops(-5) also runs without end.
    t->loops = count < 0 ? -1 : count;
    t->loop = type;
  }
  return *this;
}

TweenHandle& TweenHandle::relative(bool on) {
  if (Tweener* t = unstarted()) t->relative = on;
  return *this;
}

TweenHandle& TweenHandle::from(bool on) {
  if (Tweener* t = unstarted()) t->fromGiven = on;
  return *this;
}

TweenHandle& TweenHandle::unscaled(bool on) {
  if (Tweener* t = get()) t->unscaled = on;
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
  // Each onComplete overload overwrites the whole callback, so the last one set wins. The fields
  // in order are a function, a method name, the component to call it on, and the object to call it
  // on; each overload fills only what it needs.
  if (Tweener* t = get()) t->onComplete = {std::move(fn), {}, {}, {}};
  return *this;
}

TweenHandle& TweenHandle::onComplete(Component& target, std::string_view method) {
  if (Tweener* t = get()) t->onComplete = {{}, std::string(method), &target, {}};
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::string_view method) {
  if (Tweener* t = get()) t->onComplete = {{}, std::string(method), {}, t->owner};
  return *this;
}

void TweenHandle::kill() {
  // Only raises a flag: the tween is not removed here, and onComplete is not called from here.
  if (Tweener* t = get()) t->done = true;
}

void TweenHandle::pause() {
  if (Tweener* t = get()) t->paused = true;
}

void TweenHandle::play() {
  if (Tweener* t = get()) t->paused = false;
}

bool TweenHandle::isActive() const {
  Tweener* t = get();
  return t && t->alive();
}

// isActive has already found the tween, so the two get() calls after it are not null.
bool TweenHandle::isPlaying() const { return isActive() && get()->started && !get()->paused; }

// ---------------------------------------------------------------- makers

namespace tw {

namespace {

// Every maker ends here. life is what the tween depends on and may be null; owner is the object
// used to find it by group and to receive callbacks by name.
TweenHandle make(Handled* life, Object* owner, std::unique_ptr<TweenTrack> track, float duration) {
  auto t = std::make_unique<Tweener>();
  t->style = TweenStyle::Chained;
  if (life) {
    t->target = Ref<Handled>(life);
    // A Ref whose object has died reads as null, just like one never set; bound tells the two
    // apart.
    t->bound = true;
  }
  t->owner = owner;
  t->track = std::move(track);
  // A zero or negative duration is stored as 0.
  t->duration = duration > 0 ? duration : 0;
  return TweenHandle(tweens().add(std::move(t)));
}

TweenHandle onTransform(Transform& tr, std::unique_ptr<TweenTrack> track, float duration) {
  return make(&tr, &tr.gameObject(), std::move(track), duration);
}

// mask names the components to drive, and the others in `to` are mere fillers: moveX to 5 passes
// {5, 0, 0} with kX, so its zeros are not targets for y and z.
TweenHandle lanes(Transform& tr, LaneTrack::Prop prop, uint8_t mask, glm::vec3 to, float duration) {
  return onTransform(tr, std::make_unique<LaneTrack>(prop, &tr, mask, glm::vec4(to, 0)), duration);
}

// A colour target that is a component dies with it; one that is not lives with the world.
Handled* lifeOf(ColorTarget& c) { return dynamic_cast<Handled*>(&c); }
// dynamic_cast passes a null through, so a colour target without a life simply gets no owner. A
// Handled that is not a component gets none either.
Object* ownerOf(Handled* h) {
  auto* c = dynamic_cast<Component*>(h);
  return c ? &c->gameObject() : nullptr;
}

// Matches on target or owner: a component finds the tweens made on itself, its game object finds
// those of all its components. A tween with neither, such as cameraFade, is never matched. f
// should only set flags, as it runs in the middle of the system's walk.
template <class F>
int eachOn(const Handled& target, F&& f) {
  int n = 0;
  tweens().forEach([&](Tweener& t) {
    if (t.style != TweenStyle::Chained) return;
    if (t.target.get() != &target && t.owner.get() != &target) return;
    f(t);
    ++n;
  });
  return n;
}

}  // namespace

TweenHandle moveX(Transform& t, float to, float d) { return lanes(t, LaneTrack::Prop::Position, tween::kX, {to, 0, 0}, d); }
TweenHandle moveY(Transform& t, float to, float d) { return lanes(t, LaneTrack::Prop::Position, tween::kY, {0, to, 0}, d); }
TweenHandle moveZ(Transform& t, float to, float d) { return lanes(t, LaneTrack::Prop::Position, tween::kZ, {0, 0, to}, d); }
TweenHandle moveLocalX(Transform& t, float to, float d) {
  return lanes(t, LaneTrack::Prop::LocalPosition, tween::kX, {to, 0, 0}, d);
}
TweenHandle moveLocalY(Transform& t, float to, float d) {
  return lanes(t, LaneTrack::Prop::LocalPosition, tween::kY, {0, to, 0}, d);
}
TweenHandle moveLocalZ(Transform& t, float to, float d) {
  return lanes(t, LaneTrack::Prop::LocalPosition, tween::kZ, {0, 0, to}, d);
}
TweenHandle move(Transform& t, glm::vec3 to, float d) { return lanes(t, LaneTrack::Prop::Position, tween::kXYZ, to, d); }
TweenHandle moveLocal(Transform& t, glm::vec3 to, float d) {
  return lanes(t, LaneTrack::Prop::LocalPosition, tween::kXYZ, to, d);
}
TweenHandle scale(Transform& t, glm::vec3 to, float d) { return lanes(t, LaneTrack::Prop::Scale, tween::kXYZ, to, d); }
TweenHandle scale(Transform& t, float to, float d) { return scale(t, glm::vec3(to), d); }

TweenHandle rotate(Transform& t, glm::vec3 degrees, float d) {
  return onTransform(t, std::make_unique<tween::RotateTrack>(&t, false, tween::kXYZ, degrees), d);
}
TweenHandle rotateLocal(Transform& t, glm::vec3 degrees, float d) {
  return onTransform(t, std::make_unique<tween::RotateTrack>(&t, true, tween::kXYZ, degrees), d);
}

TweenHandle color(ColorTarget& target, glm::vec4 to, float d) {
  Handled* life = lifeOf(target);
  return make(life, ownerOf(life), std::make_unique<LaneTrack>(&target, tween::kAll, to), d);
}

// Only the w lane is driven, so the zeros for red, green and blue are fillers and not a fade to
// black.
TweenHandle fade(ColorTarget& target, float alpha, float d) {
  Handled* life = lifeOf(target);
  return make(life, ownerOf(life), std::make_unique<LaneTrack>(&target, tween::kW, glm::vec4(0, 0, 0, alpha)), d);
}

// The single float travels in the x lane of a vec4. Both functions are kept inside the track, so
// whatever they capture must last as long as the tween can run.
TweenHandle to(Handled& owner, std::function<float()> get, std::function<void(float)> set, float value, float d) {
  auto track = std::make_unique<LaneTrack>([g = std::move(get)] { return glm::vec4(g(), 0, 0, 0); },
                                           [s = std::move(set)](glm::vec4 v) { s(v.x); }, tween::kX,
                                           glm::vec4(value, 0, 0, 0));
  return make(&owner, ownerOf(&owner), std::move(track), d);
}

TweenHandle shakePosition(Transform& t, float duration, glm::vec3 strength, float vibrato, float randomness,
                          bool snapping, bool fadeOut) {
  auto track = std::make_unique<tween::ShakeTrack>(&t, duration, strength, vibrato, randomness, snapping, fadeOut);
  // The ease is set on the finished handle, so a caller may still chain another one over it.
  return onTransform(t, std::move(track), duration).ease(Ease::Linear);
}

TweenHandle cameraFade(float from, float to, float d) {
  TweenSystem& sys = tweens();
  // It reads its start as `from` whatever the overlay shows, and writes the overlay.
  auto track = std::make_unique<LaneTrack>([from] { return glm::vec4(from, 0, 0, 0); },
                                           [&sys](glm::vec4 v) { sys.setCameraFadeAlpha(v.x); }, tween::kX,
                                           glm::vec4(to, 0, 0, 0));
  // Tied to no target or owner, so kill, pause and play by target cannot reach it; use the
  // returned handle or the calls for all. The reference to sys held by the track is sound because
  // that same system holds the tween.
  return make(nullptr, nullptr, std::move(track), d).ease(Ease::Linear);
}

int kill(const Handled& target) {
  return eachOn(target, [](Tweener& t) { t.done = true; });
}

void pause(const Handled& target) {
  eachOn(target, [](Tweener& t) { t.paused = true; });
}

void play(const Handled& target) {
  eachOn(target, [](Tweener& t) { t.paused = false; });
}

// Flags only the tweens present now, and leaves those of other styles running.
void pauseAll() {
  tweens().forEach([](Tweener& t) {
    if (t.style == TweenStyle::Chained) t.paused = true;
  });
}

void playAll() {
  tweens().forEach([](Tweener& t) {
    if (t.style == TweenStyle::Chained) t.paused = false;
  });
}

// Hands the system a test to choose by, instead of setting done on each tween as kill does.
void killAll() {
  tweens().kill([](const Tweener& t) { return t.style == TweenStyle::Chained; });
}

}  // namespace tw

}  // namespace zv
