/*
 * Moves positions, rotations, scales, colours and plain values along a tween. A track's begin
 * captures the start state and must run before apply, which turns eased progress into a write on
 * the target; the shake follows raw progress instead. Where advanceLegs is defined, it shifts the
 * track by whole legs so that a repeat goes on from where the last one ended. Tracks hold plain
 * pointers to what they move, so the target must outlive their use.
 */
#include "engine/tween/Tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace zv::tween {

namespace {

// The signed short way from one angle to another, in (-180, 180].
float shortWay(float degrees) {
  // fmod keeps the sign and leaves (-360, 360), so one correction is enough: 340 becomes -20, and
  // -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

glm::vec3 pick(glm::vec3 base, uint8_t mask, glm::vec3 given) {
  for (int i = 0; i < 3; ++i)
    if (mask & (1 << i)) base[i] = given[i];
  return base;
}

// Lands on the end value exactly, whatever the rounding on the way.
template <class T>
T between(T a, T b, float eased) {
  // a + (b - a) can miss b by a rounding error, hence the test for 1. Values of eased outside [0,
  // 1] extrapolate, which overshooting curves need.
  return eased == 1 ? b : a + (b - a) * eased;
}

}  // namespace

glm::quat eulerRotation(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  // The rightmost factor turns first, so swapping factors changes the pose for the same angles.
  return glm::normalize(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

// ---------------------------------------------------------------- LaneTrack

LaneTrack::LaneTrack(Prop prop, Transform* tr, uint8_t mask, glm::vec4 given)
    : prop_(prop), tr_(tr), mask_(mask), given_(given) {}

LaneTrack::LaneTrack(ColorTarget* c, uint8_t mask, glm::vec4 given)
    : prop_(Prop::Color), color_(c), mask_(mask), given_(given) {}

LaneTrack::LaneTrack(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, uint8_t mask,
                     glm::vec4 given)
    : prop_(Prop::Value), get_(std::move(get)), set_(std::move(set)), mask_(mask), given_(given) {}

// prop_ decides which pointer or function may be touched; the ones the constructor did not fill
// stay empty. The padding 0 in w is dropped again by write.
glm::vec4 LaneTrack::read() const {
  switch (prop_) {
    case Prop::Position: return glm::vec4(tr_->position(), 0);
    case Prop::LocalPosition: return glm::vec4(tr_->localPosition(), 0);
    case Prop::Scale: return glm::vec4(tr_->localScale(), 0);
    case Prop::Color: return color_->tweenColor();
    case Prop::Value: return get_();
  }
  return {};
}

void LaneTrack::write(glm::vec4 v) {
  switch (prop_) {
    case Prop::Position: tr_->setPosition(glm::vec3(v)); break;
    case Prop::LocalPosition: tr_->setLocalPosition(glm::vec3(v)); break;
    case Prop::Scale: tr_->setLocalScale(glm::vec3(v)); break;
    case Prop::Color: color_->setTweenColor(v); break;
    case Prop::Value: set_(v); break;
  }
}

// With a lane at 4 and 10 given, a plain tween runs 4 to 10, a relative one 4 to 14, and fromGiven
// swaps the ends to 10 to 4. Lanes outside the mask get equal ends and add nothing to distance.
void LaneTrack::begin(const Tweener& t) {
  glm::vec4 cur = read();
  glm::vec4 target = cur;
  for (int i = 0; i < 4; ++i)
    if (mask_ & (1 << i)) target[i] = t.relative ? cur[i] + given_[i] : given_[i];
  from_ = t.fromGiven ? target : cur;
  to_ = t.fromGiven ? cur : target;
}

void LaneTrack::apply(float eased, float) {
  glm::vec4 v = read();
  for (int i = 0; i < 4; ++i)
    if (mask_ & (1 << i)) v[i] = between(from_[i], to_[i], eased);
  write(v);
}

// Ends 0 and 10 with n = 2 become 20 and 30; the length of the leg stays the same.
void LaneTrack::advanceLegs(int n) {
  glm::vec4 d = (to_ - from_) * static_cast<float>(n);
  from_ += d;
  to_ += d;
}

float LaneTrack::distance() const { return glm::length(to_ - from_); }

// ---------------------------------------------------------------- RotateTrack

RotateTrack::RotateTrack(Transform* tr, bool local, uint8_t mask, glm::vec3 degrees)
    : tr_(tr), local_(local), mask_(mask), given_(degrees) {}

void RotateTrack::begin(const Tweener& t) {
  adding_ = t.relative;
  if (adding_) {
    base_ = local_ ? tr_->localRotation() : tr_->rotation();
    amount_ = pick(glm::vec3(0), mask_, given_);
    // Starts from the turned pose and unwinds: for 90 about y alone, base_ takes the 90 and
    // amount_ becomes -90. The local form multiplies on the right to use the object's own axes,
    // the world form on the left.
    if (t.fromGiven) {
      base_ = local_ ? base_ * eulerRotation(amount_) : eulerRotation(amount_) * base_;
      amount_ = -amount_;
    }
    return;
  }
  glm::vec3 cur = local_ ? tr_->localEulerAngles() : tr_->eulerAngles();
  glm::vec3 end = cur;
  // From 10 to a given 350 the end becomes -10, so the interpolation turns 20 degrees back and not
  // 340 forward.
  for (int i = 0; i < 3; ++i)
    if (mask_ & (1 << i)) end[i] = cur[i] + shortWay(given_[i] - cur[i]);
  from_ = t.fromGiven ? end : cur;
  to_ = t.fromGiven ? cur : end;
}

void RotateTrack::apply(float eased, float) {
  if (adding_) {
    glm::quat q = eulerRotation(amount_ * eased);
    if (local_)
      tr_->setLocalRotation(base_ * q);
    else
      tr_->setRotation(q * base_);
    return;
  }
  // All three angles are written; axes outside the mask have equal ends and so are held at their
  // starting angle.
  glm::vec3 e = between(from_, to_, eased);
  if (local_)
    tr_->setLocalEulerAngles(e);
  else
    tr_->setEulerAngles(e);
}

void RotateTrack::advanceLegs(int n) {
  if (adding_) {
    glm::quat q = eulerRotation(amount_);
    // The turn is repeated, not scaled, because n turns about several axes differ from one turn by
    // n times the angles. Normalizing keeps rounding from building up.
    for (int i = 0; i < n; ++i) base_ = glm::normalize(local_ ? base_ * q : q * base_);
    return;
  }
  glm::vec3 d = (to_ - from_) * static_cast<float>(n);
  from_ += d;
  to_ += d;
}

float RotateTrack::distance() const { return adding_ ? glm::length(amount_) : glm::length(to_ - from_); }

// ---------------------------------------------------------------- AddTrack

AddTrack::AddTrack(Transform* tr, Op op, bool selfSpace, glm::vec3 amount)
    : tr_(tr), op_(op), self_(selfSpace), amount_(amount) {}

void AddTrack::begin(const Tweener&) { last_ = glm::vec3(0); }

// With an amount of 10, eased 0.5 and then 0.8 move by 5 and then 3. When eased falls, the step is
// negative and takes the movement back.
void AddTrack::apply(float eased, float) {
  glm::vec3 v = amount_ * eased;
  glm::vec3 d = v - last_;
  last_ = v;
  auto space = self_ ? Transform::Space::Self : Transform::Space::World;
  if (op_ == Op::Translate)
    tr_->translate(d, space);
  else
    tr_->rotate(d, space);
}

// After a full leg last_ equals amount_; taking one amount off makes it 0, so the next leg adds
// on. Without this the drop of eased from 1 to 0 would undo the whole leg.
void AddTrack::advanceLegs(int n) { last_ -= amount_ * static_cast<float>(n); }

float AddTrack::distance() const { return glm::length(amount_); }

// ---------------------------------------------------------------- FadeTrack

FadeTrack::FadeTrack(Object& obj, bool includeChildren, float alpha)
    : obj_(&obj), children_(includeChildren), given_(alpha) {}

void FadeTrack::begin(const Tweener& t) {
  // Clearing first keeps a second begin from doubling entries. Targets added after this point are
  // not faded.
  entries_.clear();
  std::vector<ColorTarget*> found =
      children_ ? obj_->getComponentsInChildren<ColorTarget>(true) : obj_->getComponents<ColorTarget>();
  for (ColorTarget* c : found) {
    float own = c->tweenColor().a;
    float given = t.relative ? own + given_ : given_;
    entries_.push_back({dynamic_cast<Handled*>(c), c, t.fromGiven ? given : own, t.fromGiven ? own : given});
  }
}

void FadeTrack::apply(float eased, float) {
  for (auto& e : entries_) {
    // The raw target pointer is used only if the handle stored beside it still tests true.
    if (!e.life) continue;
    glm::vec4 c = e.target->tweenColor();
    c.a = between(e.from, e.to, eased);
    e.target->setTweenColor(c);
  }
}

float FadeTrack::distance() const {
  float d = 0;
  for (auto& e : entries_) d = std::max(d, std::abs(e.to - e.from));
  return d;
}

// ---------------------------------------------------------------- ShakeTrack

ShakeTrack::ShakeTrack(Transform* tr, float duration, glm::vec3 strength, float vibrato, float randomness,
                       bool snapping, bool fadeOut)
    : tr_(tr),
      duration_(duration),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      snapping_(snapping),
      fadeOut_(fadeOut) {}

void ShakeTrack::begin(const Tweener&) {
  start_ = written_ = tr_->localPosition();
  // Vibrato 10 over 0.5 s gives n = 5. The bounds apply before the cast, as converting an
  // out-of-range float to int is undefined.
  float want = std::isfinite(vibrato_ * duration_) ? std::round(vibrato_ * duration_) : 1.0f;
  int n = static_cast<int>(std::clamp(want, 1.0f, 100000.0f));
  points_.assign(static_cast<size_t>(n) + 2, glm::vec3(0));
  bool shakeZ = strength_.z != 0;
  float a = Random::range(0.0f, 360.0f);
  float b = shakeZ ? Random::range(0.0f, 360.0f) : 0.0f;
  for (int k = 1; k <= n; ++k) {
    if (k > 1) {
      a += 180 + Random::range(-randomness_, randomness_);
      if (shakeZ) b += 180 + Random::range(-randomness_, randomness_);
    }
    // For n = 5 the strength runs 1, 0.8, 0.6, 0.4, 0.2.
    float fade = fadeOut_ ? static_cast<float>(n - k + 1) / static_cast<float>(n) : 1.0f;
    glm::vec3 dir(std::cos(glm::radians(a)), std::sin(glm::radians(a)), std::cos(glm::radians(b)));
    glm::vec3 off = dir * strength_ * fade;
    points_[static_cast<size_t>(k)] = off;
  }
}

void ShakeTrack::apply(float, float raw) {
  size_t last = points_.size() - 1;
  // For n = 5 last is 6: raw 0.25 gives 1.5, halfway between points 1 and 2, and raw 1 lands on
  // the closing zero offset.
  float pos = std::clamp(raw, 0.0f, 1.0f) * static_cast<float>(last);
  size_t i = std::min(static_cast<size_t>(pos), last);
  glm::vec3 off = i >= last ? points_[last] : glm::mix(points_[i], points_[i + 1], pos - static_cast<float>(i));
  if (snapping_) off = glm::round(off);
  glm::vec3 cur = tr_->localPosition();
  glm::vec3 next = cur;
  for (int k = 0; k < 3; ++k) {
    if (strength_[k] == 0) continue;
    // Whatever else moved the object since our last write carries the shake along.
    start_[k] += cur[k] - written_[k];
    next[k] = start_[k] + off[k];
  }
  tr_->setLocalPosition(next);
  written_ = next;
}

}  // namespace zv::tween
