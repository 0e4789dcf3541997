#pragma once
// The campaign pilot's visit to the shops of the title before a play: it spends its coins
// as a careful player would, through the title's own buttons, one tap at a time.
//
// - Upgrades first: the cheapest step of the gun, the missile or the skill (the magnet only
//   saves walking to coins), while that step costs at most half the next plane.
// - Then a better plane, once the cheapest plane it does not own that sells for coins is
//   affordable: it is bought in the hangar and flown from then on.
// - Then, while its drone slot is empty, the drone on view once its star opens it: opened
//   (for free) and equipped on the drone screen.
// Screens that do not answer in time are left as they are: the visit ends and the play
// starts, with a line in the log.
#include <array>

#include "app/Pilot.h"

namespace zv {
class PlayerSelect;
class Title_LevelSelect;
class Title_Upgrade;
}  // namespace zv

namespace zv::app {

class TitleShopper {
 public:
  explicit TitleShopper(Hud& hud) : hud_(hud) {}

  // One frame on the title; true once the visit is over.
  bool step();
  // Coins the visit paid.
  int spent() const { return spent_; }

  // The share of the next plane's price that an upgrade step may cost at most.
  static constexpr int kPlaneShare = 2;
  // What an upgrade leaves in the purse: the three continues of a play (1,000, 2,000 and 4,000).
  static constexpr int kContinueReserve = 7000;
  // Frames a screen has to answer a tap (the upgrade screen opens after 1.5 s).
  static constexpr int kPatience = 300;

 private:
  enum class Stage { Upgrades, LeaveUpgrades, Plane, LeavePlanes, Drone, LeaveDrones, Done };
  // The next step worth buying: 0 gun, 1 missile, 2 skill; -1 none.
  int wantedStep(const Title_Upgrade& tu) const;
  // The next plane worth buying, or 0.
  int wantedPlane(const PlayerSelect& ps) const;
  // Whether the drone on view is open to take and the slot is empty.
  static bool droneWanted(const Title_LevelSelect& tl);
  bool tap(const char* name);
  void pay(int before);

  Hud& hud_;
  Stage stage_ = Stage::Upgrades;
  int wait_ = 0;      // frames since the last tap that has not been answered yet
  int selected_ = -1; // the upgrade row selected
  int plane_ = 0;     // the plane being bought
  int spent_ = 0;
};

// The title's first visit after the first game, as a new player goes through it: the gift
// box opened and its coins taken, the upgrade help's first step bought, the daily prize
// claimed whenever its screen is up, and the free buff of the buff help taken before the
// start.
// It also closes what stands over the start button before the play.
class TitleGuide {
 public:
  explicit TitleGuide(Hud& hud) : hud_(hud) {}

  // One frame on the title; true while the guide has the title's buttons (a press made or
  // a help on its way), so nothing else is pressed in that frame.
  bool step();
  // The buff help, after the shops: the buff menu opened and its free buff taken. True
  // while it has the title's buttons.
  bool buffHelp();
  // Presses the buff screen's start (the buff help leads to it).
  bool buffStart();
  // Closes one screen or popup that has a close, OK or back button; false when none did.
  bool closeOne();
  // Coins the helps' step cost.
  int spent() const { return spent_; }

 private:
  Hud& hud_;
  int spent_ = 0;
};

}  // namespace zv::app
