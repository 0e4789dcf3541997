#pragma once
// The plane and drone hangars of the title, on its main camera. What stands here is what
// the start of a play reads: the plane shown, which planes are owned and the bonuses of
// the owned planes. Selection, unlocks and prices come with the hangar's own work.
#include <array>

#include "engine/Object.h"

namespace zv {
class Button;
}

namespace zv {

class PlayerSelect : public Behaviour {
  ZV_CLASS(PlayerSelect)
  int playerIndex = 0;  // the plane shown and chosen, 0 to 25
  int Player2LockOpen = 0, Player3LockOpen = 0, Player4LockOpen = 0, Player5LockOpen = 0, Player6LockOpen = 0,
      Player7LockOpen = 0, Player8LockOpen = 0, Player9LockOpen = 0, Player10LockOpen = 0, Player11LockOpen = 0,
      Player12LockOpen = 0, Player13LockOpen = 0, Player14LockOpen = 0, Player15LockOpen = 0,
      Player16LockOpen = 0, Player17LockOpen = 0, Player18LockOpen = 0, Player19LockOpen = 0,
      Player20LockOpen = 0, Player21LockOpen = 0, Player22LockOpen = 0, Player23LockOpen = 0,
      Player24LockOpen = 0, Player25LockOpen = 0, Player26LockOpen = 0;
  float AddBulletPower = 0, AddMissilePower = 0;

  // The owned flag of plane 2 to 26; plane 1 is always owned, any other number is not.
  int LockOpen(int plane) const;
  // Reads the plane chosen last and the owned flags from the saved state.
  void onCreate() override;

 private:
  static constexpr std::array<int PlayerSelect::*, 25> kLockOpen = {
      &PlayerSelect::Player2LockOpen,  &PlayerSelect::Player3LockOpen,  &PlayerSelect::Player4LockOpen,
      &PlayerSelect::Player5LockOpen,  &PlayerSelect::Player6LockOpen,  &PlayerSelect::Player7LockOpen,
      &PlayerSelect::Player8LockOpen,  &PlayerSelect::Player9LockOpen,  &PlayerSelect::Player10LockOpen,
      &PlayerSelect::Player11LockOpen, &PlayerSelect::Player12LockOpen, &PlayerSelect::Player13LockOpen,
      &PlayerSelect::Player14LockOpen, &PlayerSelect::Player15LockOpen, &PlayerSelect::Player16LockOpen,
      &PlayerSelect::Player17LockOpen, &PlayerSelect::Player18LockOpen, &PlayerSelect::Player19LockOpen,
      &PlayerSelect::Player20LockOpen, &PlayerSelect::Player21LockOpen, &PlayerSelect::Player22LockOpen,
      &PlayerSelect::Player23LockOpen, &PlayerSelect::Player24LockOpen, &PlayerSelect::Player25LockOpen,
      &PlayerSelect::Player26LockOpen};
};

// The drone hangar; it writes the drone slots the play reads ("dronOn", "DronNum",
// "dronOnL", "DronNumL").
class PlayerDronSelect : public Behaviour {
  ZV_CLASS(PlayerDronSelect)
  // The main screen's two drone buttons beside the start button (left and right slot): the
  // title lets them be pressed only while the start button shows.
  Ref<Button> DronAddBtnL, DronAddBtnR;
  Ref<Object> DronAddBtnROBJ_L, DronAddBtnROBJ;
};

}  // namespace zv
