/*
 * Answers ray and overlap queries on the current world's colliders, and keeps that world's layer
 * masks and gravity. A query brings the colliders up to date, asks the proxies, then turns the
 * user data it gets back into collider references. The settings are a part of the world, so a
 * change reaches only the world that is current at the call.
 */
#include "engine/physics2d/Physics2D.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace zv {
namespace {

// This world's layer matrix and gravity: every pair meets until content installs its matrix.
struct PhysicsSettings : WorldPart {
  // Bit b of entry a says whether the two layers meet; setLayerCollision keeps bit a of entry b
  // equal to it.
  PhysicsWorld2D::LayerMasks masks;
  glm::vec2 gravity{0.0f, -9.81f};
  PhysicsSettings() { masks.fill(PhysicsWorld2D::kAllLayers); }
};

PhysicsSettings& settings() { return world().part<PhysicsSettings>(); }

bool validLayer(int l) { return l >= 0 && l < PhysicsWorld2D::kLayers; }

// The system, its colliders read where they stand now.
Physics2DSystem& current() {
  Physics2DSystem& s = world().system<Physics2DSystem>();
  s.syncIfMoved();
  return s;
}

// A unit direction and a usable length, or false: a zero or broken direction casts
// nothing, and a negative length only finds what holds the origin.
bool castArgs(glm::vec2 origin, glm::vec2& direction, float& distance) {
  float len = glm::length(direction);
  // An infinite distance passes this test; only NaN is refused.
  if (!std::isfinite(len) || len <= 0.0f || std::isnan(distance) || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y))
    return false;
  // With a unit direction the distances come out in world units: (3, 4) becomes (0.6, 0.8).
  direction /= len;
  if (distance < 0.0f) distance = 0.0f;
  return true;
}

RaycastHit2D toHit(const Physics2DSystem& s, const ProxyHit2D& h, float distance) {
  RaycastHit2D out;
  out.collider = s.colliderOf(h.userData);
  out.point = h.point;
  out.normal = h.normal;
  out.distance = h.distance;
  // A hit at 2 on a ray of length 8 gives 0.25. A zero length gives 0 instead of a division by
  // zero.
  out.fraction = std::isfinite(distance) && distance > 0.0f ? h.distance / distance : 0.0f;
  return out;
}

// Keeps the order and number of the ids found.
std::vector<Ref<Collider2D>> toColliders(const Physics2DSystem& s, const std::vector<std::uint64_t>& found) {
  std::vector<Ref<Collider2D>> out;
  out.reserve(found.size());
  for (std::uint64_t u : found) out.emplace_back(s.colliderOf(u));
  return out;
}

}  // namespace

RaycastHit2D Physics2D::raycast(glm::vec2 origin, glm::vec2 direction, float distance, std::uint32_t layerMask) {
  // castArgs rewrites direction and distance in place, so it must run before the cast and before
  // toHit divides by the distance.
  if (!castArgs(origin, direction, distance)) return {};
  Physics2DSystem& s = current();
  auto h = s.proxies().raycast(origin, direction, distance, layerMask);
  return h ? toHit(s, *h, distance) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::raycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                std::uint32_t layerMask) {
  std::vector<RaycastHit2D> out;
  if (!castArgs(origin, direction, distance)) return out;
  Physics2DSystem& s = current();
  for (const ProxyHit2D& h : s.proxies().raycastAll(origin, direction, distance, layerMask))
    out.push_back(toHit(s, h, distance));
  return out;
}

Ref<Collider2D> Physics2D::overlapPoint(glm::vec2 point, std::uint32_t layerMask) {
  Physics2DSystem& s = current();
  auto u = s.proxies().overlapPoint(point, layerMask);
  return u ? Ref<Collider2D>(s.colliderOf(*u)) : Ref<Collider2D>();
}

std::vector<Ref<Collider2D>> Physics2D::overlapPointAll(glm::vec2 point, std::uint32_t layerMask) {
  Physics2DSystem& s = current();
  return toColliders(s, s.proxies().overlapPointAll(point, layerMask));
}

Ref<Collider2D> Physics2D::overlapCircle(glm::vec2 center, float radius, std::uint32_t layerMask) {
  Physics2DSystem& s = current();
  auto u = s.proxies().overlapCircle(center, radius, layerMask);
  return u ? Ref<Collider2D>(s.colliderOf(*u)) : Ref<Collider2D>();
}

std::vector<Ref<Collider2D>> Physics2D::overlapCircleAll(glm::vec2 center, float radius, std::uint32_t layerMask) {
  Physics2DSystem& s = current();
  return toColliders(s, s.proxies().overlapCircleAll(center, radius, layerMask));
}

void Physics2D::setLayerCollision(int a, int b, bool collide) {
  if (!validLayer(a) || !validLayer(b)) {
    // When both layers are out of range, a is the one named.
    Log::error("Physics2D.setLayerCollision: layer " + std::to_string(validLayer(a) ? b : a) +
               " is not in 0..31");
    return;
  }
  auto& m = settings().masks;
  auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
  if (collide) {
    // For a = 10 and b = 24, entry 10 gains bit 24 and entry 24 gains bit 10. The range check
    // above keeps the shifts defined, and 1u lets bit 31 be used.
    m[ua] |= 1u << b;
    m[ub] |= 1u << a;
  } else {
    m[ua] &= ~(1u << b);
    m[ub] &= ~(1u << a);
  }
}

bool Physics2D::getLayerCollision(int a, int b) {
  // A bad layer meets nothing and, unlike in the setter, is not logged.
  if (!validLayer(a) || !validLayer(b)) return false;
  return (settings().masks[static_cast<std::size_t>(a)] >> b) & 1u;
}

// Back to the state of a new world, where every pair meets, not to the game's own matrix.
void Physics2D::resetLayerCollisions() { settings().masks.fill(kAllLayers); }

// Refers to the live masks, so later setLayerCollision calls on the same world show through it.
const PhysicsWorld2D::LayerMasks& Physics2D::layerMasks() { return settings().masks; }

glm::vec2 Physics2D::gravity() { return settings().gravity; }
void Physics2D::setGravity(glm::vec2 g) { settings().gravity = g; }

}  // namespace zv
