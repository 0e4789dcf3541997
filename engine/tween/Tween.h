#pragma once
// Tween requests told by name/value pairs, the way the game's scripts write them:
//
//   Tween::moveTo(gameObject(), {{"y", -1}, {"time", 2}, {"delay", 1}, {"easetype", "linear"},
//                                {"oncomplete", "Xmove"}, {"oncompletetarget", gameObject()}});
//
// Keys and ease names match without regard to case and surrounding blanks.
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Object.h"

namespace zv {

// One value of a request: a number, a text, a vector, an object or a flag.
class TweenValue {
 public:
  TweenValue(float v) : v_(v) {}
  TweenValue(double v) : v_(static_cast<float>(v)) {}
  TweenValue(int v) : v_(static_cast<float>(v)) {}
  TweenValue(bool v) : v_(v) {}
  TweenValue(const char* v) : v_(std::string(v)) {}
  TweenValue(std::string v) : v_(std::move(v)) {}
  TweenValue(glm::vec3 v) : v_(v) {}
  TweenValue(Object& v) : v_(Ref<Object>(&v)) {}
  TweenValue(Object* v) : v_(Ref<Object>(v)) {}
  TweenValue(Ref<Object> v) : v_(v) {}

  const float* number() const { return std::get_if<float>(&v_); }
  const std::string* text() const { return std::get_if<std::string>(&v_); }
  const glm::vec3* vector() const { return std::get_if<glm::vec3>(&v_); }
  const Ref<Object>* object() const { return std::get_if<Ref<Object>>(&v_); }
  const bool* flag() const { return std::get_if<bool>(&v_); }
  // An exact text form, for telling identical requests apart.
  std::string exact() const;

 private:
  std::variant<float, std::string, glm::vec3, Ref<Object>, bool> v_;
};

struct TweenArg {
  std::string key;
  TweenValue value;
};
using TweenArgs = std::vector<TweenArg>;

// The kinds and forms of request; a request replaces a running one of its own entry.
enum class RequestKind : uint8_t {
  MoveTo, MoveFrom, MoveBy, MoveAdd,
  RotateTo, RotateBy, RotateAdd,
  ScaleTo, ScaleFrom,
  FadeTo,
  CameraFadeTo, CameraFadeFrom,
};

class Tween {
 public:
  // "x" "y" "z" or "position": world coordinates ("islocal": local ones).
  static void moveTo(Object& obj, const TweenArgs& args);
  // Puts the object at the given place, then moves it back to where it was.
  static void moveFrom(Object& obj, const TweenArgs& args);
  // "x" "y" "z" or "amount": distances along the object's own axes.
  static void moveBy(Object& obj, const TweenArgs& args);
  // The same along the world's axes.
  static void moveAdd(Object& obj, const TweenArgs& args);
  // "x" "y" "z" or "rotation": Euler degrees, the short way round on each axis.
  static void rotateTo(Object& obj, const TweenArgs& args);
  // "x" "y" "z" or "amount": whole turns about the object's own axes (0.2 = 72 degrees).
  static void rotateBy(Object& obj, const TweenArgs& args);
  // Degrees about the world's axes.
  static void rotateAdd(Object& obj, const TweenArgs& args);
  // "x" "y" "z" or "scale": the local scale.
  static void scaleTo(Object& obj, const TweenArgs& args);
  static void scaleFrom(Object& obj, const TweenArgs& args);
  // "alpha" or "amount": every colour target of the object and its children
  // ("includechildren" false: the object's own only).
  static void fadeTo(Object& obj, const TweenArgs& args);
  // The camera's overlay: "amount" is its alpha (1 = black).
  static void cameraFadeTo(const TweenArgs& args);
  static void cameraFadeFrom(const TweenArgs& args);

  static void request(RequestKind kind, Object* obj, const TweenArgs& args);

  // Ends every request on the object, those still waiting out their delay too.
  static void stop(Object& obj);
  // Requests on the object, running or waiting.
  static int count(const Object& obj);
  // The overlay alpha the window draws over the camera's picture.
  static float cameraFadeAlpha();
};

}  // namespace zv
