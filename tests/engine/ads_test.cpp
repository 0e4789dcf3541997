// The ads stand-in: every answer comes in a later frame, as scripted, and only to a
// listener that still lives.
#include "PlatformFixture.h"
#include "engine/platform/Ads.h"

using namespace zv;
using namespace zv::test;

namespace {

// The enumerator's number indexes the table, so the words have to stand in the order the enum
// declares them. Inserting an enumerator means inserting its word at the same place, or the later
// names shift. A value of 3 reads "NoFill".
const char* said(AdsLoadError e) {
  constexpr const char* k[] = {"NotInitialized", "Internal", "InvalidArgument", "NoFill", "Timeout", "Unknown"};
  return k[static_cast<int>(e)];
}
// Works by index like the one above, with the show errors in their own order, where "Internal"
// sits at 5 and not at 1.
const char* said(AdsShowError e) {
  constexpr const char* k[] = {"NotInitialized", "NotReady", "AlreadyShowing", "VideoPlayer",
                               "NoConnection",   "Internal", "Unknown"};
  return k[static_cast<int>(e)];
}
const char* said(ShowCompletion c) {
  constexpr const char* k[] = {"Completed", "Skipped", "Unknown"};
  return k[static_cast<int>(c)];
}

// Writes what it hears, with the frame it heard it in.
struct AdProbe : Behaviour, AdsInitListener, AdsLoadListener, AdsShowListener {
  // Frame of the latest answer, 0 until one comes. Tests compare it with the frame noted at the
  // request to prove that the answer came later.
  uint64_t lastFrame = 0;
  // The listener hooks all end here, which keeps the event log and the frame stamp in step.
  void heard(std::string e) {
    lastFrame = world().frame();
    record(std::move(e));
  }
  void onInitializationComplete() override { heard("init.ok"); }
  void onInitializationFailed(AdsInitError, const std::string&) override { heard("init.failed"); }
  void onAdLoaded(const std::string& p) override { heard("loaded " + p); }
  // The message text is dropped and only the reason is kept, so a line reads "load.failed R
  // NoFill".
  void onAdLoadFailed(const std::string& p, AdsLoadError e, const std::string&) override {
    heard(std::string("load.failed ") + p + " " + said(e));
  }
  void onShowStart(const std::string& p) override { heard("start " + p); }
  void onShowFailure(const std::string& p, AdsShowError e, const std::string&) override {
    heard(std::string("show.failed ") + p + " " + said(e));
  }
  void onShowComplete(const std::string& p, ShowCompletion c) override {
    heard(std::string("complete ") + p + " " + said(c));
  }
};

class AdsTest : public PlatformTest {
 protected:
  // The cast is unchecked and holds only while the installed service is a LocalAds. The service is
  // looked up on each call, so after an install() this reaches the new one.
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  // Made on first use and then shared by the whole test. The pointer is not reset when the object
  // is destroyed, so a test that destroys the probe needs another listener once a frame has run.
  AdProbe& probe() {
    if (!probe_) probe_ = &world.createObject("ads").addComponent<AdProbe>();
    return *probe_;
  }
  // Brings the service up with a successful start and empties the event log, so a test sees only
  // the events of its own requests.
  void startService() {
    ads().initialize("1234567", false, probe());
    frames(2);
    // A failed ASSERT returns from this helper only, and the calling test would still run on.
    ASSERT_TRUE(ads().isInitialized());
    events().clear();
  }
  AdProbe* probe_ = nullptr;
};

}  // namespace

TEST_F(AdsTest, InitialisationAnswersInALaterFrameNeverInsideTheCall) {
  ads().initialize("1234567", true, probe());
  EXPECT_TRUE(events().empty());
  EXPECT_FALSE(ads().isInitialized());
  // Noted after the call but before the step, so an answer given inside the call could not pass
  // the comparison below.
  uint64_t asked = world.frame();
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"init.ok"});
  EXPECT_GT(probe().lastFrame, asked);
  EXPECT_TRUE(ads().isInitialized());
  EXPECT_EQ(ads().gameId(), "1234567");
  EXPECT_TRUE(ads().testMode());
}

TEST_F(AdsTest, InitialisationFailureAndNoAnswerLeaveTheServiceDown) {
  ads().script().init = LocalAds::Init::Failed;
  ads().initialize("1", false, probe());
  frames(3);
  EXPECT_EQ(events(), std::vector<std::string>{"init.failed"});
  EXPECT_FALSE(ads().isInitialized());

  events().clear();
  // The same service is asked again after its failure; this time no answer is scripted at all.
  ads().script().init = LocalAds::Init::Never;
  ads().initialize("1", false, probe());
  frames(120);
  EXPECT_TRUE(events().empty());
  EXPECT_FALSE(ads().isInitialized());
  // A request that will never be answered leaves nothing waiting in the queue.
  EXPECT_EQ(platform().answers().pending(), 0u);
}

// Each scripted end of a rewarded video, from the load to the last word.
TEST_F(AdsTest, RewardedOutcomesArriveFrameByFrameAsScripted) {
  struct Case {
    LocalAds::Rewarded script;
    // The complete event log of one load followed by one show, not just the last event.
    std::vector<std::string> heard;
  };
  // A scripted Failed still loads and breaks only at the show, without a "start". NoFill fails at
  // the load, so the show that follows has no ad and answers NotReady.
  const Case cases[] = {
      {LocalAds::Rewarded::Completed, {"loaded R", "start R", "complete R Completed"}},
      {LocalAds::Rewarded::Skipped, {"loaded R", "start R", "complete R Skipped"}},
      {LocalAds::Rewarded::Unknown, {"loaded R", "start R", "complete R Unknown"}},
      {LocalAds::Rewarded::Failed, {"loaded R", "show.failed R VideoPlayer"}},
      {LocalAds::Rewarded::NoFill, {"load.failed R NoFill", "show.failed R NotReady"}},
  };
  startService();
  for (const auto& c : cases) {
    // The last event differs in each case, so it serves as the case's name.
    SCOPED_TRACE(c.heard.back());
    events().clear();
    ads().script().rewarded = c.script;
    ads().load("R", probe());
    EXPECT_TRUE(events().empty());
    frame();
    // The load has given its single answer by now, good or bad. The show is requested either way.
    ASSERT_EQ(events().size(), 1u);
    uint64_t asked = world.frame();
    ads().show("R", probe());
    EXPECT_EQ(events().size(), 1u) << "nothing may arrive inside the call";
    // A full show needs two frames, one for the start and one for the end. The other two would
    // reveal a surplus event.
    frames(4);
    EXPECT_EQ(events(), c.heard);
    EXPECT_GT(probe().lastFrame, asked);
    EXPECT_FALSE(ads().isShowing());
    EXPECT_FALSE(ads().isLoaded("R")) << "a show uses up its load";
  }
}

TEST_F(AdsTest, AShowStartsOneFrameAndEndsAtTheEarliestTheFrameAfter) {
  startService();
  ads().load("R", probe());
  frame();
  events().clear();
  ads().show("R", probe());
  // The showing state turns on inside the call, a frame before the listener hears of the start.
  EXPECT_TRUE(ads().isShowing());
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"start R"});
  frame();
  EXPECT_EQ(events(), (std::vector<std::string>{"start R", "complete R Completed"}));
}

TEST_F(AdsTest, ARequestFromAnUpdateIsAnsweredInALaterFrame) {
  struct Asker : AdProbe {
    // Limits the asker to one request, since the update hook runs again in the following frames.
    bool asked = false;
    uint64_t askedIn = 0;
    void onUpdate() override {
      if (asked) return;
      asked = true;
      // Qualified so that the name cannot resolve to the fixture's `world` member, whose scope
      // encloses this local class.
      askedIn = zv::world().frame();
      platform().ads().initialize("1", false, *this);
    }
  };
  auto& a = world.createObject("asker").addComponent<Asker>();
  frames(3);
  EXPECT_EQ(events(), std::vector<std::string>{"init.ok"});
  EXPECT_GT(a.lastFrame, a.askedIn);
}

TEST_F(AdsTest, ShowsThatCannotRunFailInALaterFrame) {
  // Nothing is loaded here either, yet the reason given is NotInitialized: that check comes before
  // the one for a loaded ad.
  ads().show("R", probe());
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"show.failed R NotInitialized"});

  events().clear();
  ads().load("R", probe());
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"load.failed R NotInitialized"});

  startService();
  // The earlier load failed and starting the service did not revive it, so the show now gets as
  // far as NotReady.
  ads().show("R", probe());
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"show.failed R NotReady"});
}

TEST_F(AdsTest, AnAdThatNeverEndsStaysOnScreenAndBlocksASecondShow) {
  startService();
  ads().script().rewarded = LocalAds::Rewarded::Never;
  ads().load("R", probe());
  frame();
  ads().show("R", probe());
  frames(2);
  // Loading the same placement during a show is allowed. With a fresh ad ready, the second show
  // can only be refused because of the one on screen.
  ads().load("R", probe());
  frame();
  ads().show("R", probe());
  frames(100);
  EXPECT_EQ(events(), (std::vector<std::string>{"loaded R", "start R", "loaded R", "show.failed R AlreadyShowing"}));
  EXPECT_TRUE(ads().isShowing());
  EXPECT_EQ(ads().showingPlacement(), "R");
}

TEST_F(AdsTest, ADelayInSecondsRunsOnUnscaledTimeWhileThePlayIsPaused) {
  startService();
  // Frames come first, then seconds. The one frame is over long before the half second, so the
  // seconds decide when the answer comes.
  ads().script().delay = {1, 0.5};
  // With scaled time standing still, a delay measured on it would never run out, and framesUntil
  // would give up after 600 frames with -1.
  Time::setTimeScale(0);
  ads().load("R", probe());
  int took = framesUntil([] { return !events().empty(); });
  // The scale is set through a static call and this fixture does not restore it, so the test does.
  Time::setTimeScale(1);
  EXPECT_EQ(took, 30);  // 0.5 s at 60 frames a second
}

TEST_F(AdsTest, ADelayInFramesIsCountedFromTheRequest) {
  startService();
  ads().script().delay = {5, 0};
  ads().load("R", probe());
  // framesUntil counts the first step after the request as 1, so the answer comes in the fifth
  // step, not after it.
  EXPECT_EQ(framesUntil([] { return !events().empty(); }), 5);
}

TEST_F(AdsTest, TheScriptComesFromTheSettings) {
  Settings::set("ads.init", "failed");
  Settings::set("ads.rewarded", "NoFill");
  Settings::set("ads.banner", "never");
  Settings::set("ads.delay", "0.25");
  Settings::set("ads.delay.frames", "3");
  auto s = LocalAds::Script::fromSettings();
  EXPECT_EQ(s.init, LocalAds::Init::Failed);
  EXPECT_EQ(s.rewarded, LocalAds::Rewarded::NoFill);
  EXPECT_EQ(s.banner, LocalAds::Banner::Never);
  EXPECT_DOUBLE_EQ(s.delay.seconds, 0.25);
  EXPECT_EQ(s.delay.frames, 3);

  // Each unusable value falls back on its own: Completed, 0 seconds and 1 frame. One frame is also
  // the wait seen by the tests that leave the script alone.
  Settings::set("ads.rewarded", "sometimes");
  Settings::set("ads.delay", "-1");
  Settings::set("ads.delay.frames", "three");
  s = LocalAds::Script::fromSettings();
  EXPECT_EQ(s.rewarded, LocalAds::Rewarded::Completed);
  EXPECT_DOUBLE_EQ(s.delay.seconds, 0);
  EXPECT_EQ(s.delay.frames, 1);
  EXPECT_TRUE(log.contains("Setting ads.rewarded = \"sometimes\" is not one of its words"));
  EXPECT_TRUE(log.contains("Setting ads.delay = \"-1\" is out of range; it takes seconds, 0 or more"));
  EXPECT_TRUE(log.contains("Setting ads.delay.frames = \"three\" is not a number; it takes a whole number of frames"));
  // A value that never ends is no delay either.
  Settings::set("ads.delay", "inf");
  s = LocalAds::Script::fromSettings();
  EXPECT_DOUBLE_EQ(s.delay.seconds, 0);
  EXPECT_TRUE(log.contains("Setting ads.delay = \"inf\" is not a number"));
}

// The requester may go at any point before its answer: it hears nothing, and the
// service carries on.
TEST_F(AdsTest, AListenerDestroyedBeforeItsAnswerHearsNothing) {
  startService();
  ads().load("R", probe());
  frame();
  // Neither the start nor the end has been delivered when the listener goes, so both are dropped.
  ads().show("R", probe());
  destroy(probe().gameObject());
  frames(5);
  EXPECT_EQ(events(), std::vector<std::string>{"loaded R"});
  EXPECT_FALSE(ads().isShowing()) << "the show still ended";
  EXPECT_EQ(log.errors(), 0);

  // Destroyed in the very frame its answer comes: the destroy is applied first.
  events().clear();
  auto& late = world.createObject("late").addComponent<AdProbe>();
  ads().load("R", late);
  destroy(late.gameObject());
  frame();
  EXPECT_TRUE(events().empty());
}

TEST_F(AdsTest, TheServiceComesUpEvenWhenItsListenerWentAway) {
  ads().initialize("1", false, probe());
  destroy(probe().gameObject());
  frames(2);
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(ads().isInitialized());
}

TEST_F(AdsTest, AListenerThatThrowsIsLoggedAndTheGameGoesOn) {
  struct Thrower : AdProbe {
    // Left empty on purpose: using it inside the callback is what throws.
    Ref<Object> gone;
    void onAdLoaded(const std::string&) override { gone->setName("x"); }
  };
  startService();
  auto& t = world.createObject("thrower").addComponent<Thrower>();
  ads().load("R", t);
  // Due in the same frame as the throwing listener's answer and requested after it, so hearing it
  // shows that the remaining answers are still delivered.
  ads().load("S", probe());
  frame();
  EXPECT_EQ(log.errors(), 1);
  EXPECT_EQ(events(), std::vector<std::string>{"loaded S"});
}

TEST_F(AdsTest, BannerLoadsShowsAndHides) {
  startService();
  ads().setBannerPosition(BannerPosition::BottomCenter);
  auto& p = probe();
  // Each callback is paired with an owner, whose life decides whether it is still called.
  ads().loadBanner("B", {{p, [] { record("banner.loaded"); }}, {p, [](std::string m) { record("banner.error " + m); }}});
  EXPECT_TRUE(events().empty());
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"banner.loaded"});

  // The "hidden" callback is handed over with the show and kept until hideBanner() is called; that
  // call takes no callbacks.
  ads().showBanner("B", {{}, {p, [] { record("banner.hidden"); }}, {p, [] { record("banner.shown"); }}});
  EXPECT_FALSE(ads().bannerVisible());
  frame();
  EXPECT_TRUE(ads().bannerVisible());
  // Hiding takes effect inside the call, unlike showing, which waits a frame. Only its callback
  // comes later.
  ads().hideBanner();
  EXPECT_FALSE(ads().bannerVisible());
  frame();
  EXPECT_EQ(events(), (std::vector<std::string>{"banner.loaded", "banner.shown", "banner.hidden"}));
  EXPECT_EQ(ads().bannerPosition(), BannerPosition::BottomCenter);
}

TEST_F(AdsTest, ABannerThatFailedToLoadShowsNothing) {
  startService();
  auto& p = probe();
  for (auto script : {LocalAds::Banner::Failed, LocalAds::Banner::NoFill}) {
    ads().script().banner = script;
    ads().loadBanner("B", {{p, [] { record("loaded"); }}, {p, [](std::string) { record("error"); }}});
    // Stepping inside the loop delivers each answer before the script changes for the next load.
    frame();
  }
  ads().showBanner("B", {{}, {}, {p, [] { record("shown"); }}});
  frames(3);
  EXPECT_EQ(events(), (std::vector<std::string>{"error", "error"}));
  EXPECT_FALSE(ads().bannerVisible());
}

TEST_F(AdsTest, BannerCallbacksOfAGoneOwnerAreDropped) {
  startService();
  auto& p = probe();
  ads().loadBanner("B", {{p, [] { record("loaded"); }}, {}});
  destroy(p.gameObject());
  frames(2);
  EXPECT_TRUE(events().empty());
  // The banner did load; a new screen can show it.
  auto& q = world.createObject("q").addComponent<AdProbe>();
  ads().showBanner("B", {{}, {}, {q, [] { record("shown"); }}});
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"shown"});
}

TEST_F(AdsTest, AServiceReplacedWithAnswersPendingTakesThemAlong) {
  startService();
  ads().load("R", probe());
  // The new service uses the same answer queue, so a load answer left behind by the old one would
  // still reach the probe. The replacement also starts uninitialised.
  platform().install(std::make_unique<LocalAds>(platform().answers()));
  frames(3);
  EXPECT_TRUE(events().empty());
  EXPECT_FALSE(ads().isInitialized());
}

TEST_F(AdsTest, AViewerPlaysTheVideoAndSaysHowItEndedInALaterFrame) {
  struct Case {
    const char* what;
    // Ends the running show as a viewer would. It is called twice per case, so it has to be
    // repeatable.
    std::function<void(LocalAds&)> end;
    std::string heard;
  };
  const Case cases[] = {
      {"watched", [](LocalAds& a) { a.endShow(ShowCompletion::Completed); }, "complete R Completed"},
      {"closed early", [](LocalAds& a) { a.endShow(ShowCompletion::Skipped); }, "complete R Skipped"},
      {"player broke", [](LocalAds& a) { a.failShow("The video could not be played"); }, "show.failed R VideoPlayer"},
  };
  startService();
  std::vector<std::string> shown;
  ads().setViewer([&](const std::string& p) { shown.push_back(p); });
  ads().script().rewarded = LocalAds::Rewarded::Skipped;  // the viewer decides, not the script
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    events().clear();
    shown.clear();
    ads().load("R", probe());
    frame();
    ads().show("R", probe());
    // The viewer is called inside show() itself, while the listener hears "start R" only in a
    // later frame.
    EXPECT_EQ(shown, std::vector<std::string>{"R"});
    frames(30);
    EXPECT_EQ(events(), (std::vector<std::string>{"loaded R", "start R"})) << "the video runs until the viewer ends it";
    EXPECT_TRUE(ads().isShowing());
    c.end(ads());
    c.end(ads());  // a second end of the same show says nothing more
    // Still only the load and the start: ending the show queues the last word for the next frame.
    EXPECT_EQ(events().size(), 2u);
    frame();
    EXPECT_EQ(events(), (std::vector<std::string>{"loaded R", "start R", c.heard}));
    EXPECT_FALSE(ads().isShowing());
  }
}

TEST_F(AdsTest, WithAViewerAScriptedFailureStillFailsAndNothingIsShown) {
  startService();
  int shown = 0;
  ads().setViewer([&](const std::string&) { ++shown; });
  // The script keeps its say over failure: the show breaks before the viewer is called, so the
  // viewer has nothing to end.
  ads().script().rewarded = LocalAds::Rewarded::Failed;
  ads().load("R", probe());
  frame();
  ads().show("R", probe());
  ads().endShow(ShowCompletion::Completed);  // no viewer show is on screen: nothing
  frames(3);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"loaded R", "show.failed R VideoPlayer"}));
}
