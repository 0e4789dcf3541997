/*
 * Runs the game in an SDL window. create() brings up video, window, renderer, texts and painter in
 * that order, and start() ties them to a world. Each frame then has two halves: beginFrame()
 * waits, measures the time and passes the translated events to handle(), and endFrame() updates
 * the sound and paints. A press goes to the ad overlay while one is active and to the game
 * otherwise, and gameTouch_ remembers that the game has a finger down, so that drags and the
 * release follow it.
 */
#include "app/SdlWindow.h"

#include <algorithm>

#include "app/Window.h"
#include "app/WindowFrame.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiDraw.h"

namespace zv::app {

std::unique_ptr<FrontEnd> openWindow(const RunOptions&, std::string& whyNot) {
  auto w = SdlWindow::create(whyNot);
  return w;
}

std::unique_ptr<SdlWindow> SdlWindow::create(std::string& whyNot) {
  // Ctrl-C is the runner's to handle.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (noDisplay(whyNot)) return nullptr;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    whyNot = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL may fall back to a driver that shows nothing. That counts as no display unless
  // SDL_VIDEODRIVER was set, so an invisible run has to be asked for.
  if (!asked && (driver == "offscreen" || driver == "dummy")) {
    // Done by hand because no SdlWindow exists yet whose destructor would shut SDL down.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    whyNot = "no display: only SDL's invisible \"" + driver + "\" video driver started";
    return nullptr;
  }
  // From here on an early return destroys w, and its destructor releases whatever was made so far.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->window_ = SDL_CreateWindow("Zarvoline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    whyNot = std::string("the window could not be made (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 90, 160);
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The software renderer is asked for without vsync, so the wait in beginFrame() alone holds its
  // frame rate.
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    whyNot = std::string("nothing can draw in the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->renderer_, &info);
  Log::info("Window: " + Log::shown(driver) + ", " + Log::shown(info.name) + " renderer");

  w->text_ = std::make_unique<SdlText>(w->renderer_);
  std::string noFont;
  // A missing font does not stop the window: the text object stays, just not ready.
  if (w->text_->open(noFont))
    Log::info("Window font: " + Log::shown(w->text_->fontFile().string()));
  else
    Log::error("Texts show as boxes: " + Log::shown(noFont));
  w->painter_ = std::make_unique<SdlPainter>(w->renderer_, w->text_.get());
  w->audio_.open();
  return w;
}

SdlWindow::~SdlWindow() {
  audio_.close();
  // The order matters: the painter holds a plain pointer to the texts, and the texts destroy
  // textures that belong to the renderer. Left to the members' own destruction, both would go
  // after the renderer.
  painter_.reset();
  text_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // All of SDL: the window is its only user, and a full quit also lets go of the
  // desktop bus connection SDL opened for it.
  SDL_Quit();
}

bool SdlWindow::start(World& world) {
  world_ = &world;
  platform().install(std::make_unique<SpawnOpener>());
  if (!ad_.attach()) Log::info("Window: the ads service is not the stand-in; it shows its own videos");
  // Zero means no earlier frame: the first one does not wait and counts as kFrameSeconds.
  lastCounter_ = deadline_ = 0;
  return true;
}

namespace {
ScreenMapping mappingFor(int width, int height) {
  ScreenMapping m;
  m.screenWidth = Screen::width();
  m.screenHeight = Screen::height();
  m.view = fitViewport(width, height, m.screenWidth, m.screenHeight);
  return m;
}
}  // namespace

// The mouse comes in window points, the picture goes out in pixels; on a high-density
// display the two differ.
ScreenMapping SdlWindow::mouseMapping() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return mappingFor(w, h);
}

ScreenMapping SdlWindow::outputMapping() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return mappingFor(w, h);
}

std::optional<float> SdlWindow::beginFrame() {
  // Paced to the frame rate against a running deadline, so the rate comes out right on
  // average however the sleep rounds; a renderer that waits for the display's refresh has
  // usually spent the time already. A frame that ran late does not make the next hurry.
  uint64_t freq = SDL_GetPerformanceFrequency();
  auto period = static_cast<uint64_t>(static_cast<double>(freq) * kFrameSeconds);
  uint64_t now = SDL_GetPerformanceCounter();
  if (deadline_ != 0 && now < deadline_) {
    // Whole milliseconds, rounded down: 5.5 ms left sleeps for 5. The running deadline absorbs the
    // difference.
    SDL_Delay(static_cast<Uint32>((deadline_ - now) * 1000 / freq));
    now = SDL_GetPerformanceCounter();
  }
  // Less than a period late, the next deadline follows from the old one; later than that, it
  // starts again from now. With a period of 16 and a deadline of 100, arriving at 110 gives 116,
  // while arriving at 120 gives 136.
  deadline_ = deadline_ != 0 && now < deadline_ + period ? deadline_ + period : now + period;
  float dt = kFrameSeconds;
  if (lastCounter_ != 0)
    dt = std::clamp(static_cast<float>(now - lastCounter_) / static_cast<float>(freq), 0.001f, kLongestFrame);
  lastCounter_ = now;

  events_.clear();
  // One mapping serves the whole batch, so a resize among these events changes the mouse's mapping
  // from the next frame on.
  ScreenMapping mapping = mouseMapping();
  SDL_Event e;
  while (SDL_PollEvent(&e)) input_.translate(e, mapping, events_);
  for (const WindowEvent& we : events_) handle(we);
  if (quit_) return std::nullopt;
  ad_.update(dt);
  return dt;
}

void SdlWindow::handle(const WindowEvent& e) {
  using K = WindowEvent::Kind;
  glm::vec2 screenSize(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  switch (e.kind) {
    case K::Quit: quit_ = true; return;
    case K::ToggleFullscreen: toggleFullscreen(); return;
    case K::Screenshot: {
      DataDir::ensure();
      auto path = DataDir::path() / ("window-" + std::to_string(++shots_) + ".png");
      if (screenshot(path)) Log::info("Screenshot: " + Log::shown(path.string()));
      return;
    }
    case K::FocusLost: setFocus(false); return;
    case K::FocusGained: setFocus(true); return;
    case K::Press:
      // A press taken by the ad leaves gameTouch_ alone, so the game does not see a drag or
      // release for a touch that began there.
      if (ad_.active()) {
        ad_.press(e.screen, screenSize);
        return;
      }
      Input::feed(toInputEvent(e));
      gameTouch_ = true;
      press_.down(e.screen);
      return;
    case K::Drag:
      if (gameTouch_ && !ad_.active()) Input::feed(toInputEvent(e));
      return;
    case K::Release:
    case K::Cancel: {
      if (!gameTouch_) return;
      gameTouch_ = false;
      // Fed even when an ad has opened since the press, or the game would go on believing the
      // finger is down. The button's click is cancelled in that case.
      Input::feed(toInputEvent(e));
      // A click is a press and a release on the same button.
      if (e.kind == K::Release && !ad_.active())
        press_.up(e.screen);
      else
        press_.cancel();
      return;
    }
    case K::KeyDown:
      if (ad_.active()) {
        if (e.key == Key::Escape) ad_.back();
        return;
      }
      Input::feed(toInputEvent(e));
      return;
    // Not held back by an ad: a key that went down before the ad opened must still come up for the
    // game.
    case K::KeyUp:
      Input::feed(toInputEvent(e));
      return;
  }
}

void SdlWindow::setFocus(bool focused) {
  // Repeated events are dropped, and so are those before start() or after finish(), when there is
  // no world to tell.
  if (focused == focused_ || !world_) return;
  focused_ = focused;
  // The order a phone uses: focus goes before the pause, and comes back after it.
  if (!focused) {
    world_->sendApplicationFocus(false);
    world_->sendApplicationPause(true);
  } else {
    world_->sendApplicationPause(false);
    world_->sendApplicationFocus(true);
  }
}

void SdlWindow::toggleFullscreen() {
  fullscreen_ = !fullscreen_;
  // The flag is flipped first and put back on failure, so fullscreen() keeps telling the window's
  // real mode.
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::error(std::string("Full screen: ") + SDL_GetError());
    fullscreen_ = !fullscreen_;
  }
}

void SdlWindow::paint() {
  buildWindowFrame(list_, &ad_);
  painter_->paint(list_, outputMapping(), worldTint());
}

void SdlWindow::endFrame() {
  audio_.update();
  // A minimised window skips the painting, but sound and the texts' ageing go on, so unused lines
  // are still released.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) == 0) {
    paint();
    SDL_RenderPresent(renderer_);
  }
  text_->endFrame();
}

bool SdlWindow::screenshot(const std::filesystem::path& path) {
  // Painted afresh and read before it is presented, since SDL does not promise the picture's
  // contents after a present.
  paint();
  ScreenMapping m = outputMapping();
  Bitmap picture;
  // Only the fitted view is saved, not the whole output around it.
  picture.width = m.view.width;
  picture.height = m.view.height;
  if (!readPixels(renderer_, m.view, picture.rgba)) {
    Log::error(std::string("Screenshot: the window's picture cannot be read: ") + SDL_GetError());
    return false;
  }
  return writePng(path, picture);
}

void SdlWindow::finish() {
  ad_.detach();
  audio_.close();
  // The world is borrowed, not owned; from here on setFocus() ignores focus changes.
  world_ = nullptr;
}

}  // namespace zv::app
