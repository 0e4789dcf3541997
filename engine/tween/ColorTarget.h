#pragma once
// What colour and alpha tweens read and write. Sprites, images and texts implement it
// next to their own colour field; a tween on one dies with the component that carries it.
#include <glm/vec4.hpp>

namespace zv {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual glm::vec4 tweenColor() const = 0;
  virtual void setTweenColor(glm::vec4 rgba) = 0;
};

}  // namespace zv
