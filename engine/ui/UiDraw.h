#pragma once
// The UI's part of a frame: root canvases by sorting order, each in hierarchy order
// (a parent under its children), and the hit test a window uses to find the button
// under a press.
#include <glm/vec2.hpp>

namespace zv {

class DrawList;
class Button;

void appendUiDrawItems(DrawList& out);

// The button that a press at this screen point lands on: the topmost graphic that takes
// presses decides, and the button is on it or on one of its parents. Null when the
// press lands on nothing or on a graphic that belongs to no button.
Button* buttonAt(glm::vec2 screen);

}  // namespace zv
