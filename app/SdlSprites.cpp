/*
 * Finds svg drawings by file name, renders them at the pixel sizes asked for and keeps the
 * textures. The folder is indexed once, at construction; a file is read when its picture is first
 * wanted. Sizes are rounded to steps so that nearby ones share a texture. A full cache is emptied
 * whole, so a texture got from picture() may be gone after the next call and must be drawn before
 * it.
 */
#include "app/SdlSprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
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
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("ZV_ART_DIR"); dir && *dir) return dir;
  return ZV_ART_DIR;
}

std::map<std::string, std::filesystem::path, std::less<>> SdlSprites::index(const std::filesystem::path& dir) {
  std::map<std::string, std::filesystem::path, std::less<>> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return out;
  // Errors go to ec instead of being thrown: a folder that cannot be walked to its end gives the
  // files found so far.
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
    // The key leaves out folder and extension, and emplace keeps the first, so stems must be
    // unique across the whole tree.
    out.emplace(it->path().stem().string(), it->path());
  }
  return out;
}

int SdlSprites::stepSize(float pixels) {
  // Written as a negation so that NaN gives 1 too.
  if (!(pixels > 1.0f)) return 1;
  if (pixels <= 64.0f) return static_cast<int>(std::ceil(pixels - 1e-3f));
  // Sixteen steps an octave above 64 pixels.
  float steps = std::ceil(std::log2(pixels) * 16.0f - 1e-4f);
  // Before the cap, 100 pixels is 106.3 steps, rounded up to 107, which is 103.07 pixels and so
  // 104. Whole sizes from 99 to 103 all give 104.
  return std::min(kMaxPixels, static_cast<int>(std::ceil(std::exp2(steps / 16.0f))));
}

namespace {
// The number an attribute of `tag` holds (` name="…"`), or 0 for none or not a number.
float attribute(std::string_view tag, std::string_view name, int index = 0) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    const size_t quote = at + name.size();
    // The space before and the =" after keep "width" from matching inside "stroke-width".
    if (!starts || tag.substr(quote, 2) != "=\"") continue;
    const size_t end = tag.find('"', quote + 2);
    if (end == std::string_view::npos) return 0;
    std::string value(tag.substr(quote + 2, end - quote - 2));
    const char* p = value.c_str();
    float number = 0;
    // Reads on to the number at `index`: in viewBox="0 0 24 32" index 2 gives 24. A list that is
    // too short gives 0.
    for (int i = 0; i <= index; ++i) {
      char* next = nullptr;
      number = std::strtof(p, &next);
      if (next == p) return 0;
      p = next;
      while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
    }
    return std::isfinite(number) ? number : 0;
  }
  return 0;
}
}  // namespace

bool svgHasSize(std::string_view svg) {
  const size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return false;
  const size_t close = svg.find('>', open);
  if (close == std::string_view::npos) return false;
  const std::string_view tag = svg.substr(open, close - open);
  if (attribute(tag, "width") > 0 && attribute(tag, "height") > 0) return true;
  return attribute(tag, "viewBox", 2) > 0 && attribute(tag, "viewBox", 3) > 0;
}

std::pair<int, int> SdlSprites::pictureSize(float widthPixels, float heightPixels) {
  float w = std::fabs(widthPixels), h = std::fabs(heightPixels);
  float longest = std::max(w, h);
  // Both sides shrink by one factor, which keeps the proportions; each is then rounded to its own
  // step.
  if (longest > kMaxPixels) {
    w *= kMaxPixels / longest;
    h *= kMaxPixels / longest;
  }
  return {stepSize(w), stepSize(h)};
}

// The caller frees the surface. On null, SDL_GetError() holds the reason, which picture() logs.
SDL_Surface* loadSvg(const std::filesystem::path& file, int width, int height) {
  std::ifstream in(file, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    SDL_SetError("it cannot be read");
    return nullptr;
  }
  if (!svgHasSize(svg)) {
    SDL_SetError("its svg element gives no size");
    return nullptr;
  }
  // The stream reads straight from svg's bytes, so the string must outlive it.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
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

// The file entries and their bad marks stay, so drawings load again on demand and a failure is not
// logged twice.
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
  // A failed load is kept as well, with a null texture, so a broken file is not read again every
  // frame.
  for (const Sized& s : found->second.sizes)
    if (s.w == w && s.h == h) return s.picture;
  // Checked before the new picture is stored, so the clearing cannot destroy it. Only sizes are
  // emptied, not files_, so `found` stays valid.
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
  // One message per file, however many sizes fail.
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
