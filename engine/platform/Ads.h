#pragma once
// The ads service: start-up, full-screen placements (rewarded videos) loaded and shown
// through listeners, and one banner. The local stand-in plays no video; its settings
// decide how each request ends:
//   "ads.init"     ok | failed | never
//   "ads.rewarded" completed | skipped | unknown | failed | nofill | never: how a
//                  full-screen show ends (failed: the show fails; nofill: every load
//                  fails; never: the ad stays on screen)
//   "ads.banner"   loaded | failed | nofill | never
//   "ads.delay" (seconds) and "ads.delay.frames": how long every answer takes.
// A front end that plays the video itself (the window) installs a viewer; then a show
// that the script lets run (completed, skipped, unknown) stays on screen until the
// viewer ends it, as watched, skipped or failed. Without one (headless) the script ends it.
#include <functional>
#include <map>
#include <string>

#include "engine/platform/Platform.h"

namespace zv {

enum class AdsInitError { Internal, InvalidArgument, AdBlocker, Unknown };
enum class AdsLoadError { NotInitialized, Internal, InvalidArgument, NoFill, Timeout, Unknown };
enum class AdsShowError { NotInitialized, NotReady, AlreadyShowing, VideoPlayer, NoConnection, Internal, Unknown };
// How a show that ran ended: watched to the end, skipped, or an end the service could not tell.
enum class ShowCompletion { Completed, Skipped, Unknown };
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

class AdsInitListener {
 public:
  virtual ~AdsInitListener() = default;
  virtual void onInitializationComplete() = 0;
  virtual void onInitializationFailed(AdsInitError error, const std::string& message) = 0;
};

class AdsLoadListener {
 public:
  virtual ~AdsLoadListener() = default;
  virtual void onAdLoaded(const std::string& placement) = 0;
  virtual void onAdLoadFailed(const std::string& placement, AdsLoadError error, const std::string& message) = 0;
};

class AdsShowListener {
 public:
  virtual ~AdsShowListener() = default;
  virtual void onShowStart(const std::string& /*placement*/) {}
  virtual void onShowClick(const std::string& /*placement*/) {}
  virtual void onShowFailure(const std::string& placement, AdsShowError error, const std::string& message) = 0;
  virtual void onShowComplete(const std::string& placement, ShowCompletion completion) = 0;
};

struct BannerLoadCallbacks {
  Callback<> loaded;
  Callback<std::string> error;  // the service's message
};
struct BannerShowCallbacks {
  Callback<> click, hide, show;
};

class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void initialize(const std::string& gameId, bool testMode, ListenerRef<AdsInitListener> listener) = 0;
  virtual bool isInitialized() const = 0;
  virtual void load(const std::string& placement, ListenerRef<AdsLoadListener> listener) = 0;
  virtual void show(const std::string& placement, ListenerRef<AdsShowListener> listener) = 0;

  virtual void setBannerPosition(BannerPosition position) = 0;
  virtual void loadBanner(const std::string& placement, BannerLoadCallbacks callbacks) = 0;
  virtual void showBanner(const std::string& placement, BannerShowCallbacks callbacks) = 0;
  // Hides the banner; it stays loaded unless `destroy`.
  virtual void hideBanner(bool destroy = false) = 0;
};

// The local stand-in: answers as its script says.
class LocalAds : public AdsService {
 public:
  enum class Init { Ok, Failed, Never };
  enum class Rewarded { Completed, Skipped, Unknown, Failed, NoFill, Never };
  enum class Banner { Loaded, Failed, NoFill, Never };
  struct Script {
    Init init = Init::Ok;
    Rewarded rewarded = Rewarded::Completed;
    Banner banner = Banner::Loaded;
    Delay delay;
    static Script fromSettings();
  };

  explicit LocalAds(AnswerQueue& answers, Script script = Script::fromSettings());

  void initialize(const std::string& gameId, bool testMode, ListenerRef<AdsInitListener> listener) override;
  bool isInitialized() const override { return initialized_; }
  void load(const std::string& placement, ListenerRef<AdsLoadListener> listener) override;
  void show(const std::string& placement, ListenerRef<AdsShowListener> listener) override;
  void setBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
  void loadBanner(const std::string& placement, BannerLoadCallbacks callbacks) override;
  void showBanner(const std::string& placement, BannerShowCallbacks callbacks) override;
  void hideBanner(bool destroy = false) override;

  Script& script() { return script_; }

  // Hears the placement of each show it is to play; an empty function removes the viewer.
  void setViewer(std::function<void(const std::string& placement)> viewer) { viewer_ = std::move(viewer); }
  bool hasViewer() const { return static_cast<bool>(viewer_); }
  // The viewer's video ended: watched or closed early. Answered at a frame boundary,
  // like every answer; nothing when no show is on screen.
  void endShow(ShowCompletion completion);
  // The viewer could not play the video.
  void failShow(const std::string& message);

  // What a test or the window can see.
  bool isLoaded(const std::string& placement) const;
  bool isShowing() const { return !showing_.empty(); }
  const std::string& showingPlacement() const { return showing_; }
  bool bannerVisible() const { return bannerVisible_; }
  BannerPosition bannerPosition() const { return bannerPosition_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }

 private:
  AnswerSource answers_;
  Script script_;
  std::string gameId_;
  bool testMode_ = false;
  bool initialized_ = false;
  std::map<std::string, bool, std::less<>> loaded_;
  std::string showing_;
  std::function<void(const std::string&)> viewer_;
  ListenerRef<AdsShowListener> viewerListener_;  // who hears how the viewer's show ends
  bool viewerShowing_ = false;
  std::string bannerPlacement_;
  bool bannerLoaded_ = false, bannerVisible_ = false;
  BannerShowCallbacks bannerCallbacks_;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
};

}  // namespace zv
