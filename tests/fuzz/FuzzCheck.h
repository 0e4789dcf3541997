#pragma once
// What every fuzzer asks of the log: a line shows outside text escaped, so it holds no
// control character and no byte that is not UTF-8, whatever the input was.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"

namespace zv::fuzz {

// Stops the run (libFuzzer keeps the input) with a reason.
[[noreturn]] inline void fail(const char* why, std::string_view text) {
  std::fprintf(stderr, "fuzz check failed: %s: %.*s\n", why, static_cast<int>(text.size()), text.data());
  std::abort();
}

// Plain UTF-8 without C0 or C1 controls or DEL. Written apart from the escaper on purpose.
inline bool cleanText(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) return false;
      ++i;
      continue;
    }
    std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > s.size() || c > 0xF4 || (c == 0xC0 || c == 0xC1)) return false;
    unsigned cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || (cp >= 0x80 && cp <= 0x9F)) return false;
    i += n;
  }
  return true;
}

// Every log line must be clean and of a bounded length.
inline void watchTheLog() {
  Log::setQuiet(true);
  Log::setSink([](const LogLine& line) {
    if (!cleanText(line.text)) fail("a log line holds a raw control character or broken UTF-8", line.text);
    if (line.text.size() > 4 * 4 * Log::kShownLimit) fail("a log line is too long", line.text.substr(0, 200));
  });
}

// What the log shows of any text: clean, and cut.
inline void checkShown(std::string_view text) {
  const std::string shown = Log::shown(text);
  if (!cleanText(shown)) fail("Log::shown left a control character or broken UTF-8", shown);
  // Each byte kept becomes at most 8 ("\xc2\x85" for a two-byte C1 control), plus the note.
  if (shown.size() > 4 * Log::kShownLimit + 32) fail("Log::shown did not cut a long text", shown.substr(0, 200));
  if (text.size() <= Log::kShownLimit && shown.find(" ... (") != std::string::npos &&
      text.find(" ... (") == std::string_view::npos)
    fail("Log::shown cut a short text", shown);
}

}  // namespace zv::fuzz
