/*
 * Finds a pattern by exact name; the matching row's index is its enum value.
 */
#include "weapons/ShotPatterns.h"

namespace zv {

std::optional<ShotPattern> findShotPattern(std::string_view name) {
  for (size_t i = 0; i < kShotPatternCount; ++i)
    if (kShotPatterns[i].name == name) return static_cast<ShotPattern>(i);
  return std::nullopt;
}

}  // namespace zv
