#include "services/AdManager.h"

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/platform/Device.h"

namespace zv {

Ref<AdManager> AdManager::GetInstance() {
  if (auto* found = world().findObjectOfType<AdManager>()) return found;
  Object& o = world().createObject("AdManager");
  world().dontDestroyOnLoad(o);
  return &o.addComponent<AdManager>();
}

int AdManager::ShowRewardAD(int, ReceiveIntCallback callback, RewardWatch watch) {
  pending_ = std::move(callback);
  watch_ = std::move(watch);
  request_ = ++lastRequest_;
  AdsService& ads = platform().ads();
  waitingForLoad_ = true;
  if (!ads.isInitialized())
    ads.initialize("zarvoline", false, ListenerRef<AdsInitListener>(*this));
  else
    ads.load(RewardedPlacement, ListenerRef<AdsLoadListener>(*this));
  return request_;
}

void AdManager::CancelRewardAD(int request) {
  if (request == 0 || request != request_) return;
  request_ = 0;
  pending_ = nullptr;
  watch_ = {};
  waitingForLoad_ = false;
}

void AdManager::EndUnpaid() {
  std::function<void()> unpaid = std::move(watch_.unpaid);
  pending_ = nullptr;
  watch_ = {};
  request_ = 0;
  if (unpaid) unpaid();
}

void AdManager::onInitializationComplete() {
  if (waitingForLoad_) platform().ads().load(RewardedPlacement, ListenerRef<AdsLoadListener>(*this));
}

void AdManager::onInitializationFailed(AdsInitError, const std::string& message) {
  Log::info("AdManager: the ads service did not start: " + message);
  if (!waitingForLoad_) return;
  waitingForLoad_ = false;
  EndUnpaid();
}

void AdManager::onAdLoaded(const std::string& placement) {
  if (!waitingForLoad_ || placement != RewardedPlacement) return;
  waitingForLoad_ = false;
  platform().ads().show(placement, ListenerRef<AdsShowListener>(*this));
}

// No video to show: the request is dropped; a requester that polls for its result polls on.
void AdManager::onAdLoadFailed(const std::string& placement, AdsLoadError, const std::string& message) {
  Log::info("AdManager: no rewarded video: " + message);
  if (!waitingForLoad_ || placement != RewardedPlacement) return;
  waitingForLoad_ = false;
  EndUnpaid();
}

void AdManager::onShowStart(const std::string&) {
  if (watch_.shown) watch_.shown();
}

void AdManager::onShowFailure(const std::string&, AdsShowError, const std::string& message) {
  Log::info("AdManager: the rewarded video failed: " + message);
  EndUnpaid();
}

void AdManager::onShowComplete(const std::string&, ShowCompletion completion) {
  if (completion != ShowCompletion::Completed) return EndUnpaid();
  ReceiveIntCallback done = std::move(pending_);
  pending_ = nullptr;
  watch_ = {};
  request_ = 0;
  if (done) done(0);
}

void AdManager::HideBannerAD() {}

// ---------------------------------------------------------------- the star recount

void AdManager::onCreate() {
  if (!m_b3StarChecking) StarReCheck_3StarOnly();
}

void AdManager::StarReCheck(bool bRecal) {
  PerfectClearCount = 0;
  if (!bRecal) return;
  m_b3StarChecking = true;
  if (EncryptedPlayerPrefs::GetInt(starKey(0, 1, 1)) < 1) return;
  int total = 0, threeStars = 0;
  for (const std::string& key : allStarKeys()) {
    const int v = EncryptedPlayerPrefs::GetInt(key);
    if (v >= 4) {
      ++PerfectClearCount;
      ++threeStars;
      total += 3;
    } else if (v == 3) {
      ++threeStars;
      total += 3;
    } else {
      total += v;
    }
  }
  EncryptedPlayerPrefs::SetInt("collectStar", total);
  m_nStarCheckCount = total;
  // Stage 6's progress key is rebuilt from its stars: the hardest starred sub-stage.
  int repaired = 0;
  for (int d = 2; d >= 0 && repaired == 0; --d)
    for (int n = 5; n >= 1 && repaired == 0; --n)
      if (EncryptedPlayerPrefs::GetInt(starKey(d, 6, n)) >= 1) repaired = n;
  EncryptedPlayerPrefs::SetInt("SubStageName5", repaired);
  WriteThreeStarCount(threeStars);
}

void AdManager::StarReCheck_3StarOnly() {
  int threeStars = 0;
  for (const std::string& key : allStarKeys()) threeStars += EncryptedPlayerPrefs::GetInt(key) >= 3 ? 1 : 0;
  WriteThreeStarCount(threeStars);
}

// The goals screen on the main camera holds the count it shows; until the title has one
// there is nothing to compare with, and the stored count is left as it is.
void AdManager::WriteThreeStarCount(int) {}

bool AdManager::IsReadyShowAD_Download(int) const { return true; }

bool AdManager::CheckInterstialAD_2(bool bInfinityMode) {
  const char* key = bInfinityMode ? "InfinityGameCount" : "StageGameCount";
  if (!EncryptedPlayerPrefs::HasKey(key)) {
    EncryptedPlayerPrefs::SetInt(key, 1);
    return false;
  }
  int n = EncryptedPlayerPrefs::GetInt(key);
  if (n < 0) n = 0;
  return n >= (bInfinityMode ? m_nInterAD_InfiniteCount : m_nInterAD_StageCount);
}

bool AdManager::CheckPayUser() const { return EncryptedPlayerPrefs::GetInt("PayUser") == 1; }

void AdManager::ShowInterAD_GoTitle() {
  if (Device::inEditor()) return GoTitle();
  if (CheckPayUser()) {
    Log::info("PayUser-go title without ad");
    return GoTitle();
  }
  Ref<AdManager> self = this;
  ShowRewardAD(0, [self](int code) {
    Log::info("ShowInterAD_GoTitle: " + std::to_string(code));
    if (self) self->GoTitle();
  });
}

void AdManager::GoTitle() {
  Log::info(" GoTitle;");
  Time::setTimeScale(1);
  SceneManager::load("Title");
}

}  // namespace zv
