#pragma once
// A mover set up entirely in the scene data: when it first starts it runs the first of
// its movements whose flag is set (a slide or bob on x or y, a move to a height, a turn,
// a scale-in, or a fade-out that removes the object). Boss templates use it for a part
// that leaves the fight and for a carrier that flies in.
#include "engine/Object.h"

namespace zv {

class GameOverMove : public Behaviour {
  ZV_METHODS(GameOverMove, ymove, AlphaOut)
 public:
  float distance = 0, speed = 0, Delay = 0;  // the slides' and bobs' amount, seconds, delay
  bool AlPhaON = false;
  float AlphaDelay = 0;
  bool X = false, XLoop = false, XPingPong_2 = false, XPingPong = false;
  bool Y = false, YLoop = false, YPingPong = false, Ybounce = false;
  bool xmove = false;
  float XSpeed = 0, XMeter = 0, XDelayTime = 0;
  bool Ymove = false, YBounce = false;
  float YSpeed = 0, YMeter = 0, YDelayTime = 0;  // YSpeed in units a second; YMeter a world y
  float RotateSpeed = 0;  // kept for the scene data; nothing reads it
  bool Rotation = false;
  int RotationAngle = 1, RotationSpeed = 5;  // full turns about y, in seconds
  bool IScale = false, IScaleLoop = false;
  float ScaleTime = 0, upScale = 2, downScale = 0;  // downScale: kept for the scene data

  // The fade's alpha steps, one a physics step.
  static constexpr float kAlphaStart = 0.5f, kAlphaStep = 0.05f;

  void onStart() override;
  void ymove();
  Routine AlphaOut();
};

}  // namespace zv
