// Texts as the window lays them out: markup dropped, lines kept, words wrapped.
#include <gtest/gtest.h>

#include "app/WindowText.h"

using namespace zv::app;

TEST(WindowText, MarkupIsDroppedAndOtherAngleBracketsStay) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"<color=#FFCC00>x2</color> coins", "x2 coins"},
      {"<b>BOSS</b> <i>incoming</i>", "BOSS incoming"},
      {"<size=60>3</size>", "3"},
      {"a < b > c", "a < b > c"},
      {"<bold>", "<bold>"},
      {"<color=red>unclosed", "unclosed"},
      {"<", "<"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(stripRichText(c.in), c.out) << c.in;
}

TEST(WindowText, LinesBreakAtNewlinesAndWrapAtWordsToTheWidth) {
  auto measure = [](std::string_view s) { return static_cast<float>(s.size()) * 10.0f; };  // 10 per letter
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"GAME OVER", 200, {"GAME OVER"}},
      {"GAME OVER", 60, {"GAME", "OVER"}},
      {"Stage 1\nClear", 500, {"Stage 1", "Clear"}},
      {"one two three four", 95, {"one two", "three", "four"}},
      {"unbreakable", 30, {"unbreakable"}},  // runs over rather than vanish
      {"a\r\nb", 100, {"a", "b"}},
      {"\n", 100, {"", ""}},
      {"no width wraps nothing", 0, {"no width wraps nothing"}},
  };
  for (const Case& c : cases) EXPECT_EQ(layoutLines(c.text, c.width, measure), c.lines) << c.text;
}

TEST(WindowText, Utf8DecodesAndBrokenBytesBecomeReplacements) {
  EXPECT_EQ(codePoints("Aé€😀"), (std::vector<char32_t>{U'A', U'é', U'€', U'😀'}));
  EXPECT_EQ(codePoints("\xC3"), (std::vector<char32_t>{0xFFFD}));
  EXPECT_EQ(codePoints("\xE2\x82x"), (std::vector<char32_t>{0xFFFD, 0xFFFD, U'x'}));
  EXPECT_EQ(codePoints("\xFF" "a"), (std::vector<char32_t>{0xFFFD, U'a'}));
}
