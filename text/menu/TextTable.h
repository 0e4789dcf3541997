#pragma once
// The texts of one language, read from a data file. The files are UTF-8, one per language
// and screen family (text/menu/data/<code>.txt, text/play/data/<code>.txt), built into
// the game and read once, at first use. Their form:
//
//   # a comment line; blank lines are skipped
//   GunName = Main weapon ATK
//   LoadingStr = "  Now Loading..."        quotes keep leading and trailing blanks
//   DronNameSTR01 = - Ladybug -\n(Buff)    \n is a line break, \\ a backslash, \" a quote
//   DronGetSTR10 =                          the empty text
//   RendomTipMessage.0 = ...                a list: the key, a dot, its index from 0
//
// The blanks around '=' belong to no text. A key is letters, digits, '_' and '.'. A
// broken line (no '=', a bad key, an unknown escape, an open quote, bad UTF-8, a key
// given twice) is reported with its file and line and left out; the rest of the file
// still counts.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/menu/Languages.h"

namespace zv {

class TextTable {
 public:
  // `source` names the file in the messages added to `errors`.
  static TextTable parse(std::string_view text, std::string_view source, std::vector<std::string>* errors);
  // Null when the key is not in the table.
  const std::string* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }
  const std::map<std::string, std::string, std::less<>>& rows() const { return rows_; }
  bool empty() const { return rows_.empty(); }

 private:
  std::map<std::string, std::string, std::less<>> rows_;
};

// A data file built into the game: its path under text/ ("menu/data/en.txt") and its bytes.
struct EmbeddedTextFile {
  std::string_view path;
  std::string_view text;
};
std::span<const EmbeddedTextFile> embeddedTextFiles();

// The table of a family ("menu", "play") and language, parsed at first use and kept; its
// errors are logged once. An empty table when the file is not there.
const TextTable& languageTexts(std::string_view family, Language language);
// The errors the file gave when parsed (empty: none, or no such file).
const std::vector<std::string>& languageTextErrors(std::string_view family, Language language);

}  // namespace zv
