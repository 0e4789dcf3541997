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
#include <utility>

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

// The data folder held for one run ("zarvoline.lock" in it, locked with flock), so a
// second game on the same folder is turned away instead of racing for its files. The
// system drops the lock when the holder dies, however it dies.
class DataDirLock {
 public:
  // Takes the lock without waiting. Not held (and logged) when another game holds it or
  // the lock file cannot be made.
  static DataDirLock acquire();
  DataDirLock(DataDirLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  DataDirLock& operator=(DataDirLock&&) = delete;
  DataDirLock(const DataDirLock&) = delete;
  ~DataDirLock();
  bool held() const { return fd_ >= 0; }
  static constexpr const char* kFileName = "zarvoline.lock";

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;
};

class Settings {
 public:
  // Reads settings.ini from the data folder; a missing file is no error. One that is
  // there but cannot be read (no permission, a folder, a FIFO, a device, over 1 MiB) is:
  // false, and logged. The game must not run without it, as it may hold the player's own
  // key for the save.
  static bool load();
  static bool loadFile(const std::filesystem::path& file);
  // The lines of a settings file; `source` names it in messages. A byte order mark
  // before the first line is no part of its key; a key that no setting reads is logged
  // once, by name.
  static void parse(std::string_view text, std::string_view source);
  // Whether the game reads a setting of that name.
  static bool isKnown(std::string_view key);
  static constexpr std::size_t kMaxFileBytes = 1 << 20;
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
