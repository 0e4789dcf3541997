/*
 * Compares the text made from numbers and dates, and the values read back from it, with exact
 * expected results. Most tests walk a table of cases and print the input on a mismatch, so a new
 * case is usually one more row. The exception is a sweep that builds its own doubles and uses
 * snprintf as the reference for formatFixed. The date tests go through text in both directions and
 * then check DateTime's own arithmetic, including its two ends. The tests share no state and can
 * run in any order.
 */
#include "engine/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include <limits>

namespace zv {
namespace {

// The smallest 64-bit value is in the table because its magnitude does not fit in an int64: a
// formatter that negates first and prints afterwards would overflow on it.
TEST(FormatNumber, GroupsWholeNumbers) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {-1000, "-1,000"},
      {123456, "123,456"},
      {1234567, "1,234,567"},
      {-98765432, "-98,765,432"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

// Each row goes through both functions, whose results may differ only in the commas. The value
// just below one half catches rounding done as floor(v + 0.5), since that sum is already 1.0 in a
// double. The 1e21 row is beyond the int64 range, so the digits cannot come from an integer cast.
TEST(FormatNumber, RoundsDoublesHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    const char* grouped;
    const char* fixed;
  };
  const Case cases[] = {
      {2.5, 0, "3", "3"},
      {-2.5, 0, "-3", "-3"},
      {0.5, 0, "1", "1"},
      {1.5, 0, "2", "2"},
      {0.49999999999999994, 0, "0", "0"},  // the double just below one half
      {-0.4, 0, "0", "0"},                 // no sign on a value that rounds to zero
      {999.5, 0, "1,000", "1000"},
      {1234567.891, 2, "1,234,567.89", "1234567.89"},
      {0.125, 2, "0.13", "0.13"},  // exactly a half in binary
      {1.005, 2, "1.00", "1.00"},  // really 1.00499999999999989...
      {-1234.5, 1, "-1,234.5", "-1234.5"},
      {12, 3, "12.000", "12.000"},
      {1e21, 0, "1,000,000,000,000,000,000,000", "1000000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatNumber(c.value, c.decimals), c.grouped) << c.value;
    EXPECT_EQ(formatFixed(c.value, c.decimals), c.fixed) << c.value;
  }
  // Values that are not finite become words, and the requested number of decimals adds nothing to
  // them.
  EXPECT_EQ(formatNumber(std::nan(""), 0), "NaN");
  EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
}

// The C library prints a double's exact value rounded half to even; away from the exact
// halves the two rules agree, so every value that is not a half at its last place must print
// the same. The values cover carries through runs of nines, expansions that end early, whole
// numbers, the countdown's frame-step values and a spread of magnitudes.
TEST(FormatNumber, FixedDigitsAgreeWithTheExactValueAwayFromHalves) {
  // Tells whether v lies exactly halfway between two results at this many decimals: the first
  // dropped digit is 5 and only zeros follow. For 0.125 at 2 decimals the tail is "5000...", a
  // half; for 0.7 at 0 decimals it starts with 7, so it is not.
  auto isHalf = [](double v, int decimals) {
    char exact[1100];
    std::snprintf(exact, sizeof exact, "%.800f", std::fabs(v));
    std::string s(exact);
    std::string tail = s.substr(s.find('.') + 1 + static_cast<std::size_t>(decimals));
    return tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
  };
  std::vector<double> values = {0.30000000000000004, std::nextafter(10.0, 0.0), std::nextafter(1.0, 2.0),
                                9.9999999999999995e-8, 99.999999999999986, 0.0049999999999999999,
                                4.9999999999999991, 123456789012345.67, 1e15, 1e15 + 1, 4503599627370495.5,
                                1e-300, 1.7976931348623157e308, 0.1, 0.7, 1.0 / 3.0, 2.0 / 3.0};
  // Runs from 5 down to 0 in steps of a sixtieth. Some of these are true halves, such as 4.5 at
  // frame 30, and are skipped for zero decimals.
  for (int frame = 0; frame <= 300; ++frame) values.push_back(5.0 - frame / 60.0);
  std::uint64_t x = 88172645463325252ull;
  // The fixed seed makes the sequence the same on every run, so a failure can be repeated. The
  // seed must not be zero, because shifts and xors would then give zero forever.
  for (int i = 0; i < 400; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    // Dropping 11 bits leaves 53, as many as a double holds exactly, so the mantissa falls in [0,
    // 1). The power of ten below runs from -20 to 19.
    const double mantissa = static_cast<double>(x >> 11) / static_cast<double>(1ull << 53);
    values.push_back((i % 2 ? -1 : 1) * mantissa * std::pow(10.0, static_cast<int>(x % 40) - 20));
  }
  for (double v : values)
    for (int decimals : {0, 1, 2, 3, 6, 17}) {
      // On a half the two rules may part: 2.5 at zero decimals is "2" from snprintf but "3" from
      // formatFixed.
      if (isHalf(v, decimals)) continue;
      char want[1100];
      std::snprintf(want, sizeof want, "%.*f", decimals, v);
      std::string expected = want;
      // snprintf keeps the minus on a value that rounds to zero, formatFixed does not. Text made
      // only of minus, zeros and point, such as "-0.00", therefore loses its first character
      // before the comparison.
      if (expected[0] == '-' && expected.find_first_not_of("-0.") == std::string::npos) expected.erase(0, 1);
      EXPECT_EQ(formatFixed(v, decimals), expected) << std::hexfloat << v << " decimals " << decimals;
    }
}

TEST(FormatFloat, GeneralFormWithSevenDigits) {
  struct Case {
    float value;
    const char* text;
  };
  // The rows sit on both sides of each switch to exponent form: 0.0001 and 9999999 stay plain,
  // 0.00001 and 1e7 do not. The first product is slightly above 15 as a float, and seven digits
  // hide that. Rounding 12345665 half to even would give 1.234566E+07 instead.
  const Case cases[] = {
      {0.15f * 100, "15"},
      {1e7f, "1E+07"},
      {1.5e-5f, "1.5E-05"},
      {9999.999f, "9999.999"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {-6000.0f, "-6000"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},
      {1.2345f, "1.2345"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {9999999.0f, "9999999"},
      {12345678.0f, "1.234568E+07"},
      {12345665.0f, "1.234567E+07"},  // an exact half at the 7th digit rounds away
      {-3.4028235e38f, "-3.402823E+38"},
      {123.456789f, "123.4568"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatFloat(c.value), c.text) << c.value;
}

// Writing pads every field, while reading the stored form also takes single digits for month, day
// and time.
TEST(DateText, RoundTripsTheStoredForm) {
  DateTime t{2024, 2, 29, 7, 5, 9};
  EXPECT_EQ(formatDateTime(t), "02/29/2024 07:05:09");
  EXPECT_EQ(parseDateTime("02/29/2024 07:05:09"), t);
  EXPECT_EQ(parseDateTime("2/29/2024 7:5:9"), t);
  EXPECT_EQ(formatDay(t), "2024-02-29");
  EXPECT_EQ(parseDay("2024-02-29"), DateTime(2024, 2, 29));
  EXPECT_EQ(formatDateTime(DateTime::min()), "01/01/0001 00:00:00");
}

TEST(DateText, BadTextGivesNothing) {
  // The whole string must match, so a blank at either end is refused, as is a third digit in the
  // month. The long run of nines exceeds 64 bits and must give nothing rather than a wrapped
  // number.
  const char* bad[] = {
      "",
      "garbage",
      "02/30/2024 00:00:00",   // no 30 February
      "02/29/2023 00:00:00",   // not a leap year
      "13/01/2024 00:00:00",
      "01/01/2024 24:00:00",
      "01/01/2024 23:60:00",
      "01/01/2024 23:00:60",
      "01/01/24 10:00:00",
      "2024-01-01 10:00:00",
      "01/01/2024 10:00:00 ",
      " 01/01/2024 10:00:00",
      "01/01/2024 10:00",
      "01/01/0000 00:00:00",
      "001/01/2024 10:00:00",
      "01/01/2024T10:00:00",
      "99999999999999999999",
  };
  for (const char* s : bad) EXPECT_FALSE(parseDateTime(s).has_value()) << s;
  // Unlike the stored form, the day form insists on two digits for the month.
  const char* badDays[] = {"", "2024-1-01", "2024-02-30", "20240101", "2024-01-01x"};
  for (const char* s : badDays) EXPECT_FALSE(parseDay(s).has_value()) << s;
}

TEST(DateTimeValue, EpochArithmeticAndOrder) {
  EXPECT_EQ((DateTime{1970, 1, 1, 0, 0, 0}.toEpochSeconds()), 0);
  EXPECT_EQ((DateTime{2000, 3, 1, 0, 0, 0}.toEpochSeconds()), 951868800);
  EXPECT_EQ(DateTime::fromEpochSeconds(951868799), (DateTime{2000, 2, 29, 23, 59, 59}));
  // Times before 1970 need division that rounds down: -1 belongs to the last second of the
  // previous day, not to day zero.
  EXPECT_EQ(DateTime::fromEpochSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));

  DateTime t{2023, 12, 31, 23, 59, 30};
  EXPECT_EQ(t.addSeconds(31), (DateTime{2024, 1, 1, 0, 0, 1}));
  // 31 days lead to 31 January and 29 more to 29 February, so the leap day has to be counted.
  EXPECT_EQ(t.addDays(60), (DateTime{2024, 2, 29, 23, 59, 30}));
  EXPECT_EQ(t.addSeconds(31).secondsSince(t), 31);
  EXPECT_LT(t, t.addSeconds(1));
  // The month must be compared before the day, or 31 January would sort after 1 February.
  EXPECT_LT((DateTime{2023, 1, 31}), (DateTime{2023, 2, 1}));

  // The ends saturate rather than wrap.
  EXPECT_EQ(DateTime::min().addSeconds(-1), DateTime::min());
  EXPECT_EQ(DateTime::max().addDays(1), DateTime::max());
  // The year 1 already has a negative epoch count, so adding INT64_MIN to it would overflow 64
  // bits; the limit has to be checked before the sum is made.
  EXPECT_EQ(DateTime::min().addSeconds(INT64_MIN), DateTime::min());
  EXPECT_EQ(DateTime::max().addSeconds(INT64_MAX), DateTime::max());
  EXPECT_GT(DateTime::max().secondsSince(DateTime::min()), 0);
}

}  // namespace
}  // namespace zv
