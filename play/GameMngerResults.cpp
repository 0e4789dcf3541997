// The result screens: the stars of a cleared stage and its star key, the coin counts
// with their bonuses, the score count and the endless record, and the counters and
// records a play leaves in the saved state.
#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "play/ResultRules.h"
#include "play/ScoreTitleImg.h"
#include "player/FollowPlayer_Dron.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv {

using EPP = EncryptedPlayerPrefs;
using hud::enable;
using hud::setText;
using hud::show;

namespace {
std::string number(int n) { return formatNumber(std::int64_t{n}); }

// A counter of the saved state, from 0 when it is not there yet.
void addTo(std::string_view key, int n) { EPP::SetInt(key, EPP::GetInt(key, 0) + n); }

// The star images of the clear screen, by delayed call.
struct StarCall {
  MethodPtr method;
  float at;
};
constexpr StarCall kStarCalls[3] = {
    {&GameMnger::Star1On, 1.0f}, {&GameMnger::Star2On, 1.2f}, {&GameMnger::Star3On, 1.4f}};

// The endless captions by endlessRating 2 to 7.
constexpr std::string Localizing_Language_Play::*kEndlessCaptions[6] = {
    &Localizing_Language_Play::InfiClearText2, &Localizing_Language_Play::InfiClearText3,
    &Localizing_Language_Play::InfiClearText4, &Localizing_Language_Play::InfiClearText5,
    &Localizing_Language_Play::InfiClearText6, &Localizing_Language_Play::InfiClearText7,
};

constexpr float kGrey = 0.5f;

// The star scheme has three difficulties, 13 stages and 5 sub-stages; a choice outside it
// (a damaged save) has no star key to write.
bool hasStarKey(int difficulty, int stage, int subStage) {
  return difficulty >= 0 && difficulty <= 2 && stage >= 1 && stage <= 13 && subStage >= 1 && subStage <= 5;
}
}  // namespace

// ---------------------------------------------------------------- stage clear

void GameMnger::StageClearText() {
  if (resultsStarted_) return;
  resultsStarted_ = true;
  swGameTime.stop();
  GetComeraPosition(3.3f);
  if (LLangP && LLangP->BGMAS) LLangP->BGMAS->stop();
  show(StageClearImg, true);
  ScoreTitleImg* rating =
      LLangP && LLangP->ClearMessage_Clone ? LLangP->ClearMessage_Clone->getComponent<ScoreTitleImg>() : nullptr;

  const StarRating r = stageStars(EnemyCount, AllEnemiesCount, PM ? PM->PlayerDestroyed : 0, EnemyMissing);
  StageStar = r.StageStar;
  if (rating) rating->show(r.image);
  for (int i = 0; i < r.starImages; ++i) callLater(kStarCalls[i].method, kStarCalls[i].at);

  BonusStar = StageStar;
  startRoutine(&GameMnger::ResultStarCount);
  startRoutine(&GameMnger::ResultCoinsGetCount);
  PMove = false;
  if (PM) {
    PM->_isPlayerMove = false;
    PM->_isGameOver = true;
  }
}

void GameMnger::Star1On() {
  if (!ResultStar.empty()) show(ResultStar[0], true);
}
void GameMnger::Star2On() {
  if (ResultStar.size() > 1) show(ResultStar[1], true);
}
void GameMnger::Star3On() {
  if (ResultStar.size() > 2) show(ResultStar[2], true);
}

int GameMnger::StarLoad() {
  const int saved = EPP::GetInt(starKey(DifficultNum, LveveNumber, LveveSubNumber), 0);
  if (saved <= 0) {
    BestStageStar = 0;
    FirstClear = true;
  } else {
    BestStageStar = saved;
  }
  return BestStageStar;
}

void GameMnger::StarSave() {
  if (!hasStarKey(DifficultNum, LveveNumber, LveveSubNumber)) {
    Log::error("GameMnger: no star key for difficulty " + std::to_string(DifficultNum) + ", stage " +
               std::to_string(LveveNumber) + "-" + std::to_string(LveveSubNumber) + "; the stars are not saved");
    return;
  }
  EPP::SetInt(starKey(DifficultNum, LveveNumber, LveveSubNumber), BestStageStar);
}

Routine GameMnger::ResultStarCount() {
  co_await seconds(0.3f);
  StageScoreMessage();
  co_await seconds(1);

  const int stars = StageStar;
  setText(ResultStarText, stars == 4 ? "3/3" : number(stars) + "/3");
  const int saved = StarLoad();
  if (saved <= 2 && stars >= 3) addTo("3StarClearCount", 1);
  if (saved == 3 || saved == 4) setText(ResultStarText, "3/3");
  // The key only ever goes up, and the total counts a perfect as three stars.
  if (saved <= 3 && newStars(stars, saved) >= 1) {
    BestStageStar = stars;
    StarSave();
    CollectStar += collectedStars(stars, saved);
    EPP::SetInt("collectStar", CollectStar);
  }
  if (BossCtrl) BossCtrl->StageClearSave();
  CollectStar = EPP::GetInt("collectStar", CollectStar);
}

// ---------------------------------------------------------------- coin counts

void GameMnger::Tally(const Ref<Text>& text, int amount) {
  SoundPlay(7);
  setText(text, number(amount));
}

Routine GameMnger::CountUp(Ref<Text> text, int from, int amount, int step, int sound, float wait, bool extraFrame) {
  // Without a step there is nothing to count with: the caller shows the full amount.
  if (step <= 0) co_return;
  int counted = 0;
  while (counted < amount) {
    counted += step;
    SoundPlay(sound);
    setText(text, number(from + counted));
    if (wait > 0)
      co_await seconds(wait);
    else
      co_await nextFrame();
    if (extraFrame) co_await nextFrame();
  }
}

Routine GameMnger::ResultCoinsGetCount() {
  Coins = EPP::GetInt("Coin", Coins);

  if (InfinityMode) {
    const int waveBonus = endlessWaveBonus(ClearWave, Hardmod != 0, Infi_Clear);
    startRoutine(&GameMnger::ResultScoreCount);
    co_await seconds(1);
    Tally(InfiStageCoinsText, Coin);
    co_await seconds(0.5f);
    Tally(InfiBonusCoinsText, waveBonus);
    co_await seconds(0.5f);
    const int gain = Coin + waveBonus;
    Coins += gain;
    EPP::SetInt("china_coin_stageclear", gain);
    setText(InfiResultCoin, number(Coins));
    // Banked before the share button shows: its reward adds to the saved balance, and a
    // press can no longer be overwritten by this play's coins.
    EPP::SetInt("Coin", Coins);
    addTo("AchieveCoins", gain);
    const int best = EPP::GetInt("BestScore", gamescore);
    co_await seconds(0.5f);
    setText(InfiResultScore, number(best));
    SoundPlay(6);
    co_await seconds(0.5f);
    show(UIShare, true);
    co_await seconds(0.2f);
    ShowEscape();
    GS = GameState::Gohome;
    co_return;
  }

  co_await seconds(1.5f);
  int missionBonusCoins = 0;
  // Only a mission assigned in this play is judged: a play that drew none has nothing to
  // pay for, whatever MissionNum still holds.
  if (EPP::HasKey(starKey(0, 1, 4)) && MissionAssigned()) {
    co_await seconds(0.5f);
    SoundPlay(7);
    SMissionResult();
    if (MissionComplete) {
      addTo("smissionClear", 1);
      missionBonusCoins = missionBonus(LveveNumber);
      setText(MissionBonusText, number(missionBonusCoins));
      if (LLangP) setText(MissionText, LLangP->MCompleteStr);
      EPP::SetInt("MissionOk", 0);
    } else {
      setText(MissionBonusText, "0");
      if (LLangP) setText(MissionText, LLangP->MFailedStr);
    }
  } else {
    enable(MissionText, false);
    enable(MissionBonusText, false);
  }

  const int stage = stageBonus(LveveSubNumber, BonusStar, DifficultNum, LveveNumber);
  co_await seconds(0.5f);
  Tally(StageCoinsText, Coin);
  co_await seconds(0.5f);
  Tally(BonusCoinsText, stage);
  co_await seconds(0.5f);
  SoundPlay(7);

  int first = 0;
  if (FirstClear) {
    first = firstClearBonus(DifficultNum, LveveSubNumber, LveveNumber);
    setText(FirstClearCoinTxt, number(first));
  } else {
    show(FirstClearIconObj, true);
    for (const Ref<Text>& t : {FirstClearTxt, FirstClearCoinTxt})
      if (t) t->setColor({kGrey, kGrey, kGrey, 1});
    setText(FirstClearCoinTxt, "0");
  }

  const int gain = Coin + stage + first + missionBonusCoins;
  DoubleCoins = gain;
  co_await seconds(0.5f);
  SoundPlay(7);
  if (Coin >= 100) co_await CountUp(ResultCoin, Coins, Coin, Coin / 30, 7, 0, false);

  Coins += gain;
  EPP::SetInt("china_coin_stageclear", gain);
  SoundPlay(7);
  setText(ResultCoin, number(Coins));
  startRoutine(&GameMnger::ResultScoreCount);
  EPP::SetInt("Coin", Coins);
  addTo("AchieveCoins", gain);
}

Routine GameMnger::ResultCoinsGameOver() {
  gameOverCounting_ = true;
  co_await seconds(2.5f);
  Coins = EPP::GetInt("Coin", Coins);
  if (LLangP) enable(LLangP->CoinsTextGameOVer, true);
  co_await CountUp(CoinGameOver, 0, Coin, 30, 7, 0.02f, true);
  BankGameOverCoins();
  co_await seconds(0.5f);
  if (LLangP) enable(LLangP->TotalTextGameOVer, true);
  SoundPlay(7);
  setText(ResultCoinGameOver, number(Coins));
  co_await seconds(1);
  gameOverCounting_ = false;
  ShowEscape();
  GS = GameState::Gohome;
}

void GameMnger::BankGameOverCoins() {
  if (gameOverBanked_) return;
  gameOverBanked_ = true;
  Coins = EPP::GetInt("Coin", Coins) + Coin;
  EPP::SetInt("Coin", Coins);
  setText(CoinGameOver, number(Coin));
  addTo("AchieveCoins", Coin);
}

// SKIP on the game-over screen: the coin count ends at once, the coins banked as the count
// would have banked them, and the way out comes up. It has nothing to skip before the
// count has begun or after it is over.
void GameMnger::GameOverSkip() {
  show(GameOverSkipBtn, false);
  if (!gameOverCounting_) return;
  gameOverCounting_ = false;
  stopRoutine(&GameMnger::ResultCoinsGameOver);
  if (LLangP) {
    enable(LLangP->CoinsTextGameOVer, true);
    enable(LLangP->TotalTextGameOVer, true);
  }
  BankGameOverCoins();
  setText(ResultCoinGameOver, number(Coins));
  ShowEscape();
  GS = GameState::Gohome;
}

// ---------------------------------------------------------------- score and records

Routine GameMnger::ResultScoreCount() {
  if (Camera* cam = Camera::main()) cam->transform().setPosition({0, 0, -10});
  ResultKillEnemies();

  if (InfinityMode) {
    const int best = EPP::HasKey("BestScore") ? EPP::GetInt("BestScore", gamescore) : 0;
    co_await seconds(0.5f);
    co_await CountUp(INfiesultBestScoreText, 0, gamescore, gamescore / 30, 6, 0.02f, false);
    GetComeraPosition(3.6f);
    setText(INfiesultBestScoreText, number(gamescore));
    if (InfiTitleScoreText) InfiTitleScoreText->setFontSize(150);
    Spawn(ScoreStartEff, EffPOS);
    const int score = gamescore;
    if (score > 0 && best < score) {
      EPP::SetInt("BestScore", score);
      if (InfiTitleScoreText) {
        InfiTitleScoreText->setFontSize(100);
        if (LLangP) InfiTitleScoreText->setFont(LLangP->font);
      }
      if (LLangP) LLangP->NewScoreMessage();
      Spawn(TitleEff, EffPOS);
    } else if (LLangP) {
      setText(InfiTitleScoreText, LLangP.get()->*kEndlessCaptions[endlessRating(score, best) - 2]);
    }
  }

  ResultAchieveKill();
  ResultAchieveSkill();
  Bestcombo = std::max(Bestcombo, combo);
  ResultAchieveCombo();

  if (InfinityMode) {
    GS = GameState::Gohome;
    ClearGohomeBtnON = true;
    co_return;
  }
  if (EPP::GetInt(lockOpenKey(24)) <= 0) {
    show(DoubleCoinBtnObj, true);
    startRoutine(&GameMnger::DoubleCoinOuline);
  } else {
    GetDoubleCoin();
  }
  co_await seconds(1);
  show(GoHomeObj, true);
  GS = GameState::Gohome;
  ClearGohomeBtnON = true;
}

void GameMnger::ResultKillEnemies() {
  AllKillCount = EPP::GetInt("EnemyKillCount", 0) + EnemyCount;
  EPP::SetInt("EnemyKillCount", AllKillCount);
}

void GameMnger::ResultAchieveKill() { addTo("AchieveKill", EnemyCount); }
void GameMnger::ResultAchieveSkill() { addTo("AchieveSkill", UsedSkillCount); }

void GameMnger::ResultAchieveCombo() {
  // The stored value grows by the whole best combo whenever that beats it: a sum, not a
  // maximum, as the goals that read it expect.
  const int stored = EPP::GetInt("AchieveCombo", 0);
  if (stored < Bestcombo) EPP::SetInt("AchieveCombo", stored + Bestcombo);
}

void GameMnger::LastClearStageCheck() {
  const int stage = EPP::GetInt("laststage"), sub = EPP::GetInt("lastsubstage"),
            difficulty = EPP::GetInt("laststagediff");
  if (std::tuple(LveveNumber, DifficultNum, LveveSubNumber) <= std::tuple(stage, difficulty, sub)) return;
  EPP::SetInt("laststage", LveveNumber);
  EPP::SetInt("lastsubstage", LveveSubNumber);
  EPP::SetInt("laststagediff", DifficultNum);
  Log::info("GameMnger: furthest stage now " + std::to_string(LveveNumber) + "-" + std::to_string(LveveSubNumber) +
            " on difficulty " + std::to_string(DifficultNum));
}

// ---------------------------------------------------------------- pop-up, drones, ad result

void GameMnger::GoStarGetPopup() {
  show(StarGetPopupObj, true);
  GS = GameState::PopUp;
}

void GameMnger::GoStarGetPopupOff() {
  show(StarGetPopupObj, false);
  GS = ClearGohomeBtnON ? GameState::Gohome : GameState::End;
}

void GameMnger::DronDestroyMoving() {
  for (Object* o : world().findAllWithTag("PlayerPet"))
    if (auto* f = o->getComponent<FollowPlayer_Dron>()) f->GameOVerMoving();
}

void GameMnger::Result(int value) {
  Log::error("GM Result Func:" + std::to_string(value));
  m_bReadyToPush = true;
  m_bResultOut = true;
  m_nResult = value;
  UpdateButton();
}

}  // namespace zv
