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
#include <set>
#include <utility>
#include <vector>

namespace zv::app {

class SdlSprites {
 public:
  // A picture's longest side.
  static constexpr int kMaxPixels = 4096;

  // The folder the drawings come from: $ZV_ART_DIR when set, else the source tree's.
  static std::filesystem::path artDir();
  // Every drawing under `dir`, by sprite name (the file's name without ".svg").
  static std::map<std::string, std::filesystem::path, std::less<>> index(const std::filesystem::path& dir);
  // The whole pixel above, up to 64; above that sizes go up in steps of about 4 %, so a
  // sprite that grows in a tween is drawn again a few times, not on every frame.
  static int stepSize(float pixels);
  // The picture's size for a box of that many pixels: each side stepped, and a side past
  // the largest picture brings the other down with it, so the drawing keeps its proportions.
  static std::pair<int, int> pictureSize(float widthPixels, float heightPixels);

  explicit SdlSprites(SDL_Renderer* renderer, const std::filesystem::path& dir = artDir());
  ~SdlSprites();
  SdlSprites(const SdlSprites&) = delete;
  SdlSprites& operator=(const SdlSprites&) = delete;

  bool has(std::string_view name) const { return files_.find(name) != files_.end(); }
  // `has`, logging once a name that has no file.
  bool available(std::string_view name);
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // The drawing at (about) that many pixels, or no texture: no file (logged once) or a file
  // that does not rasterise (logged once, then the shape shows).
  Picture picture(std::string_view name, float widthPixels, float heightPixels);
  SDL_Texture* texture(std::string_view name, float widthPixels, float heightPixels) {
    return picture(name, widthPixels, heightPixels).texture;
  }
  size_t files() const { return files_.size(); }
  size_t cached() const { return cached_; }

 private:
  struct Sized {
    int w, h;
    Picture picture;
  };
  struct Entry {
    std::filesystem::path file;
    std::vector<Sized> sizes;  // a sprite is drawn at a few sizes at most
    bool bad = false;  // said once that it does not draw
  };
  void clear();

  SDL_Renderer* renderer_;
  // By name, found by the name's view: no string is made to look a drawing up.
  std::map<std::string, Entry, std::less<>> files_;
  std::set<std::string, std::less<>> reported_;  // the names without a file, said once
  size_t cached_ = 0, bytes_ = 0;
};

// Rasterises one SVG file at w x h pixels, RGBA; null (with SDL's reason) when it fails.
SDL_Surface* loadSvg(const std::filesystem::path& file, int width, int height);
// Whether an SVG text's root element gives itself a size: a positive width and height, or
// a viewBox with one. SDL_image keeps (and never frees) what it made of a file without
// one, so such a file is refused before it gets there.
bool svgHasSize(std::string_view svg);

}  // namespace zv::app
