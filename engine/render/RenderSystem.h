#pragma once
// The world's picture: screen size, scene look, and the draw list built from every
// visible renderer, text and image. Built only when asked (a screenshot, a window), so
// headless runs pay nothing for it.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace zv {

class RenderSystem : public EngineSystem {
 public:
  int screenWidth = 1080, screenHeight = 1920;
  RenderSettings settings;

  // The current world's render system.
  static RenderSystem& current() { return world().system<RenderSystem>(); }

  // Everything that shows now, sorted for painting.
  void buildDrawList(DrawList& out) const;
  // Draws the world as it stands and writes the picture; false when it cannot be written.
  bool screenshot(const std::filesystem::path& path) const;
  // Written in this frame's draw step (or the next frame's when asked after it).
  void requestCapture(std::filesystem::path path) { pending_.push_back(std::move(path)); }
  bool capturePending() const { return !pending_.empty(); }

  void draw() override;
  void sceneUnloading() override { settings = RenderSettings{}; }

 private:
  std::vector<std::filesystem::path> pending_;
};

// A screenshot of the current world, written now.
bool screenshot(const std::filesystem::path& path);

class ScreenCapture {
 public:
  // Written at this frame's draw; a relative name goes into the game's data folder.
  static void captureScreenshot(const std::string& fileName);
};

}  // namespace zv
