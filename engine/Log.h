#pragma once
// The engine's log: free UTF-8 text at debug, info or error level. Tests capture it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Debug lines reach the sink and the tests but are not echoed: a line a frame would bury
// a play's log.
enum class LogLevel { Debug, Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void debug(std::string_view text);
  static void info(std::string_view text);
  static void error(std::string_view text);

  // Every line goes to the sink (stderr by default); set quiet to drop the default echo.
  using Sink = std::function<void(const LogLine&)>;
  static void setSink(Sink sink);
  static void setQuiet(bool quiet);

  // A text from outside the game (a setting, a flag, a path, a stored key) as a line shows
  // it: control characters and bytes that are not UTF-8 as escapes ("\n", "\t", "\x00",
  // "\x1b"), a backslash doubled, and past kShownLimit bytes cut, with the whole length
  // said (" ... (5000 bytes)"), so a hostile value can neither forge lines nor flood.
  static std::string shown(std::string_view text);
  // The same between double quotes, a quote inside escaped.
  static std::string quoted(std::string_view text);
  static constexpr std::size_t kShownLimit = 200;
};

// Collects every line logged while it lives; the previous sink is restored after.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  int errors() const;
  void clear() { lines_.clear(); }
  void add(LogLine line) { lines_.push_back(std::move(line)); }

 private:
  std::vector<LogLine> lines_;
  LogCapture* previous_;
};

}  // namespace zv
