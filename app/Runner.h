#pragma once
// The zarvoline command line: parses the flags and runs the game.

namespace zv::app {

// Returns the process exit code: 0 on a normal end, 2 on a bad command line.
int runMain(int argc, char** argv);

}  // namespace zv::app
