#pragma once
// UI texts through SDL2_ttf: a font found at run time (see WindowFonts.h), opened at
// each size the screen asks for, each line drawn once into a texture and kept while it
// is in use. Without a font the texts show as their boxes, as in a headless picture.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/WindowFonts.h"
#include "app/WindowText.h"
#include "engine/render/DrawList.h"

namespace zv::app {

struct ScreenMapping;

class SdlText {
 public:
  explicit SdlText(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Starts SDL2_ttf and finds the fonts; false (with the reason) when there is none.
  bool open(std::string& whyNot);
  bool ready() const { return !files_.empty(); }
  const std::filesystem::path& fontFile() const { return files_.front().file; }

  // Writes the text in its widget's rectangle, in the colour given.
  void draw(const DrawText& text, Color color, const ScreenMapping& mapping);
  // How it is laid out there: the size after the best fit (window pixels) and the lines.
  // A text too small to read at all (below 4 pixels) gives no lines.
  FittedText fit(const DrawText& text, const ScreenMapping& mapping);
  // Lets go of the lines and sizes not used for a while.
  void endFrame();

  size_t cachedLines() const { return lines_.size(); }

 private:
  struct Line {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t used = 0;
  };
  struct Sized {
    TTF_Font* font = nullptr;
    uint64_t used = 0;
  };
  TTF_Font* font(size_t file, int size);
  // The first face that has every glyph of the text: of its font role's faces first, then
  // of the window's own (the first one when none has).
  size_t fileFor(const std::string& text, const std::string& role, int size);
  // The faces of a font role, as places in files_ (added there at first use).
  const std::vector<size_t>& roleFiles(const std::string& role);
  Line* line(size_t file, int size, const std::string& text);
  struct Fit {
    FittedText text;
    size_t file = 0;
    uint64_t used = 0;
  };
  // The fit of a text in a box, worked out once while it is on screen.
  Fit* fitted(const DrawText& text, const ScreenMapping& mapping);

  SDL_Renderer* renderer_;
  bool ttfStarted_ = false;
  std::vector<FontFace> files_;  // the main font first, then the fallbacks, then the roles' faces
  size_t ownFiles_ = 0;          // how many of them are the window's own
  std::map<std::string, std::vector<size_t>> roles_;
  std::map<std::pair<size_t, int>, Sized> fonts_;
  std::map<std::tuple<size_t, int, std::string>, Line> lines_;
  std::map<std::tuple<std::string, std::string, int, int, int, int>, Fit> fits_;
  uint64_t frame_ = 0;
};

}  // namespace zv::app
