#pragma once
// The 21 languages of the game and the one choice of a language from the locale key,
// shared by the menu texts, the play texts and the tutorial line: a first-match table of
// tests on the key (whole-key equality, or a case-sensitive substring), English when no
// row holds, an empty key included.
#include <array>
#include <cstdint>
#include <string_view>

namespace zv {

// In the order of the choice table.
enum class Language : uint8_t {
  Korean, EnglishUK, English, Japanese, ChineseSimplified, ChineseTraditional, Portuguese, Spanish,
  Spanish2, German, Indonesian, Russian, French, Italian, Thai, Dutch, Malay, Vietnamese, Swedish,
  Turkish, Polish,
};
inline constexpr int kLanguageCount = 21;

struct LanguageRow {
  Language language;
  std::string_view name;      // the SysLanguage name every later switch compares with
  std::string_view fileCode;  // the data files' name: "<fileCode>.txt"
  // The key is one of `equals`, or holds one of `contains`.
  std::array<std::string_view, 2> equals;
  std::array<std::string_view, 2> contains;
  int logo;  // the title logo: 0 the default one
};

// Rows 2 and 8 test equality only; the last seven rows look for the bare letters anywhere.
inline constexpr std::array<LanguageRow, kLanguageCount> kLanguages = {{
    {Language::Korean, "Korean", "ko", {"ko"}, {"ko-"}, 1},
    {Language::EnglishUK, "English (United Kingdom)", "en-GB", {"en-GB"}, {}, 0},
    {Language::English, "English", "en", {"en"}, {"en-"}, 0},
    {Language::Japanese, "Japanese", "ja", {"ja"}, {"ja-"}, 2},
    {Language::ChineseSimplified, "ChineseSimplified", "zh-CN", {"zh_CN"}, {"zh_CN"}, 5},
    {Language::ChineseTraditional, "ChineseTraditional", "zh-TW", {"zh_TW"}, {"zh_TW"}, 3},
    {Language::Portuguese, "Portuguese", "pt", {"pt"}, {"pt-"}, 0},
    {Language::Spanish, "Spanish", "es", {"es"}, {}, 0},
    {Language::Spanish2, "Spanish2", "es-la", {"es-la"}, {"es-"}, 0},
    {Language::German, "German", "de", {"de"}, {"de-"}, 0},
    {Language::Indonesian, "Indonesian", "id", {"id", "in"}, {"in-", "id-"}, 0},
    {Language::Russian, "Russian", "ru", {"ru"}, {"ru-"}, 0},
    {Language::French, "French", "fr", {"fr"}, {"fr-"}, 0},
    {Language::Italian, "Italian", "it", {"it"}, {"it-"}, 0},
    {Language::Thai, "Thai", "th", {"tha"}, {"th"}, 4},
    {Language::Dutch, "Dutch", "nl", {"nl"}, {"nl"}, 0},
    {Language::Malay, "Malay", "ms", {"ms"}, {"ms"}, 0},
    {Language::Vietnamese, "Vietnamese", "vi", {"vi"}, {"vi"}, 0},
    {Language::Swedish, "Swedish", "sv", {"sv"}, {"sv"}, 0},
    {Language::Turkish, "Turkish", "tr", {"tr"}, {"tr"}, 0},
    {Language::Polish, "Polish", "pl", {"pl"}, {"pl"}, 0},
}};

// The first row whose test holds for the key; English when none does.
Language chooseLanguage(std::string_view key);
const LanguageRow& languageRow(Language l);
// The language of a SysLanguage name; English for a name no row has.
Language languageNamed(std::string_view name);

}  // namespace zv
