#include "engine/physics2d/Collider2D.h"

#include "engine/World.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace zv {

Affine2 worldAffine(const Transform& t) {
  if (t.parent()) return Affine2::fromMatrix(t.localToWorldMatrix());
  // A root object: the xy columns of rotation times scale, without building a matrix.
  glm::quat q = t.localRotation();
  glm::vec3 s = t.localScale();
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z, xy = q.x * q.y, wz = q.w * q.z;
  Affine2 a;
  a.m[0] = glm::vec2(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz)) * s.x;
  a.m[1] = glm::vec2(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz)) * s.y;
  a.t = glm::vec2(t.localPosition());
  return a;
}

void Collider2D::setOffset(glm::vec2 offset) {
  offset_ = offset;
  shapeChanged();
}

void Collider2D::shapeChanged() {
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
  if (auto* s = world().findSystem<Physics2DSystem>()) s->removeCollider(*this);
}

void CircleCollider2D::setRadius(float radius) {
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
