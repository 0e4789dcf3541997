#pragma once
// How the window lays a UI text out: rich-text tags dropped, lines broken at '\n', and
// words wrapped to the widget's width as the font measures them. A word wider than the
// width keeps its own line and runs over, as does a text taller than its widget: a
// placeholder rectangle must never hide what the game says.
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

// The code points of UTF-8 text; a broken sequence gives U+FFFD and moves on.
std::vector<char32_t> codePoints(std::string_view text);

}  // namespace zv::app
