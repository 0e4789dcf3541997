#pragma once
// The window front end on SDL2: paces frames at 60 a second from the measured frame
// time, feeds the player's mouse and keys to the game, paints what the engine holds and
// plays its sounds as tones.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/SdlAudio.h"
#include "app/SdlInput.h"
#include "app/SdlPainter.h"
#include "app/SdlText.h"
#include "app/WindowAds.h"
#include "engine/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiDraw.h"

namespace zv {
class Button;
}

namespace zv::app {

class SdlWindow : public FrontEnd {
 public:
  static constexpr int kWidth = 540, kHeight = 960;
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // A frame that took longer (a stall, a drag of the window) counts as this long, so the
  // game never leaps.
  static constexpr float kLongestFrame = 0.1f;

  // Null, with the reason, when SDL's video cannot start or no window can be made.
  static std::unique_ptr<SdlWindow> create(std::string& whyNot);
  ~SdlWindow() override;

  bool start(World& world) override;
  std::optional<float> beginFrame() override;
  void endFrame() override;
  bool screenshot(const std::filesystem::path& path) override;
  void finish() override;

  SDL_Window* window() const { return window_; }
  const AdOverlay& adOverlay() const { return ad_; }
  bool fullscreen() const { return fullscreen_; }
  bool focused() const { return focused_; }

 private:
  SdlWindow() = default;
  void handle(const WindowEvent& e);
  ScreenMapping mouseMapping() const;
  ScreenMapping outputMapping() const;
  void paint();
  void toggleFullscreen();
  void setFocus(bool focused);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<SdlPainter> painter_;
  SdlAudio audio_;
  SdlInput input_;
  AdOverlay ad_;
  World* world_ = nullptr;
  DrawList list_;
  std::vector<WindowEvent> events_;
  UiPress press_;             // the button under the finger's press
  bool gameTouch_ = false;    // the game has seen the finger go down
  bool quit_ = false, fullscreen_ = false, focused_ = true;
  uint64_t lastCounter_ = 0, deadline_ = 0;  // performance counter ticks
  int shots_ = 0;
};

}  // namespace zv::app
