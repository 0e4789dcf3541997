#pragma once
// Where the game keeps its files, and the few settings a player or tester may change
// without a rebuild. Settings come from "settings.ini" in the data folder (key = value
// lines, '#' comments) and from the environment, which wins: the key "prefs.key" is read
// from ZARVOLINE_PREFS_KEY.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

class DataDir {
 public:
  // $XDG_DATA_HOME/zarvoline, else ~/.local/share/zarvoline, unless overridden.
  static std::filesystem::path path();
  static void setOverride(std::filesystem::path dir);
  static void clearOverride();
  // Creates the folder when missing; false (and logged) when it cannot be made.
  static bool ensure();
};

class Settings {
 public:
  // Reads settings.ini from the data folder; a missing file is no error.
  static void load();
  static void loadFile(const std::filesystem::path& file);
  static std::optional<std::string> get(std::string_view key);
  static std::string get(std::string_view key, std::string_view fallback);
  // For tests and tools; the environment still wins.
  static void set(std::string_view key, std::string_view value);
  static void clear();
  static std::string environmentName(std::string_view key);

 private:
  static std::map<std::string, std::string, std::less<>>& values();
};

}  // namespace zv
