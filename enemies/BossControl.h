#pragma once
// The stage controller, on the root of the stage's wave template (tagged "WaveStage"):
// it lays the stage's background, and once every counted enemy is gone it brings on the
// boss with a warning, a boss panel and a pause in the plane's fire, or clears a stage
// that has none. After a cleared play it writes the stage progress keys.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class GameMnger;
class Localizing_Language_Play;

// The progress keys of one stage: its difficulty key and its sub-stage key. Stage 1 has
// no number, stage k the number k - 1, except that stage 13's difficulty key is
// "DifficultName13" (there is no "DifficultName12").
struct StageProgressKeys {
  std::string_view difficulty;
  std::string_view subStage;
};
inline constexpr int kStageCount = 13;
inline constexpr StageProgressKeys kStageProgressKeys[kStageCount] = {
    {"DifficultName", "SubStageName"},     {"DifficultName1", "SubStageName1"},
    {"DifficultName2", "SubStageName2"},   {"DifficultName3", "SubStageName3"},
    {"DifficultName4", "SubStageName4"},   {"DifficultName5", "SubStageName5"},
    {"DifficultName6", "SubStageName6"},   {"DifficultName7", "SubStageName7"},
    {"DifficultName8", "SubStageName8"},   {"DifficultName9", "SubStageName9"},
    {"DifficultName10", "SubStageName10"}, {"DifficultName11", "SubStageName11"},
    {"DifficultName13", "SubStageName12"},
};
// The keys of stage 1 to 13; null for any other number.
const StageProgressKeys* stageProgressKeys(int stage);

// The boss entry, in scaled seconds after the last counted enemy went; "BossStart" and
// "PGunFire" come at BossStartTime, which the stage sets.
inline constexpr float kDialogHideAt = 4;
inline constexpr float kBossPanelAt = 3;
inline constexpr float kAttackBarAfterPanel = 2.5f;
inline constexpr float kDefenceBarAfterPanel = 2.8f;
inline constexpr float kPanelHideAfterPanel = 5;
inline constexpr float kNoBossClearAfter = 2;

class BossControl : public Behaviour {
  ZV_METHODS(BossControl, stageClear, BossStart, BossStateUI, BossStateUIHide, PGunFire, BossAttackSliderUI,
             BossDefenceSliderUI, DialLogHide)
  Ref<GameMnger> GM;
  Ref<AudioSource> AS;
  Ref<Localizing_Language_Play> LLangP;
  std::vector<AudioClip> Sound;          // entry 0: a panel bar fills
  std::vector<Ref<Object>> EnemyDialogTexts;  // kept for the scene data; nothing reads it
  int DifficultID = 0, StageID = 0, SubStageID = 0;
  int StageBestScore = 0;                // kept for the scene data; nothing reads it
  Ref<Object> BossAttackSlider;
  Ref<Object> BossDefenceSlider;
  float BossAttack = 0;                  // shown on the panel's bars
  float BossDefence = 0;
  float BossStartTime = 0;               // from the warning to the boss's appearance
  float BossUITime = 0;                  // kept for the scene data; nothing reads it
  Ref<Object> BossOBJ;                   // inactive in the template; none: a stage without a boss
  Ref<Object> LevelStage;                // the stage's background template
  Ref<Object> UIBoss;
  bool BossOpen = false;
  std::string CurrentBossName;           // kept for the scene data; nothing reads it
  int EnemiesGroup = 0;                  // kept for the scene data; nothing reads it

  void onStart() override;
  // The stage's counted enemies are gone.
  void EnemyAllDestroyBossOn();
  // Writes the stage progress keys after a cleared play.
  void StageClearSave();
  void SoundPlay(int Nem);

  void stageClear();
  void BossStart();
  void BossStateUI();
  void BossStateUIHide();
  void PGunFire();
  void BossAttackSliderUI();
  void BossDefenceSliderUI();
  void DialLogHide();

 private:
  void BossEntry();
  void ClearWithoutBoss();
};

}  // namespace zv
