#include "bosses/BossPattern_75.h"

#include "enemies/Enemy.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"

namespace zv {

void BossPattern_75::onStart() {
  GM = GameMnger::find();
  PM = GM ? GM->PM : nullptr;
  readLife(kFirst, kSecond);
  startRoutine(&BossPattern_75::BossPattern1);
  // The death is watched every frame from the start: a boss shot down between two of the
  // transformation's tests, and removed before the next, still falls silent and reports.
  startRoutine(&BossPattern_75::BossShotOFF);
}

Routine BossPattern_75::BossPattern1() {
  co_await poll([this] { return lifeAtOrBelow(EN, TargetHP); }, kPollEvery, kPollEvery, true);
  transformed_ = true;
  nextGunEffect(NexGunEff, kEffectDz);
  weapon(Weapon1Eff, true);
  weapons({Weapon1, Weapon2}, false);
  gunPause(GM.get(), PM.get());
  weapon(MainBossOBJ, true);
  issue(kRise75);
  co_await seconds(kSpinnersAfter);
  weapons({Weapon3, Weapon4}, true);
  co_await seconds(kGunBackAfter);
  gunResume(GM.get(), PM.get());
  weapons({MainWeapon1, MainWeapon2}, true);
  const Ref<Object> spinners[] = {Weapon3, Weapon4};
  issue(kSpins75, spinners);
  co_await seconds(kSwingAfter);
  issue(kSwing75);
}

// The spins and the swing go on until the boss is removed. A death before the
// transformation also silences the first form and ends the waiting test, so the dead boss
// never pauses the player's gun.
Routine BossPattern_75::BossShotOFF() {
  co_await untilLife(EN, 0);
  if (!transformed_) {
    stopRoutine(&BossPattern_75::BossPattern1);
    weapons({Weapon1, Weapon2}, false);
  }
  weapons({MainWeapon1, MainWeapon2}, false);
  reportStageAchievement(GM.get(), kStage);
}

Routine BossPattern_75::Canshot() { co_await holdGun(GM, PM, canshot); }

}  // namespace zv
