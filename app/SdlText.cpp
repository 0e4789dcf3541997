/*
 * Lays out and draws UI texts through three caches that feed one another: a fit keeps the face,
 * final size and broken lines of a text in a box, a line keeps the texture of one rendered string,
 * and a font keeps one face opened at one size. Until open() has filled the list of faces, fit()
 * and draw() do nothing. Each lookup stamps its entry with the frame counter, and endFrame() moves
 * the counter on and drops what has gone stale. Faces are known by their place in files_, so font
 * roles append to that list and never reorder it.
 */
#include "app/SdlText.h"

#include <algorithm>
#include <cmath>

#include "app/WindowFonts.h"
#include "app/WindowLayout.h"
#include "app/WindowText.h"
#include "engine/Log.h"

namespace zv::app {

namespace {
constexpr int kMinSize = 4, kMaxSize = 320;
constexpr uint64_t kKeepFrames = 120;  // two seconds unused and a line's texture goes
}  // namespace

// Fonts must close while SDL2_ttf is still running, and the textures must go while the renderer
// that made them is alive, so this object has to die before its renderer.
SdlText::~SdlText() {
  for (auto& [key, l] : lines_) SDL_DestroyTexture(l.texture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f.font);
  if (ttfStarted_) TTF_Quit();
}

bool SdlText::open(std::string& whyNot) {
  if (!ttfStarted_) {
    // SDL2_ttf counts its starts. The flag keeps it to one, matched by the one quit in the
    // destructor, even when open() is called again after finding no font.
    if (TTF_Init() != 0) {
      whyNot = std::string("SDL2_ttf did not start: ") + TTF_GetError();
      return false;
    }
    ttfStarted_ = true;
  }
  std::string tried;
  auto main = findFont(knownFontFiles(), true, &tried);
  if (!main) {
    whyNot = "no font file was found (tried " + tried + "); install fonts-dejavu-core";
    return false;
  }
  files_ = {{*main, 0}};
  for (auto& f : findFallbackFonts(knownFallbackFontFiles()))
    if (f != *main) files_.push_back({f, 0});
  // Counted before a role can append faces, so places below ownFiles_ are the window's own. The
  // roles are forgotten because they hold places in the list just replaced.
  ownFiles_ = files_.size();
  roles_.clear();
  return true;
}

TTF_Font* SdlText::font(size_t file, int size) {
  auto key = std::make_pair(file, size);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    TTF_Font* f = TTF_OpenFontIndex(files_[file].file.c_str(), size, files_[file].face);
    if (!f) {
      Log::error("Cannot open the font " + Log::shown(files_[file].file.string()) + ": " + Log::shown(TTF_GetError()));
      return nullptr;
    }
    it = fonts_.emplace(key, Sized{f, frame_}).first;
  }
  it->second.used = frame_;
  return it->second.font;
}

const std::vector<size_t>& SdlText::roleFiles(const std::string& role) {
  auto it = roles_.find(role);
  if (it != roles_.end()) return it->second;
  std::vector<size_t> places;
  for (const FontFace& face : roleFaces(role)) {
    auto at = std::find(files_.begin(), files_.end(), face);
    // For a face not listed yet, the place is the list's length, which is where the push below
    // puts it: with 3 faces held, the new one is 3. It is worked out before the push, which may
    // invalidate the iterator.
    places.push_back(static_cast<size_t>(at - files_.begin()));
    if (at == files_.end()) files_.push_back(face);
  }
  return roles_.emplace(role, std::move(places)).first->second;
}

size_t SdlText::fileFor(const std::string& text, const std::string& role, int size) {
  std::vector<size_t> order = role.empty() ? std::vector<size_t>{} : roleFiles(role);
  for (size_t i = 0; i < ownFiles_; ++i) order.push_back(i);
  // With a single candidate there is nothing to choose, so the glyph check is skipped.
  if (order.size() == 1) return order.front();
  std::vector<char32_t> cps = codePoints(text);
  for (size_t i : order) {
    TTF_Font* f = font(i, size);
    if (!f) continue;
    // Control characters such as line breaks have no glyph and must not rule a face out.
    bool all = std::all_of(cps.begin(), cps.end(), [&](char32_t c) { return c < 0x20 || TTF_GlyphIsProvided32(f, c); });
    if (all) return i;
  }
  return order.front();
}

SdlText::Line* SdlText::line(size_t file, int size, const std::string& text) {
  auto key = std::make_tuple(file, size, text);
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    TTF_Font* f = font(file, size);
    if (!f) return nullptr;
    // Rendered in white so that draw() can tint the one texture to whatever colour is asked; the
    // colour is therefore not part of the key.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    Line l;
    l.texture = SDL_CreateTextureFromSurface(renderer_, s);
    l.w = s->w;
    l.h = s->h;
    SDL_FreeSurface(s);
    if (!l.texture) return nullptr;
    SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
    it = lines_.emplace(std::move(key), l).first;
  }
  it->second.used = frame_;
  return &it->second;
}

SdlText::Fit* SdlText::fitted(const DrawText& t, const ScreenMapping& mapping) {
  // The size asked for, in window pixels: 24 at a view scale of 1.5 gives 36.
  int size = std::clamp(static_cast<int>(std::lround(t.pixelSize * mapping.view.scale)), 0, kMaxSize);
  if (size < kMinSize) return nullptr;  // too small to read: nothing a player could see anyway
  // The text's rectangle has y going up and the window has it going down, so the top left corner
  // takes the smallest x and the largest y.
  glm::vec2 topLeft = mapping.toWindow({t.rectMin.x, t.rectMax.y});
  glm::vec2 bottomRight = mapping.toWindow({t.rectMax.x, t.rectMin.y});
  const int w = static_cast<int>(std::lround(bottomRight.x - topLeft.x));
  const int h = static_cast<int>(std::lround(bottomRight.y - topLeft.y));
  // The key has the box's size but not its position, so a text that only moves keeps its fit as
  // long as the rounded size holds. Line spacing is compared in hundredths: 1.25 becomes 125.
  auto key = std::make_tuple(t.text, t.font, size, w, h, static_cast<int>(std::lround(t.lineSpacing * 100)));
  auto it = fits_.find(key);
  if (it == fits_.end()) {
    std::string plain = stripRichText(t.text);
    Fit f;
    f.file = fileFor(plain, t.font, size);
    // Both callbacks measure with the face chosen just above, so f.file must be set first. A font
    // that does not open measures as zero.
    TextMetrics metrics{
        [&](std::string_view s, int px) {
          TTF_Font* font = this->font(f.file, px);
          int lw = 0, lh = 0;
          if (font) TTF_SizeUTF8(font, std::string(s).c_str(), &lw, &lh);
          return static_cast<float>(lw);
        },
        [&](int px) {
          TTF_Font* font = this->font(f.file, px);
          return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
        }};
    f.text = fitText(plain, static_cast<float>(w), static_cast<float>(h), size, t.lineSpacing, metrics, kMinSize);
    it = fits_.emplace(std::move(key), std::move(f)).first;
  }
  it->second.used = frame_;
  return &it->second;
}

FittedText SdlText::fit(const DrawText& t, const ScreenMapping& mapping) {
  if (!ready() || t.text.empty()) return {};
  Fit* f = fitted(t, mapping);
  return f ? f->text : FittedText{};
}

void SdlText::draw(const DrawText& t, Color color, const ScreenMapping& mapping) {
  if (!ready() || t.text.empty() || color.a <= 0) return;
  Fit* fit = fitted(t, mapping);
  if (!fit) return;
  const FittedText& laid = fit->text;
  TTF_Font* f = font(fit->file, laid.size);
  if (!f) return;
  glm::vec2 topLeft = mapping.toWindow({t.rectMin.x, t.rectMax.y});
  glm::vec2 bottomRight = mapping.toWindow({t.rectMax.x, t.rectMin.y});
  // Inside a scroll view only what lies within it shows (and within the view it already
  // keeps); the renderer's cut is put back as it was after.
  SDL_Rect before{};
  const bool hadCut = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (hadCut) SDL_RenderGetClipRect(renderer_, &before);
  if (t.clipped) {
    const glm::vec2 lo = mapping.toWindow({t.clipMin.x, t.clipMax.y}), hi = mapping.toWindow({t.clipMax.x, t.clipMin.y});
    // Rounded outwards so that partly covered pixels stay in: an edge from 10.4 to 20.2 becomes x
    // 10 and width 11.
    SDL_Rect cut{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
                 static_cast<int>(std::ceil(hi.x) - std::floor(lo.x)), static_cast<int>(std::ceil(hi.y) - std::floor(lo.y))};
    if (hadCut) SDL_IntersectRect(&cut, &before, &cut);
    // Nothing has been changed on the renderer yet, so leaving here needs no restoring.
    if (cut.w <= 0 || cut.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &cut);
  }
  float skip = static_cast<float>(TTF_FontLineSkip(f)) * std::max(t.lineSpacing, 0.0f);
  float blockHeight = skip * static_cast<float>(laid.lines.size());
  // Alignment counts across a 3 by 3 grid from the top left: 5 gives column 2 and row 1, which is
  // right and middle.
  int col = t.alignment % 3, row = t.alignment / 3;
  float y = row == 0   ? topLeft.y
            : row == 1 ? (topLeft.y + bottomRight.y - blockHeight) * 0.5f
                       : bottomRight.y - blockHeight;
  for (const std::string& text : laid.lines) {
    if (!text.empty()) {
      if (Line* l = line(fit->file, laid.size, text)) {
        float w = static_cast<float>(l->w);
        float x = col == 0 ? topLeft.x : col == 1 ? (topLeft.x + bottomRight.x - w) * 0.5f : bottomRight.x - w;
        // The texture is shared by texts with the same string, face and size, so its tint is set
        // again before each copy.
        SDL_SetTextureColorMod(l->texture, toByte(color.r), toByte(color.g), toByte(color.b));
        SDL_SetTextureAlphaMod(l->texture, toByte(color.a));
        SDL_FRect dst{std::round(x), std::round(y), w, static_cast<float>(l->h)};
        SDL_RenderCopyF(renderer_, l->texture, nullptr, &dst);
      }
    }
    // Blank lines advance too, which keeps the gaps between paragraphs.
    y += skip;
  }
  if (t.clipped) SDL_RenderSetClipRect(renderer_, hadCut ? &before : nullptr);
}

void SdlText::endFrame() {
  ++frame_;
  // An entry used in frame 10 stays through 130 and goes at 131. A fit holds a face's place, not
  // an open font, so a font can be closed before the fits that name it; the next draw opens it
  // again.
  std::erase_if(fits_, [&](auto& kv) { return frame_ - kv.second.used > kKeepFrames; });
  std::erase_if(lines_, [&](auto& kv) {
    if (frame_ - kv.second.used <= kKeepFrames) return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  std::erase_if(fonts_, [&](auto& kv) {
    if (frame_ - kv.second.used <= kKeepFrames) return false;
    TTF_CloseFont(kv.second.font);
    return true;
  });
}

}  // namespace zv::app
