/*
 * Keeps the current world's table of named shapes and looks them up for drawing. resolve goes
 * through find and falls back to a shared constant, so drawing always has a shape to use.
 */
#include "engine/render/Sprites.h"

#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/World.h"

namespace zv {

namespace {
// The sprites content defined in this world, and the unknown names already reported.
struct SpriteTable : WorldPart {
  std::map<std::string, SpriteDef, std::less<>> defs;
  std::set<std::string, std::less<>> reported;
};
SpriteTable& sprites() { return world().part<SpriteTable>(); }
}  // namespace

void Sprites::define(std::string name, SpriteDef def) { sprites().defs[std::move(name)] = def; }

// Map entries stay put when other names are defined, so the pointer holds until clear; redefining
// the name changes what it points to.
const SpriteDef* Sprites::find(std::string_view name) {
  auto& t = sprites().defs;
  auto it = t.find(name);
  return it == t.end() ? nullptr : &it->second;
}

const SpriteDef& Sprites::resolve(std::string_view name, std::string_view user) {
  if (const SpriteDef* def = find(name)) return *def;
  static const SpriteDef fallback{};  // a constant: the white square
  // insert reports true only for a name not seen before, which keeps a missing sprite from logging
  // on every picture.
  if (sprites().reported.insert(std::string(name)).second)
    Log::error(std::string(user) + ": no sprite named \"" + std::string(name) + "\"");
  return fallback;
}

void Sprites::clear() { sprites().defs.clear(); }

std::vector<std::string> Sprites::names() {
  std::vector<std::string> out;
  for (const auto& [name, def] : sprites().defs) out.push_back(name);
  return out;
}

}  // namespace zv
