// The tagged store: its edge cases, the value texts, the digest and the key setting.
#include <functional>

#include "PrefsFixture.h"
#include "engine/Format.h"

using namespace zv;
using namespace zv::test;

namespace {

// What sits in the store for a key, read plainly.
struct Entries {
  // Presence is recorded apart from the contents, so an entry that is missing can be told from one
  // that holds an empty string or a zero.
  bool has, hasTag, hasIndex;
  std::string text, tag;
  // The index is read with -99 as its fallback, a number no case in these tests stores, so a
  // missing index differs from a stored 0 or -1.
  int number, index;
  float real;
  // The defaulted comparison covers all the members, so a field added here joins the check that
  // reads leave the store alone.
  bool operator==(const Entries&) const = default;
};

// The value is read as string, int and float because the caller does not say which type was
// written. The two suffixes are the store's own entry names for the tag and the index, and the
// tests below build the same names by hand.
Entries entriesOf(const std::string& k) {
  return {PlayerPrefs::hasKey(k),
          PlayerPrefs::hasKey(k + "_encryption_check"),
          PlayerPrefs::hasKey(k + "_used_key"),
          PlayerPrefs::getString(k),
          PlayerPrefs::getString(k + "_encryption_check"),
          PlayerPrefs::getInt(k),
          PlayerPrefs::getInt(k + "_used_key", -99),
          PlayerPrefs::getFloat(k)};
}

// One row of the table. The loop runs write, then tamper, then read, and compares the text that
// read returns with expected.
struct EdgeCase {
  const char* what;
  std::function<void()> write;   // through the tagged store
  std::function<void()> tamper;  // behind its back
  std::function<std::string()> read;
  std::string expected;
};

// Each overload puts the type word in front, so an int 7 and a string '7' give different texts and
// rows of all three types can share one expected column.
std::string asText(int v) { return "int " + std::to_string(v); }
std::string asText(float v) { return "float " + formatFloat(v); }
std::string asText(const std::string& v) { return "string '" + v + "'"; }

// A plain pointer, so the rows wrap it in std::string before adding a suffix; two character
// pointers cannot be joined with +.
constexpr const char* K = "Coin";

}  // namespace

TEST_F(PrefsTest, EdgeCasesReadAsTheValueOrTheDefaultAndNeverWrite) {
  using E = EncryptedPlayerPrefs;
  const auto nothing = [] {};
  const auto setInt7 = [] { E::SetInt(K, 7); };
  const auto setFloat = [] { E::SetFloat(K, 1.2345f); };
  // With 0 as the default, a refused value shows as int 0, which differs from both the 7 written
  // and the 8 put in its place.
  const auto readInt = [] { return asText(E::GetInt(K, 0)); };
  // No row stores 99, so int 99 in a result can come from nothing but the default.
  const auto readIntOr99 = [] { return asText(E::GetInt(K, 99)); };
  const auto readFloatOrM1 = [] { return asText(E::GetFloat(K, -1.f)); };
  // Rows that script no roll get whichever index the generator picks, so their expected text has
  // to hold for each of the five. The row that removes the index entry scripts a roll of 0: the
  // tag is then made with index 0, the same one a missing entry reads as, and the value still
  // passes.
  const EdgeCase cases[] = {
      {"7 reads back", setInt7, nothing, readInt, "int 7"},
      {"plain value changed to 8", setInt7, [] { PlayerPrefs::setInt(K, 8); }, readInt, "int 0"},
      {"never written", nothing, nothing, readIntOr99, "int 99"},
      {"negative int", [] { E::SetInt(K, -42); }, nothing, readIntOr99, "int -42"},
      {"written plainly, no tag", nothing, [] { PlayerPrefs::setInt(K, 5); }, readIntOr99, "int 99"},
      {"tag edited", setInt7,
       [] {
         auto tag = PlayerPrefs::getString(std::string(K) + "_encryption_check");
         // The replacement differs from the old character whatever that was, and it stays a hex
         // digit, so the tag keeps its length and form and fails on content alone.
         tag[0] = tag[0] == 'a' ? 'b' : 'a';
         PlayerPrefs::setString(std::string(K) + "_encryption_check", tag);
       },
       readIntOr99, "int 99"},
      {"tag deleted", setInt7, [] { PlayerPrefs::deleteKey(std::string(K) + "_encryption_check"); },
       readIntOr99, "int 99"},
      {"index moved to another list string", setInt7,
       [] {
         int i = PlayerPrefs::getInt(std::string(K) + "_used_key");
         // The modulo keeps the new index in the list and different from the old one, for example
         // 4 becomes 0. The read then fails on the digest, not on the range.
         PlayerPrefs::setInt(std::string(K) + "_used_key", (i + 1) % 5);
       },
       readIntOr99, "int 99"},
      {"stored index 5", setInt7, [] { PlayerPrefs::setInt(std::string(K) + "_used_key", 5); },
       readIntOr99, "int 99"},
      {"stored index -1", setInt7, [] { PlayerPrefs::setInt(std::string(K) + "_used_key", -1); },
       readIntOr99, "int 99"},
      // The two faults of a hand-edited store at once: no tag to compare and an index that
      // names no list string. Neither side has a digest, and that must not pass as equal.
      {"tag deleted and stored index 5", setInt7,
       [] {
         PlayerPrefs::deleteKey(std::string(K) + "_encryption_check");
         PlayerPrefs::setInt(std::string(K) + "_used_key", 5);
       },
       readIntOr99, "int 99"},
      {"tag deleted and stored index -1", setInt7,
       [] {
         // The same pair of faults below the range, since a test for too large an index alone
         // would let -1 through.
         PlayerPrefs::deleteKey(std::string(K) + "_encryption_check");
         PlayerPrefs::setInt(std::string(K) + "_used_key", -1);
       },
       readIntOr99, "int 99"},
      {"tag emptied and stored index 5", setInt7,
       [] {
         // Here the tag entry exists but is empty, which a check for a missing entry would not
         // catch.
         PlayerPrefs::setString(std::string(K) + "_encryption_check", "");
         PlayerPrefs::setInt(std::string(K) + "_used_key", 5);
       },
       readIntOr99, "int 99"},
      {"only a stored index 7, nothing else", nothing, [] { PlayerPrefs::setInt(std::string(K) + "_used_key", 7); },
       readIntOr99, "int 99"},
      {"empty string, tag deleted and stored index 5", [] { E::SetString(K, ""); },
       [] {
         // The stored value is itself empty, so the read uses dflt as its default; otherwise a
         // refused read and an accepted one would look alike.
         PlayerPrefs::deleteKey(std::string(K) + "_encryption_check");
         PlayerPrefs::setInt(std::string(K) + "_used_key", 5);
       },
       [] { return asText(E::GetString(K, "dflt")); }, "string 'dflt'"},
      {"float, tag deleted and stored index -1", setFloat,
       [] {
         // The float getter gets the double fault too, so that the int and string getters are not
         // the sole ones held to the rule.
         PlayerPrefs::deleteKey(std::string(K) + "_encryption_check");
         PlayerPrefs::setInt(std::string(K) + "_used_key", -1);
       },
       readFloatOrM1, "float -1"},
      {"deleted, then a stored index 5 put back", setInt7,
       [] {
         // DeleteKey takes the value and the tag as well, which leaves the index put back
         // afterwards as the lone entry.
         E::DeleteKey(K);
         PlayerPrefs::setInt(std::string(K) + "_used_key", 5);
       },
       readIntOr99, "int 99"},
      {"index entry absent reads as 0", [] { Random::scriptValues({0.f}); E::SetInt(K, 7); },
       [] { PlayerPrefs::deleteKey(std::string(K) + "_used_key"); }, readIntOr99, "int 7"},
      {"float 1.2345 reads back", setFloat, nothing, readFloatOrM1, "float 1.2345"},
      {"float changed to 1.2349 (same thousandths)", setFloat,
       [] { PlayerPrefs::setFloat(K, 1.2349f); }, readFloatOrM1, "float 1.2349"},
      {"float changed to 1.236", setFloat, [] { PlayerPrefs::setFloat(K, 1.236f); }, readFloatOrM1,
       "float -1"},
      {"int read as float", setInt7, nothing, readFloatOrM1, "float -1"},
      {"int read as string", setInt7, nothing, [] { return asText(E::GetString(K, "dflt")); },
       "string 'dflt'"},
      {"float read as int", setFloat, nothing, readIntOr99, "int 99"},
      {"string read as int", [] { E::SetString(K, "7"); }, nothing, readIntOr99, "int 99"},
      {"string reads back", [] { E::SetString(K, "ça va, 東京"); }, nothing,
       [] { return asText(E::GetString(K, "dflt")); }, "string 'ça va, 東京'"},
      {"string edited", [] { E::SetString(K, "abc"); }, [] { PlayerPrefs::setString(K, "abd"); },
       [] { return asText(E::GetString(K, "dflt")); }, "string 'dflt'"},
      {"deleted", setInt7, [] { E::DeleteKey(K); }, readIntOr99, "int 99"},
      {"random value exactly 1", [] { Random::scriptValues({1.0f}); E::SetInt(K, 7); }, nothing,
       [] { return asText(E::GetInt(K, 99)) + " at " + std::to_string(PlayerPrefs::getInt("Coin_used_key")); },
       "int 7 at 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows share one key, so entries left by the row before would otherwise count as part of this
    // one, above all in the rows that write nothing.
    PlayerPrefs::deleteAll();
    c.write();
    c.tamper();
    // Taken after the tampering and before the read, so a difference found later is the work of
    // the read alone. A getter that repaired or removed a bad record would fail here.
    const Entries before = entriesOf(K);
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_TRUE(entriesOf(K) == before) << "a read changed the store";
  }
  // Checked once for the whole table: a value that is refused falls back to the default without an
  // error in the log.
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(PrefsTest, ThreeEntriesPerKeyAndDeleteKeyTakesAllThree) {
  EncryptedPlayerPrefs::SetFloat("EnemyHP", 400.f);
  auto e = entriesOf("EnemyHP");
  EXPECT_TRUE(e.has && e.hasTag && e.hasIndex);
  EXPECT_EQ(e.real, 400.f);
  // An MD5 digest is 16 bytes, written as 32 hex digits. The next check also fixes them as lower
  // case, which matters because tags are compared as text.
  EXPECT_EQ(e.tag.size(), 32u);
  EXPECT_EQ(e.tag.find_first_not_of("0123456789abcdef"), std::string::npos);
  // No roll is scripted here, so the test can ask for the range of the index but not for one
  // number.
  EXPECT_GE(e.index, 0);
  EXPECT_LE(e.index, 4);
  EXPECT_TRUE(EncryptedPlayerPrefs::HasKey("EnemyHP"));

  EncryptedPlayerPrefs::DeleteKey("EnemyHP");
  e = entriesOf("EnemyHP");
  EXPECT_FALSE(e.has || e.hasTag || e.hasIndex);
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("EnemyHP"));
  EncryptedPlayerPrefs::DeleteKey("never-there");  // no error either

  // HasKey looks at the value only: a plainly written value is present but reads as default.
  PlayerPrefs::setInt("ShowContinueAD", 1);
  EXPECT_TRUE(EncryptedPlayerPrefs::HasKey("ShowContinueAD"));
  // The stored 1 has no tag, so the read gives the default of 0 although HasKey says the key is
  // there. Callers cannot take HasKey as a promise that the value will be accepted.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("ShowContinueAD"), 0);
}

// Kept as the stored files have it: the tag covers the type, the key strings and the value,
// not the key's name, so a value copied with its tag and index to another key passes there.
TEST_F(PrefsTest, ATagDoesNotNameItsKeySoACopiedRecordPassesUnderAnotherKey) {
  EncryptedPlayerPrefs::SetInt("Coin", 5000);
  // All three entries are copied, because the tag matches only together with the value and the
  // index it was made with.
  PlayerPrefs::setInt("Cash", PlayerPrefs::getInt("Coin"));
  PlayerPrefs::setString("Cash_encryption_check", PlayerPrefs::getString("Coin_encryption_check"));
  PlayerPrefs::setInt("Cash_used_key", PlayerPrefs::getInt("Coin_used_key"));
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Cash", -1), 5000);
  // The type word is in the tag: the same record read as a float does not pass.
  PlayerPrefs::setFloat("Cash", 5000.f);
  // The value text changes along with the type word: as an int the record was digested with 5000,
  // as a float it would be 5000000, the value in thousandths.
  EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Cash", -1.f), -1.f);
}

TEST_F(PrefsTest, OneArgumentReadsDefaultToZeroAndEmpty) {
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("absent"), 0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("absent"), 0.f);
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("absent"), "");
  // A stored 0 with a good tag is the value itself, not a failure.
  EncryptedPlayerPrefs::SetInt("Level", 0);
  // The default of 5 differs from the stored 0, so the result shows which of the two came back.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Level", 5), 0);
}

// The stored index is the roll times five, rounded down: 0.79 gives 3.95 and so 3. A roll of
// exactly 1 gives 5, one past the end of the list, and has to end up as 4.
TEST_F(PrefsTest, TheIndexIsTheRollTimesFiveRoundedDownAndStaysInTheList) {
  const struct {
    float roll;
    int index;
  } rolls[] = {{0.f, 0}, {0.19999f, 0}, {0.2f, 1}, {0.5f, 2}, {0.79f, 3}, {0.9999999f, 4}, {1.f, 4}};
  for (const auto& r : rolls) {
    SCOPED_TRACE(r.roll);
    Random::scriptValues({r.roll});
    EncryptedPlayerPrefs::SetInt("Coin", 3);
    EXPECT_EQ(PlayerPrefs::getInt("Coin_used_key"), r.index);
    // Reading back shows that the tag was made with the same list string that the stored index
    // names.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin", -1), 3);
  }
  // The shared generator: every list string gets used, none outside the list.
  Random::initState(7);
  int seen[5] = {};
  for (int n = 0; n < 500; ++n) {
    EncryptedPlayerPrefs::SetInt("Coin", n);
    // The fallback of -1 makes a missing index fail the range check below instead of counting as
    // list string 0.
    int i = PlayerPrefs::getInt("Coin_used_key", -1);
    // These two are ASSERT and not EXPECT because i is used as a subscript next; going on with a
    // bad index would write outside seen.
    ASSERT_GE(i, 0);
    ASSERT_LE(i, 4);
    ++seen[i];
  }
  // 500 writes over five strings average 100 each, so more than 50 leaves wide room for an uneven
  // spread, and the fixed seed keeps the counts the same from run to run.
  for (int c : seen) EXPECT_GT(c, 50);
}

// The text is the value times 1000 in float, rounded down and printed with at most seven
// significant digits. So -0.0004 becomes -0.4 and then -1, and 10000 becomes 10000000, which has
// eight digits and turns into 1E+07. This text goes into the tag, so a change in the rounding or
// the form would make stored floats read as their defaults.
TEST(FloatText, ThousandthsInFloatArithmeticInTheSevenDigitForm) {
  const struct {
    float value;
    const char* text;
  } table[] = {
      {0.005f, "5"},  // 4.9999998... in double: only float arithmetic gives 5
      {0.009f, "9"},
      {1.2345f, "1234"},
      {1.2349f, "1234"},
      {1.236f, "1236"},
      {-6.f, "-6000"},
      {0.0004f, "0"},
      {-0.0004f, "-1"},  // rounded down, not towards zero
      {0.f, "0"},
      {400.f, "400000"},
      {9999.999f, "9999999"},
      {10000.f, "1E+07"},
      {-10000.f, "-1E+07"},
      {123456.7f, "1.234567E+08"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(EncryptedPlayerPrefs::floatText(row.value), row.text);
  }
  // The smallest int is written as a subtraction because 2147483648 does not fit in an int, and a
  // minus sign in front of it would act on a wider type.
  EXPECT_EQ(EncryptedPlayerPrefs::intText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(EncryptedPlayerPrefs::intText(1234567), "1234567");
}

// The longer inputs matter for the block handling: 62 characters leave no room in a 64-byte block
// for the padding and length, and 80 characters fill one block and run into the next.
TEST(Md5, RfcVectors) {
  const struct {
    const char* in;
    const char* hex;
  } vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& v : vectors) EXPECT_EQ(EncryptedPlayerPrefs::Md5(v.in), v.hex) << '"' << v.in << '"';
}

// Worked out by hand from the format with the built-in key and list:
//   md5("int_Zv7qLm2RtX9cWb4NpK8s_Hq4tZ8wB_7")
//   md5("float_Zv7qLm2RtX9cWb4NpK8s_Yc9Ld2Ns_1234")
//   md5("string_Zv7qLm2RtX9cWb4NpK8s_bU5rQ0aV_01/02/2025 10:20:30")
TEST_F(PrefsTest, TagsMatchDigestsWorkedOutByHand) {
  // Each write takes one roll, in order, so the three writes below get the indexes 0, 2 and 4.
  // Another draw in between would shift the later ones and change their tags.
  Random::scriptValues({0.f, 0.5f, 1.f});
  EncryptedPlayerPrefs::SetInt("Coin", 7);
  EncryptedPlayerPrefs::SetFloat("BulletP", 1.2345f);
  EncryptedPlayerPrefs::SetString("checkTime", "01/02/2025 10:20:30");
  // The digests are literals and not calls to Md5, so a change to the key, the list, the
  // separators or the value text shows up here even if writing and reading still agree with each
  // other.
  EXPECT_EQ(PlayerPrefs::getString("Coin_encryption_check"), "d540dba0cc4d92519878135d79e627bb");
  EXPECT_EQ(PlayerPrefs::getInt("Coin_used_key", -1), 0);
  EXPECT_EQ(PlayerPrefs::getString("BulletP_encryption_check"), "8f2447028d2423039764829eb2b7810d");
  EXPECT_EQ(PlayerPrefs::getInt("BulletP_used_key", -1), 2);
  EXPECT_EQ(PlayerPrefs::getString("checkTime_encryption_check"), "ae18c9efa8be20cb7902155dfdf82421");
  EXPECT_EQ(PlayerPrefs::getInt("checkTime_used_key", -1), 4);
}

TEST_F(PrefsTest, AWellFormedKeySettingReplacesTheBuiltInOne) {
  // Written under the built-in key before the settings change, to have an old record to read with
  // the new one.
  EncryptedPlayerPrefs::SetInt("Coin", 500);
  Settings::set("prefs.privateKey", "ABCDEFGHIJ0123456789");
  // The uneven spaces around the commas are deliberate: they have to be trimmed, or the third
  // string would not match the digest expected below.
  Settings::set("prefs.keys", "aaaaaaa1, bbbbbbb2,ccccccc3 ,ddddddd4,eeeeeee5");
  EXPECT_TRUE(EncryptedPlayerPrefs::configure());
  EXPECT_EQ(log.errors(), 0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin", -1), -1) << "another key reads old values as default";
  // 0.45 times five is 2.25, so index 2 and the list string ccccccc3 are used.
  Random::scriptValues({0.45f});
  EncryptedPlayerPrefs::SetInt("Coin", 7);
  EXPECT_EQ(PlayerPrefs::getString("Coin_encryption_check"),
            EncryptedPlayerPrefs::Md5("int_ABCDEFGHIJ0123456789_ccccccc3_7"));
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin", -1), 7);

  // The environment wins over the file, as for every setting.
  {
    // The variable's name is the setting's name in capitals with the dot as an underscore, behind
    // a prefix. The guard puts the old state back at the end of the block, before configure runs
    // again.
    EnvGuard env("ZARVOLINE_PREFS_PRIVATEKEY", "ZZZZZZZZZZ0123456789");
    EncryptedPlayerPrefs::configure();
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin", -1), -1);
  }
  EncryptedPlayerPrefs::configure();
  // The value was refused while the other key was in force but stayed in the store, so it passes
  // again once the file's key is back.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin", -1), 7);
}

TEST_F(PrefsTest, AMalformedKeySettingIsRefusedAndTheBuiltInOneUsed) {
  Random::scriptValues({0.f});
  EncryptedPlayerPrefs::SetInt("Coin", 7);
  // The tag made with the built-in key at index 0 is what each row is compared with after its
  // setting has been refused.
  const std::string builtInTag = PlayerPrefs::getString("Coin_encryption_check");
  const struct {
    const char* key;
    const char* value;
    const char* message;
  } bad[] = {
      {"prefs.privateKey", "short1", "prefs.privateKey refused"},
      {"prefs.privateKey", "ABCDEFGHIJ01234567890", "prefs.privateKey refused"},   // 21
      {"prefs.privateKey", "ABCDEFGHIJ-123456789", "prefs.privateKey refused"},    // not a letter or digit
      {"prefs.privateKey", "", "prefs.privateKey refused"},
      {"prefs.keys", "aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4", "prefs.keys refused"},  // four
      {"prefs.keys", "aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeeee5,fffffff6", "prefs.keys refused"},
      {"prefs.keys", "aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeee5", "prefs.keys refused"},  // 7 long
      {"prefs.keys", "aaaaaaa1,bbbbbbb2,ccc_ccc3,ddddddd4,eeeeeee5", "prefs.keys refused"},
      {"prefs.keys", "aaaaaaa1,bbbbbbb2,,ddddddd4,eeeeeee5", "prefs.keys refused"},
      {"prefs.keys", "aaaaaaa1 bbbbbbb2 ccccccc3 ddddddd4 eeeeeee5", "prefs.keys refused"},
      // Quotes are no part of the form: a quoted key is another key.
      {"prefs.privateKey", "\"ABCDEFGHIJ0123456789\"", "prefs.privateKey refused"},
      {"prefs.privateKey", "'ABCDEFGHIJ0123456789'", "prefs.privateKey refused"},
      {"prefs.keys", "\"aaaaaaa1,bbbbbbb2,ccccccc3,ddddddd4,eeeeeee5\"", "prefs.keys refused"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(std::string(b.key) + " = '" + b.value + "'");
    // Each row must stand alone: without this, a bad setting from an earlier row would still be
    // there and could be the one refused.
    Settings::clear();
    Settings::set(b.key, b.value);
    // Clearing the log makes the count of one error below apply to this row alone.
    log.clear();
    EXPECT_FALSE(EncryptedPlayerPrefs::configure()) << "the app stops rather than read the save with another key";
    EXPECT_EQ(log.errors(), 1);
    EXPECT_TRUE(log.contains(b.message));
    EXPECT_TRUE(log.contains("the game stops here"));
    // The empty value is left out because an empty text is found in any text, so the check would
    // fail without anything having been shown.
    if (*b.value) {
      EXPECT_FALSE(log.contains(b.value)) << "the log must not show the setting's value";
    }
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Coin", -1), 7) << "the built-in values stay in force";
    // The roll is fixed at 0 again because the tag depends on the index; with another list string
    // it would differ from builtInTag even under the right key.
    Random::scriptValues({0.f});
    EncryptedPlayerPrefs::SetInt("Coin", 7);
    EXPECT_EQ(PlayerPrefs::getString("Coin_encryption_check"), builtInTag);
  }
}

// The class configures itself on first use when the app did not; checked in a fresh process,
// where nothing has run before.
TEST(PrefsFirstUse, UseBeforeConfigureWorksWithTheBuiltInKey) {
  // In this style the child process starts the test program afresh and runs just this test up to
  // the statement. A plain fork would inherit whatever earlier tests had already configured.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in the child, so its checks can reach the parent only through the exit
  // code: 0 if the class was not configured before the first write, the value read back and the
  // tag matched the built-in key.
  EXPECT_EXIT(
      {
        Log::setQuiet(true);
        Settings::clear();
        PlayerPrefs::deleteAll();
        bool wasConfigured = EncryptedPlayerPrefs::configured();
        Random::scriptValues({0.f});
        EncryptedPlayerPrefs::SetInt("Coin", 7);
        bool ok = !wasConfigured && EncryptedPlayerPrefs::GetInt("Coin", -1) == 7 &&
                  PlayerPrefs::getString("Coin_encryption_check") == "d540dba0cc4d92519878135d79e627bb";
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
