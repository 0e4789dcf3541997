/*
 * Scales the game's screen into the window at one ratio, centred between bars, and maps points
 * both ways. The mappings work from the view's offset and scale. Window y counts downwards and
 * screen y upwards, so both directions flip it.
 */
#include "app/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace zv::app {

Viewport fitViewport(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  Viewport v;
  if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return v;
  float sw = static_cast<float>(screenWidth), sh = static_cast<float>(screenHeight);
  // The smaller ratio lets both sides fit: a 1080 x 1920 screen in a 1920 x 1080 window gets
  // 0.5625, a width of 607.5 rounded to 608, and x = 656.
  v.scale = std::min(static_cast<float>(windowWidth) / sw, static_cast<float>(windowHeight) / sh);
  // Rounded, then kept inside the window, so the bars are whole pixels and never negative.
  v.width = std::min(windowWidth, static_cast<int>(std::lround(sw * v.scale)));
  v.height = std::min(windowHeight, static_cast<int>(std::lround(sh * v.scale)));
  v.x = (windowWidth - v.width) / 2;
  v.y = (windowHeight - v.height) / 2;
  return v;
}

std::optional<glm::vec2> ScreenMapping::toScreen(glm::vec2 windowPoint) const {
  // A point on the bars gives nothing here, where toScreenClamped moves it to the nearest edge.
  if (view.empty() || !view.contains(windowPoint)) return std::nullopt;
  return toScreenClamped(windowPoint);
}

glm::vec2 ScreenMapping::toScreenClamped(glm::vec2 windowPoint) const {
  if (view.empty()) return {0, 0};
  float sx = (windowPoint.x - static_cast<float>(view.x)) / view.scale;
  float sy = static_cast<float>(screenHeight) - (windowPoint.y - static_cast<float>(view.y)) / view.scale;
  return {std::clamp(sx, 0.0f, static_cast<float>(screenWidth)), std::clamp(sy, 0.0f, static_cast<float>(screenHeight))};
}

// The inverse of toScreenClamped but without its clamping: a point off the screen lands outside
// the view.
glm::vec2 ScreenMapping::toWindow(glm::vec2 screenPoint) const {
  return {static_cast<float>(view.x) + screenPoint.x * view.scale,
          static_cast<float>(view.y) + (static_cast<float>(screenHeight) - screenPoint.y) * view.scale};
}

}  // namespace zv::app
