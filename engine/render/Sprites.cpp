#include "engine/render/Sprites.h"

#include <map>
#include <set>

#include "engine/Log.h"

namespace zv {

namespace {
std::map<std::string, SpriteDef, std::less<>>& table() {
  static std::map<std::string, SpriteDef, std::less<>> t;
  return t;
}
}  // namespace

void Sprites::define(std::string name, SpriteDef def) { table()[std::move(name)] = def; }

const SpriteDef* Sprites::find(std::string_view name) {
  auto& t = table();
  auto it = t.find(name);
  return it == t.end() ? nullptr : &it->second;
}

const SpriteDef& Sprites::resolve(std::string_view name, std::string_view user) {
  if (const SpriteDef* def = find(name)) return *def;
  static const SpriteDef fallback{};
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second)
    Log::error(std::string(user) + ": no sprite named \"" + std::string(name) + "\"");
  return fallback;
}

void Sprites::clear() { table().clear(); }

}  // namespace zv
