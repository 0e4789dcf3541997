#pragma once
// The title speaks of places in world units (the 10.8 x 19.2 view of its camera), while
// its widgets live on the overlay canvas, whose world positions are screen pixels. These
// helpers let one number mean the same place for both kinds of object.
#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace zv::title_ui {

// The mode icon's x on the design screen (1080 x 1920); a smaller x means a taller screen.
inline constexpr float kDesignModeIconX = 3.26f;

inline bool isUi(const Object& o) { return o.getComponent<RectTransform>() != nullptr; }

// A widget under a screen that has never been shown keeps the place its scene gave it
// until its first activation; settling applies it now (parents first), so a place read or
// written before then is the real one and is not overwritten later.
inline void settle(const Object& o) {
  if (Transform* p = o.transform().parent()) settle(p->gameObject());
  if (auto* rt = o.getComponent<RectTransform>()) rt->setAnchoredPosition(rt->anchoredPosition());
}

// Screen pixels per world unit.
inline float pixelsPerUnit() {
  const Camera* cam = Camera::main();
  const float half = cam && cam->orthographic() ? cam->orthographicSize() : 9.6f;
  return static_cast<float>(Screen::height()) / (2.0f * half);
}

// What one world unit is in the object's own world space.
inline float unitScale(const Object& o) { return isUi(o) ? pixelsPerUnit() : 1.0f; }

// The object's place in world units, the view's centre at (0, 0).
inline glm::vec3 unitsOf(const Object& o) {
  if (!isUi(o)) return o.transform().position();
  settle(o);
  const glm::vec3 p = o.transform().position();
  const float u = pixelsPerUnit();
  return {(p.x - static_cast<float>(Screen::width()) * 0.5f) / u,
          (p.y - static_cast<float>(Screen::height()) * 0.5f) / u, p.z};
}

// The world position that is a place in world units, for this object.
inline glm::vec3 worldOf(const Object& o, glm::vec3 units) {
  if (!isUi(o)) return units;
  const float u = pixelsPerUnit();
  return {static_cast<float>(Screen::width()) * 0.5f + units.x * u,
          static_cast<float>(Screen::height()) * 0.5f + units.y * u, units.z};
}

inline void placeAtUnits(Object& o, glm::vec3 units) {
  settle(o);
  o.transform().setPosition(worldOf(o, units));
}

}  // namespace zv::title_ui
