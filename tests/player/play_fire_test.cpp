// The guns in the real play scene: a plane flown under the enemies of the fallback stage,
// kept shielded, shoots them down from the gun switch at "GO" on.
#include "PlayerFixture.h"

#include "enemies/Enemy.h"

namespace zv::test {

using EPP = EncryptedPlayerPrefs;

namespace {

class PlayFireTest : public PlayerTest {
 protected:
  // A stage without a wave template of its own plays the fallback stage.
  PlayerMove& startFallbackPlay(int plane) {
    EPP::SetInt("PlayerNum", plane - 1);
    EPP::SetInt("Level", 14);
    EPP::SetInt("SubLevel", 4);
    EPP::SetInt("missionTuto", 1);  // the sub-missions are on: no mission tutorial holds the play
    EPP::SetFloat("BulletP", 30);
    EXPECT_TRUE(SceneManager::loadNow("Play_01"));
    hub = world.findWithTag("Canvas")->getComponent<GameMnger>();
    EXPECT_GT(framesUntil([&] { return hub->GS == GameState::Play && hub->GunFire; }, 600), 0);
    return *hub->PM;
  }

  // Flies under the lowest enemy in the field for that many frames, shielded.
  void hunt(PlayerMove& p, int frames) {
    for (int f = 0; f < frames && hub->EnemyCount < content::kWaveEnemies; ++f) {
      p.Shield = true;
      const Object* lowest = nullptr;
      for (Object* o : world.findAllWithTag("Enemy")) {
        const glm::vec3 at = o->transform().position();
        if (at.y < 6 && at.y > -2 && (!lowest || at.y < lowest->transform().position().y)) lowest = o;
      }
      if (lowest) p.transform().setPosition({lowest->transform().position().x, -3, 0});
      frame();
    }
  }

  Ref<GameMnger> hub;
};

}  // namespace

TEST_F(PlayFireTest, ThePlaneShootsDownTheFallbackStagesEnemies) {
  for (int plane : {1, 10, 17, 26}) {
    SCOPED_TRACE(plane);
    PlayerMove& p = startFallbackPlay(plane);
    EXPECT_EQ(hub->LevelModel->name(), "WaveStage1000(Clone)");
    const int sounds = AudioLog::plays("sfx_shot");
    hunt(p, 60 * 60);
    EXPECT_GT(AudioLog::plays("sfx_shot"), sounds);
    EXPECT_EQ(hub->EnemyCount, content::kWaveEnemies) << "every counted enemy of the wave";
  }
}

}  // namespace zv::test
