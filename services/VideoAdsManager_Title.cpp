/*
 * Pays coins for one watched video at a time and times the rest that follows. A press starts a
 * routine that shows the video; the callback only records the answer, and the routine, looking
 * every half second, passes it to UpdateButton, which pays and starts the rest. The rest's start
 * is kept in the save as checkTime, so onStart can take up a rest begun before the title was
 * loaded. A press needs both m_bReadyToPush, which is false while a video waits, and resting_ off.
 */
#include "services/VideoAdsManager_Title.h"

#include <algorithm>
#include <cmath>

#include "core/EncryptedPlayerPrefs.h"
#include "core/localTimer.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/Hud.h"
#include "services/AdManager.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv {

void VideoAdsManager_Title::onStart() {
  EncryptedPlayerPrefs::configure();
  UpdateButton();
  Object* host = UpgradeCoin ? UpgradeCoin.get() : (Camera::main() ? &Camera::main()->gameObject() : nullptr);
  if (host) {
    TL = host->getComponent<Title_LevelSelect>();
    TU = host->getComponent<Title_Upgrade>();
  }
  StageID = EncryptedPlayerPrefs::HasKey("StageName") ? EncryptedPlayerPrefs::GetInt("StageName") : 1;
  SayFailure(false);
  callLater(&VideoAdsManager_Title::UpgradeText, 1.0f);
  if (!EncryptedPlayerPrefs::HasKey("checkTime")) return AdsReturn();
  startTime = parseStoredDate(EncryptedPlayerPrefs::GetString("checkTime"));
  compareTime = Clock::now().secondsSince(startTime);
  if (compareTime < 0) {
    // The clock went back past the rest's start: the rest runs from now, never longer.
    startTime = Clock::now();
    compareTime = 0;
  }
  // A rest still inside its limit goes on from the saved start: 590 seconds gone leaves 10. An
  // older one, say 700, needs no routine, since FirstADS begins as true.
  if (compareTime <= TargetTime) startRoutine(&VideoAdsManager_Title::ADSTimer);
}

void VideoAdsManager_Title::UpgradeText() {
  // During a rest the label belongs to the countdown, so the delayed call from onStart must not
  // write the amount over it.
  if (resting_ || !TU) return;
  hud::setText(TU->GetCoinText, "+" + formatNumber(std::int64_t{Amount(StageID)}) + " ");
}

void VideoAdsManager_Title::OnBtnVideoAds() {
  if (!m_bReadyToPush || resting_) return;
  m_bReadyToPush = false;
  // Cleared before the routine starts: a flag left set would end its wait before the new answer
  // came.
  m_bResultOut = false;
  m_nResult = 0;
  SayFailure(false);
  if (_BtnVideoAds) _BtnVideoAds->setInteractable(false);
  startRoutine(&VideoAdsManager_Title::ShowRewardAD);
}

Routine VideoAdsManager_Title::ShowRewardAD() {
  offer::showVideo(*this, kTag, kSecondTag, [this](int code) {
    m_nResult = code;
    m_bReadyToPush = true;
    m_bResultOut = true;
  });
  while (!m_bResultOut) co_await seconds(0.5f);
  UpdateButton();
}

void VideoAdsManager_Title::UpdateButton() {
  if (FirstADS && _BtnVideoAds) _BtnVideoAds->setInteractable(m_bReadyToPush);
  if (!m_bResultOut) return;
  // Used up here, so another call for the same video cannot pay twice.
  m_bResultOut = false;
  if (TL) TL->SetAdMobSoundMode(false);
  if (m_nResult != AdManager::kAdWatched) return SayFailure(true);
  FirstADS = false;
  if (_BtnVideoAds) _BtnVideoAds->setInteractable(false);
  const int amount = Amount(StageID);
  startTime = Clock::now();
  // The coins, the goal counter and the rest's start in one save; the count-up after it
  // only shows them arriving.
  const int from = coins::balance();
  if (TU) TU->startRoutine(TU->CoinCountUp(from, amount, 50, 0.0f));  // from the old balance
  coins::grant(TU.get(), amount, [&] {
    const int achieved = EncryptedPlayerPrefs::HasKey("AchieveCoins") ? EncryptedPlayerPrefs::GetInt("AchieveCoins") : 0;
    EncryptedPlayerPrefs::SetInt("AchieveCoins", achieved + amount);
    EncryptedPlayerPrefs::SetString("checkTime", formatDateTime(startTime));
  });
  Log::info("Coins for a video: +" + std::to_string(amount));
  if (TU) {
    if (TL && TL->GetCoinsEff_OBJ && TU->CurrentCoinsUI)
      instantiate(*TL->GetCoinsEff_OBJ, TU->CurrentCoinsUI->transform().position(), TU->transform().rotation());
    TU->CoinReload();
    TU->UpgradeHandleCtrl();
  }
  startRoutine(&VideoAdsManager_Title::ADSTimer);
}

Routine VideoAdsManager_Title::ADSTimer() {
  resting_ = true;
  compareTime = Clock::now().secondsSince(startTime);
  if (_BtnVideoAds) _BtnVideoAds->setInteractable(false);
  FirstADS = false;
  co_await seconds(0.2f);
  while (compareTime <= TargetTime) {
    compareTime = Clock::now().secondsSince(startTime);
    // A look can land past the limit: at 601 seconds the difference is -1, and the text shows zero
    // instead.
    const std::int64_t left = std::max<std::int64_t>(0, TargetTime - compareTime);
    if (TU) hud::setText(TU->GetCoinText, offer::clockText(left));
    co_await seconds(1.0f);
    co_await nextFrame();
  }
  // Must come before UpgradeText, which leaves the label alone while a rest runs.
  resting_ = false;
  AdsReturn();
  UpgradeText();
}

void VideoAdsManager_Title::AdsReturn() {
  FirstADS = true;
  if (_BtnVideoAds) _BtnVideoAds->setInteractable(m_bReadyToPush);
}

void VideoAdsManager_Title::SayFailure(bool on) { offer::sayFailure(FailText, on ? kNoVideoText : nullptr); }

}  // namespace zv
