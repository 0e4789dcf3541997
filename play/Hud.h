#pragma once
// Null-safe switches for the HUD parts a scene may leave out.
#include "engine/Object.h"
#include "engine/ui/Controls.h"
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
// A missing slider reads as empty.
inline float value(const Ref<Slider>& s) { return s ? s->value() : 0.0f; }
inline void setValue(const Ref<Slider>& s, float v) {
  if (s) s->setValue(v);
}
inline void addValue(const Ref<Slider>& s, float v) {
  if (s) s->setValue(s->value() + v);
}

}  // namespace zv::hud
