#pragma once
// The one shared, seedable random generator. Every game roll goes through it, so a seeded
// run replays exactly. xorshift128 underneath: small, fast and the same on every compiler.
// It belongs to the current world: a new world starts it unseeded, so seed it after
// making the world.
#include <cstdint>
#include <deque>

namespace zv {

namespace detail {
struct RandomState {
  uint32_t s[4] = {123456789u, 362436069u, 521288629u, 88675123u};
  std::deque<float> script{};
};
}  // namespace detail

class Random {
 public:
  static void initState(uint32_t seed);
  // [0, 1], both ends included.
  static float value();
  // [a, b) for whole numbers; a when a == b; (b, a] when b < a.
  static int range(int a, int b);
  // [a, b], both ends included.
  static float range(float a, float b);

  // Tests can make the next value() calls answer given numbers (1.0 exactly, say) before
  // the generator takes over again.
  static void scriptValues(std::initializer_list<float> values);
  static void clearScript();

  // The generator's whole state: a world keeps the one of the world it replaced.
  using State = detail::RandomState;

 private:
  friend class World;
  static uint32_t next();
  static inline State state_{};
};

}  // namespace zv
