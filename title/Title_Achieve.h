#pragma once
// The goals screen, beside the hub on the main camera: eight goals that can be met again
// and again. Each compares a saved progress counter with a target that grows with a saved
// target step; a met goal, selected, pays its reward with the Done button and its target
// step rises. The rules (targets, rewards, steps) are GoalRules below.
#include <array>
#include <cmath>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Graphics.h"

namespace zv {

class Button;
class Localizing_Language;
class Title_LevelSelect;

namespace goal_rules {

enum class Goal { Coins = 0, ThreeStar, Stars, Upgrades, Kills, Skills, Score, ComboKills };
inline constexpr int kGoals = 8;

// The target at target step t (the coin and skill targets in single precision).
inline float target(Goal g, int t) {
  switch (g) {
    case Goal::Coins: return 10000.0f * std::pow(2.0f, static_cast<float>(t));
    case Goal::ThreeStar:
    case Goal::Stars:
    case Goal::Upgrades: return static_cast<float>(5 * t);
    case Goal::Kills: return static_cast<float>(100LL * t * t * t);
    case Goal::Skills: return 10.0f * std::pow(2.0f, static_cast<float>(t));
    case Goal::Score: return static_cast<float>(30000LL * t);
    case Goal::ComboKills: return static_cast<float>(100 * t);
  }
  return 0;
}
// The reward at target step t (for the stars: at reward step r, passed as t).
inline int reward(Goal g, int t) { return g == Goal::Coins ? 100 * t + 300 : 100 * t + 200; }
// How far a claim raises the target step.
inline int stepAfterClaim(Goal g) { return g == Goal::Stars ? 3 : g == Goal::Upgrades ? 2 : 1; }

}  // namespace goal_rules

class Title_Achieve : public Behaviour {
  ZV_METHODS(Title_Achieve, AchieveStarting, AchieveBtnCtr, AllSelectImgOff, CoinGoalSelect, ThreeStarsGoalSelect,
             StarsGoalSelect, UpgradeGoalSelect, KillGoalSelect, SkillGoalSelect, ScoreGoalSelect,
             ComboKillGoalSelect, AchieveDone, AchieveCoinSave, AllUnSelect)
  using Goal = goal_rules::Goal;

  Ref<Localizing_Language> LLang;
  Ref<Title_LevelSelect> TL;
  int Coins = 0;
  Ref<Text> AchCurrentCoins;
  Ref<Button> AchieveDoneBtn;
  Ref<Text> AchieveDoneText;
  int GetTagetCoins = 0;
  Ref<Text> AchNameText;
  Ref<Object> AcieveIconObj, AcieveIconOnObj;
  Ref<Object> AchieveOnIcon;
  bool SelectCoin = false, CoinON = false;
  Ref<Text> CoinGoalText;
  Ref<Object> CoinGoalSelectImg;
  Ref<Text> CoinGoalMoneyText;
  int CoinTarget = 0, CurrentAchieveCoins = 0;
  bool SelectThreeStar = false, ThreeStarON = false;
  Ref<Text> ThreeStarGoalText;
  Ref<Object> ThreeStarGoalSelectImg;
  Ref<Text> ThreeStarGoalMoneyText;
  int ThreeStarTartget = 1, ThreeStarClearCount = 0;
  bool SelectStar = false, StarON = false;
  Ref<Text> StarGoalText;
  Ref<Object> StarGoalSelectImg;
  Ref<Text> StarGoalMoneyText;
  int StarCoinTarget = 1, StarTarget = 1, CurrentAchieveStar = 0;
  bool SelectUpgrade = false, UpgradeON = false;
  Ref<Text> UpgradeGoalText;
  Ref<Object> UpgradeGoalSelectImg;
  Ref<Text> UpgradeGoalMoneyText;
  int UpgradeTarget = 1, CurrentAchieveUpgrade = 0;
  bool SelectKill = false, KillON = false;
  Ref<Text> KillGoalText;
  Ref<Object> KillGoalSelectImg;
  Ref<Text> KillGoalMoneyText;
  int KillTarget = 1, CurrentAchieveKill = 0;
  bool SelectSkill = false, SkillON = false;
  Ref<Text> SkillGoalText;
  Ref<Object> SkillGoalSelectImg;
  Ref<Text> SkillGoalMoneyText;
  int SkillTarget = 0, CurrentAchieveSkill = 0;
  bool SelectScore = false, ScoreON = false;
  Ref<Text> ScoreGoalText;
  Ref<Object> ScoreGoalSelectImg;
  Ref<Text> ScoreGoalMoneyText;
  int ScoreTarget = 1, CurrentAchieveScore = 0;
  bool SelectComboKill = false, ComboKillON = false;
  Ref<Text> ComboKillGoalText;
  Ref<Object> ComboKillGoalSelectImg;
  Ref<Text> ComboKillGoalMoneyText;
  int ComboKillTarget = 1, CurrentAchieveComboKill = 0;
  // The counters above hold the saved ones: set by the first refresh, 0.2 s after the start.
  bool CountersLoaded = false;

  void onStart() override;
  void AchieveStarting();
  void AchieveBtnCtr();
  void AllSelectImgOff();
  void CoinGoalSelect();
  void ThreeStarsGoalSelect();
  void StarsGoalSelect();
  void UpgradeGoalSelect();
  void KillGoalSelect();
  void SkillGoalSelect();
  void ScoreGoalSelect();
  void ComboKillGoalSelect();
  void AchieveDone();
  void AchieveCoinSave();
  void AllUnSelect();

  // The goal's state as of the last refresh.
  int Progress(Goal g) const;
  float Target(Goal g) const;
  int Reward(Goal g) const;
  bool Reached(Goal g) const;
  bool IsSelected(Goal g) const;

 private:
  struct Row {
    Goal goal;
    bool Title_Achieve::*selected;
    bool Title_Achieve::*on;
    Ref<Text> Title_Achieve::*line;
    Ref<Object> Title_Achieve::*frame;
    Ref<Text> Title_Achieve::*money;
    int Title_Achieve::*step;
    int Title_Achieve::*progress;
    const char* stepKey;
    int stepDefault;
  };
  static const std::array<Row, goal_rules::kGoals> kRows;
  const Row& row(Goal g) const { return kRows[static_cast<size_t>(g)]; }
  void Select(Goal g);
  void GoalTexts(const Row& r);
  void Colour(const Row& r, Color c);
};

}  // namespace zv
