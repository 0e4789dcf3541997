#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace zv {
namespace {

// Shapes this far out share the border cells rather than overflow a cell number.
constexpr std::int32_t kMaxCell = (1 << 15) - 2;
// A shape covering more cells than this (a boss, a screen-wide zone) is kept out of the
// grid and checked against every other shape instead.
constexpr std::int64_t kOversizeCells = 64;

std::uint32_t meetMask(int layer, const PhysicsWorld2D::LayerMasks& masks) {
  return layer >= 0 && layer < PhysicsWorld2D::kLayers ? masks[static_cast<std::size_t>(layer)] : 0u;
}

bool bodiesAllow(std::uint32_t a, std::uint32_t b) { return (a | b) != 0 && a != b; }

// A layer's row in the per-layer tables; kLayers stands for any layer out of range.
std::uint32_t layerIndex(int layer) {
  return static_cast<std::uint32_t>(layer >= 0 && layer < PhysicsWorld2D::kLayers ? layer : PhysicsWorld2D::kLayers);
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(float cellSize, std::uint32_t lastSequence)
    : cell_(std::isfinite(cellSize) && cellSize > 0.0f ? cellSize : 1.0f),
      invCell_(1.0f / cell_),
      lastSequence_(std::max<std::uint32_t>(lastSequence, 2)) {}

const PhysicsWorld2D::Hot* PhysicsWorld2D::slotOf(ProxyId id) const {
  return const_cast<PhysicsWorld2D*>(this)->slotOf(id);
}

void PhysicsWorld2D::turn(std::uint32_t index) {
  Pose& p = pose_[index];
  hot_[index].placed = hot_[index].current = false;
  p.turned = turnedBounds(cold_[index].local, p.transform.m);
  refreshBounds(hot_[index], compact_[index], p.turned, p.transform.t);
}

const ConvexShape2D& PhysicsWorld2D::shapeOf(std::uint32_t index) const {
  const Hot& h = hot_[index];
  Cold& c = cold_[index];
  if (!h.placed) {
    c.world = placeShape(c.local, pose_[index].transform);
    h.placed = h.current = true;
  } else if (!h.current) {
    moveShape(c.world, c.local, pose_[index].transform);
    h.current = true;
  }
  return c.world;
}

ProxyId PhysicsWorld2D::createProxy(const ProxyDef2D& def) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(hot_.size());
    hot_.emplace_back();
    pose_.emplace_back();
    compact_.emplace_back();
    cold_.emplace_back();
  }
  if (sequence_ >= lastSequence_) renumber();
  Hot& h = hot_[index];
  cold_[index].local = LocalShape2D::prepare(def.shape);
  pose_[index].transform = def.transform;
  h.userData = def.userData;
  h.sequence = ++sequence_;
  h.body = def.body;
  h.layer = def.layer;
  h.alive = true;
  h.quiet = false;
  turn(index);
  ++live_;
  countsStale_ = true;
  markDirty();
  return {index, h.generation};
}

void PhysicsWorld2D::renumber() {
  // Pairs whose side is gone (its slot perhaps reused) go first, as the next step would
  // drop them silently anyway; the rest keep their order under the new numbers.
  std::erase_if(pairs_, [&](const Pair& p) {
    return !hot_[p.a].alive || !hot_[p.b].alive || hot_[p.a].sequence != p.older() || hot_[p.b].sequence != p.younger();
  });
  std::vector<std::uint32_t> live;
  for (std::uint32_t i = 0; i < hot_.size(); ++i)
    if (hot_[i].alive) live.push_back(i);
  std::sort(live.begin(), live.end(), [&](std::uint32_t a, std::uint32_t b) { return hot_[a].sequence < hot_[b].sequence; });
  sequence_ = 0;
  for (std::uint32_t i : live) hot_[i].sequence = ++sequence_;
  for (Pair& p : pairs_) p.key = std::uint64_t{hot_[p.a].sequence} << 32 | hot_[p.b].sequence;
}

void PhysicsWorld2D::destroyProxy(ProxyId id) {
  Hot* h = slotOf(id);
  if (!h) return;
  std::uint32_t seq = h->sequence;
  std::erase_if(pairs_, [&](const Pair& p) {
    return (p.a == id.index && p.older() == seq) || (p.b == id.index && p.younger() == seq);
  });
  h->alive = false;
  if (++h->generation == 0) h->generation = 1;
  --live_;
  countsStale_ = true;
  free_.push_back(id.index);
  markDirty();
}

void PhysicsWorld2D::setShape(ProxyId id, const ShapeDef2D& shape) {
  if (!slotOf(id)) return;
  cold_[id.index].local = LocalShape2D::prepare(shape);
  turn(id.index);
  markDirty();
}

std::uint64_t PhysicsWorld2D::userData(ProxyId id) const {
  const Hot* h = slotOf(id);
  return h ? h->userData : 0;
}

const ConvexShape2D* PhysicsWorld2D::worldShape(ProxyId id) const {
  return slotOf(id) ? &shapeOf(id.index) : nullptr;
}

const LocalShape2D* PhysicsWorld2D::localShape(ProxyId id) const {
  return slotOf(id) ? &cold_[id.index].local : nullptr;
}

// ---------------------------------------------------------------- grid

std::int32_t PhysicsWorld2D::cellOf(float v) const {
  constexpr auto kFar = static_cast<float>(kMaxCell);
  float f = std::min(std::max(v * invCell_, -kFar), kFar);
  // floor without the library call: truncate, then step down for negatives.
  auto i = static_cast<std::int32_t>(f);
  return i - (f < static_cast<float>(i) ? 1 : 0);
}

PhysicsWorld2D::CellRange PhysicsWorld2D::rangeOf(const Aabb2& b) const {
  return {cellOf(b.min.x), cellOf(b.min.y), cellOf(b.max.x), cellOf(b.max.y)};
}

std::uint32_t PhysicsWorld2D::bucketOf(const Grid& g, std::int32_t x, std::int32_t y) const {
  if (g.dense) return static_cast<std::uint32_t>((y - g.y0) * g.width + (x - g.x0));
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
  h ^= h >> 15;
  return h & g.bucketMask;
}

bool PhysicsWorld2D::findBucket(const Grid& g, std::int32_t x, std::int32_t y, std::uint32_t& b) const {
  if (g.dense && (x < g.x0 || y < g.y0 || x >= g.x0 + g.width || y >= g.y0 + g.height)) return false;
  b = bucketOf(g, x, y);
  return true;
}

void PhysicsWorld2D::choosePartition(const LayerMasks& masks) {
  if (!countsStale_ && masks == partitionMasks_) return;
  countsStale_ = false;
  partitionMasks_ = masks;
  std::array<std::uint32_t, kLayers> count{};
  for (const Hot& h : hot_)
    if (h.alive && h.valid && h.layer >= 0 && h.layer < kLayers) ++count[static_cast<std::size_t>(h.layer)];
  std::array<int, kLayers> byCount{};
  for (int l = 0; l < kLayers; ++l) byCount[static_cast<std::size_t>(l)] = l;
  std::stable_sort(byCount.begin(), byCount.end(), [&](int a, int b) {
    return count[static_cast<std::size_t>(a)] > count[static_cast<std::size_t>(b)];
  });
  std::uint32_t crowd = 0;
  for (int l : byCount) {
    if (!count[static_cast<std::size_t>(l)]) break;
    if (meetMask(l, masks) & (crowd | layerBit(l))) continue;  // it meets itself or the crowd
    crowd |= layerBit(l);
  }
  if (crowd != crowdLayers_) {
    crowdLayers_ = crowd;
    markDirty();
  }
}

void PhysicsWorld2D::build(GridKind kind) {
  static_assert(sizeof(Entry) == 32);
  Grid& g = grids_[kind];
  g.dirty = false;
  const bool crowd = kind == kCrowd;
  const auto n = static_cast<std::uint32_t>(hot_.size());
  g.oversize.clear();
  if (!crowd) coreOversize_.assign(n, 0);
  ranges_.resize(n);
  g.empty = true;
  g.layers = 0;
  std::array<std::uint32_t, kLayers + 1> perLayer{}, slotsPerLayer{};
  std::size_t total = 0, members = 0;
  std::int32_t ex0 = 0, ey0 = 0, ex1 = -1, ey1 = -1;
  // Fields are written one by one here: building a range or an entry whole and copying
  // it costs a stalled store-to-load forward per copy.
  // Only the members' ranges are written and read; they are listed as found.
  inCells_.clear();
  for (std::uint32_t i = 0; i < n; ++i) {
    const Hot& s = hot_[i];
    if (!s.alive || !s.valid || inCrowd(s) != crowd) continue;
    CellRange& r = ranges_[i];
    std::int32_t x0 = cellOf(s.bounds.min.x), y0 = cellOf(s.bounds.min.y);
    std::int32_t x1 = cellOf(s.bounds.max.x), y1 = cellOf(s.bounds.max.y);
    std::int64_t cells = std::int64_t(x1 - x0 + 1) * std::int64_t(y1 - y0 + 1);
    if (cells > kOversizeCells) {
      g.oversize.push_back(i);
      if (!crowd) coreOversize_[i] = 1;
      continue;
    }
    r.x0 = x0;
    r.y0 = y0;
    r.x1 = x1;
    r.y1 = y1;
    inCells_.push_back(i);
    if (g.empty) {
      ex0 = x0, ey0 = y0, ex1 = x1, ey1 = y1;
      g.bounds.min = s.bounds.min;
      g.bounds.max = s.bounds.max;
      g.empty = false;
    } else {
      ex0 = std::min(ex0, x0), ey0 = std::min(ey0, y0), ex1 = std::max(ex1, x1), ey1 = std::max(ey1, y1);
      g.bounds.min = glm::min(g.bounds.min, s.bounds.min);
      g.bounds.max = glm::max(g.bounds.max, s.bounds.max);
    }
    std::uint32_t layer = layerIndex(s.layer);
    perLayer[layer] += static_cast<std::uint32_t>(cells);
    ++slotsPerLayer[layer];
    total += static_cast<std::size_t>(cells);
    ++members;
    if (!s.quiet) g.layers |= layerBit(s.layer);
  }
  std::int64_t extent = std::int64_t(ex1 - ex0 + 1) * std::int64_t(ey1 - ey0 + 1);
  g.dense = extent <= std::max<std::int64_t>(4096, 8 * static_cast<std::int64_t>(members));
  std::size_t buckets;
  if (g.dense) {
    g.x0 = ex0, g.y0 = ey0, g.width = ex1 - ex0 + 1, g.height = ey1 - ey0 + 1;
    buckets = static_cast<std::size_t>(std::max<std::int64_t>(extent, 1));
  } else {
    buckets = 16;
    while (buckets < 4 * members) buckets <<= 1;
    g.bucketMask = static_cast<std::uint32_t>(buckets - 1);
  }

  // Inside each cell the rarer layers come first: the pair search walks a cell from the
  // back and skips every entry behind which no layer it meets is left.
  std::array<std::uint32_t, kLayers + 1> byCount{}, rank{};
  for (std::uint32_t l = 0; l <= kLayers; ++l) byCount[l] = l;
  std::stable_sort(byCount.begin(), byCount.end(), [&](std::uint32_t a, std::uint32_t b) { return perLayer[a] < perLayer[b]; });
  for (std::uint32_t k = 0; k <= kLayers; ++k) rank[byCount[k]] = k;
  std::array<std::uint32_t, kLayers + 2> rankStart{};
  for (std::uint32_t l = 0; l <= kLayers; ++l) rankStart[rank[l] + 1] = slotsPerLayer[l];
  for (std::uint32_t k = 0; k <= kLayers; ++k) rankStart[k + 1] += rankStart[k];
  g.members.resize(rankStart[kLayers + 1]);
  for (std::uint32_t i : inCells_) g.members[rankStart[rank[layerIndex(hot_[i].layer)]]++] = i;

  // A counting sort straight into the buckets, in that order.
  g.bucketStart.assign(buckets + 1, 0);
  for (std::uint32_t i : g.members) {
    const CellRange& r = ranges_[i];
    for (std::int32_t y = r.y0; y <= r.y1; ++y)
      for (std::int32_t x = r.x0; x <= r.x1; ++x) ++g.bucketStart[bucketOf(g, x, y) + 1];
  }
  for (std::size_t b = 0; b < buckets; ++b) g.bucketStart[b + 1] += g.bucketStart[b];
  g.entries.resize(total);
  cursor_.assign(g.bucketStart.begin(), g.bucketStart.end() - 1);
  for (std::uint32_t i : g.members) {
    const Hot& s = hot_[i];
    const CellRange& r = ranges_[i];
    auto layer = static_cast<std::uint8_t>(layerIndex(s.layer));
    auto quiet = static_cast<std::uint8_t>(s.quiet ? 1 : 0);
    for (std::int32_t y = r.y0; y <= r.y1; ++y)
      for (std::int32_t x = r.x0; x <= r.x1; ++x) {
        Entry& e = g.entries[cursor_[bucketOf(g, x, y)]++];
        e.box.min = s.bounds.min;
        e.box.max = s.bounds.max;
        e.cx = static_cast<std::int16_t>(x);
        e.cy = static_cast<std::int16_t>(y);
        e.index = i;
        e.body = s.body;
        e.layer = layer;
        e.quiet = quiet;
      }
  }
}

// ---------------------------------------------------------------- pairs

bool PhysicsWorld2D::eligible(const Hot& a, const Hot& b, const LayerMasks& masks) const {
  return !a.quiet && !b.quiet && (meetMask(a.layer, masks) & layerBit(b.layer)) &&
         bodiesAllow(a.body, b.body) && a.bounds.overlaps(b.bounds);
}

PhysicsWorld2D::Pair PhysicsWorld2D::pairOf(std::uint32_t a, std::uint32_t b) const {
  const Hot& sa = hot_[a];
  const Hot& sb = hot_[b];
  if (sa.sequence < sb.sequence) return {std::uint64_t{sa.sequence} << 32 | sb.sequence, a, b};
  return {std::uint64_t{sb.sequence} << 32 | sa.sequence, b, a};
}

void PhysicsWorld2D::addPair(std::uint32_t a, std::uint32_t b) { found_.push_back(pairOf(a, b)); }

void PhysicsWorld2D::pairsInCore(const LayerMasks& masks) {
  const Grid& g = grids_[kCore];
  for (std::size_t bucket = 0; bucket + 1 < g.bucketStart.size(); ++bucket) {
    std::uint32_t begin = g.bucketStart[bucket], end = g.bucketStart[bucket + 1];
    std::uint32_t behind = 0;  // the layers of the entries after i that may pair
    for (std::uint32_t i = end; i-- > begin;) {
      const Entry& a = g.entries[i];
      if (a.quiet) continue;
      std::uint32_t meet = meetMask(static_cast<int>(a.layer), masks) & behind;
      behind |= layerBit(static_cast<int>(a.layer));
      if (!meet) continue;
      for (std::uint32_t j = i + 1; j < end; ++j) {
        const Entry& b = g.entries[j];
        if (b.quiet || !(meet & layerBit(static_cast<int>(b.layer))) || !bodiesAllow(a.body, b.body)) continue;
        if (a.cx != b.cx || a.cy != b.cy || !a.box.overlaps(b.box)) continue;
        // Two shapes sharing several cells meet in each; only the cell holding the low
        // corner of their common box counts the pair.
        if (cellOf(std::max(a.box.min.x, b.box.min.x)) != a.cx ||
            cellOf(std::max(a.box.min.y, b.box.min.y)) != a.cy)
          continue;
        if (shapesOverlap(shapeOf(a.index), shapeOf(b.index))) addPair(a.index, b.index);
      }
    }
  }
}

void PhysicsWorld2D::probeCore(std::uint32_t i, std::uint32_t meet, const LayerMasks& masks) {
  const Grid& g = grids_[kCore];
  const Hot& h = hot_[i];
  std::int32_t x0 = cellOf(h.bounds.min.x), y0 = cellOf(h.bounds.min.y);
  std::int32_t x1 = cellOf(h.bounds.max.x), y1 = cellOf(h.bounds.max.y);
  if (std::int64_t(x1 - x0 + 1) * std::int64_t(y1 - y0 + 1) > kOversizeCells) {
    // Too big to probe cell by cell: against each core shape in the grid instead (the
    // core's own big ones find it from their side).
    for (std::uint32_t k = 0; k < hot_.size(); ++k) {
      const Hot& c = hot_[k];
      if (!c.alive || !c.valid || inCrowd(c) || coreOversize_[k]) continue;
      if (eligible(h, c, masks) && shapesOverlap(shapeOf(i), shapeOf(k))) addPair(i, k);
    }
    return;
  }
  for (std::int32_t y = y0; y <= y1; ++y)
    for (std::int32_t x = x0; x <= x1; ++x) {
      std::uint32_t b;
      if (!findBucket(g, x, y, b)) continue;
      for (std::uint32_t k = g.bucketStart[b]; k < g.bucketStart[b + 1]; ++k) {
        const Entry& e = g.entries[k];
        if (e.cx != x || e.cy != y || e.quiet || !(meet & layerBit(static_cast<int>(e.layer))) ||
            !bodiesAllow(h.body, e.body) || !h.bounds.overlaps(e.box))
          continue;
        // Only the cell holding the low corner of the common box counts the pair.
        if (cellOf(std::max(h.bounds.min.x, e.box.min.x)) != x || cellOf(std::max(h.bounds.min.y, e.box.min.y)) != y)
          continue;
        if (shapesOverlap(shapeOf(i), shapeOf(e.index))) addPair(i, e.index);
      }
    }
}

std::uint32_t PhysicsWorld2D::scanOf(const Hot& c, const LayerMasks& masks, std::int32_t rx0, std::int32_t ry0,
                                     std::int32_t rw, std::int32_t rh, CellRange& r) const {
  std::uint32_t meet = c.quiet ? 0u : meetMask(c.layer, masks) & crowdLayers_;
  if (!meet) return 0;
  // A small shape reaching this one has its low corner at most a cell below its cells.
  r.x0 = std::max(cellOf(c.bounds.min.x) - 1, rx0), r.x1 = std::min(cellOf(c.bounds.max.x), rx0 + rw - 1);
  r.y0 = std::max(cellOf(c.bounds.min.y) - 1, ry0), r.y1 = std::min(cellOf(c.bounds.max.y), ry0 + rh - 1);
  return r.x0 <= r.x1 && r.y0 <= r.y1 ? meet : 0u;
}

void PhysicsWorld2D::pairsOfCrowd(const LayerMasks& masks) {
  const Grid& g = grids_[kCore];
  if (g.empty) return;
  // Small crowd shapes (one or two cells a side) go into the one cell holding their low
  // corner, over the core's extent widened by a cell at the low side; then each core shape
  // scans the cells from which a small shape could reach it. No shape loops over cells,
  // so the many are cheap; anything else probes the core grid cell by cell.
  const std::int32_t rx0 = g.x0 - 1, ry0 = g.y0 - 1, rw = g.width + 1, rh = g.height + 1;
  const bool loose = g.dense;
  // One run of cells per crowd layer, so that a core shape scans only the layers it meets.
  std::array<std::uint32_t, kLayers> crowdRank{};
  std::uint32_t crowdCount = 0;
  for (int l = 0; l < kLayers; ++l)
    if (crowdLayers_ & (1u << l)) crowdRank[static_cast<std::size_t>(l)] = crowdCount++;
  const auto region = static_cast<std::uint32_t>(rw) * static_cast<std::uint32_t>(rh);
  if (loose) {
    crowdStart_.assign(static_cast<std::size_t>(region) * crowdCount + 1, 0);
    // The cells some core shape will scan, per crowd layer: a small shape whose low corner
    // lies in no such cell meets nothing, and is not binned at all.
    reach_.assign(static_cast<std::size_t>(region) * crowdCount, 0);
    for (std::uint32_t m : g.members) {
      CellRange r;
      std::uint32_t meet = scanOf(hot_[m], masks, rx0, ry0, rw, rh, r);
      for (; meet; meet &= meet - 1) {
        std::uint8_t* base = reach_.data() + crowdRank[static_cast<std::size_t>(std::countr_zero(meet))] * region;
        for (std::int32_t y = r.y0; y <= r.y1; ++y)
          std::fill_n(base + (y - ry0) * rw + (r.x0 - rx0), r.x1 - r.x0 + 1, std::uint8_t{1});
      }
    }
  }
  // A shape narrower than a cell covers at most two cells a side (a hair of margin for
  // rounding in the cell numbers).
  const float small = 0.99f * cell_;
  // Raw pointers in the loops: a store through one vector's data may alias another
  // vector's own fields, which would then be reloaded on every turn.
  looseCells_.resize(hot_.size());
  LooseShape* loosePut = looseCells_.data();
  std::uint32_t* start = crowdStart_.data();
  const std::uint8_t* reach = reach_.data();
  const Hot* hot = hot_.data();
  const CompactShape2D* compact = compact_.data();
  std::size_t looseCount = 0;
  for (std::uint32_t i = 0, n = static_cast<std::uint32_t>(hot_.size()); i < n; ++i) {
    const Hot& h = hot[i];
    if (!h.alive || !h.valid || h.quiet || !inCrowd(h)) continue;
    std::uint32_t meet = meetMask(h.layer, masks);
    if (!(meet & g.layers)) continue;
    if (!loose || !(h.bounds.max.x - h.bounds.min.x < small) || !(h.bounds.max.y - h.bounds.min.y < small)) {
      probeCore(i, meet, masks);
      continue;
    }
    std::int32_t x0 = cellOf(h.bounds.min.x), y0 = cellOf(h.bounds.min.y);
    if (x0 < rx0 || y0 < ry0 || x0 >= rx0 + rw || y0 >= ry0 + rh) continue;  // cannot reach the core
    auto cell = crowdRank[static_cast<std::size_t>(h.layer)] * region +
                static_cast<std::uint32_t>((y0 - ry0) * rw + (x0 - rx0));
    // Written either way and kept only where reached: whether it is reached is as good as
    // random, and a branch on it would be mispredicted half the time.
    const std::uint32_t keep = reach[cell];
    start[cell + 1] += keep;
    LooseShape& l = loosePut[looseCount];
    l.bounds.min = h.bounds.min;
    l.bounds.max = h.bounds.max;
    l.shape = compact[i];
    l.index = i;
    l.body = h.body;
    l.cell = cell;
    looseCount += keep;
  }
  if (looseCount == 0) return;
  for (std::size_t c = 0; c + 1 < crowdStart_.size(); ++c) start[c + 1] += start[c];
  crowdOrder_.resize(looseCount);
  cursor_.assign(crowdStart_.begin(), crowdStart_.end() - 1);
  LooseShape* order = crowdOrder_.data();
  std::uint32_t* cursor = cursor_.data();
  for (std::size_t k = 0; k < looseCount; ++k) order[cursor[loosePut[k].cell]++] = loosePut[k];

  for (std::uint32_t m : g.members) {
    const Hot& c = hot[m];
    CellRange r;
    std::uint32_t meet = scanOf(c, masks, rx0, ry0, rw, rh, r);
    // The core shape is placed once, when a first candidate needs it; the small ones are
    // mostly told from their compact form, without their placed shapes.
    const ConvexShape2D* core = nullptr;
    for (; meet; meet &= meet - 1) {
      std::uint32_t base = crowdRank[static_cast<std::size_t>(std::countr_zero(meet))] * region;
      for (std::int32_t y = r.y0; y <= r.y1; ++y) {
        // A row of cells is one run of shapes.
        std::uint32_t row = base + static_cast<std::uint32_t>((y - ry0) * rw - rx0);
        for (std::uint32_t k = start[row + r.x0], end = start[row + r.x1 + 1]; k < end; ++k) {
          const LooseShape& l = order[k];
          if (!l.bounds.overlaps(c.bounds) || !bodiesAllow(l.body, c.body)) continue;
          if (!core) core = &shapeOf(m);
          Overlap o = compactOverlap(l.shape, *core);
          if (o == Overlap::Unknown ? shapesOverlap(shapeOf(l.index), *core) : o == Overlap::Yes) addPair(l.index, m);
        }
      }
    }
  }
}

void PhysicsWorld2D::pairsOfOversize(const LayerMasks& masks) {
  for (std::uint32_t o : grids_[kCore].oversize) {
    const Hot& so = hot_[o];
    for (std::uint32_t k = 0; k < hot_.size(); ++k) {
      const Hot& sk = hot_[k];
      if (k == o || !sk.alive || !sk.valid) continue;
      if (coreOversize_[k] && k < o) continue;  // that pair was taken from the other side
      if (eligible(so, sk, masks) && shapesOverlap(shapeOf(o), shapeOf(k))) addPair(o, k);
    }
  }
}

// A byte at a time from the lowest, skipping the bytes in which all keys agree (sequence
// numbers are small, so most do): std::sort's order, as equal keys are equal pairs.
void PhysicsWorld2D::sortByKey(std::vector<Pair>& v) {
  if (v.size() < 64) {
    std::sort(v.begin(), v.end());
    return;
  }
  std::uint64_t any = 0, all = ~std::uint64_t{0};
  for (const Pair& p : v) any |= p.key, all &= p.key;
  sortScratch_.resize(v.size());
  Pair* from = v.data();
  Pair* to = sortScratch_.data();
  const std::size_t n = v.size();
  for (int shift = 0; shift < 64; shift += 8) {
    if (((any ^ all) >> shift & 0xffu) == 0) continue;
    std::array<std::uint32_t, 257> start{};
    for (std::size_t i = 0; i < n; ++i) ++start[(from[i].key >> shift & 0xffu) + 1];
    for (int b = 0; b < 256; ++b) start[static_cast<std::size_t>(b) + 1] += start[static_cast<std::size_t>(b)];
    for (std::size_t i = 0; i < n; ++i) to[start[from[i].key >> shift & 0xffu]++] = from[i];
    std::swap(from, to);
  }
  if (from != v.data()) v.swap(sortScratch_);
}

void PhysicsWorld2D::step(const LayerMasks& masks) {
  choosePartition(masks);
  ensure(kCore);
  found_.clear();
  pairsInCore(masks);
  pairsOfCrowd(masks);
  pairsOfOversize(masks);
  sortByKey(found_);

  events_.clear();
  std::vector<ContactEvent2D> enters;
  auto stillThere = [&](std::uint32_t index, std::uint32_t seq) {
    const Hot& s = hot_[index];
    return s.alive && s.sequence == seq && !s.quiet;
  };
  std::size_t i = 0, j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (j == found_.size() || (i < pairs_.size() && pairs_[i] < found_[j])) {
      const Pair& p = pairs_[i++];
      // Only a pair whose two sides are still there ends with an exit.
      if (stillThere(p.a, p.older()) && stillThere(p.b, p.younger()))
        events_.push_back({hot_[p.a].userData, hot_[p.b].userData, false});
    } else if (i == pairs_.size() || found_[j] < pairs_[i]) {
      const Pair& p = found_[j++];
      enters.push_back({hot_[p.a].userData, hot_[p.b].userData, true});
    } else {
      ++i;
      ++j;
    }
  }
  events_.insert(events_.end(), enters.begin(), enters.end());
  passThroughs();
  pairs_.swap(found_);
}

// A shape that a swept move crossed and that neither touched before the step nor touches
// after it was passed through between two steps: it is met and left in this one.
void PhysicsWorld2D::passThroughs() {
  if (crossed_.empty()) return;
  std::sort(crossed_.begin(), crossed_.end(), [](const Crossing& x, const Crossing& y) {
    return x.at != y.at ? x.at < y.at : x.pair < y.pair;
  });
  std::vector<std::uint64_t> met;
  for (const Crossing& c : crossed_) {
    const Pair& p = c.pair;
    const Hot& a = hot_[p.a];
    const Hot& b = hot_[p.b];
    if (!a.alive || !b.alive || a.sequence != p.older() || b.sequence != p.younger() || a.quiet || b.quiet) continue;
    if (std::binary_search(pairs_.begin(), pairs_.end(), p) || std::binary_search(found_.begin(), found_.end(), p))
      continue;
    // Two continuous bodies that crossed each other both noted it.
    if (std::find(met.begin(), met.end(), p.key) != met.end()) continue;
    met.push_back(p.key);
    events_.push_back({a.userData, b.userData, true});
    events_.push_back({a.userData, b.userData, false});
  }
  crossed_.clear();
}

// ---------------------------------------------------------------- queries

std::uint32_t PhysicsWorld2D::nextStamp() {
  if (stamps_.size() < hot_.size()) stamps_.resize(hot_.size(), 0);
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
  return stamp_;
}

int PhysicsWorld2D::prepareQuery(std::uint32_t layerMask, const Grid* out[2]) {
  int n = 0;
  ensure(kCore);
  out[n++] = &grids_[kCore];
  if (layerMask & crowdLayers_) {
    ensure(kCrowd);
    out[n++] = &grids_[kCrowd];
  }
  return n;
}

template <class F>
void PhysicsWorld2D::visitCells(const Grid& g, const CellRange& r, F&& onEntry) const {
  for (std::int32_t y = r.y0; y <= r.y1; ++y)
    for (std::int32_t x = r.x0; x <= r.x1; ++x) {
      std::uint32_t b;
      if (!findBucket(g, x, y, b)) continue;
      for (std::uint32_t k = g.bucketStart[b]; k < g.bucketStart[b + 1]; ++k) {
        const Entry& e = g.entries[k];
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
bool PhysicsWorld2D::walkRay(const Grid& g, glm::vec2 origin, glm::vec2 dir, float distance, F&& onCell) const {
  double t0, t1;
  if (g.empty || !clipRay(g.bounds, origin, dir, distance, t0, t1)) return true;
  double ox = origin.x, oy = origin.y, dx = dir.x, dy = dir.y, cell = cell_;
  double cells = (std::fabs(dx) + std::fabs(dy)) * (t1 - t0) / cell + 2.0;
  if (cells > std::max(256.0, 2.0 * static_cast<double>(g.entries.size()))) return false;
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
  const Grid* grids[2];
  int used = prepareQuery(layerMask, grids);
  std::uint32_t stamp = nextStamp();
  RayBest best;
  auto test = [&](std::uint32_t index) {
    if (stamps_[index] == stamp) return;
    stamps_[index] = stamp;
    const Hot& s = hot_[index];
    if (!(layerBit(s.layer) & layerMask) || !s.valid) return;
    float limit = best.limit(distance);
    // The box test only turns shapes down; a hair of slack keeps rounding from losing a tie.
    if (!raycastBox(s.bounds, origin, dir, limit + kPhysicsSlop)) return;
    if (auto h = raycastShape(shapeOf(index), origin, dir, limit)) best.offer(*h, s.userData, s.sequence);
  };
  bool walked = true;
  for (int gi = 0; gi < used; ++gi) {
    const Grid& g = *grids[gi];
    for (std::uint32_t o : g.oversize) test(o);
    walked = walked && walkRay(g, origin, dir, distance, [&](std::int32_t x, std::int32_t y, double tEnter) {
      if (best.hit && tEnter > best.hit->distance) return false;
      std::uint32_t b;
      if (!findBucket(g, x, y, b)) return true;
      for (std::uint32_t k = g.bucketStart[b]; k < g.bucketStart[b + 1]; ++k) {
        const Entry& e = g.entries[k];
        if (e.cx == x && e.cy == y && (layerBit(static_cast<int>(e.layer)) & layerMask)) test(e.index);
      }
      return true;
    });
  }
  if (!walked)
    for (std::uint32_t i = 0; i < hot_.size(); ++i)
      if (hot_[i].alive) test(i);
  return best.hit;
}

std::vector<ProxyHit2D> PhysicsWorld2D::raycastAll(glm::vec2 origin, glm::vec2 dir, float distance,
                                                   std::uint32_t layerMask) {
  std::vector<ProxyHit2D> out;
  if (!usableRay(origin, dir, distance)) return out;
  const Grid* grids[2];
  int used = prepareQuery(layerMask, grids);
  std::uint32_t stamp = nextStamp();
  std::vector<std::uint64_t> seqs;
  auto test = [&](std::uint32_t index) {
    if (stamps_[index] == stamp) return;
    stamps_[index] = stamp;
    const Hot& s = hot_[index];
    if (!(layerBit(s.layer) & layerMask) || !s.valid) return;
    if (!raycastBox(s.bounds, origin, dir, distance + kPhysicsSlop)) return;
    if (auto h = raycastShape(shapeOf(index), origin, dir, distance)) {
      out.push_back({s.userData, h->point, h->normal, h->distance});
      seqs.push_back(s.sequence);
    }
  };
  bool walked = true;
  for (int gi = 0; gi < used; ++gi) {
    const Grid& g = *grids[gi];
    for (std::uint32_t o : g.oversize) test(o);
    walked = walked && walkRay(g, origin, dir, distance, [&](std::int32_t x, std::int32_t y, double) {
      std::uint32_t b;
      if (!findBucket(g, x, y, b)) return true;
      for (std::uint32_t k = g.bucketStart[b]; k < g.bucketStart[b + 1]; ++k) {
        const Entry& e = g.entries[k];
        if (e.cx == x && e.cy == y) test(e.index);
      }
      return true;
    });
  }
  if (!walked)
    for (std::uint32_t i = 0; i < hot_.size(); ++i)
      if (hot_[i].alive) test(i);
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

template <class F>
void PhysicsWorld2D::visitBox(const Aabb2& box, std::uint32_t layerMask, F&& onCandidate) {
  const Grid* grids[2];
  int used = prepareQuery(layerMask, grids);
  std::uint32_t stamp = nextStamp();
  auto once = [&](std::uint32_t index) {
    if (stamps_[index] == stamp) return;
    stamps_[index] = stamp;
    onCandidate(index);
  };
  CellRange r = rangeOf(box);
  if (r.cells() > kQueryCells) {
    for (std::uint32_t i = 0; i < hot_.size(); ++i)
      if (hot_[i].alive) once(i);
  } else {
    for (int gi = 0; gi < used; ++gi) {
      for (std::uint32_t o : grids[gi]->oversize) once(o);
      visitCells(*grids[gi], r, [&](const Entry& e) { once(e.index); });
    }
  }
}

std::vector<std::uint64_t> PhysicsWorld2D::overlapPointAll(glm::vec2 p, std::uint32_t layerMask) {
  std::vector<std::uint64_t> out;
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return out;
  const Grid* grids[2];
  int used = prepareQuery(layerMask, grids);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> found;  // sequence, user data
  auto test = [&](std::uint32_t index) {
    const Hot& s = hot_[index];
    if ((layerBit(s.layer) & layerMask) && s.valid && s.bounds.contains(p) && shapeContainsPoint(shapeOf(index), p))
      found.emplace_back(s.sequence, s.userData);
  };
  // A point lies in one cell, and a shape in one grid, so none turns up twice.
  std::int32_t x = cellOf(p.x), y = cellOf(p.y);
  for (int gi = 0; gi < used; ++gi) {
    for (std::uint32_t o : grids[gi]->oversize) test(o);
    visitCells(*grids[gi], {x, y, x, y}, [&](const Entry& e) { test(e.index); });
  }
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
  std::vector<std::pair<std::uint64_t, std::uint64_t>> found;
  Aabb2 box{center - glm::vec2(radius), center + glm::vec2(radius)};
  visitBox(box, layerMask, [&](std::uint32_t index) {
    const Hot& s = hot_[index];
    if ((layerBit(s.layer) & layerMask) && s.valid && s.bounds.overlaps(box) &&
        shapeOverlapsCircle(shapeOf(index), center, radius))
      found.emplace_back(s.sequence, s.userData);
  });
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

void PhysicsWorld2D::sweep(ProxyId self, const ConvexShape2D& shape, int layer, std::uint32_t body, glm::vec2 d,
                           const LayerMasks& masks) {
  if (!slotOf(self) || !shape.valid || d == glm::vec2(0.0f) || !std::isfinite(d.x) || !std::isfinite(d.y)) return;
  const std::uint32_t meet = meetMask(layer, masks);
  if (!meet) return;
  const Aabb2 swept{glm::min(shape.bounds.min, shape.bounds.min + d), glm::max(shape.bounds.max, shape.bounds.max + d)};
  visitBox(swept, meet, [&](std::uint32_t index) {
    const Hot& o = hot_[index];
    if (index == self.index || !o.alive || !o.valid || o.quiet || !(layerBit(o.layer) & meet) ||
        !bodiesAllow(body, o.body) || !o.bounds.overlaps(swept))
      return;
    // Shapes it touches already are the step's own business.
    std::optional<float> t = sweepShapes(shape, d, shapeOf(index));
    if (!t || !(*t > 0.0f)) return;
    crossed_.push_back({pairOf(self.index, index), *t});
  });
}

}  // namespace zv
