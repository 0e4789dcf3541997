// What a window frame holds beyond the world's list: the light and fog tint over the
// world, the camera's fade and the ad card on top.
#include <climits>

#include "app/WindowAds.h"
#include "app/WindowFrame.h"
#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenSystem.h"

using namespace zv;
using namespace zv::test;
using zv::app::WorldTint;

namespace {

class FrameTest : public EngineTest {
 protected:
  // The camera stands 10 units from the plane z = 0, the distance the fog amounts below are worked
  // out from. Its background colour is the one expected in the built frame.
  FrameTest() {
    camera.addComponent<Camera>(Camera::Def{.orthographicSize = 9.6f, .backgroundColor = rgb(10, 20, 30)});
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, -10});
  }
  // Each call adds another light to the same world, so lights from earlier calls still count. The
  // reference lets a test change the light afterwards.
  Light& light(LightType type, float intensity, Color c = Color::white()) {
    return world.createObject("light").addComponent<Light>(Light::Def{.type = type, .color = c, .intensity = intensity});
  }
  static void expectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
  }
  Object& camera = world.createObject("Main Camera");
};

}  // namespace

TEST_F(FrameTest, WithoutLightsOrFogTheWorldShowsAsItIs) {
  EXPECT_FALSE(app::worldTint().any());
  // A point light is left out of the tint, so the scene still counts as unlit and shows as it is
  // instead of going dark.
  light(LightType::Point, 3);  // lights a spot, not the scene
  EXPECT_FALSE(app::worldTint().any());
  light(LightType::Directional, 1);
  EXPECT_FALSE(app::worldTint().any()) << "a plain full light changes nothing";
}

TEST_F(FrameTest, ASwitchedOffLightLightsNothing) {
  Light& l = light(LightType::Directional, 0.5f);
  ASSERT_TRUE(app::worldTint().any());
  // A disabled light counts as absent, which gives no tint; an enabled one of intensity 0 darkens
  // the world to the ambient instead.
  l.setEnabled(false);
  EXPECT_FALSE(app::worldTint().any());
  l.setEnabled(true);
  EXPECT_TRUE(app::worldTint().any());
}

TEST_F(FrameTest, DirectionalLightsDimOrFlashTheWorldAndTheAmbientIsTheFloor) {
  // 51 / 255 = 0.2, the least each channel of the multiply can fall to.
  RenderSystem::current().settings.ambientSkyColor = rgb(51, 51, 51);
  struct Case {
    float intensity;
    Color multiply, add;
  };
  // At 0.5 the light is above the floor and is used as it is; at 0 the floor of 0.2 takes over. At
  // 2 the multiply stops at white and the excess shows as an add of 0.5.
  const Case cases[] = {
      {0.5f, {0.5f, 0.5f, 0.5f, 1}, Color::clear()},
      {0.0f, {0.2f, 0.2f, 0.2f, 1}, Color::clear()},  // dark, never black
      {2.0f, Color::white(), {0.5f, 0.5f, 0.5f, 1}},  // a lightning flash
  };
  Light& l = light(LightType::Directional, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intensity);
    l.setIntensity(c.intensity);
    WorldTint t = app::worldTint();
    expectColor(t.multiply, c.multiply);
    expectColor(t.add, c.add);
  }
  // The floor works on each channel by itself: red 1 and green 0.5 stay, while blue 0 is raised to
  // 0.2.
  l.setColor({1, 0.5f, 0, 1});
  l.setIntensity(1);
  expectColor(app::worldTint().multiply, {1, 0.5f, 0.2f, 1});  // a red sky, the blue held at the ambient
}

TEST_F(FrameTest, FogCoversTheFieldByItsAmountAtTheCamerasDistance) {
  RenderSettings& s = RenderSystem::current().settings;
  s.fog = true;
  s.fogColor = rgb(200, 200, 255);
  struct Case {
    FogMode mode;
    float start, end, density, amount;
  };
  // At distance 10, linear fog from 0 to 20 gives 10 / 20 = 0.5, and a start of 15 is not reached,
  // so 0. Equal start and end must not divide by zero: 10 lies past 5, so full fog. Density 0.1
  // times 10 is 1, and its square is 1 too, so both exponential modes give 1 - e^-1, about 0.63.
  const Case cases[] = {
      {FogMode::Linear, 0, 20, 0, 0.5f},
      {FogMode::Linear, 15, 30, 0, 0.0f},
      {FogMode::Linear, 5, 5, 0, 1.0f},
      {FogMode::Exponential, 0, 0, 0.1f, 1 - std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 0, 0, 0.1f, 1 - std::exp(-1.0f)},
  };
  for (const Case& c : cases) {
    s.fogMode = c.mode;
    s.fogStartDistance = c.start;
    s.fogEndDistance = c.end;
    s.fogDensity = c.density;
    EXPECT_NEAR(app::worldTint().fog.a, c.amount, 1e-4f) << static_cast<int>(c.mode) << " " << c.start;
  }
}

TEST_F(FrameTest, TheCameraFadeCoversWorldAndUiAndTheAdCardGoesOverIt) {
  Sprites::define("frame_test_block", {Shape::Rectangle, {2, 2}, rgb(255, 0, 0)});
  world.createObject("block").addComponent<SpriteRenderer>(SpriteRenderer::Def{.sprite = "frame_test_block", .sortingOrder = 50});
  DrawList list;
  // A null card is allowed and stands for no ad. With no light, fog or fade the frame holds the
  // block alone.
  app::buildWindowFrame(list, nullptr);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.background, rgb(10, 20, 30));

  world.system<TweenSystem>().setCameraFadeAlpha(0.4f);
  app::AdOverlay card;  // not showing: adds nothing
  // The list is passed in again uncleared, and a size of 2 shows that building a frame starts it
  // afresh.
  app::buildWindowFrame(list, &card);
  ASSERT_EQ(list.size(), 2u);
  // The fade has to be the last item, so that it covers everything added before it.
  const DrawItem& fade = list.items().back();
  EXPECT_EQ(fade.pass, DrawPass::Overlay);
  EXPECT_EQ(fade.color, Color::black().withAlpha(0.4f));
  Bitmap picture = rasterize(list, 1080, 1920);
  // Black at 0.4 leaves 1 - 0.4 = 0.6 of what lies below: red 1 becomes 0.6. In the corner,
  // outside the block, the background's blue of 30 / 255 drops to about 0.07.
  EXPECT_NEAR(picture.atScreen({540, 960}).r, 0.6f, 0.01f) << "the red block under the fade";
  EXPECT_NEAR(picture.atScreen({5, 5}).b, 30.0f / 255 * 0.6f, 0.01f);
}
