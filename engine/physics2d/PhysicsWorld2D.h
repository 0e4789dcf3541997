#pragma once
// The trigger world: shapes registered as proxies, a uniform-grid broad phase, touching
// pairs kept from one step to the next, and the ray and overlap queries. It knows nothing
// of objects or components; the Physics2D system feeds it from the colliders.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics2d/Geometry2D.h"

namespace zv {

// A proxy handle: slot index plus a generation, so a stale handle never reaches a new proxy.
struct ProxyId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: no proxy

  explicit operator bool() const { return generation != 0; }
  bool operator==(const ProxyId&) const = default;
};

struct ProxyDef2D {
  ShapeDef2D shape;
  Affine2 transform;
  int layer = 0;
  // The key of the body the shape belongs to, 0 for none. A pair needs a body on at least
  // one side, and the shapes of one body never meet each other.
  std::uint32_t body = 0;
  std::uint64_t userData = 0;  // the owner's key, handed back in events and query results
};

struct ContactEvent2D {
  std::uint64_t userA = 0, userB = 0;  // A is the older proxy
  bool begin = false;
};

struct ProxyHit2D {
  std::uint64_t userData = 0;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
  float distance = 0.0f;
};

class PhysicsWorld2D {
 public:
  static constexpr int kLayers = 32;
  static constexpr std::uint32_t kAllLayers = 0xffffffffu;
  // Per layer, the bit set of the layers it meets.
  using LayerMasks = std::array<std::uint32_t, kLayers>;

  // The cell edge: about the size of an enemy, so a shot's box covers one to four cells.
  // Past lastSequence creations the proxies are renumbered (tests make it small).
  explicit PhysicsWorld2D(float cellSize = 1.0f, std::uint32_t lastSequence = 0xfffffff0u);

  ProxyId createProxy(const ProxyDef2D& def);
  // Drops the proxy and every pair it was in, with no exit event.
  void destroyProxy(ProxyId id);
  bool valid(ProxyId id) const { return slotOf(id) != nullptr; }
  int proxyCount() const { return live_; }

  void setShape(ProxyId id, const ShapeDef2D& shape);
  // What the owner reads from its scene each step. A quiet proxy (its owner is going away)
  // makes no pairs, and its pairs end silently; queries still see it.
  void update(ProxyId id, const Affine2& xf, int layer, std::uint32_t body, bool quiet);
  // update in parts: the pose, a new position under the same turn and scale (xf.m as last
  // set), and the rest.
  void setPose(ProxyId id, const Affine2& xf);
  void setPosition(ProxyId id, glm::vec2 t);
  void setState(ProxyId id, int layer, std::uint32_t body, bool quiet);
  std::uint64_t userData(ProxyId id) const;
  const ConvexShape2D* worldShape(ProxyId id) const;
  const LocalShape2D* localShape(ProxyId id) const;

  // Finds the touching pairs and compares them with the last step's. Events: exits first,
  // then enters, each ordered by the creation of the older proxy, then of the younger; last
  // the swept moves' crossings, an enter and its exit each, the earliest on its move first.
  void step(const LayerMasks& masks);
  const std::vector<ContactEvent2D>& events() const { return events_; }
  int pairCount() const { return static_cast<int>(pairs_.size()); }

  // Queries see the proxies as last updated. dir must be unit length; ties go to the
  // older proxy; a shape holding the origin is hit at distance 0.
  std::optional<ProxyHit2D> raycast(glm::vec2 origin, glm::vec2 dir, float distance,
                                    std::uint32_t layerMask = kAllLayers);
  // Every hit along the ray, nearest first.
  std::vector<ProxyHit2D> raycastAll(glm::vec2 origin, glm::vec2 dir, float distance,
                                     std::uint32_t layerMask = kAllLayers);
  // The oldest proxy found, or every one oldest first.
  std::optional<std::uint64_t> overlapPoint(glm::vec2 p, std::uint32_t layerMask = kAllLayers);
  std::vector<std::uint64_t> overlapPointAll(glm::vec2 p, std::uint32_t layerMask = kAllLayers);
  std::optional<std::uint64_t> overlapCircle(glm::vec2 center, float radius,
                                             std::uint32_t layerMask = kAllLayers);
  std::vector<std::uint64_t> overlapCircleAll(glm::vec2 center, float radius,
                                              std::uint32_t layerMask = kAllLayers);

  // Notes the shapes that the shape of `self`, placed as `shape` on `layer` with `body`,
  // crosses on its move d this step and could pair with (layers, bodies, quiet) but does not
  // touch at the start. The next step() gives each of them an enter and then an exit, unless
  // the two touch at its end (then it is a plain new pair) or have gone. The proxy itself
  // is not read (it may be a step behind); the others stand as last updated.
  void sweep(ProxyId self, const ConvexShape2D& shape, int layer, std::uint32_t body, glm::vec2 d,
             const LayerMasks& masks);

  float cellSize() const { return cell_; }

 private:
  // What every step reads, kept small and dense; the pose and the shape live apart.
  struct Hot {
    Aabb2 bounds;
    std::uint64_t userData = 0;
    std::uint32_t sequence = 0;
    std::uint32_t generation = 1;
    std::uint32_t body = 0;
    int layer = 0;
    bool alive = false;
    bool quiet = false;
    bool valid = false;  // has area and a finite place: it can touch something
    // Where the placed shape (in Cold) stands, kept here in the padding so that a candidate
    // whose shape is already current costs no look at the cold record.
    mutable bool placed = false;   // it has the transform's turn and scale
    mutable bool current = false;  // and its position
  };
  // Read when the owner reports a pose.
  struct Pose {
    Affine2 transform;
    TurnedBounds turned;
  };
  // The shape, placed in world space only when a narrow test or a query needs it: a turn
  // or a scale only works out the new bounds, a move only shifts them (see Hot::placed).
  struct Cold {
    LocalShape2D local;
    ConvexShape2D world;
  };
  // What the grid keeps per (proxy, cell), packed so that a candidate is turned down
  // without touching the proxy itself.
  struct Entry {
    Aabb2 box;
    std::int16_t cx, cy;
    std::uint32_t index;
    std::uint32_t body;
    std::uint8_t layer;  // kLayers for a layer out of range: meets nothing
    std::uint8_t quiet;
  };
  struct CellRange {
    std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    std::int64_t cells() const { return std::int64_t(x1 - x0 + 1) * std::int64_t(y1 - y0 + 1); }
  };
  // Pairs are keyed by creation sequence, never by slot, so a reused slot is never taken
  // for the proxy that held it before. Both sequences fit 32 bits (see renumber), so
  // the key is one number: the older's in the high half.
  struct Pair {
    std::uint64_t key;
    std::uint32_t a, b;
    std::uint32_t older() const { return static_cast<std::uint32_t>(key >> 32); }
    std::uint32_t younger() const { return static_cast<std::uint32_t>(key); }
    bool operator<(const Pair& o) const { return key < o.key; }
  };
  // A uniform grid over some of the shapes: cells hashed into buckets of one flat array.
  // Dense over its cell extent when that is about the play field (the usual case), hashed
  // when a far-flung shape stretches it.
  struct Grid {
    bool dense = false;
    std::int32_t x0 = 0, y0 = 0, width = 0, height = 0;  // a dense grid's extent, in cells
    std::uint32_t bucketMask = 0;                        // a hashed grid's bucket mask
    std::vector<std::uint32_t> bucketStart;
    std::vector<Entry> entries;
    std::vector<std::uint32_t> members;   // those in cells, rarer layers first
    std::vector<std::uint32_t> oversize;  // members too big for cells, tested one by one
    Aabb2 bounds;
    bool empty = true;
    bool dirty = true;
    std::uint32_t layers = 0;  // of its members that may pair
  };
  // The crowd: the most numerous layers among those that never meet each other (the
  // shots). Each step only the other shapes (the core) go into a grid, and the crowd
  // probes it; the crowd gets a grid of its own only when a query asks for its layers.
  enum GridKind : int { kCore = 0, kCrowd = 1 };

  static std::uint32_t layerBit(int layer) { return layer >= 0 && layer < kLayers ? 1u << layer : 0u; }
  Hot* slotOf(ProxyId id);
  const Hot* slotOf(ProxyId id) const;
  // A new turn or scale: the bounds now, the shape when it is looked at.
  void turn(std::uint32_t index);
  // Gives the live proxies the sequences 1..n, in the same order, when the counter nears
  // 32 bits (after some four billion proxies).
  void renumber();
  // The position is passed apart from the slot: read back from it right after being
  // written, it would stall on a store-to-load forward. For the same reason the fields are
  // written one by one (as TurnedBounds::at and compactAt give them), not as a record.
  void refreshBounds(Hot& h, CompactShape2D& c, const TurnedBounds& turned, glm::vec2 t) {
    const bool wasValid = h.valid;
    const glm::vec2 lo = turned.lo + t, hi = turned.hi + t;
    c.lo = lo;
    c.hi = hi;
    c.radius = turned.radius;
    c.kind = turned.kind;
    h.bounds.min = lo - glm::vec2(turned.pad);
    h.bounds.max = hi + glm::vec2(turned.pad);
    h.valid = turned.valid && std::isfinite(h.bounds.min.x) && std::isfinite(h.bounds.min.y) &&
              std::isfinite(h.bounds.max.x) && std::isfinite(h.bounds.max.y);
    if (h.valid != wasValid) countsStale_ = true;
  }
  const ConvexShape2D& shapeOf(std::uint32_t index) const;
  void markDirty() { grids_[kCore].dirty = grids_[kCrowd].dirty = true; }
  bool inCrowd(const Hot& h) const { return (layerBit(h.layer) & crowdLayers_) != 0; }
  void choosePartition(const LayerMasks& masks);
  void build(GridKind kind);
  void ensure(GridKind kind) {
    if (grids_[kind].dirty) build(kind);
  }
  // The grids a query with this mask must look at, built if need be; returns how many.
  int prepareQuery(std::uint32_t layerMask, const Grid* out[2]);
  std::int32_t cellOf(float v) const;
  CellRange rangeOf(const Aabb2& b) const;
  std::uint32_t bucketOf(const Grid& g, std::int32_t x, std::int32_t y) const;
  // For look-ups: false for a cell outside a dense grid (it holds nothing).
  bool findBucket(const Grid& g, std::int32_t x, std::int32_t y, std::uint32_t& b) const;
  bool eligible(const Hot& a, const Hot& b, const LayerMasks& masks) const;
  Pair pairOf(std::uint32_t a, std::uint32_t b) const;
  void addPair(std::uint32_t a, std::uint32_t b);
  void pairsInCore(const LayerMasks& masks);
  void pairsOfCrowd(const LayerMasks& masks);
  // The layers of the crowd that core shape c meets, and the loose cells (clipped to the
  // region at rx0, ry0 of rw by rh cells) in which a small shape reaching it has its low
  // corner; 0 when it scans none.
  std::uint32_t scanOf(const Hot& c, const LayerMasks& masks, std::int32_t rx0, std::int32_t ry0, std::int32_t rw,
                       std::int32_t rh, CellRange& r) const;
  void probeCore(std::uint32_t index, std::uint32_t meet, const LayerMasks& masks);
  void pairsOfOversize(const LayerMasks& masks);
  void passThroughs();
  void sortByKey(std::vector<Pair>& v);
  std::uint32_t nextStamp();
  template <class F>
  void visitCells(const Grid& g, const CellRange& r, F&& onEntry) const;
  // Each proxy that may lie in the box, once, from the grids a query with this mask reads.
  template <class F>
  void visitBox(const Aabb2& box, std::uint32_t layerMask, F&& onCandidate);
  template <class F>
  bool walkRay(const Grid& g, glm::vec2 origin, glm::vec2 dir, float distance, F&& onCell) const;

  float cell_;
  float invCell_;
  std::uint32_t lastSequence_;
  std::vector<Hot> hot_;
  std::vector<Pose> pose_;
  // By slot, with the bounds: what the crowd's pair test reads of a circle or an aligned box.
  std::vector<CompactShape2D> compact_;
  mutable std::vector<Cold> cold_;
  std::vector<std::uint32_t> free_;
  std::uint32_t sequence_ = 0;
  int live_ = 0;

  Grid grids_[2];
  std::uint32_t crowdLayers_ = 0;
  // The crowd is chosen again only when a proxy came, went, or changed its layer or whether
  // it can touch anything, or when the layer matrix changed.
  bool countsStale_ = true;
  LayerMasks partitionMasks_{};
  std::vector<std::uint8_t> coreOversize_;  // by slot, as of the last core build
  std::vector<CellRange> ranges_;     // by slot, for the members of the grid being built
  std::vector<std::uint32_t> inCells_;  // those members, by slot
  std::vector<std::uint32_t> cursor_;
  // pairsOfCrowd's loose grid of small crowd shapes, as found, then by cell.
  struct LooseShape {
    Aabb2 bounds;
    CompactShape2D shape;
    std::uint32_t index, body, cell;
  };
  std::vector<LooseShape> looseCells_, crowdOrder_;
  std::vector<std::uint32_t> crowdStart_;
  std::vector<std::uint8_t> reach_;  // by loose cell: 1 where some core shape scans it

  std::vector<std::uint32_t> stamps_;
  std::uint32_t stamp_ = 0;

  std::vector<Pair> pairs_;  // sorted
  std::vector<Pair> found_;
  std::vector<Pair> sortScratch_;
  // The shapes a swept move crossed since the last step, with the share of the move at
  // which it met each.
  struct Crossing {
    Pair pair;
    float at;
  };
  std::vector<Crossing> crossed_;
  std::vector<ContactEvent2D> events_;
};

// Inline: the collider sync calls these for every shape that moved.
inline void PhysicsWorld2D::setPose(ProxyId id, const Affine2& xf) {
  Hot* h = slotOf(id);
  if (!h) return;
  Pose& p = pose_[id.index];
  if (p.transform.m != xf.m) {
    p.transform = xf;
    turn(id.index);
    markDirty();
  } else if (p.transform.t != xf.t) {
    // Only moved: the bounds follow at once, the vertices when someone looks.
    p.transform.t = xf.t;
    h->current = false;
    refreshBounds(*h, compact_[id.index], p.turned, xf.t);
    markDirty();
  }
}

inline void PhysicsWorld2D::setPosition(ProxyId id, glm::vec2 t) {
  Hot* h = slotOf(id);
  if (!h) return;
  Pose& p = pose_[id.index];
  if (p.transform.t != t) {
    p.transform.t = t;
    h->current = false;
    refreshBounds(*h, compact_[id.index], p.turned, t);
    markDirty();
  }
}

inline void PhysicsWorld2D::setState(ProxyId id, int layer, std::uint32_t body, bool quiet) {
  Hot* h = slotOf(id);
  if (!h) return;
  if (h->layer != layer || h->body != body || h->quiet != quiet) {
    if (h->layer != layer) countsStale_ = true;
    h->layer = layer;
    h->body = body;
    h->quiet = quiet;
    markDirty();
  }
}

inline void PhysicsWorld2D::update(ProxyId id, const Affine2& xf, int layer, std::uint32_t body, bool quiet) {
  setPose(id, xf);
  setState(id, layer, body, quiet);
}

inline PhysicsWorld2D::Hot* PhysicsWorld2D::slotOf(ProxyId id) {
  if (!id || id.index >= hot_.size()) return nullptr;
  Hot& s = hot_[id.index];
  return s.alive && s.generation == id.generation ? &s : nullptr;
}

}  // namespace zv
