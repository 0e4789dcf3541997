#pragma once
// The placeholder look of a sprite as content tables write it: a name, a shape, a size and
// a colour, registered in one go.
#include <glm/vec2.hpp>
#include <span>

#include "engine/render/Color.h"
#include "engine/render/Sprites.h"

namespace zv::content {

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
