#pragma once
// The current world's layer-name table (0..31). Content fills it when it registers.
#include <array>
#include <string>
#include <string_view>

namespace zv {

class Layers {
 public:
  static constexpr int kCount = 32;
  static void setName(int layer, std::string name);
  static const std::string& name(int layer);
  // -1 when no layer has that name.
  static int nameToLayer(std::string_view name);
  static uint32_t mask(std::initializer_list<std::string_view> names);

 private:
  static std::array<std::string, kCount>& table();
};

}  // namespace zv
