/*
 * Answers what the game asks about its machine from settings, environment variables and uname,
 * keeping no state between calls. For the language, locale() chooses one source and hands its text
 * to parseLocale(), which turns it into codes or falls back to English. The other queries let a
 * setting speak first or ask the system directly, and each has a fixed answer for when its source
 * yields nothing.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace zv {

namespace {
const DeviceLocale kEnglish{"en", "US", "en_US"};

struct LanguageName {
  std::string_view code;
  std::string_view name;
};
// Matched exactly, so codes must come in lower case, as parseLocale() makes them. Indonesian and
// Norwegian are each listed under two codes.
constexpr LanguageName kLanguageNames[] = {
    {"ko", "Korean"},     {"en", "English"},    {"ja", "Japanese"},   {"zh", "Chinese"},
    {"pt", "Portuguese"}, {"es", "Spanish"},    {"de", "German"},     {"id", "Indonesian"},
    {"in", "Indonesian"}, {"ru", "Russian"},    {"fr", "French"},     {"it", "Italian"},
    {"th", "Thai"},       {"nl", "Dutch"},      {"ms", "Malay"},      {"vi", "Vietnamese"},
    {"sv", "Swedish"},    {"tr", "Turkish"},    {"pl", "Polish"},     {"ar", "Arabic"},
    {"cs", "Czech"},      {"da", "Danish"},     {"fi", "Finnish"},    {"el", "Greek"},
    {"he", "Hebrew"},     {"hu", "Hungarian"},  {"nb", "Norwegian"},  {"no", "Norwegian"},
    {"ro", "Romanian"},   {"sk", "Slovak"},     {"uk", "Ukrainian"},  {"hi", "Hindi"},
};

constexpr Word<NetworkReach> kReachWords[] = {
    {"none", NetworkReach::None}, {"carrier", NetworkReach::Carrier}, {"wifi", NetworkReach::LocalArea},
    {"lan", NetworkReach::LocalArea}};

// The cast matters: the ctype functions are undefined for negative char values. Empty text passes,
// so callers check the length as well.
bool allOf(std::string_view s, int (*pred)(int)) {
  for (char c : s)
    if (!pred(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

DeviceLocale Device::parseLocale(const std::string& name) {
  std::string_view n = name;
  // "ko_KR.UTF-8@modifier": the codeset and the modifier say nothing of the language.
  n = n.substr(0, n.find('@'));
  n = n.substr(0, n.find('.'));
  if (n.empty() || n == "C" || n == "POSIX") return kEnglish;
  std::string_view lang = n.substr(0, n.find('_'));
  // Without '_' the language is the whole name, and substr one past its end would throw; hence the
  // size test.
  std::string_view country = lang.size() < n.size() ? n.substr(lang.size() + 1) : std::string_view();
  if (lang.size() < 2 || lang.size() > 8 || !allOf(lang, std::isalpha)) return kEnglish;
  DeviceLocale out;
  for (char c : lang) out.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A country part that doesn't fit is dropped while the language stays: "zh_Hant_TW" leaves
  // "Hant_TW", seven characters, so the result is plain "zh".
  if (country.size() >= 2 && country.size() <= 3 && allOf(country, std::isalnum))
    for (char c : country) out.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  out.fullCode = out.country.empty() ? out.language : out.language + "_" + out.country;
  return out;
}

DeviceLocale Device::locale() {
  if (inEditor()) return kEnglish;
  // A tester's or player's choice of language beats the session's; "ja-JP" reads as "ja_JP".
  if (auto chosen = Settings::get("zarvoline.language"); chosen && !chosen->empty()) {
    std::string name = *chosen;
    for (char& c : name)
      if (c == '-') c = '_';
    return parseLocale(name);
  }
  // The first variable with text decides, even when it parses to English: LC_ALL=C hides
  // LANG=ko_KR.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return parseLocale(v);
  return kEnglish;
}

std::string Device::languageName(const std::string& code) {
  for (const auto& l : kLanguageNames)
    if (l.code == code) return std::string(l.name);
  return "Unknown";
}

bool Device::inEditor() { return settingWord("editor", kYesNoWords, false); }

std::string Device::model() {
  if (auto m = Settings::get("device.model"); m && !m->empty()) return *m;
  utsname u{};
  if (uname(&u) != 0) return "PC";
  return std::string("PC (") + u.machine + ")";
}

std::string Device::operatingSystem() {
  utsname u{};
  if (uname(&u) != 0) return "Unknown";
  return std::string(u.sysname) + " " + u.release;
}

NetworkReach Device::internetReachability() {
  return settingWord("device.network", kReachWords, NetworkReach::LocalArea);
}

}  // namespace zv
