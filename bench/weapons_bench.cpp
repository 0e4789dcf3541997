// Shots in flight and the cost of a volley.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "weapons/Bullet.h"
#include "weapons/Spaceship.h"

using namespace zv;

namespace {

// Turns about the z axis, counterclockwise for positive degrees: 90 takes up to left.
glm::quat turned(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// 2,000 shots over the play field with their bodies, triggers, sprites and Bullets, a tenth
// of them spinning and a tenth pulsing, among twenty enemies they may meet.
void BM_FrameWith2000ShotsInFlight(benchmark::State& state) {
  Log::setQuiet(true);
  World w;
  installGameCollisionMatrix();
  content::registerShotTemplates();
  // EnemyBullet stands at indexes 1 and 4, so i % 5 makes 800 of those and 400 of each other kind.
  const char* kinds[] = {"Prefab/Bullet/PlayerBullet", "Prefab/Bullet/EnemyBullet", "Prefab/Bullet/SpinBullet",
                         "Prefab/Bullet/PulseBullet", "Prefab/Bullet/EnemyBullet"};
  // Set before the loop below makes its copies from the same paths.
  for (const char* k : kinds) Resources::load<Bullet>(k)->speed = 0.5f;  // they stay on the field
  std::vector<Object*> shots;
  // A fixed seed gives the same positions and angles in each run, so that timings can be compared.
  Random::initState(7);
  for (int i = 0; i < 2000; ++i) {
    const char* k = kinds[i % 5];
    glm::vec3 at{Random::range(-5.4f, 5.4f), Random::range(-9.6f, 9.6f), 0};
    shots.push_back(&w.instantiate(*Resources::load(k), at, turned(Random::range(0.0f, 360.0f))));
  }
  for (int i = 0; i < 20; ++i) {
    Object& e = w.createObject("Enemy");
    e.setTag("Enemy");
    e.setLayer(kLayerEnemy);
    // Four rows of five: i = 7 stands at x = -5 + 2 * 2.5 = 0 and y = 2 + 1 * 1.5 = 3.5.
    e.transform().setPosition({-5 + (i % 5) * 2.5f, 2 + (i / 5) * 1.5f, 0});
    e.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.01f, .isTrigger = true});
  }
  // Lets the new world run before timing starts, so that the first steps of 2,000 fresh shots are
  // not measured.
  w.run(10);
  int frames = 0;
  for (auto _ : state) {
    w.step(1 / 60.f);
    // Every 600 steps, ten seconds of play, each shot is mirrored through the origin: one that
    // drifted to (4, 9) goes on from (-4, -9). That keeps the field populated however long the
    // benchmark runs, and the pause keeps the move out of the timing.
    if (++frames % 600 == 0) {
      state.PauseTiming();
      for (Object* s : shots) s->transform().setPosition(-s->transform().position());
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * 2000);
  // The collision matrix outlives this world, so it is put back for whatever runs next in the
  // process.
  Physics2D::resetLayerCollisions();
}
BENCHMARK(BM_FrameWith2000ShotsInFlight)->Unit(benchmark::kMicrosecond);

// One volley: the copies, their components and their creation hooks.
void volley(benchmark::State& state, std::initializer_list<ShotPattern> patterns) {
  Log::setQuiet(true);
  World w;
  content::registerShotTemplates();
  Object& plane = w.createObject("Plane");
  auto& ss = plane.addComponent<Spaceship>();
  ss.bullet = Resources::load("Prefab/Bullet/PlayerBullet");
  ss.bullet2 = Resources::load("Prefab/Bullet/PlayerPowerBullet");
  ss.SideWeapons = Resources::load("Prefab/Bullet/DronBullet");
  Object& muzzle = w.createObject("ShotPosition", &plane.transform());
  int copies = 0;
  // The count comes from the pattern table, so the items per second below follow a change to a
  // pattern.
  for (ShotPattern p : patterns) copies += shotPattern(p).count;
  for (auto _ : state) {
    for (ShotPattern p : patterns) ss.FirePattern(p, muzzle.transform());
    // Clearing up is not part of the volley. Without it the world would grow with each iteration
    // and later volleys would be timed in a fuller world.
    state.PauseTiming();
    // Copies are told from the plane and its muzzle by the suffix of their name.
    for (const auto& o : w.objects())
      if (o && o->name().ends_with("(Clone)")) w.destroy(*o);
    w.step(1 / 60.f);
    state.ResumeTiming();
  }
  state.counters["copies"] = copies;
  state.SetItemsProcessed(state.iterations() * copies);
}

void BM_PatternOf6Copies(benchmark::State& state) { volley(state, {ShotPattern::P13PowerShot6}); }
BENCHMARK(BM_PatternOf6Copies)->Unit(benchmark::kMicrosecond);

// 35 copies in one go: the heaviest patterns together (6 + 5 + 5 + 5 + 4 + 4 + 3 + 3).
void BM_VolleyOf35Copies(benchmark::State& state) {
  // The digits that end these names are not the copy counts: they add up to 41 here. volley takes
  // the counts from shotPattern.
  volley(state, {ShotPattern::P13PowerShot6, ShotPattern::P7PowerShot5, ShotPattern::P11PowerShot6,
                 ShotPattern::P15PowerShot6, ShotPattern::P6PowerShot5, ShotPattern::P7PowerShot4,
                 ShotPattern::P10PowerShot5, ShotPattern::P16PowerShot5});
}
BENCHMARK(BM_VolleyOf35Copies)->Unit(benchmark::kMicrosecond);

}  // namespace
