// Every way a rewarded request can end, and what the requester hears: 0 after a completed
// view, "not available" in every other case, exactly once, in a later frame; never after
// the requester has gone.
#include "ServicesFixture.h"
#include "engine/platform/Analytics.h"

using namespace zv;
using namespace zv::test;

namespace {
class RewardedTest : public ServicesTest {
 protected:
  RewardedTest() { adsObject(); }
};
}  // namespace

TEST_F(RewardedTest, EveryOutcomeEndsInExactlyOneCode) {
  enum class Before { Loaded, NotStarted, OnScreen };
  struct Case {
    const char* name;
    Before before;
    LocalAds::Rewarded script;
    int code;
  };
  constexpr int W = AdManager::kAdWatched, NA = AdManager::kAdNotAvailable;
  const Case cases[] = {
      {"watched to the end", Before::Loaded, LocalAds::Rewarded::Completed, W},
      {"closed early", Before::Loaded, LocalAds::Rewarded::Skipped, NA},
      {"an end the service cannot tell", Before::Loaded, LocalAds::Rewarded::Unknown, NA},
      {"the show fails", Before::Loaded, LocalAds::Rewarded::Failed, NA},
      {"no video to load", Before::Loaded, LocalAds::Rewarded::NoFill, NA},
      {"the service has not started", Before::NotStarted, LocalAds::Rewarded::Completed, NA},
      {"another video is on screen", Before::OnScreen, LocalAds::Rewarded::Completed, NA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    auto step = [&] { w.step(1.0f / 60.0f); };
    if (c.before == Before::NotStarted) ads().script().init = LocalAds::Init::Never;
    // NoFill has to be set before the placement loads. The other outcomes wait until after the
    // load, so that a video is ready and it is the show that ends in the scripted way.
    if (c.script == LocalAds::Rewarded::NoFill) ads().script().rewarded = c.script;
    Object& o = w.createObject("Ads");
    o.addComponent<AdMgr>();
    auto& placement = o.addComponent<RewardedAdsMgr>();
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(placement.HasRewardAd(), c.before != Before::NotStarted && c.script != LocalAds::Rewarded::NoFill);
    ads().script().rewarded = c.script;
    Requester* first = nullptr;
    if (c.before == Before::OnScreen) {
      // Replaces the row's Completed: the first video must stay up for the whole case, so that the
      // second request finds the screen taken and the first requester still has no code.
      ads().script().rewarded = LocalAds::Rewarded::Never;
      first = &w.createObject("First").addComponent<Requester>();
      first->ask();
      step();
      step();
      ASSERT_TRUE(ads().isShowing());
    }
    Requester& r = w.createObject("Requester").addComponent<Requester>();
    r.ask();
    EXPECT_TRUE(r.codes.empty()) << "never inside the request";
    // Half a second of frames, long enough for a second code to turn up; the comparison with a
    // one-element list would catch it.
    for (int i = 0; i < 30; ++i) step();
    EXPECT_EQ(r.codes, std::vector<int>{c.code});
    if (first) {
      EXPECT_TRUE(first->codes.empty()) << "the video on screen is still the first one's";
    }
  }
}

TEST_F(RewardedTest, ACompletedViewPaysOnceWithOneAnalyticsEventAndTheNextLoadStarts) {
  untilLoaded();
  Requester& r = requester();
  LogCapture lines;
  r.ask();
  const int took = framesUntil([&] { return !r.codes.empty(); }, 60);
  // More than one frame, so the answer came neither inside the request nor in the first frame
  // after it.
  ASSERT_GT(took, 1);
  EXPECT_EQ(r.codes, std::vector<int>{0});
  EXPECT_TRUE(rewarded().loading()) << "the next video loads in the same step";
  int events = 0;
  // Adds one for a line that begins with this text; a match further along in a line does not
  // count.
  for (const LogLine& l : lines.lines()) events += l.text.find("Analytics ad event: reward received, video") == 0;
  EXPECT_EQ(events, 1);
  frames(30);
  EXPECT_EQ(r.codes.size(), 1u);
  EXPECT_TRUE(rewarded().HasRewardAd()) << "ready for the next request";
}

TEST_F(RewardedTest, ADirectShowWithoutAnActionStillCountsTheView) {
  untilLoaded();
  LogCapture lines;
  rewarded().ShowAd({});
  frames(10);
  EXPECT_TRUE(lines.contains("Analytics ad event: reward received, video, AdNetwork, Rewarded_Android"));
}

// The network's name is a setting: it reaches the log escaped.
TEST_F(RewardedTest, TheNetworksNameFromTheSettingsReachesTheLogEscaped) {
  // Set after the constructor has made the placement, so the name must be read later than its
  // creation.
  Settings::set("ads.network", "Net\nerror: forged\x1b[2J");
  untilLoaded();
  LogCapture lines;
  rewarded().ShowAd({});
  frames(10);
  // The doubled backslashes stand for visible characters: the log holds a backslash and an n where
  // the setting had a line break.
  EXPECT_TRUE(lines.contains("Analytics ad event: reward received, video, Net\\nerror: forged\\x1b[2J, Rewarded_Android"));
  for (const LogLine& l : lines.lines()) EXPECT_EQ(l.text.find_first_of("\n\x1b"), std::string::npos) << l.text;
}

TEST_F(RewardedTest, ACompletionForAnotherPlacementChangesNothing) {
  untilLoaded();
  Requester& r = requester();
  // The video never ends by itself, so a code could come only from the completion reported below
  // under the banner's id.
  ads().script().rewarded = LocalAds::Rewarded::Never;
  r.ask();
  frames(3);
  rewarded().onShowComplete("Banner_Android", ShowCompletion::Completed);
  frames(5);
  EXPECT_TRUE(r.codes.empty());
}

// The scene changes while the video is on screen: the requester is gone when the answer
// comes, and nothing reaches it (the sanitizer build catches any touch of its memory).
TEST_F(RewardedTest, AnAnswerAfterTheRequesterIsDestroyedReachesNobody) {
  for (LocalAds::Rewarded how : {LocalAds::Rewarded::Completed, LocalAds::Rewarded::Failed,
                                 LocalAds::Rewarded::NoFill}) {
    World w;
    ads().script().rewarded = how;
    Object& o = w.createObject("Ads");
    o.addComponent<AdMgr>();
    o.addComponent<RewardedAdsMgr>();
    o.addComponent<GPGSMng>();
    for (int i = 0; i < 10; ++i) w.step(1.0f / 60.0f);
    // Set after the loading steps, so it slows the answer to the request and not the first load.
    ads().script().delay = {3, 0};
    Object& req = w.createObject("Requester");
    req.addComponent<Requester>().ask();
    // Destroyed before a single step has run, while the answer is still to come.
    w.destroy(req);
    LogCapture lines;
    for (int i = 0; i < 20; ++i) w.step(1.0f / 60.0f);
    for (const LogLine& l : lines.lines())
      EXPECT_NE(l.level, LogLevel::Error) << l.text;
    EXPECT_FALSE(ads().isShowing());
  }
}

TEST_F(RewardedTest, ACancelledRequestHearsNothing) {
  untilLoaded();
  Requester& r = requester();
  r.ask();
  AdManager::GetInstance()->CancelRewardAD(r.request);
  frames(20);
  EXPECT_TRUE(r.codes.empty());
  Requester& next = requester();
  next.ask();
  frames(20);
  EXPECT_EQ(next.codes, std::vector<int>{0}) << "a later request is left alone";
}

TEST_F(RewardedTest, WithoutAPlacementInTheSceneTheRequestEndsNotAvailable) {
  destroy(*world.find("Ads"));
  frame();
  Requester& r = requester();
  LogCapture lines;
  r.ask();
  frames(2);
  EXPECT_EQ(r.codes, std::vector<int>{AdManager::kAdNotAvailable});
  EXPECT_TRUE(lines.contains("put RewardedAdsMgr on the scene's \"Ads\" object"));
}

TEST_F(RewardedTest, TheAnswerComesWhileThePlayIsPaused) {
  untilLoaded();
  // With the time scale at 0 the answers must not depend on scaled time. The same requester asks
  // twice, so its list grows to two codes.
  Time::setTimeScale(0);
  Requester& r = requester();
  r.ask();
  frames(20);
  EXPECT_EQ(r.codes, std::vector<int>{0});
  ads().script().rewarded = LocalAds::Rewarded::Failed;
  r.ask();
  frames(20);
  EXPECT_EQ(r.codes, (std::vector<int>{0, AdManager::kAdNotAvailable}));
}
