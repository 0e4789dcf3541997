#include "services/VideoAdsManager_TestFlight.h"

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "services/AdManager.h"
#include "services/Store_InApp.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv {

void VideoAdsManager_TestFlight::onStart() {
  EncryptedPlayerPrefs::configure();
  UpdateButton();
  PS = onMainCamera<PlayerSelect>();
  TL = onMainCamera<Title_LevelSelect>();
  TU = getComponent<Title_Upgrade>();
  SayFailure(false);
}

void VideoAdsManager_TestFlight::OnBtnVideoAds() {
  if (!m_bReadyToPush) return;
  m_bReadyToPush = false;
  m_bResultOut = false;
  m_nResult = 0;
  // The flights go to the plane on view now, whatever the hangar shows when the answer comes.
  forIndex_ = PS ? PS->playerIndex : 0;
  if (_BtnAdsTestFlight) _BtnAdsTestFlight->setInteractable(false);
  SayFailure(false);
  startRoutine(&VideoAdsManager_TestFlight::ShowRewardAD);
}

Routine VideoAdsManager_TestFlight::ShowRewardAD() {
  offer::showVideo(*this, kTag, kSecondTag, [this](int code) {
    m_nResult = code;
    m_bReadyToPush = true;
    m_bResultOut = true;
  });
  while (!m_bResultOut) co_await seconds(0.5f);
  UpdateButton();
}

void VideoAdsManager_TestFlight::UpdateButton() {
  // The hangar's refresh says whether the plane on view may have the video; the panel
  // that holds the button is up only then. The button itself takes presses whenever no
  // video is waiting, so a second grant is had as easily as the first.
  if (PS) FirstADS = PS->FirstADS;
  if (_BtnAdsTestFlight) _BtnAdsTestFlight->setInteractable(m_bReadyToPush);
  if (!m_bResultOut) return;
  m_bResultOut = false;
  const int index = forIndex_;
  forIndex_ = -1;
  if (TL) TL->SetAdMobSoundMode(false);
  if (m_nResult != AdManager::kAdWatched) {
    SayFailure(true);
    return;
  }
  FirstADS = false;
  if (index >= 1 && index <= 25) {
    // Set, not added: a plane with a flight left still has three.
    EncryptedPlayerPrefs::SetInt(testFlightKey(index + 1), kFlights);
    PlayerPrefs::save();
    Log::info("Test flight: plane " + std::to_string(index + 1) + " has " + std::to_string(kFlights) + " flights");
  }
  if (PS) PS->PlayerSelectCtr();
  if (TU) TU->UpgradeEffON();
  if (TL) {
    TL->PlayerLockButton();
    TL->StageNameRestart();
  }
}

std::string VideoAdsManager_TestFlight::getSelectedAirplaneName() {
  if (!PS) {
    Log::error("PS is null");
    return {};
  }
  const std::string_view word = Store_InAppNew::PlaneWord(PS->playerIndex);
  if (!word.empty()) m_strSelectedAirPlane = std::string(word);
  return m_strSelectedAirPlane;
}

void VideoAdsManager_TestFlight::SayFailure(bool on) { offer::sayFailure(FailText, on ? kNoVideoText : nullptr); }

}  // namespace zv
