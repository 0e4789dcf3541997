#pragma once
// The catalogue of every saved key: its type, its store, the default its readers use
// and the part of the game that owns it. The spellings are a stored format ("3StarTartget",
// "GStoreOpended" and "AdGoHomeBugGix" included) and never change.
//
// Keys built from numbers come from the functions below, so nobody glues key text by hand.
// Fixed keys are written as their own text; savedKey("Coin") checks the name against the
// table at compile time.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class PrefType : std::uint8_t { Int, Float, String };
// Tagged: through EncryptedPlayerPrefs. Plain: the preference store itself.
enum class PrefStore : std::uint8_t { Tagged, Plain };

// The part of the game whose behaviour gives the key its meaning.
enum class KeyOwner : std::uint8_t {
  SavedState,    // clock keeper
  SceneFlow,     // the play choice, the in-game manager and the results
  StageControl,  // stage progress, endless records
  TitleMenus,    // upgrades, goals, daily reward, options, star scheme
  Hangar,        // planes and drones
  AdsServices,   // ads, buffs, game service, store
  CloudSave,     // cloud copies
  MenuTexts,     // locale and price texts
};

struct SavedKey {
  std::string_view name;
  PrefType type = PrefType::Int;
  PrefStore store = PrefStore::Tagged;
  KeyOwner owner = KeyOwner::SavedState;
  // The default of a read: a number for int and float keys, a text for strings.
  float defaultNumber = 0;
  std::string_view defaultText = {};
  // A probed key's readers ask HasKey first, because absence means something of its own.
  bool probed = false;
  // What a probed key's absence reads as, where its readers give it a value.
  std::optional<float> absentNumber = {};
  // A default that is not a fixed value (the reader's current coins, say).
  std::string_view note = {};

  constexpr SavedKey plain() const {
    SavedKey k = *this;
    k.store = PrefStore::Plain;
    return k;
  }
  constexpr SavedKey withDefault(float v) const {
    SavedKey k = *this;
    k.defaultNumber = v;
    return k;
  }
  constexpr SavedKey probe() const {
    SavedKey k = *this;
    k.probed = true;
    return k;
  }
  constexpr SavedKey absentAs(float v) const {
    SavedKey k = probe();
    k.absentNumber = v;
    return k;
  }
  constexpr SavedKey because(std::string_view text) const {
    SavedKey k = *this;
    k.note = text;
    return k;
  }
};

// A family of keys built from numbers (or from another key).
struct KeyFamily {
  std::string_view pattern;
  PrefType type;
  PrefStore store;
  KeyOwner owner;
  bool probed;
  float defaultNumber;
  // Every key of the family in a fixed order; null for the open-ended ones.
  std::vector<std::string> (*keys)();
};

// ---- builders

// Difficulty digit, stage (a "-" before stages 10 to 13), sub-stage: "011", "2-123".
std::string starKey(int difficulty, int stage, int subStage);
// The star key with a trailing "1": the advance marker the selection screen leaves on a
// starred sub-stage 1 to 4 once it has moved the selection on ("0111", "0-1011"). Only its
// presence counts; the cloud load deletes the markers of stages 1 to 12.
std::string advanceMarkerKey(int difficulty, int stage, int subStage);
// The same key under the cloud copy's name for it.
std::string oldStarKey(int difficulty, int stage, int subStage);
std::string lockOpenKey(int plane);       // "P25LockOpen", planes 2 to 26
std::string testFlightKey(int plane);     // "P7TestFlight", planes 2 to 26
std::string dronLockKey(int dron);        // "Dron11Lock", drones 1 to 12
std::string stageNameKey(int n);          // "StageName3", n 1 to 12
std::string subStageNameKey(int n);       // "SubStageName3", n 1 to 12
std::string difficultNameKey(int n);      // "DifficultName13", n 1 to 13
std::string stageUnlockKey(int stage);    // "stage4unlock", stages 2 to 8
// "achieve" + difficulty digit + two digits: "achieve001", "achieve213".
std::string achieveKey(int difficulty, int number);
std::string coinPriceKey(int n);          // "coin7price", n 1 to 7
std::string dronPriceKey(int n);          // "dron2price", n 1 to 3
std::string planeTypePriceKey(int n);     // "planetype5price", n 2 to 5
std::string adItemKey(int item);          // "ad_item_3"
std::string cloudCopyKey(std::string_view key);  // key + "_ix"

enum class Upgrade : std::uint8_t { Gun, Missile, Magnet, Skill };
enum class UpgradeField : std::uint8_t { Coin, Level, Slider };
// "GunCoin", "MissileLevel", "SkillSlider", ...
std::string_view upgradeKey(Upgrade upgrade, UpgradeField field);

// ---- the catalogue

namespace detail {
constexpr SavedKey intKey(std::string_view n, KeyOwner o) { return {n, PrefType::Int, PrefStore::Tagged, o}; }
constexpr SavedKey floatKey(std::string_view n, KeyOwner o) { return {n, PrefType::Float, PrefStore::Tagged, o}; }
constexpr SavedKey stringKey(std::string_view n, KeyOwner o) { return {n, PrefType::String, PrefStore::Tagged, o}; }
}  // namespace detail

inline constexpr auto kSavedKeys = [] {
  using namespace detail;
  using O = KeyOwner;
  return std::to_array<SavedKey>({
      // The play choice: written by the title's start button and the menus, read by the play.
      intKey("PlayerNum", O::SceneFlow),
      intKey("Level", O::SceneFlow),
      intKey("SubLevel", O::SceneFlow),
      intKey("Difficult", O::SceneFlow),
      intKey("infinityON", O::SceneFlow),
      intKey("hardmode", O::SceneFlow),
      intKey("startWavesNum", O::SceneFlow),
      intKey("startHardWavesNum", O::SceneFlow),
      floatKey("infiscrollrect", O::SceneFlow),
      floatKey("infiHardscrollrect", O::SceneFlow),
      floatKey("EnemyHP", O::SceneFlow),
      floatKey("addBulletPower", O::SceneFlow),
      floatKey("addMissilePower", O::SceneFlow),
      intKey("StageGameCount", O::SceneFlow).absentAs(0),
      intKey("InfinityGameCount", O::SceneFlow).absentAs(0),
      intKey("playnumtest", O::SceneFlow),
      intKey("previewNum", O::SceneFlow),
      intKey("fromLogo", O::SceneFlow),
      intKey("m_nTutoNum", O::SceneFlow).probe(),
      stringKey("china_airplanetype", O::SceneFlow),
      stringKey("china_strlevel_Number", O::SceneFlow),

      // The in-game manager and the results.
      intKey("Coin", O::SceneFlow).because("most readers default to their current coin value"),
      intKey("collectStar", O::SceneFlow),
      intKey("3StarClearCount", O::SceneFlow).probe(),
      intKey("BestScore", O::SceneFlow).because("the results default to the current score"),
      intKey("EnemyKillCount", O::SceneFlow).probe(),
      intKey("AchieveKill", O::SceneFlow).probe(),
      intKey("AchieveSkill", O::SceneFlow).probe(),
      intKey("AchieveCombo", O::SceneFlow).probe(),
      intKey("AchieveCoins", O::SceneFlow),
      intKey("MissionOk", O::SceneFlow).probe(),
      intKey("missionNum", O::SceneFlow),
      intKey("missionTuto", O::SceneFlow),
      intKey("smissionClear", O::SceneFlow),
      intKey("tutorialCheck", O::SceneFlow),
      intKey("tutorialCheck2", O::SceneFlow),
      intKey("laststage", O::SceneFlow),
      intKey("lastsubstage", O::SceneFlow),
      intKey("laststagediff", O::SceneFlow),
      intKey("BGMLIST", O::SceneFlow),
      intKey("ShowContinueAD", O::SceneFlow).probe(),
      intKey("AdGoHomeBugGix", O::SceneFlow),
      intKey("NoAD", O::SceneFlow),
      stringKey("SNS_Date", O::SceneFlow).probe(),
      intKey("SNS_Count", O::SceneFlow),
      intKey("china_coin_stageclear", O::SceneFlow),
      floatKey("sensitivity", O::SceneFlow).absentAs(1),
      intKey("playcontrol", O::SceneFlow),
      intKey("dronOn", O::SceneFlow),
      intKey("dronOnL", O::SceneFlow),
      intKey("DronNum", O::SceneFlow).probe(),
      intKey("DronNumL", O::SceneFlow).probe(),

      // The clock keeper's last frame, and the watch-for-coins offer's last ad.
      stringKey("checkTime", O::SavedState).probe(),

      // Stage control.
      intKey("StageName", O::StageControl).absentAs(1),
      intKey("SubStageName", O::StageControl),
      intKey("DifficultName", O::StageControl),
      intKey("bestWaveClear", O::StageControl),
      intKey("bestHardWaveClear", O::StageControl),

      // Title menus: the float upgrades default to the upgrade screen's starting values.
      floatKey("BulletP", O::TitleMenus).withDefault(30).probe(),
      floatKey("BulletS", O::TitleMenus).withDefault(20),
      floatKey("MissileP", O::TitleMenus).withDefault(60),
      floatKey("MissileD", O::TitleMenus).withDefault(3.5f),
      floatKey("MissileS", O::TitleMenus).withDefault(-6),
      floatKey("Magnet", O::TitleMenus).withDefault(0.5f).probe(),
      floatKey("Skill", O::TitleMenus).withDefault(35),
      intKey("AchieveUpgrade", O::TitleMenus),
      intKey("coinTarget", O::TitleMenus).probe(),
      intKey("3StarTartget", O::TitleMenus).probe(),
      intKey("starTarget", O::TitleMenus).probe(),
      intKey("upgradeTarget", O::TitleMenus).probe(),
      intKey("killTarget", O::TitleMenus).probe(),
      intKey("skillTarget", O::TitleMenus).probe(),
      intKey("scoreTarget", O::TitleMenus).probe(),
      intKey("combokillTarget", O::TitleMenus).probe(),
      intKey("starCoinTarget", O::TitleMenus).probe(),
      intKey("dailyrewardNum", O::TitleMenus),
      stringKey("DailycheckTime", O::TitleMenus),
      stringKey("Attend_Date", O::TitleMenus),
      intKey("facebookReward", O::TitleMenus),
      intKey("twitterReward", O::TitleMenus),
      intKey("buffCount", O::TitleMenus).probe(),
      intKey("randombuff", O::TitleMenus),
      intKey("Controlopt", O::TitleMenus).probe(),
      intKey("Graphics", O::TitleMenus),
      intKey("GStoreOpended", O::TitleMenus).probe(),
      intKey("Player", O::TitleMenus),
      floatKey("SfxVol", O::TitleMenus).plain().absentAs(1),
      floatKey("BgmVol", O::TitleMenus).plain().absentAs(1),
      floatKey("SfxmVol", O::TitleMenus).plain(),

      // Hangar.
      intKey("dronLastSelect", O::Hangar),

      // Ads, game services and store.
      intKey("buffmode", O::AdsServices),
      stringKey("BuffTime", O::AdsServices).probe(),
      stringKey("BuffCoolTime", O::AdsServices).probe(),
      stringKey("FreeStartTime", O::AdsServices).probe(),
      stringKey("FreecheckTime", O::AdsServices).probe(),
      intKey("china_bufftype", O::AdsServices),
      intKey("PayUser", O::AdsServices).probe(),
      intKey("playerlife", O::AdsServices),
      intKey("playerlifeDaily", O::AdsServices),

      // Menu texts and locale.
      stringKey("SystemFullCode", O::MenuTexts),
      stringKey("SelectLang", O::MenuTexts),
  });
}();

// The built keys by family, each with every key it holds (none for the open-ended ones).
std::span<const KeyFamily> keyFamilies();
// The 195 star keys: difficulty, then stage, then sub-stage.
std::vector<std::string> allStarKeys();

// The key's place in the catalogue; kSavedKeys.size() when it is not there.
constexpr std::size_t savedKeyIndex(std::string_view name) {
  std::size_t i = 0;
  while (i < kSavedKeys.size() && kSavedKeys[i].name != name) ++i;
  return i;
}

constexpr const SavedKey* findSavedKey(std::string_view name) {
  const std::size_t i = savedKeyIndex(name);
  return i < kSavedKeys.size() ? &kSavedKeys[i] : nullptr;
}

// A fixed key checked against the catalogue when the program is compiled.
consteval const SavedKey& savedKey(std::string_view name) {
  const std::size_t i = savedKeyIndex(name);
  if (i == kSavedKeys.size()) throw "not a saved key";  // a compile error, never a run-time throw
  return kSavedKeys[i];
}

// Probed reads through the tagged store: nullopt when the key is absent, else the
// guarded read (the default when its tag fails).
std::optional<int> probeInt(std::string_view key, int defaultValue = 0);
std::optional<float> probeFloat(std::string_view key, float defaultValue = 0.f);
std::optional<std::string> probeString(std::string_view key, std::string_view defaultValue = "");

}  // namespace zv
