#pragma once
// What the autoplay pilot plays: a sub-stage or the endless mode, a difficulty and a plane.
// The command line names it; the save decides whether a player could start it (the title's
// unlock rules); the choice keys carry it to the title, whose hub and hangar start from them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::app {

struct PlayChoice {
  int stage = 1;       // 1 to 13
  int subStage = 1;    // 1 to 5
  int difficulty = 0;  // 0 easy, 1 normal, 2 hard
  int plane = 1;       // plane number, 1 to 26
  bool endless = false;
  bool endlessHard = false;

  // "1-1 easy, plane 1", "endless hard, plane 3".
  std::string name() const;
  // "1-1", "endless", "endless-hard": what --stage takes.
  std::string stageText() const;
};

inline constexpr int kStages = 13, kSubStages = 5, kPlanes = 26;
inline constexpr const char* kDifficultyNames[3] = {"easy", "normal", "hard"};

// "3-2".
std::string subStageText(int stage, int sub);
// "1-1" to "13-5", "endless", "endless-hard"; false for anything else.
bool parseStage(std::string_view text, PlayChoice& into);
// "easy", "normal", "hard"; nothing for anything else.
std::optional<int> parseDifficulty(std::string_view text);

// Why the saved state would not let a player start this choice on the title (a stage,
// difficulty or sub-stage not open, a plane neither owned nor on a test flight), or
// nothing when it would. Reads through EncryptedPlayerPrefs.
std::optional<std::string> refusal(const PlayChoice& choice);

// The collected stars stage 2 to 13 needs to open (0 for stage 1).
int starsToOpen(int stage);

// The collected stars as the title counts them when it starts: every star key, a perfect
// counting three; nothing counts before 1-1 on easy has a star.
int countedStars();

// The choice keys the title's hub and hangar start from, so its start button starts this
// choice.
void writeChoiceKeys(const PlayChoice& choice);

// A save that opens every stage, difficulty and sub-stage (three stars on each, the stage
// progress of a game finished on hard) and owns every plane and drone.
void writeOpenAllSave();

// The sub-stages with a wave template of their own, in play order; the content must be
// registered.
std::vector<PlayChoice> subStagesWithTemplates(int difficulty, int plane);

}  // namespace zv::app
