#pragma once
// The title scene on the game's content, with helpers that write a save as the play
// would leave it (stars through the star keys, clears through the stage controller's own
// progress save), open the title, press its buttons where they are drawn and work the back key.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiDraw.h"
#include "play/PlayFixture.h"
#include "title/Title_LevelSelect.h"
#include "title/Title_Upgrade.h"

namespace zv::test {

// A folder of store files of the test's own, gone with it: each case a new, empty file,
// the one before closed.
class StoreFolder {
 public:
  explicit StoreFolder(const std::string& prefix)
      : dir_(std::filesystem::temp_directory_path() /
             (prefix + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~StoreFolder() {
    PlayerPrefs::close();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path fresh(const std::string& name) {
    const std::filesystem::path file = dir_ / (name + ".db");
    EXPECT_TRUE(PlayerPrefs::open(file));
    PlayerPrefs::deleteAll();
    PlayerPrefs::save();
    return file;
  }

 private:
  std::filesystem::path dir_;
};

class TitleTest : public PlayTest {
 protected:
  // A returning player: the first-run tutorial is over.
  void returningPlayer() {
    EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);
    EncryptedPlayerPrefs::SetInt("tutorialCheck2", 6);
  }
  // A cleared play as the results leave it: the star key keeps its best, the stage
  // controller writes the progress.
  void clear(int difficulty, int stage, int sub, int stars) {
    const std::string key = starKey(difficulty, stage, sub);
    if (EncryptedPlayerPrefs::GetInt(key) < stars) EncryptedPlayerPrefs::SetInt(key, stars);
    Object& o = world.createObject("ProgressSave");
    auto& bc = o.addComponent<BossControl>();
    bc.StageID = stage;
    bc.DifficultID = difficulty;
    bc.SubStageID = sub;
    bc.StageClearSave();
    world.destroyImmediate(o);
  }
  // Every sub-stage of a stage on one difficulty, with the same stars.
  void clearStage(int difficulty, int stage, int stars) {
    for (int n = 1; n <= 5; ++n) clear(difficulty, stage, n, stars);
  }
  void select(int stage, int sub, int difficulty) {
    EncryptedPlayerPrefs::SetInt("Level", stage);
    EncryptedPlayerPrefs::SetInt("SubLevel", sub);
    EncryptedPlayerPrefs::SetInt("Difficult", difficulty);
  }

  Title_LevelSelect& openTitle() {
    EXPECT_TRUE(SceneManager::loadNow("Title"));
    frame();  // the start hooks
    return hub();
  }
  Title_LevelSelect& hub() {
    Object* cam = world.findWithTag("MainCamera");
    EXPECT_NE(cam, nullptr);
    return *cam->getComponent<Title_LevelSelect>();
  }
  // A press where the player sees the named button, through the window's press rule:
  // true when it lands on that button and the button takes it. A button drawn under
  // another, or off the screen, is not pressed.
  bool press(const std::string& objectName) {
    Object* o = world.find(objectName);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b) return false;
    bringIntoView(*o);
    const std::optional<glm::vec2> at = pressPointOf(*o);
    if (!at || at->x < 0 || at->y < 0 || at->x >= static_cast<float>(Screen::width()) ||
        at->y >= static_cast<float>(Screen::height()))
      return false;
    if (pressAt(*at).button != b || !b->interactable()) return false;
    return tapAt(*at).button == b;
  }
  // A button in a list that scrolls is dragged into the list's view first, as a finger
  // would: the list moves until the press lands on the button.
  void bringIntoView(Object& o) {
    for (Transform* t = o.transform().parent(); t; t = t->parent()) {
      ScrollRect* list = t->gameObject().getComponent<ScrollRect>();
      if (!list) continue;
      auto landsOnIt = [&] { return pressAt(*pressPointOf(o)).button == o.getComponent<Button>(); };
      if (landsOnIt()) return;
      for (int step = 0; step <= 50; ++step) {
        list->setVerticalNormalizedPosition(static_cast<float>(step) / 50.0f);
        if (landsOnIt()) return;
      }
      return;
    }
  }
  void backKey() {
    InputScript s;
    s.key(0, Key::Escape);
    Input::runScript(s);
    frame();
  }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  static bool shown(const Ref<Object>& o) { return o && o->activeInHierarchy(); }
  int stored(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, -999); }

  // A coin count-up on the title's coin display, from the frame `start` begins it to its
  // end: every change of the display, with the frame it came in. Stepped at 1/240 s, so
  // that waits a hundredth of a second apart take a different number of frames.
  static constexpr float kFineStep = 1.0f / 240.0f;
  struct Tick {
    int frame;
    std::string shown;
  };
  template <class Start>
  std::vector<Tick> countUp(Title_Upgrade& u, Start start) {
    std::vector<Tick> out;
    std::string last = u.CurrentCoins->text();
    start();
    for (int f = 0; f < 240 * 60; ++f) {
      if (u.CurrentCoins->text() != last) out.push_back({f, last = u.CurrentCoins->text()});
      if (u.CountUpsRunning() == 0) break;
      world.step(kFineStep);
    }
    return out;
  }
  // Frames a wait of `seconds` and the one frame after it take at the fine step.
  static int fineFrames(float seconds) {
    return static_cast<int>(std::ceil(static_cast<double>(seconds) / kFineStep - 1e-6)) + 1;
  }
};

}  // namespace zv::test
