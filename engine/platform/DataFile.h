#pragma once
// How every SQLite file of the game is opened: the preference store and the stand-ins'
// files alike. A file is moved aside only when SQLite itself says it is not a database,
// is corrupt, or holds tables of another shape; a busy file is waited for; any other
// failure (a lock held too long, no permission, a folder or a FIFO in its place, a full
// disk) says nothing about what the file holds, so it is left exactly as it is and its
// owner runs in memory for this run, saying so.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;

namespace zv {

class DataFile {
 public:
  enum class Fault {
    None,
    BadContents,  // move the file aside and start a fresh one
    Unreachable,  // leave the file alone
  };
  struct Outcome {
    Fault fault = Fault::None;
    std::string reason;
  };

  // The one rule. `attempt` opens and reads `file`, answering how that went; on bad
  // contents the file and its side files are moved to "<file>.broken-yyyyMMdd-HHmmss"
  // (then "-2", "-3": never over an earlier one) and `attempt` runs once more on a fresh
  // file. Every failure is logged naming `what` ("preferences", "cloud storage"). True
  // when the file is open.
  static bool open(const std::filesystem::path& file, std::string_view what,
                   const std::function<Outcome()>& attempt);

  // A connection as every data file has it: extended result codes, the busy timeout, full
  // syncs on the rollback journal, and the whole-file check done. Only a regular file (or
  // none yet) is opened, and only when its side files ("-journal", "-wal", "-shm") are
  // regular files or not there: SQLite would block for good reading a FIFO. On failure
  // `db` is closed and null.
  static Outcome connect(const std::filesystem::path& file, sqlite3*& db);
  // Makes sure the file holds the tables `schema` makes (CREATE TABLE IF NOT EXISTS
  // statements): the missing ones are made in one commit. A file that holds tables but
  // none of ours, or one of ours with a column missing or declared otherwise (another
  // type, another key), holds tables of another shape: bad contents.
  static Outcome prepareTables(sqlite3* db, std::string_view schema);
  // What a SQLite result code says about the file.
  static Outcome failure(sqlite3* db, int code);
  // A statement that does not prepare on a readable file: tables of another shape (bad
  // contents) when SQLite says plain SQL error, else what the code says.
  static Outcome shapeFailure(sqlite3* db, int code);

  // The first free "<file>.broken-<stamp>[-n]" beside the file.
  static std::filesystem::path asideName(const std::filesystem::path& file);

  // How long a file locked by another program is waited for, in milliseconds.
  static int busyTimeoutMs() { return busyTimeoutMs_; }
  // For tests that hold a lock on purpose.
  static void setBusyTimeoutMs(int ms) { busyTimeoutMs_ = ms; }
  static constexpr int kBusyTimeoutMs = 3000;

 private:
  static inline int busyTimeoutMs_ = kBusyTimeoutMs;
};

}  // namespace zv
