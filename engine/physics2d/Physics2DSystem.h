#pragma once
// The physics step of the world: moves the bodies, reads every collider's pose, finds
// the touching pairs and calls the trigger hooks. Colliders and bodies register
// themselves when enabled and leave when disabled.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace zv {

class Physics2DSystem final : public EngineSystem {
 public:
  void fixedStep(float dt) override;

  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void shapeChanged(Collider2D& c);
  void addBody(Rigidbody2D& b);
  void removeBody(Rigidbody2D& b);

  // Reads the colliders now: the pose only of those whose transform (or one above it) was
  // written since the last sync, the state of each only when some object's state was
  // written. Queries call syncIfMoved, which skips the work when no transform or layer has
  // been written since.
  void sync();
  void syncIfMoved();

  PhysicsWorld2D& proxies() { return world_; }
  Collider2D* colliderOf(std::uint64_t userData) const;
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  int pairCount() const { return world_.pairCount(); }

 private:
  // A live collider's object and transform never change, so they are kept beside it.
  struct Tracked {
    Ref<Collider2D> collider;
    Collider2D* ptr;
    Object* object;
    Transform* transform;
    ProxyId proxy;
    std::uint32_t body;  // bodyKeyOf(transform), while no body or parent has changed
  };
  struct TrackedBody {
    Ref<Rigidbody2D> body;
    Rigidbody2D* ptr;
    Transform* transform;
    std::uint32_t object;  // the owner's handle index, to clear bodyOf_ if the body dies unseen
  };

  void moveBodies(float dt);
  // Hands the proxy the pose of a collider whose transform (or one above it) was written
  // after the count `since`.
  void syncPose(const Tracked& tc, std::uint64_t since);
  // Notes what a continuous body's own colliders cross on the move d, for the step to meet.
  void sweepColliders(const Rigidbody2D& body, glm::vec2 d);
  std::uint32_t bodyKeyOf(const Transform& t) const;
  void untrack(std::size_t slot);
  void warnIfThinned(const Collider2D& c);
  void untrackBody(std::size_t slot);
  void deliver(const ContactEvent2D& e);
  void notify(const Ref<Object>& receiver, const Ref<Collider2D>& other, bool begin);

  std::vector<Tracked> colliders_;
  std::vector<TrackedBody> bodies_;
  // By an object's handle index, its body's handle index (0: none). Cleared when the body
  // is disabled, or at the next step when it died without that.
  std::vector<std::uint32_t> bodyOf_;
  std::vector<Component*> receivers_;
  std::vector<ContactEvent2D> delivering_;  // the step's events while their hooks run
  std::unordered_set<std::string> thinnedWarned_;
  PhysicsWorld2D world_;
  // The pose writes count at the last sync: poses written up to it are in the proxies (a
  // proxy is made with its collider's pose, so before any sync that holds from count 0).
  std::uint64_t posesSyncedAt_ = 0;
  // The state writes count at the last sync (detail::g_stateWrites): while it stands, the
  // colliders' layers, switches and destroy marks are as the proxies have them.
  std::uint64_t stateSyncedAt_ = ~0ull;
  std::uint64_t bodiesLookedAt_ = ~0ull;  // the same for the bodies' handles
  // Bumped when a body comes or goes, so the colliders' body keys are looked up again.
  std::uint64_t bodyChanges_ = 0;
  std::uint64_t keyedAtBodies_ = 0, keyedAtParents_ = 0;
};

}  // namespace zv
