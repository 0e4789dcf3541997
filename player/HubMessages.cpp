#include "player/HubMessages.h"

#include <set>
#include <string>

#include "engine/Log.h"

namespace zv {

namespace {

void sayMissing(std::string_view owner, std::string_view method) {
  static std::set<std::string> said;
  std::string key = std::string(owner) + "." + std::string(method);
  if (said.insert(key).second) Log::error(std::string(owner) + " has no method named \"" + std::string(method) + "\"");
}

}  // namespace

bool callByName(Component& c, std::string_view method) {
  if (!c.methods().find(method)) {
    sayMissing(c.typeName(), method);
    return false;
  }
  return c.callMethod(method);
}

bool callOn(Object& o, std::string_view typeName, std::string_view method) {
  Behaviour* b = behaviourNamed(o, typeName);
  return b && callByName(*b, method);
}

Behaviour* behaviourNamed(const Object& o, std::string_view typeName) {
  for (const auto& c : o.components())
    if (!c->isDestroyed() && typeName == c->typeName()) return dynamic_cast<Behaviour*>(c.get());
  return nullptr;
}

}  // namespace zv
