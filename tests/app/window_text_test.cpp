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

TEST(WindowText, ChineseJapaneseAndThaiWrapBetweenLettersWhereTheyMay) {
  auto measure = [](std::string_view s) { return static_cast<float>(codePoints(s).size()) * 10.0f; };
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"次のステージが解放されました", 60, {"次のステージ", "が解放されま", "した"}},
      // A closing mark never starts a line, an opening one never ends one.
      {"解放されました。", 70, {"解放されまし", "た。"}},
      {"以「天空之王」身分", 30, {"以「天", "空之", "王」身", "分"}},
      // Digits and Latin inside stay whole; blanks still break.
      {"在無限模式中達到50,000分", 90, {"在無限模式中達到", "50,000分"}},
      {"Gather 12 more", 70, {"Gather", "12 more"}},
      {"unbreakable", 30, {"unbreakable"}},
  };
  for (const Case& c : cases) EXPECT_EQ(layoutLines(c.text, c.width, measure), c.lines) << c.text;

  // Thai has no blanks between words: a run too wide breaks between letters, never before a
  // mark that sits on the letter before it nor after a vowel written before its consonant.
  const std::string thai = "ปลดล็อคด่านถัดไปแล้ว";
  const std::vector<std::string> lines = layoutLines(thai, 50, measure);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const std::string& l : lines) {
    joined += l;
    EXPECT_LE(measure(l), 50.0f) << l;
    const std::vector<char32_t> cps = codePoints(l);
    const char32_t first = cps.front(), last = cps.back();
    EXPECT_FALSE(first == 0x0E31 || (first >= 0x0E34 && first <= 0x0E3A) || (first >= 0x0E47 && first <= 0x0E4E)) << l;
    EXPECT_FALSE(last >= 0x0E40 && last <= 0x0E44) << l;
  }
  EXPECT_EQ(joined, thai);
  // Thai that fits with its blanks breaks only there.
  EXPECT_EQ(layoutLines("ทำคะแนนสูง เพื่อสะสมดาว", 130, measure),
            (std::vector<std::string>{"ทำคะแนนสูง", "เพื่อสะสมดาว"}));
}

TEST(WindowText, Utf8DecodesAndBrokenBytesBecomeReplacements) {
  EXPECT_EQ(codePoints("Aé€😀"), (std::vector<char32_t>{U'A', U'é', U'€', U'😀'}));
  EXPECT_EQ(codePoints("\xC3"), (std::vector<char32_t>{0xFFFD}));
  EXPECT_EQ(codePoints("\xE2\x82x"), (std::vector<char32_t>{0xFFFD, 0xFFFD, U'x'}));
  EXPECT_EQ(codePoints("\xFF" "a"), (std::vector<char32_t>{0xFFFD, U'a'}));
}

TEST(WindowText, ATextThatDoesNotFitItsBoxWrapsFirstThenTakesTheLargestSizeThatFits) {
  // A font whose letters are as wide as 0.5 of its size and whose lines are 1.2 of it apart.
  TextMetrics metrics{[](std::string_view s, int size) { return static_cast<float>(s.size()) * 0.5f * size; },
                      [](int size) { return 1.2f * static_cast<float>(size); }};
  struct Case {
    const char* what;
    const char* text;
    float w, h;
    int size;
    int fitted;
    std::vector<std::string> lines;
    bool fits;
  };
  const Case cases[] = {
      {"fits as it is", "GO", 100, 60, 40, 40, {"GO"}, true},
      {"wraps at its own size", "one two", 60, 100, 20, 20, {"one", "two"}, true},
      // 13 letters at 40 need 260; wrapped it is two lines of 6 letters (120 wide) at most 33.
      {"wraps, then shrinks", "Take this now", 200, 80, 40, 33, {"Take this", "now"}, true},
      {"one long word shrinks to its width", "Requirements", 120, 100, 40, 20, {"Requirements"}, true},
      {"never below half its size", "Requirements", 60, 100, 40, 20, {"Requirements"}, false},
      {"too tall shrinks", "A\nB\nC", 100, 80, 40, 22, {"A", "B", "C"}, true},
      {"a box of no size takes it as it is", "anything at all", 0, 0, 40, 40, {"anything at all"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FittedText f = fitText(c.text, c.w, c.h, c.size, 1.0f, metrics);
    EXPECT_EQ(f.size, c.fitted);
    EXPECT_EQ(f.lines, c.lines);
    EXPECT_EQ(f.fits, c.fits);
    if (f.fits && c.w > 0) {
      EXPECT_LE(f.width, c.w + 0.5f);
      EXPECT_LE(f.height, c.h + 0.5f);
    }
  }
}
