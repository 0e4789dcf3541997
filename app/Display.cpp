// Whether there is a display to open a window on, asked before anything of the window is
// loaded.
#include <cstdlib>

#include "app/Window.h"

namespace zv::app {

bool noDisplay(std::string& whyNot) {
  // SDL would fall back on a window nobody can see; that one only when asked for by name.
  if (std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return false;
  whyNot = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
  return true;
}

}  // namespace zv::app
