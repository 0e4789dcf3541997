/*
 * Keeps preferences in one in-memory store and copies the changes to an SQLite table on save.
 * Getters and setters touch memory only; a setter or delete also notes the key, and saveStore()
 * later writes the noted keys in one transaction. open() saves and closes an open store, then
 * reads the valid rows of the new file into memory, so no query runs after that for a lookup. The
 * store is a single static without a mutex, so calls must not overlap between threads.
 */
#include "engine/platform/PlayerPrefs.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/Log.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Settings.h"

namespace zv {

namespace fs = std::filesystem;

namespace {
using Value = std::variant<int, float, std::string>;

// The type names stored beside each value, in the order of Value's alternatives.
constexpr std::array<std::string_view, 3> kTypeNames = {"int", "float", "string"};

struct DbClose {
  // close_v2 waits for any statement still alive instead of failing and leaking.
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
  void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// values is what the getters see; changed holds names only. A name in changed that is still in
// values is to be written, one that is gone from values is to be deleted from the file.
struct Store {
  std::unordered_map<std::string, Value> values;
  std::unordered_set<std::string> changed;  // set or deleted since the last save
  bool wiped = false;                       // deleteAll() since the last save
  // A save failed on another program's lock: the next ones do not wait for it.
  bool lockFailed = false;
  fs::path file;
  // Members die in reverse: the statements are finalized before the connection closes.
  Db db;
  Stmt put, drop, dropAll;
};
Store& store() {
  static Store s;
  return s;
}

template <class T>
T read(const std::string& key, const T& def) {
  auto& v = store().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  // There is no conversion between types: a key stored as int 3 and read as a float gives the
  // caller's default, not 3.0.
  if (const T* p = std::get_if<T>(&it->second)) return *p;
  return def;
}

void write(const std::string& key, Value value) {
  auto& s = store();
  auto [it, added] = s.values.try_emplace(key, value);
  if (!added) {
    // Setting an equal value of the same type costs no write at the next save. int 5 and float 5.0
    // are different alternatives of the variant, so changing the type counts as a change.
    if (it->second == value) return;
    it->second = std::move(value);
  }
  s.changed.insert(key);
}

using Load = DataFile::Outcome;
using Fault = DataFile::Fault;

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with. rowValue() depends on that when it compares the class with the type name.
constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

// The result goes to code; on failure the returned Stmt is empty.
Stmt prepare(sqlite3* db, std::string_view sql, int& code) {
  sqlite3_stmt* st = nullptr;
  code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st, nullptr);
  return Stmt(st);
}

// A value row as the store wrote it, or nothing when the row was tampered with.
std::optional<Value> rowValue(sqlite3_stmt* st) {
  const unsigned char* type = sqlite3_column_text(st, 1);
  if (!type) return std::nullopt;
  // The length is asked for after the text, since sqlite3_column_bytes() reports the size of the
  // form last fetched. Using it keeps text with embedded zero bytes whole.
  std::string_view name(reinterpret_cast<const char*>(type),
                        static_cast<size_t>(sqlite3_column_bytes(st, 1)));
  int column = sqlite3_column_type(st, 2);
  if (name == kTypeNames[0]) {
    if (column != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 v = sqlite3_column_int64(st, 2);
    // SQLite integers have 64 bits: a stored 3000000000 does not fit an int and makes the row
    // invalid instead of wrapping to a negative number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return std::nullopt;
    return Value(static_cast<int>(v));
  }
  if (name == kTypeNames[1]) {
    // SQLite keeps a NaN as NULL; the store wrote one, so it reads one.
    if (column == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
    if (column != SQLITE_FLOAT && column != SQLITE_INTEGER) return std::nullopt;
    double v = sqlite3_column_double(st, 2);
    // A finite double too large for a float, such as 1e39, is refused. An infinity passes, because
    // a float preference can hold one itself.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return Value(static_cast<float>(v));
  }
  if (name == kTypeNames[2]) {
    if (column != SQLITE_TEXT) return std::nullopt;
    const unsigned char* text = sqlite3_column_text(st, 2);
    return Value(std::string(reinterpret_cast<const char*>(text),
                             static_cast<size_t>(sqlite3_column_bytes(st, 2))));
  }
  return std::nullopt;
}

// Opens the file into the store: the connection, its statements and every row.
Load load(Store& s, const fs::path& file) {
  sqlite3* raw = nullptr;
  Load connected = DataFile::connect(file, raw);
  if (connected.fault != Fault::None) return connected;
  // From here the connection has an owner, so each early return closes it.
  Db db(raw);
  int code = SQLITE_OK;

  if (Load shaped = DataFile::prepareTables(db.get(), kSchema); shaped.fault != Fault::None) return shaped;

  Stmt rows = prepare(db.get(), "SELECT key, type, value FROM prefs", code);
  // Another program's database, or a table of another shape: not ours to read.
  if (code != SQLITE_OK) return DataFile::shapeFailure(db.get(), code);
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(rows.get(), 0);
    if (!key) continue;
    std::string name(reinterpret_cast<const char*>(key),
                     static_cast<size_t>(sqlite3_column_bytes(rows.get(), 0)));
    if (auto v = rowValue(rows.get())) {
      s.values[name] = std::move(*v);
    } else {
      // The row stays in the file until the key is written again.
      Log::error("Preference " + Log::quoted(name) + " in " + Log::shown(file.string()) +
                 " does not hold a valid value; it reads as the default");
    }
  }
  // The loop also ends on a read error. The rows taken so far are then dropped, so part of a file
  // is never taken for the whole of it.
  if (code != SQLITE_DONE) {
    s.values.clear();
    return DataFile::failure(db.get(), code);
  }
  rows.reset();

  s.put = prepare(db.get(), "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
                  code);
  // Each step runs only if the one before succeeded, so code keeps the first error for the report.
  if (code == SQLITE_OK) s.drop = prepare(db.get(), "DELETE FROM prefs WHERE key = ?1", code);
  if (code == SQLITE_OK) s.dropAll = prepare(db.get(), "DELETE FROM prefs", code);
  if (code != SQLITE_OK) {
    s.values.clear();
    // The connection is still owned by the local db and closes on return, so the store must not
    // keep statements that belong to it.
    s.put.reset();
    s.drop.reset();
    s.dropAll.reset();
    return DataFile::failure(db.get(), code);
  }
  // The connection is handed over last: isOpen() tests only s.db, so it turns true only for a
  // store that is fully loaded and has its statements.
  s.db = std::move(db);
  s.file = file;
  return {};
}

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool step(sqlite3_stmt* st) {
  int code = sqlite3_step(st);
  // Reset makes the statement ready for the next key. Clearing the bindings drops pointers to the
  // caller's text, which was bound without a copy. The result is taken from the step itself,
  // before both.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return code == SQLITE_DONE;
}

bool bindValue(sqlite3_stmt* st, const Value& v) {
  // The variant's index picks the type name, so kTypeNames must stay in the order of Value's
  // alternatives. SQLITE_STATIC means SQLite does not copy: the value must stay unchanged until
  // step() has run.
  sqlite3_bind_text(st, 2, kTypeNames[v.index()].data(),
                    static_cast<int>(kTypeNames[v.index()].size()), SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&v)) return sqlite3_bind_int(st, 3, *i) == SQLITE_OK;
  if (const float* f = std::get_if<float>(&v))
    return sqlite3_bind_double(st, 3, static_cast<double>(*f)) == SQLITE_OK;
  const auto& text = std::get<std::string>(v);
  return sqlite3_bind_text64(st, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
         SQLITE_OK;
}

bool bindKey(sqlite3_stmt* st, const std::string& key) {
  return sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) ==
         SQLITE_OK;
}

bool writeChanges(Store& s) {
  // The wipe goes first. After deleteAll() and then setInt("a", 1), the table is emptied and "a"
  // is inserted; the other way round the new row would be lost.
  if (s.wiped && !step(s.dropAll.get())) return false;
  // The set is only read here. If a write fails halfway, saveStore() rolls back and the full list
  // of changes is still there for the next try.
  for (const auto& key : s.changed) {
    auto it = s.values.find(key);
    if (it != s.values.end()) {
      if (!bindKey(s.put.get(), key) || !bindValue(s.put.get(), it->second) ||
          !step(s.put.get()))
        return false;
    } else if (!bindKey(s.drop.get(), key) || !step(s.drop.get())) {
      return false;
    }
  }
  return true;
}
}  // namespace

void PlayerPrefs::setInt(const std::string& key, int value) { write(key, value); }
void PlayerPrefs::setFloat(const std::string& key, float value) { write(key, value); }
void PlayerPrefs::setString(const std::string& key, const std::string& value) {
  write(key, value);
}
int PlayerPrefs::getInt(const std::string& key, int d) { return read(key, d); }
float PlayerPrefs::getFloat(const std::string& key, float d) { return read(key, d); }
std::string PlayerPrefs::getString(const std::string& key, const std::string& d) {
  return read(key, d);
}
bool PlayerPrefs::hasKey(const std::string& key) { return store().values.count(key) != 0; }

void PlayerPrefs::deleteKey(const std::string& key) {
  auto& s = store();
  // Deleting a key that is not in memory leaves nothing for the next save to do.
  if (s.values.erase(key) != 0) s.changed.insert(key);
}

void PlayerPrefs::deleteAll() {
  auto& s = store();
  s.values.clear();
  // Earlier changes are covered by the wipe. Keys set after this call are noted again and written
  // after it.
  s.changed.clear();
  s.wiped = true;
}

namespace {
bool saveStore(bool last) {
  auto& s = store();
  // Without a file, or without changes, there is nothing to do and that counts as success.
  if (!s.db || (s.changed.empty() && !s.wiped)) return true;
  sqlite3* db = s.db.get();
  // Waiting out a lock on every save would hold the frame that long each time.
  if (s.lockFailed) sqlite3_busy_timeout(db, last ? DataFile::busyTimeoutMs() : 0);
  // BEGIN IMMEDIATE asks for the write lock up front, so another program's write lock shows up
  // before any row has been touched.
  bool ok = exec(db, "BEGIN IMMEDIATE") && writeChanges(s) && exec(db, "COMMIT");
  if (!ok) {
    // The message and the code are read before ROLLBACK, which would replace them with its own
    // result.
    std::string why = sqlite3_errmsg(db);
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5,
    // which is SQLITE_BUSY.
    const bool locked = (sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY;
    // Autocommit is on when no transaction is open, as when BEGIN itself failed; there is nothing
    // to roll back then.
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    if (locked && !s.lockFailed) {
      s.lockFailed = true;
      why += " (another program holds it: the next saves of this run do not wait for it, the last one does)";
    }
    Log::error("Preferences could not be saved to " + Log::shown(s.file.string()) + ": " + why +
               "; the values stay in memory and the next save tries again");
    return false;
  }
  // The notes are cleared only after COMMIT has succeeded, so a failed save loses none of them.
  s.changed.clear();
  s.wiped = false;
  return true;
}
}  // namespace

bool PlayerPrefs::save() { return saveStore(false); }
bool PlayerPrefs::finalSave() { return saveStore(true); }

// With db empty, save() returns true without writing and isOpen() is false, while path() still
// names the file.
void PlayerPrefs::detach() {
  auto& s = store();
  // Statements before the connection, as the store's members die.
  s.put.reset();
  s.drop.reset();
  s.dropAll.reset();
  s.db.reset();
}

bool PlayerPrefs::open(const fs::path& file) {
  // Closing first saves the old file's changes before the store is replaced below.
  if (isOpen()) close();
  auto& s = store();
  s = Store{};
  if (DataFile::open(file, "preferences", [&] { return load(s, file); })) return true;
  // Removes whatever a failed load left behind, so the store is empty, in memory only, and path()
  // is empty too.
  s = Store{};
  return false;
}

bool PlayerPrefs::openDefault() {
  if (!DataDir::ensure()) return false;
  return open(DataDir::path() / "prefs.db");
}

void PlayerPrefs::close() {
  save();
  // Move assignment goes through the members in declaration order, so here the connection is
  // closed before its statements are finalized. sqlite3_close_v2() allows that: the connection
  // lives on until its last statement is gone.
  store() = Store{};
}

bool PlayerPrefs::isOpen() { return store().db != nullptr; }
fs::path PlayerPrefs::path() { return store().file; }

}  // namespace zv
