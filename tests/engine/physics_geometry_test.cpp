// Shape overlap and ray geometry: a table of placed shape pairs checked through real
// colliders and contacts, and random shapes checked against an independent computation
// (polygon clipping, segment distances, ray-segment intersections).
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>

#include "PhysicsFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// Checks overlap, ray and bounds geometry along two paths. A table of hand-placed pairs is built
// as real objects in the world, asked directly whether they overlap, then stepped once to see
// whether trigger contacts agree. Seeded random shapes skip the world: each sample holds a
// definition and transform for the physics code, plus the same shape in world space worked out
// separately, and the two answers are compared. The last tests hold the compact bounds and the
// compact pair test to what fully placed shapes give. Random tests also count their outcomes, so a
// run that decided too little fails.
enum class Kind { Circle, Box, Polygon };

// The kind picks which of radius, size and points is read; the others keep their defaults. The
// helpers below fill this with designated initialisers, which must name members in declaration
// order, so reordering the members breaks them.
struct Shape {
  Kind kind = Kind::Circle;
  float radius = 0.5f;
  glm::vec2 size{1.0f};
  std::vector<glm::vec2> points{};
  glm::vec2 offset{0.0f};
  glm::vec2 at{0.0f};
  float degrees = 0.0f;
  glm::vec3 scale{1.0f};
  float parentDegrees = 0.0f;  // when set, the shape sits on a child of a turned parent
};

Shape circle(float r, glm::vec2 at) { return {.kind = Kind::Circle, .radius = r, .at = at}; }
Shape box(glm::vec2 size, glm::vec2 at, float deg = 0.0f) {
  return {.kind = Kind::Box, .size = size, .at = at, .degrees = deg};
}
Shape poly(std::vector<glm::vec2> pts, glm::vec2 at, float deg = 0.0f) {
  return {.kind = Kind::Polygon, .points = std::move(pts), .at = at, .degrees = deg};
}
// Takes the shape by value and hands back the changed copy, so the wrappers can be nested around
// circle, box or poly inside the table.
Shape scaled(Shape s, glm::vec3 scale) {
  s.scale = scale;
  return s;
}
Shape offset(Shape s, glm::vec2 off) {
  s.offset = off;
  return s;
}
// Zero means no parent at all. Under a parent the shape's own degrees are not applied, and its
// position becomes local: a box at {1, 0} under a parent turned 90 ends up at {0, 1}.
Shape underTurnedParent(Shape s, float parentDeg) {
  s.parentDegrees = parentDeg;
  return s;
}

// The long side lies on x + y = 2. A circle at {1.3, 1.3} is 0.6 / sqrt(2) = 0.42 from it, so
// radius 0.3 misses; at {1.15, 1.15} the distance is 0.21 and it reaches.
const std::vector<glm::vec2> kTriangle{{0, 0}, {2, 0}, {0, 2}};

struct OverlapCase {
  const char* name;
  Shape a, b;
  bool overlap;
};

// Touching counts as overlapping, so circles of radius 0.5 placed 1.0 apart expect true. The near
// pairs bracket a computed limit: a unit box turned 45 reaches 0.707, plus 0.5 for the other box
// gives 1.207, so 1.2 meets and 1.25 does not. A circle of radius 0.5 scaled {1, 3} has radius
// 1.5, so against another of 0.5 the limit is 2.0, between 1.9 and 2.1.
const OverlapCase kOverlapCases[] = {
    {"circles apart", circle(0.5f, {0, 0}), circle(0.5f, {1.2f, 0}), false},
    {"circles overlapping", circle(0.5f, {0, 0}), circle(0.5f, {0.9f, 0}), true},
    {"circles touching", circle(0.5f, {0, 0}), circle(0.5f, {1.0f, 0}), true},
    {"circle inside circle", circle(2.0f, {0, 0}), circle(0.2f, {0.5f, 0}), true},
    {"boxes sharing an edge", box({1, 1}, {0, 0}), box({1, 1}, {1, 0}), true},
    {"boxes a hair apart", box({1, 1}, {0, 0}), box({1, 1}, {1.01f, 0}), false},
    {"box turned 45 reaches", box({1, 1}, {0, 0}, 45), box({1, 1}, {1.2f, 0}), true},
    {"box turned 45 falls short", box({1, 1}, {0, 0}, 45), box({1, 1}, {1.25f, 0}), false},
    {"box inside box, turned", box({4, 4}, {0, 0}), box({0.5f, 0.5f}, {1, 1}, 30), true},
    {"box inside circle", circle(3.0f, {0, 0}), box({1, 1}, {0.5f, 0.5f}, 10), true},
    {"circle inside box", box({4, 2}, {0, 0}), circle(0.3f, {1, 0.2f}), true},
    {"circle near a box corner, in", box({2, 2}, {0, 0}), circle(0.5f, {1.3f, 1.3f}), true},
    {"circle near a box corner, out", box({2, 2}, {0, 0}), circle(0.5f, {1.4f, 1.4f}), false},
    {"box scaled 2 in x reaches", scaled(box({1, 1}, {0, 0}), {2, 1, 1}), circle(0.2f, {1.1f, 0}), true},
    {"box scaled 2 in x, not in y", scaled(box({1, 1}, {0, 0}), {2, 1, 1}), circle(0.2f, {0, 0.8f}), false},
    {"z scale 0 keeps the plane", scaled(box({1, 1}, {0, 0}), {2, 1, 0}), circle(0.2f, {1.1f, 0}), true},
    {"circle takes its larger scale", scaled(circle(0.5f, {0, 0}), {1, 3, 1}), circle(0.5f, {0, 1.9f}), true},
    {"circle scaled, still apart", scaled(circle(0.5f, {0, 0}), {1, 3, 1}), circle(0.5f, {0, 2.1f}), false},
    {"triangle misses a circle", poly(kTriangle, {0, 0}), circle(0.3f, {1.3f, 1.3f}), false},
    {"triangle reaches a circle", poly(kTriangle, {0, 0}), circle(0.3f, {1.15f, 1.15f}), true},
    {"triangle holds a box", poly(kTriangle, {0, 0}), box({0.5f, 0.5f}, {0.75f, 0.75f}), true},
    {"triangle turned 90 away from the box", poly(kTriangle, {0, 0}, 90), box({0.5f, 0.5f}, {0.75f, 0.75f}), false},
    {"triangle mirrored away from a circle", scaled(poly(kTriangle, {0, 0}), {-1, 1, 1}), circle(0.2f, {1, 0.5f}), false},
    {"triangle mirrored onto a circle", scaled(poly(kTriangle, {0, 0}), {-1, 1, 1}), circle(0.2f, {-1, 0.5f}), true},
    {"triangle offset", offset(poly(kTriangle, {0, 0}), {3, 0}), circle(0.1f, {3.5f, 0.5f}), true},
    {"box meets triangle at one corner", box({1, 1}, {0.5f, 0.5f}), poly({{1, 1}, {2, 1}, {1, 2}}, {0, 0}), true},
    {"triangle inside a circle", circle(5.0f, {1, 1}), poly(kTriangle, {0, 0}, 77), true},
    {"polygon in any point order", poly({{0, 2}, {2, 0}, {0, 0}, {0.5f, 0.5f}}, {0, 0}), circle(0.3f, {1.15f, 1.15f}), true},
    {"parent turned 90 carries the child", underTurnedParent(box({0.4f, 0.4f}, {1, 0}), 90), circle(0.3f, {0, 1}), true},
    {"parent turned 90, old place empty", underTurnedParent(box({0.4f, 0.4f}, {1, 0}), 90), circle(0.3f, {1, 0}), false},
    {"zero-width box touches nothing", box({0, 1}, {0, 0}), circle(1.0f, {0, 0}), false},
};

// The world and the event list are shared by all cases of the table within one test, so each case
// has to clear the events and remove its objects before the next.
class ShapeTable : public PhysicsTest {
 protected:
  // Builds the object, its optional turned parent, the collider and a recorder for its events. The
  // returned collider belongs to the object, so the reference is good only until that object is
  // destroyed.
  Collider2D& place(const std::string& name, const Shape& s, bool withBody) {
    Object* parent = nullptr;
    if (s.parentDegrees != 0.0f) {
      parent = &world.createObject(name + "-parent");
      parent->transform().setEulerAngles({0, 0, s.parentDegrees});
    }
    Object& o = world.createObject(name, parent ? &parent->transform() : nullptr);
    // The two layers are a pair that meets, and the one with the body is the player's shot. With
    // layers that don't meet, or no body on either side, no contact would be raised however the
    // shapes lie.
    o.setLayer(withBody ? kLayerBulletPlayer : kLayerEnemy);
    // The child gets a local position so that the parent's turn carries it; setting the world
    // position here would cancel that turn and the two turned-parent cases would prove nothing.
    if (parent) {
      o.transform().setLocalPosition({s.at, 0});
    } else {
      o.transform().setPosition({s.at, 0});
      o.transform().setEulerAngles({0, 0, s.degrees});
    }
    o.transform().setLocalScale(s.scale);
    Collider2D* c = nullptr;
    switch (s.kind) {
      case Kind::Circle: c = &o.addComponent<CircleCollider2D>(CircleCollider2D::Def{s.radius, s.offset, true}); break;
      case Kind::Box: c = &o.addComponent<BoxCollider2D>(BoxCollider2D::Def{s.size, s.offset, true}); break;
      case Kind::Polygon: c = &o.addComponent<PolygonCollider2D>(PolygonCollider2D::Def{s.points, s.offset, true}); break;
    }
    if (withBody) o.addComponent<Rigidbody2D>();
    o.addComponent<TriggerRecorder>();
    return *c;
  }
};

}  // namespace

// Each pair is asked in both orders, since the answer must not depend on which side asks. The
// direct question comes before any fixed step, so the colliders have to answer from the transforms
// just written; the step then checks that contacts follow the same answer on both sides.
TEST_F(ShapeTable, PlacedShapePairsOverlapAsExpectedAndMakeContactsAccordingly) {
  for (const OverlapCase& tc : kOverlapCases) {
    SCOPED_TRACE(tc.name);
    events().clear();
    Collider2D& a = place("a", tc.a, true);
    Collider2D& b = place("b", tc.b, false);
    EXPECT_EQ(a.overlaps(b), tc.overlap);
    EXPECT_EQ(b.overlaps(a), tc.overlap);
    fixedStep();
    EXPECT_EQ(countOf("a.enter:b"), tc.overlap ? 1 : 0);
    EXPECT_EQ(countOf("b.enter:a"), tc.overlap ? 1 : 0);
    // Destroying from the root also removes the turned parent; without a parent the root is the
    // object itself. Leftovers would still sit near the origin and raise contacts under the same
    // names in the next case.
    world.destroy(a.transform().root()->gameObject());
    world.destroy(b.transform().root()->gameObject());
    fixedStep();
  }
}

// ---------------------------------------------------------------- random cross-check

namespace {

// Positive when b points to the left of a: {1, 0} with {0, 1} gives 1. The area, winding, clipping
// and ray code below all rest on this sign.
float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// A shape in world space as plain data: a circle or a counter-clockwise convex polygon.
struct Plain {
  // Chooses the form: a circle uses c and r and leaves v empty, a polygon uses v alone.
  bool circle = false;
  glm::vec2 c{0.0f};
  float r = 0.0f;
  std::vector<glm::vec2> v;
};

// The seed is fixed, so the sample number in a failure message leads back to the same shapes on
// the same standard library. Adding, removing or reordering a draw changes all the samples after
// it.
struct Random {
  std::mt19937 rng{12345};
  float uni(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
  // Both ends are included, so pick(0, 4) has five outcomes.
  int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
};

// A random shape definition with the same shape in world space built independently: the
// placement through a 4x4 matrix, not through the physics code.
struct Sample {
  // The definition and the transform go to the physics code and the plain shape to the checks; the
  // three must describe the same shape.
  ShapeDef2D def;
  Affine2 xf;
  Plain plain;
};

Sample randomSample(Random& r) {
  Sample s;
  glm::vec2 off{r.uni(-0.5f, 0.5f), r.uni(-0.5f, 0.5f)};
  // One sample in five is mirrored in x, which turns a counter-clockwise outline clockwise; the
  // winding is put right at the end.
  float sx = r.uni(0.3f, 2.0f) * (r.pick(0, 4) == 0 ? -1.0f : 1.0f);
  float sy = r.uni(0.3f, 2.0f);
  // A quarter stay unturned: axis-aligned boxes take a shortcut of their own.
  float deg = r.pick(0, 3) == 0 ? 0.0f : r.uni(-180.0f, 180.0f);
  glm::vec2 pos{r.uni(-2.0f, 2.0f), r.uni(-2.0f, 2.0f)};
  // Read from the right: scale, then turn, then move. The zero z scale costs nothing, since the
  // points placed have z = 0.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(pos, 0.0f)) *
                glm::rotate(glm::mat4(1.0f), glm::radians(deg), glm::vec3(0, 0, 1)) *
                glm::scale(glm::mat4(1.0f), glm::vec3(sx, sy, 0.0f));
  // Must be given the same position, angle and scale as the matrix above, or the two sides would
  // describe different shapes.
  s.xf = Affine2::fromPose(pos, deg, {sx, sy});
  auto place = [&](glm::vec2 p) { return glm::vec2(m * glm::vec4(p, 0.0f, 1.0f)); };
  int kind = r.pick(0, 2);
  if (kind == 0) {
    float rad = r.uni(0.1f, 1.0f);
    s.def = ShapeDef2D::circle(rad, off);
    s.plain.circle = true;
    s.plain.c = place(off);
    // A circle stays a circle under uneven scale and takes the larger factor. The absolute value
    // matters for mirrored samples: scale {-1.5, 1} must give 1.5 times the radius, not 1.
    s.plain.r = rad * std::max(std::fabs(sx), std::fabs(sy));
    return s;
  }
  std::vector<glm::vec2> local;
  if (kind == 1) {
    glm::vec2 size{r.uni(0.1f, 1.5f), r.uni(0.1f, 1.5f)};
    s.def = ShapeDef2D::box(size, off);
    glm::vec2 h = size * 0.5f;
    // Corners run counter-clockwise around zero; the offset is left out here because it is added
    // when the points are placed.
    local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  } else {
    // Points on an ellipse at sorted angles make a convex polygon; they go to the
    // collider shuffled, so its hull has to put them back in order.
    int n = r.pick(3, 8);
    std::vector<float> angles;
    for (int i = 0; i < n; ++i) angles.push_back(r.uni(0.0f, 6.2831853f));
    // Sorting puts the points in order around the ellipse. Unsorted, the outline could cross
    // itself and the clipping and area checks would mean nothing.
    std::sort(angles.begin(), angles.end());
    float ax = r.uni(0.2f, 1.0f), ay = r.uni(0.2f, 1.0f);
    for (float a : angles) local.push_back({ax * std::cos(a), ay * std::sin(a)});
    // Only the copy is shuffled: the ordered list is still needed to build the plain polygon.
    std::vector<glm::vec2> shuffled = local;
    std::shuffle(shuffled.begin(), shuffled.end(), r.rng);
    s.def = ShapeDef2D::polygon(shuffled, off);
  }
  // The offset is added before the matrix, so it is scaled and turned along with the shape.
  for (glm::vec2 p : local) s.plain.v.push_back(place(p + off));
  // Sums twice the signed area; a negative sum means clockwise. The reversal is needed because
  // clipPolygon takes the left side of each edge as the inside.
  float area = 0;
  for (size_t i = 0; i < s.plain.v.size(); ++i) area += cross(s.plain.v[i], s.plain.v[(i + 1) % s.plain.v.size()]);
  if (area < 0) std::reverse(s.plain.v.begin(), s.plain.v.end());
  return s;
}

// Sutherland-Hodgman: what of `subject` lies inside the convex counter-clockwise `clip`.
std::vector<glm::vec2> clipPolygon(std::vector<glm::vec2> subject, const std::vector<glm::vec2>& clip) {
  // Each pass cuts the subject by the line through one edge of the clip polygon and feeds the
  // result to the next pass, ending early once nothing is left.
  for (size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
    glm::vec2 a = clip[i], b = clip[(i + 1) % clip.size()];
    // Points on the line count as inside, so shapes that share an edge keep a result with no area
    // instead of losing its points.
    auto inside = [&](glm::vec2 p) { return cross(b - a, p - a) >= 0; };
    std::vector<glm::vec2> out;
    for (size_t j = 0; j < subject.size(); ++j) {
      glm::vec2 p = subject[j], q = subject[(j + 1) % subject.size()];
      bool pin = inside(p), qin = inside(q);
      if (pin) out.push_back(p);
      // An edge with its ends on different sides adds the point where it crosses the line. With p
      // one unit outside and q three inside, t = 1 / 4. An edge parallel to the line has both ends
      // on one side, so it doesn't get to this division.
      if (pin != qin) {
        float t = cross(b - a, a - p) / cross(b - a, q - p);
        out.push_back(p + t * (q - p));
      }
    }
    subject = std::move(out);
  }
  return subject;
}

// Shoelace sum, correct for either winding thanks to the absolute value. An empty polygon, as
// clipping leaves for shapes apart, gives 0.
float polygonArea(const std::vector<glm::vec2>& v) {
  float a = 0;
  for (size_t i = 0; i < v.size(); ++i) a += cross(v[i], v[(i + 1) % v.size()]);
  return 0.5f * std::fabs(a);
}

// Projects p on the segment's line and clamps to its ends: for p = {3, 1} and a segment from {0,
// 0} to {2, 0}, t = 1.5 becomes 1 and the distance is sqrt(2). The ends must differ, since it
// divides by the squared length.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}

// Counts the edges crossed by a ray running to +x; an odd count is inside, for either winding.
// Comparing y with one strict test for both ends makes a shared vertex count once and skips level
// edges, so the division has no zero divisor.
bool insidePolygon(const std::vector<glm::vec2>& v, glm::vec2 p) {
  bool in = false;  // crossing number
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      in = !in;
  return in;
}

float boundaryDistance(const std::vector<glm::vec2>& v, glm::vec2 p) {
  float d = 1e30f;
  for (size_t i = 0; i < v.size(); ++i) d = std::min(d, segmentDistance(p, v[i], v[(i + 1) % v.size()]));
  return d;
}

// The gap between two shapes: > 0 apart, < 0 overlapping (only its sign and size away
// from zero matter here).
float signedGap(const Plain& a, const Plain& b) {
  // Two circles have an exact gap: radii of 0.5 with centres 0.9 apart give -0.1.
  if (a.circle && b.circle) return glm::length(a.c - b.c) - a.r - b.r;
  if (a.circle || b.circle) {
    const Plain& c = a.circle ? a : b;
    const Plain& p = a.circle ? b : a;
    // With the centre inside the polygon the depth adds to the radius: radius 0.3 at 0.2 from the
    // nearest edge gives -0.5. Outside, the same distance has the radius taken off.
    if (insidePolygon(p.v, c.c)) return -c.r - boundaryDistance(p.v, c.c);
    return boundaryDistance(p.v, c.c) - c.r;
  }
  // For two polygons a negative result is an area and a positive one a length, so the two must not
  // be compared in size.
  float area = polygonArea(clipPolygon(a.v, b.v));
  if (area > 1e-6f) return -area;
  float d = 1e30f;
  // The nearest points of two separate convex polygons include a vertex of at least one of them,
  // so the vertices of both have to be measured against the other's edges.
  for (glm::vec2 p : a.v) d = std::min(d, boundaryDistance(b.v, p));
  for (glm::vec2 p : b.v) d = std::min(d, boundaryDistance(a.v, p));
  // An area above zero but within 1e-6 is a sliver that float rounding could make, so it returns 0
  // and the caller skips the sample as undecided.
  return area > 0 ? 0.0f : d;
}

// Nearest entry of a ray into a shape, or -1; 0 when the origin is inside.
float plainRay(const Plain& s, glm::vec2 o, glm::vec2 d, float maxDist) {
  if (s.circle) {
    glm::vec2 m = o - s.c;
    if (glm::dot(m, m) <= s.r * s.r) return 0;
    // Solves t * t + 2bt + c = 0, which holds only for a direction of unit length. From {-3, 0}
    // along {1, 0} to a unit circle at zero: b = -3, c = 8, disc = 1 and t = 3 - 1 = 2. The nearer
    // root is enough because the origin is outside here; a circle behind gives a negative t and so
    // a miss.
    float b = glm::dot(m, d), c = glm::dot(m, m) - s.r * s.r, disc = b * b - c;
    if (disc < 0) return -1;
    float t = -b - std::sqrt(disc);
    return t >= 0 && t <= maxDist ? t : -1;
  }
  if (insidePolygon(s.v, o)) return 0;
  float best = -1;
  for (size_t i = 0; i < s.v.size(); ++i) {
    glm::vec2 a = s.v[i], e = s.v[(i + 1) % s.v.size()] - a;
    float den = cross(d, e);
    // A ray parallel to this edge has no single crossing with it; the edges next to it report the
    // hit at a shared corner.
    if (den == 0) continue;
    // Solves o + t * d = a + u * e: t is the distance along the ray, and u between 0 and 1 keeps
    // the hit on the edge. The smallest t over the edges is the entry.
    float t = cross(a - o, e) / den, u = cross(a - o, d) / den;
    if (t >= 0 && t <= maxDist && u >= 0 && u <= 1 && (best < 0 || t < best)) best = t;
  }
  return best;
}

}  // namespace

// The sign of the independent gap is the expected answer, asked of the physics code in both
// orders. Samples too close to call are dropped, and the counts at the end make sure that few
// were: more than 19000 of the 20000 must be decided.
TEST(PhysicsGeometry, RandomShapePairsAgreeWithClippingAndSegmentDistances) {
  Random r;
  int decided = 0, overlapping = 0;
  const int kSamples = 20000;
  for (int i = 0; i < kSamples; ++i) {
    Sample a = randomSample(r), b = randomSample(r);
    float gap = signedGap(a.plain, b.plain);
    if (std::fabs(gap) < 1e-3f) continue;  // too close to call for float inputs
    ++decided;
    ConvexShape2D wa = placeShape(LocalShape2D::prepare(a.def), a.xf);
    ConvexShape2D wb = placeShape(LocalShape2D::prepare(b.def), b.xf);
    bool expect = gap < 0;
    overlapping += expect;
    ASSERT_EQ(shapesOverlap(wa, wb), expect) << "sample " << i << " gap " << gap;
    ASSERT_EQ(shapesOverlap(wb, wa), expect) << "sample " << i;
  }
  EXPECT_GT(decided, kSamples * 95 / 100);
  EXPECT_GT(overlapping, decided / 5);  // both outcomes well represented
  EXPECT_LT(overlapping, decided * 4 / 5);
}

// Hit or miss is compared first, then distance, point and normal. A sample where the two sides
// differ must prove itself a borderline ray before it is let go.
TEST(PhysicsGeometry, RandomRaysAgreeWithRaySegmentIntersections) {
  Random r;
  int hits = 0, inside = 0, checked = 0;
  for (int i = 0; i < 20000; ++i) {
    Sample s = randomSample(r);
    glm::vec2 o{r.uni(-4, 4), r.uni(-4, 4)};
    float ang = r.uni(0, 6.2831853f);
    glm::vec2 d{std::cos(ang), std::sin(ang)};
    float maxDist = r.uni(0.5f, 8.0f);
    ConvexShape2D w = placeShape(LocalShape2D::prepare(s.def), s.xf);
    float expect = plainRay(s.plain, o, d, maxDist);
    auto got = raycastShape(w, o, d, maxDist);
    if (static_cast<bool>(got) != (expect >= 0)) {
      // Only a ray that grazes a corner or ends at the surface may disagree: its
      // neighbours a hair to either side, or a hair longer, tell different stories.
      glm::vec2 n{-d.y, d.x};
      bool left = plainRay(s.plain, o + n * 1e-3f, d, maxDist) >= 0;
      bool right = plainRay(s.plain, o - n * 1e-3f, d, maxDist) >= 0;
      bool longer = plainRay(s.plain, o, d, maxDist + 1e-3f) >= 0;
      bool shorter = plainRay(s.plain, o, d, maxDist - 1e-3f) >= 0;
      // If the rays shifted left and right disagree, the ray grazes the outline; if the longer and
      // shorter ones disagree, the surface lies at its very end. A mismatch with neither is a
      // failure.
      ASSERT_TRUE(left != right || longer != shorter) << "sample " << i;
      continue;
    }
    ++checked;
    // Both sides agree on a miss here, so it counts as checked though there is no hit to compare.
    if (!got) continue;
    ++hits;
    inside += expect == 0;
    ASSERT_NEAR(got->distance, expect, 1e-3f) << "sample " << i;
    ASSERT_NEAR(glm::length(got->point - (o + d * got->distance)), 0.0f, 1e-3f);
    // A ray that starts inside hits at distance 0, where there is no surface to take a normal
    // from; the normal expected is straight back along the ray.
    if (expect == 0) {
      EXPECT_EQ(got->normal, -d);
    } else {
      // The normal faces the ray and is a unit vector across the surface at the hit.
      EXPECT_LT(glm::dot(got->normal, d), 0.0f);
      EXPECT_NEAR(glm::length(got->normal), 1.0f, 1e-4f);
    }
  }
  // Leaves room for at most 99 borderline samples, so the exemption above can't hide a general
  // disagreement.
  EXPECT_GT(checked, 19900);
  EXPECT_GT(hits, 1000);
  EXPECT_GT(inside, 200);
}

// A shape without area, or with a bad point, must come out of preparing and placing marked
// invalid, and the overlap, point and ray queries must then all answer no.
TEST(PhysicsGeometry, DegenerateShapesTouchNothing) {
  Affine2 id;
  const ShapeDef2D cases[] = {
      ShapeDef2D::circle(0.0f),
      ShapeDef2D::circle(-1.0f),
      ShapeDef2D::box({1.0f, 0.0f}),
      ShapeDef2D::box({-1.0f, 1.0f}),
      ShapeDef2D::polygon({}),
      ShapeDef2D::polygon({{0, 0}, {1, 1}, {2, 2}}),  // all on one line
      ShapeDef2D::polygon({{0, 0}, {1, 0}, {std::nanf(""), 1}}),
  };
  // Large enough to cover the cases around the origin, so a false overlap answer comes from the
  // invalid shape and not from distance.
  ConvexShape2D big = placeShape(LocalShape2D::prepare(ShapeDef2D::circle(10.0f)), id);
  for (const ShapeDef2D& def : cases) {
    ConvexShape2D s = placeShape(LocalShape2D::prepare(def), id);
    EXPECT_FALSE(s.valid);
    EXPECT_FALSE(shapesOverlap(s, big));
    EXPECT_FALSE(shapeContainsPoint(s, {0, 0}));
    EXPECT_FALSE(raycastShape(s, {-5, 0}, {1, 0}, 10.0f));
  }
  // A box flattened by a zero x scale has no area either, until it grows back.
  LocalShape2D box = LocalShape2D::prepare(ShapeDef2D::box({1, 1}));
  // The same prepared box is placed flat and then with a small width: the lost area belongs to the
  // placement, and the prepared shape stays usable.
  EXPECT_FALSE(placeShape(box, Affine2::fromPose({0, 0}, 0, {0, 1})).valid);
  EXPECT_TRUE(placeShape(box, Affine2::fromPose({0, 0}, 0, {0.01f, 1})).valid);
}

TEST(PhysicsGeometry, PolygonsPastTheVertexCapAreThinnedToAConvexSubset) {
  std::vector<glm::vec2> ring;
  // The step is a fortieth of a full turn, so the points go once round a circle of radius 1
  // without repeating.
  for (int i = 0; i < 40; ++i) ring.push_back({std::cos(i * 0.15707963f), std::sin(i * 0.15707963f)});
  LocalShape2D s = LocalShape2D::prepare(ShapeDef2D::polygon(ring));
  EXPECT_TRUE(s.valid);
  EXPECT_TRUE(s.thinned);
  EXPECT_EQ(s.count, kMaxPolygonVertices);
  ConvexShape2D w = placeShape(s, Affine2{});
  // Dropping vertices may shave the rim but not the bulk, so 0.9 must stay inside. The point at
  // 1.01 is beyond the radius of the ring, where no subset of its points can reach.
  EXPECT_TRUE(shapeContainsPoint(w, {0.9f, 0}));
  EXPECT_FALSE(shapeContainsPoint(w, {1.01f, 0}));
}

// A turn or a scale works out only the bounds and leaves the shape to be placed when looked
// at; those bounds must be placeShape's, bit for bit, and so must the shape placed later.
TEST(PhysicsGeometry, TurnedBoundsAreThoseOfThePlacedShapeBitForBit) {
  Random r;
  // Exact comparison with no tolerance: a difference in the last digit between the two ways of
  // computing is a failure.
  auto same = [](glm::vec2 a, glm::vec2 b) { return a.x == b.x && a.y == b.y; };
  for (int i = 0; i < 20000; ++i) {
    Sample s = randomSample(r);
    // Now and then a flattened axis or a far-off, non-finite place.
    if (i % 97 == 0) s.xf.m[1] = glm::vec2(0.0f);
    // An infinite position can spoil the placed shape while the turn and scale are still fine,
    // which is why validity is compared further down against a placement at zero.
    if (i % 211 == 0) s.xf.t.x = std::numeric_limits<float>::infinity();
    LocalShape2D local = LocalShape2D::prepare(s.def);
    ConvexShape2D placed = placeShape(local, s.xf);
    TurnedBounds turned = turnedBounds(local, s.xf.m);
    ConvexShape2D at0 = placeShape(local, Affine2{s.xf.m, glm::vec2(0.0f)});
    ASSERT_EQ(turned.valid, at0.valid) << "sample " << i;
    // Nothing is left to compare for an invalid placement. The other direction is checked next: a
    // valid placement requires valid turned bounds.
    if (!placed.valid) continue;
    ASSERT_TRUE(turned.valid) << "sample " << i;
    Aabb2 b = turned.at(s.xf.t);
    ASSERT_TRUE(same(b.min, placed.bounds.min) && same(b.max, placed.bounds.max)) << "sample " << i;
    // The compact form: a circle's centre and radius, a polygon's vertex extent, and the
    // aligned boxes marked as placeShape marks them.
    CompactShape2D c = turned.compactAt(s.xf.t);
    if (!placed.polygon) {
      // A circle carries its centre in both corners of the extent, with the radius kept apart.
      ASSERT_EQ(c.kind, CompactShape2D::kCircle) << "sample " << i;
      ASSERT_TRUE(same(c.lo, placed.center) && same(c.hi, placed.center) && c.radius == placed.radius) << "sample " << i;
      continue;
    }
    ASSERT_EQ(c.kind, placed.aligned ? CompactShape2D::kAlignedBox : CompactShape2D::kOther) << "sample " << i;
    // The extent is taken afresh from the placed vertices, so the compact corners are checked
    // against the polygon itself and not against its stored bounds.
    glm::vec2 lo = placed.v[0], hi = placed.v[0];
    for (int k = 1; k < placed.count; ++k) lo = glm::min(lo, placed.v[k]), hi = glm::max(hi, placed.v[k]);
    ASSERT_TRUE(same(c.lo, lo) && same(c.hi, hi)) << "sample " << i;
  }
}

// The pair test from a compact form answers what the placed shapes answer, for every pair
// it decides, touching or not, and leaves only a box against a circle (and shapes of other
// kinds) to the placed shapes.
TEST(PhysicsGeometry, TheCompactPairTestAgreesWithThePlacedShapes) {
  Random r;
  int decided = 0, touching = 0, aligned = 0;
  for (int i = 0; i < 40000; ++i) {
    Sample a = randomSample(r), b = randomSample(r);
    // Often a near miss or a graze: the other shape moved to just touch or just clear.
    if (i % 3 == 0) b.xf.t = a.xf.t + (b.xf.t - a.xf.t) * r.uni(0.2f, 0.6f);
    LocalShape2D la = LocalShape2D::prepare(a.def);
    ConvexShape2D wa = placeShape(la, a.xf);
    ConvexShape2D wb = placeShape(LocalShape2D::prepare(b.def), b.xf);
    TurnedBounds ta = turnedBounds(la, a.xf.m);
    // Only the first shape is filtered. An invalid second shape stays in, and unless the first is
    // of the other kind the compact test must answer No for it, not Unknown.
    if (!wa.valid || !ta.valid) continue;
    CompactShape2D ca = ta.compactAt(a.xf.t);
    Overlap o = compactOverlap(ca, wb);
    bool want = shapesOverlap(wa, wb);
    const bool boxOnCircle = ca.kind == CompactShape2D::kAlignedBox && wb.valid && !wb.polygon;
    // Unknown is required here, not just allowed: for these pairs the caller has to fall back on
    // the placed shapes.
    if (ca.kind == CompactShape2D::kOther || boxOnCircle) {
      ASSERT_EQ(o, Overlap::Unknown) << "sample " << i;
      continue;
    }
    ASSERT_NE(o, Overlap::Unknown) << "sample " << i;
    ASSERT_EQ(o == Overlap::Yes, want) << "sample " << i;
    ++decided;
    touching += want;
    aligned += ca.kind == CompactShape2D::kAlignedBox;
  }
  // Edges that meet exactly, or miss by a hair more than the touching margin.
  struct Edge {
    const char* name;
    ShapeDef2D a;
    // Places the first shape; the second stays untransformed at the origin.
    Affine2 at;
    ShapeDef2D b;
    bool touch;
  };
  const std::vector<glm::vec2> hexagon = {{1, 0}, {0.5f, 0.866f}, {-0.5f, 0.866f}, {-1, 0}, {-0.5f, -0.866f}, {0.5f, -0.866f}};
  // Touching is exact and the misses are tiny: a unit box centred at 1.5002 has its left edge at
  // 1.0002, just 0.0002 past the hexagon's corner at 1. The quarter turn is written as a matrix of
  // exact zeros and ones, so no sine or cosine rounding shifts the edge: the 2 by 1 box then spans
  // y from 0.5 to 2.5 and rests on the other box's top edge at 0.5.
  const Edge edges[] = {
      {"boxes sharing an edge", ShapeDef2D::box({1, 1}), Affine2::fromPose({1, 0}, 0, {1, 1}), ShapeDef2D::box({1, 1}), true},
      {"boxes a hair apart", ShapeDef2D::box({1, 1}), Affine2::fromPose({1.0001f, 0}, 0, {1, 1}), ShapeDef2D::box({1, 1}), false},
      {"a box turned a quarter on a box's edge", ShapeDef2D::box({2, 1}), Affine2{glm::mat2(glm::vec2(0, 1), glm::vec2(-1, 0)), {0, 1.5f}},
       ShapeDef2D::box({1, 1}), true},
      {"a box's corner on a hexagon's corner", ShapeDef2D::box({1, 1}), Affine2::fromPose({1.5f, 0.5f}, 0, {1, 1}),
       ShapeDef2D::polygon(hexagon), true},
      {"a box beside a hexagon's corner", ShapeDef2D::box({1, 1}), Affine2::fromPose({1.5002f, 0}, 0, {1, 1}),
       ShapeDef2D::polygon(hexagon), false},
      {"a circle on a box's edge", ShapeDef2D::circle(0.5f), Affine2::fromPose({1, 0}, 0, {1, 1}), ShapeDef2D::box({1, 1}), true},
      {"a circle on a circle", ShapeDef2D::circle(0.5f), Affine2::fromPose({0, 1}, 0, {1, 1}), ShapeDef2D::circle(0.5f), true},
      {"a circle a hair off a hexagon", ShapeDef2D::circle(0.5f), Affine2::fromPose({1.5002f, 0}, 0, {1, 1}),
       ShapeDef2D::polygon(hexagon), false},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.name);
    LocalShape2D la = LocalShape2D::prepare(e.a);
    ConvexShape2D wb = placeShape(LocalShape2D::prepare(e.b), Affine2{});
    // The placed shapes are asked first, so a wrong expectation in the table stops the test before
    // the compact answer is judged by it.
    ASSERT_EQ(shapesOverlap(placeShape(la, e.at), wb), e.touch);
    // Yes or No is demanded, so an Unknown fails the case whichever way it was expected to go.
    EXPECT_EQ(compactOverlap(turnedBounds(la, e.at.m).compactAt(e.at.t), wb), e.touch ? Overlap::Yes : Overlap::No);
  }
  EXPECT_GT(aligned, decided / 10);  // both kinds and both outcomes well represented
  EXPECT_LT(aligned, decided * 9 / 10);
  EXPECT_GT(touching, decided / 5);
  EXPECT_LT(touching, decided * 4 / 5);
}
