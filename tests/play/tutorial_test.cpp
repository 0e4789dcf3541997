// The in-play tutorial of stage 1: from its start to the practice stage, and the calls on
// the stage controller that the lesson takes away with the stage's waves.
#include "PlayFixture.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "engine/Layers.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Controls.h"
#include "player/PlayerMove.h"
#include "title/Tutorial.h"
#include "weapons/MissilePlayer.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {
class TutorialTest : public PlayTest {
 protected:
  // An enemy on its way out of the bottom of the field, or onto the plane.
  Object& enemyAt(glm::vec2 at, glm::vec2 velocity) {
    Object& o = world.createObject("Practice enemy");
    o.setLayer(Layers::nameToLayer("Enemy"));
    o.setTag("Enemy");
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<CircleCollider2D>(CircleCollider2D::Def{.radius = 0.3f, .isTrigger = true});
    o.addComponent<Rigidbody2D>(Rigidbody2D::Def{.bodyType = RigidbodyType2D::Kinematic, .velocity = velocity});
    o.addComponent<Enemy>().AddHp = 1;
    return o;
  }
  Tutorial& tuto(GameMnger& g) { return *g.ControlTutorialUI->getComponent<Tutorial>(); }
  bool shown(const Ref<Object>& o) { return o && o->activeSelf(); }
};
}  // namespace

TEST_F(TutorialTest, TheLessonRunsFromTheFirstPlayOfStageOneToItsPracticeStage) {
  EPP::SetInt("tutorialCheck2", 1);
  GameMnger& g = openPlay(1, 1);
  untilPlay();
  Tutorial& t = tuto(g);
  EXPECT_EQ(world.findWithTag("WaveStage"), nullptr) << "the stage's waves are gone";
  EXPECT_FALSE(g.BossCtrl) << "and their controller with them";
  EXPECT_TRUE(g.PM->Shield);
  EXPECT_EQ(EPP::GetInt("playcontrol"), 1);
  EXPECT_FALSE(shown(g.ReplayBtn) || shown(g.HomeBtn));

  // With the controller gone, the calls that would bring the boss are skipped: an enemy
  // leaving through the bottom zone, and one touching the plane.
  log.clear();
  g.EnemiesCount = 1;
  Ref<Object> leaving = &enemyAt({0, -11.5f}, {0, -10});
  ASSERT_GT(framesUntil([&] { return !leaving; }, 60), 0);
  EXPECT_EQ(g.EnemiesCount, 0);
  g.PM->Shield = false;
  const glm::vec3 plane = g.PM->transform().position();
  enemyAt({plane.x, plane.y}, {0, 0});
  frames(2);
  EXPECT_EQ(g.GS, GameState::Play);
  EXPECT_FALSE(log.contains("Invoke_stageClear"));
  EXPECT_EQ(log.errors(), 0);

  // The medal, then the shield or bomb.
  ASSERT_GT(framesUntil([&] { return !g.ItemMove; }, 400), 0);
  EXPECT_EQ(g.PM->Shield, true) << "the lesson keeps the plane shielded";
  g.StarSlider->setValue(1);
  ASSERT_GT(framesUntil([&] { return shown(t.Tuto1); }, 10), 0);
  EXPECT_TRUE(shown(g.ControlTutorialUI));
  ASSERT_GT(framesUntil([&] { return shown(t.Tuto2); }, 300), 0);
  EXPECT_FLOAT_EQ(g.SpNum, 25);
  frames(30);
  EXPECT_TRUE(shown(t.Tuto2)) << "it waits while a stock point is left";
  g.StarSlider->setValue(0);
  ASSERT_GT(framesUntil([&] { return shown(t.Tuto3); }, 10), 0);
  EXPECT_TRUE(g.DronON);
  EXPECT_EQ(g.DronIndex, 7);

  // The special: a full bar, then its use.
  ASSERT_GT(framesUntil([&] { return shown(t.Tuto6); }, 600), 0);
  EXPECT_TRUE(g.GunFire);
  frame();
  EXPECT_FLOAT_EQ(g.SpNum, 30);
  if (g.PM->Missile) {
    EXPECT_FLOAT_EQ(g.PM->Missile->MissilePower, 0);
  }
  g.SPLevel = 1;
  ASSERT_GT(framesUntil([&] { return shown(t.Tuto7); }, 10), 0);
  EXPECT_FLOAT_EQ(g.SpNum, 1);
  EXPECT_NE(EPP::GetInt("tutorialCheck2"), 3);
  g.SPLevel = 0;
  ASSERT_GT(framesUntil([&] { return !shown(t.Tuto7); }, 10), 0);
  EXPECT_EQ(EPP::GetInt("tutorialCheck2"), 3);
  EXPECT_EQ(EPP::GetInt("tutorialCheck"), 0);
  ASSERT_TRUE(g.BossCtrl) << "the practice stage brings its own controller";
  EXPECT_EQ(&g.BossCtrl->gameObject(), world.findWithTag("WaveStage"));
  frames(30);
  EXPECT_TRUE(EPP::HasKey("achieve001")) << "the achievement is reported or kept for the next sync";
  EXPECT_EQ(log.errors(), 0);
}

// The plane is down with nothing left to fight after the lesson took the controller: the
// continue skips the call on it.
TEST_F(TutorialTest, AContinueWithNoEnemyLeftSkipsTheControllerTheLessonTookAway) {
  EPP::SetInt("tutorialCheck2", 1);
  EPP::SetInt("Coin", 5000);
  GameMnger& g = openPlay(1, 1);
  untilPlay();
  ASSERT_FALSE(g.BossCtrl);
  log.clear();
  g.EnemiesCount = 0;
  g.GS = GameState::End;
  g.PlayerDestroyed = true;
  g.PM->gameObject().setActive(false);
  g.GameOverText();
  frames(200);
  g.Continue();
  EXPECT_FALSE(g.PlayerDestroyed) << "revived";
  frames(5);
  EXPECT_EQ(log.errors(), 0);
}
