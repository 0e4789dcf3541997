#include "text/menu/LocaleInfo.h"

#include "engine/platform/Device.h"

namespace zv {

std::string LocaleInfo::ToString() const { return LanguageCode == "zh" ? FullCode : LanguageCode; }

LocaleInfo NativePlugins::FromPlatform(const std::string& languageCode, const std::string& fullCode) {
  LocaleInfo info;
  info.LanguageCode = languageCode;
  info.FullCode = fullCode;
  if (const auto bar = fullCode.find('_'); bar != std::string::npos) info.CountryCode = fullCode.substr(bar + 1);
  info.DisplayLanguage = Device::languageName(languageCode);
  if (!languageCode.empty()) {
    // Both tests look at the code as reported, in this order; a code holding both
    // letters pairs ends up as English.
    if (languageCode.find("es") != std::string::npos) info.LanguageCode = fullCode == "es_ES" ? "es" : "es-la";
    if (languageCode.find("en") != std::string::npos)
      info.LanguageCode = fullCode == "en-GB" || fullCode == "en_GB" ? "en-GB" : "en";
  }
  return info;
}

LocaleInfo NativePlugins::GetCurrentLocale() {
  if (Device::inEditor()) {
    LocaleInfo info{"PC Language", "en", "US", "en_US"};
    return info;
  }
  const DeviceLocale l = Device::locale();
  return FromPlatform(l.language, l.fullCode);
}

}  // namespace zv
