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
    // A beam's glow across its width: square, left half red, right half green.
    std::ofstream(dir / "items" / "glow.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
           R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/>)"
           R"(<rect x="5" y="0" width="5" height="10" fill="#00ff00"/></svg>)";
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

TEST_P(DrawingTest, APictureCappedBelowItsBoxIsStretchedOntoTheWholeBox) {
  // 60,000 x 30,000 screen units: 6,000 x 3,000 window pixels, past the largest picture.
  // Its left edge is just inside the view; a picture left at its capped size would end
  // far to the right of it.
  const glm::vec2 c{30300, 960}, u{30000, 0}, v{0, 15000};
  const glm::vec2 pts[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
  list.addPolygon(pts, Color{0, 0, 1, 1}, DrawPass::World, 0);
  list.tagSprite({"halves", c, u, v, Color::white()});
  paint();
  EXPECT_TRUE(is(atScreen({400, 960}), 255, 0, 0));
  EXPECT_TRUE(is(atScreen({1000, 960}), 255, 0, 0));
  EXPECT_EQ(painter->lastDrawings(), 1u);
}

// A line's drawing, square at the line's width, is stretched from end to end of its
// segment, upright or turned; a copy at the picture's own size would leave the ends bare.
TEST_P(DrawingTest, ALinesDrawingIsStretchedAlongItsSegment) {
  struct Case {
    const char* what;
    glm::vec2 u, v;  // across (half the width) and towards the first point (half the length)
    glm::vec2 redAt, greenAt;
  };
  const Case cases[] = {
      {"down the screen", {60, 0}, {0, 800}, {-30, 0}, {30, 0}},
      {"across the screen", {0, 60}, {-400, 0}, {0, -30}, {0, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list.clear();
    const glm::vec2 mid{540, 960};
    const glm::vec2 pts[4] = {mid - c.u - c.v, mid + c.u - c.v, mid + c.u + c.v, mid - c.u + c.v};
    list.addPolygon(pts, Color{0, 0, 1, 1}, DrawPass::World, 0);
    list.tagSprite({"glow", mid, c.u, c.v, Color::white(), true});
    paint();
    glm::vec2 along = c.v * 0.9f;
    for (glm::vec2 on : {mid, mid + along, mid - along}) {
      EXPECT_TRUE(is(atScreen(on + c.redAt), 255, 0, 0)) << on.x << ", " << on.y;
      EXPECT_TRUE(is(atScreen(on + c.greenAt), 0, 255, 0)) << on.x << ", " << on.y;
    }
    EXPECT_EQ(painter->lastDrawings(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, DrawingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Rasterised" : "Triangles"; });

// What reaches the SVG reader has a size on its root element; an empty, cut or sizeless
// file is refused first (the reader would keep what it made of it).
TEST(SpriteFiles, OnlyAnSvgElementWithASizeGoesToTheReader) {
  const struct {
    const char* svg;
    bool sized;
  } rows[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect/></svg>)", true},
      {R"(<?xml version="1.0"?><svg viewBox="0 0 20 10"></svg>)", true},
      {R"(<svg viewBox="0,0,20,10"/>)", true},
      {R"(<svg width="20" height="0"></svg>)", false},
      {R"(<svg width="20"></svg>)", false},
      {R"(<svg viewBox="0 0 20"></svg>)", false},
      {R"(<svg strokewidth="20" lineheight="10"></svg>)", false},
      {R"(<svg width="wide" height="tall"></svg>)", false},
      {"<svg this is not", false},
      {"not an svg at all", false},
      {"", false},
  };
  for (const auto& r : rows) EXPECT_EQ(svgHasSize(r.svg), r.sized) << r.svg;
}

TEST(SpriteSizes, StepUpByAboutATenthAndStayWithinBounds) {
  EXPECT_EQ(SdlSprites::stepSize(0.2f), 1);
  EXPECT_EQ(SdlSprites::stepSize(12.3f), 13);
  for (float px = 17; px < 3000; px *= 1.013f) {
    int s = SdlSprites::stepSize(px);
    EXPECT_GE(s, std::min(4096, static_cast<int>(px))) << px;
    EXPECT_LE(s, px * 1.1f + 1.0f) << px;
  }
  EXPECT_EQ(SdlSprites::stepSize(1e9f), 4096);
}

TEST(SpriteSizes, APictureCappedOnItsLongSideKeepsItsProportions) {
  // A stage's ground in the full 1080 x 1920 window: 16 x 47.5 units at 100 pixels a unit.
  auto [w, h] = SdlSprites::pictureSize(1600, 4750);
  EXPECT_EQ(h, 4096);
  EXPECT_NEAR(static_cast<float>(w) / static_cast<float>(h), 1600.0f / 4750.0f, 0.01f);
  // Within the cap each side is only stepped.
  auto [sw, sh] = SdlSprites::pictureSize(800, 2375);
  EXPECT_EQ(sw, SdlSprites::stepSize(800));
  EXPECT_EQ(sh, SdlSprites::stepSize(2375));
  EXPECT_EQ(SdlSprites::pictureSize(-30, 12), std::make_pair(30, 12));
}

}  // namespace
#endif

// ---- the content's drawings
#ifdef ZV_HAVE_WINDOW
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "content/Content.h"
#include "content/Looks.h"
#include "engine/World.h"
#include "engine/render/Sprites.h"

namespace {

// Light laid over what must show through it (the plane under the shield and the magnet's
// ring, the opened gift under its coins' light): the body in the middle is what is under
// it, and the drawing is its rim.
const std::set<std::string, std::less<>> kOverPlane = {"shield", "magnet_ring", "gift_shine"};

struct ArtContent : ::testing::Test {
  void SetUp() override {
    content::registerContent();
    files = SdlSprites::index(SdlSprites::artDir());
  }
  World w;
  std::map<std::string, std::filesystem::path, std::less<>> files;
};

TEST_F(ArtContent, EverySpriteHasItsDrawingAndEveryFileBelongsToASprite) {
  // ZV_ART_TABLE=<file> writes the sprite table content/art/draw.py reads.
  if (const char* table = std::getenv("ZV_ART_TABLE")) {
    std::ofstream out(table);
    for (const std::string& name : Sprites::names()) {
      const SpriteDef* d = Sprites::find(name);
      char line[160];
      std::snprintf(line, sizeof line, "%s %d %.2f %.2f %02x%02x%02x%02x\n", name.c_str(), static_cast<int>(d->shape),
                    d->size.x, d->size.y, toByte(d->color.r), toByte(d->color.g), toByte(d->color.b), toByte(d->color.a));
      out << line;
    }
  }
  std::string missing;
  for (const std::string& name : Sprites::names())
    if (!files.count(name)) missing += " " + name;
  EXPECT_EQ(missing, "") << "sprites without a drawing";
  for (const auto& [name, path] : files) EXPECT_TRUE(Sprites::exists(name)) << path << " is no sprite's drawing";
  EXPECT_GE(files.size(), 150u);
}

// The sizes a sprite is drawn at: its box in the 540 x 960 window and in the full 1080 x 1920.
TEST_F(ArtContent, EveryDrawingRasterisesAtTheSizesItIsDrawnAndItsBodyCoversTheCentre) {
  for (const auto& [name, path] : files) {
    const SpriteDef* def = Sprites::find(name);
    if (!def) continue;
    for (float pixelsPerUnit : {50.0f, 100.0f}) {
      auto [w, h] = SdlSprites::pictureSize(def->size.x * pixelsPerUnit, def->size.y * pixelsPerUnit);
      SDL_Surface* s = loadSvg(path, w, h);
      ASSERT_NE(s, nullptr) << path << " at " << w << " x " << h << ": " << SDL_GetError();
      // The loader keeps the drawing's proportions; the painter stretches it onto the box.
      EXPECT_NEAR(s->w, w, w / 8 + 1) << path;
      EXPECT_NEAR(s->h, h, h / 8 + 1) << path;
      w = s->w;
      h = s->h;
      auto alpha = [&](int x, int y) { return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
      int seen = 0;
      for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) seen += alpha(x, y) > 0;
      EXPECT_GT(seen, w * h / 8) << path << " is nearly empty at " << w << " x " << h;
      if (kOverPlane.count(name)) {
        // The plane shows through the middle; the rim, outside the plane, is lit.
        EXPECT_LT(alpha(w / 2, h / 2), 96) << path << " hides the plane under it";
        int rim = 0;
        for (int x = w / 2 + w * 3 / 8; x < w; ++x) rim = std::max(rim, static_cast<int>(alpha(x, h / 2)));
        EXPECT_GT(rim, 128) << path << " shows no rim";
      } else {
        // What looks like a hit is one: the hit circle at the sprite's centre is drawn.
        EXPECT_GT(alpha(w / 2, h / 2), 128) << path << " leaves its centre empty";
      }
      SDL_FreeSurface(s);
    }
  }
}

TEST_F(ArtContent, APlanesBodyCoversItsHitCircleAndNoTwoPlanesShareADrawing) {
  std::set<std::string> drawings;
  for (int n = 1; n <= 26; ++n) {
    std::string name = content::planeSprite(n);
    ASSERT_TRUE(files.count(name)) << name;
    std::ifstream in(files[name]);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(drawings.insert(text.str()).second) << name << " is the same drawing as another plane";
    // At the window's 50 pixels a unit the plane is 45 x 50 and its hit circle 0.35 across.
    SDL_Surface* s = loadSvg(files[name], 45, 50);
    ASSERT_NE(s, nullptr);
    auto alpha = [&](float x, float y) {
      return static_cast<const uint8_t*>(s->pixels)[static_cast<int>(y) * s->pitch + static_cast<int>(x) * 4 + 3];
    };
    const float r = 0.35f * 50 * 0.6f;
    for (glm::vec2 d : {glm::vec2{0, 0}, glm::vec2{r, 0}, glm::vec2{-r, 0}, glm::vec2{0, r}, glm::vec2{0, -r}})
      EXPECT_GT(alpha(22.5f + d.x, 25 + d.y), 128) << name << " at " << d.x << ", " << d.y;
    SDL_FreeSurface(s);
  }
}

// The attribute values a drawing gives `attr` (attr="value"), in order.
std::vector<std::string> valuesOf(const std::string& text, const std::string& attr) {
  std::vector<std::string> out;
  const std::string key = " " + attr + "=\"";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    size_t from = at + key.size(), to = text.find('"', from);
    if (to == std::string::npos) break;
    out.push_back(text.substr(from, to - from));
  }
  return out;
}

// The SVG reader draws an ink it cannot read (a colour without its #) grey, and takes a
// gradient box given in bare fractions as parts of one unit, so the shape shows only the
// last colour: every ink is #rrggbb, none or a gradient, and every gradient over a shape's
// box is given in percent.
TEST_F(ArtContent, EveryInkIsReadAndEveryGradientShadesAcrossItsShape) {
  for (const auto& [name, path] : files) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    for (const char* attr : {"fill", "stroke", "stop-color"})
      for (const std::string& v : valuesOf(text, attr)) {
        const bool hex = v.size() == 7 && v[0] == '#' && v.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        EXPECT_TRUE(hex || v == "none" || v.rfind("url(#", 0) == 0) << path << ": " << attr << "=\"" << v << "\"";
      }
    for (size_t at = text.find("Gradient id="); at != std::string::npos; at = text.find("Gradient id=", at + 1)) {
      const std::string tag = text.substr(at, text.find('>', at) - at);
      if (tag.find("userSpaceOnUse") != std::string::npos) continue;
      for (const char* attr : {"cx", "cy", "r", "x1", "y1", "x2", "y2"})
        for (const std::string& v : valuesOf(tag, attr))
          EXPECT_TRUE(!v.empty() && v.back() == '%') << path << ": " << attr << "=\"" << v << "\" in " << tag;
    }
  }
}

TEST(ArtInks, AnAttributesValuesAreReadInOrder) {
  const std::string text = R"svg(<rect fill="#102030" stroke="none"/><stop stop-color="ffffff"/><circle fill="url(#g)"/>)svg";
  EXPECT_EQ(valuesOf(text, "fill"), (std::vector<std::string>{"#102030", "url(#g)"}));
  EXPECT_EQ(valuesOf(text, "stop-color"), std::vector<std::string>{"ffffff"});
  EXPECT_TRUE(valuesOf(text, "opacity").empty());
}

// WCAG's contrast between two colours' relative luminances.
double luminance(const Color& c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double contrast(const Color& a, const Color& b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
std::string hex(const Color& c) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", toByte(c.r), toByte(c.g), toByte(c.b));
  return out;
}

// Every ink a drawing names (#rrggbb).
std::vector<Color> inksOf(const std::string& text) {
  std::vector<Color> out;
  for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
    if (at + 7 > text.size()) break;
    unsigned v = 0;
    bool hexDigits = true;
    for (size_t i = at + 1; i < at + 7; ++i) {
      char c = text[i];
      int d = c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : (c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1));
      if (d < 0) hexDigits = false;
      v = v * 16 + static_cast<unsigned>(std::max(d, 0));
    }
    if (hexDigits) out.push_back(rgb(static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)));
  }
  return out;
}

TEST(GroundInks, EveryInkOfADrawingIsRead) {
  auto inks = inksOf(R"(<rect fill="#1e5a6e"/><path stroke="#FFfF00"/><a href="#b"/> #12)");
  ASSERT_EQ(inks.size(), 2u);
  EXPECT_EQ(hex(inks[0]), "#1e5a6e");
  EXPECT_EQ(hex(inks[1]), "#ffff00");
}

TEST_F(ArtContent, EveryEnemyBulletReadsOnEveryGroundAtThreeToOne) {
  // Every ground is a picture: the bullets are measured against every ink it is drawn in
  // (the grounds are drawn in flat, opaque inks), and against its shape's colour.
  std::vector<std::pair<std::string, Color>> grounds;
  size_t named = 0;
  for (const std::string& name : Sprites::names()) {
    if (name.rfind("ground_", 0) != 0) continue;
    ++named;
    grounds.emplace_back(name, Sprites::find(name)->color);
    ASSERT_TRUE(files.count(name)) << name << " has no picture";
    std::ifstream in(files[name]);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Color> inks = inksOf(text.str());
    EXPECT_FALSE(inks.empty()) << name;
    for (const Color& c : inks) grounds.emplace_back(name + " " + hex(c), c);
  }
  ASSERT_GE(named, 35u);  // a block and a stripe for each of the 17 grounds, and the low ground
  for (const content::BulletInk& ink : content::kEnemyBulletInks) {
    ASSERT_TRUE(files.count(ink.sprite)) << ink.sprite;
    std::ifstream in(files[ink.sprite]);
    std::stringstream text;
    text << in.rdbuf();
    // The file draws with the inks measured here.
    EXPECT_NE(text.str().find(hex(ink.rim)), std::string::npos) << ink.sprite << " rim " << hex(ink.rim);
    EXPECT_NE(text.str().find(hex(ink.core)), std::string::npos) << ink.sprite << " core " << hex(ink.core);
    EXPECT_GE(contrast(ink.rim, ink.core), 3.0) << ink.sprite;
    for (const auto& [ground, colour] : grounds)
      EXPECT_GE(std::max(contrast(ink.rim, colour), contrast(ink.core, colour)), 3.0) << ink.sprite << " on " << ground;
  }
  // Every enemy shot the play fires is among them.
  for (const char* shot : {"shot_enemy", "shot_enemy_big", "shot_enemy_slow", "shot_enemy_fast"})
    EXPECT_TRUE(std::any_of(std::begin(content::kEnemyBulletInks), std::end(content::kEnemyBulletInks),
                            [&](const content::BulletInk& i) { return std::string_view(i.sprite) == shot; }))
        << shot;
}

}  // namespace
#endif
