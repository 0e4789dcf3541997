/*
 * Stands in for one of two slot buttons: a press is forwarded to the real button, and each late
 * update copies that button's state and the slot's content into the colour and caption.
 */
#include "hangar/DronSlotTwin.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerDronSelect.h"

namespace zv {

namespace {
Button* slotButton(const PlayerDronSelect& pd, bool left) { return (left ? pd.DronAddBtnL : pd.DronAddBtnR).get(); }
}  // namespace

void DronSlotTwin::Press() {
  if (!PDron) return;
  if (Button* b = slotButton(*PDron, Left)) b->click();
}

void DronSlotTwin::onLateUpdate() {
  if (!PDron) return;
  const PlayerDronSelect& pd = *PDron;
  const Button* b = slotButton(pd, Left);
  if (Image* img = getComponent<Image>()) img->setColor(b && b->interactable() ? On : Off);
  if (!Caption) return;
  const bool filled = (Left ? pd.DronOnOff_L : pd.DronOnOff) == 1;
  // The held index counts from 0, so 9 shows as 10.
  const int dron = (Left ? pd.TempDron_L : pd.TempDron_R) + 1;
  Caption->setText(Name + (filled ? " " + std::to_string(dron) : " +"));
}

}  // namespace zv
