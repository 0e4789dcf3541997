// The shield and the bomb with their stock and cool-downs, the start shield, the resets
// that make a skill ready early, the special bars and their button, the hold gauge, the
// skill menu and the control box's fade.
#include <functional>
#include <vector>

#include "PlayFixture.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "engine/Layers.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/ControlBoxArea.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"
#include "weapons/LaserScript.h"

using namespace zv;
using namespace zv::test;

namespace {
class SkillsTest : public PlayTest {
 protected:
  // The stock is kept twice, in the star slider and in the plane's PowUP, and a use lowers both.
  // Setting them together keeps them in step from the start.
  GameMnger& play(int stock) {
    GameMnger& g = quietPlay();
    g.StarSlider->setValue(static_cast<float>(stock));
    g.PM->PowUP = stock;
    return g;
  }
  // The frames, from now, on which the dialog came up with this text.
  struct Announcements {
    std::vector<int> frames;
  };
  // Counts the moments at which the text appears, not the frames it stays. A dialog that already
  // shows the text at the start of the call is no new announcement, so a long watch can be split
  // over several calls.
  int framesWatching(GameMnger& g, int n, const std::string& text, Announcements& seen) {
    bool was = g.Dialog->activeSelf() && g.DialogText->text() == text;
    for (int f = 1; f <= n; ++f) {
      frame();
      ++now;
      const bool is = g.Dialog->activeSelf() && g.DialogText->text() == text;
      if (is && !was) seen.frames.push_back(now);
      was = is;
    }
    return now;
  }
  Object& tagged(const char* tag, const char* name = "Shot") {
    Object& o = world.createObject(name);
    o.setTag(tag);
    return o;
  }
  // The frame lets the enemy's start run before hp and Shield are written, so the test's values
  // are the ones that last.
  Enemy& enemy(float hp, bool shielded) {
    Object& o = tagged("Enemy", "Enemy");
    Enemy& e = o.addComponent<Enemy>();
    frame();
    e.hp = hp;
    e.Shield = shielded;
    return e;
  }
  // Frames watched so far in the test, carried from one framesWatching call to the next; a test
  // that loops over cases sets it back to 0.
  int now = 0;
};
}  // namespace

TEST_F(SkillsTest, TheShieldLastsItsTimeAndCoolsDownToSkillCoolTimePlusTwenty) {
  GameMnger& g = play(2);
  ASSERT_FLOAT_EQ(g.SkillCoolTime, 40) << "the default \"Skill\" of 35, plus 5";
  g.ShieldItem();
  EXPECT_TRUE(g.ShieldState && g.PM->Shield && g.PM->shieldEffect->activeSelf());
  EXPECT_FALSE(g.ShieldOn);
  EXPECT_FALSE(g.ShieldBTN_OBJ->activeSelf());
  EXPECT_FLOAT_EQ(g.StarSlider->value(), 1);
  EXPECT_EQ(g.PM->PowUP, 1);
  EXPECT_EQ(g.UsedSkillCount, 1);
  EXPECT_FLOAT_EQ(g.ShieldOnSlider->maxValue(), 60);
  EXPECT_TRUE(g.ShieldTimerText->enabled());

  // The reference turns false once its object is destroyed, so it can be tested after the object
  // has gone.
  Ref<Object> shot = &tagged("Bullet");
  // The text falls by a third of a percent a frame, 100 % over 300 frames. With the step at the
  // use that makes 149 steps, which leaves 50.3 % and is shown as 50%.
  frames(148);  // the first step fell at the use itself
  EXPECT_EQ(g.ShieldTimerText->text(), "50%");
  // Frame 299, 4.98 s. Two frames later, at 301, the shield has ended.
  frames(151);
  EXPECT_TRUE(g.PM->Shield) << "until \"ShieldOff\" at 5 s";
  frames(2);
  EXPECT_FALSE(g.ShieldState);
  EXPECT_FALSE(g.PM->Shield);
  EXPECT_FALSE(g.PM->shieldEffect->activeSelf());
  frame();
  EXPECT_FALSE(shot) << "the shield's end clears the enemy shots";
  frame();
  EXPECT_FALSE(g.ShieldTimerText->enabled()) << "the countdown text goes at 0 %";

  Announcements ready;
  // 303 frames have passed, so this watch ends at frame 3593, 59.9 s after the use. The 20 frames
  // that follow cross the 60 s mark.
  framesWatching(g, 60 * 55 - 10, g.LLangP->DialogText9, ready);
  EXPECT_FALSE(g.ShieldOn) << "just short of 60 s";
  EXPECT_FLOAT_EQ(g.ShieldOnSlider->value(), 59);
  framesWatching(g, 20, g.LLangP->DialogText9, ready);
  EXPECT_TRUE(g.ShieldOn);
  EXPECT_TRUE(g.ShieldBTN_OBJ->activeSelf()) << "one point left in the stock";
  ASSERT_EQ(ready.frames.size(), 1u);
  EXPECT_EQ(g.rectTransform->sizeDelta(), glm::vec2(280, 174.77f));
  framesWatching(g, 130, g.LLangP->DialogText9, ready);
  EXPECT_FALSE(g.Dialog->activeSelf()) << "hidden 2 s later";
}

// At 25 frames a second the shield keeps its seconds: the countdown text falls 0.8 % a
// frame (100 % over 5 s), the shield ends after 5 s and the cool-down after 60 s of game
// time, whatever the frames; each of its sixty one-second waits may end a frame late.
TEST_F(SkillsTest, AtTwentyFiveFramesASecondTheShieldKeepsItsSeconds) {
  GameMnger& g = play(2);
  // A step at the new rate comes first, because the countdown's first fall happens at the use and
  // takes the length of the last frame.
  world.step(0.04f);
  g.ShieldItem();
  int f = 0;
  auto step = [&](int n) {
    for (int i = 0; i < n; ++i, ++f) world.step(0.04f);
  };
  step(61);  // with the fall at the use: 62 falls of 0.8
  EXPECT_EQ(g.ShieldTimerText->text(), "50%");
  // 63 falls of 0.8 leave 49.6 %, which shows as 49%: the decimals are cut off and not rounded.
  step(1);
  EXPECT_EQ(g.ShieldTimerText->text(), "49%");
  step(124 - f);  // 4.96 s
  EXPECT_TRUE(g.PM->Shield);
  EXPECT_TRUE(g.ShieldState);
  step(2);
  EXPECT_FALSE(g.ShieldState) << "\"ShieldOff\" at 5 s";
  EXPECT_FALSE(g.PM->Shield);
  step(2);
  EXPECT_FALSE(g.ShieldTimerText->enabled());
  // Fills up to step 1499 from the steps already counted in f, so a change to the steps above does
  // not move this check.
  step(1499 - f);  // 59.96 s
  EXPECT_FALSE(g.ShieldOn) << "not before 60 s";
  int more = 0;
  // The limit of 200 steps ends the loop if the shield never becomes ready; the expectation after
  // it then fails instead of hanging.
  while (!g.ShieldOn && more < 200) {
    world.step(0.04f);
    ++more;
  }
  EXPECT_TRUE(g.ShieldOn);
  EXPECT_LE(more, 61) << "60 s and at most a frame for each of the sixty waits";
  EXPECT_FLOAT_EQ(g.ShieldOnSlider->value(), 60);
}

// The bomb's timed calls at 25 frames a second: shots cleared at 0.5 s and 1 s, the plane
// shielded until 1.5 s.
TEST_F(SkillsTest, AtTwentyFiveFramesASecondTheBombKeepsItsSeconds) {
  GameMnger& g = play(2);
  world.step(0.04f);
  g.ItemBomb();
  auto step = [&](int n) {
    for (int i = 0; i < n; ++i) world.step(0.04f);
  };
  step(1);
  // Made one step after the press, because the bomb clears the shots present at its use at once
  // and this one has to wait for the 0.5 s call.
  Object& early = tagged("Bullet", "Early");
  (void)early;
  step(11);  // 0.48 s
  EXPECT_TRUE(world.find("Early"));
  step(2);  // 0.56 s
  EXPECT_FALSE(world.find("Early")) << "cleared at 0.5 s";
  tagged("Bullet", "Late");
  step(10);  // 0.96 s
  EXPECT_TRUE(world.find("Late"));
  step(2);  // 1.04 s
  EXPECT_FALSE(world.find("Late")) << "cleared at 1 s";
  step(10);  // 1.44 s
  EXPECT_TRUE(g.PM->Shield);
  step(2);  // 1.52 s
  EXPECT_FALSE(g.PM->Shield) << "\"BombShieldOFF\" at 1.5 s";
}

// The hold gauge adds 60 a second of frame time: at 25 frames a second 2.4 a call, level 1
// from the 21st call (50.4), level 3 from the 84th (201.6), held from 240 on.
TEST_F(SkillsTest, AtTwentyFiveFramesASecondTheHoldGaugeFillsSixtyASecond) {
  GameMnger& g = play(0);
  g.SPLevel = 3;
  g.LaserTouchON = true;
  // Gives the first call a frame time of 0.04 s to work with; each later call is followed by its
  // own step.
  world.step(0.04f);
  std::vector<std::pair<int, int>> readied;  // call, level
  for (int call = 1; call <= 120; ++call) {
    const int before = g.LaserLevel;
    g.PowerUPGaugeCtrl();
    if (g.LaserLevel != before) readied.emplace_back(call, g.LaserLevel);
    if (call == 25) {
      EXPECT_NEAR(g.gauge, 60, 1e-3f) << "a second's worth";
    }
    world.step(0.04f);
  }
  ASSERT_EQ(readied.size(), 3u);
  EXPECT_EQ(readied[0], std::make_pair(21, 1));
  EXPECT_EQ(readied[1].second, 2);
  // 120 is exactly 50 adds of 2.4, so rounding decides whether the gauge gets there on call 50 or
  // 51. The other two limits fall between adds and have one answer.
  EXPECT_GE(readied[1].first, 50);
  EXPECT_LE(readied[1].first, 51);
  EXPECT_EQ(readied[2], std::make_pair(84, 3));
  EXPECT_GE(g.gauge, 240);
  // The gauge is added to while it is below 240, so the last add can overshoot, but by less than
  // the one add of 2.4.
  EXPECT_LT(g.gauge, 242.4f) << "no add once the gauge has reached the top";
}

TEST_F(SkillsTest, WithOnePointTheShieldTakesTheBombButtonAndComesBackHidden) {
  GameMnger& g = play(1);
  g.ShieldSlider->setMaxValue(60);
  g.BombBTN_OBJ->setActive(true);
  // Refreshes the skill sliders from the stock. With a point left and the bomb ready its slider
  // stands full, which gives the shield something to empty.
  g.SkillUiCtr();
  ASSERT_FLOAT_EQ(g.BombSlider->value(), 60);
  g.ShieldItem();
  EXPECT_FALSE(g.BombBTN_OBJ->activeSelf());
  EXPECT_FLOAT_EQ(g.BombSlider->value(), 0) << "the ready bomb's slider empties";
  // 60 s are 3600 frames; the other 100 allow for waits that end a frame late.
  ASSERT_GT(framesUntil([&] { return g.ShieldOn; }, 3700), 0);
  EXPECT_FALSE(g.ShieldBTN_OBJ->activeSelf()) << "the stock is empty";
  EXPECT_FLOAT_EQ(g.ShieldSlider->value(), 0);
  // Used up or cooling: the buttons do nothing, the shield says so.
  g.ShieldItem();
  EXPECT_FALSE(g.ShieldState);
  // With no stock the press is refused, so BombOn stays true: the bomb is still ready and no
  // cool-down has begun.
  g.ItemBomb();
  EXPECT_TRUE(g.BombOn);
  g.StarSlider->setValue(1);
  g.ShieldItem();
  // The first of the two presses is a real use. Clearing the log after it ties the line below to
  // the refused one.
  log.clear();
  g.ShieldItem();
  EXPECT_TRUE(log.contains("cooling down"));
  // The two successful shields; the presses refused for want of stock or during the cool-down are
  // not counted.
  EXPECT_EQ(g.UsedSkillCount, 2);
}

TEST_F(SkillsTest, TheBombHitsActiveEnemiesForTenBulletsAndClearsShotsThreeTimes) {
  GameMnger& g = play(2);
  // The bomb hits with ten bullets' worth, 10 x 40 = 400. That leaves 600 of 1000 hit points and
  // destroys the enemy that has 300.
  g.PM->BulletPower = 40;
  Enemy& active = enemy(1000, false);
  Enemy& entering = enemy(1000, true);
  Enemy& weak = enemy(300, false);
  Object& hidden = tagged("Enemy", "Hidden");
  Enemy& away = hidden.addComponent<Enemy>();
  frame();
  away.hp = 1000;
  away.Shield = false;
  // Made inactive after its start has run and its hit points are set, so being inactive is what
  // keeps the bomb from finding it.
  hidden.setActive(false);
  const int kills = g.EnemyCount;

  Object& first = tagged("Bullet", "Shot0");
  g.ItemBomb();
  EXPECT_FLOAT_EQ(active.BombPower, 400);
  EXPECT_FLOAT_EQ(active.hp, 600);
  EXPECT_FLOAT_EQ(entering.hp, 1000) << "still shielded: not yet in the play field";
  EXPECT_TRUE(weak.Edestroyed);
  EXPECT_EQ(g.EnemyCount, kills + 1);
  EXPECT_FLOAT_EQ(away.hp, 1000) << "inactive objects are not looked up";
  EXPECT_TRUE(first.isBeingDestroyed());
  EXPECT_TRUE(g.PM->Shield);
  EXPECT_FALSE(g.BombOn);
  EXPECT_FLOAT_EQ(g.StarSlider->value(), 1);
  EXPECT_EQ(g.UsedSkillCount, 1);

  // Shots fired after the bomb go at 0.5 s and 1 s; later ones stay.
  frames(18);
  Object& second = tagged("Bullet", "Shot1");
  frames(13);
  EXPECT_FALSE(world.find("Shot1")) << "cleared at 0.5 s";
  frames(12);
  Object& third = tagged("Bullet", "Shot2");
  frames(18);
  EXPECT_FALSE(world.find("Shot2")) << "cleared at 1 s";
  Object& fourth = tagged("Bullet", "Shot3");
  frames(28);
  EXPECT_TRUE(g.PM->Shield);
  frames(3);
  EXPECT_FALSE(g.PM->Shield) << "\"BombShieldOFF\" at 1.5 s";
  EXPECT_TRUE(world.find("Shot3"));
  (void)second;
  (void)third;
  (void)fourth;
}

TEST_F(SkillsTest, TheBombLeavesThePlaneShieldedWhileAShieldRunsAndCoolsDownAnnouncingOnce) {
  GameMnger& g = play(3);
  g.ShieldItem();
  // Used in the same frame as the shield, so the bomb's own protection ends at 1.5 s, well inside
  // the shield's 5 s. If its end cleared the plane's flag regardless, the paid shield would be cut
  // short.
  g.ItemBomb();
  // 1.58 s, just after the bomb's protection has ended.
  frames(95);
  EXPECT_TRUE(g.PM->Shield) << "a shield skill is active at 1.5 s";
  Announcements ready;
  framesWatching(g, 60 * 61, g.LLangP->DialogText11, ready);
  EXPECT_TRUE(g.BombOn);
  EXPECT_EQ(ready.frames.size(), 1u);
  EXPECT_TRUE(g.BombBTN_OBJ->activeSelf());
}

TEST_F(SkillsTest, ShieldEndsAfterTheBossDiedLeaveThePlaneShieldedAndTheShotsInPlace) {
  GameMnger& g = play(2);
  g.ShieldItem();
  // Set while the shield runs. The timed end then still closes the shield's state but leaves out
  // its two side effects, dropping the plane's protection and clearing the shots.
  g.BossKilled = true;
  Ref<Object> shot = &tagged("Bullet");
  frames(310);
  EXPECT_FALSE(g.ShieldState);
  EXPECT_TRUE(g.PM->Shield);
  EXPECT_TRUE(shot && !shot->isBeingDestroyed());
}

TEST_F(SkillsTest, ResetsEndTheRunningCoolDownSoALaterUseRunsOneAndAnnouncesOnce) {
  struct Case {
    const char* reset;
    std::function<void(GameMnger&)> apply;
  };
  // Two ways to make the shield ready early. The first goes through the plane's method; the second
  // writes the flags directly, so the running cool-down has to notice the change by itself.
  const Case cases[] = {
      {"the drone of index 4", [](GameMnger& g) { g.PM->SkillTimeReset(); }},
      {"the boss's entry",
       [](GameMnger& g) {
         g.PM->Shield = false;
         g.ShieldOn = true;
         g.ShieldState = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reset);
    now = 0;
    GameMnger& g = play(5);
    const std::string& readyText = g.LLangP->DialogText9;
    Announcements ready;
    g.ShieldItem();
    framesWatching(g, 20 * 60, readyText, ready);
    c.apply(g);
    ASSERT_TRUE(g.ShieldOn);
    framesWatching(g, 60, readyText, ready);
    g.ShieldItem();  // at 21 s
    ASSERT_FALSE(g.ShieldOn);
    // Where the first cool-down would have ended, and long after: one second a step.
    framesWatching(g, 40 * 60, readyText, ready);
    EXPECT_FALSE(g.ShieldOn);
    EXPECT_TRUE(ready.frames.empty()) << "the first cool-down said nothing";
    EXPECT_NEAR(g.ShieldOnSlider->value(), 40, 1) << "one cool-down counting";
    // Ends at 82 s, one second past the second cool-down's end at 21 + 60 = 81 s.
    framesWatching(g, 21 * 60, readyText, ready);
    EXPECT_TRUE(g.ShieldOn);
    EXPECT_EQ(ready.frames.size(), 1u);
  }
}

TEST_F(SkillsTest, AShieldUsedAgainAfterAResetLastsItsWholeTime) {
  GameMnger& g = play(3);
  g.ShieldItem();
  frames(120);
  // The boss's entry ends the shield and makes it ready; the first shield's end is still due.
  g.PM->Shield = false;
  g.ShieldOn = true;
  g.ShieldState = false;
  frames(60);
  g.ShieldItem();  // at 3 s
  // Frame 310, 5.17 s after the first use. An end still due from the first shield would have cut
  // the second one off at 2 s.
  frames(130);     // past 5 s, where the first shield would end
  EXPECT_TRUE(g.ShieldState && g.PM->Shield);
  // The second shield began at 3 s and so ends at 8 s; frame 490 is 8.17 s.
  frames(180);  // past 8 s
  EXPECT_FALSE(g.ShieldState || g.PM->Shield);
}

TEST_F(SkillsTest, PlanesTwoFiveAndTwelveAddTheirBombVisuals) {
  const struct {
    int plane;
    const char* visual;
    int copies;
  } cases[] = {{2, "BombP2", 4}, {5, "BombP5", 1}, {12, "BombP12", 1}, {1, "BombP2", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plane);
    GameMnger& g = play(1);
    // Changed after the play has opened, so the number picks the bomb's visual while the plane
    // object stays the same. Plane 1 is the counter-check, with no copies expected.
    g.playerNum = c.plane;
    g.ItemBomb();
    int n = 0;
    for (const auto& o : world.objects())
      if (o && o->name() == std::string(c.visual) + "(Clone)" && !o->isBeingDestroyed()) ++n;
    EXPECT_EQ(n, c.copies);
  }
}

TEST_F(SkillsTest, TheDroneResetEndsTheBombsCoolDownToo) {
  GameMnger& g = play(5);
  g.ItemBomb();
  frames(10 * 60);
  g.PM->SkillTimeReset();
  frames(60);
  g.ItemBomb();
  // The second bomb fell at 11 s, so this is 61 s after the first one. The slider has counted the
  // second bomb's 50 s, give or take a wait, and not the first one's.
  frames(50 * 60);
  EXPECT_FALSE(g.BombOn) << "the first cool-down would have ended at 60 s";
  EXPECT_NEAR(g.BombOnSlider->value(), 49, 1);
  // Reaches 72.2 s, past the second cool-down's end at 71 s.
  frames(11 * 60 + 10);
  EXPECT_TRUE(g.BombOn);
}

TEST_F(SkillsTest, TheStartShieldTakesNoStockAndItsEndMakesTheShieldReadyAtOnce) {
  GameMnger& g = play(0);
  g.ShieldItem_StartBuff();
  EXPECT_TRUE(g.StartShieldOn && g.ShieldState && g.PM->Shield);
  EXPECT_FALSE(g.ShieldOn);
  EXPECT_FLOAT_EQ(g.StarSlider->value(), 0);
  // Ten seconds, twice what a normal shield lasts.
  frames(600);
  EXPECT_TRUE(g.PM->Shield) << "no timer: it lasts until the first hit";
  // The end makes the shield ready without a cool-down, so the slider jumps to its maximum. The
  // button still stays hidden, because showing it also needs a point in the stock.
  g.ShieldOff_StartBuff();
  EXPECT_FALSE(g.StartShieldOn || g.ShieldState);
  EXPECT_TRUE(g.ShieldOn);
  EXPECT_FLOAT_EQ(g.ShieldOnSlider->value(), g.ShieldOnSlider->maxValue());
  EXPECT_FLOAT_EQ(g.ShieldSlider->value(), 0) << "the stock is empty";
  EXPECT_FALSE(g.ShieldBTN_OBJ->activeSelf());
  EXPECT_TRUE(g.PM->Shield) << "the plane clears its own flag";
}

TEST_F(SkillsTest, TheStartShieldsEndStopsACoolDownThatRunsMeanwhile) {
  GameMnger& g = play(3);
  g.ShieldItem();
  frames(120);
  g.ShieldItem_StartBuff();
  frames(60);
  // 3 s after the first use, with its cool-down still running. The shield becomes ready here and
  // is used again at once.
  g.ShieldOff_StartBuff();
  g.ShieldItem();
  Announcements ready;
  // The first cool-down would have ended 57 s into this watch. The second needs 60 s from its own
  // start, which falls in the two seconds watched afterwards.
  framesWatching(g, 59 * 60, g.LLangP->DialogText9, ready);
  EXPECT_FALSE(g.ShieldOn);
  EXPECT_TRUE(ready.frames.empty());
  framesWatching(g, 2 * 60, g.LLangP->DialogText9, ready);
  EXPECT_TRUE(g.ShieldOn);
  EXPECT_EQ(ready.frames.size(), 1u);
}

TEST_F(SkillsTest, TheSpecialBarsFillInCascadeToLevelThree) {
  GameMnger& g = play(0);
  g.SpNum = 25;
  // Each hit gains 25. The fourth fills the first bar and also puts 25 into the second, so the
  // next bar needs three more hits and not four: ten hits take the three bars from empty to full.
  struct Step {
    int hits;
    float bar0, bar1, bar2;
    int level;
    const char* caption;
  } steps[] = {
      {3, 75, 0, 0, 0, "SP"}, {1, 100, 25, 0, 1, "Lv1"}, {3, 100, 100, 25, 2, "Lv2"}, {3, 100, 100, 100, 3, "MAX"},
  };
  for (const Step& s : steps) {
    for (int i = 0; i < s.hits; ++i) g.EnemyHitSlider();
    EXPECT_FLOAT_EQ(g.PowUpSlider->value(), s.bar0);
    EXPECT_FLOAT_EQ(g.PowUpSlider1->value(), s.bar1);
    EXPECT_FLOAT_EQ(g.PowUpSlider2->value(), s.bar2);
    EXPECT_EQ(g.SPLevel, s.level);
    EXPECT_EQ(g.SpText->text(), s.caption);
    EXPECT_EQ(g.Eff_SkillLeve1->activeSelf(), s.level == 1);
    EXPECT_EQ(g.Eff_SkillLeve2->activeSelf(), s.level == 2);
    EXPECT_EQ(g.Eff_SkillLeve3->activeSelf(), s.level == 3);
  }
  EXPECT_TRUE(g.SkillLaser->activeSelf()) << "the special button from level 1 on";
  EXPECT_TRUE(g.SpMaxEffectON);
  EXPECT_TRUE(g.MaxGuageIMG->activeSelf());
  // The frame's colour cycle: six colours, 0.05 s each.
  const Color first = g.PowUpSlider3->color();
  EXPECT_EQ(first, rgb(255, 116, 84));
  // Three frames are one colour, 0.05 s. The 15 that follow make up the rest of the six-colour
  // round, 18 frames in all.
  frames(3);
  EXPECT_EQ(g.PowUpSlider3->color(), rgb(255, 250, 84));
  frames(15);
  EXPECT_EQ(g.PowUpSlider3->color(), rgb(255, 116, 84)) << "round again after 0.3 s";
  g.SpMaxColorEffectOFF();
  // Long enough for two more colour changes, so a cycle still running would show.
  frames(6);
  EXPECT_EQ(g.PowUpSlider3->color(), rgb(255, 116, 84));
  EXPECT_FALSE(g.MaxGuageIMG->activeSelf());
}

TEST_F(SkillsTest, AHitThatFillsABarPutsItsWholeGainIntoTheNext) {
  GameMnger& g = play(0);
  g.SpNum = 1;
  g.PowUpSlider->setValue(99);
  // 99 + 1 fills the first bar exactly, and the same 1 goes into the second bar as well.
  g.EnemyHitSlider();
  EXPECT_FLOAT_EQ(g.PowUpSlider->value(), 100);
  EXPECT_FLOAT_EQ(g.PowUpSlider1->value(), 1);
  g.PowUpSlider->setValue(90);
  g.PowUpSlider1->setValue(0);
  g.SpNum = 25;
  g.EnemyHitSlider();
  // 90 + 25 is held at 100. The next bar gets the full 25 and not the 15 left over.
  EXPECT_FLOAT_EQ(g.PowUpSlider->value(), 100) << "no overflow carried";
  EXPECT_FLOAT_EQ(g.PowUpSlider1->value(), 25);
}

TEST_F(SkillsTest, TheSpecialButtonFixesTheLevelAndTheDroneOfIndexNineLiftsIt) {
  struct Case {
    int level;
    bool drone9;
    // The drone lifts LaserLevel by one, up to 3. SPLevel goes up with it from 1 to 2 but stays at
    // 2 when the level fired is 3, so the two may differ.
    int LaserLevel, SPLevel;
    bool r1, r2, r3;
  } cases[] = {
      {1, false, 1, 1, true, false, false}, {2, false, 2, 2, false, true, false}, {3, false, 3, 3, false, false, true},
      {1, true, 2, 2, false, true, false},  {2, true, 3, 2, false, false, true},  {3, true, 3, 3, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.drone9 ? " with drone 9" : ""));
    GameMnger& g = play(0);
    g.SPLevel = c.level;
    g.PowUpSlider1->setValue(40);
    g.DronON = c.drone9;
    // The lift needs both the drone switch and index 9; here it sits in the left slot.
    g.DronIndexL = c.drone9 ? 9 : 0;
    g.SkillLaser->setActive(true);
    // A plane number whose special is the battle cry alone: the bars and flags stay as the
    // button left them.
    g.playerNum = 27;
    g.ChargeSkill();
    EXPECT_FALSE(g.SkillLaser->activeSelf());
    EXPECT_EQ(g.LaserLevel, c.LaserLevel);
    EXPECT_EQ(g.SPLevel, c.SPLevel);
    EXPECT_EQ(g.LaserReady1, c.r1);
    EXPECT_EQ(g.LaserReady2, c.r2);
    EXPECT_EQ(g.LaserReady3, c.r3);
    EXPECT_TRUE(g.LaserTouchON && g.LaserFire);
    if (c.drone9 && c.level == 1) {
      // Lifted from level 1 to 2, the second bar has to count as full. What it held, 40, moves on
      // to the third, so the player loses no charge.
      EXPECT_FLOAT_EQ(g.PowUpSlider2->value(), 40) << "the third bar takes the second's fill";
      EXPECT_FLOAT_EQ(g.PowUpSlider1->value(), 100);
    }
  }
}

TEST_F(SkillsTest, TheSpecialButtonHandsOverToThePlanesSpecialAndTheGunComesBack) {
  // The hand-over starts the plane's own special; the delayed LaserOff ends the use and
  // gives the gun back: after LaserTime for the timed specials, 0.1 s for the quick ones
  // and for a plane with the battle cry alone.
  struct Case {
    const char* what;
    int plane;
    bool timed;
  } cases[] = {
      {"plane 1's beam lasts LaserTime", 1, true},
      {"plane 3's volley ends after 0.1 s", 3, false},
      {"plane 13 ends after 0.1 s", 13, false},
      {"plane 17 lasts LaserTime", 17, true},
      {"plane 21's drone ends after 0.1 s", 21, false},
      {"plane 27 has the battle cry alone, and the gun still comes back", 27, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameMnger& g = play(0);
    const int errors = log.errors();
    g.playerNum = c.plane;
    // The plane's laser child carries LaserTime, the length of the timed specials, so the test
    // reads it and does not fix a number.
    Transform* shotLaser = g.Playerobj->transform().find("ShotLaser");
    ASSERT_NE(shotLaser, nullptr);
    LaserScript* ls = shotLaser->getComponent<LaserScript>();
    ASSERT_NE(ls, nullptr);
    // Pressed twice, to show that the first use leaves the button and the gun ready for another.
    for (int press = 0; press < 2; ++press) {
      g.SPLevel = 1;
      g.GunFire = false;  // as a special's first step leaves it
      g.ChargeSkill();
      EXPECT_TRUE(g.LaserFire);
      EXPECT_TRUE(g.Dialog->activeSelf());
      EXPECT_EQ(g.DialogText->text(), g.LLangP->DialogText19) << "the battle cry";
      const float end = c.timed ? ls->LaserTime : 0.1f;
      if (c.timed) {
        EXPECT_GT(end, 0.5f);
      }
      // A volley may clear LaserFire itself as it ends; the gun waits for LaserOff.
      const int took = framesUntil([&] { return g.GunFire; }, 60 * 20);
      ASSERT_GT(took, 0) << "the main gun never came back";
      // Within one and a half frames, since a delayed call runs on the first frame at or after its
      // time.
      EXPECT_NEAR(took / 60.0, end, 1.5 / 60.0);
      EXPECT_FALSE(g.LaserFire) << "the use is over";
      frames(130);
      EXPECT_FALSE(g.Dialog->activeSelf()) << "the battle cry goes after 2 s";
    }
    // The play flies plane 1's template; other plane numbers miss their own special's
    // templates on it, which the special says and skips.
    if (c.plane == 1 || c.plane == 27) {
      EXPECT_EQ(log.errors(), errors) << (log.lines().empty() ? std::string() : log.lines().back().text);
    }
  }
}

TEST_F(SkillsTest, ASpecialPressedDuringTheBossWarningLeavesTheGunToTheBosssStart) {
  GameMnger& g = play(0);
  Object& stage = world.createObject("WaveStage");
  auto& bc = stage.addComponent<BossControl>();
  bc.BossStartTime = 1;
  Object& boss = world.createObject("Boss");
  boss.setActive(false);
  bc.BossOBJ = &boss;
  // Lets the stage controller run its start before the warning is set off.
  frame();
  g.GunFire = true;
  bc.EnemyAllDestroyBossOn();
  ASSERT_EQ(g.GS, GameState::Pause);
  g.SPLevel = 2;
  g.playerNum = 3;  // a quick special, over well inside the warning
  g.ChargeSkill();
  // 0.117 s, just past the 0.1 s of a quick special and far short of the 1 s warning. LaserOff
  // must check the game state here, or the gun would fire during the warning.
  frames(7);
  EXPECT_FALSE(g.LaserFire) << "the special ended";
  EXPECT_FALSE(g.GunFire) << "not in the warning: the boss's start gives it back";
  ASSERT_GT(framesUntil([&] { return g.GS == GameState::Play; }, 120), 0);
  EXPECT_TRUE(g.GunFire) << "the main gun fires through the boss fight";
  EXPECT_TRUE(g.PM->FireEffect->activeSelf());
}

TEST_F(SkillsTest, TheSpecialButtonWithNoBarSaysSoAndStartsNothing) {
  GameMnger& g = play(0);
  // The open menu stops the time scale. The refused press has to close it, or the dialog's delayed
  // hiding would wait on a clock that stands still.
  g.ItemUI();
  ASSERT_FLOAT_EQ(Time::timeScale(), 0);
  g.ChargeSkill();
  EXPECT_FALSE(g.LaserFire);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(g.PMove && g.ItemMove);
  EXPECT_FALSE(g.ItemButton->activeSelf());
  EXPECT_TRUE(g.Dialog->activeSelf());
  EXPECT_EQ(g.DialogText->text(), g.LLangP->DialogText2);
  EXPECT_EQ(g.rectTransform->sizeDelta(), glm::vec2(230, 174.77f));
  // The message stays 3 s, 180 frames, and is gone one frame later.
  frames(181);
  EXPECT_FALSE(g.Dialog->activeSelf());
}

TEST_F(SkillsTest, TheHoldGaugeReadiesEachLevelOnceAsItFills) {
  GameMnger& g = play(0);
  g.SPLevel = 3;
  g.LaserTouchON = true;
  struct Mark {
    float gauge;
    int level;
    const std::string* text;
  } marks[] = {{50, 1, &g.LLangP->DialogText3}, {120, 2, &g.LLangP->DialogText4}, {200, 3, &g.LLangP->DialogText5}};
  std::vector<int> levels;
  // At 60 frames a second the gauge gains 1 a call, so the 300 calls go past the top of 240 and
  // show that it is held there.
  for (int f = 0; f < 300; ++f) {
    const int before = g.LaserLevel;
    g.PowerUPGaugeCtrl();
    if (g.LaserLevel != before) {
      levels.push_back(g.LaserLevel);
      // Levels come one at a time, so the number seen so far picks the mark for the one just made
      // ready.
      const Mark& m = marks[levels.size() - 1];
      EXPECT_GE(g.gauge, m.gauge);
      EXPECT_EQ(g.DialogText->text(), *m.text);
    }
    frame();
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(g.gauge, 240) << "held at the top";
  EXPECT_TRUE(g.LaserReady3 && !g.LaserReady1 && !g.LaserReady2);
  EXPECT_TRUE(g.PlayerCharge && g.LaserFire);
  EXPECT_EQ(g.rectTransform->sizeDelta(), glm::vec2(240, 180));
  // Letting go empties the gauge on the next call, so a new hold starts from 0.
  g.LaserTouchON = false;
  g.PowerUPGaugeCtrl();
  EXPECT_FLOAT_EQ(g.gauge, 0);
  EXPECT_FALSE(g.PlayerCharge);
}

// Each level made ready clears the lower levels' flags and leaves the higher ones: after an
// earlier hold reached a higher level, a new hold readies only the levels it has not.
TEST_F(SkillsTest, AHoldReadiesALevelClearingOnlyTheLowerFlags) {
  struct Case {
    const char* name;
    int SPLevel;
    bool r1, r2, r3;  // before the hold
    // A level is made ready when the gauge reaches its mark, the bars allow it and its flag is
    // still off. With level 3 held before, the hold readies 1, then 2, which clears 1, and passes
    // 3 by. LaserLevel follows the last level readied and so ends at 2.
    std::vector<int> readied;
    bool e1, e2, e3;  // after it
    int LaserLevel;
  };
  const Case cases[] = {
      {"a fresh hold at the top level", 3, false, false, false, {1, 2, 3}, false, false, true, 3},
      {"level 3 held before", 3, false, false, true, {1, 2}, false, true, true, 2},
      {"levels 2 and 3 held before", 3, false, true, true, {1}, true, true, true, 1},
      {"two bars, level 3 held before", 2, false, false, true, {1, 2}, false, true, true, 2},
      {"one bar, levels 2 and 3 held before", 1, false, true, true, {1}, true, true, true, 1},
      {"one bar, level 1 held before", 1, true, false, false, {}, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameMnger& g = play(0);
    g.SPLevel = c.SPLevel;
    g.LaserReady1 = c.r1;
    g.LaserReady2 = c.r2;
    g.LaserReady3 = c.r3;
    // Set back so that the comparison below sees level 1 as a change; in the last case nothing is
    // made ready and it stays 0.
    g.LaserLevel = 0;
    g.LaserTouchON = true;
    std::vector<int> readied;
    for (int f = 0; f < 300; ++f) {
      const int before = g.LaserLevel;
      g.PowerUPGaugeCtrl();
      if (g.LaserLevel != before) readied.push_back(g.LaserLevel);
      frame();
    }
    EXPECT_EQ(readied, c.readied);
    EXPECT_EQ(g.LaserReady1, c.e1);
    EXPECT_EQ(g.LaserReady2, c.e2);
    EXPECT_EQ(g.LaserReady3, c.e3);
    EXPECT_EQ(g.LaserLevel, c.LaserLevel);
  }
}

TEST_F(SkillsTest, TheSkillMenuPausesThePlayAndItsCloseResumesIt) {
  GameMnger& g = play(1);
  g.SPLevel = 1;
  // Moved off the centre line, so that opening the menu has something to put back.
  Camera::main()->transform().setPosition({1, 0, -10});
  g.ItemUI();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(g.PMove || g.ItemMove);
  EXPECT_TRUE(g.ItemButton->activeSelf() && g.PauseBtn->activeSelf() && g.ChargeButton->activeSelf());
  EXPECT_TRUE(g.SMissionMenu->activeSelf());
  EXPECT_EQ(Camera::main()->transform().position(), glm::vec3(0, 0, -10));
  EXPECT_FLOAT_EQ(g.ShieldSlider->value(), g.ShieldSlider->maxValue()) << "refreshed from the stock";
  ASSERT_TRUE(g.ShieldBTN_OBJ->getComponent<Button>());
  g.ShieldBTN_OBJ->setActive(true);
  // The click works although the time scale is 0, so a skill can be chosen while the play stands
  // still.
  g.ShieldBTN_OBJ->getComponent<Button>()->click();
  EXPECT_TRUE(g.ShieldState) << "the menu's shield button";
  world.find("ItemUIOff")->getComponent<Button>()->click();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(g.PMove && g.ItemMove && g.GunFire);
  EXPECT_EQ(g.GS, GameState::Play);
  EXPECT_FALSE(g.ItemButton->activeSelf() || g.ChargeButton->activeSelf() || g.SMissionMenu->activeSelf());
  EXPECT_TRUE(g.PauseBtn->activeSelf());

  // During a special the menu shows the special's locked face.
  g.LaserFire = true;
  g.ItemUI();
  EXPECT_FALSE(g.UIPlay->activeSelf() || g.ChargeBtnObj->activeSelf());
  EXPECT_TRUE(g.ChargeLockBtnObj->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);

  // Once the special is over the menu's special can be pressed again.
  g.ItemUIOff();
  g.LaserFire = false;
  g.ItemUI();
  EXPECT_TRUE(g.ChargeButton->activeSelf());
  EXPECT_TRUE(g.ChargeBtnObj->activeSelf()) << "the open face is back";
  EXPECT_FALSE(g.ChargeLockBtnObj->activeSelf());
}

TEST_F(SkillsTest, TheControlBoxFadesItsIconsWhileThePlaneIsOverIt) {
  GameMnger& g = play(0);
  auto* box = g.ControlBoxCol->getComponent<ControlBoxArea>();
  ASSERT_NE(box, nullptr);
  // The scene's box supplies the icons; the trigger built below borrows two of them, so the images
  // checked are the real ones.
  ASSERT_TRUE(box->ChargeIMG && box->BombSliderIMG && box->ShieldSliderIMG);
  const Color tint = box->ShieldSliderIMG->color();

  // A trigger in the world where the plane flies over it.
  Object& area = world.createObject("Area");
  area.setLayer(Layers::nameToLayer("Zone"));
  area.addComponent<BoxCollider2D>(BoxCollider2D::Def{.size = {2, 2}, .isTrigger = true});
  auto& fader = area.addComponent<ControlBoxArea>();
  fader.ShieldSliderIMG = box->ShieldSliderIMG;
  fader.ChargeIMG = box->ChargeIMG;
  Object& plane = world.createObject("Plane");
  plane.setLayer(Layers::nameToLayer("Player"));
  // Starts outside: the trigger reaches from -1 to 1 around the origin, and the plane's circle has
  // a radius of 0.3.
  plane.transform().setPosition({5, 5, 0});
  plane.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.3f, .isTrigger = true});
  plane.addComponent<Rigidbody2D>();
  // Trigger events need this pair of layers to collide. The setting is global, so the end of the
  // test switches it off again for the tests that follow.
  Physics2D::setLayerCollision(Layers::nameToLayer("Zone"), Layers::nameToLayer("Player"), true);
  frames(2);
  plane.transform().setPosition({0, 0, 0});
  frames(3);
  EXPECT_EQ(fader.layerName, "Player");
  EXPECT_FLOAT_EQ(fader.ShieldSliderIMG->color().a, 0.3f);
  EXPECT_FLOAT_EQ(fader.ShieldSliderIMG->color().r, tint.r) << "only the alpha changes";
  plane.transform().setPosition({5, 5, 0});
  frames(3);
  EXPECT_FLOAT_EQ(fader.ShieldSliderIMG->color().a, 1);
  plane.transform().setPosition({0, 0, 0});
  frames(3);
  // Called while the plane is still over the box: the icons get their full alpha back without
  // waiting for it to leave.
  fader.IconAlphaCtrl();
  EXPECT_FLOAT_EQ(fader.ChargeIMG->color().a, 1);
  Physics2D::setLayerCollision(Layers::nameToLayer("Zone"), Layers::nameToLayer("Player"), false);
}
