#include "enemies/BossControl.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/ControlBoxArea.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv {

namespace {
constexpr glm::vec3 kBackgroundAt{0, 0, 2};
constexpr glm::vec2 kWarningDialogSize{90, 175};
constexpr glm::vec2 kDialogSize{150, 174.77f};

void show(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}

void setBar(const Ref<Object>& bar, float value) {
  if (bar)
    if (auto* s = bar->getComponent<Slider>()) s->setValue(value);
}

// A play that is over (cleared, lost, or on its way to the title) takes no stage clear.
bool playIsOver(GameState s) {
  return s == GameState::End || s == GameState::Gameover || s == GameState::Gohome;
}
}  // namespace

const StageProgressKeys* stageProgressKeys(int stage) {
  if (stage < 1 || stage > kStageCount) return nullptr;
  return &kStageProgressKeys[stage - 1];
}

void BossControl::onStart() {
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  if (Camera* cam = Camera::main()) LLangP = cam->getComponent<Localizing_Language_Play>();
  if (!GM) {
    Log::error("BossControl: no GameMnger on the object tagged \"Canvas\"");
    return;
  }
  UIBoss = GM->UIBoss;

  // The endless wave runner lays its own backgrounds.
  if (!GM->InfinityMode) {
    if (EncryptedPlayerPrefs::GetInt("Graphics") != 0) {
      RenderSettings::current().fog = false;
      if (const Object* low = GM->LowQualityLevel.get()) instantiate(*low, kBackgroundAt, transform().rotation());
    } else if (const Object* stage = LevelStage.get()) {
      instantiate(*stage, kBackgroundAt, transform().rotation());
    }
  }

  BossAttackSlider = GM->BossAttackSlider;
  BossDefenceSlider = GM->BossDefenceSlider;
  AS = getComponent<AudioSource>();
  if (AS) AS->setMute(GM->SFXVol != 1);

  DifficultID = EncryptedPlayerPrefs::GetInt("Difficult");
  StageID = EncryptedPlayerPrefs::GetInt("Level");
  SubStageID = EncryptedPlayerPrefs::GetInt("SubLevel");
}

void BossControl::EnemyAllDestroyBossOn() {
  if (!GM) return;
  if (BossOBJ)
    BossEntry();
  else
    ClearWithoutBoss();
}

void BossControl::BossEntry() {
  if ((GM->GS != GameState::Play && GM->GS != GameState::End) || BossOpen) return;
  if (!GM->InfinityMode) BossOpen = true;
  if (GM->PM) GM->PM->Shield = true;
  GM->GS = GameState::Pause;
  if (Object* dialog = GM->Dialog.get()) {
    // Off and on again, so a message still showing starts over with the warning.
    dialog->setActive(false);
    dialog->setActive(true);
  }
  if (GM->rectTransform) GM->rectTransform->setSizeDelta(kWarningDialogSize);
  if (GM->DialogText && LLangP) GM->DialogText->setText(LLangP->DialogText18);
  callLater(&BossControl::DialLogHide, kDialogHideAt);
  callLater(&BossControl::BossStateUI, kBossPanelAt);
  callLater(&BossControl::BossStart, BossStartTime);
  GM->GunFire = false;
  GM->FireEffectOff();
  callLater(&BossControl::PGunFire, BossStartTime);
}

void BossControl::ClearWithoutBoss() {
  // Cleared once: the clear itself marks the stage done (BossKilled) and the plane's
  // stage-clear sequence moves the play on to Gameover, so a late request (an enemy
  // leaving the field afterwards) must not schedule it again, and a play that was lost
  // or left, or whose plane is down waiting for a continue, earns no clear.
  if (playIsOver(GM->GS) || GM->BossKilled || GM->PlayerDestroyed) return;
  GM->BossKilled = true;
  GM->GS = GameState::End;
  if (GM->PM) GM->PM->Shield = true;
  Log::error("Invoke_stageClear");
  callLater(&BossControl::stageClear, kNoBossClearAfter);
}

void BossControl::stageClear() {
  if (!GM || !GM->PM) return;
  // A play that went to the game over or to the title meanwhile is not cleared.
  if (GM->GS == GameState::Gameover || GM->GS == GameState::Gohome) return;
  GM->PM->StageClear();
}

void BossControl::BossStateUI() {
  show(UIBoss, true);
  if (!GM) return;
  show(GM->UIInGame, false);
  GM->BossSoundStart();
  callLater(&BossControl::BossAttackSliderUI, kAttackBarAfterPanel);
  callLater(&BossControl::BossDefenceSliderUI, kDefenceBarAfterPanel);
  callLater(&BossControl::BossStateUIHide, kPanelHideAfterPanel);
}

void BossControl::BossStateUIHide() {
  show(UIBoss, false);
  if (!GM) return;
  show(GM->UIInGame, true);
  if (GM->SpGroup)
    if (Camera* cam = Camera::main()) {
      const glm::vec3 c = cam->transform().position();
      GM->SpGroup->transform().setPosition({c.x, c.y - (10.2f - GM->ChangedUiPosX * 2), c.z + 9});
    }
}

void BossControl::BossAttackSliderUI() {
  setBar(BossAttackSlider, BossAttack);
  SoundPlay(0);
}

void BossControl::BossDefenceSliderUI() {
  setBar(BossDefenceSlider, BossDefence);
  SoundPlay(0);
}

void BossControl::BossStart() {
  show(BossOBJ, true);
  if (!GM) return;
  GM->GS = GameState::Play;
  show(GM->UIBossHP, true);
  if (!GM->StartShieldOn) {
    if (GM->PM) GM->PM->Shield = false;
    GM->ShieldOn = true;
    GM->ShieldState = false;
  }
  // The control box's own component puts the skill icons back to full opacity.
  if (const Object* box = GM->ControlBoxCol.get())
    if (auto* area = box->getComponent<ControlBoxArea>()) area->IconAlphaCtrl();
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
  show(GM->Dialog, false);
  if (GM->rectTransform) GM->rectTransform->setSizeDelta(kDialogSize);
}

void BossControl::SoundPlay(int Nem) {
  if (!AS) return;
  if (Nem < 0 || Nem >= static_cast<int>(Sound.size())) {
    Log::error("BossControl: no sound " + std::to_string(Nem));
    return;
  }
  AS->setClip(Sound[static_cast<size_t>(Nem)]);
  AS->play();
}

void BossControl::StageClearSave() {
  const int s = StageID, D = DifficultID, N = SubStageID;
  // Only a play the title can have chosen is recorded; anything else would unlock
  // stages that were never played.
  if (s < 1 || s > kStageCount || D < 0 || D > 2 || N < 1 || N > 5) {
    Log::error("BossControl.StageClearSave: no progress kept for stage " + std::to_string(s) + ", sub-stage " +
               std::to_string(N) + ", difficulty " + std::to_string(D));
    return;
  }
  const StageProgressKeys& keys = kStageProgressKeys[s - 1];
  // Everything is read before anything is written.
  const int stageName = EncryptedPlayerPrefs::GetInt("StageName");
  const int d = EncryptedPlayerPrefs::GetInt(keys.difficulty);
  const int n = EncryptedPlayerPrefs::GetInt(keys.subStage);

  if (stageName < s) EncryptedPlayerPrefs::SetInt("StageName", s);
  if (d < D) EncryptedPlayerPrefs::SetInt(keys.difficulty, D);
  if (n < N && d <= D) EncryptedPlayerPrefs::SetInt(keys.subStage, N);
  // A stage finished at one difficulty starts its sub-stages over at the harder one.
  if (n == 5 && d < D) EncryptedPlayerPrefs::SetInt(keys.subStage, N);
}

}  // namespace zv
