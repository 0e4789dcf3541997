// End to end, headless, on a store file: the title starts sub-stage 1-1, the plane's own
// gun clears it (a pilot keeps it under the enemies and shielded), the result screen runs
// to its end and its title button leaves. Read back from the file, the saved state holds
// the stars, coins and records the result screen showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "hangar/PlayerSelect.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "title/Title_LevelSelect.h"

using namespace zv;
using EPP = EncryptedPlayerPrefs;

namespace {
GameMnger* manager() {
  return GameMnger::find();
}

bool press(const char* objectName) {
  Object* o = world().find(objectName);
  Button* b = o ? o->getComponent<Button>() : nullptr;
  return b && b->click();
}

// Keeps the plane shielded and under the lowest enemy in the field; the plane's own gun
// does the shooting.
void pilot(GameMnger& gm) {
  if (!gm.Playerobj || !gm.PM || gm.GS != GameState::Play) return;
  gm.PM->Shield = true;
  const Object* lowest = nullptr;
  for (Object* o : world().findAllWithTag("Enemy")) {
    const Enemy* e = o->getComponent<Enemy>();
    const float y = o->transform().position().y;
    if (!e || e->Edestroyed || y > 9 || y < -6) continue;
    if (!lowest || y < lowest->transform().position().y) lowest = o;
  }
  Transform& plane = gm.Playerobj->transform();
  glm::vec3 at = plane.position();
  at.y = -6.5f;
  if (lowest) at.x += std::clamp(lowest->transform().position().x - at.x, -0.15f, 0.15f);
  plane.setPosition(at);
}

int readNumber(const Ref<Text>& t) {
  std::string digits;
  for (char c : t->text())
    if (c != ',') digits += c;
  return std::stoi(digits);
}

// What the result screen showed when it was done.
struct Shown {
  int StageStar = 0, balance = 0, gain = 0, kills = 0, Bestcombo = 0;
  std::string starText;
};

// Clears 1-1 from the title on a store file in `dir` and leaves by the result screen's title
// button as soon as it shows; the store file is then closed and open again, as the next
// start finds it. `before` writes what the save holds first.
template <class Before>
Shown clearOneOneAndLeave(const std::filesystem::path& dir, LogCapture& log, Before before) {
  Shown shown;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Log::setQuiet(true);
  Settings::clear();
  EXPECT_TRUE(PlayerPrefs::open(dir / "prefs.db"));
  PlayerPrefs::deleteAll();
  EPP::configure();
  before();
  {
    World w;
    Random::initState(11);
    content::registerContent();
    SceneManager::clearListeners();
    // As the runner does: the store is written at every scene load.
    SceneManager::onBeforeLoad([](const std::string&) { PlayerPrefs::save(); });
    // A returning player: the first game, which is the lesson, is behind them.
    EPP::SetInt("tutorialCheck", 0);
    EPP::SetInt("tutorialCheck2", 6);
    EXPECT_TRUE(SceneManager::loadNow("Title"));

    bool started = false, left = false;
    for (int f = 0; f < 60 * 200 && !(left && SceneManager::activeScene() == "Title"); ++f) {
      w.step(1.0f / 60.0f);
      const std::string& scene = SceneManager::activeScene();
      if (scene == "Title" && !started && f > 30) {
        Camera* cam = Camera::main();
        auto* hub = cam ? cam->getComponent<Title_LevelSelect>() : nullptr;
        auto* hangar = cam ? cam->getComponent<PlayerSelect>() : nullptr;
        if (!hub || !hangar) {
          ADD_FAILURE() << "no title hub or hangar";
          return shown;
        }
        hangar->playerIndex = 0;
        hub->StageCurrentNum = 1;
        hub->StageSubNumber = 1;
        hub->DifficultNum = 0;
        hub->InfinityON = false;
        started = press("StartButton");
        EXPECT_TRUE(started);
      }
      if (scene != "Play_01" || left) continue;
      GameMnger* gm = manager();
      if (!gm) continue;
      pilot(*gm);
      if (gm->ClearGohomeBtnON && shown.starText.empty()) {
        shown = {gm->StageStar, readNumber(gm->ResultCoin), gm->DoubleCoins, gm->EnemyCount, gm->Bestcombo,
                 gm->ResultStarText->text()};
        EXPECT_TRUE(gm->GoHomeObj->activeSelf());
        left = press("ClearTitleBtn");
        EXPECT_TRUE(left);
      }
    }
    EXPECT_TRUE(left) << "the stage was cleared and its result screen finished";
    EXPECT_EQ(SceneManager::activeScene(), "Title");
    EXPECT_EQ(log.errors(), 0);
  }
  // The store file as the next start finds it.
  PlayerPrefs::close();
  EXPECT_TRUE(PlayerPrefs::open(dir / "prefs.db"));
  return shown;
}

void closeAndRemove(const std::filesystem::path& dir) {
  PlayerPrefs::close();
  PlayerPrefs::deleteAll();
  std::filesystem::remove_all(dir);
}
}  // namespace

TEST(ClearRun, AfterOneOneIsClearedTheSavedStateHoldsWhatTheResultsShowed) {
  const auto dir = std::filesystem::temp_directory_path() / ("zv-clear-run-" + std::to_string(::getpid()));
  LogCapture log;
  const Shown shown = clearOneOneAndLeave(dir, log, [] {
    EPP::SetInt("Coin", 2500);
    EPP::SetInt("collectStar", 6);
  });
  EXPECT_GE(shown.StageStar, 1);
  EXPECT_EQ(shown.starText, shown.StageStar == 4 ? "3/3" : std::to_string(shown.StageStar) + "/3");
  EXPECT_EQ(EPP::GetInt(starKey(0, 1, 1)), shown.StageStar);
  EXPECT_EQ(EPP::GetInt("collectStar"), 6 + std::min(shown.StageStar, 3));
  EXPECT_EQ(EPP::GetInt("3StarClearCount"), shown.StageStar >= 3 ? 1 : 0);
  EXPECT_EQ(EPP::GetInt("Coin"), shown.balance);
  EXPECT_GT(shown.gain, 284 + 100) << "the stage and first-clear bonuses and the coins picked up";
  EXPECT_EQ(shown.balance, 2500 + shown.gain);
  EXPECT_EQ(EPP::GetInt("china_coin_stageclear"), shown.gain);
  EXPECT_EQ(EPP::GetInt("AchieveCoins"), shown.gain);
  EXPECT_GT(shown.kills, 0);
  EXPECT_EQ(EPP::GetInt("EnemyKillCount"), shown.kills);
  EXPECT_EQ(EPP::GetInt("AchieveKill"), shown.kills);
  EXPECT_EQ(EPP::GetInt("AchieveCombo"), shown.Bestcombo);
  EXPECT_EQ(EPP::GetInt("StageName"), 1) << "the stage controller's progress, saved by the star count";
  closeAndRemove(dir);
}

// Plane 24 owned, the clear pays its coins twice over; the player who leaves the moment the
// way out shows, with the count-up of the second half still running, keeps them all.
TEST(ClearRun, WithPlaneTwentyFourOwnedLeavingAtOnceKeepsTheDoubledCoins) {
  const auto dir = std::filesystem::temp_directory_path() / ("zv-clear-run-24-" + std::to_string(::getpid()));
  LogCapture log;
  const Shown shown = clearOneOneAndLeave(dir, log, [] {
    EPP::SetInt("Coin", 2500);
    EPP::SetInt(lockOpenKey(24), 1);
  });
  EXPECT_GT(shown.gain, 100);
  EXPECT_EQ(EPP::GetInt("Coin"), 2500 + 2 * shown.gain);
  closeAndRemove(dir);
}
