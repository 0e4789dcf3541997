// The real window loop on SDL's dummy video and audio drivers (no display needed; set
// SDL_VIDEODRIVER to run it on a real one, under Xvfb say): a scripted drag moves the
// plane, a click works its button, the back key pauses, focus loss sends the pause
// hooks, the ad card takes its close button, and the picture is the play field.
#ifdef ZV_HAVE_WINDOW
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "app/Window.h"
#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/EngineFixture.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Ads.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"

using namespace zv;
using namespace zv::test;

namespace {

glm::vec3 g_dragStart{0}, g_dragEnd{0};


// Where the finger is, the plane goes.
struct FollowFinger : Behaviour {
  void onUpdate() override {
    if (Input::touchCount() == 0) return;
    glm::vec2 p = Input::getTouch(0).position;
    transform().setPosition(Camera::main()->screenToWorldPoint({p.x, p.y, 10}));
  }
};

struct PauseOnBack : Behaviour, AdsShowListener {
  void onUpdate() override {
    if (Input::getKeyDown(Key::Escape)) {
      Time::setTimeScale(0);
      record("paused by the back key");
    }
  }
  void onApplicationPause(bool paused) override { record(paused ? "app paused" : "app resumed"); }
  void onApplicationFocus(bool focused) override { record(focused ? "focus" : "no focus"); }
  void onShowFailure(const std::string&, AdsShowError, const std::string& m) override { record("ad failed: " + m); }
  void onShowComplete(const std::string&, ShowCompletion c) override {
    record(c == ShowCompletion::Skipped ? "ad skipped" : "ad watched");
  }
};

// The colour of the star bars' fill on the title.
constexpr std::array<int, 3> kStarGold{255, 215, 60};

// Plays the person at the window: SDL events pushed frame by frame, in window pixels
// of the 540 x 960 window (half the game's screen).
struct Person : Behaviour, AdsInitListener, AdsLoadListener {
  int frame = 0;
  void push(SDL_Event e) { SDL_PushEvent(&e); }
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    push(e);
  }
  void key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    push(e);
  }
  void focus(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }
  void onUpdate() override {
    ++frame;
    if (Object* plane = world().find("Plane")) {
      if (frame == 4) g_dragStart = plane->transform().position();
      if (frame == 28) g_dragEnd = plane->transform().position();
    }
    if (frame == 5) mouse(SDL_MOUSEBUTTONDOWN, 270, 800);
    if (frame > 5 && frame <= 25) mouse(SDL_MOUSEMOTION, 270 + (frame - 5) * 3, 800 - (frame - 5) * 15);
    if (frame == 26) mouse(SDL_MOUSEBUTTONUP, 330, 500);
    if (frame == 30) mouse(SDL_MOUSEBUTTONDOWN, 270, 100);  // the button at the top
    if (frame == 31) mouse(SDL_MOUSEBUTTONUP, 272, 102);
    if (frame == 33) mouse(SDL_MOUSEBUTTONDOWN, 270, 100);  // pressed, then let go beside it: no click
    if (frame == 34) mouse(SDL_MOUSEBUTTONUP, 270, 400);
    if (frame == 36) focus(SDL_WINDOWEVENT_FOCUS_LOST);
    if (frame == 38) focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    if (frame == 40) platform().ads().initialize("1", true, *this);
    if (frame == 50) {
      Time::setTimeScale(1);
      record("ad asked");
      platform().ads().show("Rewarded", *gameObject().getComponent<PauseOnBack>());
    }
    if (frame == 55) mouse(SDL_MOUSEBUTTONDOWN, 270, 800);  // on the card: not the game's
    if (frame == 56) mouse(SDL_MOUSEBUTTONUP, 270, 800);
    if (frame == 58) mouse(SDL_MOUSEBUTTONDOWN, 500, 30);  // the card's close button
    if (frame == 59) mouse(SDL_MOUSEBUTTONUP, 500, 30);
    if (frame == 62) key(SDL_KEYDOWN, SDLK_ESCAPE);
    if (frame == 63) key(SDL_KEYUP, SDLK_ESCAPE);
  }
  void onInitializationComplete() override { platform().ads().load("Rewarded", *this); }
  void onInitializationFailed(AdsInitError, const std::string&) override {}
  void onAdLoaded(const std::string&) override { record("ad loaded"); }
  void onAdLoadFailed(const std::string&, AdsLoadError, const std::string&) override {}
};

// The screen's button is made at run time, as a menu builds its own.
struct AddButton : Behaviour {
  void onStart() override {
    auto& canvas = world().createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>();
    auto& b = world().createObject("PauseButton", &canvas.transform());
    b.addComponent<RectTransform>(RectTransform::Def{.anchoredPosition = glm::vec2(0, -200), .sizeDelta = {300, 120},
                                                     .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}});
    b.addComponent<Image>(Image::Def{.color = rgb(200, 80, 40)});
    b.addComponent<Button>().addListener([] { record("button clicked"); });
    auto& label = world().createObject("Label", &b.transform());
    label.addComponent<RectTransform>(RectTransform::Def{.sizeDelta = {300, 120}});
    label.addComponent<Text>(Text::Def{.text = "PAUSE", .fontSize = 60, .color = Color::white(),
                                       .alignment = TextAnchor::MiddleCenter, .raycastTarget = false});
  }
};

void defineScene() {
  Sprites::define("smoke_plane", {Shape::Triangle, {1.2f, 1.4f}, rgb(240, 240, 255)});
  Sprites::define("smoke_ground", {Shape::Rectangle, {10.8f, 6}, rgb(40, 120, 60)});
  SceneManager::define("WindowSmoke", [](SceneBuilder& b) {
    auto cam = b.object("Main Camera").tag("MainCamera").at(0, 0, -10);
    cam.add<Camera>(Camera::Def{.orthographicSize = 9.6f, .backgroundColor = rgb(20, 30, 70)});
    b.object("Ground").at(0, -6, 0).add<SpriteRenderer>(SpriteRenderer::Def{.sprite = "smoke_ground"});
    auto plane = b.object("Plane").tag("Player").at(0, -4, 0);
    plane.add<SpriteRenderer>(SpriteRenderer::Def{.sprite = "smoke_plane", .sortingOrder = 10});
    plane.add<FollowFinger>();
    auto person = b.object("Person");
    person.add<PauseOnBack>();
    person.add<Person>();
    person.add<AddButton>();
  });
}

struct PngPixels {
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

// The window, with the test's scene registered in the run's world as the run starts.
struct WithScene : app::FrontEnd {
  std::unique_ptr<app::FrontEnd> window;
  std::function<void()> define;
  bool start(World& w) override {
    define();
    return window->start(w);
  }
  std::optional<float> beginFrame() override { return window->beginFrame(); }
  void endFrame() override { window->endFrame(); }
  bool screenshot(const std::filesystem::path& p) override { return window->screenshot(p); }
  void finish() override { window->finish(); }
};

// The window, and once the play runs (after its count-in) the stage is cleared: the result
// screen comes up.
struct ClearingPlay : app::FrontEnd {
  std::unique_ptr<app::FrontEnd> window;
  int frames = 0;
  bool start(World& w) override { return window->start(w); }
  std::optional<float> beginFrame() override {
    if (++frames == 300)
      if (GameMnger* gm = GameMnger::find()) gm->StageClearText();
    return window->beginFrame();
  }
  void endFrame() override { window->endFrame(); }
  bool screenshot(const std::filesystem::path& p) override { return window->screenshot(p); }
  void finish() override { window->finish(); }
};

class WindowSmoke : public ::testing::Test {
 protected:
  WindowSmoke() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    events().clear();
    dir = std::filesystem::temp_directory_path() / ("zv-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    options.dataDir = dir.string();
    options.seed = 3;
    options.firstScene = "WindowSmoke";
  }
  ~WindowSmoke() override { std::filesystem::remove_all(dir); }
  // The window on the scene `define` registers; empty when none opens (`why` says why).
  std::unique_ptr<app::FrontEnd> openWindow(std::string& why, std::function<void()> define = defineScene) {
    auto window = app::openWindow(options, why);
    if (!window) return nullptr;
    auto front = std::make_unique<WithScene>();
    front->window = std::move(window);
    front->define = std::move(define);
    return front;
  }
  std::filesystem::path dir;
  app::RunOptions options;
  LogCapture log;
};

}  // namespace

TEST_F(WindowSmoke, APersonDragsThePlaneClicksPausesAndSkipsAnAdAndThePictureIsThePlayField) {
  std::string why;
  auto window = openWindow(why);
  ASSERT_TRUE(window) << why;
  options.frames = 80;
  options.screenshot = (dir / "shot.png").string();
  EXPECT_EQ(app::runGame(options, window.get()), 0);
  EXPECT_TRUE(log.contains("Stopped after 80 frames"));
  // Dragged up and to the right from the plane's start, in world units: from window
  // (270, 800) to (330, 500), half the screen's pixels, 100 screen pixels a unit.
  EXPECT_NEAR(g_dragStart.y, -4, 1e-4f);
  EXPECT_NEAR(g_dragEnd.x, 1.21f, 1e-3f);
  EXPECT_NEAR(g_dragEnd.y, -0.41f, 1e-3f);
  EXPECT_EQ(countOf("button clicked"), 1) << "a press and release on it; the press let go beside it is no click";
  std::vector<std::string> order;
  for (const auto& e : events())
    if (e != "button clicked") order.push_back(e);
  EXPECT_EQ(order, (std::vector<std::string>{"no focus", "app paused", "app resumed", "focus", "ad loaded", "ad asked",
                                             "ad skipped", "paused by the back key"}))
      << "the press on the card is not the game's, and the back key reaches the game once the card is gone";

  PngPixels shot;
  ASSERT_TRUE(shot.read(options.screenshot));
  EXPECT_EQ(shot.width, 540);
  EXPECT_EQ(shot.height, 960);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4 * 7)
    colours.insert(shot.rgba[i] | shot.rgba[i + 1] << 8 | shot.rgba[i + 2] << 16);
  EXPECT_GE(colours.size(), 4u) << "not a blank frame";
  auto at = [&](int x, int y) {
    const uint8_t* p = &shot.rgba[(static_cast<size_t>(y) * 540 + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(5, 5), (std::array<int, 3>{20, 30, 70})) << "the camera's background";
  EXPECT_EQ(at(270, 900), (std::array<int, 3>{40, 120, 60})) << "the ground";
  EXPECT_EQ(at(200, 100), (std::array<int, 3>{200, 80, 40})) << "the button";
}

TEST_F(WindowSmoke, TheWindowRunsAtMostSixtyFramesASecondAndClosingItEndsTheRun) {
  auto cameraOnly = [] {
    SceneManager::define("WindowSmoke", [](SceneBuilder& b) { b.object("Main Camera").tag("MainCamera"); });
  };
  std::string why;
  auto window = openWindow(why, cameraOnly);
  ASSERT_TRUE(window) << why;
  options.seconds = 0.5;
  EXPECT_EQ(app::runGame(options, window.get()), 0);
  int frames = -1;
  for (const auto& line : log.lines())
    if (line.text.rfind("Stopped after ", 0) == 0) frames = std::stoi(line.text.substr(14));
  EXPECT_GE(frames, 5);
  EXPECT_LE(frames, 32) << "measured frames, paced to 60 a second";

  auto again = openWindow(why, cameraOnly);
  ASSERT_TRUE(again) << why;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  options.seconds = 30;
  EXPECT_EQ(app::runGame(options, again.get()), 0);
  EXPECT_TRUE(log.contains("Stopped after 0 frames"));
}

// The title's selection screen on a save with stage 1 cleared on easy: the stage name and
// the five star bars are drawn. CI keeps the picture when ZV_SHOT_DIR names a folder.
TEST_F(WindowSmoke, TheSelectionScreenShowsTheStageAndItsStars) {
  std::filesystem::create_directories(dir);
  EncryptedPlayerPrefs::configure();
  ASSERT_TRUE(PlayerPrefs::open(dir / "prefs.db"));
  const int stars[5] = {1, 2, 3, 4, 5};  // 4 and 5 are perfect clears: three stars shown
  for (int n = 1; n <= 5; ++n) EncryptedPlayerPrefs::SetInt(starKey(0, 1, n), stars[n - 1]);
  EncryptedPlayerPrefs::SetInt("SubStageName", 5);
  EncryptedPlayerPrefs::SetInt("StageName", 1);
  EncryptedPlayerPrefs::SetInt("Level", 1);
  EncryptedPlayerPrefs::SetInt("SubLevel", 5);
  EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);
  EncryptedPlayerPrefs::SetInt("tutorialCheck2", 6);
  PlayerPrefs::close();

  const char* keep = std::getenv("ZV_SHOT_DIR");
  options.firstScene = "Title";
  options.frames = 30;
  options.screenshot = ((keep && *keep) ? std::filesystem::path(keep) : dir) / "selection.png";
  std::filesystem::create_directories(std::filesystem::path(options.screenshot).parent_path());
  std::string why;
  auto window = app::openWindow(options, why);
  ASSERT_TRUE(window) << why;
  EXPECT_EQ(app::runGame(options, window.get()), 0);

  PngPixels shot;
  ASSERT_TRUE(shot.read(options.screenshot));
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  auto at = [&](int x, int y) {
    const uint8_t* p = &shot.rgba[(static_cast<size_t>(y) * 540 + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The bars stand under the sub-stage buttons, 60 window pixels apart from x 150, at
  // y 453; each is 48 wide and fills from its left a third a star.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("sub-stage " + std::to_string(n));
    const int shown = std::min(stars[n - 1], 3);
    const int left = 150 + 60 * (n - 1) - 24;
    for (int third = 1; third <= 3; ++third) {
      const int x = left + 16 * third - 8;
      EXPECT_EQ(at(x, 453) == kStarGold, third <= shown) << "third " << third;
    }
  }
  // The stage's name, "1-5", in white over the background between the planet and the
  // difficulty: some of its pixels are the text's.
  int white = 0;
  for (int y = 470; y < 520; ++y)
    for (int x = 170; x < 370; ++x) {
      const auto c = at(x, y);
      white += c[0] > 200 && c[1] > 200 && c[2] > 200 ? 1 : 0;
    }
  EXPECT_GT(white, 100) << "the stage name is drawn";
  EXPECT_LT(white, 200 * 50) << "as letters, not a block";
}
// The title in four scripts, as the platform's language chooses it: each picture is drawn
// (CI keeps them as title-<code>.png when ZV_SHOT_DIR names a folder) and each differs
// from the English one, its texts being another language's. That no text runs over its
// box in any language is the screens test's (ScreensTest).
TEST_F(WindowSmoke, TheTitleReadsInEnglishJapaneseThaiAndRussian) {
  const char* keep = std::getenv("ZV_SHOT_DIR");
  const std::filesystem::path out = (keep && *keep) ? std::filesystem::path(keep) : dir;
  std::filesystem::create_directories(dir);
  std::filesystem::create_directories(out);
  std::vector<uint8_t> english;
  for (const char* code : {"en", "ja", "th", "ru"}) {
    SCOPED_TRACE(code);
    std::filesystem::remove(dir / "prefs.db");
    EncryptedPlayerPrefs::configure();
    ASSERT_TRUE(PlayerPrefs::open(dir / "prefs.db"));
    EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);
    EncryptedPlayerPrefs::SetInt("tutorialCheck2", 6);
    PlayerPrefs::close();
    Settings::set("zarvoline.language", code);
    options.firstScene = "Title";
    options.frames = 30;
    options.screenshot = out / (std::string("title-") + code + ".png");
    std::string why;
    auto window = app::openWindow(options, why);
    ASSERT_TRUE(window) << why;
    EXPECT_EQ(app::runGame(options, window.get()), 0);
    PngPixels shot;
    ASSERT_TRUE(shot.read(options.screenshot));
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    if (english.empty()) {
      english = shot.rgba;
    } else {
      EXPECT_NE(shot.rgba, english) << "the texts are not the English ones";
    }
  }
  Settings::clear();
}
// The stage's result screen in Japanese, as a player sees it (CI keeps it as
// result-ja.png when ZV_SHOT_DIR names a folder): drawn, and not the English picture.
TEST_F(WindowSmoke, TheResultScreenReadsInJapanese) {
  const char* keep = std::getenv("ZV_SHOT_DIR");
  const std::filesystem::path out = (keep && *keep) ? std::filesystem::path(keep) : dir;
  std::filesystem::create_directories(dir);
  std::filesystem::create_directories(out);
  std::vector<uint8_t> english;
  for (const char* code : {"en", "ja"}) {
    SCOPED_TRACE(code);
    std::filesystem::remove(dir / "prefs.db");
    Settings::set("zarvoline.language", code);
    options.firstScene = "Play_01";
    options.frames = 720;
    options.screenshot = out / (std::string("result-") + code + ".png");
    std::string why;
    ClearingPlay front;
    front.window = app::openWindow(options, why);
    ASSERT_TRUE(front.window) << why;
    EXPECT_EQ(app::runGame(options, &front), 0);
    PngPixels shot;
    ASSERT_TRUE(shot.read(options.screenshot));
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    if (english.empty()) english = shot.rgba;
    else EXPECT_NE(shot.rgba, english) << "the texts are not the English ones";
  }
  Settings::clear();
}
#endif
