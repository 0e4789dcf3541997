/*
 * Converts between quaternions and Euler angles, builds and blends rotations, and steps values
 * towards a target. Callers give and get degrees; glm works in radians, so the conversion happens
 * at each glm call.
 */
#include "engine/Math.h"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace zv {

glm::quat euler(glm::vec3 deg) {
  glm::vec3 r = glm::radians(deg);
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  // The rightmost factor turns a vector first. eulerAngles extracts in the matching YXZ order, so
  // the two must change together.
  return glm::normalize(qy * qx * qz);
}

namespace {
float wrap360(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative such as -1e-6 plus 360 rounds to exactly 360 in a float.
  if (d >= 360.0f) d -= 360.0f;
  // Values a hair under 360 read as 0, the way a turn written as 0 was meant.
  if (360.0f - d < 1e-4f) d = 0;
  return d;
}
}  // namespace

glm::vec3 eulerAngles(glm::quat q) {
  glm::mat4 m = glm::mat4_cast(glm::normalize(q));
  float yaw, pitch, roll;
  glm::extractEulerAngleYXZ(m, yaw, pitch, roll);
  return {wrap360(glm::degrees(pitch)), wrap360(glm::degrees(yaw)), wrap360(glm::degrees(roll))};
}

glm::quat angleAxis(float degrees, glm::vec3 axis) {
  float len = glm::length(axis);
  if (len == 0.0f) return glm::quat(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
  float len = glm::length(forward);
  // Written as a negation so that a NaN length also gives no rotation.
  if (!(len > 0.0f)) return glm::quat(1, 0, 0, 0);
  glm::vec3 z = forward / len;
  glm::vec3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Up along forward: any up at right angles will do; take the world's y, else its x.
    x = glm::cross(std::abs(z.y) < 0.999f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), z);
  }
  x = glm::normalize(x);
  // This order of the product keeps the axes right-handed, as quat_cast needs.
  glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat slerpUnclamped(glm::quat a, glm::quat b, float t) {
  // b and -b are the same rotation; the sign picks the shorter arc.
  if (glm::dot(a, b) < 0.0f) b = -b;
  return glm::normalize(glm::slerp(a, b, t));
}

glm::quat slerp(glm::quat a, glm::quat b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

template <class V>
V moveTowardsVec(V current, V target, float maxDelta) {
  V d = target - current;
  float dist = glm::length(d);
  // The zero test matters when maxDelta is negative: it avoids dividing by zero.
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}

glm::vec2 moveTowards(glm::vec2 c, glm::vec2 t, float m) { return moveTowardsVec(c, t, m); }
glm::vec3 moveTowards(glm::vec3 c, glm::vec3 t, float m) { return moveTowardsVec(c, t, m); }

float deltaAngle(float current, float target) {
  // From 350 to 10, the -340 left here becomes 20 below.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
  float d = deltaAngle(current, target);
  // Returns the target as written: from 350 to 10 with maxDelta 30 gives 10, not 370. With
  // maxDelta 5 it gives 355.
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(current, current + d, maxDelta);
}

}  // namespace zv
