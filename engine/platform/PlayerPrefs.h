#pragma once
// The preference store: typed values by key, kept in memory and written to the store
// file (SQLite) by save(). Until a file is opened the store lives in memory only (tests,
// tools), and save() has nothing to write.
#include <filesystem>
#include <string>

namespace zv {

class PlayerPrefs {
 public:
  static void setInt(const std::string& key, int value);
  static void setFloat(const std::string& key, float value);
  static void setString(const std::string& key, const std::string& value);
  // A key of another type, or no key, answers the default.
  static int getInt(const std::string& key, int defaultValue = 0);
  static float getFloat(const std::string& key, float defaultValue = 0.f);
  static std::string getString(const std::string& key, const std::string& defaultValue = "");
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  static void deleteAll();

  // Writes every change since the last save as one transaction. False (and logged) when
  // the write failed; the values stay in memory and the next save tries again. A file
  // locked by another program is waited for (DataFile::busyTimeoutMs) until a save has
  // failed that way; the later saves then try without waiting, so the frame is not held.
  static bool save();
  // The save at the stop: the last chance, so it waits for a lock the full time.
  static bool finalSave();
  // Lets go of the file without writing anything to it: the values stay, in memory only,
  // and later saves have no file to write (for a file that must be kept as it is).
  static void detach();

  // Opens the store file, reading what it holds, by the rule of every data file
  // (DataFile.h): a file that is no database or is corrupt is moved aside under a new
  // name, reported, and a fresh store starts; one that cannot be reached is left as it
  // is. An open store is closed (and so saved) first; values held in memory only are
  // dropped. False (and logged) when no file could be opened: the store then stays in
  // memory only.
  static bool open(const std::filesystem::path& file);
  // Opens "prefs.db" in the data folder, creating the folder when missing.
  static bool openDefault();
  // Saves, then closes; the store goes back to memory only, empty.
  static void close();
  static bool isOpen();
  static std::filesystem::path path();
};

}  // namespace zv
