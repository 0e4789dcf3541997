#pragma once
// Where the game's picture sits in a window of any size, and how a window point maps to
// a point of the game's screen. The game always sees its phone screen (1080 x 1920
// unless told otherwise); the window shows it scaled, centred, with bars where the
// window's shape differs. Plain arithmetic, so it is tested without a display.
#include <glm/vec2.hpp>
#include <optional>

namespace zv::app {

struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;  // window pixels, origin top-left
  float scale = 0;                          // window pixels per game screen pixel
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(glm::vec2 windowPoint) const {
    return windowPoint.x >= static_cast<float>(x) && windowPoint.y >= static_cast<float>(y) &&
           windowPoint.x < static_cast<float>(x + width) && windowPoint.y < static_cast<float>(y + height);
  }
};

// The largest picture of the screen's shape that fits the window, centred.
Viewport fitViewport(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

// Maps between window points (origin top-left, y down) and game screen points (origin
// bottom-left, y up) for a screen of the given height.
struct ScreenMapping {
  Viewport view;
  int screenWidth = 1080, screenHeight = 1920;

  // Nothing outside the picture: a press on a bar touches nothing.
  std::optional<glm::vec2> toScreen(glm::vec2 windowPoint) const;
  // Kept on the picture's edge: a drag that leaves the picture holds there, as a finger
  // stops at the edge of a phone.
  glm::vec2 toScreenClamped(glm::vec2 windowPoint) const;
  glm::vec2 toWindow(glm::vec2 screenPoint) const;
};

// A mouse position in whole window pixels, taken at the pixel's centre.
inline glm::vec2 pixelCentre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

}  // namespace zv::app
