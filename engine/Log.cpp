/*
 * Passes each log line to the sink, stderr and the current capture, and turns outside text into a
 * bounded, printable form. The three level functions share one emit, which writes its text as
 * given, so a caller runs outside text through shown or quoted first.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace zv {
namespace {
Log::Sink g_sink;
bool g_quiet = false;
// The newest live capture, not owned. Captures link back through previous_, so they must end in
// the reverse order of their creation.
LogCapture* g_capture = nullptr;

void emit(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  if (g_sink) g_sink(line);
  // A live capture silences the stderr echo, but the sink above still gets the line.
  if (!g_quiet && !g_capture && level != LogLevel::Debug) {
    std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.text.c_str());
  }
  // Last, because the move empties the line that the sink and the echo read.
  if (g_capture) g_capture->add(std::move(line));
}
}  // namespace

namespace {
// The length of the well-formed UTF-8 sequence at s[i], or 0 when there is none.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
  // tests.
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  std::size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  // C0 and C1 could only start overlong forms, so they leave n at 0.
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    // E0 and F0 need a higher second byte to rule out overlong forms; F4 needs a lower one to stay
    // within U+10FFFF.
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  }
  // Must come before the reads below, which would otherwise run past a sequence cut off at the
  // end.
  if (n == 0 || i + n > s.size()) return 0;
  if (at(i + 1) < lo || at(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
  return n;
}

void appendHex(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

std::string escape(std::string_view text, bool quotes) {
  // With a three-byte character starting at byte 199, the cut at 200 falls inside it and moves
  // back to 199.
  std::string_view head = text.substr(0, std::min(text.size(), Log::kShownLimit));
  // Cut between characters, not inside one.
  if (head.size() < text.size())
    while (!head.empty() && (static_cast<unsigned char>(text[head.size()]) & 0xC0) == 0x80)
      head.remove_suffix(1);
  std::string out;
  out.reserve(head.size() + 2);
  if (quotes) out += '"';
  for (std::size_t i = 0; i < head.size();) {
    const auto c = static_cast<unsigned char>(head[i]);
    if (c < 0x80) {
      if (c == '\\') out += "\\\\";
      else if (c == '"' && quotes) out += "\\\"";
      else if (c == '\n') out += "\\n";
      else if (c == '\r') out += "\\r";
      else if (c == '\t') out += "\\t";
      else if (c < 0x20 || c == 0x7F) appendHex(out, c);
      else out += static_cast<char>(c);
      ++i;
      continue;
    }
    const std::size_t n = sequenceLength(head, i);
    // Only the bad byte is consumed, so a valid character right after it is still shown.
    if (n == 0) {
      appendHex(out, c);
      ++i;
    } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(head[i + 1]) < 0xA0) {
      // The C1 controls (U+0080 to U+009F) steer terminals as the C0 ones do.
      appendHex(out, c);
      appendHex(out, static_cast<unsigned char>(head[i + 1]));
      i += 2;
    } else {
      out.append(head.substr(i, n));
      i += n;
    }
  }
  // The size is that of the unescaped input, and the note stands outside the closing quote, apart
  // from the text itself.
  if (head.size() < text.size()) {
    if (quotes) out += '"';
    out += " ... (" + std::to_string(text.size()) + " bytes)";
    return out;
  }
  if (quotes) out += '"';
  return out;
}
}  // namespace

std::string Log::shown(std::string_view text) { return escape(text, false); }
std::string Log::quoted(std::string_view text) { return escape(text, true); }

void Log::debug(std::string_view text) { emit(LogLevel::Debug, text); }
void Log::info(std::string_view text) { emit(LogLevel::Info, text); }
void Log::error(std::string_view text) { emit(LogLevel::Error, text); }
void Log::setSink(Sink sink) { g_sink = std::move(sink); }
void Log::setQuiet(bool quiet) { g_quiet = quiet; }

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::errors() const {
  int n = 0;
  for (const auto& l : lines_) n += l.level == LogLevel::Error;
  return n;
}

}  // namespace zv
