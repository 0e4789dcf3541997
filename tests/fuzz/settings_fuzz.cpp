// Any bytes as settings.ini: the reader never crashes, what it keeps reads back trimmed,
// and nothing of the file reaches the log unescaped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Format.h"
#include "engine/platform/Settings.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool watching = (zv::fuzz::watchTheLog(), true);
  (void)watching;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zv::Settings::clear();
  zv::Settings::parse(text, "settings.ini");
  zv::fuzz::checkShown(text);
  zv::fuzz::checkShown(zv::Log::quoted(text));

  // The last line that is a "key = value" line must read back as written, trimmed (unless
  // the environment names the same key, which a fuzzer cannot set).
  std::string_view rest = text;
  // A byte order mark before the first line is not part of its key.
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  std::string_view lastKey, lastValue;
  bool found = false;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = zv::trimSpaces(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    lastKey = zv::trimSpaces(line.substr(0, eq));
    lastValue = zv::trimSpaces(line.substr(eq + 1));
    found = true;
  }
  if (found) {
    auto got = zv::Settings::get(lastKey);
    if (!got) zv::fuzz::fail("a key = value line was not kept", lastKey);
    if (*got != lastValue) zv::fuzz::fail("a value did not read back trimmed", *got);
  }
  return 0;
}
