#include "app/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>

#include "app/SdlSprites.h"
#include "app/SdlText.h"

namespace zv::app {

namespace {

SDL_Color sdlColor(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

SDL_Rect sdlRect(const Viewport& v) { return {v.x, v.y, v.width, v.height}; }

// Enough sides that a circle looks round at its size on screen, few for a spark.
int ellipseSides(float radiusPixels) { return std::clamp(static_cast<int>(radiusPixels * 0.7f), 8, 72); }

}  // namespace

namespace {
// The rasteriser is our own code, SDL a system library that is always optimised: in a
// build without optimisation SDL's triangles are the quicker of the two.
#ifdef NDEBUG
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlText* text, std::optional<bool> rasterWorld)
    : renderer_(renderer), text_(text), sprites_(std::make_unique<SdlSprites>(renderer)) {
  SDL_RendererInfo info{};
  bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  software_ = rasterWorld.value_or(software && kOptimised);
}

SdlPainter::~SdlPainter() {
  if (picture_) SDL_DestroyTexture(picture_);
}

size_t SdlPainter::rasterWorld(const DrawList& list, const ScreenMapping& mapping) {
  const auto& items = list.items();
  size_t end = 0;
  // The picture holds the world up to its first drawing; SDL paints on from there.
  while (end < items.size() && items[end].pass == DrawPass::World && !hasDrawing(list, items[end])) ++end;
  if (end == 0) {
    // Nothing before the first drawing (the ground comes first): the background is all.
    SDL_Color bg = sdlColor(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_Rect view = sdlRect(mapping.view);
    SDL_RenderFillRect(renderer_, &view);
    return 0;
  }
  // The game's screen scaled to the picture's pixels; the rasteriser puts y up itself.
  float k = mapping.view.scale;
  world_.clear();
  world_.background = list.background;
  std::vector<glm::vec2>& pts = points_;
  for (size_t i = 0; i < end; ++i) {
    const DrawItem& it = items[i];
    auto src = list.points(it);
    pts.assign(src.begin(), src.end());
    for (glm::vec2& p : pts) p *= k;
    if (it.kind == DrawItem::Kind::Polygon)
      world_.addPolygon(pts, it.color, it.pass, it.order, it.depth);
    else
      world_.addEllipse(pts[0], pts[1], pts[2], it.color, it.pass, it.order, it.depth);
  }
  int w = mapping.view.width, h = mapping.view.height;
  if (!picture_ || w != pictureW_ || h != pictureH_) {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    pictureW_ = w;
    pictureH_ = h;
    if (picture_) SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  }
  if (!picture_) return end;
  // The picture is painted where the texture keeps its pixels, so nothing is copied up;
  // a texture with padded rows gets the frame's kept bitmap copied in instead.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(picture_, nullptr, &pixels, &pitch) == 0) {
    if (pitch == w * 4) {
      rasterize(world_, w, h, static_cast<uint8_t*>(pixels));
    } else {
      rasterize(world_, w, h, bitmap_);
      for (int row = 0; row < h; ++row)
        std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(row) * static_cast<size_t>(pitch),
                    bitmap_.rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(w) * 4,
                    static_cast<size_t>(w) * 4);
    }
    SDL_UnlockTexture(picture_);
  } else {
    rasterize(world_, w, h, bitmap_);
    SDL_UpdateTexture(picture_, nullptr, bitmap_.rgba.data(), w * 4);
  }
  SDL_Rect dst = sdlRect(mapping.view);
  SDL_RenderCopy(renderer_, picture_, nullptr, &dst);
  return end;
}

void SdlPainter::setOpaque(bool opaque) {
  if (opaque == opaque_) return;
  flush();
  opaque_ = opaque;
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool SdlPainter::uprightRect(std::span<const glm::vec2> pts, const Color& color, const ScreenMapping& mapping) {
  if (pts.size() != 4) return false;
  glm::vec2 lo = glm::min(glm::min(pts[0], pts[1]), glm::min(pts[2], pts[3]));
  glm::vec2 hi = glm::max(glm::max(pts[0], pts[1]), glm::max(pts[2], pts[3]));
  for (glm::vec2 p : pts)
    if ((p.x != lo.x && p.x != hi.x) || (p.y != lo.y && p.y != hi.y)) return false;
  // Each corner on the box's edges is not yet a box: a diamond's corners are too.
  for (size_t i = 0; i < 4; ++i) {
    glm::vec2 a = pts[i], b = pts[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y) return false;
  }
  flush();
  glm::vec2 tl = mapping.toWindow({lo.x, hi.y}), br = mapping.toWindow({hi.x, lo.y});
  SDL_FRect r{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
  SDL_Color c = sdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &r);
  return true;
}

void SdlPainter::flush() {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  triangles_ += indices_.size() / 3;
  vertices_.clear();
  indices_.clear();
}

bool SdlPainter::hasDrawing(const DrawList& list, const DrawItem& it) {
  const DrawSprite* s = list.sprite(it);
  return s && sprites_->available(s->name);
}

bool SdlPainter::drawing(const DrawList& list, const DrawItem& it, const ScreenMapping& mapping) {
  const DrawSprite* s = list.sprite(it);
  if (!s) return false;
  float k = mapping.view.scale;
  float w = 2.0f * std::hypot(s->axisU.x, s->axisU.y) * k, h = 2.0f * std::hypot(s->axisV.x, s->axisV.y) * k;
  if (w < 0.5f || h < 0.5f) return true;  // too small to see
  // Laid along a line: the square picture at the line's width, stretched along the segment.
  const SdlSprites::Picture pic = sprites_->picture(s->name, w, s->along ? w : h);
  SDL_Texture* tex = pic.texture;
  if (!tex) return false;
  if (s->tint.a <= 0) return true;
  setOpaque(false);
  flush();
  SDL_Color c = sdlColor(s->tint);
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);

  // A copy, turned and mirrored as the sprite's axes say: far quicker than textured
  // triangles on a software renderer. Turned counter-clockwise on the screen (y up) is
  // turned the other way in the window's pixels (y down).
  // At the picture's own size (the drawn size rounded up to its step): a copy that scales
  // costs a software renderer a picture of its own each time.
  // A picture capped below its box's size is stretched onto the box; any other is copied
  // at its own size (the loader may make one side a pixel or two short of the step).
  float tw = static_cast<float>(pic.width), th = static_cast<float>(pic.height);
  if (s->along || std::max(w, h) > static_cast<float>(SdlSprites::kMaxPixels)) {
    tw = w;
    th = h;
  }
  glm::vec2 mid = mapping.toWindow(s->centre);
  SDL_FRect dst{std::round(mid.x - tw * 0.5f), std::round(mid.y - th * 0.5f), tw, th};
  const glm::vec2 u = s->axisU, v = s->axisV;
  const bool mirrored = u.x * v.y - u.y * v.x < 0;
  // A mirrored sprite is the picture flipped sideways, then turned as its flipped axis says.
  const glm::vec2 across = mirrored ? -u : u;
  const float degrees = -std::atan2(across.y, across.x) * 57.29578f;
  if (!mirrored && std::fabs(degrees) < 0.01f)
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
  else
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, degrees, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  triangles_ += 2;
  ++drawings_;
  return true;
}

void SdlPainter::shape(const DrawList& list, const DrawItem& it, const ScreenMapping& mapping) {
  if (it.color.a <= 0) return;
  SDL_Color c = sdlColor(it.color);
  setOpaque(c.a == 255);
  auto pts = list.points(it);
  if (it.kind == DrawItem::Kind::Polygon && uprightRect(pts, it.color, mapping)) return;
  int base = static_cast<int>(vertices_.size());
  auto vertex = [&](glm::vec2 screen) {
    glm::vec2 w = mapping.toWindow(screen);
    vertices_.push_back({{w.x, w.y}, c, {0, 0}});
  };
  int corners = 0;
  if (it.kind == DrawItem::Kind::Polygon) {
    for (glm::vec2 p : pts) vertex(p);
    corners = static_cast<int>(pts.size());
  } else {
    glm::vec2 centre = pts[0], u = pts[1], v = pts[2];
    float radius = std::max(std::hypot(u.x, u.y), std::hypot(v.x, v.y)) * mapping.view.scale;
    corners = ellipseSides(radius);
    for (int i = 0; i < corners; ++i) {
      float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(corners);
      vertex(centre + u * std::cos(a) + v * std::sin(a));
    }
  }
  // A fan: the shapes are convex.
  for (int i = 1; i + 1 < corners; ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
}

void SdlPainter::tintWorld(const WorldTint& tint, const Viewport& view) {
  flush();
  if (!tint.any()) return;
  opaque_ = false;
  SDL_Rect r = sdlRect(view);
  if (tint.multiply != Color::white()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer_, toByte(tint.multiply.r), toByte(tint.multiply.g), toByte(tint.multiply.b), 255);
    SDL_RenderFillRect(renderer_, &r);
  }
  if (tint.add.a > 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawColor(renderer_, toByte(tint.add.r), toByte(tint.add.g), toByte(tint.add.b), 255);
    SDL_RenderFillRect(renderer_, &r);
  }
  if (tint.fog.a > 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_Color f = sdlColor(tint.fog);
    SDL_SetRenderDrawColor(renderer_, f.r, f.g, f.b, f.a);
    SDL_RenderFillRect(renderer_, &r);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::paint(const DrawList& list, const ScreenMapping& mapping, const WorldTint& tint) {
  triangles_ = 0;
  drawings_ = 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (mapping.view.empty()) return;
  SDL_Rect view = sdlRect(mapping.view);
  SDL_RenderSetClipRect(renderer_, &view);

  const auto& items = list.items();
  size_t i = 0;
  if (software_) {
    i = rasterWorld(list, mapping);
  } else {
    SDL_Color bg = sdlColor(list.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &view);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  opaque_ = false;

  bool tinted = false;
  for (; i < items.size(); ++i) {
    const DrawItem& it = items[i];
    if (!tinted && it.pass != DrawPass::World) {
      tintWorld(tint, mapping.view);
      tinted = true;
    }
    if (const DrawText* t = list.text(it)) {
      if (text_ && text_->ready()) {
        setOpaque(false);
        flush();
        text_->draw(*t, it.color, mapping);
        continue;
      }
    }
    if (drawing(list, it, mapping)) continue;
    shape(list, it, mapping);
  }
  flush();
  if (!tinted) tintWorld(tint, mapping.view);
  setOpaque(false);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool readPixels(SDL_Renderer* renderer, const Viewport& view, std::vector<uint8_t>& rgba) {
  if (view.empty()) return false;
  rgba.assign(static_cast<size_t>(view.width) * static_cast<size_t>(view.height) * 4, 0);
  SDL_Rect r = sdlRect(view);
  // ABGR in a 32-bit word is R, G, B, A in memory on a little-endian machine; RGBA32 says so on any.
  return SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, rgba.data(), view.width * 4) == 0;
}

}  // namespace zv::app
