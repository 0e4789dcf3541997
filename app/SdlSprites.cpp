#include "app/SdlSprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

#ifndef ZV_ART_DIR
#define ZV_ART_DIR "content/art"
#endif

namespace zv::app {

namespace {
// Past this many pictures, or this many bytes of them, in the cache it starts again, so a
// long play cannot fill memory. A stage's ground at the 540 x 960 window is some 8 MB.
constexpr size_t kMaxCached = 768;
constexpr size_t kMaxBytes = size_t{96} << 20;
}  // namespace

std::filesystem::path SdlSprites::artDir() {
  if (const char* dir = std::getenv("ZV_ART_DIR"); dir && *dir) return dir;
  return ZV_ART_DIR;
}

std::map<std::string, std::filesystem::path, std::less<>> SdlSprites::index(const std::filesystem::path& dir) {
  std::map<std::string, std::filesystem::path, std::less<>> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return out;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
    out.emplace(it->path().stem().string(), it->path());
  }
  return out;
}

int SdlSprites::stepSize(float pixels) {
  if (!(pixels > 1.0f)) return 1;
  if (pixels <= 64.0f) return static_cast<int>(std::ceil(pixels - 1e-3f));
  // Sixteen steps an octave above 64 pixels.
  float steps = std::ceil(std::log2(pixels) * 16.0f - 1e-4f);
  return std::min(kMaxPixels, static_cast<int>(std::ceil(std::exp2(steps / 16.0f))));
}

std::pair<int, int> SdlSprites::pictureSize(float widthPixels, float heightPixels) {
  float w = std::fabs(widthPixels), h = std::fabs(heightPixels);
  float longest = std::max(w, h);
  if (longest > kMaxPixels) {
    w *= kMaxPixels / longest;
    h *= kMaxPixels / longest;
  }
  return {stepSize(w), stepSize(h)};
}

SDL_Surface* loadSvg(const std::filesystem::path& file, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

SdlSprites::SdlSprites(SDL_Renderer* renderer, const std::filesystem::path& dir) : renderer_(renderer) {
  for (auto& [name, file] : index(dir)) files_.emplace(name, Entry{file, {}});
}

SdlSprites::~SdlSprites() { clear(); }

void SdlSprites::clear() {
  for (auto& [name, e] : files_) {
    for (Sized& s : e.sizes)
      if (s.picture.texture) SDL_DestroyTexture(s.picture.texture);
    e.sizes.clear();
  }
  cached_ = 0;
  bytes_ = 0;
}

bool SdlSprites::available(std::string_view name) {
  if (has(name)) return true;
  if (reported_.find(name) == reported_.end()) {
    reported_.emplace(name);
    Log::info("Sprite \"" + std::string(name) + "\" has no drawing; it shows as its shape");
  }
  return false;
}

SdlSprites::Picture SdlSprites::picture(std::string_view name, float widthPixels, float heightPixels) {
  auto found = files_.find(name);
  if (found == files_.end()) {
    available(name);
    return {};
  }
  auto [w, h] = pictureSize(widthPixels, heightPixels);
  for (const Sized& s : found->second.sizes)
    if (s.w == w && s.h == h) return s.picture;
  if (cached_ >= kMaxCached || bytes_ + static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > kMaxBytes) clear();
  Entry& e = found->second;
  Picture pic;
  if (SDL_Surface* s = loadSvg(e.file, w, h)) {
    pic.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (pic.texture) {
      SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
      SDL_QueryTexture(pic.texture, nullptr, nullptr, &pic.width, &pic.height);
    }
  }
  if (!pic.texture && !e.bad) {
    e.bad = true;
    Log::error("Sprite \"" + std::string(name) + "\": " + e.file.string() + " does not draw (" + SDL_GetError() +
               "); it shows as its shape");
  }
  e.sizes.push_back({w, h, pic});
  ++cached_;
  bytes_ += static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height) * 4;
  return pic;
}

}  // namespace zv::app
