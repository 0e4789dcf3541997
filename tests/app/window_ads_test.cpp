// The ad card: a countdown that ends as watched, a close button and the back key that
// skip, a window that goes away and fails the video; the game hears each in a later frame.
#include <climits>

#include "app/WindowAds.h"
#include "engine/PlatformFixture.h"
#include "engine/platform/Ads.h"
#include "engine/render/DrawList.h"

using namespace zv;
using namespace zv::test;
using zv::app::AdOverlay;

namespace {

// Portrait screen shared by presses, layout and rasterized pictures, so {540, 960} is its centre
// in each of them.
const glm::vec2 kScreen(1080, 1920);

// One object listens for initializing, loading and showing. Success of the first two is left
// unrecorded, so events() holds only load failures and what happens to a show.
struct Watcher : Behaviour, AdsInitListener, AdsLoadListener, AdsShowListener {
  void onInitializationComplete() override {}
  void onInitializationFailed(AdsInitError, const std::string&) override {}
  void onAdLoaded(const std::string&) override {}
  void onAdLoadFailed(const std::string&, AdsLoadError, const std::string&) override { record("load.failed"); }
  void onShowStart(const std::string& p) override { record("start " + p); }
  void onShowFailure(const std::string& p, AdsShowError, const std::string& m) override {
    record("failed " + p + ": " + m);
  }
  void onShowComplete(const std::string& p, ShowCompletion c) override {
    record(std::string(c == ShowCompletion::Completed ? "watched " : "skipped ") + p);
  }
};

class AdCardTest : public PlatformTest {
 protected:
  // Both members below are built before this body runs. Initializing is answered in later frames,
  // so two pass before the card is attached, and each test starts with an attached card.
  AdCardTest() {
    ads().initialize("1", false, watcher);
    frames(2);
    EXPECT_TRUE(card.attach());
  }
  // The cast is unchecked: it holds only while the platform's ads service is a LocalAds.
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  // Load and show each need a frame for their answer to arrive. The final clear drops "start
  // Rewarded", so a test compares only what follows the start.
  void showAd() {
    ads().load("Rewarded", watcher);
    frame();
    ads().show("Rewarded", watcher);
    frame();
    events().clear();
  }
  Watcher& watcher = world.createObject("watcher").addComponent<Watcher>();
  AdOverlay card{5};
};

}  // namespace

TEST_F(AdCardTest, TheCountdownRunsOnRealTimeAndEndsAsWatched) {
  showAd();
  ASSERT_TRUE(card.active());
  EXPECT_EQ(card.placement(), "Rewarded");
  EXPECT_EQ(card.secondsLeft(), 5);
  // 5 - 2.2 leaves 2.8, which reads as 3: the seconds are rounded up.
  card.update(2.2f);
  EXPECT_EQ(card.secondsLeft(), 3);
  frames(10);
  EXPECT_TRUE(events().empty()) << "nothing is heard while the video plays";
  // 2.2 + 2.8 is exactly the card's 5 seconds, so the video must end on reaching zero, not only
  // after passing it.
  card.update(2.8f);
  EXPECT_FALSE(card.active());
  EXPECT_TRUE(events().empty()) << "the answer comes at a frame boundary, not inside the update";
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"watched Rewarded"});
}

TEST_F(AdCardTest, TheCloseButtonAndTheBackKeySkipAndOtherPressesDoNothing) {
  struct Case {
    const char* what;
    std::function<void(AdOverlay&)> act;
  };
  // The press lands 5 units inside the button's corner as the card reports it, so the case follows
  // the layout if the button moves.
  const Case cases[] = {
      {"close button", [](AdOverlay& c) { c.press(AdOverlay::closeButton(kScreen).min + glm::vec2(5), kScreen); }},
      {"back key", [](AdOverlay& c) { c.back(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case ends its video, so every round needs a new one; the same card stays attached and
    // must show again after a skip.
    showAd();
    card.press({540, 960}, kScreen);  // the middle of the video
    card.press({20, 20}, kScreen);
    EXPECT_TRUE(card.active());
    // Only one of the five seconds is used up, so the end seen below comes from the action and not
    // from the countdown.
    card.update(1);
    c.act(card);
    EXPECT_FALSE(card.active());
    frame();
    EXPECT_EQ(events(), std::vector<std::string>{"skipped Rewarded"});
  }
}

TEST_F(AdCardTest, AWindowThatGoesFailsTheVideoOnScreenAndStopsShowingVideos) {
  showAd();
  // Detaching in the middle of a video does two things: it fails the running show, heard at the
  // next frame, and it takes the viewer away from the service.
  card.detach();
  frame();
  EXPECT_EQ(events(), std::vector<std::string>{"failed Rewarded: The video player was closed"});
  EXPECT_FALSE(ads().hasViewer());
  events().clear();
  ads().load("Rewarded", watcher);
  frame();
  // With no viewer the service still answers the show, without card.update ever being called; a
  // game waiting for its reward is not left hanging.
  ads().show("Rewarded", watcher);
  frames(3);
  EXPECT_FALSE(card.active());
  EXPECT_EQ(events(), (std::vector<std::string>{"start Rewarded", "watched Rewarded"})) << "the script ends it again";
}

TEST_F(AdCardTest, TheCardPaintsOverEverythingWithItsCountdownAndCloseButton) {
  DrawList list;
  card.appendDrawItems(list, kScreen);
  EXPECT_EQ(list.size(), 0u) << "no card without a video";
  showAd();
  // 4.5 seconds remain, which still reads as 5 in the text expected below.
  card.update(0.5f);
  card.appendDrawItems(list, kScreen);
  std::vector<std::string> texts;
  for (const DrawItem& it : list.items()) {
    EXPECT_EQ(it.pass, DrawPass::Overlay);
    // INT_MAX is the largest order there is, so no other item can be given a higher one.
    EXPECT_EQ(it.order, INT_MAX);
    // Items that are not text give null here and are passed over; the rest are compared in the
    // order they were added.
    if (const DrawText* t = list.text(it)) texts.push_back(t->text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Video ad", "A stand-in: no real ad plays here", "Reward in 5 s", "X",
                                             "Close: no reward"}))
      << "the card says what it is; the placement's name is not for the player";
  EXPECT_TRUE(log.contains("Ad stand-in: a video of the placement Rewarded plays"));
  Bitmap picture = rasterize(list, 1080, 1920);
  EXPECT_GT(picture.atScreen({540, 960}).b, 0.5f) << "the video panel";
  EXPECT_LT(picture.atScreen({20, 20}).r, 0.1f) << "the dark card";
}

TEST_F(AdCardTest, AShownBannerIsAStripAtTheBottomCentreUnderTheCard) {
  DrawList list;
  // The function is static and takes no card: what it draws follows the banner calls made on the
  // ads service.
  AdOverlay::appendBanner(list, kScreen);
  EXPECT_EQ(list.size(), 0u) << "no strip before the banner is shown";
  ads().loadBanner("Banner", {});
  frame();
  ads().showBanner("Banner", {});
  frame();
  ASSERT_TRUE(ads().bannerVisible());
  AdOverlay::appendBanner(list, kScreen);
  ASSERT_GE(list.size(), 1u);
  const AdOverlay::Box strip = AdOverlay::bannerStrip(kScreen);
  // Screen y grows upward, so a minimum of 0 puts the strip on the bottom edge.
  EXPECT_EQ(strip.min.y, 0);
  EXPECT_NEAR((strip.min.x + strip.max.x) * 0.5f, 540, 1e-3f);
  EXPECT_GT(strip.max.y, 50);
  EXPECT_LT(strip.max.y, 300) << "a strip, not a screen";
  for (const DrawItem& it : list.items()) EXPECT_LT(it.order, INT_MAX) << "the ad card stays on top of it";
  Bitmap picture = rasterize(list, 1080, 1920);
  // The strip is more than 50 high and less than 300, so y = 20 falls inside it and y = 960 well
  // above it.
  EXPECT_GT(picture.atScreen({540, 20}).r, 0.8f);
  EXPECT_LT(picture.atScreen({540, 960}).r, 0.1f) << "nothing above the strip";
  ads().hideBanner();
  // appendBanner adds to what the list already holds, so the old strip must be cleared before an
  // empty result can mean anything.
  list.clear();
  AdOverlay::appendBanner(list, kScreen);
  EXPECT_EQ(list.size(), 0u) << "a hidden banner leaves no strip";
}

TEST_F(AdCardTest, ARealAdsServiceIsLeftToShowItsOwnVideos) {
  // The constructor attached this card to the local service, so it lets go before another service
  // takes that place.
  card.detach();
  // It reports itself initialized, so the refused attach below cannot be put down to a service
  // that is not ready.
  struct Real : AdsService {
    void initialize(const std::string&, bool, ListenerRef<AdsInitListener>) override {}
    bool isInitialized() const override { return true; }
    void load(const std::string&, ListenerRef<AdsLoadListener>) override {}
    void show(const std::string&, ListenerRef<AdsShowListener>) override {}
    void setBannerPosition(BannerPosition) override {}
    void loadBanner(const std::string&, BannerLoadCallbacks) override {}
    void showBanner(const std::string&, BannerShowCallbacks) override {}
    void hideBanner(bool) override {}
  };
  // From here on ads() must not be used, since the installed service is no longer a LocalAds.
  platform().install(std::make_unique<Real>());
  AdOverlay other;
  EXPECT_FALSE(other.attach());
  other.detach();  // nothing to undo
}
