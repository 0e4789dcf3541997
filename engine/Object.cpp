/*
 * Runs the working side of scene objects: calls on components, poses in a tree of transforms, and
 * switching objects on and off. Components hand routines and delayed calls to the world, and a
 * method given by member pointer is first checked against the component's class. Transforms form
 * the tree: a write marks the cached world values below it stale, and a read rebuilds them through
 * the parents. Objects own their components and pass their active state down the same tree, so
 * reparenting can switch a whole branch. Shared counters and the tag epoch are raised along the
 * way, so that caches kept elsewhere can tell that something changed.
 */
#include "engine/Object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/Math.h"
#include "engine/World.h"

namespace zv {

// ---------------------------------------------------------------- Component

Component::Component(const Component& o)
    : Handled(o), clone_(o.clone_), order_(o.order_), hooks_(o.hooks_) {
  // Of the run state only the switch is copied. Owner, routines, and the started and destroyed
  // marks keep their defaults, so a clone begins a life of its own once it is attached.
  run_.enabled = o.run_.enabled;
}

// Its routines were ended before it went (destroy and deactivation end them); any left
// over forget their owner here and end at their next wake.
Component::~Component() {
  while (detail::RoutineTask* t = routines_) {
    routines_ = t->ownerNext;
    t->owner = nullptr;
    t->ownerPrev = t->ownerNext = nullptr;
  }
}

const char* Component::typeName() const {
  // Names are kept for the life of the process; one string per class.
  static std::map<std::type_index, std::string> names;
  // The lookup uses the dynamic type, so a derived class gets its own entry. Map nodes never move,
  // so the pointer returned below stays valid as more classes are added.
  auto [it, fresh] = names.try_emplace(std::type_index(typeid(*this)));
  if (fresh) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && plain ? plain.get() : typeid(*this).name();
    // Drop the namespaces of the class itself, not those inside template arguments.
    size_t cut = 0;
    // Depth counts open angle brackets. For "zv::Pool<zv::Enemy>" the "::" at index 2 sets cut to
    // 4, the inner one is at depth 1 and ignored, and the name becomes "Pool<zv::Enemy>".
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
      if (full[i] == '<') ++depth;
      else if (full[i] == '>') --depth;
      else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i + 2;
    }
    it->second = full.substr(cut);
  }
  return it->second.c_str();
}

const MethodTable& Component::methodTable() {
  static const MethodTable empty{"Component", {}};
  return empty;
}
const MethodTable& Component::methods() const { return methodTable(); }

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(std::string_view t) const { return owner_->compareTag(t); }

// Gate for the calls made by member pointer. It has to pass before the entry is run, because the
// entry is applied to this component as an instance of the method's class.
bool Component::takes(const MethodPtr& m, const char* what) const {
  if (m.fits(*this)) return true;
  const std::string cls(m.className());
  Log::error(std::string(typeName()) + " cannot " + what + " " + cls + "." + std::string(m.name()) + ": it is not a " +
             cls + "; call it on the " + cls + " that owns it");
  return false;
}

// An entry without a direct call is taken to be a routine, so one of the two must be set.
void Component::runEntry(const MethodEntry& e) {
  if (e.call)
    e.call(*this);
  else
    // A routine called by name starts as a routine, as the engine's users expect.
    world().startRoutine(*this, e.routine(*this), std::string(e.name));
}

// A bare routine comes without a table entry, so it is started under an empty name.
RoutineRef Component::startRoutine(Routine routine) {
  return world().startRoutine(*this, std::move(routine), {});
}

RoutineRef Component::startRoutine(RoutinePtr m) {
  if (!takes(m, "start")) return {};
  const MethodEntry& e = m.entry();
  return world().startRoutine(*this, e.routine(*this), std::string(e.name));
}

RoutineRef Component::startRoutine(std::string_view name) {
  // A plain method found under this name is refused as well; callMethod is the one that accepts
  // both kinds.
  const MethodEntry* e = methods().find(name);
  if (!e || !e->routine) {
    world().logOnce(std::string(typeName()) + " has no routine named \"" + std::string(name) + "\"");
    return {};
  }
  return world().startRoutine(*this, e->routine(*this), std::string(name));
}

void Component::stopRoutine(RoutinePtr m) {
  if (takes(m, "stop")) world().stopRoutines(*this, m.name());
}
void Component::stopRoutine(std::string_view name) { world().stopRoutines(*this, name); }
void Component::stopRoutine(RoutineRef r) { world().stopRoutine(r.id()); }
void Component::stopAllRoutines() { world().stopAllRoutines(*this); }

void Component::callLater(MethodPtr m, float seconds) {
  if (takes(m, "schedule")) world().callLater(*this, m.entry(), seconds);
}
void Component::callLater(std::string_view name, float seconds) { world().callLater(*this, name, seconds); }
void Component::cancelCall(MethodPtr m) {
  if (takes(m, "cancel")) world().cancelCall(*this, m.name());
}
void Component::cancelCall(std::string_view name) { world().cancelCall(*this, name); }
void Component::cancelAllCalls() { world().cancelAllCalls(*this); }
// A method of another class logs an error and answers false, the same answer as for no pending
// call.
bool Component::isCallPending(MethodPtr m) const {
  return takes(m, "look for") && world().isCallPending(*this, m.name());
}
bool Component::isCallPending(std::string_view name) const { return world().isCallPending(*this, name); }

// True means that the entry was run. For a routine method that is only its start; the routine may
// go on long after this returns.
bool Component::callMethod(MethodPtr m) {
  if (!takes(m, "call")) return false;
  runEntry(m.entry());
  return true;
}

bool Component::callMethod(std::string_view name) {
  const MethodEntry* e = methods().find(name);
  if (!e) {
    world().logOnce(std::string(typeName()) + " has no method named \"" + std::string(name) + "\"");
    return false;
  }
  runEntry(*e);
  return true;
}

// ---------------------------------------------------------------- Behaviour

void Behaviour::setEnabled(bool on) {
  if (run_.enabled == on) return;
  run_.enabled = on;
  // Counted before the early return below, because look-ups and physics caches depend on the
  // switch even while the object is inactive.
  ++detail::g_stateWrites;
  gameObject().lookupsChanged();
  Object* o = &gameObject();
  // On an inactive or destroyed object only the flag is stored, and the world is not told.
  if (!o->activeInHierarchy() || isDestroyed()) return;
  if (on)
    world().enableComponent(*this);
  else
    world().disableComponent(*this);
}

// ---------------------------------------------------------------- Transform

Transform::Transform(const Transform& o) : Component(o), lpos_(o.lpos_), lrot_(o.lrot_), lscale_(o.lscale_) {}


glm::vec3 Transform::localEulerAngles() const { return zv::eulerAngles(lrot_); }
void Transform::setLocalEulerAngles(glm::vec3 d) { setLocalRotation(euler(d)); }

// Translation * rotation * scale, so a point is scaled first and moved last. With scale 2, a
// quarter turn about z and position (5,0,0), the point (1,0,0) goes to (2,0,0), then (0,2,0), then
// (5,2,0).
glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), lpos_);
  m *= glm::mat4_cast(lrot_);
  return glm::scale(m, lscale_);
}

void Transform::markStale() {
  stale_ = kAllStale;
  for (Transform* c : children_)
    if (c->stale_ != kAllStale) c->markStale();
}

const glm::mat4& Transform::worldMatrix() const {
  // Asking the parent clears its bit too, all the way up, so a clean transform never sits below a
  // stale one; markStale relies on that when it skips branches. Only this bit is cleared: after a
  // first read stale_ goes from 15 to 14, and the other parts wait until they are asked for.
  if (stale_ & kWorld) {
    world_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
    stale_ &= static_cast<uint8_t>(~kWorld);
  }
  return world_;
}

// Built from the parts rather than by inverting the product: a scale of 0 on an axis (a
// flattened parent, which the game uses) has no inverse, and its axis maps to 0 instead.
const glm::mat4& Transform::inverseWorldMatrix() const {
  if (stale_ & kInverse) {
    auto inv = [](float s) { return s == 0.0f ? 0.0f : 1.0f / s; };
    // The inverse of T * R * S is taken in reverse order: undo the scale last, the move first. The
    // conjugate is the inverse rotation only because lrot_ is kept at unit length by
    // setLocalRotation.
    glm::mat4 m = glm::scale(glm::mat4(1.0f), glm::vec3(inv(lscale_.x), inv(lscale_.y), inv(lscale_.z)));
    m *= glm::mat4_cast(glm::conjugate(lrot_));
    m = glm::translate(m, -lpos_);
    inverse_ = parent_ ? m * parent_->inverseWorldMatrix() : m;
    stale_ &= static_cast<uint8_t>(~kInverse);
  }
  return inverse_;
}

// A transform's own rotation and scale do not move its origin, so the parent's matrix is enough
// and its own cached matrix is left alone.
glm::vec3 Transform::position() const {
  return parent_ ? glm::vec3(parent_->worldMatrix() * glm::vec4(lpos_, 1.0f)) : lpos_;
}

// With an unrotated parent at x = 10 and scale 2, a world x of 16 becomes (16 - 10) / 2 = 3. Where
// the parent's scale is 0 the local coordinate becomes 0, so the position read back can differ
// from p.
void Transform::setPosition(glm::vec3 p) {
  setLocalPosition(parent_ ? glm::vec3(parent_->inverseWorldMatrix() * glm::vec4(p, 1.0f)) : p);
}

// A root clears its marks too: a change stops walking down only where the whole subtree
// is stale, which a root left marked above clean children would break.
glm::quat Transform::rotation() const {
  if (!parent_) {
    stale_ &= static_cast<uint8_t>(~kRotation);
    return lrot_;
  }
  if (stale_ & kRotation) {
    wrot_ = parent_->rotation() * lrot_;
    stale_ &= static_cast<uint8_t>(~kRotation);
  }
  return wrot_;
}

// World rotation is parent * local, so the parent's inverse goes on the left.
void Transform::setRotation(glm::quat q) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

glm::vec3 Transform::eulerAngles() const { return zv::eulerAngles(rotation()); }
void Transform::setEulerAngles(glm::vec3 d) { setRotation(euler(d)); }

// A product per axis that ignores rotations in between. Below a parent scaled (2,1,1), a child of
// scale 1 turned by 90 degrees about z still reports (2,1,1).
glm::vec3 Transform::lossyScale() const {
  if (!parent_) {
    stale_ &= static_cast<uint8_t>(~kScale);
    return lscale_;
  }
  if (stale_ & kScale) {
    wscale_ = parent_->lossyScale() * lscale_;
    stale_ &= static_cast<uint8_t>(~kScale);
  }
  return wscale_;
}

glm::vec3 Transform::transformPoint(glm::vec3 p) const {
  return glm::vec3(worldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(glm::vec3 p) const {
  return glm::vec3(inverseWorldMatrix() * glm::vec4(p, 1.0f));
}
// Only the rotation applies, so the length of d is kept whatever the scale.
glm::vec3 Transform::transformDirection(glm::vec3 d) const { return rotation() * d; }

void Transform::translate(glm::vec3 d, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * d : d));
}

// Multiplying on the right turns about the transform's own axes, on the left about the world's.
void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
  glm::quat q = euler(eulerDegrees);
  if (space == Space::Self)
    setLocalRotation(lrot_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
  // A zero axis cannot be normalized; the result would put NaN into the pose.
  if (glm::length(axis) == 0) return;
  glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 dir = target - position();
  // A target at the transform's own position gives no direction, so the rotation stays as it was.
  if (glm::length(dir) < 1e-6f) return;
  setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::child(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

// An empty path returns this transform, and "A/" the same as "A". There is no going back: if two
// children are called "A", only the first live one is searched for "B".
Transform* Transform::find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (!c->gameObject().isDestroyed() && c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which is how setParent also refuses to make one its own
// parent.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i] == this) return static_cast<int>(i);
  return 0;
}

void Transform::setParent(Transform* p, bool keepWorld) {
  if (p == parent_) return;
  if (p && p->isChildOf(*this)) {
    Log::error("Transform.setParent: \"" + gameObject().name() + "\" cannot become a child of its own child");
    return;
  }
  // The world pose must be read before the link changes, since it is worked out through the old
  // parent.
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = p;
  ++detail::g_parentWrites;
  // Marks the whole moved branch stale before it joins the new parent. A clean branch below an
  // already stale parent would be missed by later changes, which stop at stale transforms.
  poseChanged();
  if (p) p->children_.push_back(this);
  if (keepWorld) {
    setPosition(wp);
    setRotation(wr);
    glm::vec3 ps = p ? p->lossyScale() : glm::vec3(1.0f);
    auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
    // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale of 0 no
    // local value can restore it, so the world scale itself is kept. The field is written
    // directly, hence the poseChanged after it.
    lscale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    poseChanged();
  }
  Object& o = gameObject();
  // Comes last, so that whatever the switch sets off sees the final parent and pose. Without a
  // parent, an object counts as active above unless it is an asset.
  o.propagateActive(p ? p->gameObject().activeInHierarchy() : !o.asset_);
}

// ---------------------------------------------------------------- Object

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

void Object::setTag(std::string t) {
  if (t == tag_) return;
  if (!world_) {
    tag_ = std::move(t);
    return;
  }
  // The old index entry is dropped while tag_ still holds the old tag. A destroyed object gets the
  // new text but is not indexed again.
  world_->unindexTag(*this);
  tag_ = std::move(t);
  if (!destroyed_) world_->indexTag(*this);
}

Component& Object::attach(std::unique_ptr<Component> c, Component::CloneFn clone, int order, uint8_t hooks) {
  c->owner_ = this;
  c->clone_ = clone;
  c->order_ = order;
  c->hooks_ = hooks;
  // liveChanged only reaches components already in the list, so a new one needs its copy set here.
  c->run_.objectLive = activeInHierarchy_ && !destroyed_ && !pendingDestroy_;
  // The reference outlives the move: ownership passes to the list, while the component stays where
  // it is on the heap.
  Component& ref = *c;
  components_.push_back(std::move(c));
  world().onComponentAttached(ref);
  return ref;
}

void Object::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  Transform* p = transform_->parent();
  propagateActive(p ? p->gameObject().activeInHierarchy() : !asset_);
}

void Object::propagateActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !asset_;
  // An unchanged state ends the walk. A child switched off by itself stays dark when its parent
  // lights up, and so does everything below it.
  if (now == activeInHierarchy_) return;
  World& w = world();
  if (now && w.building()) {
    // Hooks of a tree under construction run when the build ends.
    activeInHierarchy_ = true;
    liveChanged();
    lookupsChanged();
    for (Transform* c : transform_->children_) c->gameObject().propagateActive(true);
    return;
  }
  if (now) {
    w.activateTree(*this);
  } else {
    // Going dark: children first see their parent go, then this object.
    activeInHierarchy_ = false;
    // The components' copies follow before the first disable call, so code run from there already
    // finds the object inactive.
    liveChanged();
    ++detail::g_stateWrites;
    lookupsChanged();
    for (auto& c : components_)
      if (c->created_ && c->enabledSelf() && !c->run_.destroyed) w.disableComponent(*c);
    w.endRoutinesOf(*this);
    for (Transform* c : transform_->children_) c->gameObject().propagateActive(false);
  }
}

namespace detail {
void collectChildren(const Transform& t, bool includeInactive, std::vector<const Object*>& out) {
  // Adds the object itself and then its branch, parents before children, so the InChildren
  // look-ups try the object's own components first. A destroyed object, or an inactive one when
  // those are not wanted, cuts off its whole branch. Assets are let through because they are never
  // active.
  const Object& o = t.gameObject();
  if (o.isDestroyed()) return;
  if (!includeInactive && !o.activeInHierarchy() && !o.isAsset()) return;
  out.push_back(&o);
  for (const Transform* c : t.children()) collectChildren(*c, includeInactive, out);
}
}  // namespace detail

}  // namespace zv
