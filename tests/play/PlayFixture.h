#pragma once
// A world with the game's scenes and templates, an empty store and the built-in key list;
// helpers to open the play scene with a given choice and to step it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "play/GameMnger.h"

namespace zv::test {

class PlayTest : public ::testing::Test {
 protected:
  PlayTest() {
    Log::setQuiet(true);
    PlayerPrefs::deleteAll();
    Settings::clear();
    Random::initState(7);
    EncryptedPlayerPrefs::configure();
    content::registerContent();
    SceneManager::clearListeners();
    Time::setTimeScale(1);
  }
  ~PlayTest() override {
    PlayerPrefs::deleteAll();
    Settings::clear();
    Time::setTimeScale(1);
  }

  void frame() { world.step(1.0f / 60.0f); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until the condition holds (checked after each frame), or -1 within the limit.
  int framesUntil(const std::function<bool()>& done, int limit = 3600) {
    for (int f = 1; f <= limit; ++f) {
      frame();
      if (done()) return f;
    }
    return -1;
  }
  int framesUntilScene(const std::string& name, int limit = 3600) {
    return framesUntil([&] { return SceneManager::activeScene() == name; }, limit);
  }

  // Opens "Play_01" with a stage choice as the title would write it.
  GameMnger& openPlay(int stage = 1, int sub = 1, int difficulty = 0, int planeIndex = 0) {
    EncryptedPlayerPrefs::SetInt("Level", stage);
    EncryptedPlayerPrefs::SetInt("SubLevel", sub);
    EncryptedPlayerPrefs::SetInt("Difficult", difficulty);
    EncryptedPlayerPrefs::SetInt("PlayerNum", planeIndex);
    return reopen();
  }
  GameMnger& reopen() {
    EXPECT_TRUE(SceneManager::loadNow("Play_01"));
    return gm();
  }
  GameMnger& gm() {
    Object* canvas = world.findWithTag("Canvas");
    EXPECT_NE(canvas, nullptr);
    return *canvas->getComponent<GameMnger>();
  }
  // Through the countdown into the play state.
  void untilPlay() {
    ASSERT_GT(framesUntil([&] { return gm().GS == GameState::Play; }, 600), 0);
  }
  // A play in its play state with the stage's waves taken away, so that nothing flies in
  // unless the test puts it there.
  GameMnger& quietPlay(int stage = 1, int sub = 1, int difficulty = 0, int planeIndex = 0) {
    GameMnger& g = openPlay(stage, sub, difficulty, planeIndex);
    EXPECT_GT(framesUntil([&] { return g.GS == GameState::Play; }, 600), 0);
    if (g.LevelModel) destroy(*g.LevelModel);
    for (Object* o : world.findAllWithTag("Enemy")) destroy(*o);
    frame();
    return g;
  }

  LogCapture log;
  World world;
};

}  // namespace zv::test
