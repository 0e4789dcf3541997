#include "engine/platform/SqliteFile.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/Log.h"
#include "engine/platform/DataFile.h"

namespace zv {

namespace fs = std::filesystem;

SqliteFile::Statement::Statement(SqliteFile& file, std::string_view sql) : file_(file) {
  if (sqlite3_prepare_v2(file_.db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    file_.logError("preparing a statement");
    stmt_ = nullptr;
  }
}

SqliteFile::Statement::~Statement() { sqlite3_finalize(stmt_); }

SqliteFile::Statement& SqliteFile::Statement::bind(int index, std::string_view text) {
  if (stmt_ && sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    failed_ = true;
  return *this;
}

SqliteFile::Statement& SqliteFile::Statement::bind(int index, int64_t value) {
  if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

SqliteFile::Statement& SqliteFile::Statement::bind(int index, double value) {
  if (stmt_ && sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

SqliteFile::Statement& SqliteFile::Statement::bind(int index, const std::vector<uint8_t>& blob) {
  // A zero-length blob still has to be a blob, not NULL.
  static const uint8_t empty = 0;
  const void* data = blob.empty() ? &empty : blob.data();
  if (stmt_ && sqlite3_bind_blob(stmt_, index, data, static_cast<int>(blob.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    failed_ = true;
  return *this;
}

bool SqliteFile::Statement::step() {
  if (!stmt_) return false;
  if (failed_) {
    file_.logError("binding a value");
    return false;
  }
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    file_.logError("reading or writing");
    failed_ = true;
  }
  return false;
}

bool SqliteFile::Statement::run() {
  while (step()) {
  }
  return stmt_ && !failed_;
}

void SqliteFile::Statement::reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  failed_ = false;
}

std::string SqliteFile::Statement::text(int column) const {
  const unsigned char* t = sqlite3_column_text(stmt_, column);
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string();
}

int64_t SqliteFile::Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }
double SqliteFile::Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

std::vector<uint8_t> SqliteFile::Statement::blob(int column) const {
  const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, column));
  int n = sqlite3_column_bytes(stmt_, column);
  return p ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>();
}

SqliteFile::SqliteFile(sqlite3* db, fs::path path, std::string what)
    : db_(db), path_(std::move(path)), what_(std::move(what)) {}

SqliteFile::~SqliteFile() { sqlite3_close_v2(db_); }

bool SqliteFile::exec(std::string_view sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &err) == SQLITE_OK) return true;
  Log::error("The " + what_ + " file " + Log::shown(path_.string()) + ": " + (err ? err : "unknown error"));
  failed_ = true;
  sqlite3_free(err);
  return false;
}

void SqliteFile::logError(std::string_view doing) {
  Log::error("The " + what_ + " file " + Log::shown(path_.string()) + ": error " + std::string(doing) + ": " +
             sqlite3_errmsg(db_));
  failed_ = true;
}

std::unique_ptr<SqliteFile> SqliteFile::open(const fs::path& path, std::string_view schema, std::string_view probe,
                                             std::string_view what) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  sqlite3* db = nullptr;
  auto attempt = [&]() -> DataFile::Outcome {
    DataFile::Outcome o = DataFile::connect(path, db);
    if (o.fault != DataFile::Fault::None) return o;
    o = DataFile::prepareTables(db, schema);
    if (o.fault == DataFile::Fault::None) {
      sqlite3_stmt* p = nullptr;
      int code = sqlite3_prepare_v2(db, probe.data(), static_cast<int>(probe.size()), &p, nullptr);
      sqlite3_finalize(p);
      if (code != SQLITE_OK) o = DataFile::shapeFailure(db, code);
    }
    if (o.fault != DataFile::Fault::None) {
      sqlite3_close_v2(db);
      db = nullptr;
    }
    return o;
  };
  if (!DataFile::open(path, what, attempt)) return nullptr;
  return std::unique_ptr<SqliteFile>(new SqliteFile(db, path, std::string(what)));
}

}  // namespace zv
