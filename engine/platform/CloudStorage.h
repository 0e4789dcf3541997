#pragma once
// The phone's cloud storage: a key-value record of texts and named snapshots. Like a
// phone's cloud key-value store, the record works on a local copy, so its reads and
// writes answer at once and synchronize() makes the writes durable in one go.
// Snapshots are a saved-game service: their answers come in a later frame.
// The local stand-in keeps both in "cloud.sqlite" of the data folder, a file of its
// own, apart from the preference store. Settings:
//   "cloud.sync" ok | failed (synchronize answers false and writes nothing),
//   "cloud.answer" ok | failed | never for snapshot requests,
//   "cloud.delay" (seconds) and "cloud.delay.frames".
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace zv {

class SqliteFile;

using Bytes = std::vector<uint8_t>;

enum class SnapshotStatus { Ok, NotFound, Failed };

class CloudStorage {
 public:
  virtual ~CloudStorage() = default;
  // --- the key-value record
  virtual bool hasKey(const std::string& key) const = 0;
  // The number the entry's text spells; 0 when there is none or it spells no number.
  virtual int getInt(const std::string& key) const = 0;
  virtual float getFloat(const std::string& key) const = 0;
  // Empty when there is no entry.
  virtual std::string getString(const std::string& key) const = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual void deleteKey(const std::string& key) = 0;
  // Makes the record current and durable; false when that failed (the writes stay
  // pending for the next try).
  virtual bool synchronize() = 0;

  // --- snapshots
  virtual void readSnapshot(const std::string& name, Callback<SnapshotStatus, Bytes> done) = 0;
  virtual void writeSnapshot(const std::string& name, Bytes data, Callback<bool> done) = 0;
  virtual void deleteSnapshot(const std::string& name, Callback<bool> done) = 0;
};

class LocalCloudStorage : public CloudStorage {
 public:
  struct Script {
    Outcome sync = Outcome::Success;
    Outcome answer = Outcome::Success;
    Delay delay;
    static Script fromSettings();
  };

  explicit LocalCloudStorage(AnswerQueue& answers, Script script = Script::fromSettings());
  ~LocalCloudStorage() override;

  bool hasKey(const std::string& key) const override;
  int getInt(const std::string& key) const override;
  float getFloat(const std::string& key) const override;
  std::string getString(const std::string& key) const override;
  void setString(const std::string& key, const std::string& value) override;
  void deleteKey(const std::string& key) override;
  bool synchronize() override;
  void readSnapshot(const std::string& name, Callback<SnapshotStatus, Bytes> done) override;
  void writeSnapshot(const std::string& name, Bytes data, Callback<bool> done) override;
  void deleteSnapshot(const std::string& name, Callback<bool> done) override;

  // Opens the cloud file, reading what it holds, by the rule of every data file
  // (DataFile.h); false (and logged) when the record lives in memory for this run.
  bool open(const std::filesystem::path& file);
  // Open, and no read or write of the file has failed.
  bool keepsItsFile() const;
  // Synchronizes, then closes; the record goes back to memory only, empty.
  void close();
  bool isOpen() const { return file_ != nullptr; }

  Script& script() { return script_; }

 private:
  bool writeSnapshotNow(const std::string& name, const Bytes& data);
  bool deleteSnapshotNow(const std::string& name);

  AnswerSource answers_;
  Script script_;
  std::map<std::string, std::string, std::less<>> values_;
  // Changes since the last synchronize: a value, or none for a deletion.
  std::map<std::string, std::optional<std::string>, std::less<>> dirty_;
  std::map<std::string, Bytes, std::less<>> snapshots_;  // memory only, without a file
  std::unique_ptr<SqliteFile> file_;
};

}  // namespace zv
