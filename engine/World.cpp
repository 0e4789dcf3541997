#include "engine/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Random.h"

namespace zv {

namespace {
World*& g_current = detail::g_currentWorld;

bool byOrder(const detail::HookEntry& a, const detail::HookEntry& b) {
  return a.order != b.order ? a.order < b.order : a.seq < b.seq;
}
}  // namespace

void logHookFailure(const Component& c, const char* hook, const char* what) noexcept {
  try {
    Log::error(std::string(c.typeName()) + "." + hook + ": " + what);
  } catch (...) {
  }
}

World::World()
    : previous_(g_current), outerTime_(Time::s_), outerFrameRate_(Time::targetFrameRate_),
      outerRandom_(std::make_unique<detail::RandomState>(std::move(Random::state_))) {
  g_current = this;
  Time::s_ = {};
  Time::targetFrameRate_ = 0;
  Random::state_ = {};
}

World::~World() {
  // The live routines end oldest first, as they were started.
  std::vector<detail::RoutineTask*> live;
  for (uint32_t slot = 0; slot < taskCount_; ++slot)
    if (detail::RoutineTask& t = taskAt(slot); t.id && !t.dead) live.push_back(&t);
  std::sort(live.begin(), live.end(), [](auto* a, auto* b) { return a->id >> kTaskSlotBits < b->id >> kTaskSlotBits; });
  for (detail::RoutineTask* t : live) endTask(*t);
  taskChunks_.clear();
  // Components may look at the world while they go; keep it current until the end.
  objects_.clear();
  dying_.clear();
  systems_.clear();
  parts_.clear();
  Time::s_ = outerTime_;
  Time::targetFrameRate_ = outerFrameRate_;
  Random::state_ = std::move(*outerRandom_);
  g_current = previous_;
}

// By index: a system may be created from inside another's step (a tween callback asking
// for the screen size), and that must not pull the list out from under the loop.
template <class F>
void World::forEachSystem(F&& f) {
  for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i].second);
}

World& detail::fallbackWorld() {
  static World fallback;  // a world always exists, so game code never meets a null one
  return fallback;
}

// ---------------------------------------------------------------- objects

Object& World::createObject(std::string name, Transform* parent) {
  auto obj = std::make_unique<Object>(std::move(name));
  Object& o = *obj;
  o.world_ = this;
  o.seq_ = ++seq_;
  obj->worldSlot_ = objects_.size();
  objects_.push_back(std::move(obj));
  o.transform_ = &static_cast<Transform&>(
      o.attach(std::make_unique<Transform>(), &detail::cloneOf<Transform>, 0, 0));
  if (parent) {
    o.asset_ = parent->gameObject().isAsset();
    parent->children_.push_back(o.transform_);
    o.transform_->parent_ = parent;
    o.propagateActive(parent->gameObject().activeInHierarchy());
  } else {
    o.propagateActive(true);
  }
  if (building()) buildRoots_.push_back(&o);
  return o;
}

Object& World::createAsset(std::string name) {
  auto obj = std::make_unique<Object>(std::move(name));
  Object& o = *obj;
  o.world_ = this;
  o.seq_ = ++seq_;
  o.asset_ = true;
  obj->worldSlot_ = objects_.size();
  objects_.push_back(std::move(obj));
  o.transform_ = &static_cast<Transform&>(
      o.attach(std::make_unique<Transform>(), &detail::cloneOf<Transform>, 0, 0));
  return o;
}

void World::onComponentAttached(Component& c) {
  c.seq_ = ++seq_;
  registerComponent(c);
  Object& o = c.gameObject();
  o.lookupsChanged();
  if (o.activeInHierarchy_ && !building() && !o.asset_) {
    c.created_ = true;
    callHook(c, "onCreate", [&] { c.onCreate(); });
    if (!c.run_.destroyed && o.activeInHierarchy_ && c.enabledSelf()) enableComponent(c);
  }
}

namespace {
constexpr uint8_t kHookOfList[3] = {kHookUpdate, kHookFixedUpdate, kHookLateUpdate};
// hookAt_ of a component still in a list's pending part.
constexpr uint32_t kPendingBit = 0x80000000u;
}  // namespace

void World::registerComponent(Component& c) {
  if (c.gameObject().asset_) return;  // templates never run
  for (int k = 0; k < 3; ++k)
    if (c.hooks_ & kHookOfList[k]) {
      c.hookAt_[k] = kPendingBit | static_cast<uint32_t>(hooks_[k].pending.size());
      hooks_[k].pending.push_back(&c);
    }
}

// A component about to be freed leaves a null in each of its lists.
void World::forgetHooks(Component& c) {
  if (c.gameObject().asset_) return;
  for (int k = 0; k < 3; ++k) {
    if (!(c.hooks_ & kHookOfList[k])) continue;
    detail::HookList& list = hooks_[k];
    uint32_t at = c.hookAt_[k];
    if (at & kPendingBit) {
      at &= ~kPendingBit;
      if (at < list.pending.size() && list.pending[at] == &c) list.pending[at] = nullptr;
      continue;
    }
    for (auto& run : list.runs) {
      if (run.order != c.order_) continue;
      if (at < run.entries.size() && run.entries[at].c == &c) {
        run.entries[at].c = nullptr;
        ++run.dead;
      }
      break;
    }
  }
}

// What was removed this frame is freed here; nothing may point at it afterwards.
void World::freeDying() {
  if (dying_.empty()) return;
  for (auto& o : dying_)
    for (auto& c : o->components_)
      if (c->hooks_ & (kHookUpdate | kHookFixedUpdate | kHookLateUpdate)) forgetHooks(*c);
  dying_.clear();
}

// Every path that switches a tree on (a scene load, a copy, setActive, a new parent) does it
// the same way: the whole subtree is marked active first, so a hook sees its children as
// they will be, then every creation hook, then every enable, each in hierarchy pre-order.
void World::activateTree(Object& root) {
  size_t from = activating_.size();
  markActive(root);
  runActivation(from);
}

void World::markActive(Object& o) {
  o.activeInHierarchy_ = true;
  o.liveChanged();
  o.lookupsChanged();
  for (auto& c : o.components_) activating_.emplace_back(c.get());
  for (Transform* k : o.transform_->children_) {
    Object& ko = k->gameObject();
    if (ko.activeSelf_ && !ko.activeInHierarchy_ && !ko.destroyed_) markActive(ko);
  }
}

// The components were listed before any hook runs: what a hook adds gets its own hooks
// inside addComponent, and a part of the tree a hook switches off or destroys is skipped
// when its turn comes.
void World::runActivation(size_t from) {
  const size_t to = activating_.size();
  for (size_t i = from; i < to; ++i)
    if (Component* c = activating_[i].get(); c && !c->created_ && !c->run_.destroyed && c->owner_->activeInHierarchy_) {
      c->created_ = true;
      callHook(*c, "onCreate", [&] { c->onCreate(); });
    }
  for (size_t i = from; i < to; ++i)
    if (Component* c = activating_[i].get(); c && c->created_ && c->isActiveAndEnabled()) enableComponent(*c);
  activating_.resize(from);
}

void World::enableComponent(Component& c) {
  // Not yet created: a part of a tree being switched on whose turn has not come (a hook
  // enabling a behaviour further down); the activation enables it after its creation.
  if (c.enableHeard_ || !c.created_) return;
  c.enableHeard_ = true;
  callHook(c, "onEnable", [&] { c.onEnable(); });
  queueStart(c);
}

// Only what heard its onEnable hears an onDisable (a behaviour switched off inside its own
// creation hook, or a part switched off before its turn in an activation, never did).
void World::disableComponent(Component& c) {
  if (!c.enableHeard_) return;
  c.enableHeard_ = false;
  callHook(c, "onDisable", [&] { c.onDisable(); });
}

void World::queueStart(Component& c) {
  if (c.run_.started || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

bool World::ensureStarted(Component& c) {
  if (!c.run_.started && c.startQueued_) flushStarts();
  return c.run_.started;
}

void World::flushStarts() {
  while (!startQueue_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(startQueue_);
    std::vector<Component*> live;
    for (auto& r : batch)
      if (Component* c = r.get()) live.push_back(c);
    std::stable_sort(live.begin(), live.end(), [](Component* a, Component* b) {
      return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
    });
    std::vector<Ref<Component>> refs(live.begin(), live.end());
    for (auto& r : refs) {
      Component* c = r.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->run_.started) continue;
      // Not active now: it starts at its next activation instead.
      if (!c->isActiveAndEnabled()) continue;
      c->run_.started = true;
      callHook(*c, "onStart", [&] { c->onStart(); });
    }
  }
}

Object& World::instantiate(const Object& original, Transform* parent) {
  const Transform& t = original.transform();
  return instantiate(original, t.position(), t.rotation(), parent);
}

Object& World::instantiate(const Object& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
  // Pass 1: the tree in pre-order, and a fresh slot for every object and component.
  struct Node {
    const Object* src;
    int parent;
    uint32_t objSlot;
    std::vector<uint32_t> compSlots;
  };
  std::vector<Node> nodes;
  std::vector<detail::RemapEntry> table;
  auto& h = detail::handles();
  std::function<void(const Object&, int)> walk = [&](const Object& o, int parentIdx) {
    if (o.destroyed_) return;
    Node n{&o, parentIdx, h.reserve(), {}};
    table.push_back({o.handleIndex(), o.handleGen(), n.objSlot, h.gen(n.objSlot)});
    for (const auto& c : o.components_) {
      uint32_t s = h.reserve();
      n.compSlots.push_back(s);
      table.push_back({c->handleIndex(), c->handleGen(), s, h.gen(s)});
    }
    nodes.push_back(std::move(n));
    int me = static_cast<int>(nodes.size() - 1);
    for (const Transform* ch : o.transform_->children_) walk(ch->gameObject(), me);
  };
  walk(original, -1);
  std::sort(table.begin(), table.end(),
            [](const detail::RemapEntry& a, const detail::RemapEntry& b) { return a.oldIndex < b.oldIndex; });

  // Pass 2: copy everything with handles into the tree pointing into the copy.
  std::vector<Object*> made;
  {
    detail::RemapScope scope(&table);
    for (auto& n : nodes) {
      detail::g_adoptSlot = n.objSlot;
      auto obj = std::make_unique<Object>(n.src->name_);
      Object& o = *obj;
      o.world_ = this;
      o.tag_ = n.src->tag_;
      o.layer_ = n.src->layer_;
      o.activeSelf_ = n.src->activeSelf_;
      o.seq_ = ++seq_;
      indexTag(o);
      for (size_t i = 0; i < n.src->components_.size(); ++i) {
        const Component& sc = *n.src->components_[i];
        detail::g_adoptSlot = n.compSlots[i];
        std::unique_ptr<Component> cc = sc.clone_(sc);
        detail::g_adoptSlot = 0;
        cc->owner_ = &o;
        cc->run_.destroyed = sc.run_.destroyed;
        if (i == 0) o.transform_ = static_cast<Transform*>(cc.get());
        o.components_.push_back(std::move(cc));
      }
      made.push_back(&o);
      obj->worldSlot_ = objects_.size();
  objects_.push_back(std::move(obj));
    }
  }
  // Components the original had marked for removal are not carried over.
  for (Object* o : made)
    std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->run_.destroyed; });

  // Pass 3: the hierarchy, the root's pose, then the hooks.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].parent < 0) continue;
    Transform* pt = made[static_cast<size_t>(nodes[i].parent)]->transform_;
    made[i]->transform_->parent_ = pt;
    pt->children_.push_back(made[i]->transform_);
  }
  Object& root = *made[0];
  root.name_ += "(Clone)";
  Transform& rt = *root.transform_;
  if (parent) {
    rt.parent_ = parent;
    parent->children_.push_back(&rt);
  }
  rt.setPosition(position);
  rt.setRotation(rotation);
  for (Object* o : made)
    for (auto& c : o->components_) {
      c->seq_ = ++seq_;
      registerComponent(*c);
    }
  if (building()) buildRoots_.push_back(&root);
  bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
  root.propagateActive(parentActive);
  return root;
}

void World::destroy(Object& obj, float delay) {
  if (obj.destroyed_) return;
  // It stays readable and findable until the end of the frame; only new contacts
  // and per-frame hooks stop at once.
  if (delay <= 0) {
    obj.pendingDestroy_ = true;
    obj.liveChanged();
    ++detail::g_stateWrites;
  }
  destroys_.push_back({&obj, {}, Time::timeExact() + std::max(0.0f, delay)});
}

void World::destroy(Component& c, float delay) {
  if (c.run_.destroyed) return;
  if (dynamic_cast<Transform*>(&c)) {
    Log::error("A Transform cannot be removed from its object; destroy the object instead");
    return;
  }
  if (delay <= 0) {
    c.run_.destroyed = true;
    ++detail::g_stateWrites;
    c.gameObject().lookupsChanged();
  }
  destroys_.push_back({{}, &c, Time::timeExact() + (delay > 0 ? delay : 0)});
}

void World::destroyImmediate(Object& obj) {
  obj.destroyed_ = true;
  destroyTree(obj);
}

void World::dontDestroyOnLoad(Object& obj) { obj.transform_->root()->gameObject().persistent_ = true; }

void World::beginBuild() { ++buildDepth_; }

void World::endBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<Ref<Object>> roots;
  roots.swap(buildRoots_);
  // Marked active while it was built; the hooks run as for any activation.
  size_t from = activating_.size();
  std::function<void(Object&)> collect = [&](Object& o) {
    if (!o.activeInHierarchy_ || o.destroyed_) return;
    for (auto& c : o.components_) activating_.emplace_back(c.get());
    for (Transform* k : o.transform_->children_) collect(k->gameObject());
  };
  for (auto& r : roots)
    if (Object* o = r.get(); o && !o->transform_->parent_) collect(*o);
  runActivation(from);
}

void World::applyDestroys() {
  double now = Time::timeExact();
  std::vector<PendingDestroy> due;
  auto later = std::stable_partition(destroys_.begin(), destroys_.end(),
                                     [now](const PendingDestroy& d) { return d.due > now; });
  for (auto it = later; it != destroys_.end(); ++it) {
    if (Object* o = it->obj.get()) {
      o->pendingDestroy_ = true;
      o->liveChanged();
    }
    ++detail::g_stateWrites;
    due.push_back(*it);
  }
  destroys_.erase(later, destroys_.end());
  for (auto& d : due) {
    if (Object* o = d.obj.get()) {
      o->destroyed_ = true;
      destroyTree(*o);
    } else if (Component* c = d.comp.get()) {
      c->run_.destroyed = true;
      ++detail::g_stateWrites;
      Object& o = c->gameObject();
      o.lookupsChanged();
      stopAllRoutines(*c);
      cancelAllCalls(*c);
      if (o.activeInHierarchy_ && c->created_ && c->enabledSelf()) disableComponent(*c);
      if (c->created_) callHook(*c, "onDestroy", [&] { c->onDestroy(); });
      auto it = std::find_if(o.components_.begin(), o.components_.end(),
                             [&](auto& p) { return p.get() == c; });
      if (it != o.components_.end()) {
        std::unique_ptr<Component> gone = std::move(*it);
        o.components_.erase(it);
        // Keep it alive until the frame's bookkeeping is done with it.
        auto holder = std::make_unique<Object>("(removed component)");
        holder->components_.push_back(std::move(gone));
        holder->asset_ = true;
        holder->destroyed_ = true;
        dying_.push_back(std::move(holder));
      }
    }
  }
  freeDying();
  if (objectsDirty_) compactObjects();
}

void World::destroyTree(Object& root) {
  // Parent first; a child detached during an onDestroy stays.
  std::vector<Ref<Object>> order;
  std::function<void(Object&)> visit = [&](Object& o) {
    o.destroyed_ = true;
    o.liveChanged();
    ++detail::g_stateWrites;
    o.lookupsChanged();
    bool wasActive = o.activeInHierarchy_;
    endRoutinesOf(o);
    for (auto& c : o.components_) {
      cancelAllCalls(*c);
      if (wasActive && c->created_ && c->enabledSelf()) disableComponent(*c);
    }
    for (auto& c : o.components_)
      if (c->created_) callHook(*c, "onDestroy", [&] { c->onDestroy(); });
    o.activeInHierarchy_ = false;  // its components' copy went dark with the destroy mark
    order.push_back(&o);
    std::vector<Transform*> kids = o.transform_->children_;
    for (Transform* k : kids)
      if (k->parent_ == o.transform_) visit(k->gameObject());
  };
  visit(root);
  if (Transform* p = root.transform_->parent_) std::erase(p->children_, root.transform_);
  root.transform_->parent_ = nullptr;
  root.transform_->poseChanged();
  for (auto& r : order)
    if (Object* o = r.get()) releaseObject(*o);
}

void World::releaseObject(Object& obj) {
  endRoutinesOf(obj);  // anything its onDestroy started
  unindexTag(obj);
  size_t slot = obj.worldSlot_;
  if (slot < objects_.size() && objects_[slot].get() == &obj) {
    dying_.push_back(std::move(objects_[slot]));
    objectsDirty_ = true;
  }
}

void World::compactObjects() {
  std::erase_if(objects_, [](const std::unique_ptr<Object>& p) { return !p; });
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldSlot_ = i;
  objectsDirty_ = false;
}

// ---------------------------------------------------------------- state digest

namespace {
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void text(std::string_view s) {
    bytes(s.data(), s.size());
    bytes("\0", 1);
  }
  void number(int64_t v) { bytes(&v, sizeof v); }
  // Thousandths, so the digest does not hang on the last bit of a float.
  void real(float v) { number(std::isfinite(v) ? static_cast<int64_t>(std::llround(v * 1000.0)) : -1); }
};
}  // namespace

uint64_t World::stateHash() const {
  Fnv f;
  f.number(static_cast<int64_t>(frame_));
  f.real(Time::timeScale());
  for (const auto& p : objects_) {
    if (!p || p->asset_ || p->destroyed_) continue;
    const Object& o = *p;
    f.text(o.name_);
    f.text(o.tag_);
    f.number(o.layer_);
    f.number(o.activeSelf_ ? 1 : 0);
    const Transform& t = *o.transform_;
    for (float v : {t.lpos_.x, t.lpos_.y, t.lpos_.z, t.lrot_.w, t.lrot_.x, t.lrot_.y, t.lrot_.z,
                    t.lscale_.x, t.lscale_.y, t.lscale_.z})
      f.real(v);
    for (const auto& c : o.components_) f.text(c->typeName());
  }
  return f.h;
}

// ---------------------------------------------------------------- look-ups

Object* World::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o && o->activeInHierarchy_ && !o->destroyed_ && o->name_ == name) return o.get();
  return nullptr;
}

// ---------------------------------------------------------------- the tag index

namespace {
constexpr std::string_view kUntagged = "Untagged";
}  // namespace

// Most objects are untagged: those a look-up finds by walking every object instead.
void World::indexTag(Object& o) {
  if (o.asset_ || o.tag_ == kUntagged) return;
  detail::TagIndex& index = tags_.try_emplace(o.tag_).first->second;
  auto& list = index.objects;
  if (list.empty() || list.back().first < o.seq_) {
    list.emplace_back(o.seq_, &o);
  } else {
    auto at = std::lower_bound(list.begin(), list.end(), o.seq_,
                               [](const std::pair<uint64_t, Object*>& e, uint64_t seq) { return e.first < seq; });
    list.insert(at, {o.seq_, &o});
  }
  o.tagIndex_ = &index;
  o.lookupsChanged();
}

void World::unindexTag(Object& o) {
  detail::TagIndex* index = o.tagIndex_;
  if (!index) return;
  o.lookupsChanged();
  o.tagIndex_ = nullptr;
  auto& list = index->objects;
  auto at = std::lower_bound(list.begin(), list.end(), o.seq_,
                             [](const std::pair<uint64_t, Object*>& e, uint64_t seq) { return e.first < seq; });
  if (at == list.end() || at->second != &o) return;
  at->second = nullptr;
  // Squeezed once half of it has gone, so a tag of many short lives stays short.
  if (++index->dead * 2 > list.size()) {
    std::erase_if(list, [](const std::pair<uint64_t, Object*>& e) { return !e.second; });
    index->dead = 0;
  }
}

uint64_t World::tagEpoch(std::string_view tag) const {
  auto it = tags_.find(tag);
  return it == tags_.end() ? 0 : it->second.epoch;
}

Object* World::findWithTag(std::string_view tag) const {
  if (tag == kUntagged) {
    for (const auto& o : objects_)
      if (o && o->activeInHierarchy_ && !o->destroyed_ && o->tag_ == tag) return o.get();
    return nullptr;
  }
  auto it = tags_.find(tag);
  if (it == tags_.end()) return nullptr;
  for (const auto& [seq, o] : it->second.objects)
    if (o && o->activeInHierarchy_ && !o->destroyed_) return o;
  return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  if (tag == kUntagged) {
    for (const auto& o : objects_)
      if (o && o->activeInHierarchy_ && !o->destroyed_ && o->tag_ == tag) out.push_back(o.get());
    return out;
  }
  auto it = tags_.find(tag);
  if (it == tags_.end()) return out;
  for (const auto& [seq, o] : it->second.objects)
    if (o && o->activeInHierarchy_ && !o->destroyed_) out.push_back(o);
  return out;
}

// ---------------------------------------------------------------- scene

void World::clearScene() {
  forEachSystem([&](EngineSystem& s) { s.sceneUnloading(); });
  std::vector<Ref<Object>> roots;
  for (auto& o : objects_)
    if (o && !o->transform_->parent_ && !o->persistent_) roots.push_back(o.get());
  for (auto& r : roots)
    if (Object* o = r.get()) {
      o->destroyed_ = true;
      destroyTree(*o);
    }
  std::erase_if(destroys_, [](const PendingDestroy& d) {
    return !d.obj && !d.comp;
  });
  freeDying();
  compactObjects();
  for (auto& hook : sceneClearedHooks_) hook();
}

// ---------------------------------------------------------------- routines

RoutineRef World::startRoutine(Component& owner, Routine routine, std::string name) {
  if (!routine.valid()) return {};
  if (owner.run_.destroyed || !owner.gameObject().activeInHierarchy_) {
    // As the engine's users know it: an inactive object cannot start routines.
    Log::error(std::string(owner.typeName()) + ": a routine cannot start on the inactive object \"" +
               owner.name() + "\"");
    return {};
  }
  detail::RoutineTask& t = newTask();
  linkTask(t, owner);
  t.name = std::move(name);
  Routine::Handle h = routine.release();
  h.promise().task = &t;
  t.root = h;
  t.current = h;
  uint64_t id = t.id;
  resumeTask(t);
  return RoutineRef(id);
}

void World::linkTask(detail::RoutineTask& t, Component& owner) {
  t.owner = &owner;
  t.ownerPrev = owner.routinesTail_;
  t.ownerNext = nullptr;
  if (owner.routinesTail_)
    owner.routinesTail_->ownerNext = &t;
  else
    owner.routines_ = &t;
  owner.routinesTail_ = &t;
}

void World::unlinkTask(detail::RoutineTask& t) {
  Component* c = t.owner;
  if (!c) return;
  (t.ownerPrev ? t.ownerPrev->ownerNext : c->routines_) = t.ownerNext;
  (t.ownerNext ? t.ownerNext->ownerPrev : c->routinesTail_) = t.ownerPrev;
  t.owner = nullptr;
  t.ownerPrev = t.ownerNext = nullptr;
}

// Tasks live in blocks of kTaskBlock, so the tasks a frame walks lie close together, and a
// task's id carries its slot: the look-up by id is one index and one compare.
detail::RoutineTask& World::newTask() {
  uint32_t slot;
  if (!freeTasks_.empty()) {
    slot = freeTasks_.back();
    freeTasks_.pop_back();
  } else {
    slot = taskCount_++;
    if (slot % kTaskBlock == 0) taskChunks_.push_back(std::make_unique<detail::RoutineTask[]>(kTaskBlock));
  }
  detail::RoutineTask& t = taskAt(slot);
  t.id = (nextTaskId_++ << kTaskSlotBits) | slot;
  return t;
}

detail::RoutineTask* World::taskById(uint64_t id) const {
  const uint64_t slot = id & ((uint64_t{1} << kTaskSlotBits) - 1);
  if (!id || slot >= taskCount_) return nullptr;
  detail::RoutineTask& t = taskAt(static_cast<uint32_t>(slot));
  return t.id == id ? &t : nullptr;
}

void World::resumeTask(detail::RoutineTask& t) {
  if (t.dead || t.finished || t.running) return;
  if (resumeWaiter(t)) placeWait(t);
}

// The task is known to be waiting (its wait's serial matched): neither ended nor running.
// Runs it to its next wait; true when it made one (the caller lists it), false when it
// ended.
inline bool World::resumeWaiter(detail::RoutineTask& t) {
  t.running = true;
  t.wait = WaitKind::None;
  t.waitSerial = 0;  // whatever waits the task had listed are stale from here
  t.current.resume();
  t.running = false;
  // A routine that finished made no wait; one that stopped itself may have made one.
  if (t.wait != WaitKind::None && !t.dead) return true;
  if (t.finished || t.dead) endTask(t);
  return false;
}

// Lists the wait a task has just made behind every wait made before it. A routine suspends
// only inside a resume, and the resume returns the moment it does, so numbering the wait
// here numbers the waits in the order they were made.
void World::placeWait(detail::RoutineTask& t) {
  t.waitFrame = frame_;
  t.waitSerial = ++waits_.serial;
  waits_.list(t.wait).push_back({&t, t.waitSerial});
}

void World::endTask(detail::RoutineTask& t) {
  unlinkTask(t);
  if (!t.dead) deadTasks_.push_back(&t);
  t.dead = true;
  t.waitSerial = 0;
  if (t.running) return;  // ended once it next suspends
  if (t.root) {
    t.root.destroy();
    t.root = {};
    t.current = {};
  }
}

void World::sweepTasks() {
  if (deadTasks_.empty()) return;
  // Wait entries point at tasks: drop those of dead tasks before the tasks are freed.
  auto stale = [](const detail::Waiter& w) { return w.t->dead; };
  std::erase_if(waits_.frames, stale);
  std::erase_if(waits_.fixedSteps, stale);
  std::erase_if(waits_.frameEnds, stale);
  // A task still running (it ended itself) goes on a later sweep.
  std::erase_if(deadTasks_, [this](detail::RoutineTask* t) {
    if (t->running || t->root) return false;
    const uint32_t slot = static_cast<uint32_t>(t->id & ((uint64_t{1} << kTaskSlotBits) - 1));
    *t = detail::RoutineTask{};
    freeTasks_.push_back(slot);
    return true;
  });
}

// Whether a task on the frame list that waits for more than the next frame wakes now. A
// condition that throws fails its routine as a throwing step does: logged once, and the
// routine ends (with any routine awaiting it inside).
World::Wake World::wakeOf(detail::RoutineTask& t, double now, double real) {
  switch (t.wait) {
    case WaitKind::Seconds: return now >= t.wakeAt ? Wake::Now : Wake::Later;
    case WaitKind::RealSeconds: return real >= t.wakeAt ? Wake::Now : Wake::Later;
    case WaitKind::Until: break;
    default: return Wake::Now;
  }
  if (!t.owner) return Wake::Now;  // its owner has gone: the task ends, the condition is not asked
  const char* failure = nullptr;
  std::string what;
  bool ready = false;
  try {
    ready = (*t.pred)();
  } catch (const std::exception& e) {
    what = e.what();
    failure = what.c_str();
  } catch (...) {
    failure = "unknown exception";
  }
  if (failure) {
    std::string hook = "routine " + (t.name.empty() ? std::string("(unnamed)") : t.name) + " condition";
    logHookFailure(*t.owner, hook.c_str(), failure);
    endTask(t);
    return Wake::Failed;
  }
  if (!ready) return Wake::Later;
  t.pred = nullptr;
  return Wake::Now;
}

// One pass over the waiters of a phase. A routine that waits again on the same list keeps
// its place in it instead of going to the back: the list stays in the order in which the
// waits began as long as nothing that stays behind it began earlier, which is the usual
// frame (every routine waking and waiting again). When the pass cannot keep that order (a
// waiter still sleeping behind one that waited again, or a new routine's wait made before
// a later waiter's), the list is put back in order at the end.
template <WaitKind Kind>
void World::resumeWaiting() {
  std::vector<detail::Waiter>& list = waits_.list(Kind);
  const size_t n = list.size();
  const uint64_t frame = frame_;
  // The list is in order when the pass begins. A waiter that sleeps on keeps its number and
  // one that waits again gets a newer number than any: the kept ones are out of order only
  // when one that sleeps on comes behind one that waited again.
  size_t kept = 0;
  bool waitedAgain = false, outOfOrder = false;
  const double now = Time::timeExact(), real = Time::realtimeExact();
  for (size_t i = 0; i < n; ++i) {
    const detail::Waiter w = list[i];
    detail::RoutineTask& t = *w.t;
    // Ask ahead for the tasks and, once a task is near, for its frame.
    if (i + 8 < n) __builtin_prefetch(list[i + 8].t);
    if (i + 4 < n) __builtin_prefetch(list[i + 4].t->current.address());
    // A task that ended, is running or has waited since has another serial (0 for the first
    // two): its entry here is stale.
    if (t.waitSerial != w.serial) continue;
    if constexpr (Kind == WaitKind::NextFrame) {
      // Every wait on this list lasts at least into the next frame.
      bool sleeps = t.waitFrame >= frame;
      if (!sleeps && t.wait != WaitKind::NextFrame) {
        const Wake wake = wakeOf(t, now, real);
        if (wake == Wake::Failed) continue;
        sleeps = wake == Wake::Later;
      }
      if (sleeps) {
        outOfOrder |= waitedAgain;
        list[kept++] = w;
        continue;
      }
    }
    if (!t.owner) {
      endTask(t);
      continue;
    }
    if (!resumeWaiter(t)) continue;
    // A routine that waits again on this list keeps its place; another wait goes behind
    // the waits of its own list.
    t.waitFrame = frame;
    t.waitSerial = ++waits_.serial;
    std::vector<detail::Waiter>& next = waits_.list(t.wait);
    if (&next == &list) {
      waitedAgain = true;
      list[kept++] = {&t, t.waitSerial};
    } else {
      next.push_back({&t, t.waitSerial});
    }
  }
  // Waits made during the pass by others (new routines, other lists' routines) were put
  // behind the first n places; they close up behind the kept ones.
  const bool appended = list.size() > n;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(n));
  if (outOfOrder || (appended && kept > 0 && list[kept - 1].serial > list[kept].serial))
    std::sort(list.begin(), list.end(), [](const detail::Waiter& a, const detail::Waiter& b) { return a.serial < b.serial; });
  sweepTasks();
}

void World::stopRoutines(const Component& owner, std::string_view name) {
  // Listed first: ending a routine runs its locals' destructors.
  std::vector<detail::RoutineTask*> named;
  for (detail::RoutineTask* t = owner.routines_; t; t = t->ownerNext)
    if (!t->dead && !t->name.empty() && t->name == name) named.push_back(t);
  for (detail::RoutineTask* t : named)
    if (!t->dead) endTask(*t);
}

void World::stopRoutine(uint64_t id) {
  if (detail::RoutineTask* t = taskById(id)) endTask(*t);
}

void World::stopAllRoutines(const Component& owner) {
  // Each end unlinks its task, so this walks the owner's list from its head.
  while (detail::RoutineTask* t = owner.routines_) endTask(*t);
}

bool World::routineRunning(uint64_t id) const {
  detail::RoutineTask* t = taskById(id);
  return t && !t->dead && !t->finished;
}

void World::endRoutinesOf(const Object& obj) {
  for (auto& c : obj.components_) stopAllRoutines(*c);
}

// ---------------------------------------------------------------- delayed calls

void World::callLater(Component& owner, std::string_view name, float seconds) {
  const MethodEntry* e = owner.methods().find(name);
  if (!e) {
    logOnce(std::string(owner.typeName()) + " has no method named \"" + std::string(name) + "\"");
    return;
  }
  callLater(owner, *e, seconds);
}

void World::callLater(Component& owner, const MethodEntry& entry, float seconds) {
  calls_.push_back({nextCallId_++, &owner, std::string(entry.name), Time::timeExact() + std::max(0.0f, seconds),
                    frame_, &entry});
  ++owner.pendingCalls_;
}

void World::logOnce(const std::string& line) {
  if (saidOnce_.insert(line).second) Log::error(line);
}

void World::cancelCall(const Component& owner, std::string_view name) {
  if (owner.pendingCalls_ == 0) return;
  auto removed = std::erase_if(calls_, [&](const detail::DelayedCall& c) { return c.owner.get() == &owner && c.name == name; });
  const_cast<Component&>(owner).pendingCalls_ -= static_cast<uint32_t>(std::min<size_t>(removed, owner.pendingCalls_));
}

void World::cancelAllCalls(const Component& owner) {
  if (owner.pendingCalls_ == 0) return;
  std::erase_if(calls_, [&](const detail::DelayedCall& c) { return c.owner.get() == &owner; });
  const_cast<Component&>(owner).pendingCalls_ = 0;
}

bool World::isCallPending(const Component& owner, std::string_view name) const {
  for (auto& c : calls_)
    if (c.owner.get() == &owner && c.name == name) return true;
  return false;
}

void World::fireDelayedCalls() {
  double now = Time::timeExact();
  std::vector<detail::DelayedCall> due;
  for (auto& c : calls_)
    if (c.frame < frame_ && c.due <= now) due.push_back(c);
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
  for (auto& d : due) {
    // It may have been cancelled by an earlier call of this batch.
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.id == d.id; });
    if (it == calls_.end()) continue;
    calls_.erase(it);
    Component* c = d.owner.get();
    if (c && c->pendingCalls_ > 0) --c->pendingCalls_;
    if (!c || c->run_.destroyed) continue;
    callHook(*c, d.name.c_str(), [&] { c->runEntry(*d.entry); });
  }
}

// ---------------------------------------------------------------- the frame

namespace {
using HookFn = detail::HookList::Fn;

// The function a per-frame hook calls for this component. GCC gives the function a virtual
// member resolves to for an object (the entry of its vtable), to be called with the object
// as its first argument; the component's class never changes once it is listed, so this is
// the call the hook would make.
template <void (Component::*Hook)()>
HookFn resolvedHook(Component& c) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
  return (HookFn)(c.*Hook);
#pragma GCC diagnostic pop
#else
  (void)c;
  return [](Component* x) { (x->*Hook)(); };
#endif
}

// The line of a component that holds its run state: the engine's part of it ends there.
// Only an address to ask for; a null entry gives one that is never read.
const void* runStateLine(const Component* c) {
  return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(c) + sizeof(Component) - 1);
}
// Hook list 0, 1 or 2: onUpdate, onFixedUpdate, onLateUpdate.
HookFn hookOf(Component& c, int which) {
  switch (which) {
    case 0: return resolvedHook<&Component::onUpdate>(c);
    case 1: return resolvedHook<&Component::onFixedUpdate>(c);
    default: return resolvedHook<&Component::onLateUpdate>(c);
  }
}
}  // namespace

void World::mergePending(detail::HookList& list, int which) {
  // A run is squeezed once half of it has gone, so a long play does not walk a list of
  // holes; only here, before a pass, do entries move.
  for (auto& run : list.runs)
    if (run.dead > 16 && run.dead * 2 > run.entries.size()) {
      size_t w = 0;
      for (const detail::HookList::Entry& e : run.entries)
        if (e.c) {
          e.c->hookAt_[which] = static_cast<uint32_t>(w);
          run.entries[w++] = e;
        }
      run.entries.resize(w);
      run.dead = 0;
    }
  if (list.pending.empty()) return;
  for (Component* c : list.pending) {
    if (!c) continue;  // freed before its first pass
    auto run = std::lower_bound(list.runs.begin(), list.runs.end(), c->order_,
                                [](const detail::HookList::Run& r, int order) { return r.order < order; });
    if (run == list.runs.end() || run->order != c->order_) run = list.runs.insert(run, {c->order_, {}, 0});
    c->hookAt_[which] = static_cast<uint32_t>(run->entries.size());
    run->entries.push_back({c, hookOf(*c, which)});
  }
  list.pending.clear();
}

template <int Which>
void World::runHooks(detail::HookList& list) {
  mergePending(list, Which);
  // What registers during the pass waits in `pending` for the next one, so the runs hold
  // still: no entry is added or freed while they are walked.
  constexpr const char* kName = Which == 0 ? "onUpdate" : Which == 1 ? "onFixedUpdate" : "onLateUpdate";
  for (auto& run : list.runs) {
    const detail::HookList::Entry* entries = run.entries.data();
    const size_t count = run.entries.size();
    for (size_t i = 0; i < count; ++i) {
      const detail::HookList::Entry e = entries[i];
      // The components lie apart in memory and the pass is short: ask ahead for the line
      // that ends the engine's part of a component, where its run state lies.
      if (i + 8 < count) __builtin_prefetch(runStateLine(entries[i + 8].c));
      Component* c = e.c;
      if (!c) continue;
      assert(c->run_.destroyed || c->run_.objectLive == (c->owner_->activeInHierarchy_ && !c->owner_->isBeingDestroyed()));
      if (!c->run_.runsHooks()) continue;
      callHook(*c, kName, [&e] { e.fn(e.c); });
    }
  }
}

template <class F>
void World::broadcast(const char* hook, F&& f) {
  // Listed first: a hook may create or destroy objects, and only those already here hear it.
  std::vector<detail::HookEntry> list;
  for (const auto& o : objects_) {
    if (o->asset_ || !o->activeInHierarchy_ || o->isBeingDestroyed()) continue;
    for (const auto& c : o->components_)
      if (c->created_ && !c->run_.destroyed && c->enabledSelf())
        list.push_back({c->order_, c->seq_, c.get(), c->handleIndex(), c->handleGen()});
  }
  std::stable_sort(list.begin(), list.end(), byOrder);
  for (const detail::HookEntry& e : list) {
    if (!e.alive()) continue;
    Component& c = *e.c;
    const Object& o = c.gameObject();
    if (c.run_.destroyed || !o.activeInHierarchy() || o.isBeingDestroyed() || !c.enabledSelf()) continue;
    callHook(c, hook, [&] { f(c); });
  }
}

void World::sendApplicationPause(bool paused) {
  World* saved = g_current;
  g_current = this;
  broadcast("onApplicationPause", [&](Component& c) { c.onApplicationPause(paused); });
  g_current = saved;
}

void World::sendApplicationFocus(bool focused) {
  World* saved = g_current;
  g_current = this;
  broadcast("onApplicationFocus", [&](Component& c) { c.onApplicationFocus(focused); });
  g_current = saved;
}

void World::step(float dt) {
  World* saved = g_current;
  g_current = this;
  ++frame_;
  Time::State& ts = Time::s_;
  ts.frameCount = frame_;
  ts.unscaledDeltaTime = dt;
  ts.realtime += dt;
  ts.unscaledTime += dt;
  float scaled = dt * ts.timeScale;

  // 0. systems that take in the outside world (input) settle this frame's state
  forEachSystem([&](EngineSystem& s) { s.beginFrame(); });

  // 1. fixed steps on scaled time
  if (ts.timeScale > 0) {
    ts.fixedAccumulator += scaled;
    // A tiny tolerance keeps 0.02 s steps from drifting a frame late on float noise.
    while (ts.fixedAccumulator + 1e-9 >= ts.fixedDeltaTime) {
      ts.fixedAccumulator -= ts.fixedDeltaTime;
      ts.fixedTime += ts.fixedDeltaTime;
      ts.inFixed = true;
      ts.deltaTime = ts.fixedDeltaTime;
      flushStarts();
      runHooks<1>(hooks_[1]);
      forEachSystem([&](EngineSystem& s) { s.fixedStep(ts.fixedDeltaTime); });
      resumeWaiting<WaitKind::FixedStep>();
      ts.inFixed = false;
    }
  }
  ts.time += scaled;
  ts.deltaTime = scaled;

  // 2. starts, updates
  flushStarts();
  runHooks<0>(hooks_[0]);
  // 3. routines
  resumeWaiting<WaitKind::NextFrame>();
  // 4. delayed calls
  fireDelayedCalls();
  // 5. tweens, late updates, draw
  forEachSystem([&](EngineSystem& s) { s.update(); });
  runHooks<2>(hooks_[2]);
  forEachSystem([&](EngineSystem& s) { s.draw(); });
  // 6. end of frame, destroys
  resumeWaiting<WaitKind::EndOfFrame>();
  applyDestroys();
  std::vector<std::function<void()>> endHooks;
  endHooks.swap(frameEndHooks_);
  for (auto& hook : endHooks) hook();
  g_current = saved;
}

}  // namespace zv
