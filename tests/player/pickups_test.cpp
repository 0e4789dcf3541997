// What the plane does with what it touches, told by the other collider's layer, and the
// big coin's count-up.
#include "PlayerFixture.h"

#include "engine/audio/Audio.h"

using namespace zv;
using namespace zv::test;

namespace {

// The rows below fill these fields by position, and three bools stand side by side: two of them
// swapped would still compile and only change what a row claims.
struct TouchCase {
  const char* layer;
  const char* tag;
  int coins;       // GameMnger.Coin afterwards
  int medals;      // PowUP afterwards
  int score;       // gamescore afterwards
  bool taken;      // the other object is destroyed
  bool down;       // the plane is shot down
  bool damaged;    // PlyerDamage afterwards
  const char* call;  // the manager hook reached by name, if any
};

// Bullets and missiles set the damage flag and are destroyed, while an enemy takes the plane down
// without either. "Zone" is the control row: touching it must change nothing. Layers may not
// repeat, because each one names its test case and gtest wants those names unique.
const TouchCase kTouches[] = {
    {"Coin", "Items", 1, 0, 0, true, false, false, "CoinGet"},
    {"Coin2", "Items", 5, 0, 0, true, false, false, "CoinGet2"},
    {"Coin3", "Items", 10, 0, 0, true, false, false, "CoinGet3"},
    {"PowerUP", "Items", 0, 1, 500, true, false, false, "SkillUiCtr"},
    {"SuperPowerUp", "Items", 0, 3, 1000, true, false, false, "SkillUiCtr"},
    {"Item_Coin", "Items", 50, 0, 500, true, false, false, nullptr},
    {"Bullet(Enemy)", "Bullet", 0, 0, 0, true, true, true, nullptr},
    {"Missile(Enemy)", "Missile", 0, 0, 0, true, true, true, nullptr},
    {"Enemy", "Enemy", 0, 0, 0, false, true, false, nullptr},
    {"Zone", "Untagged", 0, 0, 0, false, false, false, nullptr},
};

class Touches : public PlayerTest, public ::testing::WithParamInterface<TouchCase> {};

}  // namespace

TEST_P(Touches, AreToldApartByTheOtherCollidersLayer) {
  const TouchCase& c = GetParam();
  buildHub();
  PlayerMove& p = planeInField();
  gm->HeartSlider->setValue(1);
  // Cleared after the set-up, so that the sounds counted below belong to the touch alone.
  AudioLog::clear();
  // Held as a Ref because the object may be destroyed during the next frames; the reference then
  // tests false, which is how `taken` is read below.
  Ref<Object> other = &touching(c.layer, c.tag);
  frames(2);  // one of them has a physics step
  EXPECT_EQ(gm->Coin, c.coins);
  EXPECT_EQ(p.PowUP, c.medals);
  EXPECT_FLOAT_EQ(gm->StarSlider->value(), static_cast<float>(c.medals));
  EXPECT_EQ(gm->gamescore, c.score);
  // Bullet row: gamescore stays 0, yet the best score reads 0 + 500 after one shot-down.
  EXPECT_EQ(gm->EnemyMaxScore, c.score + (c.down ? 500 : 0)) << "a shot-down raises the best score by 500 x downs";
  EXPECT_EQ(p.PDestroyed, c.down);
  EXPECT_EQ(p.gameObject().activeSelf(), !c.down);
  EXPECT_EQ(p.PlyerDamage, c.damaged);
  if (c.call) {
    EXPECT_EQ(countOf(c.call), 1) << c.call;
  }
  EXPECT_EQ(!other, c.taken);
  // Matches Coin, Coin2 and Coin3 but not Item_Coin, whose sound repeats with every step of its
  // count-up.
  if (std::string_view(c.layer).starts_with("Coin")) {
    EXPECT_EQ(AudioLog::plays("sfx_coin"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Touches, ::testing::ValuesIn(kTouches),
                         [](const auto& info) { return caseName(info.param.layer); });

TEST_F(PlayerTest, AMedalFlashesThePlaneRaisesTheLevelAndShowsTheReadySkills) {
  buildHub();
  PlayerMove& p = planeInField();
  // Only the bomb is made ready, so the medal has to show its button and leave the shield's
  // hidden.
  gm->BombOn = true;
  touching("SuperPowerUp", "Items");
  frames(2);
  // The floating label carries the medal text.
  bool label = false;
  for (const auto& o : world.objects())
    if (o->name() == "PlayerText(Clone)")
      if (Text* t = o->getComponentInChildren<Text>(true)) label = t->text() == gm->LLangP->PwerupMessage;
  EXPECT_TRUE(label);
  EXPECT_FALSE(gm->StarSlider->enabled()) << "the gauge takes no more input";
  EXPECT_TRUE(gm->BombBTN_OBJ->activeSelf());
  EXPECT_FALSE(gm->ShieldBTN_OBJ->activeSelf());
  // Three medals: level 3, both templates at P x 1.06 / 3.
  EXPECT_FLOAT_EQ(p.bullet->power, 90 * 1.06f / 3);
  // 90 x 1.06 / 3 = 31.8 for each template.
  EXPECT_FLOAT_EQ(p.bullet2->power, 90 * 1.06f / 3);
  // The flash: the texture off for 0.05 s and on for 0.07 s, four times, then once more off.
  std::vector<bool> white;
  // The flash lasts 4 x (0.05 + 0.07) + 0.05 = 0.53 s, about 32 frames at sixty a second. Forty
  // leave room for waits that round up to whole frames.
  for (int f = 0; f < 40; ++f) {
    // Sampled before the frame is run, so white[0] is the state the two frames above left behind.
    // An empty texture name means the texture is off.
    white.push_back(p.RD->material().mainTexture.name.empty());
    frame();
  }
  EXPECT_TRUE(white[0]);
  EXPECT_FALSE(white.back()) << "the plane's own texture is back after 0.53 s";
  int changes = 0;
  for (size_t i = 1; i < white.size(); ++i) changes += white[i] != white[i - 1];
  // Five stretches off and five on, the last one lasting, make ten stretches with nine changes
  // between them.
  EXPECT_EQ(changes, 9);
}

TEST_F(PlayerTest, TheBigCoinIsCreditedAtOnceAndItsTextCountsUpInStepsOfTwo) {
  struct Case {
    int buff;
    int worth, steps;
  };
  // Without the buff 50 coins take 50 / 2 = 25 steps; with it the worth doubles to 100, hence 50
  // steps.
  for (const Case c : {Case{0, 50, 25}, Case{1, 100, 50}}) {
    SCOPED_TRACE(c.worth);
    // Keeps saved values, the buff among them, from leaking into a case that expects none.
    PlayerPrefs::deleteAll();
    if (c.buff) {
      EncryptedPlayerPrefs::SetInt("randombuff", c.buff);
      EncryptedPlayerPrefs::SetString("BuffTime", formatDateTime(Clock::now().addSeconds(-5)));
    }
    buildHub();
    gm->Coin = 7;
    PlayerMove& p = planeInField();
    AudioLog::clear();
    touching("Item_Coin", "Items");
    std::vector<std::string> shown;
    // Stops on the very frame of the credit, so that the first text, 7 + 2 = 9, is caught before
    // the count moves on.
    ASSERT_GT(framesUntil([&] { return gm->Coin != 7; }, 3), 0);
    EXPECT_EQ(gm->Coin, 7 + c.worth) << "all of it, the moment it is touched";
    shown.push_back(gm->Text_Coin->text());
    EXPECT_EQ(gm->Text_Coin->fontSize(), 90);
    while (p.bigCoinsUncounted() > 0 && shown.size() < 400) {
      frame();
      // A step spans more than one frame, so only changed texts are kept. Unbuffed they run 9, 11,
      // ... 57, which is 25 entries.
      if (shown.back() != gm->Text_Coin->text()) shown.push_back(gm->Text_Coin->text());
    }
    frames(3);
    EXPECT_EQ(static_cast<int>(shown.size()), c.steps);
    EXPECT_EQ(shown.front(), std::to_string(7 + 2));
    EXPECT_EQ(shown.back(), formatNumber(static_cast<std::int64_t>(7 + c.worth)));
    EXPECT_EQ(gm->Text_Coin->fontSize(), 60);
    EXPECT_EQ(AudioLog::plays("sfx_coin"), c.steps);
    // Clean up for the next case.
    for (const auto& o : world.objects()) world.destroy(*o);
    frame();
  }
}

TEST_F(PlayerTest, AShotDownDuringTheBigCoinsCountLosesNoCoin) {
  buildHub();
  gm->HeartSlider->setValue(1);
  PlayerMove& p = planeInField();
  touching("Item_Coin", "Items");
  frames(10);  // five steps of the count
  // The hit must land while coins are still uncounted, or the checks below would pass without
  // testing the interruption.
  ASSERT_GT(p.bigCoinsUncounted(), 0);
  touching("Bullet(Enemy)", "Bullet");
  frames(2);
  ASSERT_TRUE(p.PDestroyed);
  EXPECT_EQ(gm->Coin, 50);
  EXPECT_EQ(gm->Text_Coin->text(), "50") << "the text shows every coin at once";
  EXPECT_EQ(gm->Text_Coin->fontSize(), 60);
  EXPECT_EQ(p.bigCoinsUncounted(), 0);
  // After the revive the count does not come back to add more.
  frames(200);
  EXPECT_FALSE(p.PDestroyed);
  EXPECT_EQ(gm->Coin, 50);
}

TEST_F(PlayerTest, ACoinTakenDuringTheCountShowsInTheTotal) {
  buildHub();
  PlayerMove& p = planeInField();
  touching("Item_Coin", "Items");
  frames(4);
  touching("Coin3", "Items", {0.1f, 0});
  frames(2);
  // 50 + 10: both pick-ups are credited at once, though the text is still counting.
  EXPECT_EQ(gm->Coin, 60);
  while (p.bigCoinsUncounted() > 0) frame();
  frames(3);
  EXPECT_EQ(gm->Text_Coin->text(), "60");
}

// Pick-ups add up: each medal its own score and stock, each big coin its own fifty.
TEST_F(PlayerTest, MedalsAndBigCoinsAddUpOverSeveralPickUps) {
  buildHub();
  PlayerMove& p = planeInField();
  // Running totals, not gains: the fifth row's 6 medals are the 5 before it plus 1. The rows share
  // one plane and hub, so their order matters.
  const struct {
    const char* layer;
    int stock, score, coins;
  } steps[] = {{"PowerUP", 1, 500, 0},       {"PowerUP", 2, 1000, 0},    {"SuperPowerUp", 5, 2000, 0},
               {"Item_Coin", 5, 2500, 50},   {"PowerUP", 6, 3000, 50},   {"SuperPowerUp", 9, 4000, 50}};
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.layer) + " to stock " + std::to_string(s.stock));
    touching(s.layer, "Items");
    frames(2);
    EXPECT_EQ(p.PowUP, s.stock);
    // The gauge is expected to stop at 10 while the stock may go on; these steps end at 9, just
    // below that.
    EXPECT_FLOAT_EQ(gm->StarSlider->value(), std::min(s.stock, 10));
    EXPECT_EQ(gm->gamescore, s.score);
    EXPECT_EQ(gm->EnemyMaxScore, s.score);
    EXPECT_EQ(gm->Coin, s.coins);
    frames(40);  // the flash and the count
  }
  EXPECT_NEAR(p.bullet2->power, 90 * 1.15f / 3, 1e-3f) << "level 6 from a stock of 6 and more";
}

TEST_F(PlayerTest, TwoBigCoinsTakenTogetherAreWorthAHundred) {
  buildHub();
  PlayerMove& p = planeInField();
  touching("Item_Coin", "Items");
  touching("Item_Coin", "Items", {0.1f, 0});
  frames(2);
  // Neither coin may swallow the other when both are touched together: 2 x 50 coins and 2 x 500
  // points. The text has to reach the joint total before its size returns to 60.
  EXPECT_EQ(gm->Coin, 100);
  EXPECT_EQ(gm->gamescore, 1000);
  while (p.bigCoinsUncounted() > 0) frame();
  frames(3);
  EXPECT_EQ(gm->Text_Coin->text(), "100");
  EXPECT_EQ(gm->Text_Coin->fontSize(), 60);
}
