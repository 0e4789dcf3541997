// Scene loads: applied at the frame's end; persistent objects and the time scale survive.
#include "EngineFixture.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace zv;
using namespace zv::test;

namespace {
// Loads small named scenes into the fixture's world and checks when the switch happens and what
// outlives it. A load can be applied at once or left pending until the frame ends. Scenes,
// listeners and the time scale are shared beyond one test, so a test that changes the last two
// puts them back. The final test runs its own worlds from a seed and compares the logs they write.
struct Loader : Behaviour {
  ZV_METHODS(Loader, Go)
  std::string next;
  void Go() { SceneManager::load(next); }
  void onUpdate() override { record(name() + ".update"); }
  void onDestroy() override { record(name() + ".destroy"); }
};

void defineScenes() {
  SceneManager::define("Test/A", [](SceneBuilder& b) {
    b.object("InA").add<Loader>().next = "Test/B";
  });
  SceneManager::define("Test/B", [](SceneBuilder& b) { b.object("InB").add<Loader>(); });
}
}  // namespace

TEST_F(EngineTest, ALoadHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  defineScenes();
  std::vector<std::string> seen;
  // The listeners below capture the local seen by reference, so they are cleared again before this
  // test returns.
  SceneManager::clearListeners();
  SceneManager::onBeforeLoad([&](const std::string& n) { seen.push_back("before " + n); });
  SceneManager::onLoaded([&](const std::string& n) { seen.push_back("loaded " + n); });

  ASSERT_TRUE(SceneManager::loadNow("Test/A"));
  Object& keeper = world.createObject("Keeper");
  keeper.addComponent<Loader>();
  world.dontDestroyOnLoad(keeper);
  Ref<Object> inA = world.find("InA");
  frame();
  // A value other than 1 shows whether the load resets the time scale.
  Time::setTimeScale(0.5f);

  SceneManager::load("Test/B");
  EXPECT_TRUE(SceneManager::loadPending());
  EXPECT_EQ(SceneManager::activeScene(), "Test/A");
  // The old scene stays whole while the load is pending.
  EXPECT_TRUE(inA);
  // Only the loading frame is to be logged, so the order check below sees its update and not an
  // earlier one.
  events().clear();
  frame();
  EXPECT_EQ(SceneManager::activeScene(), "Test/B");
  EXPECT_FALSE(inA);
  EXPECT_NE(world.find("InB"), nullptr);
  // The same address, so the object was kept and not made again.
  EXPECT_EQ(world.find("Keeper"), &keeper);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_LT(indexOf("InA.update"), indexOf("InA.destroy")) << "the old scene finished its frame";
  EXPECT_EQ(seen, (std::vector<std::string>{"before Test/A", "loaded Test/A", "before Test/B", "loaded Test/B"}));
  Time::setTimeScale(1);
  SceneManager::clearListeners();
}

TEST_F(EngineTest, AnUnknownSceneIsLoggedAndNothingChanges) {
  defineScenes();
  // Gives the failed load an active scene to leave in place.
  SceneManager::loadNow("Test/A");
  SceneManager::load("Test/Nowhere");
  frame();
  EXPECT_EQ(SceneManager::activeScene(), "Test/A");
  EXPECT_TRUE(log.contains("Test/Nowhere"));
}

// A small world where routines, delayed calls and random rolls interleave: two runs from
// one seed must write the same event log.
TEST(Determinism, OneSeedGivesOneEventLog) {
  // Every draw comes from the one shared generator, so a routine or delayed call that ran in a
  // different order would shift all later values and change the log.
  struct Roller : Behaviour {
    ZV_METHODS(Roller, Roll)
    std::vector<std::string>* out = nullptr;
    void onStart() override { startRoutine(Walk()); }
    void Roll() {
      out->push_back("roll " + std::to_string(Random::range(0, 1000)));
      // Each roll schedules the next, so the chain does not end by itself.
      callLater("Roll", Random::range(0.f, 0.3f));
    }
    Routine Walk() {
      for (int i = 0; i < 40; ++i) {
        co_await seconds(Random::range(0.f, 0.2f));
        out->push_back("walk " + std::to_string(Random::value()));
        // About one step in five makes a child that walks and rolls too, so objects are also
        // created in mid-run.
        if (Random::value() < 0.2f) {
          auto& o = world().createObject("kid");
          auto& r = o.addComponent<Roller>();
          r.out = out;
          r.callLater("Roll", 0);
        }
      }
    }
  };
  auto run = [](uint32_t seed) {
    Log::setQuiet(true);
    std::vector<std::string> out;
    // Declared after out, so it is destroyed first and its components never hold a pointer to a
    // dead vector.
    World w;
    // Seeding before the first object exists puts every draw of the run under the seed.
    Random::initState(seed);
    auto& r = w.createObject("root").addComponent<Roller>();
    r.out = &out;
    w.run(300);
    return out;
  };
  auto a = run(7);
  // Guards the comparison below, since two empty logs would also be equal.
  EXPECT_GT(a.size(), 50u);
  EXPECT_EQ(a, run(7));
  EXPECT_NE(a, run(8));
}
