// The hub's star side: the star display of the selected stage, the normalisation of the
// progress view, the reachable total and the development aid that clears everything.
#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/ui/Controls.h"
#include "play/Hud.h"
#include "title/Title_LevelSelect.h"
#include "title/TitleUi.h"

namespace zv {

using hud::show;

namespace {
// Where the golden-star effect stands over each sub-stage's stars, from the hub.
constexpr float kGoldStarDx[5] = {-2.4f, -1.2f, 0, 1.2f, 2.4f};
}  // namespace

void Title_LevelSelect::StarLoad() {
  float shown[kSubStages] = {};
  const bool known = StageCurrentNum >= 1 && StageCurrentNum <= kStages && DifficultNum >= 0 &&
                     DifficultNum < kDifficulties;
  for (int n = 1; n <= kSubStages; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    int v = 0;
    std::string key;
    if (known) {
      key = starKey(DifficultNum, StageCurrentNum, n);
      v = probeInt(key).value_or(0);
    }
    Ref<Object> golden = i < GoldenStarOBJ.size() ? GoldenStarOBJ[i] : Ref<Object>();
    show(golden, v > 3);
    shown[i] = static_cast<float>(std::clamp(v, 0, 3));
    if (v == 4) {
      // A perfect clear is celebrated once, the first time its stage shows it.
      if (GoldStarOpenEff && (n != 1 || TutorialCheck2 >= 5)) {
        const glm::vec3 hub = transform().position();
        title_ui::placeAtUnits(*GoldStarOpenEff, hub + glm::vec3(kGoldStarDx[i], 1.4f, 10));
        GoldStarOpenEff->setActive(true);
      }
      EncryptedPlayerPrefs::SetInt(key, 5);
    }
  }
  for (size_t i = 0; i < StarSlider.size() && i < kSubStages; ++i) hud::setValue(StarSlider[i], shown[i]);
}

// A stage finished on one difficulty opens the next one at its first sub-stage.
void Title_LevelSelect::DifficultBtnCtr() {
  for (const StageFields& f : kStageFields) {
    if (this->*(f.openSub) > kSubStages) {
      this->*(f.openSub) = 1;
      this->*(f.openDiff) += 1;
    }
  }
}

void Title_LevelSelect::DiffOpenEffect() {
  if (OpenSubStage(StageCurrentNum) > kSubStages) DifficultBtnOpen();
}

void Title_LevelSelect::ReachableStarsCount() {
  int sum = 0;
  for (int stage = 1; stage <= kStages; ++stage) {
    const StageFields& f = kStageFields[static_cast<size_t>(stage - 1)];
    const StageProgressKeys* keys = stageProgressKeys(stage);
    const bool cleared = std::clamp(EncryptedPlayerPrefs::GetInt(keys->subStage), 0, kSubStages) != 0;
    this->*(f.counted) = cleared ? this->*(f.openSub) : 0;
    const int d = this->*(f.openDiff);
    this->*(f.reachable) = this->*(f.counted) + 5 * d - (d == 3 ? 1 : 0);
    sum += this->*(f.reachable);
  }
  TargetStars = 3 * sum;
}

void Title_LevelSelect::AllClear() {
  for (int d = 0; d < kDifficulties; ++d)
    for (int s = 1; s <= 12; ++s)
      for (int n = 1; n <= kSubStages; ++n) EncryptedPlayerPrefs::SetInt(starKey(d, s, n), 5);
  for (int s = 1; s <= 12; ++s) {
    const StageProgressKeys* keys = stageProgressKeys(s);
    EncryptedPlayerPrefs::SetInt(keys->subStage, 5);
    EncryptedPlayerPrefs::SetInt(keys->difficulty, 2);
  }
}

}  // namespace zv
