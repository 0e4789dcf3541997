// Every data file of a run under every way it can fail to open: only contents SQLite calls
// no database or corrupt are moved aside (whole, beside the file); everything else is left
// byte for byte as it was, the run keeps that store in memory, says so, and exits 1. A
// busy file is waited for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Runner.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

using namespace zv;
namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Another program's connection to a file.
class Other {
 public:
  explicit Other(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
  ~Other() { sqlite3_close(db_); }
  Other(const Other&) = delete;
  Other& operator=(const Other&) = delete;
  void sql(const char* text) {
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, text, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
  }

 private:
  sqlite3* db_ = nullptr;
};

// Writes to one file and its side files fail as they would on a full disk: a SQLite VFS
// over the default one, installed as the default while it lives.
class FullDisk {
 public:
  explicit FullDisk(const fs::path& file) : name_(file.filename().string()) {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "zv-full-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(Handle)) + base_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &FullDisk::open;
    methods_ = {};
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FullDisk() { sqlite3_vfs_unregister(&vfs_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  // Writes refused so far.
  int refused() const { return refused_; }

 private:
  struct Handle {
    sqlite3_file file;
    sqlite3_file* real;
    FullDisk* disk;
    bool full;
  };
  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<Handle*>(f)->real; }

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* disk = static_cast<FullDisk*>(vfs->pAppData);
    auto* h = reinterpret_cast<Handle*>(file);
    h->real = reinterpret_cast<sqlite3_file*>(h + 1);
    h->disk = disk;
    h->full = name && fs::path(name).filename().string().starts_with(disk->name_);
    int rc = disk->base_->xOpen(disk->base_, name, h->real, flags, outFlags);
    if (rc != SQLITE_OK || !h->real->pMethods) {
      h->file.pMethods = nullptr;
      return rc;
    }
    disk->wrap(h->real->pMethods);
    h->file.pMethods = &disk->methods_;
    return rc;
  }

  // A copy of the real methods, every call passed through, writes refused on the full file.
  void wrap(const sqlite3_io_methods* r) {
    if (methods_.iVersion != 0) return;
    methods_ = *r;
    methods_.xClose = [](sqlite3_file* f) {
      sqlite3_file* rf = real(f);
      int rc = rf->pMethods->xClose(rf);
      f->pMethods = nullptr;
      return rc;
    };
    methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); };
    methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      auto* h = reinterpret_cast<Handle*>(f);
      if (h->full) {
        ++h->disk->refused_;
        return SQLITE_FULL;
      }
      return h->real->pMethods->xWrite(h->real, b, n, o);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); };
    methods_.xSync = [](sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); };
    methods_.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
    methods_.xUnlock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) {
      return real(f)->pMethods->xCheckReservedLock(real(f), r);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); };
    methods_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return real(f)->pMethods->xDeviceCharacteristics(real(f));
    };
    // Only the rollback journal is used: no shared memory, no memory mapping.
    methods_.iVersion = 1;
  }

  std::string name_;
  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  int refused_ = 0;
};

// The four data files, with the words the log names them by, and their tables with the
// names and columns the game uses but other declared types.
struct DataFileName {
  const char* file;
  const char* what;
  const char* otherTypes;
};
constexpr DataFileName kFiles[] = {
    {"prefs.db", "preferences",
     "CREATE TABLE prefs (key INT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT);"
     "INSERT INTO prefs VALUES ('011', 'int', 3);"},
    {"games.sqlite", "game service",
     "CREATE TABLE achievements (id TEXT PRIMARY KEY, percent TEXT NOT NULL, steps INTEGER NOT NULL, "
     "total INTEGER NOT NULL, completed INTEGER NOT NULL);"
     "CREATE TABLE scores (board TEXT PRIMARY KEY, best TEXT NOT NULL);"},
    {"store.sqlite", "store",
     "CREATE TABLE owned (product INT PRIMARY KEY);"
     "CREATE TABLE unfinished (txn TEXT PRIMARY KEY, product TEXT NOT NULL, seq INTEGER NOT NULL);"
     "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"},
    {"cloud.sqlite", "cloud storage",
     "CREATE TABLE record (key INT PRIMARY KEY, value TEXT NOT NULL);"
     "CREATE TABLE snapshots (name TEXT PRIMARY KEY, data BLOB NOT NULL);"},
};

enum class Verdict {
  MovedAside,  // bad contents: moved whole beside the file, a fresh one started
  Used,        // nothing in it to lose: it becomes the store
  Kept,        // left byte for byte as it was; that store ran in memory
  Opened,      // opens; every write that then fails is said, and the run exits 1
};

struct Failure {
  const char* name;
  Verdict verdict;
  const char* message;  // what the log says of the file
  bool needsNonRoot;
};
constexpr Failure kFailures[] = {
    {"garbage", Verdict::MovedAside, "is not a database or is corrupt", false},
    {"truncated", Verdict::MovedAside, "is not a database or is corrupt", false},
    {"foreign", Verdict::MovedAside, "is not a database or is corrupt (other tables: none of this game's", false},
    {"other_types", Verdict::MovedAside, "is not a database or is corrupt (other tables: column ", false},
    {"zero_length", Verdict::Used, "", false},
    {"directory", Verdict::Kept, "it is a folder, not a regular file", false},
    {"fifo", Verdict::Kept, "it is a FIFO, not a regular file", false},
    // SQLite opens these beside the file; reading a FIFO would block the start for good.
    {"fifo_journal", Verdict::Kept, "-journal: it is a FIFO, not a regular file", false},
    {"fifo_wal", Verdict::Kept, "-wal: it is a FIFO, not a regular file", false},
    {"fifo_shm", Verdict::Kept, "-shm: it is a FIFO, not a regular file", false},
    {"folder_journal", Verdict::Kept, "-journal: it is a folder, not a regular file", false},
    {"no_permission", Verdict::Kept, "Permission denied", true},
    {"locked", Verdict::Kept, "database is locked", false},
    {"full_disk", Verdict::Opened, "", false},
};

struct Case {
  DataFileName file;
  Failure failure;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.file.file << " " << c.failure.name; }

std::vector<Case> allCases() {
  std::vector<Case> out;
  for (const auto& f : kFiles)
    for (const auto& x : kFailures) out.push_back({f, x});
  return out;
}

class DataFileFailure : public ::testing::TestWithParam<Case> {
 protected:
  DataFileFailure() {
    Log::setQuiet(true);
    Settings::clear();
    dir = fs::temp_directory_path() / ("zv-datafiles-" + std::to_string(::getpid()) + "-" + GetParam().file.file +
                                       "-" + GetParam().failure.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / GetParam().file.file;
  }
  ~DataFileFailure() override {
    DataFile::setBusyTimeoutMs(DataFile::kBusyTimeoutMs);
    DataDir::clearOverride();
    Settings::clear();
    std::error_code ec;
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }

  int run(int64_t frames = 5) {
    app::RunOptions o;
    o.headless = true;
    o.frames = frames;
    o.seed = 3;
    o.dataDir = dir.string();
    return app::runHeadless(o);
  }

  // A good file with something in it: the game's own first run, and some more rows.
  void makeGoodFile() {
    ASSERT_EQ(run(), 0);
    ASSERT_TRUE(fs::is_regular_file(file));
    Other(file).sql(
        "CREATE TABLE filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
        "INSERT INTO filler SELECT randomblob(400) FROM n;");
  }

  // Opens for writing, after a while, every FIFO of the folder that a run blocks on, so
  // that a start-up that would hang for good fails instead.
  class FifoWatch {
   public:
    explicit FifoWatch(fs::path dir)
        : thread_([this, dir = std::move(dir)] {
            for (int i = 0; i < 400 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (done_) return;
            for (const auto& e : fs::directory_iterator(dir))
              if (e.is_fifo()) {
                // Succeeds only while a reader waits in open(); that reader then reads nothing.
                int fd = ::open(e.path().c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                  fired_ = true;
                  ::close(fd);
                }
              }
          }) {}
    ~FifoWatch() {
      done_ = true;
      thread_.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;
    bool fired() const { return fired_; }

   private:
    std::atomic<bool> done_{false}, fired_{false};
    std::thread thread_;
  };

  std::vector<fs::path> asideFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().starts_with(file.filename().string() + ".broken-")) out.push_back(e.path());
    return out;
  }

  fs::path dir, file;
};

TEST_P(DataFileFailure, OnlyBadContentsMoveAsideAndAKeptFileIsUntouched) {
  const Case& c = GetParam();
  if (c.failure.needsNonRoot && geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
  const std::string failure = c.failure.name;

  std::optional<Other> blocker;
  std::optional<FullDisk> fullDisk;
  if (failure == "garbage") {
    writeBytes(file, std::string(3000, '\x5a') + "junk");
  } else if (failure == "truncated") {
    makeGoodFile();
    fs::resize_file(file, fs::file_size(file) / 2 + 100);
  } else if (failure == "foreign") {
    Other(file).sql("CREATE TABLE ledger (id INTEGER PRIMARY KEY, note TEXT); INSERT INTO ledger (note) VALUES ('theirs');");
  } else if (failure == "other_types") {
    Other(file).sql(c.file.otherTypes);
  } else if (failure.starts_with("fifo_")) {
    makeGoodFile();
    const fs::path side = file.string() + "-" + failure.substr(5);
    ASSERT_EQ(mkfifo(side.c_str(), 0644), 0) << std::strerror(errno);
  } else if (failure == "folder_journal") {
    makeGoodFile();
    fs::create_directories(file.string() + "-journal");
  } else if (failure == "zero_length") {
    writeBytes(file, "");
  } else if (failure == "directory") {
    fs::create_directories(file / "inside");
  } else if (failure == "fifo") {
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << std::strerror(errno);
  } else if (failure == "no_permission") {
    makeGoodFile();
    fs::permissions(file, fs::perms::none);
  } else if (failure == "locked") {
    makeGoodFile();
    DataFile::setBusyTimeoutMs(50);
    blocker.emplace(file);
    blocker->sql("BEGIN EXCLUSIVE");
  } else if (failure == "full_disk") {
    makeGoodFile();
    fullDisk.emplace(file);
  }
  const auto type = fs::symlink_status(file).type();
  const std::string before = fs::is_regular_file(file) ? readBytes(file) : "";

  LogCapture log;
  std::optional<FifoWatch> watch(std::in_place, dir);
  // Long enough for the title, whose first visit writes to the save.
  const int code = run(fullDisk ? 200 : 5);
  EXPECT_FALSE(watch->fired()) << "the start waited on a FIFO";
  watch.reset();
  blocker.reset();
  const int refusedWrites = fullDisk ? fullDisk->refused() : 0;
  fullDisk.reset();

  const std::string name = std::string("The ") + c.file.what + " file " + file.string();
  switch (c.failure.verdict) {
    case Verdict::MovedAside: {
      EXPECT_EQ(code, 0);
      auto aside = asideFiles();
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(readBytes(aside[0]), before) << "the moved file is the whole file";
      EXPECT_TRUE(log.contains(name + " " + c.failure.message));
      EXPECT_TRUE(log.contains("it was moved to " + aside[0].string() + " and a new one started"));
      EXPECT_TRUE(fs::is_regular_file(file)) << "a fresh file took its place";
      break;
    }
    case Verdict::Used:
      EXPECT_EQ(code, 0);
      EXPECT_TRUE(asideFiles().empty());
      EXPECT_FALSE(log.contains(name)) << "nothing to say";
      EXPECT_GT(fs::file_size(file), 0u) << "it became the store";
      break;
    case Verdict::Kept:
      EXPECT_EQ(code, 1);
      EXPECT_TRUE(asideFiles().empty());
      EXPECT_EQ(fs::symlink_status(file).type(), type);
      if (type == fs::file_type::regular) {
        EXPECT_EQ(readBytes(file), before) << "a kept file is untouched";
      }
      EXPECT_TRUE(log.contains(name + " cannot be opened (")) << name;
      EXPECT_TRUE(log.contains(c.failure.message));
      EXPECT_TRUE(log.contains(std::string("this run keeps the ") + c.file.what + " in memory only"));
      EXPECT_TRUE(log.contains("This run's save was not completely written"));
      break;
    case Verdict::Opened:
      EXPECT_TRUE(asideFiles().empty());
      EXPECT_EQ(readBytes(file), before) << "no write reached the full disk";
      if (std::string(c.file.file) == "prefs.db") {
        EXPECT_GT(refusedWrites, 0) << "every run saves the preferences";
        EXPECT_TRUE(log.contains("Preferences could not be saved to " + file.string()));
      }
      // A write that failed is never reported as a saved run.
      EXPECT_EQ(code, refusedWrites > 0 ? 1 : 0) << refusedWrites << " writes refused";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFileEveryFailure, DataFileFailure, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string n = std::string(info.param.file.file) + "_" + info.param.failure.name;
                           for (char& ch : n)
                             if (ch == '.') ch = '_';
                           return n;
                         });

// A file another program holds for a moment is waited for, with the real timeout, and
// then opened as if nothing had happened.
TEST(DataFileBusy, AFileLockedForAMomentIsWaitedForAndOpened) {
  Log::setQuiet(true);
  for (const auto& f : kFiles) {
    SCOPED_TRACE(f.file);
    const fs::path dir = fs::temp_directory_path() / ("zv-busy-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    app::RunOptions o;
    o.headless = true;
    o.frames = 5;
    o.seed = 3;
    o.dataDir = dir.string();
    ASSERT_EQ(app::runHeadless(o), 0);

    auto other = std::make_unique<Other>(dir / f.file);
    other->sql("BEGIN EXCLUSIVE");
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      other->sql("ROLLBACK");
      other.reset();
    });
    LogCapture log;
    const int code = app::runHeadless(o);
    release.join();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(log.errors(), 0);
    EXPECT_FALSE(log.contains("database is locked"));
    fs::remove_all(dir);
  }
}

}  // namespace

namespace {

// The key settings of a save, as settings.ini lines; null for no settings.ini at all.
constexpr const char* kCustomKey = "prefs.privateKey = Qw3rTy7uIo9pAs2dFg4h\nprefs.keys = aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeeee5\n";
constexpr const char* kOtherPrivateKey =
    "prefs.privateKey = Zx8cVb6nMq1wEr5tYu0i\nprefs.keys = aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeeee5\n";
constexpr const char* kOtherList = "prefs.privateKey = Qw3rTy7uIo9pAs2dFg4h\nprefs.keys = aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,fffffff6\n";
constexpr const char* kSecrets[] = {"Qw3rTy7uIo9pAs2dFg4h", "Zx8cVb6nMq1wEr5tYu0i", "aaaaaaa1", "fffffff6"};

struct KeyCase {
  const char* name;
  const char* first;   // the settings the save was made with
  const char* second;  // the settings of the next run
  bool keptAside;      // the next run must leave the save as it is and exit 1
  const char* says;
  bool dropCheck = false;  // a save made before the store kept its key check
};
const KeyCase kKeyCases[] = {
    {"the same key", kCustomKey, kCustomKey, false, ""},
    {"the built-in key", nullptr, nullptr, false, ""},
    {"a byte order mark before the first line", kCustomKey, "\xEF\xBB\xBFprefs.privateKey = Qw3rTy7uIo9pAs2dFg4h\n"
     "prefs.keys = aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeeee5\n", false, ""},
    {"another prefs.privateKey", kCustomKey, kOtherPrivateKey, true, "prefs.privateKey (as set) differs"},
    {"another prefs.keys", kCustomKey, kOtherList, true, "prefs.keys (as set) differs"},
    {"settings.ini removed", kCustomKey, nullptr, true,
     "prefs.privateKey (the built-in value, as the setting is not set) and prefs.keys (the built-in value, as the "
     "setting is not set) differ"},
    {"a key set on a save of the built-in key", nullptr, kOtherPrivateKey, true,
     "prefs.privateKey (as set) and prefs.keys (as set) differ"},
    {"prefs.privateKey in quotes", kCustomKey,
     "prefs.privateKey = \"Qw3rTy7uIo9pAs2dFg4h\"\nprefs.keys = aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeeee5\n", true,
     "Setting prefs.privateKey refused"},
    {"prefs.privateKey one letter short", kCustomKey,
     "prefs.privateKey = Qw3rTy7uIo9pAs2dFg4\nprefs.keys = aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeeee5\n", true,
     "Setting prefs.privateKey refused"},
    {"prefs.keys in quotes", kCustomKey,
     "prefs.privateKey = Qw3rTy7uIo9pAs2dFg4h\nprefs.keys = 'aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeeee5'\n", true,
     "Setting prefs.keys refused"},
    {"a save from before the key check", kCustomKey, kCustomKey, false, "", true},
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SaveKey : public ::testing::TestWithParam<KeyCase> {
 protected:
  SaveKey() {
    Log::setQuiet(true);
    Settings::clear();
    dir = fs::temp_directory_path() / ("zv-savekey-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.db";
  }
  ~SaveKey() override {
    PlayerPrefs::close();
    DataDir::clearOverride();
    Settings::clear();
    EncryptedPlayerPrefs::configure();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  void useSettings(const char* text) {
    if (text)
      writeBytes(dir / "settings.ini", text);
    else
      fs::remove(dir / "settings.ini");
  }
  int run() {
    app::RunOptions o;
    o.headless = true;
    o.frames = 200;  // long enough for the title, whose first visit writes to the save
    o.seed = 3;
    o.dataDir = dir.string();
    return app::runHeadless(o);
  }
  // Opens the save here with the key of `settings`.
  void openWith(const char* settings) {
    Settings::clear();
    if (settings) Settings::parse(settings, "test");
    ASSERT_TRUE(EncryptedPlayerPrefs::configure());
    ASSERT_TRUE(PlayerPrefs::open(file));
  }
  // The tagged values of the open store whose tag does not pass under the key in use,
  // and how many were checked.
  std::pair<int, int> failingTags() {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type FROM prefs WHERE key || '_encryption_check' IN (SELECT key FROM prefs)", -1,
                       &st, nullptr);
    int failing = 0, checked = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      std::string text = type == "int"     ? EncryptedPlayerPrefs::intText(PlayerPrefs::getInt(key))
                         : type == "float" ? EncryptedPlayerPrefs::floatText(PlayerPrefs::getFloat(key))
                                           : PlayerPrefs::getString(key);
      ++checked;
      if (!EncryptedPlayerPrefs::CheckEncryption(key, type, text)) ++failing;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return {failing, checked};
  }

  fs::path dir, file;
};

// A save is read only with the key it was made with: a run with another key, or with a key
// setting it refuses, leaves the save byte for byte as it is, names the setting (never its
// value) and exits 1, as for any file it cannot use.
TEST_P(SaveKey, ASaveIsNeverReadOrWrittenWithAnotherKey) {
  const KeyCase& c = GetParam();
  useSettings(c.first);
  ASSERT_EQ(run(), 0);
  openWith(c.first);
  EncryptedPlayerPrefs::SetInt("Coin", 1234);
  if (c.dropCheck) PlayerPrefs::deleteKey(std::string(EncryptedPlayerPrefs::kKeyCheckKey));
  PlayerPrefs::close();
  const std::string before = readBytes(file);

  useSettings(c.second);
  Settings::clear();
  LogCapture log;
  const int code = run();
  for (const char* secret : kSecrets) EXPECT_FALSE(log.contains(secret)) << "the log shows a key";

  if (c.keptAside) {
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(log.contains(c.says)) << c.says;
    EXPECT_EQ(readBytes(file), before) << "the save is kept byte for byte";
    if (!std::string(c.says).starts_with("Setting")) {
      EXPECT_TRUE(log.contains("The preferences file " + file.string() + " was saved with another key than this run's"));
      EXPECT_TRUE(log.contains("this run keeps the preferences in memory only"));
    } else {
      EXPECT_FALSE(log.contains("Scene: ")) << "a refused key stops the run before it starts";
    }
  } else {
    EXPECT_EQ(code, 0);
    EXPECT_EQ(log.errors(), 0) << (log.lines().empty() ? "" : log.lines().back().text);
    openWith(c.first);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin", -1), 1234);
    const auto [failing, checked] = failingTags();
    EXPECT_GT(checked, 1) << "the run wrote tagged values";
    EXPECT_EQ(failing, 0) << "every tag was made with the save's key";
    EXPECT_EQ(PlayerPrefs::getString(std::string(EncryptedPlayerPrefs::kKeyCheckKey)), EncryptedPlayerPrefs::keyCheck());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKeyCase, SaveKey, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                           std::string n;
                           for (const char* p = info.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

}  // namespace
