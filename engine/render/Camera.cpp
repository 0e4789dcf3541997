/*
 * Carries points between world, viewport and screen space by way of camera space, where z is the
 * distance in front of the camera. Screen points go through viewport points, and both directions
 * take their scale from halfExtent, so a change there moves picking and projection together. The
 * screen size is read from the current RenderSystem at each call rather than stored in the camera.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/World.h"
#include "engine/render/RenderSystem.h"

namespace zv {

Camera* Camera::main() {
  static TagLookupCache<Camera> cache;
  return cache.get("MainCamera", [] () -> Camera* {
    for (Object* o : world().findAllWithTag("MainCamera"))
      for (const auto& c : o->components())
        if (!c->isDestroyed())
          if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) return cam;
    return nullptr;
  });
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  int h = Screen::height();
  // A screen without height counts as square, which avoids a division by zero.
  return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

glm::vec3 Camera::toCamera(glm::vec3 world) const {
  const Transform& t = transform();
  return glm::inverse(t.rotation()) * (world - t.position());
}

glm::vec3 Camera::fromCamera(glm::vec3 local) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

glm::vec2 Camera::halfExtent(float z) const {
  // An orthographic view is equally large at any z, while a perspective one grows with it: 60
  // degrees at z = 10 gives tan(30°) * 10, about 5.77, as half the height.
  float hy = def_.orthographic ? def_.orthographicSize
                               : std::tan(glm::radians(def_.fieldOfView) * 0.5f) * z;
  return {hy * aspect(), hy};
}

glm::vec3 Camera::worldToViewportPoint(glm::vec3 world) const {
  glm::vec3 local = toCamera(world);
  glm::vec2 he = halfExtent(local.z);
  // A point in the camera's own plane has no place on a perspective screen; keep it finite.
  if (std::fabs(he.y) < 1e-12f) he = {1e-12f * aspect(), 1e-12f};
  // Dividing by the half extent gives -1..1 across the view, and halving and shifting makes that
  // 0..1. With a half width of 4, a local x of 2 lands at 0.75.
  return {local.x / he.x * 0.5f + 0.5f, local.y / he.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::viewportToWorldPoint(glm::vec3 viewport) const {
  glm::vec2 he = halfExtent(viewport.z);
  return fromCamera({(viewport.x - 0.5f) * 2.0f * he.x, (viewport.y - 0.5f) * 2.0f * he.y, viewport.z});
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
  glm::vec3 v = worldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 screen) const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return viewportToWorldPoint({w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f, screen.z});
}

Ray Camera::viewportPointToRay(glm::vec2 viewport) const {
  Ray ray;
  ray.origin = viewportToWorldPoint({viewport, def_.nearClipPlane});
  // Orthographic rays all run parallel to the camera's forward; perspective rays fan out from its
  // position through the point on the near plane.
  ray.direction = def_.orthographic ? transform().forward()
                                    : glm::normalize(ray.origin - transform().position());
  return ray;
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return viewportPointToRay({w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f});
}

int Screen::width() { return RenderSystem::current().screenWidth; }
int Screen::height() { return RenderSystem::current().screenHeight; }
void Screen::setSize(int width, int height) {
  RenderSystem& rs = RenderSystem::current();
  // At least one pixel each way, so sizes set here never reach the divisions as zero.
  rs.screenWidth = width > 0 ? width : 1;
  rs.screenHeight = height > 0 ? height : 1;
}

RenderSettings& RenderSettings::current() { return RenderSystem::current().settings; }

}  // namespace zv
