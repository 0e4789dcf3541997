// The real window through every screen a player meets: the title and each of its
// screens, the options with the cloud copy's questions, the store front, the hangar's
// planes and drones with the test-flight video, the upgrades with the coin video, the
// goals, the endless mode with its warp list, then a play with its pause and skill
// controls, a continue, a game over and a stage's result; a second visit leaves the game
// from a game over's QUIT, and a first-timer back from the first game takes the gift box,
// the upgrade help and the free buff. Every press is a mouse press and release on the
// window where the button is drawn; at each step the walk checks that the press landed on
// that button, that the screen meant to be on top is, that no button under it takes a
// press inside it and that none of its buttons lies under the banner, and keeps a picture
// of each screen (into ZV_SHOT_DIR when it names a folder).
// Set SDL_VIDEODRIVER=x11 to watch it under Xvfb; SDL's dummy driver runs it anywhere.
#ifdef ZV_HAVE_WINDOW
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/SdlWindow.h"
#include "app/Window.h"
#include "app/WindowAds.h"
#include "app/WindowLayout.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/EngineFixture.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/platform/Ads.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiDraw.h"
#include "hangar/HangarDoor.h"
#include "hangar/PlayerDronSelect.h"
#include "play/GameMnger.h"
#include "player/PlayerMove.h"
#include "services/GPGSMng.h"
#include "services/VideoAdsManager_FreeCoins.h"
#include "title/CoinBalance.h"
#include "title/Title_DailyReward.h"
#include "title/Title_LevelSelect.h"

using namespace zv;
using namespace zv::test;

namespace {

// Buttons a player sees that open a screen not built yet: pressed by no step. Each goes
// from this list once its screen lands and the walk presses it.
const std::set<std::string> kNotBuilt = {
    "TitleUI/RankingBtn",            // the endless mode's leaderboard on the game service
    "GameOverImg/NoADBtn_inResult",  // the ad removal's store front in the play
};

bool inside(const Object& o, const Object& screen) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (&t->gameObject() == &screen) return true;
  return false;
}

bool onScreen(glm::vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
}

// Whether the object's box and the banner strip, while it is shown, overlap.
bool underBanner(const Object& o) {
  const LocalAds* ads = dynamic_cast<LocalAds*>(&platform().ads());
  const RectTransform* rt = o.getComponent<RectTransform>();
  if (!ads || !ads->bannerVisible() || !rt) return false;
  const glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  app::AdOverlay::Box strip = app::AdOverlay::bannerStrip(size);
  if (ads->bannerPosition() != BannerPosition::BottomCenter) {
    strip.min.y = size.y - strip.max.y;
    strip.max.y = size.y;
  }
  glm::vec3 c[4];
  rt->getWorldCorners(c);
  const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
  return x0 < strip.max.x && x1 > strip.min.x && y0 < strip.max.y && y1 > strip.min.y;
}

bool within(glm::vec2 p, const Object& o) {
  const RectTransform* rt = o.getComponent<RectTransform>();
  if (!rt) return false;
  glm::vec3 c[4];
  rt->getWorldCorners(c);
  const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

std::string describe(const PressHit& hit) {
  if (!hit.target) return "nothing";
  return "\"" + hit.target->name() + "\"" + (hit.button ? " (button \"" + hit.button->name() + "\")" : "");
}

// The front end the game runs on: the real window, with a player's script played into it
// one frame at a time, before the window reads its events.
class Walk : public app::FrontEnd {
 public:
  // The window's size in its own pixels.
  static constexpr int SdlWidth = 540, SdlHeight = 960;
  using Act = std::function<void()>;
  using Cond = std::function<bool()>;

  Walk(std::unique_ptr<app::FrontEnd> window, std::filesystem::path shots)
      : window_(std::move(window)), shots_(std::move(shots)) {}

  // ---- the script
  void act(std::string what, Act a, int framesAfter = 1) { steps_.push_back({std::move(what), {}, std::move(a), framesAfter}); }
  void wait(float seconds) { act("wait", [] {}, static_cast<int>(seconds * 60.0f + 0.5f)); }
  void until(std::string what, Cond c, float limitSeconds, int framesAfter = 1) {
    steps_.push_back({std::move(what), std::move(c), [] {}, framesAfter, static_cast<int>(limitSeconds * 60.0f)});
  }
  void check(std::string what, Cond c) {
    act(what, [this, what, c] {
      if (!c()) fail("not so: " + what);
    });
  }
  // A press and release where the player sees the button named, on the screen on top.
  void tap(const std::string& name, int framesAfter = 2) {
    act("press " + name, [this, name] { pressDown(name); });
    act("release " + name, [this, name] { release(name); }, 1);
    act("clicked " + name, [this, name] {
      if (clicks_ && *clicks_ != 1) fail(name + ": the press and release made no click");
      clicks_.reset();
    }, framesAfter);
  }
  // The picture as it is, with nothing checked.
  void picture(const std::string& name) {
    act("picture " + name, [this, name] {
      const std::filesystem::path file = shots_ / (std::to_string(++shots_n_) + "-" + name + ".png");
      if (!window_->screenshot(file)) failures.push_back(name + ": no picture");
      pictures.push_back(file.string());
    });
  }
  void pushBackKey() {
    if (++keyFrames_ % 30 == 1) key(SDL_KEYDOWN);
    if (keyFrames_ % 30 == 3) key(SDL_KEYUP);
  }
  // Drags the scroll view `list` with a finger, a stroke at a time, until the button
  // named is wholly inside it.
  void scrollTo(const std::string& name, const std::string& list) {
    until("scrolled to " + name, [this, name, list] {
      Object* o = shownButton(name);
      Object* view = world_->find(list);
      if (!o || !view) return false;
      const RectTransform* rt = o->getComponent<RectTransform>();
      glm::vec3 c[4];
      rt->getWorldCorners(c);
      const bool in = within(glm::vec2(c[0]), *view) && within(glm::vec2(c[2]), *view);
      if (in && stroke_ == 0) return true;
      const glm::vec2 mid = *pressPointOf(*view);
      // Up the screen when the button lies below the view, down when above.
      const float way = pressPointOf(*o)->y < mid.y ? 1.0f : -1.0f;
      const glm::vec2 to = mid + glm::vec2(0, way * 200);
      switch (stroke_++) {
        case 0: mouse(SDL_MOUSEBUTTONDOWN, mid); break;
        case 1: motion(mid + (to - mid) * 0.5f); break;
        case 2: motion(to); break;
        default:
          mouse(SDL_MOUSEBUTTONUP, to);
          stroke_ = 0;
      }
      return false;
    }, 20);
  }
  void backKey(int framesAfter = 2) {
    act("back key", [this] { key(SDL_KEYDOWN); });
    act("back key up", [this] { key(SDL_KEYUP); }, framesAfter);
  }
  // The screen `name` is on top: its root `screen` (the canvas for the main screen) is
  // shown, a press in it lands in it, no button under it takes a press inside it. Its
  // picture is kept, and what it offers is noted.
  // `base`: the lowest layer of its scene (the title's main screen, the play's controls),
  // which covers nothing.
  void screen(const std::string& name, std::function<Object*()> top, bool base = false) {
    act("screen " + name, [this, name, top, base] { onTop(name, top(), base); });
  }

  // What the walk saw and pressed, by "<screen>/<button>".
  std::set<std::string> seen() const { return labels(seen_); }
  std::set<std::string> pressed() const { return labels(pressed_); }
  std::vector<std::string> failures;
  std::vector<std::string> pictures;
  // The steps not run when the game ended, and whether the last press made its click.
  size_t stepsLeft() const { return steps_.size() - next_; }
  bool lastPressClicked() const { return clicks_ && *clicks_ == 1; }
  bool aborted() const { return aborted_; }

  // ---- the front end
  bool start(World& w) override {
    world_ = &w;
    return window_->start(w);
  }
  std::optional<float> beginFrame() override {
    step();
    return window_->beginFrame();
  }
  void endFrame() override { window_->endFrame(); }
  bool screenshot(const std::filesystem::path& p) override { return window_->screenshot(p); }
  void finish() override { window_->finish(); }

 private:
  struct Step {
    std::string what;
    Cond until;
    Act act;
    int after = 1;
    int limit = 0;
  };

  // A video over the game: the walk watches it to its end, keeping a picture of the first.
  bool adShowing() {
    auto* sdl = dynamic_cast<app::SdlWindow*>(window_.get());
    if (!sdl || !sdl->adOverlay().active()) return false;
    if (!adPicture_) {
      adPicture_ = true;
      const std::filesystem::path file = shots_ / (std::to_string(++shots_n_) + "-ad.png");
      if (!window_->screenshot(file)) failures.push_back("ad: no picture");
      pictures.push_back(file.string());
    }
    return true;
  }
  void step() {
    if (aborted_ || quitSent_ || adShowing()) return;
    if (wait_ > 0) {
      --wait_;
      return;
    }
    if (next_ >= steps_.size()) {
      quit();
      return;
    }
    Step& s = steps_[next_];
    if (s.until) {
      if (!s.until()) {
        if (++waited_ > s.limit) fail("waited in vain: " + s.what);
        return;
      }
      waited_ = 0;
    }
    ++next_;
    s.act();
    wait_ = std::max(0, s.after - 1);
  }
  void fail(const std::string& why) {
    failures.push_back("at \"" + (next_ > 0 ? steps_[next_ - 1].what : std::string("start")) + "\": " + why);
    aborted_ = true;
    quit();
  }
  void quit() {
    if (quitSent_) return;
    quitSent_ = true;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

  // The shown object of that name with a button, the one inside the screen on top first.
  Object* shownButton(const std::string& name) const {
    Object* any = nullptr;
    for (const auto& o : world_->objects()) {
      if (o->isAsset() || o->name() != name || !o->activeInHierarchy() || !o->getComponent<Button>()) continue;
      if (top_ && inside(*o, *top_)) return o.get();
      if (!any) any = o.get();
    }
    return any;
  }
  // A button by its name and the names of what holds it, innermost first; told by the
  // innermost screen it lies in once the walk knows every screen's name.
  static std::vector<std::string> path(const Object& button) {
    std::vector<std::string> out;
    for (const Transform* t = &button.transform(); t; t = t->parent()) out.push_back(t->gameObject().name());
    return out;
  }
  std::string label(const std::vector<std::string>& p) const {
    for (size_t i = 1; i < p.size(); ++i)
      if (screens_.count(p[i])) return p[i] + "/" + p[0];
    return p.back() + "/" + p[0];
  }

  void mouse(Uint32 type, glm::vec2 screenPoint) {
    const glm::vec2 w = mapping().toWindow(screenPoint);
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(w.x);
    e.button.y = static_cast<int>(w.y);
    SDL_PushEvent(&e);
  }
  void motion(glm::vec2 screenPoint) {
    const glm::vec2 w = mapping().toWindow(screenPoint);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(w.x);
    e.motion.y = static_cast<int>(w.y);
    e.motion.state = SDL_BUTTON_LMASK;
    SDL_PushEvent(&e);
  }
  static app::ScreenMapping mapping() {
    app::ScreenMapping m;
    m.screenWidth = Screen::width();
    m.screenHeight = Screen::height();
    m.view = app::fitViewport(SdlWidth, SdlHeight, m.screenWidth, m.screenHeight);
    return m;
  }
  void key(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
  }

  void pressDown(const std::string& name) {
    Object* o = shownButton(name);
    if (!o) return fail(name + " is not shown");
    const auto at = pressPointOf(*o);
    if (!at || !onScreen(*at)) return fail(name + " is not on the screen");
    // The window's pixel the press falls on, back in screen points.
    const PressHit hit = pressAt(*at);
    if (hit.button != o->getComponent<Button>()) return fail(name + ": the press lands on " + describe(hit));
    if (!hit.button->interactable()) return fail(name + " takes no press");
    pressed_.push_back(path(*o));
    clicks_ = std::make_shared<int>(0);
    std::weak_ptr<int> count = clicks_;
    hit.button->addListener([count] {
      if (auto c = count.lock()) ++*c;
    });
    downAt_ = *at;
    mouse(SDL_MOUSEBUTTONDOWN, *at);
  }
  void release(const std::string&) { mouse(SDL_MOUSEBUTTONUP, downAt_); }

  void onTop(const std::string& name, Object* top, bool base) {
    if (!top || !top->activeInHierarchy()) return fail(name + " is not shown");
    top_ = top;
    topName_ = top->name();
    screens_.insert(top->name());
    // A press in the middle of it lands in it, whatever lies beneath.
    if (const auto mid = pressPointOf(*top); mid && !base) {
      const PressHit hit = pressAt(*mid);
      if (!hit.target || !inside(hit.target->gameObject(), *top))
        return fail(name + " is not on top: its middle is " + describe(hit));
    }
    for (const auto& o : world_->objects()) {
      if (o->isAsset() || !o->activeInHierarchy()) continue;
      Button* b = o->getComponent<Button>();
      if (!b || !b->enabled()) continue;
      const auto at = pressPointOf(*o);
      if (!at || !onScreen(*at)) continue;
      if (inside(*o, *top)) {
        if (b->interactable() && pressAt(*at).button == b) seen_.push_back(path(*o));
        // The banner is painted over the game: a button under it is hidden from the player.
        if (underBanner(*o)) failures.push_back(name + ": \"" + o->name() + "\" lies under the banner");
        continue;
      }
      // A button of a screen under this one, aimed at where it lies inside this one.
      if (!base && within(*at, *top)) {
        const PressHit hit = pressAt(*at);
        if (!hit.target || !inside(hit.target->gameObject(), *top))
          failures.push_back(name + ": \"" + o->name() + "\" under it takes the press (" + describe(hit) + ")");
      }
    }
    const std::filesystem::path file = shots_ / (std::to_string(++shots_n_) + "-" + name + ".png");
    if (!window_->screenshot(file)) failures.push_back(name + ": no picture");
    pictures.push_back(file.string());
  }

  std::unique_ptr<app::FrontEnd> window_;
  std::filesystem::path shots_;
  World* world_ = nullptr;
  std::vector<Step> steps_;
  size_t next_ = 0;
  int wait_ = 0, waited_ = 0, shots_n_ = 0, keyFrames_ = 0, stroke_ = 0;
  bool aborted_ = false, quitSent_ = false, adPicture_ = false;
  std::set<std::string> labels(const std::vector<std::vector<std::string>>& paths) const {
    std::set<std::string> out;
    for (const auto& p : paths) out.insert(label(p));
    return out;
  }
  std::set<std::string> screens_;
  std::vector<std::vector<std::string>> seen_, pressed_;
  Object* top_ = nullptr;  // reset by each screen step, before anything of it is used
  std::string topName_ = "TitleUI";
  std::shared_ptr<int> clicks_;
  glm::vec2 downAt_{0};
};

World& currentWorld() { return world(); }

Title_LevelSelect& hub() {
  return *currentWorld().findWithTag("MainCamera")->getComponent<Title_LevelSelect>();
}
Object* named(const char* n) { return currentWorld().find(n); }
Object* obj(const Ref<Object>& o) { return o.get(); }
GameMnger* manager() {
  Object* c = currentWorld().findWithTag("Canvas");
  return c ? c->getComponent<GameMnger>() : nullptr;
}
// The count-in is over and the play's controls are up.
bool playing() {
  GameMnger* g = manager();
  return g && g->GS == GameState::Play && g->GunFire && g->UIInGame && g->UIInGame->activeInHierarchy();
}
std::string signInLabel() {
  Object* o = currentWorld().find("LoginText");
  const Text* t = o ? o->getComponent<Text>() : nullptr;
  return t ? t->text() : std::string();
}
// The skill controls are shown and take presses.
bool controlsUp() {
  GameMnger* g = manager();
  return g && g->ControlBoxOBJ && g->ControlBoxOBJ->activeInHierarchy();
}
bool inTitle() {
  Object* cam = currentWorld().findWithTag("MainCamera");
  return cam && cam->getComponent<Title_LevelSelect>();
}

class WindowWalk : public ::testing::Test {
 protected:
  WindowWalk() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    dir = std::filesystem::temp_directory_path() / ("zv-walk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const char* keep = std::getenv("ZV_SHOT_DIR");
    shots = (keep && *keep) ? std::filesystem::path(keep) / "walk" : dir / "walk";
    std::filesystem::create_directories(shots);
    options.dataDir = dir.string();
    options.seed = 5;
    options.firstScene = "Title";
    options.seconds = 600;
  }
  ~WindowWalk() override { std::filesystem::remove_all(dir); }
  // A returning player with coins to spend, stage 1 cleared on easy and every endless
  // start wave open.
  void save() {
    EncryptedPlayerPrefs::configure();
    ASSERT_TRUE(PlayerPrefs::open(dir / "prefs.db"));
    EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);
    EncryptedPlayerPrefs::SetInt("tutorialCheck2", 6);
    EncryptedPlayerPrefs::SetInt("Coin", 20000);
    for (int n = 1; n <= 5; ++n) EncryptedPlayerPrefs::SetInt("01" + std::to_string(n), 3);
    EncryptedPlayerPrefs::SetInt("SubStageName", 5);
    EncryptedPlayerPrefs::SetInt("StageName", 1);
    EncryptedPlayerPrefs::SetInt("Level", 1);
    EncryptedPlayerPrefs::SetInt("SubLevel", 1);
    EncryptedPlayerPrefs::SetInt("bestWaveClear", 16);
    EncryptedPlayerPrefs::SetInt("BestScore", 1000);
    PlayerPrefs::close();
  }
  std::filesystem::path dir, shots;
  app::RunOptions options;
  LogCapture log;
};

}  // namespace

TEST_F(WindowWalk, APlayerPressesEveryButtonOfEveryBuiltScreen) {
  // Three and a half minutes of real time at the window's pace: run where its pictures are
  // kept, as CI does under Xvfb.
  const char* keep = std::getenv("ZV_SHOT_DIR");
  if (!keep || !*keep) GTEST_SKIP() << "set ZV_SHOT_DIR to a folder for the walk's pictures to take the walk";
  save();
  std::string why;
  auto window = app::openWindow(options, why);
  ASSERT_TRUE(window) << why;
  Walk walk(std::move(window), shots);
  Walk& w = walk;
  auto tl = [] { return &hub(); };

  // ---- the main screen
  w.wait(0.5f);
  w.screen("title", [] { return named("TitleUI"); }, true);
  w.tap("SubStageButton3");
  w.check("1-3 chosen", [tl] { return tl()->StageSubNumber == 3; });
  for (const char* s : {"SubStageButton1", "SubStageButton2", "SubStageButton4", "SubStageButton5"}) w.tap(s);
  w.tap("DifficultButtonR");
  w.check("normal", [tl] { return tl()->DifficultNum == 1; });
  w.tap("DifficultButtonL");
  w.tap("StageRBtn");
  w.wait(0.3f);
  w.check("stage 2", [tl] { return tl()->StageCurrentNum == 2; });
  w.tap("StageLeftButton");
  w.wait(0.3f);
  w.check("stage 1", [tl] { return tl()->StageCurrentNum == 1; });

  // ---- the way out, and staying
  w.backKey();
  w.wait(0.6f);
  w.screen("exit", [tl] { return obj(tl()->ExitPopUp); });
  w.tap("ExitNo");
  w.screen("title", [] { return named("TitleUI"); }, true);

  // ---- options, with credits over them
  w.tap("OptionBtn");
  w.wait(1.0f);
  w.screen("options", [tl] { return obj(tl()->OptionMenu); });
  for (const char* b : {"SoundBtn", "SoundBtn", "SfxBtn", "SfxBtn", "GraphicsBtn", "GraphicsBtn", "ControlBtn",
                        "ControlBtn", "MailBtn"})
    w.tap(b);
  // The returning player is signed in to the game service: out, then in again; the label
  // follows the platform's answer.
  w.check("signed in at the start", [] { return platform().games().isSignedIn() && signInLabel() == GPGSBtn::kSignOut; });
  w.tap("GPGSBtn");
  w.until("signed out", [] { return !platform().games().isSignedIn() && signInLabel() == GPGSBtn::kSignIn; }, 5);
  w.tap("GPGSBtn");
  w.until("signed in", [] { return platform().games().isSignedIn() && signInLabel() == GPGSBtn::kSignOut; }, 5);
  // The cloud copy: each question turned down, then taken; the load ends on its pop-up,
  // whose OK reads the title again.
  w.tap("CloudSaveBtn");
  w.screen("cloud-save", [tl] { return obj(tl()->CloudSavePopUp); });
  w.tap("CloudSaveNo");
  w.check("options again", [tl] { return tl()->OptionOn && !tl()->CloudPopUpON; });
  w.tap("CloudSaveBtn");
  w.tap("CloudSaveYes");
  w.until("the save's answer", [tl] { return !tl()->CloudLoading; }, 30);
  w.screen("cloud-saved", [tl] { return obj(tl()->OptionMenu); });
  w.tap("CloudLoadBtn");
  w.screen("cloud-load", [tl] { return obj(tl()->CloudLoadPopUp); });
  w.tap("CloudLoadNo");
  w.check("options again", [tl] { return tl()->OptionOn && !tl()->CloudPopUpON; });
  w.tap("CloudLoadBtn");
  w.tap("CloudLoadYes");
  w.until("the load's answer", [tl] { return tl()->CloudCompleteBtn && tl()->CloudCompleteBtn->activeInHierarchy(); }, 30);
  w.screen("cloud-loaded", [tl] { return obj(tl()->CloudCompleteBtn); });
  w.tap("CloudCompleteOK");
  w.check("options again", [tl] { return tl()->OptionOn && !tl()->CloudCompletePopUpON; });
  w.tap("CreditBtn");
  w.screen("credits", [tl] { return obj(tl()->CreditCanv); });
  w.tap("CreditBackIMG");
  w.check("options again", [tl] { return tl()->OptionOn; });
  w.tap("OptionClose");
  w.check("main again", [tl] { return tl()->MainMenuOn; });

  // ---- the store front: every coin pack, the extra life, the restore
  w.tap("GoShopIconMain");
  w.wait(1.0f);
  w.screen("shop", [tl] { return obj(tl()->ShopMenu); });
  auto storeAnswered = [] {
    Object* wait = named("InappLoadingIcon");
    return !wait || !wait->activeInHierarchy();
  };
  for (int i = 1; i <= 5; ++i) {
    w.tap("CoinPack" + std::to_string(i));
    w.until("the store's answer", storeAnswered, 10);
  }
  w.check("the packs paid", [] { return EncryptedPlayerPrefs::GetInt("Coin") > 20000; });
  w.tap("AddLifeBtn");
  w.until("the life bought", [tl] { return tl()->BuyLifePopUp && tl()->BuyLifePopUp->activeInHierarchy(); }, 10);
  w.screen("life-bought", [tl] { return obj(tl()->BuyLifePopUp); });
  w.tap("CloseHeartPopUp");
  w.screen("shop-life-sold", [tl] { return obj(tl()->ShopMenu); });
  w.tap("RestoreBtn");
  w.until("the store's answer", storeAnswered, 10);
  w.tap("ShopClose");
  w.wait(0.5f);
  w.check("main again", [tl] { return tl()->MainMenuOn && !tl()->ShopOn; });
  w.act("coins as they were", [tl] { tl()->TU->Coins = 20000; });

  // ---- goals and abilities
  w.tap("AchieveIcon");
  w.wait(1.0f);
  w.screen("goals", [tl] { return obj(tl()->AchieveMenu); });
  for (int i = 0; i < 8; ++i) w.tap("Goal" + std::to_string(i));
  w.tap("AchieveClose");
  w.tap("AbilityBtn");
  w.wait(1.0f);
  w.screen("abilities", [tl] { return obj(tl()->AbilityMenuObj); });
  w.tap("AbilityClose");

  // ---- the daily screen: the day's prize doubled by a video, the two social buttons
  w.tap("DailyIcon");
  w.wait(1.0f);
  w.screen("daily", [tl] { return obj(tl()->Tdaily->DailyMenuOBJ); });
  w.tap("GetRewardADBtn");  // the video, watched to its end
  w.until("the prize shown", [tl] { return tl()->Tdaily->RewardPopup && tl()->Tdaily->RewardPopup->activeInHierarchy(); }, 10);
  w.screen("daily-prize", [tl] { return obj(tl()->Tdaily->RewardPopup); });
  w.tap("RewardPopupOK");
  w.wait(0.5f);
  w.tap("FaceBookBtn");
  w.tap("TwitterBtn");
  w.tap("DailyClose");
  w.wait(0.5f);

  // ---- the buff menu before a play: the first run's free buff by video, one for coins
  w.tap("ReadyButton");
  w.wait(1.0f);
  w.screen("buff", [tl] { return obj(tl()->BuffMenuOBJ); });
  w.tap("BuffFirstAd");  // the video, watched to its end
  w.until("a buff drawn", [tl] { return tl()->RandomBuffNum >= 1 && tl()->RandomBuffNum <= 5; }, 10);
  w.screen("buff-drawn", [tl] { return obj(tl()->BuffMenuOBJ); });
  auto coinsBefore = std::make_shared<int>(0);
  w.act("the coins before the buff's purchase", [tl, coinsBefore] {
    EncryptedPlayerPrefs::SetInt("Coin", 20000);
    tl()->TU->Coins = *coinsBefore = coins::balance();
  });
  w.tap("BuffBuyCoin");
  w.check("a buff bought for 1,000 coins", [coinsBefore] {
    return coins::balance() == *coinsBefore - 1000 && EncryptedPlayerPrefs::GetInt("Coin") == coins::balance();
  });
  w.tap("BuffClose");

  // ---- the plane hangar: browse, preview, buy plane 2, the drones from there
  w.screen("title", [] { return named("TitleUI"); }, true);
  w.tap("HangarButton");
  w.screen("hangar", [tl] { return obj(tl()->Hangar->PlaneScreen); });
  w.tap("PreviewButton");
  w.wait(1.0f);
  w.screen("hangar-preview", [tl] { return obj(tl()->Hangar->PlaneScreen); });
  w.tap("PreviewStopButton");
  w.tap("RightArrow");
  w.screen("hangar-plane2", [tl] { return obj(tl()->Hangar->PlaneScreen); });
  w.tap("BackButton");
  // A locked plane chosen: the title offers its purchase in place of the start.
  w.screen("title-locked-plane", [] { return named("TitleUI"); }, true);
  w.tap("PBuyCoinBtnMain");
  w.screen("hangar-plane2", [tl] { return obj(tl()->Hangar->PlaneScreen); });
  w.tap("PlayerBuyCoin");
  w.check("plane 2 bought", [] { return EncryptedPlayerPrefs::GetInt("P2LockOpen") == 1; });
  // The test-flight video on plane 3: it flies a few plays for free.
  w.tap("RightArrow");
  w.screen("hangar-plane3", [tl] { return obj(tl()->Hangar->PlaneScreen); });
  w.tap("PlayerBuyAds");
  w.wait(0.5f);
  w.screen("hangar-test-flight", [tl] { return obj(tl()->Hangar->PlaneScreen); });
  w.tap("LeftArrow");
  w.tap("LeftArrow");
  w.tap("UpgradeBtn");
  w.wait(2.1f);
  w.screen("upgrades-from-hangar", [tl] { return obj(tl()->Upgrade); });
  w.tap("UpBackIMG");
  w.wait(1.1f);
  w.tap("GoUpgradBtn");
  w.wait(2.1f);
  w.check("the upgrades", [tl] { return tl()->UpgradeOn; });
  w.tap("UpBackIMG");
  w.wait(1.1f);
  w.tap("HangarButton");
  w.tap("DronButton");
  w.wait(2.1f);
  w.screen("drones", [tl] { return obj(tl()->DronMenuOBJ); });
  w.tap("UnLockBtn");  // drone 1 waits: its stage is cleared
  w.tap("RightArrow");
  w.tap("LeftArrow");
  w.tap("ReadyBtn");
  w.tap("DronOffBtn");
  w.tap("DronSlotR");
  w.tap("DronSlotR");
  // Drone 11: its uses for coins, then into the left slot.
  w.act("drone 11 on view", [tl] {
    tl()->PDron->DronLastSelect = 10;
    tl()->PDron->DronSelect();
  });
  w.screen("drones-11", [tl] { return obj(tl()->DronMenuOBJ); });
  w.tap("DronCoinBtn");
  w.check("drone 11 has uses", [] { return EncryptedPlayerPrefs::GetInt("Dron11Lock") == 5; });
  w.tap("DronSlotL");
  w.tap("DronSlotL");
  w.tap("CloseButton");
  w.check("the upgrade screen under the drones", [tl] { return tl()->UpgradeOn; });

  // ---- the upgrade screen
  w.screen("upgrades", [tl] { return obj(tl()->Upgrade); });
  for (const char* row : {"MissileRow", "SkillRow", "MagnetRow", "GunRow"}) w.tap(row);
  w.tap("UpgradeCoinBtn");
  // The coin video, watched to its end.
  w.tap("ADSGetCoinBtn");
  w.wait(0.5f);
  w.screen("upgrades-video-paid", [tl] { return obj(tl()->Upgrade); });
  w.tap("PSelectBtn");
  w.screen("drones-from-upgrades", [tl] { return obj(tl()->DronMenuOBJ); });
  w.backKey();
  w.tap("UpBackIMG");
  w.wait(1.1f);
  w.check("main again", [tl] { return tl()->MainMenuOn; });

  // ---- the main screen's "+": the drone screen, and BACK to the upgrades
  w.tap("DronBtnR");
  w.wait(2.1f);
  w.screen("drones-from-plus", [tl] { return obj(tl()->DronMenuOBJ); });
  w.tap("CloseButton");
  w.check("BACK from the drones goes to the upgrades", [tl] { return tl()->UpgradeOn; });
  w.tap("UpBackIMG");
  w.wait(1.1f);
  w.tap("DronBtnL");
  w.wait(2.1f);
  w.check("the left slot opens the drones", [tl] { return tl()->DronUiOn; });
  w.backKey();
  w.backKey();
  w.wait(1.1f);

  // ---- the store front over the drones when the coins fall short
  w.act("coins spent", [tl] { tl()->TU->Coins = 0; });
  w.tap("DronBtnR");
  w.wait(2.1f);
  w.act("drone 12 on view", [tl] {
    tl()->PDron->DronLastSelect = 11;
    tl()->PDron->DronSelect();
  });
  w.tap("DronCoinBtn");
  w.wait(1.0f);
  w.screen("shop-short", [tl] { return obj(tl()->ShopMenu); });
  w.tap("ShopClose");
  w.wait(0.5f);
  w.screen("drones-12", [tl] { return obj(tl()->DronMenuOBJ); });
  w.tap("DronADBtn");
  w.wait(0.5f);
  w.until("the video's answer", [] { return hub().PDron->m_bReadyToPush; }, 20);
  w.act("coins back", [tl] { tl()->TU->Coins = 20000; });
  w.backKey();
  w.backKey();
  w.wait(1.1f);

  // ---- the endless mode and its warp list
  w.tap("ModeBIcon");
  w.wait(2.1f);
  w.screen("endless", [] { return named("TitleUI"); }, true);
  w.tap("ReadyButton");
  w.wait(2.1f);
  w.screen("warp", [tl] { return obj(tl()->InfiWarpMenuOBJ); });
  w.tap("InfiDiffBtnR");
  w.screen("warp-hard", [tl] { return obj(tl()->InfiWarpMenuOBJ); });
  w.tap("InfiDiffBtnL");
  for (int wave = 16; wave >= 0; --wave) {
    const std::string name = "Warp" + std::to_string(wave);
    w.scrollTo(name, "WarpList");
    w.tap(name);
  }
  w.screen("warp-wave1", [tl] { return obj(tl()->InfiWarpMenuOBJ); });
  w.tap("InfiWarpClose");
  w.wait(1.1f);
  w.tap("ReadyButton");
  w.wait(2.1f);

  // ---- an endless play from the warp list, given up from its pause
  w.tap("InfiStartBtn");
  w.until("the endless play", [] { return playing(); }, 20);
  w.screen("endless-play", [] { return obj(manager()->UIInGame); }, true);
  w.tap("PauseBtn");
  w.tap("GiveUpBtn");
  w.until("the title again", [] { return inTitle() && named("StartButton"); }, 20, 30);
  w.tap("ModeBIcon");
  w.wait(2.1f);

  // ---- a play: its pause, a replay, the skill controls, two continues, a game over
  w.tap("StartButton");
  w.until("the play", [] { return playing(); }, 20);
  w.screen("play", [] { return obj(manager()->UIInGame); }, true);
  w.tap("PauseBtn");
  w.screen("pause", [] { return named("UIPause"); });
  w.tap("ControlOptionL");
  w.tap("ControlOptionR");
  w.tap("ReplayBtn");
  w.until("the play again", [] { return playing(); }, 20);
  w.tap("PauseBtn");
  w.tap("ResumeBtn");
  // The slowed count back in; the skill controls come with its end.
  w.until("the controls back", [] { return controlsUp() && Time::timeScale() == 1; }, 5);
  // The skill menu with no medal in stock: the slots, and nothing to use.
  w.tap("ItemOnBtn");
  w.screen("skills-empty", [] { return named("ItemButton"); });
  w.check("the play stands still", [] { return Time::timeScale() == 0 && !named("ShieldBTN") && !named("BombBTN"); });
  w.tap("ItemUIOff");
  w.check("the play runs on", [] { return Time::timeScale() == 1 && !named("ItemButton"); });
  // Two medals picked up and the special's first bar filled by hits: every skill at hand.
  w.act("two medals and a charged special", [] {
    GameMnger* g = manager();
    for (int i = 0; i < 2; ++i) instantiate(*Resources::load("Prefab/Item/Medal"), g->PM->transform().position(), {});
    for (int hit = 0; hit < 100000 && g->SPLevel < 1; ++hit) g->EnemyHitSlider();
  }, 3);
  w.check("the stock holds two", [] { return manager()->StarSlider->value() == 2 && manager()->SPLevel == 1; });
  w.screen("play-charged", [] { return obj(manager()->UIInGame); }, true);
  w.tap("ItemOnBtn");
  w.screen("skills", [] { return named("ItemButton"); });
  w.tap("ShieldBTN");
  w.check("the shield is up", [] { return manager()->ShieldState && manager()->StarSlider->value() == 1; });
  w.tap("BombBTN");
  w.check("the bomb is spent", [] { return !manager()->BombOn && manager()->StarSlider->value() == 0; });
  w.screen("skills-spent", [] { return named("ItemButton"); });
  // The menu's special closes the menu: it fires in a running play.
  w.tap("ChargeBtnObj");
  w.check("the special fires in the play", [] {
    return manager()->LaserFire && Time::timeScale() > 0 && !named("ItemButton");
  });
  // The menu opened while it fires shows the special's locked face.
  w.tap("ItemOnBtn");
  w.screen("skills-firing", [] { return named("ItemButton"); });
  w.check("the locked face", [] { return named("ChargeLockBtnObj") && !named("ChargeBtnObj"); });
  w.tap("ItemUIOff");
  w.until("the special over", [] { return !manager()->LaserFire; }, 30);
  // Charged again: the control box's own special button.
  w.act("the special charged again", [] {
    GameMnger* g = manager();
    for (int hit = 0; hit < 100000 && g->SPLevel < 1; ++hit) g->EnemyHitSlider();
  });
  w.tap("SkillLaser");
  w.check("the special fires", [] { return manager()->LaserFire && !named("SkillLaser"); });
  w.until("the special over", [] { return !manager()->LaserFire; }, 30);
  // Down: hit until the last heart goes, and the offer stands.
  auto downIn = [](Walk& w, const char* what) {
    w.until(what, [] {
      GameMnger* g = manager();
      if (g && g->PM && g->GS == GameState::Play) g->PM->OnDamage(g->PM->transform().position(), 9999);
      return g && g->UIContinue && g->UIContinue->activeSelf() && g->OBJ_ContineCoinBtn &&
             g->OBJ_ContineCoinBtn->activeSelf();
    }, 30);
  };
  auto down = [&w, downIn](const char* what) { downIn(w, what); };
  down("the continue");
  w.screen("continue", [] { return obj(manager()->UIContinue); });
  w.tap("ContinueAdBtn");  // the video, watched to its end
  w.until("playing on", [] { return manager()->GS == GameState::Play; }, 20);
  w.wait(3.0f);
  down("the second continue");
  w.screen("continue-2", [] { return obj(manager()->UIContinue); });
  w.tap("ContineCoinBtn");
  w.until("playing on", [] { return manager()->GS == GameState::Play; }, 10);
  w.wait(3.0f);
  down("the third continue");
  w.until("the game over", [] { return manager()->GameOverSkipBtn && manager()->GameOverSkipBtn->activeSelf(); }, 15);
  w.wait(1.2f);
  w.screen("game-over", [] { return obj(manager()->GameOverImg); });
  w.tap("GameOverSkipBtn");
  w.until("the way on", [] { return named("GameOverReplayBtn") != nullptr; }, 10);
  w.screen("game-over-leave", [] { return named("UIEscape"); });
  w.tap("GameOverReplayBtn");
  w.until("the play again", [] { return playing(); }, 20);
  down("the continue of the replay");
  w.until("the game over", [] { return manager()->GameOverSkipBtn && manager()->GameOverSkipBtn->activeSelf(); }, 15);
  // The game-over panel drops into place over a second: a finger waits for it to stand.
  w.wait(1.2f);
  w.tap("GameOverSkipBtn");
  w.until("the way on", [] { return named("GameOverTitleBtn") != nullptr; }, 10);
  w.tap("GameOverTitleBtn");
  w.until("the title again", [] { return inTitle() && named("StartButton"); }, 20, 30);

  // ---- a play from the buff menu, cleared: its result, doubled, replayed, left
  w.tap("ReadyButton");
  w.wait(1.0f);
  w.tap("BuffStartButton");
  w.until("the play", [] { return playing(); }, 20);
  w.act("the stage is cleared", [] { manager()->PM->StageClear(); });
  w.until("the result", [] { return named("ClearTitleBtn") != nullptr; }, 30);
  w.screen("result", [] { return named("StageClearImg"); });
  w.tap("StarRulesBtn");
  w.wait(0.5f);
  w.screen("result-star-rules", [] { return obj(manager()->StarGetPopupObj); });
  w.tap("StarGetPopupOff");
  w.tap("DoubleCoinBtn");  // the video, watched to its end
  w.wait(1.0f);
  w.screen("result-doubled", [] { return named("StageClearImg"); });
  w.tap("ClearReplayBtn");
  w.until("the play again", [] { return playing(); }, 20);
  w.act("the stage is cleared", [] { manager()->PM->StageClear(); });
  w.until("the result", [] { return named("ClearTitleBtn") != nullptr; }, 30);
  w.tap("ClearTitleBtn");
  w.until("the title again", [] { return inTitle() && named("StartButton"); }, 20, 30);

  // ---- the ad removal, last: the banner goes with it
  w.tap("GoShopIconMain");
  w.wait(1.0f);
  w.tap("NoADBtn");
  w.until("the store's answer", storeAnswered, 10);
  w.check("the ad removal sold", [tl] {
    return EncryptedPlayerPrefs::GetInt("NoAD") == 1 && tl()->NoADBtn && !tl()->NoADBtn->interactable();
  });
  w.screen("shop-no-ads", [tl] { return obj(tl()->ShopMenu); });
  w.tap("ShopClose");
  w.wait(0.5f);

  // ---- and out
  w.backKey();
  w.wait(0.6f);
  w.screen("exit", [tl] { return obj(tl()->ExitPopUp); });
  w.tap("ExitYes");

  EXPECT_EQ(app::runGame(options, &walk), 0);
  for (const std::string& f : walk.failures) ADD_FAILURE() << f;
  EXPECT_FALSE(walk.aborted());
  EXPECT_EQ(walk.stepsLeft(), 1u) << "QUIT ends the game before the walk's last look";
  EXPECT_TRUE(walk.lastPressClicked());
  for (const std::string& p : walk.pictures) EXPECT_TRUE(std::filesystem::file_size(p) > 0) << p;

  // ---- back in the game: a play lost, and the game left from its game over's EXIT
  auto again = app::openWindow(options, why);
  ASSERT_TRUE(again) << why;
  std::filesystem::create_directories(shots / "leave");
  Walk leave(std::move(again), shots / "leave");
  leave.wait(0.5f);
  leave.screen("title", [] { return named("TitleUI"); }, true);
  leave.tap("StartButton");
  leave.until("the play", [] { return playing(); }, 20);
  downIn(leave, "the continue");
  leave.until("the game over", [] { return manager()->GameOverSkipBtn && manager()->GameOverSkipBtn->activeSelf(); }, 15);
  leave.wait(1.2f);
  leave.tap("GameOverSkipBtn");
  leave.until("the way on", [] { return named("ExitBtn") != nullptr; }, 10);
  leave.screen("game-over-leave", [] { return named("UIEscape"); });
  // QUIT takes no press in the first half second of its screen, which a stray tap could hit.
  leave.wait(0.6f);
  leave.tap("ExitBtn");
  EXPECT_EQ(app::runGame(options, &leave), 0);
  for (const std::string& f : leave.failures) ADD_FAILURE() << f;
  EXPECT_FALSE(leave.aborted());
  EXPECT_EQ(leave.stepsLeft(), 1u) << "EXIT ends the game before the walk's last look";
  EXPECT_TRUE(leave.lastPressClicked());
  for (const std::string& p : leave.pictures) EXPECT_TRUE(std::filesystem::file_size(p) > 0) << p;

  // ---- a first-timer back from the first game: the gift box, the upgrade help, the free
  // buff and the next play
  const std::filesystem::path firstDir = dir / "first";
  std::filesystem::create_directories(firstDir);
  EncryptedPlayerPrefs::configure();
  ASSERT_TRUE(PlayerPrefs::open(firstDir / "prefs.db"));
  EncryptedPlayerPrefs::SetInt("tutorialCheck", 0);
  EncryptedPlayerPrefs::SetInt("tutorialCheck2", 3);
  EncryptedPlayerPrefs::SetInt("Coin", 0);
  PlayerPrefs::close();
  app::RunOptions firstRun = options;
  firstRun.dataDir = firstDir.string();
  auto third = app::openWindow(firstRun, why);
  ASSERT_TRUE(third) << why;
  std::filesystem::create_directories(shots / "first");
  Walk first(std::move(third), shots / "first");
  auto giftBox = [] {
    Object* cam = currentWorld().findWithTag("MainCamera");
    auto* box = cam ? cam->getComponent<VideoAdsManager_FreeCoins>() : nullptr;
    return box ? obj(box->GetCoinMassage) : nullptr;
  };
  first.wait(0.5f);
  first.screen("gift", giftBox);
  first.tap("FreeBoxONBtn");
  first.until("the coins counted", [] {
    Object* ok = named("GetCoinBtn");
    return ok && ok->activeInHierarchy();
  }, 10);
  first.check("the gift paid", [] { return EncryptedPlayerPrefs::GetInt("Coin") == 10000; });
  first.screen("gift-paid", giftBox);
  first.tap("GetCoinBtn");
  first.until("the upgrade help", [tl] { return tl()->Tuto_UpgradeMunu && tl()->Tuto_UpgradeMunu->activeInHierarchy(); }, 5);
  first.screen("upgrade-help", [tl] { return obj(tl()->Tuto_UpgradeMunu); });
  first.tap("GoUpgradeBtn");
  first.wait(2.1f);
  first.screen("upgrade-tutorial", [tl] { return obj(tl()->Upgrade); });
  first.tap("GunRow");
  first.tap("UpgradeCoinBtn");
  first.check("the upgrade help done", [] { return EncryptedPlayerPrefs::GetInt("tutorialCheck2") == 5; });
  first.screen("upgrade-tutorial-done", [tl] { return obj(tl()->Upgrade); });
  first.tap("UpBackIMG");
  // The daily screen's turn: the first day's prize taken; then the buff help waits for the
  // buff menu.
  first.until("the daily screen", [tl] { return tl()->Tdaily && tl()->Tdaily->DailyMenuOBJ &&
                                                tl()->Tdaily->DailyMenuOBJ->activeInHierarchy(); }, 5);
  first.wait(0.5f);
  first.screen("daily-tutorial", [tl] { return obj(tl()->Tdaily->DailyMenuOBJ); });
  first.tap("GetRewardBtn");
  first.until("the prize shown", [tl] { return tl()->Tdaily->RewardPopup && tl()->Tdaily->RewardPopup->activeInHierarchy(); }, 5);
  first.screen("daily-prize", [tl] { return obj(tl()->Tdaily->RewardPopup); });
  first.tap("RewardPopupOK");
  first.wait(0.5f);
  first.tap("DailyClose");
  first.wait(3.5f);
  first.tap("ReadyButton");
  first.wait(1.0f);
  first.screen("buff-tutorial", [tl] { return obj(tl()->BuffMenuOBJ); });
  first.tap("BuffButton");
  first.check("a buff drawn", [tl] {
    return tl()->RandomBuffNum >= 1 && tl()->RandomBuffNum <= 5 && EncryptedPlayerPrefs::GetInt("randombuff") == tl()->RandomBuffNum;
  });
  first.screen("buff-tutorial-drawn", [tl] { return obj(tl()->BuffMenuOBJ); });
  first.tap("BuffStartButton");
  first.until("the play", [] { return playing(); }, 20);
  first.screen("play-after-the-tutorial", [] { return obj(manager()->UIInGame); }, true);
  EXPECT_EQ(app::runGame(firstRun, &first), 0);
  for (const std::string& f : first.failures) ADD_FAILURE() << f;
  EXPECT_FALSE(first.aborted());
  EXPECT_EQ(first.stepsLeft(), 0u);
  for (const std::string& p : first.pictures) EXPECT_TRUE(std::filesystem::file_size(p) > 0) << p;

  // Every button a player was shown on any visit was pressed, but for those of screens not
  // built yet.
  std::set<std::string> seen = walk.seen(), pressed = walk.pressed();
  for (const Walk* more : {&leave, &first}) {
    for (const std::string& b : more->seen()) seen.insert(b);
    for (const std::string& b : more->pressed()) pressed.insert(b);
  }
  std::set<std::string> unpressed;
  for (const std::string& b : seen)
    if (!pressed.count(b)) unpressed.insert(b);
  std::set<std::string> expected;
  for (const std::string& b : kNotBuilt)
    if (!pressed.count(b)) expected.insert(b);
  EXPECT_EQ(unpressed, expected);
}
#endif
