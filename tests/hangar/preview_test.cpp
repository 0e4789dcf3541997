// The hangar's preview: each plane's volleys, their cycle, the muzzle effect and the
// stop, read from the shots that the preview leaves in the title.
#include <cmath>

#include "HangarFixture.h"
#include "engine/Math.h"
#include "weapons/Bullet.h"

using namespace zv;
using namespace zv::test;

namespace {
struct Seen {
  float dx, dy, degrees;
};

class Preview : public HangarTest {
 protected:
  void SetUp() override {
    openTitle();
    door().OpenPlanes();
    preview_ = world().findObjectOfType<Title_PlayerPreview>();
    ASSERT_NE(preview_, nullptr);
  }
  Title_PlayerPreview& preview() { return *preview_; }

  // The first `count` volleys of plane n, each as its shots' offsets and turns.
  std::vector<std::vector<Seen>> volleys(int plane, int count) {
    showPlane(plane);
    std::vector<std::vector<Seen>> out;
    markSeen();
    // The shots of one volley are the ones not seen before, in the order they were made.
    auto take = [&] {
      const glm::vec3 at = preview().shotPosition->position();
      std::vector<Seen> v;
      for (Bullet* b : shots()) {
        if (b->gameObject().name() == "seen") continue;
        const Transform& t = b->transform();
        float z = t.eulerAngles().z;
        if (z > 180) z -= 360;
        v.push_back({t.position().x - at.x, t.position().y - at.y, z});
      }
      markSeen();
      if (!v.empty()) out.push_back(v);
    };
    preview().ShowPreview();
    take();
    for (int f = 0; f < 600 && static_cast<int>(out.size()) < count; ++f) {
      frame();
      take();
    }
    preview().StopPreview();
    return out;
  }
  std::vector<Bullet*> shots() { return world().findObjectsOfType<Bullet>(); }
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
  const float want[] = {5, 4, 3, 2, 1, 2, 3, 4, 5, 5, 4, 3};
  for (size_t i = 0; i < v.size(); ++i) {
    SCOPED_TRACE("volley " + std::to_string(i + 1));
    ASSERT_EQ(v[i].size(), 3u);
    EXPECT_NEAR(v[i][0].dy, 0.6f, 1e-4f);
    EXPECT_NEAR(v[i][1].dx, -0.3f, 1e-4f);
    EXPECT_NEAR(v[i][1].degrees, want[i], 1e-3f);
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
    const auto v = volleys(c.plane, static_cast<int>(c.sizes.size()));
    ASSERT_EQ(v.size(), c.sizes.size());
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].size(), c.sizes[i]) << "volley " << i + 1;
  }
}

TEST_F(Preview, PlaneSixAlternatesStartingWithTheWideVolley) {
  const auto v = volleys(6, 4);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[0][0].dx, 0.85f, 1e-4f);
  EXPECT_NEAR(v[1][0].dx, 0.6f, 1e-4f);
  EXPECT_NEAR(v[2][0].dx, 0.85f, 1e-4f);
  EXPECT_NEAR(v[3][0].dx, 0.6f, 1e-4f);
}

TEST_F(Preview, PlaneFiveCyclesItsFourthShotAndPlaneTwelveWobbles) {
  const auto five = volleys(5, 5);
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
  markSeen();
  frames(60);
  EXPECT_EQ(fresh(), 0) << "no volley after the stop";
}

TEST_F(Preview, PlanesFifteenToTwentySixFireNothing) {
  for (int plane = 15; plane <= 26; ++plane) {
    SCOPED_TRACE("plane " + std::to_string(plane));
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
