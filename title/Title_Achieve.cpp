// The goals screen: the refresh of the eight goals, their selection and the claim.
#include "title/Title_Achieve.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "play/Hud.h"
#include "text/menu/Localizing_Language.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"

namespace zv {

using hud::show;
using namespace goal_rules;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
// Gold marks a reached goal and white the others once AllSelectImgOff has run.
constexpr Color kGold{1, 0.7254902f, 0, 1};

// A key read with its presence tested: absent gives the table's default; present but
// failing its integrity test reads as 0.
int stepOrProgress(const char* key, int absent) {
  return EncryptedPlayerPrefs::HasKey(key) ? EncryptedPlayerPrefs::GetInt(key, 0) : absent;
}
}  // namespace

// One row ties a goal to its selected and reached flags, its widgets, its step and progress
// fields, and the key and default of the saved step. The loops below work through these member
// pointers, so a field paired with the wrong goal would show, pay or save under that goal. The
// step key is both read by the refresh and written by the claim.
const std::array<Title_Achieve::Row, kGoals> Title_Achieve::kRows = {{
    {Goal::Coins, &Title_Achieve::SelectCoin, &Title_Achieve::CoinON, &Title_Achieve::CoinGoalText,
     &Title_Achieve::CoinGoalSelectImg, &Title_Achieve::CoinGoalMoneyText, &Title_Achieve::CoinTarget,
     &Title_Achieve::CurrentAchieveCoins, "coinTarget", 0},
    {Goal::ThreeStar, &Title_Achieve::SelectThreeStar, &Title_Achieve::ThreeStarON, &Title_Achieve::ThreeStarGoalText,
     &Title_Achieve::ThreeStarGoalSelectImg, &Title_Achieve::ThreeStarGoalMoneyText, &Title_Achieve::ThreeStarTartget,
     &Title_Achieve::ThreeStarClearCount, "3StarTartget", 1},
    {Goal::Stars, &Title_Achieve::SelectStar, &Title_Achieve::StarON, &Title_Achieve::StarGoalText,
     &Title_Achieve::StarGoalSelectImg, &Title_Achieve::StarGoalMoneyText, &Title_Achieve::StarTarget,
     &Title_Achieve::CurrentAchieveStar, "starTarget", 1},
    {Goal::Upgrades, &Title_Achieve::SelectUpgrade, &Title_Achieve::UpgradeON, &Title_Achieve::UpgradeGoalText,
     &Title_Achieve::UpgradeGoalSelectImg, &Title_Achieve::UpgradeGoalMoneyText, &Title_Achieve::UpgradeTarget,
     &Title_Achieve::CurrentAchieveUpgrade, "upgradeTarget", 1},
    {Goal::Kills, &Title_Achieve::SelectKill, &Title_Achieve::KillON, &Title_Achieve::KillGoalText,
     &Title_Achieve::KillGoalSelectImg, &Title_Achieve::KillGoalMoneyText, &Title_Achieve::KillTarget,
     &Title_Achieve::CurrentAchieveKill, "killTarget", 1},
    {Goal::Skills, &Title_Achieve::SelectSkill, &Title_Achieve::SkillON, &Title_Achieve::SkillGoalText,
     &Title_Achieve::SkillGoalSelectImg, &Title_Achieve::SkillGoalMoneyText, &Title_Achieve::SkillTarget,
     &Title_Achieve::CurrentAchieveSkill, "skillTarget", 0},
    {Goal::Score, &Title_Achieve::SelectScore, &Title_Achieve::ScoreON, &Title_Achieve::ScoreGoalText,
     &Title_Achieve::ScoreGoalSelectImg, &Title_Achieve::ScoreGoalMoneyText, &Title_Achieve::ScoreTarget,
     &Title_Achieve::CurrentAchieveScore, "scoreTarget", 1},
    {Goal::ComboKills, &Title_Achieve::SelectComboKill, &Title_Achieve::ComboKillON,
     &Title_Achieve::ComboKillGoalText, &Title_Achieve::ComboKillGoalSelectImg,
     &Title_Achieve::ComboKillGoalMoneyText, &Title_Achieve::ComboKillTarget,
     &Title_Achieve::CurrentAchieveComboKill, "combokillTarget", 1},
}};

int Title_Achieve::Progress(Goal g) const { return this->*row(g).progress; }
float Title_Achieve::Target(Goal g) const { return target(g, this->*row(g).step); }
// Stars pay by a counter of their own, StarCoinTarget, which goes up by 1 a claim, while their
// target follows the step that stepAfterClaim raises. The other goals use one step for both.
int Title_Achieve::Reward(Goal g) const { return reward(g, g == Goal::Stars ? StarCoinTarget : this->*row(g).step); }
bool Title_Achieve::Reached(Goal g) const { return this->*row(g).on; }
bool Title_Achieve::IsSelected(Goal g) const { return this->*row(g).selected; }

void Title_Achieve::onStart() {
  // The store has to be configured before the refresh reads its keys; another object may have done
  // it already.
  if (!EncryptedPlayerPrefs::configured()) EncryptedPlayerPrefs::configure();
  if (!TL) TL = getComponent<Title_LevelSelect>();
  if (!LLang)
    if (Camera* cam = Camera::main()) LLang = cam->gameObject().getComponent<Localizing_Language>();
  if (LLang) hud::setText(AchieveDoneText, LLang->AchieveUncompletedSTR);
  // The first refresh from here waits for this delay; until a refresh has run, CountersLoaded is
  // not set by it and the reached flags are not computed.
  callLater(&Title_Achieve::AchieveStarting, 0.2f);
}

void Title_Achieve::AchieveStarting() {
  AchieveBtnCtr();
  AllSelectImgOff();
}

void Title_Achieve::Colour(const Row& r, Color c) {
  if (const Ref<Text>& t = this->*r.line) t->setColor(c);
  if (const Ref<Text>& t = this->*r.money) t->setColor(c);
}

// Builds the goal's line and its reward text from the fields as they stand, so the step and
// progress must be loaded first. Most lines close a bracket they do not open, which leaves the
// opening one to the language's label; ComboKills writes both itself.
void Title_Achieve::GoalTexts(const Row& r) {
  const Goal g = r.goal;
  const std::string progress = std::to_string(this->*r.progress);
  const float t = Target(g);
  const Localizing_Language* L = LLang.get();
  // Without a language object the labels are empty, and the numbers are still shown.
  auto label = [&](const std::string Localizing_Language::*s) { return L ? L->*s : std::string(); };
  std::string line;
  switch (g) {
    case Goal::Coins:
      line = label(&Localizing_Language::CoinGoalSTR) + formatNumber(std::int64_t{this->*r.progress}) + "/" +
             formatNumber(static_cast<double>(t)) + ")";
      break;
    case Goal::ThreeStar:
      // Each step asks for five clears: step 3 with 12 clears ends in "12 / 15)". The reached test
      // in AchieveBtnCtr uses the same product, and the two must agree.
      line = label(&Localizing_Language::ThreeStarGoalSTR) + progress + " / " + std::to_string(5 * this->*r.step) + ")";
      break;
    case Goal::Stars: line = label(&Localizing_Language::StarGoalSTR) + progress + " / " + formatFloat(t) + ")"; break;
    case Goal::Upgrades:
      line = label(&Localizing_Language::UpgradeGoalSRT) + progress + " / " + formatFloat(t) + ")";
      break;
    case Goal::Kills: line = label(&Localizing_Language::KillGoalSTR) + progress + " / " + formatFloat(t) + ")"; break;
    case Goal::Skills: line = label(&Localizing_Language::SkillGoalSTR) + progress + " / " + formatFloat(t) + ")"; break;
    case Goal::Score:
      // The target stands between two labels, and the progress is left out of this line.
      line = label(&Localizing_Language::ScoreGoalSTR2) + formatNumber(static_cast<double>(t)) +
             label(&Localizing_Language::ScoreGoalSTR);
      break;
    case Goal::ComboKills:
      line = label(&Localizing_Language::ComboKillGoalSTR) + " (" + progress + "/" + formatFloat(t) + ")";
      break;
  }
  hud::setText(this->*r.line, line);
  // Appended, not a literal plus a text: GCC 12 at -O3 misreads that as an overlapping copy.
  std::string money = "+";
  money += formatNumber(std::int64_t{Reward(g)});
  money += label(&Localizing_Language::GoalMoneySTR);
  hud::setText(this->*r.money, money);
}

// Reloads each goal in a fixed order: step, progress, texts, reached flag. The later parts read
// the fields the earlier ones set, so a swap would show or judge old numbers.
void Title_Achieve::AchieveBtnCtr() {
  for (const Row& r : kRows) {
    // The saved step replaces the one in memory, so a raised step must be in the store before this
    // runs, or the raise is lost.
    this->*r.step = stepOrProgress(r.stepKey, r.stepDefault);
    switch (r.goal) {
      case Goal::Coins: CurrentAchieveCoins = stepOrProgress("AchieveCoins", 0); break;
      case Goal::ThreeStar: ThreeStarClearCount = stepOrProgress("3StarClearCount", 0); break;
      case Goal::Stars:
        StarCoinTarget = stepOrProgress("starCoinTarget", 1);
        // The key only tells whether stars were ever saved; the count itself comes from the
        // title's CollectStar.
        CurrentAchieveStar = EncryptedPlayerPrefs::HasKey("collectStar") && TL ? TL->CollectStar : 0;
        break;
      case Goal::Upgrades: {
        // The steps bought, from the upgrade screen's counters.
        const Title_Upgrade* tu = TL ? TL->TU.get() : nullptr;
        // A level is worth ten steps and the sliders add the steps within it; the 40 takes off the
        // four starting levels of 1. Gun at level 3 with slider 4 and the others at level 1 with
        // slider 0 gives 60 + 4 - 40 = 24. Without the upgrade screen the last saved count is
        // used.
        const int bought =
            tu ? 10 * (tu->GunLevelNum + tu->MissileLevelNum + tu->SkillLevelNum + tu->MagnetLevelNum) +
                     tu->GunSliderNum + tu->MissileSliderNum + tu->SkillSliderNum + tu->MagnetSliderNum - 40
               : stepOrProgress("AchieveUpgrade", 0);
        // The count is written back only when it changed, which keeps the fallback above up to
        // date.
        if (bought != stepOrProgress("AchieveUpgrade", 0)) EncryptedPlayerPrefs::SetInt("AchieveUpgrade", bought);
        CurrentAchieveUpgrade = bought;
        break;
      }
      case Goal::Kills: CurrentAchieveKill = stepOrProgress("AchieveKill", 0); break;
      case Goal::Skills: CurrentAchieveSkill = stepOrProgress("AchieveSkill", 0); break;
      case Goal::Score: CurrentAchieveScore = stepOrProgress("BestScore", 0); break;
      case Goal::ComboKills: CurrentAchieveComboKill = stepOrProgress("AchieveCombo", 0); break;
    }
    GoalTexts(r);
    // Meeting the target exactly is enough: with step 2, the tenth three-star clear reaches the
    // goal.
    const bool reached = r.goal == Goal::ThreeStar ? ThreeStarClearCount >= 5 * ThreeStarTartget
                                                    : static_cast<float>(this->*r.progress) >= Target(r.goal);
    this->*r.on = reached;
    if (reached) {
      Colour(r, kWhite);
      // This loop only ever turns the icon on, so a caller that wants it off when nothing is left
      // to claim must hide it beforehand, as AchieveDone does.
      show(AchieveOnIcon, true);
    }
  }
  CountersLoaded = true;
  // Runs after every flag is known, since it sets the final colours and the claim button from
  // them.
  AllSelectImgOff();
}

// Starts from "nothing to claim", then turns the button on if a reached goal is selected. That
// goal keeps its frame and font size, so a refresh does not undo the player's choice; every other
// row loses its frame and returns to size 40.
void Title_Achieve::AllSelectImgOff() {
  if (LLang) hud::setText(AchieveDoneText, LLang->AchieveUncompletedSTR);
  if (AchieveDoneBtn) AchieveDoneBtn->setInteractable(false);
  for (const Row& r : kRows) {
    const bool reached = this->*r.on;
    if (reached && this->*r.selected) {
      if (LLang) hud::setText(AchieveDoneText, LLang->AchieveDoneSTR);
      if (AchieveDoneBtn) AchieveDoneBtn->setInteractable(true);
    } else {
      show(this->*r.frame, false);
      if (const Ref<Text>& t = this->*r.line) t->setFontSize(40);
    }
    Colour(r, reached ? kGold : kWhite);
  }
}

// Clears the old choice, then marks the new one. Only a reached goal gets its selected flag; a
// goal still short of its target is merely highlighted, and AchieveDone finds nothing to pay.
void Title_Achieve::Select(Goal g) {
  if (g == Goal::Coins && TL) TL->SoundPlay(0);
  AllUnSelect();
  AllSelectImgOff();
  const Row& r = row(g);
  if (this->*r.on) {
    this->*r.selected = true;
    if (AchieveDoneBtn) AchieveDoneBtn->setInteractable(true);
    if (LLang) hud::setText(AchieveDoneText, LLang->AchieveDoneSTR);
    Colour(r, kGold);
    GetTagetCoins = Reward(g);
  } else {
    AllSelectImgOff();
  }
  if (TL) TL->SoundPlay(0);
  // The highlight comes last because AllSelectImgOff would hide the frame and shrink the line of a
  // goal that is not selected.
  if (const Ref<Text>& t = this->*r.line) t->setFontSize(50);
  show(this->*r.frame, true);
}

void Title_Achieve::CoinGoalSelect() { Select(Goal::Coins); }
void Title_Achieve::ThreeStarsGoalSelect() { Select(Goal::ThreeStar); }
void Title_Achieve::StarsGoalSelect() { Select(Goal::Stars); }
void Title_Achieve::UpgradeGoalSelect() { Select(Goal::Upgrades); }
void Title_Achieve::KillGoalSelect() { Select(Goal::Kills); }
void Title_Achieve::SkillGoalSelect() { Select(Goal::Skills); }
void Title_Achieve::ScoreGoalSelect() { Select(Goal::Score); }
void Title_Achieve::ComboKillGoalSelect() { Select(Goal::ComboKills); }

void Title_Achieve::AllUnSelect() {
  for (const Row& r : kRows) this->*r.selected = false;
}

// Adds the reward in GetTagetCoins to the total that the Coins goal counts, so claiming any goal
// also advances that one: 900 saved and a reward of 200 give 1100. It runs among the writes of
// coins::grant and so leaves the saving of the store to it.
void Title_Achieve::AchieveCoinSave() {
  const int before = stepOrProgress("AchieveCoins", 0);
  EncryptedPlayerPrefs::SetInt("AchieveCoins", before + GetTagetCoins);
}

void Title_Achieve::AchieveDone() {
  const Row* claimed = nullptr;
  for (const Row& r : kRows)
    if (this->*r.selected) {
      claimed = &r;
      break;
    }
  // Only a goal met as of the last refresh pays, and a claim raises its target before
  // the refresh, so one target is paid once.
  if (!claimed || !(this->*claimed->on)) return;
  const Goal g = claimed->goal;
  // The balance before the grant is where the count-up starts, so it is read first.
  Coins = coins::balance();
  // The reward is taken before the step is raised below; afterwards it would be worked out from
  // the next step.
  GetTagetCoins = Reward(g);
  if (TL) TL->SoundPlay(1);

  Title_Upgrade* tu = TL ? TL->TU.get() : nullptr;
  // The coin display leaves a running count-up alone, so starting it ahead of the grant lets the
  // number climb from the old balance instead of jumping to the new one.
  if (tu) tu->startRoutine(tu->CoinCountUp(Coins, GetTagetCoins, 50, 0.02f));
  // The coins and the raised target in one save: a crash between them would leave the
  // goal met and paid, to be paid again.
  Coins = coins::grant(tu, GetTagetCoins, [this, claimed, g] {
    AchieveCoinSave();
    // The field and its key are raised together, because the refresh below reads the key back into
    // the field.
    this->*claimed->step += stepAfterClaim(g);
    EncryptedPlayerPrefs::SetInt(claimed->stepKey, this->*claimed->step);
    if (g == Goal::Stars) {
      StarCoinTarget += 1;
      EncryptedPlayerPrefs::SetInt("starCoinTarget", StarCoinTarget);
    }
  });
  // The flags still date from before the claim, so the claimed goal keeps its selection. If its
  // raised target is met as well, the refresh leaves the button on for the next claim; if not, the
  // button goes off.
  for (const Row& r : kRows)
    if (!(this->*r.on)) this->*r.selected = false;

  if (AcieveIconObj) tw::kill(*AcieveIconObj);
  // Hidden before the refresh, which shows it again if any goal is still reached; the other way
  // round it would vanish with rewards waiting.
  show(AchieveOnIcon, false);
  AchieveBtnCtr();
}

}  // namespace zv
