// What the log shows of outside text: escaped so it cannot forge lines or steer a terminal,
// UTF-8 kept, cut past its limit with the whole length said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

using namespace zv;

TEST(LogShown, ControlsAndBrokenUtf8AreEscapedAndTextIsKept) {
  struct Row {
    const char* name;
    std::string in, shown, quoted;
  };
  const Row rows[] = {
      {"plain", "abc 1-2", "abc 1-2", "\"abc 1-2\""},
      {"empty", "", "", "\"\""},
      {"line breaks and tabs", "a\nb\rc\td", "a\\nb\\rc\\td", "\"a\\nb\\rc\\td\""},
      {"NUL stays visible", std::string("a\0b", 3), "a\\x00b", "\"a\\x00b\""},
      {"escape and DEL", "\x1b[31m\x7f", "\\x1b[31m\\x7f", "\"\\x1b[31m\\x7f\""},
      {"backslash", "a\\b", "a\\\\b", "\"a\\\\b\""},
      {"quote only escaped inside quotes", "say \"hi\"", "say \"hi\"", "\"say \\\"hi\\\"\""},
      {"UTF-8 kept", "\xce\xa9mega \xe2\x9c\x88 \xf0\x9f\x9a\x80", "\xce\xa9mega \xe2\x9c\x88 \xf0\x9f\x9a\x80",
       "\"\xce\xa9mega \xe2\x9c\x88 \xf0\x9f\x9a\x80\""},
      {"C1 control", "a\xc2\x85z", "a\\xc2\\x85z", "\"a\\xc2\\x85z\""},
      {"no-break space is text", "a\xc2\xa0z", "a\xc2\xa0z", "\"a\xc2\xa0z\""},
      {"lone continuation byte", "a\x80z", "a\\x80z", "\"a\\x80z\""},
      {"overlong form", "\xc0\xaf", "\\xc0\\xaf", "\"\\xc0\\xaf\""},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80", "\"\\xed\\xa0\\x80\""},
      {"cut sequence at the end", "ok\xe2\x9c", "ok\\xe2\\x9c", "\"ok\\xe2\\x9c\""},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\"\\xf4\\x90\\x80\\x80\""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Log::shown(r.in), r.shown);
    EXPECT_EQ(Log::quoted(r.in), r.quoted);
  }
}

TEST(LogShown, ALongTextIsCutBetweenCharactersWithItsLengthSaid) {
  const std::string limit(Log::kShownLimit, 'x');
  EXPECT_EQ(Log::shown(limit), limit) << "the limit itself is not cut";

  const std::string longer(5000, 'y');
  EXPECT_EQ(Log::shown(longer), std::string(Log::kShownLimit, 'y') + " ... (5000 bytes)");
  EXPECT_EQ(Log::quoted(longer), "\"" + std::string(Log::kShownLimit, 'y') + "\" ... (5000 bytes)");

  // A two-byte character across the limit goes whole to the cut part.
  const std::string across = std::string(Log::kShownLimit - 1, 'z') + "\xce\xa9" + "tail";
  EXPECT_EQ(Log::shown(across), std::string(Log::kShownLimit - 1, 'z') + " ... (" +
                                    std::to_string(across.size()) + " bytes)");
  // Escapes count what they show, not the limit: 200 NULs show all 200.
  const std::string nuls(Log::kShownLimit, '\0');
  EXPECT_EQ(Log::shown(nuls).size(), 4 * Log::kShownLimit);
}

// A debug line goes to the sink and to a capture with its level, but is not echoed: a line
// written every frame must not bury the others on stderr.
TEST(LogLevels, DebugLinesReachTheSinkAndCapturesButNotTheEcho) {
  std::vector<LogLine> sunk;
  Log::setQuiet(false);  // an earlier test in this process may have silenced the echo
  Log::setSink([&](const LogLine& l) { sunk.push_back(l); });
  testing::internal::CaptureStderr();
  Log::debug("every frame");
  Log::info("once");
  Log::error("broken");
  const std::string echoed = testing::internal::GetCapturedStderr();
  Log::setSink({});
  EXPECT_EQ(echoed, "once\nerror: broken\n");
  ASSERT_EQ(sunk.size(), 3u);
  EXPECT_EQ(sunk[0].level, LogLevel::Debug);
  EXPECT_EQ(sunk[0].text, "every frame");
  LogCapture log;
  Log::debug("seen");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Debug);
  EXPECT_EQ(log.errors(), 0);
}
