#pragma once
// The UI's part of a frame: root canvases by sorting order, each in hierarchy order
// (a parent under its children), and the hit test a window uses to find the button
// under a press.
#include <glm/vec2.hpp>
#include <optional>

#include "engine/Ref.h"

namespace zv {

class DrawList;
class Button;
class Graphic;
class Object;

void appendUiDrawItems(DrawList& out);

// What a press at a screen point lands on (what a scroll view holds is drawn and pressed
// inside the scroll view's rectangle only). The window and every test that presses as a
// player would ask this one rule: the topmost press target drawn at the point takes the press, in draw
// order (root canvases by sorting order, then creation; inside a canvas children over
// their parent and later siblings over earlier ones). A press target is an enabled
// graphic with `raycastTarget` on an active object; a panel, picture or dim layer that is
// one takes the press even when no button owns it, so nothing under it ever sees it.
struct PressHit {
  Graphic* target = nullptr;  // null: nothing that takes presses is drawn there
  Button* button = nullptr;   // the nearest enabled button on the target or its parents
};
PressHit pressAt(glm::vec2 screen);
// pressAt(screen).button.
Button* buttonAt(glm::vec2 screen);

// Where a player presses a widget: the middle of its rectangle on the screen (laid out as
// a frame's picture would be). None for an object without a rectangle.
std::optional<glm::vec2> pressPointOf(const Object& widget);
// A press and a release at one point: the button hit there is clicked (a button that is
// not interactable takes the press and does nothing). Answers what the press landed on.
PressHit tapAt(glm::vec2 screen);

// One press of a pointer as the window follows it: the button under the press is
// clicked when the release comes over that same button, unless the press dragged the
// scroll view the button lies in (the list moved, not the button pressed).
class UiPress {
 public:
  // Screen points a finger may move on a list's button and still press it.
  static constexpr float kDragDistance = 24;
  void down(glm::vec2 screen);
  // True when it made a click.
  bool up(glm::vec2 screen);
  void cancel() { pressed_ = {}; }

 private:
  Ref<Button> pressed_;
  glm::vec2 downAt_{0};
};

}  // namespace zv
