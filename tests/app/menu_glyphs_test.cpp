// Every menu text of every language can be drawn: for each text a pass shows, one face of
// the font role its widget gets (the language's main font where the pass leaves the
// widget's font alone) has a glyph for every letter of it, as the window draws a text
// with one face. A missing glyph is FreeType's glyph index 0, the empty box on screen.
#ifdef ZV_HAVE_WINDOW
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/WindowFonts.h"
#include "app/WindowText.h"
#include "text/menu/Languages.h"
#include "text/menu/Localizing_Language.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::app;

namespace {

class Glyphs : public ::testing::Test {
 protected:
  Glyphs() { started = TTF_Init() == 0; }
  ~Glyphs() override {
    for (auto& [face, f] : open) TTF_CloseFont(f);
    if (started) TTF_Quit();
  }
  TTF_Font* font(const FontFace& face) {
    const std::string key = face.file.string() + "#" + std::to_string(face.face);
    auto it = open.find(key);
    if (it == open.end()) it = open.emplace(key, TTF_OpenFontIndex(face.file.c_str(), 24, face.face)).first;
    return it->second;
  }
  // The letters of `text` that no face of `faces` has all of the text's glyphs for:
  // those the best face lacks; nothing when one face has them all.
  std::vector<char32_t> lacking(const std::string& text, const std::vector<FontFace>& faces) {
    std::vector<char32_t> best;
    bool first = true;
    for (const FontFace& face : faces) {
      TTF_Font* f = font(face);
      if (!f) continue;
      std::vector<char32_t> missing;
      for (char32_t c : codePoints(text))
        if (c >= 0x20 && TTF_GlyphIsProvided32(f, c) == 0) missing.push_back(c);
      if (missing.empty()) return {};
      if (first || missing.size() < best.size()) best = missing;
      first = false;
    }
    return best;
  }
  bool started = false;
  std::map<std::string, TTF_Font*> open;
};

std::string hex(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace

TEST_F(Glyphs, EveryMenuTextOfEveryLanguageHasItsGlyphsInItsWidgetsFont) {
  ASSERT_TRUE(started) << TTF_GetError();
  std::vector<std::string> problems;
  size_t texts = 0;
  for (const LanguageRow& row : kLanguages) {
    const std::string main = Localizing_Language::mainFontRole(row.language);
    for (const auto& [text, assigned] : Localizing_Language::textsWithFonts(row.language)) {
      const std::string role = assigned.empty() ? main : assigned;
      const std::vector<FontFace> faces = roleFaces(role);
      if (faces.empty()) {
        problems.push_back(role + " has no font file here: install " + kRoleFontPackages);
        continue;
      }
      ++texts;
      if (auto missing = lacking(text, faces); !missing.empty()) {
        std::string which;
        for (char32_t c : missing) which += " " + hex(c);
        problems.push_back(std::string(row.name) + ", " + role + " lacks" + which + " for \"" + text + "\"");
      }
    }
  }
  // Each distinct problem once.
  std::sort(problems.begin(), problems.end());
  problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_GT(texts, 21u * 180u) << "every language's texts were looked at";
}

TEST_F(Glyphs, AFontWithoutTheLettersIsCaught) {
  // The check itself: Latin's face has no Thai, the Thai face has no Hangul.
  ASSERT_TRUE(started);
  const std::vector<FontFace> latin = roleFaces("EnglishFont");
  if (latin.empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  EXPECT_EQ(lacking("Zarvoline", latin), std::vector<char32_t>{});
  EXPECT_EQ(lacking("ดาว", latin), (std::vector<char32_t>{U'ด', U'า', U'ว'}));
  const std::vector<FontFace> korean = roleFaces("KoreanFont");
  EXPECT_EQ(lacking("신병", korean), std::vector<char32_t>{});
  EXPECT_EQ(lacking("ฮีโร่", korean), std::vector<char32_t>{});
  EXPECT_EQ(lacking("Nhà vô địch Новобранец", korean), std::vector<char32_t>{});
  // A text is drawn with one face: Hangul and Thai in one text have none.
  EXPECT_FALSE(lacking("신병 ฮีโร่", korean).empty());
}
TEST_F(Glyphs, EveryPlayTextOfEveryLanguageHasItsGlyphsInItsWidgetsFont) {
  ASSERT_TRUE(started) << TTF_GetError();
  std::vector<std::string> problems;
  size_t texts = 0;
  for (const LanguageRow& row : kLanguages) {
    for (const auto& [text, role] : Localizing_Language_Play::textsWithFonts(row.language)) {
      const std::vector<FontFace> faces = roleFaces(role);
      if (faces.empty()) {
        problems.push_back(role + " has no font file here: install " + kRoleFontPackages);
        continue;
      }
      ++texts;
      if (auto missing = lacking(text, faces); !missing.empty()) {
        std::string which;
        for (char32_t c : missing) which += " " + hex(c);
        problems.push_back(std::string(row.name) + ", " + role + " lacks" + which + " for \"" + text + "\"");
      }
    }
  }
  std::sort(problems.begin(), problems.end());
  problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_GT(texts, 21u * 125u) << "every language's play texts were looked at";
}
#endif
