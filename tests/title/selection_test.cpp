// The selection screen: what a save opens, the one-time advance past a newly starred
// sub-stage, the saved choice held to what the menus can choose, the arrows, the planet,
// the palette, the plane's gate of the start button, the enemies' life base, the new-stage
// notice and the rating prompt's stages.
#include <cmath>
#include <functional>

#include "TitleFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiDraw.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "text/menu/Localizing_Language.h"

using namespace zv;
using namespace zv::test;

namespace {
// The fixture works against a saved store. A test writes stars and a choice with helpers such as
// clear and select, then calls openTitle, because the start-up is what reads the store, holds the
// choice to its range and moves it on. After that it reads the title's fields or drives its
// methods and buttons. Writing the save after openTitle would not test the start-up at all. The
// helpers here reset the store between table rows, count pressable sub-stage buttons and compare
// colours.
class SelectionTest : public TitleTest {
 protected:
  SelectionTest() { returningPlayer(); }
  // The table tests run many rows inside one fixture, so stars and advance markers of one row
  // would leak into the next. Deleting everything also removes what the constructor's
  // returningPlayer call set up, which is why it is repeated here.
  void fresh() {
    PlayerPrefs::deleteAll();
    returningPlayer();
  }
  // The sub-stage buttons that can be pressed on a difficulty of a stage; -1 when the
  // difficulty shows its lock.
  int openButtons(Title_LevelSelect& tl, int stage, int difficulty) {
    // The title is left on the stage and difficulty given and on the first sub-stage, so a caller
    // has to check the start-up's own selection before calling this.
    tl.StageCurrentNum = stage;
    tl.DifficultNum = difficulty;
    // As the difficulty arrow does it: the first sub-stage, then the stage's displays.
    tl.StageSelection1();
    tl.StageNameRestart();
    // A locked difficulty returns before the buttons are counted, so -1 stays distinct from 0,
    // which would mean an unlocked difficulty without a pressable button.
    if (tl.StageLock->activeSelf()) return -1;
    int n = 0;
    for (const Ref<Button>& b : tl.SubStageButton) n += b->interactable() ? 1 : 0;
    return n;
  }
  // Byte channels are divided by 255, so 140 becomes about 0.549; alpha is fixed at 1.
  static Color bytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
  }
  // Alpha is not compared. The tolerance of 0.0001 is far finer than one byte step, about 0.0039,
  // so a channel that is off by one fails.
  static void expectColor(Color a, Color b, const std::string& what) {
    EXPECT_NEAR(a.r, b.r, 1e-4f) << what;
    EXPECT_NEAR(a.g, b.g, 1e-4f) << what;
    EXPECT_NEAR(a.b, b.b, 1e-4f) << what;
  }
};
}  // namespace

TEST_F(SelectionTest, WhatEachSaveOpens) {
  // Stars spread so that a whole easy stage gives the collected total wanted.
  auto easyStage = [&](int stage, int total) {
    // The total is dealt out as evenly as it goes, the remainder to the first sub-stages: 9 gives
    // 2, 2, 2, 2, 1 and 4 gives 1, 1, 1, 1, 0.
    for (int n = 1; n <= 5; ++n) clear(0, stage, n, total / 5 + (n <= total % 5 ? 1 : 0));
  };
  struct Case {
    const char* name;
    std::function<void()> save;
    int stage;
    bool open;
    // The count is of pressable buttons on the row's stage. Clearing the first three sub-stages
    // gives 4, the three cleared and the next one.
    std::array<int, 3> buttons;  // per difficulty; -1 its lock
    bool message;                // the box asking for more stars
    int from, selected;          // the saved sub-stage (on easy) and the one the title selects
  };
  const Case cases[] = {
      {"fresh: stage 1 on easy, one button", [] {}, 1, true, {1, -1, -1}, false, 1, 1},
      {"fresh: stage 2 locked without a message", [] {}, 2, false, {1, -1, -1}, false, 1, 1},
      {"three sub-stages of stage 1: the third moves on to the fourth",
       [&] { for (int n = 1; n <= 3; ++n) clear(0, 1, n, 3); }, 1, true, {4, -1, -1}, false, 3, 4},
      {"stage 1 on easy with 4 stars: stage 2 asks for one more", [&] { easyStage(1, 4); }, 2, false, {1, -1, -1},
       true, 1, 1},
      {"stage 1 on easy with 4 stars: normal opens its first; 1-5 has no next", [&] { easyStage(1, 4); }, 1, true,
       {5, 1, -1}, false, 5, 5},
      {"with 5 stars stage 2 opens", [&] { easyStage(1, 5); }, 2, true, {1, -1, -1}, false, 1, 1},
      {"14 stars and stage 2 on easy: stage 3 asks for one more",
       [&] { easyStage(1, 5); easyStage(2, 9); }, 3, false, {1, -1, -1}, true, 1, 1},
      {"15 stars: stage 3 opens", [&] { easyStage(1, 5); easyStage(2, 10); }, 3, true, {1, -1, -1}, false, 1, 1},
      {"15 stars but stage 2 unfinished: locked, no message",
       [&] { easyStage(1, 15); for (int n = 1; n <= 4; ++n) clear(0, 2, n, 3); }, 3, false, {1, -1, -1}, false, 1,
       1},
      {"normal through 1-2", [&] { easyStage(1, 5); clear(1, 1, 1, 1); clear(1, 1, 2, 1); }, 1, true, {5, 3, -1},
       false, 2, 3},
      {"all three difficulties", [&] { easyStage(1, 5); for (int d = 1; d <= 2; ++d) clearStage(d, 1, 1); }, 1, true,
       {5, 5, 5}, false, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    c.save();
    // The choice goes into the store before the title opens. It is made on easy, so the marker
    // checked below is looked up with difficulty 0.
    select(c.stage, c.from, 0);
    Title_LevelSelect& tl = openTitle();
    // This has to come before openButtons, which puts the selection back on the first sub-stage.
    EXPECT_EQ(tl.StageSubNumber, c.selected) << "the first selection";
    // A marker is expected exactly when the selection moved. With 1-3 saved and starred the title
    // selects 4 and marks 1-3; with nothing starred it stays on 1 and no marker may exist.
    EXPECT_EQ(EncryptedPlayerPrefs::HasKey(advanceMarkerKey(0, c.stage, c.from)), c.selected != c.from)
        << "the advance marker";
    EXPECT_EQ(tl.StageOpen(c.stage), c.open);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(openButtons(tl, c.stage, d), c.buttons[d]) << "difficulty " << d;
    // The loop above ended on difficulty 2, so the displays are brought back to easy before the
    // lock, the select button and the message are read.
    openButtons(tl, c.stage, 0);
    EXPECT_EQ(shown(tl.StageLockBig), !c.open);
    EXPECT_EQ(shown(tl.StageSelectButton), c.open);
    EXPECT_EQ(shown(tl.GameTipTXT), c.message);
    if (c.message) {
      EXPECT_EQ(tl.GameMessage->text(), tl.LLang->StageOpenMessage(c.stage));
      // Comparing with StageOpenMessage shows that the right message was chosen; the literals also
      // pin the wording, which differs between stage 2 and the later stage, even in the trailing
      // space. Both rows are one star short: 4 of 5 and 14 of 15.
      EXPECT_EQ(tl.GameMessage->text(), c.stage == 2 ? "Gather 1 more stars to unlock. " : "Gather 1 more stars to Unlock.");
    }
    EXPECT_EQ(tl.startbutton->interactable(), c.open) << "a locked stage cannot be started";
    // StageNameRestart is what works out the start button again, so it has to run after the flag
    // is set. The rows with a locked stage are the telling ones, as their button was off just
    // before.
    tl.InfinityON = true;
    tl.StageNameRestart();
    EXPECT_TRUE(tl.startbutton->interactable()) << "the endless mode starts from any stage";
  }
}

TEST_F(SelectionTest, TheLinksAndTheNewestButtonsEffectFollowTheOpenSubStages) {
  // Two cleared sub-stages leave three open, so the first two links show and the effect belongs on
  // the third button, index 2.
  for (int n = 1; n <= 2; ++n) clear(0, 1, n, 1);
  Title_LevelSelect& tl = openTitle();
  openButtons(tl, 1, 0);
  const bool links[4] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(tl.ButtonOpenImg[i]), links[i]) << "link " << i;
  EXPECT_TRUE(shown(tl.StageOpenEff));
  EXPECT_EQ(tl.StageOpenEff->transform().position(), tl.SubStageButton[2]->transform().position());
  // The flag is changed with the save untouched, so the effect's disappearance after the refresh
  // can come only from the flag.
  tl.MainMenuOn = false;
  tl.StageNameRestart();
  EXPECT_FALSE(shown(tl.StageOpenEff)) << "only on the main screen";
}

TEST_F(SelectionTest, ANewlyStarredSubStageMovesTheSelectionOnOnce) {
  struct Case {
    const char* name;
    std::function<void()> save;
    // These three are the saved choice, and also the parts from which the marker key is built when
    // a row expects no marker.
    int stage, sub, difficulty;
    int selected;          // the sub-stage selected after the start-up
    const char* marker;    // written by it, or null
  };
  // The marker key is the star key with a 1 appended: 2-2 on easy has its star under "022" and its
  // marker under "0221". Stage 10 has a dash after the difficulty, so "0-101" leads to "0-1011". A
  // star written through plain PlayerPrefs does not count, and neither does a stored 0.
  const Case cases[] = {
      {"2-2 cleared on easy for the first time", [&] { clearStage(0, 1, 1); clear(0, 2, 1, 3); clear(0, 2, 2, 2); },
       2, 2, 0, 3, "0221"},
      {"1-1 without a star", [] {}, 1, 1, 0, 1, nullptr},
      {"1-1 starred 0", [] { EncryptedPlayerPrefs::SetInt("011", 0); }, 1, 1, 0, 1, nullptr},
      {"1-1 starred by hand", [] { PlayerPrefs::setInt("011", 3); }, 1, 1, 0, 1, nullptr},
      {"1-5 is the last: nothing to move to", [&] { clearStage(0, 1, 2); }, 1, 5, 0, 5, nullptr},
      {"10-1, where the key gains its dash", [&] { EncryptedPlayerPrefs::SetInt("0-101", 1); }, 10, 1, 0, 2, "0-1011"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    c.save();
    select(c.stage, c.sub, c.difficulty);
    Title_LevelSelect& tl = openTitle();
    EXPECT_EQ(tl.StageSubNumber, c.selected);
    // CheckImg counts from 0 and sub-stages from 1. Together with the loop below this requires
    // exactly one mark to be on.
    EXPECT_TRUE(tl.CheckImg[c.selected - 1]->gameObject().activeSelf());
    for (int n = 1; n <= 5; ++n) {
      if (n != c.selected) {
        EXPECT_FALSE(tl.CheckImg[n - 1]->gameObject().activeSelf()) << "mark " << n;
      }
    }
    if (c.marker) {
      // The marker's value is 0, so its presence is what counts. A reader that took 0 for "not
      // set" would move the selection on again at the next start.
      EXPECT_EQ(probeInt(c.marker), 0);
      // The start button has not saved the new choice: the next title finds the marker.
      EXPECT_EQ(openTitle().StageSubNumber, c.sub) << "once only";
    } else {
      EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(advanceMarkerKey(c.difficulty, c.stage, c.sub)));
    }
  }
}

TEST_F(SelectionTest, TheSavedChoiceIsHeldToWhatTheMenusCanChoose) {
  struct Case {
    const char* name;
    // An empty optional means that the key is not written at all, which is a different case from a
    // stored value out of range.
    std::optional<int> level, sub, difficulty;
    bool handWritten;
    int stage, subStage, diff;
    std::optional<int> savedLevel, savedSub, savedDiff;  // what the store holds afterwards
  };
  // The stage and the sub-stage go to the nearest end, 14 to 13 and 9 to 5, but a difficulty out
  // of range falls to easy, so 3 becomes 0 and not 2. With nothing saved the stage and sub-stage
  // are written as 1, while "Difficult" stays absent.
  const Case cases[] = {
      {"nothing saved", std::nullopt, std::nullopt, std::nullopt, false, 1, 1, 0, 1, 1, std::nullopt},
      {"a saved choice", 5, 3, 2, false, 5, 3, 2, 5, 3, 2},
      {"past the last stage, sub-stage and difficulty", 14, 9, 3, false, 13, 5, 0, 13, 5, 0},
      {"below the first", -2, 0, -1, false, 1, 1, 0, 1, 1, 0},
      {"values written by hand read as their defaults", 7, 4, 2, true, 1, 1, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // A hand-written value goes in under the same key name but past the encrypted wrapper, so the
    // title has to treat it as unreadable: 7, 4 and 2 come out as 1, 1 and 0.
    auto put = [&](const char* key, std::optional<int> v) {
      if (!v) return;
      if (c.handWritten)
        PlayerPrefs::setInt(key, *v);
      else
        EncryptedPlayerPrefs::SetInt(key, *v);
    };
    put("Level", c.level);
    put("SubLevel", c.sub);
    put("Difficult", c.difficulty);
    Title_LevelSelect& tl = openTitle();
    EXPECT_EQ(tl.StageCurrentNum, c.stage);
    EXPECT_EQ(tl.StageSubNumber, c.subStage);
    EXPECT_EQ(tl.DifficultNum, c.diff);
    EXPECT_EQ(static_cast<int>(tl.GS), c.diff);
    // The store is checked as well as the fields, since a value corrected only in memory would
    // leave the bad one for the next reader.
    EXPECT_EQ(probeInt("Level"), c.savedLevel);
    EXPECT_EQ(probeInt("SubLevel"), c.savedSub);
    EXPECT_EQ(probeInt("Difficult"), c.savedDiff);
    EXPECT_EQ(tl.StageNameText->text(), std::to_string(c.stage) + "-" + std::to_string(c.subStage));
  }
}

TEST_F(SelectionTest, TheRightArrowStartsAtSubStageOneAndTheLeftKeepsTheSubStage) {
  clearStage(0, 1, 3);
  clearStage(0, 2, 3);
  clearStage(0, 3, 3);
  for (int n = 1; n <= 2; ++n) clear(0, 4, n, 3);  // stage 4 open up to 3 on easy
  // Every starred sub-stage has moved the selection on already.
  for (int s = 1; s <= 4; ++s)
    for (int n = 1; n <= 4; ++n) EncryptedPlayerPrefs::SetInt(advanceMarkerKey(0, s, n), 0);
  // 2-4 has a star, so without the markers written above the start-up would move the selection to
  // 5 and the steps below would begin from the wrong place.
  select(2, 4, 0);
  Title_LevelSelect& tl = openTitle();
  ASSERT_EQ(tl.StageSubNumber, 4);
  press("StageRBtn");
  EXPECT_EQ(tl.StageCurrentNum, 3);
  EXPECT_EQ(tl.StageSubNumber, 1);
  EXPECT_EQ(tl.StageNameText->text(), "3-1");
  // The arrow has just set the sub-stage to 1, so it is moved away first; otherwise the second
  // press could not show a reset.
  tl.StageSubNumber = 5;
  press("StageRBtn");
  EXPECT_EQ(tl.StageCurrentNum, 4);
  EXPECT_EQ(tl.StageSubNumber, 1);
  tl.StageSubNumber = 4;
  press("StageLeftButton");
  EXPECT_EQ(tl.StageSubNumber, 4) << "stage 3 is open through 5: the sub-stage stays";
  // Stage and sub-stage are set directly to reach a sub-stage that stage 4 does not have open.
  // Going left keeps 5 only as far as the new stage allows, which here means 3.
  tl.StageCurrentNum = 5;
  tl.StageSubNumber = 5;
  press("StageLeftButton");
  EXPECT_EQ(tl.StageCurrentNum, 4);
  EXPECT_EQ(tl.StageSubNumber, 3) << "stage 4 is open only up to 3";
  EXPECT_EQ(tl.StageNameText->text(), "4-3");
  press("StageLeftButton");
  press("StageLeftButton");
  press("StageLeftButton");
  EXPECT_EQ(tl.StageCurrentNum, 1);
  EXPECT_FALSE(shown(tl.StageLeftButton)) << "no stage before the first";
  // The arrow is hidden on stage 1, so the method is called directly: the method itself has to
  // stop there, too.
  tl.StageRotationL();
  EXPECT_EQ(tl.StageCurrentNum, 1);
}

// The title comes back on the stage a play left it on: its left arrow is there at once,
// on every stage but the first, as after a turn of the planet.
TEST_F(SelectionTest, TheTitleOpensWithTheLeftArrowOfItsStage) {
  // The first stage, its neighbour, one from the middle and the last. Sub-stage 1 has no star
  // here, so the start-up has no reason to move the selection.
  for (int k : {1, 2, 7, 13}) {
    SCOPED_TRACE("stage " + std::to_string(k));
    select(k, 1, 0);
    Title_LevelSelect& tl = openTitle();
    EXPECT_EQ(shown(tl.StageLeftButton), k != 1);
  }
}

TEST_F(SelectionTest, PastTheLastStageTheRightArrowGoesRoundWithoutLookingAtAStageFourteen) {
  Title_LevelSelect& tl = openTitle();
  // Stage 13 is set by hand and the turn is called directly, so the save needs no stars for the
  // stages between.
  tl.StageCurrentNum = 13;
  tl.StageSubNumber = 3;
  tl.StageRotationR();
  EXPECT_EQ(tl.StageCurrentNum, 1);
  EXPECT_EQ(tl.StageSubNumber, 1);
  // Going round uses a background of its own: stage 1 reached in the usual way has 0, 140, 175 in
  // the planet's table below.
  expectColor(Camera::main()->backgroundColor(), bytes(0, 120, 140), "the colour of the way round");
  // No key for a stage 14 may be left in the store, in the spelling without the dash, with it, or
  // as an advance marker.
  for (const char* key : {"0141", "0-141", "0-1411", "0-14"}) EXPECT_FALSE(PlayerPrefs::hasKey(key)) << key;
  EXPECT_EQ(tl.StageNameText->text(), "1-1");
}

TEST_F(SelectionTest, TheDifficultyArrowsNameAndColourTheDifficultyAndStopAtTheEnds) {
  clearStage(0, 1, 3);  // easy done: normal open, hard not
  Title_LevelSelect& tl = openTitle();
  const char* names[3] = {"Rookie", "Champion", "Hero"};
  // The same colours as bytes: 234, 200 and 100 over 255 are the fractions used here.
  const Color colours[3] = {{0, 1, 0.91764706f, 1}, {1, 0.78431374f, 0, 1}, {1, 0.39215687f, 0.39215687f, 1}};
  struct Arrows {
    bool left, right;
  };
  const Arrows arrows[3] = {{false, true}, {true, true}, {true, false}};
  // The number, the GS state, the name, five kinds of coloured or shown parts and the arrows have
  // to change together, so they are checked in one place after each step.
  auto check = [&](int d) {
    SCOPED_TRACE("difficulty " + std::to_string(d));
    EXPECT_EQ(tl.DifficultNum, d);
    EXPECT_EQ(static_cast<int>(tl.GS), d);
    EXPECT_EQ(tl.DifficultText->text(), names[d]);
    expectColor(tl.DifficultText->color(), colours[d], "name");
    expectColor(tl.DifficultButtonL->getComponent<Image>()->color(), colours[d], "left arrow");
    expectColor(tl.DifficultButtonR->getComponent<Image>()->color(), colours[d], "right arrow");
    for (const Ref<Image>& mark : tl.CheckImg) expectColor(mark->color(), colours[d], "mark");
    EXPECT_EQ(shown(tl.DifficultButtonL), arrows[d].left);
    EXPECT_EQ(shown(tl.DifficultButtonR), arrows[d].right);
  };
  check(0);
  press("DifficultButtonR");
  check(1);
  EXPECT_TRUE(tl.startbutton->interactable());
  press("DifficultButtonR");
  check(2);
  EXPECT_TRUE(tl.StageLock->activeSelf()) << "hard is not open yet: chosen, and shown locked";
  EXPECT_FALSE(tl.startbutton->interactable());
  // The right arrow is hidden at the last difficulty. Calling its method directly shows that the
  // number itself stops at 2 instead of relying on the hidden button.
  tl.DifficultSelectionR();
  check(2);
  press("DifficultButtonL");
  check(1);
  press("DifficultButtonL");
  check(0);
  tl.DifficultSelectionL();
  check(0);
  // Onto a stage opened only on easy the choice comes down to easy.
  tl.DifficultNum = 2;
  // Stage 1 gives 15 stars, enough for stage 2, but stage 2 has no clear of its own, so its harder
  // difficulties are still locked. The turn from 3 to 2 therefore has to lower the number, the
  // state, the name and the colours as well.
  tl.StageCurrentNum = 3;
  tl.StageRotationL();
  EXPECT_EQ(tl.StageCurrentNum, 2);
  check(0);
}

TEST_F(SelectionTest, EachStageHasItsPlanetColourTurnAndImages) {
  struct Row {
    int r, g, b;
    float angle;
    // Stage k shows image k - 1 and stands at (k - 1) * 60 degrees, taken round at 360. Stages six
    // apart thus share an angle, and a stage hides the images of those it shares with: 2 hides
    // image 7, 8 hides image 1, and 1, 7 and 13 hide each other's.
    int shows;
    std::vector<int> hides;
  };
  const Row rows[13] = {
      {0, 140, 175, 0, 0, {6, 12}},  {0, 140, 115, 60, 1, {7}},   {128, 108, 89, 120, 2, {8}},
      {120, 130, 130, 180, 3, {9}},  {44, 66, 75, 240, 4, {10}},  {0, 90, 130, 300, 5, {11}},
      {85, 125, 140, 0, 6, {0, 12}}, {57, 63, 71, 60, 7, {1}},    {35, 38, 41, 120, 8, {2}},
      {0, 110, 160, 180, 9, {3}},    {0, 140, 115, 240, 10, {4}}, {128, 108, 89, 300, 11, {5}},
      {120, 130, 130, 0, 12, {0, 6}},
  };
  Title_LevelSelect& tl = openTitle();
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE("stage " + std::to_string(k));
    const Row& row = rows[k - 1];
    // All images are switched on first, so an image found off was switched off by LevelBackColor
    // for this stage and is not left over from the one before.
    for (const Ref<Object>& img : tl.EarthStage) img->setActive(true);
    tl.StageCurrentNum = k;
    tl.LevelBackColor();
    expectColor(Camera::main()->backgroundColor(), bytes(row.r, row.g, row.b), "background");
    const glm::vec3 e = tl.Earth->transform().eulerAngles();
    EXPECT_NEAR(e.z, row.angle, 1e-3f);
    // The planet keeps a tilt of -2.556 degrees on x, which is read back as 357.444.
    EXPECT_NEAR(e.x, 360 - 2.556f, 1e-3f);
    EXPECT_TRUE(tl.EarthStage[static_cast<size_t>(row.shows)]->activeSelf());
    for (int h : row.hides) EXPECT_FALSE(tl.EarthStage[static_cast<size_t>(h)]->activeSelf()) << "image " << h;
    // The turn in two seconds.
    tl.Earth->transform().setEulerAngles({0, 0, row.angle + 90});
    // The planet starts 90 degrees off and the background white, so neither can already have its
    // final value when StageRotation is called. The colour is checked before time runs and has to
    // change at once; only the turn takes its two seconds.
    Camera::main()->setBackgroundColor(Color::white());
    tl.StageRotation();
    expectColor(Camera::main()->backgroundColor(), bytes(row.r, row.g, row.b), "background");
    seconds(2.1f);
    // Adding 360 before taking the remainder keeps the difference from going negative and drops
    // whole turns: a reading of 360 against a target of 0 gives 720, and so 0.
    EXPECT_NEAR(std::fmod(tl.Earth->transform().eulerAngles().z - row.angle + 360.0f, 360.0f), 0, 1e-2f);
    EXPECT_EQ(shown(tl.StageLeftButton), k != 1);
  }
}

TEST_F(SelectionTest, ThePlaneGatesTheStartButton) {
  struct Case {
    int index;
    bool owned;
    int flights;
    bool usable;
    bool coinBuy;  // when not usable: the coin purchase, else the store's
  };
  // A plane can be flown when it is owned or has a test flight left; index 0 needs neither. Of the
  // planes that cannot, 16 is offered for coins and 17 through the store, so these two rows pin
  // the border between the purchases.
  const Case cases[] = {
      {0, false, 0, true, false},  {5, false, 0, false, true},  {5, true, 0, true, false},
      {5, false, 2, true, false},  {16, false, 0, false, true}, {17, false, 0, false, false},
      {20, false, 0, false, false}, {20, false, 1, true, false}, {25, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("plane index " + std::to_string(c.index));
    fresh();
    // The index counts from 0 and the keys from 1, so index 5 is looked up as plane 6.
    if (c.owned) EncryptedPlayerPrefs::SetInt(lockOpenKey(c.index + 1), 1);
    if (c.flights) EncryptedPlayerPrefs::SetInt(testFlightKey(c.index + 1), c.flights);
    Title_LevelSelect& tl = openTitle();
    // The choice is set on PS, and PlayerLockButton has to take it over into the title's own
    // playerIndex before it decides which buttons to show.
    tl.PS->playerIndex = c.index;
    tl.PlayerLockButton();
    EXPECT_EQ(tl.playerIndex, c.index);
    EXPECT_EQ(tl.startbutton->interactable(), c.usable);
    EXPECT_EQ(shown(tl.StartBtn), c.usable);
    EXPECT_EQ(shown(tl.PBuyBtnMain), !c.usable);
    if (!c.usable) {
      // The two purchase buttons exclude each other, so one flag settles both. For a usable plane
      // they are not checked on their own, only the main buy button that must be hidden.
      EXPECT_EQ(shown(tl.PBuyCoinBtnMain), c.coinBuy);
      EXPECT_EQ(shown(tl.PBuyInAppBtnMain), !c.coinBuy);
    }
  }
}

TEST_F(SelectionTest, TheEnemiesLifeBase) {
  Title_LevelSelect& tl = openTitle();
  struct Example {
    int s, n, d;
    float hp;
  };
  // Worked for 1-1 on easy: 4 + 150 = 154, plus 0.3 of it is 200.2, plus 100 is 300.2, times the
  // factor 0.9 is 270.18. The last row has sub-stage 0, outside the 1 to 5 a saved choice is held
  // to, and expects 200.
  const Example examples[] = {{1, 1, 0, 270.18f}, {2, 3, 1, 670.24f}, {10, 2, 1, 7052.0f}, {13, 5, 2, 14404.28f},
                              {4, 0, 2, 200.0f}};
  for (const Example& e : examples) {
    tl.StageCurrentNum = e.s;
    tl.StageSubNumber = e.n;
    tl.DifficultNum = e.d;
    tl.StageEnemiesHP();
    EXPECT_NEAR(tl.HpPoint, e.hp, 0.01f) << e.s << "-" << e.n << " difficulty " << e.d;
  }
  // Every entry of the factor table, at sub-stage 1.
  const float factor[13][3] = {{0.9f, 1.2f, 1.5f},       {0.85f, 1.0f, 1.3f},     {0.8f, 0.95f, 1.15f},
                               {0.85f, 0.85f, 0.85f},    {0.85f, 0.85f, 0.85f},   {0.85f, 0.85f, 0.85f},
                               {0.9f, 0.9f, 0.9f},       {0.95f, 0.95f, 0.95f},   {0.975f, 0.975f, 0.975f},
                               {1.0f, 1.0f, 1.0f},       {1.05f, 1.05f, 1.05f},   {1.075f, 1.075f, 1.075f},
                               {1.1f, 1.1f, 1.1f}};
  for (int s = 1; s <= 13; ++s) {
    for (int d = 0; d < 3; ++d) {
      const float fs = static_cast<float>(s);
      // This is the formula for sub-stage 1, so the sub-stage must stay at 1 in this loop. Stage 2
      // on normal: 8 + 300 = 308, a tenth more is 338.8, and with 0.6 of that and 100 added b is
      // 642.08.
      float a = fs * 0.4f * 10.0f + 150.0f * fs;
      a = a + 0.1f * static_cast<float>(d) * a;
      const float b = a + (0.3f * fs) * a + 100.0f;
      tl.StageCurrentNum = s;
      tl.StageSubNumber = 1;
      tl.DifficultNum = d;
      tl.StageEnemiesHP();
      // Dividing by b leaves the bare factor, so one small tolerance suits stage 1 and stage 13
      // alike, although their life bases are far apart.
      EXPECT_NEAR(tl.HpPoint / b, factor[s - 1][d], 1e-5f) << "stage " << s << " difficulty " << d;
    }
  }
}

TEST_F(SelectionTest, AStageJustOpenedAsksForTheRightArrow) {
  clearStage(0, 1, 1);  // 5 stars: stage 2 opens
  // 1-5 is starred but has no next sub-stage, so the title stays on stage 1, from where the newly
  // opened stage lies to the right.
  select(1, 5, 0);
  Title_LevelSelect& tl = openTitle();
  EXPECT_EQ(tl.GameMessage->text(), tl.LLang->NewStageOpneStr);
  EXPECT_EQ(tl.GameMessage->fontSize(), 25);
  EXPECT_NEAR(tl.GameMessage->color().g, 0.84313726f, 1e-5f);
  const glm::vec3 rest = tl.StageRBtn->transform().position();
  frames(5);
  EXPECT_NE(tl.StageRBtn->transform().position(), rest) << "the right arrow wobbles";
  press("StageRBtn");
  EXPECT_EQ(tl.StageCurrentNum, 2);
  // Stopping the tween is not enough, as the arrow could freeze in mid-wobble; it also has to be
  // put back at its resting place, within the press itself.
  EXPECT_EQ(Tween::count(*tl.StageRBtn), 0);
  EXPECT_EQ(tl.StageRBtn->transform().position(), rest) << "and stands where it stood";

  // Once stage 2 has been played the notice is gone.
  clear(0, 2, 1, 1);
  // The same choice is written again, so the star on 2-1 is what differs from the first opening.
  select(1, 5, 0);
  Title_LevelSelect& next = openTitle();
  EXPECT_NE(next.GameMessage->text(), next.LLang->NewStageOpneStr);
  EXPECT_EQ(next.LLang->NewStageOpneStr, "The next stage is unlocked");
}

TEST_F(SelectionTest, TheRatingPromptComesOnceAtEachOfItsThreeStages) {
  struct Step {
    int stars;
    std::optional<int> stage;  // "GStoreOpended" afterwards
    bool prompt;
  };
  // The rows stand close to each change: the first prompt comes after 7 and by 9 stars, the second
  // after 29 and by 31, the third after 32 and by 41. The step after each prompt adds one star and
  // must stay quiet.
  const Step steps[] = {{7, std::nullopt, false}, {9, 1, true}, {10, 1, false}, {29, 1, false},
                        {31, 2, true},            {32, 2, false}, {41, 3, true}, {42, 3, false}};
  const std::vector<std::string> keys = allStarKeys();  // "011" first
  // The count runs on over the steps and the store is not reset between them: stars only grow,
  // from 7 to 9 by two more keys, and the prompt stage saved by one opening has to be there for
  // the next.
  int given = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.stars) + " stars");
    for (; given < s.stars; ++given) EncryptedPlayerPrefs::SetInt(keys[static_cast<size_t>(given)], 1);
    Title_LevelSelect& tl = openTitle();
    ASSERT_EQ(tl.CollectStar, s.stars);
    EXPECT_EQ(probeInt("GStoreOpended"), s.stage);
    // The prompt is a delayed call, so it is looked for while still pending, straight after the
    // title opens.
    EXPECT_EQ(tl.isCallPending(&Title_LevelSelect::GStorePopUp), s.prompt);
  }
}

// On the sub-stage row the chosen sub-stage is the one framed, and the tag of the newest
// open one never lies over a button: after 1-1 and 1-2 are cleared with 1-2 chosen, the
// frame is on 2 (or 3 once the selection moves on) and the tag on 3, beside it.
TEST_F(SelectionTest, TheChosenSubStageIsFramedAndTheNewestOpenOneOnlyTagged) {
  clear(0, 1, 1, 3);
  clear(0, 1, 2, 3);
  select(1, 2, 0);
  Title_LevelSelect& tl = openTitle();
  frame();
  // The chosen number is read from the title and not written here as 2 or 3, so the test holds
  // whether or not the start-up moves the selection on.
  const int chosen = tl.StageSubNumber;
  ASSERT_EQ(tl.StageNameText->text(), "1-" + std::to_string(chosen));
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("sub-stage " + std::to_string(n));
    const Object& mark = tl.CheckImg[n - 1]->gameObject();
    EXPECT_EQ(mark.activeInHierarchy(), n == chosen);
    const Object& button = tl.SubStageButton[n - 1]->gameObject();
    const glm::vec2 middle = *pressPointOf(button);
    if (n == chosen) {
      EXPECT_EQ(*pressPointOf(mark), middle) << "the frame stands round its button";
      glm::vec3 m[4], b[4];
      mark.getComponent<RectTransform>()->getWorldCorners(m);
      button.getComponent<RectTransform>()->getWorldCorners(b);
      // Corners 0 and 2 are opposite ones, so the difference of their x is a width. The frame has
      // the button's middle but must be wider, or it would be hidden behind the button.
      EXPECT_GT(m[2].x - m[0].x, b[2].x - b[0].x) << "and shows beyond it";
    }
    // A press in the middle has to reach the button itself, for the chosen one too, whose frame
    // has the same middle.
    EXPECT_EQ(pressAt(middle).button, tl.SubStageButton[n - 1].get()) << "drawn behind the button";
    // The newest open sub-stage's tag keeps clear of the middle of every button.
    for (Graphic* g : tl.StageOpenEff->getComponentsInChildren<Graphic>()) {
      // Each graphic under the tag is tested by its own rectangle, so one part reaching over a
      // button's middle fails even if the rest keeps clear.
      glm::vec3 c[4];
      g->rectTransform()->getWorldCorners(c);
      EXPECT_FALSE(middle.x > c[0].x && middle.x < c[2].x && middle.y > c[0].y && middle.y < c[2].y)
          << g->name() << " over button " << n;
    }
  }
  // This gives the loop above its meaning: a tag that is not shown would cover no button either.
  EXPECT_TRUE(shown(tl.StageOpenEff));
}
