// The title's start of a play: the play choice it writes, the play counters, test
// flights, the endless variants, the start-wave purchase, the rewarded unlock and the
// loading tip.
#include "PlayFixture.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/render/Particles.h"
#include "hangar/PlayerSelect.h"
#include "play/SceneFlow.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_LevelSelect.h"

using namespace zv;
using namespace zv::test;

namespace {
// Each test prepares stored keys, calls openTitle() to load the title from them, adjusts the
// selection through tl() and ps(), then presses a button and reads back keys and scene state. Keys
// that the title reads while it starts must be written before openTitle(); selections must be set
// after it, because they live on objects of the loaded scene.
class StartButtonTest : public PlayTest {
 protected:
  // Returns void because the fatal ASSERT_ macros can only be used in a void function.
  void openTitle() {
    // A returning player, unless the test says otherwise: a fresh one is sent into the
    // first game, the lesson.
    if (!EncryptedPlayerPrefs::HasKey("tutorialCheck2")) {
      // Written only when "tutorialCheck2" is missing, so a test that stores its own value first
      // keeps it, while one that calls deleteAll() gets the returning player again on its next
      // opening.
      EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);
      EncryptedPlayerPrefs::SetInt("tutorialCheck2", 6);
    }
    ASSERT_TRUE(SceneManager::loadNow("Title"));
    frame();  // the start hooks
    // Looked up again on every opening, since the component found in an earlier load belongs to
    // that load's scene.
    flow = world.findObjectOfType<SceneMoveTitle>();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(flow->TL && flow->PS && flow->LLang);
  }
  Title_LevelSelect& tl() { return *flow->TL; }
  PlayerSelect& ps() { return *flow->PS; }
  // The default -999 tells a missing key apart from the stored values used here, including 0 and
  // negative ones such as -2.
  int getInt(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, -999); }

  // Null until openTitle() has run, and tl() and ps() dereference it without a check. The scene
  // owns the object.
  SceneMoveTitle* flow = nullptr;
};
}  // namespace

TEST_F(StartButtonTest, ThePlayChoiceIsWrittenAndThePlaySceneLoadsATenthOfASecondLater) {
  openTitle();
  ps().playerIndex = 9;
  ps().Player10LockOpen = 1;
  ps().AddBulletPower = 0.25f;
  ps().AddMissilePower = 0.5f;
  tl().StageCurrentNum = 1;
  tl().StageSubNumber = 1;
  tl().DifficultNum = 0;
  EncryptedPlayerPrefs::SetInt("playnumtest", 4);
  EncryptedPlayerPrefs::SetInt("fromLogo", 1);
  openTitle();  // the start hook reads "playnumtest"
  // Set again because ps() now leads to the PlayerSelect of the second load, not the one filled in
  // above.
  ps().playerIndex = 9;
  flow->StartButton();

  EXPECT_EQ(getInt("PlayerNum"), 9);
  EXPECT_EQ(getInt("Level"), 1);
  EXPECT_EQ(getInt("SubLevel"), 1);
  EXPECT_EQ(getInt("Difficult"), 0);
  EXPECT_EQ(getInt("infinityON"), 0);
  // Stage 1-1 on easy: (1 x 0.4 x 10 + 150) grows by 0.3 of itself plus 100, times 0.9.
  EXPECT_NEAR(EncryptedPlayerPrefs::GetFloat("EnemyHP"), 270.18f, 1e-3f);
  // The stored 4 was read as the title opened, and the press writes it back one higher.
  EXPECT_EQ(getInt("playnumtest"), 5);
  EXPECT_EQ(getInt("fromLogo"), 0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("china_airplanetype"), "orchid");
  EXPECT_TRUE(flow->LoadingIMG->activeSelf());
  EXPECT_EQ(flow->LoadingText->text(), "  Now Loading...");
  // The load is delayed, which is why the loading picture and its text can be checked first. Six
  // frames make up the tenth of a second.
  EXPECT_EQ(framesUntilScene("Play_01"), 6);
}

TEST_F(StartButtonTest, PlayCountersStartAtOneAndANegativeOneCountsAsNone) {
  struct Case {
    std::optional<int> stored;
    int after;
  };
  // The rule is the larger of the stored value and 0, plus 1: -3 gives 1 rather than -2, a missing
  // key gives 1, and 5 gives 6.
  const Case cases[] = {{std::nullopt, 1}, {-3, 1}, {0, 1}, {5, 6}};
  for (bool endless : {false, true}) {
    for (const Case& c : cases) {
      // Clears what the previous case counted; otherwise the check that the other mode's key is
      // absent would fail once both modes have been played.
      PlayerPrefs::deleteAll();
      const char* mine = endless ? "InfinityGameCount" : "StageGameCount";
      const char* other = endless ? "StageGameCount" : "InfinityGameCount";
      if (c.stored) EncryptedPlayerPrefs::SetInt(mine, *c.stored);
      openTitle();
      tl().InfinityON = endless;
      flow->StartButton();
      EXPECT_EQ(getInt(mine), c.after) << mine << " stored " << c.stored.value_or(-1);
      // Checks for the key itself, since a counter wrongly written as 0 should fail too.
      EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(other)) << other;
    }
  }
}

TEST_F(StartButtonTest, ALockedPlaneSpendsATestFlightAndAnOwnedOneNever) {
  struct Case {
    int index;
    bool owned;
    std::optional<int> stored;
    std::optional<int> after;
  };
  // Columns are plane index, owned, flights before and flights after. Only a count above zero is
  // spent: 2 becomes 1, while 0 and -2 stay as they are. An owned plane keeps its 2.
  const Case cases[] = {
      {5, false, 2, 1}, {5, false, 0, 0}, {5, false, -2, -2}, {5, true, 2, 2}, {25, false, 1, 0},
      // Where the plane number gains a digit: index 8 is "P9TestFlight", index 9 "P10TestFlight".
      {1, false, 3, 2}, {8, false, 3, 2}, {9, false, 3, 2}, {9, true, 3, 3}, {24, false, 2, 1},
  };
  for (const Case& c : cases) {
    PlayerPrefs::deleteAll();
    // Keys number the planes from one, so index 5 uses the keys of plane 6. Both are stored before
    // the title opens.
    if (c.owned) EncryptedPlayerPrefs::SetInt(lockOpenKey(c.index + 1), 1);
    if (c.stored) EncryptedPlayerPrefs::SetInt(testFlightKey(c.index + 1), *c.stored);
    openTitle();
    ps().playerIndex = c.index;
    flow->StartButton();
    EXPECT_EQ(getInt(testFlightKey(c.index + 1)), c.after.value_or(-999)) << "plane index " << c.index;
  }
  // Plane index 0 is the first plane, always owned: it has no test-flight key at all.
  PlayerPrefs::deleteAll();
  openTitle();
  ps().playerIndex = 0;
  flow->StartButton();
  // Planes 2 to 26 cover the indices 1 to 25, so the press must not create a test-flight key for
  // some other plane either.
  for (int plane = 2; plane <= 26; ++plane) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(testFlightKey(plane)));
}

TEST_F(StartButtonTest, TheEndlessVariantWritesOnlyItsOwnStartWaveAndListPosition) {
  struct Case {
    int hardMode;
    const char* wave;
    const char* scroll;
    const char* otherWave;
    const char* otherScroll;
  };
  const Case cases[] = {{1, "startHardWavesNum", "infiHardscrollrect", "startWavesNum", "infiscrollrect"},
                        {0, "startWavesNum", "infiscrollrect", "startHardWavesNum", "infiHardscrollrect"}};
  for (const Case& c : cases) {
    PlayerPrefs::deleteAll();
    // Marker values for the variant not being played; they differ from the 3, 4 and 0.6 set below,
    // so a write to the wrong key shows up.
    EncryptedPlayerPrefs::SetInt(c.otherWave, 7);
    EncryptedPlayerPrefs::SetFloat(c.otherScroll, 0.25f);
    openTitle();
    tl().InfinityON = true;
    tl().HardModeNum = c.hardMode;
    // Both waves are set in both runs, with different numbers, so taking the wave of the wrong
    // variant would give 3 instead of 4 or the reverse.
    tl().StartWavesNum = 3;
    tl().StartHardWavesNum = 4;
    tl().UnlockWaveNum = 3;  // both paid in this visit
    tl().UnlockWaveNumHard = 4;
    // Stage 12 at difficulty 2 is chosen to show that the stage selection has no part in the
    // endless enemy health of 400.
    tl().StageCurrentNum = 12;
    tl().DifficultNum = 2;
    tl().infiScrollRect->setVerticalNormalizedPosition(0.6f);
    flow->StartButton();
    EXPECT_EQ(getInt("infinityON"), 1);
    EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat("EnemyHP"), 400) << "whatever the stage selection";
    EXPECT_EQ(getInt(c.wave), c.hardMode ? 4 : 3);
    EXPECT_NEAR(EncryptedPlayerPrefs::GetFloat(c.scroll), 0.6f, 1e-3f);
    EXPECT_EQ(getInt(c.otherWave), 7) << "kept";
    EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat(c.otherScroll), 0.25f) << "kept";
    EXPECT_FALSE(tl().InfiWarpMenuOBJ->activeSelf());
    EXPECT_EQ(flow->InfinityGameCount, 1);
  }
}

TEST_F(StartButtonTest, AStartWaveIsBoughtOnlyWhenTheCoinsCoverItAtThePress) {
  struct Case {
    int hardMode, wave, coins;
    bool staleFlags;  // the shared shop flag and the warp's own one say "short" from an earlier refresh
    bool bought;
  };
  // The price is 100 per wave plus 400, so wave 3 costs 700 and wave 5 costs 900. The first two
  // rows sit on either side of that limit.
  const Case cases[] = {
      {0, 3, 700, false, true},   // 3 x 100 + 400
      {0, 3, 699, false, false},  // short by one: the shop opens instead
      {1, 5, 900, false, true},   // the hard variant's own wave and price
      {0, 3, 5000, true, true},   // the balance at the press counts, not an old flag
  };
  for (const Case& c : cases) {
    PlayerPrefs::deleteAll();
    openTitle();
    tl().HardModeNum = c.hardMode;
    (c.hardMode ? tl().StartHardWavesNum : tl().StartWavesNum) = c.wave;
    tl().GoShopOn = tl().InfiGoShopOn = c.staleFlags;
    EncryptedPlayerPrefs::SetInt("Coin", c.coins);
    // The coins were stored after the title opened, so the balance held by TU has to be read again
    // before the press.
    tl().TU->CoinReload();
    // Counted before the press, because the scene may already hold effects; a purchase must add
    // exactly one and a refusal none.
    const size_t effects = world.findObjectsOfType<ParticleSystem>().size();
    flow->StartButton_Coin();
    const std::string what = std::to_string(c.coins) + " coins for wave " + std::to_string(c.wave);
    // With 5000 coins and wave 3 the balance drops by 700 to 4300; with 699 it stays at 699.
    EXPECT_EQ(tl().TU->Coins, c.bought ? c.coins - SceneMoveTitle::StartWavePrice(c.wave) : c.coins) << what;
    EXPECT_EQ(c.hardMode ? tl().UnlockWaveNumHard : tl().UnlockWaveNum, c.bought ? c.wave : 0) << what;
    EXPECT_EQ(tl().InfiStartBtnOBJ->activeSelf(), c.bought) << what;
    EXPECT_EQ(tl().InfiAdsStartBtnOBJ->activeSelf(), !c.bought) << what;
    EXPECT_EQ(tl().ShopMenu->activeSelf(), !c.bought) << what;
    // The stored balance must agree with the one in memory whether or not the purchase went
    // through.
    EXPECT_EQ(getInt("Coin"), tl().TU->Coins) << what;
    EXPECT_EQ(world.findObjectsOfType<ParticleSystem>().size(), effects + (c.bought ? 1 : 0)) << what;
    if (c.bought) {
      EXPECT_EQ(getInt("Coin"), tl().TU->Coins);
      EXPECT_EQ(tl().TU->CurrentCoins->text(), formatNumber(std::int64_t{tl().TU->Coins}));
    }
  }
}

TEST_F(StartButtonTest, AWatchedVideoUnlocksTheWarpAndASkippedOneLeavesTheButtons) {
  // The watched video comes first on purpose of coverage: the skipped run then also shows that an
  // unlock does not outlast a new opening of the title.
  for (auto outcome : {LocalAds::Rewarded::Completed, LocalAds::Rewarded::Skipped}) {
    openTitle();
    frames(5);  // the title's video has loaded
    // The cast relies on the test platform's ads being a LocalAds, whose script decides how the
    // next rewarded video ends.
    static_cast<LocalAds&>(platform().ads()).script().rewarded = outcome;
    flow->OnBtnUnityAds();
    // The flag drops at the press and comes back only once the video has ended, which is what
    // makes the second press below harmless.
    EXPECT_FALSE(flow->m_bReadyToPush);
    flow->OnBtnUnityAds();  // a second press while the first waits does nothing
    frames(90);
    const bool watched = outcome == LocalAds::Rewarded::Completed;
    EXPECT_EQ(tl().UnlockWarp, watched);
    EXPECT_EQ(tl().InfiStartBtnOBJ->activeSelf(), watched);
    EXPECT_EQ(tl().InfiAdsStartBtnOBJ->activeSelf(), !watched);
    EXPECT_TRUE(flow->m_bReadyToPush) << "the button takes a press again, whatever the video did";
  }
}

TEST_F(StartButtonTest, TheLoadingTipTakesTurnsOncePerVisit) {
  // Gives the index of the active tip picture, the last one if several are active, or -1 if none
  // is. It captures by reference, so it follows flow to the newly loaded title after each opening.
  auto shownPicture = [&] {
    int shown = -1;
    for (size_t i = 0; i < flow->LoadingTipOBJ.size(); ++i)
      if (flow->LoadingTipOBJ[i]->activeSelf()) shown = static_cast<int>(i);
    return shown;
  };
  // The first-run tutorial shows its own tip and leaves the turn where it was.
  EncryptedPlayerPrefs::SetInt("tutorialCheck2", 2);
  // A turn of 3 differs from the tutorial's picture 8, so the checks can tell whether the stored
  // turn was used or changed.
  EncryptedPlayerPrefs::SetInt("m_nTutoNum", 3);
  openTitle();
  EXPECT_EQ(shownPicture(), 8);
  EXPECT_EQ(tl().TipMessageTXT->text(), flow->LLang->RendomTipMessage[8]);
  EXPECT_EQ(getInt("m_nTutoNum"), 3);
  EXPECT_FALSE(tl().GameTipTXT->activeSelf());

  EncryptedPlayerPrefs::SetInt("tutorialCheck2", 3);
  EncryptedPlayerPrefs::SetInt("m_nTutoNum", 1);
  // Tips 0 to 6 take turns. Starting from a stored 1, the sixth visit shows 6, the seventh wraps
  // to 0 and the eighth is back at 1. Nothing is cleared between visits, so the turn is carried by
  // the stored key alone.
  const int expected[] = {1, 2, 3, 4, 5, 6, 0, 1};
  for (int tip : expected) {
    openTitle();
    EXPECT_EQ(shownPicture(), tip);
    EXPECT_EQ(tl().TipMessageTXT->text(), flow->LLang->RendomTipMessage[static_cast<size_t>(tip)]);
  }
  // A stored value outside the turn shows the first tip and goes on with the second.
  EncryptedPlayerPrefs::SetInt("m_nTutoNum", 42);
  openTitle();
  EXPECT_EQ(shownPicture(), 0);
  EXPECT_EQ(getInt("m_nTutoNum"), 1);
}

// Index 0 lies inside the table yet has an empty name, the same answer as for 26 and -1 outside
// it.
TEST(AirplaneNames, ByHangarIndexAndEmptyOutsideTheTable) {
  const std::pair<int, std::string_view> cases[] = {{0, ""},          {1, "sprout"},     {3, "cheryblossom"},
                                                    {9, "orchid"},    {21, "chrysanthemum"}, {25, "marguerite"},
                                                    {26, ""},         {-1, ""}};
  for (auto [index, name] : cases) EXPECT_EQ(SceneMoveTitle::AirplaneName(index), name) << index;
}

TEST(AirplaneNames, EveryHangarIndex) {
  // The position in this list is the hangar index, so the order matters and the loop bound of 26
  // must match its length.
  const char* names[] = {"",          "sprout",   "forsythia",     "cheryblossom", "blackrose", "muscari",
                         "camellia",  "rosemary", "peony",         "orchid",       "dandelion", "acacia",
                         "galanthus", "larkspur", "tacca",         "gypsophila",   "thistle",   "datura",
                         "geranium",  "gerbera",  "trifolium",     "chrysanthemum", "pentas",   "primula",
                         "surfinia",  "marguerite"};
  for (int index = 0; index < 26; ++index) EXPECT_EQ(SceneMoveTitle::AirplaneName(index), names[index]) << index;
  // 26 is the first index past the end; the negative ones check the lower bound.
  for (int index : {26, 27, 100, -1, -26}) EXPECT_EQ(SceneMoveTitle::AirplaneName(index), "") << index;
}

TEST_F(StartButtonTest, TheTestFlightStartWritesStageOneOnEasy) {
  openTitle();
  flow->TestFlightPlay();
  EXPECT_EQ(getInt("Level"), 1);
  EXPECT_EQ(getInt("SubLevel"), 1);
  EXPECT_EQ(getInt("Difficult"), 0);
  // A flat 260, not the 270.18 that StartButton() writes for the same stage and difficulty.
  EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat("EnemyHP"), 260);
  EXPECT_EQ(AudioLog::plays("test_flight"), 1);
  EXPECT_EQ(framesUntilScene("Play_01"), 6);
}
