/*
 * Starts the ads service, keeps a rewarded video and a banner loaded, and carries each show's
 * outcome back to its requester. Load requests are flags that the placements' updates turn into
 * calls to the service, whose answers then change the loaded, loading and showing state. ShowAd
 * stores the requester's actions, the show listeners pick the one that applies, and HandOver runs
 * it. Those actions may call back into the placement, so its state is settled before they run.
 * Banner reaches its placement through the AdManager facade, which applies the rules on who sees
 * ads.
 */
#include "services/AdPlacements.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"
#include "services/AdManager.h"

namespace zv {

namespace {
constexpr int kGameId = 5193047;  // the "ads.gameId" setting's default
// The three name tables are indexed by the numeric value of their error enum, so the order and
// number of entries must follow it.
constexpr const char* kLoadErrors[] = {"NotInitialized", "Internal", "InvalidArgument", "NoFill", "Timeout", "Unknown"};
constexpr const char* kShowErrors[] = {"NotInitialized", "NotReady", "AlreadyShowing", "VideoPlayer",
                                       "NoConnection",   "Internal", "Unknown"};
constexpr const char* kInitErrors[] = {"Internal", "InvalidArgument", "AdBlocker", "Unknown"};
// A failed load waits 2 s before its next try, twice as long after each further failure,
// never more than a minute: an offline phone asks about once a minute, not every frame.
constexpr double kFirstRetry = 2, kLongestRetry = 60;

int settingGameId() {
  const std::string text = Settings::get("ads.gameId", std::to_string(kGameId));
  int id = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a number: "12ab" parses as 12 but stops before the end, so it is
  // refused, as are zero, negative and overflowing values.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || id <= 0) {
    Log::error("Setting ads.gameId = " + Log::quoted(text) + " is not a positive number; " + std::to_string(kGameId) + " is used");
    return kGameId;
  }
  return id;
}

bool adsUp() { return platform().ads().isInitialized(); }
}  // namespace

// ---------------------------------------------------------------- AdMgr

void AdMgr::onCreate() {
  Instance = this;
  gameId = settingGameId();
  AdsService& ads = platform().ads();
  // The service outlives the scene that started it; placements created later check for that
  // themselves.
  if (ads.isInitialized()) return;
  Log::info("AdMgr: starting the ads service, game id " + std::to_string(gameId));
  ads.initialize(std::to_string(gameId), false, ListenerRef<AdsInitListener>(*this));
}

void AdMgr::onInitializationComplete() {
  Log::info("AdMgr: the ads service is ready");
  if (RewardedAdsMgr::Instance) RewardedAdsMgr::Instance->bNeedLoadReward = true;
  if (BannerAdsMgr::Instance) BannerAdsMgr::Instance->bNeedLoadReward = true;
}

// Nothing is retried here. A later AdMgr calls initialize again if the service still reports that
// it is not initialized.
void AdMgr::onInitializationFailed(AdsInitError error, const std::string& message) {
  Log::error(std::string("AdMgr: the ads service did not start: ") + kInitErrors[static_cast<int>(error)] + " - " +
             message);
}

// ---------------------------------------------------------------- RewardedAdsMgr

double RewardedAdsMgr::RetryPause(int failures) {
  double pause = kFirstRetry;
  // Failures 1 to 5 give 2, 4, 8, 16 and 32 seconds; the sixth reaches 64 and is cut to 60. The
  // loop stops there, so a long run of failures cannot overflow the pause.
  for (int i = 1; i < failures && pause < kLongestRetry; ++i) pause *= 2;
  return std::min(pause, kLongestRetry);
}

void RewardedAdsMgr::onCreate() {
  Instance = this;
  // Set before the first load, because the listeners ignore answers whose placement differs from
  // this id.
  _adUnitId = _androidAdUnitId;
  // A scene that comes after the service started has its placement load at once: the
  // service's start-up, which asks the first placements to load, is long past.
  if (adsUp()) bNeedLoadReward = true;
}

void RewardedAdsMgr::onUpdate() {
  HandOver();
  // A requested load replaces a waiting retry, so the two do not both fire.
  if (bNeedLoadReward) {
    bNeedLoadReward = false;
    retryAt_ = 0;
    LoadAd();
  } else if (retryAt_ > 0 && Time::realtimeExact() >= retryAt_) {
    // Cleared before LoadAd, so a failure reported during the call can set the next time without
    // being overwritten.
    retryAt_ = 0;
    LoadAd();
  }
}

void RewardedAdsMgr::HandOver() {
  if (bHasRewardInvoke) {
    bHasRewardInvoke = false;
    // Taken out before it runs: the action may call ShowAd, which can store a new onAdComp. A
    // moved-from function has no specified state, hence the explicit reset.
    Action done = std::move(onAdComp);
    onAdComp = nullptr;
    if (done) done();
    platform().analytics().adEvent(AdEventAction::RewardReceived, AdEventType::Video,
                                   Settings::get("ads.network", "AdNetwork"), _adUnitId);
  }
  // The list is emptied first, since an action may call ShowAd and queue another answer, which
  // would disturb the loop. Such an answer waits for the next hand-over; one queued by the reward
  // action above is still taken now.
  std::vector<Action> unpaid = std::move(unpaid_);
  unpaid_.clear();
  for (Action& a : unpaid)
    if (a) a();
}

void RewardedAdsMgr::LoadAd() {
  if (loading_) return;  // one load at a time; its answer comes
  Log::info("Loading Ad: " + _adUnitId);
  // Set before the call, so an answer given during it is not overwritten. Either answer for this
  // placement clears it.
  loading_ = true;
  platform().ads().load(_adUnitId, ListenerRef<AdsLoadListener>(*this));
}

void RewardedAdsMgr::onAdLoaded(const std::string& placement) {
  Log::info("Ad Loaded: " + placement);
  if (placement != _adUnitId) return;
  loading_ = false;
  // The next failure starts again from the shortest pause.
  failures_ = 0;
  bHasRewardAd = true;
}

void RewardedAdsMgr::onAdLoadFailed(const std::string& placement, AdsLoadError error, const std::string& message) {
  Log::info("Error loading Ad Unit " + placement + ": " + kLoadErrors[static_cast<int>(error)] + " - " + message);
  if (placement != _adUnitId) return;
  loading_ = false;
  ++failures_;
  // A third failure in a row at real time 100 sets the next try for 108.
  retryAt_ = Time::realtimeExact() + RetryPause(failures_);
}

void RewardedAdsMgr::ShowAd(Action onComp, Action onNoReward, Action onShown) {
  // Tested before any action is stored, so a second request during a show leaves the first
  // requester's actions in place.
  if (!bHasRewardAd || showing_) {
    // No video to show: the requester hears so in the next update.
    if (onNoReward) unpaid_.push_back(std::move(onNoReward));
    return;
  }
  onAdComp = std::move(onComp);
  onAdUnpaid = std::move(onNoReward);
  onAdShown = std::move(onShown);
  // The loaded video is spent by this show. Both flags change before the service is called,
  // because the show listeners ignore answers while showing_ is false.
  bHasRewardAd = false;
  showing_ = true;
  platform().ads().show(_adUnitId, ListenerRef<AdsShowListener>(*this));
}

void RewardedAdsMgr::onShowStart(const std::string& placement) {
  if (placement != _adUnitId || !showing_) return;
  // Moved out first, so a repeated start does not run it again.
  Action shown = std::move(onAdShown);
  onAdShown = nullptr;
  if (shown) shown();
}

// Drops the reward and queues the no-reward answer without running it; the caller must see to the
// hand-over.
void RewardedAdsMgr::EndShowUnpaid() {
  showing_ = false;
  onAdComp = nullptr;
  onAdShown = nullptr;
  if (onAdUnpaid) unpaid_.push_back(std::move(onAdUnpaid));
  onAdUnpaid = nullptr;
}

void RewardedAdsMgr::onShowFailure(const std::string& placement, AdsShowError error, const std::string& message) {
  Log::info("Error showing Ad Unit " + placement + ": " + kShowErrors[static_cast<int>(error)] + " - " + message);
  bNeedLoadReward = true;
  if (placement != _adUnitId || !showing_) return;
  EndShowUnpaid();
  // The service answers on the main thread between frames: hand over now, as the next
  // update would, so the requester does not lose a frame.
  HandOver();
}

void RewardedAdsMgr::onShowComplete(const std::string& placement, ShowCompletion completion) {
  if (placement != _adUnitId || !showing_) return;
  bNeedLoadReward = true;
  if (completion == ShowCompletion::Completed) {
    Log::info("Rewarded ad completed: " + placement);
    // onAdComp is kept, because HandOver runs it once bHasRewardInvoke is set; the other two
    // actions are dropped.
    showing_ = false;
    onAdUnpaid = nullptr;
    onAdShown = nullptr;
    bHasRewardInvoke = true;
  } else {
    EndShowUnpaid();
  }
  onUpdate();  // the reward or the no-reward, with the next load, in this same step
}

// ---------------------------------------------------------------- BannerAdsMgr

void BannerAdsMgr::onCreate() {
  Instance = this;
  if (adsUp()) bNeedLoadReward = true;
}

void BannerAdsMgr::onStart() {
  // LoadBanner reads this id, so it must be set before the first update that loads.
  _adUnitId = _androidAdUnitId;
  platform().ads().setBannerPosition(_bannerPosition);
}

void BannerAdsMgr::onUpdate() {
  if (!bNeedLoadReward) return;
  // One flag gives one load. A banner error is only logged, so another try needs the flag set
  // again.
  bNeedLoadReward = false;
  LoadBanner();
}

void BannerAdsMgr::LoadBanner() {
  BannerLoadCallbacks cb;
  cb.loaded = Callback<>(*this, [this] {
    Log::info("Banner loaded");
    loaded_ = true;
    // Read when the load finishes, so a banner hidden in the meantime stays off.
    if (wanted_) ShowBannerAd();
  });
  cb.error = Callback<std::string>(*this, [](const std::string& message) { Log::info("Banner Error: " + message); });
  platform().ads().loadBanner(_adUnitId, std::move(cb));
}

void BannerAdsMgr::ShowBannerAd() {
  // Recorded before the loaded test, because the load callback relies on it to show a banner asked
  // for too early.
  wanted_ = true;
  if (!loaded_) return;
  platform().ads().showBanner(_adUnitId, BannerShowCallbacks{});
}

void BannerAdsMgr::HideBannerAd() {
  // loaded_ is kept, so the next ShowBannerAd needs no new load.
  wanted_ = false;
  platform().ads().hideBanner();
}

// ---------------------------------------------------------------- Banner

void Banner::onEnable() {
  // With the default settings, enabling the screen asks for the banner and disabling it leaves the
  // banner up, since m_nAutoDisable is 0.
  if (m_nBannerMode == 1 && m_nAutoEnable == 1) AdManager::GetInstance()->ShowBannerAD();
}

void Banner::onDisable() {
  if (m_nBannerMode == 1 && m_nAutoDisable == 1) AdManager::GetInstance()->HideBannerAD();
}

void Banner::ShowBannerAD() {
  // In mode 1 a bound call does nothing, so the screen's own enable and disable stay in charge.
  if (m_nBannerMode == 2) AdManager::GetInstance()->ShowBannerAD();
}

void Banner::HideBannerAD() {
  if (m_nBannerMode == 2) AdManager::GetInstance()->HideBannerAD();
}

}  // namespace zv
