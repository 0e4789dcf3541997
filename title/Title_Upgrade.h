#pragma once
// The upgrade screen on the title's main camera: the gun, the missile, the skill and the
// magnet are raised one step at a time for coins; the screen keeps the title's coin
// balance in memory (`Coins`, changed only through title/CoinBalance.h) and its display,
// and takes the store's purchase results (coin packs, the extra life, the removal of ads,
// the stage unlocks).
//
// An ability stands at n = 10 x level + gauge steps (a new one at level 1, gauge 0: n = 10).
// A step costs `SpendCoins` x (n - 9). The tables of prices, caps and values are
// UpgradeRules below, so the screen and its tests read one set of numbers.
#include <array>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Graphics.h"

namespace zv {

class Button;
class Slider;
class Localizing_Language;
class Title_LevelSelect;
class Transform;

namespace upgrade_rules {

enum class Ability { Gun = 0, Missile = 1, Skill = 2, Magnet = 3 };

inline int steps(int level, int gauge) { return 10 * level + gauge; }
inline int price(int spendCoins, int n) { return spendCoins * (n - 9); }
// Whether one more step can be bought at n steps (the cap of gun and missile is the
// screen's `MaxUpradeLevel`).
inline bool canBuy(Ability a, int n, int maxUpradeLevel) {
  switch (a) {
    case Ability::Gun:
    case Ability::Missile: return n <= maxUpradeLevel;
    case Ability::Skill: return n < 70;
    case Ability::Magnet: return n < 80;
  }
  return false;
}
// The value the counters stand for.
inline float gunPower(int n) { return 3.0f * static_cast<float>(n); }
inline float missilePower(int n) { return 2.0f * static_cast<float>(n) + 40.0f; }
inline float skillTime(int n) { return 35.0f - 0.5f * static_cast<float>(n - 10); }
inline double magnetRange(int n) { return 0.5 + 0.15 * (n - 10); }
// The skill time as the upgrade screen shows it: the whole charge of the play's skill
// gauges, which fill up to the saved time + 25 seconds.
inline float shownSkillTime(float skillCoolTime) { return skillCoolTime + 25.0f; }

}  // namespace upgrade_rules

class Title_Upgrade : public Behaviour {
  ZV_METHODS(Title_Upgrade, TUstarting, UpgradeHandleCtrl, UpgradeButton, Select_Gun, Select_Missile, Select_Skill,
             Select_Magnet, SelectImgOn, GunUpBtnLock, MissileUpBtnLock, SkillUpBtnLock, MagnetUpBtnLock, CoinReload,
             abilityName, UpgradeEffON, SetNoADPrice, BugFixPopupClose, CloseHeartPopUp, HeartimgCtrl, Stage2Unlock,
             Stage3Unlock, Stage4Unlock, Stage5Unlock, Stage6Unlock, Stage7Unlock, Stage8Unlock)
  using Ability = upgrade_rules::Ability;

  Ref<Title_LevelSelect> TL;
  Ref<Localizing_Language> LLang;
  Ref<Text> UPMessage;
  Ref<Text> GetCoinText, AdsPlayText, AdsPlayTextMain;
  bool selectGun = false, selectMissile = false, selectSkill = false, selectMagnet = false;
  Ref<Object> SelectGun, SelectMissile, SelectSkill, SelectMagnet;
  Ref<Slider> GunSlider, MissileSlider, SkillSlider, MagnetSlider;
  Ref<Object> GunHandle, MissileHandle, SkillHandle, MagnetHandle;
  Ref<Object> UpgradeIcon;
  Ref<Object> StoreIconOBJ, OptionIconOBJ;
  Ref<Text> GunLevel, MissileLevel, SkillLevel, MagnetLevel;
  int GunLevelNum = 1, MissileLevelNum = 1, SkillLevelNum = 1, MagnetLevelNum = 1;
  Ref<Object> UpgradeEff;  // a template
  Ref<Transform> player;
  Ref<Button> CoinButtonBtn;
  int Coins = 500;
  int SpendCoins = 200;
  int GunNeedCoins = 200, MissileNeedCoins = 200, SkillNeedCoins = 200, MagnetNeedCoins = 200;
  int GunSliderNum = 0, MissileSliderNum = 0, SkillSliderNum = 0, MagnetSliderNum = 0;
  Ref<Object> CurrentCoinsUI;
  Ref<Text> CurrentCoins;
  Ref<Text> UpgradCoins;
  Ref<Text> MainGunName, MissileName, MagnetName, SkillName;
  Ref<Text> GunText, MissileText, SkillText, MagnetText;
  float BulletSpeed = 20, BulletPower = 30, MissileSpeed = -6, MissileDelay = 3.5f, MissilePower = 60,
        MagnetMeter = 0.5f;
  int NeedUnLockStar = 0;
  float SkillCoolTime = 35;
  int LastStageNum = 0;
  int MaxUpradeLevel = 139;
  Ref<Object> BugFixPopupOBJ;
  Ref<Object> UpgradSaleIcon;

  void onStart() override;
  void TUstarting();
  void UpgradeHandleCtrl();
  void UpgradeButton();
  void Select_Gun();
  void Select_Missile();
  void Select_Skill();
  void Select_Magnet();
  void SelectImgOn();
  void GunUpBtnLock();
  void MissileUpBtnLock();
  void SkillUpBtnLock();
  void MagnetUpBtnLock();
  void CoinReload();
  void abilityName();
  void UpgradeEffON();
  void SetNoADPrice();
  void BugFixPopupClose();
  // The store's purchase results (the argument is not used).
  void coinsGetCount1(int);
  void coinsGetCount2(int);
  void coinsGetCount3(int);
  void coinsGetCount4(int);
  void coinsGetCount5(int);
  void GetLife1(int);
  void NoAD(int);
  void CloseHeartPopUp();
  Routine HeartimgCtrl();
  // Stage purchases. No store product is wired to them: the stage rules open stages by
  // stars and clears only, so a bought stage would open nothing.
  void Stage2Unlock();
  void Stage3Unlock();
  void Stage4Unlock();
  void Stage5Unlock();
  void Stage6Unlock();
  void Stage7Unlock();
  void Stage8Unlock();

  // The coin packs of the store: coins, count step, wait per tick.
  struct Pack {
    int coins, step;
    float wait;
  };
  static constexpr std::array<Pack, 5> kPacks{{{60000, 4000, 0.015f},
                                               {180000, 5000, 0.01f},
                                               {400000, 10000, 0.01f},
                                               {650000, 10000, 0.01f},
                                               {1500000, 20000, 0.01f}}};

  // The step count of an ability.
  int Steps(Ability a) const;
  int NeedCoins(Ability a) const;
  bool Selected(Ability a) const;
  // Count-ups running on the coin display (coin packs, goal rewards).
  int CountUpsRunning() const { return countUps_; }
  // A count-up on the coin display from `from` in ticks of `step`, each tick waiting
  // `wait` and one frame; it ends on the balance. Started by the coin packs, the goals and
  // the daily and social rewards. `pack` is the coin pack's index (0 to 4), whose end also
  // refreshes the screen; -1 for none. With `pastAmount` it ticks until the coins counted
  // are above `amount` (one step past it, before it ends on the balance), else until they
  // reach it.
  Routine CoinCountUp(int from, int amount, int step, float wait, int pack = -1, bool pastAmount = true);
  // The display shows the balance (nothing while a count-up runs: it ends on it).
  void ShowBalance();

 private:
  struct Row {
    Ability ability;
    int Title_Upgrade::*level;
    int Title_Upgrade::*gauge;
    int Title_Upgrade::*need;
    bool Title_Upgrade::*selected;
    Ref<Slider> Title_Upgrade::*slider;
    Ref<Object> Title_Upgrade::*handle;
    Ref<Object> Title_Upgrade::*frame;
    Ref<Text> Title_Upgrade::*levelText;
    Ref<Text> Title_Upgrade::*name;
    const char* levelKey;
    const char* gaugeKey;
    const char* coinKey;
  };
  static const std::array<Row, 4> kRows;
  const Row& row(Ability a) const { return kRows[static_cast<size_t>(a)]; }
  const Row* selectedRow() const;

  bool CanBuy(const Row& r) const;
  void LevelText(const Row& r, bool max);
  void AddStep(const Row& r);  // gauge + 1, a full gauge rolls over to the next level
  void SaveCounters(const Row& r);
  // One step of the row, paid at `price`: the value, the gauge, the next price and the
  // purchases counter, in memory and in the saved state (the caller saves).
  void BuyStep(const Row& r, int price);
  void ShowGauge(const Row& r);
  void ValueText(Ability a);
  void Select(Ability a);
  void FullGaugeCheck(Ability a);
  void PayButton(bool on);
  void CoinPack(int index);
  void StageUnlock(int stage);
  Title_LevelSelect* hub() const;

  int countUps_ = 0;
};

}  // namespace zv
