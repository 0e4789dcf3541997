#include "app/PlayChoice.h"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/Scene.h"
#include "play/Difficulty.h"

namespace zv::app {

namespace {
using EPP = EncryptedPlayerPrefs;

// The collected stars each stage asks for the stage after it: the title hub's defaults.
constexpr int kStarsNeeded[kStages] = {5, 15, 40, 75, 120, 170, 230, 290, 360, 430, 480, 530, 575};
// Limited drones (10 to 12) count uses; this many never run out.
constexpr int kUnlimitedUses = 100;

// One stage as the title sees it from the progress keys, after its normalisation: a stage
// finished on a difficulty opens the next one from sub-stage 1.
struct StageView {
  int openSub = 1, openDifficulty = 0;
};

StageView stageView(int stage) {
  const StageProgressKeys& keys = kStageProgressKeys[stage - 1];
  StageView v;
  v.openSub = EPP::GetInt(keys.subStage) + 1;
  v.openDifficulty = EPP::GetInt(keys.difficulty);
  if (v.openSub > kSubStages) {
    v.openSub = 1;
    v.openDifficulty += 1;
  }
  return v;
}
}  // namespace

int starsToOpen(int stage) { return stage >= 2 && stage <= kStages ? kStarsNeeded[stage - 2] : 0; }

int countedStars() {
  if (EPP::GetInt(starKey(0, 1, 1)) < 1) return 0;
  int total = 0;
  for (const std::string& key : allStarKeys()) total += std::clamp(EPP::GetInt(key), 0, 3);
  return total;
}

std::optional<std::string> refusal(const PlayChoice& c) {
  if (c.plane < 1 || c.plane > kPlanes) return "there is no plane " + std::to_string(c.plane) + " (planes 1 to 26)";
  if (c.plane >= 2 && EPP::GetInt(lockOpenKey(c.plane)) <= 0 && EPP::GetInt(testFlightKey(c.plane)) <= 0)
    return "plane " + std::to_string(c.plane) + " is not owned in this save and has no test flight left";
  // The endless mode is open to every save; its start wave is the first.
  if (c.endless) return std::nullopt;

  const std::string where = subStageText(c.stage, c.subStage) + " on " + kDifficultyNames[c.difficulty];
  if (c.stage > 1) {
    const int stars = countedStars();
    const int needed = kStarsNeeded[c.stage - 2];
    if (stars < needed || stageView(c.stage - 1).openDifficulty < 1)
      return "stage " + std::to_string(c.stage) + " is not open in this save: it needs " + std::to_string(needed) +
             " stars (the save has " + std::to_string(stars) + ") and stage " + std::to_string(c.stage - 1) +
             " cleared on easy";
  }
  const StageView v = stageView(c.stage);
  if (c.difficulty > std::min(v.openDifficulty, 2))
    return std::string("the ") + kDifficultyNames[c.difficulty] + " difficulty of stage " + std::to_string(c.stage) +
           " is not open in this save: clear the stage on the difficulty below first";
  if (c.difficulty == v.openDifficulty && c.subStage > v.openSub)
    return where + " is not open in this save: clear " + subStageText(c.stage, c.subStage - 1) + " on " +
           kDifficultyNames[c.difficulty] + " first";
  return std::nullopt;
}

void writeChoiceKeys(const PlayChoice& c) {
  // A fresh save's first game is the lesson, which a chosen play is not: the pilot plays
  // as a player who has had it.
  if (!EPP::HasKey("tutorialCheck2")) {
    EPP::SetInt("tutorialCheck", 0);
    EPP::SetInt("tutorialCheck2", 6);
  }
  EPP::SetInt("PlayerNum", c.plane - 1);
  EPP::SetInt("infinityON", c.endless ? 1 : 0);
  if (c.endless) {
    EPP::SetInt("hardmode", c.endlessHard ? 1 : 0);
    EPP::SetInt(c.endlessHard ? "startHardWavesNum" : "startWavesNum", 0);
    return;
  }
  EPP::SetInt("Level", c.stage);
  EPP::SetInt("SubLevel", c.subStage);
  EPP::SetInt("Difficult", c.difficulty);
  // The title moves a newly starred sub-stage's selection on to the next one, once; the
  // pilot's choice of a starred sub-stage is one it has already moved on from.
  const std::string star = starKey(c.difficulty, c.stage, c.subStage);
  if (c.subStage < kSubStages && EPP::GetInt(star) != 0)
    EPP::SetInt(advanceMarkerKey(c.difficulty, c.stage, c.subStage), 0);
}

void writeOpenAllSave() {
  int stars = 0;
  for (const std::string& key : allStarKeys()) {
    EPP::SetInt(key, 3);
    stars += 3;
  }
  EPP::SetInt("collectStar", stars);
  EPP::SetInt("3StarClearCount", static_cast<int>(allStarKeys().size()));
  EPP::SetInt("StageName", kStages);
  for (const StageProgressKeys& keys : kStageProgressKeys) {
    EPP::SetInt(keys.subStage, kSubStages);
    EPP::SetInt(keys.difficulty, 2);
  }
  for (int stage = 2; stage <= 8; ++stage) EPP::SetInt(stageUnlockKey(stage), 1);
  for (int plane = 2; plane <= kPlanes; ++plane) EPP::SetInt(lockOpenKey(plane), 1);
  for (int dron = 1; dron <= 12; ++dron) EPP::SetInt(dronLockKey(dron), dron >= 10 ? kUnlimitedUses : 1);
}

std::vector<PlayChoice> subStagesWithTemplates(int difficulty, int plane) {
  std::vector<PlayChoice> out;
  for (int s = 1; s <= kStages; ++s)
    for (int n = 1; n <= kSubStages; ++n)
      if (Resources::exists(waveTemplatePath(s, n))) {
        PlayChoice c;
        c.stage = s;
        c.subStage = n;
        c.difficulty = difficulty;
        c.plane = plane;
        out.push_back(c);
      }
  return out;
}

}  // namespace zv::app
