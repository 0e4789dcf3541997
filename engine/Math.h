#pragma once
// The maths the game reaches for beside glm: rotations in degrees with the engine's Euler
// order (z, then x, then y), look rotations, and steps towards a target. Single precision.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zv {

// Euler angles in degrees, applied z, then x, then y.
glm::quat euler(glm::vec3 degrees);
inline glm::quat euler(float x, float y, float z) { return euler(glm::vec3(x, y, z)); }
// Read back in [0, 360) per axis.
glm::vec3 eulerAngles(glm::quat q);
glm::quat angleAxis(float degrees, glm::vec3 axis);

// The rotation whose forward (+z) is `forward` and whose up leans to `up`. A zero forward
// gives no rotation; an up along forward picks another up rather than failing.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
// Spherical interpolation the short way round, t clamped to [0, 1].
glm::quat slerp(glm::quat a, glm::quat b, float t);
glm::quat slerpUnclamped(glm::quat a, glm::quat b, float t);

// Steps from current towards target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);
glm::vec2 moveTowards(glm::vec2 current, glm::vec2 target, float maxDelta);
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
// The shortest signed difference between two angles in degrees, in (-180, 180].
float deltaAngle(float current, float target);
float moveTowardsAngle(float current, float target, float maxDelta);

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

}  // namespace zv
