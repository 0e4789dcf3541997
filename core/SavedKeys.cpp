/*
 * Builds the text of the numbered save keys and lists them by family, so a key spelled by a
 * builder here and a key met while walking the catalogue come out the same. The family table ties
 * each pattern to its type, store, owner and default, and to a function that makes its full key
 * list by calling those same builders. The probe functions at the end are the part that reads the
 * store; the rest is text work with no shared mutable state.
 */
#include "core/SavedKeys.h"

#include "core/EncryptedPlayerPrefs.h"

namespace zv {

namespace {

std::string wrap(std::string_view head, int n, std::string_view tail) {
  std::string s(head);
  s += std::to_string(n);
  s += tail;
  return s;
}

// Both ends are included, so range<lockOpenKey>(2, 26) gives 25 keys; a first above last gives an
// empty list. The builder is a template argument, which lets the lambdas in the table capture
// nothing and convert to the plain function pointer that KeyFamily holds.
template <std::string (*Build)(int)>
std::vector<std::string> range(int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(Build(n));
  return out;
}

constexpr int kDifficulties = 3;
constexpr int kStages = 13;
constexpr int kSubStages = 5;

// "achieve001" to "achieve015" on easy, 01 to 13 on the other two.
constexpr int achieveCount(int difficulty) { return difficulty == 0 ? 15 : 13; }

// Rows follow the order of Upgrade and columns that of UpgradeField, because upgradeKey indexes
// with the raw enum values; reordering either enum without this table would swap saved values
// between keys.
constexpr std::string_view kUpgradeKeys[4][3] = {
    {"GunCoin", "GunLevel", "GunSlider"},
    {"MissileCoin", "MissileLevel", "MissileSlider"},
    {"MagnetCoin", "MagnetLevel", "MagnetSlider"},
    {"SkillCoin", "SkillLevel", "SkillSlider"},
};

template <UpgradeField F>
std::vector<std::string> upgradeKeys() {
  std::vector<std::string> out;
  // emplace_back is needed because a string is not implicitly made from a string_view.
  for (auto u : {Upgrade::Gun, Upgrade::Missile, Upgrade::Magnet, Upgrade::Skill})
    out.emplace_back(upgradeKey(u, F));
  return out;
}

std::vector<std::string> oldStarKeys() {
  std::vector<std::string> out;
  for (auto& k : allStarKeys()) out.push_back(k + "1");
  return out;
}

// 41 keys: 15 for difficulty 0, then 13 each for 1 and 2.
std::vector<std::string> achieveKeys() {
  std::vector<std::string> out;
  for (int d = 0; d < kDifficulties; ++d)
    for (int n = 1; n <= achieveCount(d); ++n) out.push_back(achieveKey(d, n));
  return out;
}

using O = KeyOwner;
using T = PrefType;
using S = PrefStore;

// Entries are filled by position, in the field order of KeyFamily. The last two have a null key
// function, so code walking the table must test it before calling.
constexpr KeyFamily kFamilies[] = {
    {"d + s + n (star key)", T::Int, S::Tagged, O::TitleMenus, true, 0, &allStarKeys},
    {"d + s + n + \"1\" (old star key)", T::Int, S::Tagged, O::CloudSave, false, 0, &oldStarKeys},
    {"\"P\" + n + \"LockOpen\"", T::Int, S::Tagged, O::Hangar, false, 0,
     [] { return range<lockOpenKey>(2, 26); }},
    {"\"P\" + n + \"TestFlight\"", T::Int, S::Tagged, O::AdsServices, false, 0,
     [] { return range<testFlightKey>(2, 26); }},
    {"\"Dron\" + n + \"Lock\"", T::Int, S::Tagged, O::Hangar, false, 0,
     [] { return range<dronLockKey>(1, 12); }},
    {"\"StageName\" + n", T::Int, S::Tagged, O::StageControl, true, 0,
     [] { return range<stageNameKey>(1, 12); }},
    {"\"SubStageName\" + n", T::Int, S::Tagged, O::StageControl, false, 0,
     [] { return range<subStageNameKey>(1, 12); }},
    {"\"DifficultName\" + n", T::Int, S::Tagged, O::StageControl, false, 0,
     [] { return range<difficultNameKey>(1, 13); }},
    {"\"stage\" + n + \"unlock\"", T::Int, S::Tagged, O::TitleMenus, false, 0,
     [] { return range<stageUnlockKey>(2, 8); }},
    {"\"achieve\" + d + two digits", T::Int, S::Tagged, O::AdsServices, true, 0, &achieveKeys},
    {"upgrade + \"Coin\"", T::Int, S::Tagged, O::TitleMenus, false, 200, &upgradeKeys<UpgradeField::Coin>},
    {"upgrade + \"Level\"", T::Int, S::Tagged, O::TitleMenus, false, 1, &upgradeKeys<UpgradeField::Level>},
    {"upgrade + \"Slider\"", T::Int, S::Tagged, O::TitleMenus, false, 0, &upgradeKeys<UpgradeField::Slider>},
    {"\"coin\" + n + \"price\"", T::String, S::Plain, O::MenuTexts, false, 0,
     [] { return range<coinPriceKey>(1, 7); }},
    {"\"dron\" + n + \"price\"", T::String, S::Plain, O::MenuTexts, false, 0,
     [] { return range<dronPriceKey>(1, 3); }},
    {"\"planetype\" + n + \"price\"", T::String, S::Plain, O::MenuTexts, false, 0,
     [] { return range<planeTypePriceKey>(2, 5); }},
    {"\"ad_item_\" + n", T::Int, S::Plain, O::AdsServices, false, 0, nullptr},
    {"K + \"_ix\"", T::String, S::Plain, O::CloudSave, false, 0, nullptr},
};

}  // namespace

std::string starKey(int difficulty, int stage, int subStage) {
  std::string s = std::to_string(difficulty);
  // Without the dash, stage 11 sub-stage 1 on difficulty 0 would be "0111", which is also the
  // advance marker of stage 1 sub-stage 1 ("011" + "1"). With it the key is "0-111".
  if (stage > 9) s += '-';
  s += std::to_string(stage);
  s += std::to_string(subStage);
  return s;
}

std::string advanceMarkerKey(int difficulty, int stage, int subStage) {
  return starKey(difficulty, stage, subStage) + "1";
}

std::string oldStarKey(int difficulty, int stage, int subStage) { return advanceMarkerKey(difficulty, stage, subStage); }

std::string lockOpenKey(int plane) { return wrap("P", plane, "LockOpen"); }
std::string testFlightKey(int plane) { return wrap("P", plane, "TestFlight"); }
std::string dronLockKey(int dron) { return wrap("Dron", dron, "Lock"); }
std::string stageNameKey(int n) { return wrap("StageName", n, ""); }
std::string subStageNameKey(int n) { return wrap("SubStageName", n, ""); }
std::string difficultNameKey(int n) { return wrap("DifficultName", n, ""); }
std::string stageUnlockKey(int stage) { return wrap("stage", stage, "unlock"); }

std::string achieveKey(int difficulty, int number) {
  std::string s = wrap("achieve", difficulty, "");
  // Pads to two digits: (0, 7) gives "achieve007", while (2, 13) stays "achieve213".
  if (number >= 0 && number < 10) s += '0';
  s += std::to_string(number);
  return s;
}

std::string coinPriceKey(int n) { return wrap("coin", n, "price"); }
std::string dronPriceKey(int n) { return wrap("dron", n, "price"); }
std::string planeTypePriceKey(int n) { return wrap("planetype", n, "price"); }
std::string adItemKey(int item) { return wrap("ad_item_", item, ""); }
std::string cloudCopyKey(std::string_view key) { return std::string(key) + "_ix"; }

// The view points at string literals, so it stays valid for the whole run. The indexes are not
// range-checked.
std::string_view upgradeKey(Upgrade upgrade, UpgradeField field) {
  return kUpgradeKeys[static_cast<int>(upgrade)][static_cast<int>(field)];
}

std::vector<std::string> allStarKeys() {
  std::vector<std::string> out;
  // 3 x 13 x 5 = 195 keys, reserved up front.
  out.reserve(kDifficulties * kStages * kSubStages);
  for (int d = 0; d < kDifficulties; ++d)
    for (int s = 1; s <= kStages; ++s)
      for (int n = 1; n <= kSubStages; ++n) out.push_back(starKey(d, s, n));
  return out;
}

std::span<const KeyFamily> keyFamilies() { return kFamilies; }

// HasKey ignores the tag, so a value that is present but fails its check comes back as
// defaultValue, not as nullopt; only a missing key gives nullopt.
std::optional<int> probeInt(std::string_view key, int defaultValue) {
  if (!EncryptedPlayerPrefs::HasKey(key)) return std::nullopt;
  return EncryptedPlayerPrefs::GetInt(key, defaultValue);
}

std::optional<float> probeFloat(std::string_view key, float defaultValue) {
  if (!EncryptedPlayerPrefs::HasKey(key)) return std::nullopt;
  return EncryptedPlayerPrefs::GetFloat(key, defaultValue);
}

std::optional<std::string> probeString(std::string_view key, std::string_view defaultValue) {
  if (!EncryptedPlayerPrefs::HasKey(key)) return std::nullopt;
  return EncryptedPlayerPrefs::GetString(key, defaultValue);
}

}  // namespace zv
