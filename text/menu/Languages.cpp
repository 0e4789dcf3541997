/*
 * Turns a locale key or a language name into an entry of kLanguages, scanning from the first row,
 * so row order settles overlaps.
 */
#include "text/menu/Languages.h"

namespace zv {

Language chooseLanguage(std::string_view key) {
  for (const LanguageRow& row : kLanguages) {
    for (std::string_view e : row.equals)
      if (!e.empty() && key == e) return row.language;
    for (std::string_view c : row.contains)
      if (!c.empty() && key.find(c) != std::string_view::npos) return row.language;
  }
  return Language::English;
}

// Indexes by enum value, so the rows must stay in enum order.
const LanguageRow& languageRow(Language l) { return kLanguages[static_cast<size_t>(l)]; }

Language languageNamed(std::string_view name) {
  for (const LanguageRow& row : kLanguages)
    if (row.name == name) return row.language;
  return Language::English;
}

}  // namespace zv
