#pragma once
// What world objects look like: sprites, lines and trails. Pure state; the render
// system turns it into a draw list when a picture is asked for.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/tween/ColorTarget.h"

namespace zv {

// A texture by name. The empty name is "no texture": the shape then shows flat in the
// material colour, which is how the game makes a plane flash white.
struct Texture {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Texture&) const = default;
};

struct Material {
  Color color{};
  Texture mainTexture{"default"};
  glm::vec2 mainTextureOffset{0, 0};
};

// Base of everything drawn in the world: enabled, a sorting order, a material.
class Renderer : public Behaviour {
  ZV_CLASS(Renderer)
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void setMaterial(const Material& m) { material_ = m; }

 private:
  int sortingOrder_ = 0;
  Material material_;
};

class SpriteRenderer : public Renderer, public ColorTarget {
  ZV_CLASS(SpriteRenderer)
  struct Def {
    std::string sprite{};
    Color color{};
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
  };
  SpriteRenderer() = default;
  explicit SpriteRenderer(const Def& d);

  // The sprite's name in the sprite table; empty draws nothing.
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name) { sprite_ = std::move(name); }
  // A tint over the sprite's own colour; tweens fade it.
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  glm::vec4 tweenColor() const override { return {color_.r, color_.g, color_.b, color_.a}; }
  void setTweenColor(glm::vec4 c) override { color_ = {c.r, c.g, c.b, c.a}; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool on) { flipX_ = on; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool on) { flipY_ = on; }

 private:
  std::string sprite_;
  Color color_{};
  bool flipX_ = false, flipY_ = false;
};

// A strip of quads in the XY plane whose width and colour blend from its start to its end.
class StripRenderer : public Renderer {
  ZV_CLASS(StripRenderer)
  float startWidth() const { return startWidth_; }
  void setStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void setEndWidth(float w) { endWidth_ = w; }
  void setWidth(float w) { startWidth_ = endWidth_ = w; }
  Color startColor() const { return startColor_; }
  void setStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void setEndColor(Color c) { endColor_ = c; }
  // At t in 0..1 along the strip.
  float widthAt(float t) const { return startWidth_ + (endWidth_ - startWidth_) * t; }
  Color colorAt(float t) const { return Color::lerp(startColor_, endColor_, t) * material().color; }

 protected:
  StripRenderer(float startWidth, float endWidth, Color startColor, Color endColor, int sortingOrder)
      : startWidth_(startWidth), endWidth_(endWidth), startColor_(startColor), endColor_(endColor) {
    setSortingOrder(sortingOrder);
  }

 private:
  float startWidth_, endWidth_;
  Color startColor_, endColor_;
};

// A polyline through the points. With a sprite, each segment shows that sprite's drawing
// laid along it where there is one (a beam's glow); the quads stay what is drawn without.
class LineRenderer : public StripRenderer {
  ZV_CLASS(LineRenderer)
  struct Def {
    std::vector<glm::vec3> positions{};
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor{}, endColor{};
    bool useWorldSpace = true;
    int sortingOrder = 0;
    std::string sprite{};
  };
  LineRenderer() : LineRenderer(Def{}) {}
  explicit LineRenderer(const Def& d);

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin; dropped points go from the end.
  void setPositionCount(int n);
  // An index out of range is logged and ignored (reads give the origin).
  void setPosition(int index, glm::vec3 p);
  glm::vec3 getPosition(int index) const;
  const std::vector<glm::vec3>& positions() const { return positions_; }
  void setPositions(std::vector<glm::vec3> points) { positions_ = std::move(points); }
  // Local points follow the object's transform.
  bool useWorldSpace() const { return useWorldSpace_; }
  void setUseWorldSpace(bool on) { useWorldSpace_ = on; }

  // The points in world space, as drawn.
  std::vector<glm::vec3> worldPositions() const;
  // The drawing laid along each segment; empty for none.
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name) { sprite_ = std::move(name); }

 private:
  std::vector<glm::vec3> positions_;
  bool useWorldSpace_ = true;
  std::string sprite_;
};

// A ribbon behind a moving object: points are laid where the object has been and fade
// after `time` seconds of game time.
class TrailRenderer : public StripRenderer {
  ZV_CLASS(TrailRenderer)
  struct Def {
    float time = 5.0f;
    float startWidth = 1.0f, endWidth = 1.0f;
    Color startColor{}, endColor{};
    float minVertexDistance = 0.1f;
    bool autodestruct = false;
    bool emitting = true;
    int sortingOrder = 0;
  };
  struct Point {
    glm::vec3 position;
    double born;  // game time
  };
  TrailRenderer() : TrailRenderer(Def{}) {}
  explicit TrailRenderer(const Def& d);

  float time() const { return time_; }
  void setTime(float t) { time_ = t; }
  float minVertexDistance() const { return minVertexDistance_; }
  void setMinVertexDistance(float d) { minVertexDistance_ = d; }
  // Once set, the object destroys itself when its trail has faded and it stands still.
  bool autodestruct() const { return autodestruct_; }
  void setAutodestruct(bool on) { autodestruct_ = on; }
  bool emitting() const { return emitting_; }
  void setEmitting(bool on) { emitting_ = on; }
  void clear() { points_.clear(); }

  // Oldest first; the object's current position is the head and is not stored.
  const std::vector<Point>& points() const { return points_; }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void onEnable() override;
  void onLateUpdate() override;

 private:
  float time_ = 5.0f;
  float minVertexDistance_ = 0.1f;
  bool autodestruct_ = false, emitting_ = true;
  std::vector<Point> points_;
  glm::vec3 lastPosition_{0};
  double stillSince_ = 0;
};

}  // namespace zv
