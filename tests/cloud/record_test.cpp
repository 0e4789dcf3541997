// The cloud record, entry by entry against the table it is written from: cloud key, saved
// key, type and the text a fresh save and a played one write; the gate written last, so a
// write cut short never passes it; the text forms on a device of any language; a tampered
// value sent as its default; the goal counters as loaded.
#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

#include "CloudFixture.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "title/Title_Achieve.h"

using namespace zv;
using namespace zv::test;
using EPP = zv::EncryptedPlayerPrefs;

namespace {

enum class T { Int, Float, String };
// A row of the table; a star run stands for the 15 star entries of one stage.
struct Row {
  const char* cloudKey;            // "*5": the star run of stage 5
  const char* source = nullptr;    // "goals:" for the goals screen's counter of that saved key
  T type = T::Int;
  const char* fresh = nullptr;  // the text a fresh save writes; null: not written
};

std::vector<Row> partTable() {
  std::vector<Row> r = {
      {"Coin_ix", "Coin", T::Int, "0"}, {"collectStar_ix", "collectStar", T::Int, "0"},
      {"BestScore_ix", "BestScore", T::Int, "0"}, {"BulletP_ix", "BulletP", T::Float, "30"},
      {"BulletS_ix", "BulletS", T::Float, "20"}, {"GunCoin_ix", "GunCoin", T::Int, "200"},
      {"GunSlider_ix", "GunSlider", T::Int, "0"}, {"GunLevel_ix", "GunLevel", T::Int, "1"},
      {"MissileP_ix", "MissileP", T::Float, "60"}, {"MissileD_ix", "MissileD", T::Float, "3.5"},
      {"MissileS_ix", "MissileS", T::Float, "-6"}, {"MissileCoin_ix", "MissileCoin", T::Int, "200"},
      {"MissileSlider_ix", "MissileSlider", T::Int, "0"}, {"MissileLevel_ix", "MissileLevel", T::Int, "1"},
      {"Magnet_ix", "Magnet", T::Float, "0.5"}, {"MagnetCoin_ix", "MagnetCoin", T::Int, "200"},
      {"MagnetSlider_ix", "MagnetSlider", T::Int, "0"}, {"MagnetLevel_ix", "MagnetLevel", T::Int, "1"},
      {"Skill_ix", "Skill", T::Float, "35"}, {"SkillCoin_ix", "SkillCoin", T::Int, "200"},
      {"SkillSlider_ix", "SkillSlider", T::Int, "0"}, {"SkillLevel_ix", "SkillLevel", T::Int, "1"},
      {"coinTarget_ix", "coinTarget", T::Int, "0"}, {"3StarTartget_ix", "3StarTartget", T::Int, "1"},
      {"starTarget_ix", "starTarget", T::Int, "1"}, {"upgradeTarget_ix", "upgradeTarget", T::Int, "1"},
      {"killTarget_ix", "killTarget", T::Int, "1"}, {"skillTarget_ix", "skillTarget", T::Int, "0"},
      {"scoreTarget_ix", "scoreTarget", T::Int, "1"}, {"combokillTarget_ix", "combokillTarget", T::Int, "1"},
      {"StageName_ix", "StageName", T::Int, "0"}, {"SubStageName_ix", "SubStageName", T::Int, "0"},
      {"SubStageName1_ix", "SubStageName1", T::Int, "0"}, {"SubStageName2_ix", "SubStageName2", T::Int, "0"},
      {"SubStageName3_ix", "SubStageName3", T::Int, "0"}, {"SubStageName4_ix", "SubStageName4", T::Int, "0"},
      {"SubStageName5_ix", "SubStageName5", T::Int, "0"}, {"P2LockOpen_ix", "P2LockOpen", T::Int, "0"},
      {"P3LockOpen_ix", "P3LockOpen", T::Int, "0"}, {"*1"}, {"*2"}, {"*3"}, {"*4"},
      {"DifficultName_ix", "DifficultName", T::Int, "0"}, {"DifficultName1_ix", "DifficultName1", T::Int, "0"},
      {"DifficultName2_ix", "DifficultName2", T::Int, "0"}, {"DifficultName3_ix", "DifficultName3", T::Int, "0"},
      {"DifficultName4_ix", "DifficultName4", T::Int, "0"}, {"P4LockOpen_ix", "P4LockOpen", T::Int, "0"},
      {"P5LockOpen_ix", "P5LockOpen", T::Int, "0"}, {"Stage2unlock_ix", "stage2unlock", T::Int, "0"},
      {"Stage3unlock_ix", "stage3unlock", T::Int, "0"}, {"Stage4unlock_ix", "stage4unlock", T::Int, "0"},
      {"AchieveCoins_ix", "goals:AchieveCoins", T::Int, "0"},
      {"3StarClearCount_ix", "goals:3StarClearCount", T::Int, "0"},
      {"starCoinTarget_ix", "goals:starCoinTarget", T::Int, "1"},
      {"AchieveUpgrade_ix", "goals:AchieveUpgrade", T::Int, "0"},
      {"AchieveKill_ix", "goals:AchieveKill", T::Int, "0"}, {"AchieveSkill_ix", "goals:AchieveSkill", T::Int, "0"},
      {"AchieveCombo_ix", "goals:AchieveCombo", T::Int, "0"}, {"strLastday_ix", "SNS_Date", T::String, nullptr},
      {"m_nSNS_ShareCount_ix", "SNS_Count", T::Int, nullptr},
      {"m_nInfinityGameCount_ix", "InfinityGameCount", T::Int, nullptr},
      {"Stage5unlock_ix", "stage5unlock", T::Int, "0"}};
  return r;
}

// The rest of the table, after "Stage5unlock_ix", as (cloud key, source) pairs of int
// entries with a fresh text of 0, save where a row says otherwise.
struct Tail {
  std::string cloudKey, source;
  T type = T::Int;
  std::string fresh = "0";
};

std::vector<Tail> partTail() {
  std::vector<Tail> t;
  auto plain = [&](const std::string& key) { t.push_back({key + "_ix", key}); };
  auto planes = [&](int a, int b) {
    for (int p = a; p <= b; ++p) plain("P" + std::to_string(p) + "LockOpen");
  };
  auto drones = [&](int a, int b) {
    for (int d = a; d <= b; ++d) plain("Dron" + std::to_string(d) + "Lock");
  };
  auto stars = [&](int stage) { t.push_back({"*" + std::to_string(stage), ""}); };
  auto unlock = [&](int stage) {
    t.push_back({"Stage" + std::to_string(stage) + "unlock_ix", "stage" + std::to_string(stage) + "unlock"});
  };
  planes(6, 14);
  stars(5);
  plain("DifficultName5");
  drones(1, 3);
  plain("DronNum");
  plain("dronOn");
  unlock(6);
  stars(6);
  plain("DifficultName6");
  plain("PayUser");
  drones(4, 6);
  unlock(7);
  stars(7);
  plain("DifficultName7");
  plain("SubStageName6");
  planes(15, 17);
  unlock(8);
  stars(8);
  plain("DifficultName8");
  plain("SubStageName7");
  planes(18, 20);
  drones(7, 9);
  t.push_back({"smissionClear", "smissionClear"});
  t.push_back({"playerlife", "playerlife"});
  stars(9);
  plain("DifficultName9");
  plain("SubStageName8");
  stars(10);
  plain("DifficultName10");
  plain("SubStageName9");
  planes(21, 23);
  drones(10, 12);
  plain("bestWaveClear");
  plain("bestHardWaveClear");
  stars(11);
  plain("DifficultName11");
  plain("SubStageName10");
  plain("dailyrewardNum");
  t.push_back({"DailycheckTime_ix", "DailycheckTime", T::String, ""});
  planes(24, 26);
  plain("facebookReward");
  plain("twitterReward");
  t.push_back({"Attend_Date_ix", "Attend_Date", T::String, ""});
  stars(12);
  plain("DifficultName12");
  plain("SubStageName11");
  stars(13);
  plain("DifficultName13");
  plain("SubStageName12");
  plain("NoAD");
  return t;
}

// Every entry of the table in order, the star runs spelled out (difficulty, then sub-stage).
std::vector<Tail> wholeTable() {
  std::vector<Tail> out;
  auto add = [&](const Tail& row) {
    if (row.cloudKey[0] != '*') return out.push_back(row);
    const int stage = std::stoi(row.cloudKey.substr(1));
    for (int d = 0; d < 3; ++d)
      for (int n = 1; n <= 5; ++n) {
        const std::string key = std::to_string(d) + (stage > 9 ? "-" : "") + std::to_string(stage) + std::to_string(n);
        out.push_back({key + "_ix", key});
      }
  };
  for (const Row& r : partTable())
    add({r.cloudKey, r.source ? r.source : "", r.type, r.fresh ? r.fresh : "<not written>"});
  for (const Tail& r : partTail()) add(r);
  return out;
}

std::string sourceOf(const CloudItem& it) {
  return (it.source == CloudSource::Goals ? "goals:" : "") + it.savedKey;
}
T typeOf(const CloudItem& it) {
  return it.type == CloudType::Int ? T::Int : it.type == CloudType::Float ? T::Float : T::String;
}

class RecordTest : public CloudTest {};

TEST_F(RecordTest, EveryEntryHasTheKeySourceAndTypeOfItsRowInTheTableOrder) {
  const std::vector<Tail> table = wholeTable();
  ASSERT_EQ(table.size(), 320u);
  ASSERT_EQ(cloudItems().size(), 320u);
  int ints = 0, floats = 0, strings = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    const CloudItem& it = cloudItems()[i];
    SCOPED_TRACE("entry " + std::to_string(i + 1) + " " + table[i].cloudKey);
    EXPECT_EQ(it.number, static_cast<int>(i + 1));
    EXPECT_EQ(it.cloudKey, table[i].cloudKey);
    EXPECT_EQ(sourceOf(it), table[i].source);
    EXPECT_EQ(typeOf(it), table[i].type);
    ints += it.type == CloudType::Int;
    floats += it.type == CloudType::Float;
    strings += it.type == CloudType::String;
  }
  EXPECT_EQ(ints, 310);
  EXPECT_EQ(floats, 7);
  EXPECT_EQ(strings, 3);
  EXPECT_EQ(cloudGate().cloudKey, "Coin_ix");
}

TEST_F(RecordTest, AFreshSaveWritesEachEntrysDefaultAndLeavesOutTheThreeItHasNoKeyFor) {
  PlayerPrefs::deleteAll();
  openTitle();
  CloudManager::UserDataSave_ICloud();
  const std::vector<Tail> table = wholeTable();
  for (const Tail& row : table) {
    SCOPED_TRACE(row.cloudKey);
    if (row.fresh == "<not written>") {
      EXPECT_FALSE(cloud().hasKey(row.cloudKey));
      continue;
    }
    ASSERT_TRUE(cloud().hasKey(row.cloudKey));
    EXPECT_EQ(cloud().getString(row.cloudKey), row.fresh);
  }
  EXPECT_EQ(progressLine(), "Data save complete");
  EXPECT_FALSE(shown(hub().CloudCompleteBtn)) << "a save opens no popup";
}

TEST_F(RecordTest, APlayedSaveWritesEachEntryFromItsSource) {
  playedSave();
  openTitle();
  seconds(0.3f);  // the goals screen has read its counters
  ASSERT_TRUE(hub().TA->CountersLoaded);
  CloudManager::UserDataSave_ICloud();
  // The title's start-up settles a few values (the star recount, the upgrade values from
  // their levels), so each entry is held against its source as it stands now; every
  // source holds a value of its own, so an entry read from the wrong key shows.
  const std::vector<Tail> table = wholeTable();
  int played = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    const CloudItem& it = cloudItems()[i];
    SCOPED_TRACE(it.cloudKey);
    ASSERT_TRUE(cloud().hasKey(it.cloudKey));
    const std::string text = cloud().getString(it.cloudKey);
    std::string source = table[i].source;
    if (source.rfind("goals:", 0) == 0) source = source.substr(6);
    switch (table[i].type) {
      case T::Int: EXPECT_EQ(text, std::to_string(EPP::GetInt(source, -1))); break;
      case T::Float: EXPECT_EQ(text, formatFloat(EPP::GetFloat(source, -1))); break;
      case T::String: EXPECT_EQ(text, EPP::GetString(source, "?")); break;
    }
    played += text != table[i].fresh;
  }
  EXPECT_GE(played, 300) << "the played save is not a fresh one";
  EXPECT_EQ(cloud().getString("MissileD_ix"), "20.25") << "entry 10, as the play left it";
  EXPECT_EQ(cloud().getString("strLastday_ix"), playedText(*cloudItemByKey("strLastday_ix")));
}

// A store that stops the program after its first `k` writes, as a crash would.
class CutShort : public LocalCloudStorage {
 public:
  CutShort(AnswerQueue& q, int k) : LocalCloudStorage(q), left_(k) {}
  struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
  };
  void setString(const std::string& key, const std::string& value) override {
    step();
    LocalCloudStorage::setString(key, value);
  }
  void deleteKey(const std::string& key) override {
    step();
    LocalCloudStorage::deleteKey(key);
  }

 private:
  void step() {
    if (left_-- <= 0) throw Killed();
  }
  int left_;
};

TEST_F(RecordTest, AWriteKilledAfterAnyEntryNeverLeavesACopyThatPassesTheGate) {
  // An older whole record in the cloud, then a new save that stops after k writes.
  for (int k : {0, 1, 2, 100, 200, 318, 319, 320}) {
    SCOPED_TRACE("killed after write " + std::to_string(k));
    auto store = std::make_unique<CutShort>(platform().answers(), 1 << 20);
    CutShort& cut = *store;
    platform().install(std::move(store));
    EPP::SetInt("Coin", 500);
    CloudManager::WriteRecord(cut);
    EPP::SetInt("Coin", 900);
    EPP::SetInt("GunLevel", 4);
    auto killed = std::make_unique<CutShort>(platform().answers(), k);
    for (const CloudItem& it : cloudItems())
      if (cut.hasKey(it.cloudKey)) killed->LocalCloudStorage::setString(it.cloudKey, cut.getString(it.cloudKey));
    CutShort& dying = *killed;
    platform().install(std::move(killed));
    EXPECT_THROW(CloudManager::WriteRecord(dying), CutShort::Killed);
    const CloudCheck left = checkCloudCopy(CloudManager::RecordTexts(dying));
    if (k == 0) {
      // Killed before its first write: the older copy is there, whole.
      ASSERT_TRUE(left.ok());
      EXPECT_EQ(std::get<int>(left.values[0]), 500);
      EXPECT_EQ(dying.getString("GunLevel_ix"), "1");
    } else {
      EXPECT_EQ(left.verdict, CloudCheck::Verdict::NoCopy) << "the gate went first, and comes back last";
    }
  }
  // Uncut, the write ends with the gate.
  auto whole = std::make_unique<CutShort>(platform().answers(), 321);
  CutShort& w = *whole;
  platform().install(std::move(whole));
  CloudManager::WriteRecord(w);
  EXPECT_TRUE(checkCloudCopy(CloudManager::RecordTexts(w)).ok());
}

// A device language whose numbers use a decimal comma, for the C++ side.
struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(RecordTest, TheTextsAreTheSameOnADeviceOfAnyLanguage) {
  EPP::SetFloat("MissileD", 20.1f);
  EPP::SetString("DailycheckTime", formatDateTime({2026, 3, 4, 5, 6, 7}));
  const CloudTexts plain = CloudManager::CurrentTexts(CloudManager::Form::Record);
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  const char* lang = getenv("LC_ALL");
  const std::string old = lang ? lang : "";
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  const CloudTexts german = CloudManager::CurrentTexts(CloudManager::Form::Record);
  std::locale::global(before);
  if (lang) {
    setenv("LC_ALL", old.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  EXPECT_EQ(german.byItem, plain.byItem);
  const CloudItem& d = *cloudItemByKey("MissileD_ix");
  EXPECT_EQ(*german[d], "20.1");
  EXPECT_EQ(*german[*cloudItemByKey("DailycheckTime_ix")], "03/04/2026 05:06:07");
  EXPECT_EQ(readCloudFloat("20.1"), 20.1f);
  EXPECT_EQ(readCloudFloat("20,1"), std::nullopt) << "a comma is no decimal point here";
}

TEST_F(RecordTest, AValueThatFailsItsTagGoesToTheCloudAsItsDefaultNotZero) {
  EPP::SetInt("GunLevel", 5);
  EPP::SetFloat("BulletP", 44.5f);
  PlayerPrefs::setInt("GunLevel", 9);       // edited by hand: the tag no longer fits
  PlayerPrefs::setFloat("BulletP", 99.0f);
  CloudManager::WriteRecord(cloud());
  EXPECT_EQ(cloud().getString("GunLevel_ix"), "1");
  EXPECT_EQ(cloud().getString("BulletP_ix"), "30");
}

TEST_F(RecordTest, TheGoalCountersAreTakenAsTheScreenLoadedThemAndFromTheSaveBeforeIt) {
  EPP::SetInt("AchieveKill", 77);
  EPP::SetInt("AchieveCoins", 12345);
  openTitle();
  ASSERT_FALSE(hub().TA->CountersLoaded) << "the screen reads its counters 0.2 s after its start";
  CloudManager::WriteRecord(cloud());
  EXPECT_EQ(cloud().getString("AchieveKill_ix"), "77") << "not the screen's zero";
  EXPECT_EQ(cloud().getString("AchieveCoins_ix"), "12345");
  seconds(0.3f);
  EPP::SetInt("AchieveKill", 80);  // a change the screen has not seen yet
  CloudManager::WriteRecord(cloud());
  EXPECT_EQ(cloud().getString("AchieveKill_ix"), "77") << "the screen's counter, as the goals screen keeps it";
}

TEST_F(RecordTest, ShareAndEndlessCountersKeepOnly1To100AndAnAbsentOneTakesItsStaleEntryAway) {
  struct Case {
    const char* text;
    int restored;
  };
  const Case cases[] = {{"100", 100}, {"1", 1}, {"101", 0}, {"0", 0}, {"-3", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CloudManager::WriteRecord(cloud());
    cloud().setString("m_nSNS_ShareCount_ix", c.text);
    cloud().setString("m_nInfinityGameCount_ix", c.text);
    CloudManager::OpenSavedGame_ICloud();
    EXPECT_EQ(EPP::GetInt("SNS_Count", -1), c.restored);
    EXPECT_EQ(EPP::GetInt("InfinityGameCount", -1), c.restored);
  }
  EPP::DeleteKey("SNS_Count");
  EPP::DeleteKey("InfinityGameCount");
  CloudManager::WriteRecord(cloud());
  EXPECT_FALSE(cloud().hasKey("m_nSNS_ShareCount_ix")) << "no stale count comes back later";
  EXPECT_FALSE(cloud().hasKey("strLastday_ix"));
}

TEST_F(RecordTest, EachRestoredValueMustLieInItsRangeTheEdgesPassAndOnePastIsRefused) {
  // The ranges by the game's rules: a drone index, stars, flags, the use drones' counts up
  // to unlimited, difficulties and sub-stage progress, the 30-day reward; and the bounds
  // that keep the screens' arithmetic whole where the rules set none.
  struct Case {
    const char* cloudKey;
    const char* lowest;
    const char* highest;
    const char* below;  // null: nothing below is refused (the lowest int)
    const char* above;  // null: nothing above
  };
  const Case cases[] = {
      {"DronNum_ix", "0", "11", "-1", "12"},
      {"011_ix", "0", "5", "-1", "6"},
      {"2-135_ix", "0", "5", "-1", "6"},
      {"P26LockOpen_ix", "0", "1", "-1", "2"},
      {"Dron9Lock_ix", "0", "1", "-1", "2"},
      {"Dron10Lock_ix", "0", "100", "-1", "101"},
      {"DifficultName_ix", "0", "2", "-1", "3"},
      {"SubStageName12_ix", "0", "5", "-1", "6"},
      {"StageName_ix", "0", "13", "-1", "14"},
      {"dailyrewardNum_ix", "0", "30", "-1", "31"},
      {"GunLevel_ix", "0", "1000", "-1", "1001"},
      {"SkillSlider_ix", "0", "1000", "-1", "1001"},
      {"killTarget_ix", "0", "100000", "-1", "100001"},
      {"starCoinTarget_ix", "0", "100000", "-1", "100001"},
      {"Coin_ix", "0", "2147483647", "-1", nullptr},
      {"AchieveKill_ix", "0", "2147483647", "-1", nullptr},
      {"BulletP_ix", "-100000", "100000", "-100000.5", "100000.5"},
      {"MissileS_ix", "-100000", "100000", "-1e6", "1e6"},
  };
  CloudManager::WriteRecord(cloud());
  const CloudTexts fresh = CloudManager::RecordTexts(cloud());
  ASSERT_TRUE(checkCloudCopy(fresh).ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cloudKey);
    const CloudItem* it = cloudItemByKey(c.cloudKey);
    ASSERT_NE(it, nullptr);
    for (const char* edge : {c.lowest, c.highest}) {
      CloudTexts t = fresh;
      t[*it] = edge;
      EXPECT_TRUE(checkCloudCopy(t).ok()) << edge;
    }
    for (const char* past : {c.below, c.above}) {
      if (!past) continue;
      CloudTexts t = fresh;
      t[*it] = past;
      const CloudCheck check = checkCloudCopy(t);
      EXPECT_EQ(check.verdict, CloudCheck::Verdict::Refused) << past;
      EXPECT_NE(check.reason.find(std::string("\"") + c.cloudKey + "\""), std::string::npos) << check.reason;
      EXPECT_TRUE(check.values.empty()) << "a refused copy keeps no value";
    }
  }
}

}  // namespace
