/*
 * Turns the text of a language file into a key-to-text table and keeps one table per family and
 * language for the rest of the run. parse walks the lines; a line must pass validUtf8, validKey
 * and unescape to become a row, and a failing one leaves a message instead. languageTexts and
 * languageTextErrors both go through loaded, which finds the built-in file, parses it on the first
 * request and logs its errors at that moment. Whichever of the two is called first causes the
 * parse; the other reads the same slot.
 */
#include "text/menu/TextTable.h"

#include <array>
#include <cctype>
#include <memory>

#include "engine/Log.h"

namespace zv {

namespace {

bool validUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
    // byte in lead position, such as 0xA9, fits no case and gives 0, which the next line refuses.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

// The carriage return is dropped at the back only; this lets files with CRLF line ends read like
// those with LF.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool validKey(std::string_view k) {
  if (k.empty()) return false;
  for (char c : k)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
  return true;
}

// The text of a value as written; nothing when it is broken (the reason in `why`).
std::optional<std::string> unescape(std::string_view v, std::string& why) {
  bool quoted = false;
  if (!v.empty() && v.front() == '"') {
    // A text ending in two backslashes and a quote counts 2, so the quote closes it. The scan
    // stops at the opening quote at the latest, since that is no backslash.
    size_t slashes = 0;  // before the last quote: an odd count escapes it
    while (v.size() >= 2 + slashes && v[v.size() - 2 - slashes] == '\\') ++slashes;
    if (v.size() < 2 || v.back() != '"' || slashes % 2 == 1) {
      why = "the quote is not closed";
      return std::nullopt;
    }
    v = v.substr(1, v.size() - 2);
    quoted = true;
  }
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    char c = v[i];
    if (c == '"' && quoted) {
      why = "a quote inside a quoted text is written \\\"";
      return std::nullopt;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // Only unquoted text gets here: in a quoted one, an odd run of backslashes before the last
    // quote was refused above.
    if (++i == v.size()) {
      why = "the line ends in a lone backslash";
      return std::nullopt;
    }
    switch (v[i]) {
      case 'n': out += '\n'; break;
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      default:
        why = std::string("unknown escape \\") + v[i] + " (use \\n, \\\\ or \\\")";
        return std::nullopt;
    }
  }
  return out;
}

}  // namespace

TextTable TextTable::parse(std::string_view text, std::string_view source, std::vector<std::string>* errors) {
  TextTable t;
  auto fail = [&](int line, const std::string& what) {
    if (errors) errors->push_back(std::string(source) + ":" + std::to_string(line) + ": " + what);
  };
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    const size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (!validUtf8(line)) {
      fail(lineNo, "not UTF-8");
      continue;
    }
    // The first '=' splits the line, so the text may hold more of them: A = x=y gives x=y.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      fail(lineNo, "no '=' between the key and its text");
      continue;
    }
    const std::string_view key = trim(line.substr(0, eq));
    if (!validKey(key)) {
      fail(lineNo, "the key " + Log::quoted(std::string(key)) + " is not letters, digits, '_' and '.'");
      continue;
    }
    std::string why;
    // Blanks are trimmed before the quotes come off, so those inside the quotes survive.
    auto value = unescape(trim(line.substr(eq + 1)), why);
    if (!value) {
      fail(lineNo, std::string(key) + ": " + why);
      continue;
    }
    // Broken lines never get this far, so a key whose first line was broken can still take its
    // text from a later one.
    if (!t.rows_.emplace(std::string(key), std::move(*value)).second)
      fail(lineNo, std::string(key) + " is given twice; the first one counts");
  }
  return t;
}

const std::string* TextTable::find(std::string_view key) const {
  auto it = rows_.find(key);
  return it == rows_.end() ? nullptr : &it->second;
}

namespace {
struct Loaded {
  TextTable table;
  std::vector<std::string> errors;
};

const Loaded& loaded(std::string_view family, Language language) {
  // One slot per family and language, filled at first use.
  static std::map<std::string, std::array<std::unique_ptr<Loaded>, kLanguageCount>, std::less<>> cache;
  auto it = cache.find(family);
  if (it == cache.end()) it = cache.emplace(std::string(family), std::array<std::unique_ptr<Loaded>, kLanguageCount>{}).first;
  auto& slot = it->second[static_cast<size_t>(language)];
  if (!slot) {
    // The slot is filled even when no file matches, so the search is not repeated. Map nodes and
    // the heap-held Loaded do not move, so references already given out stay valid while other
    // languages are loaded.
    slot = std::make_unique<Loaded>();
    const std::string path = std::string(family) + "/data/" + std::string(languageRow(language).fileCode) + ".txt";
    for (const EmbeddedTextFile& f : embeddedTextFiles())
      if (f.path == path) slot->table = TextTable::parse(f.text, "text/" + path, &slot->errors);
    for (const std::string& e : slot->errors) Log::error(e);
  }
  return *slot;
}
}  // namespace

const TextTable& languageTexts(std::string_view family, Language language) { return loaded(family, language).table; }

const std::vector<std::string>& languageTextErrors(std::string_view family, Language language) {
  return loaded(family, language).errors;
}

}  // namespace zv
