#pragma once
// The zarvoline command line: parses the flags and runs the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayChoice.h"

namespace zv::app {

struct RunOptions {
  bool headless = false;
  bool window = false;              // a window or nothing (no headless fallback)
  std::optional<double> seconds;    // stop after this much game-driver time
  std::optional<int64_t> frames;    // or after this many frames
  std::optional<uint32_t> seed;     // fixed seed for a replayable run
  std::string dataDir;              // overrides the XDG data folder
  bool autoplay = false;
  PlayChoice choice;                // what the pilot plays
  bool openAll = false;             // first write a save that opens and owns everything
  bool autoplayAll = false;         // the pilot plays every sub-stage with a template
  std::string firstScene = "Logo";
  std::string screenshot;           // a picture of the last frame, written at the end
  std::vector<std::string> commandLine;  // as given, for the window build to take over
};

// What an autoplay run came to: its summary line and whether it cleared its play.
struct RunReport {
  std::string summary;
  bool cleared = false;
};

}  // namespace zv::app

namespace zv {
class World;
}

namespace zv::app {

// What paces and shows the frames of a run (the window); a headless run has none.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Once the world and its platform stand, before the first scene; false ends the run.
  virtual bool start(World& world) = 0;
  // Takes in what the player did and answers the real seconds the next frame covers;
  // nothing when the player closed the game.
  virtual std::optional<float> beginFrame() = 0;
  // Shows the frame just stepped.
  virtual void endFrame() = 0;
  // A picture of what the front end shows now; false when it cannot be written.
  virtual bool screenshot(const std::filesystem::path& path) = 0;
  // After the last frame, while the world still stands.
  virtual void finish() = 0;
};

// Parses argv; nullopt with the exit code in `exitCode` on --help or a bad command line.
std::optional<RunOptions> parseOptions(int argc, char** argv, int& exitCode);

// Runs the game headless at a fixed 1/60 s per frame until a limit or a quit request.
// Exit codes: 0 a run that ended as asked, 1 a failure, 2 a choice the save refuses or a
// data folder --open-all refuses.
int runHeadless(const RunOptions& options, RunReport* report = nullptr);
// The same run with frames paced and shown by a front end.
int runGame(const RunOptions& options, FrontEnd* front, RunReport* report = nullptr);
// --autoplay-all: one headless autoplay run per sub-stage with a wave template of its own,
// all on one --open-all save in a folder of their own; one line per sub-stage. 0 when every
// one was cleared.
int runAutoplayAll(const RunOptions& options);

// Returns the process exit code: 0 on a normal end, 2 on a bad command line.
int runMain(int argc, char** argv);

}  // namespace zv::app
