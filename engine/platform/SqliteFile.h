#pragma once
// A small SQLite file of a platform stand-in. Values only ever reach SQL as bound
// parameters. It opens by the rule of every data file (DataFile.h): a file that is no
// database, fails its check or does not hold the tables its owner expects is moved aside
// under a new name (never overwritten) and reported, and a fresh file takes its place; a
// file that cannot be reached is left alone and its owner stays in memory.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

class SqliteFile {
 public:
  class Statement {
   public:
    Statement(SqliteFile& file, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    // Parameters count from 1.
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, const std::vector<uint8_t>& blob);
    // True while a row is there; false at the end or on an error (then logged).
    bool step();
    // Runs to the end; false (logged) on an error.
    bool run();
    // Ready to run again with new values.
    void reset();
    std::string text(int column) const;
    int64_t integer(int column) const;
    double real(int column) const;
    std::vector<uint8_t> blob(int column) const;

   private:
    SqliteFile& file_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
  };

  // `schema` creates the tables when they are missing; `probe` is a query that must
  // prepare on a good file. `what` names the file in messages ("cloud storage"). Null
  // (and logged) when the file cannot be opened.
  static std::unique_ptr<SqliteFile> open(const std::filesystem::path& path, std::string_view schema,
                                          std::string_view probe, std::string_view what);
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  // Fixed SQL only (no values in it).
  bool exec(std::string_view sql);
  // One transaction: `body` returns false to roll back.
  template <class F>
  bool transaction(F&& body) {
    if (!exec("BEGIN IMMEDIATE")) return false;
    if (!body()) {
      exec("ROLLBACK");
      return false;
    }
    if (exec("COMMIT")) return true;
    exec("ROLLBACK");
    return false;
  }

  const std::filesystem::path& path() const { return path_; }
  // Logs the error and remembers that a read or write failed.
  void logError(std::string_view doing);
  // Whether any statement on the file has failed since it was opened: what the run meant
  // to keep may not be in it.
  bool failed() const { return failed_; }

 private:
  SqliteFile(sqlite3* db, std::filesystem::path path, std::string what);

  sqlite3* db_;
  std::filesystem::path path_;
  std::string what_;
  bool failed_ = false;
};

}  // namespace zv
