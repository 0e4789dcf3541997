#include "engine/Log.h"

#include <cstdio>

namespace zv {
namespace {
Log::Sink g_sink;
bool g_quiet = false;
LogCapture* g_capture = nullptr;

void emit(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  if (g_sink) g_sink(line);
  if (!g_quiet && !g_capture) {
    std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.text.c_str());
  }
  if (g_capture) g_capture->add(std::move(line));
}
}  // namespace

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
