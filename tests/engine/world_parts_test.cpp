// What one world registers, sets or has said stays in that world: a world made inside it
// starts fresh, and the outer one finds all of it again when the inner one ends. A test
// process plays many worlds one after another; none may inherit another's matrix,
// templates, generator or memories of what it logged.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"

using namespace zv;

namespace {

// Counts lines, not occurrences: each line adds 0 or 1, so a line that holds the text twice still
// counts once.
int linesWith(const LogCapture& log, std::string_view text) {
  int n = 0;
  for (const LogLine& l : log.lines()) n += l.text.find(text) != std::string::npos;
  return n;
}

// The test runs leave once, in the outer world, and present up to four times: in the outer world
// before and after an inner one, in the inner one, and in a later one. So present must answer from
// the current world, not from what an earlier call saw.
struct LeftBehind {
  const char* what;
  std::function<void()> leave;     // done in the outer world
  std::function<bool()> present;   // whether the current world holds it
};

std::vector<LeftBehind> cases(LogCapture& log) {
  // A line logged once per world: asking again is quiet where it was said already.
  auto saidAlready = [&log](std::function<void()> say, std::string text) {
    // The question is asked by saying the line again. With one matching line in the log, a world
    // that has said it leaves the count at 1 and gives true; a new world logs it, the count goes
    // to 2 and the answer is false. Asking thus makes the current world one that has said it.
    return [&log, say, text] {
      const int before = linesWith(log, text);
      say();
      return linesWith(log, text) == before;
    };
  };
  auto axis = [] { Input::getAxis("Leftover Axis"); };
  auto sprite = [] { Sprites::resolve("leftover_sprite", "SpriteRenderer on \"Shot\""); };
  // The count is shared by the listener and its check, and both outlive this function, so it lives
  // on the heap.
  auto heard = std::make_shared<int>(0);
  return {
      {"a scene", [] { SceneManager::define("Leftover", [](SceneBuilder&) {}); },
       [] { return SceneManager::exists("Leftover"); }},
      {"a template at a path content also uses",
       [] { Resources::define("Prefab/Effect/LaserBeam", [](ObjectBuilder&) {}); },
       [] { return Resources::exists("Prefab/Effect/LaserBeam"); }},
      {"a built template", [] {
         // The builder tags the object "Built" and the next line overwrites that, so finding
         // "Written" later shows that the built object itself was kept, not built anew.
         Resources::define("Test/Built", [](ObjectBuilder& root) { root.tag("Built"); });
         Resources::load("Test/Built")->setTag("Written");
       },
       [] { return Resources::exists("Test/Built") && Resources::load("Test/Built")->tag() == "Written"; }},
      {"a scene-load listener", [heard] { SceneManager::onLoaded([heard](const std::string&) { ++*heard; }); },
       [heard] {
         // The counter outlives every world, so only its growth during this load tells whether the
         // current world has the listener.
         const int before = *heard;
         SceneManager::define("Probe", [](SceneBuilder&) {});
         SceneManager::loadNow("Probe");
         return *heard > before;
       }},
      {"a pair taken out of the layer matrix", [] { Physics2D::setLayerCollision(12, 8, false); },
       [] { return !Physics2D::getLayerCollision(12, 8); }},
      {"gravity", [] { Physics2D::setGravity({0, 0}); }, [] { return Physics2D::gravity() == glm::vec2(0, 0); }},
      {"a layer name", [] { Layers::setName(9, "Leftover"); }, [] { return Layers::nameToLayer("Leftover") == 9; }},
      {"a sprite", [] { Sprites::define("leftover_sprite", {}); },
       [] { return Sprites::exists("leftover_sprite"); }},
      {"an unknown sprite reported", sprite, saidAlready(sprite, "no sprite named \"leftover_sprite\"")},
      {"an unknown axis reported", axis, saidAlready(axis, "no axis named \"Leftover Axis\"")},
      {"the frame rate asked for", [] { Time::setTargetFrameRate(60); },
       [] { return Time::targetFrameRate() == 60; }},
      {"a sole instance", [] { soleInstance<Camera>() = &world().createObject("Cam").addComponent<Camera>(); },
       [] { return static_cast<bool>(soleInstance<Camera>()); }},
  };
}

}  // namespace

TEST(WorldParts, WhatAWorldLeavesIsNotInTheNextAndComesBackWithIt) {
  Log::setQuiet(true);
  LogCapture log;
  for (const LeftBehind& c : cases(log)) {
    SCOPED_TRACE(c.what);
    World outer;
    c.leave();
    // Shows first that the check can see the thing at all; without this the two expectations of
    // absence could pass for nothing.
    ASSERT_TRUE(c.present());
    {
      World inner;
      EXPECT_FALSE(c.present()) << "a new world starts without it";
    }
    EXPECT_TRUE(c.present()) << "the outer world has it again once the inner one ends";
    // The outer world still lives here, so this one too is made inside it.
    World next;
    EXPECT_FALSE(c.present()) << "nor has a world made after it";
  }
}

TEST(WorldParts, EveryWorldStartsTheGeneratorUnseededAndGetsItsOwnBack) {
  std::vector<float> unseeded;
  {
    World w;
    for (int i = 0; i < 8; ++i) unseeded.push_back(Random::value());
  }
  World outer;
  Random::initState(5);
  // Drawn before any values are scripted, so it is the first number of seed 5, which the last line
  // compares with.
  const float outerFirst = Random::value();
  Random::scriptValues({1.0f, 1.0f});
  {
    World inner;
    std::vector<float> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(Random::value());
    EXPECT_EQ(drawn, unseeded) << "neither the outer seed nor its scripted values reach a new world";
    Random::initState(9);
  }
  EXPECT_EQ(Random::value(), 1.0f) << "the outer world's scripted values wait for it";
  EXPECT_EQ(Random::value(), 1.0f);
  Random::initState(5);
  EXPECT_EQ(Random::value(), outerFirst);
}

TEST(WorldParts, EveryWorldStartsItsClocksAtZeroAndGetsItsOwnBack) {
  World outer;
  Time::setTimeScale(0.5f);
  outer.run(30);
  const float outerTime = Time::time();
  const uint64_t outerFrames = Time::frameCount();
  // Had the outer clock not moved, finding zero in the inner world would prove nothing.
  ASSERT_GT(outerTime, 0.0f);
  {
    World inner;
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0u);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Runs longer than the outer world did, so a clock shared by the two could not match the
    // readings taken above.
    inner.run(90);
  }
  EXPECT_EQ(Time::time(), outerTime);
  EXPECT_EQ(Time::frameCount(), outerFrames);
  EXPECT_EQ(Time::timeScale(), 0.5f);
}
