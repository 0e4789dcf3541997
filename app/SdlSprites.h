#pragma once
// The sprites' drawings: one SVG file per sprite name under the art folder
// (content/art/<kind>/<name>.svg), rasterised by SDL_image at the size a sprite is drawn
// and kept per size. A name without a file has no drawing: the painter shows its shape,
// and the log says so once per name.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace zv::app {

class SdlSprites {
 public:
  // The folder the drawings come from: $ZV_ART_DIR when set, else the source tree's.
  static std::filesystem::path artDir();
  // Every drawing under `dir`, by sprite name (the file's name without ".svg").
  static std::map<std::string, std::filesystem::path, std::less<>> index(const std::filesystem::path& dir);
  // The whole pixel above, up to 64; above that sizes go up in steps of about 4 %, so a
  // sprite that grows in a tween is drawn again a few times, not on every frame.
  static int stepSize(float pixels);

  explicit SdlSprites(SDL_Renderer* renderer, const std::filesystem::path& dir = artDir());
  ~SdlSprites();
  SdlSprites(const SdlSprites&) = delete;
  SdlSprites& operator=(const SdlSprites&) = delete;

  bool has(std::string_view name) const { return files_.find(name) != files_.end(); }
  // `has`, logging once a name that has no file.
  bool available(std::string_view name);
  // The drawing at (about) that many pixels, or null: no file (logged once) or a file that
  // does not rasterise (logged once, then the shape shows).
  SDL_Texture* texture(std::string_view name, float widthPixels, float heightPixels);
  size_t files() const { return files_.size(); }
  size_t cached() const { return cache_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::map<std::tuple<std::string, int, int>, SDL_Texture*, std::less<>> cache_;
  std::unordered_set<std::string> reported_;
};

// Rasterises one SVG file at w x h pixels, RGBA; null (with SDL's reason) when it fails.
SDL_Surface* loadSvg(const std::filesystem::path& file, int width, int height);
// Whether an SVG text's root element gives itself a size: a positive width and height, or
// a viewBox with one. SDL_image keeps (and never frees) what it made of a file without
// one, so such a file is refused before it gets there.
bool svgHasSize(std::string_view svg);

}  // namespace zv::app
