// The manager's set-up: which wave template and plane come, the endless start, the
// drones with their uses, the music rotation and the stored options.
#include <map>

#include "PlayFixture.h"
#include "content/Content.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/Difficulty.h"
#include "player/FollowPlayer_Dron.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::test;

// Stage and sub-stage follow a zero without any padding, so 1-1 ends in 011 and 12-3 in 0123. A
// plane keeps the zero even at two digits: number 10 is Player010, not Player10.
TEST(TemplatePaths, StageAndSubStageInPlainDecimalAndPlanesAfterAZero) {
  const struct {
    int stage, sub;
    const char* path;
  } waves[] = {{1, 1, "Prefab/WaveStage011"},  {1, 4, "Prefab/WaveStage014"},  {9, 5, "Prefab/WaveStage095"},
               {10, 1, "Prefab/WaveStage0101"}, {11, 2, "Prefab/WaveStage0112"}, {12, 3, "Prefab/WaveStage0123"},
               {13, 5, "Prefab/WaveStage0135"}};
  for (const auto& w : waves) EXPECT_EQ(waveTemplatePath(w.stage, w.sub), w.path);
  const std::pair<int, const char*> planes[] = {
      {1, "Player_Level/Player01"}, {9, "Player_Level/Player09"}, {10, "Player_Level/Player010"},
      {26, "Player_Level/Player026"}};
  for (auto [n, path] : planes) EXPECT_EQ(planeTemplatePath(n), path);
}

namespace {
class SetupTest : public PlayTest {
 protected:
  // Gives an empty name when no wave template was made, so a test fails on the comparison instead
  // of reaching through a null reference.
  std::string levelModelName() { return gm().LevelModel ? gm().LevelModel->name() : ""; }
};
}  // namespace

TEST_F(SetupTest, AStageWithoutATemplatePlaysTheFallbackStage) {
  // Stages past 13 have no template of their own, whatever the sub-stage.
  for (auto [stage, sub] : {std::pair{14, 1}, {14, 3}, {15, 2}, {20, 5}}) {
    openPlay(stage, sub);
    EXPECT_EQ(levelModelName(), "WaveStage1000(Clone)") << waveTemplatePath(stage, sub);
    ASSERT_TRUE(gm().BossCtrl) << "the stage controller of the template tagged \"WaveStage\"";
    // The stage numbers stay those that were asked for; the fallback replaces the template and not
    // the player's place in the game.
    EXPECT_EQ(gm().LveveNumber, stage);
    EXPECT_EQ(gm().LveveSubNumber, sub);
  }
}

// Every sub-stage the title offers, 1-1 to 13-5, plays a wave template of its own, with
// its stage controller; none falls back.
TEST_F(SetupTest, EverySubStageOfTheThirteenStagesPlaysItsOwnTemplate) {
  for (int stage = 1; stage <= 13; ++stage)
    for (int sub = 1; sub <= 5; ++sub) {
      const std::string path = waveTemplatePath(stage, sub);
      SCOPED_TRACE(path);
      openPlay(stage, sub);
      // The object carries the last part of the path plus the copy mark: "Prefab/WaveStage011"
      // becomes "WaveStage011(Clone)". Comparing it with the asked path also rules out the
      // fallback, whose name is WaveStage1000.
      EXPECT_EQ(levelModelName(), path.substr(std::string("Prefab/").size()) + "(Clone)");
      ASSERT_TRUE(gm().BossCtrl);
      EXPECT_EQ(gm().LveveNumber, stage);
      EXPECT_EQ(gm().LveveSubNumber, sub);
    }
}

TEST_F(SetupTest, AStoredChoiceOutOfItsRangeIsReadAsTheDefault) {
  struct Case {
    int difficulty, stage, sub;
    int d, s, n;
  };
  // Difficulty 3 is still taken as stored, while 4 and -1 are read as 0. Stages and sub-stages
  // below 1 are read as 1.
  const Case cases[] = {{3, 2, 2, 3, 2, 2}, {4, 0, 0, 0, 1, 1}, {-1, -7, -2, 0, 1, 1}};
  for (const Case& c : cases) {
    openPlay(c.stage, c.sub, c.difficulty);
    EXPECT_EQ(gm().DifficultNum, c.d);
    EXPECT_EQ(gm().LveveNumber, c.s);
    EXPECT_EQ(gm().LveveSubNumber, c.n);
  }
}

TEST_F(SetupTest, ThePlaneComesByItsNumberWithItsMissileHitEffect) {
  // The stored index counts from 0 and the plane number from 1, so index 9 is plane 10 with effect
  // 3. Index 25, the last plane, is back at effect 0.
  const struct {
    int index;
    int effect;
  } cases[] = {{0, 0}, {1, 1}, {3, 2}, {9, 3}, {24, 3}, {25, 0}};
  for (const auto& c : cases) {
    openPlay(1, 1, 0, c.index);
    frame();  // the plane comes with the start hook
    GameMnger& g = gm();
    EXPECT_EQ(g.playerNum, c.index + 1);
    ASSERT_TRUE(g.Playerobj);
    // substr(13) cuts off "Player_Level/", which is 13 characters long, and leaves the template's
    // own name, such as Player010 for index 9.
    EXPECT_EQ(g.Playerobj->name(), planeTemplatePath(c.index + 1).substr(13) + "(Clone)");
    EXPECT_TRUE(g.Playerobj_Target == g.Playerobj);
    EXPECT_FLOAT_EQ(g.Playerobj->transform().position().x, 0);
    EXPECT_TRUE(g.MhitEffect == g.EMhitEffect[static_cast<size_t>(c.effect)]) << "plane " << c.index + 1;
    EXPECT_TRUE(g.PM) << "the plane's controller, taken at start";
  }
}

// Every plane number with the missile-hit effect the set-up notes give it.
TEST_F(SetupTest, EveryPlaneTakesItsMissileHitEffect) {
  std::map<int, int> effect;  // by plane number; 0 for the planes not named
  for (int p : {2, 6, 18}) effect[p] = 1;
  effect[4] = 2;
  for (int p : {10, 11, 16, 25}) effect[p] = 3;
  for (int plane = 1; plane <= 26; ++plane) {
    SCOPED_TRACE("plane " + std::to_string(plane));
    openPlay(1, 1, 0, plane - 1);
    frame();
    GameMnger& g = gm();
    ASSERT_EQ(g.playerNum, plane);
    ASSERT_EQ(g.EMhitEffect.size(), 4u);
    // If two of the four slots held the same effect, a plane with the wrong one could still pass,
    // so the six pairs are compared first.
    for (size_t i = 0; i < 4; ++i)
      for (size_t j = i + 1; j < 4; ++j) ASSERT_FALSE(g.EMhitEffect[i] == g.EMhitEffect[j]) << "four effects apart";
    // count() is asked before the lookup because operator[] would insert an entry for each plane
    // not listed. Planes not in the map expect effect 0.
    const size_t want = static_cast<size_t>(effect.count(plane) ? effect[plane] : 0);
    EXPECT_TRUE(g.MhitEffect == g.EMhitEffect[want]) << "effect " << want;
  }
}

TEST_F(SetupTest, AStoredPlaneWithoutATemplateFliesTheFirstPlane) {
  // Index 77 means plane 78. No such template exists, so playerNum itself falls back to 1, and the
  // log names the path that was not found.
  openPlay(1, 1, 0, 77);
  frame();
  EXPECT_EQ(gm().playerNum, 1);
  ASSERT_TRUE(gm().Playerobj);
  EXPECT_EQ(gm().Playerobj->name(), "Player01(Clone)");
  EXPECT_TRUE(log.contains("no plane Player_Level/Player078"));
}

TEST_F(SetupTest, TheEndlessPlayStartsAtItsWaveWithItsStartScore) {
  struct Case {
    int hard, wave;
    int score, factor;
  };
  // Wave 4 starts at 200000, and the hard variant's factor of 2 makes that 400000. Wave 0 is the
  // plain beginning and starts at 0.
  const Case cases[] = {{0, 0, 0, 1}, {0, 1, 30000, 1}, {1, 4, 400000, 2}, {0, 16, 850000, 1}};
  for (const Case& c : cases) {
    EncryptedPlayerPrefs::SetInt("infinityON", 1);
    EncryptedPlayerPrefs::SetInt("hardmode", c.hard);
    // Each variant keeps its start wave under its own key, so the test has to write the one that
    // the chosen variant reads.
    EncryptedPlayerPrefs::SetInt(c.hard ? "startHardWavesNum" : "startWavesNum", c.wave);
    GameMnger& g = reopen();
    EXPECT_TRUE(g.InfinityMode);
    EXPECT_EQ(g.StartWavesNum, c.wave);
    // The wave counters begin at the start wave and not at 0, so the play counts on from where it
    // was entered.
    EXPECT_EQ(g.ClearWave, c.wave);
    EXPECT_EQ(g.TempWaveNum, c.wave);
    EXPECT_EQ(g.gamescore, c.score);
    EXPECT_EQ(g.ScoreNember, c.factor);
    EXPECT_EQ(g.Text_GameScore->text(), formatNumber(std::int64_t{c.score}));
    EXPECT_TRUE(g.LevelModel) << "wave " << c.wave;
  }
}

// Every start wave of both variants with its start score; the hard variant doubles it.
TEST_F(SetupTest, EveryEndlessStartWaveStartsAtItsScore) {
  // Indexed by the start wave, 0 to 16. These are the normal variant's scores; hard wave 16 is
  // expected at 850000 x 2 = 1700000.
  const int scores[17] = {0,      30000,  75000,  140000, 200000, 270000, 350000, 400000, 450000,
                          500000, 550000, 600000, 650000, 700000, 750000, 800000, 850000};
  for (int hard : {0, 1}) {
    for (int wave = 0; wave <= 16; ++wave) {
      SCOPED_TRACE(std::string(hard ? "hard" : "normal") + " wave " + std::to_string(wave));
      // Wiped in each round, so that a wave stored under the other variant's key cannot stand in
      // for the one being tried.
      PlayerPrefs::deleteAll();
      EncryptedPlayerPrefs::SetInt("infinityON", 1);
      EncryptedPlayerPrefs::SetInt("hardmode", hard);
      EncryptedPlayerPrefs::SetInt(hard ? "startHardWavesNum" : "startWavesNum", wave);
      GameMnger& g = reopen();
      EXPECT_EQ(g.StartWavesNum, wave);
      EXPECT_EQ(g.gamescore, scores[wave] * (hard ? 2 : 1));
      EXPECT_EQ(g.ScoreNember, hard ? 2 : 1);
    }
  }
}

// The analytics code of the stage: the difficulty letter, the stage, the sub-stage in two
// digits, where the numbers gain a digit too.
TEST_F(SetupTest, TheStageCodeByDifficultyStageAndSubStage) {
  // A sub-stage below ten is padded and a larger one stands as it is: 1-4 gives A104 and 1-10 at
  // difficulty 2 gives C110. Difficulty 3 shares the letter A with difficulty 0.
  const struct {
    int stage, sub, difficulty;
    const char* code;
  } cases[] = {{1, 4, 0, "A104"},  {9, 5, 1, "B905"},  {10, 1, 2, "C1001"}, {13, 5, 0, "A1305"},
               {12, 3, 2, "C1203"}, {1, 9, 1, "B109"},  {1, 10, 2, "C110"},  {2, 11, 0, "A211"},
               {3, 2, 3, "A302"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    openPlay(c.stage, c.sub, c.difficulty);
    // The code is written by the start hook, which needs a frame to run; the manager's field and
    // the stored key must then agree.
    frame();
    EXPECT_EQ(gm().strlevel_Number, c.code);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("china_strlevel_Number"), c.code);
  }
}

TEST_F(SetupTest, AnEndlessStartWaveOutOfRangeTakesTheFallbackTemplate) {
  // Values on both sides of the valid 0 to 16: just past the end, far past it and negative. None
  // of them may reach the wave templates or the start scores as an index.
  for (int wave : {-3, 17, 100000}) {
    // Cleared in each round, so the line looked for below must have been written by this opening.
    log.clear();
    EncryptedPlayerPrefs::SetInt("infinityON", 1);
    EncryptedPlayerPrefs::SetInt("hardmode", 0);
    EncryptedPlayerPrefs::SetInt("startWavesNum", wave);
    GameMnger& g = reopen();
    EXPECT_EQ(levelModelName(), "WaveStage1000(Clone)") << wave;
    EXPECT_EQ(g.gamescore, 0) << "no start score outside 1 to 16";
    EXPECT_TRUE(log.contains("no endless wave " + std::to_string(wave))) << wave;
  }
}

namespace {
// Counts the drones of both slots, which share the tag.
int drones(World& w) { return static_cast<int>(w.findAllWithTag("PlayerPet").size()); }
}  // namespace

// Every drone index in the right slot: 9, 10 and 11 spend a use of "Dron10Lock",
// "Dron11Lock" and "Dron12Lock" (the index plus one), the others none of any key.
TEST_F(SetupTest, EveryDroneIndexSpendsTheUseOfItsOwnKeyOrNone) {
  for (int index = 0; index < 12; ++index) {
    SCOPED_TRACE("drone " + std::to_string(index));
    PlayerPrefs::deleteAll();
    EncryptedPlayerPrefs::SetInt("dronOn", 1);
    EncryptedPlayerPrefs::SetInt("DronNum", index);
    // All twelve keys get the same stock, so a use taken from a neighbouring key shows up as well
    // as one that was not taken.
    for (int n = 1; n <= 12; ++n) EncryptedPlayerPrefs::SetInt(dronLockKey(n), 5);
    GameMnger& g = openPlay();
    frame();
    EXPECT_EQ(drones(world), 1);
    EXPECT_TRUE(g.DronON);
    EXPECT_EQ(g.DronIndex, index);
    for (int n = 1; n <= 12; ++n) {
      // Drone index 9 spends from key 10, since the keys count from 1. Indexes 0 to 8 have no
      // limit and must leave the twelve stocks at 5.
      const bool spent = index >= 9 && n == index + 1;
      EXPECT_EQ(EncryptedPlayerPrefs::GetInt(dronLockKey(n)), spent ? 4 : 5) << dronLockKey(n);
    }
  }
  // The unlimited mark starts at 100: 99 uses still count down.
  const std::pair<int, int> marks[] = {{99, 98}, {100, 100}, {101, 101}};
  for (auto [uses, after] : marks) {
    PlayerPrefs::deleteAll();
    EncryptedPlayerPrefs::SetInt("dronOn", 1);
    EncryptedPlayerPrefs::SetInt("DronNum", 9);
    EncryptedPlayerPrefs::SetInt(dronLockKey(10), uses);
    openPlay();
    frame();
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt(dronLockKey(10)), after) << uses << " uses";
  }
}

TEST_F(SetupTest, ALimitedDroneSpendsAUseAndSwitchesItsSlotOffWhenNoneIsLeft) {
  struct Case {
    int uses;
    bool comes;
    int usesAfter;
    int slotAfter;
  };
  // With one use left the drone still comes, and the slot stays on although the stock is now 0. It
  // is the next opening, finding 0 or less, that brings no drone and switches the slot off. From
  // 100 on nothing is counted down.
  const Case cases[] = {{100, true, 100, 1}, {250, true, 250, 1}, {1, true, 0, 1}, {0, false, 0, 0}, {-4, false, -4, 0}};
  for (const Case& c : cases) {
    PlayerPrefs::deleteAll();
    EncryptedPlayerPrefs::SetInt("dronOn", 1);
    EncryptedPlayerPrefs::SetInt("DronNum", 10);
    EncryptedPlayerPrefs::SetInt(dronLockKey(11), c.uses);
    GameMnger& g = openPlay();
    frame();
    EXPECT_EQ(drones(world), c.comes ? 1 : 0) << c.uses << " uses";
    EXPECT_EQ(g.DronON, c.comes);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt(dronLockKey(11)), c.usesAfter);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("dronOn"), c.slotAfter);
    if (c.comes) {
      EXPECT_EQ(g.TempDron_R, 10);
    }
  }
  // The play after the last use has the slot off.
  GameMnger& next = reopen();
  frame();
  EXPECT_EQ(drones(world), 0);
  EXPECT_FALSE(next.DronON);
}

TEST_F(SetupTest, TheLeftDroneRidesOnTheRightOneWhenBothSlotsAreOn) {
  EncryptedPlayerPrefs::SetInt("dronOn", 1);
  EncryptedPlayerPrefs::SetInt("DronNum", 3);
  EncryptedPlayerPrefs::SetInt("dronOnL", 1);
  EncryptedPlayerPrefs::SetInt("DronNumL", 9);
  // The left slot spends from the same keys as the right one: index 9 takes its use from key 10,
  // and 5 becomes 4 below.
  EncryptedPlayerPrefs::SetInt(dronLockKey(10), 5);
  GameMnger& g = openPlay();
  frame();
  EXPECT_EQ(g.DronIndex, 3);
  EXPECT_EQ(g.DronIndexL, 9);
  EXPECT_EQ(g.TempDron_L, 9);
  auto pets = world.findAllWithTag("PlayerPet");
  // An assertion and not an expectation, because both entries are indexed below. The right drone
  // is made first, so it is entry 0 and the left one entry 1.
  ASSERT_EQ(pets.size(), 2u);
  auto* left = pets[1]->getComponent<FollowPlayer_Dron>();
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->Left);
  // As a child of the right drone the left one moves with it, so it depends on the right drone
  // staying in the scene.
  EXPECT_EQ(pets[1]->transform().parent(), &pets[0]->transform());
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(dronLockKey(10)), 4);
}

TEST_F(SetupTest, ADroneIndexOutOfRangeIsSkippedWithALogLine) {
  struct Case {
    bool left;
    int index;
  };
  // The right slot takes drones 0 to 11, the left one only 9 to 11.
  const Case cases[] = {{false, 12}, {false, -1}, {false, 9999}, {true, 3}, {true, 12}};
  for (const Case& c : cases) {
    PlayerPrefs::deleteAll();
    log.clear();
    EncryptedPlayerPrefs::SetInt(c.left ? "dronOnL" : "dronOn", 1);
    EncryptedPlayerPrefs::SetInt(c.left ? "DronNumL" : "DronNum", c.index);
    GameMnger& g = openPlay();
    frame();
    EXPECT_EQ(drones(world), 0) << c.index;
    EXPECT_FALSE(g.DronON) << c.index;
    EXPECT_TRUE(log.contains(std::string(c.left ? "no left drone " : "no right drone ") + std::to_string(c.index)));
    // Unlike a used-up drone, an unknown index does not switch the slot off; the stored choice is
    // left for the player to change.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt(c.left ? "dronOnL" : "dronOn"), 1) << "the saved slot is kept";
    EXPECT_EQ(g.GS, GameState::Starting) << "the play goes on";
  }
}

TEST_F(SetupTest, TheStageMusicTakesTurnsOverSuccessivePlays) {
  const struct {
    int track;
    // The first play, with nothing stored, gets track 6, then come 3, 4 and 5, and the fifth play
    // is back at 6.
    const char* clip;
  } turns[] = {{6, "bgm_stage_d"}, {3, "bgm_stage_a"}, {4, "bgm_stage_b"}, {5, "bgm_stage_c"}, {6, "bgm_stage_d"}};
  for (const auto& t : turns) {
    openPlay();
    frame();
    auto* texts = gm().LLangP.get();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->BGMAS->clip().name, t.clip) << "track " << t.track;
    EXPECT_TRUE(texts->BGMAS->isPlaying());
  }
  // Each opening moves the stored place on by one turn; after five plays over four tracks it has
  // wrapped round and stands at 1.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("BGMLIST"), 1);
  // A value outside the rotation plays nothing and stays.
  EncryptedPlayerPrefs::SetInt("BGMLIST", 9);
  openPlay();
  frame();
  EXPECT_FALSE(gm().LLangP->BGMAS->isPlaying());
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("BGMLIST"), 9);
}

TEST_F(SetupTest, SensitivityIsHeldBetweenOneAndTwo) {
  const struct {
    // An empty optional leaves the key out altogether, to tell a missing setting, read as 1, from
    // one that is stored but too small.
    std::optional<float> stored;
    float read;
  } cases[] = {{std::nullopt, 1}, {2.7f, 2}, {0.4f, 1}, {1.5f, 1.5f}};
  for (const auto& c : cases) {
    PlayerPrefs::deleteAll();
    if (c.stored) EncryptedPlayerPrefs::SetFloat("sensitivity", *c.stored);
    GameMnger& g = openPlay();
    frame();
    EXPECT_FLOAT_EQ(g.m_nMoveFactor, c.read);
    // The slider must show the limited value too: with 2.7 stored both stand at 2.
    EXPECT_FLOAT_EQ(g.MoveFactorSlider->value(), c.read);
  }
}

TEST_F(SetupTest, TheStartHookSetsTheStageUp) {
  EncryptedPlayerPrefs::SetInt("Coin", 1234);
  // The cool-downs derive from this value: 40 + 5 gives SkillCoolTime 45, and another 20 gives the
  // shield slider's end of 65.
  EncryptedPlayerPrefs::SetFloat("Skill", 40);
  GameMnger& g = openPlay(12, 3, 2);
  // The values below are set by the start hook, which runs in this first frame and not while the
  // play is being opened.
  frame();
  EXPECT_EQ(g.GS, GameState::Starting);
  EXPECT_TRUE(g.ItemMove);
  // While the stage is starting, the gun is held and the in-game HUD is hidden; the plane can
  // already be moved.
  EXPECT_FALSE(g.GunFire);
  EXPECT_FALSE(g.UIInGame->activeSelf());
  EXPECT_EQ(g.Coins, 1234);
  EXPECT_FLOAT_EQ(g.SkillCoolTime, 45);
  EXPECT_FLOAT_EQ(g.ShieldTime, 5);
  EXPECT_FLOAT_EQ(g.ShieldSlider->maxValue(), 65);
  EXPECT_FLOAT_EQ(g.ShieldOnSlider->value(), 0);
  EXPECT_EQ(g.strlevel_Number, "C1203");
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("china_strlevel_Number"), "C1203");
  EXPECT_EQ(g.m_nlevel_mode, 1);
  EXPECT_TRUE(g.swGameTime.isRunning());
  EXPECT_NEAR(g.ChangedUiPosX, 0, 1e-4f) << "the reference screen needs no HUD shift";
  // The default layout mirrors the control box from the scene's place.
  EXPECT_FLOAT_EQ(g.ControlPosNum, -300);
  EXPECT_FLOAT_EQ(g.Controlrt->anchoredPosition().x, 300);
}
