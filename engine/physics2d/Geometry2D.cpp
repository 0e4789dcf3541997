#include "engine/physics2d/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool finite(glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Andrew's monotone chain; collinear and repeated points are dropped, result counter-clockwise.
std::vector<glm::vec2> convexHull(std::vector<glm::vec2> p) {
  std::sort(p.begin(), p.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return p;
  std::vector<glm::vec2> h(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0.0f) --k;
    h[k++] = p[i];
  }
  for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0.0f) --k;
    h[k++] = p[i];
  }
  h.resize(k - 1);
  return h;
}

float polygonArea(const glm::vec2* v, int count) {
  float a = 0.0f;
  for (int i = 0; i < count; ++i) a += cross(v[i], v[(i + 1) % count]);
  return 0.5f * a;
}

// Largest signed distance of the points v in front of one of a's edges; > 0 means a gap.
float maxSeparation(const ConvexShape2D& a, const glm::vec2* v, int count) {
  float best = -kInf;
  for (int i = 0; i < a.count; ++i) {
    float s = kInf;
    for (int j = 0; j < count; ++j) s = std::min(s, glm::dot(a.n[i], v[j] - a.v[i]));
    if (s > best) {
      best = s;
      if (best > kPhysicsSlop) return best;
    }
  }
  return best;
}

float maxSeparation(const ConvexShape2D& a, const ConvexShape2D& b) { return maxSeparation(a, b.v.data(), b.count); }

void vertexExtent(const ConvexShape2D& s, glm::vec2& lo, glm::vec2& hi) {
  lo = hi = s.v[0];
  for (int i = 1; i < s.count; ++i) {
    lo = glm::min(lo, s.v[i]);
    hi = glm::max(hi, s.v[i]);
  }
}

// maxSeparation(box, other) <= slop for an axis-aligned box, exactly: each of its dot
// products with an axis normal is one coordinate difference, so the least one over the
// other's vertices is the gap between the two extents.
bool alignedAxesOverlap(glm::vec2 blo, glm::vec2 bhi, const ConvexShape2D& other) {
  glm::vec2 olo, ohi;
  vertexExtent(other, olo, ohi);
  return olo.x - bhi.x <= kPhysicsSlop && blo.x - ohi.x <= kPhysicsSlop && olo.y - bhi.y <= kPhysicsSlop &&
         blo.y - ohi.y <= kPhysicsSlop;
}

bool alignedAxesOverlap(const ConvexShape2D& box, const ConvexShape2D& other) {
  glm::vec2 blo, bhi;
  vertexExtent(box, blo, bhi);
  return alignedAxesOverlap(blo, bhi, other);
}

// Distance from p to a convex polygon, or the (non-positive) deepest edge distance inside it.
float polygonPointDistance(const ConvexShape2D& poly, glm::vec2 p) {
  int edge = 0;
  float sep = -kInf;
  for (int i = 0; i < poly.count; ++i) {
    float s = glm::dot(poly.n[i], p - poly.v[i]);
    if (s > sep) {
      sep = s;
      edge = i;
    }
  }
  if (sep <= 0.0f) return sep;
  // Outside: the nearest feature is the most separating edge or one of its two ends.
  glm::vec2 v1 = poly.v[edge];
  glm::vec2 v2 = poly.v[(edge + 1) % poly.count];
  if (glm::dot(p - v1, v2 - v1) <= 0.0f) return glm::length(p - v1);
  if (glm::dot(p - v2, v1 - v2) <= 0.0f) return glm::length(p - v2);
  return sep;
}

}  // namespace

Affine2 Affine2::fromMatrix(const glm::mat4& w) {
  Affine2 a;
  a.m = glm::mat2(glm::vec2(w[0]), glm::vec2(w[1]));
  a.t = glm::vec2(w[3]);
  return a;
}

Affine2 Affine2::fromPose(glm::vec2 position, float degrees, glm::vec2 scale) {
  float r = glm::radians(degrees);
  float c = std::cos(r), s = std::sin(r);
  Affine2 a;
  a.m = glm::mat2(glm::vec2(c, s) * scale.x, glm::vec2(-s, c) * scale.y);
  a.t = position;
  return a;
}

ShapeDef2D ShapeDef2D::circle(float radius, glm::vec2 offset) {
  ShapeDef2D d;
  d.kind = ShapeKind::Circle;
  d.radius = radius;
  d.offset = offset;
  return d;
}

ShapeDef2D ShapeDef2D::box(glm::vec2 size, glm::vec2 offset) {
  ShapeDef2D d;
  d.kind = ShapeKind::Box;
  d.size = size;
  d.offset = offset;
  return d;
}

ShapeDef2D ShapeDef2D::polygon(std::vector<glm::vec2> points, glm::vec2 offset) {
  ShapeDef2D d;
  d.kind = ShapeKind::Polygon;
  d.points = std::move(points);
  d.offset = offset;
  return d;
}

LocalShape2D LocalShape2D::prepare(const ShapeDef2D& def) {
  LocalShape2D s;
  s.center = def.offset;
  if (!finite(def.offset)) return s;
  switch (def.kind) {
    case ShapeKind::Circle:
      s.radius = def.radius;
      s.valid = std::isfinite(def.radius) && def.radius > 0.0f;
      return s;
    case ShapeKind::Box: {
      s.polygon = true;
      glm::vec2 h = def.size * 0.5f;
      if (!finite(h) || !(h.x > 0.0f) || !(h.y > 0.0f)) return s;
      s.count = 4;
      s.v[0] = def.offset + glm::vec2(-h.x, -h.y);
      s.v[1] = def.offset + glm::vec2(h.x, -h.y);
      s.v[2] = def.offset + glm::vec2(h.x, h.y);
      s.v[3] = def.offset + glm::vec2(-h.x, h.y);
      s.valid = true;
      return s;
    }
    case ShapeKind::Polygon: {
      s.polygon = true;
      for (glm::vec2 p : def.points)
        if (!finite(p)) return s;
      std::vector<glm::vec2> hull = convexHull(def.points);
      if (hull.size() < 3) return s;
      int n = static_cast<int>(hull.size());
      s.thinned = n > kMaxPolygonVertices;
      s.count = std::min(n, kMaxPolygonVertices);
      for (int i = 0; i < s.count; ++i)
        s.v[i] = def.offset + hull[static_cast<std::size_t>(i * n / s.count)];
      s.valid = polygonArea(s.v.data(), s.count) > 1e-12f;
      return s;
    }
  }
  return s;
}

namespace {

int vertexAt(const LocalShape2D& local, int i, bool flip) { return flip ? local.count - 1 - i : i; }

// A mirrored transform turns the winding round; the vertices are then taken backwards.
bool mirrored(const Affine2& xf) { return xf.m[0].x * xf.m[1].y - xf.m[1].x * xf.m[0].y < 0.0f; }

// Vertices, centre and bounds at the transform; the normals are left as they are.
bool placeVertices(ConvexShape2D& w, const LocalShape2D& local, const Affine2& xf) {
  bool flip = mirrored(xf);
  glm::vec2 lo(kInf), hi(-kInf), sum(0.0f);
  for (int i = 0; i < w.count; ++i) {
    glm::vec2 p = xf.apply(local.v[vertexAt(local, i, flip)]);
    if (!finite(p)) return false;
    w.v[i] = p;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
    sum += p;
  }
  w.center = sum / static_cast<float>(w.count);
  w.bounds = {lo - glm::vec2(kPhysicsSlop), hi + glm::vec2(kPhysicsSlop)};
  return true;
}

void placeCircle(ConvexShape2D& w, const LocalShape2D& local, const Affine2& xf) {
  w.center = xf.apply(local.center);
  w.bounds = {w.center - glm::vec2(w.radius + kPhysicsSlop), w.center + glm::vec2(w.radius + kPhysicsSlop)};
  w.valid = finite(w.center) && std::isfinite(w.radius) && w.radius > 0.0f;
}

}  // namespace

ConvexShape2D placeShape(const LocalShape2D& local, const Affine2& xf) {
  ConvexShape2D w;
  w.polygon = local.polygon;
  if (!local.valid) return w;
  if (!local.polygon) {
    // A circle stays round: a non-uniform scale takes its larger axis, as 2D engines do.
    w.radius = local.radius * std::max(glm::length(xf.m[0]), glm::length(xf.m[1]));
    placeCircle(w, local, xf);
    return w;
  }
  float det = xf.m[0].x * xf.m[1].y - xf.m[1].x * xf.m[0].y;
  // A zero x or y scale leaves no area: such a collider touches nothing until it grows back.
  if (!(std::fabs(det) > 1e-12f)) return w;
  w.count = local.count;
  bool flip = det < 0.0f;
  // Normals come from the turned and scaled shape before it is moved, so a shape that is
  // only moved keeps them bit for bit (see moveShape).
  for (int i = 0; i < w.count; ++i) {
    glm::vec2 a = xf.m * local.v[vertexAt(local, i, flip)];
    glm::vec2 b = xf.m * local.v[vertexAt(local, (i + 1) % w.count, flip)];
    glm::vec2 e = b - a;
    float len = glm::length(e);
    if (!(len > 1e-10f) || !std::isfinite(len)) return w;
    w.n[i] = glm::vec2(e.y, -e.x) / len;
  }
  w.aligned = w.count == 4;
  for (int i = 0; i < w.count; ++i) w.aligned = w.aligned && (w.n[i].x == 0.0f || w.n[i].y == 0.0f);
  w.valid = placeVertices(w, local, xf);
  return w;
}

void moveShape(ConvexShape2D& w, const LocalShape2D& local, const Affine2& xf) {
  if (!w.valid) {
    w = placeShape(local, xf);
    return;
  }
  if (!w.polygon) {
    placeCircle(w, local, xf);
    return;
  }
  w.valid = placeVertices(w, local, xf);
}

// What placeShape would give at the origin, reduced to its extent: the same vertices and the
// same checks of the edges, without the normals (the shape itself is placed when looked at).
TurnedBounds turnedBounds(const LocalShape2D& local, const glm::mat2& m) {
  TurnedBounds b;
  if (!local.valid) return b;
  const glm::vec2 zero(0.0f);
  if (!local.polygon) {
    float radius = local.radius * std::max(glm::length(m[0]), glm::length(m[1]));
    glm::vec2 center = m * local.center + zero;
    b.valid = finite(center) && std::isfinite(radius) && radius > 0.0f;
    if (!b.valid) return b;
    b.lo = b.hi = center;
    b.pad = radius + kPhysicsSlop;
    b.radius = radius;
    b.kind = CompactShape2D::kCircle;
    return b;
  }
  float det = m[0].x * m[1].y - m[1].x * m[0].y;
  if (!(std::fabs(det) > 1e-12f)) return b;
  const bool flip = det < 0.0f;
  const int count = local.count;
  std::array<glm::vec2, kMaxPolygonVertices> p;
  for (int i = 0; i < count; ++i) p[i] = m * local.v[vertexAt(local, i, flip)];
  bool aligned = count == 4;
  for (int i = 0; i < count; ++i) {
    glm::vec2 e = p[(i + 1) % count] - p[i];
    float len = glm::length(e);
    if (!(len > 1e-10f) || !std::isfinite(len)) return b;
    // placeShape's normal, to mark an axis-aligned box the way it does.
    glm::vec2 n = glm::vec2(e.y, -e.x) / len;
    aligned = aligned && (n.x == 0.0f || n.y == 0.0f);
  }
  for (int i = 0; i < count; ++i) {
    glm::vec2 q = p[i] + zero;
    if (!finite(q)) return b;
    if (i == 0) {
      b.lo = b.hi = q;
    } else {
      b.lo = glm::min(b.lo, q);
      b.hi = glm::max(b.hi, q);
    }
  }
  b.valid = true;
  b.pad = kPhysicsSlop;
  b.kind = aligned ? CompactShape2D::kAlignedBox : CompactShape2D::kOther;
  return b;
}

bool shapesOverlap(const ConvexShape2D& a, const ConvexShape2D& b) {
  if (!a.valid || !b.valid) return false;
  if (!a.polygon) return shapeOverlapsCircle(b, a.center, a.radius);
  if (!b.polygon) return shapeOverlapsCircle(a, b.center, b.radius);
  // An axis-aligned box's four axes need no dot products (see alignedAxesOverlap).
  if (a.aligned && b.aligned) return alignedAxesOverlap(a, b);
  if (a.aligned) return alignedAxesOverlap(a, b) && maxSeparation(b, a) <= kPhysicsSlop;
  if (b.aligned) return alignedAxesOverlap(b, a) && maxSeparation(a, b) <= kPhysicsSlop;
  return maxSeparation(a, b) <= kPhysicsSlop && maxSeparation(b, a) <= kPhysicsSlop;
}

Overlap compactOverlap(const CompactShape2D& a, const ConvexShape2D& b) {
  switch (a.kind) {
    case CompactShape2D::kCircle:
      return shapeOverlapsCircle(b, a.lo, a.radius) ? Overlap::Yes : Overlap::No;
    case CompactShape2D::kAlignedBox: {
      if (!b.valid) return Overlap::No;
      if (!b.polygon) return Overlap::Unknown;
      // As shapesOverlap with an aligned box first: its axes by extent, then b's axes,
      // whose least distance over the box's corners does not depend on their order.
      if (!alignedAxesOverlap(a.lo, a.hi, b)) return Overlap::No;
      if (b.aligned) return Overlap::Yes;
      const glm::vec2 corners[4] = {a.lo, {a.hi.x, a.lo.y}, a.hi, {a.lo.x, a.hi.y}};
      return maxSeparation(b, corners, 4) <= kPhysicsSlop ? Overlap::Yes : Overlap::No;
    }
    case CompactShape2D::kOther:
      break;
  }
  return Overlap::Unknown;
}

bool shapeContainsPoint(const ConvexShape2D& s, glm::vec2 p) {
  if (!s.valid) return false;
  if (!s.polygon) {
    glm::vec2 d = p - s.center;
    float r = s.radius + kPhysicsSlop;
    return glm::dot(d, d) <= r * r;
  }
  for (int i = 0; i < s.count; ++i)
    if (glm::dot(s.n[i], p - s.v[i]) > kPhysicsSlop) return false;
  return true;
}

bool shapeOverlapsCircle(const ConvexShape2D& s, glm::vec2 center, float radius) {
  if (!s.valid || !(radius >= 0.0f)) return false;
  if (!s.polygon) {
    glm::vec2 d = center - s.center;
    float r = s.radius + radius + kPhysicsSlop;
    return glm::dot(d, d) <= r * r;
  }
  return polygonPointDistance(s, center) <= radius + kPhysicsSlop;
}

std::optional<float> raycastBox(const Aabb2& box, glm::vec2 origin, glm::vec2 dir, float maxDistance) {
  float lo = 0.0f, hi = maxDistance;
  for (int k = 0; k < 2; ++k) {
    if (std::fabs(dir[k]) < 1e-12f) {
      if (origin[k] < box.min[k] || origin[k] > box.max[k]) return std::nullopt;
      continue;
    }
    float inv = 1.0f / dir[k];
    float t1 = (box.min[k] - origin[k]) * inv;
    float t2 = (box.max[k] - origin[k]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    lo = std::max(lo, t1);
    hi = std::min(hi, t2);
    if (lo > hi) return std::nullopt;
  }
  return lo;
}

std::optional<ShapeRayHit> raycastShape(const ConvexShape2D& s, glm::vec2 origin, glm::vec2 dir,
                                        float maxDistance) {
  if (!s.valid) return std::nullopt;
  if (shapeContainsPoint(s, origin)) return ShapeRayHit{0.0f, origin, -dir};
  if (!s.polygon) {
    glm::vec2 m = origin - s.center;
    float b = glm::dot(m, dir);
    if (b > 0.0f) return std::nullopt;
    float c = glm::dot(m, m) - s.radius * s.radius;
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return std::nullopt;
    glm::vec2 p = origin + t * dir;
    return ShapeRayHit{t, p, glm::normalize(p - s.center)};
  }
  // Clip the ray against every edge's half-plane; the last entering edge gives the normal.
  float lower = 0.0f, upper = maxDistance;
  int index = -1;
  for (int i = 0; i < s.count; ++i) {
    float num = glm::dot(s.n[i], s.v[i] - origin);
    float den = glm::dot(s.n[i], dir);
    if (den == 0.0f) {
      if (num < 0.0f) return std::nullopt;
    } else if (den < 0.0f && num < lower * den) {
      lower = num / den;
      index = i;
    } else if (den > 0.0f && num < upper * den) {
      upper = num / den;
    }
    if (upper < lower) return std::nullopt;
  }
  if (index < 0) return std::nullopt;  // only reachable with the origin inside, handled above
  return ShapeRayHit{lower, origin + lower * dir, s.n[index]};
}

// ---------------------------------------------------------------- sweeps

namespace {

float cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The first t in [0, 1] at which origin + t d comes within r of the circle's centre c.
void circleEntry(glm::vec2 origin, glm::vec2 d, glm::vec2 c, float r, float& best) {
  const glm::vec2 m = origin - c;
  const float a = glm::dot(d, d);
  const float b = glm::dot(m, d);
  const float disc = b * b - a * (glm::dot(m, m) - r * r);
  if (!(a > 0.0f) || disc < 0.0f) return;
  const float t = (-b - std::sqrt(disc)) / a;
  if (t >= 0.0f && t < best) best = t;
}

// The same for the segment a..b.
void segmentEntry(glm::vec2 origin, glm::vec2 d, glm::vec2 a, glm::vec2 b, float& best) {
  const glm::vec2 e = b - a;
  const float den = cross2(d, e);
  if (den == 0.0f) return;
  const glm::vec2 w = a - origin;
  const float t = cross2(w, e) / den;
  const float u = cross2(w, d) / den;
  if (t >= 0.0f && t < best && u >= 0.0f && u <= 1.0f) best = t;
}

// A point moving from outside into the polygon rounded by r: its boundary is the edges
// pushed out by r and the arcs about the corners. Whole corner circles lie inside it, so
// the first of all those crossings is the way in.
std::optional<float> roundedPolygonEntry(const ConvexShape2D& s, float r, glm::vec2 origin, glm::vec2 d) {
  float best = 2.0f;
  for (int i = 0; i < s.count; ++i) {
    const glm::vec2 push = s.n[i] * r;
    segmentEntry(origin, d, s.v[i] + push, s.v[(i + 1) % s.count] + push, best);
    circleEntry(origin, d, s.v[i], r, best);
  }
  if (best <= 1.0f) return best;
  return std::nullopt;
}

void project(const ConvexShape2D& s, glm::vec2 n, float& lo, float& hi) {
  lo = hi = glm::dot(s.v[0], n);
  for (int i = 1; i < s.count; ++i) {
    const float p = glm::dot(s.v[i], n);
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
}

// Two polygons that do not turn overlap at t exactly when their shadows overlap on every
// edge normal of both; each axis gives an interval of t, and the move meets the shape at
// the start of their common part.
std::optional<float> polygonsEntry(const ConvexShape2D& a, glm::vec2 d, const ConvexShape2D& b) {
  float enter = 0.0f, leave = 1.0f;
  auto axis = [&](glm::vec2 n) {
    float alo, ahi, blo, bhi;
    project(a, n, alo, ahi);
    project(b, n, blo, bhi);
    const float v = glm::dot(d, n);
    if (v == 0.0f) return alo <= bhi && ahi >= blo;
    float t0 = (blo - ahi) / v, t1 = (bhi - alo) / v;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return enter <= leave;
  };
  for (int i = 0; i < a.count; ++i)
    if (!axis(a.n[i])) return std::nullopt;
  for (int i = 0; i < b.count; ++i)
    if (!axis(b.n[i])) return std::nullopt;
  return enter;
}

}  // namespace

std::optional<float> sweepShapes(const ConvexShape2D& moving, glm::vec2 d, const ConvexShape2D& still) {
  if (!moving.valid || !still.valid || !finite(d)) return std::nullopt;
  if (shapesOverlap(moving, still)) return 0.0f;
  if (d == glm::vec2(0.0f)) return std::nullopt;
  if (!moving.polygon && !still.polygon) {
    float best = 2.0f;
    circleEntry(moving.center, d, still.center, moving.radius + still.radius, best);
    if (best <= 1.0f) return best;
    return std::nullopt;
  }
  if (!moving.polygon) return roundedPolygonEntry(still, moving.radius, moving.center, d);
  // A polygon against a still circle: the circle's centre meets the moving polygon, seen
  // from the polygon, coming the other way.
  if (!still.polygon) return roundedPolygonEntry(moving, still.radius, still.center, -d);
  return polygonsEntry(moving, d, still);
}

}  // namespace zv
