#include "hangar/HangarDoor.h"

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/ui/Controls.h"
#include "hangar/PlayerSelect.h"
#include "hangar/Title_PlayerPreview.h"
#include "play/Hud.h"
#include "title/Title_LevelSelect.h"

namespace zv {

using hud::show;

void HangarDoor::OpenPlanes() {
  if (TL) TL->SoundPlay(0);
  show(HangarWorld, true);
  show(PlaneScreen, true);
  if (!PS) return;
  PS->PlayerSelectCtr();
  PS->PlayerFollowUpdate();
}

void HangarDoor::ClosePlanes() {
  if (TL) TL->SoundPlay(0);
  if (Preview) Preview->StopPreview();
  if (DronScreen && DronScreen->activeSelf()) CloseDrones();
  show(PlaneScreen, false);
  show(HangarWorld, false);
  if (PDron) {
    PDron->DronAlarmCheck();
    show(PDron->DronAlarmObj, PDron->DronAlarmNum > 0);
  }
  if (!PS || !TL) return;
  const int plane = PS->playerIndex + 1;
  const bool flies = PS->LockOpen(plane) != 0 || EncryptedPlayerPrefs::GetInt(testFlightKey(plane)) > 0;
  if (TL->startbutton) TL->startbutton->setInteractable(flies);
  show(TL->StartBtn, flies);
  show(TL->PBuyBtnMain, !flies);
}

void HangarDoor::OpenDrones() {
  if (TL) TL->SoundPlay(0);
  if (Preview) Preview->StopPreview();
  show(DronScreen, true);
  if (!PDron) return;
  PDron->DronSelectStart1();
  PDron->DronSelectStart2();
  PDron->DronSelect();
  PDron->UnlockBtnOulineOn();
}

void HangarDoor::CloseDrones() {
  if (TL) TL->SoundPlay(0);
  show(DronScreen, false);
  if (PDron) {
    PDron->UnlockBtnOulineOff();
    const int on = PDron->DronLastSelect;
    if (on >= 0 && on < static_cast<int>(PDron->DronObj.size())) show(PDron->DronObj[static_cast<size_t>(on)], false);
  }
  if (PS) PS->PlayerSelectCtr();
}

void HangarDoor::RightSlot() {
  if (!PDron) return;
  if (TL) TL->SoundPlay(0);
  if (PDron->DronOnOff == 0)
    PDron->DronON_Right();
  else
    PDron->DronOFF_Right();
  if (PS) PS->PlayerSelectCtr();
}

void HangarDoor::LeftSlot() {
  if (!PDron) return;
  if (TL) TL->SoundPlay(0);
  if (PDron->DronOnOff_L == 0)
    PDron->DronON_Left();
  else
    PDron->DronOFF_Left();
  if (PS) PS->PlayerSelectCtr();
}

}  // namespace zv
