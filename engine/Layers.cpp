#include "engine/Layers.h"

namespace zv {

std::array<std::string, Layers::kCount>& Layers::table() {
  static std::array<std::string, kCount> names = [] {
    std::array<std::string, kCount> n{};
    n[0] = "Default";
    return n;
  }();
  return names;
}

void Layers::setName(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) table()[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Layers::name(int layer) {
  static const std::string none;
  return layer >= 0 && layer < kCount ? table()[static_cast<size_t>(layer)] : none;
}

int Layers::nameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (table()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

uint32_t Layers::mask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  for (auto n : names)
    if (int l = nameToLayer(n); l >= 0) m |= 1u << l;
  return m;
}

}  // namespace zv
