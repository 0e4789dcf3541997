#pragma once
// The zarvoline command line: parses the flags and runs the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Options.h"

namespace zv::app {

// What an autoplay run came to: its summary line and whether it cleared its play.
struct RunReport {
  std::string summary;
  bool cleared = false;
  Autoplay::Outcome outcome;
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

// Runs the game headless at a fixed 1/60 s per frame until a limit, a quit request or a
// signal (SIGINT, SIGTERM, SIGHUP: saved and stopped). Exit codes: 0 a run that ended as
// asked with its save written; 1 the save, a data file or an asked-for screenshot not
// written, or no start (the data folder in use by another game, settings.ini unreadable);
// 2 a bad value: --data-dir naming a file, a choice the save refuses, a data folder
// --open-all refuses.
int runHeadless(const RunOptions& options, RunReport* report = nullptr);
// The same run with frames paced and shown by a front end.
int runGame(const RunOptions& options, FrontEnd* front, RunReport* report = nullptr);
// --autoplay-all: one headless autoplay run per sub-stage with a wave template of its own,
// all on one --open-all save in a folder of their own; one line per sub-stage. 0 when every
// one was cleared. Given `stages`, it plays those only.
int runAutoplayAll(const RunOptions& options, std::vector<PlayChoice> stages = {});

// Returns the process exit code (above; 2 also for a bad command line).
int runMain(int argc, char** argv);

}  // namespace zv::app
