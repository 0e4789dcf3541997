#include "app/PlayChoice.h"

#include <algorithm>
#include <charconv>
#include <string>

// The half of the choice the command line needs: names and parsing, without the save, so
// the flags build on their own (the flag fuzzer links nothing of the game).
namespace zv::app {

namespace {
// Plain decimal, as every number of the command line: digits only, no leading zero.
bool number(std::string_view text, int& out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  if (text.size() > 1 && text[0] == '0') return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

std::string subStageText(int stage, int sub) { return std::to_string(stage) + "-" + std::to_string(sub); }

std::string PlayChoice::stageText() const {
  if (endless) return endlessHard ? "endless-hard" : "endless";
  return subStageText(stage, subStage);
}

std::string PlayChoice::name() const {
  const std::string plane = ", plane " + std::to_string(this->plane);
  if (endless) return (endlessHard ? "endless hard" : "endless") + plane;
  const int d = std::clamp(difficulty, 0, 2);
  return subStageText(stage, subStage) + " " + kDifficultyNames[d] + plane;
}

bool parseStage(std::string_view text, PlayChoice& into) {
  if (text == "endless" || text == "endless-hard") {
    into.endless = true;
    into.endlessHard = text == "endless-hard";
    return true;
  }
  const size_t dash = text.find('-');
  int stage = 0, sub = 0;
  if (dash == std::string_view::npos || !number(text.substr(0, dash), stage) ||
      !number(text.substr(dash + 1), sub))
    return false;
  if (stage < 1 || stage > kStages || sub < 1 || sub > kSubStages) return false;
  into.endless = into.endlessHard = false;
  into.stage = stage;
  into.subStage = sub;
  return true;
}

std::optional<int> parseDifficulty(std::string_view text) {
  for (int d = 0; d < 3; ++d)
    if (text == kDifficultyNames[d]) return d;
  return std::nullopt;
}

}  // namespace zv::app
