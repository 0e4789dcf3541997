#pragma once
// What the boss tests read off a fight besides its weapons: how long a dead boss's object
// stays, the blasts its effect templates make, and the turns of its parts. Shared by the
// step tests of the scripts and by the matrix that plays every boss from its template.
#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Object.h"
#include "engine/Time.h"

namespace zv::test {

// A boss's Enemy removes its object this long (scaled) after its death: the finale's
// blasts take that long.
inline constexpr double kRemovedAfter = 2.05;

// Every blast of the effect templates a BlastNote sits on: its kind, where, turned how, and
// when it came.
struct Blast {
  bool big;
  glm::vec3 at;
  float turn;
  double time;
};
inline std::vector<Blast>& blastsSeen() {
  static std::vector<Blast> v;
  return v;
}
struct BlastNote : Component {
  ZV_CLASS(BlastNote)
  bool big = false;
  void onCreate() override {
    blastsSeen().push_back({big, transform().position(), transform().eulerAngles().z, Time::timeExact()});
  }
};

// The turn about z of a rotation, in degrees from -180 to 180.
inline float zTurn(glm::quat q) { return glm::degrees(2 * std::atan2(q.z, q.w)); }
inline float wrapped(float deg) {
  while (deg > 180) deg -= 360;
  while (deg <= -180) deg += 360;
  return deg;
}
inline float localTurn(const Object& o) { return wrapped(zTurn(o.transform().localRotation())); }

}  // namespace zv::test
