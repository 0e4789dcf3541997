/*
 * A single ordered table of cloud items is built on first use and kept for the life of the
 * program, and everything else here reads it. An item's place in the table gives its number, which
 * indexes both the texts of a copy and its checked values. The snapshot order and the two name
 * lookups hold pointers into that table, so they are built from it and own no items. A copy runs
 * through the check item by item, with the strict readers turning text into typed values, and the
 * first fault ends the pass with no values left to restore.
 */
#include "cloud/CloudRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace zv {

namespace {

// Bounds the saved stage name only. The calls in buildItems that add a stage's stars, difficulty
// and unlock are written out by hand, so raising this adds no items.
constexpr int kStages = 13;
// Together with kSubStages this sets how many star items a stage adds: 3 * 5 = 15, or 195 over 13
// stages. Changing either shifts the numbers of later items and breaks the total of 320.
constexpr int kDifficulties = 3;
constexpr int kSubStages = 5;
constexpr int kDrones = 12;
// The first drone that is rented by the use rather than unlocked, and the uses that stand
// for "unlimited".
constexpr int kFirstUseDrone = 10;
constexpr int kUnlimitedUses = 100;
// Ranges a restored value must lie in where the game's own rules bound it. Where they do
// not, the bound only keeps the arithmetic of the screens that read the value in range:
// the goal targets grow with the cube of their step, the upgrade screen counts the steps a
// saved value stands for one by one, and its prices multiply the steps.
constexpr int kGoalStepMax = 100000;
constexpr int kUpgradeCounterMax = 1000;
constexpr int kSubStageMax = 5;
constexpr int kDifficultyMax = 2;
constexpr int kUpgradeValueBound = 100000;

// Collects the items in call order. The helpers return a reference to the new item so the caller
// can tighten its range or set its flags. That reference points into the vector and must be used
// before the next add, which may move the items.
struct Builder {
  std::vector<CloudItem> items;

  // Numbers the item from the current size, so the first gets 1. An Int keeps the default range of
  // 0 to 2147483647 unless the caller narrows it. A Float gets a range on both sides of zero,
  // since a value such as MissileS, -6 by default, is negative.
  CloudItem& add(std::string cloudKey, std::string attribute, std::string savedKey, CloudType type = CloudType::Int,
                 float absent = 0) {
    CloudItem it;
    it.number = static_cast<int>(items.size()) + 1;
    it.cloudKey = std::move(cloudKey);
    it.attribute = std::move(attribute);
    it.savedKey = std::move(savedKey);
    it.type = type;
    it.absentNumber = absent;
    if (type == CloudType::Float) {
      it.min = -kUpgradeValueBound;
      it.max = kUpgradeValueBound;
    }
    items.push_back(std::move(it));
    return items.back();
  }
  // The common item: the saved key, its cloud key with "_ix", its attribute given.
  CloudItem& item(std::string_view savedKey, std::string attribute, CloudType type = CloudType::Int, float absent = 0) {
    return add(cloudCopyKey(savedKey), std::move(attribute), std::string(savedKey), type, absent);
  }
  // The upgrades and goal steps: "save" before the saved key.
  CloudItem& saved(std::string_view savedKey, CloudType type = CloudType::Int, float absent = 0) {
    return item(savedKey, "save" + std::string(savedKey), type, absent);
  }
  // For items whose snapshot attribute is spelled exactly like the saved key.
  CloudItem& same(std::string_view savedKey) { return item(savedKey, std::string(savedKey)); }
  void planes(int first, int last) {
    for (int p = first; p <= last; ++p) {
      std::string key = lockOpenKey(p);
      // The snapshot spells plane 3's attribute its own way.
      std::string attribute = p == 3 ? "p23ockOpen" : "p" + key.substr(1);
      item(key, attribute).max = 1;
    }
  }
  // Drones 1 to 9 are locked or not; 10 to 12 hold their uses left.
  void drones(int first, int last) {
    for (int d = first; d <= last; ++d) same(dronLockKey(d)).max = d >= kFirstUseDrone ? kUnlimitedUses : 1;
  }
  // The difficulty is the outer loop, so a stage's five entries for difficulty 0 come first, then
  // those for 1 and 2. Each accepts 0 to 5.
  void stars(int stage) {
    for (int d = 0; d < kDifficulties; ++d)
      for (int n = 1; n <= kSubStages; ++n) {
        std::string key = starKey(d, stage, n);
        CloudItem& it = item(key, "stage" + key);
        it.max = 5;
        it.star = true;
      }
  }
  // "stage4unlock" is kept as "Stage4unlock_ix"; the snapshot capitalises stages 2 to 5 only.
  void stageUnlock(int stage) {
    // Stage 4 gives the attribute "Stage4unlock", stage 6 gives "stage6unlock"; the cloud key has
    // the capital in both cases.
    std::string key = stageUnlockKey(stage);
    std::string upper = "S" + key.substr(1);
    add(upper + "_ix", stage <= 5 ? upper : key, key).max = 1;
  }
  void difficulty(int n) {
    std::string key = n == 0 ? "DifficultName" : difficultNameKey(n);
    item(key, "d" + key.substr(1)).max = kDifficultyMax;
  }
  void subStage(int n) { same(n == 0 ? "SubStageName" : subStageNameKey(n)).max = kSubStageMax; }
  // Marks the item as taken from the goals screen's counter rather than straight from the saved
  // key. The upper limit stays open unless the caller sets one.
  CloudItem& goal(std::string savedKey, std::string attribute, float absent = 0) {
    CloudItem& it = item(savedKey, std::move(attribute), CloudType::Int, absent);
    it.source = CloudSource::Goals;
    return it;
  }
  // An upgrade's counters: its next cost, its gauge and its level.
  void counters(std::string_view name) {
    // For "Gun" this adds GunCoin, GunSlider and GunLevel, with 200, 0 and 1 standing in when
    // absent. The cost has no upper bound of its own; the gauge and the level stop at 1000.
    saved(std::string(name) + "Coin", CloudType::Int, 200);
    saved(std::string(name) + "Slider").max = kUpgradeCounterMax;
    saved(std::string(name) + "Level", CloudType::Int, 1).max = kUpgradeCounterMax;
  }
  void step(std::string_view savedKey, float absent) { saved(savedKey, CloudType::Int, absent).max = kGoalStepMax; }
};

// The order of these calls is the record's order and fixes each item's number. The total must stay
// at 320, because CloudTexts has exactly that many slots and indexes them without a bounds check.
// An item put in the middle renumbers all that follow.
std::vector<CloudItem> buildItems() {
  using T = CloudType;
  Builder b;
  // Must stay first: cloudGate returns the front of the table.
  b.item("Coin", "Coins");
  b.item("collectStar", "CollectStar");
  b.same("BestScore");
  b.saved("BulletP", T::Float, 30);
  b.saved("BulletS", T::Float, 20);
  b.counters("Gun");
  b.saved("MissileP", T::Float, 60);
  b.saved("MissileD", T::Float, 3.5f);
  b.saved("MissileS", T::Float, -6);
  b.counters("Missile");
  b.saved("Magnet", T::Float, 0.5f);
  b.counters("Magnet");
  b.saved("Skill", T::Float, 35);
  b.counters("Skill");
  b.step("coinTarget", 0);
  b.step("3StarTartget", 1);
  b.step("starTarget", 1);
  b.step("upgradeTarget", 1);
  b.step("killTarget", 1);
  b.step("skillTarget", 0);
  b.step("scoreTarget", 1);
  b.step("combokillTarget", 1);
  b.same("StageName").max = kStages;
  for (int n = 0; n <= 5; ++n) b.subStage(n);
  b.planes(2, 3);
  for (int s = 1; s <= 4; ++s) b.stars(s);
  for (int n = 0; n <= 4; ++n) b.difficulty(n);
  b.planes(4, 5);
  for (int s = 2; s <= 4; ++s) b.stageUnlock(s);
  b.goal("AchieveCoins", "cloudAchieveCoins");
  b.goal("3StarClearCount", "cloud3StarClear");
  // The star goal's step, which the goals screen keeps beside its counters.
  b.goal("starCoinTarget", "cloudstarCoinTarget", 1).max = kGoalStepMax;
  b.goal("AchieveUpgrade", "cloudAchieveUpgrade");
  b.goal("AchieveKill", "cloudAchieveKill");
  b.goal("AchieveSkill", "cloudAchieveSkill");
  b.goal("AchieveCombo", "cloudAchieveCombo");
  CloudItem& snsDate = b.add("strLastday_ix", "SNS_Date", "SNS_Date", T::String);
  snsDate.optional = true;
  // The saved key serves as the attribute too, while the cloud key is spelled out because it is
  // not derived from the saved key.
  for (auto [cloudKey, savedKey] : {std::pair{"m_nSNS_ShareCount_ix", "SNS_Count"},
                                    std::pair{"m_nInfinityGameCount_ix", "InfinityGameCount"}}) {
    CloudItem& it = b.add(cloudKey, savedKey, savedKey);
    it.optional = true;
    it.zeroOutside1To100 = true;
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
    // written as one negated literal.
    it.min = -2147483647 - 1;
  }
  b.stageUnlock(5);
  b.planes(6, 14);
  b.stars(5);
  b.difficulty(5);
  b.drones(1, 3);
  // With 12 drones the accepted values are 0 to 11.
  b.same("DronNum").max = kDrones - 1;  // an index into the drones
  b.same("dronOn").max = 1;
  b.stageUnlock(6);
  b.stars(6);
  b.difficulty(6);
  b.same("PayUser").max = 1;
  b.drones(4, 6);
  b.stageUnlock(7);
  b.stars(7);
  b.difficulty(7);
  b.subStage(6);
  b.planes(15, 17);
  b.stageUnlock(8);
  b.stars(8);
  b.difficulty(8);
  b.subStage(7);
  b.planes(18, 20);
  b.drones(7, 9);
  // Bare keys: the cloud's own entries, apart from the saved keys of the same names.
  b.add("smissionClear", "smissionClear", "smissionClear");
  b.add("playerlife", "playerlife", "playerlife");
  b.stars(9);
  b.difficulty(9);
  b.subStage(8);
  b.stars(10);
  b.difficulty(10);
  b.subStage(9);
  b.planes(21, 23);
  b.drones(10, 12);
  b.same("bestWaveClear");
  b.same("bestHardWaveClear");
  b.stars(11);
  b.difficulty(11);
  b.subStage(10);
  b.same("dailyrewardNum").max = 30;  // the 30-day reward
  b.item("DailycheckTime", "DailycheckTime", T::String);
  b.planes(24, 26);
  b.same("facebookReward").max = 1;
  b.same("twitterReward").max = 1;
  b.item("Attend_Date", "Attend_Date", T::String);
  b.stars(12);
  b.difficulty(12);
  b.subStage(11);
  b.stars(13);
  b.difficulty(13);
  b.subStage(12);
  b.same("NoAD").max = 1;
  // The move is needed because items is a member of a local, which a plain return would copy.
  return std::move(b.items);
}

// Built once and never changed afterwards, so pointers and references to its items stay valid.
const std::vector<CloudItem>& items() {
  static const std::vector<CloudItem> all = buildItems();
  return all;
}

// The key must exist in the table, as the lookup's result is dereferenced without a test for null.
const CloudItem& byKey(std::string_view key) {
  const CloudItem* it = cloudItemByKey(key);
  return *it;
}

// Starts from the record's order and moves single items behind a named neighbour. Comparing
// pointers works because the lookup's index points into the same table.
std::vector<const CloudItem*> buildSnapshotOrder() {
  std::vector<const CloudItem*> order;
  for (const CloudItem& it : items()) order.push_back(&it);
  // The item is saved before the erase, and the target is searched for only after it, since the
  // erase shifts the elements behind and invalidates iterators to them.
  auto move = [&](std::string_view key, std::string_view after) {
    auto from = std::find(order.begin(), order.end(), &byKey(key));
    const CloudItem* moved = *from;
    order.erase(from);
    auto to = std::find(order.begin(), order.end(), &byKey(after));
    order.insert(to + 1, moved);
  };
  move("SubStageName5_ix", "Dron6Lock_ix");
  move("P12LockOpen_ix", "PayUser_ix");
  // Follows the item just moved, so the order of these calls matters: the result runs PayUser,
  // P12, P13, P14.
  move("P13LockOpen_ix", "P12LockOpen_ix");
  move("P14LockOpen_ix", "P13LockOpen_ix");
  move("DronNum_ix", "dronOn_ix");
  return order;
}

}  // namespace

std::span<const CloudItem> cloudItems() { return items(); }

std::span<const CloudItem* const> snapshotOrder() {
  static const std::vector<const CloudItem*> order = buildSnapshotOrder();
  return order;
}

const CloudItem& cloudGate() { return items().front(); }

namespace {
using Index = std::map<std::string, const CloudItem*, std::less<>>;
// Each name member gets its own index, built on its first lookup. The transparent comparison lets
// a string_view be searched without making a string. If two items shared a name, the earlier one
// would be kept.
template <std::string CloudItem::*Name>
const CloudItem* lookUp(std::string_view name) {
  static const Index index = [] {
    Index m;
    for (const CloudItem& it : items()) m.emplace(it.*Name, &it);
    return m;
  }();
  auto found = index.find(name);
  return found == index.end() ? nullptr : found->second;
}
}  // namespace

const CloudItem* cloudItemByKey(std::string_view cloudKey) { return lookUp<&CloudItem::cloudKey>(cloudKey); }
const CloudItem* cloudItemByAttribute(std::string_view attribute) { return lookUp<&CloudItem::attribute>(attribute); }

std::string cloudIntText(int value) { return std::to_string(value); }
std::string cloudFloatText(float value) { return formatFloat(value); }

std::optional<int> readCloudInt(std::string_view text) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, v);
  // Comparing the end pointer rejects trailing text: "12 " stops after the 2 and is refused.
  // "2147483648" fails through the error code, and a leading '+' or space is not accepted either.
  if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

std::optional<float> readCloudFloat(std::string_view text) {
  // Digits, an optional '.' and exponent: what the writer prints, never a comma.
  if (text.empty()) return std::nullopt;
  // The number parser would take "inf" and "nan" by name, so their letters are barred first. A '+'
  // gets through here for exponents such as "1e+5", but the parser still refuses one at the start.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e')) return std::nullopt;
  float v = 0;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, v);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool isCloudDateText(std::string_view text) {
  return text.empty() || parseDateTime(text).has_value() || parseDay(text).has_value();
}

// Values can be indexed by item only when the verdict is Ok; for NoCopy and Refused the list is
// empty.
CloudCheck checkCloudCopy(const CloudTexts& texts) {
  CloudCheck out;
  auto refuse = [&](const CloudItem& it, std::string why) {
    out.verdict = CloudCheck::Verdict::Refused;
    out.reason = "\"" + it.cloudKey + "\" " + why;
    out.values.clear();
    return out;
  };
  // Tested before anything else, so a copy lacking the gate counts as absent rather than faulty,
  // even if other entries exist. The gate's text is checked in the loop like the others.
  if (!texts[cloudGate()]) {
    out.verdict = CloudCheck::Verdict::NoCopy;
    out.reason = "no \"" + cloudGate().cloudKey + "\" entry";
    return out;
  }
  // Every slot starts as monostate, so an optional item skipped below keeps it and can be told
  // apart from a restored 0 or empty text.
  out.values.assign(items().size(), std::monostate{});
  for (const CloudItem& it : items()) {
    const std::optional<std::string>& text = texts[it];
    if (!text) {
      if (it.optional) continue;
      return refuse(it, "is missing");
    }
    // The copy's text comes from outside: the log shows it escaped and cut.
    const std::string shown = Log::quoted(*text);
    CloudValue& v = out.values[static_cast<size_t>(it.number - 1)];
    switch (it.type) {
      case CloudType::Int: {
        std::optional<int> n = readCloudInt(*text);
        if (!n) return refuse(it, "holds " + shown + ", which is no whole number");
        if (it.zeroOutside1To100) {
          // The text 100 stays 100, while 101, 0 and -5 all become 0. Text that is no whole number
          // has already been refused above.
          v = *n >= 1 && *n <= 100 ? *n : 0;
          break;
        }
        if (*n < it.min || *n > it.max)
          return refuse(it, "holds " + shown + ", outside " + std::to_string(it.min) + " to " + std::to_string(it.max));
        v = *n;
        break;
      }
      case CloudType::Float: {
        std::optional<float> f = readCloudFloat(*text);
        if (!f) return refuse(it, "holds " + shown + ", which is no number in the form 12.5");
        if (*f < static_cast<float>(it.min) || *f > static_cast<float>(it.max))
          return refuse(it, "holds " + shown + ", outside " + std::to_string(it.min) + " to " + std::to_string(it.max));
        v = *f;
        break;
      }
      case CloudType::String:
        // An empty text passes and is kept as an empty value.
        if (!isCloudDateText(*text)) return refuse(it, "holds " + shown + ", which is no date");
        v = *text;
        break;
    }
  }
  return out;
}

}  // namespace zv
