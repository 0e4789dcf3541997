#pragma once
// The stage controller, on the root of the stage's wave template (tagged "WaveStage"):
// once every counted enemy is gone it brings on the boss with a warning, or clears a
// stage that has none.
#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class GameMnger;
class Localizing_Language_Play;

class BossControl : public Behaviour {
  ZV_METHODS(BossControl, stageClear, BossStart, BossStateUI, BossStateUIHide, PGunFire, DialLogHide)
  Ref<GameMnger> GM;
  Ref<AudioSource> AS;
  Ref<Localizing_Language_Play> LLangP;
  std::vector<AudioClip> Sound;
  int DifficultID = 0, StageID = 0, SubStageID = 0;
  float BossStartTime = 0;  // from the warning to the boss's appearance
  Ref<Object> BossOBJ;      // inactive in the template; none: a stage without a boss
  Ref<Object> UIBoss;
  bool BossOpen = false;

  void onStart() override;
  // The stage's counted enemies are gone.
  void EnemyAllDestroyBossOn();
  void stageClear();
  void BossStart();
  void BossStateUI();
  void BossStateUIHide();
  void PGunFire();
  void DialLogHide();
};

}  // namespace zv
