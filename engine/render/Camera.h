#pragma once
// The camera and the screen. Screen points are pixels with the origin at the bottom-left
// corner and y up, the way touches arrive; z is the distance in front of the camera.
#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/render/Color.h"

namespace zv {

// A component of the main camera's object (the title keeps its screens there); empty when
// there is no main camera or it has no such component.
template <class T>
Ref<T> onMainCamera();

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};  // unit length
  glm::vec3 getPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
  ZV_CLASS(Camera)
  struct Def {
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f, farClipPlane = 1000.0f;
    Color backgroundColor = rgb(49, 77, 121, 5);
  };
  Camera() = default;
  explicit Camera(const Def& d) : def_(d) {}

  // The enabled camera on the first active object tagged "MainCamera"; null when none.
  static Camera* main();

  bool orthographic() const { return def_.orthographic; }
  void setOrthographic(bool on) { def_.orthographic = on; }
  float orthographicSize() const { return def_.orthographicSize; }
  void setOrthographicSize(float s) { def_.orthographicSize = s; }
  float fieldOfView() const { return def_.fieldOfView; }
  void setFieldOfView(float degrees) { def_.fieldOfView = degrees; }
  float nearClipPlane() const { return def_.nearClipPlane; }
  float farClipPlane() const { return def_.farClipPlane; }
  void setClipPlanes(float nearPlane, float farPlane) {
    def_.nearClipPlane = nearPlane;
    def_.farClipPlane = farPlane;
  }
  Color backgroundColor() const { return def_.backgroundColor; }
  void setBackgroundColor(Color c) { def_.backgroundColor = c; }
  // Width over height of the screen.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // Viewport points run 0..1 across the screen; z is the distance in front of the camera.
  glm::vec3 worldToViewportPoint(glm::vec3 world) const;
  glm::vec3 viewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 worldToScreenPoint(glm::vec3 world) const;
  glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
  // From the near plane through the screen point, into the scene.
  Ray screenPointToRay(glm::vec2 screen) const;
  Ray viewportPointToRay(glm::vec2 viewport) const;

 private:
  // Camera space: x right, y up, z forward (scale of the camera's object ignored).
  glm::vec3 toCamera(glm::vec3 world) const;
  glm::vec3 fromCamera(glm::vec3 local) const;
  // Half the view's size at distance z.
  glm::vec2 halfExtent(float z) const;

  Def def_;
};

// The device screen in pixels: 1080 x 1920 portrait until the window says otherwise.
class Screen {
 public:
  static int width();
  static int height();
  static void setSize(int width, int height);
};

template <class T>
Ref<T> onMainCamera() {
  Camera* cam = Camera::main();
  return cam ? Ref<T>(cam->getComponent<T>()) : Ref<T>();
}

}  // namespace zv
