// The sprites' drawings in the window: a tagged item shows its SVG file at its size, an
// untagged one or a name without a file shows its shape (logged once), and the drawing
// turns and flips with the sprite.
#ifdef ZV_HAVE_WINDOW
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/SdlPainter.h"
#include "app/SdlSprites.h"
#include "engine/Log.h"

using namespace zv;
using namespace zv::app;

namespace {

class DrawingTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("zv_art_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "items");
    // Left half red, right half green: shows where the picture's left edge went.
    std::ofstream(dir / "items" / "halves.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
           R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/>)"
           R"(<rect x="10" y="0" width="10" height="10" fill="#00ff00"/></svg>)";
    std::ofstream(dir / "items" / "broken.svg") << "<svg this is not";
    ::setenv("ZV_ART_DIR", dir.c_str(), 1);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    mapping.view = fitViewport(108, 192, 1080, 1920);
    painter.emplace(renderer, nullptr, GetParam());
  }
  void TearDown() override {
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    ::unsetenv("ZV_ART_DIR");
    std::filesystem::remove_all(dir);
  }
  SDL_Color atScreen(glm::vec2 screen) const {
    glm::vec2 w = mapping.toWindow(screen);
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + static_cast<int>(w.y) * surface->pitch +
                    static_cast<int>(w.x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // A blue 400 x 200 box at (540, 960), tagged with `sprite` when it is not empty.
  void box(const char* sprite, glm::vec2 u = {200, 0}, glm::vec2 v = {0, 100}, DrawPass pass = DrawPass::World) {
    glm::vec2 c{540, 960};
    const glm::vec2 pts[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
    list.addPolygon(pts, Color{0, 0, 1, 1}, pass, 0);
    if (*sprite) list.tagSprite({sprite, c, u, v, Color::white()});
  }
  void paint() {
    list.sort();
    painter->paint(list, mapping, WorldTint{});
  }
  static bool is(SDL_Color c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

  std::filesystem::path dir;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  ScreenMapping mapping;
  std::optional<SdlPainter> painter;
  DrawList list;
  LogCapture log;
};

TEST_P(DrawingTest, ATaggedSpriteShowsItsDrawingAndTurnsAndFlipsWithIt) {
  struct Case {
    const char* what;
    glm::vec2 u, v;
    glm::vec2 redAt, greenAt;  // offsets from the centre
    DrawPass pass;
  };
  const Case cases[] = {
      {"upright", {200, 0}, {0, 100}, {-100, 0}, {100, 0}, DrawPass::World},
      {"flipped sideways", {-200, 0}, {0, 100}, {100, 0}, {-100, 0}, DrawPass::World},
      {"turned a quarter left", {0, 200}, {-100, 0}, {0, -100}, {0, 100}, DrawPass::World},
      {"a UI image", {200, 0}, {0, 100}, {-100, 0}, {100, 0}, DrawPass::Overlay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list.clear();
    box("halves", c.u, c.v, c.pass);
    paint();
    glm::vec2 mid{540, 960};
    EXPECT_TRUE(is(atScreen(mid + c.redAt), 255, 0, 0));
    EXPECT_TRUE(is(atScreen(mid + c.greenAt), 0, 255, 0));
    EXPECT_EQ(painter->lastDrawings(), 1u);
  }
  EXPECT_FALSE(log.contains("has no drawing"));
}

TEST_P(DrawingTest, WithoutAFileOrATagTheShapeShowsAndTheMissingNameIsLoggedOnce) {
  for (int frame = 0; frame < 3; ++frame) {
    list.clear();
    box("nothing_drawn");
    paint();
    EXPECT_TRUE(is(atScreen({540, 960}), 0, 0, 255));
  }
  int said = 0;
  for (const LogLine& l : log.lines()) said += l.text.find("\"nothing_drawn\" has no drawing") != std::string::npos;
  EXPECT_EQ(said, 1);
  list.clear();
  box("");
  paint();
  EXPECT_TRUE(is(atScreen({540, 960}), 0, 0, 255));
  EXPECT_EQ(painter->lastDrawings(), 0u);
}

TEST_P(DrawingTest, AFileThatDoesNotDrawLeavesTheShapeAndSaysSo) {
  list.clear();
  box("broken");
  paint();
  EXPECT_TRUE(is(atScreen({540, 960}), 0, 0, 255));
  EXPECT_TRUE(log.contains("\"broken\""));
}

INSTANTIATE_TEST_SUITE_P(BothPaths, DrawingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Rasterised" : "Triangles"; });

TEST(SpriteSizes, StepUpByAboutATenthAndStayWithinBounds) {
  EXPECT_EQ(SdlSprites::stepSize(0.2f), 1);
  EXPECT_EQ(SdlSprites::stepSize(12.3f), 13);
  for (float px = 17; px < 3000; px *= 1.013f) {
    int s = SdlSprites::stepSize(px);
    EXPECT_GE(s, std::min(2048, static_cast<int>(px))) << px;
    EXPECT_LE(s, px * 1.1f + 1.0f) << px;
  }
  EXPECT_EQ(SdlSprites::stepSize(1e9f), 2048);
}

}  // namespace
#endif
