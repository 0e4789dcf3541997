/*
 * Starts one movement and then leaves it to the tween library, with no per-frame update here. The
 * order of the tests in onStart() is a priority: with several flags set, the fade wins over all
 * others and the looping scale comes last. Two paths run later through methods of their own,
 * ymove() after a delayed call and AlphaOut() as a routine, and only the latter destroys the
 * object.
 */
#include "play/GameOverMove.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Chain.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"

namespace zv {

void GameOverMove::onStart() {
  Transform& t = transform();
  const float d = distance;
  if (AlPhaON) {
    startRoutine(&GameOverMove::AlphaOut);
  } else if (xmove) {
    tw::moveLocalX(t, XMeter, XSpeed).ease(Ease::InOutQuad).delay(XDelayTime).relative();
  } else if (Ymove) {
    callLater(&GameOverMove::ymove, YDelayTime);
  } else if (X) {
    // The distance is an offset from where the object stands at the start. Movements marked
    // unscaled go on while the time scale is 0, as in a pause; the others stand still.
    tw::moveX(t, d, speed).ease(Ease::OutElastic).delay(Delay).relative().unscaled();
  } else if (XLoop) {
    tw::moveX(t, d, speed).ease(Ease::Linear).loops(-1, Loop::Restart).delay(Delay).relative().unscaled();
  } else if (XPingPong_2) {
    tw::moveX(t, d, speed).ease(Ease::InOutQuad).loops(-1, Loop::Yoyo).relative();
  } else if (Y) {
    if (Ybounce)
      tw::moveY(t, d, speed).ease(Ease::OutElastic).delay(Delay).relative().unscaled();
    else
      tw::moveY(t, d, speed).ease(Ease::OutCirc).delay(Delay).relative();
  } else if (XPingPong) {
    tw::moveX(t, d, speed).ease(Ease::OutElastic).loops(-1, Loop::Yoyo).delay(Delay).relative().unscaled();
  } else if (YLoop) {
    tw::moveY(t, d, speed).ease(Ease::Linear).loops(-1, Loop::Restart).delay(Delay).relative().unscaled();
  } else if (YPingPong) {
    tw::moveY(t, d, speed).ease(Ease::Linear).loops(-1, Loop::Yoyo).delay(Delay).relative().unscaled();
  } else if (Rotation) {
    // RotationSpeed is the length of one cycle, so a larger value turns more slowly: 2 turns in 5
    // seconds make 144 degrees a second.
    tw::rotateLocal(t, {0, 360.0f * static_cast<float>(RotationAngle), 0}, static_cast<float>(RotationSpeed))
        .ease(Ease::Linear)
        .loops(-1, Loop::Incremental)
        .relative()
        .unscaled();
  } else if (IScale) {
    // With from() the object starts at upScale and settles to the scale it had.
    tw::scale(t, upScale, ScaleTime).ease(Ease::OutElastic).from();
    if (Camera* cam = Camera::main()) tw::shakePosition(cam->transform(), 0.2f, {1.3f, 1.3f, 0}, 500, 90, false, true);
  } else if (IScaleLoop) {
    tw::scale(t, upScale, ScaleTime).ease(Ease::Linear).loops(-1, Loop::Yoyo).from();
  }
}

void GameOverMove::ymove() {
  Tween::moveTo(gameObject(),
                {{"y", YMeter}, {"speed", YSpeed}, {"easeType", YBounce ? "easeInOutBack" : "easeInOutQuad"}});
}

Routine GameOverMove::AlphaOut() {
  co_await seconds(AlphaDelay);
  Ref<Image> image = getComponent<Image>();
  if (!image) Log::error("GameOverMove on \"" + name() + "\": no image to fade; it goes when the fade would end");
  float a = kAlphaStart;
  if (image) image->setColor({0, 0, 0, a});
  for (;;) {
    co_await fixedStep();
    // Ten steps of 0.05 use up the 0.5, and rounding decides whether the tenth or the eleventh
    // falls below 0. The test comes before the colour is set, so no negative alpha is shown.
    a -= kAlphaStep;
    if (a < 0) break;
    if (image) image->setColor({0, 0, 0, a});
  }
  destroy(gameObject());
}

}  // namespace zv
