#pragma once
// SDL's events as the window's own: the left mouse button is the finger (the primary
// pointer), keys are the game's keys (Escape is the phone's back key), and the window's
// own business (closing, focus, full screen, a picture) is told apart. Translation only;
// the window decides where each goes.
#include <SDL.h>

#include <optional>
#include <vector>

#include "app/WindowLayout.h"
#include "engine/input/Input.h"

namespace zv::app {

struct WindowEvent {
  enum class Kind : uint8_t {
    Press, Drag, Release, Cancel,  // the finger, at `screen`
    KeyDown, KeyUp,                // `key`
    Quit, ToggleFullscreen, Screenshot, FocusLost, FocusGained
  };
  Kind kind = Kind::Quit;
  glm::vec2 screen{0};
  Key key = Key::Escape;
};

// The game's key for an SDL key; nothing for keys the game has no name for.
std::optional<Key> keyFromSdl(SDL_Keycode code);

class SdlInput {
 public:
  // Appends what the event means; `mapping` maps the window's mouse coordinates.
  void translate(const SDL_Event& e, const ScreenMapping& mapping, std::vector<WindowEvent>& out);
  // The finger is down (a press on the picture not yet released).
  bool pointerDown() const { return down_; }

 private:
  bool down_ = false;
};

// The finger's events as the game's input.
InputEvent toInputEvent(const WindowEvent& e);

}  // namespace zv::app
