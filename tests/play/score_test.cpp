// The score and the kill combo with its multiplier steps, the coins picked up, the combo
// banner, the stage's score rating and the message box.
#include "PlayFixture.h"
#include "enemies/Enemy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "play/ScoreTitleImg.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;
using namespace zv::test;

namespace {
// Adds three helpers to the play fixture: an enemy that has already run its start, a kill made of
// the two steps an enemy's death takes, and a count of the spawned copies of a template.
class ScoreTest : public PlayTest {
 protected:
  // An enemy as a wave brings one: it takes its worth from the multiplier when it starts.
  Enemy& enemy(int baseScore) {
    Object& o = world.createObject("Enemy");
    o.setTag("Enemy");
    Enemy& e = o.addComponent<Enemy>();
    // The base score must be in place before the frame, because the enemy's start multiplies it
    // into ComboScor: 100 at a multiplier of 4 gives 400.
    e.ScoreNember = baseScore;
    frame();
    // Set after the start has run, so these values hold whatever the start wrote. With the shield
    // off and one hit point the enemy counts as active and nearly dead.
    e.hp = 1;
    e.Shield = false;
    return e;
  }
  // One kill as an enemy reports it: its worth, then the manager's kill.
  void kill(GameMnger& g, int worth = 10) {
    g.gamescore += worth;
    g.Score();
  }
  // Counts live copies by their full name, so "Title" does not count a "TitlePerfect(Clone)".
  // Empty entries and objects already marked for destruction are skipped.
  int spawned(const char* name) {
    int n = 0;
    for (const auto& o : world.objects())
      if (o && o->name() == std::string(name) + "(Clone)" && !o->isBeingDestroyed()) ++n;
    return n;
  }
};
}  // namespace

TEST_F(ScoreTest, TheMultiplierStepsAtKills15_35And60Only) {
  GameMnger& g = quietPlay();
  const auto& texts = *g.LLangP;
  struct Step {
    int kill;
    int ComboScor;
    const char* caption;
    const std::string* message;
  };
  const Step steps[] = {{15, 2, "X2", &texts.ComboMessageSRT1},
                        {35, 3, "X3", &texts.ComboMessageSRT2},
                        {60, 4, "X4", &texts.ComboMessageSRT3}};
  int kills = 0;
  for (const Step& s : steps) {
    const int before = g.ComboScor;
    // Stops one kill short of the step, checking after each kill that the multiplier has not
    // moved. For the first step that is kills 1 to 14; the 15th is made below on its own.
    while (kills + 1 < s.kill) {
      kill(g);
      ++kills;
      EXPECT_EQ(g.ComboScor, before) << "kill " << kills;
    }
    // Emptied first, so the text compared below must come from this very kill and not from an
    // earlier step.
    g.comboMessage->setText("");
    kill(g);
    ++kills;
    EXPECT_EQ(g.combo, s.kill);
    EXPECT_EQ(g.ComboScor, s.ComboScor) << "kill " << kills;
    EXPECT_EQ(g.Text_Combo->text(), s.caption);
    EXPECT_EQ(g.comboX2Text->text(), s.caption);
    EXPECT_EQ(g.comboMessage->text(), *s.message);
  }
  // Takes the combo from 60 to 160 in one unbroken run.
  for (int i = 0; i < 100; ++i) kill(g);
  EXPECT_EQ(g.ComboScor, 4) << "no step beyond 60";
  EXPECT_EQ(g.Text_Combo->text(), "X4");
}

TEST_F(ScoreTest, ABrokenComboKeepsTheMultiplierUntilTheNextFifteenSetsTwo) {
  GameMnger& g = quietPlay();
  for (int i = 0; i < 60; ++i) kill(g);
  ASSERT_EQ(g.ComboScor, 4);
  // The plane is hit: the combo breaks, as the plane and the exit zone do it.
  g.Bestcombo = std::max(g.Bestcombo, g.combo);
  // Breaking the combo zeroes the count and its caption but leaves ComboScor alone, which is why
  // the enemy created next is still worth 100 x 4.
  g.combo = 0;
  g.Text_Combo->setText("");
  EXPECT_EQ(enemy(100).ComboScor, 400) << "new enemies still start at 4";
  for (int i = 0; i < 14; ++i) kill(g);
  EXPECT_EQ(g.ComboScor, 4);
  // The step at 15 assigns its own multiplier and does not compare it with the current one, so the
  // 15th kill lowers 4 to 2.
  kill(g);
  EXPECT_EQ(g.ComboScor, 2) << "a fresh combo of 15 sets 2, even from 4";
  EXPECT_EQ(g.Bestcombo, 60);
}

TEST_F(ScoreTest, AnEnemyPaysWhatTheMultiplierWasWhenItStarted) {
  GameMnger& g = quietPlay();
  Enemy& early = enemy(50);
  // Kills worth 0 move the combo to 15 and the multiplier to 2 without touching the score, so the
  // differences below come from the two enemies alone.
  for (int i = 0; i < 15; ++i) kill(g, 0);
  Enemy& late = enemy(50);
  const int score = g.gamescore;
  early.EnemyDestroyEvent();
  EXPECT_EQ(g.gamescore - score, 50) << "started before the step";
  late.EnemyDestroyEvent();
  // 50 from the early enemy plus 50 x 2 from the late one.
  EXPECT_EQ(g.gamescore - score, 150) << "started after it: double";
  // The reachable score counts both enemies at their multiplied worth, 50 + 100; the bare kills
  // above add nothing to it.
  EXPECT_EQ(g.EnemyMaxScore, 150);
}

TEST_F(ScoreTest, TheHudNumbersAreGroupedWholeNumbers) {
  GameMnger& g = quietPlay();
  g.gamescore = 1234567;
  g.GmaeScore();
  EXPECT_EQ(g.Text_GameScore->text(), "1,234,567");
  g.Coin = 998;
  // The two pick-ups add 6 between them, which takes 998 past a thousand so that the separator has
  // to appear.
  g.CoinGet();
  g.CoinGet2();
  EXPECT_EQ(g.Coin, 1004);
  EXPECT_EQ(g.Text_Coin->text(), "1,004");
}

TEST_F(ScoreTest, ThreeLargeCoinsAddThirtyOrSixtyUnderTheCoinBuff) {
  for (bool buff : {false, true}) {
    GameMnger& g = quietPlay();
    if (buff) {
      // The three fields hold what a coin of each size is worth. CoinGet3 pays coin3, so three of
      // them give 3 x 20 = 60 here and 3 x 10 = 30 without the buff.
      g.coin1 = 2;
      g.coin2 = 10;
      g.coin3 = 20;
    }
    for (int i = 0; i < 3; ++i) g.CoinGet3();
    EXPECT_EQ(g.Coin, buff ? 60 : 30);
    EXPECT_EQ(g.Text_Coin->text(), buff ? "60" : "30");
  }
}

TEST_F(ScoreTest, TheBannerCrossesTwiceAndJumpsBackAfterThreeSeconds) {
  GameMnger& g = quietPlay();
  Transform& banner = g.ComboText->transform();
  const float start = banner.localPosition().x;
  const int effects = spawned("Combo");
  for (int i = 0; i < 15; ++i) kill(g);
  EXPECT_EQ(spawned("Combo"), effects + 1) << "the step's effect";
  frames(60);  // 1 s: the first leg is over
  EXPECT_NEAR(banner.localPosition().x, start + 1138, 0.5f);
  frames(96);  // 2.6 s: the second leg, begun at 1.5 s, is over
  EXPECT_NEAR(banner.localPosition().x, start + 2276, 0.5f);
  // 177 frames after the step, 2.95 s: the banner still rests at the far end. The four frames
  // after this bring it to 181, just past the 3 s at which it jumps back.
  frames(21);
  EXPECT_NEAR(banner.localPosition().x, start + 2276, 0.5f);
  frames(4);  // past 3 s
  EXPECT_NEAR(banner.localPosition().x, start, 0.5f) << "back where it began";
}

TEST_F(ScoreTest, TheStageRatingSpawnsItsEffectsByTheShareOfTheReachableScore) {
  // The share is score over reachable score. From 95 % to just under 99 % the high-score title
  // comes, from 100 % on the perfect one, and between them, 9900 to 9999 here, neither does.
  struct Case {
    int score, reachable;
    bool high, perfect;
  } cases[] = {
      {9499, 10000, false, false}, {9500, 10000, true, false},   {9899, 10000, true, false},
      {9900, 10000, false, false}, {9999, 10000, false, false},  {10000, 10000, false, true},
      {12000, 10000, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    GameMnger& g = quietPlay();
    g.gamescore = c.score;
    g.EnemyMaxScore = c.reachable;
    // Hands over the height at which the rating places its effect, so it has to be called before
    // StageScoreMessage.
    g.GetComeraPosition(3.3f);
    const float titleX = g.ScoreTitleText->transform().localPosition().x;
    g.StageScoreMessage();
    EXPECT_EQ(spawned("ScoreStart"), 1);
    EXPECT_EQ(spawned("TitleHighScore"), c.high ? 1 : 0);
    EXPECT_EQ(spawned("TitlePerfect"), c.perfect ? 1 : 0);
    EXPECT_EQ(spawned("Title"), c.high || c.perfect ? 1 : 0);
    for (const auto& o : world.objects())
      if (o && o->name() == "ScoreStart(Clone)") {
        EXPECT_FLOAT_EQ(o->transform().position().y, 3.3f);
      }
    frames(40);
    EXPECT_NEAR(g.ScoreTitleText->transform().localPosition().x, titleX + 1138, 0.5f) << "the caption slides in";
  }
}

TEST_F(ScoreTest, TheRatingImageGoesByFiveSteps) {
  // The pairs sit on both sides of the limits 70, 88, 95 and 100 %: 879 of 1000 still shows image
  // 1 and 880 shows image 2.
  const std::pair<int, int> cases[] = {{699, 0}, {700, 1}, {879, 1}, {880, 2}, {949, 2}, {950, 3}, {999, 3}, {1000, 4}};
  for (auto [score, image] : cases) {
    GameMnger& g = quietPlay();
    g.gamescore = score;
    g.EnemyMaxScore = 1000;
    g.ScoreMessageText();
    auto* rating = g.LLangP->ClearMessage_Clone->getComponent<ScoreTitleImg>();
    // Looks at all five images, since a stale one left active would lie over the right one.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rating->IMG[i]->activeSelf(), i == image) << score << " image " << i;
  }
}

TEST_F(ScoreTest, TheMessageBoxHidesByItsDelayedCallAndTakesItsRestingSize) {
  GameMnger& g = quietPlay();
  g.Dialog->setActive(true);
  g.rectTransform->setSizeDelta({280, 180});
  g.callLater("DialLogHide", 2);
  // 119 frames are just under the 2 s of the delayed call and the 121 reached below just over,
  // leaving one frame of margin on either side.
  frames(119);
  EXPECT_TRUE(g.Dialog->activeSelf());
  frames(2);
  EXPECT_FALSE(g.Dialog->activeSelf());
  EXPECT_EQ(g.rectTransform->sizeDelta(), glm::vec2(150, 174.77f));
}
