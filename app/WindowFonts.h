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

// fc-match's file for the pattern, started as a program with its arguments (no shell);
// nothing when fontconfig is not there or names no readable file.
std::optional<std::filesystem::path> askFontconfig(const std::string& pattern);

}  // namespace zv::app
