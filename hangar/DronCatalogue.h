#pragma once
// The 12 support drones as the drone hangar offers them. Drones 1 to 9 open once, for free,
// when a piece of play progress reaches their mark; drones 10 to 12 are flown by uses.
// Drone n is row n - 1, the index the saved "DronNum", "DronNumL" and "dronLastSelect" hold.
#include <array>
#include <string_view>

namespace zv::hangar {

inline constexpr int kDrons = 12;
// Drones 10 to 12 (indices 9 to 11) fly by uses and may take the left slot.
inline constexpr int kFirstUseDron = 9;
// A batch of uses, and what it costs in coins.
inline constexpr int kUsesPerBatch = 5;
inline constexpr int kUsesPrice = 3000;
// A use count at this or above never runs out.
inline constexpr int kUnlimitedUses = 100;

// What opens a drone 1 to 9.
enum class DronNeed : unsigned char {
  Uses,            // drones 10 to 12: nothing to open, uses to buy
  StarKey,         // the value of one star key
  BestScore,       // the endless-mode best score
  BuffCount,       // saved "buffCount", wings buffs received
  AchieveUpgrade,  // saved "AchieveUpgrade", upgrade steps taken
  SMissionClear,   // saved "smissionClear", special missions cleared
};

struct DronRow {
  std::string_view name;  // the English name
  DronNeed need;
  int at;                     // the mark: reached at this value or above
  std::string_view starKey;   // the key of a StarKey need
  bool keyMustExist;          // the panel also asks that the star key is there
  std::string_view progress;  // " / 50,000)": the end of the progress text; empty for none
  bool groupedProgress;       // the player's value is shown with group separators
};

inline constexpr std::array<DronRow, kDrons> kDronCatalogue = {{
    {"Ladybug", DronNeed::StarKey, 3, "015", false, {}, false},
    {"Honeybee", DronNeed::BestScore, 50000, {}, false, " / 50,000)", true},
    {"Mayfly", DronNeed::BuffCount, 10, {}, false, " / 10)", false},
    {"Beetle", DronNeed::StarKey, 4, "235", true, {}, false},
    {"Red Kite", DronNeed::BestScore, 200000, {}, false, " / 200,000)", true},
    {"Parakeet", DronNeed::AchieveUpgrade, 50, {}, false, " / 50)", false},
    {"Hummingbird", DronNeed::SMissionClear, 30, {}, false, " / 30)", false},
    {"Diving Beetle", DronNeed::StarKey, 4, "265", true, {}, false},
    {"Longicorn", DronNeed::BestScore, 400000, {}, false, " / 400,000)", true},
    {"Firefly", DronNeed::Uses, 0, {}, false, {}, false},
    {"Venus Flytrap", DronNeed::Uses, 0, {}, false, {}, false},
    {"Phoenix", DronNeed::Uses, 0, {}, false, {}, false},
}};

constexpr bool isDronIndex(int index) { return index >= 0 && index < kDrons; }
constexpr bool isUseDron(int index) { return index >= kFirstUseDron && index < kDrons; }

}  // namespace zv::hangar
