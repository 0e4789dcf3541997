/*
 * Keeps a key-value record and named snapshots, in an SQLite file when one is open and otherwise
 * in memory. Record reads come from values_, which open fills; setString and deleteKey change it
 * at once and note the change in dirty_, which synchronize later writes to the file. Snapshots
 * skip that step: with a file they are read and written directly in their table when the posted
 * answer runs, and snapshots_ serves only when there is none. The script can refuse a synchronize
 * and can fail or withhold snapshot answers.
 */
#include "engine/platform/CloudStorage.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/platform/SqliteFile.h"

namespace zv {

namespace {
constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS record (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS snapshots (name TEXT PRIMARY KEY, data BLOB NOT NULL);";
// Names each column of both tables. CREATE TABLE IF NOT EXISTS leaves an existing table as it is,
// so one with other columns would get past the schema but not this query.
constexpr std::string_view kProbe = "SELECT r.key, r.value, s.name, s.data FROM record r, snapshots s";

constexpr Word<Outcome> kSyncWords[] = {{"ok", Outcome::Success}, {"failed", Outcome::Failure}};

// The result points into the caller's text, which must outlive it; this is why getInt holds its
// string in a variable.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

LocalCloudStorage::Script LocalCloudStorage::Script::fromSettings() {
  Script s;
  s.sync = settingWord("cloud.sync", kSyncWords, s.sync);
  s.answer = settingWord("cloud.answer", kOutcomeWords, s.answer);
  s.delay = Delay::fromSettings("cloud");
  return s;
}

LocalCloudStorage::LocalCloudStorage(AnswerQueue& answers, Script script)
    : answers_(answers), script_(std::move(script)) {}

LocalCloudStorage::~LocalCloudStorage() { close(); }

bool LocalCloudStorage::hasKey(const std::string& key) const { return values_.count(key) != 0; }

std::string LocalCloudStorage::getString(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

int LocalCloudStorage::getInt(const std::string& key) const {
  std::string text = getString(key);
  std::string_view t = trimmed(text);
  int v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole trimmed text must be a number: " 12 " gives 12, while "12a", an empty text, a
  // missing key and a value too large for int give 0.
  return r.ec == std::errc() && r.ptr == t.data() + t.size() ? v : 0;
}

float LocalCloudStorage::getFloat(const std::string& key) const {
  // Floats are written in the device's culture: a decimal comma reads like a point.
  std::string text = getString(key);
  std::string t(trimmed(text));
  // Only a lone comma without a point is taken as decimal: "1,5" reads as 1.5, but "1,234.5" is
  // left alone, stops the parse at its comma and gives 0.
  if (t.find('.') == std::string::npos)
    if (auto c = t.find(','); c != std::string::npos && t.find(',', c + 1) == std::string::npos) t[c] = '.';
  float v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars accepts "inf" and "nan", so the finite check is what turns them into 0.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return 0;
  return v;
}

void LocalCloudStorage::setString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_[key] = value;
}

void LocalCloudStorage::deleteKey(const std::string& key) {
  values_.erase(key);
  // An empty optional marks a deletion. There is one entry per key, so the last change before a
  // synchronize wins.
  dirty_[key] = std::nullopt;
}

bool LocalCloudStorage::synchronize() {
  // The pending changes stay in dirty_, so a later call can still write them.
  if (script_.sync != Outcome::Success) return false;
  // Without a file values_ is already the whole record, and the notes have nowhere to go.
  if (!file_ || dirty_.empty()) {
    dirty_.clear();
    return true;
  }
  bool ok = file_->transaction([&] {
    SqliteFile::Statement put(*file_, "INSERT OR REPLACE INTO record (key, value) VALUES (?1, ?2)");
    SqliteFile::Statement del(*file_, "DELETE FROM record WHERE key = ?1");
    for (const auto& [key, value] : dirty_) {
      SqliteFile::Statement& st = value ? put : del;
      st.bind(1, key);
      if (value) st.bind(2, *value);
      if (!st.run()) return false;
      // SQLite needs a statement reset before it can be bound again for the next key.
      st.reset();
    }
    return true;
  });
  // Cleared only once the transaction has succeeded; after a failure the same changes are written
  // again next time.
  if (ok) dirty_.clear();
  return ok;
}

bool LocalCloudStorage::writeSnapshotNow(const std::string& name, const Bytes& data) {
  if (!file_) {
    snapshots_[name] = data;
    return true;
  }
  SqliteFile::Statement st(*file_, "INSERT OR REPLACE INTO snapshots (name, data) VALUES (?1, ?2)");
  return st.bind(1, name).bind(2, data).run();
}

bool LocalCloudStorage::deleteSnapshotNow(const std::string& name) {
  if (!file_) {
    snapshots_.erase(name);
    return true;
  }
  SqliteFile::Statement st(*file_, "DELETE FROM snapshots WHERE name = ?1");
  return st.bind(1, name).run();
}

void LocalCloudStorage::readSnapshot(const std::string& name, Callback<SnapshotStatus, Bytes> done) {
  if (script_.answer == Outcome::Never) return;
  if (script_.answer != Outcome::Success || name.empty())
    return answer(answers_, script_.delay, done, SnapshotStatus::Failed, Bytes{});
  answers_.post(script_.delay, [this, name, done] {
    // Skips the read when nobody waits for it, unlike a write or delete, which has an effect of
    // its own.
    if (!done.wanted()) return;
    if (!file_) {
      auto it = snapshots_.find(name);
      return it == snapshots_.end() ? done(SnapshotStatus::NotFound, Bytes{}) : done(SnapshotStatus::Ok, it->second);
    }
    SqliteFile::Statement st(*file_, "SELECT data FROM snapshots WHERE name = ?1");
    st.bind(1, name);
    if (st.step()) return done(SnapshotStatus::Ok, st.blob(0));
    // step() gives no row both for a missing name and for an error; the statement's own state
    // tells the two apart.
    done(st ? SnapshotStatus::NotFound : SnapshotStatus::Failed, Bytes{});
  });
}

void LocalCloudStorage::writeSnapshot(const std::string& name, Bytes data, Callback<bool> done) {
  if (script_.answer == Outcome::Never) return;
  if (script_.answer != Outcome::Success || name.empty()) return answer(answers_, script_.delay, done, false);
  // Written when the service answers, whether or not the requester is still there.
  answers_.post(script_.delay, [this, name, data = std::move(data), done] { done(writeSnapshotNow(name, data)); });
}

void LocalCloudStorage::deleteSnapshot(const std::string& name, Callback<bool> done) {
  if (script_.answer == Outcome::Never) return;
  if (script_.answer != Outcome::Success || name.empty()) return answer(answers_, script_.delay, done, false);
  answers_.post(script_.delay, [this, name, done] { done(deleteSnapshotNow(name)); });
}

bool LocalCloudStorage::open(const std::filesystem::path& path) {
  // Writes pending changes to the previous file and empties the maps, so that two records never
  // mix. If the new file then fails to open, the storage goes on empty and in memory.
  close();
  file_ = SqliteFile::open(path, kSchema, kProbe, "cloud storage");
  if (!file_) return false;
  SqliteFile::Statement st(*file_, "SELECT key, value FROM record");
  while (st.step()) values_[st.text(0)] = st.text(1);
  return true;
}

void LocalCloudStorage::close() {
  // Must run before the file is released. A failed synchronize leaves dirty_ filled, so its size
  // is the number of keys whose changes are lost.
  if (file_ && !dirty_.empty() && !synchronize())
    Log::error("Cloud storage: " + std::to_string(dirty_.size()) + " unsynchronized changes are lost at close");
  file_.reset();
  values_.clear();
  dirty_.clear();
  snapshots_.clear();
}

bool LocalCloudStorage::keepsItsFile() const { return file_ && !file_->failed(); }

}  // namespace zv
