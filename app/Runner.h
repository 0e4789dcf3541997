#pragma once
// The zarvoline command line: parses the flags and runs the game.
#include <cstdint>
#include <optional>
#include <string>

namespace zv::app {

struct RunOptions {
  bool headless = false;
  std::optional<double> seconds;    // stop after this much game-driver time
  std::optional<int64_t> frames;    // or after this many frames
  std::optional<uint32_t> seed;     // fixed seed for a replayable run
  std::string dataDir;              // overrides the XDG data folder
  bool autoplay = false;
  std::string firstScene = "Logo";
};

// Parses argv; nullopt with the exit code in `exitCode` on --help or a bad command line.
std::optional<RunOptions> parseOptions(int argc, char** argv, int& exitCode);

// Runs the game headless at a fixed 1/60 s per frame until a limit or a quit request.
int runHeadless(const RunOptions& options);

// Returns the process exit code: 0 on a normal end, 2 on a bad command line.
int runMain(int argc, char** argv);

}  // namespace zv::app
