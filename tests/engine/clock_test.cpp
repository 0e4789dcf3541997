// The wall clock: the system's time by default, frozen and moved on for tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "engine/platform/Clock.h"

using namespace zv;

namespace {
// The clock's state is static and outlives a test. Resetting it in a destructor also covers a test
// that leaves early.
struct ClockReset {
  ~ClockReset() { Clock::useSystem(); }
};
}  // namespace

TEST(Clock, TheSystemClockMatchesTheDeviceAndCanBeShifted) {
  ClockReset reset;
  Clock::useSystem();
  auto expected = DateTime::fromEpochSeconds(static_cast<std::int64_t>(std::time(nullptr)));
  // The expected time was read a moment earlier, so two seconds of slack allow for the clock
  // ticking on in between.
  EXPECT_LE(std::abs(Clock::utcNow().secondsSince(expected)), 2);
  EXPECT_TRUE(Clock::now().valid());
  // Local and UTC differ by a zone offset, never by more than a day.
  EXPECT_LE(std::abs(Clock::now().secondsSince(Clock::utcNow())), 26 * 3600);

  Clock::advance(86400);
  // Advancing the system clock only shifts it: it keeps running, and useSystem() drops the shift
  // again.
  EXPECT_FALSE(Clock::isFrozen());
  EXPECT_LE(std::abs(Clock::utcNow().secondsSince(expected.addDays(1))), 2);
  Clock::useSystem();
  EXPECT_LE(std::abs(Clock::utcNow().secondsSince(expected)), 2);
}

TEST(Clock, AFrozenClockStaysPutAndMovesOnlyWhenAdvanced) {
  ClockReset reset;
  const DateTime newYearsEve = *DateTime::make(2023, 12, 31, 23, 59, 30);
  // The second argument is the local zone's offset from UTC in seconds, so 23:59:30 local at 3600
  // is 22:59:30 UTC.
  Clock::set(newYearsEve, 3600);
  EXPECT_TRUE(Clock::isFrozen());
  EXPECT_EQ(Clock::now(), newYearsEve);
  EXPECT_EQ(Clock::utcNow(), *DateTime::make(2023, 12, 31, 22, 59, 30));

  Clock::advance(45);
  // 23:59:30 plus 45 s crosses the minute, the day and the year at once.
  EXPECT_EQ(Clock::now(), *DateTime::make(2024, 1, 1, 0, 0, 15));
  Clock::advance(-86400 * 2);
  EXPECT_EQ(Clock::now(), *DateTime::make(2023, 12, 30, 0, 0, 15));
  // A step too large for the calendar stops at the latest date and does not overflow.
  Clock::advance(INT64_MAX);
  EXPECT_EQ(Clock::now(), DateTime::max());

  Clock::set(newYearsEve);
  // Setting the time without an offset also clears the earlier one, so local time and UTC agree.
  EXPECT_EQ(Clock::utcNow(), newYearsEve);
  Clock::useSystem();
  EXPECT_FALSE(Clock::isFrozen());
}
