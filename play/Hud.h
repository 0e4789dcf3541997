#pragma once
// Null-safe switches for the HUD parts a scene may leave out.
#include "engine/Object.h"
#include "engine/ui/Graphics.h"

namespace zv::hud {

inline void show(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}
inline void enable(const Ref<Text>& t, bool on) {
  if (t) t->setEnabled(on);
}
inline void setText(const Ref<Text>& t, std::string s) {
  if (t) t->setText(std::move(s));
}

}  // namespace zv::hud
