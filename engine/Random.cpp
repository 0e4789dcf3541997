#include "engine/Random.h"

namespace zv {

void Random::initState(uint32_t seed) {
  // Spread the seed over the four words the way a Knuth LCG would, so nearby seeds differ.
  s_[0] = seed;
  for (int i = 1; i < 4; ++i) s_[i] = 1812433253u * s_[i - 1] + 1u;
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[3] = 1;
  script_.clear();
}

uint32_t Random::next() {
  uint32_t t = s_[0] ^ (s_[0] << 11);
  s_[0] = s_[1];
  s_[1] = s_[2];
  s_[2] = s_[3];
  s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
  return s_[3];
}

float Random::value() {
  if (!script_.empty()) {
    float v = script_.front();
    script_.pop_front();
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
  script_.insert(script_.end(), values.begin(), values.end());
}

void Random::clearScript() { script_.clear(); }

}  // namespace zv
