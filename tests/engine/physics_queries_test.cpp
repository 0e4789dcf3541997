// Ray casts and overlap queries through Physics2D.
#include "PhysicsFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// One layer as a mask; masks of several layers are built by or-ing these. The layer must be 0 to
// 31, since a wider shift of a 32-bit value is undefined.
constexpr std::uint32_t bit(int layer) { return 1u << layer; }

}  // namespace

TEST_F(PhysicsTest, RaycastFindsTheNearestOfSeveralAndRaycastAllListsThemInOrder) {
  // Made farthest first, so results in order of creation would come out as far, near, mid and fail
  // the checks below.
  make("far", {.at = {0, 9}, .size = {2, 2}});
  make("near", {.at = {0, 3}, .size = {2, 2}});
  make("mid", {.at = {0, 6}, .size = {2, 2}});
  make("aside", {.at = {4, 3}, .size = {2, 2}});
  RaycastHit2D hit = Physics2D::raycast({0, 0}, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "near");
  // The box is 2 high and centred at y = 3, so its lower face is at 2.
  EXPECT_FLOAT_EQ(hit.distance, 2.0f);
  EXPECT_EQ(hit.fraction, 0.0f);  // an unbounded cast has no fraction
  std::vector<std::string> order;
  for (const RaycastHit2D& h : Physics2D::raycastAll({0, 0}, {0, 1})) order.push_back(h.collider->name());
  EXPECT_EQ(order, (std::vector<std::string>{"near", "mid", "far"}));
  // A bounded cast stops short, and its fraction is the share of the length.
  RaycastHit2D bounded = Physics2D::raycast({0, 0}, {0, 2}, 8.0f);
  // The direction has length 2, yet the hit is still 2 units away and the fraction 2 / 8:
  // distances are in world units, not in multiples of the direction.
  EXPECT_FLOAT_EQ(bounded.fraction, 0.25f);
  // The lower faces are at 2, 5 and 8, so a length of 6 reaches two of them; the 1.9 below stops
  // just short of the first.
  EXPECT_EQ(Physics2D::raycastAll({0, 0}, {0, 1}, 6.0f).size(), 2u);
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 1}, 1.9f));
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, -1}));
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 0}));  // no direction, no cast
}

TEST_F(PhysicsTest, RaycastHitsTriggersAndSolidsAlike) {
  make("trigger", {.at = {0, 3}, .radius = 0.5f, .trigger = true});
  make("solid", {.at = {0, -3}, .radius = 0.5f, .trigger = false});
  ASSERT_TRUE(Physics2D::raycast({0, 0}, {0, 1}));
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}).collider->name(), "trigger");
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, -1}).collider->name(), "solid");
}

TEST_F(PhysicsTest, AColliderHoldingTheOriginIsHitAtDistanceZero) {
  make("around", {.at = {0, 0}, .size = {4, 4}});
  make("ahead", {.at = {0, 1}, .radius = 0.3f});
  RaycastHit2D hit = Physics2D::raycast({0.5f, 0.5f}, {1, 0}, 10.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "around");
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.fraction, 0.0f);
  EXPECT_EQ(hit.point, glm::vec2(0.5f, 0.5f));
  // The origin is inside, so no face is crossed: the normal is the cast direction reversed, and
  // the point is the origin itself.
  EXPECT_EQ(hit.normal, glm::vec2(-1, 0));
  // A cast of no length still finds what holds its origin.
  EXPECT_TRUE(Physics2D::raycast({0.5f, 0.5f}, {1, 0}, 0.0f));
  // A negative length acts like zero here rather than ruling out the hit.
  EXPECT_TRUE(Physics2D::raycast({0.5f, 0.5f}, {1, 0}, -3.0f));
}

TEST_F(PhysicsTest, AMaskOfTheEnemyLayersSkipsEnemyShots) {
  make("enemyShot", {.at = {0, 2}, .layer = kLayerBulletEnemy});
  make("part", {.at = {0, 4}, .layer = kLayerEnemyPart});
  make("enemy", {.at = {0, 6}, .layer = kLayerEnemy});
  std::uint32_t enemies = bit(kLayerEnemy) | bit(kLayerEnemyPart);
  EXPECT_EQ(enemies, Layers::mask({"Enemy", "EnemyPart"}));
  // The shot at y = 2 is nearer, but its layer is not in the mask, so it neither counts as a hit
  // nor blocks the cast to what lies behind.
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}, 20.0f, enemies).collider->name(), "part");
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}, 20.0f, bit(kLayerEnemy)).collider->name(), "enemy");
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}).collider->name(), "enemyShot");
  EXPECT_EQ(Physics2D::raycastAll({0, 0}, {0, 1}, 20.0f, enemies).size(), 2u);
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 1}, 20.0f, bit(kLayerZone)));
}

// One cast against one shape. The point and normal are in world space, and the direction need not
// have unit length.
struct RayPointCase {
  const char* name;
  Body shape;
  float degrees;
  glm::vec2 origin, dir;
  glm::vec2 point, normal;
  float distance;
};

TEST_F(PhysicsTest, HitPointsAndNormalsOnBoxCircleAndPolygon) {
  // Each component of a unit vector at 45 degrees, about 0.7071.
  const float s = std::sqrt(0.5f);
  // The turned box has a half diagonal of 1, so it is the diamond |x| + |y| = 1: at y = 0.5 its
  // left edge is at x = -0.5, which is 2.5 from the origin at -3. The slanted cast starts 3 *
  // sqrt(2) from the circle's centre and stops one radius earlier. The triangle's long side runs
  // from (7, 5) to (5, 7), so the diagonal cast meets it at (6, 6).
  const RayPointCase cases[] = {
      {"box from below", {.at = {0, 5}, .size = {2, 2}}, 0, {0, 0}, {0, 1}, {0, 4}, {0, -1}, 4},
      {"box off centre from the left", {.at = {0, 5}, .size = {2, 2}}, 0, {-6, 5.5f}, {1, 0}, {-1, 5.5f}, {-1, 0}, 5},
      {"box turned 45", {.at = {0, 0}, .size = {std::sqrt(2.0f), std::sqrt(2.0f)}}, 45, {-3, 0.5f}, {1, 0},
       {-0.5f, 0.5f}, {-s, s}, 2.5f},
      {"circle from the left", {.at = {3, 0}, .radius = 1}, 0, {0, 0}, {1, 0}, {2, 0}, {-1, 0}, 2},
      {"circle at a slant", {.at = {0, 0}, .radius = 1}, 0, {-3, -3}, {1, 1}, {-s, -s}, {-s, -s}, 3 * std::sqrt(2.0f) - 1},
      {"triangle's flat side", {.at = {5, 5}, .points = {{0, 0}, {2, 0}, {0, 2}}}, 0, {6, 0}, {0, 1}, {6, 5}, {0, -1}, 5},
      {"triangle's long side", {.at = {5, 5}, .points = {{0, 0}, {2, 0}, {0, 2}}}, 0, {10, 10}, {-1, -1}, {6, 6},
       {s, s}, 4 * std::sqrt(2.0f)},
      {"triangle turned 180", {.at = {0, 0}, .points = {{0, 0}, {2, 0}, {0, 2}}}, 180, {-1, -5}, {0, 1}, {-1, -1},
       {-s, -s}, 4},
  };
  for (const RayPointCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    Object& o = make("target", tc.shape);
    // Turned after creation and with no step before the cast, so the query itself has to pick up
    // the new rotation.
    o.transform().setEulerAngles({0, 0, tc.degrees});
    RaycastHit2D hit = Physics2D::raycast(tc.origin, tc.dir, 50.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, tc.point.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, tc.point.y, 1e-4f);
    EXPECT_NEAR(hit.normal.x, tc.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, tc.normal.y, 1e-4f);
    EXPECT_NEAR(hit.distance, tc.distance, 1e-4f);
    EXPECT_NEAR(hit.fraction, tc.distance / 50.0f, 1e-6f);
    // Gone at once, because an object destroyed the deferred way could still be found by the next
    // case's cast.
    world.destroyImmediate(o);
  }
}

TEST_F(PhysicsTest, QueriesSeeCollidersWhereTheyAreAtTheMomentOfTheCall) {
  Object& o = make("mover", {.at = {0, 5}, .radius = 0.5f});
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}).distance, 4.5f);
  o.transform().setPosition({0, 3, 0});  // no step in between
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}).distance, 2.5f);
  o.getComponent<CircleCollider2D>()->setRadius(1.0f);
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}).distance, 2.0f);
  // The centre moves down from y = 3 to 2, and with radius 1 the near side is then at 1.
  o.getComponent<CircleCollider2D>()->setOffset({0, -1});
  EXPECT_EQ(Physics2D::raycast({0, 0}, {0, 1}).distance, 1.0f);
  o.setLayer(kLayerZone);
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 1}, 10.0f, bit(kLayerDefault)));
  o.getComponent<Collider2D>()->setEnabled(false);
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 1}));
  o.getComponent<Collider2D>()->setEnabled(true);
  o.setActive(false);
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 1}));
  // Made findable again first, so that the miss after the frame can only come from the
  // destruction.
  o.setActive(true);
  destroy(o);  // still findable until the end of the frame
  EXPECT_TRUE(Physics2D::raycast({0, 0}, {0, 1}));
  frame();
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 1}));
}

TEST_F(PhysicsTest, OverlapPointAndCircleFollowShapesAndMasks) {
  make("older", {.at = {0, 0}, .layer = kLayerEnemy, .size = {2, 2}});
  make("younger", {.at = {0.5f, 0}, .layer = kLayerCoin, .radius = 0.8f});
  make("ring", {.at = {4, 0}, .layer = kLayerZone, .points = {{-1, -1}, {1, -1}, {0, 1}}});
  EXPECT_EQ(Physics2D::overlapPoint({0.6f, 0})->name(), "older");  // oldest of those found
  EXPECT_EQ(Physics2D::overlapPoint({0.6f, 0}, bit(kLayerCoin))->name(), "younger");
  EXPECT_EQ(Physics2D::overlapPointAll({0.6f, 0}).size(), 2u);
  // The offset from the circle's centre is (0.7, 0.7), about 0.99 long against a radius of 0.8; x
  // = 1.2 is also outside the box, which ends at 1.
  EXPECT_FALSE(Physics2D::overlapPoint({1.2f, 0.7f}));  // inside the circle's bounds, not the circle
  EXPECT_TRUE(Physics2D::overlapPoint({1.0f, 1.0f}));    // the box's corner: shapes are closed
  EXPECT_EQ(Physics2D::overlapPoint({4, 0.5f})->name(), "ring");
  // The slanted side runs from (5, -1) to (4, 1), so at y = 0.5 the triangle ends at x = 4.25,
  // although its bounds reach 5.
  EXPECT_FALSE(Physics2D::overlapPoint({4.8f, 0.5f}));  // outside the triangle's slanted side

  // Reaches the box's corner and the triangle's, not the circle beside them.
  EXPECT_EQ(Physics2D::overlapCircle({2, -1.5f}, 1.2f)->name(), "older");
  // The corners (1, -1) and (3, -1) are both about 1.12 away, within 1.2. The circle's centre is
  // about 2.12 away, more than the two radii together (2.0).
  EXPECT_EQ(Physics2D::overlapCircleAll({2, -1.5f}, 1.2f).size(), 2u);
  EXPECT_EQ(Physics2D::overlapCircle({2, -1.5f}, 1.2f, bit(kLayerZone))->name(), "ring");
  EXPECT_FALSE(Physics2D::overlapCircle({2, 3}, 0.6f));
  // A negative radius finds nothing, even with its centre inside two shapes.
  EXPECT_FALSE(Physics2D::overlapCircle({0, 0}, -1.0f));
  EXPECT_EQ(Physics2D::overlapCircleAll({0, 0}, 100.0f).size(), 3u);
}

TEST_F(PhysicsTest, APolygonPastTheVertexCapIsThinnedAndSaysSoOnce) {
  std::vector<glm::vec2> ring;
  // The angle step is a fortieth of a full turn, so the points go once round a circle of radius 2.
  // All of them are corners of the hull, which puts it well past the cap of 16.
  for (int i = 0; i < 40; ++i) ring.push_back({2 * std::cos(i * 0.15707963f), 2 * std::sin(i * 0.15707963f)});
  Object& tpl = world.createAsset("Disc");
  tpl.addComponent<PolygonCollider2D>(PolygonCollider2D::Def{.points = ring});
  instantiate(tpl, glm::vec3(0), glm::quat(1, 0, 0, 0));
  // A second copy of the same template, to show that the message is not repeated for each
  // instance.
  instantiate(tpl, glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0));
  int said = 0;
  for (const LogLine& l : log.lines()) said += l.text.find("thinned") != std::string::npos;
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(log.contains("PolygonCollider2D on \"Disc(Clone)\": more than 16 hull points"));
  // Still the disc, near enough: its edge is where it was.
  EXPECT_TRUE(Physics2D::overlapPoint({1.9f, 0}));
  // The full disc would be hit at 5 - 2 = 3. An even ring of 16 corners has its flat sides at
  // about 1.96 from the centre, so the tolerance has to allow for a hit up to 0.04 later.
  EXPECT_NEAR(Physics2D::raycast({-5, 0}, {1, 0}).distance, 3.0f, 0.05f);
}
