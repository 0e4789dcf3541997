#include "app/Runner.h"

#include <CLI/CLI.hpp>

#include "engine/Log.h"

namespace zv::app {

int runMain(int argc, char** argv) {
  CLI::App cli{"Zarvoline, a vertical-scrolling shooter"};
  bool headless = false;
  cli.add_flag("--headless", headless, "Run without a window");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }
  Log::info("zarvoline");
  return 0;
}

}  // namespace zv::app
