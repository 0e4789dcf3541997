// Camera and screen maths, screenshots of placeholder sprites, effects that end.
#include <png.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

using namespace zv;
using namespace zv::test;

namespace {

// Draws small worlds to PNG files, reads them back and compares single pixels with the colours
// expected there. The fixture gives each test a tagged main camera, two placeholder sprites and a
// temporary folder that is removed afterwards. Pixel positions come from the camera's projection
// or from the screen centre at 540, 960. Other tests need no image: they check the projection
// maths and the draw list, or run frames until particle and trail effects end.
struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Top row first, as stored.
  Color at(int x, int row) const {
    // Four bytes a pixel, rows packed without gaps. The caller must keep x and row inside the
    // image, since nothing is clamped here.
    const uint8_t* p = &rgba[(static_cast<size_t>(row) * width + x) * 4];
    return rgb(p[0], p[1], p[2], p[3]);
  }
  // Origin bottom-left, like screen points.
  Color atScreen(glm::vec2 s) const { return at(static_cast<int>(s.x), height - 1 - static_cast<int>(s.y)); }
};

// A file that cannot be read gives an empty image of width 0, which callers can tell from a real
// one by its size.
Png readPng(const std::filesystem::path& path) {
  Png out;
  png_image img{};
  // libpng refuses the struct unless the version is set before the first call.
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return out;
  // Must come after the header is read, which fills in the file's own format, and before the size
  // is computed, which depends on the format. It makes libpng convert whatever the file holds to
  // four bytes a pixel.
  img.format = PNG_FORMAT_RGBA;
  out.rgba.resize(PNG_IMAGE_SIZE(img));
  // A row stride of 0 means tightly packed rows, top row first, which is the layout at() indexes.
  if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) return {};
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  return out;
}

// The play scene's camera: orthographic at (0, 0, -10), 9.6 high each way.
class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    auto& o = world.createObject("Main Camera");
    // Camera::main() finds the camera through this tag.
    o.setTag("MainCamera");
    o.transform().setPosition({0, 0, -10});
    // The size is half the view's height: 9.6 up and 9.6 down make 19.2 units over 1920 pixels, so
    // 100 pixels a unit. The pixel offsets in the tests below rest on this.
    cam = &o.addComponent<Camera>(Camera::Def{.orthographicSize = 9.6f, .backgroundColor = rgb(0, 0, 40)});
    Sprites::define("test_block", {Shape::Rectangle, {2, 2}, Color::white()});
    Sprites::define("test_ball", {Shape::Circle, {1, 1}, rgb(255, 255, 0)});
    // The test's name is part of the folder's name, so different tests do not overwrite each
    // other's shot.png.
    dir = std::filesystem::temp_directory_path() /
          ("zv_render_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  ~RenderTest() override { std::filesystem::remove_all(dir); }

  // Without a position the sprite sits at the world origin, which the camera shows at the screen
  // centre. The reference returned lets a test change the sprite between shots.
  SpriteRenderer& sprite(const char* name, SpriteRenderer::Def def, glm::vec3 at = {0, 0, 0}) {
    auto& o = world.createObject(name);
    o.transform().setPosition(at);
    return o.addComponent<SpriteRenderer>(def);
  }
  // Every call writes the same file again, so a test that compares two shots must keep the first
  // one's pixels in memory.
  Png shot() {
    auto path = dir / "shot.png";
    EXPECT_TRUE(screenshot(path));
    return readPng(path);
  }

  Camera* cam = nullptr;
  std::filesystem::path dir;
};

// Allows one step of 8-bit rounding per channel: 128 against 129 passes, 128 against 130 does not.
// Alpha counts too.
bool near(Color a, Color b) {
  auto close = [](float x, float y) { return std::fabs(x - y) < 1.5f / 255.0f; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace

TEST_F(RenderTest, MainCameraIsTheEnabledCameraOnTheTaggedObject) {
  EXPECT_EQ(Camera::main(), cam);
  // The object keeps its tag, so the lookup must also ask whether the camera is enabled.
  cam->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, ThePlayFieldSpansTheWholeScreen) {
  // The z of a screen point is the distance in front of the camera: from -10 to 0 is 10.
  EXPECT_EQ(cam->worldToScreenPoint({0, 0, 0}), glm::vec3(540, 960, 10));
  glm::vec3 corner = cam->worldToScreenPoint({5.4f, 9.6f, 0});
  EXPECT_NEAR(corner.x, 1080, 1e-3);
  EXPECT_NEAR(corner.y, 1920, 1e-3);
  EXPECT_EQ(cam->screenToWorldPoint({0, 0, 10}), glm::vec3(-5.4f, -9.6f, 0));
}

TEST_F(RenderTest, WorldAndScreenPointsRoundTripWithDepth) {
  struct Case {
    const char* what;
    bool ortho;
    glm::vec3 camAt, camEuler;
  };
  constexpr Case kCases[] = {
      {"the play camera", true, {0, 0, -10}, {0, 0, 0}},
      {"a moved, tilted orthographic camera", true, {3, -2, -20}, {0, 0, 30}},
      {"a perspective camera looking down at an angle", false, {1, 8, -12}, {35, 10, 0}},
  };
  const glm::vec3 points[] = {{0, 0, 0}, {4.2f, -7.5f, 0}, {-1, 2, 5}, {0.3f, 9, -3}};
  for (const Case& c : kCases) {
    // Each case sets projection, position and rotation anew, so nothing carries over from the one
    // before.
    cam->setOrthographic(c.ortho);
    cam->transform().setPosition(c.camAt);
    cam->transform().setEulerAngles(c.camEuler);
    for (glm::vec3 p : points) {
      glm::vec3 s = cam->worldToScreenPoint(p);
      glm::vec3 back = cam->screenToWorldPoint(s);
      EXPECT_NEAR(glm::distance(back, p), 0, 1e-3) << c.what;
    }
    // A ray through a point's screen place passes through the point.
    glm::vec3 p = points[1];
    // Only x and y go in; the ray has no depth to go by.
    Ray ray = cam->screenPointToRay(glm::vec2(cam->worldToScreenPoint(p)));
    // Projects the point onto the ray, which gives a distance only because the direction has unit
    // length. getPoint(along) is then the spot on the ray nearest to p, and it must be p itself.
    float along = glm::dot(p - ray.origin, ray.direction);
    EXPECT_NEAR(glm::distance(ray.getPoint(along), p), 0, 1e-3) << c.what;
  }
}

TEST_F(RenderTest, ScreenshotHasTheScreensSizeAndTheSpritesColourAtItsCentre) {
  sprite("Enemy", {.sprite = "test_block", .color = rgb(200, 60, 60)}, {2, 3, 0});
  Png png = shot();
  ASSERT_EQ(png.width, 1080);
  ASSERT_EQ(png.height, 1920);
  // World 2, 3 lands at 540 + 200, 960 + 300.
  glm::vec2 centre(cam->worldToScreenPoint({2, 3, 0}));
  EXPECT_TRUE(near(png.atScreen(centre), rgb(200, 60, 60)));
  EXPECT_TRUE(near(png.atScreen({20, 20}), rgb(0, 0, 40)));  // the camera's background
  // 100 pixels a world unit (1920 / 19.2): the 2-wide block's edge is 100 pixels out.
  EXPECT_TRUE(near(png.atScreen(centre + glm::vec2(98, 0)), rgb(200, 60, 60)));
  EXPECT_TRUE(near(png.atScreen(centre + glm::vec2(102, 0)), rgb(0, 0, 40)));
}

TEST_F(RenderTest, SortingOrderDecidesWhichOfTwoOverlappingSpritesShows) {
  auto& a = sprite("A", {.sprite = "test_block", .color = rgb(255, 0, 0), .sortingOrder = 2});
  // B is 9 units from the camera and A is 10, so drawing by depth alone would show B.
  sprite("B", {.sprite = "test_block", .color = rgb(0, 0, 255), .sortingOrder = 1}, {0, 0, -1});
  glm::vec2 centre(540, 960);
  EXPECT_TRUE(near(shot().atScreen(centre), rgb(255, 0, 0))) << "higher order wins though farther";
  a.setSortingOrder(0);
  EXPECT_TRUE(near(shot().atScreen(centre), rgb(0, 0, 255)));
}

TEST_F(RenderTest, SpritesFollowTheirTransformAndFadeWithTheirColour) {
  auto& s = sprite("Wide", {.sprite = "test_block", .color = Color::white().withAlpha(0.5f)});
  s.transform().setLocalScale({3, 0.5f, 1});
  s.transform().setEulerAngles({0, 0, 90});  // now 1 wide and 6 high
  Png png = shot();
  // 290 pixels is 2.9 units, just inside the half height of 3. Half white over the background 0,
  // 0, 40 gives 127.5, 127.5, 147.5, rounded up.
  EXPECT_TRUE(near(png.atScreen({540, 960 + 290}), rgb(128, 128, 148)));
  // 0.6 units is outside the half width of 0.5; without the turn this pixel would be covered.
  EXPECT_TRUE(near(png.atScreen({540 + 60, 960}), rgb(0, 0, 40)));
}

TEST_F(RenderTest, ClearedTextureFlashesTheShapeInItsTint) {
  auto& s = sprite("Plane", {.sprite = "test_ball", .color = rgb(255, 255, 255)});
  glm::vec2 centre(540, 960);
  // A white tint leaves the sprite's own yellow as it is.
  EXPECT_TRUE(near(shot().atScreen(centre), rgb(255, 255, 0)));
  s.material().mainTexture = {};
  EXPECT_TRUE(near(shot().atScreen(centre), rgb(255, 255, 255)));
  Png png = shot();
  EXPECT_TRUE(near(png.atScreen(centre + glm::vec2(0, 48)), rgb(255, 255, 255)));
  // The radius is 50 pixels. The offset 40, 40 is about 56.6 from the centre, outside the circle
  // but inside its bounding square.
  EXPECT_TRUE(near(png.atScreen(centre + glm::vec2(40, 40)), rgb(0, 0, 40))) << "a circle, not a square";
}

TEST_F(RenderTest, UnknownSpriteIsReportedOnceAndShowsAsAPlainSquare) {
  sprite("Lost", {.sprite = "no_such_sprite", .color = rgb(0, 255, 0)});
  Png png = shot();
  // Draws the missing sprite a second time, so that the error count below shows it is not reported
  // on each draw.
  shot();
  EXPECT_TRUE(near(png.atScreen({540, 960}), rgb(0, 255, 0)));
  EXPECT_EQ(log.errors(), 1);
  EXPECT_TRUE(log.contains("no sprite named \"no_such_sprite\""));
}

TEST_F(RenderTest, LinesAndUiOverlayTheWorld) {
  auto& l = world.createObject("Beam").addComponent<LineRenderer>(
      LineRenderer::Def{.positions = {{0, -5, 0}, {0, 5, 0}}, .startWidth = 0.4f, .endWidth = 0.4f,
                        .startColor = rgb(0, 255, 0), .endColor = rgb(0, 255, 0)});
  auto& canvas = world.createObject("Canvas");
  canvas.addComponent<Canvas>();
  auto& panel = world.createObject("Panel", &canvas.transform());
  panel.addComponent<RectTransform>(RectTransform::Def{.sizeDelta = {200, 100}});
  panel.addComponent<Image>(Image::Def{.color = rgb(10, 20, 30)});
  Png png = shot();
  // The panel reaches only 50 pixels above the centre and the beam 500, so the beam shows alone
  // here.
  EXPECT_TRUE(near(png.atScreen({540, 960 + 150}), rgb(0, 255, 0)));
  EXPECT_TRUE(near(png.atScreen({540, 960}), rgb(10, 20, 30)));
  l.setEnabled(false);
  EXPECT_TRUE(near(shot().atScreen({540, 960 + 150}), rgb(0, 0, 40)));
}

// A line that names a sprite tags each segment's quad with that drawing laid along it: its
// middle, half its mean width across, the way back to its first point, the material's
// colour at the line's alpha. The quads stay as they were; a line without a texture or a
// sprite is not tagged.
TEST_F(RenderTest, ALineWithASpriteLaysItsDrawingAlongEachSegment) {
  auto& l = world.createObject("Beam").addComponent<LineRenderer>(
      LineRenderer::Def{.positions = {{0, 5, 0}, {0, -1, 0}, {4, -1, 0}}, .startWidth = 0.4f, .endWidth = 0.8f,
                        .startColor = rgb(255, 0, 0, 128), .endColor = rgb(255, 0, 0, 128), .sprite = "test_beam"});
  l.material().color = Color{1, 0.5f, 1, 1};
  // Builds the draw list without rendering it and keeps only the items tagged with a sprite, each
  // with its quad's own colour.
  auto tags = [] {
    DrawList list;
    RenderSystem::current().buildDrawList(list);
    std::vector<std::pair<DrawSprite, Color>> out;
    for (const DrawItem& it : list.items())
      if (const DrawSprite* s = list.sprite(it)) out.emplace_back(*s, it.color);
    return out;
  };
  auto two = tags();
  ASSERT_EQ(two.size(), 2u);
  const auto& [down, downColor] = two[0];
  EXPECT_EQ(down.name, "test_beam");
  EXPECT_TRUE(down.along);
  EXPECT_NEAR(down.centre.x, 540, 0.5f);
  // The segment runs from y = 5 to y = -1, so its middle is y = 2.
  EXPECT_NEAR(down.centre.y, 960 + 200, 0.5f);
  // 100 pixels a unit; the widths at the points are 0.4 and 0.6 (t = 0, 1/2).
  EXPECT_NEAR(std::hypot(down.axisU.x, down.axisU.y), 25, 0.5f);
  EXPECT_NEAR(down.axisU.y, 0, 0.01f);
  EXPECT_NEAR(down.axisV.x, 0, 0.01f);
  // Half the length of 6 units, pointing up to the first point.
  EXPECT_NEAR(down.axisV.y, 300, 0.5f);
  // The tint leaves out the line's red and takes only its alpha; the quad's colour below keeps the
  // red.
  EXPECT_TRUE(near(down.tint, Color{1, 0.5f, 1, 128.0f / 255.0f}));
  EXPECT_TRUE(near(downColor, Color{1, 0, 0, 128.0f / 255.0f}));
  // Sideways: its top towards the first point, its across turned with it, not mirrored.
  const DrawSprite& side = two[1].first;
  EXPECT_NEAR(side.centre.x, 540 + 200, 0.5f);
  EXPECT_NEAR(side.axisV.x, -200, 0.5f);
  // A positive cross product means the two axes keep their handedness; a mirrored drawing would
  // make it negative.
  EXPECT_GT(side.axisU.x * side.axisV.y - side.axisU.y * side.axisV.x, 0);

  l.material().mainTexture = {};
  EXPECT_TRUE(tags().empty());
  // Puts a texture back, so that the next check depends on the setSprite call alone.
  l.material().mainTexture = Texture{"default"};
  l.setSprite("");
  EXPECT_TRUE(tags().empty());
}

TEST_F(RenderTest, CaptureAskedForDuringAFrameIsWrittenInThatFramesDraw) {
  sprite("S", {.sprite = "test_block"});
  auto path = dir / "later.png";
  ScreenCapture::captureScreenshot(path.string());
  // The call only leaves a request; the file appears when the next frame is drawn.
  EXPECT_FALSE(std::filesystem::exists(path));
  frame();
  EXPECT_EQ(readPng(path).width, 1080);
}

TEST_F(RenderTest, ScreenshotToAFolderThatIsMissingFailsWithAMessage) {
  EXPECT_FALSE(screenshot(dir / "nope" / "x.png"));
  EXPECT_EQ(log.errors(), 1);
}

TEST_F(RenderTest, EffectFlaggedToDestroyGoesWhenItsLastParticleDies) {
  auto& fx = world.createObject("Explosion");
  auto& ps = fx.addComponent<ParticleSystem>(ParticleSystem::Def{
      .duration = 0.5f, .loop = false, .startLifetime = 0.5f, .burstCount = 12, .stopAction = StopAction::Destroy});
  // The reference turns false once the object is destroyed, so it can be tested then, while fx and
  // ps must no longer be used.
  Ref<Object> ref(fx);
  EXPECT_TRUE(ps.isPlaying());
  // The burst is out as soon as the component is added, before any frame has run.
  EXPECT_EQ(ps.particleCount(), 12);
  frames(31);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isAlive());  // the last ones still fly
  frames(31);
  EXPECT_FALSE(ref);
}

TEST_F(RenderTest, StoppedEffectWithoutTheFlagStays) {
  auto& fx = world.createObject("Smoke");
  auto& ps = fx.addComponent<ParticleSystem>(ParticleSystem::Def{.startLifetime = 0.2f});
  Ref<Object> ref(fx);
  frames(5);
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
  // Long enough for particles of 0.2 s to die, so the object had its chance to go and stayed.
  frames(30);
  EXPECT_FALSE(ps.isAlive());
  EXPECT_TRUE(ref);
}

TEST_F(RenderTest, DetachedTrailDestroysItselfOnceFaded) {
  auto& shot = world.createObject("Shot");
  auto& trail = shot.addComponent<TrailRenderer>(TrailRenderer::Def{.time = 0.25f});
  for (int i = 0; i < 10; ++i) {
    // Moving between frames is what lays down trail points; the object then stands still and the
    // trail can only fade.
    shot.transform().setPosition({0, 0.5f * static_cast<float>(i), 0});
    frame();
  }
  EXPECT_GT(trail.positionCount(), 5);
  trail.setAutodestruct(true);
  Ref<Object> ref(shot);
  frames(10);
  EXPECT_TRUE(ref) << "still fading";
  // Twenty frames in all outlast the trail time of 0.25 s, so the newest point is gone too.
  frames(10);
  EXPECT_FALSE(ref);
}
