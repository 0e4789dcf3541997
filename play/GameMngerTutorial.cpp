// The in-play tutorial of stage 1: the stage's waves give way to practice waves while the
// player is walked through the medal, the shield or bomb, and the special, and a short
// practice stage with a boss follows. The plane stays shielded to the end of the play.
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/BossControl.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "player/PlayerMove.h"
#include "title/Tutorial.h"
#include "weapons/MissilePlayer.h"

namespace zv {

using hud::enable;
using hud::show;
using hud::value;

namespace {
constexpr float kBlink = 0.4f;
constexpr int kSoundMark = 6;
}  // namespace

Routine GameMnger::TutoStart() {
  co_await seconds(0.7f);

  Ref<Tutorial> tuto = ControlTutorialUI ? ControlTutorialUI->getComponent<Tutorial>() : nullptr;
  if (!tuto) {
    Log::error("GameMnger: no Tutorial on ControlTutorialUI; stage 1 plays without its lesson");
    co_return;
  }
  // The stage's own waves make way for the practice ones. The stage controller goes with
  // them: until the practice stage brings its own, every call on it finds it gone.
  if (Object* stage = world().findWithTag("WaveStage")) destroy(*stage);
  show(tuto->TutoControlOption, false);
  show(ReplayBtn, false);
  show(HomeBtn, false);
  show(RemoveAdBtn, false);
  startRoutine(&GameMnger::TutoAutoShield);
  EnemiesCount = 0;
  if (tuto->TestLevel_0) {
    tutoWave_ = &instantiate(*tuto->TestLevel_0, glm::vec3(0), transform().rotation());
    tutoWave_->setActive(false);
  }
  show(tuto->ControlBox_Icon, false);
  if (Controlrt) Controlrt->setAnchoredPosition({ControlPosNum, Controlrt->anchoredPosition().y});
  EncryptedPlayerPrefs::SetInt("playcontrol", 1);
  co_await seconds(4);

  ItemMove = false;
  const float camX = Camera::main() ? Camera::main()->transform().position().x : 0.0f;
  const glm::vec3 at{camX, 2, 0};
  if (Items.size() > 1 && Items[1]) instantiate(*Items[1], at, glm::quat(1, 0, 0, 0));
  if (tuto->TutoSelctEff) tutoHighlight_ = &instantiate(*tuto->TutoSelctEff, at, glm::quat(1, 0, 0, 0));

  // The medal: the highlight follows the pause, until the medal is taken.
  for (;;) {
    if (GS == GameState::Play) {
      ItemMove = false;
      show(tutoHighlight_, true);
    } else if (GS == GameState::Pause) {
      show(tutoHighlight_, false);
    }
    if (value(StarSlider) >= 1) break;
    co_await nextFrame();
  }
  if (tutoHighlight_) destroy(*tutoHighlight_);
  if (ControlTutorialUI)
    ControlTutorialUI->transform().translate({0, UiUnits(ChangedUiPosX * 1.3f), 0}, Transform::Space::World);
  show(ControlTutorialUI, true);
  show(ControlBoxOBJ, true);
  ItemMove = true;
  SoundPlay(kSoundMark);
  show(tuto->Tuto1, true);
  co_await seconds(kBlink);

  show(tuto->Tuto1Star, false);
  co_await seconds(kBlink);
  show(tuto->Tuto1Star, true);
  SoundPlay(kSoundMark);
  co_await seconds(kBlink);
  show(tuto->Tuto1Star, false);
  co_await seconds(kBlink);
  show(tuto->Tuto1Star, true);
  SoundPlay(kSoundMark);
  EnemiesCount = 0;
  SpNum = 25;
  co_await seconds(kBlink);
  show(tuto->Tuto1Star, false);
  co_await seconds(kBlink);
  show(tuto->Tuto1Star, true);
  show(tuto->Tuto1, false);
  show(tuto->Tuto2, true);

  // The shield or the bomb spends the stock.
  while (value(StarSlider) > 0) co_await nextFrame();
  DronON = true;
  DronIndex = 7;
  if (PM) PM->MagnetMeter += 10;
  if (tutoWave_) destroy(*tutoWave_);
  show(tuto->ControlBox_Icon, true);
  show(tuto->Tuto1, false);
  show(tuto->Tuto2, false);
  show(tuto->Tuto3, true);
  co_await seconds(kBlink);
  for (int i = 0; i < 5; ++i) {
    show(tuto->Tuto3Star, false);
    co_await seconds(kBlink);
    show(tuto->Tuto3Star, true);
    SoundPlay(kSoundMark);
    co_await seconds(kBlink);
  }
  show(tuto->Tuto3Star, false);
  show(tuto->Tuto3, false);

  while (GS != GameState::Play) co_await nextFrame();
  Time::setTimeScale(1);
  enable(StartText, false);
  EnemiesCount = 0;
  GunFire = true;
  FireEffectOn();
  if (tuto->TestLevel_001) instantiate(*tuto->TestLevel_001, glm::vec3(0), transform().rotation());
  show(tuto->Tuto6, true);

  // The special: the hits fill a bar fast while the missiles do no harm.
  for (;;) {
    if (PM && PM->Missile) PM->Missile->MissilePower = 0;
    SpNum = 30;
    if (SPLevel >= 1) break;
    co_await nextFrame();
  }
  SpNum = 1;
  show(tuto->Tuto6, false);
  show(tuto->Tuto7, true);
  while (SPLevel != 0) co_await nextFrame();

  show(tuto->Tuto7, false);
  EncryptedPlayerPrefs::SetInt("tutorialCheck2", 3);
  EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);
  tuto->TutoAchieve();
  EnemiesCount -= 2;
  if (tuto->TestLevel_1) {
    Object& practice = instantiate(*tuto->TestLevel_1, glm::vec3(0), transform().rotation());
    BossCtrl = practice.getComponent<BossControl>();
  }
}

Routine GameMnger::TutoAutoShield() {
  for (;;) {
    if (PM) PM->Shield = true;
    co_await nextFrame();
  }
}

Routine GameMnger::tutoEnemyInstant() {
  if (SPLevel > 0) co_return;
  Ref<Tutorial> tuto = ControlTutorialUI ? ControlTutorialUI->getComponent<Tutorial>() : nullptr;
  co_await seconds(3);
  for (;;) {
    if (tuto && tuto->TestLevel_001) instantiate(*tuto->TestLevel_001, glm::vec3(0), transform().rotation());
    co_await seconds(6);
    co_await nextFrame();
  }
}

}  // namespace zv
