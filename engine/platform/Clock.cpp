#include "engine/platform/Clock.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace zv {

namespace {
constexpr std::int64_t kSpan = 400'000'000'000LL;  // wider than years 1..9999

struct State {
  std::optional<DateTime> frozenLocal;
  std::int64_t frozenUtcOffset = 0;
  std::int64_t shift = 0;  // seconds added to the system clock
};
State& state() {
  static State s;
  return s;
}

DateTime fromTm(const std::tm& t) {
  // A leap second (tm_sec 60) is not a DateTime; it reads as the second before.
  return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                  std::min(t.tm_sec, 59)};
}

DateTime systemTime(bool local) {
  std::time_t t = std::time(nullptr);
  std::tm parts{};
  if (local ? localtime_r(&t, &parts) == nullptr : gmtime_r(&t, &parts) == nullptr)
    return DateTime::fromEpochSeconds(static_cast<std::int64_t>(t)).addSeconds(state().shift);
  return fromTm(parts).addSeconds(state().shift);
}
}  // namespace

DateTime Clock::now() {
  auto& s = state();
  return s.frozenLocal ? *s.frozenLocal : systemTime(true);
}

DateTime Clock::utcNow() {
  auto& s = state();
  return s.frozenLocal ? s.frozenLocal->addSeconds(-s.frozenUtcOffset) : systemTime(false);
}

void Clock::set(const DateTime& localNow, std::int64_t utcOffsetSeconds) {
  auto& s = state();
  s.frozenLocal = localNow;
  s.frozenUtcOffset = utcOffsetSeconds;
  s.shift = 0;
}

void Clock::advance(std::int64_t seconds) {
  auto& s = state();
  if (s.frozenLocal)
    s.frozenLocal = s.frozenLocal->addSeconds(seconds);
  else  // saturate like DateTime does, so no shift can overflow
    s.shift = std::clamp(s.shift + std::clamp(seconds, -kSpan, kSpan), -kSpan, kSpan);
}

void Clock::useSystem() { state() = State{}; }

bool Clock::isFrozen() { return state().frozenLocal.has_value(); }

}  // namespace zv
