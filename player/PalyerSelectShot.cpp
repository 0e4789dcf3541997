// The fire selection: the plane number picks the main gun and the side weapon the plane
// starts, at start-up and at every revive, and the missile stats are set afresh.
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/DronPerks.h"
#include "player/MainGuns.h"
#include "player/PlayerMove.h"
#include "player/VolleyTables.h"
#include "weapons/Spaceship.h"

namespace zv {

void PlayerMove::PalyerSelectShot() {
  if (const std::optional<volleys::PlaneGuns> guns = volleys::planeGuns(GM ? GM->playerNum : 0)) {
    startRoutine(MainGuns::start(guns->main, *this));
    startRoutine(SideGuns::start(guns->side, *this));
  }
  // Worked out afresh from the plane's own delay, so the drone's perk never piles up.
  MaxMissilePow();
  if (GM && GM->DronON && dronPerk(GM->DronIndex) == DronPerk::SideWeaponDelay && spaceship)
    spaceship->SideshotDelay *= dronPerkValue(DronPerk::SideWeaponDelay);
  if (GM && GM->Text_Coin) GM->Text_Coin->setFontSize(60);
}

}  // namespace zv
