// Built when SDL2 or SDL2_ttf was not found: the game still runs, headless.
#include "app/Window.h"

namespace zv::app {

std::unique_ptr<FrontEnd> openWindow(const RunOptions&, std::string& whyNot) {
  whyNot = "this build has no window: it was configured without SDL2 and SDL2_ttf";
  return nullptr;
}

}  // namespace zv::app
