#include "player/HubMessages.h"

namespace zv {

// The engine says a missing method once per world, class and name.
bool callByName(Component& c, std::string_view method) { return c.callMethod(method); }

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
