#pragma once
// The wave runner of the endless mode, on the root of each endless wave template. When the
// template is created it makes the enemies one step harder, then shows the groups of its
// two lists a pair at a time in random order; the second list to run out brings on one of
// its bosses. After the boss has fallen it records the best wave, shows the wave-clear
// banner, changes the background and creates the next template of the manager's list,
// whose own runner takes over. Past the end of the list the last template comes again,
// each time with a jump in difficulty and twice the enemy life.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class GameMnger;

class Emitter : public Behaviour {
  ZV_METHODS(Emitter, EnemiesWave1, EnemiesWave2, DialLogHide, SpGroupMove, SpGroupMove2)

  Ref<GameMnger> GM;
  Ref<AudioSource> AS;                // kept for the scene data; nothing reads it
  std::vector<Ref<Object>> waves;     // the groups of the first list, inactive in the template
  std::vector<Ref<Object>> waves2;    // the groups of the second list
  std::vector<Ref<Object>> waveStage; // kept for the scene data; nothing reads it
  std::vector<Ref<Object>> BossOBJ;   // the bosses to draw from, inactive in the template
  std::vector<Ref<Object>> LevelStage;  // backgrounds; entry 0 is never drawn
  Ref<Object> WaveEffect;             // shown at the wave clear
  int nextWaveNum = 0;                // kept for the scene data; nothing reads it
  int TempWavesLength = 0;            // kept for the scene data; nothing reads it
  int GrahpicOption = 0;              // the saved "Graphics" at creation: not 0 is low quality
  Ref<Object> LowQualityLevel;        // kept for the scene data; the manager's is used
  int currentWave = 0;                // groups of the first list finished
  int currentWave2 = 0;               // groups of the second list finished
  int CurrentWaveCrear = 0;           // lists that have run out
  int EnemyON = 0;                    // groups on the field, both lists together

  void onCreate() override;

  // Lays a new background: at the start of the run and at every wave clear.
  void OnBackground();
  // The boss warning of the endless mode: no pause, no shield.
  void EnemyAllDestroyBossOn();
  // The best wave of the variant and the wave-clear banner.
  void CrearTextON();
  void DialLogHide();
  void SpGroupMove();
  void SpGroupMove2();

  Routine EnemiesWave1();
  Routine EnemiesWave2();

 private:
  // One list's groups one at a time; the list that runs out second brings the boss and
  // then clears the wave.
  Routine RunList(std::vector<Ref<Object>>& list, int& counter, float showAfter, bool first, const char* listName);
  Routine WaveClear(bool bossFell);
  // The play is lost or being left: no group or boss comes any more.
  bool PlayOver() const;
  void ShowWaveClearBanner();
  // The next template, or the nearest earlier one when that entry is missing.
  Object* NextTemplate(int index) const;
};

// ---- the rules of the run, shared with the content that feeds it

// The difficulty step of a new wave: shot delays 2 % shorter but not below 1, enemy shots
// 1 % faster but not above 1.4.
void endlessWaveStep(GameMnger& gm);
// The jump of every repeat of the last template: the fastest fire, three more volleys a
// burst, twice the enemy life.
void endlessRepeatJump(GameMnger& gm);
// The backgrounds a run may draw for the saved "StageName": indexes 1 to the result less 1.
int endlessBackgroundLimit(int stageName);
// A background index drawn for the saved "StageName".
int endlessBackgroundIndex(int stageName);
// The saved best wave of the variant: "bestHardWaveClear" or "bestWaveClear".
std::string_view endlessBestWaveKey(bool hard);

// Timeline of a wave clear, in scaled seconds after the boss's death is seen.
inline constexpr float kEndlessGroupWait = 4;      // before the first group, and between draw and show in list 1
inline constexpr float kEndlessClearBanner = 3;    // life base + 100 and the banner
inline constexpr float kEndlessClearEffect = 3;    // music off and the wave effect
inline constexpr float kEndlessClearMusic = 1;     // next music and background
inline constexpr float kEndlessClearNextWave = 2;  // the next template
inline constexpr float kEndlessClearHud = 4;       // magnet back, HUD on
inline constexpr float kEndlessClearShield = 0.1f; // the shield drops, and the repeat's jump
inline constexpr float kEndlessClearLeave = 2;     // the old runner goes
inline constexpr float kEndlessLifeStep = 100;     // the life base gained per cleared wave

}  // namespace zv
