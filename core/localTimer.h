#pragma once
// The clock keeper: keeps the wall-clock time of the latest frame under "checkTime", so the
// last moment the game was seen running outlives the process.
//
// The title's watch-for-coins offer writes "checkTime" too, as the start of its cool-down;
// a scene that holds this keeper would restart that cool-down every frame, so none does.
#include <chrono>
#include <string>

#include "engine/Format.h"
#include "engine/Object.h"

namespace zv {

class localTimer : public Behaviour {
  ZV_METHODS(localTimer, saveCurrentTime)

  std::string _startTime;  // "checkTime" as read at start; empty when absent or failing its tag
  DateTime startTime;      // start of the current 50-second window
  DateTime nowTime;        // local time of the latest frame
  std::chrono::seconds compareTime{0};

  static constexpr std::chrono::seconds kWindow{50};

  void onStart() override;
  void onUpdate() override;
  // "checkTime" = the current local time, in the one text form of stored dates.
  void saveCurrentTime();
};

// A stored date text read back; a text that does not parse is the earliest date, never a throw.
DateTime parseStoredDate(std::string_view text);

}  // namespace zv
