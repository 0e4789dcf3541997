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
  // What a requester that holds its play for the video hears besides the reward: the
  // video came on screen, or the request ended without paying (no video to show, the
  // show failed, the video was closed early). The result callback itself stays silent
  // then, as every requester of a plain reward expects.
  struct RewardWatch {
    std::function<void()> shown;
    std::function<void()> unpaid;
  };

  // The facade, made (and kept across scenes) when there is none.
  static Ref<AdManager> GetInstance();

  bool m_bGoTitle = false;
  // The star recount's results; they outlive the title that asked for them.
  int m_nStarCheckCount = 0;   // the last total of a full recount in this process
  int PerfectClearCount = 0;   // star keys at 4 or more (perfect clears)
  bool m_b3StarChecking = false;  // a full recount with bRecal has run (or begun)
  std::string m_strNoAdPrice;  // the store's price text of the ad removal; may be empty
  int m_nInterAD_InfiniteCount = 2, m_nInterAD_StageCount = 2;
  std::string RewardedPlacement = "Rewarded_Android";

  // Shows a rewarded video; calls back with 0 after a completed view, not at all otherwise.
  // The number it returns names the request for CancelRewardAD.
  int ShowRewardAD(int nType, ReceiveIntCallback callback, RewardWatch watch = {});
  // The requester no longer wants its video: nothing of that request reaches it any more,
  // and a video not yet on screen is not shown. A later request is left alone.
  void CancelRewardAD(int request);
  void HideBannerAD();

  // Rebuilds the star totals from the 195 star keys ("collectStar", the perfect count, the
  // three-star count) and repairs stage 6's progress key; with bRecal false it only clears
  // the perfect count. Nothing is written while 1-1 has no star.
  void StarReCheck(bool bRecal);
  // Only the three-star count.
  void StarReCheck_3StarOnly();
  bool IsReadyShowAD_Download(int nType) const;
  // Whether an interstitial is due after this many plays of the mode.
  bool CheckInterstialAD_2(bool bInfinityMode);
  // The give-up from a play: to the title, after a video unless the player pays.
  void ShowInterAD_GoTitle();
  bool CheckPayUser() const;
  void GoTitle();

  void onCreate() override;
  void onInitializationComplete() override;
  void onInitializationFailed(AdsInitError error, const std::string& message) override;
  void onAdLoaded(const std::string& placement) override;
  void onAdLoadFailed(const std::string& placement, AdsLoadError error, const std::string& message) override;
  void onShowStart(const std::string& placement) override;
  void onShowFailure(const std::string& placement, AdsShowError error, const std::string& message) override;
  void onShowComplete(const std::string& placement, ShowCompletion completion) override;

 private:
  // The goals screen's three-star count is written when it differs from the recount's.
  void WriteThreeStarCount(int count);
  // The request ends without its reward; its requester hears so when it asked to.
  void EndUnpaid();

  // The one request waiting for its video.
  ReceiveIntCallback pending_;
  RewardWatch watch_;
  int request_ = 0, lastRequest_ = 0;
  bool waitingForLoad_ = false;
};

}  // namespace zv
