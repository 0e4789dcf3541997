#pragma once
// Calls by method name into components whose classes are built elsewhere and may not
// have the method yet (the manager's coin and skill hooks, the special attack, the
// control box). A missing method is said once per class and name, not at every call.
#include <string_view>

#include "engine/Object.h"

namespace zv {

// Calls the method on the component; false when its class has no such method.
bool callByName(Component& c, std::string_view method);
// The method of the object's component of that class. An object without such a component
// is skipped quietly, as a missing reference is; one whose class lacks the method is said.
bool callOn(Object& o, std::string_view typeName, std::string_view method);
// The component of the object whose class is named so; null when none.
Behaviour* behaviourNamed(const Object& o, std::string_view typeName);

}  // namespace zv
