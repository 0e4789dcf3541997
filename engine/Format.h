#pragma once
// Number and date texts in the forms the game shows and stores. Every form is
// culture-invariant: a player who switches the phone's language keeps readable dates.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// A calendar date and time to whole seconds, without a zone (local or UTC is up to the
// caller). Valid years are 1 to 9999; arithmetic saturates at those ends.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static constexpr DateTime min() { return {1, 1, 1, 0, 0, 0}; }
  static constexpr DateTime max() { return {9999, 12, 31, 23, 59, 59}; }
  // nullopt when a field is out of its range (month 13, 30 February, hour 24...).
  static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0);
  bool valid() const;

  // Seconds since 1970-01-01 00:00:00 counted on this calendar, as if it were UTC.
  std::int64_t toEpochSeconds() const;
  static DateTime fromEpochSeconds(std::int64_t seconds);

  DateTime addSeconds(std::int64_t seconds) const;
  DateTime addDays(std::int64_t days) const;
  // this − other in seconds.
  std::int64_t secondsSince(const DateTime& other) const;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Group-separated whole number like "{0:N0}": 1234567 -> "1,234,567".
std::string formatNumber(std::int64_t value);
// Group-separated with a number of decimals ("N2"); halves round away from zero.
std::string formatNumber(double value, int decimals = 0);
// Fixed decimals without grouping ("F2"); halves round away from zero.
std::string formatFixed(double value, int decimals);
// A 32-bit float's general form, at most 7 significant digits, the way the game's
// integrity texts and captions print floats: 15, 0.5, 9999.999, 1E+07, 1.5E-05.
std::string formatFloat(float value);

// The text without the white space (as isspace counts it) at either end.
std::string_view trimSpaces(std::string_view text);

// "yyyy-MM-dd".
std::string formatDay(const DateTime& t);
std::optional<DateTime> parseDay(std::string_view text);
// The one text for every stored date: "MM/dd/yyyy HH:mm:ss".
std::string formatDateTime(const DateTime& t);
// Reads what formatDateTime writes (one- or two-digit fields are accepted); any other
// text, or an impossible date, gives nullopt.
std::optional<DateTime> parseDateTime(std::string_view text);

}  // namespace zv
