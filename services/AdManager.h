#pragma once
// The ad facade: one persistent object that every scene asks for rewarded videos, the
// banner and the interstitial rule. What stands here is what the play and the title's
// start buttons ask of it; the placements' own bookkeeping, the banner and the store's
// no-ads purchase come with the services' own work.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/platform/Ads.h"

namespace zv {

class AdManager : public Behaviour, public AdsInitListener, public AdsLoadListener, public AdsShowListener {
  ZV_CLASS(AdManager)
  // The result of a request: 0 means the rewarded video was watched to the end.
  using ReceiveIntCallback = std::function<void(int)>;

  // The facade, made (and kept across scenes) when there is none.
  static Ref<AdManager> GetInstance();

  bool m_bGoTitle = false;
  std::string m_strNoAdPrice;  // the store's price text of the ad removal; may be empty
  int m_nInterAD_InfiniteCount = 2, m_nInterAD_StageCount = 2;
  std::string RewardedPlacement = "Rewarded_Android";

  // Shows a rewarded video; calls back with 0 after a completed view, not at all otherwise.
  void ShowRewardAD(int nType, ReceiveIntCallback callback);
  void HideBannerAD();
  bool IsReadyShowAD_Download(int nType) const;
  // Whether an interstitial is due after this many plays of the mode.
  bool CheckInterstialAD_2(bool bInfinityMode);
  // The give-up from a play: to the title, after a video unless the player pays.
  void ShowInterAD_GoTitle();
  bool CheckPayUser() const;
  void GoTitle();

  void onInitializationComplete() override;
  void onInitializationFailed(AdsInitError error, const std::string& message) override;
  void onAdLoaded(const std::string& placement) override;
  void onAdLoadFailed(const std::string& placement, AdsLoadError error, const std::string& message) override;
  void onShowFailure(const std::string& placement, AdsShowError error, const std::string& message) override;
  void onShowComplete(const std::string& placement, ShowCompletion completion) override;

 private:
  // The one request waiting for its video.
  ReceiveIntCallback pending_;
  bool waitingForLoad_ = false;
};

}  // namespace zv
