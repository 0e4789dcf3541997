/*
 * Runs two life watchers in turn, one for the change of guns and one for the death, and issues the
 * leg swings once at the start.
 */
#include "bosses/BossPattern_135.h"

#include <iterator>

#include "enemies/EnemyTurret.h"
#include "engine/Log.h"
#include "play/GameMnger.h"

namespace zv {

void BossPattern_135::onStart() {
  readLife(kFirst);
  startRoutine(&BossPattern_135::BossPattern);
  // A template short of legs swings the ones it has and says so.
  bool missing = false;
  for (size_t i = 0; i < std::size(kLegSwings135); ++i) {
    // A list that is too short and an empty entry both give null: with four legs, indexes 4 and 5
    // are skipped.
    Object* leg = i < BossLeg.size() ? BossLeg[i].get() : nullptr;
    if (!leg) {
      missing = true;
      continue;
    }
    swing(leg->transform(), kLegSwings135[i].degrees, kLegSwingSeconds135, kLegSwings135[i].delay);
  }
  // Logged once, however many legs are missing.
  if (missing) Log::error(kMissingLegLine);
}

Routine BossPattern_135::BossPattern() {
  co_await untilLife(EN, TargetHP);
  nextGunEffect(NexGunEff, kEffectDz);
  weapons({Weapon1ndL, Weapon1ndR}, false);
  weapons({Weapon2ndL, Weapon2ndR, Weapon2nd}, true);
  startRoutine(&BossPattern_135::BossShotOFF);
}

Routine BossPattern_135::BossShotOFF() {
  // Fetched at half life, when this watcher starts.
  const Ref<EnemyTurret> main = turretOf(Weapon1_Main);
  co_await untilLife(EN, 0);
  shotOff({.off = {Weapon2ndL, Weapon2ndR, Weapon2nd}, .silence = {main}});
  reportStageAchievement(GameMnger::find(), kStage);
}

}  // namespace zv
