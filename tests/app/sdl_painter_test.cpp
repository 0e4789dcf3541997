// The painter on a software renderer over a plain surface: the picture letter-boxed, the
// shapes in their colours and order, the tint on the world only, texts as glyphs.
#ifdef ZV_HAVE_WINDOW
#include <gtest/gtest.h>

#include "app/SdlPainter.h"
#include "app/SdlText.h"

using namespace zv;
using namespace zv::app;

namespace {

// Each case runs on both of the world's paths: triangles (a graphics card) and the
// engine's rasteriser (a software renderer).
class PainterTest : public ::testing::TestWithParam<bool> {
 protected:
  // The software renderer draws straight into the surface's memory, which is how at() can read the
  // result. It must run before painter() or any pixel is read, and mapping is fitted to the same
  // size so that atScreen() finds the painted spot.
  void open(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    mapping.view = fitViewport(w, h, 1080, 1920);
  }
  // The order matters: the text was built on the renderer and the renderer draws into the surface,
  // so each goes before what it uses. A test that skipped or failed early may leave some of them
  // null.
  ~PainterTest() override {
    text.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  // The pixel at a window point.
  SDL_Color at(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than w * 4. RGBA32 puts the bytes in memory as
    // r, g, b, a on any byte order.
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  SDL_Color atScreen(glm::vec2 screen) const {
    glm::vec2 w = mapping.toWindow(screen);
    return at(static_cast<int>(w.x), static_cast<int>(w.y));
  }
  // The corners go round from lo, in screen units with y upwards.
  static void rect(DrawList& l, glm::vec2 lo, glm::vec2 hi, Color c, DrawPass pass, int order) {
    const glm::vec2 pts[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    l.addPolygon(pts, c, pass, order);
  }

  // The test's parameter picks the world's path. The text pointer is null unless the test has made
  // its fonts, so this is called after open() or withText().
  SdlPainter painter() { return SdlPainter(renderer, text.get(), GetParam()); }
  // A 540 x 960 window with its fonts; the reason when there are none.
  bool withText(std::string& why) {
    // 540 x 960 is exactly half of 1080 x 1920: no bars, and one window pixel is two screen units.
    open(540, 960);
    text = std::make_unique<SdlText>(renderer);
    return text->open(why);
  }
  // A big centred line in the box (140, 900) to (940, 1100) of the screen.
  static DrawText line(const char* s) {
    DrawText t;
    t.text = s;
    t.pixelSize = 80;
    t.alignment = 4;
    t.rectMin = {140, 900};
    t.rectMax = {940, 1100};
    return t;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlText> text;
  ScreenMapping mapping;
};

// The tolerance takes up the rounding of blended colours; alpha is not compared.
void expectRgb(SDL_Color c, int r, int g, int b, int tolerance = 2) {
  EXPECT_NEAR(c.r, r, tolerance);
  EXPECT_NEAR(c.g, g, tolerance);
  EXPECT_NEAR(c.b, b, tolerance);
}

}  // namespace

TEST_P(PainterTest, ShapesPaintInOrderInsideThePictureWithBlackBars) {
  open(1000, 960);
  DrawList list;
  list.background = rgb(0, 0, 200);
  rect(list, {100, 100}, {500, 500}, rgb(255, 0, 0), DrawPass::World, 5);
  // The red square is added first but has the higher order, so the overlap from 300 to 500 shows
  // whether sort() decides and not the order of adding.
  rect(list, {300, 300}, {700, 700}, rgb(0, 255, 0), DrawPass::World, 1);  // under the red one
  // Half axes of 100 across and 50 up: (630, 1500) is 90 from the centre and inside, (540, 1570)
  // is 70 above it and outside.
  list.addEllipse({540, 1500}, {100, 0}, {0, 50}, rgb(255, 255, 0), DrawPass::World, 0);
  // White at alpha 128/255 over the blue of 200 gives 128 for red and green, and 128 + 200 *
  // 127/255, about 227, for blue.
  rect(list, {0, 1800}, {1080, 1920}, rgb(255, 255, 255, 128), DrawPass::Overlay, 0);
  list.sort();
  SdlPainter p = painter();
  p.paint(list, mapping, {});

  expectRgb(at(100, 480), 0, 0, 0);         // the left bar
  expectRgb(at(900, 480), 0, 0, 0);         // the right bar
  expectRgb(atScreen({540, 960}), 0, 0, 200);
  expectRgb(atScreen({400, 400}), 255, 0, 0);
  // higher order on top
  expectRgb(atScreen({450, 450}), 255, 0, 0);
  expectRgb(atScreen({600, 600}), 0, 255, 0);
  expectRgb(atScreen({540, 1500}), 255, 255, 0);
  expectRgb(atScreen({630, 1500}), 255, 255, 0);
  // the ellipse is flat
  expectRgb(atScreen({540, 1570}), 0, 0, 200);
  // blended over the background
  expectRgb(atScreen({540, 1850}), 128, 128, 227, 3);
  EXPECT_EQ(p.rastersWorld(), GetParam());
  // The triangle count is checked only where the world is drawn as triangles.
  if (!GetParam()) {
    EXPECT_GT(p.lastTriangles(), 4u);
  }
}

TEST_P(PainterTest, TheTintDimsTheWorldButNotTheUi) {
  open(540, 960);
  DrawList list;
  list.background = rgb(0, 0, 0);
  rect(list, {0, 0}, {1080, 960}, rgb(200, 200, 200), DrawPass::World, 0);
  rect(list, {0, 1400}, {1080, 1920}, rgb(200, 200, 200), DrawPass::Overlay, 0);
  list.sort();
  WorldTint tint;
  tint.multiply = {0.5f, 0.5f, 0.5f, 1};
  tint.fog = rgb(255, 0, 0).withAlpha(0.5f);
  painter().paint(list, mapping, tint);
  // 200 * 0.5 = 100, then half of that and half of the fog: 50 + 127.5 is about 178 for red, and
  // 50 for green and blue.
  expectRgb(atScreen({540, 400}), 178, 50, 50, 3);  // halved, then half fog
  expectRgb(atScreen({540, 1600}), 200, 200, 200);
}

TEST_P(PainterTest, TextsAreWrittenInTheirColourWhereTheirWidgetSays) {
  std::string why;
  if (!withText(why)) GTEST_SKIP() << why;
  DrawList list;
  list.background = rgb(0, 0, 0);
  const DrawText t = line("<b>GAME</b> OVER");
  // This quad is narrower than the text's own rectangle; the pixels are checked below against the
  // rectangle, 140 to 940 by 900 to 1100.
  const glm::vec2 box[4] = {{300, 950}, {780, 950}, {780, 1050}, {300, 1050}};
  list.addText(box, t, rgb(255, 255, 0), DrawPass::Overlay, 0);
  list.sort();
  painter().paint(list, mapping, {});
  int lit = 0, outside = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) {
      SDL_Color c = at(x, y);
      // The background is black, so red at half strength or more marks a glyph and leaves out its
      // faint smoothed edges.
      if (c.r < 128) continue;
      glm::vec2 s = mapping.toScreenClamped(pixelCentre(x, y));
      bool inside = s.x >= 140 && s.x <= 940 && s.y >= 900 && s.y <= 1100;
      (inside ? lit : outside)++;
      EXPECT_GT(c.r, c.b) << "yellow glyphs";
    }
  EXPECT_GT(lit, 300) << "glyphs, not a box: some pixels lit";
  // The rectangle is 400 x 100 window pixels, so 8,000 is a fifth of its area.
  EXPECT_LT(lit, 20 * 400) << "glyphs, not a filled box";
  EXPECT_EQ(outside, 0);
  EXPECT_GE(text->cachedLines(), 1u);
  // Frames that end without the line being drawn age it out of the cache.
  for (int i = 0; i < 200; ++i) text->endFrame();
  EXPECT_EQ(text->cachedLines(), 0u) << "lines not drawn for a while are let go";
}

TEST_P(PainterTest, ATextInAScrollViewShowsOnlyWhatLiesInsideTheView) {
  // A list's row half out of the top of its view: the glyphs above the view's edge go, the
  // rest shows; a shape drawn after it is not cut.
  std::string why;
  if (!withText(why)) GTEST_SKIP() << why;
  DrawList list;
  list.background = rgb(0, 0, 0);
  DrawText t = line("WAVE 7");
  t.clipped = true;
  // The text's box runs from 900 to 1100 and is centred on 1000, the view's top edge, so the cut
  // goes through the middle of the letters.
  t.clipMin = {100, 500};
  t.clipMax = {980, 1000};
  const glm::vec2 box[4] = {{140, 900}, {940, 900}, {940, 1100}, {140, 1100}};
  list.addText(box, t, rgb(255, 255, 0), DrawPass::Overlay, 0);
  // It lies outside the clip rectangle, so it shows only if the clip ends with the text. Its red
  // is 0, so the count below passes over it.
  rect(list, {0, 1700}, {100, 1800}, rgb(0, 0, 255), DrawPass::Overlay, 1);
  list.sort();
  painter().paint(list, mapping, {});
  int below = 0, above = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) {
      const SDL_Color c = at(x, y);
      if (c.r < 128) continue;
      const glm::vec2 s = mapping.toScreenClamped(pixelCentre(x, y));
      (s.y <= 1000 ? below : above)++;
    }
  EXPECT_GT(below, 100) << "the part inside the view shows";
  EXPECT_EQ(above, 0) << "nothing above the view's top edge";
  expectRgb(atScreen({50, 1750}), 0, 0, 255);
}

TEST_P(PainterTest, ATextTooBigForItsBoxWrapsAndShrinksInsideIt) {
  open(540, 960);
  text = std::make_unique<SdlText>(renderer);
  std::string why;
  if (!text->open(why)) GTEST_SKIP() << why;
  struct Case {
    const char* text;
    glm::vec2 min, max;
    float size;
  };
  // Boxes as the play's message box and labels have them, in game screen pixels.
  const Case cases[] = {
      {"Warning! A big one is coming!", {400, 880}, {680, 1040}, 36},
      {"Take this!", {400, 900}, {600, 980}, 56},
      {"Requirements not met", {300, 900}, {660, 960}, 48},
      {"MISSION: destroy 30 enemies without being hit", {100, 900}, {980, 1000}, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DrawList list;
    list.background = rgb(0, 0, 0);
    DrawText t;
    t.text = c.text;
    t.pixelSize = c.size;
    t.alignment = 4;
    t.rectMin = c.min;
    t.rectMax = c.max;
    const glm::vec2 box[4] = {c.min, {c.max.x, c.min.y}, c.max, {c.min.x, c.max.y}};
    list.addText(box, t, rgb(255, 255, 255), DrawPass::Overlay, 0);
    list.sort();
    painter().paint(list, mapping, {});
    int lit = 0, outside = 0;
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x) {
        if (at(x, y).r < 128) continue;
        glm::vec2 s = mapping.toScreenClamped(pixelCentre(x, y));
        // One screen unit of slack is half a window pixel here.
        bool inside = s.x >= c.min.x - 1 && s.x <= c.max.x + 1 && s.y >= c.min.y - 1 && s.y <= c.max.y + 1;
        (inside ? lit : outside)++;
      }
    EXPECT_GT(lit, 50) << "it is still written";
    EXPECT_EQ(outside, 0) << "no glyph runs out of its box";
    FittedText f = text->fit(t, mapping);
    EXPECT_TRUE(f.fits);
    // The size asked for is a ceiling in window pixels: 36 at scale 0.5 may give at most 18.
    EXPECT_LE(f.size, static_cast<int>(c.size * mapping.view.scale));
    // The cases share one surface, so it is wiped before the next one's pixels are counted.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
}

TEST_P(PainterTest, ReadingThePictureBackGivesItsRowsTopFirst) {
  open(540, 960);
  DrawList list;
  list.background = rgb(0, 0, 0);
  // The screen's y grows upwards, so 1820 to 1920 is the top 100 units, the first 50 rows of the
  // window.
  rect(list, {0, 1820}, {1080, 1920}, rgb(255, 0, 0), DrawPass::World, 0);  // a red strip at the top
  painter().paint(list, mapping, {});
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(readPixels(renderer, mapping.view, rgba));
  ASSERT_EQ(rgba.size(), 540u * 960u * 4u);
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[3], 255);
  // Four bytes a pixel and 540 pixels a row: this is the red byte of the first pixel in row 959,
  // the last.
  EXPECT_EQ(rgba[(959u * 540u) * 4u], 0) << "the bottom row is not red";
}
// Bool() runs every case with false and with true, and the lambda names each run after its path.
INSTANTIATE_TEST_SUITE_P(BothWorldPaths, PainterTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Rasterised" : "Triangles"; });
#endif
