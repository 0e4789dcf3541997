// End to end, headless, on store files: the pilot plays through the title into a play and
// back, clears stage 1 from a fresh save sub-stage by sub-stage (each star key read back
// from the file), gives up before a time limit runs out, and is refused what the save
// has not opened. The open-all save and the batch over every built sub-stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Autoplay.h"
#include "app/PlayChoice.h"
#include "app/Runner.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "title/Title_LevelSelect.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

using namespace zv;
using EPP = EncryptedPlayerPrefs;

namespace {

// A data folder of its own for each test, gone afterwards.
class AutoplayRun : public ::testing::Test {
 protected:
  AutoplayRun() {
    Log::setQuiet(true);
    Settings::clear();
    dir = std::filesystem::temp_directory_path() /
          ("zv-autoplay-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
  }
  ~AutoplayRun() override {
    PlayerPrefs::close();
    PlayerPrefs::deleteAll();
    DataDir::clearOverride();
    std::filesystem::remove_all(dir);
  }

  app::RunOptions options(const char* stage = "1-1", int difficulty = 0, int plane = 1) {
    app::RunOptions o;
    o.headless = true;
    o.autoplay = true;
    o.seed = 1;
    o.dataDir = dir.string();
    EXPECT_TRUE(app::parseStage(stage, o.choice));
    o.choice.difficulty = difficulty;
    o.choice.plane = plane;
    return o;
  }
  // The store file as the next start finds it.
  void openStore() { ASSERT_TRUE(PlayerPrefs::open(dir / "prefs.db")); }
  // The title as a start of the game shows it, on the store as it is.
  static Title_LevelSelect& openTitle(World& w) {
    content::registerContent();
    SceneManager::clearListeners();
    EXPECT_TRUE(SceneManager::loadNow("Title"));
    w.step(1.0f / 60.0f);
    return *Camera::main()->getComponent<Title_LevelSelect>();
  }

  std::filesystem::path dir;
  LogCapture log;
};

TEST_F(AutoplayRun, FromAFreshSaveItClearsStageOneOnEasyThenOneOneOnNormal) {
  struct Step {
    const char* stage;
    int difficulty;
  };
  // Each clear opens the next: 1-5 on easy opens the normal difficulty.
  const Step steps[] = {{"1-1", 0}, {"1-2", 0}, {"1-3", 0}, {"1-4", 0}, {"1-5", 0}, {"1-1", 1}};
  for (const Step& s : steps) {
    app::RunOptions o = options(s.stage, s.difficulty);
    const std::string name = o.choice.name();
    app::RunReport report;
    log.clear();
    EXPECT_EQ(app::runHeadless(o, &report), 0) << name;
    EXPECT_TRUE(report.cleared) << report.summary;
    EXPECT_NE(report.summary.find("Logo > Start > Title > Play_01 > Title; " + name + ": cleared"), std::string::npos)
        << report.summary;
    EXPECT_TRUE(log.contains(report.summary));
    openStore();
    const int stars = EPP::GetInt(starKey(o.choice.difficulty, 1, o.choice.subStage));
    EXPECT_GE(stars, 1) << name << ": the star key in the file";
    EXPECT_LE(stars, 4) << name;
    PlayerPrefs::close();
  }
  openStore();
  EXPECT_EQ(EPP::GetInt("StageName"), 1);
  EXPECT_EQ(EPP::GetInt("DifficultName"), 1) << "1-1 cleared on normal";
  EXPECT_EQ(EPP::GetInt("SubStageName"), 1);
}

TEST_F(AutoplayRun, AfterOneOneTheTitleItselfSelectsOneTwoStartsItAndComesBack) {
  app::RunReport first;
  ASSERT_EQ(app::runHeadless(options("1-1"), &first), 0);
  ASSERT_TRUE(first.cleared) << first.summary;

  // The next start of the game, on the same store file: nobody writes a choice now, the
  // title makes it from the progress the play saved.
  openStore();
  EXPECT_EQ(EPP::GetInt("SubStageName"), 1) << "the play's progress key";
  EXPECT_EQ(EPP::GetInt("SubLevel"), 1);
  {
    World w;
    const Title_LevelSelect& hub = openTitle(w);
    EXPECT_EQ(hub.StageCurrentNum, 1);
    EXPECT_EQ(hub.StageSubNumber, 2) << "moved on from the sub-stage just starred";
    EXPECT_EQ(hub.StageNameText->text(), "1-2");
    EXPECT_TRUE(hub.SubStageButton[1]->interactable());
    EXPECT_FALSE(hub.SubStageButton[2]->interactable());
    EXPECT_TRUE(EPP::HasKey(advanceMarkerKey(0, 1, 1)));

    // The pilot only presses the title's start button; what it starts is the title's.
    app::PlayChoice shown;
    shown.subStage = 2;
    app::Autoplay pilot(shown, std::nullopt);
    for (int f = 0; f < 60 * 60 * 5 && !platform().quitRequested(); ++f) {
      w.step(1.0f / 60.0f);
      pilot.afterFrame();
    }
    EXPECT_TRUE(pilot.backOnTitle()) << pilot.summary();
    EXPECT_EQ(pilot.result(), app::Autoplay::Result::Cleared) << pilot.summary();
    EXPECT_EQ(EPP::GetInt("Level"), 1);
    EXPECT_EQ(EPP::GetInt("SubLevel"), 2) << "the start saved the title's choice";
    EXPECT_GE(EPP::GetInt(starKey(0, 1, 2)), 1) << "1-2 was the play";
    EXPECT_EQ(EPP::GetInt("SubStageName"), 2);
    EXPECT_EQ(SceneManager::activeScene(), "Title");
  }
  PlayerPrefs::close();

  // A stage and a progress written into the file by hand have no tag: they read as their
  // defaults, the choice is mended, and they open nothing.
  openStore();
  PlayerPrefs::setInt("Level", 9);
  PlayerPrefs::setInt("SubStageName1", 5);
  PlayerPrefs::setInt("DifficultName1", 2);
  PlayerPrefs::setInt("collectStar", 500);
  PlayerPrefs::close();
  openStore();
  {
    World w;
    const Title_LevelSelect& hub = openTitle(w);
    EXPECT_EQ(hub.StageCurrentNum, 1) << "the default stage";
    EXPECT_EQ(EPP::GetInt("Level", -1), 1) << "written back with its tag";
    EXPECT_EQ(hub.OpenSubStage(2), 1);
    EXPECT_EQ(hub.OpenDifficulty(2), 0);
    for (int stage = 2; stage <= 13; ++stage) EXPECT_FALSE(hub.StageOpen(stage)) << "stage " << stage;
    EXPECT_EQ(hub.OpenSubStage(1), 3) << "the real progress of stage 1 stands";
    EXPECT_LE(hub.CollectStar, 6) << "the stars are recounted from the star keys";
  }
  PlayerPrefs::close();
}

TEST_F(AutoplayRun, WithATimeLimitItGivesUpInTimeToBeBackOnTheTitle) {
  app::RunOptions o = options();
  o.seconds = 20;
  o.seed = 7;
  app::RunReport report;
  EXPECT_EQ(app::runHeadless(o, &report), 0);
  EXPECT_NE(report.summary.find("Autoplay: Logo > Start > Title > Play_01 > Title; 1-1 easy, plane 1: gave up, 0 stars"),
            std::string::npos)
      << report.summary;
  EXPECT_NE(report.summary.find("time 0:20.0"), std::string::npos) << report.summary;
  EXPECT_TRUE(std::regex_search(report.summary, std::regex(", kills [0-9]+ \\([0-9]+ in the stage\\), lives lost ")))
      << "the kills, then the stage's enemies counted at GO: " << report.summary;
  EXPECT_TRUE(log.contains("Stopped after 1200 frames"));
  EXPECT_FALSE(report.cleared);
  // What the title's start wrote, read back from the file.
  openStore();
  EXPECT_EQ(EPP::GetInt("Level"), 1);
  EXPECT_EQ(EPP::GetInt("SubLevel"), 1);
  EXPECT_EQ(EPP::GetInt("Difficult", -1), 0);
  EXPECT_EQ(EPP::GetInt("PlayerNum", -1), 0);
  EXPECT_EQ(EPP::GetInt("StageGameCount"), 1);
}

// The endless mode from a fresh save, started from the title as a player starts it: the
// pilot clears wave after wave until the plane is lost for good, and the endless result
// keeps the best wave in the file.
TEST_F(AutoplayRun, TheEndlessModeFromAFreshSaveClearsSeveralWavesBeforeItsGameOver) {
  app::RunOptions o = options("endless");
  app::RunReport report;
  EXPECT_EQ(app::runHeadless(o, &report), 0);
  EXPECT_NE(report.summary.find("Logo > Start > Title > Play_01 > Title; endless, plane 1: game over"),
            std::string::npos)
      << report.summary;
  const size_t at = report.summary.find(", wave ");
  ASSERT_NE(at, std::string::npos) << report.summary;
  const int wave = std::stoi(report.summary.substr(at + 7));
  EXPECT_GE(wave, 3) << report.summary;
  EXPECT_FALSE(report.cleared);
  openStore();
  EXPECT_EQ(EPP::GetInt("infinityON"), 1);
  EXPECT_EQ(EPP::GetInt("InfinityGameCount"), 1);
  EXPECT_EQ(EPP::GetInt("bestWaveClear"), wave);
  EXPECT_FALSE(EPP::HasKey("bestHardWaveClear"));
  EXPECT_EQ(EPP::GetInt("startWavesNum", -1), 0);
}

TEST(AutoplayLosing, ItTakesTheContinueOfferedAndLeavesTheGameOverScreenForTheTitle) {
  Log::setQuiet(true);
  PlayerPrefs::deleteAll();
  Settings::clear();
  EPP::configure();
  app::writeChoiceKeys(app::PlayChoice{});  // as the runner leaves the save: past the lesson
  World w;
  content::registerContent();
  SceneManager::clearListeners();
  ASSERT_TRUE(SceneManager::loadNow("Logo"));
  app::Autoplay pilot(app::PlayChoice{}, std::nullopt);
  int hits = 0;
  for (int f = 0; f < 60 * 120 && !platform().quitRequested(); ++f) {
    w.step(1.0f / 60.0f);
    pilot.afterFrame();
    // Whatever the pilot does, a beam finds the plane whenever it can be hurt.
    GameMnger* gm = SceneManager::activeScene() == "Play_01" ? GameMnger::find() : nullptr;
    PlayerMove* pm = gm ? gm->PM.get() : nullptr;
    if (pm && gm->GS == GameState::Play && pm->gameObject().activeInHierarchy() && !pm->Shield && !pm->PDestroyed) {
      pm->OnDamage(pm->transform().position(), 1);
      ++hits;
    }
  }
  EXPECT_TRUE(platform().quitRequested());
  EXPECT_TRUE(pilot.backOnTitle());
  EXPECT_EQ(pilot.result(), app::Autoplay::Result::GameOver);
  // The spare life, then the video continue, then nothing is left: the first continue is the
  // only one a fresh save can pay for (by the video), so the third loss ends the play.
  EXPECT_EQ(hits, 3);
  EXPECT_EQ(pilot.outcome().livesLost, 3);
  EXPECT_EQ(pilot.outcome().continues, 1);
  EXPECT_NE(pilot.summary().find("1-1 easy, plane 1: game over, 0 stars"), std::string::npos) << pilot.summary();
  EXPECT_NE(pilot.summary().find("lives lost 3, continues 1"), std::string::npos) << pilot.summary();
  PlayerPrefs::deleteAll();
}

TEST_F(AutoplayRun, WhatTheSaveHasNotOpenedIsRefusedAndTheFolderKeepsNoSave) {
  struct Row {
    const char* name;
    const char* stage;
    int difficulty, plane;
    const char* message;
  };
  const Row rows[] = {
      {"the second sub-stage", "1-2", 0, 1, "1-2 on easy is not open in this save: clear 1-1 on easy first"},
      {"normal", "1-1", 1, 1, "the normal difficulty of stage 1 is not open in this save"},
      {"hard", "1-1", 2, 1, "the hard difficulty of stage 1 is not open in this save"},
      {"stage 2", "2-1", 0, 1, "stage 2 is not open in this save: it needs 5 stars (the save has 0)"},
      {"stage 13", "13-5", 0, 1, "stage 13 is not open in this save: it needs 530 stars"},
      {"plane 2", "1-1", 0, 2, "plane 2 is not owned in this save and has no test flight left"},
      {"plane 26", "endless", 0, 26, "plane 26 is not owned in this save"},
  };
  for (const Row& r : rows) {
    log.clear();
    EXPECT_EQ(app::runHeadless(options(r.stage, r.difficulty, r.plane)), 2) << r.name;
    EXPECT_TRUE(log.contains(r.message)) << r.name;
    EXPECT_TRUE(log.contains("the title would not start")) << r.name;
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db")) << r.name;
  }
  // The endless mode is open to a fresh save, and a test flight flies a plane not owned.
  app::RunOptions endless = options("endless");
  endless.frames = 2;
  EXPECT_EQ(app::runHeadless(endless), 0);
  openStore();
  EPP::SetInt(testFlightKey(7), 1);
  PlayerPrefs::close();
  app::RunOptions flight = options("1-1", 0, 7);
  flight.frames = 2;
  EXPECT_EQ(app::runHeadless(flight), 0);
}

TEST_F(AutoplayRun, TheOpenAllSaveOpensAndOwnsEverythingAndNeedsAFolderWithoutASave) {
  app::RunOptions o = options("13-5", 2, 26);
  o.openAll = true;
  o.frames = 2;
  EXPECT_EQ(app::runHeadless(o), 0);
  EXPECT_TRUE(log.contains("Open-all save"));

  openStore();
  for (const std::string& key : allStarKeys()) EXPECT_EQ(EPP::GetInt(key), 3) << key;
  EXPECT_EQ(EPP::GetInt("collectStar"), 585);
  EXPECT_EQ(EPP::GetInt("3StarClearCount"), 195);
  EXPECT_EQ(EPP::GetInt("StageName"), 13);
  for (const StageProgressKeys& k : kStageProgressKeys) {
    EXPECT_EQ(EPP::GetInt(k.subStage), 5) << k.subStage;
    EXPECT_EQ(EPP::GetInt(k.difficulty), 2) << k.difficulty;
  }
  for (int stage = 2; stage <= 8; ++stage) EXPECT_EQ(EPP::GetInt(stageUnlockKey(stage)), 1) << stage;
  for (int plane = 2; plane <= 26; ++plane) EXPECT_EQ(EPP::GetInt(lockOpenKey(plane)), 1) << plane;
  for (int dron = 1; dron <= 9; ++dron) EXPECT_EQ(EPP::GetInt(dronLockKey(dron)), 1) << dron;
  for (int dron = 10; dron <= 12; ++dron) EXPECT_EQ(EPP::GetInt(dronLockKey(dron)), 100) << "unlimited " << dron;
  // Every choice a player could make is open.
  app::PlayChoice c;
  for (c.plane = 1; c.plane <= 26; ++c.plane) EXPECT_FALSE(app::refusal(c)) << c.name();
  c.plane = 1;
  for (c.difficulty = 0; c.difficulty <= 2; ++c.difficulty)
    for (c.stage = 1; c.stage <= 13; ++c.stage)
      for (c.subStage = 1; c.subStage <= 5; ++c.subStage) EXPECT_FALSE(app::refusal(c)) << c.name();
  PlayerPrefs::close();

  // A second time the folder holds a save, which it leaves alone.
  log.clear();
  EXPECT_EQ(app::runHeadless(o), 2);
  EXPECT_TRUE(log.contains("already holds a save"));
  openStore();
  EXPECT_EQ(EPP::GetInt("P26LockOpen"), 1);
}

// The planes whose bomb fires a projectile fly 5-5 on hard from the open-all save, where
// the pilot needs its bombs: no line of the run tells of a template the plane lacks.
class AutoplayPlane : public AutoplayRun, public ::testing::WithParamInterface<int> {};

TEST_P(AutoplayPlane, FiveFiveHardWithItsBombsLogsNoMissingTemplate) {
  app::RunOptions o = options("5-5", 2, GetParam());
  o.openAll = true;
  app::RunReport report;
  EXPECT_EQ(app::runHeadless(o, &report), 0);
  EXPECT_TRUE(log.contains("Autoplay: bomb")) << "the pilot used no bomb: " << report.summary;
  for (const LogLine& l : log.lines()) EXPECT_EQ(l.text.find("template set"), std::string::npos) << l.text;
}

INSTANTIATE_TEST_SUITE_P(BombProjectiles, AutoplayPlane, ::testing::Values(7, 8, 9, 19, 20, 21, 22, 23, 24, 25),
                         [](const auto& info) { return "Plane" + std::to_string(info.param); });
namespace {
// Every file under a folder with its size and a hash of its bytes; nothing when the
// folder is not there.
std::optional<std::map<std::string, std::string>> snapshot(const std::filesystem::path& dir) {
  if (!std::filesystem::exists(dir)) return std::nullopt;
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    const std::string name = std::filesystem::relative(e.path(), dir).string();
    if (!e.is_regular_file()) {
      files[name] = "(folder)";
      continue;
    }
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    files[name] = std::to_string(bytes.size()) + " bytes, " + std::to_string(std::hash<std::string>{}(bytes));
  }
  return files;
}
}  // namespace

// A refused run leaves the data folder as it found it: a file it cannot read is not moved
// aside, no empty save or lock file is left, and a folder it made goes again.
TEST_F(AutoplayRun, ARefusedRunTouchesNothing) {
  struct Row {
    const char* name;
    std::function<void()> prepare;
    bool openAll;
    const char* stage;
    const char* nested = nullptr;  // the data folder, under `dir`
  };
  const Row rows[] = {
      {"--open-all on a corrupt prefs.db",
       [this] {
         std::filesystem::create_directories(dir);
         std::ofstream(dir / "prefs.db") << std::string(4096, 'x');
       },
       true, "1-1"},
      {"--open-all on a save",
       [this] {
         std::filesystem::create_directories(dir);
         openStore();
         EPP::SetInt("Coin", 777);
         PlayerPrefs::close();
       },
       true, "1-1"},
      {"a choice not open, on a new folder", [] {}, false, "1-2"},
      {"a choice not open, on a new folder inside new folders", [] {}, false, "2-1", "new/data"},
      {"a choice not open, on an empty folder", [this] { std::filesystem::create_directories(dir); },
       false, "1-2"},
      {"a choice not open, on a save",
       [this] {
         std::filesystem::create_directories(dir);
         openStore();
         EPP::SetInt("Coin", 777);
         PlayerPrefs::close();
         std::ofstream(dir / "settings.ini") << "ads.banner = nofill\n";
       },
       false, "1-2"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::filesystem::remove_all(dir);
    r.prepare();
    app::RunOptions o = options(r.stage);
    o.openAll = r.openAll;
    o.frames = 2;
    if (r.nested) o.dataDir = (dir / r.nested).string();
    const auto before = snapshot(dir);
    log.clear();
    EXPECT_EQ(app::runHeadless(o), 2);
    EXPECT_EQ(snapshot(dir), before);
    // And the next run is refused for the same reason, not for what the first left.
    log.clear();
    EXPECT_EQ(app::runHeadless(o), 2);
    EXPECT_TRUE(log.contains(r.openAll ? "already holds a save" : "is not open in this save")) << r.name;
  }
}

// An achievement earned while nobody was signed in waits in the save; the next run that
// reaches the title signed in finds it listed on the service's stand-in and reports it.
TEST_F(AutoplayRun, AnAchievementEarnedSignedOutReachesTheServiceAtTheNextTitle) {
  std::filesystem::create_directories(dir);
  openStore();
  EPP::SetInt("tutorialCheck", 0);
  EPP::SetInt("tutorialCheck2", 6);
  EPP::SetInt(starKey(0, 1, 5), 3);
  EPP::SetInt("achieve003", 2);  // as the final boss leaves it signed out
  PlayerPrefs::close();
  app::RunOptions o = options();
  o.autoplay = false;
  o.firstScene = "Title";
  o.frames = 60;
  EXPECT_EQ(app::runHeadless(o), 0);

  openStore();
  EXPECT_EQ(EPP::GetInt("achieve003"), 1);
  PlayerPrefs::close();
  World w;
  LocalGameService service(platform().answers());
  ASSERT_TRUE(service.open(dir / "games.sqlite"));
  bool completed = false;
  for (const AchievementInfo& a : service.achievements()) completed |= a.id == "achieve003" && a.completed;
  EXPECT_TRUE(completed);
  service.close();
}

// A first-timer back on the title after the lesson, with the campaign's player: the gift box
// opened and taken, the upgrade help's first step bought, the daily prize claimed, the help's
// free buff taken, then the start, all through the buttons where they are drawn.
TEST_F(AutoplayRun, TheCampaignPlayerGoesThroughTheFirstTitlesHelpsIntoThePlay) {
  std::filesystem::create_directories(dir);
  openStore();
  EPP::SetInt("tutorialCheck", 0);
  EPP::SetInt("tutorialCheck2", 3);
  EPP::SetInt("Coin", 0);
  PlayerPrefs::close();
  app::RunOptions o = options();
  o.campaign = true;
  o.shop = true;
  o.frames = 60 * 45;
  app::RunReport report;
  EXPECT_EQ(app::runHeadless(o, &report), 0);
  EXPECT_TRUE(log.contains("Autoplay: 1-1 easy, plane 1: start")) << report.summary;
  EXPECT_FALSE(log.contains("did not let"));
  EXPECT_FALSE(log.contains("did not answer"));
  openStore();
  EXPECT_EQ(EPP::GetInt("tutorialCheck2"), 5) << "the upgrade help's step bought";
  EXPECT_GE(EPP::GetInt("randombuff"), 1) << "the help's free buff";
  EXPECT_LE(EPP::GetInt("randombuff"), 5);
  EXPECT_GE(EPP::GetInt("GunSlider") + EPP::GetInt("GunLevel", 1), 2) << "the first gun step";
  // The gift's 10,000 and the first day's prize, less what the shops paid.
  EXPECT_EQ(EPP::GetInt("Coin") + report.outcome.spent, 11000);
}

// A title whose start never takes a press: the campaign's player ends the run after a
// minute with a line saying so, instead of waiting for ever.
TEST_F(AutoplayRun, ATitleThatWillNotStartEndsTheCampaignPlayAfterAMinute) {
  std::filesystem::create_directories(dir);
  openStore();
  EPP::SetInt("tutorialCheck", 0);
  EPP::SetInt("tutorialCheck2", 6);
  World w;
  Title_LevelSelect& hub = openTitle(w);
  app::Autoplay player(app::PlayChoice{}, app::Pilot::kPlayer, false);
  int frames = 0;
  while (!player.titleStuck() && frames < 60 * 70) {
    if (hub.startbutton) hub.startbutton->setInteractable(false);
    w.step(1.0f / 60.0f);
    player.afterFrame();
    ++frames;
  }
  EXPECT_TRUE(player.titleStuck());
  EXPECT_NEAR(frames / 60.0, app::Autoplay::kTitleGiveUpSeconds, 0.5);
  EXPECT_TRUE(platform().quitRequested());
  EXPECT_TRUE(log.contains("the title did not let")) << "a clear line";
  EXPECT_EQ(player.result(), app::Autoplay::Result::None);
}

// The batch over every built sub-stage, a stage at a time so the stages run side by side.
class AutoplayBatch : public AutoplayRun, public ::testing::WithParamInterface<int> {};

TEST_P(AutoplayBatch, PlaysEveryBuiltSubStageOfTheStageOnEasy) {
  const int stage = GetParam();
  std::vector<app::PlayChoice> built;
  {
    World w;
    content::registerContent();
    for (const app::PlayChoice& c : app::subStagesWithTemplates(0, 1))
      if (c.stage == stage) built.push_back(c);
  }
  if (built.empty()) GTEST_SKIP() << "stage " << stage << " has no sub-stage of its own yet";
  app::RunOptions o;
  o.seed = 1;
  o.autoplayAll = true;
  EXPECT_EQ(app::runAutoplayAll(o, built), 0);
  for (const app::PlayChoice& c : built)
    EXPECT_TRUE(log.contains("; " + c.name() + ": cleared")) << c.name();
  EXPECT_TRUE(log.contains("Autoplay all: " + std::to_string(built.size()) + " of " + std::to_string(built.size()) +
                           " sub-stages cleared on easy with plane 1"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() /
                                       ("zarvoline-autoplay-all-" + std::to_string(::getpid()))))
      << "its own folder is gone";
}

INSTANTIATE_TEST_SUITE_P(Stages, AutoplayBatch, ::testing::Range(1, 14),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

// The summary's times round to the tenth before they are split, so a carry goes into the
// minutes.
TEST(AutoplaySummary, TimesRoundToTheTenthAndCarryIntoTheMinutes) {
  const struct {
    double seconds;
    const char* shown;
  } rows[] = {{0, "0:00.0"},        {0.04, "0:00.0"},      {0.06, "0:00.1"},     {5.3, "0:05.3"},
              {59.94, "0:59.9"},    {59.96, "1:00.0"},     {65.3, "1:05.3"},     {105.5, "1:45.5"},
              {119.96, "2:00.0"},   {179.97, "3:00.0"},    {600, "10:00.0"},     {3599.99, "60:00.0"}};
  for (const auto& r : rows) EXPECT_EQ(app::clockText(r.seconds), r.shown) << r.seconds;
}

}  // namespace

// A fresh save, with nobody at the controls: the title sends the new player into the
// first game, and that game is the lesson.
TEST_F(AutoplayRun, AFreshSaveGoesFromTheTitleIntoTheLesson) {
  app::RunOptions o = options();
  o.autoplay = false;
  o.frames = 900;
  EXPECT_EQ(app::runHeadless(o), 0);
  openStore();
  EXPECT_EQ(EPP::GetInt("tutorialCheck2"), 1) << "the lesson is under way, not over";
  EXPECT_EQ(EPP::GetInt("playcontrol"), 1) << "the lesson has taken the stage over";
  PlayerPrefs::close();
  EXPECT_EQ(log.errors(), 0);
}

// 1-4 after 1-3: its first play opens the sub-missions with their tutorial, draws one,
// tracks it and judges it at the clear.
TEST_F(AutoplayRun, TheFirstPlayOfOneFourOpensTracksAndJudgesASubMission) {
  for (const char* stage : {"1-1", "1-2", "1-3"}) {
    app::RunOptions o = options(stage);
    ASSERT_EQ(app::runHeadless(o), 0) << stage;
  }
  openStore();
  EXPECT_FALSE(EPP::HasKey("missionNum")) << "no mission before 1-4";
  const int coinsBefore = EPP::GetInt("Coin");
  PlayerPrefs::close();
  app::RunOptions o = options("1-4");
  app::RunReport report;
  ASSERT_EQ(app::runHeadless(o, &report), 0);
  ASSERT_TRUE(report.cleared) << report.summary;
  openStore();
  EXPECT_EQ(EPP::GetInt("missionTuto"), 1) << "the tutorial's pages were read";
  ASSERT_TRUE(EPP::HasKey("missionNum"));
  const int mission = EPP::GetInt("missionNum");
  EXPECT_GE(mission, 0);
  EXPECT_LE(mission, 4);
  const bool fulfilled = EPP::GetInt("smissionClear") == 1;
  EXPECT_EQ(EPP::GetInt("MissionOk"), fulfilled ? 0 : 1) << "mission " << mission;
  EXPECT_GT(EPP::GetInt("Coin"), coinsBefore);
  PlayerPrefs::close();
}
