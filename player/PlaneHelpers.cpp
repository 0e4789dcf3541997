/*
 * Turns pointer input into the plane's lean and the charge state, and pins an object to the tagged
 * plane. The lean and the charge press each poll the mouse on their own every frame. A press on
 * the button's layer sets the manager's LaserTouchON; the release clears it, and may show a hint
 * that a delayed call hides again.
 */
#include "player/PlaneHelpers.h"

#include <algorithm>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SavedKeys.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"
#include "text/play/Localizing_Language_Play.h"

namespace zv {

namespace {

void setShown(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}

glm::quat yTurn(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

}  // namespace

// ---------------------------------------------------------------------------- bank tilt

void PlayerMoveRotate::onUpdate() {
  float rate = 10;
  // The aim starts level every frame, so a released or motionless pointer levels the plane at rate
  // 10, twice the rate at which a drag leans it.
  Right = glm::quat(1, 0, 0, 0);
  if (Input::getMouseButton(0)) {
    const float sideways = Input::getAxis("Mouse X");
    if (sideways < 0) {
      Right = yTurn(30);
      rate = 5;
    } else if (sideways > 0) {
      Right = yTurn(-30);
      rate = 5;
    }
  }
  // The share of the remaining turn made in this frame: rate 10 at 0.02 s gives 0.2. The clamp
  // makes a long frame land on the aim instead of swinging past it.
  const float w = std::clamp(rate * Time::deltaTime(), 0.0f, 1.0f);
  transform().setRotation(glm::slerp(transform().rotation(), Right, w));
}

// ---------------------------------------------------------------------------- charge button

void PlayerTouchEvent::onStart() {
  if (!GM)
    if (GameMnger* gm = GameMnger::find()) GM = gm;
  _mainCam = Camera::main();
}

void PlayerTouchEvent::onUpdate() {
  if (!GM) return;
  if (Input::getMouseButtonDown(0) && _mainCam) {
    // The button is a press area in the world; what lies under the pointer is what the
    // camera's ray would meet first.
    const float depth = -_mainCam->transform().position().z;
    const glm::vec3 p = _mainCam->screenToWorldPoint({glm::vec2(Input::mousePosition()), depth});
    if (Ref<Collider2D> hit = Physics2D::overlapPoint({p.x, p.y}, Layers::mask({kChargeButtonLayer}))) {
      target = &hit->gameObject();
      _mouseState = true;
      GM->LaserTouchON = true;
      setShown(GM->SMissionMenu, false);
      setShown(GM->PauseBtn, false);
    }
  }
  if (Input::getMouseButtonUp(0)) {
    _mouseState = false;
    if (GM->LaserTouchON) {
      setShown(GM->ChargeButton, false);
      GM->LaserTouchON = false;
    }
    // The hint goes by the gauge, strictly between 0 and 50, and not by where the press began.
    if (GM->gauge > 0 && GM->gauge < 50 && GM->GS == GameState::Play) {
      setShown(GM->PauseBtn, false);
      if (GM->rectTransform) GM->rectTransform->setSizeDelta({250, 174.77f});
      setShown(GM->Dialog, true);
      if (GM->DialogText && GM->LLangP) GM->DialogText->setText(GM->LLangP->DialogText12);
      callLater(&PlayerTouchEvent::DialLogHide, 2);
    }
  }
}

void PlayerTouchEvent::DialLogHide() {
  if (!GM) return;
  setShown(GM->Dialog, false);
  if (GM->rectTransform) GM->rectTransform->setSizeDelta({150, 174.77f});
}

// ---------------------------------------------------------------------------- follower

void FollowPlayer::onStart() {
  ControlOption = static_cast<float>(EncryptedPlayerPrefs::GetInt(savedKey("Controlopt").name));
  FindPlayer();
}

void FollowPlayer::FindPlayer() {
  Object* plane = world().findWithTag("Player");
  // Without a tagged plane the reference is empty, and onUpdate then only clamps the object where
  // it stands.
  player = plane ? &plane->transform() : nullptr;
}

void FollowPlayer::onUpdate() {
  if (player) transform().setPosition(player->position());
  glm::vec3 p = transform().position();
  if (ItemMenu) {
    // With PMove set the object keeps the plane's exact position, as neither the box nor the z
    // reset below is reached.
    if (GM && GM->PMove) return;
    p.x = std::clamp(p.x, -3.0f, 3.0f);
    p.y = std::clamp(p.y, -4.0f, 6.0f);
  } else {
    // Layout 1 leaves more room on the left, the others on the right: x = -5 stays as it is under
    // 1 and becomes -3.2 otherwise.
    if (ControlOption == 1)
      p.x = std::clamp(p.x, -5.5f, 3.5f);
    else
      p.x = std::clamp(p.x, -3.2f, 5.5f);
    p.y = std::clamp(p.y, -6.5f, 5.7f);
  }
  p.z = 0;
  transform().setPosition(p);
}

}  // namespace zv
