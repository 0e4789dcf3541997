// The scrolling ground, the lighting presets, the storm's lightning and the credits strip.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "PlayFixture.h"
#include "enemies/BossControl.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "play/BlockLoop.h"
#include "play/Difficulty.h"

using namespace zv;
using namespace zv::test;

namespace {
class GroundTest : public PlayTest {
 protected:
  // The storm sub-stages are fourth ones: with the sub-missions on, none of them opens
  // with the mission tutorial, which would hold the play still.
  GroundTest() { EncryptedPlayerPrefs::SetInt("missionTuto", 1); }
  Block_Loop& ground() {
    auto* b = world.findObjectOfType<Block_Loop>();
    EXPECT_NE(b, nullptr);
    return *b;
  }
  Light& mainLight() { return *gm().MainLight; }
  // A stage whose ground has a preset flag of its own.
  void stageWithGround(int stage, int sub, bool Block_Loop::*flag) {
    Resources::define(waveTemplatePath(stage, sub), [flag](ObjectBuilder& root) {
      root.tag("WaveStage");
      root.add<BossControl>();
      auto g = root.child("Ground");
      auto& loop = g.add<Block_Loop>();
      loop.Block = Resources::load("Prefab/GroundBlock");
      loop.A_Zone = &g.child("Block_A").at(0, 0, 23).object();
      loop.B_Zone = &g.child("Block_B").at(0, 47.5f, 23).object();
      loop.*flag = true;
    });
  }
};

bool sameColor(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}
}  // namespace

TEST_F(GroundTest, TheStripRushesThenSlowsToACrawlWithinThreeSeconds) {
  openPlay();
  frame();
  Block_Loop& g = ground();
  // At 60 frames a second: 15 for the first 2.4 s, then 7, 5, 3 and 2 for 0.2 s each, 1 from 3.2 s on.
  const struct {
    int from;
    float speed;
  } steps[] = {{1, 15}, {145, 7}, {157, 5}, {169, 3}, {181, 2}, {193, 1}};
  int f = 1;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const int until = i + 1 < std::size(steps) ? steps[i + 1].from : 400;
    for (; f < until; ++f) {
      EXPECT_FLOAT_EQ(g.speed(), steps[i].speed) << "frame " << f;
      frame();
    }
  }
  EXPECT_NEAR(g.time, 5.0f * 400 / 60, 1e-3f) << "the clock ticks five times a frame";
}

TEST_F(GroundTest, EachLeapfrogDestroysOneBlockAndMakesOne) {
  openPlay();
  frame();
  Block_Loop& g = ground();
  Transform& strip = g.transform();
  Ref<Object> lower = g.A_Zone, upper = g.B_Zone;
  EXPECT_EQ(strip.childCount(), 2);
  int swaps = 0;
  for (int f = 0; f < 60 * 70; ++f) {
    frame();
    EXPECT_EQ(strip.childCount(), 2) << "frame " << f;
    if (g.B_Zone.get() != upper.get()) {
      ++swaps;
      EXPECT_FALSE(lower) << "the old lower block is gone";
      EXPECT_TRUE(g.A_Zone == upper) << "the upper one became the lower";
      const glm::vec3 p = g.B_Zone->transform().position();
      EXPECT_FLOAT_EQ(p.y, 47.5f);
      EXPECT_FLOAT_EQ(p.z, 23);
      EXPECT_FLOAT_EQ(p.x, g.A_Zone->transform().position().y) << "placed at the lower block's y, as it always was";
      EXPECT_EQ(g.B_Zone->transform().parent(), &strip);
      lower = g.A_Zone;
      upper = g.B_Zone;
    }
  }
  // 47.5 units a leapfrog: the first after the rush at 11.3 s, then one every 47.5 s.
  EXPECT_EQ(swaps, 2);
}

TEST_F(GroundTest, APresetSetsTheLightTheAmbientAndTheFog) {
  openPlay();  // the fallback stage's ground looks like stage 1-1
  frame();
  EXPECT_FLOAT_EQ(mainLight().intensity(), 0.8f);
  EXPECT_TRUE(sameColor(mainLight().color(), rgb(220, 220, 200)));
  EXPECT_TRUE(sameColor(Camera::main()->backgroundColor(), rgb(28, 66, 84, 5)));
  const RenderSettings& rs = RenderSettings::current();
  EXPECT_TRUE(sameColor(rs.ambientSkyColor, rgb(193, 206, 212)));
  EXPECT_TRUE(rs.fog);
  EXPECT_TRUE(sameColor(rs.fogColor, rgb(16, 109, 140)));
  EXPECT_FLOAT_EQ(rs.fogStartDistance, -10);
  EXPECT_FLOAT_EQ(rs.fogEndDistance, 180);
}

TEST_F(GroundTest, TheFirstFlagSetWinsAndSomeFlagsLeaveTheSceneAlone) {
  struct Case {
    std::vector<bool Block_Loop::*> flags;
    std::optional<float> intensity;
    Color light;
    std::optional<glm::vec3> euler;
    bool fog;
  };
  openPlay();
  frame();
  const RenderSettings before = RenderSettings::current();
  const Color beforeLight = mainLight().color();
  auto add = [&](std::initializer_list<bool Block_Loop::*> flags) {
    Object& o = world.createObject("ExtraGround");
    auto& b = o.addComponent<Block_Loop>();
    for (auto f : flags) b.*f = true;
    frame();
    destroy(o);
  };
  add({});
  add({&Block_Loop::Stage41});
  EXPECT_TRUE(sameColor(mainLight().color(), beforeLight));
  EXPECT_TRUE(sameColor(RenderSettings::current().fogColor, before.fogColor));
  // Stage32 before Stage_Low: the later flag loses; Stage32 turns the light.
  add({&Block_Loop::Stage_Low, &Block_Loop::Stage32});
  EXPECT_FLOAT_EQ(mainLight().intensity(), 1);
  EXPECT_TRUE(sameColor(mainLight().color(), rgb(255, 213, 101)));
  const glm::vec3 e = mainLight().transform().eulerAngles();
  EXPECT_NEAR(e.x, 65, 1e-3f);
  EXPECT_NEAR(e.y, 345, 1e-3f);
  EXPECT_FLOAT_EQ(RenderSettings::current().fogStartDistance, -50);
  EXPECT_FLOAT_EQ(RenderSettings::current().fogEndDistance, 400);
  // Stage_Low alone keeps the light's intensity and the fog distances.
  mainLight().setIntensity(0.33f);
  add({&Block_Loop::Stage_Low});
  EXPECT_FLOAT_EQ(mainLight().intensity(), 0.33f);
  EXPECT_TRUE(sameColor(mainLight().color(), rgb(220, 220, 200)));
  EXPECT_TRUE(sameColor(RenderSettings::current().fogColor, rgb(70, 145, 170)));
  EXPECT_FLOAT_EQ(RenderSettings::current().fogEndDistance, 400);
  // Stage111 switches the fog off.
  add({&Block_Loop::Stage111});
  EXPECT_FALSE(RenderSettings::current().fog);
  EXPECT_TRUE(sameColor(Camera::main()->backgroundColor(), rgb(33, 37, 41)));
}

TEST_F(GroundTest, TheStormFlashesFourSecondsInAndRepeatsEvery65Point53Seconds) {
  stageWithGround(2, 4, &Block_Loop::Stage24);
  GameMnger& g = openPlay(2, 4);
  frame();
  const float keptIntensity = mainLight().intensity();
  const Color keptColor = mainLight().color();
  EXPECT_FALSE(g.ThunderImg->activeSelf());
  std::vector<int> flashes;
  bool on = false;
  for (int f = 2; f <= 60 * 75; ++f) {
    frame();
    const bool flash = g.ThunderImg->activeSelf();
    if (flash && !on) flashes.push_back(f);
    if (flash) {
      EXPECT_TRUE(sameColor(mainLight().color(), rgb(255, 255, 100)));
      EXPECT_GE(mainLight().intensity(), 3);
    } else {
      EXPECT_FLOAT_EQ(mainLight().intensity(), keptIntensity);
      EXPECT_TRUE(sameColor(mainLight().color(), keptColor));
    }
    on = flash;
  }
  ASSERT_GE(flashes.size(), 11u);
  EXPECT_NEAR(flashes[0], 1 + 240, 1) << "4 s after the ground starts";
  // Ten flashes a cycle; the eleventh opens the next cycle 65.53 s after the first, each of
  // the cycle's twenty waits ending on the first frame past it.
  EXPECT_GE(flashes[10] - flashes[0], 65.53 * 60);
  EXPECT_LE(flashes[10] - flashes[0], 65.53 * 60 + 20);
  // A ground without a storm flag starts no lightning.
  GameMnger& calm = openPlay(1, 1);
  frames(60 * 6);
  EXPECT_FALSE(calm.ThunderImg->activeSelf());
  EXPECT_FLOAT_EQ(mainLight().intensity(), 0.8f);
}

TEST_F(GroundTest, TheCreditsStripSlowsAtItsOwnTimesAndTheBackKeyGoesToTheTitle) {
  ASSERT_TRUE(SceneManager::loadNow("Credits"));
  frame();
  auto* strip = world.findObjectOfType<Block_Loop_Credit>();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(sameColor(strip->MainLight->color(), rgb(180, 180, 180)));
  EXPECT_TRUE(sameColor(RenderSettings::current().fogColor, rgb(30, 70, 90)));
  EXPECT_TRUE(sameColor(RenderSettings::current().ambientSkyColor, rgb(50, 140, 200)));
  const struct {
    int frame;
    float speed;
  } checks[] = {{239, 15}, {242, 7}, {282, 3}, {322, 1}, {600, 1}};
  int f = 1;
  for (const auto& c : checks) {
    for (; f < c.frame; ++f) frame();
    EXPECT_FLOAT_EQ(strip->speed(), c.speed) << "frame " << c.frame;
  }
  InputScript s;
  s.key(0, Key::Escape);
  Input::runScript(s);
  frame();
  EXPECT_EQ(SceneManager::activeScene(), "Title");
}

namespace {
// One step of the storm's cycle: a flash of an intensity, or the kept light (0), for a while.
struct StormStep {
  float intensity;
  double seconds;
};
const StormStep kStorm[20] = {
    {8, 0.05}, {0, 0.1}, {6, 0.02}, {0, 0.4}, {3, 0.05}, {0, 15}, {8, 0.03}, {0, 0.2}, {4, 0.03}, {0, 25},
    {8, 0.05}, {0, 0.1}, {6, 0.02}, {0, 0.2}, {3, 0.02}, {0, 20}, {8, 0.03}, {0, 0.2}, {4, 0.03}, {0, 4},
};

class StormTest : public GroundTest, public ::testing::WithParamInterface<float> {};
}  // namespace

TEST_P(StormTest, EveryStepOfTheLightningCycleFlashesAndWaitsItsOwnTime) {
  const float dt = GetParam();
  stageWithGround(1, 4, &Block_Loop::Stage14);
  GameMnger& g = openPlay(1, 4);
  world.step(dt);  // the ground starts and the storm with it
  const double start = Time::timeExact();
  const float keptIntensity = mainLight().intensity();
  const Color keptColor = mainLight().color();
  ASSERT_FALSE(g.ThunderImg->activeSelf());

  // The moments the light changes, with what it changed to.
  struct Change {
    double at;
    bool flash;
    float intensity;
  };
  std::vector<Change> changes;
  bool flash = false;
  float intensity = keptIntensity;
  // Each wait ends on the first frame past it, so a cycle may run up to a frame a step long.
  while (changes.size() < 21 && Time::timeExact() - start < 4 + 65.53 + 21 * dt + 0.1) {
    world.step(dt);
    const bool f = g.ThunderImg->activeSelf();
    const float i = mainLight().intensity();
    if (f != flash || i != intensity) changes.push_back({Time::timeExact(), f, i});
    if (f) {
      EXPECT_TRUE(sameColor(mainLight().color(), rgb(255, 255, 100))) << "at " << Time::timeExact() - start;
    } else {
      EXPECT_TRUE(sameColor(mainLight().color(), keptColor)) << "at " << Time::timeExact() - start;
      EXPECT_FLOAT_EQ(i, keptIntensity);
    }
    flash = f;
    intensity = i;
  }
  // Twenty steps and the first of the next cycle.
  ASSERT_EQ(changes.size(), 21u);
  const auto waited = [&](double from, double to, double t, const std::string& what) {
    EXPECT_GE(to - from, t - 1e-4) << what;
    EXPECT_LT(to - from, t + dt + 1e-4) << what;
  };
  waited(start, changes[0].at, 4, "the wait before the first flash");
  for (size_t k = 0; k < 21; ++k) {
    const StormStep& step = kStorm[k % 20];
    const std::string what = "step " + std::to_string(k % 20 + 1);
    EXPECT_EQ(changes[k].flash, step.intensity > 0) << what;
    EXPECT_FLOAT_EQ(changes[k].intensity, step.intensity > 0 ? step.intensity : keptIntensity) << what;
    if (k < 20) waited(changes[k].at, changes[k + 1].at, step.seconds, what);
  }
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, StormTest, ::testing::Values(1.0f / 60.0f, 0.04f),
                         [](const auto& info) { return info.param > 0.03f ? "TwoFixedStepsAFrame" : "SixtyAFrame"; });

TEST_F(GroundTest, OnlyTheFiveStormLooksStartTheLightning) {
  struct Case {
    const char* name;
    bool Block_Loop::*flag;
    bool storm;
  } cases[] = {
      {"Stage11", &Block_Loop::Stage11, false},   {"Stage12", &Block_Loop::Stage12, false},
      {"Stage14", &Block_Loop::Stage14, true},    {"Stage21", &Block_Loop::Stage21, false},
      {"Stage22", &Block_Loop::Stage22, false},   {"Stage24", &Block_Loop::Stage24, true},
      {"Stage31", &Block_Loop::Stage31, false},   {"Stage32", &Block_Loop::Stage32, false},
      {"Stage34", &Block_Loop::Stage34, true},    {"Stage41", &Block_Loop::Stage41, false},
      {"Stage42", &Block_Loop::Stage42, false},   {"Stage44", &Block_Loop::Stage44, false},
      {"Stage51", &Block_Loop::Stage51, false},   {"Stage52", &Block_Loop::Stage52, false},
      {"Stage54", &Block_Loop::Stage54, true},    {"Stage61", &Block_Loop::Stage61, false},
      {"Stage71", &Block_Loop::Stage71, false},   {"Stage72", &Block_Loop::Stage72, false},
      {"Stage74", &Block_Loop::Stage74, true},    {"Stage91", &Block_Loop::Stage91, false},
      {"Stage101", &Block_Loop::Stage101, false}, {"Stage111", &Block_Loop::Stage111, false},
      {"Stage112", &Block_Loop::Stage112, false}, {"Stage122", &Block_Loop::Stage122, false},
      {"Stage124", &Block_Loop::Stage124, false}, {"Stage_Low", &Block_Loop::Stage_Low, false},
  };
  GameMnger& g = openPlay();
  frame();
  for (const Case& c : cases) {
    // A new ground stops the storm of the last one before it sets its own look.
    Object& o = world.createObject("ExtraGround");
    o.addComponent<Block_Loop>().*c.flag = true;
    frame();
    bool flashed = false;
    for (int f = 0; f < 60 * 4 + 6; ++f) {
      frame();
      flashed = flashed || g.ThunderImg->activeSelf();
    }
    EXPECT_EQ(flashed, c.storm) << c.name;
    destroy(o);
  }
}

TEST_F(GroundTest, TheStormLooksOfStageOneSetTheirWholePreset) {
  openPlay();
  frame();
  Object& o = world.createObject("ExtraGround");
  o.addComponent<Block_Loop>().Stage14 = true;
  frame();
  EXPECT_FLOAT_EQ(mainLight().intensity(), 0.8f);
  EXPECT_TRUE(sameColor(mainLight().color(), rgb(180, 180, 180)));
  EXPECT_TRUE(sameColor(Camera::main()->backgroundColor(), rgb(28, 66, 84, 5)));
  const RenderSettings& rs = RenderSettings::current();
  EXPECT_TRUE(sameColor(rs.ambientSkyColor, rgb(50, 140, 200)));
  EXPECT_TRUE(rs.fog);
  EXPECT_TRUE(sameColor(rs.fogColor, rgb(30, 70, 90)));
  EXPECT_FLOAT_EQ(rs.fogStartDistance, -10);
  EXPECT_FLOAT_EQ(rs.fogEndDistance, 180);
}

namespace {
using F = bool Block_Loop::*;
// The flags in the order they are tested; the first one set picks the look.
const std::pair<const char*, F> kFlagOrder[] = {
    {"Stage11", &Block_Loop::Stage11},   {"Stage12", &Block_Loop::Stage12},   {"Stage14", &Block_Loop::Stage14},
    {"Stage21", &Block_Loop::Stage21},   {"Stage22", &Block_Loop::Stage22},   {"Stage24", &Block_Loop::Stage24},
    {"Stage31", &Block_Loop::Stage31},   {"Stage32", &Block_Loop::Stage32},   {"Stage34", &Block_Loop::Stage34},
    {"Stage42", &Block_Loop::Stage42},   {"Stage44", &Block_Loop::Stage44},   {"Stage51", &Block_Loop::Stage51},
    {"Stage52", &Block_Loop::Stage52},   {"Stage54", &Block_Loop::Stage54},   {"Stage61", &Block_Loop::Stage61},
    {"Stage71", &Block_Loop::Stage71},   {"Stage72", &Block_Loop::Stage72},   {"Stage74", &Block_Loop::Stage74},
    {"Stage91", &Block_Loop::Stage91},   {"Stage101", &Block_Loop::Stage101}, {"Stage111", &Block_Loop::Stage111},
    {"Stage112", &Block_Loop::Stage112}, {"Stage122", &Block_Loop::Stage122}, {"Stage124", &Block_Loop::Stage124},
    {"Stage_Low", &Block_Loop::Stage_Low},
};

// What a look leaves in the scene.
struct Look {
  float intensity;
  Color light, background, ambient, fogColor;
  bool fog;
  float fogStart, fogEnd;
  glm::vec3 lightEuler;
  bool operator==(const Look& o) const {
    auto same = [](Color a, Color b) { return sameColor(a, b); };
    return std::abs(intensity - o.intensity) < 1e-5f && same(light, o.light) && same(background, o.background) &&
           same(ambient, o.ambient) && same(fogColor, o.fogColor) && fog == o.fog && fogStart == o.fogStart &&
           fogEnd == o.fogEnd && glm::all(glm::epsilonEqual(lightEuler, o.lightEuler, 1e-3f));
  }
};

class LookTest : public GroundTest {
 protected:
  // A second ground with these flags; its start applies them.
  void ground(std::initializer_list<F> flags) {
    Object& o = world.createObject("ExtraGround");
    auto& b = o.addComponent<Block_Loop>();
    for (F f : flags) b.*f = true;
    frame();
    destroy(o);
    frame();
  }
  // The scene put back to one state before each look, so what a look leaves alone shows.
  void reset() {
    Light& l = mainLight();
    l.setIntensity(0.123f);
    l.setColor(rgb(1, 2, 3));
    l.transform().setEulerAngles({10, 20, 30});
    Camera::main()->setBackgroundColor(rgb(4, 5, 6));
    RenderSettings& rs = RenderSettings::current();
    rs.ambientSkyColor = rgb(7, 8, 9);
    rs.fogColor = rgb(10, 11, 12);
    rs.fog = true;
    rs.fogStartDistance = 1;
    rs.fogEndDistance = 2;
  }
  Look look() {
    const RenderSettings& rs = RenderSettings::current();
    return {mainLight().intensity(), mainLight().color(), Camera::main()->backgroundColor(), rs.ambientSkyColor,
            rs.fogColor, rs.fog, rs.fogStartDistance, rs.fogEndDistance, mainLight().transform().eulerAngles()};
  }
};
}  // namespace

// The five rows the ground notes give in full, every column, from one reset scene.
TEST_F(LookTest, TheToldLooksSetWhatTheirRowsSayAndLeaveTheRest) {
  openPlay();
  frame();
  const glm::vec3 kept{10, 20, 30};
  const struct {
    const char* name;
    F flag;
    Look want;
  } rows[] = {
      {"Stage11", &Block_Loop::Stage11,
       {0.8f, rgb(220, 220, 200), rgb(28, 66, 84, 5), rgb(193, 206, 212), rgb(16, 109, 140), true, -10, 180, kept}},
      {"Stage14", &Block_Loop::Stage14,
       {0.8f, rgb(180, 180, 180), rgb(28, 66, 84, 5), rgb(50, 140, 200), rgb(30, 70, 90), true, -10, 180, kept}},
      {"Stage32", &Block_Loop::Stage32,
       {1, rgb(255, 213, 101), rgb(28, 66, 84, 5), rgb(135, 195, 225), rgb(16, 54, 98), true, -50, 400, {65, 345, 0}}},
      {"Stage111", &Block_Loop::Stage111,
       {0.8f, rgb(220, 220, 200), rgb(33, 37, 41), rgb(135, 195, 225), rgb(10, 11, 12), false, 1, 2, kept}},
      {"Stage_Low", &Block_Loop::Stage_Low,
       {0.123f, rgb(220, 220, 200), rgb(33, 37, 41), rgb(135, 195, 225), rgb(70, 145, 170), true, 1, 2, kept}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    reset();
    ground({r.flag});
    EXPECT_TRUE(look() == r.want);
  }
}

// Each flag before the next one in the order: set together, the earlier flag's look wins.
TEST_F(LookTest, EachFlagWinsOverEveryLaterOne) {
  openPlay();
  frame();
  std::vector<Look> alone;
  for (const auto& [name, flag] : kFlagOrder) {
    reset();
    ground({flag});
    alone.push_back(look());
  }
  for (size_t i = 0; i + 1 < std::size(kFlagOrder); ++i) {
    SCOPED_TRACE(std::string(kFlagOrder[i].first) + " over " + kFlagOrder[i + 1].first);
    reset();
    ground({kFlagOrder[i + 1].second, kFlagOrder[i].second});
    EXPECT_TRUE(look() == alone[i]);
  }
  EXPECT_TRUE(alone[9] == alone[10]) << "Stage42 and Stage44 share one look";
}

// Of all the flags, the storm sub-stages alone start the lightning: its first flash, 4 s on.
TEST_F(LookTest, OnlyTheStormFlagsStartTheLightning) {
  GameMnger& g = quietPlay();  // nothing comes to shoot the plane down and slow the time
  const std::set<std::string> storms = {"Stage14", "Stage24", "Stage34", "Stage54", "Stage74"};
  for (const auto& [name, flag] : kFlagOrder) {
    SCOPED_TRACE(name);
    ground({flag});
    bool flashed = false;
    for (int f = 0; f < 250 && !flashed; ++f) {
      frame();
      flashed = g.ThunderImg->activeSelf();
    }
    EXPECT_EQ(flashed, storms.count(name) == 1);
    // Let the flash end before the next ground stops the lightning.
    for (int f = 0; f < 10 && g.ThunderImg->activeSelf(); ++f) frame();
  }
  ground({&Block_Loop::Stage41});
  frames(250);
  EXPECT_FALSE(g.ThunderImg->activeSelf()) << "Stage41 selects nothing and stops the lightning";
}

// Every step of the lightning's cycle, twice round: the flash's strength and each step's
// length, each wait ending on the first frame past its time.
TEST_F(GroundTest, TheLightningTakesEveryStepOfItsCycleForItsTime) {
  stageWithGround(2, 4, &Block_Loop::Stage24);
  GameMnger& g = openPlay(2, 4);
  frame();
  const float kept = mainLight().intensity();
  const struct {
    float intensity;  // 0: the kept light
    float seconds;
  } cycle[20] = {{8, 0.05f}, {0, 0.1f}, {6, 0.02f}, {0, 0.4f}, {3, 0.05f}, {0, 15}, {8, 0.03f}, {0, 0.2f}, {4, 0.03f},
                 {0, 25},    {8, 0.05f}, {0, 0.1f}, {6, 0.02f}, {0, 0.2f}, {3, 0.02f}, {0, 20}, {8, 0.03f}, {0, 0.2f},
                 {4, 0.03f}, {0, 4}};
  // The light's state frame by frame, as runs of equal state.
  std::vector<std::pair<float, int>> runs;  // intensity shown, frames
  for (int f = 0; f < 60 * (4 + 2 * 66); ++f) {
    frame();
    const float now = g.ThunderImg->activeSelf() ? mainLight().intensity() : 0;
    if (!g.ThunderImg->activeSelf()) {
      ASSERT_FLOAT_EQ(mainLight().intensity(), kept);
    }
    if (!runs.empty() && runs.back().first == now)
      ++runs.back().second;
    else
      runs.emplace_back(now, 1);
  }
  ASSERT_GE(runs.size(), 41u);
  EXPECT_EQ(runs[0].first, 0);
  EXPECT_GE(runs[0].second, 239) << "4 s before the first flash";
  EXPECT_LE(runs[0].second, 241);
  for (size_t i = 1; i <= 40; ++i) {
    const auto& want = cycle[(i - 1) % 20];
    SCOPED_TRACE("step " + std::to_string((i - 1) % 20 + 1) + " of round " + std::to_string((i - 1) / 20 + 1));
    EXPECT_EQ(runs[i].first, want.intensity);
    const int least = static_cast<int>(std::ceil(want.seconds * 60 - 1e-3));
    EXPECT_GE(runs[i].second, least);
    EXPECT_LE(runs[i].second, least + 1);
  }
}

// At 25 frames a second the first flash still comes after 4 s and a 15 s pause still lasts
// 15 s: the lightning keeps seconds, not frames.
TEST_F(GroundTest, AtTwentyFiveFramesASecondTheLightningKeepsItsSeconds) {
  stageWithGround(2, 4, &Block_Loop::Stage24);
  GameMnger& g = openPlay(2, 4);
  world.step(0.04f);
  std::vector<int> flashes;
  bool on = false;
  for (int f = 1; f <= 25 * 22; ++f) {
    world.step(0.04f);
    const bool flash = g.ThunderImg->activeSelf();
    if (flash && !on) flashes.push_back(f);
    on = flash;
  }
  ASSERT_GE(flashes.size(), 4u);
  EXPECT_GE(flashes[0], 99);
  EXPECT_LE(flashes[0], 101) << "4 s: 100 frames";
  // The fourth flash opens after 0.05, 0.1, 0.02, 0.4, 0.05 and 15 s: 15.62 s after the first.
  EXPECT_GE(flashes[3] - flashes[0], static_cast<int>(15.62 / 0.04));
  EXPECT_LE(flashes[3] - flashes[0], static_cast<int>(15.62 / 0.04) + 7);
}
