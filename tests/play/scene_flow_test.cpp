// The scene chain from the logo to the title, and the start screen's leaving animation.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "play/SceneFlow.h"

using namespace zv;

namespace {
class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    Log::setQuiet(true);
    PlayerPrefs::deleteAll();
    content::registerContent();
    SceneManager::clearListeners();
  }
  ~SceneFlowTest() override { PlayerPrefs::deleteAll(); }
  // Frames until the active scene becomes `name`, or -1 within the limit.
  int framesUntil(const std::string& name, int limit = 600) {
    for (int f = 1; f <= limit; ++f) {
      world.step(1 / 60.f);
      if (SceneManager::activeScene() == name) return f;
    }
    return -1;
  }
  World world;
};
}  // namespace

TEST_F(SceneFlowTest, TheLogoWaitsASecondAndTheStartScreenGoesOnToTheTitle) {
  ASSERT_TRUE(SceneManager::loadNow("Logo"));
  // The wait begins at the first frame's start hook, so it ends on frame 61.
  EXPECT_EQ(framesUntil("Start"), 61);
  EXPECT_EQ(framesUntil("Title"), 90);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("fromLogo"), 1) << "written by the start screen";
}

TEST_F(SceneFlowTest, TheStartButtonPlaysTheLeavingAnimationAndGoesOnLater) {
  ASSERT_TRUE(SceneManager::loadNow("Start"));
  auto* flow = world.findObjectOfType<SceneMove_GameTitle>();
  ASSERT_NE(flow, nullptr);
  ASSERT_TRUE(flow->TitleOBJ && flow->LogoOBJ && flow->StartBtnOBJ);
  ASSERT_EQ(flow->PlayOBJ.size(), 7u);
  for (auto& p : flow->PlayOBJ) ASSERT_TRUE(p);
  world.step(1 / 60.f);
  flow->cancelAllCalls();  // as if the player pressed before the automatic move
  auto y = [](const Ref<Object>& o) { return o->transform().position().y; };
  float titleY = y(flow->TitleOBJ), logoY = y(flow->LogoOBJ);
  float late = y(flow->PlayOBJ[6]), early = y(flow->PlayOBJ[1]);
  flow->GoMainManu();
  EXPECT_FALSE(flow->StartBtnOBJ->activeSelf());
  world.run(30);  // half a second: the early decorations are moving, the last waits 0.8 s
  EXPECT_FLOAT_EQ(y(flow->PlayOBJ[6]), late);
  EXPECT_NE(y(flow->PlayOBJ[1]), early);  // the back ease dips first
  world.run(70);
  EXPECT_GT(y(flow->PlayOBJ[6]), late);
  EXPECT_GT(y(flow->TitleOBJ), titleY + 5);
  EXPECT_LT(y(flow->LogoOBJ), logoY - 5);
  EXPECT_EQ(framesUntil("Title"), 8) << "1.8 s after the press";
}
