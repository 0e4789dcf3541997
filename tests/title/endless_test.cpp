// The endless mode on the title: the mode switch, the warp list per variant, the price
// tested when the coin start is pressed, each variant's own scroll slot, the start that
// writes the choice keys the play reads; and the one coin balance under three writers at
// once, read back from the store file after a restart.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TitleFixture.h"
#include "engine/Format.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "play/SceneFlow.h"
#include "player/PlayerMove.h"
#include "title/Title_Achieve.h"
#include "title/Title_InfinityWarp.h"
#include "title/Title_Upgrade.h"

using namespace zv;
using namespace zv::test;
using EPP = zv::EncryptedPlayerPrefs;

namespace {

class EndlessTest : public TitleTest {
 protected:
  Title_LevelSelect& open(int coins = 0) {
    returningPlayer();
    EPP::SetInt("Coin", coins);
    Title_LevelSelect& tl = openTitle();
    seconds(0.3f);
    return tl;
  }
  // Into the endless mode and its warp panel, as the player gets there.
  void toWarpPanel() {
    ASSERT_TRUE(press("ModeBIcon"));
    seconds(1.6f);
    ASSERT_TRUE(hub().InfinityON);
    ASSERT_TRUE(press("ReadyButton"));
    seconds(2.1f);
    ASSERT_TRUE(hub().InfinityWarpON);
  }
  Title_InfinityWarp& warp(int wave) {
    Object* o = world.find("Warp" + std::to_string(wave));
    EXPECT_NE(o, nullptr);
    return *o->getComponent<Title_InfinityWarp>();
  }
  bool waveOpen(int wave) { return warp(wave).WarpBTN->interactable(); }
  SceneMoveTitle& flow() { return *world.findObjectOfType<SceneMoveTitle>(); }
};

}  // namespace

TEST_F(EndlessTest, TheSwitchSavesTheModePulsesTheBackgroundAndComesBack) {
  Title_LevelSelect& tl = open();
  const Color stageColour = Camera::main()->backgroundColor();
  ASSERT_TRUE(press("ModeBIcon"));
  EXPECT_EQ(EPP::GetInt("infinityON"), 1);
  EXPECT_TRUE(tl.BackKeyLock);
  seconds(1.6f);
  EXPECT_FALSE(tl.BackKeyLock);
  EXPECT_TRUE(shown(tl.ModeUI));
  const Color a = Camera::main()->backgroundColor();
  seconds(0.5f);
  EXPECT_NE(Camera::main()->backgroundColor().g, a.g) << "the background pulses";
  ASSERT_TRUE(press("ModeBIcon"));
  EXPECT_EQ(EPP::GetInt("infinityON"), 0);
  seconds(1.6f);
  const Color still = Camera::main()->backgroundColor();
  seconds(0.5f);
  EXPECT_EQ(Camera::main()->backgroundColor().g, still.g) << "stopped";
  EXPECT_EQ(still.g, stageColour.g) << "the stage's own colour again";
}

TEST_F(EndlessTest, EachVariantOpensTheWavesUpToItsBestAndKeepsItsOwnScrollSlot) {
  EPP::SetInt("bestWaveClear", 7);
  EPP::SetInt("bestHardWaveClear", 2);
  Title_LevelSelect& tl = open();
  toWarpPanel();
  for (int w = 0; w <= 16; ++w) EXPECT_EQ(waveOpen(w), w <= 7) << "normal, wave " << w;
  tl.infiScrollRect->setVerticalNormalizedPosition(0.3f);
  ASSERT_TRUE(press("InfiDiffBtnR"));
  EXPECT_EQ(EPP::GetInt("hardmode"), 1);
  for (int w = 0; w <= 16; ++w) EXPECT_EQ(waveOpen(w), w <= 2) << "hard, wave " << w;
  EXPECT_FLOAT_EQ(tl.InfiScrollPos, 0.3f);
  tl.infiScrollRect->setVerticalNormalizedPosition(0.8f);
  // The variant on view pressed again leaves the other one's slot alone.
  ASSERT_TRUE(press("InfiDiffBtnR"));
  EXPECT_FLOAT_EQ(tl.InfiScrollPos, 0.3f);
  ASSERT_TRUE(press("InfiDiffBtnL"));
  EXPECT_FLOAT_EQ(tl.InfiHardScrollPos, 0.8f);
  EXPECT_FLOAT_EQ(tl.infiScrollRect->verticalNormalizedPosition(), 0.3f);
  EXPECT_EQ(EPP::GetInt("hardmode"), 0);
}

TEST_F(EndlessTest, TheWarpPriceIsTestedAtThePressAndTooFewCoinsOpenTheSmallShop) {
  EPP::SetInt("bestWaveClear", 7);
  Title_LevelSelect& tl = open(899);
  toWarpPanel();
  ASSERT_TRUE(press("Warp0"));
  EXPECT_TRUE(shown(tl.InfiStartBtnOBJ)) << "wave 0 needs no payment";
  EXPECT_EQ(tl.InfiStartCoinTXT->text(), "400");
  ASSERT_TRUE(press("Warp5"));
  EXPECT_EQ(tl.InfiStartCoinTXT->text(), "900");
  EXPECT_FALSE(shown(tl.InfiStartBtnOBJ));
  EXPECT_TRUE(shown(tl.InfiAdsStartBtnOBJ));
  EXPECT_TRUE(tl.InfiGoShopOn);
  // The upgrade screen's refresh clears the shared flag; the warp does not go by it.
  tl.TU->UpgradeHandleCtrl();
  EXPECT_FALSE(tl.GoShopOn);
  ASSERT_TRUE(press("InfiCoinStartBtn"));
  EXPECT_TRUE(shown(tl.ShopMenu));
  EXPECT_FALSE(shown(tl.InfiStartBtnOBJ)) << "no start";
  EXPECT_EQ(tl.UnlockWaveNum, 0);
  EXPECT_EQ(EPP::GetInt("Coin"), 899);
  tl.ShopMenu->setActive(false);
  // A coin arrives after the wave was chosen: the press sees it.
  EPP::SetInt("Coin", 900);
  ASSERT_TRUE(press("InfiCoinStartBtn"));
  EXPECT_EQ(EPP::GetInt("Coin"), 0);
  EXPECT_EQ(tl.TU->Coins, 0);
  EXPECT_EQ(tl.UnlockWaveNum, 5);
  EXPECT_TRUE(shown(tl.InfiStartBtnOBJ));
  // The paid wave keeps its start button when chosen again; another wave does not.
  ASSERT_TRUE(press("Warp4"));
  EXPECT_FALSE(shown(tl.InfiStartBtnOBJ));
  ASSERT_TRUE(press("Warp5"));
  EXPECT_TRUE(shown(tl.InfiStartBtnOBJ));
  // After a watched video every wave starts until the title is left.
  tl.UnlockWarp = true;
  for (int w : {1, 6, 7}) {
    ASSERT_TRUE(press("Warp" + std::to_string(w)));
    EXPECT_TRUE(shown(tl.InfiStartBtnOBJ)) << w;
  }
}

TEST_F(EndlessTest, TheStartWritesTheChoiceKeysThatThePlaysManagerReads) {
  EPP::SetInt("bestHardWaveClear", 4);
  EPP::SetInt("P21LockOpen", 1);  // plane 21 frees every warp
  Title_LevelSelect& tl = open();
  if (tl.PS) tl.PS->Player21LockOpen = 1;
  toWarpPanel();
  ASSERT_TRUE(press("InfiDiffBtnR"));
  ASSERT_TRUE(press("Warp3"));
  ASSERT_TRUE(shown(tl.InfiStartBtnOBJ));
  ASSERT_TRUE(press("InfiStartBtn"));
  EXPECT_EQ(EPP::GetInt("infinityON"), 1);
  EXPECT_EQ(EPP::GetInt("hardmode"), 1);
  EXPECT_EQ(EPP::GetInt("startHardWavesNum"), 3);
  ASSERT_GT(framesUntilScene("Play_01"), 0);
  EXPECT_TRUE(gm().InfinityMode);
  EXPECT_EQ(gm().Hardmod, 1);
  EXPECT_EQ(gm().StartWavesNum, 3);
}

// What the play flies from the title's START, the main screen's or the warp panel's: a
// wave above 0 only when it is free or was paid in this visit, else wave 0, and no coin
// is taken by the start itself.
TEST_F(EndlessTest, AStartFliesALaterWaveOnlyWhenItIsFreeOrPaidInThisVisit) {
  struct Case {
    const char* name;
    int coins;
    int savedWave;  // "startWavesNum" as an earlier visit left it
    bool plane21;
    std::function<void()> steps;  // from the title in the endless mode to the START pressed
    int flown;
    int coinsAfter;
    bool hard = false;  // the play is of the hard variant
  };
  auto mainStart = [&] { ASSERT_TRUE(press("StartButton")); };
  // The title opens in the endless mode, as the last visit left it.
  auto toWarpPanel = [&] {
    ASSERT_TRUE(press("ReadyButton"));
    seconds(2.1f);
    ASSERT_TRUE(hub().InfinityWarpON);
  };
  auto chooseAndLeave = [&](int wave) {
    toWarpPanel();
    ASSERT_TRUE(press("Warp" + std::to_string(wave)));
    ASSERT_TRUE(press("InfiWarpClose"));
    seconds(1.1f);
    mainStart();
  };
  auto pay = [&](int wave) {
    toWarpPanel();
    ASSERT_TRUE(press("Warp" + std::to_string(wave)));
    ASSERT_TRUE(press("InfiCoinStartBtn"));
  };
  const Case cases[] = {
      {"no coins, warp 5 chosen and left", 0, 0, false, [&] { chooseAndLeave(5); }, 0, 0},
      {"a start wave 5 saved by an earlier visit", 5000, 5, false, mainStart, 0, 5000},
      {"the same from the warp panel without paying", 5000, 5, false,
       [&] {
         toWarpPanel();
         ASSERT_TRUE(press("Warp0"));
         ASSERT_TRUE(press("Warp5"));
         ASSERT_TRUE(press("InfiWarpClose"));
         seconds(1.1f);
         mainStart();
       },
       0, 5000},
      {"warp 5 chosen and left with the coins to pay", 5000, 0, false, [&] { chooseAndLeave(5); }, 0, 5000},
      {"warp 5 paid, started from the panel", 5000, 0, false,
       [&] {
         pay(5);
         ASSERT_TRUE(press("InfiStartBtn"));
       },
       5, 4100},
      {"warp 5 paid, then the main START", 5000, 0, false,
       [&] {
         pay(5);
         ASSERT_TRUE(press("InfiWarpClose"));
         seconds(1.1f);
         mainStart();
       },
       5, 4100},
      {"warp 5 paid, warp 3 chosen after it", 5000, 0, false,
       [&] {
         pay(5);
         ASSERT_TRUE(press("Warp3"));
         ASSERT_TRUE(press("InfiWarpClose"));
         seconds(1.1f);
         mainStart();
       },
       0, 4100},
      {"plane 21 frees the saved wave", 0, 5, true, mainStart, 5, 0},
      {"warp 5 paid on the normal variant, the hard one's saved wave 5", 5000, 0, false,
       [&] {
         pay(5);
         ASSERT_TRUE(press("InfiDiffBtnR"));
         ASSERT_EQ(hub().StartHardWavesNum, 5);
         ASSERT_TRUE(press("InfiWarpClose"));
         seconds(1.1f);
         mainStart();
       },
       0, 4100, true},
      {"a watched video frees every wave", 0, 0, false,
       [&] {
         static_cast<LocalAds&>(platform().ads()).script().rewarded = LocalAds::Rewarded::Completed;
         toWarpPanel();
         ASSERT_TRUE(press("Warp6"));
         ASSERT_TRUE(press("InfiWatchBtn"));
         seconds(1.5f);
         ASSERT_TRUE(hub().UnlockWarp);
         ASSERT_TRUE(press("InfiStartBtn"));
       },
       6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::deleteAll();
    EPP::SetInt("bestWaveClear", 7);
    EPP::SetInt("infinityON", 1);
    EPP::SetInt("startWavesNum", c.savedWave);
    EPP::SetInt("startHardWavesNum", 5);
    EPP::SetInt("bestHardWaveClear", 7);
    if (c.plane21) EPP::SetInt("P21LockOpen", 1);
    Title_LevelSelect& tl = open(c.coins);
    ASSERT_TRUE(tl.InfinityON);
    if (c.plane21 && tl.PS) tl.PS->Player21LockOpen = 1;
    c.steps();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(framesUntilScene("Play_01"), 0);
    EXPECT_TRUE(gm().InfinityMode);
    EXPECT_EQ(gm().Hardmod != 0, c.hard);
    EXPECT_EQ(gm().StartWavesNum, c.flown);
    EXPECT_EQ(EPP::GetInt(gm().Hardmod != 0 ? "startHardWavesNum" : "startWavesNum"), c.flown);
    EXPECT_EQ(EPP::GetInt("Coin"), c.coinsAfter);
  }
}

// From a save with coins: one gun level bought on the upgrade page, the endless mode
// started at a warp paid with coins, and the play starts at that wave with that power.
TEST_F(EndlessTest, AGunLevelBoughtAndAWarpPaidReachThePlay) {
  EPP::SetInt("bestWaveClear", 6);
  Title_LevelSelect& tl = open(20000);
  ASSERT_TRUE(press("GoUpgradBtn"));
  seconds(2.1f);
  ASSERT_TRUE(press("GunRow"));
  int paid = 0;
  for (int k = 1; k <= 10; ++k) {
    ASSERT_TRUE(press("UpgradeCoinBtn"));
    paid += 200 * k;
  }
  EXPECT_EQ(tl.TU->GunLevelNum, 2);
  EXPECT_FLOAT_EQ(EPP::GetFloat("BulletP"), 60);
  ASSERT_TRUE(press("UpBackIMG"));
  seconds(1.1f);
  toWarpPanel();
  ASSERT_TRUE(press("Warp6"));
  ASSERT_TRUE(press("InfiCoinStartBtn"));
  EXPECT_EQ(EPP::GetInt("Coin"), 20000 - paid - 1000);
  ASSERT_TRUE(press("InfiStartBtn"));
  ASSERT_GT(framesUntilScene("Play_01"), 0);
  frames(2);
  EXPECT_TRUE(gm().InfinityMode);
  EXPECT_EQ(gm().StartWavesNum, 6);
  ASSERT_TRUE(gm().PM);
  EXPECT_FLOAT_EQ(gm().PM->BulletPower, 60) << "the gun's two levels";
}

namespace {
class CoinFileTest : public EndlessTest {
 protected:
  CoinFileTest() {
    file = std::filesystem::temp_directory_path() / ("zv-title-coins-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    EXPECT_TRUE(PlayerPrefs::open(file));
  }
  ~CoinFileTest() override {
    PlayerPrefs::close();
    std::filesystem::remove(file);
    std::filesystem::remove(crash);
  }
  std::filesystem::path file, crash = std::filesystem::temp_directory_path() /
                                      ("zv-title-coins-crash-" + std::to_string(::getpid()) + ".db");
};
}  // namespace

// A coin pack counting up, a goal claimed and a warp paid while it counts: the balance is
// the sum of all three, on the screen and in the store file, which holds it even when the
// game stops without its closing save.
TEST_F(CoinFileTest, APackAGoalAndAWarpAtOnceEndWithTheSumOfAllThreeInTheStoreFile) {
  EPP::SetInt("bestWaveClear", 5);
  EPP::SetInt("AchieveKill", 100);
  Title_LevelSelect& tl = open(1000);
  Title_Upgrade& tu = *tl.TU;
  tu.coinsGetCount1(0);  // + 60,000, counting up for about a second
  ASSERT_GT(tu.CountUpsRunning(), 0);
  seconds(0.2f);
  ASSERT_TRUE(press("AchieveIcon"));
  seconds(1.0f);
  ASSERT_TRUE(press("Goal4"));           // the kill goal: + 300
  ASSERT_TRUE(press("AchieveDoneBtn"));
  ASSERT_TRUE(press("AchieveClose"));
  ASSERT_GT(tu.CountUpsRunning(), 0) << "the pack is still counting";
  toWarpPanel();
  ASSERT_TRUE(press("Warp5"));
  ASSERT_TRUE(press("InfiCoinStartBtn"));  // - 900
  const int sum = 1000 + 60000 + 300 - 900;
  EXPECT_EQ(EPP::GetInt("Coin"), sum);
  std::filesystem::copy_file(file, crash, std::filesystem::copy_options::overwrite_existing);
  framesUntil([&] { return tu.CountUpsRunning() == 0; });
  EXPECT_EQ(tu.Coins, sum);
  EXPECT_EQ(tu.CurrentCoins->text(), formatNumber(std::int64_t{sum}));

  // The store file as the game left it at the last purchase, without a closing save.
  PlayerPrefs::close();
  ASSERT_TRUE(PlayerPrefs::open(crash));
  EXPECT_EQ(EPP::GetInt("Coin"), sum);
  EXPECT_EQ(EPP::GetInt("killTarget"), 2);
  // And after an ordinary restart.
  PlayerPrefs::close();
  ASSERT_TRUE(PlayerPrefs::open(file));
  Title_LevelSelect& again = open(EPP::GetInt("Coin"));
  EXPECT_EQ(again.TU->Coins, sum);
}

// The endless background, colour by colour: up a byte of red and two of green and blue in
// two changes a tenth of a second apart, fifteen times to (35, 70, 80), down the same way
// to (20, 40, 50), and round again, every change on the camera at once.
TEST_F(EndlessTest, TheBackgroundPulsesByteByByteToItsBrightestAndBackRoundAndRound) {
  open();
  struct Change {
    int frame, r, g, b;
  };
  std::vector<Change> want;
  const int tenth = 6, frame = 1;  // 0.1 s and the frame after each pair, at 60 frames a second
  int at = 0;
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (int k = 1; k <= 15; ++k) {
      want.push_back({at, 20 + k, 40 + 2 * k - 1, 50 + 2 * k - 1});
      want.push_back({at += tenth, 20 + k, 40 + 2 * k, 50 + 2 * k});
      at += tenth + frame;
    }
    for (int k = 1; k <= 15; ++k) {
      want.push_back({at, 35 - k, 70 - 2 * k + 1, 80 - 2 * k + 1});
      want.push_back({at += tenth, 35 - k, 70 - 2 * k, 80 - 2 * k});
      at += tenth + frame;
    }
    at += frame;  // (20, 40, 50) set again, one frame, then the next swing
  }
  auto bytes = [] {
    const Color c = Camera::main()->backgroundColor();
    return std::array<int, 3>{toByte(c.r), toByte(c.g), toByte(c.b)};
  };
  ASSERT_TRUE(press("ModeBIcon"));
  std::vector<Change> seen;
  std::array<int, 3> last = bytes();
  seen.push_back({0, last[0], last[1], last[2]});
  for (int f = 1; f <= want.back().frame + 2; ++f) {
    frames(1);
    const auto now = bytes();
    if (now != last) seen.push_back({f, now[0], now[1], now[2]});
    last = now;
  }
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("change " + std::to_string(i));
    EXPECT_EQ(seen[i].r, want[i].r);
    EXPECT_EQ(seen[i].g, want[i].g);
    EXPECT_EQ(seen[i].b, want[i].b);
    EXPECT_EQ(seen[i].frame - seen[0].frame, want[i].frame - want[0].frame);
  }
}

// Wave 0 never costs anything: on either variant, chosen after a wave that needs paying,
// after a paid wave, or found chosen when the list refreshes, it shows the plain start and
// never the video offer.
TEST_F(EndlessTest, WaveZeroAlwaysShowsThePlainStartNeverTheOffer) {
  EPP::SetInt("bestWaveClear", 7);
  EPP::SetInt("bestHardWaveClear", 7);
  Title_LevelSelect& tl = open(5000);
  toWarpPanel();
  auto plainStart = [&] { return shown(tl.InfiStartBtnOBJ) && !shown(tl.InfiAdsStartBtnOBJ); };
  for (const char* variant : {"InfiDiffBtnL", "InfiDiffBtnR"}) {
    SCOPED_TRACE(variant);
    ASSERT_TRUE(press(variant));
    ASSERT_TRUE(press("Warp5"));
    ASSERT_FALSE(plainStart()) << "wave 5 is offered first";
    ASSERT_TRUE(press("Warp0"));
    EXPECT_TRUE(plainStart()) << "chosen after an unpaid wave";
    // Paid for wave 3, then wave 0 again.
    ASSERT_TRUE(press("Warp3"));
    ASSERT_TRUE(press("InfiCoinStartBtn"));
    ASSERT_TRUE(press("Warp0"));
    EXPECT_TRUE(plainStart()) << "chosen after a paid wave";
    // The list refreshes with wave 0 chosen, the offer showing from another press.
    tl.InfiStartBtnOBJ->setActive(false);
    tl.InfiAdsStartBtnOBJ->setActive(true);
    warp(0).WarpBtnCtrl();
    EXPECT_TRUE(plainStart()) << "refreshed with wave 0 chosen";
  }
}
