/*
 * Gives objects small effects and read-outs that are set up through their fields. The tween
 * presets hand their whole movement to the tween library in onStart and do nothing afterwards,
 * while blinking and dragging run as routines and the read-outs work frame by frame. Tweens marked
 * unscaled, and the frame-rate counter, keep running while the time scale is 0; the rest of the
 * timed movement follows game time.
 */
#include "play/SmallBehaviours.h"

#include <glm/gtc/quaternion.hpp>

#include "enemies/Enemy.h"
#include "engine/Format.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Chain.h"
#include "engine/ui/Graphics.h"
#include "play/GameMnger.h"

namespace zv {

void YTweenMove::onStart() {
  Transform& t = transform();
  // Stands outside the chain below, so it can run beside one of the others. Within the chain
  // OutCirc goes before OutElastic, and that before Yoyo.
  if (Linear) tw::moveY(t, distance, speed).ease(Ease::Linear).delay(Delay).relative().unscaled();
  if (OutCirc)
    tw::moveLocalY(t, distance, speed).ease(Ease::OutCirc).delay(Delay).relative().unscaled();
  else if (OutElastic)
    tw::moveY(t, distance, speed).ease(Ease::OutElastic).delay(Delay).relative().unscaled();
  else if (Yoyo)
    tw::moveLocalY(t, distance, speed).ease(Ease::Linear).loops(-1, Loop::Yoyo).delay(Delay).relative();
}

void Rotation::onStart() {
  Transform& t = transform();
  if (RotationOn) {
    // Turns become degrees in the field itself, so 0.5 reads as 180 from here on; RotationPing
    // alone leaves the field in turns.
    RAngle *= 360;
    // Incremental starts each round where the last one ended: with RAngle 0.25 the angle runs to
    // 90, 180, 270 and on, without jumping back.
    tw::rotateLocal(t, {0, 0, RAngle}, RSpeed).ease(Ease::Linear).loops(-1, Loop::Incremental).delay(RDelay).relative();
  } else if (Rotation2On) {
    RAngle *= 360;
    tw::rotateLocal(t, {0, 0, RAngle}, RSpeed).ease(Ease::InSine).delay(RDelay).relative();
  } else if (RotationPing) {
    tw::rotateLocal(t, {0, 0, RAngle * 360}, RSpeed).ease(Ease::InSine).loops(-1, Loop::Yoyo).delay(RDelay).relative();
  } else if (RotationYoyo) {
    RAngle *= 360;
    tw::rotateLocal(t, {0, 0, RAngle}, RSpeed).ease(Ease::InSine).loops(-1, Loop::Yoyo).delay(RDelay).relative();
  }
}

void IMG_Flicker::onEnable() { startRoutine(&IMG_Flicker::ImgOnOff); }
// Without this stop, the next onEnable could start a second loop beside the first, and the two
// would blink out of step.
void IMG_Flicker::onDisable() { stopRoutine(&IMG_Flicker::ImgOnOff); }

Routine IMG_Flicker::ImgOnOff() {
  for (;;) {
    if (TagerOBJ) TagerOBJ->setActive(true);
    co_await seconds(DelayTime);
    if (TagerOBJ) TagerOBJ->setActive(false);
    co_await seconds(DelayTime);
    // Guarantees that each round gives up at least one frame, even with a DelayTime of 0.
    co_await nextFrame();
  }
}

void AutoDestroy::onStart() { callLater(&AutoDestroy::SelfDestroy, liveTime); }
void AutoDestroy::SelfDestroy() { destroy(gameObject()); }

void Stage06_RockAni::onStart() {
  tw::moveY(transform(), YMeter, YSpeed)
      .ease(Ease::InOutQuad)
      .loops(-1, Loop::Yoyo)
      .delay(YDelayTime)
      .relative()
      .unscaled();
}

// The angles are read once and then kept in the field. glm::eulerAngles gives y only between -90
// and 90 degrees, so reading it back every frame would spoil a full spin.
void Rotate::onStart() { angle = glm::degrees(glm::eulerAngles(transform().rotation())); }
void Rotate::onUpdate() {
  angle.y += 100 * Time::deltaTime();
  transform().setRotation(glm::quat(glm::radians(angle)));
}

void Behavior_FPS::onEnable() {
  if (!label_fps) label_fps = getComponent<Text>();
  timeleft = updateInterval;
}

void Behavior_FPS::onUpdate() {
  // Counted on the frame's own length: while the play is paused the time scale is 0 and
  // the game-time step with it, which would make every frame 0/0.
  const float dt = Time::unscaledDeltaTime();
  timeleft -= dt;
  // Averages the rates of the frames, not frames over time: frames of 0.1 s and 0.02 s give (10 +
  // 50) / 2 = 30. A frame of length 0 adds no rate but is still counted.
  if (dt > 0) accum += 1.0f / dt;
  ++frames;
  if (timeleft > 0) return;
  const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
  if (label_fps) {
    label_fps->setText(formatFixed(fps, 2) + " FPS");
    // Red below 10, yellow from 10 to just under 30, green from 30.
    label_fps->setColor(fps < 10 ? Color{1, 0, 0, 1} : fps < 30 ? Color{1, 0.9215686f, 0.01568628f, 1} : Color{0, 1, 0, 1});
  }
  timeleft = updateInterval;
  accum = 0;
  frames = 0;
}

void Behavior_Timer::onUpdate() {
  // Counts on even without a label, but stands still while the time scale is 0. The suffix below
  // is Korean for seconds.
  time += Time::deltaTime();
  if (tm) {
    tm->setText(formatNumber(static_cast<double>(time)) + "초");
    tm->setColor({1, 0.9215686f, 0.01568628f, 1});
  }
}

void SoundMnger::onStart() {
  if (!AS) AS = getComponent<AudioSource>();
  if (Object* canvas = world().findWithTag("Canvas")) GM = canvas->getComponent<GameMnger>();
  if (GM && GM->SFXVol == 0 && AS) {
    // Mute keeps later plays silent, and stop ends a sound already running. The volume is read
    // only here, so a change made later does not reach this object.
    AS->setMute(true);
    AS->stop();
  }
}

void Effect_SmoothDestroy::onDestroy() { Test(); }
void Effect_SmoothDestroy::Test() {
  // A child would be destroyed together with its parent. Once detached, the effect is no longer
  // removed by this component.
  if (Particle) Particle->transform().setParent(nullptr);
}

void TweenChainDemo::onStart() {
  if (!MoveToBox) return;
  // The next step is found by its name as a string, so it has to match the method listed in
  // ZV_METHODS.
  tw::moveY(MoveToBox->transform(), 5, 3).delay(1).ease(Ease::InBounce).onComplete(*this, "moveFrome");
}
void TweenChainDemo::moveFrome() {
  if (!MoveFromBox) return;
  // from() reverses the tween: the box starts at x 10 and ends where it stands now.
  tw::moveX(MoveFromBox->transform(), 10, 5).from().delay(0.1f).onComplete(*this, "moveBy");
}
void TweenChainDemo::moveBy() {
  if (MoveByBox) tw::move(MoveByBox->transform(), {10, 5, 0}, 3).relative();
}

void scroll::onUpdate() {
  if (auto* r = getComponent<Renderer>()) r->material().mainTextureOffset = {0, Time::time() * ScrollSpeed};
}

void DragObject::onUpdate() {
  if (!Input::getMouseButtonDown(0)) return;
  Camera* cam = Camera::main();
  auto* body = getComponent<Collider2D>();
  if (!cam || !body || !body->enabled()) return;
  const glm::vec3 screen = cam->worldToScreenPoint(transform().position());
  // The mouse has only two coordinates; the object's own screen depth is the third, so the point
  // lands in the object's plane.
  const glm::vec3 at = cam->screenToWorldPoint({glm::vec2(Input::mousePosition()), screen.z});
  if (body->overlapPoint(at)) startRoutine(&DragObject::Drag);
}

Routine DragObject::Drag() {
  Camera* cam = Camera::main();
  if (!cam) co_return;
  const float depth = cam->worldToScreenPoint(transform().position()).z;
  auto pointer = [&] { return cam->screenToWorldPoint({glm::vec2(Input::mousePosition()), depth}); };
  // Pressed at x 2.5 on an object at x 3, the offset is 0.5; with the pointer at 4 the object goes
  // to 4.5. Without it the object's origin would jump to the pointer.
  const glm::vec3 offset = transform().position() - pointer();
  while (Input::getMouseButton(0)) {
    // The camera may have gone with a scene change while the button was held.
    cam = Camera::main();
    if (!cam) co_return;
    transform().setPosition(pointer() + offset);
    co_await nextFrame();
  }
}

void ScoreMnger::onUpdate() {
  // With no enemy on the field the last reference is kept, and ScoreNembers stays as it was.
  if (Object* o = world().findWithTag("Enemy")) {
    enemyobj = o;
    enemy = o->getComponent<Enemy>();
  }
  EnemyScore();
}
void ScoreMnger::EnemyScore() {
  if (enemy) ScoreNembers = enemy->ScoreNember;
}
void ScoreMnger::GmaeScore() {
  gamescore += ScoreNembers;
  if (Text_GameScore) Text_GameScore->setText(formatNumber(static_cast<std::int64_t>(gamescore)));
}

void test::onStart() { tw::rotate(transform(), {-360, 0, 0}, 7).delay(0.5f).relative(); }

}  // namespace zv
