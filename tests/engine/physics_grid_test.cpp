// The grid broad phase against brute force: random scenes of small, huge, far-away and
// quiet shapes, moved, removed and added over several steps; pairs, events and every
// query must come out as testing every shape against every other would give. Each
// scene runs on the play field (dense grids) and stretched by far-away shapes (hashed
// grids), and once with proxy numbers running out mid-way.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "engine/physics2d/PhysicsWorld2D.h"

using namespace zv;

namespace {

using PairSet = std::set<std::pair<std::uint64_t, std::uint64_t>>;

struct Live {
  ProxyId id;
  int layer;
  std::uint32_t body;
  bool quiet = false;
};

struct GridCase {
  const char* name;
  bool farShapes;
  std::uint32_t lastSequence;
};

class GridCheck : public ::testing::TestWithParam<GridCase> {
 protected:
  std::mt19937 rng{777};
  PhysicsWorld2D world{1.0f, GetParam().lastSequence};
  PhysicsWorld2D::LayerMasks masks{};
  std::map<std::uint64_t, Live> live;  // by user data, which grows with creation
  std::uint64_t nextUser = 1;

  float uni(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
  int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }

  GridCheck() {
    for (int a = 0; a < 4; ++a)
      for (int b = a; b < 4; ++b)
        if (pick(0, 2) != 0) {
          masks[a] |= 1u << b;
          masks[b] |= 1u << a;
        }
    masks[0] |= 1u << 1;
    masks[1] |= 1u << 0;
  }

  Affine2 randomPose() {
    glm::vec2 at{uni(-8, 8), uni(-12, 12)};
    if (GetParam().farShapes && pick(0, 40) == 0) at *= 3000.0f;  // far out of the play field
    // A quarter unturned: boxes along the axes take the crowd's compact pair test.
    float turn = pick(0, 3) == 0 ? 0.0f : uni(-180, 180);
    return Affine2::fromPose(at, turn, {uni(0.5f, 1.5f), uni(0.5f, 1.5f)});
  }

  ShapeDef2D randomShape() {
    bool huge = pick(0, 30) == 0;  // wider than the grid takes
    float s = huge ? uni(9, 14) : uni(0.05f, 1.2f);
    switch (pick(0, 2)) {
      case 0: return ShapeDef2D::circle(s * 0.5f);
      case 1: return ShapeDef2D::box({s, s * uni(0.3f, 1.0f)});
      default: return ShapeDef2D::polygon({{-s / 2, -s / 3}, {s / 2, -s / 3}, {0, s / 2}});
    }
  }

  void add() {
    ProxyDef2D d;
    d.shape = randomShape();
    d.transform = randomPose();
    d.layer = pick(0, 3);
    d.body = pick(0, 2) == 0 ? 0u : static_cast<std::uint32_t>(pick(1, 40));
    d.userData = nextUser++;
    live[d.userData] = {world.createProxy(d), d.layer, d.body};
  }

  bool meets(const Live& a, const Live& b) const {
    return !a.quiet && !b.quiet && (masks[a.layer] >> b.layer & 1u) && (a.body | b.body) != 0 && a.body != b.body;
  }

  PairSet brutePairs() const {
    PairSet out;
    for (auto i = live.begin(); i != live.end(); ++i)
      for (auto j = std::next(i); j != live.end(); ++j)
        if (meets(i->second, j->second) &&
            shapesOverlap(*world.worldShape(i->second.id), *world.worldShape(j->second.id)))
          out.insert({i->first, j->first});
    return out;
  }

  // Steps and checks the events against the change of the brute-force pair set.
  void stepAndCheck(const PairSet& before, const std::set<std::uint64_t>& removed) {
    world.step(masks);
    PairSet after = brutePairs();
    PairSet enters, exits;
    for (const ContactEvent2D& e : world.events()) {
      ASSERT_LT(e.userA, e.userB);  // the older side first
      (e.begin ? enters : exits).insert({e.userA, e.userB});
    }
    PairSet wantEnters, wantExits;
    for (auto& p : after)
      if (!before.count(p)) wantEnters.insert(p);
    for (auto& p : before)
      if (!after.count(p) && !removed.count(p.first) && !removed.count(p.second) &&
          !live.at(p.first).quiet && !live.at(p.second).quiet)
        wantExits.insert(p);
    EXPECT_EQ(enters, wantEnters);
    EXPECT_EQ(exits, wantExits);
    EXPECT_EQ(world.pairCount(), static_cast<int>(after.size()));
  }
};

}  // namespace

TEST_P(GridCheck, PairsAndEventsMatchBruteForceOverManySteps) {
  for (int i = 0; i < 500; ++i) add();
  PairSet before;
  stepAndCheck(before, {});
  before = brutePairs();
  ASSERT_GT(before.size(), 30u);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    std::set<std::uint64_t> removed;
    std::vector<std::uint64_t> keys;
    for (auto& [u, l] : live) keys.push_back(u);
    for (std::uint64_t u : keys) {
      Live& l = live[u];
      switch (pick(0, 9)) {
        case 0:  // gone, with no exit
          world.destroyProxy(l.id);
          removed.insert(u);
          live.erase(u);
          break;
        case 1:  // its owner is going away
          l.quiet = true;
          world.update(l.id, randomPose(), l.layer, l.body, true);
          break;
        case 2:
        case 3:
        case 4:
        case 5: {
          // A small move, so that many pairs carry over from one step to the next.
          const ConvexShape2D* s = world.worldShape(l.id);
          float turn = pick(0, 3) == 0 ? 0.0f : uni(-30, 30);
          Affine2 xf = Affine2::fromPose(s->center + glm::vec2(uni(-0.4f, 0.4f), uni(-0.4f, 0.4f)), turn, {1, 1});
          if (pick(0, 5) == 0) l.layer = pick(0, 3);
          world.update(l.id, xf, l.layer, l.body, l.quiet);
          break;
        }
        default: break;
      }
    }
    for (int i = 0; i < 50; ++i) add();
    // A removed slot may already be reused by a newcomer; that must not look like the old pair.
    stepAndCheck(before, removed);
    before = brutePairs();
  }
}

TEST_P(GridCheck, QueriesMatchBruteForce) {
  for (int i = 0; i < 600; ++i) add();
  int i = 0;
  for (auto& [u, l] : live)
    if (++i % 7 == 0) world.update(l.id, Affine2::fromPose(world.worldShape(l.id)->center, 0, {1, 1}), l.layer, l.body, true);
  world.step(masks);
  int hits = 0;
  for (int q = 0; q < 3000; ++q) {
    SCOPED_TRACE(q);
    glm::vec2 o{uni(-10, 10), uni(-14, 14)};
    float a = uni(0, 6.2831853f);
    glm::vec2 d{std::cos(a), std::sin(a)};
    if (q % 10 == 0) d = {0, 1};  // straight up the grid lines, as beams cast
    float len = q % 5 == 0 ? std::numeric_limits<float>::infinity() : uni(0, 30);
    std::uint32_t mask = q % 3 == 0 ? PhysicsWorld2D::kAllLayers : static_cast<std::uint32_t>(pick(1, 15));

    // Brute force: every shape's own ray test, ties to the older.
    std::optional<std::pair<float, std::uint64_t>> best;
    std::vector<std::pair<float, std::uint64_t>> all;
    std::vector<std::uint64_t> atPoint, inCircle;
    glm::vec2 c{uni(-9, 9), uni(-13, 13)};
    float r = q % 50 == 0 ? 40.0f : uni(0, 2);
    for (auto& [u, l] : live) {
      const ConvexShape2D& s = *world.worldShape(l.id);
      if (!(mask >> l.layer & 1u)) continue;
      if (auto h = raycastShape(s, o, d, len)) {
        all.push_back({h->distance, u});
        if (!best || h->distance < best->first) best = {{h->distance, u}};
      }
      if (shapeContainsPoint(s, o)) atPoint.push_back(u);
      if (shapeOverlapsCircle(s, c, r)) inCircle.push_back(u);
    }
    std::sort(all.begin(), all.end());

    auto hit = world.raycast(o, d, len, mask);
    ASSERT_EQ(static_cast<bool>(hit), static_cast<bool>(best));
    if (hit) {
      ++hits;
      EXPECT_EQ(hit->userData, best->second);
      EXPECT_EQ(hit->distance, best->first);
    }
    auto many = world.raycastAll(o, d, len, mask);
    ASSERT_EQ(many.size(), all.size());
    for (size_t k = 0; k < all.size(); ++k) EXPECT_EQ(many[k].userData, all[k].second);
    EXPECT_EQ(world.overlapPointAll(o, mask), atPoint);
    EXPECT_EQ(world.overlapCircleAll(c, r, mask), inCircle);
  }
  EXPECT_GT(hits, 1000);
}

TEST_P(GridCheck, AStaleHandleNeverReachesTheProxyThatReusedItsSlot) {
  ProxyDef2D d;
  d.shape = ShapeDef2D::circle(1);
  d.userData = 1;
  ProxyId old = world.createProxy(d);
  world.destroyProxy(old);
  d.userData = 2;
  ProxyId now = world.createProxy(d);
  EXPECT_EQ(old.index, now.index);
  EXPECT_FALSE(world.valid(old));
  world.update(old, Affine2::fromPose({50, 50}, 0, {1, 1}), 0, 0, false);
  world.destroyProxy(old);
  EXPECT_TRUE(world.valid(now));
  EXPECT_EQ(world.worldShape(now)->center, glm::vec2(0));
  EXPECT_EQ(world.proxyCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Grids, GridCheck,
                         ::testing::Values(GridCase{"PlayField", false, 0xfffffff0u},
                                           GridCase{"FarShapes", true, 0xfffffff0u},
                                           GridCase{"NumbersRunOut", false, 700u}),
                         [](const auto& info) { return std::string(info.param.name); });
