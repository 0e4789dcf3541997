// The small scene components: the frame-rate read-out, the blinking image, the life time
// and the y tween presets.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Chain.h"
#include "engine/ui/Graphics.h"
#include "enemies/Enemy.h"
#include "play/SmallBehaviours.h"

using namespace zv;

namespace {
class SmallBehavioursTest : public ::testing::Test {
 protected:
  SmallBehavioursTest() {
    Log::setQuiet(true);
    Time::setTimeScale(1);
  }
  ~SmallBehavioursTest() override { Time::setTimeScale(1); }
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
  World world;
};
}  // namespace

// The read-out counts on the frames' own length, so a pause (time scale 0) neither stops
// its interval nor turns it into 0/0.
TEST_F(SmallBehavioursTest, TheFrameRateReadOutKeepsCountingAtEveryTimeScale) {
  const struct {
    float scale, dt;
    const char* shown;
    Color colour;
  } cases[] = {
      {1, 1.0f / 60, "60.00 FPS", {0, 1, 0, 1}},
      {0, 1.0f / 60, "60.00 FPS", {0, 1, 0, 1}},
      {0.15f, 1.0f / 20, "20.00 FPS", {1, 0.9215686f, 0.01568628f, 1}},
      {0, 1.0f / 8, "8.00 FPS", {1, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Object& o = world.createObject("FPS");
    Text& label = o.addComponent<Text>();
    auto& fps = o.addComponent<Behavior_FPS>();
    Time::setTimeScale(c.scale);
    frames(static_cast<int>(0.5f / c.dt) + 2, c.dt);
    EXPECT_EQ(label.text(), c.shown);
    EXPECT_EQ(label.color(), c.colour);
    EXPECT_LT(fps.frames, static_cast<int>(0.5f / c.dt)) << "a new interval has begun";
    destroy(o);
    frames(1);
  }
}

TEST_F(SmallBehavioursTest, TheFlickerStartsVisibleEachTimeItIsEnabled) {
  Object& mark = world.createObject("Mark");
  Object& o = world.createObject("Flicker");
  o.setActive(false);  // set up as the scene data is, before it comes up
  auto& f = o.addComponent<IMG_Flicker>();
  f.TagerOBJ = &mark;
  f.DelayTime = 0.5f;
  o.setActive(true);
  frames(1);
  EXPECT_TRUE(mark.activeSelf());
  const int hidden = [&] {
    for (int f = 1; f <= 120; ++f) {
      frames(1);
      if (!mark.activeSelf()) return f;
    }
    return -1;
  }();
  EXPECT_NEAR(hidden, 30, 2) << "hidden after its time";
  o.setActive(false);
  o.setActive(true);
  frames(1);
  EXPECT_TRUE(mark.activeSelf()) << "enabled again, it starts from the visible phase";
}

TEST_F(SmallBehavioursTest, AutoDestroyRemovesItsObjectAfterItsLifeTime) {
  Ref<Object> o = &world.createObject("Spark");
  o->addComponent<AutoDestroy>().liveTime = 1;
  frames(59);
  EXPECT_TRUE(o);
  frames(3);
  EXPECT_FALSE(o);
}

TEST_F(SmallBehavioursTest, ALinearYTweenRunsBesideTheElasticOne) {
  Object& o = world.createObject("Sign");
  auto& y = o.addComponent<YTweenMove>();
  y.distance = 2;
  y.speed = 1;
  y.Linear = true;
  y.OutElastic = true;
  frames(10);
  EXPECT_EQ(tw::kill(o.transform()), 2) << "both tweens run";
}

// The chain hands on from box to box: the drop ends at y 5 after 1 + 3 s, then the second
// box comes back from x 10 to its place over 5 s, then the third moves by (10, 5) over 3 s.
TEST_F(SmallBehavioursTest, TheTweenChainHandsOnFromBoxToBox) {
  Object& to = world.createObject("To");
  Object& from = world.createObject("From");
  from.transform().setPosition({2, 0, 0});
  Object& by = world.createObject("By");
  by.transform().setPosition({1, 1, 0});
  auto& chain = world.createObject("Chain").addComponent<TweenChainDemo>();
  chain.MoveToBox = &to;
  chain.MoveFromBox = &from;
  chain.MoveByBox = &by;
  frames(60 * 4 + 2);
  EXPECT_NEAR(to.transform().position().y, 5, 1e-3f);
  frames(6);
  EXPECT_GT(from.transform().position().x, 9) << "the second box starts at x 10";
  EXPECT_EQ(by.transform().position(), glm::vec3(1, 1, 0)) << "the third waits for the second";
  frames(60 * 5 + 2);
  EXPECT_NEAR(from.transform().position().x, 2, 1e-3f);
  frames(60 * 3 + 2);
  EXPECT_NEAR(by.transform().position().x, 11, 1e-3f);
  EXPECT_NEAR(by.transform().position().y, 6, 1e-3f);
}

// The score keeper copies the score value of an enemy on the field and adds it up only
// when asked.
TEST_F(SmallBehavioursTest, TheScoreKeeperCopiesAnEnemysScoreValue) {
  Object& foe = world.createObject("Foe");
  foe.setTag("Enemy");
  foe.addComponent<Enemy>().ScoreNember = 180;
  Object& board = world.createObject("Board");
  auto& label = board.addComponent<Text>();
  auto& keeper = board.addComponent<ScoreMnger>();
  keeper.Text_GameScore = &label;
  frames(2);
  EXPECT_EQ(keeper.ScoreNembers, 180);
  EXPECT_EQ(keeper.gamescore, 0);
  keeper.GmaeScore();
  keeper.GmaeScore();
  EXPECT_EQ(keeper.gamescore, 360);
  EXPECT_EQ(label.text(), "360");
}
