// Cloud storage stand-in: the key-value record, snapshots, and its own file that
// survives a reopen and is moved aside when broken.
#include <fstream>
#include <iterator>

#include "PlatformFixture.h"
#include "engine/platform/Clock.h"
#include "engine/platform/CloudStorage.h"
#include "engine/platform/SqliteFile.h"

using namespace zv;
using namespace zv::test;

namespace {

struct Requester : Behaviour {};

// Every storage from opened() works on the same file in the test's directory, so a test can close
// one and open another, or hold two at once, to tell what is in memory from what has reached the
// file.
class CloudTest : public PlatformTest {
 protected:
  std::filesystem::path file() const { return dir / "cloud.sqlite"; }
  std::unique_ptr<LocalCloudStorage> opened() {
    auto c = std::make_unique<LocalCloudStorage>(platform().answers(), LocalCloudStorage::Script{});
    // An EXPECT and not an ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(c->open(file()));
    return c;
  }
  static std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Reads to the end byte by byte, with no line or text handling; a file that cannot be opened
    // gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

}  // namespace

TEST_F(CloudTest, NumbersAreReadBackFromTheirTexts) {
  struct Case {
    const char* text;
    int asInt;
    float asFloat;
  };
  // An integer is read only from a plain whole number that fits, so "1E+07" and "99999999999" give
  // 0 as integers and are not clamped, though both read as floats. Spaces around a number are
  // ignored. A float may have a comma as its decimal point ("20,1" is 20.1), but a second comma
  // spoils the text, and "nan" gives 0.
  const Case cases[] = {
      {"200", 200, 200.f},   {"-6", -6, -6.f},     {"3.5", 0, 3.5f},      {"20,1", 0, 20.1f},
      {" 7 ", 7, 7.f},       {"1E+07", 0, 1e7f},   {"abc", 0, 0.f},       {"", 0, 0.f},
      {"99999999999", 0, 1e11f}, {"nan", 0, 0.f},  {"1,2,3", 0, 0.f},
  };
  // This storage is never opened, so the record has to work from memory alone.
  LocalCloudStorage c(platform().answers(), {});
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    c.setString("k", k.text);
    EXPECT_EQ(c.getInt("k"), k.asInt);
    EXPECT_FLOAT_EQ(c.getFloat("k"), k.asFloat);
  }
  EXPECT_FALSE(c.hasKey("missing"));
  EXPECT_EQ(c.getInt("missing"), 0);
  EXPECT_EQ(c.getString("missing"), "");
}

TEST_F(CloudTest, TheRecordSurvivesAReopen) {
  // Quotes, a semicolon and a comment mark, used as both key and value, must come back character
  // for character and not act as SQL.
  const std::string odd = "Robert'); DROP TABLE record;--";
  {
    auto c = opened();
    c->setString("Coin_ix", "1500");
    c->setString("strLastday_ix", "2024-01-31");
    c->setString(odd, odd);
    c->setString("gone", "x");
    c->deleteKey("gone");
    // The storage is destroyed at the end of this block, so what the next one reads can only come
    // from the file.
    EXPECT_TRUE(c->synchronize());
  }
  auto c = opened();
  EXPECT_EQ(c->getInt("Coin_ix"), 1500);
  EXPECT_EQ(c->getString("strLastday_ix"), "2024-01-31");
  EXPECT_EQ(c->getString(odd), odd);
  EXPECT_FALSE(c->hasKey("gone"));
}

TEST_F(CloudTest, AFailedSynchronizeKeepsTheWritesForTheNextTry) {
  auto c = opened();
  c->setString("a", "1");
  c->script().sync = Outcome::Failure;
  EXPECT_FALSE(c->synchronize());
  EXPECT_EQ(c->getInt("a"), 1) << "the local copy still has it";
  {
    // A second storage on the same file sees only what was synchronized, while the first still
    // holds the unsaved write in memory.
    auto other = opened();
    EXPECT_FALSE(other->hasKey("a")) << "nothing reached the file";
  }
  c->script().sync = Outcome::Success;
  EXPECT_TRUE(c->synchronize());
  // The first storage is closed before the file is opened again, so its memory cannot supply the
  // answer.
  c.reset();
  EXPECT_EQ(opened()->getInt("a"), 1);
}

TEST_F(CloudTest, ABrokenFileIsMovedAsideReportedAndAFreshOneStarted) {
  const std::string garbage = "this is not a database, only noise \x01\x02\x03";
  // The name of the file moved aside is built from the clock, so the clock is frozen: 2024-03-09
  // 14:05:07 becomes 20240309-140507.
  Clock::set(*DateTime::make(2024, 3, 9, 14, 5, 7));
  // The second round breaks the file in the same frozen second. The first name is taken by then,
  // so "-2" is added and the earlier copy is not overwritten.
  for (const char* aside : {"cloud.sqlite.broken-20240309-140507", "cloud.sqlite.broken-20240309-140507-2"}) {
    SCOPED_TRACE(aside);
    // Without this the second round could pass on the log lines of the first.
    log.clear();
    {
      // Truncating replaces the good database the previous round left. The temporary stream closes
      // at the end of the statement, so the bytes are on disk before the storage opens the file.
      std::ofstream(file(), std::ios::binary | std::ios::trunc) << garbage;
    }
    auto c = opened();
    EXPECT_TRUE(log.contains("is not a database or is corrupt"));
    EXPECT_TRUE(log.contains(std::string("moved to ") + (dir / aside).string()));
    EXPECT_EQ(contents(dir / aside), garbage) << "kept as it was";
    EXPECT_FALSE(c->hasKey("Coin_ix"));
    c->setString("Coin_ix", "5");
    EXPECT_TRUE(c->synchronize());
    c.reset();
    EXPECT_EQ(opened()->getInt("Coin_ix"), 5);
  }
  Clock::useSystem();
}

TEST_F(CloudTest, AFileWithOtherTablesIsTreatedAsBroken) {
  {
    std::ofstream(file(), std::ios::binary);  // an empty file is a fresh database
  }
  {
    auto c = opened();
    EXPECT_EQ(log.errors(), 0);
  }
  // Lay a record table of another shape over it.
  std::filesystem::remove(file());
  // A valid database with a table of the right name but the wrong columns: being readable by
  // SQLite is not enough to be accepted.
  auto db = SqliteFile::open(file(), "CREATE TABLE record (k INTEGER)", "SELECT k FROM record", "test");
  ASSERT_TRUE(db);
  // Closes this connection before the storage opens the file and moves it.
  db.reset();
  auto c = opened();
  EXPECT_TRUE(log.contains("is not a database or is corrupt (other tables: "));
  bool aside = false;
  // The clock runs freely in this test, so only the fixed start of the name can be compared.
  for (const auto& e : std::filesystem::directory_iterator(dir))
    aside = aside || e.path().filename().string().starts_with("cloud.sqlite.broken-");
  EXPECT_TRUE(aside);
  c->setString("a", "1");
  EXPECT_TRUE(c->synchronize());
}

TEST_F(CloudTest, SnapshotsAreWrittenReadAndDeletedInLaterFrames) {
  auto& cloud = static_cast<LocalCloudStorage&>(platform().cloud());
  ASSERT_TRUE(cloud.open(file()));
  auto& r = world.createObject("r").addComponent<Requester>();
  // The zero byte and 255 would expose any handling of a snapshot as text, which could cut it
  // short or alter it.
  const Bytes data = {'<', 'R', 'O', 'O', 'T', '/', '>', 0, 255};
  cloud.writeSnapshot("PlayerCoins", data, {r, [](bool ok) { record(ok ? "written" : "not written"); }});
  // No answer comes during the call itself, not even when the work could be done at once.
  EXPECT_TRUE(events().empty());
  frame();
  Bytes got;
  // The answers arrive in a later frame and write to got by reference, so got has to outlive the
  // frames stepped below.
  auto read = [&](const char* name) {
    cloud.readSnapshot(name, {r, [&](SnapshotStatus s, Bytes b) {
                                record(s == SnapshotStatus::Ok ? "read" : s == SnapshotStatus::NotFound ? "none" : "failed");
                                got = std::move(b);
                              }});
  };
  read("PlayerCoins");
  read("Other");
  frame();
  // Both reads are answered in one frame in the order asked, so the empty bytes of the missing
  // snapshot have overwritten those of the first.
  EXPECT_EQ(got, Bytes{});
  EXPECT_EQ(events(), (std::vector<std::string>{"written", "read", "none"}));
  cloud.close();

  events().clear();
  ASSERT_TRUE(cloud.open(file()));
  // The test made no synchronize call before closing, so a snapshot must reach the file without
  // one.
  read("PlayerCoins");
  frame();
  EXPECT_EQ(got, data) << "kept across a reopen";
  cloud.deleteSnapshot("PlayerCoins", {r, [](bool ok) { record(ok ? "deleted" : "not deleted"); }});
  frame();
  read("PlayerCoins");
  frame();
  EXPECT_EQ(events(), (std::vector<std::string>{"read", "deleted", "none"}));
}

TEST_F(CloudTest, SnapshotScriptsFailOrNeverAnswer) {
  auto& cloud = static_cast<LocalCloudStorage&>(platform().cloud());
  auto& r = world.createObject("r").addComponent<Requester>();
  cloud.script().answer = Outcome::Failure;
  cloud.writeSnapshot("s", {1}, {r, [](bool ok) { record(ok ? "written" : "not written"); }});
  cloud.readSnapshot("s", {r, [](SnapshotStatus s, Bytes) { record(s == SnapshotStatus::Failed ? "failed" : "?"); }});
  // Lets both failing answers arrive before the script changes.
  frame();
  cloud.script().answer = Outcome::Never;
  cloud.writeSnapshot("s", {1}, {r, [](bool) { record("answer"); }});
  // Sixty frames are a full second; a request scripted never to answer must stay silent
  // throughout.
  frames(60);
  EXPECT_EQ(events(), (std::vector<std::string>{"not written", "failed"}));

  cloud.script().answer = Outcome::Success;
  cloud.readSnapshot("s", {r, [](SnapshotStatus s, Bytes) { record(s == SnapshotStatus::NotFound ? "none" : "?"); }});
  frame();
  EXPECT_EQ(events().back(), "none") << "neither scripted write reached the store";
}

TEST_F(CloudTest, ASnapshotIsWrittenEvenWhenItsRequesterIsGone) {
  auto& cloud = static_cast<LocalCloudStorage&>(platform().cloud());
  auto& r = world.createObject("r").addComponent<Requester>();
  cloud.writeSnapshot("s", {7}, {r, [](bool) { record("answer"); }});
  destroy(r.gameObject());
  frame();
  EXPECT_TRUE(events().empty());
  Bytes got;
  // A detached callback has no owner whose end could silence it, so it still reports after the
  // requester is gone.
  cloud.readSnapshot("s", Callback<SnapshotStatus, Bytes>::detached([&](SnapshotStatus, Bytes b) { got = b; }));
  frame();
  EXPECT_EQ(got, Bytes{7});
}
