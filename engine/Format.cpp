#include "engine/Format.h"

#include <cctype>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zv {
namespace {

// The exact decimal expansion of a finite positive double: digits without trailing zeros
// and the power of ten of the first digit. Rounding from exact digits is what lets a
// binary value that sits exactly on a half round away from zero, and one just below it
// round down, as the game's number forms require.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// All of them: up to 767 significant digits.
Digits fullDigits(double a) {
  // 767 significant digits hold the longest exact expansion a double has.
  char buf[900];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 780);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  auto e = s.find('e');
  Digits d;
  d.digits.reserve(e);
  for (char c : s.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The leading `count` digits of the exact expansion (the rest cut off, not rounded), which
// is all that rounding to count - 1 digits reads. They are taken from a correctly rounded
// form 20 digits longer: its leading digits are the exact ones unless a carry ran into
// them, and a carry that far leaves only zeros behind it; a form whose extra digits are all
// zeros (a carry, or an expansion that ends early) is checked against the whole expansion.
Digits exactDigits(double a, int count) {
  constexpr int kSpare = 20;
  count = std::max(count, 1);
  if (a < 1e15 && a == std::floor(a)) {
    // A whole number's digits are its integer's.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(a));
    Digits d;
    d.digits.assign(buf, res.ptr);
    d.exponent = static_cast<int>(d.digits.size()) - 1;
    if (d.digits.size() > static_cast<std::size_t>(count)) d.digits.resize(static_cast<std::size_t>(count));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
  }
  if (count + kSpare < 700) {
    char buf[760];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, count + kSpare - 1);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    auto e = s.find('e');
    Digits d;
    d.digits.reserve(static_cast<std::size_t>(count + kSpare));
    for (char c : s.substr(0, e))
      if (c != '.') d.digits.push_back(c);
    const bool carried = std::all_of(d.digits.begin() + count, d.digits.end(), [](char c) { return c == '0'; });
    if (!carried) {
      std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), d.exponent);
      d.digits.resize(static_cast<std::size_t>(count));
      while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
      return d;
    }
  }
  Digits d = fullDigits(a);
  if (d.digits.size() > static_cast<std::size_t>(count)) d.digits.resize(static_cast<std::size_t>(count));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `keep` leading digits, rounding half away from zero; the result may be empty
// (the value rounds to zero) or gain a digit in front (999.5 -> 1000).
Digits roundDigits(Digits d, int keep) {
  if (keep < 0) return {"", d.exponent};
  if (static_cast<std::size_t>(keep) >= d.digits.size()) return d;
  bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    for (; i >= 0; --i) {
      auto& c = d.digits[static_cast<std::size_t>(i)];
      if (c == '9') {
        c = '0';
      } else {
        ++c;
        break;
      }
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string groupThousands(std::string_view intDigits) {
  std::string out;
  out.reserve(intDigits.size() + intDigits.size() / 3);
  std::size_t lead = intDigits.size() % 3;
  if (lead == 0) lead = 3;
  for (std::size_t i = 0; i < intDigits.size(); ++i) {
    if (i >= lead && (i - lead) % 3 == 0) out.push_back(',');
    out.push_back(intDigits[i]);
  }
  return out;
}

std::string nonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

// Integer and fraction digits of |value| rounded to `decimals` places.
void fixedParts(double value, int decimals, std::string& intPart, std::string& fracPart) {
  intPart = "0";
  fracPart.assign(static_cast<std::size_t>(decimals), '0');
  double a = std::fabs(value);
  if (a == 0) return;
  // Rounding to `decimals` places keeps exponent + 1 + decimals digits and reads one more.
  const int keep = exactDigits(a, 1).exponent + 1 + decimals;
  Digits d = roundDigits(exactDigits(a, keep + 1), keep);
  if (d.digits.empty()) return;
  // Digit k of d stands for 10^(exponent - k).
  if (d.exponent >= 0) {
    intPart.clear();
    for (int p = d.exponent; p >= 0; --p) {
      std::size_t k = static_cast<std::size_t>(d.exponent - p);
      intPart.push_back(k < d.digits.size() ? d.digits[k] : '0');
    }
  }
  for (int j = 0; j < decimals; ++j) {
    long k = static_cast<long>(d.exponent) + 1 + j;
    if (k >= 0 && static_cast<std::size_t>(k) < d.digits.size())
      fracPart[static_cast<std::size_t>(j)] = d.digits[static_cast<std::size_t>(k)];
  }
}

bool allZero(std::string_view a, std::string_view b) {
  auto zero = [](char c) { return c == '0'; };
  return std::all_of(a.begin(), a.end(), zero) && std::all_of(b.begin(), b.end(), zero);
}

std::string numberText(double value, int decimals, bool grouped) {
  if (!std::isfinite(value)) return nonFinite(value);
  decimals = std::clamp(decimals, 0, 340);
  std::string ip, fp;
  fixedParts(value, decimals, ip, fp);
  std::string out;
  // A value that rounds to zero shows no sign.
  if (value < 0 && !allZero(ip, fp)) out.push_back('-');
  out += grouped ? groupThousands(ip) : ip;
  if (decimals > 0) {
    out.push_back('.');
    out += fp;
  }
  return out;
}

constexpr bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int daysInMonth(int y, int m) {
  constexpr int table[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : table[m - 1];
}

// Days from 1970-01-01 on the proleptic Gregorian calendar.
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// Reads exactly `minLen`..`maxLen` digits at `pos`.
bool readField(std::string_view s, std::size_t& pos, std::size_t minLen, std::size_t maxLen,
               int& out) {
  std::size_t start = pos;
  out = 0;
  while (pos < s.size() && pos - start < maxLen && s[pos] >= '0' && s[pos] <= '9')
    out = out * 10 + (s[pos++] - '0');
  return pos - start >= minLen;
}

bool expect(std::string_view s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

std::string twoDigits(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

}  // namespace

std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute,
                                       int second) {
  DateTime t{year, month, day, hour, minute, second};
  if (!t.valid()) return std::nullopt;
  return t;
}

bool DateTime::valid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59;
}

std::int64_t DateTime::toEpochSeconds() const {
  return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
         hour * 3600 + minute * 60 + second;
}

DateTime DateTime::fromEpochSeconds(std::int64_t s) {
  static const std::int64_t lo = min().toEpochSeconds();
  static const std::int64_t hi = max().toEpochSeconds();
  s = std::clamp(s, lo, hi);
  std::int64_t days = s / 86400;
  std::int64_t rem = s % 86400;
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  DateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem / 60 % 60);
  t.second = static_cast<int>(rem % 60);
  return t;
}

DateTime DateTime::addSeconds(std::int64_t seconds) const {
  // Saturate before adding so that a huge offset cannot overflow.
  constexpr std::int64_t span = 400'000'000'000LL;
  return fromEpochSeconds(toEpochSeconds() + std::clamp(seconds, -span, span));
}

DateTime DateTime::addDays(std::int64_t days) const {
  constexpr std::int64_t span = 4'000'000LL;
  return addSeconds(std::clamp(days, -span, span) * 86400);
}

std::int64_t DateTime::secondsSince(const DateTime& other) const {
  return toEpochSeconds() - other.toEpochSeconds();
}

std::string_view trimSpaces(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string formatNumber(std::int64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  bool neg = !s.empty() && s[0] == '-';
  std::string out = neg ? "-" : "";
  out += groupThousands(s.substr(neg ? 1 : 0));
  return out;
}

std::string formatNumber(double value, int decimals) { return numberText(value, decimals, true); }

std::string formatFixed(double value, int decimals) { return numberText(value, decimals, false); }

std::string formatFloat(float value) {
  if (!std::isfinite(value)) return nonFinite(value);
  if (value == 0) return "0";
  // Whole values below 10^7 are the common case (integrity texts): print them directly.
  if (std::fabs(value) < 1e7f && value == std::trunc(value)) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long>(value));
    return std::string(buf, res.ptr);
  }
  Digits d = roundDigits(exactDigits(std::fabs(static_cast<double>(value)), 8), 7);
  std::string out = value < 0 ? "-" : "";
  const int e = d.exponent;
  const int n = static_cast<int>(d.digits.size());
  if (e > -5 && e < 7) {
    if (e < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-e - 1), '0');
      out += d.digits;
    } else {
      for (int k = 0; k <= e; ++k) out.push_back(k < n ? d.digits[static_cast<std::size_t>(k)] : '0');
      if (n > e + 1) {
        out.push_back('.');
        out.append(d.digits, static_cast<std::size_t>(e + 1));
      }
    }
    return out;
  }
  out.push_back(d.digits[0]);
  if (n > 1) {
    out.push_back('.');
    out.append(d.digits, 1);
  }
  out += e < 0 ? "E-" : "E+";
  out += twoDigits(e < 0 ? -e : e);
  return out;
}

std::string formatDay(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::optional<DateTime> parseDay(std::string_view s) {
  std::size_t pos = 0;
  int y, m, d;
  if (!readField(s, pos, 4, 4, y) || !expect(s, pos, '-') || !readField(s, pos, 2, 2, m) ||
      !expect(s, pos, '-') || !readField(s, pos, 2, 2, d) || pos != s.size())
    return std::nullopt;
  return DateTime::make(y, m, d);
}

std::string formatDateTime(const DateTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour,
                t.minute, t.second);
  return buf;
}

std::optional<DateTime> parseDateTime(std::string_view s) {
  std::size_t pos = 0;
  int mo, d, y, h, mi, sec;
  if (!readField(s, pos, 1, 2, mo) || !expect(s, pos, '/') || !readField(s, pos, 1, 2, d) ||
      !expect(s, pos, '/') || !readField(s, pos, 4, 4, y) || !expect(s, pos, ' ') ||
      !readField(s, pos, 1, 2, h) || !expect(s, pos, ':') || !readField(s, pos, 1, 2, mi) ||
      !expect(s, pos, ':') || !readField(s, pos, 1, 2, sec) || pos != s.size())
    return std::nullopt;
  return DateTime::make(y, mo, d, h, mi, sec);
}

}  // namespace zv
