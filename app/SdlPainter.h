#pragma once
// Paints a window frame with an SDL renderer: the camera's background in the picture,
// black bars beside it, the shapes in the list's order, the scene's tint over the world,
// and texts through SdlText. A sprite with a drawing (SdlSprites) shows the drawing in
// place of its shape. A renderer with a graphics card takes every shape as
// triangles. On a software renderer, in an optimised build, the world is painted by the
// engine's own rasteriser (the one screenshots use; far quicker than SDL's for
// see-through shapes) and shown as one picture, and only the UI goes through SDL. Works on any renderer, the window's or
// a software one on a plain surface (tests, the bench).
#include <SDL.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/WindowFrame.h"
#include "app/WindowLayout.h"
#include "engine/render/DrawList.h"

namespace zv::app {

class SdlText;
class SdlSprites;

class SdlPainter {
 public:
  // `rasterWorld` chooses the world's path; by default the renderer's kind does.
  SdlPainter(SDL_Renderer* renderer, SdlText* text, std::optional<bool> rasterWorld = std::nullopt);
  ~SdlPainter();
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Whether the world goes through the engine's rasteriser (a software renderer).
  bool rastersWorld() const { return software_; }

  // `mapping` maps the game's screen to the renderer's output pixels.
  void paint(const DrawList& list, const ScreenMapping& mapping, const WorldTint& tint);

  // Triangles sent in the last paint (for the bench).
  size_t lastTriangles() const { return triangles_; }
  // Sprites shown by their drawings in the last paint.
  size_t lastDrawings() const { return drawings_; }
  SdlSprites& sprites() { return *sprites_; }

 private:
  void shape(const DrawList& list, const DrawItem& it, const ScreenMapping& mapping);
  // The item's drawing, when its sprite has one; false leaves the shape to be painted.
  bool drawing(const DrawList& list, const DrawItem& it, const ScreenMapping& mapping);
  bool hasDrawing(const DrawList& list, const DrawItem& it);
  // An upright rectangle, the most common shape, filled as one.
  bool uprightRect(std::span<const glm::vec2> pts, const Color& color, const ScreenMapping& mapping);
  void setOpaque(bool opaque);
  void flush();
  void tintWorld(const WorldTint& tint, const Viewport& view);
  // The world's items, up to the first of the UI, as one picture; the index of that first.
  size_t rasterWorld(const DrawList& list, const ScreenMapping& mapping);

  SDL_Renderer* renderer_;
  SdlText* text_;
  bool software_ = false;
  DrawList world_;                  // the world's items in the picture's own pixels
  std::vector<glm::vec2> points_;   // one item's points, scaled (kept for the next frame)
  Bitmap bitmap_;                   // the picture when it cannot go straight into the texture
  SDL_Texture* picture_ = nullptr;  // where the rasterised world goes up
  int pictureW_ = 0, pictureH_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool opaque_ = false;  // the batch's blending: opaque shapes are copied, which is far quicker
  size_t triangles_ = 0;
  size_t drawings_ = 0;
  std::unique_ptr<SdlSprites> sprites_;
};

// Reads the picture inside the viewport back as RGBA rows, top row first.
bool readPixels(SDL_Renderer* renderer, const Viewport& view, std::vector<uint8_t>& rgba);

}  // namespace zv::app
