#include "enemies/BossControl.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv {

void BossControl::onStart() {
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  if (Camera* cam = Camera::main()) LLangP = cam->getComponent<Localizing_Language_Play>();
  if (GM) UIBoss = GM->UIBoss;
  AS = getComponent<AudioSource>();
  if (AS && GM && GM->SFXVol != 1) AS->setMute(true);
  DifficultID = EncryptedPlayerPrefs::GetInt("Difficult");
  StageID = EncryptedPlayerPrefs::GetInt("Level");
  SubStageID = EncryptedPlayerPrefs::GetInt("SubLevel");
}

void BossControl::EnemyAllDestroyBossOn() {
  if (!GM) return;
  if (!BossOBJ) {
    if (GM->GS == GameState::End) return;
    GM->BossKilled = true;
    GM->GS = GameState::End;
    if (GM->PM) GM->PM->Shield = true;
    Log::error("Invoke_stageClear");
    callLater("stageClear", 2);
    return;
  }
  if ((GM->GS != GameState::Play && GM->GS != GameState::End) || BossOpen) return;
  if (!GM->InfinityMode) BossOpen = true;
  if (GM->PM) GM->PM->Shield = true;
  GM->GS = GameState::Pause;
  if (GM->Dialog) {
    GM->Dialog->setActive(false);
    GM->Dialog->setActive(true);
  }
  if (GM->rectTransform) GM->rectTransform->setSizeDelta({90, 175});
  if (GM->DialogText && LLangP) GM->DialogText->setText(LLangP->DialogText18);
  callLater("DialLogHide", 4);
  callLater("BossStateUI", 3);
  callLater("BossStart", BossStartTime);
  GM->GunFire = false;
  GM->FireEffectOff();
  callLater("PGunFire", BossStartTime);
}

void BossControl::stageClear() {
  if (GM && GM->PM) GM->PM->StageClear();
}

void BossControl::BossStateUI() {
  if (UIBoss) UIBoss->setActive(true);
  if (!GM) return;
  if (GM->UIInGame) GM->UIInGame->setActive(false);
  GM->BossSoundStart();
  callLater("BossStateUIHide", 5);
}

void BossControl::BossStateUIHide() {
  if (UIBoss) UIBoss->setActive(false);
  if (GM && GM->UIInGame) GM->UIInGame->setActive(true);
}

void BossControl::BossStart() {
  if (BossOBJ) BossOBJ->setActive(true);
  if (!GM) return;
  GM->GS = GameState::Play;
  if (GM->UIBossHP) GM->UIBossHP->setActive(true);
  if (!GM->StartShieldOn) {
    if (GM->PM) GM->PM->Shield = false;
    GM->ShieldOn = true;
    GM->ShieldState = false;
  }
}

void BossControl::PGunFire() {
  if (!GM) return;
  GM->GS = GameState::Play;
  if (!GM->LaserFire) {
    GM->GunFire = true;
    GM->FireEffectOn();
  }
}

void BossControl::DialLogHide() {
  if (!GM) return;
  if (GM->Dialog) GM->Dialog->setActive(false);
  if (GM->rectTransform) GM->rectTransform->setSizeDelta({150, 174.77f});
}

}  // namespace zv
