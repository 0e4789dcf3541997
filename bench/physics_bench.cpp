// The physics of a busy play field: 1,000 player shots, 500 enemy shots, 50 enemies and
// the player, all moving, with trigger contacts, per fixed step; and 1,000 ray casts per
// step against the same field. Side by side, when Debian's Box2D 2.4 is installed, the
// same bodies as Box2D sensors (used here only, as a yardstick).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/Rigidbody2D.h"

#if ZV_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

using namespace zv;

enum class Shape { Circle, Box, Hexagon };

struct Spec {
  Shape shape;
  glm::vec2 size;  // a circle's radius in x; a box's full width and height; a hexagon's width
  glm::vec2 at, velocity;
  int layer;
};

// The field grows with the scale so the crowd keeps its density.
struct Field {
  float halfW, halfH;
};

Field fieldFor(int scale) {
  float k = std::sqrt(static_cast<float>(scale));
  return {5.4f * k, 9.6f * k};
}

std::vector<Spec> makeScene(int scale) {
  std::mt19937 rng(2024);
  Field f = fieldFor(scale);
  auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  std::vector<Spec> out;
  for (int i = 0; i < 50 * scale; ++i)
    out.push_back({i % 2 ? Shape::Box : Shape::Hexagon, {0.9f, 0.9f}, {uni(-f.halfW, f.halfW), uni(0, f.halfH)},
                   {uni(-1.5f, 1.5f), uni(-0.5f, 0.0f)}, kLayerEnemy});
  for (int i = 0; i < 1000 * scale; ++i)
    out.push_back({Shape::Box, {0.12f, 0.5f}, {uni(-f.halfW, f.halfW), uni(-f.halfH, f.halfH)}, {0, 15}, kLayerBulletPlayer});
  for (int i = 0; i < 500 * scale; ++i)
    out.push_back({Shape::Circle, {0.12f, 0}, {uni(-f.halfW, f.halfW), uni(-f.halfH, f.halfH)},
                   {uni(-2, 2), uni(-6, -3)}, kLayerBulletEnemy});
  out.push_back({Shape::Circle, {0.3f, 0}, {0, -0.7f * f.halfH}, {0.5f, 0}, kLayerPlayer});
  return out;
}

std::vector<glm::vec2> hexagon(float r) {
  std::vector<glm::vec2> p;
  for (int i = 0; i < 6; ++i) p.push_back({r * std::cos(i * 1.0471976f), r * std::sin(i * 1.0471976f)});
  return p;
}

// What leaves the field comes back in at the other side, the way the game recycles shots.
glm::vec2 wrapped(glm::vec2 p, const Field& f, bool& moved) {
  moved = false;
  if (p.y > f.halfH) p.y -= 2 * f.halfH, moved = true;
  if (p.y < -f.halfH) p.y += 2 * f.halfH, moved = true;
  if (p.x > f.halfW) p.x -= 2 * f.halfW, moved = true;
  if (p.x < -f.halfW) p.x += 2 * f.halfW, moved = true;
  return p;
}

struct Rays {
  std::vector<glm::vec2> origin, dir;
};

// Beams from the lower half, fanned within 30 degrees of straight up.
Rays makeRays(int count, const Field& f) {
  std::mt19937 rng(99);
  auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  Rays r;
  for (int i = 0; i < count; ++i) {
    r.origin.push_back({uni(-f.halfW, f.halfW), uni(-f.halfH, 0)});
    float a = glm::radians(uni(-30, 30));
    r.dir.push_back({-std::sin(a), std::cos(a)});
  }
  return r;
}

constexpr float kStep = 0.02f;
constexpr float kRayLength = 20.0f;

// ---------------------------------------------------------------- ours

struct Counter : Behaviour {
  static inline long enters = 0, exits = 0;
  void onTriggerEnter(Collider2D&) override { ++enters; }
  void onTriggerExit(Collider2D&) override { ++exits; }
};

struct OurField {
  World world;
  Field field;
  std::vector<Transform*> moving;

  explicit OurField(int scale) : field(fieldFor(scale)) {
    installGameCollisionMatrix();
    for (const Spec& s : makeScene(scale)) {
      Object& o = world.createObject();
      o.setLayer(s.layer);
      o.transform().setPosition({s.at, 0});
      switch (s.shape) {
        case Shape::Circle: o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = s.size.x, .isTrigger = true}); break;
        case Shape::Box: o.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = s.size, .isTrigger = true}); break;
        case Shape::Hexagon: o.addComponent<PolygonCollider2D>(PolygonCollider2D::Def{.points = hexagon(s.size.x * 0.5f), .isTrigger = true}); break;
      }
      o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic, .velocity = s.velocity});
      o.addComponent<Counter>();
      moving.push_back(&o.transform());
    }
  }
  ~OurField() { Physics2D::resetLayerCollisions(); }

  // Each contact reaches the counter on both objects.
  long enters() const { return Counter::enters / 2; }
  std::size_t size() const { return moving.size(); }
  // Against the enemy layers only, as beams cast, or against every layer.
  long cast(const Rays& rays, std::int64_t allLayers) const {
    std::uint32_t mask = allLayers ? Physics2D::kAllLayers : (1u << kLayerEnemy) | (1u << kLayerEnemyPart);
    long hits = 0;
    for (size_t i = 0; i < rays.origin.size(); ++i)
      hits += static_cast<bool>(Physics2D::raycast(rays.origin[i], rays.dir[i], kRayLength, mask));
    return hits;
  }

  void step() {
    world.system<Physics2DSystem>().fixedStep(kStep);
    for (Transform* t : moving) {
      bool moved;
      glm::vec2 p = wrapped(glm::vec2(t->localPosition()), field, moved);
      if (moved) t->setLocalPosition({p, 0});
    }
  }
};


// The shared shape of the benches, for either engine's field: warmed up by ten steps,
// then a step per iteration, or 1,000 casts (after a step, when asked).
template <class F>
void stepBench(benchmark::State& state) {
  F f(static_cast<int>(state.range(0)));
  for (int i = 0; i < 10; ++i) f.step();
  long before = f.enters();
  for (auto _ : state) f.step();
  state.counters["enters/step"] = static_cast<double>(f.enters() - before) / static_cast<double>(state.iterations());
  state.counters["colliders"] = static_cast<double>(f.size());
}

// Arg 0: casts against the enemy layers only; 1: against every layer.
template <class F>
void castBench(benchmark::State& state, bool stepFirst) {
  F f(1);
  for (int i = 0; i < 10; ++i) f.step();
  Rays rays = makeRays(1000, f.field);
  long hits = 0;
  for (auto _ : state) {
    if (stepFirst) f.step();
    hits += f.cast(rays, state.range(0));
  }
  state.counters["hits/cast"] = static_cast<double>(hits) / 1000.0 / static_cast<double>(state.iterations());
}

void BM_PhysicsStep_Ours(benchmark::State& state) { stepBench<OurField>(state); }
BENCHMARK(BM_PhysicsStep_Ours)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
void BM_Raycasts1000_Ours(benchmark::State& state) { castBench<OurField>(state, false); }
BENCHMARK(BM_Raycasts1000_Ours)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
void BM_StepThen1000Raycasts_Ours(benchmark::State& state) { castBench<OurField>(state, true); }
BENCHMARK(BM_StepThen1000Raycasts_Ours)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#if ZV_HAVE_BOX2D
// ---------------------------------------------------------------- Box2D 2.4

// Layers as Box2D category bits, the same matrix as the game's.
std::uint16_t categoryOf(int layer) {
  switch (layer) {
    case kLayerEnemy: return 1;
    case kLayerPlayer: return 2;
    case kLayerBulletPlayer: return 4;
    default: return 8;  // enemy shots
  }
}
std::uint16_t maskOf(int layer) {
  switch (layer) {
    case kLayerEnemy: return 2 | 4;
    case kLayerPlayer: return 1 | 8;
    case kLayerBulletPlayer: return 1;
    default: return 2;
  }
}

// The nearest fixture of the wanted categories along the ray.
struct Nearest : b2RayCastCallback {
  std::uint16_t categories;
  bool hit = false;
  explicit Nearest(std::uint16_t c) : categories(c) {}
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
    if (!(f->GetFilterData().categoryBits & categories)) return -1;
    hit = true;
    return fraction;
  }
};

struct B2Counter : b2ContactListener {
  long enters = 0, exits = 0;
  void BeginContact(b2Contact*) override { ++enters; }
  void EndContact(b2Contact*) override { ++exits; }
};

struct B2Field {
  b2World world{b2Vec2(0, 0)};
  B2Counter counter;
  Field field;
  std::vector<b2Body*> bodies;

  explicit B2Field(int scale) : field(fieldFor(scale)) {
    world.SetContactListener(&counter);
    world.SetAllowSleeping(false);
    for (const Spec& s : makeScene(scale)) {
      b2BodyDef bd;
      // Box2D 2.4 makes no contact between two kinematic bodies; dynamic ones without
      // gravity move the same way.
      bd.type = b2_dynamicBody;
      bd.position.Set(s.at.x, s.at.y);
      bd.linearVelocity.Set(s.velocity.x, s.velocity.y);
      bd.gravityScale = 0;
      b2Body* b = world.CreateBody(&bd);
      b2CircleShape circle;
      b2PolygonShape poly;
      b2FixtureDef fd;
      fd.isSensor = true;
      fd.density = 1;
      fd.filter.categoryBits = categoryOf(s.layer);
      fd.filter.maskBits = maskOf(s.layer);
      switch (s.shape) {
        case Shape::Circle:
          circle.m_radius = s.size.x;
          fd.shape = &circle;
          break;
        case Shape::Box:
          poly.SetAsBox(s.size.x * 0.5f, s.size.y * 0.5f);
          fd.shape = &poly;
          break;
        case Shape::Hexagon: {
          std::vector<b2Vec2> pts;
          for (glm::vec2 p : hexagon(s.size.x * 0.5f)) pts.emplace_back(p.x, p.y);
          poly.Set(pts.data(), static_cast<int>(pts.size()));
          fd.shape = &poly;
          break;
        }
      }
      b->CreateFixture(&fd);
      bodies.push_back(b);
    }
  }

  long enters() const { return counter.enters; }
  std::size_t size() const { return bodies.size(); }
  long cast(const Rays& rays, std::int64_t allLayers) {
    long hits = 0;
    for (size_t i = 0; i < rays.origin.size(); ++i) {
      Nearest cb(allLayers ? 0xffff : 1);
      glm::vec2 o = rays.origin[i], e = o + rays.dir[i] * kRayLength;
      world.RayCast(&cb, b2Vec2(o.x, o.y), b2Vec2(e.x, e.y));
      hits += cb.hit;
    }
    return hits;
  }

  void step() {
    world.Step(kStep, 8, 3);
    for (b2Body* b : bodies) {
      bool moved;
      b2Vec2 at = b->GetPosition();
      glm::vec2 p = wrapped({at.x, at.y}, field, moved);
      if (moved) b->SetTransform(b2Vec2(p.x, p.y), b->GetAngle());
    }
  }
};

void BM_PhysicsStep_Box2D(benchmark::State& state) { stepBench<B2Field>(state); }
BENCHMARK(BM_PhysicsStep_Box2D)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
void BM_Raycasts1000_Box2D(benchmark::State& state) { castBench<B2Field>(state, false); }
BENCHMARK(BM_Raycasts1000_Box2D)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
void BM_StepThen1000Raycasts_Box2D(benchmark::State& state) { castBench<B2Field>(state, true); }
BENCHMARK(BM_StepThen1000Raycasts_Box2D)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
