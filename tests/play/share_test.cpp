// The share button: the reward's day rule, the captured file handed to the share sheet,
// the coins when the press comes while the result counts, and captures that never come.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "PlayFixture.h"
#include "engine/Format.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/ui/Controls.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;
namespace fs = std::filesystem;

namespace {
// Gives each test its own data folder and a fixed clock, so that captures land where they can be
// checked and the day rule does not depend on the real date.
class ShareTest : public PlayTest {
 protected:
  ShareTest() {
    // The process id keeps test runs that go side by side out of each other's folder. Leftovers of
    // an earlier run with the same id are removed first.
    dir_ = fs::temp_directory_path() / ("zv-share-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    DataDir::setOverride(dir_);
    // The last day of a year, so that moving on by one day changes the day, the month and the year
    // together.
    Clock::set({2026, 12, 31, 10, 20, 30});
  }
  // The clock and the data folder are set for the whole process and have to be put back for the
  // tests that follow. The removal takes an error code because a destructor must not throw.
  ~ShareTest() override {
    Clock::useSystem();
    DataDir::clearOverride();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const std::vector<ShareRequest>& shares() { return platform().share().requests(); }
  fs::path dir_;
};
}  // namespace

TEST_F(ShareTest, TheRewardIsPaidAtMostTenTimesADayAndNeverWhenTheClockWentBack) {
  // Below ten shares a day the count goes up by one and 100 coins are paid. An earlier saved day
  // starts the count again at 1, even from 10. A saved day later than today pays nothing and
  // leaves both keys as they are.
  const struct {
    const char* what;
    const char* savedDay;  // nullptr: never shared
    int savedCount;
    bool paid;
    int countAfter;
    const char* dayAfter;
  } cases[] = {
      {"the first share ever", nullptr, 0, true, 1, "2026-12-31"},
      {"the fourth today", "2026-12-31", 3, true, 4, "2026-12-31"},
      {"the tenth today", "2026-12-31", 9, true, 10, "2026-12-31"},
      {"the eleventh today", "2026-12-31", 10, false, 10, "2026-12-31"},
      {"the first of a new day", "2026-12-30", 10, true, 1, "2026-12-31"},
      {"a year later", "2025-12-31", 7, true, 1, "2026-12-31"},
      {"the clock went back", "2027-01-01", 2, false, 2, "2027-01-01"},
      {"a short damaged day counts as today", "2026-1", 4, true, 5, "2026-12-31"},
      {"a long unreadable day counts as today", "not a date at all", 4, true, 5, "2026-12-31"},
      {"a negative count reads as none", "2026-12-31", -5, true, 1, "2026-12-31"},
  };
  GameMnger& g = quietPlay();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EPP::SetInt("Coin", 1000);
    if (c.savedDay) {
      EPP::SetString("SNS_Date", c.savedDay);
      EPP::SetInt("SNS_Count", c.savedCount);
    } else {
      // Deleted and not set to empty, since the keys of the round before would otherwise make this
      // look like a later share.
      EPP::DeleteKey("SNS_Date");
      EPP::DeleteKey("SNS_Count");
    }
    g.CheckShareReward();
    EXPECT_EQ(EPP::GetInt("Coin"), c.paid ? 1100 : 1000);
    EXPECT_EQ(EPP::GetInt("SNS_Count"), c.countAfter);
    EXPECT_EQ(EPP::GetString("SNS_Date"), c.dayAfter);
    // After an unpaid call g.Coins may still hold the total of an earlier round, because the
    // stored coins are reset behind its back. It is compared after a payment alone.
    if (c.paid) {
      EXPECT_EQ(g.Coins, 1100);
    }
  }
}

TEST_F(ShareTest, ElevenPressesInADayPayTenTimesAndTheNextDayPaysAgain) {
  GameMnger& g = quietPlay();
  EPP::SetInt("Coin", 0);
  // Ten presses pay 10 x 100 coins; the eleventh adds neither coins nor a count.
  for (int press = 0; press < 11; ++press) g.CheckShareReward();
  EXPECT_EQ(EPP::GetInt("Coin"), 1000);
  EXPECT_EQ(EPP::GetInt("SNS_Count"), 10);
  Clock::advance(24 * 3600);
  g.CheckShareReward();
  EXPECT_EQ(EPP::GetInt("Coin"), 1100);
  EXPECT_EQ(EPP::GetInt("SNS_Count"), 1);
  EXPECT_EQ(EPP::GetString("SNS_Date"), "2027-01-01");
}

// The endless result's button, pressed as soon as it shows while the score still counts:
// the reward adds to the balance the play banked, and the capture is shared.
TEST_F(ShareTest, TheShareButtonPaysOnTheBankedCoinsAndSharesTheCapturedScreen) {
  EPP::SetInt("Coin", 500);
  EPP::SetInt("infinityON", 1);
  GameMnger& g = quietPlay();
  g.gamescore = 123456;
  g.Coin = 40;
  g.ClearWave = 3;
  g.Infi_Clear = true;
  g.GoGameOverUi();
  ASSERT_GT(framesUntil([&] { return g.UIShare->activeSelf(); }, 600), 0);
  const int banked = EPP::GetInt("Coin");
  // The bank holds the 500 stored before, the 40 picked up and something more that the result
  // itself adds, so the exact sum is read and not assumed.
  EXPECT_GT(banked, 500 + 40);
  ASSERT_TRUE(g.UIShare->getComponentInChildren<Button>()->click());
  EXPECT_EQ(EPP::GetInt("Coin"), banked + 100);
  // The request does not come with the click: the capture has to be written first, and the poll
  // needs some frames to find it.
  ASSERT_GT(framesUntil([&] { return !shares().empty(); }, 60), 0);
  const ShareRequest& r = shares().back();
  EXPECT_EQ(r.filePath, (dir_ / "screenshot.png").string());
  EXPECT_TRUE(fs::exists(r.filePath)) << "written by the engine's screen capture";
  EXPECT_GT(fs::file_size(r.filePath), 0u);
  EXPECT_EQ(r.text, "");
  EXPECT_EQ(r.mimeType, "image/png");
  EXPECT_TRUE(r.showChooser);
  EXPECT_TRUE(r.url.empty() && r.subject.empty() && r.chooserTitle.empty());
  // Ten more seconds let the result finish counting. If it wrote back a balance taken before the
  // press, the 100 coins would be lost here.
  frames(600);
  EXPECT_EQ(EPP::GetInt("Coin"), banked + 100) << "nothing after the press overwrites the reward";
  EXPECT_EQ(g.Coins, banked + 100);
}

TEST_F(ShareTest, TheSecondCaptureKeepsItsTimeStampedNameAndSharesIt) {
  GameMnger& g = quietPlay();
  g.Screenshot();
  ASSERT_GT(framesUntil([&] { return !shares().empty(); }, 60), 0);
  const ShareRequest& r = shares().back();
  // Day, month and year, then the time, all from the fixed clock, so two captures in different
  // seconds get different names.
  EXPECT_EQ(r.filePath, (dir_ / "31-12-2026_10:20:30_screenshot.png").string());
  EXPECT_TRUE(fs::exists(r.filePath));
  EXPECT_EQ(r.text, "Test text");
  EXPECT_EQ(r.subject, "Test subject.");
  EXPECT_EQ(r.chooserTitle, "Select sharing app");
  g.Clear_SavedScreenShots();
  EXPECT_FALSE(fs::exists(r.filePath));
}

// A file that cannot be written: both polls give up after their time and share nothing.
TEST_F(ShareTest, ACaptureThatNeverComesEndsItsPollAndSharesNothing) {
  for (bool second : {false, true}) {
    SCOPED_TRACE(second ? "the time-stamped capture" : "the share button's capture");
    GameMnger& g = quietPlay();
    log.clear();
    // The folder in this name does not exist, so the capture cannot create its file and the poll
    // waits in vain.
    g.ScreenshotName = "no such folder/shot.png";
    if (second)
      g.Screenshot();
    else
      g.ShareScreenshotWithText("");
    // The whole waiting time at 60 frames a second, plus half a second of margin.
    frames(static_cast<int>(GameMnger::kShareWaitSeconds * 60) + 30);
    EXPECT_TRUE(shares().empty());
    EXPECT_GE(log.errors(), 1);
    const int errors = log.errors();
    // A poll still running would log again in these ten seconds, so the error count must stand
    // still.
    frames(600);
    EXPECT_EQ(log.errors(), errors) << "the poll has ended";
  }
}
