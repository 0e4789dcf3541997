// The device locale as the text tables see it: the platform's code narrowed for Spanish
// and English, the language key (the full code for Chinese), and the one language choice
// the menu, the play and the tutorial share, walked row by row with its edge cases.
#include <gtest/gtest.h>

#include <string>

#include "engine/PlatformFixture.h"
#include "engine/platform/Settings.h"
#include "text/menu/Languages.h"
#include "text/menu/LocaleInfo.h"

using namespace zv;
using namespace zv::test;

using LocaleTest = PlatformTest;

TEST(LocaleKey, ThePlatformsCodeIsNarrowedAndChineseIsToldApartByCountry) {
  struct Case {
    const char *code, *full, *key;
  };
  const Case cases[] = {
      {"es", "es_ES", "es"},       {"es", "es_MX", "es-la"},    {"es", "es", "es-la"},
      {"es", "es_AR", "es-la"},    {"en", "en_GB", "en-GB"},    {"en", "en-GB", "en-GB"},
      {"en", "en_US", "en"},       {"en", "en_AU", "en"},       {"en", "en_IN", "en"},
      {"en", "en", "en"},          {"en", "en_GB_#Latn", "en"}, {"zh", "zh_CN", "zh_CN"},
      {"zh", "zh_TW", "zh_TW"},    {"zh", "zh_HK", "zh_HK"},    {"zh", "zh_TW_#Hant", "zh_TW_#Hant"},
      {"zh", "", ""},              {"ko", "ko_KR", "ko"},       {"ja", "ja_JP", "ja"},
      {"in", "in_ID", "in"},       {"id", "id_ID", "id"},       {"th", "th_TH", "th"},
      {"pt", "pt_BR", "pt"},       {"", "", ""},
      // Containment, not equality: three letters holding "es" or "en" are narrowed too.
      {"ses", "ses_ML", "es-la"},  {"ven", "ven_ZA", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " / " + c.full);
    EXPECT_EQ(NativePlugins::FromPlatform(c.code, c.full).ToString(), c.key);
  }
  const LocaleInfo gb = NativePlugins::FromPlatform("en", "en_GB");
  EXPECT_EQ(gb.LanguageCode, "en-GB");
  EXPECT_EQ(gb.FullCode, "en_GB");
  EXPECT_EQ(gb.CountryCode, "GB");
}

TEST(LanguageChoice, EveryRowFirstMatchWinsAndEnglishIsTheDefault) {
  struct Case {
    const char* key;
    Language language;
    int logo;
  };
  const Case cases[] = {
      {"ko", Language::Korean, 1},
      {"ko-KR", Language::Korean, 1},
      {"en-GB", Language::EnglishUK, 0},
      {"en", Language::English, 0},
      {"en-US", Language::English, 0},
      {"ja", Language::Japanese, 2},
      {"zh_CN", Language::ChineseSimplified, 5},
      {"zh_CN_#Hans", Language::ChineseSimplified, 5},
      {"zh_TW", Language::ChineseTraditional, 3},
      {"zh_TW_#Hant", Language::ChineseTraditional, 3},
      {"zh_HK", Language::English, 0},  // Hong Kong, Singapore and a bare zh match no row
      {"zh_SG", Language::English, 0},
      {"zh", Language::English, 0},
      {"pt", Language::Portuguese, 0},
      {"es", Language::Spanish, 0},
      {"es-la", Language::Spanish2, 0},
      {"de", Language::German, 0},
      {"id", Language::Indonesian, 0},
      {"in", Language::Indonesian, 0},
      {"ru", Language::Russian, 0},
      {"fr", Language::French, 0},
      {"it", Language::Italian, 0},
      {"th", Language::Thai, 4},
      {"tha", Language::Thai, 4},
      {"nl", Language::Dutch, 0},
      {"ms", Language::Malay, 0},
      {"vi", Language::Vietnamese, 0},
      {"sv", Language::Swedish, 0},
      {"tr", Language::Turkish, 0},
      {"pl", Language::Polish, 0},
      {"trv", Language::Turkish, 0},  // the last rows find their letters anywhere
      {"ar", Language::English, 0},
      {"he", Language::English, 0},
      {"", Language::English, 0},
      {"EN", Language::English, 0},  // case counts: no row holds, so the default
      {"en_GB", Language::English, 0},  // the key is never the full code for English
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("key \"") + c.key + "\"");
    const Language l = chooseLanguage(c.key);
    EXPECT_EQ(languageRow(l).name, languageRow(c.language).name);
    EXPECT_EQ(languageRow(l).logo, c.logo);
  }
}

TEST(LanguageChoice, TheNamesAreTheTwentyOneOfTheTableInOrder) {
  const char* names[] = {"Korean", "English (United Kingdom)", "English", "Japanese", "ChineseSimplified",
                         "ChineseTraditional", "Portuguese", "Spanish", "Spanish2", "German", "Indonesian",
                         "Russian", "French", "Italian", "Thai", "Dutch", "Malay", "Vietnamese", "Swedish",
                         "Turkish", "Polish"};
  for (int i = 0; i < kLanguageCount; ++i) {
    EXPECT_EQ(kLanguages[static_cast<size_t>(i)].name, names[i]);
    EXPECT_EQ(static_cast<int>(kLanguages[static_cast<size_t>(i)].language), i);
    EXPECT_EQ(languageNamed(names[i]), kLanguages[static_cast<size_t>(i)].language);
  }
  EXPECT_EQ(languageNamed("Klingon"), Language::English);
}

// The whole path: the setting or the session's variables, the platform's record, the key.
TEST_F(LocaleTest, TheDevicesLocaleReachesTheChoiceThroughTheSettingOrTheSession) {
  struct Case {
    const char *setting, *lang;
    Language language;
    const char* full;
  };
  const Case cases[] = {
      {nullptr, "ja_JP.UTF-8", Language::Japanese, "ja_JP"},
      {nullptr, "es_ES.UTF-8", Language::Spanish, "es_ES"},
      {nullptr, "es_MX.UTF-8", Language::Spanish2, "es_MX"},
      {nullptr, "en_GB.UTF-8", Language::EnglishUK, "en_GB"},
      {nullptr, "zh_TW.UTF-8", Language::ChineseTraditional, "zh_TW"},
      {nullptr, "zh_HK.UTF-8", Language::English, "zh_HK"},
      {nullptr, "C", Language::English, "en_US"},
      {"th_TH", "ru_RU.UTF-8", Language::Thai, "th_TH"},
      {"ru-RU", "ja_JP.UTF-8", Language::Russian, "ru_RU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "-") + " / " + c.lang);
    ScopedEnv env{{"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", c.lang}};
    Settings::set("zarvoline.language", c.setting ? c.setting : "");
    const LocaleInfo info = NativePlugins::GetCurrentLocale();
    EXPECT_EQ(info.FullCode, c.full);
    EXPECT_EQ(languageRow(chooseLanguage(info.ToString())).name, languageRow(c.language).name);
  }
  // A development run is the editor: English whatever the machine says.
  Settings::set("editor", "1");
  const LocaleInfo editor = NativePlugins::GetCurrentLocale();
  EXPECT_EQ(editor.ToString(), "en");
  EXPECT_EQ(editor.FullCode, "en_US");
  EXPECT_EQ(editor.DisplayLanguage, "PC Language");
}
