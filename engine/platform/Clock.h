#pragma once
// The wall clock: what the phone says the date and time are. Daily rewards and stored
// dates read it through here so that tests can freeze it and jump over days.
#include <cstdint>

#include "engine/Format.h"

namespace zv {

class Clock {
 public:
  // Local time of the device.
  static DateTime now();
  static DateTime utcNow();

  // Freezes the clock at a local time; utcNow() answers local − utcOffsetSeconds, so a
  // frozen clock does not depend on the zone of the machine running the test.
  static void set(const DateTime& localNow, std::int64_t utcOffsetSeconds = 0);
  // Moves the clock on (or back, when negative). A frozen clock stays frozen at the new
  // time; the system clock keeps running, shifted.
  static void advance(std::int64_t seconds);
  // Back to the device clock, unshifted.
  static void useSystem();
  static bool isFrozen();
};

}  // namespace zv
