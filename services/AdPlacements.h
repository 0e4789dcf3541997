#pragma once
// The ads service's placements, one object of each scene that shows ads ("Ads"):
//   AdMgr          starts the service once per run and then asks both placements to load;
//   RewardedAdsMgr keeps the one rewarded video loaded, shows it on request and hands the
//                  outcome to the requester: the reward after a completed view, the
//                  no-reward action in every other case, so nobody waits for good;
//   BannerAdsMgr   loads, shows and hides the banner at the bottom centre;
//   Banner         on a screen, asks the facade for the banner as the screen comes and goes.
// The service's listeners only set flags and run what they hand over on the main thread
// (the service answers there, between frames); loads and retries run in the updates.
// Each class's live object is its world's sole instance, `Instance()`.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/platform/Ads.h"

namespace zv {

class AdMgr : public Behaviour, public AdsInitListener {
  ZV_CLASS(AdMgr)
  static Ref<AdMgr>& Instance() { return soleInstance<AdMgr>(); }
  int gameId = 0;  // the game's id at the ad network; the "ads.gameId" setting, read at creation

  void onCreate() override;
  void onInitializationComplete() override;
  void onInitializationFailed(AdsInitError error, const std::string& message) override;
};

class RewardedAdsMgr : public Behaviour, public AdsLoadListener, public AdsShowListener {
  ZV_CLASS(RewardedAdsMgr)
  using Action = std::function<void()>;
  static Ref<RewardedAdsMgr>& Instance() { return soleInstance<RewardedAdsMgr>(); }

  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _iOSAdUnitId = "Rewarded_iOS";
  std::string _adUnitId;
  bool bNeedLoadReward = false;  // a load is asked for the next update

  bool HasRewardAd() const { return bHasRewardAd; }
  void setHasRewardAd(bool has) { bHasRewardAd = has; }

  void onCreate() override;
  void onUpdate() override;

  // Shows the loaded video: `onComp` runs once after a completed view; `onNoReward` runs
  // once in every other case (nothing loaded, a show already on screen, the show failed
  // or was closed early), never inside this call; `onShown` when the video comes on screen.
  void ShowAd(Action onComp, Action onNoReward = {}, Action onShown = {});
  void LoadAd();

  // The pause before the next try after `failures` failed loads in a row, in real seconds.
  static double RetryPause(int failures);

  void onAdLoaded(const std::string& placement) override;
  void onAdLoadFailed(const std::string& placement, AdsLoadError error, const std::string& message) override;
  void onShowStart(const std::string& placement) override;
  void onShowFailure(const std::string& placement, AdsShowError error, const std::string& message) override;
  void onShowComplete(const std::string& placement, ShowCompletion completion) override;

  // What a test can see.
  bool loading() const { return loading_; }
  double retryAt() const { return retryAt_; }
  int loadFailures() const { return failures_; }

 private:
  // What the listeners leave for the main thread: the reward, then the no-reward answers.
  void HandOver();
  void EndShowUnpaid();

  bool bHasRewardAd = false;
  Action onAdComp, onAdUnpaid, onAdShown;
  bool bHasRewardInvoke = false;
  bool showing_ = false;
  bool loading_ = false;
  int failures_ = 0;
  double retryAt_ = 0;  // real time of the next try after a failed load; 0: none
  std::vector<Action> unpaid_;  // no-reward answers for the next update
};

class BannerAdsMgr : public Behaviour {
  ZV_CLASS(BannerAdsMgr)
  static Ref<BannerAdsMgr>& Instance() { return soleInstance<BannerAdsMgr>(); }

  BannerPosition _bannerPosition = BannerPosition::BottomCenter;
  std::string _androidAdUnitId = "Banner_Android";
  std::string _iOSAdUnitId = "Banner_iOS";
  std::string _adUnitId;
  bool bNeedLoadReward = false;  // a banner load is asked for the next update

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  void LoadBanner();
  // A banner asked for before it has loaded comes on once it has.
  void ShowBannerAd();
  void HideBannerAd();
  bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false, wanted_ = false;
};

// On a screen object: mode 1 follows the screen (the banner on enable when
// m_nAutoEnable is 1, hidden on disable when m_nAutoDisable is 1); mode 2 acts only
// through its two methods, bound in the scene.
class Banner : public Behaviour {
  ZV_METHODS(Banner, ShowBannerAD, HideBannerAD)
  int m_nBannerMode = 1;
  int m_nAutoEnable = 1;
  int m_nAutoDisable = 0;

  void onEnable() override;
  void onDisable() override;
  void ShowBannerAD();
  void HideBannerAD();
};

}  // namespace zv
