/*
 * Keeps the 32 layer names inside the current world, so a name set in one world is not seen from
 * another.
 */
#include "engine/Layers.h"

#include "engine/World.h"

namespace zv {

namespace {
// This world's names; content names its layers when it registers.
struct LayerNames : WorldPart {
  // Only layer 0 starts with a name; the other 31 hold empty text.
  std::array<std::string, Layers::kCount> names{"Default"};
};
}  // namespace

std::array<std::string, Layers::kCount>& Layers::table() { return world().part<LayerNames>().names; }

void Layers::setName(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) table()[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Layers::name(int layer) {
  static const std::string none;
  return layer >= 0 && layer < kCount ? table()[static_cast<size_t>(layer)] : none;
}

int Layers::nameToLayer(std::string_view name) {
  // Unnamed layers hold empty text, so without this check an empty query would match the first of
  // them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (table()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

// Unknown names add no bit: with only "Default" set, {"Default", "Foo"} gives 1.
uint32_t Layers::mask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  for (auto n : names)
    if (int l = nameToLayer(n); l >= 0) m |= 1u << l;
  return m;
}

}  // namespace zv
