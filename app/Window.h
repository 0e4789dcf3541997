#pragma once
// The desktop window: the game's picture, sound and input on SDL2.
#include <memory>
#include <string>

#include "app/Runner.h"

namespace zv::app {

// A window ready to run the game, or null with the reason in `whyNot` (this build has
// no window, or there is no display to open one on).
std::unique_ptr<FrontEnd> openWindow(const RunOptions& options, std::string& whyNot);

// True, with the reason, when no display is there to open a window on.
bool noDisplay(std::string& whyNot);

}  // namespace zv::app
