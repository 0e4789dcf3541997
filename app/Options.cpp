/*
 * Turns the command line into a RunOptions, or into one logged refusal and an exit code. The CLI11
 * parser only sorts the arguments into flags and raw texts; the number, stage and difficulty texts
 * are then checked here, so the accepted forms and the messages are this code's own. A check hands
 * back a reason or nothing, and parseOptions joins that reason to the flag's name through a local
 * exception. The steps run in a fixed order: a scan of the raw arguments, the parse, each value,
 * then the rules between flags. The first refusal ends the run's setup, so one message is logged
 * even when several flags are wrong.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Log.h"

namespace zv::app {

namespace {
// A refusal of one flag's value.
struct FlagError {
  std::string flag, why;
};

// False for an empty text too, so a lone "-" is refused as not a number rather than as out of
// range.
bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
}  // namespace

// The checks run from the shape of the text to its value, so each mistake gets its own message.
// With 1 to 26, "-3" and "27" are out of range, "+3" and "3.0" are not numbers, and "03" has a
// leading zero. `out` is written only on success.
std::optional<std::string> decimalRefusal(std::string_view text, uint64_t min, uint64_t max, uint64_t& out) {
  const std::string range = "from " + std::to_string(min) + " to " + std::to_string(max);
  const std::string got = Log::quoted(text);
  if (text.empty()) return "needs a value, a whole number " + range;
  if (text.size() > 1 && text[0] == '-' && allDigits(text.substr(1))) return got + " is out of range: " + range;
  if (!allDigits(text)) return got + " is not a number: write a whole number " + range + " in plain decimal digits";
  // "010" is 8 to a C library and 10 to a person: neither reading is safe to guess.
  if (text.size() > 1 && text[0] == '0') return got + " starts with 0: write the number without leading zeros";
  uint64_t v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The error code must be tested beside the range: when 20 nines overflow 64 bits, from_chars
  // leaves v at 0, which a range starting at 0 would accept.
  if (r.ec != std::errc() || v < min || v > max) return got + " is out of range: " + range;
  out = v;
  return std::nullopt;
}

std::optional<std::string> secondsRefusal(std::string_view text, double& out) {
  if (text.empty()) return std::string("needs a value, a number of seconds above 0");
  const std::string got = Log::quoted(text);
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // Tested before the general error below, so that "1e999", a well-formed number too large for a
  // double, is not called "not a number".
  if (r.ec == std::errc::result_out_of_range) return got + " is not a finite number of seconds";
  // from_chars stops at the first character it cannot use: "2.5s" gives 2.5 without an error, and
  // only the end pointer shows the rest.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size())
    return got + " is not a number: write seconds in decimal, such as 2.5";
  // from_chars reads "inf" and "nan" without an error, and a NaN would also slip through the
  // comparison below, which is false for it.
  if (!std::isfinite(v)) return got + " is not a finite number of seconds";
  if (v <= 0) return got + " must be above 0";
  out = v;
  return std::nullopt;
}

std::optional<RunOptions> parseOptions(int argc, char** argv, int& exitCode) {
  RunOptions o;
  // The parser fills these as plain text instead of converting them, which leaves the number
  // format to the checks further down.
  std::string seconds, frames, seed, plane, stage, difficulty;
  CLI::App cli{"Zarvoline, a vertical-scrolling shooter"};
  auto* headless = cli.add_flag("--headless", o.headless, "Run without a window (fixed 1/60 s frames)");
  cli.add_flag("--window", o.window, "Open the window, or fail when there can be none")->excludes(headless);
  auto* secondsOpt = cli.add_option("--seconds", seconds, "Stop after this many seconds of game time (above 0)");
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after this many frames (1 or more)");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed the random generator for a replayable run (0 to 4294967295)");
  auto* dataDirOpt = cli.add_option("--data-dir", o.dataDir, "Folder for the save and settings files");
  auto* autoplay = cli.add_flag("--autoplay", o.autoplay, "Let the built-in pilot play");
  auto* all = cli.add_flag("--autoplay-all", o.autoplayAll,
                           "Let the pilot play every sub-stage that has its own template, headless, on a save of "
                           "its own that opens everything");
  all->excludes(autoplay);
  auto* campaign = cli.add_flag("--campaign", o.campaign,
                                "Let a player's pilot play the sub-stages in the title's order from the save, "
                                "buying upgrades and planes between plays");
  // Both exclusions belong to --campaign, as excludes() returns the option it was called on. The
  // parser enforces them in both directions, whichever flag comes first.
  campaign->excludes(autoplay)->excludes(all);
  auto* stageOpt = cli.add_option("--stage", stage, "What the pilot plays: S-N (1-1 to 13-5), endless, endless-hard");
  stageOpt->excludes(all);
  auto* difficultyOpt = cli.add_option("--difficulty", difficulty, "The pilot's difficulty: easy, normal, hard");
  auto* planeOpt = cli.add_option("--plane", plane, "The pilot's plane, 1 to 26");
  cli.add_flag("--open-all", o.openAll,
               "First write a save that opens every stage and difficulty and owns every plane and drone "
               "(into a data folder without a save)");
  auto* shotOpt = cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to this file at the end");
  // Every option that takes a value, with the text it fills. Both checks for empty values walk
  // this table, so a new option with a value needs a row here.
  const std::pair<const CLI::Option*, const std::string*> texts[] = {
      {secondsOpt, &seconds}, {framesOpt, &frames}, {seedOpt, &seed},           {dataDirOpt, &o.dataDir},
      {stageOpt, &stage},     {difficultyOpt, &difficulty}, {planeOpt, &plane}, {shotOpt, &o.screenshot}};
  try {
    // The parser reads "--data-dir=" as "--data-dir" and takes the next argument for its
    // value: "--data-dir= --headless" would make a folder named "--headless".
    for (int i = 1; i < argc; ++i) {
      // Only a bare "--flag=" matches: "--seed=" is one character longer than "--seed" and ends in
      // "=". The length test lets a value that itself ends in "=" through, such as
      // "--data-dir=a=".
      const std::string_view arg = argv[i];
      for (const auto& [opt, text] : texts)
        if (arg.size() == opt->get_name().size() + 1 && arg.starts_with(opt->get_name()) && arg.back() == '=')
          throw FlagError{opt->get_name(), "needs a value, not an empty text"};
    }
  } catch (const FlagError& e) {
    Log::error(e.flag + ": " + e.why);
    exitCode = kExitRefused;
    return std::nullopt;
  }
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // The parser reports --help as an exception too, with code 0; exit() prints the help text and
    // returns that code.
    if (e.get_exit_code() == 0) {  // --help
      exitCode = cli.exit(e);
      return std::nullopt;
    }
    Log::error(Log::shown(e.what()) + "; see --help");
    exitCode = kExitRefused;
    return std::nullopt;
  }

  try {
    // Catches an empty value given as an argument of its own, as in --stage "", which the scan
    // above does not look for.
    for (const auto& [opt, text] : texts)
      if (opt->count() > 0 && text->empty()) throw FlagError{opt->get_name(), "needs a value, not an empty text"};

    struct Whole {
      const CLI::Option* opt;
      const std::string& text;
      uint64_t min, max;
    };
    // The order of the rows is fixed: values[0] to values[2] are read back by position below. Each
    // maximum fits the type its value is cast to, so the casts cannot wrap or turn negative.
    const Whole wholes[] = {
        {framesOpt, frames, 1, static_cast<uint64_t>(std::numeric_limits<int64_t>::max())},
        {seedOpt, seed, 0, std::numeric_limits<uint32_t>::max()},
        {planeOpt, plane, 1, kPlanes},
    };
    uint64_t values[std::size(wholes)] = {};
    for (size_t i = 0; i < std::size(wholes); ++i)
      if (wholes[i].opt->count() > 0)
        if (auto why = decimalRefusal(wholes[i].text, wholes[i].min, wholes[i].max, values[i]))
          throw FlagError{wholes[i].opt->get_name(), *why};
    // Copied only when the flag was given, so an absent --frames or --seed leaves its optional
    // empty rather than holding 0.
    if (framesOpt->count() > 0) o.frames = static_cast<int64_t>(values[0]);
    if (seedOpt->count() > 0) o.seed = static_cast<uint32_t>(values[1]);
    if (planeOpt->count() > 0) o.choice.plane = static_cast<int>(values[2]);

    if (secondsOpt->count() > 0) {
      double v = 0;
      if (auto why = secondsRefusal(seconds, v)) throw FlagError{secondsOpt->get_name(), *why};
      o.seconds = v;
    }
    o.stageGiven = stageOpt->count() > 0;
    if (stageOpt->count() > 0 && !parseStage(stage, o.choice))
      throw FlagError{stageOpt->get_name(),
                      "must be a sub-stage 1-1 to 13-5, endless or endless-hard, not " + Log::quoted(stage)};
    if (difficultyOpt->count() > 0) {
      auto d = parseDifficulty(difficulty);
      if (!d) throw FlagError{difficultyOpt->get_name(), "must be easy, normal or hard, not " + Log::quoted(difficulty)};
      o.choice.difficulty = *d;
    }
    // The choice is the pilot's: without a pilot nobody would play it.
    for (const CLI::Option* opt : {stageOpt, difficultyOpt, planeOpt})
      if (opt->count() > 0 && !o.autoplay && !o.autoplayAll && !o.campaign)
        throw FlagError{opt->get_name(), "chooses what the pilot plays: add --autoplay"};
    // Each of the campaign's plays runs to its end: a limit would cut one short.
    for (const CLI::Option* opt : {secondsOpt, framesOpt})
      if (o.campaign && opt->count() > 0)
        throw FlagError{opt->get_name(), "does not go with --campaign, whose plays each run to their end"};
    // The campaign starts with plane 1 and buys the others; only its bench flies a chosen one.
    if (o.campaign && planeOpt->count() > 0 && !o.openAll)
      throw FlagError{planeOpt->get_name(), "with --campaign needs --open-all: the campaign buys its planes"};
  } catch (const FlagError& e) {
    Log::error(e.flag + ": " + e.why);
    exitCode = kExitRefused;
    return std::nullopt;
  }
  // Includes the program's name at index 0, and is filled only once every check has passed.
  o.commandLine.assign(argv, argv + argc);
  exitCode = kExitDone;
  return o;
}

}  // namespace zv::app
