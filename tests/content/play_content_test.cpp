// The scene data of the road into a play: the wave templates' groups, the paths the play
// loads, the bound button methods and the components the code reads from templates.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/BossControl.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySetActive.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/Layers.h"
#include "engine/physics2d/GameLayers.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/BlockLoop.h"
#include "play/Difficulty.h"
#include "play/GameMnger.h"
#include "player/FollowPlayer_Dron.h"
#include "player/PlayerMove.h"
#include "text/play/Localizing_Language_Play.h"

using namespace zv;

namespace {
// Shared state of the content tests. Each test starts with empty PlayerPrefs, the content
// registered and no scene listeners left from an earlier test, and wipes the prefs again at the
// end so that nothing it stored reaches the next one.
class PlayContentTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the content is registered with the log capture
  // and the world already in place.
  PlayContentTest() {
    Log::setQuiet(true);
    PlayerPrefs::deleteAll();
    content::registerContent();
    SceneManager::clearListeners();
  }
  ~PlayContentTest() override { PlayerPrefs::deleteAll(); }
  LogCapture log;
  World world;
};

// The countdown's "3", "2", "1", "GO" and the step into the play: 5 waits of 0.7 s.
constexpr float kCountdownSeconds = 5 * 0.7f;
}  // namespace

// Walks from each wave template to its groups and from each group to its enemies, comparing what
// is really there with the numbers typed into the group. The start time must be strictly later
// than the countdown: 5 * 0.7 gives 3.5 s, so a group starting at 3.5 fails.
TEST_F(PlayContentTest, EveryGroupCountsItsEnemiesAndStartsAfterTheCountdown) {
  int templates = 0;
  // Templates are found by their path prefix, so a newly registered wave stage is checked without
  // being listed here.
  for (const std::string& path : Resources::paths()) {
    if (!path.starts_with("Prefab/WaveStage")) continue;
    SCOPED_TRACE(path);
    ++templates;
    Ref<Object> t = Resources::load(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tag(), "WaveStage");
    EXPECT_NE(t->getComponent<BossControl>(), nullptr);
    for (EnemySetActive* g : t->getComponentsInChildren<EnemySetActive>(true)) {
      int counted = 0;
      for (Enemy* e : g->getComponentsInChildren<Enemy>(true)) {
        counted += 1;
        EXPECT_EQ(e->gameObject().tag(), "Enemy");
        EXPECT_EQ(e->gameObject().layer(), kLayerEnemy);
      }
      // A group with BossAfter set is let off the head count only; its enemies still need the
      // right tag and layer, and its start time is still checked below.
      if (!g->BossAfter) {
        EXPECT_EQ(counted, g->EnemiesGroup) << g->name();
      }
      EXPECT_GT(g->StartTime, kCountdownSeconds) << g->name();
    }
  }
  // Without this, a changed path prefix would skip every template and the test would pass having
  // checked nothing.
  EXPECT_GE(templates, 1);
}

// Planes are numbered from 1 and drones from 0, so the two loops have different bounds. The
// template is asserted before use because the following lines dereference it.
TEST_F(PlayContentTest, EveryPathThePlayLoadsExists) {
  EXPECT_TRUE(Resources::exists(kFallbackWaveTemplate));
  for (int plane = 1; plane <= 26; ++plane) {
    SCOPED_TRACE(planeTemplatePath(plane));
    Ref<Object> t = Resources::load(planeTemplatePath(plane));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tag(), "Player");
    EXPECT_EQ(t->layer(), Layers::nameToLayer("Player"));
    auto* pm = t->getComponent<PlayerMove>();
    ASSERT_NE(pm, nullptr);
    EXPECT_TRUE(pm->FireEffect);
    // These children are looked up by name, so renaming one in the template breaks the lookup even
    // though the object is still there.
    EXPECT_NE(t->transform().find("ShotPosition"), nullptr);
    EXPECT_NE(t->transform().find("ShotLaser"), nullptr);
  }
  for (int dron = 0; dron < content::kDronCount; ++dron) {
    SCOPED_TRACE(content::dronTemplatePath(dron));
    Ref<Object> t = Resources::load(content::dronTemplatePath(dron));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tag(), "PlayerPet");
    EXPECT_NE(t->getComponent<FollowPlayer_Dron>(), nullptr);
  }
  // The index is zero-based but the path is one-based with two digits: 0 gives Dron01 and 11 gives
  // Dron12. Checking both ends catches a shift by one and a lost leading zero.
  EXPECT_EQ(content::dronTemplatePath(0), "Dron/Dron01");
  EXPECT_EQ(content::dronTemplatePath(11), "Dron/Dron12");
}

TEST_F(PlayContentTest, EveryButtonOfTheScenesReachesAMethodOfItsClass) {
  for (const char* scene : {"Logo", "Start", "Title", "Play_01", "Credits"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(SceneManager::loadNow(scene));
    world.step(1 / 60.f);
    // The message reads element 0 of the missing methods, which is fine because gtest evaluates a
    // streamed message only when the expectation fails, that is when the list is not empty.
    for (Button* b : world.findObjectsOfType<Button>())
      EXPECT_TRUE(b->onClick().missingMethods().empty()) << b->name() << ": " << b->onClick().missingMethods()[0];
  }
  // The capture lives as long as the test, so this covers the loading and the first frame of all
  // five scenes.
  EXPECT_EQ(log.errors(), 0);
}

TEST_F(PlayContentTest, ThePlaySceneHoldsWhatTheManagerReads) {
  ASSERT_TRUE(SceneManager::loadNow("Play_01"));
  world.step(1 / 60.f);
  Object* canvas = world.findWithTag("Canvas");
  ASSERT_NE(canvas, nullptr);
  GameMnger* gm = canvas->getComponent<GameMnger>();
  ASSERT_NE(gm, nullptr);
  // One entry per drone, so raising kDronCount also means extending this list in the scene.
  EXPECT_EQ(gm->DronObj.size(), static_cast<size_t>(content::kDronCount));
  EXPECT_EQ(gm->EMhitEffect.size(), 4u);
  // The list is kept by hand: a new object reference in the manager is checked only once it is
  // added here.
  for (const Ref<Object>& o : {gm->UIInGame, gm->UIPlay, gm->UIPause, gm->UIEscape, gm->PauseBtn, gm->ItemButton,
                               gm->ChargeButton, gm->ReplayBtn, gm->ControlBoxOBJ, gm->ControlSelectR_OBJ,
                               gm->ControlSelectL_OBJ, gm->SMissionMenu, gm->StartTextObj, gm->Dialog, gm->UIContinue,
                               gm->OBJ_ContineCount, gm->OBJ_ContineCoinBtn, gm->OBJ_ContinueAdBtn, gm->GameOverSkipBtn,
                               gm->GameOverImg, gm->UIInfinityGameOver, gm->DoubleCoinBtnObj, gm->ThunderImg})
    EXPECT_TRUE(o);
  EXPECT_TRUE(gm->StartText && gm->CurrentWaveText && gm->HeartSlider && gm->MoveFactorSlider && gm->Controlrt &&
              gm->MainLight && gm->LLangP && gm->AS && gm->PM && gm->BossCtrl);
  EXPECT_NE(world.findObjectOfType<Block_Loop>(), nullptr) << "the ground comes with the stage";
  EXPECT_GE(gm->LLangP->BgmSound.size(), 7u);
  EXPECT_GE(gm->Sound.size(), 7u);
}
