/*
 * Collects a frame's shapes and paints them into RGBA pixels on the CPU. The add methods append an
 * item and its points to shared stores, with texts and sprites held aside and reached by index;
 * sort then settles the paint order, and rasterize walks the items as they stand, so the sort has
 * to come first. Polygons and ellipses are both cut into horizontal spans, one per pixel row, and
 * all blending happens in Canvas8::span. Coordinates count y upwards, whereas the pixel rows are
 * stored top first, so the flip is made where a pixel is addressed.
 */
#include "engine/render/DrawList.h"

#include <cstring>

#include <png.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace zv {

DrawItem& DrawList::push(Color color, DrawPass pass, int order, float depth) {
  DrawItem& it = items_.emplace_back();
  // The item's points begin where the store ends now, so the caller has to append them before
  // anything else is pushed.
  it.first = static_cast<uint32_t>(points_.size());
  it.color = color;
  it.pass = pass;
  it.order = order;
  it.depth = depth;
  it.seq = seq_++;
  return it;
}

void DrawList::addPolygon(std::span<const glm::vec2> corners, Color color, DrawPass pass, int order,
                          float depth) {
  if (corners.size() < 3) return;
  DrawItem& it = push(color, pass, order, depth);
  it.kind = DrawItem::Kind::Polygon;
  it.count = static_cast<uint32_t>(corners.size());
  points_.insert(points_.end(), corners.begin(), corners.end());
}

void DrawList::addText(std::span<const glm::vec2> box, DrawText text, Color color, DrawPass pass,
                       int order) {
  // Checked here as well as in addPolygon: if no item were added, the text would be attached to
  // the item before it.
  if (box.size() < 3) return;
  addPolygon(box, color, pass, order);
  texts_.push_back(std::move(text));
  items_.back().text = static_cast<uint32_t>(texts_.size());
}

void DrawList::tagSprite(DrawSprite sprite) {
  // Works on the last element, so a sprite must be tagged right after its shape is added and
  // before sort moves the items.
  if (items_.empty()) return;
  sprites_.push_back(std::move(sprite));
  items_.back().sprite = static_cast<uint32_t>(sprites_.size());
}

void DrawList::addEllipse(glm::vec2 centre, glm::vec2 axisU, glm::vec2 axisV, Color color,
                          DrawPass pass, int order, float depth) {
  DrawItem& it = push(color, pass, order, depth);
  it.kind = DrawItem::Kind::Ellipse;
  it.count = 3;
  points_.insert(points_.end(), {centre, axisU, axisV});
}

void DrawList::sort() {
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    // The submission number differs between items, so no two compare equal and std::sort, which is
    // not stable, still gives one repeatable order.
    return a.seq < b.seq;
  });
}

Color Bitmap::pixel(int x, int row) const {
  if (x < 0 || row < 0 || x >= width || row >= height) return Color::clear();
  const uint8_t* p = &rgba[(static_cast<size_t>(row) * width + x) * 4];
  return rgb(p[0], p[1], p[2], p[3]);
}

Color Bitmap::atScreen(glm::vec2 screen) const {
  // Rounding down instead of truncating keeps -0.5 off the picture, where pixel returns clear,
  // rather than reading the edge column. In a picture 100 high, y = 0.5 is row 99.
  return pixel(static_cast<int>(std::floor(screen.x)),
               height - 1 - static_cast<int>(std::floor(screen.y)));
}

namespace {

struct Canvas8 {
  int w, h;
  uint8_t* px;  // w * h pixels of 4 bytes, top row first

  // Source-over onto the span [x0, x1) of one row (counted from the bottom).
  void span(int y, float x0, float x1, const Color& c) {
    if (y < 0 || y >= h) return;
    // pixel centres at i + 0.5 inside [x0, x1)
    int i0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f)));
    // For x0 = 1.2 and x1 = 3.5 the bounds are 1 and 3, so pixels 1 and 2 are painted, with
    // centres 1.5 and 2.5. Shapes that share an edge therefore neither overlap nor leave a gap
    // there.
    int i1 = std::min(w, static_cast<int>(std::ceil(x1 - 0.5f)));
    if (i0 >= i1) return;
    float a = std::clamp(c.a, 0.0f, 1.0f);
    if (a <= 0) return;
    float sr = std::clamp(c.r, 0.0f, 1.0f) * 255.0f, sg = std::clamp(c.g, 0.0f, 1.0f) * 255.0f,
          sb = std::clamp(c.b, 0.0f, 1.0f) * 255.0f;
    uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * w + i0) * 4];
    if (a >= 1.0f) {  // most placeholders are opaque: no blending to do
      const uint8_t solid[4] = {toByte(c.r), toByte(c.g), toByte(c.b), 255};
      for (int i = i0; i < i1; ++i, p += 4) std::copy_n(solid, 4, p);
      return;
    }
    for (int i = i0; i < i1; ++i, p += 4) {
      float da = p[3] / 255.0f;
      // Alpha is straight, so the weighted colours are divided by the combined alpha again.
      // Half-transparent white over opaque black gives 127.5, stored as 128, with alpha still 255.
      float oa = a + da * (1 - a);
      auto mix = [&](float s, uint8_t d) {
        float v = oa > 0 ? (s * a + d * da * (1 - a)) / oa : 0.0f;
        return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
      };
      p[0] = mix(sr, p[0]);
      p[1] = mix(sg, p[1]);
      p[2] = mix(sb, p[2]);
      p[3] = static_cast<uint8_t>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
    }
  }

  void polygon(std::span<const glm::vec2> pts, const Color& color) {
    float ymin = pts[0].y, ymax = ymin;
    for (const glm::vec2& p : pts) {
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
    int r0 = std::max(0, static_cast<int>(std::ceil(ymin - 0.5f)));
    int r1 = std::min(h, static_cast<int>(std::ceil(ymax - 0.5f)));
    for (int r = r0; r < r1; ++r) {
      float y = static_cast<float>(r) + 0.5f;
      float lo = INFINITY, hi = -INFINITY;
      for (size_t k = 0; k < pts.size(); ++k) {
        glm::vec2 a = pts[k], b = pts[(k + 1) % pts.size()];
        if ((a.y <= y) == (b.y <= y)) continue;  // half-open: a shared corner counts once
        // Horizontal edges were skipped by the test above, so the divisor is never zero.
        float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
      // A single span from the leftmost to the rightmost crossing is enough because the corners
      // are convex; a concave outline would have its notches filled.
      if (lo < hi) span(r, lo, hi, color);
    }
  }

  void ellipse(std::span<const glm::vec2> pts, const Color& color) {
    glm::vec2 c = pts[0], u = pts[1], v = pts[2];
    float det = u.x * v.y - v.x * u.y;
    // Half-axes that are parallel or zero enclose no area, and the matrix has no inverse.
    if (std::fabs(det) < 1e-6f) return;
    // q = M^-1 (p - c) with M = [u v]; inside when |q| <= 1
    float ia = v.y / det, ib = -v.x / det, ic = -u.y / det, id = u.x / det;
    // The topmost point of a turned ellipse combines both axes, hence the root of the squared y
    // parts. With u = (3, 0) and v = (0, 2) this is 2.
    float ry = std::sqrt(u.y * u.y + v.y * v.y);
    int r0 = std::max(0, static_cast<int>(std::ceil(c.y - ry - 0.5f)));
    int r1 = std::min(h, static_cast<int>(std::ceil(c.y + ry - 0.5f)));
    for (int r = r0; r < r1; ++r) {
      float dy = static_cast<float>(r) + 0.5f - c.y;
      // q(x) = A + B dx, with dx = x - c.x
      float ax = ib * dy, ay = id * dy, bx = ia, by = ic;
      // Setting |q|² = 1 along the row gives a quadratic in dx whose two roots are the ends of the
      // span. qa cannot be zero here, since that would need both axes to have no y part, and then
      // det would be zero.
      float qa = bx * bx + by * by, qb = 2 * (ax * bx + ay * by), qc = ax * ax + ay * ay - 1;
      float disc = qb * qb - 4 * qa * qc;
      // The row misses the ellipse or only touches it.
      if (disc <= 0) continue;
      float s = std::sqrt(disc);
      span(r, c.x + (-qb - s) / (2 * qa), c.x + (-qb + s) / (2 * qa), color);
    }
  }
};

}  // namespace

void rasterize(const DrawList& list, int width, int height, uint8_t* rgba) {
  width = std::max(0, width);
  height = std::max(0, height);
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  // Leaves before the pixel pointer is used, so an empty Bitmap may pass whatever its empty
  // vector's data() returns.
  if (bytes == 0) return;
  const uint8_t bg[4] = {toByte(list.background.r), toByte(list.background.g),
                         toByte(list.background.b), 255};
  // One pixel, then the filled part copied onto the rest, doubling each time.
  std::copy_n(bg, 4, rgba);
  // For ten pixels, 40 bytes, the copies are 4, 8, 16 and then the last 8. A copy is never longer
  // than the part already filled, so source and target do not overlap, as memcpy requires.
  for (size_t done = 4; done < bytes; done *= 2) std::memcpy(rgba + done, rgba, std::min(done, bytes - done));
  Canvas8 cv{width, height, rgba};
  for (const DrawItem& it : list.items()) {
    if (it.kind == DrawItem::Kind::Polygon)
      cv.polygon(list.points(it), it.color);
    else
      cv.ellipse(list.points(it), it.color);
  }
}

void rasterize(const DrawList& list, int width, int height, Bitmap& into) {
  into.width = std::max(0, width);
  into.height = std::max(0, height);
  // Old pixels may survive the resize, but the background fill overwrites them all.
  into.rgba.resize(static_cast<size_t>(into.width) * static_cast<size_t>(into.height) * 4);
  rasterize(list, into.width, into.height, into.rgba.data());
}

Bitmap rasterize(const DrawList& list, int width, int height) {
  Bitmap bm;
  rasterize(list, width, height, bm);
  return bm;
}

bool writePng(const std::filesystem::path& path, const Bitmap& image) {
  if (image.width <= 0 || image.height <= 0) {
    Log::error("Screenshot: nothing to write to " + Log::shown(path.string()) + " (empty picture)");
    return false;
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(image.width);
  img.height = static_cast<png_uint_32>(image.height);
  img.format = PNG_FORMAT_RGBA;
  // Flat placeholder colours compress well even on the fast setting.
  img.flags = PNG_IMAGE_FLAG_FAST;
  // The zero row stride tells libpng that the rows are tightly packed, top row first, which is how
  // Bitmap holds them.
  if (!png_image_write_to_file(&img, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
    Log::error("Screenshot: cannot write " + Log::shown(path.string()) + ": " + Log::shown(img.message));
    png_image_free(&img);
    return false;
  }
  return true;
}

}  // namespace zv
