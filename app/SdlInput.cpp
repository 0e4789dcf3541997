/*
 * Turns SDL events into window events, appended to the caller's list, and turns finger and key
 * events into the game's input. The state kept between events is whether the finger is down: a
 * press on the picture sets it, and a release or a loss of focus clears it. Drags and releases
 * come out only while it is set, so each follows a press.
 */
#include "app/SdlInput.h"

namespace zv::app {

namespace {

struct KeyPair {
  SDL_Keycode sdl;
  Key key;
};

constexpr KeyPair kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},   {SDLK_AC_BACK, Key::Escape},     {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return}, {SDLK_SPACE, Key::Space},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},         {SDLK_LEFT, Key::LeftArrow},     {SDLK_RIGHT, Key::RightArrow},
    {SDLK_UP, Key::UpArrow},      {SDLK_DOWN, Key::DownArrow},
};

}  // namespace

std::optional<Key> keyFromSdl(SDL_Keycode code) {
  for (const KeyPair& k : kKeys)
    if (k.sdl == code) return k.key;
  // SDL's letter codes are consecutive, so the distance from SDLK_a carries over: SDLK_c is 2 past
  // it and gives Key::A + 2. Key must keep its letters, and its digits below, in unbroken order.
  if (code >= SDLK_a && code <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + static_cast<int>(code - SDLK_0));
  return std::nullopt;
}

void SdlInput::translate(const SDL_Event& e, const ScreenMapping& mapping, std::vector<WindowEvent>& out) {
  using K = WindowEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      out.push_back({K::Quit});
      return;
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.button != SDL_BUTTON_LEFT || down_) return;
      auto at = mapping.toScreen(pixelCentre(e.button.x, e.button.y));
      if (!at) return;  // on a bar beside the picture
      // Set only after the press has landed on the picture, so a press that began on a bar has its
      // motion and release dropped too.
      down_ = true;
      out.push_back({K::Press, *at});
      return;
    }
    case SDL_MOUSEMOTION:
      if (!down_) return;
      out.push_back({K::Drag, mapping.toScreenClamped(pixelCentre(e.motion.x, e.motion.y))});
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !down_) return;
      down_ = false;
      // Clamped rather than dropped: a button let go outside the picture must still end the touch.
      out.push_back({K::Release, mapping.toScreenClamped(pixelCentre(e.button.x, e.button.y))});
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;  // a held key is one press
      bool down = e.type == SDL_KEYDOWN;
      // Both window keys return on the way up as well, so the game sees neither half of them.
      if (e.key.keysym.sym == SDLK_F11) {
        if (down) out.push_back({K::ToggleFullscreen});
        return;
      }
      if (e.key.keysym.sym == SDLK_F12) {
        if (down) out.push_back({K::Screenshot});
        return;
      }
      if (auto k = keyFromSdl(e.key.keysym.sym)) out.push_back({down ? K::KeyDown : K::KeyUp, {0, 0}, *k});
      return;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The finger is lifted by the system, as a phone does when its home button is hit.
        if (down_) {
          // The button's later release then finds no finger down and is dropped: a press ends in
          // Cancel or Release, not both.
          down_ = false;
          out.push_back({K::Cancel});
        }
        out.push_back({K::FocusLost});
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        out.push_back({K::FocusGained});
      }
      return;
    default:
      return;
  }
}

InputEvent toInputEvent(const WindowEvent& e) {
  using K = WindowEvent::Kind;
  using T = InputEvent::Type;
  InputEvent in;
  in.finger = 0;
  in.position = e.screen;
  in.key = e.key;
  switch (e.kind) {
    case K::Press: in.type = T::TouchDown; break;
    case K::Drag: in.type = T::TouchMove; break;
    case K::Release: in.type = T::TouchUp; break;
    case K::Cancel: in.type = T::TouchCancel; break;
    case K::KeyUp: in.type = T::KeyUp; break;
    // KeyDown lands here, and so would Quit or a focus change, so pass only finger and key events.
    default: in.type = T::KeyDown; break;
  }
  return in;
}

}  // namespace zv::app
