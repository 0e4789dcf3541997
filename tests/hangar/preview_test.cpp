// The hangar's preview: each plane's volleys, their cycle, the muzzle effect and the
// stop, read from the shots that the preview leaves in the title.
#include <cmath>

#include "HangarFixture.h"
#include "engine/Math.h"
#include "weapons/Bullet.h"

using namespace zv;
using namespace zv::test;

namespace {
// One shot as measured: its offset from the muzzle in world units and its turn about z, folded so
// that a clockwise turn reads as negative.
struct Seen {
  float dx, dy, degrees;
};

// Shots already counted are told from new ones by renaming their objects to "seen". The mark sits
// on the object itself, so the fixture keeps no list of bullets that could outlive them.
class Preview : public HangarTest {
 protected:
  void SetUp() override {
    openTitle();
    door().OpenPlanes();
    preview_ = world().findObjectOfType<Title_PlayerPreview>();
    // A fatal failure here keeps the test body from running, which is why preview() can
    // dereference the pointer without a check.
    ASSERT_NE(preview_, nullptr);
  }
  Title_PlayerPreview& preview() { return *preview_; }

  // The first `count` volleys of plane n, each as its shots' offsets and turns.
  std::vector<std::vector<Seen>> volleys(int plane, int count) {
    showPlane(plane);
    std::vector<std::vector<Seen>> out;
    // Shots still flying from an earlier call must be marked before the preview starts, or they
    // would count as part of the first volley.
    markSeen();
    // The shots of one volley are the ones not seen before, in the order they were made.
    auto take = [&] {
      // The muzzle is read afresh at each take, so the offsets hold wherever the preview stands at
      // that moment.
      const glm::vec3 at = preview().shotPosition->position();
      std::vector<Seen> v;
      for (Bullet* b : shots()) {
        if (b->gameObject().name() == "seen") continue;
        const Transform& t = b->transform();
        float z = t.eulerAngles().z;
        // Folds the angle into the range up to 180: a turn read as 355 becomes -5 and can be
        // compared with a negative expectation.
        if (z > 180) z -= 360;
        v.push_back({t.position().x - at.x, t.position().y - at.y, z});
      }
      markSeen();
      // A frame without new shots adds nothing, so out counts volleys and not frames.
      if (!v.empty()) out.push_back(v);
    };
    preview().ShowPreview();
    // Taken before any frame is stepped, so a volley fired inside ShowPreview is measured where it
    // was made, before it can move.
    take();
    // The limit ends the wait for a plane that never fires. The result may then be shorter than
    // count, even empty.
    for (int f = 0; f < 600 && static_cast<int>(out.size()) < count; ++f) {
      frame();
      take();
    }
    preview().StopPreview();
    return out;
  }
  std::vector<Bullet*> shots() { return world().findObjectsOfType<Bullet>(); }
  // Counts the unmarked shots without marking them, so a repeated call counts them again; call
  // markSeen first to start from zero.
  int fresh() {
    int n = 0;
    for (Bullet* b : shots()) n += b->gameObject().name() != "seen" ? 1 : 0;
    return n;
  }
  void markSeen() {
    for (Bullet* b : shots()) b->gameObject().setName("seen");
  }

 private:
  Title_PlayerPreview* preview_ = nullptr;
};
}  // namespace

TEST_F(Preview, PlaneOneOpensItsSideShotsFiveDegreesThenRoundTheCycle) {
  const auto v = volleys(1, 12);
  ASSERT_EQ(v.size(), 12u);
  // The turn falls from 5 to 1 and climbs back to 5 in nine volleys. The tenth is 5 again, so 5
  // stands twice in a row where the rounds meet.
  const float want[] = {5, 4, 3, 2, 1, 2, 3, 4, 5, 5, 4, 3};
  for (size_t i = 0; i < v.size(); ++i) {
    SCOPED_TRACE("volley " + std::to_string(i + 1));
    ASSERT_EQ(v[i].size(), 3u);
    EXPECT_NEAR(v[i][0].dy, 0.6f, 1e-4f);
    EXPECT_NEAR(v[i][1].dx, -0.3f, 1e-4f);
    EXPECT_NEAR(v[i][1].degrees, want[i], 1e-3f);
    // The third shot mirrors the second: at a turn of 5 on the left, the right one reads -5.
    EXPECT_NEAR(v[i][2].degrees, -want[i], 1e-3f);
  }
}

TEST_F(Preview, PlanesFourEightAndNineFirePlaneThreesPattern) {
  const auto three = volleys(3, 2);
  for (int plane : {4, 8, 9}) {
    SCOPED_TRACE("plane " + std::to_string(plane));
    const auto v = volleys(plane, 2);
    ASSERT_EQ(v.size(), three.size());
    for (size_t i = 0; i < v.size(); ++i) {
      ASSERT_EQ(v[i].size(), three[i].size());
      for (size_t k = 0; k < v[i].size(); ++k) {
        EXPECT_NEAR(v[i][k].dx, three[i][k].dx, 1e-4f);
        EXPECT_NEAR(v[i][k].degrees, three[i][k].degrees, 1e-3f);
      }
    }
  }
  // Pins the reference itself, since the comparisons above would also pass if the four planes
  // shared a wrong pattern.
  EXPECT_NEAR(three[0][1].dx, -0.3f, 1e-4f);
  EXPECT_NEAR(three[0][1].degrees, 1, 1e-3f);
}

TEST_F(Preview, EveryPatternFiresItsVolleySizes) {
  struct Case {
    int plane;
    std::vector<size_t> sizes;  // shots per volley, in order
  };
  const Case cases[] = {{2, {3, 3}},       {5, {4, 4, 4, 4, 4}}, {6, {4, 4, 4}},   {7, {5, 5}},
                        {10, {3, 3}},      {11, {5, 5}},         {12, {1, 1, 1}}, {13, {6, 6}},
                        {14, {1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("plane " + std::to_string(c.plane));
    // The length of the size list is also the number of volleys to wait for.
    const auto v = volleys(c.plane, static_cast<int>(c.sizes.size()));
    ASSERT_EQ(v.size(), c.sizes.size());
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].size(), c.sizes[i]) << "volley " << i + 1;
  }
}

TEST_F(Preview, PlaneSixAlternatesStartingWithTheWideVolley) {
  const auto v = volleys(6, 4);
  ASSERT_EQ(v.size(), 4u);
  // The first shot's sideways offset tells the two volleys apart: 0.85 for the wide one, 0.6 for
  // the narrow one.
  EXPECT_NEAR(v[0][0].dx, 0.85f, 1e-4f);
  EXPECT_NEAR(v[1][0].dx, 0.6f, 1e-4f);
  EXPECT_NEAR(v[2][0].dx, 0.85f, 1e-4f);
  EXPECT_NEAR(v[3][0].dx, 0.6f, 1e-4f);
}

TEST_F(Preview, PlaneFiveCyclesItsFourthShotAndPlaneTwelveWobbles) {
  const auto five = volleys(5, 5);
  // Four steps make the cycle, so the fifth entry repeats the first, here and in the turns.
  const float dx[] = {-0.07f, 0.07f, -0.2f, 0.2f, -0.07f};
  const float turn[] = {1.5f, -1.5f, 7.5f, -7.5f, 1.5f};
  for (size_t i = 0; i < five.size(); ++i) {
    EXPECT_NEAR(five[i][3].dx, dx[i], 1e-4f);
    EXPECT_NEAR(five[i][3].degrees, turn[i], 1e-3f);
  }
  const auto twelve = volleys(12, 4);
  const float wx[] = {0, -0.05f, -0.07f, 0};
  for (size_t i = 0; i < twelve.size(); ++i) EXPECT_NEAR(twelve[i][0].dx, wx[i], 1e-4f) << i;
  EXPECT_NEAR(twelve[0][0].degrees, 0.5f, 1e-3f);
  EXPECT_NEAR(twelve[2][0].degrees, 2, 1e-3f);
}

TEST_F(Preview, PlaneFourteenStretchesItsShotTemplate) {
  // Run for its effect on the template; the shots themselves are not looked at.
  volleys(14, 1);
  EXPECT_EQ(preview().bullet2->transform().localScale(), glm::vec3(6, 7, 0));
}

TEST_F(Preview, TheMuzzleEffectShowsFromTheFirstVolleyUntilTheStop) {
  showPlane(2);
  EXPECT_FALSE(shown(preview().FireEffOBJ));
  preview().ShowPreview();
  EXPECT_TRUE(shown(preview().FireEffOBJ));
  frames(60);
  EXPECT_TRUE(shown(preview().FireEffOBJ));
  preview().StopPreview();
  EXPECT_FALSE(shown(preview().FireEffOBJ));
  // Shots fired before the stop may still be flying; marking them leaves fresh() to count just
  // what the next frames make.
  markSeen();
  frames(60);
  EXPECT_EQ(fresh(), 0) << "no volley after the stop";
}

TEST_F(Preview, PlanesFifteenToTwentySixFireNothing) {
  for (int plane = 15; plane <= 26; ++plane) {
    SCOPED_TRACE("plane " + std::to_string(plane));
    // Each plane is given the full 600 frames to fire, since the wait ends early only when a
    // volley appears.
    EXPECT_TRUE(volleys(plane, 1).empty());
    EXPECT_FALSE(shown(preview().FireEffOBJ));
  }
}

TEST_F(Preview, AnArrowPressStopsThePreviewOfThePlaneItLeaves) {
  showPlane(1);
  preview().ShowPreview();
  // The arrow's first binding is the preview's stop.
  Button* right = ps().RightButton->getComponent<Button>();
  ASSERT_TRUE(right->click());
  EXPECT_EQ(ps().playerIndex, 1);
  markSeen();
  frames(60);
  EXPECT_EQ(fresh(), 0);
}

namespace {
// One shot of a preview volley: its template, its offset from the muzzle and its turn.
enum Tpl { B1, B2 };
// Three different values, so a shot's turn shows whose it took. Plane 11 needs this: its first
// three shots copy B2 yet carry TPL1.
constexpr float TPL1 = -7, TPL2 = -11, OWN = 13;  // the templates' and the preview's own turns
struct Want {
  Tpl from;
  float dx, dy, degrees;
};
}  // namespace

// Every plane with a preview, volley by volley round its whole cycle: which template each
// shot copies, where it starts beside the muzzle and how it is turned.
TEST_F(Preview, EveryPlanesVolleysRoundTheirCycle) {
  preview().bullet->transform().setRotation(euler(0, 0, TPL1));
  preview().bullet2->transform().setRotation(euler(0, 0, TPL2));
  preview().transform().setRotation(euler(0, 0, OWN));
  // A shot holds no note of its template here, so its speed serves as the mark; that works only
  // while the two speeds differ.
  const float speed1 = preview().bullet->getComponent<Bullet>()->speed;
  ASSERT_NE(speed1, preview().bullet2->getComponent<Bullet>()->speed) << "the two templates must be told apart";

  // The middle shot keeps the template's turn while the side shots are set to a and -a.
  auto p1 = [](float a) { return std::vector<Want>{{B2, 0, 0.6f, TPL2}, {B2, -0.3f, -0.1f, a}, {B2, 0.3f, -0.1f, -a}}; };
  const std::vector<Want> p3 = {{B2, 0, 0.6f, TPL2}, {B2, -0.3f, -0.1f, 1}, {B2, 0.3f, -0.1f, -1}};
  // The parameters describe the fourth shot; the first three stay the same through the cycle.
  auto p5 = [](float dx, float t) {
    return std::vector<Want>{{B1, 0, 0.2f, TPL1}, {B2, -0.1f, 0, 3.5f}, {B2, 0.1f, 0, -3.5f}, {B1, dx, 0, t}};
  };
  const std::vector<Want> p6a = {{B2, 0.85f, -0.4f, TPL2}, {B2, -0.85f, -0.4f, TPL2}, {B2, -0.25f, -0.1f, TPL2},
                                 {B2, 0.25f, -0.1f, TPL2}};
  // Besides drawing closer, the inner pair changes template from B2 to B1.
  const std::vector<Want> p6b = {{B2, 0.6f, -0.4f, TPL2}, {B2, -0.6f, -0.4f, TPL2}, {B1, -0.15f, -0.1f, TPL1},
                                 {B1, 0.15f, -0.1f, TPL1}};
  // Plane 12's one shot: (0, 0) at +0.5 first, then its wobble of 14, round.
  const std::pair<float, float> wobble[] = {{-0.05f, 0.5f}, {-0.07f, 2},   {0, OWN},     {0.1f, -1.5f}, {-0.2f, 3},
                                            {-0.05f, 1},    {0.05f, -0.5f}, {0, 0.5f},   {0.07f, -2},   {0, OWN},
                                            {-0.1f, 1.5f},  {0.2f, -3},    {0.05f, -1}, {0, 0.5f}};
  // The opening shot stands outside the wobble: 1 + 2 * 14 = 29 volleys, enough to show that the
  // second round starts at the wobble's first entry and not at the opening.
  std::vector<std::vector<Want>> p12 = {{{B1, 0, 0, 0.5f}}};
  for (int round = 0; round < 2; ++round)
    for (const auto& [dx, t] : wobble) p12.push_back({{B1, dx, 0, t}});

  const std::vector<std::pair<int, std::vector<std::vector<Want>>>> planes = {
      {1, {p1(5), p1(4), p1(3), p1(2), p1(1), p1(2), p1(3), p1(4), p1(5), p1(5), p1(4), p1(3)}},
      {2, {{{B2, 0, 0.6f, TPL2}, {B2, -0.4f, -0.1f, 1}, {B2, 0.4f, -0.1f, -1}}, {{B2, 0, 0.6f, TPL2}, {B2, -0.4f, -0.1f, 1}, {B2, 0.4f, -0.1f, -1}}}},
      {3, {p3, p3}},
      {4, {p3, p3}},
      {5, {p5(-0.07f, 1.5f), p5(0.07f, -1.5f), p5(-0.2f, 7.5f), p5(0.2f, -7.5f), p5(-0.07f, 1.5f)}},
      {6, {p6a, p6b, p6a, p6b}},
      {7, {{{B2, 0, 0, TPL2}, {B2, -0.3f, -0.1f, 8}, {B2, 0.3f, -0.1f, -8}, {B2, -0.3f, -0.1f, 20}, {B2, 0.3f, -0.1f, -20}}}},
      {8, {p3, p3}},
      {9, {p3, p3}},
      {10, {{{B2, 0, 0.6f, TPL2}, {B2, -0.6f, -0.1f, TPL2}, {B2, 0.6f, -0.1f, TPL2}}}},
      {11, {{{B2, 0, 0.6f, TPL1}, {B2, -0.4f, 0.2f, TPL1}, {B2, 0.4f, 0.2f, TPL1}, {B1, -0.7f, -0.3f, TPL1}, {B1, 0.7f, -0.3f, TPL1}}}},
      {12, p12},
      {13, {{{B2, -0.2f, 0, 2}, {B2, 0.2f, 0, -2}, {B2, -0.45f, -0.1f, 9}, {B2, 0.45f, -0.1f, -9}, {B2, -0.45f, -0.1f, 20}, {B2, 0.45f, -0.1f, -20}}}},
      {14, {{{B2, 0, 0, TPL2}}, {{B2, 0, 0, TPL2}}}},
  };
  for (const auto& [plane, want] : planes) {
    showPlane(plane);
    markSeen();
    std::vector<std::vector<std::pair<Tpl, Seen>>> got;
    auto take = [&] {
      const glm::vec3 at = preview().shotPosition->position();
      std::vector<std::pair<Tpl, Seen>> v;
      for (Bullet* b : shots()) {
        if (b->gameObject().name() == "seen") continue;
        const Transform& t = b->transform();
        float z = t.eulerAngles().z;
        if (z > 180) z -= 360;
        // Exact float equality is meant here: a copied speed is the same value, not a computed
        // one.
        v.push_back({b->speed == speed1 ? B1 : B2, {t.position().x - at.x, t.position().y - at.y, z}});
      }
      markSeen();
      if (!v.empty()) got.push_back(v);
    };
    preview().ShowPreview();
    take();
    // Plane 12 has the longest list: its 29 volleys must fit in these 900 frames, about 31 frames
    // apiece.
    for (int f = 0; f < 900 && got.size() < want.size(); ++f) {
      frame();
      take();
    }
    preview().StopPreview();
    // Guards the indexing below; being fatal, it also ends the test for the planes that follow.
    ASSERT_EQ(got.size(), want.size()) << "plane " << plane;
    for (size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("plane " + std::to_string(plane) + ", volley " + std::to_string(i + 1));
      ASSERT_EQ(got[i].size(), want[i].size());
      for (size_t k = 0; k < want[i].size(); ++k) {
        SCOPED_TRACE("shot " + std::to_string(k + 1));
        // Shots are matched by position in the volley, so the order in which they are found is
        // part of what is checked.
        EXPECT_EQ(got[i][k].first, want[i][k].from);
        EXPECT_NEAR(got[i][k].second.dx, want[i][k].dx, 1e-4f);
        EXPECT_NEAR(got[i][k].second.dy, want[i][k].dy, 1e-4f);
        EXPECT_NEAR(got[i][k].second.degrees, want[i][k].degrees, 1e-3f);
      }
    }
  }
}
