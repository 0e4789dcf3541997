// The drawings in the real window: the hangar on planes 1, 13 and 26, a play of 3-2 with
// enemies, shots and coins, a boss fight on 1-5 with its laser, and the title's gift box
// shut and opened, each kept as a picture (into ZV_SHOT_DIR, which CI sets under Xvfb;
// without it they skip).
#ifdef ZV_HAVE_WINDOW
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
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
#include "enemies/EnemyShots.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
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
  // `prepare` gets the run's fresh data folder before the game opens it: its save is then
  // played as it is, not opened up.
  void run(const std::string& name, app::RunOptions o, std::function<void(World&, int)> each,
           std::function<void(const std::filesystem::path&)> prepare = {}) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zv-art-" + std::to_string(::getpid()) + name);
    std::filesystem::remove_all(dir);
    if (prepare) {
      std::filesystem::create_directories(dir);
      prepare(dir);
    }
    o.dataDir = dir.string();
    o.seed = 5;
    o.openAll = !prepare;  // which is refused over a save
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
  // The picture's pixel at a point of the game's 1080 x 1920 screen (origin bottom-left).
  const uint8_t* at(glm::vec2 screen) const {
    static const uint8_t none[4] = {0, 0, 0, 0};
    if (picture.width <= 0 || picture.height <= 0) return none;
    const float k = static_cast<float>(picture.width) / 1080.0f;
    const int x = std::clamp(static_cast<int>(screen.x * k), 0, picture.width - 1);
    const int row = std::clamp(picture.height - 1 - static_cast<int>(screen.y * k), 0, picture.height - 1);
    return &picture.rgba[(static_cast<size_t>(row) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4];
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

// The boss's laser part fires through the picture: the beam is its drawing, a white-hot
// core in soft edges, where the flat line would be one pink.
TEST_F(WindowArt, ABossFightOnOneFiveShowsTheBossAndItsLaserAsDrawings) {
  app::RunOptions o;
  o.autoplay = true;
  ASSERT_TRUE(app::parseStage("1-5", o.choice));
  const int frames = 60 * 32;
  o.frames = frames;
  bool counted = false, brought = false, shown = false, firing = false;
  glm::vec2 from{0}, to{0};
  run("boss-1-5", o, [&](World& w, int frame) {
    GameMnger* gm = w.findObjectOfType<GameMnger>();
    // After the countdown's "GO".
    if (gm && gm->GS == GameState::Starting) counted = true;
    if (!counted) return;
    if (brought && gm && gm->BossCtrl && gm->BossCtrl->BossOBJ) {
      shown = gm->BossCtrl->BossOBJ->activeInHierarchy();
      // Within the last eight seconds (a whole round of charge, beam and rest) the beam,
      // once on, stays on to the picture.
      for (LaserScript_Enemy* laser : w.findObjectsOfType<LaserScript_Enemy>()) {
        LineRenderer* line = laser->line.get();
        if (!line || !line->enabledSelf() || line->positionCount() < 2 || frame < frames - 60 * 8) continue;
        laser->LaserShootime = 100;
        firing = true;
        const Camera* cam = Camera::main();
        from = glm::vec2(cam->worldToScreenPoint(line->getPosition(0)));
        to = glm::vec2(cam->worldToScreenPoint(line->getPosition(1)));
      }
    }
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
  ASSERT_TRUE(firing) << "the laser fired in the last seconds";
  EXPECT_FALSE(log.contains("\"boss_beam\" has no drawing"));
  // Across the beam a third of the way down it (the stage's light dims it all): white at
  // its core, where the flat line would be pink (its green at most 160 of its 255 red),
  // and its own pink at the edges.
  const glm::vec2 on = from + (to - from) / 3.0f;
  int white = 0, pink = 0;
  for (float dx = -30; dx <= 30; dx += 2) {
    const uint8_t* p = at(on + glm::vec2(dx, 0));
    white += p[0] > 140 && p[1] * 10 >= p[0] * 9;
    pink += p[0] > 100 && p[0] > p[1] + 30;
  }
  EXPECT_GT(white, 0) << "no white core across the beam at " << on.x << ", " << on.y;
  EXPECT_GT(pink, 0) << "no glow at the beam's edges at " << on.x << ", " << on.y;
}

// The free-coin gift of a first game, shut with its bow and then opened with its coins.
TEST_F(WindowArt, TheTitlesGiftBoxShowsItsDrawingShutAndOpened) {
  auto firstGame = [](const std::filesystem::path& dir) {
    EncryptedPlayerPrefs::configure();
    ASSERT_TRUE(PlayerPrefs::open(dir / "prefs.db"));
    EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);
    EncryptedPlayerPrefs::SetInt("tutorialCheck2", 3);
    EncryptedPlayerPrefs::SetInt("Coin", 0);
    PlayerPrefs::close();
  };
  for (bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "opened" : "shut");
    app::RunOptions o;
    o.firstScene = "Title";
    o.frames = opened ? 150 : 60;
    bool boxShown = false, openShown = false;
    run(opened ? "gift-opened" : "gift-shut", o, [&](World& w, int frame) {
      Object* shut = w.find("PresentAClose");
      Object* open = w.find("PresentAOpen");
      if (opened && frame == 50)
        if (Object* b = w.find("FreeBoxONBtn"))
          if (Button* button = b->getComponent<Button>()) button->click();
      boxShown = shut && shut->activeInHierarchy();
      openShown = open && open->activeInHierarchy();
    }, firstGame);
    EXPECT_EQ(boxShown, !opened);
    EXPECT_EQ(openShown, opened);
    for (const char* name : {"gift_box", "gift_box_open", "gift_shine", "icon_finger"})
      EXPECT_FALSE(log.contains("\"" + std::string(name) + "\" has no drawing")) << name;
    // The box's middle, on its ribbon or its body, is no longer one flat red or gold.
    const uint8_t* p = at({540, 960 + 40});
    EXPECT_FALSE(p[0] == 200 && p[1] == 60 && p[2] == 80);
    EXPECT_FALSE(p[0] == 255 && p[1] == 215 && p[2] == 60);
  }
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
