#pragma once
// The title scene on the game's content, with helpers that write a save as the play
// would leave it (stars through the star keys, clears through the stage controller's own
// progress save), open the title, press its buttons by object name and work the back key.
#include <string>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "enemies/BossControl.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Controls.h"
#include "play/PlayFixture.h"
#include "title/Title_LevelSelect.h"

namespace zv::test {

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
  // A click on the button of the named object, as the pilot and the window make one.
  bool press(const std::string& objectName) {
    Object* o = world.find(objectName);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    return b && b->click();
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
};

}  // namespace zv::test
