#pragma once
// A body: what moves colliders in fixed steps and what a trigger contact needs on one
// side at least. There is no collision response; dynamic bodies only add gravity.
#include <cstdint>

#include "engine/Object.h"
#include "engine/physics2d/PhysicsLink.h"

namespace zv {

enum class RigidbodyType2D : std::uint8_t { Dynamic, Kinematic };

struct Rigidbody2DDef {
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  glm::vec2 velocity{0.0f};
  float angularVelocity = 0.0f;  // degrees per second, counter-clockwise
  float gravityScale = 0.0f;     // no gravity unless asked for
  // A fast body: a shape that its colliders cross within one step, touching it neither
  // before nor after, is met and left in that step, so it cannot pass a trigger unseen.
  bool continuous = false;
};

class Rigidbody2D final : public Component {
 public:
  using Def = Rigidbody2DDef;
  Rigidbody2D() = default;
  explicit Rigidbody2D(const Def& def)
      : type_(def.bodyType),
        velocity_(def.velocity),
        angularVelocity_(def.angularVelocity),
        gravityScale_(def.gravityScale),
        continuous_(def.continuous) {}
  const char* typeName() const override { return "Rigidbody2D"; }

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type) { type_ = type; }
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void setIsKinematic(bool on) { type_ = on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
  glm::vec2 velocity() const { return velocity_; }
  void setVelocity(glm::vec2 v) { velocity_ = v; }
  float angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale) { gravityScale_ = scale; }
  bool continuous() const { return continuous_; }
  void setContinuous(bool on) { continuous_ = on; }

  void onEnable() final;
  void onDisable() final;

 private:
  friend class Physics2DSystem;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  glm::vec2 velocity_{0.0f};
  float angularVelocity_ = 0.0f;
  float gravityScale_ = 0.0f;
  bool continuous_ = false;
  detail::PhysicsLink link_;
};

}  // namespace zv
