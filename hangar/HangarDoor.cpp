/*
 * Switches between the title's main screen and the plane hangar by swapping the hub's flags, the
 * screens and the title's models. Each way out goes through Leave, which puts the main-screen
 * state back before another screen is opened.
 */
#include "hangar/HangarDoor.h"

#include "engine/ui/Canvas.h"
#include "hangar/PlayerDronSelect.h"
#include "hangar/PlayerSelect.h"
#include "hangar/Title_PlayerPreview.h"
#include "play/Hud.h"
#include "title/Title_LevelSelect.h"

namespace zv {

using hud::show;

void HangarDoor::OpenPlanes() {
  // Without a linked TL this check passes, and the hangar opens with no sound or flags.
  if (TL && (!TL->MainMenuOn || TL->HangarOn || TL->UpgradeOn || TL->AchieveON || TL->BackKeyLock)) return;
  if (TL) {
    TL->SoundPlay(0);
    TL->MainMenuOn = false;
    TL->HangarOn = true;
  }
  ShowTitle(false);
  show(HangarWorld, true);
  show(PlaneScreen, true);
  if (!PS) return;
  PS->PlayerSelectCtr();
  PS->PlayerFollowUpdate();
}

bool HangarDoor::Leave() {
  if (TL && !TL->HangarOn) return false;
  if (Preview) Preview->StopPreview();
  show(PlaneScreen, false);
  show(HangarWorld, false);
  ShowTitle(true);
  if (PDron) {
    PDron->DronAlarmCheck();
    show(PDron->DronAlarmObj, PDron->DronAlarmNum > 0);
  }
  if (!TL) return true;
  TL->HangarOn = false;
  TL->MainMenuOn = true;
  // The start button, the purchase in its place and the drone slots follow the plane.
  TL->PlayerLockButton();
  return true;
}

void HangarDoor::ShowTitle(bool on) {
  if (TitleCanvas) TitleCanvas->setEnabled(on);
  if (!on) modelsShown_.clear();
  for (size_t i = 0; i < TitleModels.size(); ++i) {
    const Ref<Object>& m = TitleModels[i];
    // Read before the show call below switches the model off; afterwards every entry would be
    // false.
    if (!on) modelsShown_.push_back(m && m->activeSelf());
    // Each comes back as it was when the hangar opened.
    show(m, on && i < modelsShown_.size() && modelsShown_[i]);
  }
}

void HangarDoor::ClosePlanes() {
  if (TL) TL->SoundPlay(0);
  Leave();
}

void HangarDoor::Enhance() {
  // Leave returns false when the hub says the hangar is not up, and then no screen opens.
  if (Leave() && TL) TL->GoUpgradeMenu();
}

void HangarDoor::OpenDrones() {
  if (Leave() && TL) TL->GoDronMenu_Main();
}

}  // namespace zv
