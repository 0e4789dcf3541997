#include "engine/platform/DataFile.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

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

DataFile::Outcome DataFile::connect(const fs::path& file, sqlite3*& db) {
  db = nullptr;
  std::error_code ec;
  const fs::file_status target = fs::status(file, ec);
  if (fs::exists(target) && !fs::is_regular_file(target))
    return {Fault::Unreachable, "it is " + kindOf(target.type()) + ", not a regular file"};
  if (!fs::exists(target) && fs::is_symlink(fs::symlink_status(file, ec)))
    return {Fault::Unreachable, "it is a link to nothing"};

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
