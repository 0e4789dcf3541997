#pragma once
// Paints a window frame with an SDL renderer: the camera's background in the picture,
// black bars beside it, the shapes in the list's order as triangles, the scene's tint
// over the world, and texts through SdlText. Works on any renderer, the window's or a
// software one on a plain surface (tests, the bench).
#include <SDL.h>

#include <vector>

#include "app/WindowFrame.h"
#include "app/WindowLayout.h"
#include "engine/render/DrawList.h"

namespace zv::app {

class SdlText;

class SdlPainter {
 public:
  SdlPainter(SDL_Renderer* renderer, SdlText* text) : renderer_(renderer), text_(text) {}

  // `mapping` maps the game's screen to the renderer's output pixels.
  void paint(const DrawList& list, const ScreenMapping& mapping, const WorldTint& tint);

  // Triangles sent in the last paint (for the bench).
  size_t lastTriangles() const { return triangles_; }

 private:
  void shape(const DrawList& list, const DrawItem& it, const ScreenMapping& mapping);
  void flush();
  void tintWorld(const WorldTint& tint, const Viewport& view);

  SDL_Renderer* renderer_;
  SdlText* text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  size_t triangles_ = 0;
};

// Reads the picture inside the viewport back as RGBA rows, top row first.
bool readPixels(SDL_Renderer* renderer, const Viewport& view, std::vector<uint8_t>& rgba);

}  // namespace zv::app
