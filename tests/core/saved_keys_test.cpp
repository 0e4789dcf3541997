// The key catalogue: every key once with its type, the built keys and the probed reads.
#include <map>
#include <set>
#include <vector>

#include "PrefsFixture.h"
#include "core/SavedKeys.h"

using namespace zv;
using namespace zv::test;

namespace {

using T = PrefType;

// The catalogue as the game's saved-state notes give it, written out independently of
// the table so that a key missing, doubled or of the wrong type shows.
const struct {
  // Doubles as the look-up name for findSavedKey and as the label in a failure trace, so it must
  // match the table's spelling letter for letter, odd spellings such as "3StarTartget" included.
  const char* name;
  PrefType type;
} kCatalogue[] = {
    {"PlayerNum", T::Int}, {"Level", T::Int}, {"SubLevel", T::Int}, {"Difficult", T::Int},
    {"infinityON", T::Int}, {"hardmode", T::Int}, {"startWavesNum", T::Int},
    {"startHardWavesNum", T::Int}, {"infiscrollrect", T::Float}, {"infiHardscrollrect", T::Float},
    {"EnemyHP", T::Float}, {"addBulletPower", T::Float}, {"addMissilePower", T::Float},
    {"StageGameCount", T::Int}, {"InfinityGameCount", T::Int}, {"playnumtest", T::Int},
    {"previewNum", T::Int}, {"fromLogo", T::Int}, {"m_nTutoNum", T::Int},
    {"china_airplanetype", T::String}, {"china_strlevel_Number", T::String},
    {"Coin", T::Int}, {"collectStar", T::Int}, {"3StarClearCount", T::Int}, {"BestScore", T::Int},
    {"EnemyKillCount", T::Int}, {"AchieveKill", T::Int}, {"AchieveSkill", T::Int},
    {"AchieveCombo", T::Int}, {"AchieveCoins", T::Int}, {"MissionOk", T::Int},
    {"missionNum", T::Int}, {"missionTuto", T::Int}, {"smissionClear", T::Int},
    {"tutorialCheck", T::Int}, {"tutorialCheck2", T::Int}, {"laststage", T::Int},
    {"lastsubstage", T::Int}, {"laststagediff", T::Int}, {"BGMLIST", T::Int},
    {"ShowContinueAD", T::Int}, {"AdGoHomeBugGix", T::Int}, {"NoAD", T::Int},
    {"SNS_Date", T::String}, {"SNS_Count", T::Int}, {"china_coin_stageclear", T::Int},
    {"sensitivity", T::Float}, {"playcontrol", T::Int}, {"dronOn", T::Int}, {"dronOnL", T::Int},
    {"DronNum", T::Int}, {"DronNumL", T::Int},
    {"checkTime", T::String},
    {"StageName", T::Int}, {"SubStageName", T::Int}, {"DifficultName", T::Int},
    {"bestWaveClear", T::Int}, {"bestHardWaveClear", T::Int},
    {"BulletP", T::Float}, {"BulletS", T::Float}, {"MissileP", T::Float}, {"MissileD", T::Float},
    {"MissileS", T::Float}, {"Magnet", T::Float}, {"Skill", T::Float}, {"AchieveUpgrade", T::Int},
    {"coinTarget", T::Int}, {"3StarTartget", T::Int}, {"starTarget", T::Int},
    {"upgradeTarget", T::Int}, {"killTarget", T::Int}, {"skillTarget", T::Int},
    {"scoreTarget", T::Int}, {"combokillTarget", T::Int}, {"starCoinTarget", T::Int},
    {"dailyrewardNum", T::Int}, {"DailycheckTime", T::String}, {"Attend_Date", T::String},
    {"facebookReward", T::Int}, {"twitterReward", T::Int}, {"buffCount", T::Int},
    {"randombuff", T::Int}, {"Controlopt", T::Int}, {"Graphics", T::Int},
    {"GStoreOpended", T::Int}, {"Player", T::Int}, {"SfxVol", T::Float}, {"BgmVol", T::Float},
    {"SfxmVol", T::Float},
    {"dronLastSelect", T::Int},
    {"buffmode", T::Int}, {"BuffTime", T::String}, {"BuffCoolTime", T::String},
    {"FreeStartTime", T::String}, {"FreecheckTime", T::String}, {"china_bufftype", T::Int},
    {"PayUser", T::Int}, {"playerlife", T::Int}, {"playerlifeDaily", T::Int},
    {"SystemFullCode", T::String}, {"SelectLang", T::String},
};

// Keys whose readers ask HasKey before they read.
const std::set<std::string> kProbed = {
    "StageGameCount", "InfinityGameCount", "m_nTutoNum", "3StarClearCount", "EnemyKillCount",
    "AchieveKill", "AchieveSkill", "AchieveCombo", "MissionOk", "ShowContinueAD", "SNS_Date",
    "sensitivity", "DronNum", "DronNumL", "checkTime", "StageName", "BulletP", "Magnet",
    "coinTarget", "3StarTartget", "starTarget", "upgradeTarget", "killTarget", "skillTarget",
    "scoreTarget", "combokillTarget", "starCoinTarget", "buffCount", "Controlopt", "GStoreOpended",
    "SfxVol", "BgmVol", "BuffTime", "BuffCoolTime", "FreeStartTime", "FreecheckTime", "PayUser"};

// Checked while compiling, so savedKey has to stay usable in a constant expression, and a changed
// entry for one of these three keys stops the build before a test can run.
static_assert(savedKey("Coin").type == PrefType::Int);
static_assert(savedKey("SfxVol").store == PrefStore::Plain);
// The one negative default among those checked here; a table field that lost the sign or became
// unsigned would fail at this line.
static_assert(savedKey("MissileS").defaultNumber == -6);

}  // namespace

// Compares the two lists in both directions: the loop proves that each catalogue name is in the
// table exactly once with its type, and the size check after it proves that the table holds
// nothing more. A new key therefore has to be added to both lists.
TEST(SavedKeys, EveryCatalogueKeyIsInTheTableOnceWithItsType) {
  std::map<std::string, int> count;
  for (const auto& k : kSavedKeys) ++count[std::string(k.name)];
  for (const auto& c : kCatalogue) {
    SCOPED_TRACE(c.name);
    // The subscript creates a zero for a name the table lacks, so a missing key reports 0 against
    // 1 and a doubled one 2 against 1.
    EXPECT_EQ(count[c.name], 1);
    const SavedKey* k = findSavedKey(c.name);
    // Has to be an ASSERT, because the next check dereferences the pointer; a null one ends the
    // test here.
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->type, c.type);
  }
  EXPECT_EQ(kSavedKeys.size(), std::size(kCatalogue)) << "the table holds keys the catalogue does not";
}

TEST(SavedKeys, StoresProbesAndDefaults) {
  const std::set<std::string> plain = {"SfxVol", "BgmVol", "SfxmVol"};
  std::set<std::string> probed;
  for (const auto& k : kSavedKeys) {
    SCOPED_TRACE(std::string(k.name));
    // Comparing two booleans checks both ways: a listed key that is not Plain fails, and so does a
    // Plain key that is not listed. A name absent from the table would pass unseen here; the
    // catalogue test catches that.
    EXPECT_EQ(k.store == PrefStore::Plain, plain.count(std::string(k.name)) == 1);
    if (k.probed) probed.insert(std::string(k.name));
    // A number for the absent case only has a use when the reader asks whether the key exists, so
    // a key that has one must also be probed. The reverse is not demanded: a probed key may come
    // without such a number.
    if (k.absentNumber) {
      EXPECT_TRUE(k.probed);
    }
  }
  // Comparing whole sets reports a key that lost its probe as well as one that gained it without
  // being added to kProbed.
  EXPECT_EQ(probed, kProbed);

  const struct {
    const char* key;
    // All the expected defaults, 3.5 and 0.5 included, have exact binary forms, so plain equality
    // is enough in the loop below; a value such as 0.1 could need a tolerance if the table kept it
    // in another type.
    float def;
  } defaults[] = {{"BulletP", 30},   {"BulletS", 20},  {"MissileP", 60}, {"MissileD", 3.5f},
                  {"MissileS", -6},  {"Magnet", 0.5f}, {"Skill", 35},   {"Coin", 0},
                  {"buffmode", 0}};
  for (const auto& d : defaults) EXPECT_EQ(findSavedKey(d.key)->defaultNumber, d.def) << d.key;
  // The optional is compared directly with a number, so a key without an absent value fails the
  // check instead of being dereferenced while empty.
  EXPECT_EQ(findSavedKey("sensitivity")->absentNumber, 1.f);
  EXPECT_EQ(findSavedKey("StageName")->absentNumber, 1.f);
  EXPECT_EQ(findSavedKey("SfxVol")->absentNumber, 1.f);
  EXPECT_EQ(findSavedKey("BgmVol")->absentNumber, 1.f);
  EXPECT_FALSE(findSavedKey("Coin")->note.empty());
  EXPECT_EQ(findSavedKey("Coin")->owner, KeyOwner::SceneFlow);
  EXPECT_EQ(findSavedKey("checkTime")->owner, KeyOwner::SavedState);
  EXPECT_EQ(findSavedKey("no such key"), nullptr);
}

// One or more samples of each builder. For the star key, (2, 12, 3) gives "2", then "-12", then
// "3", while (0, 9, 5) has no dash and gives "095"; the old form appends a "1", so (0, 1, 4) gives
// "0141".
TEST(SavedKeys, BuiltKeys) {
  const struct {
    // Held as a std::string so that every builder fits one table; upgradeKey's result needs the
    // explicit conversion seen in its rows.
    std::string built;
    const char* text;
  } table[] = {
      {starKey(2, 12, 3), "2-123"},     {starKey(0, 9, 5), "095"},
      {starKey(0, 1, 1), "011"},        {starKey(0, 10, 1), "0-101"},
      {starKey(1, 13, 5), "1-135"},     {oldStarKey(0, 1, 4), "0141"},
      {lockOpenKey(25), "P25LockOpen"}, {lockOpenKey(2), "P2LockOpen"},
      {testFlightKey(7), "P7TestFlight"}, {dronLockKey(11), "Dron11Lock"},
      {stageNameKey(3), "StageName3"},  {subStageNameKey(12), "SubStageName12"},
      {difficultNameKey(13), "DifficultName13"}, {stageUnlockKey(4), "stage4unlock"},
      {achieveKey(0, 1), "achieve001"}, {achieveKey(0, 15), "achieve015"},
      {achieveKey(1, 1), "achieve101"}, {achieveKey(2, 13), "achieve213"},
      {coinPriceKey(7), "coin7price"},  {dronPriceKey(3), "dron3price"},
      {planeTypePriceKey(2), "planetype2price"}, {adItemKey(3), "ad_item_3"},
      {cloudCopyKey("Coin"), "Coin_ix"},
      {std::string(upgradeKey(Upgrade::Gun, UpgradeField::Coin)), "GunCoin"},
      {std::string(upgradeKey(Upgrade::Skill, UpgradeField::Slider)), "SkillSlider"},
      {std::string(upgradeKey(Upgrade::Magnet, UpgradeField::Level)), "MagnetLevel"},
  };
  for (const auto& row : table) EXPECT_EQ(row.built, row.text);
}

// Where a number gains a digit the padding rules meet: "achieve" pads to two digits below
// 10 only, the star key puts its "-" before 10 only, and no other key pads at all.
TEST(SavedKeys, BuiltKeysWhereTheNumberGainsADigit) {
  const struct {
    const char* what;
    std::string built;
    const char* text;
  } table[] = {
      {"achievement 9 on easy", achieveKey(0, 9), "achieve009"},
      {"achievement 10 on easy", achieveKey(0, 10), "achieve010"},
      {"achievement 11 on easy", achieveKey(0, 11), "achieve011"},
      {"achievement 9 on normal", achieveKey(1, 9), "achieve109"},
      {"achievement 10 on normal", achieveKey(1, 10), "achieve110"},
      {"achievement 10 on hard", achieveKey(2, 10), "achieve210"},
      {"achievement 13 on hard", achieveKey(2, 13), "achieve213"},
      {"stage 9 sub 1 easy", starKey(0, 9, 1), "091"},
      {"stage 10 sub 5 easy", starKey(0, 10, 5), "0-105"},
      {"stage 9 sub 5 normal", starKey(1, 9, 5), "195"},
      {"stage 10 sub 1 normal", starKey(1, 10, 1), "1-101"},
      {"stage 9 sub 3 hard", starKey(2, 9, 3), "293"},
      {"stage 10 sub 3 hard", starKey(2, 10, 3), "2-103"},
      {"stage 11 sub 2 hard", starKey(2, 11, 2), "2-112"},
      {"old key stage 9", oldStarKey(2, 9, 5), "2951"},
      {"old key stage 10", oldStarKey(0, 10, 1), "0-1011"},
      {"plane 9 owned", lockOpenKey(9), "P9LockOpen"},
      {"plane 10 owned", lockOpenKey(10), "P10LockOpen"},
      {"plane 26 owned", lockOpenKey(26), "P26LockOpen"},
      {"plane 9 test flights", testFlightKey(9), "P9TestFlight"},
      {"plane 10 test flights", testFlightKey(10), "P10TestFlight"},
      {"drone 9", dronLockKey(9), "Dron9Lock"},
      {"drone 10", dronLockKey(10), "Dron10Lock"},
      {"drone 12", dronLockKey(12), "Dron12Lock"},
      {"stage name 9", stageNameKey(9), "StageName9"},
      {"stage name 10", stageNameKey(10), "StageName10"},
      {"sub-stage name 10", subStageNameKey(10), "SubStageName10"},
      {"difficulty name 10", difficultNameKey(10), "DifficultName10"},
      {"ad item 9", adItemKey(9), "ad_item_9"},
      {"ad item 10", adItemKey(10), "ad_item_10"},
  };
  for (const auto& row : table) EXPECT_EQ(row.built, row.text) << row.what;
}

// All 195 star keys in their order: difficulty, then stage, then sub-stage, the stage
// texts written out as the saved state holds them.
TEST(SavedKeys, EveryStarKeyInOrder) {
  // The dash is part of the stage text here, so the expected list is made by joining alone and
  // does not repeat the rule inside starKey that it is meant to check.
  const char* stages[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "-10", "-11", "-12", "-13"};
  std::vector<std::string> want;
  for (const char* d : {"0", "1", "2"})
    for (const char* s : stages)
      for (const char* n : {"1", "2", "3", "4", "5"}) want.push_back(std::string(d) + s + n);
  // Vector equality covers count, content and order at once: 3 difficulties by 13 stages by 5
  // sub-stages make 195 keys.
  EXPECT_EQ(allStarKeys(), want);
  for (int d = 0; d < 3; ++d)
    for (int s = 1; s <= 13; ++s)
      for (int n = 1; n <= 5; ++n) {
        // Difficulty counts from 0 but stage and sub-stage from 1, hence the two subtractions. (0,
        // 10, 1) gives (0 + 9) * 5 + 0 = 45, which is "0-101", and (2, 13, 5) gives (26 + 12) * 5
        // + 4 = 194, the last entry.
        const std::string& w = want[static_cast<size_t>((d * 13 + s - 1) * 5 + n - 1)];
        EXPECT_EQ(starKey(d, s, n), w);
        EXPECT_EQ(oldStarKey(d, s, n), w + "1");
      }
}

// Collects the fixed names and every listed family key in one map, so a key that two sources
// produce shows up. The dash in the star key matters here: without it, stage 11 sub 1 on easy
// would be "0111", the same text as the old key of stage 1 sub 1.
TEST(SavedKeys, FamiliesHoldTheirKeysAndNoKeyIsTwoThings) {
  // Indexed by the exact pattern text of each family, so rewording a pattern means changing it
  // here as well.
  const std::map<std::string_view, std::size_t> sizes = {
      {"d + s + n (star key)", 195}, {"d + s + n + \"1\" (old star key)", 195},
      {"\"P\" + n + \"LockOpen\"", 25}, {"\"P\" + n + \"TestFlight\"", 25},
      {"\"Dron\" + n + \"Lock\"", 12}, {"\"StageName\" + n", 12},
      {"\"SubStageName\" + n", 12},     {"\"DifficultName\" + n", 13},
      {"\"stage\" + n + \"unlock\"", 7}, {"\"achieve\" + d + two digits", 41},
      {"upgrade + \"Coin\"", 4},        {"upgrade + \"Level\"", 4},
      {"upgrade + \"Slider\"", 4},      {"\"coin\" + n + \"price\"", 7},
      {"\"dron\" + n + \"price\"", 3},  {"\"planetype\" + n + \"price\"", 4},
  };
  std::map<std::string, std::string> owner;  // key -> where it came from
  // The fixed names go in first, so a family key equal to one of them is reported as a clash with
  // "fixed".
  for (const auto& k : kSavedKeys) owner[std::string(k.name)] = "fixed";
  std::size_t closed = 0;
  for (const auto& f : keyFamilies()) {
    SCOPED_TRACE(std::string(f.pattern));
    // A family that cannot list its keys has no size to compare and nothing to enter in the map,
    // so it is left out of the closed count too.
    if (!f.keys) continue;
    ++closed;
    auto keys = f.keys();
    // The at call throws for a pattern missing from sizes, so a new family that lists its keys
    // fails the test until its size is entered above.
    EXPECT_EQ(keys.size(), sizes.at(f.pattern));
    for (const auto& k : keys) {
      // emplace leaves an existing entry untouched, so on a clash the iterator still names the
      // source that claimed the key first, which the message prints.
      auto [it, fresh] = owner.emplace(k, std::string(f.pattern));
      EXPECT_TRUE(fresh) << k << " is also " << it->second;
    }
  }
  // Catches the opposite case, a pattern in sizes that no family carries any more; the loop alone
  // would never notice it.
  EXPECT_EQ(closed, sizes.size());

  auto stars = allStarKeys();
  EXPECT_EQ(stars.front(), "011");
  // Nine one-digit stages of five sub-stages fill indexes 0 to 44, so index 45 is the first key
  // with a dash.
  EXPECT_EQ(stars[45], "0-101");
  EXPECT_EQ(stars.back(), "2-135");
  EXPECT_EQ(findSavedKey("GunCoin"), nullptr) << "upgrade keys live in their family only";
}

TEST_F(PrefsTest, ProbedReadsTellAbsentFromStoredZero) {
  EXPECT_EQ(probeFloat("sensitivity"), std::nullopt);
  // Absent, the tagged store alone would give 0; the probe lets the reader use 1.
  EXPECT_EQ(probeFloat("sensitivity").value_or(*findSavedKey("sensitivity")->absentNumber), 1.f);
  // The same 0 would come back for a stored zero, which is why readers that need to tell the two
  // apart go through the probe.
  EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("sensitivity"), 0.f);

  // Zero is a real stored value here, and an empty optional would not equal 0, so the next check
  // fails if the probe treats zero as absent.
  EncryptedPlayerPrefs::SetInt(starKey(0, 1, 2), 0);
  EXPECT_EQ(probeInt(starKey(0, 1, 2)), 0) << "a star key at 0 still opens the sub-stage";
  PlayerPrefs::setInt("MissionOk", 1);  // present, but without a tag
  // The key exists, so the probe does not answer empty; the tagged read then rejects the untagged
  // value and yields the fallback passed in, -1, not the stored 1.
  EXPECT_EQ(probeInt("MissionOk", -1), -1);
  EncryptedPlayerPrefs::SetString("SNS_Date", "2025-01-02");
  EXPECT_EQ(probeString("SNS_Date"), "2025-01-02");
  EXPECT_EQ(probeString("BuffTime"), std::nullopt);
}
