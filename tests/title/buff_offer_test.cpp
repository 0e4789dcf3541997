// The title's buff menu: a buff for a video, for 1,000 coins, free in the tutorial, for
// plane 22's owners and from the daily reward; its draw and start saved together in the
// one date text, its countdown on the main screen across a restart and a clock put back,
// every way the video can fail with the button taking the next press, and the buff's
// effect in the next play.
#include <filesystem>
#include <unistd.h>

#include "StoreFile.h"
#include "TitleFixture.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "player/PlayerMove.h"
#include "services/VideoAdsManager_Buff.h"
#include "weapons/Spaceship.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

const DateTime kNoon = *DateTime::make(2026, 6, 1, 12, 0, 0);

class BuffOfferTest : public TitleTest {
 protected:
  BuffOfferTest() {
    dir_ = std::filesystem::temp_directory_path() /
           ("zv-buff-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    EXPECT_TRUE(PlayerPrefs::open(prefsFile()));
    PlayerPrefs::deleteAll();
    PlayerPrefs::save();
    Clock::set(kNoon);
  }
  ~BuffOfferTest() override {
    Clock::useSystem();
    PlayerPrefs::close();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path prefsFile() const { return dir_ / "prefs.db"; }
  // The game closing without a word and starting again: only the store file is left.
  void restart() {
    if (Object* ads = world.find("AdManager")) world.destroyImmediate(*ads);
    PlayerPrefs::close();
    EXPECT_TRUE(PlayerPrefs::open(prefsFile()));
  }

  LocalAds& ads() { return static_cast<LocalAds&>(platform().ads()); }
  VideoAdsManager_Buff& offer() { return *Camera::main()->getComponent<VideoAdsManager_Buff>(); }
  // A returning player's title, past the status check half a second after it opens.
  Title_LevelSelect& open(int coins, LocalAds::Rewarded rewarded = LocalAds::Rewarded::Completed) {
    platform().install(std::make_unique<LocalAds>(platform().answers()));
    ads().script().rewarded = rewarded;
    returningPlayer();
    EPP::SetInt("Coin", coins);
    PlayerPrefs::save();
    Title_LevelSelect& tl = openTitle();
    seconds(0.6f);
    return tl;
  }
  void toMenu() {
    ASSERT_TRUE(press("ReadyButton"));
    seconds(1.0f);
    ASSERT_TRUE(hub().BuffMenuOn);
  }
  // A buff already had: its keys as a grant leaves them, `age` seconds ago.
  void hadBuff(int buff, std::int64_t age) {
    EPP::SetInt("randombuff", buff);
    EPP::SetInt("buffmode", 1);
    EPP::SetString("BuffTime", formatDateTime(kNoon.addSeconds(-age)));
    EPP::SetString("FreeStartTime", formatDateTime(kNoon.addSeconds(-age)));
  }
  bool usable(const Ref<Button>& b) { return b && b->interactable(); }
  bool failure(const char* text) {
    const Ref<Text>& t = offer().FailText;
    return t && t->gameObject().activeInHierarchy() && t->text() == text;
  }
  std::string timeLeft() { return hub().BuffTimerText->text(); }
  bool buffShown() { return shown(hub().BuffUi) && shown(hub().BuffWings) && !shown(hub().BuffUiOFF); }
  // Asserts that a buff was granted at the clock's time.
  void granted(const char* how) {
    SCOPED_TRACE(how);
    const int b = hub().RandomBuffNum;
    EXPECT_GE(b, 1);
    EXPECT_LE(b, 5);
    EXPECT_EQ(EPP::GetInt("randombuff"), b);
    EXPECT_EQ(EPP::GetString("BuffTime"), formatDateTime(Clock::now())) << "in the invariant date text";
    EXPECT_EQ(hub().BuffListText->text(), hub().BuffName(b));
  }

  std::filesystem::path dir_;
};

}  // namespace

// The first run offers its own video; the watched video grants a buff in the video mode,
// saved at once, and the countdown starts on the main screen with the wings.
TEST_F(BuffOfferTest, TheFirstRunsVideoGrantsABuffAndItsCountdown) {
  Title_LevelSelect& tl = open(0);
  VideoAdsManager_Buff& o = offer();
  EXPECT_TRUE(o.m_uiBufferAd->activeSelf());
  EXPECT_FALSE(o.m_uiBufferFree->activeSelf());
  EXPECT_TRUE(usable(o._BtnVideoAds));
  EXPECT_EQ(tl.BuffButtonTimerText->text(), "");
  EXPECT_TRUE(shown(tl.BuffUiOFF));
  EXPECT_FALSE(shown(tl.BuffUi));
  toMenu();

  StoreFile file(prefsFile());
  ASSERT_TRUE(file.isOpen());
  const auto before = file.commits();
  ASSERT_TRUE(press("BuffFirstAd"));
  EXPECT_FALSE(press("BuffFirstAd")) << "one request at a time";
  seconds(1.0f);
  granted("video");
  EXPECT_EQ(file.commits() - before, 1u) << "the draw and its start in one save";
  EXPECT_EQ(file.savedString("BuffTime"), formatDateTime(kNoon));
  EXPECT_EQ(file.savedInt("randombuff"), tl.RandomBuffNum);
  EXPECT_EQ(EPP::GetInt("buffmode"), 2);
  EXPECT_EQ(EPP::GetInt("china_bufftype"), 2);
  EXPECT_EQ(EPP::GetInt("buffCount"), 1);
  EXPECT_FALSE(EPP::HasKey("FreeStartTime")) << "only the coin and free buffs date it";
  EXPECT_EQ(o.m_nBufferMode, 2);
  EXPECT_FALSE(usable(o._BtnVideoAds));
  EXPECT_FALSE(usable(o.m_BtnBuffer_Ad));
  EXPECT_TRUE(usable(o.m_BtnBuffer_Coin));
  EXPECT_TRUE(buffShown());
  EXPECT_EQ(timeLeft(), "00:10:00");
  Clock::advance(1);
  seconds(1.1f);
  EXPECT_EQ(timeLeft(), "00:09:59");
  EXPECT_EQ(tl.BuffButtonTimerText->text(), "00:09:59");
  EXPECT_FALSE(log.contains("Traget Error")) << "a buff started this second is not a clock put back";
}

// Every way the video can fail grants nothing, says why, and the button takes the next
// press, which gets its buff once a video comes: no video to load, a failed or skipped show
// (the facade's "not available"), and no network, where nothing is asked at all.
TEST_F(BuffOfferTest, AVideoThatDoesNotComeGrantsNothingAndTheButtonTakesTheNextPress) {
  const struct {
    const char* name;
    LocalAds::Rewarded rewarded;
    bool offline;
    const char* says;
  } rows[] = {
      {"no video to load", LocalAds::Rewarded::NoFill, false, VideoAdsManager_Buff::kNoVideoText},
      {"the show failed", LocalAds::Rewarded::Failed, false, VideoAdsManager_Buff::kNoVideoText},
      {"closed before its end", LocalAds::Rewarded::Skipped, false, VideoAdsManager_Buff::kNoVideoText},
      {"no network", LocalAds::Rewarded::Completed, true, VideoAdsManager_Buff::kNoNetworkText},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    PlayerPrefs::deleteAll();
    EPP::SetString("FreeStartTime", formatDateTime(kNoon.addDays(-1)));  // not the first run
    Settings::set("device.network", row.offline ? "none" : "wifi");
    // Offline the script would give a video: asking for one would grant a buff.
    Title_LevelSelect& tl = open(0, row.rewarded);
    toMenu();
    EXPECT_FALSE(shown(offer().m_uiBufferAd)) << "a returning player has the menu's buttons";
    ASSERT_TRUE(press("BuffAdBtn"));
    seconds(1.5f);
    EXPECT_EQ(tl.RandomBuffNum, 0);
    EXPECT_EQ(EPP::GetInt("randombuff"), 0);
    EXPECT_FALSE(EPP::HasKey("BuffTime"));
    EXPECT_FALSE(EPP::HasKey("buffCount"));
    EXPECT_FALSE(buffShown());
    EXPECT_TRUE(failure(row.says));
    EXPECT_TRUE(usable(offer().m_BtnBuffer_Ad));
    EXPECT_TRUE(offer().m_bReadyToPush);

    // Later, with a video to be had (the placement has loaded one meanwhile).
    Settings::set("device.network", "wifi");
    ads().script().rewarded = LocalAds::Rewarded::Completed;
    seconds(5.0f);
    ASSERT_TRUE(press("BuffAdBtn"));
    seconds(1.5f);
    granted("the next press");
    EXPECT_FALSE(shown(offer().FailText->gameObject()));
    EXPECT_FALSE(usable(offer().m_BtnBuffer_Ad));
  }
}

// The coin buff: exactly 1,000 coins buy it, paid with the draw in one save, and leave the
// coin button on its way to the shop; 999 open the shop and change nothing. A coin buff
// during a running one draws again and starts the ten minutes anew, with one countdown.
TEST_F(BuffOfferTest, ThousandCoinsBuyABuffInOneSaveAndFewerOpenTheShop) {
  const struct {
    int coins;
    bool buys;
  } rows[] = {{1000, true}, {999, false}, {25000, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.coins);
    PlayerPrefs::deleteAll();
    EPP::SetString("FreeStartTime", formatDateTime(kNoon.addDays(-1)));
    Title_LevelSelect& tl = open(row.coins);
    toMenu();
    StoreFile file(prefsFile());
    const auto before = file.commits();
    ASSERT_TRUE(press("BuffBuyCoin"));
    frame();
    if (!row.buys) {
      EXPECT_TRUE(tl.ShopOn) << "the shop opens";
      EXPECT_EQ(file.commits(), before) << "nothing saved";
      EXPECT_EQ(EPP::GetInt("Coin"), 999);
      EXPECT_FALSE(EPP::HasKey("BuffTime"));
      EXPECT_EQ(tl.RandomBuffNum, 0);
      continue;
    }
    granted("coins");
    EXPECT_EQ(file.commits() - before, 1u) << "the price and the buff in one save";
    EXPECT_EQ(file.savedInt("Coin"), row.coins - 1000);
    EXPECT_EQ(file.savedString("BuffTime"), formatDateTime(kNoon));
    EXPECT_EQ(tl.TU->Coins, row.coins - 1000);
    EXPECT_EQ(tl.TU->CurrentCoins->text(), formatNumber(std::int64_t{row.coins - 1000}));
    EXPECT_EQ(EPP::GetInt("buffmode"), 1);
    EXPECT_EQ(EPP::GetInt("china_bufftype"), 1);
    EXPECT_EQ(EPP::GetString("FreeStartTime"), formatDateTime(kNoon));
    EXPECT_EQ(offer().m_nBufferMode, 1);
    EXPECT_TRUE(usable(tl.BuffBuyCoin));
    EXPECT_FALSE(usable(offer().m_BtnBuffer_Ad));
    if (row.coins == 1000) {
      ASSERT_TRUE(press("BuffBuyCoin"));
      frame();
      EXPECT_TRUE(tl.ShopOn) << "0 coins left: the next press opens the shop";
      EXPECT_EQ(EPP::GetInt("Coin"), 0);
      continue;
    }
    // A second buy five minutes on: a new draw, ten minutes from now.
    Clock::advance(300);
    seconds(1.1f);
    EXPECT_EQ(timeLeft(), "00:05:00");
    ASSERT_TRUE(press("BuffBuyCoin"));
    frame();
    granted("a second coin buff");
    EXPECT_EQ(EPP::GetInt("Coin"), row.coins - 2000);
    EXPECT_EQ(EPP::GetInt("buffCount"), 2);
    seconds(1.1f);
    EXPECT_EQ(timeLeft(), "00:10:00");
    Clock::advance(599);
    seconds(1.1f);
    EXPECT_EQ(timeLeft(), "00:00:01");
    EXPECT_TRUE(buffShown()) << "the first buff's end is not the second's";
  }
}

// A video that is still waiting when a coin buff is bought ends without a buff of its own,
// however it answers: the menu is in the coin buff's mode.
TEST_F(BuffOfferTest, AVideoStillWaitingWhenCoinsBuyABuffGrantsNothingMore) {
  EPP::SetString("FreeStartTime", formatDateTime(kNoon.addDays(-1)));
  open(5000, LocalAds::Rewarded::Completed);
  std::function<void()> finish;
  ads().setViewer([&](const std::string&) { finish = [&] { ads().endShow(ShowCompletion::Completed); }; });
  toMenu();
  ASSERT_TRUE(press("BuffAdBtn"));
  frames(5);
  ASSERT_TRUE(finish) << "the video is on screen";
  offer().Buff_Coin();
  frame();
  granted("coins");
  const int drawn = hub().RandomBuffNum;
  finish();
  seconds(1.5f);
  EXPECT_EQ(EPP::GetInt("buffCount"), 1) << "one draw";
  EXPECT_EQ(hub().RandomBuffNum, drawn);
  EXPECT_EQ(EPP::GetInt("china_bufftype"), 1);
  EXPECT_EQ(offer().m_nBufferMode, 1);
  EXPECT_FALSE(failure(VideoAdsManager_Buff::kNoVideoText));
}

// The free buffs: the tutorial's (the magnet, uncounted), plane 22's button, and the daily
// reward's prize, each in the free mode with its start saved; only plane 22's owners see
// their button.
TEST_F(BuffOfferTest, TheFreeBuffsOfTheTutorialPlaneTwentyTwoAndTheDailyReward) {
  // The tutorial's step before the first upgrade is over.
  EPP::SetInt("tutorialCheck", 0);
  EPP::SetInt("tutorialCheck2", 4);
  platform().install(std::make_unique<LocalAds>(platform().answers()));
  Title_LevelSelect& tl = openTitle();
  seconds(0.6f);
  tl.TutorialCheck2 = 4;
  offer().Buff_Tuto();
  granted("tutorial");
  EXPECT_EQ(tl.RandomBuffNum, 4);
  EXPECT_FALSE(EPP::HasKey("buffCount"));
  EXPECT_EQ(EPP::GetInt("buffmode"), 1);
  EXPECT_FALSE(EPP::HasKey("china_bufftype"));
  EXPECT_EQ(EPP::GetString("FreeStartTime"), formatDateTime(kNoon));

  for (bool owner : {false, true}) {
    SCOPED_TRACE(owner ? "plane 22 owned" : "plane 22 locked");
    PlayerPrefs::deleteAll();
    EPP::SetString("FreeStartTime", formatDateTime(kNoon.addDays(-1)));
    Title_LevelSelect& t = open(0);
    t.PS->Player22LockOpen = owner ? 1 : 0;
    toMenu();
    EXPECT_EQ(shown(t.FreeBuffButton), owner);
    EXPECT_EQ(press("FreeBuffButton"), owner);
    frame();
    if (owner) {
      granted("plane 22");
    } else {
      EXPECT_FALSE(EPP::HasKey("BuffTime"));
    }
  }

  PlayerPrefs::deleteAll();
  EPP::SetString("FreeStartTime", formatDateTime(kNoon.addDays(-1)));
  open(0);
  Clock::advance(42);
  ASSERT_TRUE(offer().callMethod("Buff_DailyReward")) << "the daily screen reaches it by name";
  granted("daily reward");
  EXPECT_EQ(EPP::GetInt("buffmode"), 1);
  EXPECT_EQ(EPP::GetString("FreeStartTime"), formatDateTime(Clock::now()));
  EXPECT_FALSE(usable(offer().m_BtnBuffer_Ad));
  seconds(0.5f);
  EXPECT_TRUE(buffShown());
}

// "BuffTime" outlives the game: a title opened on a restart five minutes later counts the
// rest down from 00:05:00 and ends the buff when its ten minutes are over; one opened when
// they are over clears it at once. The clock put back during a buff starts it from now.
TEST_F(BuffOfferTest, TheBuffsTimeIsReadBackAcrossARestartAndAClockPutBack) {
  EPP::SetString("FreeStartTime", formatDateTime(kNoon.addDays(-1)));
  open(3000);
  toMenu();
  ASSERT_TRUE(press("BuffBuyCoin"));
  frame();
  const int drawn = hub().RandomBuffNum;
  ASSERT_GE(drawn, 1);

  restart();
  Clock::advance(300);
  {
    Title_LevelSelect& tl = openTitle();
    EXPECT_EQ(tl.RandomBuffNum, drawn) << "the start-up shows the stored buff";
    EXPECT_EQ(tl.BuffListText->text(), tl.BuffName(drawn));
    seconds(1.0f);
    EXPECT_EQ(timeLeft(), "00:05:00");
    EXPECT_TRUE(buffShown());
    EXPECT_FALSE(usable(offer().m_BtnBuffer_Ad)) << "no video while a buff runs";
    EXPECT_TRUE(usable(offer().m_BtnBuffer_Coin));
    EXPECT_EQ(offer().m_nBufferMode, 2);
    Clock::advance(299);
    seconds(1.1f);
    EXPECT_EQ(timeLeft(), "00:00:01");
    Clock::advance(1);
    seconds(2.2f);
    EXPECT_FALSE(buffShown()) << "ten minutes: over";
    EXPECT_EQ(EPP::GetInt("randombuff"), 0);
    EXPECT_EQ(EPP::GetInt("buffmode"), 2);
    EXPECT_EQ(tl.RandomBuffNum, 0);
    EXPECT_EQ(tl.BuffButtonTimerText->text(), "");
    EXPECT_TRUE(usable(offer().m_BtnBuffer_Ad));
    EXPECT_TRUE(usable(offer().m_BtnBuffer_Coin));
    StoreFile file(prefsFile());
    EXPECT_EQ(file.savedInt("randombuff"), 0) << "saved at once";
  }

  // Found over by the title's check: a buff of 601 s, while one of 600 still runs then.
  for (std::int64_t age : {600, 601}) {
    SCOPED_TRACE(age);
    PlayerPrefs::deleteAll();
    Clock::set(kNoon);
    hadBuff(3, age);
    Title_LevelSelect& tl = open(0);
    EXPECT_EQ(EPP::GetInt("randombuff"), age <= 600 ? 3 : 0);
    EXPECT_EQ(offer().m_bBufferTimerOn || buffShown(), age <= 600);
    EXPECT_TRUE(usable(offer().m_BtnBuffer_Coin));
    if (age > 600) {
      EXPECT_EQ(EPP::GetInt("buffmode"), 2);
      EXPECT_TRUE(usable(offer().m_BtnBuffer_Ad));
      EXPECT_EQ(tl.BuffButtonTimerText->text(), "");
    }
  }

  // The clock put back an hour during a buff: the buff runs ten minutes from now.
  PlayerPrefs::deleteAll();
  Clock::set(kNoon);
  hadBuff(5, 120);
  open(0);
  seconds(1.0f);
  EXPECT_EQ(timeLeft(), "00:08:00");
  Clock::advance(-3600);
  seconds(1.1f);
  EXPECT_TRUE(log.contains("Traget Error:Refix:"));
  EXPECT_EQ(EPP::GetString("BuffTime"), formatDateTime(Clock::now()));
  EXPECT_EQ(timeLeft(), "00:10:00");
  EXPECT_EQ(EPP::GetInt("randombuff"), 5);

  // A start that is no date at all reads as long over; one failing its tag runs from now.
  for (bool tampered : {false, true}) {
    SCOPED_TRACE(tampered ? "tampered" : "not a date");
    PlayerPrefs::deleteAll();
    Clock::set(kNoon);
    hadBuff(2, 10);
    if (tampered)
      PlayerPrefs::setString("BuffTime", formatDateTime(kNoon.addDays(-3)));
    else
      EPP::SetString("BuffTime", "yesterday at noon");
    open(0);
    EXPECT_EQ(EPP::GetInt("randombuff"), tampered ? 2 : 0);
    if (tampered) {
      EXPECT_EQ(EPP::GetString("BuffTime"), formatDateTime(kNoon)) << "rewritten";
    }
  }
}

// What a play started with a buff flies with, against a plane 1 without one: the coins a
// pickup pays, the gun's interval, the medals, the magnet and the shield. Each buff is had
// through the coin button and the play started from the buff menu.
TEST_F(BuffOfferTest, APlayStartedWithABuffFliesWithItsEffect) {
  struct Flown {
    int coinsPerPickup;
    float shotDelay;
    int medals;
    float magnet;
    float shieldTime;
  };
  auto fly = [&]() -> Flown {
    if (framesUntilScene("Play_01", 600) < 0) {
      ADD_FAILURE() << "no play";
      return {};
    }
    GameMnger& g = gm();
    untilPlay();
    Flown f{};
    const int before = g.Coin;
    g.CoinGet();
    f.coinsPerPickup = g.Coin - before;
    f.shotDelay = g.PM->spaceship->shotDelay;
    f.medals = g.PM->PowUP;
    f.magnet = g.PM->MagnetMeter;
    f.shieldTime = g.ShieldTime;
    return f;
  };
  EPP::SetString("FreeStartTime", formatDateTime(kNoon.addDays(-1)));
  open(0);
  toMenu();
  ASSERT_TRUE(press("BuffStartButton"));
  const Flown bare = fly();
  ASSERT_FALSE(HasFailure());

  const struct {
    int buff;
    std::function<void(const Flown&)> check;
  } rows[] = {
      {1, [&](const Flown& f) { EXPECT_EQ(f.coinsPerPickup, 2 * bare.coinsPerPickup); }},
      {2, [&](const Flown& f) { EXPECT_FLOAT_EQ(f.shotDelay, bare.shotDelay * 0.85f); }},
      {3, [&](const Flown& f) { EXPECT_EQ(f.medals, bare.medals + 6); }},
      {4, [&](const Flown& f) { EXPECT_FLOAT_EQ(f.magnet, bare.magnet + 5); }},
      {5, [&](const Flown& f) { EXPECT_FLOAT_EQ(f.shieldTime, 7.5f); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.buff);
    open(100000);
    toMenu();
    // Bought again until the draw is this row's buff.
    for (int i = 0; i < 200 && hub().RandomBuffNum != row.buff; ++i) {
      ASSERT_TRUE(press("BuffBuyCoin"));
      frame();
    }
    ASSERT_EQ(hub().RandomBuffNum, row.buff);
    Clock::advance(30);
    ASSERT_TRUE(press("BuffStartButton"));
    const Flown f = fly();
    row.check(f);
    EXPECT_TRUE(gm().PM->BuffWingEff && gm().PM->BuffWingEff->activeSelf()) << "the wings in play";
  }

  // Ten minutes on, the next play flies bare and the buff is cleared.
  Clock::advance(601);
  open(0);
  toMenu();
  ASSERT_TRUE(press("BuffStartButton"));
  const Flown after = fly();
  EXPECT_EQ(after.coinsPerPickup, bare.coinsPerPickup);
  EXPECT_FLOAT_EQ(after.magnet, bare.magnet);
  EXPECT_EQ(EPP::GetInt("randombuff"), 0);
}
