#include "app/WindowText.h"

#include <algorithm>
#include <array>

namespace zv::app {

namespace {

constexpr std::array<std::string_view, 5> kTags = {"b", "i", "color", "size", "material"};

// The length of a markup tag at the start of `s`, or 0 when it is none.
size_t tagLength(std::string_view s) {
  if (s.size() < 3 || s[0] != '<') return 0;
  size_t close = s.find('>');
  if (close == std::string_view::npos) return 0;
  std::string_view inner = s.substr(1, close - 1);
  if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
  size_t eq = inner.find('=');
  std::string_view name = inner.substr(0, eq);
  for (std::string_view tag : kTags)
    if (name == tag && (eq != std::string_view::npos || inner.size() == tag.size())) return close + 1;
  return 0;
}

}  // namespace

std::string stripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (size_t n = tagLength(text.substr(i))) {
      i += n;
      continue;
    }
    out += text[i++];
  }
  return out;
}

namespace {

// Writing without blanks between words may break between its characters: Chinese and
// Japanese anywhere but before a closing mark or after an opening one; Thai, when a run
// is wider than the line, between its letters but never before a vowel or tone mark that
// sits on the letter before, nor after a vowel written before its consonant.
bool cjk(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
bool closing(char32_t c) {
  return std::u32string_view(U"、。，．！？：；」』）〉》】〕ー…・,.!?:;)%]>").find(c) != std::u32string_view::npos;
}
bool opening(char32_t c) { return std::u32string_view(U"「『（〈《【〔“‘(<[◇").find(c) != std::u32string_view::npos; }
bool thai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
bool thaiMark(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }
bool thaiLeading(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }

struct Piece {
  std::string_view text;
  bool blankBefore;
};

// One word (no blanks) cut where it may break. `thaiToo`: also between Thai letters.
void cutWord(std::string_view word, bool blankBefore, bool thaiToo, std::vector<Piece>& out) {
  size_t pieceStart = 0, i = 0;
  char32_t prev = 0;
  bool first = true;
  while (i < word.size()) {
    const size_t at = i;
    const unsigned char b = static_cast<unsigned char>(word[i]);
    const size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    const std::vector<char32_t> cp = codePoints(word.substr(i, len));
    const char32_t c = cp.empty() ? 0 : cp.front();
    i += len;
    if (first) {
      first = false;
      prev = c;
      continue;
    }
    bool breakHere = false;
    if (!closing(c) && !opening(prev)) {
      if (cjk(c) || cjk(prev)) breakHere = true;
      if (thaiToo && thai(c) && thai(prev) && !thaiMark(c) && !thaiLeading(prev)) breakHere = true;
    }
    if (breakHere) {
      out.push_back({word.substr(pieceStart, at - pieceStart), pieceStart == 0 && blankBefore});
      pieceStart = at;
    }
    prev = c;
  }
  out.push_back({word.substr(pieceStart), pieceStart == 0 && blankBefore});
}

}  // namespace

std::vector<std::string> layoutLines(std::string_view text, float width,
                                     const std::function<float(std::string_view)>& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (width <= 0 || measure(para) <= width) {
      lines.emplace_back(para);
    } else {
      std::vector<Piece> pieces;
      size_t i = 0;
      bool firstWord = true;
      while (i <= para.size()) {
        size_t space = para.find(' ', i);
        std::string_view word = para.substr(i, space == std::string_view::npos ? std::string_view::npos : space - i);
        cutWord(word, !firstWord, measure(word) > width, pieces);
        firstWord = false;
        if (space == std::string_view::npos) break;
        i = space + 1;
      }
      std::string line;
      bool empty = true;
      for (const Piece& p : pieces) {
        std::string tryLine = empty ? std::string(p.text) : line + (p.blankBefore ? " " : "") + std::string(p.text);
        if (!empty && measure(tryLine) > width) {
          lines.push_back(std::move(line));
          line = std::string(p.text);
        } else {
          line = std::move(tryLine);
        }
        empty = false;
      }
      lines.push_back(std::move(line));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

FittedText fitText(std::string_view text, float boxWidth, float boxHeight, int size, float lineSpacing,
                   const TextMetrics& metrics, int floor) {
  const float spacing = std::max(lineSpacing, 0.0f);
  auto layoutAt = [&](int s) {
    FittedText f;
    f.size = s;
    f.lines = layoutLines(text, boxWidth, [&](std::string_view l) { return metrics.width(l, s); });
    for (const std::string& l : f.lines) f.width = std::max(f.width, metrics.width(l, s));
    f.height = metrics.lineSkip(s) * spacing * static_cast<float>(f.lines.size());
    // Half a pixel of slack: a line measured in whole pixels that exactly fills its box fits.
    f.fits = (boxWidth <= 0 || f.width <= boxWidth + 0.5f) && (boxHeight <= 0 || f.height <= boxHeight + 0.5f);
    return f;
  };
  FittedText f = layoutAt(size);
  if (f.fits) return f;
  const int smallest = std::min(size, std::max({floor, (size + 1) / 2, 1}));
  // A smaller size never needs more room, so the largest size that fits is found by halving.
  FittedText best = layoutAt(smallest);
  if (!best.fits) return best;
  int lo = smallest, hi = size - 1;
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    FittedText t = layoutAt(mid);
    if (t.fits) {
      lo = mid;
      best = std::move(t);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((n & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace zv::app
