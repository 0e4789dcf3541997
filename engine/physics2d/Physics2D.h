#pragma once
// Ray and overlap queries, the layer collision matrix and gravity. Queries hit triggers
// too, see the colliders where they are at the moment of the call, and take layer masks
// whose bits are layer numbers.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace zv {

struct RaycastHit2D {
  Ref<Collider2D> collider;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
  float distance = 0.0f;
  float fraction = 0.0f;  // distance over the cast's length; 0 for an unbounded cast

  explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics2D {
 public:
  static constexpr std::uint32_t kAllLayers = PhysicsWorld2D::kAllLayers;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit; a collider holding the origin is hit at distance 0 with the normal
  // facing back along the ray. Ties go to the older collider.
  static RaycastHit2D raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                              std::uint32_t layerMask = kAllLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit2D> raycastAll(glm::vec2 origin, glm::vec2 direction,
                                              float distance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers);
  // The oldest collider found (creation order), or all of them oldest first.
  static Ref<Collider2D> overlapPoint(glm::vec2 point, std::uint32_t layerMask = kAllLayers);
  static std::vector<Ref<Collider2D>> overlapPointAll(glm::vec2 point, std::uint32_t layerMask = kAllLayers);
  static Ref<Collider2D> overlapCircle(glm::vec2 center, float radius, std::uint32_t layerMask = kAllLayers);
  static std::vector<Ref<Collider2D>> overlapCircleAll(glm::vec2 center, float radius,
                                                       std::uint32_t layerMask = kAllLayers);

  // Which layers meet in trigger contacts in the current world. Every pair meets until
  // content says otherwise; the game's own table comes from installGameCollisionMatrix().
  static void setLayerCollision(int a, int b, bool collide);
  static bool getLayerCollision(int a, int b);
  static void resetLayerCollisions();
  static const PhysicsWorld2D::LayerMasks& layerMasks();

  // Pulls dynamic bodies, times their gravity scale (0 unless set).
  static glm::vec2 gravity();
  static void setGravity(glm::vec2 g);
};

}  // namespace zv
