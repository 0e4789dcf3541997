#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {
namespace {

// Shapes this far out share the border cells rather than overflow a cell number.
constexpr std::int32_t kMaxCell = 1 << 20;
// A shape covering more cells than this (a boss, a screen-wide zone) is kept out of the
// grid and checked against every other shape instead.
constexpr std::int64_t kOversizeCells = 64;

std::uint32_t layerBit(int layer) {
  return layer >= 0 && layer < PhysicsWorld2D::kLayers ? 1u << layer : 0u;
}

std::uint32_t meetMask(int layer, const PhysicsWorld2D::LayerMasks& masks) {
  return layer >= 0 && layer < PhysicsWorld2D::kLayers ? masks[static_cast<std::size_t>(layer)] : 0u;
}

bool sameAffine(const Affine2& a, const Affine2& b) { return a.m == b.m && a.t == b.t; }

bool bodiesAllow(std::uint32_t a, std::uint32_t b) { return (a | b) != 0 && a != b; }

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(float cellSize)
    : cell_(std::isfinite(cellSize) && cellSize > 0.0f ? cellSize : 1.0f), invCell_(1.0f / cell_) {}

PhysicsWorld2D::Slot* PhysicsWorld2D::slotOf(ProxyId id) {
  if (!id || id.index >= slots_.size()) return nullptr;
  Slot& s = slots_[id.index];
  return s.alive && s.generation == id.generation ? &s : nullptr;
}

const PhysicsWorld2D::Slot* PhysicsWorld2D::slotOf(ProxyId id) const {
  return const_cast<PhysicsWorld2D*>(this)->slotOf(id);
}

ProxyId PhysicsWorld2D::createProxy(const ProxyDef2D& def) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  s.local = LocalShape2D::prepare(def.shape);
  s.transform = def.transform;
  s.world = placeShape(s.local, s.transform);
  s.userData = def.userData;
  s.sequence = ++sequence_;
  s.body = def.body;
  s.layer = def.layer;
  s.alive = true;
  s.quiet = false;
  ++live_;
  dirty_ = true;
  return {index, s.generation};
}

void PhysicsWorld2D::destroyProxy(ProxyId id) {
  Slot* s = slotOf(id);
  if (!s) return;
  std::uint64_t seq = s->sequence;
  std::erase_if(pairs_, [&](const Pair& p) {
    return (p.a == id.index && p.older == seq) || (p.b == id.index && p.younger == seq);
  });
  s->alive = false;
  if (++s->generation == 0) s->generation = 1;
  --live_;
  free_.push_back(id.index);
  dirty_ = true;
}

void PhysicsWorld2D::setShape(ProxyId id, const ShapeDef2D& shape) {
  Slot* s = slotOf(id);
  if (!s) return;
  s->local = LocalShape2D::prepare(shape);
  s->world = placeShape(s->local, s->transform);
  dirty_ = true;
}

void PhysicsWorld2D::update(ProxyId id, const Affine2& xf, int layer, std::uint32_t body, bool quiet) {
  Slot* s = slotOf(id);
  if (!s) return;
  if (!sameAffine(s->transform, xf)) {
    s->transform = xf;
    s->world = placeShape(s->local, xf);
    dirty_ = true;
  }
  if (s->layer != layer || s->body != body || s->quiet != quiet) {
    s->layer = layer;
    s->body = body;
    s->quiet = quiet;
    dirty_ = true;
  }
}

std::uint64_t PhysicsWorld2D::userData(ProxyId id) const {
  const Slot* s = slotOf(id);
  return s ? s->userData : 0;
}

const ConvexShape2D* PhysicsWorld2D::worldShape(ProxyId id) const {
  const Slot* s = slotOf(id);
  return s ? &s->world : nullptr;
}

const LocalShape2D* PhysicsWorld2D::localShape(ProxyId id) const {
  const Slot* s = slotOf(id);
  return s ? &s->local : nullptr;
}

// ---------------------------------------------------------------- grid

std::int32_t PhysicsWorld2D::cellOf(float v) const {
  float f = std::floor(v * invCell_);
  if (!(f > -static_cast<float>(kMaxCell))) return -kMaxCell;
  if (!(f < static_cast<float>(kMaxCell))) return kMaxCell;
  return static_cast<std::int32_t>(f);
}

PhysicsWorld2D::CellRange PhysicsWorld2D::rangeOf(const Aabb2& b) const {
  return {cellOf(b.min.x), cellOf(b.min.y), cellOf(b.max.x), cellOf(b.max.y)};
}

std::uint32_t PhysicsWorld2D::bucketOf(std::int32_t x, std::int32_t y) const {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
  h ^= h >> 15;
  return h & bucketMask_;
}

PhysicsWorld2D::Entry PhysicsWorld2D::entryOf(std::uint32_t index, std::int32_t cx, std::int32_t cy) const {
  const Slot& s = slots_[index];
  return {s.world.bounds, cx, cy, index, static_cast<std::uint32_t>(s.layer), s.body, s.quiet ? 1u : 0u};
}

void PhysicsWorld2D::ensureGrid() {
  if (!dirty_) return;
  dirty_ = false;
  scratch_.clear();
  oversize_.clear();
  isOversize_.assign(slots_.size(), 0);
  gridEmpty_ = true;
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    if (!s.alive || !s.world.valid) continue;
    CellRange r = rangeOf(s.world.bounds);
    if (r.cells() > kOversizeCells) {
      oversize_.push_back(i);
      isOversize_[i] = 1;
      continue;
    }
    if (gridEmpty_) {
      gridBounds_ = s.world.bounds;
      gridEmpty_ = false;
    } else {
      gridBounds_.min = glm::min(gridBounds_.min, s.world.bounds.min);
      gridBounds_.max = glm::max(gridBounds_.max, s.world.bounds.max);
    }
    for (std::int32_t y = r.y0; y <= r.y1; ++y)
      for (std::int32_t x = r.x0; x <= r.x1; ++x) scratch_.push_back(entryOf(i, x, y));
  }
  // Counting sort of the entries into hash buckets: one flat array, one start per bucket.
  std::size_t buckets = 64;
  while (buckets < 2 * scratch_.size()) buckets <<= 1;
  bucketMask_ = static_cast<std::uint32_t>(buckets - 1);
  bucketStart_.assign(buckets + 1, 0);
  for (const Entry& e : scratch_) ++bucketStart_[bucketOf(e.cx, e.cy) + 1];
  for (std::size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  entries_.resize(scratch_.size());
  cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (const Entry& e : scratch_) entries_[cursor_[bucketOf(e.cx, e.cy)]++] = e;
}

// ---------------------------------------------------------------- pairs

bool PhysicsWorld2D::eligible(const Slot& a, const Slot& b, const LayerMasks& masks) const {
  return !a.quiet && !b.quiet && (meetMask(a.layer, masks) & layerBit(b.layer)) &&
         bodiesAllow(a.body, b.body) && a.world.bounds.overlaps(b.world.bounds);
}

void PhysicsWorld2D::addPair(std::uint32_t a, std::uint32_t b) {
  const Slot& sa = slots_[a];
  const Slot& sb = slots_[b];
  if (sa.sequence < sb.sequence)
    found_.push_back({sa.sequence, sb.sequence, a, b});
  else
    found_.push_back({sb.sequence, sa.sequence, b, a});
}

void PhysicsWorld2D::step(const LayerMasks& masks) {
  ensureGrid();
  found_.clear();
  for (std::size_t bucket = 0; bucket + 1 < bucketStart_.size(); ++bucket) {
    std::uint32_t begin = bucketStart_[bucket], end = bucketStart_[bucket + 1];
    for (std::uint32_t i = begin; i < end; ++i) {
      const Entry& a = entries_[i];
      std::uint32_t meet = a.quiet ? 0u : meetMask(static_cast<int>(a.layer), masks);
      if (!meet) continue;
      for (std::uint32_t j = i + 1; j < end; ++j) {
        const Entry& b = entries_[j];
        if (b.quiet || !(meet & layerBit(static_cast<int>(b.layer))) || !bodiesAllow(a.body, b.body)) continue;
        if (a.cx != b.cx || a.cy != b.cy || !a.box.overlaps(b.box)) continue;
        // Two shapes sharing several cells meet in each; only the cell holding the low
        // corner of their common box counts the pair.
        if (cellOf(std::max(a.box.min.x, b.box.min.x)) != a.cx ||
            cellOf(std::max(a.box.min.y, b.box.min.y)) != a.cy)
          continue;
        if (shapesOverlap(slots_[a.index].world, slots_[b.index].world)) addPair(a.index, b.index);
      }
    }
  }
  for (std::uint32_t o : oversize_) {
    const Slot& so = slots_[o];
    for (std::uint32_t k = 0; k < slots_.size(); ++k) {
      const Slot& sk = slots_[k];
      if (k == o || !sk.alive || !sk.world.valid) continue;
      if (isOversize_[k] && k < o) continue;  // that pair was taken from the other side
      if (eligible(so, sk, masks) && shapesOverlap(so.world, sk.world)) addPair(o, k);
    }
  }
  std::sort(found_.begin(), found_.end());

  events_.clear();
  std::vector<ContactEvent2D> enters;
  auto stillThere = [&](std::uint32_t index, std::uint64_t seq) {
    const Slot& s = slots_[index];
    return s.alive && s.sequence == seq && !s.quiet;
  };
  std::size_t i = 0, j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (j == found_.size() || (i < pairs_.size() && pairs_[i] < found_[j])) {
      const Pair& p = pairs_[i++];
      // Only a pair whose two sides are still there ends with an exit.
      if (stillThere(p.a, p.older) && stillThere(p.b, p.younger))
        events_.push_back({slots_[p.a].userData, slots_[p.b].userData, false});
    } else if (i == pairs_.size() || found_[j] < pairs_[i]) {
      const Pair& p = found_[j++];
      enters.push_back({slots_[p.a].userData, slots_[p.b].userData, true});
    } else {
      ++i;
      ++j;
    }
  }
  events_.insert(events_.end(), enters.begin(), enters.end());
  pairs_.swap(found_);
}

// ---------------------------------------------------------------- queries

std::uint32_t PhysicsWorld2D::nextStamp() {
  if (stamps_.size() < slots_.size()) stamps_.resize(slots_.size(), 0);
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
  return stamp_;
}

template <class F>
void PhysicsWorld2D::visitCells(const CellRange& r, F&& onEntry) {
  for (std::int32_t y = r.y0; y <= r.y1; ++y)
    for (std::int32_t x = r.x0; x <= r.x1; ++x) {
      std::uint32_t b = bucketOf(x, y);
      for (std::uint32_t k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) {
        const Entry& e = entries_[k];
        if (e.cx == x && e.cy == y) onEntry(e);
      }
    }
}

namespace {
// The part [t0, t1] of the ray that lies in the box, if any.
bool clipRay(const Aabb2& box, glm::vec2 origin, glm::vec2 dir, float distance, double& t0, double& t1) {
  t0 = 0.0;
  t1 = distance;
  for (int k = 0; k < 2; ++k) {
    if (dir[k] == 0.0f) {
      if (origin[k] < box.min[k] || origin[k] > box.max[k]) return false;
      continue;
    }
    double inv = 1.0 / dir[k];
    double a = (box.min[k] - origin[k]) * inv, b = (box.max[k] - origin[k]) * inv;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}
}  // namespace

// Calls onCell(x, y, tEnter) for each grid cell the ray crosses, in order, while it answers
// true. Answers false, walking nothing, when the walk would cost more than testing every
// shape (a ray across a grid stretched by a far-away shape) or would leave the cell range.
template <class F>
bool PhysicsWorld2D::walkRay(glm::vec2 origin, glm::vec2 dir, float distance, F&& onCell) {
  double t0, t1;
  if (gridEmpty_ || !clipRay(gridBounds_, origin, dir, distance, t0, t1)) return true;
  double ox = origin.x, oy = origin.y, dx = dir.x, dy = dir.y, cell = cell_;
  double cells = (std::fabs(dx) + std::fabs(dy)) * (t1 - t0) / cell + 2.0;
  if (cells > std::max(256.0, 2.0 * live_)) return false;
  std::int32_t cx = cellOf(static_cast<float>(ox + dx * t0));
  std::int32_t cy = cellOf(static_cast<float>(oy + dy * t0));
  if (std::abs(cx) >= kMaxCell - 512 || std::abs(cy) >= kMaxCell - 512) return false;
  int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0;
  int sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
  constexpr double kFar = std::numeric_limits<double>::infinity();
  double tx = sx > 0 ? ((cx + 1) * cell - ox) / dx : sx < 0 ? (cx * cell - ox) / dx : kFar;
  double ty = sy > 0 ? ((cy + 1) * cell - oy) / dy : sy < 0 ? (cy * cell - oy) / dy : kFar;
  double ddx = sx ? cell / std::fabs(dx) : kFar, ddy = sy ? cell / std::fabs(dy) : kFar;
  double t = t0;
  for (;;) {
    if (!onCell(cx, cy, t)) return true;
    double next = std::min(tx, ty);
    if (next > t1) return true;
    if (tx < ty) {
      cx += sx;
      t = tx;
      tx += ddx;
    } else {
      cy += sy;
      t = ty;
      ty += ddy;
    }
  }
}

namespace {
struct RayBest {
  std::optional<ProxyHit2D> hit;
  std::uint64_t sequence = 0;
  float limit(float distance) const { return hit ? std::min(distance, hit->distance) : distance; }
  void offer(const ShapeRayHit& h, std::uint64_t userData, std::uint64_t seq) {
    if (hit && (h.distance > hit->distance || (h.distance == hit->distance && seq > sequence))) return;
    hit = ProxyHit2D{userData, h.point, h.normal, h.distance};
    sequence = seq;
  }
};

bool usableRay(glm::vec2 origin, glm::vec2 dir, float distance) {
  return std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(dir.x) &&
         std::isfinite(dir.y) && (dir.x != 0.0f || dir.y != 0.0f) && distance >= 0.0f;
}
}  // namespace

std::optional<ProxyHit2D> PhysicsWorld2D::raycast(glm::vec2 origin, glm::vec2 dir, float distance,
                                                  std::uint32_t layerMask) {
  if (!usableRay(origin, dir, distance)) return std::nullopt;
  ensureGrid();
  std::uint32_t stamp = nextStamp();
  RayBest best;
  auto test = [&](std::uint32_t index) {
    if (stamps_[index] == stamp) return;
    stamps_[index] = stamp;
    const Slot& s = slots_[index];
    if (!(layerBit(s.layer) & layerMask) || !s.world.valid) return;
    float limit = best.limit(distance);
    // The box test only turns shapes down; a hair of slack keeps rounding from losing a tie.
    if (!raycastBox(s.world.bounds, origin, dir, limit + kPhysicsSlop)) return;
    if (auto h = raycastShape(s.world, origin, dir, limit)) best.offer(*h, s.userData, s.sequence);
  };
  for (std::uint32_t o : oversize_) test(o);
  bool walked = walkRay(origin, dir, distance, [&](std::int32_t x, std::int32_t y, double tEnter) {
    if (best.hit && tEnter > best.hit->distance) return false;
    std::uint32_t b = bucketOf(x, y);
    for (std::uint32_t k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) {
      const Entry& e = entries_[k];
      if (e.cx == x && e.cy == y && (layerBit(static_cast<int>(e.layer)) & layerMask)) test(e.index);
    }
    return true;
  });
  if (!walked)
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].alive) test(i);
  return best.hit;
}

std::vector<ProxyHit2D> PhysicsWorld2D::raycastAll(glm::vec2 origin, glm::vec2 dir, float distance,
                                                   std::uint32_t layerMask) {
  std::vector<ProxyHit2D> out;
  if (!usableRay(origin, dir, distance)) return out;
  ensureGrid();
  std::uint32_t stamp = nextStamp();
  std::vector<std::uint64_t> seqs;
  auto test = [&](std::uint32_t index) {
    if (stamps_[index] == stamp) return;
    stamps_[index] = stamp;
    const Slot& s = slots_[index];
    if (!(layerBit(s.layer) & layerMask) || !s.world.valid) return;
    if (!raycastBox(s.world.bounds, origin, dir, distance + kPhysicsSlop)) return;
    if (auto h = raycastShape(s.world, origin, dir, distance)) {
      out.push_back({s.userData, h->point, h->normal, h->distance});
      seqs.push_back(s.sequence);
    }
  };
  for (std::uint32_t o : oversize_) test(o);
  bool walked = walkRay(origin, dir, distance, [&](std::int32_t x, std::int32_t y, double) {
    std::uint32_t b = bucketOf(x, y);
    for (std::uint32_t k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) {
      const Entry& e = entries_[k];
      if (e.cx == x && e.cy == y) test(e.index);
    }
    return true;
  });
  if (!walked)
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].alive) test(i);
  std::vector<std::size_t> order(out.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return out[a].distance != out[b].distance ? out[a].distance < out[b].distance : seqs[a] < seqs[b];
  });
  std::vector<ProxyHit2D> sorted;
  sorted.reserve(out.size());
  for (std::size_t i : order) sorted.push_back(out[i]);
  return sorted;
}

namespace {
// Candidates whose box meets `box`; past this many cells every shape is tested instead.
constexpr std::int64_t kQueryCells = 256;
}  // namespace

std::vector<std::uint64_t> PhysicsWorld2D::overlapPointAll(glm::vec2 p, std::uint32_t layerMask) {
  std::vector<std::uint64_t> out;
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return out;
  ensureGrid();
  std::vector<std::pair<std::uint64_t, std::uint64_t>> found;  // sequence, user data
  auto test = [&](std::uint32_t index) {
    const Slot& s = slots_[index];
    if ((layerBit(s.layer) & layerMask) && shapeContainsPoint(s.world, p)) found.emplace_back(s.sequence, s.userData);
  };
  for (std::uint32_t o : oversize_) test(o);
  // A point lies in one cell, so no shape turns up twice.
  std::int32_t x = cellOf(p.x), y = cellOf(p.y);
  visitCells({x, y, x, y}, [&](const Entry& e) { test(e.index); });
  std::sort(found.begin(), found.end());
  for (auto& f : found) out.push_back(f.second);
  return out;
}

std::optional<std::uint64_t> PhysicsWorld2D::overlapPoint(glm::vec2 p, std::uint32_t layerMask) {
  auto all = overlapPointAll(p, layerMask);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::vector<std::uint64_t> PhysicsWorld2D::overlapCircleAll(glm::vec2 center, float radius,
                                                            std::uint32_t layerMask) {
  std::vector<std::uint64_t> out;
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius) || radius < 0.0f)
    return out;
  ensureGrid();
  std::uint32_t stamp = nextStamp();
  std::vector<std::pair<std::uint64_t, std::uint64_t>> found;
  Aabb2 box{center - glm::vec2(radius), center + glm::vec2(radius)};
  auto test = [&](std::uint32_t index) {
    if (stamps_[index] == stamp) return;
    stamps_[index] = stamp;
    const Slot& s = slots_[index];
    if ((layerBit(s.layer) & layerMask) && s.world.valid && s.world.bounds.overlaps(box) &&
        shapeOverlapsCircle(s.world, center, radius))
      found.emplace_back(s.sequence, s.userData);
  };
  CellRange r = rangeOf(box);
  if (r.cells() > kQueryCells) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].alive) test(i);
  } else {
    for (std::uint32_t o : oversize_) test(o);
    visitCells(r, [&](const Entry& e) { test(e.index); });
  }
  std::sort(found.begin(), found.end());
  for (auto& f : found) out.push_back(f.second);
  return out;
}

std::optional<std::uint64_t> PhysicsWorld2D::overlapCircle(glm::vec2 center, float radius,
                                                           std::uint32_t layerMask) {
  auto all = overlapCircleAll(center, radius, layerMask);
  if (all.empty()) return std::nullopt;
  return all.front();
}

}  // namespace zv
