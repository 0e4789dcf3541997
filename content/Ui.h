#pragma once
// Small builders for the scenes' UI: a rectangle in its parent, and the widgets on it.
#include <string>

#include "engine/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace zv::content {

// Where a widget sits: anchored at a fraction of its parent, offset in canvas pixels.
struct Place {
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 pos{0, 0};
  glm::vec2 size{100, 100};
};

// Common anchors.
inline constexpr glm::vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCenter{0.5f, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1},
    kBottomLeft{0, 0}, kBottomRight{1, 0};

// A root canvas over the screen.
ObjectBuilder canvas(SceneBuilder& b, std::string name, int sortingOrder = 0);
// A rectangle inside a UI parent.
ObjectBuilder rect(ObjectBuilder parent, std::string name, Place at);
Image& image(ObjectBuilder& o, Color color, std::string sprite = "");
Text& text(ObjectBuilder& o, std::string s, int size, Color color = Color::white(),
           TextAnchor align = TextAnchor::MiddleCenter);
// A button: a rectangle with an image, a caption and, when given, a method bound by name.
Button& button(ObjectBuilder& o, std::string caption, Color color, Ref<Component> target = {},
               std::string method = {});
Slider& slider(ObjectBuilder& o, float min, float max, float value, bool whole = false);
// A slider that shows its value: a fill of that colour grows from the left with it.
Slider& bar(ObjectBuilder& o, float min, float max, float value, Color fill, bool whole = false);

}  // namespace zv::content
