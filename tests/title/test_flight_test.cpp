// The hangar's free-play button on the title: a watched video gives the locked plane on
// view three test flights, kept in the save; a video that does not come gives nothing,
// says so, and the button can be pressed again.
#include "TitleFixture.h"
#include "core/SavedKeys.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/HangarDoor.h"
#include "hangar/PlayerSelect.h"
#include "services/VideoAdsManager_TestFlight.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

class TestFlightTest : public TitleTest {
 protected:
  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  VideoAdsManager_TestFlight& offer() { return *Camera::main()->getComponent<VideoAdsManager_TestFlight>(); }
  Title_LevelSelect& open(LocalAds::Rewarded rewarded = LocalAds::Rewarded::Completed) {
    platform().install(std::make_unique<LocalAds>(platform().answers()));
    ads().script().rewarded = rewarded;  // before the scene: its placement loads under it
    returningPlayer();
    Title_LevelSelect& tl = openTitle();
    frames(5);
    return tl;
  }
  void showPlane(int plane) {
    world.findObjectOfType<HangarDoor>()->OpenPlanes();
    seconds(2.1f);
    hub().PS->playerIndex = plane - 1;
    hub().PS->PlayerSelectCtr();
    hub().PlayerLockButton();
  }
  bool failureShown() { return offer().FailText && offer().FailText->gameObject().activeSelf(); }
  // One press of the free-play button and the time the answer takes to be polled.
  bool watch() {
    const bool pressed = press("PlayerBuyAds");
    seconds(1.0f);
    return pressed;
  }
};

}  // namespace

// A watched video: plane 26's key (the last) holds three flights, the panel and the start
// button take the plane, and A second video later sets three again.
TEST_F(TestFlightTest, AWatchedVideoGivesThePlaneOnViewThreeFlights) {
  Title_LevelSelect& tl = open();
  showPlane(26);
  ASSERT_FALSE(tl.startbutton->interactable()) << "a locked plane without flights";
  ASSERT_TRUE(watch());
  EXPECT_EQ(EPP::GetInt("P26TestFlight"), 3);
  EXPECT_TRUE(tl.startbutton->interactable()) << "the start button takes the plane now";
  EXPECT_FALSE(shown(hub().PS->PlayerBuyBtn)) << "the lock panel made way for the flights";
  EXPECT_EQ(hub().PS->TestFlightNumText->text(), hub().PS->FreePlayStr + " : 3");
  EXPECT_FALSE(failureShown());
  EXPECT_TRUE(offer().m_bReadyToPush);
  EXPECT_TRUE(offer()._BtnAdsTestFlight->interactable());

  // One flight left, the video once more: three, not four.
  EPP::SetInt("P26TestFlight", 1);
  offer().OnBtnVideoAds();
  seconds(1.0f);
  EXPECT_EQ(EPP::GetInt("P26TestFlight"), 3);
}

// Plane 1 is everybody's: a video while it is on view writes no key, and the title is
// refreshed all the same.
TEST_F(TestFlightTest, PlaneOneWritesNoKey) {
  Title_LevelSelect& tl = open();
  showPlane(1);
  offer().OnBtnVideoAds();
  seconds(1.0f);
  for (int plane = 2; plane <= 26; ++plane) EXPECT_FALSE(EPP::HasKey(testFlightKey(plane))) << plane;
  EXPECT_TRUE(tl.startbutton->interactable());
  EXPECT_TRUE(offer().m_bReadyToPush);
}

// Each way the video can end: only a view to the end gives flights; every other end says
// so under the button, which takes the next press, and the next video that comes gives them.
TEST_F(TestFlightTest, EachEndOfTheVideoAndTheButtonAgain) {
  const struct {
    const char* name;
    LocalAds::Rewarded end;
    bool granted;
  } rows[] = {{"watched", LocalAds::Rewarded::Completed, true},
              {"closed early", LocalAds::Rewarded::Skipped, false},
              {"the show failed", LocalAds::Rewarded::Failed, false},
              {"no video to be had", LocalAds::Rewarded::NoFill, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EPP::DeleteKey("P9TestFlight");
    open(row.end);
    showPlane(9);
    ASSERT_TRUE(watch());
    EXPECT_EQ(EPP::GetInt("P9TestFlight"), row.granted ? 3 : 0);
    EXPECT_EQ(failureShown(), !row.granted);
    if (!row.granted) {
      EXPECT_EQ(offer().FailText->text(), VideoAdsManager_TestFlight::kNoVideoText);
      EXPECT_TRUE(shown(hub().PS->PlayerBuyBtn)) << "the plane is still offered";
      ads().script().rewarded = LocalAds::Rewarded::Completed;
      ads().script().delay = {};
      seconds(61.0f);  // the placement loads a video again (its longest pause between tries)
      ASSERT_TRUE(watch()) << "the button takes the next press";
      EXPECT_EQ(EPP::GetInt("P9TestFlight"), 3);
      EXPECT_FALSE(failureShown());
    }
  }
}

// A second press while the video is on its way asks for nothing more, and the flights go
// to the plane the video was asked for, even when another is on view when it ends.
TEST_F(TestFlightTest, OneRequestAtATimeForThePlaneItWasAskedFor) {
  open();
  ads().script().delay = {1, 2.0};
  showPlane(12);
  ASSERT_TRUE(press("PlayerBuyAds"));
  EXPECT_FALSE(offer().m_bReadyToPush);
  EXPECT_FALSE(press("PlayerBuyAds")) << "the button waits for the answer";
  offer().OnBtnVideoAds();  // and a call past it is ignored
  hub().PS->playerIndex = 13;
  seconds(3.0f);
  EXPECT_EQ(EPP::GetInt("P12TestFlight"), 3);
  EXPECT_FALSE(EPP::HasKey("P13TestFlight"));
}

// The product word of the plane on view, kept for plane 1; none without a hangar.
TEST_F(TestFlightTest, TheSelectedPlanesWord) {
  open();
  showPlane(24);
  EXPECT_EQ(offer().getSelectedAirplaneName(), "primula");
  showPlane(1);
  EXPECT_EQ(offer().getSelectedAirplaneName(), "primula");
  offer().PS = nullptr;
  EXPECT_EQ(offer().getSelectedAirplaneName(), "");
  EXPECT_TRUE(log.contains("PS is null"));
}
