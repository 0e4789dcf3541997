// What the pilot may play: the command line's names, the title's unlock rules over the
// stage progress, star and ownership keys, and the title and hangar starting from the
// choice keys.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "app/PlayChoice.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/render/Camera.h"
#include "hangar/PlayerSelect.h"
#include "play/PlayFixture.h"
#include "title/Title_LevelSelect.h"

using namespace zv;
using EPP = EncryptedPlayerPrefs;

namespace {

// Each text goes through the parser and, when accepted, back through stageText, which must return
// exactly what was typed. A form such as 01-1 could not survive that round trip, so it has to be
// refused.
TEST(PlayChoice, StagesAndDifficultiesByName) {
  struct Row {
    const char* text;
    bool ok;
    int stage, sub;
    bool endless, hard;
  };
  const Row rows[] = {
      {"1-1", true, 1, 1, false, false},     {"13-5", true, 13, 5, false, false},
      {"10-3", true, 10, 3, false, false},   {"endless", true, 1, 1, true, false},
      {"endless-hard", true, 1, 1, true, true}, {"0-1", false, 0, 0, false, false},
      {"14-1", false, 0, 0, false, false},   {"1-0", false, 0, 0, false, false},
      {"1-6", false, 0, 0, false, false},    {"1", false, 0, 0, false, false},
      {"1-1-1", false, 0, 0, false, false},  {"a-1", false, 0, 0, false, false},
      {" 1-1", false, 0, 0, false, false},   {"Endless", false, 0, 0, false, false},
      // The stage's numbers are plain decimal as every number of the command line is.
      {"01-1", false, 0, 0, false, false},   {"1-05", false, 0, 0, false, false},
      {"0013-5", false, 0, 0, false, false}, {"1-+1", false, 0, 0, false, false},
      {"+1-1", false, 0, 0, false, false},   {"1- 1", false, 0, 0, false, false},
  };
  for (const Row& r : rows) {
    // A new choice for each row, so a field set by an earlier text cannot make a later row pass.
    app::PlayChoice c;
    EXPECT_EQ(app::parseStage(r.text, c), r.ok) << r.text;
    if (!r.ok) continue;
    EXPECT_EQ(c.endless, r.endless) << r.text;
    EXPECT_EQ(c.endlessHard, r.hard) << r.text;
    // The stage and sub-stage in the two endless rows are filler and are not compared.
    if (!r.endless) {
      EXPECT_EQ(c.stage, r.stage) << r.text;
      EXPECT_EQ(c.subStage, r.sub) << r.text;
    }
    EXPECT_EQ(c.stageText(), r.text);
  }
  EXPECT_EQ(app::parseDifficulty("easy"), 0);
  EXPECT_EQ(app::parseDifficulty("normal"), 1);
  EXPECT_EQ(app::parseDifficulty("hard"), 2);
  // Names are case-sensitive, and a difficulty's number is not accepted in place of its name.
  EXPECT_FALSE(app::parseDifficulty("Easy"));
  EXPECT_FALSE(app::parseDifficulty("2"));
}

// Progress lives in the process-wide prefs, so they are emptied before and after each test. Within
// one test the keys pile up, and later steps build on earlier ones.
class Unlocks : public ::testing::Test {
 protected:
  Unlocks() {
    PlayerPrefs::deleteAll();
    EPP::configure();
  }
  ~Unlocks() override { PlayerPrefs::deleteAll(); }
  // True when refusal has nothing to say against the choice under the keys saved at that moment. A
  // stage text that does not parse fails the test here, so a typing slip is not mistaken for a
  // locked stage.
  static bool open(const char* stage, int difficulty, int plane = 1) {
    app::PlayChoice c;
    EXPECT_TRUE(app::parseStage(stage, c));
    c.difficulty = difficulty;
    c.plane = plane;
    return !app::refusal(c);
  }
  // Adds or overwrites the given keys and leaves all others as they were.
  static void keys(std::initializer_list<std::pair<std::string, int>> values) {
    for (const auto& [k, v] : values) EPP::SetInt(k, v);
  }
};

TEST_F(Unlocks, AFreshSaveOpensOnlyOneOneOnEasyWithPlaneOne) {
  EXPECT_TRUE(open("1-1", 0));
  EXPECT_FALSE(open("1-2", 0));
  EXPECT_FALSE(open("1-1", 1));
  EXPECT_FALSE(open("1-1", 2));
  EXPECT_FALSE(open("2-1", 0));
  EXPECT_TRUE(open("endless", 0));
  EXPECT_TRUE(open("endless-hard", 0));
  for (int plane = 2; plane <= 26; ++plane) EXPECT_FALSE(open("1-1", 0, plane)) << plane;
  EXPECT_EQ(app::countedStars(), 0);
}

// Clearing sub-stage n opens n + 1 on the same difficulty, up to 5, and clearing 5 opens the first
// sub-stage of the next difficulty. No star is saved here, so stage 1 opens without any.
TEST_F(Unlocks, StageOneOpensSubStageBySubStageAndThenTheNextDifficulty) {
  struct Row {
    const char* name;
    int sub, difficultyKey;
    // open on easy, normal, hard: the last sub-stage open (0 none)
    int easy, normal, hard;
  };
  const Row rows[] = {
      {"nothing cleared", 0, 0, 1, 0, 0},
      {"1-1 cleared on easy", 1, 0, 2, 0, 0},
      {"1-4 cleared on easy", 4, 0, 5, 0, 0},
      {"1-5 cleared on easy: normal opens", 5, 0, 5, 1, 0},
      {"1-2 cleared on normal", 2, 1, 5, 3, 0},
      {"1-5 cleared on normal: hard opens", 5, 1, 5, 5, 1},
      {"1-3 cleared on hard", 3, 2, 5, 5, 4},
      {"1-5 cleared on hard", 5, 2, 5, 5, 5},
  };
  for (const Row& r : rows) {
    // Both keys are overwritten for each row, so nothing of the row before remains.
    keys({{"SubStageName", r.sub}, {"DifficultName", r.difficultyKey}});
    const int last[3] = {r.easy, r.normal, r.hard};
    // All fifteen pairs are tried, the closed ones too. With 1-2 cleared on normal the limits are
    // 5, 3 and 0: 1-3 on normal is open, 1-4 on normal is closed, and so is everything on hard.
    for (int d = 0; d < 3; ++d)
      for (int n = 1; n <= 5; ++n) {
        const std::string stage = "1-" + std::to_string(n);
        EXPECT_EQ(open(stage.c_str(), d), n <= last[d]) << r.name << ": " << stage << " on " << d;
      }
  }
}

// The steps share one save and their order matters: each changes a few keys, so that either the
// stars or the finished stage is what is lacking.
TEST_F(Unlocks, ANextStageNeedsItsStarsAndTheStageBeforeFinishedOnEasy) {
  // Stage 1 finished on easy: stage 2 wants 5 stars.
  keys({{"SubStageName", 5}, {"DifficultName", 0}});
  keys({{"011", 1}, {"012", 1}, {"013", 1}, {"014", 1}});
  EXPECT_EQ(app::countedStars(), 4);
  EXPECT_FALSE(open("2-1", 0)) << "4 stars";
  keys({{"015", 1}});
  EXPECT_TRUE(open("2-1", 0)) << "5 stars";
  EXPECT_FALSE(open("2-2", 0));
  EXPECT_FALSE(open("3-1", 0)) << "stage 2 not finished, and 15 stars wanted";
  // A perfect counts three, shown or not; the count starts only with a star on 1-1.
  keys({{"011", 4}, {"012", 5}});
  // The saved 4 and 5 count three each and the other three keys one each: 3 + 3 + 1 + 1 + 1 = 9.
  EXPECT_EQ(app::countedStars(), 9);
  keys({{"011", 0}});
  EXPECT_EQ(app::countedStars(), 0);
  EXPECT_FALSE(open("2-1", 0)) << "no star on 1-1: nothing counted";
  // The stars are there but stage 1 is not finished.
  keys({{"011", 3}, {"SubStageName", 4}});
  // The count is back at 9, above the 5 wanted, so the refusal comes from sub-stage 4 being the
  // last one cleared.
  EXPECT_FALSE(open("2-1", 0));
  // Stage 13's difficulty key has its own name; its stage before is stage 12.
  for (const std::string& k : allStarKeys()) EPP::SetInt(k, 3);
  // The key helpers count stages from zero, so 11 is stage 12.
  keys({{subStageNameKey(11), 5}, {difficultNameKey(11), 0}});
  EXPECT_TRUE(open("13-1", 0));
  EXPECT_FALSE(open("13-1", 1));
  // For stage 13 the two helpers take different numbers: 12 for the sub-stage key, but 13 for the
  // difficulty key.
  keys({{subStageNameKey(12), 5}, {difficultNameKey(13), 2}});
  EXPECT_TRUE(open("13-5", 2));
}

TEST_F(Unlocks, APlaneFliesWhenOwnedOrOnATestFlight) {
  EXPECT_TRUE(open("1-1", 0, 1));
  // A test flight key of 2 lets the plane fly, while a key saved as 0 counts the same as no key,
  // for ownership and test flight alike.
  keys({{lockOpenKey(5), 1}, {testFlightKey(9), 2}, {testFlightKey(11), 0}, {lockOpenKey(12), 0}});
  EXPECT_TRUE(open("1-1", 0, 5));
  EXPECT_TRUE(open("1-1", 0, 9));
  EXPECT_FALSE(open("1-1", 0, 11));
  EXPECT_FALSE(open("1-1", 0, 12));
  app::PlayChoice none;
  none.plane = 27;
  EXPECT_TRUE(app::refusal(none));
}

class TitleStart : public test::PlayTest {};

TEST_F(TitleStart, TheHubAndTheHangarStartFromTheChoiceKeys) {
  struct Row {
    const char* name;
    int level, sub, difficulty, infinity, hardmode, planeIndex;
    // what the title starts with, and what the keys hold after
    int stage, subStage, difficultNum, shownPlane;
  };
  // Stage and sub-stage are pulled to the nearest valid number, 14 to 13 and 0 to 1. Difficulty
  // and plane fall back to 0 instead: difficulty 3 becomes 0, not 2, and plane index 26 becomes 0,
  // not 25.
  const Row rows[] = {
      {"a stage choice", 3, 2, 1, 0, 0, 12, 3, 2, 1, 12},
      {"the endless hard variant", 1, 1, 0, 1, 1, 25, 1, 1, 0, 25},
      {"nothing chosen yet", 0, 0, 0, 0, 0, 0, 1, 1, 0, 0},
      {"a difficulty no menu offers", 2, 4, 7, 0, 0, 3, 2, 4, 0, 3},
      {"difficulty 3, past hard, reads as easy", 2, 4, 3, 0, 0, 3, 2, 4, 0, 3},
      {"a stage and sub-stage past the last", 14, 6, 2, 0, 0, 0, 13, 5, 2, 0},
      {"a plane past the hangar", 1, 1, 0, 0, 0, 26, 1, 1, 0, 0},
  };
  for (const Row& r : rows) {
    PlayerPrefs::deleteAll();
    EPP::SetInt("Level", r.level);
    EPP::SetInt("SubLevel", r.sub);
    EPP::SetInt("Difficult", r.difficulty);
    EPP::SetInt("infinityON", r.infinity);
    EPP::SetInt("hardmode", r.hardmode);
    EPP::SetInt("PlayerNum", r.planeIndex);
    // The keys must be saved before this load. No frame is run afterwards, so the title has to
    // have read and mended them by the time the load returns.
    ASSERT_TRUE(SceneManager::loadNow("Title"));
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    const auto* hub = cam->getComponent<Title_LevelSelect>();
    const auto* hangar = cam->getComponent<PlayerSelect>();
    ASSERT_TRUE(hub && hangar);
    EXPECT_EQ(hub->StageCurrentNum, r.stage) << r.name;
    EXPECT_EQ(hub->StageSubNumber, r.subStage) << r.name;
    EXPECT_EQ(hub->DifficultNum, r.difficultNum) << r.name;
    EXPECT_EQ(hub->InfinityON, r.infinity == 1) << r.name;
    EXPECT_EQ(hub->HardModeNum, r.hardmode) << r.name;
    EXPECT_EQ(hangar->playerIndex, r.shownPlane) << r.name;
    // A value mended on the way in is written back.
    EXPECT_EQ(EPP::GetInt("Level"), r.stage) << r.name;
    EXPECT_EQ(EPP::GetInt("SubLevel"), r.subStage) << r.name;
    EXPECT_EQ(EPP::GetInt("Difficult"), r.difficultNum) << r.name;
  }
}

// Stars and progress must not override the choice. If the title moved on from a starred sub-stage,
// the second row would start 4 instead of 3.
TEST_F(TitleStart, ThePilotsChoiceOfAStarredSubStageIsTheOneTheTitleStarts) {
  struct Row {
    const char* name;
    int starred;  // the sub-stage of stage 1 with a star, 0 for none
    int chosen;
  };
  const Row rows[] = {{"a sub-stage not played yet", 2, 3}, {"one already starred", 3, 3}, {"the last", 5, 5}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PlayerPrefs::deleteAll();
    for (int n = 1; n <= r.starred; ++n) EPP::SetInt(starKey(0, 1, n), 2);
    // The progress key agrees with the stars just saved, as if those sub-stages had been played in
    // order.
    EPP::SetInt("SubStageName", r.starred);
    app::PlayChoice c;
    c.subStage = r.chosen;
    app::writeChoiceKeys(c);
    ASSERT_TRUE(SceneManager::loadNow("Title"));
    // One frame is run, so a change of sub-stage made in the title's first update would be caught
    // too.
    frame();
    EXPECT_EQ(Camera::main()->getComponent<Title_LevelSelect>()->StageSubNumber, r.chosen);
  }
}

}  // namespace
