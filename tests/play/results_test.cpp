// The result screens: the star rules and the star key, the coin counts with their
// bonuses, the endless score and record, the game-over coins, and the counters a play
// leaves in the saved state.
#include "PlayFixture.h"
#include "core/SavedKeys.h"
#include "engine/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/ResultRules.h"
#include "play/ScoreTitleImg.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

// The cases outline the ladder: no miss and no death gives 4 stars whatever the kills; 95 % with
// at most one death gives 3; 85 % with at most two gives 2; the rest give 1. The last case has no
// enemies at all, so the kill share must not divide by zero, and it rates like a full share.
TEST(StarRules, EscapedEnemiesDeathsAndTheKillShare) {
  struct Case {
    const char* what;
    int kills, enemies, deaths;
    bool missed;
    // The three results part at the ends of the scale. A perfect play has 4 stars but lights 3
    // star images, and under 50 % the rating image drops to 0 while the play keeps 1 star.
    int stars, image, starImages;
  } cases[] = {
      {"nothing missed, no death", 10, 100, 0, false, 4, 4, 3},
      {"one missed, 95 % and no death", 95, 100, 0, true, 3, 3, 3},
      {"all destroyed, one death", 100, 100, 1, false, 3, 3, 3},
      {"all destroyed, two deaths", 100, 100, 2, false, 2, 2, 2},
      {"94 %, one missed", 94, 100, 0, true, 2, 2, 2},
      {"85 %, two deaths", 85, 100, 2, true, 2, 2, 2},
      {"84 %, one missed", 84, 100, 0, true, 1, 1, 1},
      {"all destroyed, three deaths", 100, 100, 3, false, 1, 1, 1},
      {"50 %, four deaths", 50, 100, 4, true, 1, 1, 1},
      {"49 %, four deaths", 49, 100, 4, true, 1, 0, 1},
      {"no enemies counted, one missed", 0, 0, 0, true, 3, 3, 3},
  };
  for (const Case& c : cases) {
    const StarRating r = stageStars(c.kills, c.enemies, c.deaths, c.missed);
    EXPECT_EQ(r.StageStar, c.stars) << c.what;
    EXPECT_EQ(r.image, c.image) << c.what;
    EXPECT_EQ(r.starImages, c.starImages) << c.what;
  }
}

TEST(ResultRules, TheBonusesAndTheRatings) {
  // The stage bonus is (base + 10 x stars + 30 x difficulty) x (stage + 1), with base 112 for
  // sub-stage 1: (112 + 30 + 0) x 2 = 284.
  EXPECT_EQ(stageBonus(1, 3, 0, 1), 284) << "stage 1-1, first difficulty, three stars";
  EXPECT_EQ(firstClearBonus(0, 1, 1), 100);
  EXPECT_EQ(stageBonus(5, 4, 2, 13), 3080) << "13-5, third difficulty, perfect";
  // (30 x 2 + 10 x 5 + 90) x 10 = 2000. The stage bonus above has no such cap: 13-5 is multiplied
  // by 14, (120 + 40 + 60) x 14 = 3080.
  EXPECT_EQ(firstClearBonus(2, 5, 13), 2000) << "stages above 10 count as 10";
  EXPECT_EQ(stageBonus(7, 1, 0, 1), (80 + 10) * 2) << "any other sub-stage";
  const std::pair<int, int> missions[] = {{1, 100}, {4, 250}, {5, 300}, {13, 300}};
  for (auto [stage, bonus] : missions) EXPECT_EQ(missionBonus(stage), bonus) << stage;
  EXPECT_EQ(endlessWaveBonus(4, false, true), 600);
  EXPECT_EQ(endlessWaveBonus(4, true, true), 1200);
  // The cleared flag outweighs the wave number: wave 4 in the hard variant would be worth 1200,
  // but pays nothing while the flag is off.
  EXPECT_EQ(endlessWaveBonus(4, true, false), 0) << "no wave cleared";
  const struct {
    // The caption number rises as the share of the best score falls, from 2 at 90 % to 7 below 10
    // %. The last pair has a best of 0, where no share can be computed, and must still land on 7.
    int score, best, caption;
  } ratings[] = {{900, 1000, 2}, {899, 1000, 3}, {700, 1000, 3}, {500, 1000, 4}, {250, 1000, 5},
                 {100, 1000, 6}, {99, 1000, 7},  {0, 1000, 7},   {0, 0, 7}};
  for (const auto& r : ratings) EXPECT_EQ(endlessRating(r.score, r.best), r.caption) << r.score << "/" << r.best;
}

// The star rows at their edges: first row that holds wins.
TEST(StarRules, EachRowAtItsEdges) {
  // Shares just on a limit are the point here: 95 %, 85 % and 50 % belong to the better row. The
  // 20-enemy cases check that small counts hit the same limits, 19 of 20 being exactly 95 % and 17
  // of 20 exactly 85 %.
  const struct {
    const char* what;
    int kills, enemies, deaths;
    bool missed;
    int stars, image;
  } cases[] = {
      {"no miss, no death, nothing destroyed", 0, 100, 0, false, 4, 4},
      {"no miss, one death, 95 %", 95, 100, 1, false, 3, 3},
      {"no miss, one death, 94 %", 94, 100, 1, false, 2, 2},
      {"missed, no death, exactly 95 %", 95, 100, 0, true, 3, 3},
      {"missed, one death, exactly 95 %", 95, 100, 1, true, 3, 3},
      {"missed, two deaths, 95 %", 95, 100, 2, true, 2, 2},
      {"missed, two deaths, exactly 85 %", 85, 100, 2, true, 2, 2},
      {"missed, three deaths, 100 %", 100, 100, 3, true, 1, 1},
      {"missed, no death, 84 %", 84, 100, 0, true, 1, 1},
      {"missed, exactly 50 %", 50, 100, 3, true, 1, 1},
      {"missed, 49 %", 49, 100, 3, true, 1, 0},
      {"missed, 19 of 20 is 95 %", 19, 20, 1, true, 3, 3},
      {"missed, 17 of 20 is 85 %", 17, 20, 2, true, 2, 2},
      {"missed, 16 of 20", 16, 20, 2, true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const StarRating r = stageStars(c.kills, c.enemies, c.deaths, c.missed);
    EXPECT_EQ(r.StageStar, c.stars);
    EXPECT_EQ(r.image, c.image);
    EXPECT_EQ(r.starImages, std::min(c.stars, 3));
  }
}

// Every saved value against every play's stars: what the star total gains.
TEST(StarRules, TheStarsGainedForEverySavedValue) {
  // Columns: this play's stars 1, 2, 3, 4 (perfect). Rows: the saved value.
  const struct {
    int saved;
    // The plain difference between this play's stars and the saved value, which goes negative for
    // a worse play: 1 star over a saved 4 is -3.
    int newStars[4];
    // What the star total may grow by: both sides count at most 3 and the result never drops below
    // 0. A perfect over a saved 2 gains 3 - 2 = 1, although the plain difference is 2.
    int gain[4];
  } rows[] = {
      {-1, {1, 2, 3, 4}, {1, 2, 3, 3}},   // read as 0
      {0, {1, 2, 3, 4}, {1, 2, 3, 3}},    // open, no stars yet
      {1, {0, 1, 2, 3}, {0, 1, 2, 2}},
      {2, {-1, 0, 1, 2}, {0, 0, 1, 1}},
      {3, {-2, -1, 0, 1}, {0, 0, 0, 0}},  // a perfect after three saves 4 and adds nothing
      {4, {-3, -2, -1, 0}, {0, 0, 0, 0}},
      {5, {1, 2, 3, 4}, {0, 0, 0, 0}},    // shown already: nothing is saved
      {7, {1, 2, 3, 4}, {0, 0, 0, 0}},
  };
  for (const auto& r : rows) {
    for (int stars = 1; stars <= 4; ++stars) {
      SCOPED_TRACE("saved " + std::to_string(r.saved) + ", " + std::to_string(stars) + " stars");
      // The difference is compared from a saved value of 0 upwards. For -1 the gain alone is
      // checked, so the first row's newStars column takes no part.
      if (r.saved >= 0) {
        EXPECT_EQ(newStars(stars, r.saved), r.newStars[stars - 1]);
      }
      EXPECT_EQ(collectedStars(stars, r.saved), r.gain[stars - 1]);
    }
  }
}

// Each bonus by each of its inputs, written out from the result notes.
TEST(ResultRules, EveryBonusByEachOfItsInputs) {
  // The stage bonus base by sub-stage: 112 to 118 for 1 to 4, 120 for 5, 80 for any other;
  // here with two stars, the second difficulty and stage 3: (b + 20 + 30) x 4.
  const std::pair<int, int> bases[] = {{1, 112}, {2, 114}, {3, 116}, {4, 118}, {5, 120}, {0, 80}, {6, 80}, {-1, 80}};
  // For sub-stage 1 this is (112 + 20 + 30) x 4 = 648. Values outside 1 to 5, 0 and -1 included,
  // must fall to the base of 80.
  for (auto [sub, b] : bases) EXPECT_EQ(stageBonus(sub, 2, 1, 3), (b + 20 + 30) * 4) << "sub-stage " << sub;
  const struct {
    int sub, star, difficulty, stage, bonus;
  } stage[] = {{1, 1, 0, 1, 244},  {1, 4, 0, 1, 304},  {1, 1, 2, 1, 364},  {1, 1, 0, 9, 1220},
               {1, 1, 0, 10, 1342}, {5, 4, 2, 13, 3080}, {3, 2, 1, 12, (116 + 20 + 30) * 13}};
  // The first three entries change one input at a time from 1 star on 1-1: three more stars add 30
  // x 2 = 60, two more difficulties add 60 x 2 = 120. The stages 9, 10, 12 and 13 show the
  // multiplier growing on past 10.
  for (const auto& c : stage) {
    EXPECT_EQ(stageBonus(c.sub, c.star, c.difficulty, c.stage), c.bonus)
        << c.sub << " " << c.star << " " << c.difficulty << " " << c.stage;
  }
  // The first clear: (30 d + 10 s + 90) x the stage, stages above 10 counting as 10.
  const struct {
    int difficulty, sub, stage, bonus;
  } first[] = {{0, 1, 1, 100}, {1, 1, 1, 130}, {2, 1, 1, 160}, {0, 5, 1, 140}, {0, 1, 9, 900},
               {0, 1, 10, 1000}, {0, 1, 11, 1000}, {0, 1, 13, 1000}, {2, 5, 13, 2000}, {1, 3, 4, 600}};
  for (const auto& c : first) {
    EXPECT_EQ(firstClearBonus(c.difficulty, c.sub, c.stage), c.bonus) << c.difficulty << " " << c.sub << " " << c.stage;
  }
  // The mission: 50 a stage and 50, at most 300.
  const int missions[14] = {0, 100, 150, 200, 250, 300, 300, 300, 300, 300, 300, 300, 300, 300};
  // The table is indexed by stage, so its entry 0 is a filler that the loop skips. The cap is
  // reached at stage 5: 50 x 5 + 50 = 300.
  for (int st = 1; st <= 13; ++st) EXPECT_EQ(missionBonus(st), missions[st]) << "stage " << st;
  // The endless waves: 150 a wave, 300 in the hard variant, none without a cleared wave.
  const struct {
    int wave;
    bool hard, cleared;
    int bonus;
  } waves[] = {{1, false, true, 150}, {1, true, true, 300}, {16, false, true, 2400}, {16, true, true, 4800},
               {9, false, false, 0},  {9, true, false, 0},  {0, true, true, 0}};
  // The last entry has the cleared flag on with wave 0, so the zero there comes from the
  // multiplication and not from the flag.
  for (const auto& w : waves) EXPECT_EQ(endlessWaveBonus(w.wave, w.hard, w.cleared), w.bonus) << w.wave;
}

// The two ratings on both sides of every step.
TEST(ResultRules, TheRatingsOnBothSidesOfEveryStep) {
  // With a best of 1000 the scores read as tenths of a percent. Each limit belongs to the better
  // caption, and a negative score takes the lowest one.
  const std::pair<int, int> captions[] = {{1000, 2}, {900, 2}, {899, 3}, {700, 3}, {699, 4}, {500, 4},
                                          {499, 5},  {250, 5}, {249, 6}, {100, 6}, {99, 7},  {1, 7},
                                          {0, 7},    {-5, 7}};
  for (auto [score, caption] : captions) EXPECT_EQ(endlessRating(score, 1000), caption) << score;
  // This scale has its own limits, 70, 88, 95 and 100 %, and its numbers run the other way from
  // the captions: a higher image is a better play. Scores above the best stay at image 4.
  const std::pair<float, int> images[] = {{0, 0},   {699, 0}, {700, 1}, {879, 1},  {880, 2},
                                          {949, 2}, {950, 3}, {999, 3}, {1000, 4}, {1500, 4}};
  for (auto [score, image] : images) EXPECT_EQ(ratingImage(score, 1000), image) << score;
}

namespace {
// Shared by the result tests: it plays a sub-stage through to the end of its clear screen and
// reads the labels back.
class ResultsTest : public PlayTest {
 protected:
  // The defaults describe a perfect play, 20 of 20 with no death and no miss, so a case names just
  // what differs. Designated initializers must keep the order of these fields.
  struct Clear {
    int kills = 20, enemies = 20, deaths = 0;
    bool missed = false;
    int coins = 50;
  };
  // A play of the sub-stage cleared as the plane's stage-clear sequence ends it, run to
  // the end of its result screen.
  GameMnger& clear(const Clear& c, int stage = 1, int sub = 1, int difficulty = 0) {
    // The counters are set after the play has started and before StageClearText, which works out
    // the rating and the bonuses from them.
    GameMnger& g = quietPlay(stage, sub, difficulty);
    g.EnemyCount = c.kills;
    g.AllEnemiesCount = c.enemies;
    g.PM->PlayerDestroyed = c.deaths;
    g.EnemyMissing = c.missed;
    g.Coin = c.coins;
    g.StageClearText();
    // ClearGohomeBtnON marks the end of the result sequence, by which time the coins and stars are
    // saved. This is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_GT(framesUntil([&] { return g.ClearGohomeBtnON; }, 900), 0);
    return g;
  }
  std::string shown(const Ref<Text>& t) { return t ? t->text() : "<none>"; }
  static std::string n(int v) { return formatNumber(std::int64_t{v}); }
};
}  // namespace

TEST_F(ResultsTest, AFirstClearOfOneOneBanksCoinsBonusesStarsAndRecords) {
  EPP::SetInt("Coin", 1000);
  EPP::SetInt("collectStar", 7);
  GameMnger& g = quietPlay();
  // 19 of 20 is exactly 95 %, and with one death that is the lowest play that still earns 3 stars.
  g.EnemyCount = 19;
  g.AllEnemiesCount = 20;
  g.PM->PlayerDestroyed = 1;
  g.Coin = 50;
  g.gamescore = 5000;
  // The running combo is left above the best one on purpose: the end of the play has to fold it
  // in, or the record below would be 4.
  g.combo = 9;
  g.Bestcombo = 4;
  g.UsedSkillCount = 2;
  g.StageClearText();
  // These checks run before a single frame has passed, so the clock, the controls and the rating
  // must all change inside StageClearText itself and not in the later sequence.
  EXPECT_TRUE(g.StageClearImg->activeSelf());
  EXPECT_FALSE(g.swGameTime.isRunning());
  EXPECT_FALSE(g.PMove);
  EXPECT_TRUE(g.PM->_isGameOver);
  EXPECT_EQ(g.StageStar, 3);
  auto* rating = g.LLangP->ClearMessage_Clone->getComponent<ScoreTitleImg>();
  EXPECT_TRUE(rating->IMG[3]->activeSelf());

  // The stars come at 1.0, 1.2 and 1.4 s.
  const int starAt[3] = {60, 72, 84};
  for (int i = 0; i < 3; ++i) {
    // Runs to one frame before the star is due, then a single frame more. For the second star that
    // is 72 - 60 - 1 = 11 frames and one, so a star that comes a frame early or late fails.
    frames(starAt[i] - (i ? starAt[i - 1] : 0) - 1);
    EXPECT_FALSE(g.ResultStar[i]->activeSelf()) << "star " << i + 1;
    frame();
    EXPECT_TRUE(g.ResultStar[i]->activeSelf()) << "star " << i + 1;
  }
  ASSERT_GT(framesUntil([&] { return g.ClearGohomeBtnON; }, 900), 0);
  EXPECT_EQ(g.GS, GameState::Gohome);
  EXPECT_TRUE(g.GoHomeObj->activeSelf());
  EXPECT_TRUE(g.DoubleCoinBtnObj->activeSelf()) << "plane 24 not owned: the offer";

  EXPECT_EQ(shown(g.ResultStarText), "3/3");
  EXPECT_EQ(shown(g.StageCoinsText), "50");
  EXPECT_EQ(shown(g.BonusCoinsText), "284");
  EXPECT_EQ(shown(g.FirstClearCoinTxt), "100");
  EXPECT_FALSE(g.FirstClearIconObj->activeSelf());
  // The play's whole gain, 50 + 284 + 100 = 434. The same sum appears in the balance, 1000 + 434,
  // and in the two saved coin counters below.
  EXPECT_EQ(g.DoubleCoins, 434);
  EXPECT_EQ(shown(g.ResultCoin), "1,434");
  EXPECT_EQ(EPP::GetInt("Coin"), 1434);
  EXPECT_EQ(EPP::GetInt("china_coin_stageclear"), 434);
  EXPECT_EQ(EPP::GetInt("AchieveCoins"), 434);
  EXPECT_EQ(EPP::GetInt(starKey(0, 1, 1)), 3);
  // The 7 stars set at the start plus this play's 3, since the sub-stage had none saved.
  EXPECT_EQ(EPP::GetInt("collectStar"), 10);
  EXPECT_EQ(g.CollectStar, 10);
  EXPECT_EQ(EPP::GetInt("3StarClearCount"), 1);
  EXPECT_EQ(EPP::GetInt("EnemyKillCount"), 19);
  EXPECT_EQ(g.AllKillCount, 19);
  EXPECT_EQ(EPP::GetInt("AchieveKill"), 19);
  EXPECT_EQ(EPP::GetInt("AchieveSkill"), 2);
  EXPECT_EQ(g.Bestcombo, 9) << "the running combo counts at the end";
  EXPECT_EQ(EPP::GetInt("AchieveCombo"), 9);
  EXPECT_FALSE(g.MissionText->enabled()) << "no sub-missions before 1-4 has a key";
}

// Three clears in a row, each adding to what the ones before left in the saved state.
TEST_F(ResultsTest, TheCountersAndTotalsAddUpOverSuccessivePlays) {
  const struct {
    int sub, kills, deaths, coins, skills, bestCombo;
    // The saved values after this play.
    int killTotal, skillTotal, comboRecord, threeStarClears, starTotal, coinTotal;
  } plays[] = {
      // 1-1, three stars: 10 + (112 + 30) x 2 + 100 = 394 coins.
      {1, 20, 1, 10, 1, 10, 20, 1, 10, 1, 3, 394},
      // 1-2, two stars: 20 + (114 + 20) x 2 + 110 = 398; the combo record takes the sum.
      {2, 18, 2, 20, 2, 25, 38, 3, 35, 1, 5, 792},
      // 1-3, perfect: 30 + (116 + 40) x 2 + 120 = 462; 12 does not beat 35.
      {3, 20, 0, 30, 0, 12, 58, 3, 35, 2, 8, 1254},
  };
  for (const auto& p : plays) {
    SCOPED_TRACE("sub-stage " + std::to_string(p.sub));
    // The saved state is not wiped between the rounds, so each new play starts from the totals of
    // the one before. The order of the table rows therefore matters.
    GameMnger& g = quietPlay(1, p.sub, 0);
    g.EnemyCount = p.kills;
    g.AllEnemiesCount = 20;
    g.PM->PlayerDestroyed = p.deaths;
    g.Coin = p.coins;
    g.UsedSkillCount = p.skills;
    g.Bestcombo = p.bestCombo;
    // With no running combo the table's best combo is the one that counts for the record.
    g.combo = 0;
    g.StageClearText();
    ASSERT_GT(framesUntil([&] { return g.ClearGohomeBtnON; }, 900), 0);
    EXPECT_EQ(EPP::GetInt("EnemyKillCount"), p.killTotal);
    EXPECT_EQ(g.AllKillCount, p.killTotal);
    EXPECT_EQ(EPP::GetInt("AchieveKill"), p.killTotal);
    EXPECT_EQ(EPP::GetInt("AchieveSkill"), p.skillTotal);
    EXPECT_EQ(EPP::GetInt("AchieveCombo"), p.comboRecord);
    // The second play earns 2 stars and leaves this counter at 1; the perfect third play counts
    // like a three-star one.
    EXPECT_EQ(EPP::GetInt("3StarClearCount"), p.threeStarClears);
    EXPECT_EQ(EPP::GetInt("collectStar"), p.starTotal);
    EXPECT_EQ(EPP::GetInt("Coin"), p.coinTotal);
    // Equal to the balance here because neither value was set beforehand. With a starting balance,
    // as in the test before, the two differ by it.
    EXPECT_EQ(EPP::GetInt("AchieveCoins"), p.coinTotal);
  }
}

// Every case starts from its own saved star value and plays 1-1 once. The key keeps the higher of
// the old and new stars, while the total and the three-star counter move by what is newly gained.
TEST_F(ResultsTest, TheStarKeyOnlyGoesUpAndTheTotalCountsAPerfectAsThree) {
  struct Case {
    const char* what;
    int saved;  // -1: no key
    Clear play;
    int key, totalGain, threeStarGain;
    // The label shows the better of the saved and the new stars, capped at 3: a 1-star play over a
    // saved 3 still reads "3/3". The damaged 7 is the exception and shows this play's 2.
    const char* text;
    // A missing key and a saved 0 both count as a first clear, since an open sub-stage without
    // stars has not been cleared yet.
    bool firstClear;
  } cases[] = {
      {"first clear, 2 stars", -1, {.deaths = 2}, 2, 2, 0, "2/3", true},
      {"open sub-stage, perfect", 0, {}, 4, 3, 1, "3/3", true},
      {"2 saved, then perfect", 2, {}, 4, 1, 1, "3/3", false},
      {"3 saved, then perfect", 3, {}, 4, 0, 0, "3/3", false},
      {"3 saved, then 1 star", 3, {.kills = 5, .deaths = 4}, 3, 0, 0, "3/3", false},
      {"1 saved, then 1 star", 1, {.kills = 5, .deaths = 4}, 1, 0, 0, "1/3", false},
      {"1 saved, then 3 stars", 1, {.deaths = 1}, 3, 2, 1, "3/3", false},
      {"perfect saved, then perfect", 4, {}, 4, 0, 0, "3/3", false},
      {"a damaged 7, then 2 stars", 7, {.deaths = 2}, 7, 0, 0, "2/3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::deleteAll();
    if (c.saved >= 0) EPP::SetInt(starKey(0, 1, 1), c.saved);
    // A total above zero would also reveal a loss, for example if a 1-star play over a saved 3
    // took stars away.
    EPP::SetInt("collectStar", 20);
    GameMnger& g = clear(c.play);
    EXPECT_EQ(EPP::GetInt(starKey(0, 1, 1)), c.key);
    EXPECT_EQ(EPP::GetInt("collectStar"), 20 + c.totalGain);
    // Counts a sub-stage when it first reaches 3: a perfect over a saved 2 adds one, a perfect
    // over a saved 3 adds none.
    EXPECT_EQ(EPP::GetInt("3StarClearCount"), c.threeStarGain);
    EXPECT_EQ(shown(g.ResultStarText), c.text);
    EXPECT_EQ(g.FirstClear, c.firstClear);
    EXPECT_EQ(shown(g.FirstClearCoinTxt), c.firstClear ? "100" : "0");
    EXPECT_EQ(g.FirstClearIconObj->activeSelf(), !c.firstClear);
  }
}

TEST_F(ResultsTest, TheFirstClearBonusIsPaidOnce) {
  EPP::SetInt("Coin", 0);
  // With no coins collected, the balance consists of bonuses alone: (112 + 40) x 2 = 304 for the
  // stage and 100 for the first clear.
  clear({.coins = 0});
  const int first = EPP::GetInt("Coin");
  EXPECT_EQ(first, stageBonus(1, 4, 0, 1) + firstClearBonus(0, 1, 1));
  // The saved state is kept, so this second play finds the 4 stars of the first one and is no
  // longer a first clear.
  GameMnger& g = clear({.coins = 0});
  EXPECT_EQ(EPP::GetInt("Coin") - first, stageBonus(1, 4, 0, 1)) << "the replay earns the stage bonus only";
  EXPECT_EQ(g.FirstClearTxt->color(), Color(0.5f, 0.5f, 0.5f, 1)) << "greyed";
}

TEST_F(ResultsTest, TheBonusesGoByStageSubStageAndDifficulty) {
  EPP::SetInt("Coin", 0);
  GameMnger& g = clear({.coins = 0}, 13, 5, 2);
  EXPECT_EQ(shown(g.BonusCoinsText), "3,080");
  EXPECT_EQ(shown(g.FirstClearCoinTxt), "2,000");
  EXPECT_EQ(EPP::GetInt("Coin"), 5080);
  EXPECT_EQ(EPP::GetInt(starKey(2, 13, 5)), 4);
}

TEST_F(ResultsTest, AFulfilledMissionPaysItsBonusOnceSubMissionsAreOn) {
  for (bool done : {true, false}) {
    SCOPED_TRACE(done ? "fulfilled" : "failed");
    PlayerPrefs::deleteAll();
    EPP::SetInt(starKey(0, 1, 4), 0);  // open, no stars yet
    EPP::SetInt("missionTuto", 1);     // and sub-missions are on: mission 0 stays open
    EPP::SetInt("MissionOk", 1);
    // Stars already saved for 5-1 keep the first-clear bonus out of the sum. What remains is (112
    // + 40) x 6 = 912, and 300 more for the mission.
    EPP::SetInt(starKey(0, 5, 1), 3);
    EPP::SetInt("Coin", 0);
    GameMnger& g = quietPlay(5, 1);
    g.UsedSkillCount = done ? 0 : 1;  // what mission 0, no skill used, asks for
    g.AllEnemiesCount = 10;
    g.EnemyCount = 10;
    g.StageClearText();
    ASSERT_GT(framesUntil([&] { return g.ClearGohomeBtnON; }, 900), 0);
    EXPECT_TRUE(g.MissionText->enabled());
    EXPECT_EQ(shown(g.MissionText), done ? g.LLangP->MCompleteStr : g.LLangP->MFailedStr);
    EXPECT_EQ(shown(g.MissionBonusText), done ? "300" : "0");
    EXPECT_EQ(EPP::GetInt("smissionClear"), done ? 1 : 0);
    // A fulfilled mission turns this from 1 to 0, and a failed one leaves the 1 in place.
    EXPECT_EQ(EPP::GetInt("MissionOk"), done ? 0 : 1);
    EXPECT_EQ(EPP::GetInt("Coin"), stageBonus(1, 4, 0, 5) + (done ? 300 : 0));
  }
}

// Calls SMissionResult directly on one play and varies its inputs, so no result screen has to run.
// The inputs that a mission does not ask about are often set against it, to show that they do not
// matter.
TEST_F(ResultsTest, EachMissionIsJudgedByItsOwnRuleAtTheClear) {
  struct Case {
    const char* what;
    int mission, skills;
    bool hit, missed;
    int deaths;
    bool fulfilled;
  } cases[] = {
      {"0 no skill: none used", 0, 0, true, true, 2, true},
      {"0 no skill: one used", 0, 1, false, false, 0, false},
      {"1 skills: five are not enough", 1, 5, false, false, 0, false},
      {"1 skills: six", 1, 6, true, true, 1, true},
      {"2 no damage: never hit", 2, 3, false, true, 0, true},
      {"2 no damage: hit once", 2, 0, true, false, 0, false},
      {"3 all destroyed: none missed", 3, 0, true, false, 3, true},
      {"3 all destroyed: one missed", 3, 0, false, true, 0, false},
      {"4 no death: none", 4, 0, true, true, 0, true},
      {"4 no death: one", 4, 0, false, false, 1, false},
      {"5 perfect: none missed, no death", 5, 9, true, false, 0, true},
      {"5 perfect: one missed", 5, 0, false, true, 0, false},
      {"5 perfect: one death", 5, 0, false, false, 1, false},
      {"6 from a damaged save: never", 6, 0, false, false, 0, false},
      {"-1 from a damaged save: never", -1, 0, false, false, 0, false},
  };
  // One play serves all the cases, so each case must write every field that the rules read, or
  // values of the case before would leak in.
  GameMnger& g = quietPlay();
  for (const Case& c : cases) {
    g.MissionNum = c.mission;
    g.UsedSkillCount = c.skills;
    g.PM->PlyerDamage = c.hit;
    g.EnemyMissing = c.missed;
    g.PM->PlayerDestroyed = c.deaths;
    g.MissionComplete = false;
    g.SMissionResult();
    EXPECT_EQ(g.MissionComplete, c.fulfilled) << c.what;
    // Judged a second time with the flag already on: the rules may set it but must not clear it,
    // so the flag has to be off before a mission is judged.
    g.MissionComplete = true;
    g.SMissionResult();
    EXPECT_TRUE(g.MissionComplete) << c.what << ": a failed rule leaves the flag as it is";
  }
}

TEST_F(ResultsTest, ACoinGainOfAHundredCountsUpByAThirtiethAFrameAndBelowItJumps) {
  for (int coins : {99, 100}) {
    SCOPED_TRACE(coins);
    PlayerPrefs::deleteAll();
    EPP::SetInt("Coin", 1000);
    // Saved stars rule out the first-clear bonus, so the gain is the coins plus a stage bonus of
    // 304.
    EPP::SetInt(starKey(0, 1, 1), 3);
    GameMnger& g = quietPlay();
    g.AllEnemiesCount = g.EnemyCount = 10;
    g.Coin = coins;
    g.StageClearText();
    // Up to the balance: 1.5 s, then four half seconds.
    frames(200);
    std::vector<std::string> seen;
    // Collects each distinct text of the label once, frame by frame, so the list holds the steps
    // of the count without their durations.
    for (int f = 0; f < 90 && !g.ClearGohomeBtnON; ++f) {
      if (seen.empty() || seen.back() != shown(g.ResultCoin)) seen.push_back(shown(g.ResultCoin));
      frame();
    }
    const int total = 1000 + coins + stageBonus(1, 4, 0, 1);
    if (coins == 99) {
      EXPECT_EQ(seen, (std::vector<std::string>{"0", n(total)})) << "straight to the new balance";
    } else {
      // The count covers the 100 coins without the bonus: 100 / 30 gives steps of 3, and 34 of
      // them are needed to pass 100, ending at 1,102. The last text then jumps to the balance,
      // 1000 + 100 + 304 = 1,404.
      ASSERT_EQ(seen.size(), 36u) << "0, 34 steps of 3, the balance";
      EXPECT_EQ(seen[1], "1,003");
      EXPECT_EQ(seen[2], "1,006");
      EXPECT_EQ(seen[34], "1,102") << "the count overshoots by its last step";
      EXPECT_EQ(seen.back(), n(total));
    }
    EXPECT_EQ(EPP::GetInt("Coin"), total);
  }
}

TEST_F(ResultsTest, WithPlaneTwentyFourTheDoubleCoinsArePaidAtOnce) {
  EPP::SetInt("Coin", 0);
  EPP::SetInt(lockOpenKey(24), 1);
  // Perfect already saved, so no first-clear bonus enters the gain: 60 + 304 = 364, and 728 once
  // doubled.
  EPP::SetInt(starKey(0, 1, 1), 4);
  GameMnger& g = clear({.coins = 60});
  const int gain = 60 + stageBonus(1, 4, 0, 1);
  EXPECT_FALSE(g.DoubleCoinBtnObj->activeSelf());
  frames(120);
  EXPECT_EQ(EPP::GetInt("Coin"), 2 * gain);
}

namespace {
// Adds the endless game over to the result helpers, with the mode and the variant chosen through
// the saved state.
class EndlessTest : public ResultsTest {
 protected:
  // An endless play that ends in its game over.
  GameMnger& over(int score, int coins, int clearWave, bool hard) {
    EPP::SetInt("infinityON", 1);
    EPP::SetInt("hardmode", hard ? 1 : 0);
    GameMnger& g = quietPlay();
    g.gamescore = score;
    g.Coin = coins;
    g.ClearWave = clearWave;
    // A wave count of 0 stands for a play that cleared no wave, so the flag follows from it and
    // the two cannot disagree.
    g.Infi_Clear = clearWave > 0;
    g.GoGameOverUi();
    return g;
  }
};
}  // namespace

TEST_F(EndlessTest, ANewBestIsSavedAndTheCoinsAreBankedBeforeTheShareButtonShows) {
  EPP::SetInt("Coin", 500);
  GameMnger& g = over(123456, 40, 3, true);
  EXPECT_TRUE(g.UIInfinityGameOver->activeSelf());
  bool bankedAtShare = false;
  ASSERT_GT(framesUntil(
                [&] {
                  // The balance has to be read in the very frame the share button first shows;
                  // checked after the sequence, it would not tell whether the coins came before
                  // the button. The 900 is three waves at 150, doubled for the hard variant.
                  if (g.UIShare->activeSelf() && !bankedAtShare) bankedAtShare = EPP::GetInt("Coin") == 500 + 40 + 900;
                  return g.UIShare->activeSelf();
                },
                600),
            0);
  EXPECT_TRUE(bankedAtShare) << "a share reward now adds to the banked balance";
  EXPECT_EQ(EPP::GetInt("AchieveCoins"), 940);
  ASSERT_GT(framesUntil([&] { return g.UIEscape->activeSelf(); }, 60), 0);
  EXPECT_EQ(g.GS, GameState::Gohome);
  EXPECT_TRUE(g.ClearGohomeBtnON);
  EXPECT_EQ(shown(g.InfiStageCoinsText), "40");
  EXPECT_EQ(shown(g.InfiBonusCoinsText), "900");
  EXPECT_EQ(shown(g.InfiResultCoin), "1,440");
  EXPECT_EQ(EPP::GetInt("china_coin_stageclear"), 940);
  // No best score was saved beforehand, so this score becomes the record and selects the
  // new-record title.
  EXPECT_EQ(EPP::GetInt("BestScore"), 123456);
  EXPECT_EQ(shown(g.INfiesultBestScoreText), "123,456");
  EXPECT_EQ(shown(g.InfiResultScore), "123,456") << "the best, this play's included";
  EXPECT_EQ(g.InfiTitleScoreText->fontSize(), 100) << "the new-record caption";
  EXPECT_EQ(shown(g.InfiTitleScoreText), "New Score\nSSS\n") << "the English title";
  EXPECT_EQ(g.LLangP->InfiClearText1, "New Score\nSSS\n");
  EXPECT_EQ(EPP::GetInt(starKey(0, 1, 1)), 0) << "an endless play saves no stars";
}

// The language name is matched exactly, case included: "english" and the unknown "Klingon" both
// get the plain "New Score", while "English" has its own title.
TEST_F(EndlessTest, TheNewRecordTitleGoesByTheRecordedLanguage) {
  struct Case {
    const char* language;
    const char* title;
  } cases[] = {
      {"English", "New Score\nSSS\n"},
      {"English (United Kingdom)", "New record set"},
      {"", "New Score"},
      {"Klingon", "New Score"},
      {"english", "New Score"},
      {"Korean", "신기록 달성!"},
      {"Spanish2", "¡Nuevo\nrécord!"},
      {"Spanish", "¡Nuevo\nrécord!"},
  };
  GameMnger& g = quietPlay();
  for (const Case& c : cases) {
    log.clear();
    g.LLangP->SysLanguage = c.language;
    // A marker text, so a title that is never written cannot pass as one left over from the
    // previous case.
    g.InfiTitleScoreText->setText("before");
    g.LLangP->NewScoreMessage();
    EXPECT_EQ(g.LLangP->InfiClearText1, c.title) << c.language;
    EXPECT_EQ(shown(g.InfiTitleScoreText), c.title) << c.language;
  }
}

TEST_F(EndlessTest, BelowTheBestTheCaptionRatesTheShare) {
  EPP::SetInt("BestScore", 10000);
  GameMnger& g = over(8000, 0, 0, false);
  ASSERT_GT(framesUntil([&] { return g.UIEscape->activeSelf(); }, 600), 0);
  EXPECT_EQ(EPP::GetInt("BestScore"), 10000);
  // 8000 of 10000 is 80 %, which lies between the 70 % and 90 % limits and so takes caption 3.
  EXPECT_EQ(shown(g.InfiTitleScoreText), g.LLangP->InfiClearText3);
  EXPECT_EQ(g.InfiTitleScoreText->fontSize(), 150);
  EXPECT_EQ(shown(g.InfiResultScore), "10,000");
  EXPECT_EQ(shown(g.InfiBonusCoinsText), "0") << "no wave cleared";
}

TEST_F(EndlessTest, AScoreUnderThirtyHasNoCountUpStepAndShowsAtOnce) {
  EPP::SetInt("BestScore", 5000);
  // A thirtieth of 20 is 0 in whole numbers, so counting by it would never get anywhere; the score
  // has to appear in one go.
  GameMnger& g = over(20, 0, 0, false);
  frames(31);  // the count waits 0.5 s
  EXPECT_EQ(shown(g.INfiesultBestScoreText), "20");
  ASSERT_GT(framesUntil([&] { return g.ClearGohomeBtnON; }, 600), 0);
  // 20 of 5000 is 0.4 %, far below the 10 % limit, hence the lowest caption.
  EXPECT_EQ(shown(g.InfiTitleScoreText), g.LLangP->InfiClearText7);
}

TEST_F(ResultsTest, AStageGameOverBanksThePlaysCoinsOnceWithoutBonuses) {
  EPP::SetInt("Coin", 2000);
  EPP::SetInt("AchieveCombo", 10);
  GameMnger& g = quietPlay();
  g.Coin = 75;
  g.EnemyCount = 12;
  g.UsedSkillCount = 3;
  g.Bestcombo = 25;
  g.GoGameOverUi();
  g.GoGameOverUi();  // a late ad result or the skip button asks again
  // Read right after the two calls: a second count would give 24 kills and 6 skills.
  EXPECT_EQ(EPP::GetInt("AchieveKill"), 12);
  EXPECT_EQ(EPP::GetInt("AchieveSkill"), 3);
  EXPECT_EQ(EPP::GetInt("AchieveCombo"), 35) << "the sum, as the goals read it";
  std::vector<std::string> counted;
  ASSERT_GT(framesUntil(
                [&] {
                  const std::string t = shown(g.CoinGameOver);
                  // Skips the empty label and repeats, leaving the sequence of distinct numbers.
                  if (!t.empty() && (counted.empty() || counted.back() != t)) counted.push_back(t);
                  return g.UIEscape->activeSelf();
                },
                600),
            0);
  // This count goes in fixed steps of 30, unlike the one at a stage clear: it passes 75 at 90 and
  // is then set to the true amount.
  EXPECT_EQ(counted, (std::vector<std::string>{"30", "60", "90", "75"}));
  EXPECT_TRUE(g.LLangP->CoinsTextGameOVer->enabled() && g.LLangP->TotalTextGameOVer->enabled());
  EXPECT_EQ(shown(g.ResultCoinGameOver), "2,075");
  EXPECT_EQ(EPP::GetInt("Coin"), 2075);
  EXPECT_EQ(EPP::GetInt("AchieveCoins"), 75);
  EXPECT_EQ(g.GS, GameState::Gohome);
  EXPECT_EQ(EPP::GetInt("EnemyKillCount"), 0) << "kills count into the total at a clear or an endless end";
  EXPECT_EQ(EPP::GetInt(starKey(0, 1, 1)), 0);
}

// The record takes the sum, not the larger value: 25 beats 10 and gives 35. A tie does not beat
// it, so 25 against 25 stays.
TEST_F(ResultsTest, TheComboRecordGrowsByTheWholeBestComboOnlyWhenItBeatsIt) {
  const struct {
    int stored, best, after;
  } cases[] = {{0, 7, 7}, {10, 25, 35}, {30, 25, 30}, {25, 25, 25}};
  for (const auto& c : cases) {
    GameMnger& g = quietPlay();
    EPP::SetInt("AchieveCombo", c.stored);
    g.Bestcombo = c.best;
    g.ResultAchieveCombo();
    EXPECT_EQ(EPP::GetInt("AchieveCombo"), c.after) << c.stored << " and " << c.best;
  }
}

// The saved mark is 2-3 on difficulty 1. 2-5 on difficulty 0 does not pass it despite the higher
// sub-stage, while 2-2 on difficulty 2 does, because difficulty is compared first within a stage.
TEST_F(ResultsTest, TheFurthestStageGoesByStageThenDifficultyThenSubStage) {
  const struct {
    int stage, sub, diff;
    bool further;
  } cases[] = {{3, 1, 0, true}, {2, 5, 0, false}, {2, 4, 1, true}, {2, 3, 1, false}, {2, 2, 2, true}};
  for (const auto& c : cases) {
    PlayerPrefs::deleteAll();
    EPP::SetInt("laststage", 2);
    EPP::SetInt("lastsubstage", 3);
    EPP::SetInt("laststagediff", 1);
    GameMnger& g = quietPlay(c.stage, c.sub, c.diff);
    g.LastClearStageCheck();
    EXPECT_EQ(EPP::GetInt("laststage"), c.further ? c.stage : 2);
    EXPECT_EQ(EPP::GetInt("lastsubstage"), c.further ? c.sub : 3);
    EXPECT_EQ(EPP::GetInt("laststagediff"), c.further ? c.diff : 1);
  }
}

TEST_F(ResultsTest, AChoiceOutsideTheStarSchemeSavesNoStars) {
  GameMnger& g = quietPlay();
  g.LveveNumber = 14;
  // Gives the save something to write, so the missing key below is due to the stage number and not
  // to a play without stars.
  g.BestStageStar = 3;
  g.StarSave();
  EXPECT_FALSE(EPP::HasKey(starKey(0, 14, 1)));
  EXPECT_TRUE(log.contains("no star key"));
}

TEST_F(ResultsTest, TheStarPopUpAndTheAdResultEntry) {
  GameMnger& g = quietPlay();
  g.GoStarGetPopup();
  EXPECT_EQ(g.GS, GameState::PopUp);
  EXPECT_TRUE(g.StarGetPopupObj->activeSelf());
  g.GoStarGetPopupOff();
  EXPECT_EQ(g.GS, GameState::End) << "the result screen had not finished";
  EXPECT_FALSE(g.StarGetPopupObj->activeSelf());

  EPP::SetInt("Coin", 100);
  // The play's own balance is set to match the saved one, since both the saved sum and the label
  // are checked after the reward.
  g.Coins = 100;
  g.DoubleCoins = 40;
  g.m_nContiuneADType = 50;
  // Cleared first, so the check further down proves that Result turned it on.
  g.m_bReadyToPush = false;
  g.Result(0);
  EXPECT_TRUE(log.contains("GM Result Func:0"));
  EXPECT_EQ(g.m_nResult, 0);
  EXPECT_TRUE(g.m_bReadyToPush && g.m_bDoubleCoin);
  EXPECT_EQ(EPP::GetInt("Coin"), 140) << "banked at once";
  // The label lags behind the saved balance: more than 30 frames must pass before it shows 100 +
  // 40.
  EXPECT_GT(framesUntil([&] { return g.ResultCoin->text() == "140"; }, 120), 30) << "shown after 0.5 s";
}
