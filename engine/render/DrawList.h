#pragma once
// What one frame shows, as flat primitives in screen space (pixels, origin bottom-left,
// y up), in the order they are painted. The software rasteriser below turns a list into
// pixels for screenshots; a window front end paints the same list.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace zv {

enum class DrawPass : uint8_t { World = 0, Overlay = 1 };

// What a text item says, for a front end that has glyphs. The rasteriser has none and
// paints the item's box (the text's placeholder extent) instead.
struct DrawText {
  std::string text;
  std::string font;                  // the empty name is the default font
  float pixelSize = 14;              // the font size in screen pixels
  float lineSpacing = 1;
  int alignment = 0;                 // as the UI's text anchors: row * 3 + column, row 0 the top
  glm::vec2 rectMin{0}, rectMax{0};  // the widget's rectangle on the screen, axis-aligned
  // The scroll view the text sits in, on the screen: what lies outside it is cut off.
  bool clipped = false;
  glm::vec2 clipMin{0}, clipMax{0};
};

// The sprite an item shows, for a front end that has its drawing: the sprite's box on the
// screen (centre and the half-axes to its right and top edges; a flip turns an axis round)
// and the colour its drawing is multiplied by. The item itself stays the sprite's shape,
// which is what the rasteriser and a front end without the drawing paint.
// A line's drawing is laid `along` its segment: a picture as wide as the line and as tall,
// stretched from end to end (its top at the segment's first point), so a beam of any
// length costs one small picture.
struct DrawSprite {
  std::string name;
  glm::vec2 centre{0}, axisU{0}, axisV{0};
  Color tint = Color::white();
  bool along = false;
};

struct DrawItem {
  enum class Kind : uint8_t { Polygon, Ellipse };
  Kind kind = Kind::Polygon;
  // Its points in the list's point store. Polygon: the corners, convex, either winding.
  // Ellipse: the centre, then the two half-axes from it.
  uint32_t first = 0, count = 0;
  Color color{};
  DrawPass pass = DrawPass::World;
  int order = 0;     // sorting order within the pass: higher paints later, on top
  float depth = 0;   // distance from the camera: farther paints first
  uint32_t seq = 0;  // submission order, the last tie-break
  uint32_t text = 0; // 1 + its index among the list's texts; 0 for a plain shape
  uint32_t sprite = 0; // 1 + its index among the list's sprites; 0 when it shows none
};

class DrawList {
 public:
  void clear() {
    items_.clear();
    points_.clear();
    texts_.clear();
    sprites_.clear();
    seq_ = 0;
  }
  // Fewer than three corners draw nothing.
  void addPolygon(std::span<const glm::vec2> corners, Color color, DrawPass pass, int order,
                  float depth = 0);
  void addEllipse(glm::vec2 centre, glm::vec2 axisU, glm::vec2 axisV, Color color, DrawPass pass,
                  int order, float depth = 0);
  // A text: painted as its box where there are no glyphs.
  void addText(std::span<const glm::vec2> box, DrawText text, Color color, DrawPass pass, int order);
  // Names the sprite the last item added shows (nothing when the list is empty).
  void tagSprite(DrawSprite sprite);
  // Paint order: pass, then order, then depth (far first), then submission.
  void sort();
  const std::vector<DrawItem>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  std::span<const glm::vec2> points(const DrawItem& it) const {
    return std::span<const glm::vec2>(points_).subspan(it.first, it.count);
  }
  // Null for a plain shape.
  const DrawText* text(const DrawItem& it) const { return it.text ? &texts_[it.text - 1] : nullptr; }
  // Null for an item that shows no sprite.
  const DrawSprite* sprite(const DrawItem& it) const { return it.sprite ? &sprites_[it.sprite - 1] : nullptr; }

  // Painted under everything (the main camera's background), always opaque.
  Color background = Color::black();

 private:
  DrawItem& push(Color color, DrawPass pass, int order, float depth);
  std::vector<DrawItem> items_;
  std::vector<glm::vec2> points_;
  std::vector<DrawText> texts_;
  std::vector<DrawSprite> sprites_;
  uint32_t seq_ = 0;
};

// An RGBA picture, 8 bits a channel, rows stored top first as in a PNG.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  // Row 0 is the top row.
  Color pixel(int x, int row) const;
  // The pixel under a screen point (origin bottom-left).
  Color atScreen(glm::vec2 screen) const;
};

// Paints a sorted list; no smoothing, so pictures are exact and repeatable.
Bitmap rasterize(const DrawList& list, int width, int height);
// The same into a picture kept from frame to frame (its storage is reused), or straight
// into width * height * 4 bytes of pixels, top row first (a texture the window holds).
void rasterize(const DrawList& list, int width, int height, Bitmap& into);
void rasterize(const DrawList& list, int width, int height, uint8_t* rgba);

// False, with the reason in the log, when the file cannot be written.
bool writePng(const std::filesystem::path& path, const Bitmap& image);

}  // namespace zv
