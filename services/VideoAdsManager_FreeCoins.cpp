#include "services/VideoAdsManager_FreeCoins.h"

#include "core/EncryptedPlayerPrefs.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/Hud.h"
#include "services/AdManager.h"
#include "text/menu/Localizing_Language.h"
#include "title/CoinBalance.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv {

using hud::show;

void VideoAdsManager_FreeCoins::onStart() {
  EncryptedPlayerPrefs::configure();
  if (Camera::main()) {
    Object& host = Camera::main()->gameObject();
    if (!TL) TL = host.getComponent<Title_LevelSelect>();
    if (!TU) TU = host.getComponent<Title_Upgrade>();
    if (!LLang) LLang = host.getComponent<Localizing_Language>();
  }
  Coins = coins::balance();
  StageID = EncryptedPlayerPrefs::HasKey("StageName") ? EncryptedPlayerPrefs::GetInt("StageName") : 1;
  if (FreeCoinsBtn) FreeCoinsBtn->setInteractable(true);
  show(IconON, true);
  if (FreeCoinsTimer) FreeCoinsTimer->gameObject().setActive(false);
}

bool VideoAdsManager_FreeCoins::Tutorial() const { return TL && TL->TutorialCheck2 <= 4; }

void VideoAdsManager_FreeCoins::OpenFreeCoinsUI() {
  if (Tutorial()) show(TL->Tuto10000CoinMunu, false);
  show(GetCoinMassage, true);
  show(PresentAClose_Obj, true);
  show(FingerEffect_Obj, true);
  show(FreeBoxONBtn, !taken_);
  show(PresentAOpen_Obj, false);
  if (!TL) return;
  TL->BackKeyLock = false;
  TL->MainMenuOn = false;
  TL->FreeCoinBoxOn = true;
  show(TL->GameTipTXT, false);
}

void VideoAdsManager_FreeCoins::GetFreeCoins() {
  // One gift per title visit: a second press (or a press on a box opened again) pays nothing.
  if (taken_) return;
  taken_ = true;
  show(FreeBoxONBtn, false);
  show(FingerEffect_Obj, false);
  show(PresentAOpen_Obj, true);
  show(CoinEffect_Obj, true);
  show(PresentAClose_Obj, false);
  if (TL) TL->FreeCoinBoxOn = false;
  startRoutine(&VideoAdsManager_FreeCoins::CoinsGetCount);
  if (FreeCoinsBtn) FreeCoinsBtn->setInteractable(false);
  if (FreeCoinsTimer) FreeCoinsTimer->gameObject().setActive(true);
  show(IconON, false);
  if (GetCoinBtnText && LLang) {
    GetCoinBtnText->setFont(LLang->font);
    GetCoinBtnText->setText(LLang->GetFreeCoinstext);
  }
}

Routine VideoAdsManager_FreeCoins::CoinsGetCount() {
  const bool tutorial = Tutorial();
  const int amount = tutorial ? kTutorialGift : Amount(StageID);
  const int step = tutorial ? kTutorialStep : kStep;
  Coins = coins::balance();
  // The coins, the goal counter and the tutorial's step in one save, before the count-up:
  // a title closed while it runs keeps the gift, and the step never moves without the coins.
  coins::grant(TU.get(), amount, [&] {
    const int achieved = EncryptedPlayerPrefs::HasKey("AchieveCoins") ? EncryptedPlayerPrefs::GetInt("AchieveCoins") : 0;
    EncryptedPlayerPrefs::SetInt("AchieveCoins", achieved + amount);
    if (tutorial) {
      TL->TutorialCheck2 = 4;
      EncryptedPlayerPrefs::SetInt("tutorialCheck2", 4);
    }
  });
  Log::info("Free coins: +" + std::to_string(amount));
  if (tutorial) {
    if (TL->TutoGet10000Text && LLang) {
      TL->TutoGet10000Text->setFont(LLang->font);
      TL->TutoGet10000Text->setText(LLang->UpgradTutoStr3);
    }
    show(TL->TutoGet10000TextObj, true);
  }
  for (int sum = 0; sum < amount;) {
    sum += step;
    if (TL) TL->SoundPlay(0);
    hud::setText(GetCoinText, "+" + formatNumber(std::int64_t{sum}) + " ");
    co_await seconds(0.05f);
    co_await nextFrame();
  }
  co_await seconds(1.5f);
  show(GetCoinBtn, true);
  show(CoinEffect_Obj, false);
  if (TU) TU->CoinReload();
  co_await seconds(0.5f);
  if (TL) {
    TL->BackKeyLock = false;
    TL->FreeCoinBoxOn = true;
  }
  if (TU) TU->UpgradeHandleCtrl();
}

void VideoAdsManager_FreeCoins::CoinBtnClose() {
  // The tutorial moves on to the upgrade help only once its gift is paid: a box closed
  // before it was opened leaves the gift due at the next title start.
  if (TL && TL->TutorialCheck2 == 4) TL->CompletedTutoPopUp();
  show(GetCoinBtn, false);
  show(GetCoinMassage, false);
  if (!TL) return;
  TL->MainMenuOn = true;
  TL->FreeCoinBoxOn = false;
}

void VideoAdsManager_FreeCoins::ShowRewardAD() {
  const bool wasOpen = GetCoinMassage && GetCoinMassage->activeSelf();
  CoinBtnClose();
  if (!wasOpen || !taken_) return;  // closed without the gift: no video either
  if (EncryptedPlayerPrefs::GetInt("tutorialCheck2") == 4) {
    // The tutorial's gift is shown no video.
    m_nResult = AdManager::kAdWatched;
    m_bResultOut = true;
    return UpdateButton();
  }
  if (!m_bReadyToPush) return;
  m_bReadyToPush = false;
  m_bResultOut = false;
  startRoutine(&VideoAdsManager_FreeCoins::ShowRewardAD_1);
}

Routine VideoAdsManager_FreeCoins::ShowRewardAD_1() {
  if (TL) TL->SetAdMobSoundMode(true);
  AdManager::GetInstance()->ShowRewardAD(kTag, {*this, [this](int code) {
                                                  m_nResult = code;
                                                  m_bResultOut = true;
                                                }});
  while (!m_bResultOut) co_await seconds(0.5f);
  UpdateButton();
}

void VideoAdsManager_FreeCoins::UpdateButton() {
  if (!m_bResultOut) return;
  m_bResultOut = false;
  // Any answer, a watched video or none to show ("not available"), frees the request; the
  // video grants nothing, the coins were paid when the box opened.
  m_bReadyToPush = true;
  if (Camera::main()) TL = Camera::main()->gameObject().getComponent<Title_LevelSelect>();
  if (TL) TL->SetAdMobSoundMode(false);
  if (m_nResult != AdManager::kAdWatched) Log::info("Free coins: no video (" + std::to_string(m_nResult) + ")");
}

}  // namespace zv
