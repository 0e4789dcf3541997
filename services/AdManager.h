#pragma once
// The ad facade: one persistent object, named "AdManager", that every scene asks for
// rewarded videos, the banner, the interstitial rule and the game service's bulk sync.
// It reaches the ads service through the placements of the loaded scene
// (services/AdPlacements.h) and the game service through the platform.
//
// Who sees which ad:
//   - rewarded videos are asked for by the player and are never held back;
//   - the banner and the give-up ad are held back from a paying player, from a player
//     still in the first-run tutorial (who counts as paying), and from one who bought
//     the ad removal "NoAD";
//   - an interstitial is never due for a player who bought "NoAD".
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"

namespace zv {

class AdManager : public Behaviour {
  ZV_METHODS(AdManager, connectFirebase, Interstitial_Request, InAdRequest, showtestsuite)

  // The result of a request, for the requester that asked, while it lives: a callback
  // tied to a component reaches nobody once that component is gone.
  using ReceiveIntCallback = Callback<int>;
  // The result codes, for the whole game.
  static constexpr int kAdWatched = 0;        // the rewarded video was watched: grant the reward
  static constexpr int kSyncDone = 1;         // achievement sync: read and reported
  static constexpr int kSyncEmpty = 2;        // achievement sync: the service listed nothing
  static constexpr int kSyncSignedOut = 3;    // achievement sync: nobody is signed in
  static constexpr int kAdNotRewarded = 4;    // read by the offers; the facade never sends it
  // No reward will come: no video was ready, the show failed, or the video was closed
  // before its end. Every requester re-enables its button on it.
  static constexpr int kAdNotAvailable = 5;

  // What a requester that holds its screen while a video plays hears besides its result:
  // the video came on screen.
  struct RewardWatch {
    std::function<void()> shown;
  };

  // The live facade; made (and kept across scenes) when there is none.
  static Ref<AdManager> GetInstance();
  // The start-up ran in this world (it runs once, even if the facade is replaced).
  static bool& m_bInit();
  ReceiveIntCallback AdResultCallback;  // emptied at start-up; nothing delivers through it
  ReceiveIntCallback GPGSCallback;      // the latest bulk sync's callback

  bool m_bADTestMode = false;  // test mode: the pay-user rule answers false
  int m_nInterAD_StageCount = 2, m_nInterAD_InfiniteCount = 2;
  bool m_bGoTitle = false;
  // The star recount's results; they outlive the title that asked for them.
  int m_nStarCheckCount = 0;   // the last total of a full recount in this run
  int PerfectClearCount = 0;   // star keys at 4 or more (perfect clears)
  bool m_b3StarChecking = false;  // a full recount with bRecal has run (or begun)
  std::string m_strNoAdPrice;  // the store's price text of the ad removal; may be empty

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  // Asks for one rewarded video. `callback` hears exactly one code: kAdWatched after a
  // completed view, else kAdNotAvailable; always in a later frame than the request. The
  // number returned names the request for CancelRewardAD.
  int ShowRewardAD(int nType, ReceiveIntCallback callback, RewardWatch watch = {});
  // The requester no longer wants its result: nothing of that request reaches it any more.
  void CancelRewardAD(int request);

  // Rebuilds the star totals from the 195 star keys ("collectStar", the perfect count, the
  // three-star count) and repairs stage 6's progress key; with bRecal false it only clears
  // the perfect count. Nothing is written while 1-1 has no star.
  void StarReCheck(bool bRecal);
  // Only the three-star count.
  void StarReCheck_3StarOnly();
  bool IsReadyShowAD_Download(int nType) const;

  void ShowBannerAD();
  void HideBannerAD();
  void HideBannerAD_Pay();

  // Whether an interstitial is due after the plays counted in the mode.
  bool CheckInterstialAD_2(bool bInfinityMode);
  // The give-up from a play: to the title, after a video unless the player is spared ads.
  void ShowInterAD_GoTitle();
  void GoTitle();

  // The pay-user status (see the top of this file); cached once true.
  bool CheckPayUser();
  // Bought the ad removal.
  static bool NoADBought();

  // The game service: the bulk achievement sync (`callback` hears 3, 2 or 1) and the
  // leaderboard check, for the Android and the other phone platform's identifiers.
  void CheckGPGS_Achievement(ReceiveIntCallback callback);
  void CheckGameCenter_Achievement(ReceiveIntCallback callback);
  void CheckGPGS_Leaderboard();
  void CheckGameCenter_Leaderboard();

  // Called by name at start-up; nothing to do on this platform.
  void connectFirebase() {}
  void Interstitial_Request() {}
  void InAdRequest() {}
  void showtestsuite() {}
  void firebaseLogout() {}

 private:
  void Init();
  void CheckAchievements(bool gameCenter, ReceiveIntCallback callback);
  void CheckLeaderboard(bool gameCenter);
  void Deliver(int request, int code);
  // The goals screen's three-star count is written when it differs from the recount's.
  void WriteThreeStarCount(int count);

  static Ref<AdManager>& instance() { return soleInstance<AdManager>(); }
  bool m_bPayUser = false;
  // The requests whose requester still wants the result.
  std::vector<int> open_;
  int lastRequest_ = 0;
  ReceiveIntCallback goTitleCallback_;
};

}  // namespace zv
