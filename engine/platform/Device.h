#pragma once
// What the game asks of the device itself: its locale, its name for the support mail,
// whether it can reach the internet, and whether this is a development run.
#include <string>

namespace zv {

// The device's language as a phone reports it: "ko" and "ko_KR" for a Korean phone.
struct DeviceLocale {
  std::string language;  // lower-case code: "ko", "en", "zh"
  std::string country;   // upper-case code, empty when the locale names none
  std::string fullCode;  // language, '_', country: "ko_KR"; the language alone without a country
};

enum class NetworkReach { None, Carrier, LocalArea };

class Device {
 public:
  // From the "zarvoline.language" setting ("ja_JP", "en-GB"), else LC_ALL, LC_MESSAGES, then LANG (the first that is set and not empty); "C",
  // "POSIX" and nothing at all answer English, and so does a development run ("editor"
  // setting), as the engine's editor would. Read anew on every call.
  static DeviceLocale locale();
  // Parses one POSIX locale name ("ko_KR.UTF-8", "sr_RS@latin"); English for "C",
  // "POSIX" and empty.
  static DeviceLocale parseLocale(const std::string& name);
  // The language's English name for the support mail ("Korean"); "Unknown" when the
  // code is not one the table knows.
  static std::string languageName(const std::string& languageCode);

  // True when the "editor" setting is 1: a development run, not a phone.
  static bool inEditor();
  // "device.model" setting, else the machine's name.
  static std::string model();
  // The operating system's name and release, as uname tells them.
  static std::string operatingSystem();
  // "device.network" none | carrier | wifi (default wifi).
  static NetworkReach internetReachability();
};

}  // namespace zv
