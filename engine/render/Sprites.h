#pragma once
// Sprites are named shapes: content defines each name once ("enemy_a" is a red circle 0.8
// wide); renderers and images refer to the name. The shape is what the headless build and
// screenshots paint; the window shows the name's drawing when it has one (app/SdlSprites).
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace zv {

enum class Shape : uint8_t { Rectangle, Circle, Triangle };

struct SpriteDef {
  Shape shape = Shape::Rectangle;
  glm::vec2 size{1, 1};  // world units at scale 1
  Color color{};
};

class Sprites {
 public:
  // A later definition of the same name replaces the earlier one.
  static void define(std::string name, SpriteDef def);
  // Null when the name was never defined.
  static const SpriteDef* find(std::string_view name);
  static bool exists(std::string_view name) { return find(name) != nullptr; }
  // For drawing: an unknown name is reported once (naming who asked) and shows as a
  // plain white 1 x 1 rectangle, so a missing definition is seen, not hidden.
  static const SpriteDef& resolve(std::string_view name, std::string_view user);
  static void clear();
  // Every defined name, sorted.
  static std::vector<std::string> names();
};

}  // namespace zv
