/*
 * Plays out ad requests locally: each is checked against the script and the current state, and its
 * outcome is posted to the answer queue rather than called back inside the request. A load
 * succeeds once initialization has been answered, and a show starts once a load of its placement
 * has been answered, since the flags for both are set inside the posted answers. A full-screen
 * show holds showing_ from its request until its end is answered, which keeps a second one out.
 * That end comes from the script or, with a viewer installed, from endShow or failShow. The
 * banner's state is separate.
 */
#include "engine/platform/Ads.h"

#include <algorithm>

namespace zv {

namespace {
constexpr Word<LocalAds::Init> kInitWords[] = {
    {"ok", LocalAds::Init::Ok}, {"failed", LocalAds::Init::Failed}, {"never", LocalAds::Init::Never}};
constexpr Word<LocalAds::Rewarded> kRewardedWords[] = {
    {"completed", LocalAds::Rewarded::Completed}, {"skipped", LocalAds::Rewarded::Skipped},
    {"unknown", LocalAds::Rewarded::Unknown},     {"failed", LocalAds::Rewarded::Failed},
    {"nofill", LocalAds::Rewarded::NoFill},       {"never", LocalAds::Rewarded::Never}};
constexpr Word<LocalAds::Banner> kBannerWords[] = {{"loaded", LocalAds::Banner::Loaded},
                                                   {"failed", LocalAds::Banner::Failed},
                                                   {"nofill", LocalAds::Banner::NoFill},
                                                   {"never", LocalAds::Banner::Never}};
}  // namespace

LocalAds::Script LocalAds::Script::fromSettings() {
  Script s;
  s.init = settingWord("ads.init", kInitWords, s.init);
  s.rewarded = settingWord("ads.rewarded", kRewardedWords, s.rewarded);
  s.banner = settingWord("ads.banner", kBannerWords, s.banner);
  s.delay = Delay::fromSettings("ads");
  return s;
}

LocalAds::LocalAds(AnswerQueue& answers, Script script) : answers_(answers), script_(std::move(script)) {}

void LocalAds::initialize(const std::string& gameId, bool testMode, ListenerRef<AdsInitListener> listener) {
  gameId_ = gameId;
  testMode_ = testMode;
  switch (script_.init) {
    case Init::Never:
      // No answer is posted and initialized_ stays as it was, so after a first start that never
      // ends, each load fails with NotInitialized.
      return;
    case Init::Failed:
      answer(answers_, script_.delay, listener, [](AdsInitListener& l) {
        l.onInitializationFailed(AdsInitError::Internal, "The ads service could not start");
      });
      return;
    case Init::Ok:
      // The service is up whether or not its listener is still there to hear it.
      answers_.post(script_.delay, [this, listener] {
        // Set before the listener hears of it, so that a load requested from inside
        // onInitializationComplete passes its check.
        initialized_ = true;
        listener.notify("onInitializationComplete", [](AdsInitListener& l) { l.onInitializationComplete(); });
      });
      return;
  }
}

bool LocalAds::isLoaded(const std::string& placement) const {
  auto it = loaded_.find(placement);
  // A placement whose load was used up keeps an entry holding false, so finding the key is not
  // enough.
  return it != loaded_.end() && it->second;
}

void LocalAds::load(const std::string& placement, ListenerRef<AdsLoadListener> listener) {
  // Tested when the load is requested, not when it is answered: a load made while the start-up
  // answer is still queued fails.
  if (!initialized_) {
    answer(answers_, script_.delay, listener, [placement](AdsLoadListener& l) {
      l.onAdLoadFailed(placement, AdsLoadError::NotInitialized, "The ads service is not initialized");
    });
    return;
  }
  if (script_.rewarded == Rewarded::NoFill) {
    answer(answers_, script_.delay, listener, [placement](AdsLoadListener& l) {
      l.onAdLoadFailed(placement, AdsLoadError::NoFill, "No ad to fill " + placement);
    });
    return;
  }
  answers_.post(script_.delay, [this, placement, listener] {
    // A flag, not a count: two loads of one placement still allow a single show. It is set first
    // so that the listener can call show from onAdLoaded.
    loaded_[placement] = true;
    listener.notify("onAdLoaded", [&](AdsLoadListener& l) { l.onAdLoaded(placement); });
  });
}

void LocalAds::show(const std::string& placement, ListenerRef<AdsShowListener> listener) {
  auto fail = [&](AdsShowError error, std::string message) {
    // The answer runs after show has returned, so it takes its own copies of the placement, error
    // and message.
    answer(answers_, script_.delay, listener, [placement, error, message](AdsShowListener& l) {
      l.onShowFailure(placement, error, message);
    });
  };
  if (!initialized_) return fail(AdsShowError::NotInitialized, "The ads service is not initialized");
  // Comes before the load check because a running show has already used up its load: asking again
  // for the placement on screen gives AlreadyShowing, not NotReady.
  if (isShowing()) return fail(AdsShowError::AlreadyShowing, "An ad is already on screen");
  if (!isLoaded(placement)) return fail(AdsShowError::NotReady, "No ad is loaded for " + placement);

  loaded_[placement] = false;  // a show uses up its load
  // A scripted failure still spends the load and occupies the screen until its answer, but sends
  // no onShowStart.
  if (script_.rewarded == Rewarded::Failed) {
    showing_ = placement;
    answers_.post(script_.delay, [this, placement, listener] {
      // Cleared before the listener is told, so that it can start another show from the callback.
      // The placement was captured because showing_ no longer holds it.
      showing_.clear();
      listener.notify("onShowFailure", [&](AdsShowListener& l) {
        l.onShowFailure(placement, AdsShowError::VideoPlayer, "The video could not be played");
      });
    });
    return;
  }
  showing_ = placement;
  answer(answers_, Delay{}, listener, [placement](AdsShowListener& l) { l.onShowStart(placement); });
  // With showing_ left set, each later show is refused as AlreadyShowing.
  if (script_.rewarded == Rewarded::Never) return;  // the ad stays on screen
  if (viewer_) {
    // The listener and the flag are stored before the viewer is called, so a viewer that ends the
    // show from within that call is already heard.
    viewerListener_ = listener;
    viewerShowing_ = true;
    viewer_(placement);
    return;
  }

  // Failed and Never have returned above. NoFill can still arrive here if the script was changed
  // after the load, and then counts as Completed.
  ShowCompletion completion = script_.rewarded == Rewarded::Skipped   ? ShowCompletion::Skipped
                              : script_.rewarded == Rewarded::Unknown ? ShowCompletion::Unknown
                                                                      : ShowCompletion::Completed;
  // The end comes at least a frame after the start.
  Delay end = script_.delay;
  // With 0 frames configured this gives max(1, 0) + 1 = 2, and with 3 it gives 4.
  end.frames = std::max(1, end.frames) + 1;
  answers_.post(end, [this, placement, listener, completion] {
    showing_.clear();
    listener.notify("onShowComplete", [&](AdsShowListener& l) { l.onShowComplete(placement, completion); });
  });
}

void LocalAds::endShow(ShowCompletion completion) {
  if (!viewerShowing_) return;
  // Dropped at once, while showing_ lasts until the answer: a second endShow or failShow in
  // between does nothing, so the listener hears one end, and a new show is still refused.
  viewerShowing_ = false;
  answers_.post(Delay{}, [this, placement = showing_, listener = viewerListener_, completion] {
    showing_.clear();
    listener.notify("onShowComplete", [&](AdsShowListener& l) { l.onShowComplete(placement, completion); });
  });
}

// Ends the viewer's show like endShow, but reports VideoPlayer with the viewer's own message. The
// script's delay plays no part in either.
void LocalAds::failShow(const std::string& message) {
  if (!viewerShowing_) return;
  viewerShowing_ = false;
  answers_.post(Delay{}, [this, placement = showing_, listener = viewerListener_, message] {
    showing_.clear();
    listener.notify("onShowFailure", [&](AdsShowListener& l) {
      l.onShowFailure(placement, AdsShowError::VideoPlayer, message);
    });
  });
}

void LocalAds::loadBanner(const std::string& placement, BannerLoadCallbacks callbacks) {
  // Recorded before any check, so the latest request decides which placement the banner belongs
  // to, even if that request fails.
  bannerPlacement_ = placement;
  if (!initialized_) return answer(answers_, script_.delay, callbacks.error, std::string("The ads service is not initialized"));
  switch (script_.banner) {
    case Banner::Never:
      return;
    case Banner::Failed:
      return answer(answers_, script_.delay, callbacks.error, std::string("The banner could not be loaded"));
    case Banner::NoFill:
      return answer(answers_, script_.delay, callbacks.error, "No banner to fill " + placement);
    case Banner::Loaded:
      answers_.post(script_.delay, [this, placement, loaded = callbacks.loaded] {
        // If A and then B are requested before A is answered, A's answer still calls its callback
        // but does not mark the banner as loaded.
        if (placement == bannerPlacement_) bannerLoaded_ = true;
        loaded();
      });
      return;
  }
}

void LocalAds::showBanner(const std::string& placement, BannerShowCallbacks callbacks) {
  // A banner that never loaded shows nothing, and says nothing.
  if (!bannerLoaded_ || placement != bannerPlacement_) return;
  // Kept beyond this call because hideBanner takes no callbacks and reports through these.
  bannerCallbacks_ = callbacks;
  answers_.post(script_.delay, [this, show = callbacks.show] {
    // Checked again because hideBanner(true) may have dropped the load while this answer was
    // waiting.
    if (!bannerLoaded_) return;
    bannerVisible_ = true;
    show();
  });
}

void LocalAds::hideBanner(bool destroy) {
  if (destroy) bannerLoaded_ = false;
  // A banner that is not on screen sends no hide callback, though destroy has already dropped its
  // load above.
  if (!bannerVisible_) return;
  bannerVisible_ = false;
  answer(answers_, Delay{}, bannerCallbacks_.hide);
}

}  // namespace zv
