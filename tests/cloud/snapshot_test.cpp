// The XML snapshot: a fresh save's document against the format, attribute by attribute in
// its order; the same items as the record under their own names; a new snapshot in place
// of the old; and what the reader takes apart.
#include <gtest/gtest.h>

#include "CloudFixture.h"
#include "cloud/CloudSnapshot.h"

using namespace zv;
using namespace zv::test;
using EPP = zv::EncryptedPlayerPrefs;

namespace {

// The attributes in the snapshot's order with a fresh save's values, as the format lists
// them; "*s" stands for the 15 star attributes of stage s.
std::vector<std::pair<std::string, std::string>> freshDocumentAttributes() {
  // The order of the pushes is part of the expectation: the list is joined as it stands and
  // compared as one string, so moving a line changes the expected document.
  std::vector<std::pair<std::string, std::string>> a;
  auto zero = [&](const std::string& n) { a.push_back({n, "0"}); };
  // Difficulty is the outer loop, so all five stars of one come before the next. Only a two-digit
  // stage gets the dash: stage 5 begins with "stage051", stage 12 with "stage0-121".
  auto stars = [&](int s) {
    for (int d = 0; d < 3; ++d)
      for (int n = 1; n <= 5; ++n)
        zero("stage" + std::to_string(d) + (s > 9 ? "-" : "") + std::to_string(s) + std::to_string(n));
  };
  // Both ends are included: planes(4, 5) adds "p4LockOpen" and "p5LockOpen".
  auto planes = [&](int f, int l) {
    for (int p = f; p <= l; ++p) zero("p" + std::to_string(p) + "LockOpen");
  };
  auto drones = [&](int f, int l) {
    for (int d = f; d <= l; ++d) zero("Dron" + std::to_string(d) + "Lock");
  };
  zero("Coins");
  zero("CollectStar");
  zero("BestScore");
  // Values are compared as text, so "3.5" and "-6" must match character for character, and so must
  // the names, whatever their spelling.
  const std::pair<const char*, const char*> upgrades[] = {
      {"saveBulletP", "30"},     {"saveBulletS", "20"},       {"saveGunCoin", "200"},     {"saveGunSlider", "0"},
      {"saveGunLevel", "1"},     {"saveMissileP", "60"},      {"saveMissileD", "3.5"},    {"saveMissileS", "-6"},
      {"saveMissileCoin", "200"}, {"saveMissileSlider", "0"}, {"saveMissileLevel", "1"},  {"saveMagnet", "0.5"},
      {"saveMagnetCoin", "200"}, {"saveMagnetSlider", "0"},   {"saveMagnetLevel", "1"},   {"saveSkill", "35"},
      {"saveSkillCoin", "200"},  {"saveSkillSlider", "0"},    {"saveSkillLevel", "1"},    {"savecoinTarget", "0"},
      {"save3StarTartget", "1"}, {"savestarTarget", "1"},     {"saveupgradeTarget", "1"}, {"savekillTarget", "1"},
      {"saveskillTarget", "0"},  {"savescoreTarget", "1"},    {"savecombokillTarget", "1"}};
  for (auto [n, v] : upgrades) a.push_back({n, v});
  zero("StageName");
  zero("SubStageName");
  for (int n = 1; n <= 4; ++n) zero("SubStageName" + std::to_string(n));
  // These two are written out because "p23ockOpen" does not fit the pattern of the planes helper.
  // "p23LockOpen" is a separate attribute and comes later, from planes(21, 23).
  zero("p2LockOpen");
  zero("p23ockOpen");
  for (int s = 1; s <= 4; ++s) stars(s);
  zero("difficultName");
  for (int n = 1; n <= 4; ++n) zero("difficultName" + std::to_string(n));
  // The plane locks come in seven separate runs with other attributes between them. Joining the
  // runs would keep the names but break the order.
  planes(4, 5);
  for (int s = 2; s <= 4; ++s) zero("Stage" + std::to_string(s) + "unlock");
  for (const char* n : {"cloudAchieveCoins", "cloud3StarClear"}) zero(n);
  a.push_back({"cloudstarCoinTarget", "1"});
  for (const char* n : {"cloudAchieveUpgrade", "cloudAchieveKill", "cloudAchieveSkill", "cloudAchieveCombo"}) zero(n);
  // The three dates start as empty text, not "0", and are still written, as a name with empty
  // quotes.
  a.push_back({"SNS_Date", ""});
  zero("SNS_Count");
  zero("InfinityGameCount");
  zero("Stage5unlock");
  planes(6, 11);
  stars(5);
  zero("difficultName5");
  drones(1, 3);
  zero("dronOn");
  zero("DronNum");
  // Lower case from stage 6 on, where stages 2 to 5 have "Stage"; stages 9 to 13 add no such
  // attribute.
  zero("stage6unlock");
  stars(6);
  zero("difficultName6");
  zero("PayUser");
  planes(12, 14);
  drones(4, 6);
  // The suffix runs one behind the stage: stage 1 has the bare "SubStageName", so stage 6 has
  // "SubStageName5".
  zero("SubStageName5");
  zero("stage7unlock");
  stars(7);
  zero("difficultName7");
  zero("SubStageName6");
  planes(15, 17);
  zero("stage8unlock");
  stars(8);
  zero("difficultName8");
  zero("SubStageName7");
  planes(18, 20);
  drones(7, 9);
  zero("smissionClear");
  zero("playerlife");
  stars(9);
  zero("difficultName9");
  zero("SubStageName8");
  stars(10);
  zero("difficultName10");
  zero("SubStageName9");
  planes(21, 23);
  drones(10, 12);
  zero("bestWaveClear");
  zero("bestHardWaveClear");
  stars(11);
  zero("difficultName11");
  zero("SubStageName10");
  zero("dailyrewardNum");
  a.push_back({"DailycheckTime", ""});
  planes(24, 26);
  zero("facebookReward");
  zero("twitterReward");
  a.push_back({"Attend_Date", ""});
  stars(12);
  zero("difficultName12");
  zero("SubStageName11");
  stars(13);
  zero("difficultName13");
  zero("SubStageName12");
  zero("NoAD");
  return a;
}

std::string documentOf(const std::vector<std::pair<std::string, std::string>>& attributes) {
  std::string doc = "<ROOT><Save";
  // Each attribute brings its own leading space, so none is left before the closing slash. Values
  // go in unescaped, which holds only while none contains a quote, an ampersand or an angle
  // bracket.
  for (const auto& [n, v] : attributes) doc += " " + n + "=\"" + v + "\"";
  return doc + "/></ROOT>";
}

// Returns a copy, so a text taken earlier survives the next UserDataSave.
std::string snapshotText() { return {CloudManager::MySaveData.begin(), CloudManager::MySaveData.end()}; }

class SnapshotTest : public CloudTest {};

TEST_F(SnapshotTest, AFreshSavesDocumentIsTheFormatsAttributeForAttribute) {
  PlayerPrefs::deleteAll();
  const auto expected = freshDocumentAttributes();
  // Thirteen stages of 15 stars give 195 of these. Stopping here reports a slip in the list itself
  // before it can look like a wrong snapshot.
  ASSERT_EQ(expected.size(), 320u);
  CloudManager::UserDataSave();
  EXPECT_EQ(snapshotText(), documentOf(expected));
  // Read back, each attribute lands on its item with its text.
  SnapshotRead read = readCloudSnapshot(CloudManager::MySaveData);
  ASSERT_TRUE(read.ok) << read.error;
  for (const auto& [name, value] : expected) {
    const CloudItem* it = cloudItemByAttribute(name);
    ASSERT_NE(it, nullptr) << name;
    EXPECT_EQ(read.texts[*it], value) << name;
  }
}

TEST_F(SnapshotTest, APlayedSaveCarriesTheRecordsTextsUnderItsOwnNamesAndReplacesTheLastSnapshot) {
  CloudManager::UserDataSave();
  const std::string fresh = snapshotText();
  playedSave();
  CloudManager::UserDataSave();
  EXPECT_NE(snapshotText(), fresh) << "the second snapshot replaces the first";
  // With a start position of 0, rfind can only match at the beginning, which makes this a prefix
  // test.
  EXPECT_EQ(snapshotText().rfind("<ROOT><Save Coins=\"", 0), 0u);
  // The record is written from the same save as the snapshot, so nothing may change the save
  // between the two calls.
  CloudManager::WriteRecord(cloud());
  SnapshotRead read = readCloudSnapshot(CloudManager::MySaveData);
  // A snapshot appended to the first would pass both checks above, but it would have two roots,
  // which the reader refuses.
  ASSERT_TRUE(read.ok);
  for (const CloudItem& it : cloudItems()) EXPECT_EQ(read.texts[it], cloud().getString(it.cloudKey)) << it.attribute;
}

TEST_F(SnapshotTest, TheReaderTakesApartOnlyOneRootWithASaveElement) {
  struct Case {
    const char* name;
    std::string doc;
    bool ok;
  };
  // Each accepted document must give Coins the text "5", since the loop below checks that for all
  // of them; in the escapes case it comes from character code 53. "Root" and "Saved" show that
  // names must match in case and in full.
  const Case cases[] = {
      {"the format", "<ROOT><Save Coins=\"5\"/></ROOT>", true},
      {"an XML declaration and white space", "<?xml version=\"1.0\"?>\n<ROOT>\n  <Save Coins=\"5\" />\n</ROOT>\n", true},
      {"escapes", "<ROOT><Save Coins=\"&#53;\" SNS_Date=\"a&amp;b&quot;\"/></ROOT>", true},
      {"empty", "", false},
      {"another root", "<Root><Save Coins=\"5\"/></Root>", false},
      {"two roots", "<ROOT><Save Coins=\"5\"/></ROOT><ROOT/>", false},
      {"no Save", "<ROOT><Saved Coins=\"5\"/></ROOT>", false},
      {"cut off", "<ROOT><Save Coins=\"5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The length is passed along with the pointer, so the empty document arrives as zero bytes.
    SnapshotRead read = readCloudSnapshot(reinterpret_cast<const std::uint8_t*>(c.doc.data()), c.doc.size());
    EXPECT_EQ(read.ok, c.ok) << read.error;
    if (c.ok) {
      EXPECT_EQ(read.texts[cloudGate()], "5");
    } else {
      EXPECT_FALSE(read.error.empty());
    }
  }
  // Index 2 is the escapes case, so a new case must go after it or this index must follow.
  SnapshotRead escaped = readCloudSnapshot(reinterpret_cast<const std::uint8_t*>(cases[2].doc.data()), cases[2].doc.size());
  EXPECT_EQ(escaped.texts[*cloudItemByAttribute("SNS_Date")], "a&b\"");
}

}  // namespace
