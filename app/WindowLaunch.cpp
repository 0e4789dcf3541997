// The zarvoline executable itself carries no window, so a headless run loads none of the
// window's libraries (SDL, X11, Wayland, sound, fonts). When a window is wanted, the whole
// command line goes to zarvoline-window, built beside it with the window front end.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/Window.h"

namespace zv::app {

std::unique_ptr<FrontEnd> openWindow(const RunOptions& options, std::string& whyNot) {
  // Without a display the run goes on here, headless, as the window build would.
  if (noDisplay(whyNot)) return nullptr;
  std::error_code failed;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
  const std::filesystem::path window = self.parent_path() / "zarvoline-window";
  if (failed || !std::filesystem::exists(window, failed)) {
    whyNot = "this build has no window: it was configured without SDL2 and SDL2_ttf";
    return nullptr;
  }
  std::vector<std::string> args = options.commandLine;
  if (args.empty()) args.push_back("zarvoline");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(window.c_str(), argv.data());
  whyNot = "cannot start " + window.string() + ": " + std::strerror(errno);
  return nullptr;
}

}  // namespace zv::app
