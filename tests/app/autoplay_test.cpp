// End to end, headless: the pilot walks the game from the logo into a play and back to
// the title, and what the title's start wrote is in the saved store afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Autoplay.h"
#include "app/Runner.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"

using namespace zv;

namespace {
GameMnger* manager() {
  return GameMnger::find();
}
}  // namespace

TEST(Autoplay, FromTheLogoIntoAPlayAndBackToTheTitle) {
  Log::setQuiet(true);
  LogCapture log;
  PlayerPrefs::deleteAll();
  Settings::clear();
  EncryptedPlayerPrefs::configure();
  World w;
  content::registerContent();
  SceneManager::clearListeners();
  ASSERT_TRUE(SceneManager::loadNow("Logo"));
  app::Autoplay pilot(20.0);

  bool sawGo = false, steered = false;
  float planeX = 0;
  int playFrames = 0;
  for (int f = 0; f < 20 * 60; ++f) {
    w.step(1.0f / 60.0f);
    pilot.afterFrame();
    if (SceneManager::activeScene() != "Play_01") continue;
    GameMnger* gm = manager();
    if (!gm) continue;
    if (gm->StartText && gm->StartText->enabled() && gm->StartText->text() == "GO") sawGo = true;
    if (gm->GS == GameState::Play && gm->Playerobj) {
      ++playFrames;
      const float x = gm->Playerobj->transform().position().x;
      if (playFrames > 1 && std::abs(x - planeX) > 1e-3f) steered = true;
      planeX = x;
    }
  }
  EXPECT_TRUE(sawGo);
  EXPECT_TRUE(steered) << "the pilot's finger moves the plane";
  EXPECT_GT(playFrames, 8 * 60);
  const std::vector<std::string> scenes = {"Logo", "Start", "Title", "Play_01", "Title"};
  EXPECT_EQ(pilot.scenes(), scenes);
  // An enemy of the wave flies into the plane once; it comes back on its spare life.
  const std::vector<std::string> states = {"Starting", "Play", "End", "Play", "Pause"};
  EXPECT_EQ(pilot.states(), states);
  EXPECT_TRUE(pilot.backOnTitle());
  EXPECT_EQ(SceneManager::activeScene(), "Title");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  // The play choice the start button wrote.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("PlayerNum", -1), 0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Level"), 1);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("SubLevel"), 1);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Difficult", -1), 0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("infinityON", -1), 0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("StageGameCount"), 1);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("fromLogo", -1), 0);
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("china_airplanetype", "x"), "");
  EXPECT_EQ(log.errors(), 0);
  PlayerPrefs::deleteAll();
}

TEST(Autoplay, TheRunnerRunsThePilotAndTheChoiceIsSavedToTheStore) {
  auto dir = std::filesystem::temp_directory_path() / ("zv-autoplay-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  LogCapture log;
  app::RunOptions o;
  o.headless = true;
  o.autoplay = true;
  o.seconds = 20.0;
  o.seed = 7;
  o.dataDir = dir.string();
  EXPECT_EQ(app::runHeadless(o), 0);
  EXPECT_TRUE(log.contains("Autoplay: scenes Logo > Start > Title > Play_01 > Title; play states Starting > Play > End > Play > "
                           "Pause"));
  EXPECT_TRUE(log.contains("Stopped after 1200 frames"));
  ASSERT_TRUE(PlayerPrefs::open(dir / "prefs.db"));
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Level"), 1);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("SubLevel"), 1);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt("StageGameCount"), 1);
  PlayerPrefs::close();
  std::filesystem::remove_all(dir);
}

TEST(Autoplay, WithoutATimeLimitThePilotQuitsOnceBackOnTheTitle) {
  Log::setQuiet(true);
  PlayerPrefs::deleteAll();
  EncryptedPlayerPrefs::configure();
  World w;
  content::registerContent();
  SceneManager::clearListeners();
  ASSERT_TRUE(SceneManager::loadNow("Logo"));
  app::Autoplay pilot(std::nullopt);
  int frames = 0;
  while (!platform().quitRequested() && frames < 60 * 60) {
    w.step(1.0f / 60.0f);
    pilot.afterFrame();
    ++frames;
  }
  EXPECT_TRUE(platform().quitRequested());
  EXPECT_TRUE(pilot.backOnTitle());
  // Stage 1-1 outlasts the pilot's 30 s: it gives up by the pause screen, unless the
  // stage's fire has ended the play first (the game over, or its result screen's way out).
  const std::string last = pilot.states().back();
  EXPECT_TRUE(last == "Pause" || last == "Gameover" || last == "Gohome") << last;
  EXPECT_EQ(SceneManager::activeScene(), "Title");
  PlayerPrefs::deleteAll();
}
