#pragma once
// Scene objects and their components.
#include <bit>
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Methods.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace zv {

class Object;
class Transform;
class Collider2D;
class World;

namespace detail {
// The objects of one tag, oldest first, for look-ups by tag; a place is null once its
// object has gone (squeezed out now and then). `epoch` changes whenever what a look-up by
// the tag could find may have changed: an object takes or drops the tag, is switched on or
// off, is destroyed, or gains, loses or switches a component. Epochs are drawn from one
// counter, so a number is never seen twice.
struct TagIndex {
  std::vector<std::pair<uint64_t, Object*>> objects;  // (creation sequence, object)
  size_t dead = 0;
  uint64_t epoch = 0;
};
inline uint64_t g_lookupEpochs = 0;

// Counts writes to any transform or layer, so a cache of world poses (the physics
// queries) can tell at a glance that nothing moved since it last looked. Each transform
// also keeps the count at its own last writes (Transform::poseWrittenAt).
inline uint64_t g_poseWrites = 0;
// Counts changes of parent, so a cache of what lies above a transform knows when to look again.
inline uint64_t g_parentWrites = 0;
// Counts changes of what the physics reads of an object besides its pose: its layer, a
// switch-off (of the object, one above it or a behaviour on it), a destroy of the object or
// of one of its components. While it stands still, every collider the physics tracks is
// alive, active and enabled, and has the layer and the destroy marks it had.
inline uint64_t g_stateWrites = 0;
}  // namespace detail

// Which per-frame hooks a class overrides; the world only lists those.
enum HookBits : uint8_t { kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4, kHookTrigger = 8 };

namespace detail {
struct RoutineTask;
}

class Component : public Handled {
 public:
  Component() = default;
  Component(const Component& o);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  // The class's name for the log and its methods callable by name (see Methods.h).
  // Defaults to the C++ class name without its namespaces; ZV_METHODS/ZV_CLASS pin it.
  virtual const char* typeName() const;
  virtual const MethodTable& methods() const;
  // The run order of this class's hooks: lower first (see the world's frame).
  int executionOrder() const { return order_; }
  // Which of the hooks in HookBits this class overrides.
  uint8_t hookBits() const { return hooks_; }

  Object& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(std::string_view t) const;

  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

  // Behaviours are enabled or not; plain components always are. A plain flag, not a
  // virtual call: the frame asks it of every listed component.
  bool enabledSelf() const { return run_.enabled; }
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return run_.destroyed; }
  bool hasStarted() const { return run_.started; }

  // Hooks.
  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onUpdate() {}
  virtual void onFixedUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider2D&) {}
  virtual void onTriggerExit(Collider2D&) {}
  virtual void onPointerDown() {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationFocus(bool) {}

  // Step routines owned by this component. Code names a routine method by member pointer
  // (`startRoutine(&Enemy::Fire)`), which starts it under its table name; a text name is
  // for names that come from data or from a class that is not written yet.
  RoutineRef startRoutine(Routine routine);
  RoutineRef startRoutine(RoutinePtr method);
  RoutineRef startRoutine(std::string_view name);
  void stopRoutine(RoutinePtr method);
  void stopRoutine(std::string_view name);
  void stopRoutine(RoutineRef routine);
  void stopAllRoutines();

  // Delayed calls of a method of the table (scaled seconds), by member pointer or by name;
  // either form cancels and sees a call made by the other.
  void callLater(MethodPtr method, float seconds);
  void callLater(std::string_view name, float seconds);
  void cancelCall(MethodPtr method);
  void cancelCall(std::string_view name);
  void cancelAllCalls();
  bool isCallPending(MethodPtr method) const;
  bool isCallPending(std::string_view name) const;

  // Calls a method of the table at once; false (and an error in the log) when unknown or,
  // by member pointer, when this component is not of the method's class.
  bool callMethod(MethodPtr method);
  bool callMethod(std::string_view name);

  // The table every class starts from (ZV_METHODS gives a class its own).
  static const MethodTable& methodTable();
  static constexpr std::tuple<> zvMethodPointers() { return {}; }
  using ZvMethodsBase = void;
  // Internal: the plain member the method tables compare their entries with (Methods.h).
  template <class R>
  R zvProbe_() {
    return R();
  }

 private:
  friend class Object;
  friend class World;
  friend class Behaviour;
  using CloneFn = std::unique_ptr<Component> (*)(const Component&);

  // Runs a table entry: a plain method at once, a routine method as a routine of its name.
  void runEntry(const MethodEntry& e);
  // False, with a line in the log, when the method is not one of this component's class.
  bool takes(const MethodPtr& m, const char* what) const;

  Object* owner_ = nullptr;
  CloneFn clone_ = nullptr;
  uint64_t seq_ = 0;
  // Its live routines, oldest first (the world's tasks link to each other through these).
  detail::RoutineTask* routines_ = nullptr;
  detail::RoutineTask* routinesTail_ = nullptr;
  int order_ = 0;
  // Where it stands in the world's per-frame hook lists (see detail::HookList).
  uint32_t hookAt_[3] = {0, 0, 0};
  // An upper bound of its pending calls, so that removing a component that has none never
  // searches the world's list.
  uint32_t pendingCalls_ = 0;
  uint8_t hooks_ = 0;
  bool created_ = false;
  bool enableHeard_ = false;  // onEnable ran and no onDisable since
  bool startQueued_ = false;
  // What the per-frame hook pass asks of each listed component, side by side, so that it
  // reads them as one word.
  struct RunState {
    bool started = false;
    bool destroyed = false;  // marked for removal at the end of the frame
    bool enabled = true;     // a Behaviour's switch; plain components keep it on
    // Its object is active in the hierarchy and not being destroyed: a copy of the
    // object's state (Object::liveChanged), so the pass never reads the object itself.
    bool objectLive = false;
    // Started, not destroyed, enabled, on a live object.
    bool runsHooks() const {
      uint32_t word;
      std::memcpy(&word, this, sizeof word);
      return word == std::bit_cast<uint32_t>(RunState{true, false, true, true});
    }
  };
  static_assert(sizeof(RunState) == sizeof(uint32_t));
  // Last, beside the first members of the class itself: the per-frame passes then read one
  // line of a small behaviour, the one its own hook and routines use (see World::runHooks).
  RunState run_;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabledSelf(); }
  void setEnabled(bool on);
};

// Position, rotation and scale, local to the parent; the hierarchy lives here.
class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& o);
  const char* typeName() const override { return "Transform"; }

  glm::vec3 localPosition() const { return lpos_; }
  void setLocalPosition(glm::vec3 p) {
    lpos_ = p;
    moved();
  }
  glm::quat localRotation() const { return lrot_; }
  void setLocalRotation(glm::quat q) {
    lrot_ = glm::normalize(q);
    poseChanged();
  }
  glm::vec3 localScale() const { return lscale_; }
  void setLocalScale(glm::vec3 s) {
    lscale_ = s;
    poseChanged();
  }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  void setPosition(glm::vec3 p);
  glm::quat rotation() const;
  void setRotation(glm::quat q);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(glm::vec3 degrees);
  glm::vec3 lossyScale() const;

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const { return worldMatrix(); }
  glm::mat4 worldToLocalMatrix() const { return inverseWorldMatrix(); }
  glm::vec3 transformPoint(glm::vec3 p) const;
  glm::vec3 inverseTransformPoint(glm::vec3 p) const;
  glm::vec3 transformDirection(glm::vec3 d) const;

  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  enum class Space { Self, World };
  void translate(glm::vec3 d, Space space = Space::Self);
  void rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
  void rotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
  // Turns so that forward points at the target with up as the hint.
  void lookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

  Transform* parent() const { return parent_; }
  void setParent(Transform* p, bool keepWorld = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name; "A/B" descends. Sees inactive children.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& other) const;
  int siblingIndex() const;

  // The value of detail::g_poseWrites at the last write of this transform's own position,
  // rotation, scale or parent, and at the last one of these but the position. Its world
  // pose has not changed since a count n if neither it nor any transform above it has a
  // poseWrittenAt past n.
  uint64_t poseWrittenAt() const { return writtenAt_; }
  uint64_t turnWrittenAt() const { return turnedAt_; }

 private:
  friend class World;
  friend class Object;
  // The world pose is kept once worked out, and marked stale by any change of this
  // transform or of one above it. A stale part is stale in the whole subtree below, so a
  // change stops walking down where it finds everything already stale.
  enum Stale : uint8_t { kWorld = 1, kInverse = 2, kRotation = 4, kScale = 8, kAllStale = 15 };
  void poseChanged() {
    writtenAt_ = turnedAt_ = ++detail::g_poseWrites;
    if (stale_ != kAllStale) markStale();
  }
  // Only the position: the turn and scale below it stay.
  void moved() {
    writtenAt_ = ++detail::g_poseWrites;
    if (stale_ != kAllStale) markStale();
  }
  void markStale();
  const glm::mat4& worldMatrix() const;
  const glm::mat4& inverseWorldMatrix() const;

  glm::vec3 lpos_{0.0f};
  glm::quat lrot_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 lscale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable uint8_t stale_ = kAllStale;
  uint64_t writtenAt_ = 0;
  uint64_t turnedAt_ = 0;
  mutable glm::quat wrot_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 wscale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 inverse_{1.0f};
};

class Object : public Handled {
 public:
  explicit Object(std::string name = "GameObject");
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) {
    layer_ = l;
    ++detail::g_poseWrites;
    ++detail::g_stateWrites;
  }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);
  bool isAsset() const { return asset_; }
  bool isDestroyed() const { return destroyed_; }
  // Destroyed this frame or before: still readable, but out of contacts and hooks.
  bool isBeingDestroyed() const { return destroyed_ || pendingDestroy_; }

  Transform& transform() const { return *transform_; }

  template <class T>
  T& addComponent();
  template <class T, class Def>
  T& addComponent(const Def& def);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  template <class F>
  void forEachComponent(F&& f) const {
    for (const auto& c : components_)
      if (!c->run_.destroyed) f(*c);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  friend class Behaviour;
  friend class Transform;
  Component& attach(std::unique_ptr<Component> c, Component::CloneFn clone, int order, uint8_t hooks);
  void propagateActive(bool parentActive);
  // Its switch or destroy marks were written: every component's copy follows.
  void liveChanged();
  // What look-ups by this object's tag may see has changed (see detail::TagIndex).
  void lookupsChanged() {
    if (tagIndex_) tagIndex_->epoch = ++detail::g_lookupEpochs;
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool asset_ = false;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  size_t worldSlot_ = 0;  // its place in the world's object list
  bool persistent_ = false;
  uint64_t seq_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  World* world_ = nullptr;
  detail::TagIndex* tagIndex_ = nullptr;  // null for assets and "Untagged"
};

inline void Object::liveChanged() {
  const bool live = activeInHierarchy_ && !destroyed_ && !pendingDestroy_;
  for (auto& c : components_) c->run_.objectLive = live;
}

// Inline: the frame and the trigger delivery ask it of every listed component.
inline bool Component::isActiveAndEnabled() const {
  return owner_ && owner_->activeInHierarchy() && enabledSelf() && !run_.destroyed;
}

namespace detail {
template <class T>
constexpr int executionOrderOf() {
  if constexpr (requires { T::executionOrder; })
    return T::executionOrder;
  else
    return 0;
}
template <class T>
constexpr uint8_t hooksOf() {
  uint8_t h = 0;
  if constexpr (!std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>) h |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onFixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onLateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider2D&)> ||
                !std::is_same_v<decltype(&T::onTriggerExit), void (Component::*)(Collider2D&)>)
    h |= kHookTrigger;
  return h;
}
template <class T>
bool isA(const Component& c) {
  return dynamic_cast<const T*>(&c) != nullptr;
}
template <class T>
std::unique_ptr<Component> cloneOf(const Component& c) {
  return std::make_unique<T>(static_cast<const T&>(c));
}
void collectChildren(const Transform& t, bool includeInactive, std::vector<const Object*>& out);
}  // namespace detail

template <class T>
T& Object::addComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  auto& c = attach(std::make_unique<T>(), &detail::cloneOf<T>, detail::executionOrderOf<T>(),
                   detail::hooksOf<T>());
  return static_cast<T&>(c);
}

template <class T, class Def>
T& Object::addComponent(const Def& def) {
  auto& c = attach(std::make_unique<T>(def), &detail::cloneOf<T>, detail::executionOrderOf<T>(),
                   detail::hooksOf<T>());
  return static_cast<T&>(c);
}

template <class T>
T* Object::getComponent() const {
  for (const auto& c : components_)
    if (!c->run_.destroyed)
      if (auto* p = dynamic_cast<T*>(c.get())) return p;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->run_.destroyed)
      if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
  return out;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  std::vector<const Object*> objs;
  detail::collectChildren(*transform_, includeInactive, objs);
  for (const Object* o : objs)
    if (T* p = o->getComponent<T>()) return p;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
  std::vector<const Object*> objs;
  detail::collectChildren(*transform_, includeInactive, objs);
  std::vector<T*> out;
  for (const Object* o : objs)
    for (T* p : o->getComponents<T>()) out.push_back(p);
  return out;
}

template <class T>
T* Object::getComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* p = t->gameObject().getComponent<T>()) return p;
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
  return owner_->getComponentsInChildren<T>(includeInactive);
}

}  // namespace zv
