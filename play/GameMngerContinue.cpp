// Continue, game over, the rewarded videos of a play, and leaving it for a replay or the
// title.
#include <algorithm>
#include <cmath>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "play/Hud.h"
#include "play/SceneFlow.h"
#include "player/PlayerMove.h"
#include "services/AdManager.h"
#include "services/VideoAdsManager.h"
#include "text/play/Localizing_Language_Play.h"
#include "title/CoinBalance.h"

namespace zv {

using hud::enable;
using hud::setText;
using hud::show;

namespace {
constexpr int kContinuePrice[3] = {1000, 2000, 4000};
constexpr float kContinueSeconds = 5;
// The play crawls at this speed while the continue offer is up.
constexpr float kOfferTimeScale = 0.15f;
// The ads that stand in for an interstitial: the result comes at once, without a video.
constexpr bool isInterstitialType(int t) { return t == 11 || t == 12 || t == 21 || t == 22; }
// The continue screen's video button, on the main camera.
VideoAdsManager* continueVideo() {
  Camera* cam = Camera::main();
  return cam ? cam->getComponent<VideoAdsManager>() : nullptr;
}
}  // namespace

int GameMnger::ContinuePrice(int continueCheck) {
  return continueCheck >= 0 && continueCheck <= 2 ? kContinuePrice[continueCheck] : 1000;
}

// ---------------------------------------------------------------- the continue offer

void GameMnger::GameOverText() {
  GetComeraPosition(4);
  offerHeld_ = false;
  if (Playerobj) startRoutine(&GameMnger::ContinueTimer);
  ItemMove = false;
  Time::setTimeScale(kOfferTimeScale);
  LaserFire = false;
}

bool GameMnger::ContinueOfferOpen() const { return PlayerDestroyed && GS != GameState::Gameover; }

Routine GameMnger::ContinueTimer() {
  show(OBJ_ContineCoinBtn, false);
  show(OBJ_ContinueAdBtn, false);
  show(GameOverSkipBtn, false);
  setText(ContinueCountText, "5");
  setText(Text_ContinueCoin, formatNumber(std::int64_t{Coins}));
  const bool videoReady = AdManager::GetInstance()->IsReadyShowAD_Download(1);
  if (VideoAdsManager* video = continueVideo()) {
    if (videoReady)
      video->VideoColorStart();
    else
      video->VideoColorDisable();
  }
  co_await seconds(0.2f);

  Coins = EncryptedPlayerPrefs::GetInt("Coin", Coins);
  show(UIContinue, true);
  if (OBJ_ContineCount) {
    Transform& t = OBJ_ContineCount->transform();
    glm::vec3 p = t.position();
    t.setPosition({p.x, Pos_ContineCount.y, p.z});
    Tween::moveBy(*OBJ_ContineCount, {{"y", -UiUnits(3)}, {"time", 1.5f}, {"easetype", "easeOutElastic"},
                                      {"ignoretimescale", true}});
  }
  co_await seconds(0.1f);

  show(OBJ_ContineCoinBtn, true);
  if (ContinueCheck == 0) show(OBJ_ContinueAdBtn, true);
  const int price = ContinuePrice(ContinueCheck);
  setText(CoinContinueText, formatNumber(std::int64_t{price}));
  const bool enoughCoins = Coins >= price;
  if (CoinContinueBtn) CoinContinueBtn->setInteractable(enoughCoins && ContinueCheck <= 2);
  show(UIInGame, false);
  co_await seconds(0.2f);

  const double started = Time::realtimeExact();
  const bool video = ContinueCheck == 0 && videoReady;
  if (!enoughCoins && !video) {
    if (Playerobj) GoGameOverUi();
    co_return;
  }
  for (;;) {
    const double elapsed = Time::realtimeExact() - started;
    if (elapsed >= kContinueSeconds) {
      if (Playerobj) GoGameOverUi();
      setText(ContinueCountText, "");
      show(GameOverSkipBtn, true);
      co_return;
    }
    setText(ContinueCountText, formatNumber(kContinueSeconds - elapsed, 0));
    co_await nextFrame();
  }
}

void GameMnger::ContinueTimerStop() {
  stopRoutine(&GameMnger::ContinueTimer);
  offerHeld_ = true;
}

void GameMnger::ContinueTimerRestart() {
  // The ad did not come: the offer runs again, and no ad is pending any more.
  ADSContinueCheck = false;
  if (!ContinueOfferOpen()) return;  // the game over or a revive came first
  // A video that never came on screen never stopped the countdown: it runs on as it was.
  if (!offerHeld_) return;
  offerHeld_ = false;
  Time::setTimeScale(kOfferTimeScale);
  stopRoutine(&GameMnger::ContinueTimer);
  startRoutine(&GameMnger::ContinueTimer);
}

void GameMnger::DropContinueVideo() {
  if (VideoAdsManager* video = continueVideo()) video->DropRequest();
  ADSContinueCheck = false;
}

void GameMnger::ContinueVideoShown() {
  if (!ContinueOfferOpen()) return;
  // Nothing runs on behind the video, the offer's countdown least of all.
  ContinueTimerStop();
  Time::setTimeScale(0);
}

void GameMnger::Revive(bool paid) {
  // Once the game over has paid the play out, nothing brings the plane back.
  if (!ContinueOfferOpen()) {
    Log::info("GameMnger: no continue offer is open; the plane stays down");
    return;
  }
  if (paid) {
    // The price comes off in the save that the revive follows; a balance that no longer
    // covers it (the button pressed after it fell) revives nothing.
    const int price = ContinuePrice(ContinueCheck);
    if (!coins::buy(nullptr, price, {})) {
      Log::info("GameMnger: the coins do not cover the continue; the plane stays down");
      return;
    }
    Coins = coins::balance();
  }
  DropContinueVideo();
  stopRoutine(&GameMnger::ContinueTimer);
  ItemMove = true;
  show(UIContinue, false);
  show(GameOverImg, false);
  show(UIInGame, true);
  if (PM) PM->PlayerON();
  show(ItemOnBtn, true);
  ContinueCheck += 1;
  PlayerDestroyed = false;
  if (!InfinityMode && EnemiesCount <= 0 && BossCtrl) BossCtrl->EnemyAllDestroyBossOn();
}

void GameMnger::Continue() { Revive(true); }

void GameMnger::ContinueAds() {
  // The video's result is in: the continue ad no longer runs, so a later return from the
  // background shows the pause screen again.
  ADSContinueCheck = false;
  if (!ContinueOfferOpen()) {
    Log::info("GameMnger: no continue offer is open; the plane stays down");
    return;
  }
  Revive(false);
  Time::setTimeScale(0.3f);
  ItemMove = false;
  callLater(&GameMnger::AdsRestart, 0.6f);
}

void GameMnger::AdsRestart() {
  Time::setTimeScale(1);
  ItemMove = true;
}

// ---------------------------------------------------------------- rewarded videos

void GameMnger::ShowContinueAD(int nType) {
  // The continue video is asked for once per offer, and only while the offer is up.
  if (nType == 0 && (!ContinueOfferOpen() || ADSContinueCheck || ContinueCheck != 0)) {
    Log::info("GameMnger: no continue video now: the offer is not up or already has one");
    return;
  }
  // The continue video is the video button's own request.
  if (nType == 0) {
    if (VideoAdsManager* video = continueVideo()) video->OnBtnVideoAds();
    return;
  }
  m_nContiuneADType = nType;
  startRoutine(&GameMnger::ShowRewardAD);
}

void GameMnger::ShowDoubleCoinAD(int nType) { ShowContinueAD(nType); }

Routine GameMnger::ShowRewardAD() {
  m_bResultOut = false;
  if (isInterstitialType(m_nContiuneADType)) {
    m_nResult = 1;
    m_bReadyToPush = true;
    m_bResultOut = true;
    UpdateButton();
    co_await nextFrame();
    co_return;
  }
  AdManager::GetInstance()->ShowRewardAD(m_nContiuneADType == 50 ? 50 : 1, {*this, [this](int code) {
                                                                             m_nResult = code;
                                                                             m_bReadyToPush = true;
                                                                             m_bResultOut = true;
                                                                           }});
  for (;;) {
    if (m_bResultOut) {
      UpdateButton();
      co_await nextFrame();
      co_return;
    }
    co_await seconds(0.5f);
  }
}

void GameMnger::UpdateButton() {
  if (!m_bResultOut) return;
  m_bResultOut = false;
  const int code = m_nResult;
  switch (m_nContiuneADType) {
    case 1:
      SetAdMobSoundMode(false);
      if (code == 0) EncryptedPlayerPrefs::SetInt("ShowContinueAD", 0);
      Replay();
      break;
    case 2:
      SetAdMobSoundMode(false);
      if (code == 0) {
        EncryptedPlayerPrefs::SetInt("ShowContinueAD", 0);
        EncryptedPlayerPrefs::SetInt("AdGoHomeBugGix", 1);
      }
      GoTitle();
      break;
    case 11:
    case 21:
      Replay();
      break;
    case 12:
    case 22:
      GoTitle();
      break;
    case 50:
      SetAdMobSoundMode(false);
      m_bReadyToPush = true;
      if (code == 0) {
        m_bDoubleCoin = true;
        GetDoubleCoin();
      }
      break;
    case 60:
      SetAdMobSoundMode(false);
      m_bReadyToPush = true;
      if (m_bStageClear) {
        if (PM) PM->StageClear_UIShow_withAD_2();
      } else {
        GoGameOverUi();
      }
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- game over

void GameMnger::ADShow_And_GoGameOverUi() {
  if (PlayerPrefs::hasKey("ShowContinueAD") && EncryptedPlayerPrefs::GetInt("ShowContinueAD") == 1 &&
      !Device::inEditor()) {
    EncryptedPlayerPrefs::SetInt("ShowContinueAD", 0);
    GS = GameState::Gameover;
    if (LLangP && LLangP->BGMAS) LLangP->BGMAS->stop();
    m_bStageClear = false;
    ShowContinueAD(60);
    return;
  }
  GoGameOverUi();
}

void GameMnger::GoGameOverUi() {
  // A continue video still on its way is of no use any more.
  DropContinueVideo();
  swGameTime.stop();
  GS = GameState::Gameover;
  if (LLangP && LLangP->BGMAS) LLangP->BGMAS->stop();
  // However often the game-over screen is asked for, its results count once.
  const bool results = !resultsStarted_;
  resultsStarted_ = true;
  if (InfinityMode) {
    show(UIInGame, false);
    show(UIInfinityGameOver, true);
    if (results) startRoutine(&GameMnger::ResultCoinsGetCount);
  } else {
    if (GameOverImg) {
      show(GameOverImg, true);
      Tween::moveBy(*GameOverImg, {{"y", -UiUnits(2)}, {"time", 1}, {"easetype", "easeOutElastic"},
                                   {"ignoretimescale", true}});
      SoundPlay(1);
    }
    if (results) {
      startRoutine(&GameMnger::ResultCoinsGameOver);
      ResultAchieveKill();
      ResultAchieveSkill();
      ResultAchieveCombo();
    }
  }
  show(UIContinue, false);
  if (GameOverReplayBtn && !ReplayAllowed()) GameOverReplayBtn->setInteractable(false);
  Time::setTimeScale(1);
  ItemMove = true;
  stopRoutine(&GameMnger::ContinueTimer);
  DronDestroyMoving();
}

// ---------------------------------------------------------------- leaving

void GameMnger::AD_Replay() {
  if (!m_bReadyToPush) return;
  m_bReadyToPush = false;
  if (AdManager::GetInstance()->CheckInterstialAD_2(InfinityMode)) {
    ShowContinueAD(InfinityMode ? 11 : 21);
    return;
  }
  Replay();
  m_bReadyToPush = true;
}

void GameMnger::AD_Replay_withGiveup() {
  swGameTime.start();
  AD_Replay();
}

void GameMnger::AD_GoTitle() {
  if (!m_bReadyToPush) return;
  m_bReadyToPush = false;
  if (m_bDoubleCoin) return GoTitle();
  if (AdManager::GetInstance()->CheckInterstialAD_2(InfinityMode)) {
    ShowContinueAD(InfinityMode ? 12 : 22);
    return;
  }
  GoTitle();
  m_bReadyToPush = true;
}

void GameMnger::AD_GoTitle_withGiveup() {
  swGameTime.stop();
  Ref<AdManager> ads = AdManager::GetInstance();
  ads->m_bGoTitle = true;
  ads->ShowInterAD_GoTitle();
}

void GameMnger::Replay() {
  swGameTime.restart();
  const float f = std::clamp(MoveFactorSlider ? MoveFactorSlider->value() : m_nMoveFactor, 1.0f, 2.0f);
  EncryptedPlayerPrefs::SetFloat("sensitivity", f);
  m_nMoveFactor = f;
  SceneManager::load("Play_01");
  Time::setTimeScale(1);
  // The replay flies this play's plane again: its test flight, and no other plane's, is spent.
  if (playerNum >= 2 && playerNum <= 26) {
    const std::string key = testFlightKey(playerNum);
    const int left = EncryptedPlayerPrefs::GetInt(key);
    if (left > 0) EncryptedPlayerPrefs::SetInt(key, left - 1);
  }
  if (InfinityMode) {
    EncryptedPlayerPrefs::SetInt(Hardmod != 0 ? "startHardWavesNum" : "startWavesNum", 0);
    EncryptedPlayerPrefs::SetInt("Coin", Coins);
    CountPlay("InfinityGameCount");
  } else {
    CountPlay("StageGameCount");
  }
}

void GameMnger::GoTitle() {
  swGameTime.stop();
  Time::setTimeScale(1);
  SceneManager::load("Title");
  m_bReadyToPush = true;
}

// ---------------------------------------------------------------- double coins

void GameMnger::GetDoubleCoin() { startRoutine(&GameMnger::GetDoubleCoin2); }

Routine GameMnger::GetDoubleCoin2() {
  show(DoubleCoinBtnObj, false);
  stopRoutine(&GameMnger::DoubleCoinOuline);
  // Banked before the count-up, which only shows the coins coming: the way out appears
  // while it still runs, and leaving then must not cost the player the second half.
  const int before = Coins;
  Coins += DoubleCoins;
  EncryptedPlayerPrefs::SetInt("Coin", Coins);
  co_await seconds(0.5f);
  const int step = DoubleCoins / 30;
  setText(ResultDoubleCoinTxt, "(+" + formatNumber(std::int64_t{DoubleCoins}) + ")");
  if (DoubleCoinEff && ResultDoubleCoinTxt)
    instantiate(*DoubleCoinEff, ResultDoubleCoinTxt->transform().position(), glm::quat(1, 0, 0, 0));
  // A gain under 30 has no step to count with: it shows whole at once.
  if (step > 0) {
    int added = 0;
    while (added < DoubleCoins - step) {
      added += step;
      SoundPlay(6);
      setText(ResultCoin, formatNumber(std::int64_t{before + added}));
      co_await seconds(0.02f);
    }
  }
  setText(ResultCoin, formatNumber(std::int64_t{Coins}));
}

Routine GameMnger::DoubleCoinOuline() {
  Ref<Outline> outline = DoubleCoinBtnObj ? DoubleCoinBtnObj->getComponent<Outline>() : nullptr;
  for (;;) {
    if (outline) outline->setEnabled(true);
    co_await seconds(0.3f);
    if (outline) outline->setEnabled(false);
    co_await seconds(0.3f);
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- small screens

void GameMnger::SkipDelay() { show(GameOverSkipBtn, true); }

void GameMnger::ContinuMessageObjHide() {
  if (LLangP) show(LLangP->ContinuMessageObj, true);
}

void GameMnger::GameoverBackKey() {
  ShowEscape();
  GS = GameState::Gohome;
}

void GameMnger::SceneMove() {
  SceneManager::load("Play_01");
  Time::setTimeScale(1);
}

}  // namespace zv
