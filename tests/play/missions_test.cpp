// The sub-missions: the assignment and its draws, the status shown in the menus, the
// judgement and the bonus at the clear, and the mission tutorial.
#include "PlayFixture.h"
#include "core/SavedKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "play/ResultRules.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

// Checks a play's mission in three places that must agree: GameMnger's fields, the texts on screen
// and the saved prefs. MissionOk and missionNum carry a mission from play to play, with MissionOk
// at 1 while it is open and at 0 or absent once it is done. Some tests call one step of the
// manager directly on a running play. Others write the prefs first, open a play that picks the
// mission up from them, set the counters the judgement reads and run a whole clear, game over or
// tutorial.
class MissionTest : public PlayTest {
 protected:
  std::string shown(const Ref<Text>& t) { return t ? t->text() : "<none>"; }
  // A play whose mission is the open mission `mission`, as a save carries it.
  GameMnger& playWithMission(int mission, int stage = 5, int sub = 1) {
    // Rows of one test share the prefs, so an earlier row's smissionClear, Coin or MissionOk would
    // leak into the next. The keys below have to be in place before quietPlay opens the play,
    // which takes its mission from them.
    PlayerPrefs::deleteAll();
    EPP::SetInt(starKey(0, 1, 4), 0);
    EPP::SetInt(starKey(0, stage, sub), 3);
    // The value the tutorial itself leaves behind after its last page.
    EPP::SetInt("missionTuto", 1);
    EPP::SetInt("MissionOk", 1);
    EPP::SetInt("missionNum", mission);
    EPP::SetInt("Coin", 0);
    return quietPlay(stage, sub);
  }
  void clearStage(GameMnger& g) {
    // Equal, non-zero counts make the clear independent of how many enemies the play has spawned
    // so far.
    g.AllEnemiesCount = g.EnemyCount = 10;
    g.StageClearText();
    // A failed ASSERT returns from this helper only, so the calling test still runs its own
    // checks. The macro also requires the function to return void.
    ASSERT_GT(framesUntil([&] { return g.ClearGohomeBtnON; }, 900), 0);
  }
};

TEST_F(MissionTest, AnOpenMissionIsKeptAndItsNameShown) {
  const struct {
    int saved;
    const char* name;  // the play text shown; nullptr: none
  } cases[] = {
      {0, "NoItemsStr"}, {1, "SkillUsedStr"}, {2, "NoDamagedStr"}, {3, "AllDestroyedStr"},
      {4, "NoDeathStr"}, {5, "PerfectStr"},   {9, "PerfectStr"},   {-1, nullptr},
  };
  // One play serves all rows: SMissionMessage reads the prefs again on each call, so rewriting
  // them is enough.
  GameMnger& g = quietPlay();
  const Localizing_Language_Play& t = *g.LLangP;
  const std::pair<const char*, const std::string*> names[] = {
      {"NoItemsStr", &t.NoItemsStr},     {"SkillUsedStr", &t.SkillUsedStr},       {"NoDamagedStr", &t.NoDamagedStr},
      {"AllDestroyedStr", &t.AllDestroyedStr}, {"NoDeathStr", &t.NoDeathStr}, {"PerfectStr", &t.PerfectStr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    EPP::SetInt("MissionOk", 1);
    EPP::SetInt("missionNum", c.saved);
    // A marker text. Without it the -1 row, which must leave the text alone, would find the
    // PerfectStr of the row before it.
    g.SMissionText->setText("as the scene has it");
    g.SMissionMessage();
    EXPECT_EQ(g.MissionNum, c.saved);
    // 1 stands for a mission kept from the save; a fresh draw leaves 0, as the next test checks.
    EXPECT_EQ(g.MissionRandom, 1);
    EXPECT_EQ(EPP::GetInt("MissionOk"), 1);
    EXPECT_EQ(EPP::GetInt("missionNum"), c.saved);
    std::string want = "as the scene has it";
    for (auto [n, s] : names)
      if (c.name && std::string(c.name) == n) want = *s;
    EXPECT_EQ(shown(g.SMissionText), want);
  }
}

// A fresh draw avoids the mission just done twice over; the third draw stands.
TEST_F(MissionTest, AFreshDrawAvoidsTheLastMissionTwiceAndKeepsTheThird) {
  GameMnger& g = quietPlay();
  const int last = 2;
  // Seeds for each way the three draws can fall, found by replaying the generator.
  enum Way { First, Second, Third, ThirdEqual };
  // One flag for each Way. The seed search stops as soon as all four have been met, and a seed
  // whose way is already covered is skipped.
  bool seen[4] = {};
  for (uint32_t seed = 1; seed < 20000 && !(seen[0] && seen[1] && seen[2] && seen[3]); ++seed) {
    Random::initState(seed);
    // The upper bound is exclusive, so draws run from 0 to 4. The declarators are evaluated left
    // to right, which makes a, b and c the generator's first, second and third draw.
    const int a = Random::range(0, 5), b = Random::range(0, 5), c = Random::range(0, 5);
    // With last at 2, the draws 2, 2, 4 are Third and 4 is wanted; 2, 2, 2 is ThirdEqual, and the
    // repeated 2 is accepted.
    const Way way = a != last ? First : b != last ? Second : c != last ? Third : ThirdEqual;
    const int want = way == First ? a : way == Second ? b : c;
    if (seen[way]) continue;
    seen[way] = true;
    SCOPED_TRACE(way);
    PlayerPrefs::deleteKey("MissionOk");  // absent reads as done
    EPP::SetInt("missionNum", last);
    // The peek above used up three draws, so the generator is seeded again right before the call
    // to hand SMissionMessage the same sequence.
    Random::initState(seed);
    g.SMissionMessage();
    EXPECT_EQ(g.MissionRandom, 0);
    EXPECT_EQ(g.MissionNum, want);
    EXPECT_EQ(EPP::GetInt("missionNum"), want);
    EXPECT_EQ(EPP::GetInt("MissionOk"), 1);
    EXPECT_GE(g.MissionNum, 0);
    EXPECT_LE(g.MissionNum, 4) << "the perfect mission is never drawn";
  }
  // Fails if the seed limit was reached before every way had been tried, so that a missing case
  // cannot pass unnoticed.
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST_F(MissionTest, TheMenusShowTheMissionsStatus) {
  const struct {
    int mission, skills;
    bool hit, missed;
    int deaths;
    const char* want;  // "F" failed, "C" complete, else the text itself
  } cases[] = {
      {0, 0, true, true, 1, "untouched"},  {0, 1, false, false, 0, "F"},
      {1, 2, false, false, 0, "( 2/6 )"},  {1, 5, false, false, 0, "( 5/6 )"},
      {1, 6, false, false, 0, "C"},        {2, 0, false, true, 1, "untouched"},
      {2, 0, true, false, 0, "F"},         {3, 9, true, false, 1, "untouched"},
      {3, 0, false, true, 0, "F"},         {4, 0, true, true, 0, "untouched"},
      {4, 0, false, false, 1, "F"},        {5, 0, false, false, 2, "untouched"},
      {5, 0, false, true, 0, "F"},         {7, 9, true, true, 3, "untouched"},
  };
  GameMnger& g = quietPlay();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mission) + " " + c.want);
    // The fields are set by hand and SMissionING is called once, so each row tests the status
    // alone, without a clear. Mission 1 shows progress, 5 skills giving "( 5/6 )" and the sixth
    // "C".
    g.MissionNum = c.mission;
    g.UsedSkillCount = c.skills;
    g.PM->PlyerDamage = c.hit;
    g.EnemyMissing = c.missed;
    g.PM->PlayerDestroyed = c.deaths;
    g.SMissionResultText->setText("untouched");
    g.SMissionING();
    const std::string want = std::string(c.want) == "F"   ? g.LLangP->MResultFailedStr
                             : std::string(c.want) == "C" ? g.LLangP->MResultCompleteStr
                                                          : c.want;
    EXPECT_EQ(shown(g.SMissionResultText), want);
  }
}

// Every mission kind, fulfilled and not, through a whole clear of 5-1 (bonus 300).
TEST_F(MissionTest, TheClearPaysTheBonusOfAFulfilledMissionAndKeepsAnOpenOne) {
  // The counters a mission does not ask about are set against the expected result. "0 no skill
  // used" passes in spite of a hit, a miss and a death, while "0 one bomb" fails with all of those
  // clear.
  const struct {
    const char* what;
    int mission, skills;
    bool hit, missed;
    int deaths;
    bool fulfilled;
  } cases[] = {
      {"0 no skill used", 0, 0, true, true, 1, true},  {"0 one bomb", 0, 1, false, false, 0, false},
      {"1 six skills", 1, 6, true, true, 1, true},     {"1 five skills", 1, 5, false, false, 0, false},
      {"2 never hit", 2, 3, false, true, 1, true},     {"2 hit", 2, 0, true, false, 0, false},
      {"3 none missed", 3, 3, true, false, 1, true},   {"3 one missed", 3, 0, false, true, 0, false},
      {"4 no death", 4, 3, true, true, 0, true},       {"4 one death", 4, 0, false, false, 1, false},
      {"5 perfect", 5, 3, true, false, 0, true},       {"5 one death", 5, 0, false, false, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameMnger& g = playWithMission(c.mission);
    EXPECT_EQ(g.MissionNum, c.mission);
    g.UsedSkillCount = c.skills;
    g.PM->PlyerDamage = c.hit;
    g.EnemyMissing = c.missed;
    g.PM->PlayerDestroyed = c.deaths;
    clearStage(g);
    EXPECT_EQ(shown(g.MissionBonusText), c.fulfilled ? "300" : "0");
    EXPECT_EQ(shown(g.MissionText), c.fulfilled ? g.LLangP->MCompleteStr : g.LLangP->MFailedStr);
    EXPECT_EQ(EPP::GetInt("smissionClear"), c.fulfilled ? 1 : 0);
    // 0 marks the mission as done, so the next assignment draws a new one; 1 keeps a failed
    // mission open under the same number.
    EXPECT_EQ(EPP::GetInt("MissionOk"), c.fulfilled ? 0 : 1);
    EXPECT_EQ(EPP::GetInt("missionNum"), c.mission);
    // Coin started at 0, so the total is what the play collected, the stage bonus and the
    // mission's 300 or nothing.
    EXPECT_EQ(EPP::GetInt("Coin"), g.Coin + stageBonus(1, g.BonusStar, 0, 5) + (c.fulfilled ? 300 : 0));
  }
}

// With 1-4 open but without stars and the missions not yet on, no mission comes to a
// play of another sub-stage: its clear judges and pays nothing.
TEST_F(MissionTest, APlayWithoutAMissionIsPaidNoMissionBonus) {
  // Unlike playWithMission, this leaves missionTuto, MissionOk and missionNum unwritten.
  PlayerPrefs::deleteAll();
  EPP::SetInt(starKey(0, 1, 4), 0);
  EPP::SetInt(starKey(0, 5, 1), 3);
  EPP::SetInt("Coin", 0);
  GameMnger& g = quietPlay(5, 1);
  EXPECT_FALSE(g.MissionAssigned());
  g.UsedSkillCount = 0;  // what mission 0, the starting value, would ask for
  clearStage(g);
  EXPECT_FALSE(g.MissionText->enabled());
  EXPECT_FALSE(g.MissionBonusText->enabled());
  EXPECT_EQ(EPP::GetInt("smissionClear"), 0);
  // HasKey is needed here: GetInt would read 0 for a missing key as well as for a mission stored
  // as done.
  EXPECT_FALSE(EPP::HasKey("MissionOk"));
  EXPECT_EQ(EPP::GetInt("Coin"), stageBonus(1, 4, 0, 5));
}

// A game over judges nothing: the next play gets the same mission.
TEST_F(MissionTest, AGameOverKeepsTheMissionForTheNextPlay) {
  GameMnger& g = playWithMission(3);
  g.GameOverText();
  frames(600);
  EXPECT_EQ(EPP::GetInt("MissionOk"), 1);
  // Opened without clearing the prefs, so mission 3 can only come from what the first play left in
  // the save.
  GameMnger& next = openPlay(5, 1);
  untilPlay();
  EXPECT_EQ(next.MissionNum, 3);
}

// The first play of 1-4 before any mission: the tutorial's four pages, then the play.
TEST_F(MissionTest, TheMissionTutorialPagesThroughAndOpensTheMissions) {
  // Stars on 1-3 and no mission keys: the state in which 1-4 brings up the tutorial.
  EPP::SetInt(starKey(0, 1, 3), 3);
  GameMnger& g = openPlay(1, 4);
  ASSERT_GT(framesUntil([&] { return g.TutorialUI->activeSelf(); }, 600), 0);
  const Localizing_Language_Play& t = *g.LLangP;
  EXPECT_TRUE(g.MissionAssigned());
  EXPECT_EQ(EPP::GetInt("MissionOk"), 1);
  EXPECT_TRUE(g.SMissionMenu->getComponent<Canvas>()->enabled());
  EXPECT_EQ(g.TutorialHelpText->fontSize(), 30);
  EXPECT_EQ(shown(g.TutorialHelpText), t.MissionTutoStr1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(g.PMove || g.GunFire);
  EXPECT_FALSE(g.PM->FireEffect->activeSelf());
  // Stays 0 while the pages are up and turns 1 only when the last one is left.
  EXPECT_EQ(EPP::GetInt("missionTuto"), 0);

  g.MTutoNextBtn();
  EXPECT_EQ(shown(g.TutorialHelpText), t.MissionTutoStr2);
  g.MTutoNextBtn();
  EXPECT_EQ(shown(g.TutorialHelpText), t.MissionTutoStr3);
  EXPECT_TRUE(g.Tuto_PauseObj->activeSelf());
  // The marker lies over the pause icon on the third page only; the next press takes it away.
  EXPECT_EQ(g.Tuto_PauseObj->transform().position(), g.PauseIconOBJ->transform().position());
  g.MTutoNextBtn();
  EXPECT_EQ(shown(g.TutorialHelpText), t.MissionTutoStr4);
  EXPECT_FALSE(g.Tuto_PauseObj->activeSelf());
  // The first press here leaves page four and starts the play. The second must change nothing:
  // NextCount stays at 3 and the play runs on.
  for (int press = 0; press < 2; ++press) {
    g.MTutoNextBtn();
    EXPECT_EQ(g.NextCount, 3);
    EXPECT_FALSE(g.TutorialUI->activeSelf());
    EXPECT_FALSE(g.SMissionMenu->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(g.PMove && g.GunFire);
    EXPECT_TRUE(g.PM->FireEffect->activeSelf());
    EXPECT_EQ(EPP::GetInt("missionTuto"), 1);
  }
}

}  // namespace
