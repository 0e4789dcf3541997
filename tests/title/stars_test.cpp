// Stars on the title: the key scheme, the full recount in the ad facade, the star display
// that shows a perfect clear once, the progress view with its reachable values, the
// second counter that must agree with the first, and the development aid.
#include <map>

#include "TitleFixture.h"
#include "engine/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Graphics.h"
#include "services/AdManager.h"
#include "title/TitleUi.h"
#include "title/Title_Achieve.h"

using namespace zv;
using namespace zv::test;

namespace {
// The constructor writes a returning player's save before each test body runs. Tests that wipe the
// prefs inside a loop therefore call returningPlayer() again before they open the title; the
// facade-only recount needs no such save.
class StarsTest : public TitleTest {
 protected:
  StarsTest() { returningPlayer(); }
  AdManager& ads() { return *AdManager::GetInstance(); }
};
}  // namespace

TEST_F(StarsTest, TheStarKeyOfEachExampleAndItsAdvanceMarker) {
  struct Case {
    int d, s, n;
    const char* key;
    const char* marker;
  };
  // Stages 1 to 9 join the three numbers directly; from 10 on a dash follows the difficulty. The
  // dash keeps keys and markers apart: without it, difficulty 1, stage 11, sub-stage 1 would give
  // "1111", which is also the marker of 1, 1, 1 ("111" plus "1").
  const Case cases[] = {
      {0, 1, 1, "011", "0111"},     {1, 2, 5, "125", "1251"},     {2, 9, 3, "293", "2931"},
      {0, 10, 1, "0-101", "0-1011"}, {2, 13, 5, "2-135", "2-1351"}, {1, 12, 4, "1-124", "1-1241"},
      {0, 7, 2, "072", "0721"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(starKey(c.d, c.s, c.n), c.key);
    EXPECT_EQ(advanceMarkerKey(c.d, c.s, c.n), c.marker);
  }
}

TEST_F(StarsTest, TheFullRecountCountsEveryKeyWithFourAndFiveAsThreeStars) {
  struct Case {
    const char* name;
    std::map<std::string, int> stars;
    std::optional<int> total;  // "collectStar" afterwards; nullopt: not written
    int perfect;
    std::optional<int> stage6;  // "SubStageName5" afterwards
  };
  // A value adds at most 3 to the total, and 4 and 5 also count as perfect: 1 + 2 + 3 + 3 + 3 + 0
  // = 12 with two perfects. For stage 6 the hardest difficulty with a star decides, not the
  // highest sub-stage: "063" and "161" together give 1, not 3.
  const Case cases[] = {
      {"a fresh save stops at once", {}, std::nullopt, 0, std::nullopt},
      {"no star on 1-1 stops before counting", {{"012", 3}, {"125", 2}}, std::nullopt, 0, std::nullopt},
      {"values 0 to 5 on one stage", {{"011", 1}, {"012", 2}, {"013", 3}, {"014", 4}, {"015", 5}, {"021", 0}},
       12, 2, 0},
      {"every difficulty, stages 10 and 13", {{"011", 3}, {"1-101", 4}, {"2-135", 5}, {"293", 2}}, 11, 2, 0},
      {"stage 6 from its easy and normal stars", {{"011", 1}, {"063", 2}, {"161", 1}}, 4, 0, 1},
      {"stage 6 from its hardest starred sub-stage", {{"011", 1}, {"062", 3}, {"164", 1}, {"265", 4}}, 8, 1, 5},
      {"a zero on stage 6 is no star", {{"011", 2}, {"261", 0}, {"065", 0}}, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This also removes "collectStar" and "SubStageName5" left by the previous case, so a nullopt
    // expectation really proves that the recount wrote nothing.
    PlayerPrefs::deleteAll();
    for (const auto& [key, v] : c.stars) EncryptedPlayerPrefs::SetInt(key, v);
    // 77 matches no count in the table, so any write to this key would show.
    EncryptedPlayerPrefs::SetInt("3StarClearCount", 77);
    // A new component per case starts its counters afresh; the totals expected as 0 after an early
    // stop depend on that.
    AdManager& fresh = world.createObject("Facade").addComponent<AdManager>();
    fresh.StarReCheck(true);
    EXPECT_TRUE(fresh.m_b3StarChecking) << "set as soon as it runs";
    EXPECT_EQ(fresh.PerfectClearCount, c.perfect);
    EXPECT_EQ(fresh.m_nStarCheckCount, c.total.value_or(0));
    EXPECT_EQ(probeInt("collectStar"), c.total);
    EXPECT_EQ(probeInt("SubStageName5"), c.stage6);
    EXPECT_EQ(stored("3StarClearCount"), 77) << "without a goals screen the three-star count is left";
  }
  // Without bRecal only the perfect count goes back to 0.
  AdManager& again = world.createObject("Facade").addComponent<AdManager>();
  // A non-zero start is needed here, or the reset to 0 could not be told from doing nothing.
  again.PerfectClearCount = 4;
  again.StarReCheck(false);
  EXPECT_EQ(again.PerfectClearCount, 0);
  EXPECT_FALSE(again.m_b3StarChecking);
}

// With the goals screen on the title, both recounts bring the saved three-star count to
// the stars whenever it differs from the count the goals screen holds, so a count that
// lags (or runs ahead of) the star keys is mended and the goal follows the stars.
TEST_F(StarsTest, TheRecountsBringTheGoalsThreeStarCountToTheStars) {
  struct Case {
    const char* name;
    std::map<std::string, int> stars;
    int saved;    // "3StarClearCount" before the title opens
    int after;    // and once the title has started
    bool reached; // the goal of five three-star clears is met
  };
  // Values 3, 4 and 5 each count as one three-star clear, so the first row has five and the 2 on
  // "014" is left out. In the last row the recount finds 0 and the goals screen still holds 0, so
  // nothing is written and the refresh then loads the saved 4.
  const Case cases[] = {
      {"a count that lags catches up", {{"011", 3}, {"012", 4}, {"013", 5}, {"021", 3}, {"1-125", 3}, {"014", 2}},
       1, 5, true},
      {"a count ahead of the stars comes down", {{"011", 3}, {"012", 3}}, 9, 2, false},
      {"no three-star clear is the goals screen's count before its refresh: left", {{"011", 2}}, 4, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::deleteAll();
    returningPlayer();
    for (const auto& [key, v] : c.stars) EncryptedPlayerPrefs::SetInt(key, v);
    EncryptedPlayerPrefs::SetInt("3StarClearCount", c.saved);
    openTitle();
    seconds(0.3f);  // the goals screen's refresh
    Title_Achieve* goals = hub().getComponent<Title_Achieve>();
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(stored("3StarClearCount"), c.after);
    EXPECT_EQ(goals->ThreeStarClearCount, c.after);
    EXPECT_EQ(goals->Reached(goal_rules::Goal::ThreeStar), c.reached);
  }
  // The three-star recount alone counts every key, 1-1's star or not, and writes only what
  // differs from the goals screen's count.
  Title_Achieve& goals = *hub().getComponent<Title_Achieve>();
  // The title from the last case is still open, so the goals screen stays reachable while the save
  // is emptied beneath it. "011" is now missing, which would stop the full recount.
  PlayerPrefs::deleteAll();
  EncryptedPlayerPrefs::SetInt("025", 3);
  EncryptedPlayerPrefs::SetInt("2-135", 5);
  // The recount finds two, which differs from this 0, so 2 is written.
  goals.ThreeStarClearCount = 0;
  ads().StarReCheck_3StarOnly();
  EXPECT_EQ(stored("3StarClearCount"), 2);
  // The saved 7 is wrong on purpose. The recount compares its two with the goals screen's field
  // and not with the save, so the 7 stays.
  EncryptedPlayerPrefs::SetInt("3StarClearCount", 7);
  goals.ThreeStarClearCount = 2;
  ads().StarReCheck_3StarOnly();
  EXPECT_EQ(stored("3StarClearCount"), 7) << "the goals screen already counts two";
}

TEST_F(StarsTest, AValueWithoutItsTagCountsNothing) {
  // 1-1 needs a valid star, or the recount would stop before it reached "012". Counting the
  // untagged value as well would give 6 instead of 3.
  EncryptedPlayerPrefs::SetInt("011", 3);
  PlayerPrefs::setInt("012", 3);  // written by hand, no tag
  ads().StarReCheck(true);
  EXPECT_EQ(stored("collectStar"), 3);
}

TEST_F(StarsTest, TheTitleTakesTheRecountsTotalAndKeepsThePreviousOneWhenOneOneHasNoStar) {
  clear(0, 1, 1, 3);
  clear(0, 1, 2, 2);
  EXPECT_EQ(openTitle().CollectStar, 5);
  EXPECT_EQ(hub().TitleStarsText->text(), "5/" + std::to_string(hub().TargetStars));
  // The facade outlives the title: with 1-1's star gone its last total stays.
  EncryptedPlayerPrefs::DeleteKey("011");
  // A recount of what remains would give 2. It stops at the missing "011" instead, so both the hub
  // and the save keep 5.
  EXPECT_EQ(openTitle().CollectStar, 5);
  EXPECT_EQ(stored("collectStar"), 5);
}

TEST_F(StarsTest, TheStarDisplayShowsAPerfectClearOnceAndThenForGood) {
  struct Case {
    const char* name;
    int tutorial;
    // nullopt leaves the key unwritten while 0 writes a zero; both must show an empty slider.
    std::array<std::optional<int>, 5> stars;  // sub-stages 1 to 5 of 2-x on normal
    std::array<float, 5> sliders;
    std::array<bool, 5> golden;
    int effectOn;  // the sub-stage the golden-star effect stands over, 0 for none
  };
  // Sliders stop at 3, and 4 or 5 lights the golden star. Only a 4 is new: in the row 3, 3, 4, 5,
  // 2 the effect stands over sub-stage 3, not over 4, whose 5 was shown before. On sub-stage 1 the
  // effect is held back at tutorial value 4 and plays at 5, though the golden star lights in both.
  const Case cases[] = {
      {"nothing yet", 6, {}, {0, 0, 0, 0, 0}, {false, false, false, false, false}, 0},
      {"one to three stars as they are", 6, {1, 2, 3, std::nullopt, 0}, {1, 2, 3, 0, 0},
       {false, false, false, false, false}, 0},
      {"a new perfect on sub-stage 3", 6, {3, 3, 4, 5, 2}, {3, 3, 3, 3, 2}, {false, false, true, true, false}, 3},
      {"a new perfect on sub-stage 1 during the tutorial", 4, {4, 0, 0, 0, 0}, {3, 0, 0, 0, 0},
       {true, false, false, false, false}, 0},
      {"a new perfect on sub-stage 1 after it", 5, {4, 0, 0, 0, 0}, {3, 0, 0, 0, 0},
       {true, false, false, false, false}, 1},
  };
  // Horizontal places of the five sub-stages, 1.2 units apart and centred on the third.
  const float dx[5] = {-2.4f, -1.2f, 0, 1.2f, 2.4f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::deleteAll();
    returningPlayer();
    for (int n = 1; n <= 5; ++n)
      if (c.stars[n - 1]) EncryptedPlayerPrefs::SetInt(starKey(1, 2, n), *c.stars[n - 1]);
    Title_LevelSelect& tl = openTitle();
    // Set after the title has opened and before StarLoad, so that the case's values and not those
    // of the opening decide what is displayed.
    tl.TutorialCheck2 = c.tutorial;
    tl.StageCurrentNum = 2;
    tl.DifficultNum = 1;
    // Opening the title may have left the effect on; switched off here, it can only be active
    // later because StarLoad turned it on.
    tl.GoldStarOpenEff->setActive(false);
    tl.StarLoad();
    for (int n = 1; n <= 5; ++n) {
      EXPECT_FLOAT_EQ(tl.StarSlider[n - 1]->value(), c.sliders[n - 1]) << "sub-stage " << n;
      EXPECT_EQ(tl.GoldenStarOBJ[n - 1]->activeSelf(), c.golden[n - 1]) << "sub-stage " << n;
      // An empty optional compares less than any number, so sub-stages without a key are skipped
      // here.
      if (c.stars[n - 1] >= 4) {
        EXPECT_EQ(stored(starKey(1, 2, n)), 5) << "shown once: 4 becomes 5";
      }
    }
    EXPECT_EQ(tl.GoldStarOpenEff->activeSelf(), c.effectOn != 0);
    if (c.effectOn) {
      const glm::vec3 at = title_ui::unitsOf(*tl.GoldStarOpenEff);
      EXPECT_NEAR(at.x, dx[c.effectOn - 1], 1e-3f);
      EXPECT_NEAR(at.y, 1.4f, 1e-3f);
    }
    // The next display shows the golden stars without the effect.
    tl.GoldStarOpenEff->setActive(false);
    tl.StarLoad();
    EXPECT_FALSE(tl.GoldStarOpenEff->activeSelf());
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(tl.GoldenStarOBJ[n - 1]->activeSelf(), c.golden[n - 1]);
  }
}

TEST_F(StarsTest, TheProgressViewOfEachStageFromItsOwnKeys) {
  struct Case {
    const char* name;
    std::optional<int> progress, difficulty;
    bool tagged = true;
    int open, openDifficulty, counted, reachable;
  };
  // Progress 1 to 4 opens the next sub-stage; 5 opens sub-stage 1 of the next difficulty.
  // Reachable is 5 times the open difficulty plus the counted sub-stage, at most 15: normal
  // through 2 gives 5 + 3 = 8, and all three difficulties give 15 + 1, held to 15. A stage never
  // cleared has sub-stage 1 open but counts 0.
  const Case cases[] = {
      {"never cleared", std::nullopt, std::nullopt, true, 1, 0, 0, 0},
      {"three sub-stages on easy", 3, std::nullopt, true, 4, 0, 4, 4},
      {"easy through sub-stage 5", 5, 0, true, 1, 1, 1, 6},
      {"normal through sub-stage 2", 2, 1, true, 3, 1, 3, 8},
      {"normal through sub-stage 5", 5, 1, true, 1, 2, 1, 11},
      {"all three difficulties", 5, 2, true, 1, 3, 1, 15},
      {"a progress written by hand reads 0", 4, std::nullopt, false, 1, 0, 0, 0},
      {"a progress past 5 counts as 5", 9, 0, true, 1, 1, 1, 6},
      {"a difficulty past hard counts as hard", 5, 7, true, 1, 3, 1, 15},
  };
  struct Stage {
    int stage;
    const char *progressKey, *difficultyKey;
  };
  // The suffix is the stage number less one, and stage 1 has none. Stage 13 breaks the pattern:
  // its progress ends in 12 but its difficulty in 13.
  const Stage stages[] = {{1, "SubStageName", "DifficultName"},
                          {3, "SubStageName2", "DifficultName2"},
                          {13, "SubStageName12", "DifficultName13"}};
  for (const Stage& st : stages) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", stage " + std::to_string(st.stage));
      PlayerPrefs::deleteAll();
      returningPlayer();
      // If stage 13 read this key by the regular pattern, its difficulty would come out as 2 in
      // the rows that save none.
      EncryptedPlayerPrefs::SetInt("DifficultName12", 2);  // belongs to no stage
      if (c.progress) {
        if (c.tagged)
          EncryptedPlayerPrefs::SetInt(st.progressKey, *c.progress);
        else
          PlayerPrefs::setInt(st.progressKey, *c.progress);
      }
      if (c.difficulty) EncryptedPlayerPrefs::SetInt(st.difficultyKey, *c.difficulty);
      Title_LevelSelect& tl = openTitle();
      EXPECT_EQ(tl.OpenSubStage(st.stage), c.open);
      EXPECT_EQ(tl.OpenDifficulty(st.stage), c.openDifficulty);
      EXPECT_EQ(tl.CountedSubStage(st.stage), c.counted);
      EXPECT_EQ(tl.ReachableStars(st.stage), c.reachable);
      // TargetStars counts stars, three for each reachable sub-stage.
      EXPECT_EQ(tl.TargetStars, 3 * c.reachable) << "the only stage with progress";
      if (st.stage != 13) {
        EXPECT_EQ(tl.OpenDifficulty(13), 0) << "\"DifficultName12\" is no stage's key";
      }
    }
  }
}

TEST_F(StarsTest, TheStarsNeededDefaultsAndTheReachableTotalOverAllStages) {
  Title_LevelSelect& tl = openTitle();
  const int needed[13] = {5, 15, 40, 75, 120, 170, 230, 290, 360, 430, 480, 530, 575};
  for (int s = 1; s <= 13; ++s) EXPECT_EQ(tl.StarsNeeded(s), needed[s - 1]) << "stage " << s;
  // Numbers on either side of the valid 1 to 13 give 0 and must not read outside the table.
  EXPECT_EQ(tl.StarsNeeded(0), 0);
  EXPECT_EQ(tl.StarsNeeded(14), 0);

  clearStage(0, 1, 3);  // easy done: 1 + 5 = 6
  clearStage(0, 2, 3);
  clear(1, 2, 1, 2);     // then 2-1 on normal: 2 open there, 2 + 5 = 7
  clearStage(0, 7, 1);   // 6, on a stage past the sixth
  clear(0, 13, 1, 3);    // 13-1 on easy: 2 open, 2
  // The title is opened again because the clears above were saved after the first one had opened.
  Title_LevelSelect& again = openTitle();
  EXPECT_EQ(again.ReachableStars(1), 6);
  EXPECT_EQ(again.ReachableStars(2), 7);
  EXPECT_EQ(again.ReachableStars(7), 6);
  EXPECT_EQ(again.ReachableStars(13), 2);
  // 3 * 21 = 63, summed over the four stages with progress.
  EXPECT_EQ(again.TargetStars, 3 * (6 + 7 + 6 + 2));
  EXPECT_EQ(again.TitleStarsText->text(),
            formatNumber(std::int64_t{again.CollectStar}) + "/" + std::to_string(again.TargetStars));

  // The second counter shows the same reachable total as the hub, whatever the stages.
  Object& cam = *world.findWithTag("MainCamera");
  Object& counter = world.createObject("Counter");
  auto& txt = counter.addComponent<Text>();
  auto& cs = cam.addComponent<Title_CollectStars>();
  // The text must be assigned before the frame in which the counter looks up the title and writes
  // its line.
  cs.TitleStarsText = &txt;
  frame();
  EXPECT_EQ(cs.TL.get(), &again);
  // The counter puts spaces around the slash and the hub does not, so the two strings differ even
  // when their numbers agree.
  EXPECT_EQ(txt.text(), formatNumber(std::int64_t{stored("collectStar")}) + " / " + std::to_string(again.TargetStars));
}

TEST_F(StarsTest, AllClearFillsStagesOneToTwelveAndLeavesThirteen) {
  Title_LevelSelect& tl = openTitle();
  tl.AllClear();
  for (const std::string& key : allStarKeys()) {
    // Stage 13 keys look like "0-131": five characters with "-13" after the difficulty. Stages 10
    // to 12 have the same length, so the length alone would not single them out.
    const bool thirteen = key.size() == 5 && key.substr(1, 3) == "-13";
    EXPECT_EQ(probeInt(key), thirteen ? std::nullopt : std::optional<int>(5)) << key;
  }
  for (int s = 1; s <= 12; ++s) {
    const StageProgressKeys* keys = stageProgressKeys(s);
    EXPECT_EQ(stored(std::string(keys->subStage)), 5);
    // 2 is hard, the last difficulty; with progress 5 it makes OpenDifficulty return 3, past the
    // end.
    EXPECT_EQ(stored(std::string(keys->difficulty)), 2);
  }
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("SubStageName12"));
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("DifficultName13"));
  EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("collectStar")) << "recounted at the next title";
  Title_LevelSelect& next = openTitle();
  // 12 stages with 3 difficulties of 5 sub-stages are 180 keys, and each stored 5 counts as three
  // stars: 540.
  EXPECT_EQ(next.CollectStar, 3 * 180);
  EXPECT_TRUE(next.StageOpen(13));
  EXPECT_EQ(next.OpenDifficulty(12), 3);
  // Also 540: stage 13 is open but has no progress, so it adds nothing to the reachable total.
  EXPECT_EQ(next.TargetStars, 3 * 12 * 15);
}
