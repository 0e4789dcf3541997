#pragma once
// The placeholder look of a sprite as content tables write it: a name, a shape, a size and
// a colour, registered in one go.
#include <glm/vec2.hpp>
#include <span>

#include "engine/render/Color.h"
#include "engine/render/Sprites.h"

namespace zv::content {

// The width of the ground strips, in world units. The view is 10.8 wide and follows the
// plane sideways by up to 0.3 x 4.8 each way, so the ground must reach past 6.84 on either
// side for the picture to be the play field from edge to edge; 16 leaves room for the
// follow's larger factor on wider screens.
inline constexpr float kGroundWidth = 16.0f;

struct Look {
  const char* sprite;
  Shape shape;
  glm::vec2 size;
  Color color;
};

inline void defineLooks(std::span<const Look> looks) {
  for (const Look& l : looks) Sprites::define(l.sprite, {l.shape, l.size, l.color});
}

}  // namespace zv::content
