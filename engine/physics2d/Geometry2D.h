#pragma once
// Convex shapes in the plane, placed by the xy part of an object's world matrix, with the
// exact overlap, containment and ray tests the trigger world is built on.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace zv {

// Shapes closer than this count as touching, so that edges which meet exactly still overlap
// after float rounding of a rotated or scaled transform.
inline constexpr float kPhysicsSlop = 1e-5f;
// A polygon keeps at most this many hull points; more are thinned out evenly.
inline constexpr int kMaxPolygonVertices = 16;

struct Aabb2 {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  bool overlaps(const Aabb2& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// p' = m * p + t: what a world matrix does to points of the local z = 0 plane, seen from the
// camera. A z scale of 0 only flattens the third axis and leaves this part whole.
struct Affine2 {
  glm::mat2 m{1.0f};
  glm::vec2 t{0.0f};

  glm::vec2 apply(glm::vec2 p) const { return m * p + t; }
  static Affine2 fromMatrix(const glm::mat4& world);
  // Position, counter-clockwise z rotation in degrees, x/y scale: the usual 2D placement.
  static Affine2 fromPose(glm::vec2 position, float degrees, glm::vec2 scale);
};

enum class ShapeKind : std::uint8_t { Circle, Box, Polygon };

// A collider's shape as authored, in the object's local space.
struct ShapeDef2D {
  ShapeKind kind = ShapeKind::Circle;
  glm::vec2 offset{0.0f};
  float radius = 0.5f;                // circle
  glm::vec2 size{1.0f, 1.0f};         // box, full width and height
  std::vector<glm::vec2> points;      // polygon; any order, the convex hull is used

  static ShapeDef2D circle(float radius, glm::vec2 offset = {0.0f, 0.0f});
  static ShapeDef2D box(glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f});
  static ShapeDef2D polygon(std::vector<glm::vec2> points, glm::vec2 offset = {0.0f, 0.0f});
};

// The authored shape reduced once to a circle or a counter-clockwise convex polygon (offset
// applied), so that placing it each step is only a transform of its points.
struct LocalShape2D {
  bool polygon = false;
  bool valid = false;                 // false: no area, the collider is inert
  bool thinned = false;               // the hull had more than kMaxPolygonVertices points
  glm::vec2 center{0.0f};
  float radius = 0.0f;
  int count = 0;
  std::array<glm::vec2, kMaxPolygonVertices> v{};

  static LocalShape2D prepare(const ShapeDef2D& def);
};

// A shape in world space: a circle, or a counter-clockwise convex polygon with outward normals.
// Its bounds take in the touching margin, so a box test never turns down a pair that the
// exact test would call touching.
struct ConvexShape2D {
  bool polygon = false;
  bool valid = false;                 // false: degenerate or non-finite placement, touches nothing
  bool aligned = false;               // a box whose edges lie along the axes
  glm::vec2 center{0.0f};
  float radius = 0.0f;
  int count = 0;
  std::array<glm::vec2, kMaxPolygonVertices> v{};
  std::array<glm::vec2, kMaxPolygonVertices> n{};
  Aabb2 bounds;
};

ConvexShape2D placeShape(const LocalShape2D& local, const Affine2& xf);
// The same shape placed again under a transform with the same turn and scale (xf.m) but a
// new position: what placeShape would give, bit for bit, without the normals' cost.
void moveShape(ConvexShape2D& shape, const LocalShape2D& local, const Affine2& xf);

// How the bounds of a placed shape follow a change of its transform's position alone: the
// extent of the turned and scaled shape and the margin around it. at(t) gives placeShape's
// bounds bit for bit (rounding is monotonic, so the extremes stay the extremes).
//
// A circle or an axis-aligned box is known from its extent alone (a box's vertices are the
// corners of their extent, a circle's centre is its extent), so its pair test needs no
// placed shape: see CompactShape2D.
struct CompactShape2D {
  enum Kind : std::uint8_t { kOther, kCircle, kAlignedBox };
  glm::vec2 lo{0.0f}, hi{0.0f};  // the vertex extent; a circle's centre in both
  float radius = 0.0f;           // a circle's
  Kind kind = kOther;            // kOther: ask the placed shape
};

struct TurnedBounds {
  glm::vec2 lo{0.0f}, hi{0.0f};
  float pad = 0.0f;
  float radius = 0.0f;  // a circle's, as placeShape scales it
  bool valid = false;   // the turn and scale leave a shape with area
  CompactShape2D::Kind kind = CompactShape2D::kOther;

  Aabb2 at(glm::vec2 t) const { return {(lo + t) - glm::vec2(pad), (hi + t) + glm::vec2(pad)}; }
  // The placed shape's extent (and a circle's radius), bit for bit: at(t) is this widened
  // by the pad.
  CompactShape2D compactAt(glm::vec2 t) const { return {lo + t, hi + t, radius, kind}; }
};
TurnedBounds turnedBounds(const LocalShape2D& local, const glm::mat2& m);

// Closed shapes: a shared boundary point is an overlap.
bool shapesOverlap(const ConvexShape2D& a, const ConvexShape2D& b);
// shapesOverlap(a placed, b) as far as a's compact form tells it, exactly: a circle against
// anything, an axis-aligned box against a polygon. Unknown for a box against a circle and
// for shapes of another kind. `a` must have a place (the bounds it came with are finite).
enum class Overlap : std::uint8_t { No, Yes, Unknown };
Overlap compactOverlap(const CompactShape2D& a, const ConvexShape2D& b);
bool shapeContainsPoint(const ConvexShape2D& s, glm::vec2 p);
bool shapeOverlapsCircle(const ConvexShape2D& s, glm::vec2 center, float radius);

struct ShapeRayHit {
  float distance = 0.0f;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
};

// dir must be unit length. An origin inside (or on) the shape hits at distance 0 with the
// normal facing back along the ray.
std::optional<ShapeRayHit> raycastShape(const ConvexShape2D& s, glm::vec2 origin, glm::vec2 dir,
                                        float maxDistance);

// How far `moving` may travel along d before it first touches `still`: the fraction of d
// in [0, 1] at the first contact, none when they do not meet on the way or either has no
// area; 0 when they touch already. Exact for a move without turning (a separating-axis test
// over the swept interval for polygons, a ray against the shape rounded by the radius for
// circles), so a fast shape meets what a slow one would, however far it goes in a step.
std::optional<float> sweepShapes(const ConvexShape2D& moving, glm::vec2 d, const ConvexShape2D& still);

// The slab test used to skip shapes whose box the ray misses; returns the entry distance.
std::optional<float> raycastBox(const Aabb2& box, glm::vec2 origin, glm::vec2 dir, float maxDistance);

}  // namespace zv
