// "3", "2", "1", "GO", frame by frame, and the difficulty factors set at "GO".
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PlayFixture.h"
#include "core/SavedKeys.h"
#include "enemies/EnemySetActive.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/Difficulty.h"
#include "player/PlayerMove.h"

using namespace zv;
using namespace zv::test;

// Opens a play, advances it frame by frame and notes when each count, state change and the spare
// lives appear, first at 60 and then at 25 frames a second. Other tests call stageFactors and
// endlessFactors directly on tables of cases, with no play open, and one checks that the same
// numbers land in the manager at "GO". The play tests share the fixture's world and the saved
// keys, so keys are written before the play is opened, and the tests that loop over cases clear
// them first. The last tests follow what comes with the spare lives, the mission panel and the
// start shield, and the star total read at "GO".
TEST_F(PlayTest, TheCountdownFrameByFrame) {
  GameMnger& g = openPlay(1, 1, 0);
  struct Event {
    int frame;
    std::string what;
  };
  std::vector<Event> seen;
  std::string text;
  // Starts at a state other than 5, so the state found on the first frame is itself recorded as a
  // change.
  GameState gs = GameState::Play;
  bool hearts = false;
  float scaleAtThree = 0;
  for (int f = 1; f <= 300; ++f) {
    frame();
    if (g.StartText->enabled() && g.StartText->text() != text) {
      text = g.StartText->text();
      seen.push_back({f, text});
      // Sampled on the very frame "3" appears, before the text has had a frame to shrink; the
      // check after the loop finds it back at 1.
      if (text == "3") scaleAtThree = g.StartTextObj->transform().localScale().x;
    }
    if (g.GS != gs) {
      gs = g.GS;
      seen.push_back({f, "GS " + std::to_string(static_cast<int>(gs))});
    }
    // The flag latches, so only the first frame with a filled slider is recorded.
    if (!hearts && g.HeartSlider->value() > 0) {
      hearts = true;
      seen.push_back({f, "spare lives"});
    }
  }
  // A 0.7 s step is 42 frames at 60 a second: 1 + 42 = 43, then 85, 127, 169 and 211. The lives
  // follow 0.3 s later, 18 frames on, at 229. The other tests' frame counts (168, 169, 228) rest
  // on these numbers.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "GS 5"}, {43, "3"}, {85, "2"}, {127, "1"}, {169, "GO"}, {211, "GS 0"}, {229, "spare lives"}};
  // Stops the test on a mismatch, since the loop below indexes seen by the length of expected.
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].frame, expected[i].first) << expected[i].second;
    EXPECT_EQ(seen[i].what, expected[i].second);
  }
  EXPECT_FLOAT_EQ(scaleAtThree, 2) << "each count grows from twice its size";
  EXPECT_FLOAT_EQ(g.StartTextObj->transform().localScale().x, 1);
  EXPECT_FALSE(g.StartText->enabled());
  EXPECT_TRUE(g.UIInGame->activeSelf());
  EXPECT_TRUE(g.GunFire && g.PMove);
  EXPECT_FLOAT_EQ(g.HeartSlider->value(), 1) << "one spare life without extra lives";
  int counted = 0;
  // Groups flagged BossAfter add nothing to the sum, so the manager's total has to leave them out
  // as well.
  for (const EnemySetActive* group : g.LevelModel->getComponentsInChildren<EnemySetActive>(true))
    counted += group->BossAfter ? 0 : group->EnemiesGroup;
  EXPECT_EQ(g.AllEnemiesCount, counted) << "the counted enemies at \"GO\"";
}

// At 25 frames a second each 0.7 s step takes 18 frames (0.72 s) and the 0.3 s before the
// lives 8: the countdown keeps its seconds, not its frames. The first frame holds a physics
// step, which starts the manager at the game time before that frame, so "3" comes 0.72 s
// after that time, on frame 18.
TEST_F(PlayTest, TheCountdownAtTwentyFiveFramesASecond) {
  GameMnger& g = openPlay(1, 1, 0);
  std::vector<std::pair<int, std::string>> seen;
  std::string text;
  GameState gs = GameState::Play;
  bool hearts = false;
  for (int f = 1; f <= 150; ++f) {
    world.step(0.04f);
    if (g.StartText->enabled() && g.StartText->text() != text) {
      text = g.StartText->text();
      seen.emplace_back(f, text);
    }
    if (g.GS != gs) {
      gs = g.GS;
      seen.emplace_back(f, "GS " + std::to_string(static_cast<int>(gs)));
    }
    if (!hearts && g.HeartSlider->value() > 0) {
      hearts = true;
      seen.emplace_back(f, "spare lives");
    }
  }
  // Each wait starts from the frame that ended the last one, so the overshoot adds up: 17 frames
  // are 0.68 s, too short, and 18 are 0.72 s. "GO" therefore comes on frame 72, not on frame 70 as
  // 2.8 s / 0.04 s would give.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "GS 5"}, {18, "3"}, {36, "2"}, {54, "1"}, {72, "GO"}, {90, "GS 0"}, {98, "spare lives"}};
  EXPECT_EQ(seen, expected);
}

TEST_F(PlayTest, NothingMovesBeforeGo) {
  EncryptedPlayerPrefs::SetFloat("EnemyHP", 270);
  GameMnger& g = openPlay();
  // Frame 168 is the last one before "GO"; the single frame further down is 169, where the factors
  // must appear at once.
  frames(168);
  EXPECT_EQ(g.GS, GameState::Starting);
  EXPECT_FALSE(g.GunFire);
  EXPECT_FALSE(g.PMove);
  EXPECT_FLOAT_EQ(g.EHpPoint, 0) << "the factors exist from \"GO\" on";
  frame();
  EXPECT_FLOAT_EQ(g.EHpPoint, 270) << "set at \"GO\"";
}

TEST(DifficultyFactors, ByDifficultyThenByStage) {
  struct Case {
    int difficulty, stage;
    bool drone8;
    float delay, speed;
    int extra;
  };
  // Each row is a difficulty value times a stage value. Difficulty 2 on stage 7 gives a delay of
  // 1.5 x 1.2 = 1.8 and a speed of 1.15 x 0.85 = 0.9775. The extra shots depend on the difficulty
  // alone.
  const Case cases[] = {
      {0, 1, false, 3.0f, 0.7f, 0},         {1, 1, false, 2.625f, 0.77f, 1},     {2, 1, false, 2.25f, 0.805f, 1},
      {0, 4, false, 2.8f, 0.75f, 0},        {1, 6, false, 2.275f, 0.88f, 1},     {2, 7, false, 1.8f, 0.9775f, 1},
      {0, 9, false, 2.2f, 0.9f, 0},         {2, 10, false, 1.65f, 1.15f, 1},     {2, 12, false, 1.5f, 1.15f, 1},
      {1, 13, false, 1.75f, 1.1f, 1},       {0, 1, true, 3.0f, 0.665f, 0},       {1, 1, true, 2.625f, 0.7238f, 1},
      {2, 12, true, 1.5f, 1.0695f, 1},
  };
  // The values stand in the order EHpPoint, shotDelay, SemiAutoShotTime, EBulletSpeed,
  // BulletShotNum.
  const DifficultyFactors scene{0, 1, 1, 1, 0};
  for (const Case& c : cases) {
    DifficultyFactors f = stageFactors(scene, 500, c.difficulty, c.stage, c.drone8);
    const std::string what = "difficulty " + std::to_string(c.difficulty) + " stage " + std::to_string(c.stage);
    EXPECT_FLOAT_EQ(f.EHpPoint, 500) << what;
    EXPECT_NEAR(f.shotDelay, c.delay, 1e-5f) << what;
    EXPECT_NEAR(f.SemiAutoShotTime, c.delay, 1e-5f) << what;
    EXPECT_NEAR(f.EBulletSpeed, c.speed, 1e-4f) << what;
    EXPECT_EQ(f.BulletShotNum, c.extra) << what;
  }
  // A difficulty the menus never choose keeps the scene's values, still scaled by stage.
  DifficultyFactors own = stageFactors({0, 2, 3, 1.2f, 2}, 100, 3, 4, true);
  // Stage 4 scales both delays by 1.4 (2 to 2.8, 3 to 4.2) and the speed by 0.75 (1.2 to 0.9). The
  // drone flag is set here but lowers nothing, and the extra shots stay at 2.
  EXPECT_NEAR(own.shotDelay, 2.8f, 1e-5f);
  EXPECT_NEAR(own.SemiAutoShotTime, 4.2f, 1e-5f);
  EXPECT_NEAR(own.EBulletSpeed, 0.9f, 1e-5f);
  EXPECT_EQ(own.BulletShotNum, 2);
}

// Every difficulty on every stage, with and without the ninth drone on the right: the two
// tables of the difficulty notes written out as they stand, and their products walked cell
// by cell. A difficulty outside 0 to 2 keeps the scene's values and still takes the stage.
TEST(DifficultyFactors, EveryDifficultyOnEveryStage) {
  const struct {
    float delay;
    int extra;
    // The drone's speed needs a column of its own because its ratio to the plain speed differs by
    // difficulty: 0.95, 0.94 (1.034 / 1.1) and 0.93 (1.0695 / 1.15).
    float speed, speedDrone8;
  } byDifficulty[3] = {{2.0f, 0, 1.0f, 0.95f}, {1.75f, 1, 1.1f, 1.034f}, {1.5f, 1, 1.15f, 1.0695f}};
  // Stages 1 to 13.
  const struct {
    float delay, speed;
  } byStage[13] = {{1.5f, 0.7f}, {1.5f, 0.7f}, {1.5f, 0.7f}, {1.4f, 0.75f}, {1.4f, 0.75f},
                   {1.3f, 0.8f}, {1.2f, 0.85f}, {1.1f, 0.9f}, {1.1f, 0.9f}, {1.1f, 1.0f},
                   {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}};
  // None of these values equals its counterpart in the difficulty table, so a scene value left in
  // place for difficulties 0 to 2 would fail the checks.
  const DifficultyFactors scene{0, 1.25f, 0.8f, 1.3f, 3};
  for (int stage = 1; stage <= 13; ++stage) {
    const auto& st = byStage[stage - 1];
    for (bool drone8 : {false, true}) {
      // Runs one past the last real difficulty, so 3 takes the branch that keeps the scene's
      // values.
      for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty) + " stage " + std::to_string(stage) +
                     (drone8 ? " with the ninth drone" : ""));
        const DifficultyFactors f = stageFactors(scene, 777, difficulty, stage, drone8);
        EXPECT_FLOAT_EQ(f.EHpPoint, 777);
        if (difficulty <= 2) {
          const auto& d = byDifficulty[difficulty];
          EXPECT_NEAR(f.shotDelay, d.delay * st.delay, 1e-5f);
          EXPECT_NEAR(f.SemiAutoShotTime, d.delay * st.delay, 1e-5f);
          // The drone's speed replaces the plain one before the stage scales it: difficulty 1 on
          // stage 4 gives 1.034 x 0.75 = 0.7755 instead of 0.825.
          EXPECT_NEAR(f.EBulletSpeed, (drone8 ? d.speedDrone8 : d.speed) * st.speed, 1e-5f);
          EXPECT_EQ(f.BulletShotNum, d.extra);
        } else {
          EXPECT_NEAR(f.shotDelay, scene.shotDelay * st.delay, 1e-5f);
          EXPECT_NEAR(f.SemiAutoShotTime, scene.SemiAutoShotTime * st.delay, 1e-5f);
          EXPECT_NEAR(f.EBulletSpeed, scene.EBulletSpeed * st.speed, 1e-5f) << "no drone rule";
          EXPECT_EQ(f.BulletShotNum, scene.BulletShotNum);
        }
      }
    }
  }
}

// The endless factors on either side of each clamp: the delay reaches 1.2 at start wave 9
// of the normal variant (1.5 - 0.03 x 10) and is held there from then on; the speed passes
// 1.4 between waves 26 and 27 (normal) and 15 and 16 (hard).
TEST(DifficultyFactors, TheEndlessFactorsOnEitherSideOfTheirClamps) {
  // The rows fit these sums. Normal: delay 1.5 - 0.03 x (wave + 1), speed 1.1 + 0.011 x (wave +
  // 1), hit points 400 + 100 x wave. Hard: speed 1.2 + 0.012 x (wave + 1), hit points 800 + 100 x
  // wave, and a delay of 1.2 from wave 0 on. Normal wave 27 would reach a speed of 1.408 and is
  // held at 1.4.
  const struct {
    bool hard;
    int wave;
    float delay, speed, hp;
  } cases[] = {
      {false, 8, 1.23f, 1.199f, 1200},  {false, 9, 1.2f, 1.21f, 1300},   {false, 10, 1.2f, 1.221f, 1400},
      {false, 26, 1.2f, 1.397f, 3000},  {false, 27, 1.2f, 1.4f, 3100},   {true, 0, 1.2f, 1.212f, 800},
      {true, 1, 1.2f, 1.224f, 900},     {true, 15, 1.2f, 1.392f, 2300},  {true, 16, 1.2f, 1.4f, 2400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hard ? "hard" : "normal") + " wave " + std::to_string(c.wave));
    const DifficultyFactors f = endlessFactors(400, c.wave, c.hard, false);
    EXPECT_NEAR(f.shotDelay, c.delay, 1e-5f);
    EXPECT_NEAR(f.EBulletSpeed, c.speed, 1e-5f);
    EXPECT_FLOAT_EQ(f.SemiAutoShotTime, 1);
    EXPECT_FLOAT_EQ(f.EHpPoint, c.hp);
    EXPECT_EQ(f.BulletShotNum, 1);
    // With the drone the speed is one fixed number in every row, whatever the wave or variant,
    // rather than a scaled form of the speed checked above.
    EXPECT_FLOAT_EQ(endlessFactors(400, c.wave, c.hard, true).EBulletSpeed, 1.045f) << "the ninth drone";
  }
}

TEST(DifficultyFactors, TheEndlessFormulaIsHeldAtItsClamps) {
  struct Case {
    bool hard;
    int wave;
    float hp, delay, speed;
  };
  // Wave 30 lies well past both clamps: the normal speed would be 1.1 + 0.011 x 31 = 1.441. The
  // hit points have no such limit in these rows and go on to 3400 and 3800.
  const Case cases[] = {
      {false, 0, 400, 1.47f, 1.111f},   {false, 3, 700, 1.38f, 1.144f},  {false, 10, 1400, 1.2f, 1.221f},
      {false, 25, 2900, 1.2f, 1.386f},  {false, 30, 3400, 1.2f, 1.4f},   {true, 0, 800, 1.2f, 1.212f},
      {true, 30, 3800, 1.2f, 1.4f},     {true, 15, 2300, 1.2f, 1.392f},
  };
  for (const Case& c : cases) {
    DifficultyFactors f = endlessFactors(400, c.wave, c.hard, false);
    const std::string what = std::string(c.hard ? "hard" : "normal") + " wave " + std::to_string(c.wave);
    EXPECT_FLOAT_EQ(f.EHpPoint, c.hp) << what;
    EXPECT_NEAR(f.shotDelay, c.delay, 1e-5f) << what;
    EXPECT_FLOAT_EQ(f.SemiAutoShotTime, 1) << what;
    EXPECT_NEAR(f.EBulletSpeed, c.speed, 1e-5f) << what;
    EXPECT_EQ(f.BulletShotNum, 1) << what;
  }
  EXPECT_FLOAT_EQ(endlessFactors(400, 10, false, true).EBulletSpeed, 1.045f) << "the ninth drone on the right";
}

TEST_F(PlayTest, TheFactorsReachTheManagerAtGo) {
  struct Case {
    int stage, difficulty;
    bool dronRight, dronLeft;
    float delay, speed;
  };
  const Case cases[] = {{1, 0, false, false, 3.0f, 0.7f},
                        {12, 2, false, false, 1.5f, 1.15f},
                        {1, 1, true, false, 2.625f, 1.034f * 0.7f},
                        {1, 1, false, true, 2.625f, 0.77f}};
  for (const Case& c : cases) {
    // Saved keys outlive a play, so without this the right-hand drone of the third case would
    // still be set in the fourth, which expects the plain 0.77.
    PlayerPrefs::deleteAll();
    if (c.dronRight) {
      EncryptedPlayerPrefs::SetInt("dronOn", 1);
      // Drones are numbered from 0, so 8 is the ninth.
      EncryptedPlayerPrefs::SetInt("DronNum", 8);
    }
    if (c.dronLeft) {  // the ninth drone in the left slot changes nothing (and only 9 to 11 fly there)
      EncryptedPlayerPrefs::SetInt("dronOnL", 1);
      EncryptedPlayerPrefs::SetInt("DronNumL", 8);
    }
    EncryptedPlayerPrefs::SetFloat("EnemyHP", 321);
    GameMnger& g = openPlay(c.stage, 1, c.difficulty);
    // Ends exactly on the frame of "GO", 1 + 4 x 42, the first on which the manager holds the
    // factors.
    frames(169);
    EXPECT_FLOAT_EQ(g.EHpPoint, 321);
    EXPECT_NEAR(g.shotDelay, c.delay, 1e-5f);
    EXPECT_NEAR(g.EBulletSpeed, c.speed, 1e-5f);
    EXPECT_TRUE(g.SMissionMenu->activeSelf());
  }
  PlayerPrefs::deleteAll();
  EncryptedPlayerPrefs::SetInt("infinityON", 1);
  // Start wave 10 with 400 saved hit points gives 400 + 100 x 10 = 1400 and a speed of 1.1 + 0.011
  // x 11 = 1.221. The delay would be 1.17 and is held at 1.2.
  EncryptedPlayerPrefs::SetInt("startWavesNum", 10);
  EncryptedPlayerPrefs::SetFloat("EnemyHP", 400);
  GameMnger& g = reopen();
  frames(169);
  EXPECT_FLOAT_EQ(g.EHpPoint, 1400);
  EXPECT_NEAR(g.EBulletSpeed, 1.221f, 1e-5f);
  EXPECT_FLOAT_EQ(g.shotDelay, 1.2f);
  EXPECT_TRUE(g.CurrentWaveText->enabled());
  EXPECT_FLOAT_EQ(g.HeartSlider->value(), 0);
}

// The plays below open at the world's first frame, so their frames count from the start.
namespace {
// Looks at the canvas and not at activeSelf: the panel can be switched off to the eye while its
// object stays active, and the tests below tell the two apart.
bool missionCanvasOn(GameMnger& g) { return g.SMissionMenu->getComponent<Canvas>()->enabled(); }
}  // namespace

TEST_F(PlayTest, BeforeTheFirstMissionThePanelGoesASecondAfterTheLives) {
  GameMnger& g = openPlay(1, 1, 0);
  frames(43);
  EXPECT_FALSE(missionCanvasOn(g)) << "switched off at \"3\"";
  // Brings the count to 228, one frame short of the lives.
  frames(228 - 43);
  EXPECT_TRUE(g.SMissionMenu->activeSelf());
  // The lives come on frame 229 and 59 more frames lead to 288; the next one, 289, completes the
  // second after which the panel goes.
  frames(1 + 59);
  EXPECT_TRUE(g.SMissionMenu->activeSelf());
  frame();
  EXPECT_FALSE(g.SMissionMenu->activeSelf());
  EXPECT_FALSE(g.CurrentWaveText->enabled());
  EXPECT_FALSE(g.StartShieldOn);
}

TEST_F(PlayTest, OnSubStageFourTheMissionIntroductionComesWithTheLives) {
  GameMnger& g = openPlay(1, 4, 0);
  frames(228);
  EXPECT_FALSE(missionCanvasOn(g));
  frame();
  EXPECT_TRUE(missionCanvasOn(g)) << "0.3 s after the play begins";
}

TEST_F(PlayTest, AnOwnedPlane25BringsTheStartShieldAndAShownMissionStaysThreeSeconds) {
  // Both keys have to be saved before the play opens: the first marks plane 25 as owned and brings
  // the shield, the second is a star result that makes the mission count as shown.
  EncryptedPlayerPrefs::SetInt(lockOpenKey(25), 1);
  EncryptedPlayerPrefs::SetInt(starKey(0, 1, 4), 2);
  GameMnger& g = openPlay(1, 1, 0);
  frames(228);
  EXPECT_FALSE(g.StartShieldOn);
  frame();
  EXPECT_TRUE(g.StartShieldOn);
  EXPECT_TRUE(g.ShieldState);
  EXPECT_TRUE(g.PM->Shield);
  EXPECT_TRUE(g.PM->shieldEffect->activeSelf());
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("missionTuto"), 1);
  // 229 + 179 = 408 is the last frame with the panel; it goes on 409, 180 frames or 3 s after the
  // lives.
  frames(179);
  EXPECT_TRUE(g.SMissionMenu->activeSelf());
  frame();
  EXPECT_FALSE(g.SMissionMenu->activeSelf());
}

// At "GO" the collected stars come from the saved total; a total that is not there, or
// that fails its check, leaves the stars the manager already had.
TEST_F(PlayTest, AtGoAMissingOrTamperedStarTotalKeepsTheCurrentStars) {
  struct Case {
    const char* what;
    std::function<void()> save;
    int expected;
  };
  const Case cases[] = {
      {"a good total", [] { EncryptedPlayerPrefs::SetInt("collectStar", 6); }, 6},
      {"no total", [] {}, 13},
      {"written behind the check", [] { PlayerPrefs::setInt("collectStar", 40); }, 13},
      {"a total whose tag was edited",
       [] {
         EncryptedPlayerPrefs::SetInt("collectStar", 40);
         std::string tag = PlayerPrefs::getString("collectStar_encryption_check");
         // Picks a character that differs from the present one whatever it is, so the tag is sure
         // to change.
         tag[0] = tag[0] == 'a' ? 'b' : 'a';
         PlayerPrefs::setString("collectStar_encryption_check", tag);
       },
       13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::deleteAll();
    c.save();
    GameMnger& g = openPlay(1, 1, 0);
    // The stars the manager holds up to the frame of "GO".
    for (int f = 0; f < 300 && g.StartText->text() != "GO"; ++f) {
      // Set again before each frame, the one of "GO" included, so the value read afterwards shows
      // what that frame alone did: 6 if the total was taken, 13 if not.
      g.CollectStar = 13;
      frame();
    }
    // The loop also ends after 300 frames, so this tells a countdown that never reached "GO" from
    // one that did.
    ASSERT_EQ(g.StartText->text(), "GO");
    EXPECT_EQ(g.CollectStar, c.expected);
  }
}
