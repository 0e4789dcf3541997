#pragma once
// A world with a few objects to tween and a stand-in colour target.
#include <cmath>

#include "EngineFixture.h"
#include "engine/Time.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"

namespace zv::test {

// Stands in for a sprite, image or text.
struct FakeSprite : Component, ColorTarget {
  ZV_CLASS(FakeSprite)
  glm::vec4 colour{1, 1, 1, 1};
  glm::vec4 tweenColor() const override { return colour; }
  void setTweenColor(glm::vec4 c) override { colour = c; }
};

// Methods a completion can call by name.
struct Mover : Behaviour {
  ZV_METHODS(Mover, Xmove, Xmove2, Boom)
  void Xmove() { record("Xmove@" + std::to_string(Time::frameCount())); }
  void Xmove2() { record("Xmove2@" + std::to_string(Time::frameCount())); }
  void Boom() { throw std::runtime_error("boom"); }
};

inline bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

inline int countPrefix(const std::string& prefix) {
  int n = 0;
  for (auto& e : events()) n += startsWith(e, prefix);
  return n;
}

// The smallest angle between two readings in degrees.
inline float angleGap(float a, float b) {
  float d = std::fmod(std::abs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

class TweenTest : public EngineTest {
 protected:
  TweenTest() { Time::setTimeScale(1); }
  ~TweenTest() override { Time::setTimeScale(1); }

  Object& make(const std::string& name, glm::vec3 pos = glm::vec3(0)) {
    Object& o = world.createObject(name);
    o.transform().setPosition(pos);
    return o;
  }
  // Frames stepped until no request remains on the object (at most limit).
  int framesUntilIdle(const Object& o, int limit = 10000) {
    int n = 0;
    while (Tween::count(o) > 0 && n < limit) {
      frame();
      ++n;
    }
    return n;
  }
  TweenSystem& sys() { return world.system<TweenSystem>(); }
};

}  // namespace zv::test
