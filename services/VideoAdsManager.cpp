#include "services/VideoAdsManager.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "services/AdManager.h"

namespace zv {

namespace {
// The replay and title variants that follow an interstitial video.
constexpr bool isInterstitialType(int t) { return t == 11 || t == 12 || t == 21 || t == 22; }

GameMnger* findManager(World& w) {
  Object* canvas = w.findWithTag("Canvas");
  return canvas ? canvas->getComponent<GameMnger>() : nullptr;
}
}  // namespace

void VideoAdsManager::onStart() {
  EncryptedPlayerPrefs::configure();
  GM = findManager(world());
  offer::sayFailure(VideoFailText, nullptr);
}

void VideoAdsManager::OnBtnVideoAds() {
  if (!m_bReadyToPush) return;
  // The button is up only under an open offer; a press that comes after it closed asks
  // for nothing.
  if (!GM || !GM->ContinueOfferOpen() || GM->ADSContinueCheck) return;
  m_bReadyToPush = false;
  m_bResultOut = false;
  m_nResult = 0;
  offer::sayFailure(VideoFailText, nullptr);
  if (!offer::online()) {
    // Offline the press asks for nothing; the offer runs on and the button stays usable
    // for when the network is back.
    m_bReadyToPush = true;
    SayFailure(kNoNetworkText);
    return;
  }
  m_nContiuneADType = 0;
  startRoutine(&VideoAdsManager::ShowRewardAD);
}

void VideoAdsManager::ShowContinueAD(int nType) {
  m_nContiuneADType = nType;
  startRoutine(&VideoAdsManager::ShowRewardAD);
}

void VideoAdsManager::Result(int value) {
  m_nResult = value;
  m_bReadyToPush = true;
  m_bResultOut = true;
  callLater(&VideoAdsManager::UpdateButton, 0.1f);
}

void VideoAdsManager::Deliver(int code) {
  request_ = 0;
  m_nResult = code;
  m_bReadyToPush = true;
  m_bResultOut = true;
  UpdateButton();
}

Routine VideoAdsManager::ShowRewardAD() {
  m_bResultOut = false;
  Ref<AdManager> ads = AdManager::GetInstance();
  // Each answer reaches this controller only while it lives, and is acted on as it comes:
  // the continue video holds the play while it is on screen, so it cannot wait for a poll
  // in game time.
  AdManager::ReceiveIntCallback answer(*this, [this](int code) { Deliver(code); });
  if (isInterstitialType(m_nContiuneADType)) {
    request_ = ads->ShowRewardAD(10, answer);
    co_return;
  }
  // The countdown stops when the video comes on screen, not at the request: a request
  // that no video answers leaves it running, and nothing freezes the play for good.
  if (GM) GM->ADSContinueCheck = true;
  Ref<GameMnger> gm = GM;
  AdManager::RewardWatch watch{.shown = [gm] {
    if (gm) gm->ContinueVideoShown();
  }};
  request_ = ads->ShowRewardAD(1, answer, std::move(watch));
  co_return;
}

void VideoAdsManager::DropRequest() {
  if (request_ != 0) AdManager::GetInstance()->CancelRewardAD(request_);
  request_ = 0;
  m_bReadyToPush = true;
  if (GM) GM->ADSContinueCheck = false;
}

void VideoAdsManager::UpdateButton() {
  if (_BtnVideoAds) _BtnVideoAds->setInteractable(true);
  GM = findManager(world());
  if (!m_bResultOut) return;
  const int code = m_nResult;
  GameMnger* gm = GM.get();
  auto counter = [](const char* key) { EncryptedPlayerPrefs::SetInt(key, 0); };
  switch (m_nContiuneADType) {
    case 0:
      m_bResultOut = false;
      // The result is in, however it came: the request is over and the button takes
      // presses again.
      if (request_ != 0) AdManager::GetInstance()->CancelRewardAD(request_);
      request_ = 0;
      m_bReadyToPush = true;
      if (!gm) return;
      gm->SetAdMobSoundMode(false);
      gm->ADSContinueCheck = false;
      if (!gm->ContinueOfferOpen()) {
        Log::info("VideoAdsManager: the continue video ended after the offer; its result is dropped");
        return;
      }
      if (code == AdManager::kAdWatched) {
        gm->ContinueAds();
      } else if (code == AdManager::kAdNotRewarded) {
        gm->GoGameOverUi();
      } else {
        SayFailure(kNoVideoText);
        gm->ContinueTimerRestart();
      }
      return;
    case 1:
    case 2:
      m_bResultOut = false;
      if (!gm) return;
      gm->SetAdMobSoundMode(false);
      if (code == AdManager::kAdWatched) counter("ShowContinueAD");
      m_nContiuneADType == 1 ? gm->Replay() : gm->GoTitle();
      return;
    case 11:
    case 12:
    case 21:
    case 22: {
      m_bResultOut = false;
      if (!gm) return;
      const int t = m_nContiuneADType;
      if (code == AdManager::kAdWatched) counter(t == 11 || t == 12 ? "InfinityGameCount" : "StageGameCount");
      t == 11 || t == 21 ? gm->Replay() : gm->GoTitle();
      return;
    }
    default:
      return;  // no type of this offer: the result stays for a later look
  }
}

void VideoAdsManager::SayFailure(const char* text) { offer::sayFailure(VideoFailText, text); }

void VideoAdsManager::VideoColorStart() {
  if (!_BtnVideoAds || !_BtnVideoAds->interactable()) return;
  SetReady(true);
  // One blink per button: an offer that opens again finds it blinking already.
  if (!blinking_) {
    blinking_ = true;
    startRoutine(&VideoAdsManager::VideoBtnOuline);
  }
}

void VideoAdsManager::VideoColorDisable() {
  if (!_BtnVideoAds) return;
  _BtnVideoAds->setInteractable(false);
  SetReady(false);
}

// A usable button shows at full strength, a greyed one faded.
void VideoAdsManager::SetReady(bool ready) {
  if (!_BtnVideoAds) return;
  if (auto* img = _BtnVideoAds->getComponent<Image>()) img->setColor(img->color().withAlpha(ready ? 1 : 0.4f));
}

Routine VideoAdsManager::VideoBtnOuline() {
  Ref<Outline> outline = _BtnVideoAds ? _BtnVideoAds->getComponent<Outline>() : nullptr;
  for (;;) {
    if (outline) outline->setEnabled(true);
    co_await seconds(0.05f);
    if (outline) outline->setEnabled(false);
    co_await seconds(0.05f);
    co_await nextFrame();
  }
}

}  // namespace zv
