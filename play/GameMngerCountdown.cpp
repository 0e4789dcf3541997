// "3", "2", "1", "GO": the count into a play, and the difficulty factors set at "GO".
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/Difficulty.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "player/PlayerMove.h"

namespace zv {

using hud::enable;
using hud::setText;
using hud::show;

namespace {
// The sub-mission menu is drawn by its own canvas, switched apart from the object.
void missionCanvas(const Ref<Object>& menu, bool on) {
  if (!menu) return;
  if (auto* c = menu->getComponent<Canvas>()) c->setEnabled(on);
}
}  // namespace

// Changes only the words: the caller must have enabled StartText. ResumeCountTime passes grow as
// false, so its digits appear without the half-second shrink from double size.
void GameMnger::ShowCountdown(const char* text, bool grow) {
  if (StartText) StartText->setText(text);
  if (grow && StartTextObj)
    Tween::scaleFrom(*StartTextObj, {{"scale", glm::vec3(2, 2, 2)}, {"time", 0.5f}, {"easetype", "easeOutElastic"}});
}

// Waits five times for wait seconds, so with wait at 1 the play opens about five seconds after the
// start.
Routine GameMnger::readySetGoTimer(float wait) {
  co_await seconds(wait);

  // Remembers whether a mission was drawn before the count; the end of the routine uses it to
  // choose how the menu closes.
  missionTuto_ = false;
  if (EncryptedPlayerPrefs::GetInt("missionTuto") != 0) {
    SMissionMessage();
    // Stars on difficulty 0, stage 1-4 unlock missions even if the tutorial was never finished;
    // the flag saved here makes the next play take the first branch.
    missionTuto_ = true;
  } else if (EncryptedPlayerPrefs::GetInt(starKey(0, 1, 4)) != 0) {
    SMissionMessage();
    EncryptedPlayerPrefs::SetInt("missionTuto", 1);
    missionTuto_ = true;
  } else {
    // With its canvas off, the menu activated at "GO" stays undrawn.
    missionCanvas(SMissionMenu, false);
  }
  enable(StartText, true);
  ShowCountdown("3", true);
  co_await seconds(wait);
  ShowCountdown("2", true);
  co_await seconds(wait);
  ShowCountdown("1", true);
  co_await seconds(wait);

  ShowCountdown("GO", true);
  const float enemyHP = EncryptedPlayerPrefs::GetFloat("EnemyHP");
  const bool drone8Right = DronON && DronIndex == 8;
  DifficultyFactors f;
  if (InfinityMode) {
    f = endlessFactors(enemyHP, StartWavesNum, Hardmod != 0, drone8Right);
    if (HeartSlider) HeartSlider->setValue(0);
    enable(CurrentWaveText, true);
  } else {
    // The current members are the input and are overwritten below, so a second run would start
    // from already adjusted values.
    const DifficultyFactors scene{EHpPoint, shotDelay, SemiAutoShotTime, EBulletSpeed, BulletShotNum};
    f = stageFactors(scene, enemyHP, DifficultNum, LveveNumber, drone8Right);
    show(SMissionMenu, true);
  }
  EHpPoint = f.EHpPoint;
  shotDelay = f.shotDelay;
  SemiAutoShotTime = f.SemiAutoShotTime;
  EBulletSpeed = f.EBulletSpeed;
  BulletShotNum = f.BulletShotNum;
  CollectStar = EncryptedPlayerPrefs::GetInt("collectStar", CollectStar);
  // StageClearText hands this total to stageStars with the kill count.
  AllEnemiesCount = EnemiesCount;
  co_await seconds(wait);

  enable(StartText, false);
  show(UIInGame, true);
  GunFire = true;
  FireEffectOn();
  PMove = true;
  // From here onUpdate answers Escape with the pause screen.
  GS = GameState::Play;
  co_await seconds(0.3f);

  if (PM) PM->PlayerLifeCtrl();
  if (EncryptedPlayerPrefs::GetInt(lockOpenKey(25)) > 0) ShieldItem_StartBuff();
  if (missionTuto_) {
    co_await seconds(3);
    show(SMissionMenu, false);
    enable(CurrentWaveText, false);
  } else if (!InfinityMode && EncryptedPlayerPrefs::GetInt(starKey(0, 1, 4)) == 0) {
    missionCanvas(SMissionMenu, false);
    if (LveveSubNumber != 4) {
      co_await seconds(1);
      show(SMissionMenu, false);
      enable(CurrentWaveText, false);
    } else {
      // MissionTutoStart draws the mission itself and stops time; it returns at once, and
      // MTutoNextBtn's last page restarts the play.
      missionCanvas(SMissionMenu, true);
      MissionTutoStart();
      enable(CurrentWaveText, false);
    }
  } else {
    enable(CurrentWaveText, false);
  }
}

}  // namespace zv
