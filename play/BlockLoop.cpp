/*
 * Scrolls a strip of two ground blocks downward and sets the stage's lighting at the start. Each
 * frame a clock gives the speed, leapfrog moves both blocks and swaps them once the upper one is
 * at or below y 0, and Make supplies the next upper block. The lighting comes from the first table
 * row whose flag is set and goes to the light, the main camera and the render settings. The
 * credits strip shares the clock and swap helpers but has its own thresholds and fixed colours.
 */
#include "play/BlockLoop.h"

#include <optional>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "play/GameMnger.h"

namespace zv {

namespace {
struct Euler {
  float x, y, z;
};

// What a lighting preset sets; what it leaves empty stays as the scene has it.
struct LightingPreset {
  // A pointer to one of Block_Loop's bool members, so that StageColorCtr can test the flag of each
  // row in one loop.
  bool Block_Loop::*flag;
  bool Block_Loop::*alsoFlag;  // a second flag with the same look, or null
  std::optional<float> intensity;
  std::optional<Color> lightColor;
  std::optional<Euler> lightRotation;
  std::optional<Color> background;
  std::optional<Color> ambientSky;
  // Three states: false turns the fog off, as for Stage111, while empty leaves it as it was, as
  // for Stage_Low, which still sets a fog colour.
  std::optional<bool> fog;
  std::optional<Color> fogColor;
  std::optional<float> fogStart, fogEnd;
  bool lightning;
};

using B = Block_Loop;
constexpr Color kSea = rgb(28, 66, 84, 5);
constexpr Color kDusk = rgb(33, 37, 41);
// In the order the flags are tested.
const LightingPreset kPresets[] = {
    {&B::Stage11, nullptr, 0.8f, rgb(220, 220, 200), {}, kSea, rgb(193, 206, 212), true, rgb(16, 109, 140), -10.f, 180.f, false},
    {&B::Stage12, nullptr, 0.9f, rgb(230, 225, 205), {}, kSea, rgb(180, 200, 210), true, rgb(20, 100, 130), -10.f, 200.f, false},
    {&B::Stage14, nullptr, 0.8f, rgb(180, 180, 180), {}, kSea, rgb(50, 140, 200), true, rgb(30, 70, 90), -10.f, 180.f, true},
    {&B::Stage21, nullptr, 0.85f, rgb(210, 220, 230), {}, rgb(24, 52, 80, 5), rgb(150, 185, 215), true, rgb(18, 80, 120), -10.f, 180.f, false},
    {&B::Stage22, nullptr, 0.9f, rgb(225, 220, 210), {}, rgb(24, 52, 80, 5), rgb(160, 190, 215), true, rgb(22, 88, 128), -10.f, 200.f, false},
    {&B::Stage24, nullptr, 0.7f, rgb(170, 175, 185), {}, rgb(24, 52, 80, 5), rgb(60, 120, 180), true, rgb(28, 60, 85), -10.f, 160.f, true},
    {&B::Stage31, nullptr, 0.95f, rgb(245, 220, 150), {}, kSea, rgb(150, 195, 220), true, rgb(20, 64, 100), -30.f, 300.f, false},
    {&B::Stage32, nullptr, 1.0f, rgb(255, 213, 101), Euler{65, -15, 0}, kSea, rgb(135, 195, 225), true, rgb(16, 54, 98), -50.f, 400.f, false},
    {&B::Stage34, nullptr, 0.7f, rgb(175, 170, 170), {}, kSea, rgb(55, 110, 170), true, rgb(26, 56, 80), -10.f, 160.f, true},
    {&B::Stage42, &B::Stage44, 0.8f, rgb(200, 210, 225), {}, rgb(20, 30, 50), rgb(110, 150, 200), true, rgb(20, 40, 70), -10.f, 220.f, false},
    {&B::Stage51, nullptr, 0.9f, rgb(235, 215, 180), {}, rgb(40, 36, 30), rgb(190, 170, 140), true, rgb(90, 70, 50), -10.f, 220.f, false},
    {&B::Stage52, nullptr, 0.85f, rgb(230, 200, 160), {}, rgb(40, 36, 30), rgb(180, 160, 130), true, rgb(80, 60, 45), -10.f, 200.f, false},
    {&B::Stage54, nullptr, 0.7f, rgb(180, 170, 160), {}, rgb(40, 36, 30), rgb(90, 100, 130), true, rgb(45, 40, 40), -10.f, 160.f, true},
    {&B::Stage61, nullptr, 0.8f, rgb(200, 230, 220), {}, rgb(20, 50, 45), rgb(120, 190, 170), true, rgb(15, 70, 60), -10.f, 200.f, false},
    {&B::Stage71, nullptr, 0.9f, rgb(240, 230, 210), {}, kDusk, rgb(170, 180, 200), true, rgb(60, 70, 90), -10.f, 220.f, false},
    {&B::Stage72, nullptr, 1.0f, rgb(255, 190, 120), Euler{50, 20, 0}, rgb(45, 30, 30), rgb(210, 150, 120), true, rgb(110, 60, 50), -30.f, 300.f, false},
    {&B::Stage74, nullptr, 0.7f, rgb(170, 170, 180), {}, kDusk, rgb(60, 90, 140), true, rgb(30, 35, 50), -10.f, 160.f, true},
    {&B::Stage91, nullptr, 0.75f, rgb(190, 200, 255), {}, rgb(15, 15, 35), rgb(90, 100, 170), true, rgb(25, 25, 60), -10.f, 200.f, false},
    {&B::Stage101, nullptr, 0.8f, rgb(230, 200, 255), {}, rgb(25, 15, 35), rgb(150, 110, 190), true, rgb(50, 25, 70), -10.f, 220.f, false},
    {&B::Stage111, nullptr, 0.8f, rgb(220, 220, 200), {}, kDusk, rgb(135, 195, 225), false, {}, {}, {}, false},
    {&B::Stage112, nullptr, 0.8f, rgb(220, 220, 200), {}, kDusk, rgb(120, 170, 200), false, {}, {}, {}, false},
    {&B::Stage122, nullptr, 0.7f, rgb(255, 170, 140), {}, rgb(40, 15, 15), rgb(190, 100, 90), true, rgb(80, 20, 20), -10.f, 200.f, false},
    {&B::Stage124, nullptr, 0.65f, rgb(255, 150, 120), {}, rgb(40, 15, 15), rgb(170, 80, 70), true, rgb(70, 15, 15), -10.f, 180.f, false},
    {&B::Stage_Low, nullptr, {}, rgb(220, 220, 200), {}, kDusk, rgb(135, 195, 225), {}, rgb(70, 145, 170), {}, {}, false},
};

// Writes the values the preset holds and skips the empty ones. A null light loses only the three
// light values; the camera and the render settings are still set.
void apply(const LightingPreset& p, Light* light) {
  if (light) {
    if (p.intensity) light->setIntensity(*p.intensity);
    if (p.lightColor) light->setColor(*p.lightColor);
    if (p.lightRotation) light->transform().setEulerAngles({p.lightRotation->x, p.lightRotation->y, p.lightRotation->z});
  }
  if (p.background)
    if (Camera* cam = Camera::main()) cam->setBackgroundColor(*p.background);
  RenderSettings& rs = RenderSettings::current();
  if (p.ambientSky) rs.ambientSkyColor = *p.ambientSky;
  if (p.fog) rs.fog = *p.fog;
  if (p.fogColor) rs.fogColor = *p.fogColor;
  if (p.fogStart) rs.fogStartDistance = *p.fogStart;
  if (p.fogEnd) rs.fogEndDistance = *p.fogEnd;
}

// One frame of a strip's clock: it ticks once per threshold, and each threshold passed
// lowers the speed a step.
struct ClockStep {
  float threshold, speed;
};
// The clock belongs to the caller and is carried from frame to frame. The last threshold passed
// decides the speed, so the steps must be listed with rising thresholds; before the first is
// passed the speed is 15.
float tick(float& clock, float dt, std::initializer_list<ClockStep> steps) {
  float speed = 15;
  for (const ClockStep& s : steps) {
    // Adding dt inside the loop makes the clock run as many times faster than game time as there
    // are steps. With five steps, a threshold of 12 is passed after about 2.4 seconds, not 12.
    clock += dt;
    if (clock > s.threshold) speed = s.speed;
  }
  return speed;
}

void moveDown(Ref<Object>& block, float distance) {
  if (!block) return;
  Transform& t = block->transform();
  t.setPosition(t.position() - t.up() * distance);
}

// Both blocks move down their own axis; once the upper one reaches the middle, the lower
// one goes, the upper one takes its place and a new upper one is made.
template <class Make>
void leapfrog(Ref<Object>& lower, Ref<Object>& upper, float distance, Make make) {
  moveDown(lower, distance);
  moveDown(upper, distance);
  // The order matters: the old lower block is destroyed before its reference is overwritten, and
  // make() comes last because it reads the new lower block and then replaces the upper reference.
  if (upper && upper->transform().position().y <= 0) {
    if (lower) destroy(*lower);
    lower = upper;
    make();
  }
}
}  // namespace

// ---------------------------------------------------------------- Block_Loop

void Block_Loop::onStart() {
  // GM has to be looked up before StageColorCtr, which reaches the main light and the lightning
  // through it. If none is found, GM keeps the value it had.
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  StageColorCtr();
}

void Block_Loop::onUpdate() { Move(); }

void Block_Loop::Move() {
  const float dt = Time::deltaTime();
  // The speed falls from 15 to 1 between about 2.4 and 3.2 seconds of game time, since the clock
  // passes 12 and 16 at five times that rate.
  speed_ = tick(time, dt, {{12, 7}, {13, 5}, {14, 3}, {15, 2}, {16, 1}});
  Shift(speed_ * dt);
}

// Moves nothing, but still runs the swap test: a B_Zone already at or below y 0 takes over as the
// lower block at once. The clock and speed_ are left alone.
void Block_Loop::StartMove() { Shift(0); }

void Block_Loop::Shift(float distance) {
  leapfrog(A_Zone, B_Zone, distance, [this] { Make(); });
}

void Block_Loop::Make() {
  // Without a template nothing is made, and B_Zone keeps the block it had.
  if (!Block) return;
  const float x = A_Zone ? A_Zone->transform().position().y : 0.f;
  B_Zone = &instantiate(*Block, {x, 47.5f, 23}, transform().rotation(), &transform());
}

// Stops a running storm first, so a ground without lightning does not inherit one. If no flag is
// set, the scene's lighting stays untouched and the storm stays off.
void Block_Loop::StageColorCtr() {
  if (GM) GM->ThunderEffectStop();
  for (const LightingPreset& p : kPresets) {
    if (!(this->*p.flag) && !(p.alsoFlag && this->*p.alsoFlag)) continue;
    // The preset goes in before the storm starts, because ThunderEffect keeps the light's colour
    // and intensity as it begins and returns to them between flashes.
    apply(p, GM && GM->MainLight ? GM->MainLight.get() : nullptr);
    if (p.lightning && GM) GM->ThunderEffectCtr();
    return;
  }
}

// ---------------------------------------------------------------- Block_Loop_Credit

void Block_Loop_Credit::onStart() { StageColorCtr(); }

// Sets colours only: the light's intensity, the fog switch and the fog distances stay as the scene
// has them.
void Block_Loop_Credit::StageColorCtr() {
  if (MainLight) MainLight->setColor(rgb(180, 180, 180));
  RenderSettings& rs = RenderSettings::current();
  rs.fogColor = rgb(30, 70, 90);
  rs.ambientSkyColor = rgb(50, 140, 200);
}

void Block_Loop_Credit::onUpdate() {
  Move();
  if (Input::getKeyDown(Key::Escape)) GOtitle();
}

void Block_Loop_Credit::Move() {
  const float dt = Time::deltaTime();
  // Three ticks a frame here, so the clock runs at three times game time. The speeds fall in steps
  // only if checkTime1 < checkTime2 < checkTime; with all three at their default 0, the strip
  // drops to speed 1 in the first frame that takes any time.
  speed_ = tick(time, dt, {{checkTime1, 7}, {checkTime2, 3}, {checkTime, 1}});
  leapfrog(A_Zone, B_Zone, speed_ * dt, [this] { Make(); });
}

void Block_Loop_Credit::Make() {
  if (!Block) return;
  const float x = A_Zone ? A_Zone->transform().position().y : 0.f;
  // Unlike the play strip's block, this one is given no parent and stands at depth 21 rather than
  // 23.
  B_Zone = &instantiate(*Block, {x, 47.5f, 21}, transform().rotation());
}

void Block_Loop_Credit::GOtitle() { SceneManager::load("Title"); }

}  // namespace zv
