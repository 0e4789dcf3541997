// The drawings in the real window: the hangar on planes 1, 13 and 26, a play of 3-2 with
// enemies, shots and coins, and a boss fight on 1-5, each kept as a picture (into
// ZV_SHOT_DIR, which CI sets under Xvfb; without it they skip).
#ifdef ZV_HAVE_WINDOW
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/PlayChoice.h"
#include "app/Runner.h"
#include "app/Window.h"
#include "content/Content.h"
#include "core/EncryptedPlayerPrefs.h"
#include "enemies/BossControl.h"
#include "enemies/EnemySetActive.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Controls.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"

using namespace zv;

namespace {

bool inTree(const Object& o, const Object& root) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

// The window, with a step of the test's own before each frame.
struct Scripted : app::FrontEnd {
  std::unique_ptr<app::FrontEnd> window;
  std::function<void(World&, int)> each;
  World* world = nullptr;
  int frame = 0;
  bool start(World& w) override {
    world = &w;
    return window->start(w);
  }
  std::optional<float> beginFrame() override {
    auto dt = window->beginFrame();
    if (dt && each) each(*world, frame++);
    return dt;
  }
  void endFrame() override { window->endFrame(); }
  bool screenshot(const std::filesystem::path& p) override { return window->screenshot(p); }
  void finish() override { window->finish(); }
};

struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  bool read(const std::filesystem::path& p) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, p.c_str())) return false;
    img.format = PNG_FORMAT_RGBA;
    width = static_cast<int>(img.width);
    height = static_cast<int>(img.height);
    rgba.resize(PNG_IMAGE_SIZE(img));
    return png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr) != 0;
  }
};

class WindowArt : public ::testing::Test {
 protected:
  WindowArt() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* keep = std::getenv("ZV_SHOT_DIR");
    shots = (keep && *keep) ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
  }
  // One run on a fresh save that owns everything; `each` acts before every frame.
  // A minute of real time at the window's pace in all: run where the pictures are kept.
  void SetUp() override {
    const char* keep = std::getenv("ZV_SHOT_DIR");
    if (!keep || !*keep) GTEST_SKIP() << "set ZV_SHOT_DIR to a folder for the pictures to take them";
    // A folder not made yet is made: the window cannot write its picture into nothing.
    std::filesystem::create_directories(shots);
  }
  void run(const std::string& name, app::RunOptions o, std::function<void(World&, int)> each) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zv-art-" + std::to_string(::getpid()) + name);
    std::filesystem::remove_all(dir);
    o.dataDir = dir.string();
    o.seed = 5;
    o.openAll = true;
    o.screenshot = (shots / (name + ".png")).string();
    std::string why;
    auto window = app::openWindow(o, why);
    ASSERT_TRUE(window) << why;
    Scripted front;
    front.window = std::move(window);
    front.each = std::move(each);
    EXPECT_EQ(app::runGame(o, &front), 0);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(picture.read(o.screenshot)) << o.screenshot;
    EXPECT_EQ(picture.width, 540);
  }
  std::filesystem::path shots;
  Png picture;
  LogCapture log;
};

TEST_F(WindowArt, TheHangarShowsEachPlanesOwnDrawing) {
  std::vector<std::vector<uint8_t>> pictures;
  for (int plane : {1, 13, 26}) {
    SCOPED_TRACE("plane " + std::to_string(plane));
    app::RunOptions o;
    o.firstScene = "Title";
    o.frames = 40 + 3 * 25 + 40;
    // Into the hangar, then the right arrow to the plane.
    run("hangar-plane" + std::to_string(plane), o, [plane](World& w, int frame) {
      auto press = [&w](const char* name) {
        if (Object* b = w.find(name))
          if (Button* button = b->getComponent<Button>()) button->click();
      };
      if (frame == 30) press("HangarButton");
      if (frame >= 40 && (frame - 40) % 3 == 0 && (frame - 40) / 3 < plane - 1) press("RightArrow");
    });
    pictures.push_back(picture.rgba);
    EXPECT_FALSE(log.contains("\"" + content::planeSprite(plane) + "\" has no drawing"));
  }
  // Each plane is its own picture.
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b) {
      size_t differ = 0;
      for (size_t i = 0; i + 3 < pictures[a].size(); i += 4) differ += pictures[a][i] != pictures[b][i] || pictures[a][i + 1] != pictures[b][i + 1];
      EXPECT_GT(differ, 400u) << "planes " << a << " and " << b << " look alike";
    }
}

TEST_F(WindowArt, APlayOfThreeTwoShowsItsEnemiesShotsAndCoinsAsDrawings) {
  app::RunOptions o;
  o.autoplay = true;
  ASSERT_TRUE(app::parseStage("3-2", o.choice));
  o.choice.plane = 13;
  o.frames = 1250;
  run("play-3-2", o, {});
  for (const char* drawn : {"\"plane_13\" has no", "\"shot_enemy\" has no", "\"coin\" has no", "\"shot_player\" has no"})
    EXPECT_FALSE(log.contains(drawn)) << drawn;
  EXPECT_TRUE(log.contains("Scene: Play_01"));
}

TEST_F(WindowArt, ABossFightOnOneFiveShowsTheBossAsItsDrawing) {
  app::RunOptions o;
  o.autoplay = true;
  ASSERT_TRUE(app::parseStage("1-5", o.choice));
  o.frames = 60 * 32;
  bool counted = false, brought = false, shown = false;
  run("boss-1-5", o, [&counted, &brought, &shown](World& w, int) {
    GameMnger* gm = w.findObjectOfType<GameMnger>();
    // After the countdown's "GO".
    if (gm && gm->GS == GameState::Starting) counted = true;
    if (!counted) return;
    if (brought && gm && gm->BossCtrl && gm->BossCtrl->BossOBJ) shown = gm->BossCtrl->BossOBJ->activeInHierarchy();
    if (brought || !gm || gm->GS != GameState::Play || !gm->BossCtrl || !gm->BossCtrl->BossOBJ) return;
    // The groups cleared away as if shot down: the boss is brought on after its warning.
    const Object& boss = *gm->BossCtrl->BossOBJ;
    for (EnemySetActive* g : w.findObjectsOfType<EnemySetActive>())
      if (!inTree(boss, g->gameObject())) destroy(g->gameObject());
    for (Object* e : w.findAllWithTag("Enemy"))
      if (!inTree(*e, boss)) destroy(*e);
    gm->EnemiesCount = 0;
    gm->BossCtrl->EnemyAllDestroyBossOn();
    brought = true;
  });
  EXPECT_TRUE(brought);
  EXPECT_TRUE(shown) << "the boss is on at the picture";
  EXPECT_FALSE(log.contains("\"boss_1_5\" has no drawing"));
}

// The light and the bombs in a play: the shield up round the plane, its bomb's flash, a
// boss's explosion, a big one, plane 16's field, plane 25's column and plane 8's guard
// bar, all on screen for the picture.
TEST_F(WindowArt, APlayShowsTheShieldTheBombTheBossExplosionAndTheSkillsAsDrawings) {
  app::RunOptions o;
  o.autoplay = true;
  ASSERT_TRUE(app::parseStage("1-2", o.choice));
  o.choice.plane = 22;  // its bomb is the flash over the field
  const int frames = 60 * 9;
  o.frames = frames;
  bool placed = false;
  run("play-light", o, [&placed](World& w, int frame) {
    GameMnger* gm = w.findObjectOfType<GameMnger>();
    if (placed || frame < frames - 12 || !gm || gm->GS != GameState::Play || !gm->PM) return;
    gm->ShieldItem_StartBuff();
    gm->PM->BombFire();
    const glm::vec3 plane = gm->PM->transform().position();
    const struct {
      const char* path;
      glm::vec3 at;
    } shown[] = {
        {"Prefab/Effect/BossExplosion", {0, 5.5f, 0}},
        {"Prefab/Effect/BigExplosion", {-3.2f, 3, 0}},
        {"Prefab/Skill/Player16Skill", {-2.6f, -1, 0}},
        {"Prefab/Bomb/BombColumn", {3.6f, 0, 0}},
        {"Prefab/Skill/Player08Guardian", plane + glm::vec3(0, 1.6f, 0)},
    };
    for (const auto& s : shown)
      if (Ref<Object> t = Resources::load(s.path)) instantiate(*t, s.at, glm::quat(1, 0, 0, 0));
    placed = true;
  });
  EXPECT_TRUE(placed);
  for (const char* name : {"shield", "bomb_flash", "fx_boss_explosion", "fx_explosion_big", "skill_field",
                           "bomb_column", "skill_guardian"})
    EXPECT_FALSE(log.contains("\"" + std::string(name) + "\" has no drawing")) << name;
}

}  // namespace
#endif
