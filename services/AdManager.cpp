/*
 * Decides whether ads may be shown, passes rewarded-video requests to the loaded scene's placement
 * and recounts the saved star records. onCreate settles which object is the facade, onStart
 * configures the encrypted store, and Init then runs the start-up work that reads from it, so that
 * order matters. A video request travels as a number held in open_: an answer is passed on only
 * while its number is there, so a request is answered at most once and can be withdrawn. The
 * player's status is worked out from saved keys, and a paying result is kept in m_bPayUser.
 */
#include "services/AdManager.h"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameService.h"
#include "engine/render/Camera.h"
#include "services/AdPlacements.h"
#include "services/GPGSMng.h"
#include "services/RunOnce.h"
#include "services/Store_InApp.h"
#include "title/Title_Achieve.h"

namespace zv {

bool& AdManager::m_bInit() { return RunOnce::get().adStartup; }

Ref<AdManager> AdManager::GetInstance() {
  // The reference can still name a destroyed facade, so both tests come before it is reused. A new
  // component registers itself in onCreate.
  if (instance() && !instance()->isDestroyed()) return instance();
  Object& o = world().createObject("AdManager");
  return &o.addComponent<AdManager>();
}

void AdManager::onCreate() {
  Time::setTargetFrameRate(60);
  // A second facade destroys its own object and returns before it registers itself or adds a store
  // listener.
  if (instance() && instance().get() != this && !instance()->isDestroyed()) {
    destroy(gameObject());
    return;
  }
  // Detached first, so the object kept across loads does not hang under a parent that belongs to
  // the scene.
  transform().setParent(nullptr);
  instance() = this;
  world().dontDestroyOnLoad(gameObject());
  // The store's one listener rides along, so a purchase finds it in any scene.
  if (!getComponent<Store_InAppNew>()) gameObject().addComponent<Store_InAppNew>();
}

void AdManager::onStart() {
  if (instance().get() != this) return;  // a duplicate on its way out
  // Init reads saved keys through the star recount and CheckPayUser, so the store is configured
  // first.
  EncryptedPlayerPrefs::configure();
  Init();
}

void AdManager::onDestroy() {
  // A duplicate's destruction must not clear the reference to the live facade.
  if (instance().get() == this) instance() = {};
}

void AdManager::Init() {
  if (m_bInit()) return;
  m_bInit() = true;
  // The full recount covers the three-star count too, so the short one is skipped once
  // StarReCheck(true) has been called.
  if (!m_b3StarChecking) StarReCheck_3StarOnly();
  AdResultCallback = {};
  if (Ref<GPGSMng> gpgs = Singleton<GPGSMng>::GetInstance())
    gpgs->InitializeGPGS();
  else
    Log::error("AdManager: no GPGSMng in the scene; put one on the scene's \"Ads\" object");
  if (platform().games().isSignedIn()) callLater(&AdManager::connectFirebase, 0.5f);
  CheckPayUser();
  callLater(&AdManager::Interstitial_Request, 0.1f);
  callLater(&AdManager::InAdRequest, 0.1f);
  callLater(&AdManager::showtestsuite, 4);
}

// ---------------------------------------------------------------- who sees which ad

bool AdManager::NoADBought() { return EncryptedPlayerPrefs::GetInt("NoAD") > 0; }

bool AdManager::CheckPayUser() {
  if (m_bADTestMode) return false;
  // This answer comes before the cache and is not stored in it, so it lapses as soon as
  // tutorialCheck2 reaches 5.
  if (EncryptedPlayerPrefs::GetInt("tutorialCheck2") < 5) {
    Log::info("Not tutorial");
    return true;
  }
  if (m_bPayUser) {
    Log::info("Pay User");
    return true;
  }
  // One unlock is enough. P19LockOpen at 1 and Dron11Lock at 100 give a sum of 2, so the player
  // counts as paying; Dron11Lock at 99 alone gives 0, and the keys are read again on the next
  // call.
  int sum = EncryptedPlayerPrefs::GetInt("P18LockOpen") + EncryptedPlayerPrefs::GetInt("P19LockOpen") +
            EncryptedPlayerPrefs::GetInt("P20LockOpen") + EncryptedPlayerPrefs::GetInt("PayUser");
  for (const char* dron : {"Dron10Lock", "Dron11Lock", "Dron12Lock"})
    if (EncryptedPlayerPrefs::GetInt(dron) >= 100) ++sum;
  m_bPayUser = sum > 0;
  return m_bPayUser;
}

// ---------------------------------------------------------------- rewarded videos

int AdManager::ShowRewardAD(int, ReceiveIntCallback callback, RewardWatch watch) {
  const int id = ++lastRequest_;
  open_.push_back(id);
  Ref<AdManager> self = this;
  auto deliver = [self, id, callback](int code) {
    if (!self || std::find(self->open_.begin(), self->open_.end(), id) == self->open_.end()) return;
    // Removed before the callback runs: the callback may start another request, which changes
    // open_, and a second answer to this one then finds nothing.
    std::erase(self->open_, id);
    callback(code);
  };
  Ref<RewardedAdsMgr> placement = RewardedAdsMgr::Instance();
  if (!placement || placement->isDestroyed()) {
    Log::error("AdManager: no rewarded placement in this scene, so no video; put RewardedAdsMgr on the scene's \"Ads\" object");
    // Posted rather than called, so the caller has its request number before the answer comes.
    platform().answers().post(Delay{}, [deliver] { deliver(kAdNotAvailable); });
    return id;
  }
  RewardedAdsMgr::Action shown;
  if (watch.shown)
    shown = [self, id, fn = std::move(watch.shown)] {
      // The number stays in open_, since the result is still to come.
      if (self && std::find(self->open_.begin(), self->open_.end(), id) != self->open_.end()) fn();
    };
  placement->ShowAd([deliver] { deliver(kAdWatched); }, [deliver] { deliver(kAdNotAvailable); }, std::move(shown));
  return id;
}

// The video itself goes on; its answers find the number missing and do nothing. A number already
// answered has no effect.
void AdManager::CancelRewardAD(int request) { std::erase(open_, request); }

// ---------------------------------------------------------------- the star recount

void AdManager::StarReCheck(bool bRecal) {
  PerfectClearCount = 0;
  if (!bRecal) return;
  // Set before the 1-1 test, so even a recount that stops there keeps Init from running the short
  // one.
  m_b3StarChecking = true;
  if (EncryptedPlayerPrefs::GetInt(starKey(0, 1, 1)) < 1) return;
  int total = 0, threeStars = 0;
  for (const std::string& key : allStarKeys()) {
    const int v = EncryptedPlayerPrefs::GetInt(key);
    // A perfect clear is worth three stars, like a 3. Records of 4, 3, 2 and 0 add up to 8 stars,
    // two three-star clears and one perfect clear.
    if (v >= 4) {
      ++PerfectClearCount;
      ++threeStars;
      total += 3;
    } else if (v == 3) {
      ++threeStars;
      total += 3;
    } else {
      total += std::max(v, 0);  // a tampered negative value is no star
    }
  }
  EncryptedPlayerPrefs::SetInt("collectStar", total);
  m_nStarCheckCount = total;
  // Stage 6's progress key is rebuilt from its stars: the hardest starred sub-stage.
  int repaired = 0;
  // Difficulty is tried before sub-stage: with stars at (1, 6, 3) and (0, 6, 5) the result is 3,
  // not 5. Without any star it stays 0.
  for (int d = 2; d >= 0 && repaired == 0; --d)
    for (int n = 5; n >= 1 && repaired == 0; --n)
      if (EncryptedPlayerPrefs::GetInt(starKey(d, 6, n)) >= 1) repaired = n;
  EncryptedPlayerPrefs::SetInt("SubStageName5", repaired);
  WriteThreeStarCount(threeStars);
}

// Unlike the full recount, this does not stop when 1-1 has no star, and it leaves collectStar and
// the perfect count alone.
void AdManager::StarReCheck_3StarOnly() {
  int threeStars = 0;
  for (const std::string& key : allStarKeys()) threeStars += EncryptedPlayerPrefs::GetInt(key) >= 3 ? 1 : 0;
  WriteThreeStarCount(threeStars);
}

// The goals screen on the main camera holds the count it shows; without one there is
// nothing to compare with, and the stored count is left as it is. A stored count that lags
// the stars (a play's first three-star clear lost, an old save) catches up here.
void AdManager::WriteThreeStarCount(int count) {
  const Ref<Title_Achieve> goals = onMainCamera<Title_Achieve>();
  if (!goals) return;
  if (goals->ThreeStarClearCount != count) EncryptedPlayerPrefs::SetInt("3StarClearCount", count);
}

bool AdManager::IsReadyShowAD_Download(int) const { return true; }

void AdManager::ShowInterAD_GoTitle() {
  if (Device::inEditor()) return GoTitle();
  if (CheckPayUser() || NoADBought()) {
    Log::info("PayUser-go title without ad");
    return GoTitle();
  }
  // Whatever the video's outcome, the way out is taken: no video is no reason to stay.
  if (!goTitleCallback_.wanted())
    goTitleCallback_ = ReceiveIntCallback(*this, [this](int code) {
      // The code is only logged; a watched video and a missing one both lead to the title.
      Log::info("ShowInterAD_GoTitle result " + std::to_string(code));
      GoTitle();
    });
  ShowRewardAD(0, goTitleCallback_);
}

void AdManager::GoTitle() {
  Log::info(" GoTitle;");
  // Reset before the load, so a paused or slowed play does not pass its time scale on to the
  // title.
  Time::setTimeScale(1);
  SceneManager::load("Title");
}

// ---------------------------------------------------------------- banner and interstitials

void AdManager::ShowBannerAD() {
  if (NoADBought()) return HideBannerAD();
  if (CheckPayUser()) return;
  // CheckPayUser has already returned true for a tutorial player unless m_bADTestMode is on, so
  // this branch is reached only in test mode.
  if (EncryptedPlayerPrefs::GetInt("tutorialCheck2") < 5) {
    Log::info("Still tutorial mode. ShowBannerAD return");
    return HideBannerAD();
  }
  Log::info("Show Banner_1");
  if (BannerAdsMgr::Instance())
    BannerAdsMgr::Instance()->ShowBannerAd();
  else
    Log::error("AdManager: no banner placement in this scene; put BannerAdsMgr on the scene's \"Ads\" object");
}

// Asked for before a play and when a screen with a banner goes: a banner never covers
// the play.
void AdManager::HideBannerAD() {
  // The placement also forgets that a banner was wanted, so a load finishing later does not bring
  // it up. Without a placement the service is told directly.
  if (BannerAdsMgr::Instance() && !BannerAdsMgr::Instance()->isDestroyed())
    BannerAdsMgr::Instance()->HideBannerAd();
  else
    platform().ads().hideBanner();
}

void AdManager::HideBannerAD_Pay() { HideBannerAD(); }

bool AdManager::CheckInterstialAD_2(bool bInfinityMode) {
  const char* key = bInfinityMode ? "InfinityGameCount" : "StageGameCount";
  // The first check in a mode only creates its counter. With the default limit of 2, a stored 1 is
  // not yet due and a stored 2 is; this method does not advance the count.
  if (!EncryptedPlayerPrefs::HasKey(key)) {
    EncryptedPlayerPrefs::SetInt(key, 1);
    return false;
  }
  if (NoADBought()) return false;
  const int n = std::max(EncryptedPlayerPrefs::GetInt(key), 0);
  return n >= (bInfinityMode ? m_nInterAD_InfiniteCount : m_nInterAD_StageCount);
}

}  // namespace zv
