// The plane in the real play scene: loaded by the manager, counted in, steered by a
// finger, taking medals and a big coin, and shot down and revived.
#include "PlayerFixture.h"

#include "enemies/Enemy.h"

using namespace zv;
using namespace zv::test;
using EPP = EncryptedPlayerPrefs;

namespace {

class PlaySceneTest : public PlayerTest {
 protected:
  PlayerMove& startPlay(int plane) {
    EPP::SetInt("PlayerNum", plane - 1);
    EPP::SetInt("Level", 1);
    EPP::SetInt("SubLevel", 1);
    EPP::SetInt("playerlifeDaily", 1);  // two spare lives
    EXPECT_TRUE(SceneManager::loadNow("Play_01"));
    Object* canvas = world.findWithTag("Canvas");
    EXPECT_TRUE(canvas);
    hub = canvas->getComponent<GameMnger>();
    const int go = framesUntil([&] { return hub->GS == GameState::Play && hub->PMove; }, 600);
    EXPECT_GT(go, 0) << "the countdown ends";
    EXPECT_TRUE(hub->PM);
    return *hub->PM;
  }
  Ref<GameMnger> hub;
};

}  // namespace

TEST_F(PlaySceneTest, ThePlaneFliesTakesPickUpsAndComesBackFromAHit) {
  PlayerMove& p = startPlay(9);
  EXPECT_EQ(p.gameObject().name(), "Player09(Clone)");
  frames(40);  // the spare lives come 0.3 s after "GO"
  EXPECT_EQ(hub->HeartSlider->value(), 2);
  EXPECT_FLOAT_EQ(p.BulletPower, 90);
  EXPECT_NEAR(p.Missile->MissilePower, 399 * 0.3f * 0.5f, 1e-3f) << "plane 9 on stage 1";

  // A finger drags the plane to the right, from wherever it went down. (The camera leans
  // after the plane, so the finger's travel in the world is a little more than on screen.)
  const glm::vec3 start = p.transform().position();
  InputScript s;
  s.drag(0, px(-3, -7), px(-1, -7), 20);
  Input::runScript(s);
  frames(22);
  EXPECT_GE(p.transform().position().x - start.x, 2 * hub->m_nMoveFactor);
  EXPECT_FALSE(p._isPlayerMove);

  // A medal and a big coin lie where it flies.
  const glm::vec3 at = p.transform().position();
  touching("PowerUP", "Items", {at.x, at.y});
  frames(2);
  EXPECT_EQ(p.PowUP, 1);
  touching("Item_Coin", "Items", {at.x, at.y});
  frames(2);
  EXPECT_EQ(hub->Coin, 50);

  // An enemy flies into it: down, then back two real seconds later.
  Object& enemy = touching("Enemy", "Enemy", {at.x, at.y});
  enemy.addComponent<Enemy>();
  frames(2);
  EXPECT_TRUE(p.PDestroyed);
  EXPECT_EQ(hub->GS, GameState::End);
  EXPECT_EQ(hub->HeartSlider->value(), 1);
  world.destroy(enemy);
  const int back = framesUntil([&] { return !p.PDestroyed; }, 200);
  EXPECT_GE(back, 112);
  EXPECT_LE(back, 121);
  EXPECT_EQ(hub->GS, GameState::Play);
  EXPECT_EQ(p.transform().position(), glm::vec3(0, -3, 0));
  EXPECT_TRUE(hub->GunFire);
  EXPECT_EQ(p.PowUP, 1) << "the medals stay with the plane";
  // The only complaints are the manager's hooks that later parts of the play bring.
  for (const LogLine& l : log.lines())
    if (l.level == LogLevel::Error) {
      EXPECT_NE(l.text.find("has no method named"), std::string::npos) << l.text;
    }
}
