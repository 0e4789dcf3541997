// Where the 9:16 picture sits in windows of any shape, and where a mouse point lands on
// the game's screen.
#include <gtest/gtest.h>

#include "app/WindowLayout.h"

using namespace zv::app;

TEST(WindowLayout, ThePictureKeepsItsShapeCentredWithBarsWhereTheWindowDiffers) {
  struct Case {
    int w, h;
    Viewport want;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960, 0.5f}},          // the window's own size
      {1080, 1920, {0, 0, 1080, 1920, 1.0f}},      // the phone's
      {1000, 960, {230, 0, 540, 960, 0.5f}},       // wide: bars left and right
      {540, 1200, {0, 120, 540, 960, 0.5f}},       // tall: bars above and below
      {1920, 1080, {656, 0, 608, 1080, 0.5625f}},  // a desktop screen, full screen
      {541, 961, {0, 0, 541, 961, 961.0f / 1920.0f}},  // odd sizes round to whole pixels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Viewport v = fitViewport(c.w, c.h, 1080, 1920);
    EXPECT_EQ(v.x, c.want.x);
    EXPECT_EQ(v.y, c.want.y);
    EXPECT_EQ(v.width, c.want.width);
    EXPECT_EQ(v.height, c.want.height);
    EXPECT_FLOAT_EQ(v.scale, c.want.scale);
    EXPECT_LE(v.x + v.width, c.w);
    EXPECT_LE(v.y + v.height, c.h);
  }
}

TEST(WindowLayout, AnEmptyWindowOrScreenHasNoPicture) {
  EXPECT_TRUE(fitViewport(0, 960, 1080, 1920).empty());
  EXPECT_TRUE(fitViewport(540, -5, 1080, 1920).empty());
  EXPECT_TRUE(fitViewport(540, 960, 0, 1920).empty());
  ScreenMapping m;  // no picture: nothing lands, and nothing divides by zero
  EXPECT_FALSE(m.toScreen({10, 10}));
  EXPECT_EQ(m.toScreenClamped({10, 10}), glm::vec2(0, 0));
}

TEST(WindowLayout, MousePointsLandOnTheScreenWithYUpAndBarsTouchNothing) {
  ScreenMapping m;
  m.view = fitViewport(1000, 960, 1080, 1920);  // bars of 230 px left and right
  struct Case {
    glm::vec2 window;
    std::optional<glm::vec2> screen;
  };
  const Case cases[] = {
      {{230, 0}, glm::vec2(0, 1920)},     // top-left corner of the picture
      {{500, 480}, glm::vec2(540, 960)},  // its centre
      {{769.5f, 959.5f}, glm::vec2(1079, 1)},
      {{229, 480}, std::nullopt},  // on the left bar
      {{770, 480}, std::nullopt},  // on the right bar
  };
  for (const Case& c : cases) {
    auto got = m.toScreen(c.window);
    ASSERT_EQ(got.has_value(), c.screen.has_value()) << c.window.x;
    if (got) {
      EXPECT_FLOAT_EQ(got->x, c.screen->x);
      EXPECT_FLOAT_EQ(got->y, c.screen->y);
      glm::vec2 back = m.toWindow(*got);
      EXPECT_FLOAT_EQ(back.x, c.window.x);
      EXPECT_FLOAT_EQ(back.y, c.window.y);
    }
  }
  // A drag that leaves the picture holds at its edge.
  EXPECT_EQ(m.toScreenClamped({100, -50}), glm::vec2(0, 1920));
  EXPECT_EQ(m.toScreenClamped({2000, 5000}), glm::vec2(1080, 0));
  EXPECT_EQ(pixelCentre(3, 4), glm::vec2(3.5f, 4.5f));
}
