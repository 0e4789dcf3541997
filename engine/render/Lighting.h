#pragma once
// Lights and the scene's ambient and fog settings. The placeholder shapes are drawn
// unlit, so these are state the game sets and reads (a storm flashes the main light).
#include "engine/Object.h"
#include "engine/render/Color.h"

namespace zv {

enum class LightType : uint8_t { Directional, Point, Spot };

class Light : public Behaviour {
  ZV_CLASS(Light)
  struct Def {
    LightType type = LightType::Directional;
    Color color{};
    float intensity = 1.0f;
    float range = 10.0f;
  };
  Light() = default;
  explicit Light(const Def& d) : type_(d.type), color_(d.color), intensity_(d.intensity), range_(d.range) {}

  LightType type() const { return type_; }
  void setType(LightType t) { type_ = t; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float intensity() const { return intensity_; }
  void setIntensity(float i) { intensity_ = i; }
  float range() const { return range_; }
  void setRange(float r) { range_ = r; }

 private:
  LightType type_ = LightType::Directional;
  Color color_{};
  float intensity_ = 1.0f, range_ = 10.0f;
};

enum class FogMode : uint8_t { Linear, Exponential, ExponentialSquared };

// Each scene has its own: a scene load puts the defaults back before the scene is built.
struct RenderSettings {
  Color ambientSkyColor = rgb(54, 58, 66);
  bool fog = false;
  Color fogColor = rgb(128, 128, 128);
  FogMode fogMode = FogMode::Linear;
  float fogStartDistance = 0.0f, fogEndDistance = 300.0f, fogDensity = 0.01f;

  // The current world's settings.
  static RenderSettings& current();
};

}  // namespace zv
