/*
 * Drives one wave as two coroutines over a shared RunList, which meet through two counters:
 * EnemyON holds both back until the field is empty, and CurrentWaveCrear picks the list that goes
 * on to the boss. That one waits for the manager's BossKilled and then runs WaveClear, a chain of
 * timed steps that creates the next runner while this one is still alive. What must outlast a
 * runner, such as the wave number, the difficulty factors and the laid background, sits in
 * GameMnger. The banner, dialog and SpGroup changes are undone by delayed calls or by tweens.
 */
#include "enemies/Emitter.h"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/tween/Chain.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "play/ControlBoxArea.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv {

namespace {
using EPP = EncryptedPlayerPrefs;

constexpr glm::vec3 kBackgroundAt{0, 0, 2};
// The warning borrows the manager's dialog: this size is set with the warning, and DialLogHide
// puts kDialogSize back for the messages after it.
constexpr glm::vec2 kWarningDialogSize{90, 175};
constexpr glm::vec2 kDialogSize{150, 174.77f};
constexpr float kDialogHideAfter = 4;
constexpr float kSpGroupBackAfterWarning = 1.5f;
constexpr float kSpGroupBackAfterBanner = 4;
constexpr float kMagnetBonus = 10;  // what the boss's coin shower added

// The backgrounds open to each stage reached, "StageName" 1 to 12; beyond, all 39.
constexpr int kBackgroundLimit[12] = {4, 7, 10, 12, 15, 18, 21, 24, 27, 30, 33, 36};
// One past the last index, because the draw leaves out its upper bound: 1 to 39.
constexpr int kAllBackgrounds = 40;

// The banner's legs: in, over to the next wave's line, out, and back to its place unseen.
struct BannerLeg {
  float by, seconds, delay;
};
constexpr float kBannerStep = 1028;
// The delays all count from the same start: the banner rests from 1 to 4 s and from 5 to 9 s, is
// out at 10 s and jumps back at 12 s. The offsets must add up to 0, or the banner would start the
// next wave clear from a shifted place.
constexpr BannerLeg kBannerLegs[4] = {
    {kBannerStep, 1, 0}, {kBannerStep, 1, 4}, {kBannerStep, 1, 9}, {-3 * kBannerStep, 0, 12}};

void show(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}

// Without a main camera the fallback still gives the callers a usable depth: they add 9 to z,
// which makes -1.
glm::vec3 cameraPosition() {
  if (Camera* cam = Camera::main()) return cam->transform().position();
  return {0, 0, -10};
}
}  // namespace

// ---------------------------------------------------------------- the rules

void endlessWaveStep(GameMnger& gm) {
  // The factors live in the manager, so the steps compound from wave to wave: a delay of 2 becomes
  // 1.96, then 1.9208. Near the limit 1.01 would become 0.9898 and is held at 1.
  gm.shotDelay -= gm.shotDelay * 0.02f;
  if (gm.shotDelay < 1.0f) gm.shotDelay = 1.0f;
  gm.SemiAutoShotTime -= gm.SemiAutoShotTime * 0.02f;
  if (gm.SemiAutoShotTime < 1.0f) gm.SemiAutoShotTime = 1.0f;
  gm.EBulletSpeed += gm.EBulletSpeed * 0.01f;
  if (gm.EBulletSpeed > 1.4f) gm.EBulletSpeed = 1.4f;
}

// Delays and shot speed go straight to the limits of endlessWaveStep, so later steps leave them
// there. The volleys and the life have no limit and grow with each repeat.
void endlessRepeatJump(GameMnger& gm) {
  gm.shotDelay = 1;
  gm.SemiAutoShotTime = 1;
  gm.EBulletSpeed = 1.4f;
  gm.BulletShotNum += 3;
  gm.EHpPoint *= 2;
}

// The result is an exclusive bound: stage 1 gives 4, so indexes 1 to 3 can come, and no saved
// stage gives 2, which leaves index 1 alone.
int endlessBackgroundLimit(int stageName) {
  if (stageName <= 0) return 2;
  if (stageName <= 12) return kBackgroundLimit[stageName - 1];
  return kAllBackgrounds;
}

int endlessBackgroundIndex(int stageName) {
  if (stageName <= 0) return 1;
  return Random::range(1, endlessBackgroundLimit(stageName));
}

std::string_view endlessBestWaveKey(bool hard) { return hard ? "bestHardWaveClear" : "bestWaveClear"; }

// ---------------------------------------------------------------- creation

void Emitter::onCreate() {
  if (!EPP::configured()) EPP::configure();
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  GrahpicOption = EPP::GetInt("Graphics");
  if (!GM) {
    Log::error("Emitter \"" + name() + "\": no GameMnger on the object tagged \"Canvas\"; the wave does not run");
    return;
  }
  // The countdown sets the factors of the starting wave again at "GO".
  endlessWaveStep(*GM);
  startRoutine(&Emitter::EnemiesWave1);
  startRoutine(&Emitter::EnemiesWave2);
  // The two are equal for the run's first runner. A later one is created after ClearWave has
  // risen, when its predecessor has already laid the background.
  if (GM->StartWavesNum == GM->ClearWave) OnBackground();
}

// Also false when the manager is gone, so code that goes on to use GM must test it separately.
bool Emitter::PlayOver() const {
  return GM && (GM->GS == GameState::Gameover || GM->GS == GameState::Gohome);
}

// ---------------------------------------------------------------- the two lists

Routine Emitter::EnemiesWave1() { co_await RunList(waves, currentWave, kEndlessGroupWait, true, "waves"); }

Routine Emitter::EnemiesWave2() { co_await RunList(waves2, currentWave2, 0, false, "waves2"); }

// The coroutine keeps list and counter as references across its waits, so they must be members of
// this runner and not locals of a caller.
Routine Emitter::RunList(std::vector<Ref<Object>>& list, int& counter, float showAfter, bool first,
                         const char* listName) {
  const int n = static_cast<int>(list.size());
  std::vector<int> left(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) left[static_cast<size_t>(i)] = i;
  co_await seconds(kEndlessGroupWait);
  // The first list alone opens the play, so this happens once per wave.
  if (first && GM) {
    GM->GS = GameState::Play;
    GM->GunFire = true;
    GM->FireEffectOn();
  }

  if (n == 0) {
    // A list without a group would keep the boss away for good: it counts as run out.
    Log::error("Emitter \"" + name() + "\": the list " + listName + " has no group; it counts as run out");
  }
  while (counter < n) {
    // Drawing from the indexes left and erasing the pick shows each group once, in random order.
    const int p = Random::range(0, static_cast<int>(left.size()));
    const int index = left[static_cast<size_t>(p)];
    left.erase(left.begin() + p);
    if (showAfter > 0)
      co_await seconds(showAfter);
    else
      co_await nextFrame();
    // Nothing new comes once the play is lost or being left.
    if (PlayOver()) co_return;

    Ref<Object> group = list[static_cast<size_t>(index)];
    if (group) {
      group->setActive(true);
      EnemyON += 1;
      // A group counts as beaten when its transform has no child left, so whatever else is
      // parented under it holds up the wave.
      group->transform().setParent(&transform());
      while (group && group->transform().childCount() > 0) co_await nextFrame();
      if (group) destroy(*group);
      EnemyON -= 1;
    } else {
      Log::error("Emitter \"" + name() + "\": the group " + std::to_string(index) + " of " + listName +
                 " is gone; it counts as finished");
    }
    while (EnemyON != 0) co_await nextFrame();
    counter += 1;
  }

  // The first list to run out reads 0 and ends here; the second reads 1 and goes on, so one boss
  // comes per wave.
  const int before = CurrentWaveCrear;
  CurrentWaveCrear += 1;
  if (before != 1) co_return;
  if (PlayOver()) co_return;

  // The boss.
  Ref<Object> boss;
  if (!BossOBJ.empty()) boss = BossOBJ[static_cast<size_t>(Random::range(0, static_cast<int>(BossOBJ.size())))];
  if (!boss) {
    Log::error("Emitter \"" + name() + "\": no boss to bring on; the wave clears without one");
    co_await WaveClear(false);
    co_return;
  }
  boss->setActive(true);
  EnemyAllDestroyBossOn();
  while (GM && !GM->BossKilled) co_await nextFrame();
  if (!GM) co_return;
  // A plane that is down as the boss falls waits for its continue: the run goes on with
  // the next wave after it, and ends only at the game over.
  while (GM && GM->PlayerDestroyed) {
    if (PlayOver()) co_return;
    co_await nextFrame();
  }
  if (!GM || PlayOver()) co_return;
  co_await WaveClear(true);
}

// ---------------------------------------------------------------- the wave clear

Routine Emitter::WaveClear(bool bossFell) {
  if (!GM) co_return;
  // Raised before anything else: the banner, the best wave and the next runner's start-of-run test
  // all read the new number.
  GM->ClearWave += 1;
  show(GM->UIInGame, false);
  co_await seconds(kEndlessClearBanner);

  // The manager is tested again after each wait, since it may go while the routine sleeps.
  if (!GM) co_return;
  GM->EHpPoint += kEndlessLifeStep;
  CrearTextON();
  co_await seconds(kEndlessClearEffect);

  if (!GM) co_return;
  if (GM->LLangP && GM->LLangP->BGMAS) GM->LLangP->BGMAS->stop();
  if (const Object* fx = WaveEffect.get()) instantiate(*fx, transform().position(), transform().rotation());
  co_await seconds(kEndlessClearMusic);

  if (!GM) co_return;
  GM->StartBGMPlay();
  OnBackground();
  GM->Infi_Clear = true;
  co_await seconds(kEndlessClearNextWave);

  if (!GM) co_return;
  const int length = static_cast<int>(GM->InfiWaves.size());
  const int c = GM->TempWaveNum + 1;
  // With 10 templates, index 8 is followed by 9 without a repeat; after 9, c is 10, so 9 comes
  // again with the jump. An empty list gives index -1, for which NextTemplate returns null.
  const bool repeat = c >= length;
  GM->TempWaveNum = repeat ? length - 1 : c;
  if (Object* next = NextTemplate(GM->TempWaveNum))
    instantiate(*next, glm::vec3(0), transform().rotation());
  else
    Log::error("Emitter \"" + name() + "\": the manager has no endless wave to follow wave " +
               std::to_string(GM->ClearWave - 1));
  // The flag is shared by all runners; left set, it would end the next runner's wait for its boss
  // at once.
  GM->BossKilled = false;
  co_await seconds(kEndlessClearHud);

  if (!GM) co_return;
  // A wave cleared without a boss added nothing to the meter, so nothing is taken back.
  if (GM->PM && bossFell) GM->PM->MagnetMeter -= kMagnetBonus;
  show(GM->UIInGame, true);
  if (Object* box = GM->ControlBoxCol.get())
    if (auto* icons = box->getComponent<ControlBoxArea>()) icons->IconAlphaCtrl();
  co_await seconds(kEndlessClearShield);

  if (!GM) co_return;
  if (!GM->StartShieldOn && GM->PM) GM->PM->Shield = false;
  if (repeat) endlessRepeatJump(*GM);
  // About 15 s after the clear began, when the delayed calls this runner made for the dialog and
  // SpGroup are through.
  destroy(gameObject(), kEndlessClearLeave);
}

// Searches downward from the index, so with entries 5 and 4 empty a request for 5 gets 3.
// TempWaveNum stays at 5, and the next clear asks for 6.
Object* Emitter::NextTemplate(int index) const {
  if (!GM) return nullptr;
  for (int i = std::min(index, static_cast<int>(GM->InfiWaves.size()) - 1); i >= 0; --i) {
    if (Object* t = GM->InfiWaves[static_cast<size_t>(i)].get()) {
      if (i != index)
        Log::error("Emitter: no endless wave template at " + std::to_string(index) + "; wave " + std::to_string(i) +
                   " comes instead");
      return t;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------- boss warning and banner

void Emitter::EnemyAllDestroyBossOn() {
  if (!GM) return;
  if (Object* dialog = GM->Dialog.get()) {
    // Off and on again, so a message still showing starts over with the warning.
    dialog->setActive(false);
    dialog->setActive(true);
  }
  if (GM->rectTransform) GM->rectTransform->setSizeDelta(kWarningDialogSize);
  if (GM->DialogText && GM->LLangP) GM->DialogText->setText(GM->LLangP->DialogText18);
  callLater(&Emitter::DialLogHide, kDialogHideAfter);
  show(GM->UIBossHP, true);
  GM->BossSoundStart();
  show(GM->SpGroup, false);
  callLater(&Emitter::SpGroupMove2, kSpGroupBackAfterWarning);
}

void Emitter::CrearTextON() {
  if (!GM) return;
  const std::string_view key = endlessBestWaveKey(GM->Hardmod != 0);
  // Written at the banner and not at the end of the run, so a later defeat does not cost the
  // record.
  if (EPP::GetInt(key, 0) < GM->ClearWave) EPP::SetInt(key, GM->ClearWave);
  show(GM->SpGroup, false);

  const std::string wave = GM->LLangP ? GM->LLangP->InfistageName : std::string();
  const std::string cleared = GM->LLangP ? GM->LLangP->WaveClreaSTR : std::string();
  if (GM->WaveClearText) GM->WaveClearText->setText(wave + " " + std::to_string(GM->ClearWave) + cleared);
  if (GM->WaveNextText) GM->WaveNextText->setText(wave + " " + std::to_string(GM->ClearWave + 1));
  ShowWaveClearBanner();
  callLater(&Emitter::SpGroupMove, kSpGroupBackAfterBanner);
}

// The caller must have tested GM.
void Emitter::ShowWaveClearBanner() {
  Object* banner = GM->WaveClearUI.get();
  if (!banner) return;
  banner->setActive(true);
  for (const BannerLeg& leg : kBannerLegs)
    tw::moveLocalX(banner->transform(), leg.by, leg.seconds).ease(Ease::InOutBack).delay(leg.delay).relative();
}

void Emitter::DialLogHide() {
  if (!GM) return;
  show(GM->Dialog, false);
  if (GM->rectTransform) GM->rectTransform->setSizeDelta(kDialogSize);
}

void Emitter::SpGroupMove() {
  if (!GM || !GM->SpGroup) return;
  GM->SpGroup->setActive(true);
  const glm::vec3 p = cameraPosition();
  // ChangedUiPosX shifts the height here, not x: a value of 3 puts the group 3.9 above the
  // camera's centre, while SpGroupMove2 puts it 4.2 below.
  GM->SpGroup->transform().setPosition({p.x, p.y + GM->ChangedUiPosX * 1.3f, p.z + 9});
}

void Emitter::SpGroupMove2() {
  if (!GM || !GM->SpGroup) return;
  GM->SpGroup->setActive(true);
  const glm::vec3 p = cameraPosition();
  GM->SpGroup->transform().setPosition({p.x, p.y - (10.2f - GM->ChangedUiPosX * 2), p.z + 9});
}

// ---------------------------------------------------------------- background

void Emitter::OnBackground() {
  if (!GM) return;
  if (GrahpicOption == 0) {
    if (Object* old = GM->TempBackground.get()) destroy(*old);
    const int i = endlessBackgroundIndex(EPP::GetInt("StageName"));
    const Object* ground = i >= 0 && i < static_cast<int>(LevelStage.size()) ? LevelStage[static_cast<size_t>(i)].get()
                                                                              : nullptr;
    if (!ground) {
      Log::error("Emitter \"" + name() + "\": no background " + std::to_string(i) + " in LevelStage");
      return;
    }
    // Kept in the manager so that the next runner can destroy what this one laid.
    GM->TempBackground = &instantiate(*ground, kBackgroundAt, transform().rotation());
    return;
  }
  // Low quality lays one fixed ground at the start of the run and keeps it through the later wave
  // clears.
  if (GM->StartWavesNum != GM->ClearWave) return;
  RenderSettings::current().fog = false;
  if (const Object* low = GM->LowQualityLevel.get()) instantiate(*low, kBackgroundAt, transform().rotation());
}

}  // namespace zv
