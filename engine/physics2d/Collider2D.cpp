/*
 * Ties colliders and rigid bodies to the 2D physics system: enabling registers them, disabling
 * takes them out, and setters report changed shapes. The geometric queries work without that
 * registration, placing the authored shape by the current transform on each call.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/World.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace zv {

void Collider2D::setOffset(glm::vec2 offset) {
  offset_ = offset;
  shapeChanged();
}

void Collider2D::shapeChanged() {
  // An unregistered collider has nothing to report.
  if (!link_.registered()) return;
  if (auto* s = world().findSystem<Physics2DSystem>()) s->shapeChanged(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody2D>(); }

ConvexShape2D Collider2D::placedShape() const {
  return placeShape(LocalShape2D::prepare(shapeDef()), worldAffine(transform()));
}

bool Collider2D::overlapPoint(glm::vec2 point) const { return shapeContainsPoint(placedShape(), point); }

bool Collider2D::overlaps(const Collider2D& other) const {
  return shapesOverlap(placedShape(), other.placedShape());
}

// A shape that cannot be placed answers a box of zero size at the object's position, leaving out
// the offset.
Aabb2 Collider2D::bounds() const {
  ConvexShape2D s = placedShape();
  if (s.valid) return s.bounds;
  glm::vec2 at = glm::vec2(transform().position());
  return {at, at};
}

void Collider2D::onEnable() {
  if (!link_.registered()) world().system<Physics2DSystem>().addCollider(*this);
}

void Collider2D::onDisable() {
  if (!link_.registered()) return;
  // The lookup may answer null, in which case there is nothing to be removed from.
  if (auto* s = world().findSystem<Physics2DSystem>()) s->removeCollider(*this);
}

void CircleCollider2D::setRadius(float radius) {
  // Store first, then notify, so the system finds the new value.
  radius_ = radius;
  shapeChanged();
}

void BoxCollider2D::setSize(glm::vec2 size) {
  size_ = size;
  shapeChanged();
}

void PolygonCollider2D::setPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void Rigidbody2D::onEnable() {
  if (!link_.registered()) world().system<Physics2DSystem>().addBody(*this);
}

void Rigidbody2D::onDisable() {
  if (!link_.registered()) return;
  if (auto* s = world().findSystem<Physics2DSystem>()) s->removeBody(*this);
}

}  // namespace zv
