#pragma once
// The device's language as the text tables ask for it: one query, made anew at every
// ask, and the language key every language choice tests (the menu, the play and the
// tutorial all go through chooseLanguage in Languages.h).
#include <string>

namespace zv {

struct LocaleInfo {
  std::string DisplayLanguage;  // the language's English name ("Korean"), for the support mail
  // The platform's code, narrowed: Spanish reads "es" only for Spain and "es-la" otherwise,
  // English "en-GB" for Britain and "en" otherwise; empty when the platform reports none.
  std::string LanguageCode;
  std::string CountryCode;
  std::string FullCode;  // language, '_', country and what else the platform appends: "zh_TW"
  // The language key: FullCode for Chinese (told apart by country), else LanguageCode.
  std::string ToString() const;
};

class NativePlugins {
 public:
  // The locale of the platform layer (see Device::locale: the "zarvoline.language"
  // setting, else LC_ALL, LC_MESSAGES, LANG; a development run answers "en_US").
  static LocaleInfo GetCurrentLocale();
  // The record for a code and full code as a phone reports them, with the Spanish and
  // English narrowing applied (both test containment, as the phones' codes were read).
  static LocaleInfo FromPlatform(const std::string& languageCode, const std::string& fullCode);
};

}  // namespace zv
