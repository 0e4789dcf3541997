#include "engine/Random.h"

namespace zv {

void Random::initState(uint32_t seed) {
  // Spread the seed over the four words the way a Knuth LCG would, so nearby seeds differ.
  uint32_t* s = state_.s;
  s[0] = seed;
  for (int i = 1; i < 4; ++i) s[i] = 1812433253u * s[i - 1] + 1u;
  if ((s[0] | s[1] | s[2] | s[3]) == 0) s[3] = 1;
  state_.script.clear();
}

uint32_t Random::next() {
  uint32_t* s = state_.s;
  uint32_t t = s[0] ^ (s[0] << 11);
  s[0] = s[1];
  s[1] = s[2];
  s[2] = s[3];
  s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
  return s[3];
}

float Random::value() {
  if (!state_.script.empty()) {
    float v = state_.script.front();
    state_.script.pop_front();
    return v;
  }
  // 23 bits over 2^23 - 1 steps, so 1.0 itself can come up.
  return static_cast<float>(next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

int Random::range(int a, int b) {
  if (a == b) return a;
  auto span = static_cast<uint32_t>(b > a ? static_cast<int64_t>(b) - a : static_cast<int64_t>(a) - b);
  auto step = static_cast<int64_t>(next() % span);
  return b > a ? static_cast<int>(a + step) : static_cast<int>(a - step);
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

void Random::scriptValues(std::initializer_list<float> values) {
  state_.script.insert(state_.script.end(), values.begin(), values.end());
}

void Random::clearScript() { state_.script.clear(); }

}  // namespace zv
