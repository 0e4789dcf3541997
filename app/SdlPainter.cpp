#include "app/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "app/SdlText.h"

namespace zv::app {

namespace {

SDL_Color sdlColor(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

SDL_Rect sdlRect(const Viewport& v) { return {v.x, v.y, v.width, v.height}; }

// Enough sides that a circle looks round at its size on screen, few for a spark.
int ellipseSides(float radiusPixels) { return std::clamp(static_cast<int>(radiusPixels * 0.7f), 8, 72); }

}  // namespace

void SdlPainter::flush() {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  triangles_ += indices_.size() / 3;
  vertices_.clear();
  indices_.clear();
}

void SdlPainter::shape(const DrawList& list, const DrawItem& it, const ScreenMapping& mapping) {
  if (it.color.a <= 0) return;
  SDL_Color c = sdlColor(it.color);
  auto pts = list.points(it);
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
  if (!tint.any()) return;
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
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (mapping.view.empty()) return;
  SDL_Rect view = sdlRect(mapping.view);
  SDL_RenderSetClipRect(renderer_, &view);
  SDL_Color bg = sdlColor(list.background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &view);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  bool tinted = false;
  for (const DrawItem& it : list.items()) {
    if (!tinted && it.pass != DrawPass::World) {
      flush();
      tintWorld(tint, mapping.view);
      tinted = true;
    }
    if (const DrawText* t = list.text(it)) {
      if (text_ && text_->ready()) {
        flush();
        text_->draw(*t, it.color, mapping);
        continue;
      }
    }
    shape(list, it, mapping);
  }
  flush();
  if (!tinted) tintWorld(tint, mapping.view);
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
