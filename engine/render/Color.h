#pragma once
// Colours as four floats in 0..1, straight (not premultiplied) alpha.
#include <algorithm>
#include <cstdint>

namespace zv {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Unclamped, so a tween's overshooting ease reaches the renderer as it is.
  static Color lerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
  static Color lerp(const Color& x, const Color& y, float t) {
    return lerpUnclamped(x, y, std::clamp(t, 0.0f, 1.0f));
  }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
};

// Content writes colours as 8-bit channels, the way a colour picker shows them.
constexpr Color rgb(int r, int g, int b, int a = 255) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

// One channel as a byte, rounded, clamped.
constexpr uint8_t toByte(float v) {
  float c = v < 0 ? 0 : (v > 1 ? 1 : v);
  return static_cast<uint8_t>(c * 255.0f + 0.5f);
}

}  // namespace zv
