#pragma once
// How the window lays a UI text out: rich-text tags dropped, lines broken at '\n', words
// wrapped to the widget's width as the font measures them, and a text that still does not
// fit its widget made smaller until it does (the best fit): what the game says stays
// inside the box drawn for it. Below half its size a text is no longer shrunk; it then
// runs over, and the screens' text test names it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::app {

// Without the UI's markup: <b> <i> <color=...> <size=...> <material=...> and their ends.
// Any other '<' stays as written.
std::string stripRichText(std::string_view text);

// The lines to write. `measure` gives a text's width in the same unit as `width`;
// a width of 0 or less wraps nothing.
std::vector<std::string> layoutLines(std::string_view text, float width,
                                     const std::function<float(std::string_view)>& measure);

// A text laid out in a box: the size it is drawn at and its lines.
struct FittedText {
  int size = 0;
  std::vector<std::string> lines;
  float width = 0, height = 0;  // the block's extent at that size
  bool fits = true;             // false: even the smallest size allowed runs over the box
};

// How a font measures at a pixel size: a line's width and the distance between lines.
struct TextMetrics {
  std::function<float(std::string_view, int size)> width;
  std::function<float(int size)> lineSkip;
};

// The largest size from `size` down to half of it (and never below `floor`) at which the
// wrapped lines fit `box`; the smallest of them, marked as not fitting, when none does.
// A box of no width or height takes the text at its own size.
FittedText fitText(std::string_view text, float boxWidth, float boxHeight, int size, float lineSpacing,
                   const TextMetrics& metrics, int floor = 1);

// The code points of UTF-8 text; a broken sequence gives U+FFFD and moves on.
std::vector<char32_t> codePoints(std::string_view text);

}  // namespace zv::app
