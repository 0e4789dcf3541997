#include "engine/physics2d/Physics2DSystem.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics2d/Physics2D.h"

namespace zv {
namespace {

std::uint64_t userDataOf(const Collider2D& c) {
  return (static_cast<std::uint64_t>(c.handleIndex()) << 32) | c.handleGen();
}

}  // namespace

Collider2D* Physics2DSystem::colliderOf(std::uint64_t userData) const {
  Handled* h = detail::handles().get(static_cast<std::uint32_t>(userData >> 32),
                                     static_cast<std::uint32_t>(userData & 0xffffffffu));
  return static_cast<Collider2D*>(h);
}

// ---------------------------------------------------------------- registration

void Physics2DSystem::addCollider(Collider2D& c) {
  Object& o = c.gameObject();
  ProxyDef2D def;
  def.shape = c.shapeDef();
  def.transform = worldAffine(o.transform());
  def.layer = o.layer();
  def.body = bodyKeyOf(o.transform());
  def.userData = userDataOf(c);
  c.link_.proxy = world_.createProxy(def);
  // Made on an object already being destroyed: quiet from the start, as a sync that sees
  // no state change since would not look.
  if (c.isDestroyed() || o.isBeingDestroyed()) world_.setState(c.link_.proxy, def.layer, def.body, true);
  c.link_.slot = static_cast<std::uint32_t>(colliders_.size());
  colliders_.push_back({&c, &c, &o, &o.transform(), c.link_.proxy, def.body});
  warnIfThinned(c);
}

void Physics2DSystem::warnIfThinned(const Collider2D& c) {
  const LocalShape2D* s = world_.localShape(c.link_.proxy);
  if (!s || !s->thinned) return;
  // Once per object name: every copy of a template would say the same.
  if (!thinnedWarned_.insert(c.name()).second) return;
  Log::error(std::string(c.typeName()) + " on \"" + c.name() + "\": more than " +
             std::to_string(kMaxPolygonVertices) + " hull points, thinned to that many");
}

void Physics2DSystem::untrack(std::size_t slot) {
  world_.destroyProxy(colliders_[slot].proxy);
  if (slot + 1 != colliders_.size()) {
    colliders_[slot] = colliders_.back();
    if (Collider2D* moved = colliders_[slot].collider.get())
      moved->link_.slot = static_cast<std::uint32_t>(slot);
  }
  colliders_.pop_back();
}

void Physics2DSystem::removeCollider(Collider2D& c) {
  std::uint32_t slot = c.link_.slot;
  if (slot < colliders_.size() && colliders_[slot].collider.get() == &c) untrack(slot);
  c.link_.reset();
}

void Physics2DSystem::shapeChanged(Collider2D& c) {
  world_.setShape(c.link_.proxy, c.shapeDef());
  warnIfThinned(c);
}

void Physics2DSystem::addBody(Rigidbody2D& b) {
  std::uint32_t idx = b.gameObject().handleIndex();
  b.link_.slot = static_cast<std::uint32_t>(bodies_.size());
  bodies_.push_back({&b, &b, &b.transform(), idx});
  if (idx >= bodyOf_.size()) bodyOf_.resize(idx + 1, 0);
  bodyOf_[idx] = b.handleIndex();
  ++bodyChanges_;
}

void Physics2DSystem::untrackBody(std::size_t slot) {
  std::uint32_t idx = bodies_[slot].object;
  Rigidbody2D* b = bodies_[slot].body.get();
  if (idx < bodyOf_.size() && (!b || bodyOf_[idx] == b->handleIndex())) bodyOf_[idx] = 0;
  ++bodyChanges_;
  if (slot + 1 != bodies_.size()) {
    bodies_[slot] = bodies_.back();
    if (Rigidbody2D* moved = bodies_[slot].body.get()) moved->link_.slot = static_cast<std::uint32_t>(slot);
  }
  bodies_.pop_back();
}

void Physics2DSystem::removeBody(Rigidbody2D& b) {
  std::uint32_t slot = b.link_.slot;
  if (slot < bodies_.size() && bodies_[slot].body.get() == &b) untrackBody(slot);
  b.link_.reset();
}

std::uint32_t Physics2DSystem::bodyKeyOf(const Transform& t) const {
  for (const Transform* p = &t; p; p = p->parent()) {
    std::uint32_t idx = p->gameObject().handleIndex();
    if (idx < bodyOf_.size() && bodyOf_[idx]) return bodyOf_[idx];
  }
  return 0;
}

// ---------------------------------------------------------------- the step

void Physics2DSystem::moveBodies(float dt) {
  glm::vec2 g = Physics2D::gravity();
  const detail::HandleTable& handles = detail::handles();
  // With no state written since the last look, every tracked body is alive (see sync).
  const bool look = bodiesLookedAt_ != detail::g_stateWrites;
  bodiesLookedAt_ = detail::g_stateWrites;
  for (std::size_t i = 0; i < bodies_.size();) {
    TrackedBody& tb = bodies_[i];
    auto* b = look ? static_cast<Rigidbody2D*>(handles.get(tb.body.rawIndex(), tb.body.rawGen())) : tb.ptr;
    if (b != tb.ptr) {  // gone without its disable hook (removed while already switched off)
      untrackBody(i);
      continue;
    }
    ++i;
    if (b->isDestroyed()) continue;
    if (b->type_ == RigidbodyType2D::Dynamic && b->gravityScale_ != 0.0f) b->velocity_ += g * b->gravityScale_ * dt;
    Transform& t = *tb.transform;
    if (b->velocity_ != glm::vec2(0.0f)) {
      glm::vec2 d = b->velocity_ * dt;
      if (b->continuous_) sweepColliders(*b, d);
      if (!t.parent()) {
        glm::vec3 p = t.localPosition();
        t.setLocalPosition({p.x + d.x, p.y + d.y, p.z});
      } else {
        // Through the parent's plane only, so the body keeps its local depth (a world move
        // under a parent flattened in z would set it to 0).
        glm::mat4 pm = t.parent()->localToWorldMatrix();
        glm::mat2 a{glm::vec2(pm[0]), glm::vec2(pm[1])};
        if (std::fabs(glm::determinant(a)) > 1e-12f) {
          glm::vec2 ld = glm::inverse(a) * d;
          t.setLocalPosition(t.localPosition() + glm::vec3(ld, 0.0f));
        }
      }
    }
    if (b->angularVelocity_ != 0.0f)
      t.setRotation(glm::angleAxis(glm::radians(b->angularVelocity_ * dt), glm::vec3(0, 0, 1)) * t.rotation());
  }
}

void Physics2DSystem::sweepColliders(const Rigidbody2D& body, glm::vec2 d) {
  // Its colliders as they stand now (their proxies may be a step behind); the shapes on the
  // way as of the last step. Colliders on children are not swept.
  body.gameObject().forEachComponent([&](Component& c) {
    auto* col = dynamic_cast<Collider2D*>(&c);
    if (!col || !col->link_.registered() || !col->isActiveAndEnabled()) return;
    const LocalShape2D* local = world_.localShape(col->link_.proxy);
    if (!local) return;
    const ConvexShape2D shape = placeShape(*local, worldAffine(col->transform()));
    world_.sweep(col->link_.proxy, shape, col->gameObject().layer(), body.handleIndex(), d, Physics2D::layerMasks());
  });
}

void Physics2DSystem::syncPose(const Tracked& tc, std::uint64_t since) {
  const Transform& t = *tc.transform;
  if (!t.parent()) {
    if (t.poseWrittenAt() > since) {
      if (t.turnWrittenAt() > since)
        world_.setPose(tc.proxy, worldAffine(t));
      else
        world_.setPosition(tc.proxy, glm::vec2(t.localPosition()));
    }
  } else {
    std::uint64_t written = 0;
    for (const Transform* p = &t; p; p = p->parent()) written = std::max(written, p->poseWrittenAt());
    if (written > since) world_.setPose(tc.proxy, worldAffine(t));
  }
}

void Physics2DSystem::sync() {
  const std::uint64_t since = posesSyncedAt_;
  const bool rekey = keyedAtBodies_ != bodyChanges_ || keyedAtParents_ != detail::g_parentWrites;
  if (!rekey && stateSyncedAt_ == detail::g_stateWrites) {
    // No layer, switch-off or destroy since the last sync: every tracked collider is as it
    // was then but for its pose.
    for (const Tracked& tc : colliders_) syncPose(tc, since);
  } else {
    const detail::HandleTable& handles = detail::handles();
    for (std::size_t i = 0; i < colliders_.size();) {
      Tracked& tc = colliders_[i];
      auto* c = static_cast<Collider2D*>(handles.get(tc.collider.rawIndex(), tc.collider.rawGen()));
      if (c != tc.ptr || !tc.object->activeInHierarchy() || !c->enabled()) {
        // Left without its disable hook (removed while already going): drop it quietly.
        if (c) c->link_.reset();
        untrack(i);
        continue;
      }
      const Object& o = *tc.object;
      if (rekey) tc.body = bodyKeyOf(*tc.transform);
      syncPose(tc, since);
      world_.setState(tc.proxy, o.layer(), tc.body, c->isDestroyed() || o.isBeingDestroyed());
      ++i;
    }
  }
  posesSyncedAt_ = detail::g_poseWrites;
  stateSyncedAt_ = detail::g_stateWrites;
  keyedAtBodies_ = bodyChanges_;
  keyedAtParents_ = detail::g_parentWrites;
}

void Physics2DSystem::syncIfMoved() {
  if (posesSyncedAt_ != detail::g_poseWrites) sync();
}

void Physics2DSystem::fixedStep(float dt) {
  moveBodies(dt);
  sync();
  world_.step(Physics2D::layerMasks());
  if (world_.events().empty()) return;
  // Hooks may add or remove colliders, so they run from a copy of the step's events (kept
  // from step to step; a step inside a hook would make its own).
  std::vector<ContactEvent2D> events;
  events.swap(delivering_);
  events.assign(world_.events().begin(), world_.events().end());
  for (const ContactEvent2D& e : events) deliver(e);
  events.swap(delivering_);
}

void Physics2DSystem::deliver(const ContactEvent2D& e) {
  Collider2D* a = colliderOf(e.userA);
  Collider2D* b = colliderOf(e.userB);
  // Everything found in one step is delivered, even to an object whose destruction an
  // earlier hook asked for, but not to a collider that such a hook switched off.
  if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
  Ref<Collider2D> ra(a), rb(b);
  Ref<Object> oa(&a->gameObject()), ob(&b->gameObject());
  notify(oa, rb, e.begin);
  notify(ob, ra, e.begin);
}

void Physics2DSystem::notify(const Ref<Object>& receiver, const Ref<Collider2D>& other, bool begin) {
  Object* o = receiver.get();
  if (!o) return;
  // The receivers are taken first, since a hook may add components. Components are only
  // freed with their object (a removed one waits for the end of the frame), so while the
  // object lives the pointers hold. The list is shared, each call using its own stretch.
  std::size_t from = receivers_.size();
  o->forEachComponent([&](Component& c) {
    if (c.hookBits() & kHookTrigger) receivers_.push_back(&c);
  });
  for (std::size_t k = from; k < receivers_.size(); ++k) {
    Collider2D* oc = other.get();
    if (!oc || !receiver.get()) break;
    Component* c = receivers_[k];
    if (!c->isActiveAndEnabled()) continue;
    if (!c->hasStarted()) {
      // Made or switched on this step (in an onFixedUpdate, or by an earlier hook): its
      // start comes first, as it would before any other hook of its life. The starts may
      // change the scene, so everything is looked at again.
      bool started = world().ensureStarted(*c);
      oc = other.get();
      if (!oc || !receiver.get()) break;
      if (!started || !c->isActiveAndEnabled()) continue;
    }
    if (begin)
      callHook(*c, "onTriggerEnter", [&] { c->onTriggerEnter(*oc); });
    else
      callHook(*c, "onTriggerExit", [&] { c->onTriggerExit(*oc); });
  }
  receivers_.resize(from);
}

}  // namespace zv
