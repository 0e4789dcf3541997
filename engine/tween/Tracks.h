#pragma once
// The properties a tween can drive. Each track is told its target and amounts when the
// tween is made, and takes its start values when the tween starts (after its delay).
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/tween/ColorTarget.h"
#include "engine/tween/TweenSystem.h"

namespace zv::tween {

// Lanes of a value a track writes: x y z w (r g b a for colours).
enum Lanes : uint8_t { kX = 1, kY = 2, kZ = 4, kW = 8, kXYZ = 7, kAll = 15 };

// Straight lines between two values, lane by lane; lanes outside the mask are left as
// they are at each step, so other movers may drive them.
class LaneTrack final : public TweenTrack {
 public:
  enum class Prop : uint8_t { Position, LocalPosition, Scale, Color, Value };

  LaneTrack(Prop prop, Transform* tr, uint8_t mask, glm::vec4 given);
  LaneTrack(ColorTarget* c, uint8_t mask, glm::vec4 given);
  LaneTrack(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, uint8_t mask, glm::vec4 given);

  void begin(const Tweener& t) override;
  void apply(float eased, float raw) override;
  void advanceLegs(int n) override;
  float distance() const override;

 private:
  glm::vec4 read() const;
  void write(glm::vec4 v);

  Prop prop_;
  Transform* tr_ = nullptr;
  ColorTarget* color_ = nullptr;
  std::function<glm::vec4()> get_;
  std::function<void(glm::vec4)> set_;
  uint8_t mask_;
  glm::vec4 given_, from_{0}, to_{0};
};

// Rotations in Euler degrees, world or local. To a value it takes the short way round on
// each named axis; relative, it turns by the amount (any number of turns) about the
// world's axes or the object's own, on top of the rotation it started from.
class RotateTrack final : public TweenTrack {
 public:
  RotateTrack(Transform* tr, bool local, uint8_t mask, glm::vec3 degrees);

  void begin(const Tweener& t) override;
  void apply(float eased, float raw) override;
  void advanceLegs(int n) override;
  float distance() const override;

 private:
  Transform* tr_;
  bool local_;
  uint8_t mask_;
  glm::vec3 given_;
  bool adding_ = false;
  glm::quat base_{1, 0, 0, 0};
  glm::vec3 amount_{0}, from_{0}, to_{0};
};

// Amounts added step by step (the move-by and rotate-by requests): each step moves by the
// difference from the last one, so the tween rides on whatever else moves the object.
class AddTrack final : public TweenTrack {
 public:
  enum class Op : uint8_t { Translate, Rotate };
  AddTrack(Transform* tr, Op op, bool selfSpace, glm::vec3 amount);

  void begin(const Tweener& t) override;
  void apply(float eased, float raw) override;
  void advanceLegs(int n) override;
  float distance() const override;

 private:
  Transform* tr_;
  Op op_;
  bool self_;
  glm::vec3 amount_, last_{0};
};

// The alpha of every colour target on an object (and its children), each from its own.
class FadeTrack final : public TweenTrack {
 public:
  FadeTrack(Object& obj, bool includeChildren, float alpha);

  void begin(const Tweener& t) override;
  void apply(float eased, float raw) override;
  float distance() const override;

 private:
  struct Entry {
    Ref<Handled> life;
    ColorTarget* target;
    float from, to;
  };
  Object* obj_;
  bool children_;
  float given_;
  std::vector<Entry> entries_;
};

// A position shake about the local start: random points, vibrato a second, each turned
// from the last by about half a turn (give or take randomness degrees), fading out if
// asked, and back to the start exactly at the end. Axes of strength 0 are never written.
class ShakeTrack final : public TweenTrack {
 public:
  ShakeTrack(Transform* tr, float duration, glm::vec3 strength, float vibrato, float randomness,
             bool snapping, bool fadeOut);

  void begin(const Tweener& t) override;
  void apply(float eased, float raw) override;

 private:
  Transform* tr_;
  float duration_;
  glm::vec3 strength_;
  float vibrato_, randomness_;
  bool snapping_, fadeOut_;
  glm::vec3 start_{0}, written_{0};
  std::vector<glm::vec3> points_;  // offsets, the first and the last of them zero
};

// Euler degrees (z, then x, then y) to a rotation, as the transforms read them.
glm::quat eulerRotation(glm::vec3 degrees);

}  // namespace zv::tween
