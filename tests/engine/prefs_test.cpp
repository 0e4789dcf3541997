// The preference store on its file: values survive a reopen, a killed save leaves one
// whole save, an unreadable file is kept aside, a failed save says so.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

using namespace zv;
namespace fs = std::filesystem;

namespace {

// "k" + std::to_string(n) trips GCC 12's -Wrestrict false positive at -O3 (a known compiler
// bug in the inlined string concatenation); appending to a named string does not.
std::string numbered(const char* prefix, int n) {
  std::string s = prefix;
  s += std::to_string(n);
  return s;
}

// A file that cannot be opened reads as an empty string rather than throwing, so a missing file
// shows up as a mismatch in the comparison that uses it.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes when the function returns, so the bytes are
// written out before the caller opens the file.
void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs SQL on the file through a connection of its own, the way another program would.
void sql(const fs::path& file, const char* text) {
  sqlite3* db = nullptr;
  // An ASSERT in a void helper returns from the helper only; the calling test carries on with the
  // failure recorded.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  // One call runs every statement in the text, separated by semicolons. The message pointer stays
  // null on success, and freeing null does nothing.
  EXPECT_EQ(sqlite3_exec(db, text, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// Gives each test a folder of its own and a closed store at both ends. The store, the clock and
// the data folder are reached through static calls, so what one test leaves set would carry into
// the next.
class PrefsFile : public ::testing::Test {
 protected:
  PrefsFile() {
    // The process id keeps test processes running side by side apart, and the counter keeps tests
    // within one process apart.
    static int serial = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() /
          ("zv-prefs-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + "-" +
           info->name());
    // Process ids are reused, so a folder of the same name may remain from a run that was cut
    // short.
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.db";
    Log::setQuiet(true);
    PlayerPrefs::close();
  }
  ~PrefsFile() override {
    PlayerPrefs::close();
    // Reset here rather than in the tests that change them, because a failed ASSERT leaves a test
    // before its last lines.
    Clock::useSystem();
    DataDir::clearOverride();
    std::error_code ec;
    // The read-only test takes write permission off the folder, and without it the entries inside
    // could not be deleted. The error_code forms keep a failed cleanup from throwing out of the
    // destructor.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  // Closing writes the pending changes, so what is read after this comes from the file and not
  // from memory. Several tests rely on that and call no save of their own.
  void reopen() {
    PlayerPrefs::close();
    ASSERT_TRUE(PlayerPrefs::open(file));
  }
  // The order of the result is unspecified. The prefix also matches a journal lying beside a moved
  // file, so such a journal would be counted too.
  std::vector<fs::path> brokenFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().starts_with("prefs.db.broken-")) out.push_back(e.path());
    return out;
  }

  fs::path dir;
  fs::path file;
  // As a member it is built before the constructor's body and destroyed after the destructor's, so
  // it is alive during both closes.
  LogCapture log;
};

TEST_F(PrefsFile, ValuesOfEachTypeSurviveAReopen) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct IntCase { const char* key; int value; };
  struct FloatCase { const char* key; float value; };
  struct StringCase { const char* key; std::string value; };
  const IntCase ints[] = {{"i.zero", 0},
                          {"i.neg", -1},
                          {"i.min", std::numeric_limits<int>::min()},
                          {"i.max", std::numeric_limits<int>::max()}};
  // The edges of float: 3.4e38 is just under the largest value, 1e-45 rounds to the smallest
  // denormal, and 15.0 has no fraction yet must still come back as a float.
  const FloatCase floats[] = {{"f.tenth", 0.1f},   {"f.negzero", -0.0f}, {"f.big", 3.4e38f},
                              {"f.tiny", 1e-45f},  {"f.inf", -inf},      {"f.nan", nan},
                              {"f.whole", 15.0f}};
  // The length 3 is given because a string built from the bare literal would stop at the zero byte
  // and hold only "a".
  const StringCase strings[] = {{"s.empty", ""},
                                {"s.utf8", "\xce\xa9mega \xe2\x9c\x88"},
                                {"s.sql", "x'); DROP TABLE prefs; --"},
                                {"s.nul", std::string("a\0b", 3)},
                                {"s.long", std::string(20000, 'z')}};

  ASSERT_TRUE(PlayerPrefs::open(file));
  for (const auto& c : ints) PlayerPrefs::setInt(c.key, c.value);
  for (const auto& c : floats) PlayerPrefs::setFloat(c.key, c.value);
  for (const auto& c : strings) PlayerPrefs::setString(c.key, c.value);
  ASSERT_TRUE(PlayerPrefs::save());
  reopen();

  // The defaults 7, 7.f and "dflt" equal none of the stored values, so a lost key cannot pass for
  // a kept one.
  for (const auto& c : ints) EXPECT_EQ(PlayerPrefs::getInt(c.key, 7), c.value) << c.key;
  for (const auto& c : floats) {
    float got = PlayerPrefs::getFloat(c.key, 7.f);
    // NaN compares unequal to itself, so it needs its own check. Negative zero compares equal to
    // zero, so only the sign bit shows whether it survived.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(got)) << c.key;
    } else {
      EXPECT_EQ(got, c.value) << c.key;
      EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << c.key;
    }
  }
  for (const auto& c : strings) EXPECT_EQ(PlayerPrefs::getString(c.key, "dflt"), c.value) << c.key;
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(PrefsFile, AKeyOfAnotherTypeReadsTheDefaultBeforeAndAfterAReopen) {
  ASSERT_TRUE(PlayerPrefs::open(file));
  PlayerPrefs::setInt("n", 5);
  PlayerPrefs::setFloat("f", 2.5f);
  PlayerPrefs::setString("s", "12");
  // The first pass reads values still in memory, and the reopen at its end makes the second read
  // them from the file. The last reopen leaves the store open for the writes below.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "in memory" : "reopened");
    EXPECT_EQ(PlayerPrefs::getFloat("n", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::getString("n", "d"), "d");
    // No conversion is attempted: 2.5 is not cut to 2, and the string "12" is not parsed as a
    // number.
    EXPECT_EQ(PlayerPrefs::getInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::getInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::getInt("n", -1), 5);
    EXPECT_TRUE(PlayerPrefs::hasKey("n"));
    EXPECT_FALSE(PlayerPrefs::hasKey("missing"));
    reopen();
  }
  // Writing another type replaces the value and its type.
  PlayerPrefs::setString("n", "five");
  reopen();
  EXPECT_EQ(PlayerPrefs::getString("n"), "five");
  EXPECT_EQ(PlayerPrefs::getInt("n", -1), -1);
}

TEST_F(PrefsFile, DeletesPersistAndOnlyLaterSetsSurviveADeleteAll) {
  ASSERT_TRUE(PlayerPrefs::open(file));
  PlayerPrefs::setInt("a", 1);
  PlayerPrefs::setInt("b", 2);
  PlayerPrefs::setInt("c", 3);
  ASSERT_TRUE(PlayerPrefs::save());
  // Key b is already in the file, so the delete has to reach the file through the close in reopen,
  // with no explicit save.
  PlayerPrefs::deleteKey("b");
  reopen();
  EXPECT_FALSE(PlayerPrefs::hasKey("b"));
  EXPECT_EQ(PlayerPrefs::getInt("a"), 1);

  // A key set then deleted before any save never reaches the file.
  PlayerPrefs::setInt("brief", 9);
  PlayerPrefs::deleteKey("brief");
  // Keys a and c are in the file and must go, while the key set on the next line must stay.
  // Applying the pending set before the clear would lose it.
  PlayerPrefs::deleteAll();
  PlayerPrefs::setInt("after", 4);
  reopen();
  EXPECT_FALSE(PlayerPrefs::hasKey("a"));
  EXPECT_FALSE(PlayerPrefs::hasKey("c"));
  EXPECT_FALSE(PlayerPrefs::hasKey("brief"));
  EXPECT_EQ(PlayerPrefs::getInt("after"), 4);
}

TEST_F(PrefsFile, OpeningAnotherFileSavesTheFirstAndTheDefaultFileLivesInTheDataFolder) {
  // Neither data nor nested exists yet, so the folders have to be made by the time the default
  // file opens.
  DataDir::setOverride(dir / "data" / "nested");
  ASSERT_TRUE(PlayerPrefs::openDefault());
  EXPECT_EQ(PlayerPrefs::path(), dir / "data" / "nested" / "prefs.db");
  PlayerPrefs::setInt("where", 1);
  ASSERT_TRUE(PlayerPrefs::open(file));  // closes, and so saves, the default file
  // The first file's values must not show through once another file is open.
  EXPECT_FALSE(PlayerPrefs::hasKey("where"));
  ASSERT_TRUE(PlayerPrefs::openDefault());
  EXPECT_EQ(PlayerPrefs::getInt("where"), 1);

  // Closing also empties the values in memory; a key that was just readable is gone.
  PlayerPrefs::close();
  EXPECT_FALSE(PlayerPrefs::isOpen());
  EXPECT_FALSE(PlayerPrefs::hasKey("where"));
}

// The child writes every key with the round number, and flips one key in and out, until
// it is killed; whatever the parent finds must be one round, whole.
constexpr int kKeys = 40;

// Runs in the forked child. It leaves through _exit so that the exit handlers and static
// destructors inherited from the test process do not run there. Codes 2 and 3 tell a failed open
// from a failed save in the parent's message.
[[noreturn]] void saveUntilKilled(const fs::path& file) {
  Log::setQuiet(true);
  if (!PlayerPrefs::open(file)) _exit(2);
  // Carries on from the round in the file, so rounds grow across kills and the parent can check
  // that none goes backwards.
  int round = PlayerPrefs::getInt("round", 0);
  // A time limit, so that the child ends by itself if the parent dies before killing it.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    ++round;
    PlayerPrefs::setInt("round", round);
    for (int k = 0; k < kKeys; ++k) PlayerPrefs::setInt(numbered("k", k), round);
    PlayerPrefs::setString("label", numbered("round ", round));
    // Round 7 leaves every k at 7, the label "round 7" and odd present; round 8 removes odd. A mix
    // of two rounds would therefore show as a wrong number or a wrong presence.
    if (round % 2) PlayerPrefs::setInt("odd", round);
    else PlayerPrefs::deleteKey("odd");
    if (!PlayerPrefs::save()) _exit(3);
  }
  _exit(0);
}

TEST_F(PrefsFile, AKilledWriterLeavesOneWholeSave) {
  std::mt19937 rng(90210);
  std::uniform_int_distribution<int> delayMs(5, 60);
  int last = 0;
  for (int kill = 0; kill < 8; ++kill) {
    SCOPED_TRACE(numbered("kill ", kill));
    PlayerPrefs::close();  // no connection may cross the fork
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child does not return from this call, so only the parent runs the lines below.
    if (pid == 0) saveUntilKilled(file);
    // The delay varies so that the kill can land before the open, inside a save or between two
    // saves.
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    // Waiting for the child to be gone before opening the file means its locks are gone too.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    ASSERT_TRUE(PlayerPrefs::open(file));
    // If no save has completed yet, the round defaults to 0, every k to 0 and the label to "round
    // 0", and odd is absent, so the checks below hold for an empty store as well.
    int round = PlayerPrefs::getInt("round", 0);
    for (int k = 0; k < kKeys; ++k)
      ASSERT_EQ(PlayerPrefs::getInt(numbered("k", k), 0), round) << "key " << k;
    EXPECT_EQ(PlayerPrefs::getString("label", "round 0"), numbered("round ", round));
    EXPECT_EQ(PlayerPrefs::hasKey("odd"), round % 2 == 1);
    // Equal is allowed, since a child may be killed before it completes a new save.
    EXPECT_GE(round, last);
    last = round;
  }
  EXPECT_GT(last, 0) << "no save completed before the kills";
  // A save cut off midway must be recovered from quietly, not taken for an unreadable file.
  EXPECT_TRUE(brokenFiles().empty());
  EXPECT_EQ(log.errors(), 0);
}

// Contents that are not this store's file, each to be kept aside and replaced.
struct Unreadable {
  const char* name;
  // A plain function pointer, so the cases must be lambdas without captures. Each is called with
  // no file at the path.
  void (*make)(const fs::path&);
};

const Unreadable kUnreadable[] = {
    {"garbage bytes", [](const fs::path& f) { writeBytes(f, std::string(3000, '\x5a') + "junk"); }},
    {"a database header then garbage",
     [](const fs::path& f) {
       sql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
              "INSERT INTO prefs VALUES ('kept', 'int', 1);");
       std::string bytes = readBytes(f);
       // SQLite's file header is the first 100 bytes. Left whole, it still names the file a
       // database, while the pages after it are garbage. The cast keeps the low byte: at 100, 700
       // becomes 188.
       for (size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
       writeBytes(f, bytes);
     }},
    {"another program's database", [](const fs::path& f) { sql(f, "CREATE TABLE scores (n);"); }},
    {"a table of another shape", [](const fs::path& f) { sql(f, "CREATE TABLE prefs (name, data);"); }},
    // The names the store reads, declared otherwise: a key of "011" would read back as 11.
    {"a value declared TEXT",
     [](const fs::path& f) {
       // A TEXT column turns numbers into text when they are stored, so an int 1 would come back
       // as '1'.
       sql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT);"
              "INSERT INTO prefs VALUES ('kept', 'int', '1');");
     }},
    {"a key declared INT",
     [](const fs::path& f) {
       sql(f, "CREATE TABLE prefs (key INT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
              "INSERT INTO prefs VALUES ('011', 'int', 3);");
     }},
    {"a key that is not the table's key",
     [](const fs::path& f) { sql(f, "CREATE TABLE prefs (key TEXT NOT NULL, type TEXT NOT NULL, value);"); }},
};

TEST_F(PrefsFile, AnUnreadableFileIsMovedAsideReportedAndAFreshStoreWorks) {
  // A fixed clock makes the moved file's name predictable: these numbers give 20240309-140507.
  Clock::set(*DateTime::make(2024, 3, 9, 14, 5, 7));
  for (const auto& c : kUnreadable) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::close();
    // The clock stands still for all cases, so a file left by the previous one would hold the
    // expected name and spoil the count.
    for (const auto& old : brokenFiles()) fs::remove(old);
    fs::remove(file);
    c.make(file);
    const std::string original = readBytes(file);
    log.clear();

    ASSERT_TRUE(PlayerPrefs::open(file));
    auto moved = brokenFiles();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].filename(), "prefs.db.broken-20240309-140507");
    EXPECT_EQ(readBytes(moved[0]), original);
    EXPECT_TRUE(log.contains(file.string()));
    EXPECT_TRUE(log.contains(moved[0].string()));
    EXPECT_EQ(log.errors(), 1);

    // Two of the cases hold a row named kept; nothing is salvaged from the file set aside.
    EXPECT_FALSE(PlayerPrefs::hasKey("kept"));
    PlayerPrefs::setInt("fresh", 3);
    reopen();
    EXPECT_EQ(PlayerPrefs::getInt("fresh"), 3);
  }
}

// The table as SQLite sees it is what counts: the case of its words, a column or a table
// of another program's beside ours change nothing.
TEST_F(PrefsFile, ATableDeclaredAsOursInOtherWordsIsOurs) {
  sql(file,
      "create table PREFS (Key text primary key not null, TYPE Text not null, value, note);"
      "CREATE TABLE other (x); INSERT INTO PREFS (key, type, value) VALUES ('kept', 'int', 4);");
  ASSERT_TRUE(PlayerPrefs::open(file));
  EXPECT_TRUE(brokenFiles().empty());
  EXPECT_EQ(PlayerPrefs::getInt("kept"), 4);
  // The table has a fourth column here, so writing as well as reading has to cope with it.
  PlayerPrefs::setInt("kept", 5);
  reopen();
  EXPECT_EQ(PlayerPrefs::getInt("kept"), 5);
  EXPECT_EQ(log.errors(), 0);
}

// The plain name is taken, and -2 is taken by its journal alone, so the two files go to -3 and -4.
// Under the name -2, SQLite would take the stray journal for the moved file's own.
TEST_F(PrefsFile, AMovedFileNeverOverwritesAnEarlierOne) {
  Clock::set(*DateTime::make(2024, 3, 9, 14, 5, 7));
  const fs::path first = dir / "prefs.db.broken-20240309-140507";
  writeBytes(first, "earlier");
  writeBytes(dir / "prefs.db.broken-20240309-140507-2-journal", "its journal");
  writeBytes(file, "not a database, first");
  ASSERT_TRUE(PlayerPrefs::open(file));
  writeBytes(file, "not a database, second");
  ASSERT_TRUE(PlayerPrefs::open(file));

  EXPECT_EQ(readBytes(first), "earlier");
  EXPECT_EQ(readBytes(dir / "prefs.db.broken-20240309-140507-2-journal"), "its journal");
  EXPECT_EQ(readBytes(dir / "prefs.db.broken-20240309-140507-3"), "not a database, first");
  EXPECT_EQ(readBytes(dir / "prefs.db.broken-20240309-140507-4"), "not a database, second");
}

TEST_F(PrefsFile, ATamperedRowReadsTheDefaultAndTheRestLoads) {
  // One good row and five bad ones: a number above the int maximum of 2147483647, text under int,
  // an unknown type name, a number beyond float's range, and a blob under string. Each bad row
  // costs one error and its own key, not the whole file.
  sql(file,
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
      "INSERT INTO prefs VALUES ('good', 'int', 4), ('toobig', 'int', 9999999999),"
      " ('texty', 'int', 'x'), ('alien', 'double', 1.5), ('huge', 'float', 1e300),"
      " ('blob', 'string', x'0102');");
  ASSERT_TRUE(PlayerPrefs::open(file));
  EXPECT_TRUE(brokenFiles().empty());
  EXPECT_EQ(PlayerPrefs::getInt("good"), 4);
  for (const char* key : {"toobig", "texty", "alien", "huge", "blob"}) {
    EXPECT_FALSE(PlayerPrefs::hasKey(key)) << key;
    EXPECT_TRUE(log.contains(std::string("\"") + key + "\"")) << key;
  }
  EXPECT_EQ(log.errors(), 5);
}

TEST_F(PrefsFile, AFileThatCannotBeReachedIsLeftAloneAndTheStoreStaysInMemory) {
  fs::create_directories(file);  // a folder where the file should be
  // Unlike unreadable contents, a path that cannot be opened makes open fail, and nothing is moved
  // aside.
  EXPECT_FALSE(PlayerPrefs::open(file));
  EXPECT_FALSE(PlayerPrefs::isOpen());
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(brokenFiles().empty());
  EXPECT_TRUE(log.contains(file.string()));
  PlayerPrefs::setInt("mem", 1);
  EXPECT_EQ(PlayerPrefs::getInt("mem"), 1);
}

TEST_F(PrefsFile, ASaveBlockedByAnotherWriterFailsKeepsTheValuesAndTheNextSaveWrites) {
  DataFile::setBusyTimeoutMs(100);  // longer than a save, shorter than the test's patience
  ASSERT_TRUE(PlayerPrefs::open(file));
  PlayerPrefs::setInt("score", 1);
  ASSERT_TRUE(PlayerPrefs::save());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // An exclusive transaction holds the lock until the rollback below, so the save runs out its 100
  // ms wait.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerPrefs::setInt("score", 2);
  PlayerPrefs::deleteKey("score.old");
  EXPECT_FALSE(PlayerPrefs::save());
  EXPECT_TRUE(log.contains("could not be saved to " + file.string()));
  EXPECT_EQ(PlayerPrefs::getInt("score"), 2);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Nothing is set again before this save: the changes from the failed one are still pending and
  // get written now.
  EXPECT_TRUE(PlayerPrefs::save());
  // The timeout is static and the fixture does not reset it, so the test puts it back.
  DataFile::setBusyTimeoutMs(DataFile::kBusyTimeoutMs);
  reopen();
  EXPECT_EQ(PlayerPrefs::getInt("score"), 2);
}

TEST_F(PrefsFile, ASaveToAReadOnlyFileFailsAndSaysSo) {
  if (geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
  ASSERT_TRUE(PlayerPrefs::open(file));
  PlayerPrefs::setInt("score", 1);
  PlayerPrefs::close();
  fs::permissions(file, fs::perms::owner_read);
  // Without write permission on the folder, SQLite cannot create a journal there and the file
  // cannot be renamed. The folder must lose it after the close, which still has to write score 1.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);

  // A file that can be read but not written still opens and gives its values; only the save
  // reports the trouble.
  ASSERT_TRUE(PlayerPrefs::open(file));
  EXPECT_EQ(PlayerPrefs::getInt("score"), 1);
  PlayerPrefs::setInt("score", 2);
  EXPECT_FALSE(PlayerPrefs::save());
  EXPECT_TRUE(log.contains("could not be saved"));
  EXPECT_EQ(PlayerPrefs::getInt("score"), 2);
  EXPECT_TRUE(brokenFiles().empty());
}

}  // namespace

namespace {
// Another program's write lock on a file, held until it is let go (from any thread).
class WriteLock {
 public:
  explicit WriteLock(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~WriteLock() { release(); }
  // A copy would roll back and close the same connection a second time.
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  // May be called again: the pointer is null after the first call, so the destructor does nothing
  // once a thread has released the lock.
  void release() {
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};
}  // namespace

// Once a save has failed on another program's lock, the next saves of the run do not wait
// for it (the frame would be held that long at every save), and the one at the stop waits
// the full time again.
TEST_F(PrefsFile, AfterASaveFailedOnALockTheNextOnesDoNotWaitButTheLastDoes) {
  DataFile::setBusyTimeoutMs(2000);
  ASSERT_TRUE(PlayerPrefs::open(file));
  PlayerPrefs::setInt("score", 1);
  ASSERT_TRUE(PlayerPrefs::save());

  auto lock = std::make_unique<WriteLock>(file);
  PlayerPrefs::setInt("score", 2);
  // The lock is held throughout, so this save uses up the full 2000 ms.
  EXPECT_FALSE(PlayerPrefs::save()) << "held past the wait";
  EXPECT_TRUE(log.contains("the next saves of this run do not wait for it"));

  // Each time the lock goes a moment after the save begins: a save that waited would get
  // through, one that does not wait fails at once.
  const auto releasedSoon = [&] {
    // The lock is captured by reference and looked up only after the 300 ms, so the thread must be
    // joined before the pointer is given a new lock.
    return std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      lock->release();
    });
  };
  std::thread release = releasedSoon();
  PlayerPrefs::setInt("score", 3);
  // The lock goes after 300 ms, well within 2000 ms, so a save that waited would succeed; failure
  // shows that it did not wait.
  EXPECT_FALSE(PlayerPrefs::save()) << "a later save waited for the lock";
  release.join();

  // The new lock is taken before the old object is destroyed. That works because the joined thread
  // has already released the old one.
  lock = std::make_unique<WriteLock>(file);
  release = releasedSoon();
  PlayerPrefs::setInt("score", 4);
  EXPECT_TRUE(PlayerPrefs::finalSave()) << "the last save waits for the lock";
  release.join();
  DataFile::setBusyTimeoutMs(DataFile::kBusyTimeoutMs);
  reopen();
  EXPECT_EQ(PlayerPrefs::getInt("score"), 4);
}
