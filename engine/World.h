#pragma once
// The world: every object of the scene and the assets, the frame, routines, delayed
// calls and the engine systems (physics, tweens, drawing) it steps.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace zv {

// Engine-side services stepped by the world at fixed points of the frame.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void beginFrame() {}             // first thing in a frame, before the fixed steps
  virtual void fixedStep(float /*dt*/) {}  // each fixed step, after onFixedUpdate
  virtual void update() {}                 // each frame after delayed calls, before onLateUpdate
  virtual void draw() {}                   // after onLateUpdate
  virtual void sceneUnloading() {}         // before a scene load clears the world
};

// State that belongs to one world but is not stepped with the frame: the scenes and
// templates content registers, the layer table and matrix, what has been logged once, the
// scene's sole managers. A world makes each part fresh the first time it is asked for and
// drops it when it ends, so nothing one run registered or changed reaches the next.
class WorldPart {
 public:
  virtual ~WorldPart() = default;
};

namespace detail {

struct RandomState;

struct Waiter {
  RoutineTask* t;
  uint64_t serial;
};

// A world's suspended routines, by the phase that wakes them, in the order they began to wait.
struct WaitLists {
  uint64_t serial = 0;  // the number of the last wait made
  std::vector<Waiter> frames, fixedSteps, frameEnds;

  std::vector<Waiter>& list(WaitKind kind) {
    return kind == WaitKind::FixedStep ? fixedSteps : kind == WaitKind::EndOfFrame ? frameEnds : frames;
  }
};

struct DelayedCall {
  uint64_t id;
  Ref<Component> owner;
  std::string name;
  double due;
  uint64_t frame;
  const MethodEntry* entry;  // the owner's table entry of that name
};

struct HookEntry {
  int order;
  uint64_t seq;
  Component* c;
  uint32_t index, gen;
  bool alive() const { return handles().get(index, gen) != nullptr; }
};

// The components that override one per-frame hook, by execution order. Within one order the
// creation sequence only grows, so a new component always goes at the end of its run and no
// entry ever moves but by compaction. An entry holds the component, or null once it has gone
// (the component knows where its entries are), so the frame reads a dense array and checks
// no handle.
struct HookList {
  // A listed component and the function its hook calls for it, looked up once when it is
  // listed, so the pass never reads the component's vtable.
  using Fn = void (*)(Component*);
  struct Entry {
    Component* c;
    Fn fn;
  };
  struct Run {
    int order;
    std::vector<Entry> entries;
    size_t dead = 0;
  };
  std::vector<Run> runs;           // by order
  std::vector<Component*> pending; // registered since the last pass, in creation order
};
}  // namespace detail

class World;
namespace detail {
inline World* g_currentWorld = nullptr;
World& fallbackWorld();
// Each engine system class gets a small number of its own, so a world finds its systems by
// index rather than by comparing type names.
inline size_t g_systemSlots = 0;
template <class T>
size_t systemSlot() {
  static const size_t slot = g_systemSlots++;
  return slot;
}
// Likewise for world parts.
inline size_t g_partSlots = 0;
template <class T>
size_t partSlot() {
  static const size_t slot = g_partSlots++;
  return slot;
}
}  // namespace detail

// Calls a game hook; whatever it throws is logged with the class and hook, and the
// game goes on.
template <class F>
[[gnu::always_inline]] inline void callHook(const Component& c, const char* hook, F&& f) noexcept;
void logHookFailure(const Component& c, const char* hook, const char* what) noexcept;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world; a new World becomes current and the old one comes back when it dies.
  // A new world starts its clocks at zero and the shared generator at its unseeded state
  // (seed it after making the world); the old world's clocks and generator come back with it.
  static World& current() { return detail::g_currentWorld ? *detail::g_currentWorld : detail::fallbackWorld(); }

  // One frame of dt real seconds.
  void step(float dt);
  // Steps frames of 1/60 s.
  void run(int frames, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) step(dt);
  }

  // --- objects
  Object& createObject(std::string name = "GameObject", Transform* parent = nullptr);
  // A template object: not in the scene, never active, never found by look-ups.
  Object& createAsset(std::string name);
  Object& instantiate(const Object& original, Transform* parent = nullptr);
  Object& instantiate(const Object& original, glm::vec3 position, glm::quat rotation,
                      Transform* parent = nullptr);
  void destroy(Object& obj, float delay = 0);
  void destroy(Component& c, float delay = 0);
  void destroyImmediate(Object& obj);
  void dontDestroyOnLoad(Object& obj);

  // While a scene or a template is being built no hook runs; they run when it ends.
  void beginBuild();
  void endBuild();
  bool building() const { return buildDepth_ > 0; }

  // --- look-ups (active, not destroyed, not assets; by type, disabled behaviours too)
  // A number that changes whenever what a look-up by this tag could find may have changed
  // (an object taking or dropping it, switched on or off, destroyed, or one of its
  // components coming, going or switched); 0 while no object has had it. A look-up that
  // runs every frame keeps its answer until the number moves.
  uint64_t tagEpoch(std::string_view tag) const;
  Object* find(std::string_view name) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const;
  template <class T>
  std::vector<T*> findObjectsOfType() const;
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  // --- systems
  template <class T>
  T& system();
  template <class T>
  T* findSystem() const;
  // This world's part of class T (a WorldPart), made on first use.
  template <class T>
  T& part();

  // --- scene change: everything not persistent goes (assets too)
  void clearScene();
  std::vector<std::function<void()>>& onSceneCleared() { return sceneClearedHooks_; }
  // Runs once at the very end of this frame, after the destroys (a requested scene load).
  void atFrameEnd(std::function<void()> fn) { frameEndHooks_.push_back(std::move(fn)); }

  // --- scheduling (used by Component)
  RoutineRef startRoutine(Component& owner, Routine routine, std::string name);
  void stopRoutines(const Component& owner, std::string_view name);
  void stopRoutine(uint64_t id);
  void stopAllRoutines(const Component& owner);
  bool routineRunning(uint64_t id) const;
  void callLater(Component& owner, std::string_view name, float seconds);
  void callLater(Component& owner, const MethodEntry& entry, float seconds);
  void cancelCall(const Component& owner, std::string_view name);
  void cancelAllCalls(const Component& owner);
  bool isCallPending(const Component& owner, std::string_view name) const;

  // An error line that is written once in this world: a name missing from a method table
  // is a fault in the code, and a call repeated every frame must not flood the log.
  void logOnce(const std::string& line);

  // Runs the pending starts now when c is among them (a trigger hook about to reach it);
  // answers whether c has started.
  bool ensureStarted(Component& c);

  // Frames stepped since this world began.
  uint64_t frame() const { return frame_; }
  // A digest of the scene as it stands: every live object's name, tag, layer, activity,
  // pose (to a thousandth) and component classes, in creation order, with the frame count
  // and the time scale. Two runs from one seed must agree on it.
  uint64_t stateHash() const;

  // --- what the device says when the game goes to the background and comes back: every
  // enabled behaviour on an active object hears it, in hook order
  void sendApplicationPause(bool paused);
  void sendApplicationFocus(bool focused);

 private:
  friend class Object;
  friend class Component;
  friend class Behaviour;
  friend class Transform;

  void registerComponent(Component& c);
  void onComponentAttached(Component& c);
  void activateTree(Object& root);
  void markActive(Object& o);
  void runActivation(size_t from);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void queueStart(Component& c);
  void flushStarts();
  template <int Which>
  void runHooks(detail::HookList& list);
  void mergePending(detail::HookList& list, int which);
  void forgetHooks(Component& c);
  void freeDying();
  void linkTask(detail::RoutineTask& t, Component& owner);
  void unlinkTask(detail::RoutineTask& t);
  detail::RoutineTask& newTask();
  detail::RoutineTask& taskAt(uint32_t slot) const { return taskChunks_[slot / kTaskBlock][slot % kTaskBlock]; }
  detail::RoutineTask* taskById(uint64_t id) const;
  template <WaitKind Kind>
  void resumeWaiting();
  enum class Wake : uint8_t { Now, Later, Failed };
  Wake wakeOf(detail::RoutineTask& t, double now, double real);
  void resumeTask(detail::RoutineTask& t);
  bool resumeWaiter(detail::RoutineTask& t);
  void placeWait(detail::RoutineTask& t);
  void endTask(detail::RoutineTask& t);
  void sweepTasks();
  void fireDelayedCalls();
  void applyDestroys();
  void destroyTree(Object& root);
  void releaseObject(Object& obj);
  void endRoutinesOf(const Object& obj);
  void compactObjects();
  void indexTag(Object& o);
  void unindexTag(Object& o);
  template <class F>
  void forEachSystem(F&& f);
  template <class F>
  void broadcast(const char* hook, F&& f);

  std::vector<std::unique_ptr<Object>> objects_;  // creation order
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, detail::TagIndex, TextHash, std::equal_to<>> tags_;
  std::vector<std::unique_ptr<Object>> dying_;     // removed at the end of the frame
  detail::HookList hooks_[3];  // onUpdate, onFixedUpdate, onLateUpdate
  std::vector<Ref<Component>> startQueue_;
  // Routine tasks by slot (see newTask); a task's id is (start number << kTaskSlotBits) | slot.
  static constexpr uint32_t kTaskBlock = 256;
  static constexpr int kTaskSlotBits = 24;
  std::vector<std::unique_ptr<detail::RoutineTask[]>> taskChunks_;
  uint32_t taskCount_ = 0;
  std::vector<uint32_t> freeTasks_;
  std::vector<detail::RoutineTask*> deadTasks_;  // ended, freed at the next sweep
  detail::WaitLists waits_;
  std::vector<detail::DelayedCall> calls_;
  std::unordered_set<std::string> saidOnce_;
  struct PendingDestroy {
    Ref<Object> obj;
    Ref<Component> comp;
    double due;
  };
  std::vector<PendingDestroy> destroys_;
  std::vector<Ref<Object>> buildRoots_;
  // The components of the trees being switched on, a stretch per activation (a hook may
  // switch on another tree inside one).
  std::vector<Ref<Component>> activating_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;  // creation order
  std::vector<EngineSystem*> systemBySlot_;  // by detail::systemSlot<T>()
  std::vector<std::unique_ptr<WorldPart>> parts_;  // by detail::partSlot<T>()
  std::vector<std::function<void()>> sceneClearedHooks_;
  std::vector<std::function<void()>> frameEndHooks_;
  World* previous_ = nullptr;
  // The clocks, frame rate and generator of the world that was current before this one,
  // handed back when this one ends.
  detail::TimeState outerTime_;
  int outerFrameRate_ = 0;
  std::unique_ptr<detail::RandomState> outerRandom_;
  uint64_t seq_ = 0, frame_ = 0, nextTaskId_ = 1, nextCallId_ = 1;
  int buildDepth_ = 0;
  bool objectsDirty_ = false;
};

inline World& world() { return World::current(); }

namespace detail {
template <class T>
struct SoleInstance : WorldPart {
  Ref<T> ref;
};
}  // namespace detail

// The one T the current world keeps track of (a manager a scene holds one of): empty until
// one is set, and never one of another world.
template <class T>
Ref<T>& soleInstance() {
  return world().part<detail::SoleInstance<T>>().ref;
}

// The answer of a look-up by tag that runs every frame (the main camera, the play's
// manager), kept until what look-ups by that tag see changes in the current world.
template <class T>
class TagLookupCache {
 public:
  template <class F>
  T* get(std::string_view tag, F&& find) {
    const uint64_t epoch = world().tagEpoch(tag);
    if (epoch != 0 && epoch == epoch_) return found_.get();
    T* found = find();
    epoch_ = epoch;
    found_ = found;
    return found;
  }

 private:
  uint64_t epoch_ = 0;
  Ref<T> found_;
};

// The engine's usual free functions.
inline Object& instantiate(const Object& original, glm::vec3 position, glm::quat rotation,
                           Transform* parent = nullptr) {
  return world().instantiate(original, position, rotation, parent);
}
inline Object& instantiate(const Object& original, Transform* parent = nullptr) {
  return world().instantiate(original, parent);
}
// A copy of the component's whole object; answers the copy's component.
template <class T>
T& instantiate(const T& original, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr)
  requires std::is_base_of_v<Component, T>
{
  const Object& src = original.gameObject();
  int i = 0;
  for (const auto& c : src.components()) {
    if (c.get() == &original) break;
    ++i;
  }
  Object& copy = world().instantiate(src, position, rotation, parent);
  return static_cast<T&>(*copy.components()[i]);
}
inline void destroy(Object& obj, float delay = 0) { world().destroy(obj, delay); }
inline void destroy(Component& c, float delay = 0) { world().destroy(c, delay); }
template <class T>
void destroy(const Ref<T>& r, float delay = 0) {
  if (T* p = r.get()) world().destroy(*p, delay);
}

template <class F>
inline void callHook(const Component& c, const char* hook, F&& f) noexcept {
  try {
    f();
  } catch (const std::exception& e) {
    logHookFailure(c, hook, e.what());
  } catch (...) {
    logHookFailure(c, hook, "unknown exception");
  }
}

template <class T>
T& World::system() {
  if (T* s = findSystem<T>()) return *s;
  systems_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>());
  const size_t slot = detail::systemSlot<T>();
  if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
  systemBySlot_[slot] = systems_.back().second.get();
  return static_cast<T&>(*systems_.back().second);
}

template <class T>
T* World::findSystem() const {
  const size_t slot = detail::systemSlot<T>();
  return slot < systemBySlot_.size() ? static_cast<T*>(systemBySlot_[slot]) : nullptr;
}

template <class T>
T& World::part() {
  static_assert(std::is_base_of_v<WorldPart, T>, "a world part derives from WorldPart");
  const size_t slot = detail::partSlot<T>();
  if (slot >= parts_.size()) parts_.resize(slot + 1);
  if (!parts_[slot]) parts_[slot] = std::make_unique<T>();
  return static_cast<T&>(*parts_[slot]);
}

// Like every look-up, these see active objects that are not destroyed; a switched-off
// behaviour on such an object is found (a manager waiting disabled is still the one).
// A place is empty between an object's release and the end of the frame's destroys.
template <class T>
T* World::findObjectOfType() const {
  for (const auto& o : objects_)
    if (o && o->activeInHierarchy() && !o->isDestroyed())
      if (T* p = o->getComponent<T>()) return p;
  return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType() const {
  std::vector<T*> out;
  for (const auto& o : objects_)
    if (o && o->activeInHierarchy() && !o->isDestroyed())
      for (T* p : o->getComponents<T>()) out.push_back(p);
  return out;
}

}  // namespace zv
