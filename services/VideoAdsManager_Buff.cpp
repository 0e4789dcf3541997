#include "services/VideoAdsManager_Buff.h"

#include "core/EncryptedPlayerPrefs.h"
#include "core/localTimer.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/Hud.h"
#include "services/AdManager.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv {

using EPP = EncryptedPlayerPrefs;
using hud::show;

namespace {
void usable(const Ref<Button>& b, bool on) {
  if (b) b->setInteractable(on);
}
}  // namespace

void VideoAdsManager_Buff::onStart() {
  EPP::configure();
  if (!TL && Camera::main()) TL = Camera::main()->gameObject().getComponent<Title_LevelSelect>();
  if (TL) {
    BuffButtonTimerText = TL->BuffButtonTimerText;
    if (!m_BtnBuffer_Coin) m_BtnBuffer_Coin = TL->BuffBuyCoin;
  }
  offer::sayFailure(FailText, nullptr);
  callLater(&VideoAdsManager_Buff::BufferStatusCheck, 0.5f);
}

// ---------------------------------------------------------------- the status at the title's start

void VideoAdsManager_Buff::BufferStatusCheck() {
  if (!EPP::HasKey("BuffTime") && !EPP::HasKey("BuffCoolTime") && !EPP::HasKey("FreeStartTime")) {
    // The first run: its own video panel.
    usable(_BtnVideoAds, true);
    hud::setText(BuffButtonTimerText, "");
    m_nBufferMode = kModeVideo;
    show(m_uiBufferFree, false);
    show(m_uiBufferAd, true);
    return;
  }
  const DateTime now = Clock::now();
  const std::string started = EPP::GetString("BuffTime");
  // A start that fails its tag reads empty and runs from now. One that is not there (no
  // buff was ever had) or is not a date at all reads as long over: no countdown of a buff
  // nobody has, holding the video back.
  startTime = !EPP::HasKey("BuffTime") ? DateTime::min() : started.empty() ? now : parseStoredDate(started);
  if (EPP::GetString("FreeStartTime").empty()) EPP::SetString("FreeStartTime", formatDateTime(now));
  compareTime = now.secondsSince(startTime);
  m_nBufferMode = kModeVideo;
  show(m_uiBufferFree, false);
  show(m_uiBufferAd, false);
  usable(_BtnVideoAds, false);
  if (compareTime <= BuffTime) {
    CoinButton(true);
    VideoButtons(false);
    if (started.empty()) EPP::SetString("BuffTime", formatDateTime(now));  // the tampered start, rewritten
    PlayerPrefs::save();
    if (!m_bBufferTimerOn) startRoutine(&VideoAdsManager_Buff::BuffTimer);
    return;
  }
  EPP::SetInt("randombuff", 0);
  EPP::SetInt("buffmode", kModeVideo);
  PlayerPrefs::save();
  if (TL) TL->RandomBuffNum = 0;
  hud::setText(BuffButtonTimerText, "");
  CoinButton(true);
  VideoButtons(true);
}

// ---------------------------------------------------------------- the video

void VideoAdsManager_Buff::OnBtnVideoAds() {
  if (!m_bReadyToPush) return;
  m_bReadyToPush = false;
  m_bResultOut = false;
  m_nResult = 0;
  offer::sayFailure(FailText, nullptr);
  if (Device::inEditor()) {
    // A development run has no ads: the press counts as a watched video.
    m_bReadyToPush = true;
    m_bResultOut = true;
    return UpdateButton();
  }
  if (!offer::online()) {
    // Offline the press asks for nothing; the button is there for when the network is back.
    m_bReadyToPush = true;
    offer::sayFailure(FailText, kNoNetworkText);
    return;
  }
  VideoButtons(false);
  stopRoutine(&VideoAdsManager_Buff::ShowRewardAD);
  startRoutine(&VideoAdsManager_Buff::ShowRewardAD);
}

Routine VideoAdsManager_Buff::ShowRewardAD() {
  request_ = AdManager::GetInstance()->ShowRewardAD(kTag, {*this, [this](int code) {
                                                       request_ = 0;
                                                       m_nResult = code;
                                                       m_bReadyToPush = true;
                                                       m_bResultOut = true;
                                                     }});
  while (!m_bResultOut) co_await seconds(0.5f);
  UpdateButton();
}

void VideoAdsManager_Buff::UpdateButton() {
  if (!m_bResultOut) return;
  m_bResultOut = false;
  if (TL) TL->SetAdMobSoundMode(false);
  if (m_nResult != AdManager::kAdWatched) {
    // No video came: nothing granted, and the video button is back unless a buff runs.
    offer::sayFailure(FailText, kNoVideoText);
    if (!m_bBufferTimerOn) VideoButtons(true);
    return;
  }
  // A coin or free buff that started while the video waited has the menu: the video
  // grants nothing on top of it.
  if (m_nBufferMode != kModeVideo) return;
  StartBuff(Way::Video);
}

// ---------------------------------------------------------------- coins and free buffs

void VideoAdsManager_Buff::Buff_Coin() {
  if (!TL) {
    Log::error("VideoAdsManager_Buff: no title hub on the main camera, so no buff to buy");
    return;
  }
  if (!StartBuff(Way::Coins)) {
    TL->GoShopMenu_Mini();
    return;
  }
  // Short of another buff: a press of the coin button then opens the small shop.
  if (coins::balance() < kPrice) usable(TL->BuffBuyCoin, true);
}

void VideoAdsManager_Buff::Buff_Tuto() { StartBuff(Way::Tutorial); }

void VideoAdsManager_Buff::Buff_DailyReward() { StartBuff(Way::Daily); }

bool VideoAdsManager_Buff::StartBuff(Way way) {
  if (!TL) {
    Log::error("VideoAdsManager_Buff: no title hub on the main camera, so no buff is drawn");
    return false;
  }
  const bool video = way == Way::Video;
  const int mode = video ? kModeVideo : kModeFree;
  const DateTime now = Clock::now();
  // The draw, its start and the menu's mode are saved together (with the price in the coin
  // way): a title closed at any moment keeps a buff with its time, or none and its coins.
  auto writes = [&] {
    EPP::SetInt("buffmode", mode);
    EPP::SetString("BuffTime", formatDateTime(now));
    if (!video) EPP::SetString("FreeStartTime", formatDateTime(now));
    if (way == Way::Coins) EPP::SetInt("china_bufftype", 1);
    if (video) EPP::SetInt("china_bufftype", 2);
    TL->GoBuff();
  };
  if (way == Way::Coins) {
    if (!coins::buy(TL->TU.get(), kPrice, writes)) return false;
  } else {
    writes();
    PlayerPrefs::save();
  }
  Log::info("Buff " + std::to_string(TL->RandomBuffNum) + " for " + std::to_string(BuffTime) + " s");

  if (!video && request_ != 0) {
    // A video still waiting ends without a buff: the menu is in the free mode now.
    AdManager::GetInstance()->CancelRewardAD(request_);
    request_ = 0;
    m_nResult = AdManager::kAdWatched;
    m_bResultOut = true;
  }
  if (!video) m_bReadyToPush = true;
  m_nBufferMode = mode;
  startTime = now;
  compareTime = 0;
  offer::sayFailure(FailText, nullptr);
  switch (way) {
    case Way::Video:
    case Way::Coins:
      CoinButton(true);
      VideoButtons(false);
      break;
    case Way::Daily:
      VideoButtons(false);
      break;
    case Way::Tutorial:
      break;
  }
  // One countdown: a running one reads the new start at its next tick.
  if (!m_bBufferTimerOn) startRoutine(&VideoAdsManager_Buff::BuffTimer);
  return true;
}

// ---------------------------------------------------------------- the countdown

Routine VideoAdsManager_Buff::BuffTimer() {
  m_bBufferTimerOn = true;
  if (TL) {
    BuffTimerText = TL->BuffTimerText;
    show(TL->BuffUi, true);
    show(TL->BuffUiOFF, false);
    show(TL->BuffWings, true);
  }
  co_await seconds(0.2f);
  while (compareTime < BuffTime) {
    const DateTime now = Clock::now();
    compareTime = now.secondsSince(startTime);
    if (compareTime < 0) {
      // The clock went back past the buff's start: the buff runs from now.
      Log::error("Traget Error:Refix:" + std::to_string(BuffTime - compareTime));
      startTime = now;
      compareTime = 0;
      EPP::SetString("BuffTime", formatDateTime(now));
      PlayerPrefs::save();
    }
    ShowTimeLeft(BuffTime - compareTime);
    co_await seconds(1.0f);
    co_await nextFrame();
  }
  BuffEnded();
}

void VideoAdsManager_Buff::ShowTimeLeft(std::int64_t seconds) {
  const std::string left = offer::clockText(seconds);
  hud::setText(BuffTimerText, left);
  hud::setText(BuffButtonTimerText, left);
}

void VideoAdsManager_Buff::BuffEnded() {
  EPP::SetInt("randombuff", 0);
  EPP::SetInt("buffmode", kModeVideo);
  PlayerPrefs::save();
  if (TL) {
    TL->RandomBuffNum = 0;
    show(TL->BuffUi, false);
    show(TL->BuffUiOFF, true);
    show(TL->BuffWings, false);
  }
  m_bBufferTimerOn = false;
  hud::setText(BuffButtonTimerText, "");
  m_nBufferMode = kModeVideo;
  CoinButton(true);
  VideoButtons(true);
}

void VideoAdsManager_Buff::VideoButtons(bool on) {
  usable(m_BtnBuffer_Ad, on);
  // The first run's button only while its panel is up.
  if (m_uiBufferAd && m_uiBufferAd->activeSelf()) usable(_BtnVideoAds, on);
}

void VideoAdsManager_Buff::CoinButton(bool on) { usable(m_BtnBuffer_Coin, on); }

}  // namespace zv
