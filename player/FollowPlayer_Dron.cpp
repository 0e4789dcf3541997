/*
 * Eases the drone after the plane in a routine begun at start-up, and keeps its handle so that the
 * exit of a lost play can stop it before a tween takes over the position.
 */
#include "player/FollowPlayer_Dron.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "play/GameMnger.h"

namespace zv {

namespace {

glm::vec3 moveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
  const glm::vec3 d = to - from;
  const float len = glm::length(d);
  if (len <= maxStep || len == 0) return to;
  return from + d / len * maxStep;
}

}  // namespace

void FollowPlayer_Dron::onStart() { following_ = startRoutine(follow()); }

Routine FollowPlayer_Dron::follow() {
  if (GameMnger* gm = GameMnger::find()) GM = gm;
  if (GM && GM->Playerobj) player = &GM->Playerobj->transform();
  if (DronOBJ) {
    glm::vec3 p = DronOBJ->transform().localPosition();
    DronOBJ->transform().setLocalPosition({Left ? -0.8f : 0.8f, p.y, -0.8f});
  }
  // The manager has hung this drone on the right one, which carries it.
  if (Left && GM && GM->DronOnOff == 1) co_return;
  for (;;) {
    if (player) {
      const glm::vec3 here = transform().position();
      const glm::vec3 there = player->position();
      // The speed grows with the gap, so the drone closes a share of it: a gap of 3 in a 0.02 s
      // frame gives speed 30 and a step of 0.6.
      Speed = 10 * glm::distance(here, there);
      transform().setPosition(moveTowards(here, there, Speed * Time::deltaTime()));
    }
    co_await nextFrame();
  }
}

void FollowPlayer_Dron::GameOVerMoving() {
  // Stopped first, or the routine would go on writing the position against the tween.
  stopRoutine(following_);
  Tween::moveTo(gameObject(), {{"y", 11}, {"speed", 8}, {"easeType", "easeInBack"}, {"delay", 0.5f}});
}

}  // namespace zv
