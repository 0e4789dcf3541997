#pragma once
// The fonts the window writes with. No font ships with the game: the "window.font"
// setting names a file, else the first of the usual Debian font files that exists
// (fonts-dejavu-core and friends), else what fontconfig's fc-match answers. Fonts for
// the scripts the first one lacks (Chinese, Japanese, Korean, Thai...) are looked for
// the same way and used line by line where the first has no glyphs.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv::app {

// The usual places, best first.
std::span<const char* const> knownFontFiles();
std::span<const char* const> knownFallbackFontFiles();

// The first readable file: the setting, then `known`, then (when `askFontconfig`)
// fc-match. Nothing, with what was tried in `tried`, when none is there.
std::optional<std::filesystem::path> findFont(std::span<const char* const> known, bool askFontconfig,
                                              std::string* tried = nullptr);
// Every readable file of `known` (the fallbacks).
std::vector<std::filesystem::path> findFallbackFonts(std::span<const char* const> known);

// A face of a font file (a .ttc holds several: the CJK collection's 0 Japanese, 1 Korean,
// 2 simplified and 3 traditional Chinese).
struct FontFace {
  std::filesystem::path file;
  int face = 0;
  bool operator==(const FontFace&) const = default;
};

// The faces a font role of the menu texts stands for, best first, as Debian's packages
// lay them out: "KoreanFont" writes Latin, Cyrillic and Vietnamese (fonts-dejavu-core),
// Hangul (fonts-noto-cjk) and Thai (fonts-thai-tlwg); "JapanesFont", "ChineseFont" and
// "TaiwanFont" the collection's face of their own, "TaiwanFont" Thai as well. Only the
// faces whose file is there; empty for a role it does not know (the window's own fonts).
std::vector<FontFace> roleFaces(std::string_view role);
// The packages the roles' faces come from, for a message when one is missing.
inline constexpr const char* kRoleFontPackages = "fonts-dejavu-core fonts-noto-cjk fonts-thai-tlwg";

// fc-match's file for the pattern, started as a program with its arguments (no shell);
// nothing when fontconfig is not there or names no readable file.
std::optional<std::filesystem::path> askFontconfig(const std::string& pattern);

}  // namespace zv::app
