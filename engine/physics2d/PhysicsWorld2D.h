#pragma once
// The trigger world: shapes registered as proxies, a uniform-grid broad phase, touching
// pairs kept from one step to the next, and the ray and overlap queries. It knows nothing
// of objects or components; the Physics2D system feeds it from the colliders.
#include <array>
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
  explicit PhysicsWorld2D(float cellSize = 1.0f);

  ProxyId createProxy(const ProxyDef2D& def);
  // Drops the proxy and every pair it was in, with no exit event.
  void destroyProxy(ProxyId id);
  bool valid(ProxyId id) const { return slotOf(id) != nullptr; }
  int proxyCount() const { return live_; }

  void setShape(ProxyId id, const ShapeDef2D& shape);
  // What the owner reads from its scene each step. A quiet proxy (its owner is going away)
  // makes no pairs, and its pairs end silently; queries still see it.
  void update(ProxyId id, const Affine2& xf, int layer, std::uint32_t body, bool quiet);
  std::uint64_t userData(ProxyId id) const;
  const ConvexShape2D* worldShape(ProxyId id) const;
  const LocalShape2D* localShape(ProxyId id) const;

  // Finds the touching pairs and compares them with the last step's. Events: exits first,
  // then enters, each ordered by the creation of the older proxy, then of the younger.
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

  float cellSize() const { return cell_; }

 private:
  struct Slot {
    LocalShape2D local;
    ConvexShape2D world;
    Affine2 transform;
    std::uint64_t userData = 0;
    std::uint64_t sequence = 0;
    std::uint32_t generation = 1;
    std::uint32_t body = 0;
    int layer = 0;
    bool alive = false;
    bool quiet = false;
  };
  // What the grid keeps per (proxy, cell), packed so that a candidate is turned down
  // without touching the proxy itself.
  struct Entry {
    Aabb2 box;
    std::int32_t cx, cy;
    std::uint32_t index;
    std::uint32_t layer;
    std::uint32_t body;
    std::uint32_t quiet;
  };
  struct CellRange {
    std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    std::int64_t cells() const { return std::int64_t(x1 - x0 + 1) * std::int64_t(y1 - y0 + 1); }
  };
  // Pairs are keyed by creation sequence, never by slot, so a reused slot is never taken
  // for the proxy that held it before.
  struct Pair {
    std::uint64_t older, younger;
    std::uint32_t a, b;
    bool operator<(const Pair& o) const {
      return older != o.older ? older < o.older : younger < o.younger;
    }
  };

  Slot* slotOf(ProxyId id);
  const Slot* slotOf(ProxyId id) const;
  void ensureGrid();
  std::int32_t cellOf(float v) const;
  CellRange rangeOf(const Aabb2& b) const;
  std::uint32_t bucketOf(std::int32_t x, std::int32_t y) const;
  bool eligible(const Slot& a, const Slot& b, const LayerMasks& masks) const;
  void addPair(std::uint32_t a, std::uint32_t b);
  Entry entryOf(std::uint32_t index, std::int32_t cx, std::int32_t cy) const;
  std::uint32_t nextStamp();
  template <class F>
  void visitCells(const CellRange& r, F&& onEntry);
  template <class F>
  bool walkRay(glm::vec2 origin, glm::vec2 dir, float distance, F&& onCell);

  float cell_;
  float invCell_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::uint64_t sequence_ = 0;
  int live_ = 0;

  bool dirty_ = true;
  std::uint32_t bucketMask_ = 0;
  std::vector<std::uint32_t> bucketStart_;
  std::vector<Entry> entries_;
  std::vector<Entry> scratch_;
  std::vector<std::uint32_t> cursor_;
  std::vector<std::uint32_t> oversize_;
  std::vector<std::uint8_t> isOversize_;
  Aabb2 gridBounds_;
  bool gridEmpty_ = true;

  std::vector<std::uint32_t> stamps_;
  std::uint32_t stamp_ = 0;

  std::vector<Pair> pairs_;  // sorted
  std::vector<Pair> found_;
  std::vector<ContactEvent2D> events_;
};

}  // namespace zv
