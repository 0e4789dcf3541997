#pragma once
// The title scene with its hangars, on a store file in a folder of its own, so that a
// test can restart the game (the store closed and opened again, a new world, the title
// loaded anew) and read back what the hangar saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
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
#include "hangar/HangarDoor.h"
#include "hangar/PlayerSelect.h"
#include "hangar/Title_PlayerPreview.h"
#include "services/AdManager.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_LevelSelect.h"

namespace zv::test {

using EPP = EncryptedPlayerPrefs;

class HangarTest : public ::testing::Test {
 protected:
  HangarTest() {
    Log::setQuiet(true);
    Settings::clear();
    dir_ = std::filesystem::temp_directory_path() /
           ("zv_hangar_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    PlayerPrefs::open(dir_ / "prefs.db");
    PlayerPrefs::deleteAll();
    EPP::configure();
    returningPlayer();
    world_ = std::make_unique<World>();
    Random::initState(7);
    content::registerContent();
    SceneManager::clearListeners();
  }
  ~HangarTest() override {
    world_.reset();
    PlayerPrefs::deleteAll();
    PlayerPrefs::close();
    std::filesystem::remove_all(dir_);
    Settings::clear();
    Time::setTimeScale(1);
  }

  // A returning player: the first-run tutorial is over, so the title's drone slots lead on.
  static void returningPlayer() {
    EPP::SetInt("tutorialCheck", 0);
    EPP::SetInt("tutorialCheck2", 6);
  }
  World& world() { return *world_; }
  void frame() { world_->step(1.0f / 60.0f); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // The title, its creation and start hooks run.
  void openTitle() {
    ASSERT_TRUE(SceneManager::loadNow("Title"));
    frame();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    ps_ = cam->getComponent<PlayerSelect>();
    pd_ = cam->getComponent<PlayerDronSelect>();
    tl_ = cam->getComponent<Title_LevelSelect>();
    lang_ = cam->getComponent<Localizing_Language>();
    door_ = world_->findObjectOfType<HangarDoor>();
    ASSERT_TRUE(ps_ && pd_ && tl_ && lang_ && door_);
  }
  // The game closed and started again: the store saved and reopened from its file, a
  // new world, the title built anew from what was saved.
  void restart() {
    world_.reset();
    PlayerPrefs::close();
    ASSERT_TRUE(PlayerPrefs::open(dir_ / "prefs.db"));
    world_ = std::make_unique<World>();
    content::registerContent();
    openTitle();
  }

  PlayerSelect& ps() { return *ps_; }
  PlayerDronSelect& pd() { return *pd_; }
  Title_LevelSelect& tl() { return *tl_; }
  Localizing_Language& lang() { return *lang_; }
  HangarDoor& door() { return *door_; }

  // The plane hangar on plane n, as the arrows would bring it there.
  void showPlane(int plane) {
    ps().playerIndex = plane - 1;
    ps().PlayerSelectCtr();
  }
  // The drone screen, opened as the player opens it: from the upgrade screen by its DRONES
  // button, from the main screen by a drone slot (the upgrade screen, then the drone screen).
  void openDrones() {
    if (tl().DronUiOn) return;
    if (tl().UpgradeOn) return tl().GoDronMenu();
    tl().GoDronMenu_Main();
    frames(92);
    ASSERT_TRUE(tl().DronUiOn) << "the drone screen did not open: main " << tl().MainMenuOn << " lock "
                               << tl().BackKeyLock << " tutorial " << tl().TutorialCheck2;
  }
  // The drone screen open on drone n (1 to 12), opened anew so it reads the saved state.
  void showDron(int dron) {
    if (tl().DronUiOn) tl().GoDronMenuClose();
    openDrones();
    pd().DronLastSelect = dron - 1;
    pd().DronSelect();
  }
  // A press of the drone screen's right or left slot.
  void slot(bool left) {
    Object* o = world_->find(left ? "DronSlotL" : "DronSlotR");
    Button* b = o ? o->getComponent<Button>() : nullptr;
    ASSERT_TRUE(b && b->click());
  }
  void setPerfectClears(int n) { AdManager::GetInstance()->PerfectClearCount = n; }

  static bool shown(const Ref<Object>& o) { return o && o->activeSelf(); }
  static std::string textOf(const Ref<Text>& t) { return t ? t->text() : std::string("<none>"); }
  static bool usable(const Ref<Button>& b) { return b && b->interactable(); }
  bool shopOpened() { return tl().ShopMenu && tl().ShopMenu->activeSelf(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<World> world_;
  Ref<PlayerSelect> ps_;
  Ref<PlayerDronSelect> pd_;
  Ref<Title_LevelSelect> tl_;
  Ref<Localizing_Language> lang_;
  Ref<HangarDoor> door_;
};

}  // namespace zv::test
