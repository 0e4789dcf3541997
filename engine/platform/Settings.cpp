/*
 * Finds the data folder, locks it against a second running game, and serves settings by name. The
 * settings file is read whole, checked for kind and size, and parsed into one static map; get()
 * asks the environment first and that map second. DataDir::path() is worked out afresh on each
 * call, so an override has to be set before the folder is created, locked or read. The lock
 * creates its file but not the folder, so DataDir::ensure() has to come before it.
 */
#include "engine/platform/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/Format.h"
#include "engine/Log.h"

namespace zv {

namespace {
// Returned by reference, so setOverride() and clearOverride() change the one static object that
// path() reads.
std::optional<std::filesystem::path>& overrideDir() {
  static std::optional<std::filesystem::path> dir;
  return dir;
}

std::string trim(std::string_view s) { return std::string(trimSpaces(s)); }
}  // namespace

// The first source that is set wins: the override, XDG_DATA_HOME, HOME, then the current folder. A
// variable that is set but empty counts as not set. With only HOME=/home/p the result is
// /home/p/.local/share/zarvoline.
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
  // A folder that already exists is no error for create_directories(), so calling this again is
  // harmless. The second test covers a path that exists without being a folder.
  if (ec || !std::filesystem::is_directory(dir)) {
    Log::error("Cannot create the data folder " + Log::shown(dir.string()) + ": " +
               (ec ? ec.message() : "a file of that name is in the way"));
    return false;
  }
  return true;
}

// std::less<> lets find() take a string_view without building a string for each lookup.
std::map<std::string, std::string, std::less<>>& Settings::values() {
  static std::map<std::string, std::string, std::less<>> v;
  return v;
}

// Each failure is logged and gives a lock object holding -1. The lock belongs to the open
// descriptor, not to the file's existence, so a lock file left by an earlier run does not block
// this one.
DataDirLock DataDirLock::acquire() {
  const auto file = DataDir::path() / kFileName;
  const std::string name = Log::shown(DataDir::path().string());
  // O_NOFOLLOW refuses a symbolic link in the file's place, O_NONBLOCK keeps a FIFO there from
  // stalling the open, and O_CLOEXEC keeps a started program from inheriting the descriptor and
  // with it the lock.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    Log::error("Cannot lock the data folder " + name + ": " + Log::shown(file.string()) + ": " + std::strerror(errno));
    return DataDirLock(-1);
  }
  struct stat st {};
  // The check is made on the open descriptor, so it is about the very file that gets locked.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    Log::error("Cannot lock the data folder " + name + ": " + Log::shown(file.string()) + " is not a regular file");
    return DataDirLock(-1);
  }
  // LOCK_NB returns at once with EWOULDBLOCK when the lock is held elsewhere, which gets its own
  // message below.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is kept before close(), which may overwrite it.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      Log::error("The data folder " + name + " is in use by another game; close that one first, or give this one a "
                 "folder of its own with --data-dir");
    else
      Log::error("Cannot lock the data folder " + name + ": " + std::strerror(err));
    return DataDirLock(-1);
  }
  return DataDirLock(fd);
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

bool Settings::load() { return loadFile(DataDir::path() / "settings.ini"); }

namespace {
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The whole file, or why not. Non-blocking, so a FIFO or a device cannot stall the start.
std::optional<std::string> readSettingsFile(const std::filesystem::path& file, std::string& why) {
  // O_NOCTTY keeps a terminal opened by mistake from becoming the process's controlling terminal.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  // Closes the descriptor on each of the returns below.
  struct FdClose {
    int fd;
    ~FdClose() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "it is " + kindOf(st.st_mode) + ", not a regular file";
    return std::nullopt;
  }
  const std::string tooBig = "it is larger than " + std::to_string(Settings::kMaxFileBytes) + " bytes";
  if (static_cast<std::uintmax_t>(st.st_size) > Settings::kMaxFileBytes) {
    why = tooBig;
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal has failed only for the moment and is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // A file of exactly kMaxFileBytes is accepted. Checking after each block limits the excess
    // held in memory to one buffer.
    if (text.size() > Settings::kMaxFileBytes) {  // it grew while being read
      why = tooBig;
      return std::nullopt;
    }
  }
  return text;
}
}  // namespace

bool Settings::loadFile(const std::filesystem::path& file) {
  std::error_code ec;
  // A link to nothing is a file that is there and cannot be read, not a missing one.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return true;
  std::string why;
  auto text = readSettingsFile(file, why);
  // False is for a file that is there and cannot be read; a missing one returned true above and
  // leaves the settings at their defaults.
  if (!text) {
    Log::error("Cannot read the settings file " + Log::shown(file.string()) + ": " + why +
               ". The game stops here rather than run without it, as it may hold the key to the save; make it a "
               "readable file or move it away");
    return false;
  }
  parse(*text, file.string());
  return true;
}

namespace {
// Every setting the game reads; a name ending in '.' stands for the settings under it
// ("store.price." for "store.price.coin1").
constexpr std::string_view kKnownSettings[] = {
    "prefs.privateKey", "prefs.keys",
    "ads.init", "ads.rewarded", "ads.banner", "ads.delay", "ads.delay.frames", "ads.gameId", "ads.network",
    "games.signedIn", "games.user", "games.answer", "games.delay", "games.delay.frames", "games.achievement.",
    "games.leaderboard",
    "store.init", "store.purchase", "store.restore", "store.delay", "store.delay.frames", "store.price.",
    "store.currency",
    "cloud.sync", "cloud.answer", "cloud.delay", "cloud.delay.frames",
    "editor", "device.model", "device.network", "zarvoline.language",
    "urls.opener", "urls.crossBanner.android", "urls.crossBanner.ios", "urls.facebook", "urls.twitter",
    "support.mail", "window.font",
};

// The byte order mark some editors put before the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

// A name ending in a dot matches only keys longer than itself: "store.price.coin1" is known,
// "store.price." alone is not.
bool Settings::isKnown(std::string_view key) {
  for (std::string_view k : kKnownSettings)
    if (k.ends_with('.') ? key.size() > k.size() && key.starts_with(k) : key == k) return true;
  return false;
}

// Adds to the values already held, without clearing them first; when a key appears twice, the
// later line wins.
void Settings::parse(std::string_view text, std::string_view source) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  std::vector<std::string> unknown;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may have no newline. npos + 1 would wrap to 0, nothing would be removed and
    // the loop would never end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Blank and comment lines are counted as well, so the number in a message matches the one in
    // an editor.
    ++number;
    line = trimSpaces(line);
    // A # starts a comment only at the beginning of a line; after a value it is part of that
    // value.
    if (line.empty() || line[0] == '#') continue;
    // The first = splits the line, so a value may contain more of them: "support.mail = x=y" gives
    // the value "x=y".
    auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      // The line itself is not shown: it may be a key to the save that lost its '='.
      Log::error(Log::shown(source) + ":" + std::to_string(number) + ": not a key = value line, skipped");
      continue;
    }
    std::string key = trim(line.substr(0, eq));
    // A misspelt name would otherwise be a setting silently not taken.
    if (!isKnown(key) && std::find(unknown.begin(), unknown.end(), key) == unknown.end()) {
      Log::error(Log::shown(source) + ":" + std::to_string(number) + ": no setting is named " + Log::quoted(key) +
                 "; the line is not used");
      // Remembers the name, so a misspelling repeated on several lines is reported once per parse.
      unknown.push_back(key);
    }
    values()[std::move(key)] = trim(line.substr(eq + 1));
  }
}

// Letters become capitals and anything not a letter or digit becomes an underscore:
// "store.price.coin1" turns into ZARVOLINE_STORE_PRICE_COIN1. Keys that differ only in such
// characters share one variable.
std::string Settings::environmentName(std::string_view key) {
  std::string name = "ZARVOLINE_";
  for (char c : key)
    name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
  return name;
}

std::optional<std::string> Settings::get(std::string_view key) {
  // The environment wins over the file and over set(). A variable that is set but empty still
  // counts and gives an empty string, not the file's value.
  if (const char* env = std::getenv(environmentName(key).c_str())) return std::string(env);
  auto it = values().find(key);
  if (it == values().end()) return std::nullopt;
  return it->second;
}

std::string Settings::get(std::string_view key, std::string_view fallback) {
  auto v = get(key);
  // The fallback is used only when the setting is absent from both places; an empty value is
  // returned as it is.
  return v ? *v : std::string(fallback);
}

void Settings::set(std::string_view key, std::string_view value) {
  // The name is not checked against the known settings here, and a set environment variable still
  // hides the value from get().
  values()[std::string(key)] = std::string(value);
}

// Empties the map only; settings given through the environment remain.
void Settings::clear() { values().clear(); }

}  // namespace zv
