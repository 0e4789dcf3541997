#pragma once
// Input for headless runs and tests: what the fingers and keys do, frame by frame.
// Frames count from the first frame after the script is handed to Input::runScript.
//
//   InputScript s;
//   s.drag(10, {540, 400}, {540, 900}, 20);  // down at 10, moves 11..30, up at 31
//   s.key(60, Key::Escape);                  // pressed at 60, released at 61
//   Input::runScript(s);
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace zv {

class InputScript {
 public:
  struct Step {
    int frame;
    InputEvent event;
  };

  InputScript& touchDown(int frame, glm::vec2 at, int finger = 0);
  InputScript& touchMove(int frame, glm::vec2 to, int finger = 0);
  InputScript& touchUp(int frame, glm::vec2 at, int finger = 0);
  InputScript& touchCancel(int frame, int finger = 0);
  // Down at the frame, up on the next.
  InputScript& tap(int frame, glm::vec2 at, int finger = 0);
  // Down at the frame, held still, up after the given number of frames.
  InputScript& hold(int frame, glm::vec2 at, int frames, int finger = 0);
  // Down at `from` on the frame; on each of the next `frames` frames (at least one) a
  // step along the straight line, reaching `to` on the last; up at `to` one frame later.
  InputScript& drag(int frame, glm::vec2 from, glm::vec2 to, int frames, int finger = 0);
  // Pressed at the frame, released on the next.
  InputScript& key(int frame, Key k);
  InputScript& keyDown(int frame, Key k);
  InputScript& keyUp(int frame, Key k);

  const std::vector<Step>& steps() const { return steps_; }
  // One past the last frame with a step.
  int length() const;

  // The same in text, one step a line ('#' starts a comment):
  //   <frame> down|move|up <x> <y> [finger]     <frame> cancel [finger]
  //   <frame> tap <x> <y> [finger]              <frame> hold <x> <y> <frames> [finger]
  //   <frame> drag <x0> <y0> <x1> <y1> <frames> [finger]
  //   <frame> key|keydown|keyup <KeyName>
  // A bad line makes the whole script fail, with the line number in `error`.
  static bool parse(std::string_view text, InputScript& out, std::string* error = nullptr);

 private:
  InputScript& add(int frame, InputEvent e);
  std::vector<Step> steps_;
};

}  // namespace zv
