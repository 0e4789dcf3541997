#include "engine/platform/DataFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Clock.h"

namespace zv {

namespace fs = std::filesystem;

namespace {
// SQLite's own side files, which belong to whichever main file sits beside them.
constexpr std::array<std::string_view, 3> kSideFiles = {"-journal", "-wal", "-shm"};

std::string kindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::socket: return "a socket";
    default: return "something else";
  }
}

bool anyExists(const fs::path& base) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(base, ec))) return true;
  for (auto side : kSideFiles)
    if (fs::exists(fs::symlink_status(fs::path(base.string() + std::string(side)), ec))) return true;
  return false;
}

// Moves the file and its side files aside. A side file left behind would be replayed into
// the fresh file, so failing to move one fails the whole move.
std::optional<fs::path> moveAside(const fs::path& file, std::string& why) {
  fs::path aside = DataFile::asideName(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  for (auto side : kSideFiles) {
    fs::path from = file.string() + std::string(side);
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, aside.string() + std::string(side), ec);
    if (ec) {
      why = "moved, but " + Log::shown(from.string()) + " could not follow it: " + ec.message();
      return std::nullopt;
    }
  }
  return aside;
}

void closeQuietly(sqlite3*& db) {
  sqlite3_close_v2(db);
  db = nullptr;
}
}  // namespace

DataFile::Outcome DataFile::failure(sqlite3* db, int code) {
  const int primary = code & 0xff;
  Outcome o{primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Fault::BadContents : Fault::Unreachable,
            db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
  // "unable to open database file" alone does not say a permission is missing.
  if (int err = db ? sqlite3_system_errno(db) : 0; err != 0 && o.fault == Fault::Unreachable)
    o.reason += std::string(" (") + std::strerror(err) + ")";
  return o;
}

DataFile::Outcome DataFile::shapeFailure(sqlite3* db, int code) {
  if ((code & 0xff) == SQLITE_ERROR) return {Fault::BadContents, std::string("other tables: ") + sqlite3_errmsg(db)};
  return failure(db, code);
}

namespace {
// Empty when `path` is a regular file, a link to one, or not there; else what it is. SQLite
// opens the main file and its side files alike, and reading a FIFO blocks for good.
std::string notRegular(const fs::path& path) {
  std::error_code ec;
  const fs::file_status target = fs::status(path, ec);
  if (fs::exists(target) && !fs::is_regular_file(target)) return "it is " + kindOf(target.type()) + ", not a regular file";
  if (!fs::exists(target) && fs::is_symlink(fs::symlink_status(path, ec))) return "it is a link to nothing";
  return {};
}
}  // namespace

DataFile::Outcome DataFile::connect(const fs::path& file, sqlite3*& db) {
  db = nullptr;
  if (std::string why = notRegular(file); !why.empty()) return {Fault::Unreachable, why};
  for (auto side : kSideFiles) {
    const fs::path path = file.string() + std::string(side);
    if (std::string why = notRegular(path); !why.empty())
      return {Fault::Unreachable, "its side file " + Log::shown(path.filename().string()) + ": " + why};
  }

  int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    Outcome o = failure(db, code);
    closeQuietly(db);
    return o;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, busyTimeoutMs_);
  // The rollback journal with full syncs: a commit is on disk when COMMIT returns, and a
  // write cut short is rolled back from the journal at the next open.
  code = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);

  // Reading every page finds damage that a plain read of a table would step over, and
  // that would otherwise surface later as writes that fail forever.
  sqlite3_stmt* check = nullptr;
  if (code == SQLITE_OK) code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(check);
  std::string verdict;
  if (code == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
  }
  Outcome o;
  if (code != SQLITE_ROW)
    o = failure(db, code);
  else if (verdict != "ok")
    o = {Fault::BadContents, "damaged: " + verdict};
  sqlite3_finalize(check);
  if (o.fault != Fault::None) closeQuietly(db);
  return o;
}

namespace {
struct Column {
  std::string name, type;
  int notNull = 0, key = 0;  // the column's place in the primary key, 0 when not in it
};

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string text(sqlite3_stmt* st, int column) {
  const unsigned char* t = sqlite3_column_text(st, column);
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st, column)))
           : std::string();
}

// The columns of `table` as declared, in their order; none when there is no such table.
int columnsOf(sqlite3* db, const std::string& table, std::vector<Column>& out) {
  out.clear();
  sqlite3_stmt* st = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)", -1, &st, nullptr);
  if (code == SQLITE_OK) sqlite3_bind_text(st, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
  while (code == SQLITE_OK && (code = sqlite3_step(st)) == SQLITE_ROW) {
    out.push_back({text(st, 0), text(st, 1), sqlite3_column_int(st, 2), sqlite3_column_int(st, 3)});
    code = SQLITE_OK;
  }
  sqlite3_finalize(st);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// The names of the tables of a database, in the order they were made.
int tablesOf(sqlite3* db, std::vector<std::string>& out) {
  out.clear();
  sqlite3_stmt* st = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", -1, &st,
                                nullptr);
  while (code == SQLITE_OK && (code = sqlite3_step(st)) == SQLITE_ROW) {
    out.push_back(text(st, 0));
    code = SQLITE_OK;
  }
  sqlite3_finalize(st);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string declared(const std::string& type) { return type.empty() ? "no type" : Log::quoted(type); }

// Why the file's table differs from ours, or nothing. Names and types compare as SQLite
// compares them, without case; columns of the file's own beyond ours are allowed.
std::optional<std::string> difference(const std::string& table, const std::vector<Column>& ours,
                                      const std::vector<Column>& theirs) {
  for (const Column& c : ours) {
    auto it = std::find_if(theirs.begin(), theirs.end(), [&](const Column& t) { return lower(t.name) == lower(c.name); });
    const std::string where = "column " + table + "." + c.name;
    if (it == theirs.end()) return where + " is missing";
    if (lower(it->type) != lower(c.type))
      return where + " is declared with " + declared(it->type) + ", not " + declared(c.type);
    if (it->key != c.key) return where + (c.key ? " is not the table's key" : " is in the table's key");
    if (it->notNull != c.notNull) return where + (c.notNull ? " may be empty (NULL)" : " may not be NULL");
  }
  return std::nullopt;
}
}  // namespace

DataFile::Outcome DataFile::prepareTables(sqlite3* db, std::string_view schema) {
  // What the schema makes, on a database of its own: the tables are written once, as SQL.
  sqlite3* model = nullptr;
  int code = sqlite3_open_v2(":memory:", &model, SQLITE_OPEN_READWRITE, nullptr);
  if (code == SQLITE_OK) code = sqlite3_exec(model, std::string(schema).c_str(), nullptr, nullptr, nullptr);
  std::vector<std::string> ourTables, theirTables;
  if (code == SQLITE_OK) code = tablesOf(model, ourTables);
  if (code != SQLITE_OK) {
    Outcome o{Fault::Unreachable, std::string("this game's tables cannot be made: ") +
                                      (model ? sqlite3_errmsg(model) : sqlite3_errstr(code))};
    sqlite3_close_v2(model);
    return o;
  }
  struct ModelClose {
    sqlite3* db;
    ~ModelClose() { sqlite3_close_v2(db); }
  } closer{model};

  code = tablesOf(db, theirTables);
  if (code != SQLITE_OK) return failure(db, code);
  int present = 0;
  bool missing = false;
  std::vector<Column> ours, theirs;
  for (const std::string& table : ourTables) {
    if ((code = columnsOf(model, table, ours)) != SQLITE_OK) return failure(model, code);
    if ((code = columnsOf(db, table, theirs)) != SQLITE_OK) return failure(db, code);
    if (theirs.empty()) {
      missing = true;
      continue;
    }
    ++present;
    if (auto why = difference(table, ours, theirs)) return {Fault::BadContents, "other tables: " + *why};
  }
  // Another program's database: it holds tables, and none of them is ours.
  if (present == 0 && !theirTables.empty())
    return {Fault::BadContents, "other tables: none of this game's tables is in it"};
  if (!missing) return {};
  // The missing tables in one commit, not one per table: each commit is a few syncs.
  const std::string script = "BEGIN;" + std::string(schema) + ";COMMIT;";
  code = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return {};
  Outcome o = failure(db, code);
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return o;
}

fs::path DataFile::asideName(const fs::path& file) {
  DateTime t = Clock::now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  std::string base = file.string() + ".broken-" + stamp;
  fs::path aside = base;
  for (int n = 2; anyExists(aside); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

bool DataFile::open(const fs::path& file, std::string_view what, const std::function<Outcome()>& attempt) {
  const std::string name = "The " + std::string(what) + " file " + Log::shown(file.string());
  const std::string inMemory =
      "; it is left as it is, and this run keeps the " + std::string(what) + " in memory only: nothing of it is saved";
  Outcome o = attempt();
  if (o.fault == Fault::BadContents) {
    std::string why;
    auto aside = moveAside(file, why);
    if (!aside) {
      Log::error(name + " is not a database or is corrupt (" + o.reason + ") and could not be moved aside (" + why +
                 ")" + inMemory);
      return false;
    }
    Log::error(name + " is not a database or is corrupt (" + o.reason + "); it was moved to " +
               Log::shown(aside->string()) + " and a new one started");
    o = attempt();
  }
  if (o.fault != Fault::None) {
    Log::error(name + " cannot be opened (" + o.reason + ")" + inMemory);
    return false;
  }
  return true;
}

}  // namespace zv
