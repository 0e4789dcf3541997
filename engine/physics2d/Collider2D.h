#pragma once
// Trigger shapes on scene objects: circle, box and convex polygon. They follow the world
// position, z rotation and x/y scale of their object and take its layer.
#include <vector>

#include "engine/Object.h"
#include "engine/physics2d/Geometry2D.h"
#include "engine/physics2d/PhysicsLink.h"

namespace zv {

class Rigidbody2D;
class Physics2DSystem;

// Where a transform puts the points of its local z = 0 plane, as the camera sees them.
// Inline: the physics reads it for every collider every step.
inline Affine2 worldAffine(const Transform& t) {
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

class Collider2D : public Behaviour {
 public:
  const char* typeName() const override { return "Collider2D"; }

  glm::vec2 offset() const { return offset_; }
  void setOffset(glm::vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on) { isTrigger_ = on; }
  int layer() const { return gameObject().layer(); }
  // The body this collider moves with: its object's, else the nearest parent's.
  Rigidbody2D* attachedRigidbody() const;

  // The shape as it stands now, whatever the layers, bodies or enabled flags say.
  bool overlapPoint(glm::vec2 point) const;
  bool overlaps(const Collider2D& other) const;
  Aabb2 bounds() const;

  // The authored shape, in the object's local space.
  virtual ShapeDef2D shapeDef() const = 0;

  void onEnable() final;
  void onDisable() final;

 protected:
  Collider2D() = default;
  Collider2D(glm::vec2 offset, bool isTrigger) : offset_(offset), isTrigger_(isTrigger) {}
  Collider2D(const Collider2D&) = default;
  // Subclasses call this after any change to their shape.
  void shapeChanged();

 private:
  friend class Physics2DSystem;
  ConvexShape2D placedShape() const;

  glm::vec2 offset_{0.0f};
  bool isTrigger_ = false;
  detail::PhysicsLink link_;
};

struct CircleCollider2DDef {
  float radius = 0.5f;
  glm::vec2 offset{0.0f};
  bool isTrigger = false;
};

class CircleCollider2D final : public Collider2D {
 public:
  using Def = CircleCollider2DDef;
  CircleCollider2D() = default;
  explicit CircleCollider2D(const Def& def) : Collider2D(def.offset, def.isTrigger), radius_(def.radius) {}
  const char* typeName() const override { return "CircleCollider2D"; }

  float radius() const { return radius_; }
  void setRadius(float radius);
  ShapeDef2D shapeDef() const override { return ShapeDef2D::circle(radius_, offset()); }

 private:
  float radius_ = 0.5f;
};

struct BoxCollider2DDef {
  glm::vec2 size{1.0f, 1.0f};  // full width and height
  glm::vec2 offset{0.0f};
  bool isTrigger = false;
};

class BoxCollider2D final : public Collider2D {
 public:
  using Def = BoxCollider2DDef;
  BoxCollider2D() = default;
  explicit BoxCollider2D(const Def& def) : Collider2D(def.offset, def.isTrigger), size_(def.size) {}
  const char* typeName() const override { return "BoxCollider2D"; }

  glm::vec2 size() const { return size_; }
  void setSize(glm::vec2 size);
  ShapeDef2D shapeDef() const override { return ShapeDef2D::box(size_, offset()); }

 private:
  glm::vec2 size_{1.0f, 1.0f};
};

struct PolygonCollider2DDef {
  std::vector<glm::vec2> points{};  // any order; the convex hull is the shape
  glm::vec2 offset{0.0f};
  bool isTrigger = false;
};

class PolygonCollider2D final : public Collider2D {
 public:
  using Def = PolygonCollider2DDef;
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(const Def& def)
      : Collider2D(def.offset, def.isTrigger), points_(def.points) {}
  const char* typeName() const override { return "PolygonCollider2D"; }

  const std::vector<glm::vec2>& points() const { return points_; }
  void setPoints(std::vector<glm::vec2> points);
  ShapeDef2D shapeDef() const override { return ShapeDef2D::polygon(points_, offset()); }

 private:
  std::vector<glm::vec2> points_;
};

}  // namespace zv
