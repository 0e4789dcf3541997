#pragma once
// The zarvoline command line: what a run is asked to do and the flags that ask it. Numbers
// are plain decimal and in range, every value must be there, and a refusal names its flag,
// so a mistyped run stops at once instead of running forever or unreplayable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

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
  bool campaign = false;            // the campaign: a player's pilot from a fresh save (app/Campaign.h)
  bool shop = false;                // one of its plays: spend the coins at the title first
  bool stageGiven = false;          // --stage was given
  std::string firstScene = "Logo";
  std::string screenshot;           // a picture of the last frame, written at the end
  std::vector<std::string> commandLine;  // as given, for the window build to take over
};

// The exit codes of a run.
inline constexpr int kExitDone = 0;       // ended as asked, its save written
inline constexpr int kExitFailed = 1;     // the save or an asked-for file was not written, or the run could not start
inline constexpr int kExitRefused = 2;    // a bad flag or value

// Parses argv; nullopt with the exit code in `exitCode` on --help (0) or a bad command
// line (2, the message logged).
std::optional<RunOptions> parseOptions(int argc, char** argv, int& exitCode);

// Why `text` is not a whole number from `min` to `max` written in plain decimal (digits
// only: no sign, space, base prefix or leading zero), or nothing, the number in `out`.
std::optional<std::string> decimalRefusal(std::string_view text, uint64_t min, uint64_t max, uint64_t& out);
// Why `text` is not a finite number of seconds above 0, or nothing, the number in `out`.
std::optional<std::string> secondsRefusal(std::string_view text, double& out);

}  // namespace zv::app
