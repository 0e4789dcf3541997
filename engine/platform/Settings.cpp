#include "engine/platform/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/Format.h"
#include "engine/Log.h"

namespace zv {

namespace {
std::optional<std::filesystem::path>& overrideDir() {
  static std::optional<std::filesystem::path> dir;
  return dir;
}

std::string trim(std::string_view s) { return std::string(trimSpaces(s)); }
}  // namespace

std::filesystem::path DataDir::path() {
  if (overrideDir()) return *overrideDir();
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "zarvoline";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "zarvoline";
  return std::filesystem::current_path() / "zarvoline-data";
}

void DataDir::setOverride(std::filesystem::path dir) { overrideDir() = std::move(dir); }
void DataDir::clearOverride() { overrideDir().reset(); }

bool DataDir::ensure() {
  std::error_code ec;
  auto dir = path();
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    Log::error("Cannot create the data folder " + dir.string() + ": " + ec.message());
    return false;
  }
  return true;
}

std::map<std::string, std::string, std::less<>>& Settings::values() {
  static std::map<std::string, std::string, std::less<>> v;
  return v;
}

void Settings::load() { loadFile(DataDir::path() / "settings.ini"); }

void Settings::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto text = trim(line);
    if (text.empty() || text[0] == '#') continue;
    auto eq = text.find('=');
    if (eq == std::string::npos) {
      Log::error(file.string() + ":" + std::to_string(number) + ": not a key = value line, skipped");
      continue;
    }
    values()[trim(std::string_view(text).substr(0, eq))] = trim(std::string_view(text).substr(eq + 1));
  }
}

std::string Settings::environmentName(std::string_view key) {
  std::string name = "ZARVOLINE_";
  for (char c : key)
    name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
  return name;
}

std::optional<std::string> Settings::get(std::string_view key) {
  if (const char* env = std::getenv(environmentName(key).c_str())) return std::string(env);
  auto it = values().find(key);
  if (it == values().end()) return std::nullopt;
  return it->second;
}

std::string Settings::get(std::string_view key, std::string_view fallback) {
  auto v = get(key);
  return v ? *v : std::string(fallback);
}

void Settings::set(std::string_view key, std::string_view value) {
  values()[std::string(key)] = std::string(value);
}

void Settings::clear() { values().clear(); }

}  // namespace zv
